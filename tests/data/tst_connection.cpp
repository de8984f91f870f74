#include "Pflegedatenbank.h"
#include "dataset.h"
#include "exception.h"
#include "testdatabases.h"
#include "transaction.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>

using namespace Qt::StringLiterals;

// What depends on where a database lies rather than on its engine: files as
// such, and server addresses. No engine rows; a test opens what it names.
class tst_ConnectionLocation : public QObject
{
    Q_OBJECT

private slots:
    // Opening must never create a file: an empty file in place of the care
    // database would look like a working, empty database.
    void open_refusesWhatIsNoDatabase_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("createFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QByteArray() << false << u"nicht gefunden"_s;
        QTest::newRow("empty file") << QByteArray() << true << u"leer"_s;
        QTest::newRow("text file") << QByteArray(4096, 'x') << true << u"keine lesbare Datenbank"_s;
    }

    void open_refusesWhatIsNoDatabase()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, createFile);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"vandrel.accdb"_s);
        if (createFile) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        DbConnection connection;
        QString raised;
        try {
            connection.open(path);
        } catch (const Exception &e) {
            raised = e.message();
        }
        QVERIFY2(raised.contains(message), qPrintable(raised));
        QVERIFY(!connection.isOpen());
        QCOMPARE(QFile::exists(path), createFile);
        QCOMPARE(QFileInfo(path).size(), qint64(content.size()));
    }

    void open_emptyFileNameIsRefused()
    {
        DbConnection connection;
        bool refused = false;
        try {
            connection.open(QString());
        } catch (const Exception &) {
            refused = true;
        }
        QVERIFY(refused);
    }

    void open_usesWriteAheadLog()
    {
        TestDatabases db;
        QSqlQuery q(db.care->database());
        QVERIFY(q.exec(u"PRAGMA journal_mode"_s) && q.next());
        QCOMPARE(q.value(0).toString(), u"wal"_s);
    }


    // On a network share the rollback journal locks through the file server;
    // write-ahead logging would need memory shared between the computers.
    void open_onNetworkShareUsesRollbackJournal_data()
    {
        QTest::addColumn<QString>("fileSystem");
        QTest::newRow("NFS") << u"NFS"_s;
        QTest::newRow("SMB/CIFS") << u"SMB/CIFS"_s;
    }

    void open_onNetworkShareUsesRollbackJournal()
    {
        QFETCH(QString, fileSystem);
        static QString pretended;
        pretended = fileSystem;
        DbConnection::setFileSystemProbe([](const QString &) { return pretended; });
        const auto realFileSystem = qScopeGuard([] { DbConnection::setFileSystemProbe(nullptr); });
        TestDatabases db(false, TestBackends::sqlite);
        QVERIFY(db.care->onNetworkShare());
        QCOMPARE(TestDatabases::scalar(*db.care, u"PRAGMA journal_mode"_s).toString(), u"delete"_s);
    }

    void catalogueLocation_liesBesideTheCareDatabase_data()
    {
        QTest::addColumn<QString>("care");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("server, with options") << u"postgresql://u@h:5/vandrel?sslmode=disable"_s
                                              << u"postgresql://u@h:5/vandrelorg?sslmode=disable"_s;
        QTest::newRow("file") << u"/srv/pflege/vandrel.accdb"_s << u"/srv/pflege/vandrelorg.accdb"_s;
    }

    void catalogueLocation_liesBesideTheCareDatabase()
    {
        QFETCH(QString, care);
        QFETCH(QString, catalogue);
        QCOMPARE(Dialect::catalogueLocation(care), catalogue);
    }

    // A password in "vandrel.ini" could be read by everyone who can read the
    // file; the program refuses it and says where it belongs.
    void serverAddress_withPasswordIsRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("after the user") << u"postgresql://pflege:geheim@pflegeserver:5432/vandrel"_s;
        QTest::newRow("as an option") << u"postgresql://pflege@pflegeserver:5432/vandrel?password=geheim"_s;
    }

    void serverAddress_withPasswordIsRefused()
    {
        QFETCH(QString, address);
        DbConnection connection;
        QString message;
        try {
            connection.open(address);
        } catch (const Exception &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(u"~/.pgpass"_s) && message.contains(u"Kennw"_s), qPrintable(message));
        QVERIFY(!connection.isOpen());
    }

    void serverLogin_wrongPasswordNamesThePasswordFile()
    {
        const QString address = TestBackends::serverAddress(u"postgres"_s);
        const QUrl url(address);
        QTemporaryFile wrong;
        QVERIFY(wrong.open());
        wrong.write(u"%1:%2:*:%3:falsch\n"_s.arg(url.host()).arg(url.port()).arg(url.userName()).toUtf8());
        wrong.close();
        const QByteArray before = qgetenv("PGPASSFILE");
        qputenv("PGPASSFILE", QFile::encodeName(wrong.fileName()));
        const auto restore = qScopeGuard([&before] { qputenv("PGPASSFILE", before); });
        DbConnection connection;
        QString message;
        try {
            connection.open(address);
        } catch (const Exception &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(u"Kennwort fehlt oder ist falsch"_s), qPrintable(message));
        QVERIFY2(message.contains(u"~/.pgpass"_s) && message.contains(u"PGPASSFILE"_s), qPrintable(message));
        QVERIFY(!connection.isOpen());
    }

    // As a missing file is not created, a missing server database is not either.
    void open_missingServerDatabaseIsRefused()
    {
        const QString address = TestBackends::serverAddress(u"gibt_es_nicht"_s);
        for (int attempt = 0; attempt < 2; ++attempt) {
            DbConnection connection;
            QString message;
            try {
                connection.open(address);
            } catch (const Exception &e) {
                message = e.message();
            }
            QVERIFY2(message.contains(u"kann nicht geöffnet werden"_s), qPrintable(message));
            QVERIFY(!connection.isOpen());
        }
    }

    // A care database of an earlier version compared login names letter by
    // letter; opening it with this version lets "MÜLLER" find "müller" and
    // keeps every employee, id and the id counter.
    void careDatabaseOfEarlierVersion_findsLoginNameInAnyLetterCase()
    {
        TestDatabases db;
        DbConnection &care = *db.care;
        const QString heute = TestDatabases::scalar(care, u"select sql from sqlite_master where name = 'tbl_mitarbeiter'"_s).toString();
        QVERIFY(heute.contains(u" COLLATE NOCASE"_s));
        TestDatabases::run(care, u"alter table tbl_mitarbeiter rename to m_alt"_s);
        TestDatabases::run(care, QString(heute).remove(u" COLLATE NOCASE"_s));
        TestDatabases::run(care, u"insert into tbl_mitarbeiter select * from m_alt"_s);
        TestDatabases::run(care, u"drop table m_alt"_s);
        TestDatabases::run(care, u"create index idx_mitarbeiter_login on tbl_mitarbeiter (ma_prog_name)"_s);
        TestDatabases::run(care, u"create index idx_mitarbeiter_abt on tbl_mitarbeiter (ma_abt)"_s);
        TestDatabases::run(care, u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_name) values (5, 'müller', 'Müller'), (7, 'weg', 'Weg')"_s);
        TestDatabases::run(care, u"delete from tbl_mitarbeiter where ma_id = 7"_s);
        auto gefunden = [&care] {
            return TestDatabases::scalar(care, u"select count(*) from tbl_mitarbeiter where ma_prog_name = 'MÜLLER'"_s).toInt();
        };
        QCOMPARE(gefunden(), 0);
        const QVariant zeilen = TestDatabases::scalar(care, u"select group_concat(ma_id || ma_prog_name) from tbl_mitarbeiter"_s);

        for (int mal = 0; mal < 2; ++mal) {
            PflegedatenbankAktualisieren(care);
            QCOMPARE(gefunden(), 1);
            QCOMPARE(TestDatabases::scalar(care, u"select group_concat(ma_id || ma_prog_name) from tbl_mitarbeiter"_s), zeilen);
            QCOMPARE(TestDatabases::scalar(care, u"select seq from sqlite_sequence where name = 'tbl_mitarbeiter'"_s).toInt(), 7);
            QCOMPARE(TestDatabases::scalar(care, u"select group_concat(name) from sqlite_master where type = 'index' "
                                                 "and tbl_name = 'tbl_mitarbeiter' and sql is not null"_s).toString(),
                     u"idx_mitarbeiter_abt"_s);
            QCOMPARE(TestDatabases::scalar(care, u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
        }
        TestDatabases::run(care, u"insert into tbl_mitarbeiter (ma_name) values ('Neu')"_s);
        QCOMPARE(TestDatabases::scalar(care, u"select max(ma_id) from tbl_mitarbeiter"_s).toInt(), 8);
    }
};

// What must behave alike on every engine: each test runs once per engine.
class tst_Connection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void like_ignoresLetterCaseOfEveryLetter_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("umlaut in lower case") << u"%müller%"_s << QStringList({u"MÜLLER"_s, u"Müller"_s, u"Müller-Lüdenscheidt"_s});
        QTest::newRow("umlaut in upper case") << u"%ÖZ%"_s << QStringList({u"Öztürk"_s});
        QTest::newRow("sharp s") << u"weiß"_s << QStringList({u"Weiß"_s, u"WEIẞ"_s});
        QTest::newRow("capital sharp s") << u"%EIẞ"_s << QStringList({u"Weiß"_s, u"WEIẞ"_s});
        QTest::newRow("ascii") << u"%MEIER%"_s << QStringList({u"Meier"_s});
        QTest::newRow("one-character wildcard") << u"m_ller"_s << QStringList({u"MÜLLER"_s, u"Müller"_s, u"Muller"_s});
        QTest::newRow("any text") << u"%"_s << QStringList({u""_s, u"MÜLLER"_s, u"Meier"_s, u"Muller"_s, u"Müller"_s,
                                                         u"Müller-Lüdenscheidt"_s, u"Weiß"_s, u"WEIẞ"_s, u"Öztürk"_s});
        QTest::newRow("empty name") << u""_s << QStringList({u""_s});
        QTest::newRow("nothing") << u"%xyz%"_s << QStringList();
    }

    void like_ignoresLetterCaseOfEveryLetter()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, found);
        TestDatabases db;
        TestDatabases::run(*db.care, u"insert into tbl_klienten_stamm (klient_name) values ('Müller'), ('MÜLLER'), "
                                     "('Muller'), ('Meier'), ('Öztürk'), ('Weiß'), ('Müller-Lüdenscheidt'), ('WEIẞ'), (''), (NULL)"_s);
        Dataset ds(db.care.get());
        ds.setSql(u"select * from tbl_klienten_stamm where\nklient_name like :name\norder by klient_name"_s);
        ds.setParam(u"name"_s, pattern);
        ds.open();
        QStringList names;
        for (ds.first(); !ds.atEnd(); ds.next())
            names << ds.asText(u"klient_name"_s);
        names.sort();
        found.sort();
        QCOMPARE(names, found);
    }

    void transaction_rollsBackUnlessCommitted()
    {
        TestDatabases db;
        {
            Transaction transaction(*db.care);
            TestDatabases::run(*db.care, u"insert into tbl_abteilungen (abt_name) values ('verworfen')"_s);
        }
        {
            Transaction transaction(*db.care);
            TestDatabases::run(*db.care, u"insert into tbl_abteilungen (abt_name) values ('behalten')"_s);
            transaction.commit();
        }
        Dataset ds(db.care.get());
        ds.setSql(u"select * from tbl_abteilungen"_s);
        ds.open();
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.asText(u"abt_name"_s), u"behalten"_s);
    }

    void command_reportsEngineMessageAndRefusesEmptyText()
    {
        TestDatabases db;
        QString message;
        try {
            TestDatabases::run(*db.care, u"alter table tbl_gibt_es_nicht add column x integer"_s);
        } catch (const Exception &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(u"tbl_gibt_es_nicht"_s), qPrintable(message));
        bool refused = false;
        try {
            TestDatabases::run(*db.care, u"  \n"_s);
        } catch (const Exception &) {
            refused = true;
        }
        QVERIFY(refused);
        // A changed table is known to the datasets opened afterwards.
        TestDatabases::run(*db.care, u"alter table tbl_abteilungen add column abt_notiz_am TIMESTAMP"_s);
        TestDatabases::run(*db.care, u"insert into tbl_abteilungen (abt_name, abt_notiz_am) values ('a', '2026-01-02 00:00:00')"_s);
        Dataset ds(db.care.get());
        ds.setSql(u"select * from tbl_abteilungen"_s);
        ds.open();
        QCOMPARE(ds.asDateTime(u"abt_notiz_am"_s).date(), QDate(2026, 1, 2));
    }


    // A new row shows the key the engine gave it, and every kind of value
    // reads back as it was typed after the list is opened again.
    void post_valuesReadBackAfterReopen_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QString memo;
        while (memo.size() < 60000)
            memo += u"Tochter ist Betreuerin,\nbitte bei Änderungen informieren: Größe, Gewicht, Übelkeit. STRAẞE\n\n"_s;
        QTest::newRow("date with time") << u"klient_naechste_eval_ueberpruefung_am"_s
                                        << QVariant(QDateTime(QDate(2026, 3, 29), QTime(14, 30, 15)));
        QTest::newRow("midnight") << u"klient_geburtstag"_s << QVariant(QDateTime(QDate(1938, 11, 9), QTime(0, 0)));
        QTest::newRow("flag set") << u"klient_deaktiviert"_s << QVariant(true);
        QTest::newRow("flag cleared") << u"klient_deaktiviert"_s << QVariant(false);
        QTest::newRow("long memo") << u"klient_bemerkung"_s << QVariant(memo);
    }

    void post_valuesReadBackAfterReopen()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        TestDatabases db;
        Dataset ds(db.care.get());
        ds.setSql(u"select * from tbl_klienten_stamm where klient_id = :id"_s);
        ds.setParam(u"id"_s, -1);
        ds.open();
        ds.append();
        ds.setValue(u"klient_name"_s, u"Jäger"_s);
        ds.setValue(field, value);
        ds.post();
        const qint64 key = ds.asInteger(u"klient_id"_s);
        QVERIFY(key > 0);
        ds.close();
        ds.setParam(u"id"_s, key);
        ds.open();
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.asText(u"klient_name"_s), u"Jäger"_s);
        QVERIFY(!ds.isNull(field));
        switch (value.typeId()) {
        case QMetaType::QDateTime:
            QCOMPARE(ds.asDateTime(field), value.toDateTime());
            break;
        case QMetaType::Bool:
            QCOMPARE(ds.asBool(field), value.toBool());
            break;
        default:
            QCOMPARE(ds.asText(field), value.toString());
        }
    }

    // A file keeps any length; the server holds a short field to its 255
    // letters and says so in German instead of storing a cut text.
    void post_overlongTextInShortField()
    {
        TestDatabases db;
        Dataset ds(db.care.get());
        ds.setSql(u"select * from tbl_abteilungen"_s);
        ds.open();
        ds.append();
        ds.setValue(u"abt_name"_s, QString(300, u'Ä'));
        if (!TestBackends::onServer()) {
            ds.post();
            QCOMPARE(TestDatabases::scalar(*db.care, u"select length(abt_name) from tbl_abteilungen"_s).toInt(), 300);
            return;
        }
        try {
            ds.post();
            QFAIL("Der zu lange Text wurde gespeichert.");
        } catch (const DatabaseAccessError &e) {
            QVERIFY2(e.message().contains(u"höchstens 255 Zeichen"_s), qPrintable(e.message()));
        }
        QCOMPARE(TestDatabases::scalar(*db.care, u"select count(*) from tbl_abteilungen"_s).toInt(), 0);
    }

};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The class without engine rows runs first: the rows, once added, stay
    // the engine of every later test.
    tst_ConnectionLocation location;
    tst_Connection connection;
    const int failedLocation = QTest::qExec(&location, argc, argv);
    return failedLocation + QTest::qExec(&connection, argc, argv);
}

#include "tst_connection.moc"
