#include "Pflegedatenbank.h"
#include "dataset.h"
#include "exception.h"
#include "privatetestserver.h"
#include "testdatabases.h"
#include "transaction.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The message of what an action raised, or an empty text when it finished.
QString raisedBy(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Exception &e) {
        return e.message().isEmpty() ? u"(Ausnahme ohne Text)"_s : e.message();
    }
    return {};
}

// Adds a row with one text to a table through a dataset, as the windows
// store a new record; returns the key the row was shown with.
qint64 addRow(DbConnection &connection, const QString &table, const QString &column, const QString &text)
{
    Dataset ds(&connection);
    ds.setSql(u"select * from %1 where 1 = 0"_s.arg(table));
    ds.open();
    ds.append();
    ds.setValue(column, text);
    ds.post();
    return ds.value(connection.primaryKey(table)).toLongLong();
}

// The texts of a table's rows in key order, as "key:text|key:text|...".
QString rowsOf(DbConnection &connection, const QString &table, const QString &column)
{
    const QString key = connection.primaryKey(table);
    QSqlQuery q(connection.database());
    if (!q.exec(u"select %1, %2 from %3 order by %1"_s.arg(key, column, table)))
        return u"<%1>"_s.arg(q.lastError().text());
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + u":"_s + q.value(1).toString();
    return rows.join(u'|');
}

} // namespace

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

    // A password in "vandrel.ini" or in a command could be read by everyone
    // who can read the file or see the command; the program refuses it in
    // any form the server's client library would take, says where it
    // belongs, and never shows it, neither as written nor decoded. The
    // program's start and its database choice open through DbConnection and
    // find the catalogue beside it; vandrel-db does the same.
    void serverAddress_withPasswordIsRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("secret");   // every form the password must not appear in
        const QString server = u"pflege@pflegeserver:5432/vandrel"_s;
        const QStringList geheim{u"geheim"_s};
        QTest::newRow("after the user") << u"postgresql://pflege:geheim@pflegeserver:5432/vandrel"_s << geheim;
        QTest::newRow("after the user, short scheme") << u"postgres://pflege:geheim@pflegeserver/vandrel"_s << geheim;
        QTest::newRow("after the user, scheme in capitals") << u"POSTGRESQL://pflege:geheim@pflegeserver/vandrel"_s
                                                            << geheim;
        QTest::newRow("after the user, slashes forgotten") << u"postgresql:pflege:geheim@pflegeserver/vandrel"_s
                                                           << geheim;
        QTest::newRow("without a user") << u"postgresql://:geheim@pflegeserver/vandrel"_s << geheim;
        QTest::newRow("colon percent-encoded") << u"postgresql://pflege%3Ageheim@pflegeserver/vandrel"_s << geheim;
        QTest::newRow("password percent-encoded") << u"postgresql://pflege:%67%65heim@pflegeserver/vandrel"_s
                                                  << QStringList{u"geheim"_s, u"%67%65heim"_s, u"heim"_s};
        QTest::newRow("no valid address") << u"postgresql://pflege:geh eim@pflege server/vandrel"_s
                                          << QStringList{u"geh eim"_s, u"eim@"_s};
        QTest::newRow("as an option") << u"postgresql://"_s + server + u"?password=geheim"_s << geheim;
        QTest::newRow("option in capitals") << u"postgresql://"_s + server + u"?PASSWORD=geheim"_s << geheim;
        QTest::newRow("option in mixed case, after another")
            << u"postgresql://"_s + server + u"?sslmode=disable&PassWord=geheim"_s << geheim;
        QTest::newRow("option, key percent-encoded") << u"postgresql://"_s + server + u"?pass%77ord=geheim"_s << geheim;
        QTest::newRow("option, key encoded twice") << u"postgresql://"_s + server + u"?pass%2577ord=geheim"_s << geheim;
        QTest::newRow("option, value percent-encoded")
            << u"postgresql://"_s + server + u"?password=%67%65heim"_s
            << QStringList{u"geheim"_s, u"%67%65heim"_s, u"heim"_s};
        QTest::newRow("option hidden after a blank in another")
            << u"postgresql://"_s + server + u"?sslmode=disable%20password%3Dgeheim"_s << geheim;
        QTest::newRow("option hidden after a semicolon in another")
            << u"postgresql://"_s + server + u"?application_name=vandrel;password=geheim"_s << geheim;
        QTest::newRow("after a #") << u"postgresql://"_s + server + u"#password=geheim"_s << geheim;
    }

    void serverAddress_withPasswordIsRefused()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, secret);
        const auto showsSecret = [&secret](const QString &text) {
            return std::any_of(secret.begin(), secret.end(), [&text](const QString &s) { return text.contains(s); });
        };
        DbConnection connection;
        QString message = raisedBy([&] { connection.open(address); });
        QVERIFY2(message.contains(u"~/.pgpass"_s) && message.contains(u"Kennwort"_s), qPrintable(message));
        QVERIFY2(!showsSecret(message), qPrintable(message));
        QVERIFY(!connection.isOpen());
        message = raisedBy([&] { Dialect::catalogueLocation(address); });
        QVERIFY2(message.contains(u"Kennwort"_s) && !showsSecret(message), qPrintable(message));

        QTemporaryDir dir;
        const QString file = dir.filePath(u"vandrel.accdb"_s);
        for (const QStringList &arguments : {QStringList{u"create"_s, address}, QStringList{u"copy"_s, file, address},
                                             QStringList{u"copy"_s, address, file}}) {
            QProcess tool;
            tool.start(QString::fromUtf8(VANDREL_DB_TOOL), arguments);
            QVERIFY(tool.waitForFinished(60000));
            const QString said = QString::fromUtf8(tool.readAllStandardError() + tool.readAllStandardOutput());
            QCOMPARE(tool.exitCode(), 1);
            QVERIFY2(said.contains(u"Kennwort"_s) && !showsSecret(said), qPrintable(arguments.join(u' ') + u": "_s + said));
        }
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Addresses without a password open as before; an option whose value
    // would reach the driver as an option of its own is refused.
    void serverAddress_takenApartForTheDriver_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("parsed");   // user@host:port/database?options, or the refusal
        QTest::newRow("plain") << u"postgresql://pflege@pflegeserver:5432/vandrel"_s
                               << u"pflege@pflegeserver:5432/vandrel?"_s;
        QTest::newRow("empty password after the user") << u"postgresql://pflege:@pflegeserver/vandrel"_s
                                                       << u"pflege@pflegeserver:-1/vandrel?"_s;
        QTest::newRow("options") << u"postgresql://pflege@h:5/vandrel?sslmode=require&application_name=Vandrel"_s
                                 << u"pflege@h:5/vandrel?sslmode=require&application_name=Vandrel"_s;
        QTest::newRow("blank in a value") << u"postgresql://pflege@h/vandrel?sslmode=disable%20host%3Dboese"_s
                                          << u"nicht verwendbar"_s;
        QTest::newRow("semicolon in a value") << u"postgresql://pflege@h/vandrel?sslmode=disable;host=boese"_s
                                              << u"nicht verwendbar"_s;
    }

    void serverAddress_takenApartForTheDriver()
    {
        QFETCH(QString, address);
        QFETCH(QString, parsed);
        QString result;
        const QString refused = raisedBy([&] {
            const Dialect::ServerAddress a = Dialect::ServerAddress::parse(address);
            result = u"%1@%2:%3/%4?%5"_s.arg(a.user, a.host).arg(a.port).arg(a.database, a.options.join(u'&'));
        });
        QVERIFY2(refused.isEmpty() ? result == parsed : refused.contains(parsed), qPrintable(refused + result));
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

    // A backup moved over the database file, or the file removed or renamed,
    // while the program runs: every later write of that connection is refused
    // with a German message instead of going into the old file, the old
    // file's write-ahead log never reaches the file that lies there
    // afterwards, and an old file kept under another name holds every row
    // that was reported stored.
    void writes_refusedWhenTheFileWasReplacedOrRemoved_data()
    {
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("onShare");
        for (const bool catalogue : {false, true}) {
            const char *file = catalogue ? "catalogue" : "care database";
            QTest::addRow("%s, backup moved over it", file) << catalogue << u"moved over"_s << false;
            QTest::addRow("%s, removed, backup put back", file) << catalogue << u"removed"_s << false;
            QTest::addRow("%s, renamed, backup put in its place", file) << catalogue << u"renamed"_s << false;
        }
        // Its log cannot be brought into the old file while another
        // workstation still reads the old state.
        QTest::newRow("care database, backup moved over it while another workstation reads")
            << false << u"moved over, read elsewhere"_s << false;
        // A file on a network share has a rollback journal instead of a log.
        QTest::newRow("care database on a network share, backup moved over it") << false << u"moved over"_s << true;
    }

    void writes_refusedWhenTheFileWasReplacedOrRemoved()
    {
        QFETCH(bool, catalogue);
        QFETCH(QString, how);
        QFETCH(bool, onShare);
        QString (*share)(const QString &) = [](const QString &) { return u"NFS"_s; };
        DbConnection::setFileSystemProbe(onShare ? share : nullptr);
        const auto realFileSystem = qScopeGuard([] { DbConnection::setFileSystemProbe(nullptr); });
        TestDatabases db(false, TestBackends::sqlite);
        DbConnection &changed = catalogue ? *db.catalogue : *db.care;
        DbConnection &other = catalogue ? *db.care : *db.catalogue;
        const QString path = catalogue ? db.cataloguePath() : db.carePath();
        const QString table = catalogue ? u"tbl_kategorien"_s : u"tbl_abteilungen"_s;
        const QString column = catalogue ? u"kategorie_bezeichnung"_s : u"abt_name"_s;
        const QString otherTable = catalogue ? u"tbl_abteilungen"_s : u"tbl_kategorien"_s;
        const QString otherColumn = catalogue ? u"abt_name"_s : u"kategorie_bezeichnung"_s;

        for (int i = 0; i < 40; ++i)
            addRow(changed, table, column, u"vor der Sicherung %1"_s.arg(i));
        if (!onShare)
            QVERIFY(QSqlQuery(changed.database()).exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s));
        const QString backup = db.dir.filePath(u"sicherung.accdb"_s);
        QVERIFY(QFile::copy(path, backup));
        const QString backupRows = rowsOf(changed, table, column);
        DbConnection reader;
        if (how.endsWith(u"read elsewhere"_s)) {
            reader.open(path);
            QSqlQuery reading(reader.database());
            QVERIFY(reading.exec(u"BEGIN"_s) && reading.exec(u"select count(*) from %1"_s.arg(table)) && reading.next());
        }
        // Written after the backup: these rows wait in the write-ahead log.
        for (int i = 0; i < 40; ++i)
            addRow(changed, table, column, u"nach der Sicherung %1"_s.arg(i));
        QCOMPARE(QFileInfo::exists(path + u"-wal"_s), !onShare);
        const QString allRows = rowsOf(changed, table, column);

        const QString renamed = db.dir.filePath(u"alt.accdb"_s);
        if (how == u"removed"_s)
            QVERIFY(QFile::remove(path));
        else if (how == u"renamed"_s)
            QVERIFY(QFile::rename(path, renamed) && QFile::copy(backup, path));
        else
            QCOMPARE(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(path).constData()), 0);

        const QStringList refusals = {
            raisedBy([&] { addRow(changed, table, column, u"danach, einzeln"_s); }),
            raisedBy([&] {
                Transaction transaction(changed);
                TestDatabases::run(changed, u"insert into %1 (%2) values ('danach, in einer Transaktion')"_s.arg(table, column));
                transaction.commit();
            }),
            raisedBy([&] {
                TestDatabases::run(changed, u"insert into %1 (%2) values ('danach, als Befehl')"_s.arg(table, column));
            }),
            raisedBy([&] { addRow(changed, table, column, u"noch später"_s); }),
        };
        for (const QString &message : refusals) {
            QVERIFY2(message.contains(u"ersetzt oder entfernt"_s), qPrintable(message));
            QVERIFY2(message.contains(u"neu starten"_s), qPrintable(message));
        }
        // The other database of the pair is a file of its own and goes on.
        QVERIFY(addRow(other, otherTable, otherColumn, u"weiter"_s) > 0);

        if (how == u"removed"_s)
            QVERIFY(QFile::copy(backup, path));
        changed.close();
        reader.close();

        DbConnection again;
        again.open(path);
        QCOMPARE(TestDatabases::scalar(again, u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
        QCOMPARE(rowsOf(again, table, column), backupRows);
        if (how == u"renamed"_s) {
            DbConnection old;
            old.open(renamed);
            QCOMPARE(TestDatabases::scalar(old, u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
            QCOMPARE(rowsOf(old, table, column), allRows);
        }
    }

    // The server is restarted while the program waits for the user: the next
    // action finds the connection gone, opens it again and works, reads and
    // writes alike, without a message.
    void serverRestart_whileIdle_nextActionWorks()
    {
        DbConnection &c = restartConnection();
        QVERIFY(c.isOpen());
        Dataset list(&c);
        list.setSql(u"select * from t_eintrag order by e_id"_s);
        list.open();
        const qint64 before = addRow(c, u"t_eintrag"_s, u"e_text"_s, u"vor dem Neustart"_s);

        QVERIFY2(m_server->restart(), qPrintable(m_server->failure()));
        // The program's event loop runs between the restart and the next action.
        QCoreApplication::processEvents();

        QElapsedTimer firstAction;
        firstAction.start();
        QCOMPARE(raisedBy([&] { list.reopen(); }), QString());
        qInfo("Erste Aktion nach einem Neustart des Servers im Leerlauf, mit neuer Verbindung: %lld ms",
              firstAction.elapsed());
        QCOMPARE(list.recordCount(), 1);
        qint64 after = 0;
        QCOMPARE(raisedBy([&] {
                     Transaction transaction(c);
                     after = addRow(c, u"t_eintrag"_s, u"e_text"_s, u"nach dem Neustart"_s);
                     transaction.commit();
                 }),
                 QString());
        QVERIFY(after > before);
        QCOMPARE(rowsOf(c, u"t_eintrag"_s, u"e_text"_s),
                 u"%1:vor dem Neustart|%2:nach dem Neustart"_s.arg(before).arg(after));
    }

    // The server is restarted while a workstation writes, action after
    // action. The action the restart cuts off, and those while the server is
    // away, say in German that nothing was stored (or, cut off while
    // reading, that the user should look), and indeed nothing was; the first
    // action after the server is back works; every row reported stored is
    // there with the key it was shown with.
    void serverRestart_duringWrites_interruptedActionIsReportedNotStored()
    {
        DbConnection &c = restartConnection();
        std::map<QString, qint64> stored;
        QStringList notStored;
        QStringList messages;
        qint64 firstFailure = -1;
        qint64 workingAgain = -1;
        QString firstAfterRestart = u"(keine)"_s;

        m_server->beginRestart();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; clock.elapsed() < 120000; ++i) {
            QCoreApplication::processEvents();
            const bool serverBack = m_server->restartFinished();
            const QString text = u"Eintrag %1"_s.arg(i);
            qint64 key = 0;
            const QString message = raisedBy([&] {
                Transaction transaction(c);
                key = addRow(c, u"t_eintrag"_s, u"e_text"_s, text);
                transaction.commit();
            });
            if (message.isEmpty()) {
                stored[text] = key;
                if (firstFailure >= 0 && workingAgain < 0)
                    workingAgain = clock.elapsed();
            } else {
                notStored << text;
                messages << message;
                if (firstFailure < 0)
                    firstFailure = clock.elapsed();
            }
            if (serverBack) {
                firstAfterRestart = message;
                break;
            }
            QThread::msleep(5);
        }
        QVERIFY(m_server->restartSucceeded());
        QCOMPARE(firstAfterRestart, QString());
        QVERIFY2(!messages.isEmpty(), "Der Neustart hat keine Aktion getroffen.");
        for (const QString &message : std::as_const(messages)) {
            QVERIFY2(message.contains(u"Datenbankserver"_s)
                         && (message.contains(u"nicht gespeichert"_s) || message.contains(u"nichts gespeichert"_s)
                             || message.contains(u"prüfen, ob die letzte Änderung gespeichert ist"_s)),
                     qPrintable(message));
            for (const char *english : {"server closed", "no connection", "terminating", "could not"})
                QVERIFY2(!message.contains(QLatin1StringView(english)), qPrintable(message));
        }
        qInfo("Neustart des Servers: %lld Aktionen nicht gespeichert, %lld ms von der ersten gescheiterten bis zur "
              "nächsten gelungenen Aktion",
              qint64(notStored.size()), workingAgain - firstFailure);

        QStringList expected;
        for (const auto &[text, key] : stored) {
            QVERIFY2(key > 0, qPrintable(text));
            expected << u"%1:%2"_s.arg(key).arg(text);
        }
        QStringList found = rowsOf(c, u"t_eintrag"_s, u"e_text"_s).split(u'|', Qt::SkipEmptyParts);
        for (const QString &row : std::as_const(found))
            QVERIFY2(!notStored.contains(row.section(u':', 1)), qPrintable(row));
        found.sort();
        expected.sort();
        QCOMPARE(found.size(), expected.size());
        QCOMPARE(found, expected);
    }

    // The server's connection ends between storing a new row and the
    // question for its key: the row is stored and must be shown with its own
    // key, never with 0.
    void insert_showsTheStoredRowWithItsKeyWhenTheConnectionEndsRightAfter()
    {
        TestDatabases db(false, TestBackends::postgresql);
        const QString name = QUrl(db.carePath()).path().mid(1);
        // A question for the last key afterwards ends the session, as a server
        // going away at that moment does.
        QSqlQuery setup(db.care->database());
        QVERIFY(setup.exec(u"create schema falle"_s));
        QVERIFY(setup.exec(u"create function falle.lastval() returns bigint language plpgsql as $$ begin perform "
                           "pg_terminate_backend(pg_backend_pid()); perform pg_sleep(5); return 0; end $$"_s));
        QVERIFY(setup.exec(u"alter database %1 set search_path = public, falle, pg_catalog"_s.arg(name)));
        setup = QSqlQuery();
        db.care->open(db.carePath());

        qint64 key = -1;
        const QString message = raisedBy([&] { key = addRow(*db.care, u"tbl_abteilungen"_s, u"abt_name"_s, u"Tagespflege"_s); });
        DbConnection check;
        check.open(db.carePath());
        QCOMPARE(rowsOf(check, u"tbl_abteilungen"_s, u"abt_name"_s), u"%1:Tagespflege"_s.arg(key));
        QCOMPARE(message, QString());
        QVERIFY(key > 0);
    }

private slots:
    void cleanupTestCase()
    {
        m_restartConnection.reset();
        m_server.reset();
    }

private:
    // A connection to a database with one table on a server of this test
    // class alone, which the tests restart.
    DbConnection &restartConnection()
    {
        if (!m_server) {
            m_server = std::make_unique<PrivateTestServer>();
            if (!m_server->isRunning())
                qFatal("Eigener Testserver startet nicht: %s", qPrintable(m_server->failure()));
            m_restartConnection = std::make_unique<DbConnection>();
            m_restartConnection->open(m_server->address(u"neustart"_s), DbConnection::OpenMode::CreateNew);
            TestDatabases::run(*m_restartConnection, u"create table t_eintrag (e_id integer generated by default as "
                                                     "identity primary key, e_text varchar(255))"_s);
        }
        TestDatabases::run(*m_restartConnection, u"delete from t_eintrag"_s);
        return *m_restartConnection;
    }

    std::unique_ptr<PrivateTestServer> m_server;
    std::unique_ptr<DbConnection> m_restartConnection;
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

    // A writer waits for another workstation's writing transaction (the
    // plan lock) at most 15 seconds, then hears the same German message on
    // every engine; afterwards it can write again.
    void transaction_waitsForAnotherWorkstationAtMostFifteenSeconds()
    {
        TestDatabases db;
        DbConnection other;
        other.open(db.carePath());
        // Should the wait have no limit, the test ends after 40 seconds
        // instead of hanging.
        if (TestBackends::onServer())
            QVERIFY(QSqlQuery(other.database()).exec(u"SET statement_timeout = 40000"_s));
        auto holding = std::make_unique<Transaction>(*db.care);
        QElapsedTimer waited;
        waited.start();
        const QString message = raisedBy([&] { Transaction waiting(other); });
        const qint64 ms = waited.elapsed();
        QVERIFY2(message.contains(u"gerade von einem anderen Arbeitsplatz gesperrt"_s), qPrintable(message));
        QVERIFY2(ms >= 14000 && ms < 20000, qPrintable(QString::number(ms)));
        QVERIFY(!other.inTransaction());
        holding->commit();
        holding.reset();
        QCOMPARE(raisedBy([&] {
                     Transaction now(other);
                     TestDatabases::run(other, u"insert into tbl_abteilungen (abt_name) values ('danach')"_s);
                     now.commit();
                 }),
                 QString());
    }

    // A row refused inside a transaction, caught as the add operations catch
    // a duplicate: the commit either stores the rest or says that nothing
    // was stored, never that something was stored which is not.
    void commit_neverReportsRowsStoredThatAreNot()
    {
        TestDatabases db;
        TestDatabases::run(*db.care, u"create unique index idx_test_abt_name on tbl_abteilungen (abt_name)"_s);
        QString committed;
        {
            Transaction transaction(*db.care);
            addRow(*db.care, u"tbl_abteilungen"_s, u"abt_name"_s, u"Tagespflege"_s);
            QVERIFY(!raisedBy([&] { addRow(*db.care, u"tbl_abteilungen"_s, u"abt_name"_s, u"Tagespflege"_s); }).isEmpty());
            committed = raisedBy([&] { transaction.commit(); });
        }
        const int stored = TestDatabases::scalar(*db.care, u"select count(*) from tbl_abteilungen"_s).toInt();
        if (committed.isEmpty()) {
            QCOMPARE(stored, 1);
        } else {
            QVERIFY2(committed.contains(u"nichts davon gespeichert"_s), qPrintable(committed));
            QCOMPARE(stored, 0);
        }
        QVERIFY(!db.care->inTransaction());
    }

    // Receivers of the connection's notices release what they hold; should
    // one raise, the connection still closes and nothing escapes.
    void close_finishesWhenAReceiverRaises()
    {
        TestDatabases db;
        connect(db.care.get(), &DbConnection::aboutToClose, this, [] { throw Exception(u"Empfänger"_s); });
        connect(db.care.get(), &DbConnection::schemaChanged, this, [] { throw Exception(u"Empfänger"_s); });
        QCOMPARE(raisedBy([&] { db.care->forgetSchema(); }), QString());
        QVERIFY(db.care->hasTable(u"tbl_abteilungen"_s));
        QCOMPARE(raisedBy([&] { db.care->close(); }), QString());
        QVERIFY(!db.care->isOpen());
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
