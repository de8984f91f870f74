// What a care database of this version adds when it is created or opened:
// the log of security events, the column that asks for a new password, and
// an employee who may administer.

#include "Pflegedatenbank.h"
#include "Planverlauf.h"
#include "Protokoll.h"
#include "Rolle.h"
#include "Sitzung.h"
#include "exception.h"
#include "testdatabases.h"
#include "transaction.h"

#include <QFile>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QVariant wert(DbConnection &db, const QString &sql)
{
    return TestDatabases::scalar(db, sql);
}

// The roles in id order, e.g. "1:2,2:0".
QString rollen(DbConnection &db)
{
    QSqlQuery q(db.database());
    q.exec(u"select ma_id, ma_prog_berechtigung from tbl_mitarbeiter order by ma_id"_s);
    QStringList r;
    while (q.next())
        r << u"%1:%2"_s.arg(q.value(0).toLongLong()).arg(q.value(1).toLongLong());
    return r.join(u',');
}

// The care database as an earlier version left it: no log table, no column
// for a new password, every employee with role 0.
void frueherenStandHerstellen(DbConnection &care)
{
    TestDatabases::run(care, u"drop table tbl_protokoll"_s);
    TestDatabases::run(care, u"drop table tbl_planverlauf"_s);
    TestDatabases::run(care, u"alter table tbl_mitarbeiter drop column ma_kennwort_wechseln"_s);
    TestDatabases::run(care, u"update tbl_mitarbeiter set ma_prog_berechtigung = 0"_s);
    care.forgetSchema();
}

} // namespace

class TestPflegedatenbank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { TestBackends::addRows(); }
    void cleanup() { Sitzung::abmelden(); }

    void rollen_ausGespeichertenWerten_data()
    {
        QTest::addColumn<qint64>("gespeichert");
        QTest::addColumn<QString>("rolle");
        QTest::newRow("0") << qint64(0) << u"Pflege"_s;
        QTest::newRow("1") << qint64(1) << u"Pflegeleitung"_s;
        QTest::newRow("2") << qint64(2) << u"Verwaltung"_s;
        // What a script may have written gives no more than the least role.
        QTest::newRow("3") << qint64(3) << u"Pflege"_s;
        QTest::newRow("-1") << qint64(-1) << u"Pflege"_s;
        QTest::newRow("99") << qint64(99) << u"Pflege"_s;
    }
    // Each role may what the roles before it may; nobody logged in may nothing.
    void rollen_ausGespeichertenWerten()
    {
        QFETCH(qint64, gespeichert);
        QFETCH(QString, rolle);
        const Rolle r = RolleAusWert(gespeichert);
        QCOMPARE(RolleName(r), rolle);
        QVERIFY(!Sitzung::darf(Rolle::Pflege));
        Sitzung::anmelden({7, u"mschulz"_s, r});
        for (const Rolle noetig : {Rolle::Pflege, Rolle::Pflegeleitung, Rolle::Verwaltung}) {
            QCOMPARE(Sitzung::darf(noetig), int(r) >= int(noetig));
            bool abgelehnt = false;
            try {
                Sitzung::verlangen(noetig);
            } catch (const Exception &e) {
                abgelehnt = true;
                QVERIFY2(e.message().contains(u"„%1“"_s.arg(RolleName(noetig))), qPrintable(e.message()));
            }
            QCOMPARE(abgelehnt, !Sitzung::darf(noetig));
        }
        QCOMPARE(RolleNoetigText(Rolle::Pflegeleitung), u"Nur mit der Rolle „Pflegeleitung“ oder „Verwaltung“."_s);
        QCOMPARE(RolleNoetigText(Rolle::Verwaltung), u"Nur mit der Rolle „Verwaltung“."_s);
    }

    void verwaltung_beimOeffnenEinerFruherenDatenbank_data()
    {
        QTest::addColumn<QString>("mitarbeiter");
        QTest::addColumn<QString>("danach");
        // admin is the initial employee (id 1); further employees follow.
        QTest::newRow("admin ist nicht der erste")
            << u"update tbl_mitarbeiter set ma_id = 9 where ma_prog_name = 'admin';"
               "insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_name) values (3, 'mschulz', 'Schulz')"_s
            << u"3:0,9:2"_s;
        QTest::newRow("admin in anderer Schreibweise")
            << u"update tbl_mitarbeiter set ma_prog_name = 'Admin';"
               "insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_name) values (5, 'mschulz', 'Schulz')"_s
            << u"1:2,5:0"_s;
        QTest::newRow("ohne admin: der erste")
            << u"update tbl_mitarbeiter set ma_prog_name = 'pdl', ma_id = 4;"
               "insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_name) values (2, 'mschulz', 'Schulz')"_s
            << u"2:2,4:0"_s;
        QTest::newRow("Verwaltung schon vergeben")
            << u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_name, ma_prog_berechtigung) values "
               "(6, 'pdl', 'Leitung', 2)"_s
            << u"1:0,6:2"_s;
        QTest::newRow("niemand angelegt") << u"delete from tbl_mitarbeiter"_s << QString();
    }
    // The earlier version stored 0 for everybody; the opened database names
    // one administrator, once, and the log table and the column are there.
    void verwaltung_beimOeffnenEinerFruherenDatenbank()
    {
        QFETCH(QString, mitarbeiter);
        QFETCH(QString, danach);
        TestDatabases db;
        DbConnection &care = *db.care;
        frueherenStandHerstellen(care);
        for (const QString &sql : mitarbeiter.split(u';'))
            TestDatabases::run(care, sql);

        for (int mal = 0; mal < 2; ++mal) {
            PflegedatenbankAktualisieren(care);
            QCOMPARE(rollen(care), danach);
            QVERIFY(care.hasTable(u"tbl_protokoll"_s));
            QVERIFY(care.hasTable(u"tbl_planverlauf"_s));
            QVERIFY(care.database().record(u"tbl_mitarbeiter"_s).contains(u"ma_kennwort_wechseln"_s));
        }
        if (!danach.isEmpty())
            QCOMPARE(wert(care, u"select count(*) from tbl_mitarbeiter where ma_kennwort_wechseln = 0"_s).toInt(),
                     int(danach.count(u',') + 1));
        // A role the program gave is in the log, once, naming whom it gave.
        QString gegeben;
        for (const QString &rolle : danach.split(u',', Qt::SkipEmptyParts))
            if (rolle.endsWith(u":2"_s) && !mitarbeiter.contains(u"prog_berechtigung"_s))
                gegeben = u"Mitarbeiter Nr. %1: → Verwaltung (niemand hatte die Rolle)"_s.arg(rolle.section(u':', 0, 0));
        QCOMPARE(wert(care, u"select coalesce(max(prot_text), '') || '|' || count(*) from tbl_protokoll where "
                            "prot_ereignis = 'Rolle geändert' and prot_ma_id is null"_s).toString(),
                 u"%1|%2"_s.arg(gegeben).arg(gegeben.isEmpty() ? 0 : 1));
    }

    // Two workstations open the earlier database at once: one administrator.
    void verwaltung_zweiArbeitsplaetze()
    {
        TestDatabases db;
        frueherenStandHerstellen(*db.care);
        TestDatabases::run(*db.care, u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_name) values (2, 'mschulz', 'Schulz')"_s);
        DbConnection zweiter;
        zweiter.open(db.carePath());
        PflegedatenbankAktualisieren(*db.care);
        PflegedatenbankAktualisieren(zweiter);
        QCOMPARE(rollen(zweiter), u"1:2,2:0"_s);
        // A script took the role away: the next opening gives it back.
        TestDatabases::run(zweiter, u"update tbl_mitarbeiter set ma_prog_berechtigung = 1"_s);
        QCOMPARE(VerwaltungSicherstellen(*db.care), qint64(1));
        QCOMPARE(VerwaltungSicherstellen(zweiter), qint64(0));
        QCOMPARE(rollen(*db.care), u"1:2,2:1"_s);
    }

    // A log entry stands or falls with the action it records.
    void protokoll_gehoertZurTransaktion()
    {
        TestDatabases db;
        DbConnection &care = *db.care;
        Sitzung::anmelden({1, u"admin"_s, Rolle::Verwaltung});
        {
            Transaction t(care);
            TestDatabases::run(care, u"update tbl_parameter set param_wert_1 = 'ATL' where param_name = 'AktivitaetTyp'"_s);
            Protokoll::Schreiben(care, Protokoll::Ereignis::ParameterGeaendert, u"AktivitaetTyp: AEDL → ATL"_s);
            // Rolled back: neither the change nor its entry.
        }
        QCOMPARE(wert(care, u"select count(*) from tbl_protokoll"_s).toInt(), 0);
        {
            Transaction t(care);
            Protokoll::Schreiben(care, Protokoll::Ereignis::ParameterGeaendert, u"eins"_s);
            t.commit();
        }
        Protokoll::Schreiben(care, Protokoll::Ereignis::AnmeldungAbgelehnt, u"falsches Kennwort"_s, 0, u"Fremd"_s);
        QSqlQuery q(care.database());
        QVERIFY(q.exec(u"select prot_ma_id, prot_anmeldename, prot_arbeitsplatz, prot_ereignis, prot_text, prot_zeit "
                       "from tbl_protokoll order by prot_id"_s));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toString(), u"admin"_s);
        QCOMPARE(q.value(2).toString(), Protokoll::Arbeitsplatz());
        QCOMPARE(q.value(3).toString(), u"Parameter geändert"_s);
        QCOMPARE(q.value(4).toString(), u"eins"_s);
        QVERIFY(qAbs(q.value(5).toDateTime().secsTo(QDateTime::currentDateTime())) < 60);
        QVERIFY(q.next());
        QVERIFY(q.value(0).isNull());
        QCOMPARE(q.value(1).toString(), u"Fremd"_s);
        QCOMPARE(q.value(3).toString(), u"Anmeldung abgelehnt"_s);
        QVERIFY(!q.next());

        // Entries are only added, never changed or removed.
        for (const QString &sql : {u"update tbl_protokoll set prot_text = 'x'"_s, u"delete from tbl_protokoll"_s}) {
            QSqlQuery aendern(care.database());
            QVERIFY2(!aendern.exec(sql), qPrintable(sql));
            QVERIFY2(aendern.lastError().text().contains(u"nicht geändert oder gelöscht"_s),
                     qPrintable(aendern.lastError().text()));
        }
        QCOMPARE(wert(care, u"select count(*) from tbl_protokoll where prot_text <> 'x'"_s).toInt(), 2);
    }

    // A history row belongs to its change: written only in a transaction,
    // and gone with it when the change is rolled back.
    void planverlauf_nurMitSeinerAenderung()
    {
        TestDatabases db;
        DbConnection &care = *db.care;
        Sitzung::anmelden({1, u"admin"_s, Rolle::Verwaltung});
        const Planverlauf::Aenderung aenderung{3, 2, u"Problem"_s, 17, 1, u"hinzugefügt"_s, QString(), u"Frau Tegeler …"_s};
        QVERIFY_THROWS_EXCEPTION(Exception, Planverlauf::Schreiben(care, aenderung));
        {
            Transaction t(care);
            Planverlauf::Schreiben(care, aenderung);
        }
        QCOMPARE(wert(care, u"select count(*) from tbl_planverlauf"_s).toInt(), 0);
        {
            Transaction t(care);
            Planverlauf::Schreiben(care, aenderung);
            t.commit();
        }
        QCOMPARE(wert(care, u"select verlauf_klient_id || '|' || verlauf_aktivitaeten_gruppe || '|' || verlauf_art || '|' || "
                            "verlauf_katalog_id || '|' || verlauf_pos || '|' || verlauf_aktion || '|' || "
                            "coalesce(verlauf_text_alt, 'NULL') || '|' || verlauf_text_neu || '|' || verlauf_von "
                            "from tbl_planverlauf"_s).toString(),
                 u"3|2|Problem|17|1|hinzugefügt|NULL|Frau Tegeler …|1"_s);
    }

    // A database this workstation may only read opens as it is.
    void nurLesbareDatenbank_bleibtWieSie()
    {
        TestDatabases db;
        DbConnection &care = *db.care;
        frueherenStandHerstellen(care);
        QSqlQuery q(care.database());
        QVERIFY(q.exec(care.engine() == Dialect::Engine::PostgreSQL ? u"set default_transaction_read_only = on"_s
                                                                     : u"PRAGMA query_only = 1"_s));
        QCOMPARE(PflegedatenbankAktualisieren(care), QString());
        QCOMPARE(rollen(care), u"1:0"_s);
        QVERIFY(!care.hasTable(u"tbl_protokoll"_s));
        QVERIFY(!care.hasTable(u"tbl_planverlauf"_s));
        QVERIFY(!care.database().record(u"tbl_mitarbeiter"_s).contains(u"ma_kennwort_wechseln"_s));
    }
};

QTEST_GUILESS_MAIN(TestPflegedatenbank)
#include "tst_pflegedatenbank.moc"
