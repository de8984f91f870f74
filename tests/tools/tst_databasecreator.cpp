/*
 * Tests of database creation, of the vandrel-db tool and of the SQL script splitter. They check
 * that a new care database and its catalogue hold every expected table and column, the starting
 * rows, the roles and a consistent catalogue, and that unique keys refuse only true duplicates.
 * They check that the tool refuses to overwrite a target, and that a copy to the other engine and
 * back keeps every row and key. The helpers in the anonymous namespace run single queries, turn
 * whole databases into text dumps that before and after states are compared by, and start the tool
 * as a separate process. Each test builds its own TestDatabases, and every test function runs once
 * for each backend row that initTestCase_data adds.
 */
#include "Protokoll.h"
#include "dataset.h"
#include "dialect.h"
#include "exception.h"
#include "password.h"
#include "sqlscript.h"
#include "testdatabases.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every table and column the windows rely on, by database.
const QList<std::pair<QString, QStringList>> careTables = {
    {u"tbl_parameter"_s, {u"param_name"_s, u"param_wert_1"_s}},
    {u"tbl_abteilungen"_s, {u"abt_id"_s, u"abt_name"_s, u"abt_strasse"_s, u"abt_plz"_s, u"abt_ort"_s, u"abt_ansprechpartner"_s,
        u"abt_telefon_1"_s, u"abt_telefon_2"_s, u"abt_mobil_1"_s, u"abt_mobil_2"_s, u"abt_fax_1"_s, u"abt_fax_2"_s,
        u"abt_email_1"_s, u"abt_email_2"_s, u"abt_bemerkung"_s, u"abt_deaktiviert"_s, u"abt_deaktiviert_grund"_s,
        u"abt_geaendert_am"_s, u"abt_geaendert_von"_s, u"abt_erfasst_am"_s, u"abt_erfasst_von"_s}},
    {u"tbl_mitarbeiter"_s, {u"ma_id"_s, u"ma_abt"_s, u"ma_anrede"_s, u"ma_name"_s, u"ma_vorname"_s, u"ma_prog_name"_s,
        u"ma_kennwort"_s, u"ma_prog_berechtigung"_s, u"ma_hdz"_s, u"ma_geburtstag"_s, u"ma_strasse"_s, u"ma_plz"_s,
        u"ma_ort"_s, u"ma_telefon_1"_s, u"ma_telefon_2"_s, u"ma_mobil_1"_s, u"ma_mobil_2"_s, u"ma_fax_1"_s, u"ma_fax_2"_s,
        u"ma_email_1"_s, u"ma_email_2"_s, u"ma_bemerkung"_s, u"ma_geaendert_von"_s, u"ma_geaendert_am"_s,
        u"ma_erfasst_von"_s, u"ma_erfasst_am"_s}},
    {u"tbl_aerzte_stamm"_s, {u"arzt_stamm_id"_s, u"arzt_stamm_name"_s, u"arzt_stamm_vorname"_s, u"arzt_stamm_anrede"_s,
        u"arzt_stamm_titel"_s, u"arzt_stamm_fachrichtung"_s, u"arzt_stamm_strasse"_s, u"arzt_stamm_plz"_s,
        u"arzt_stamm_ort"_s, u"arzt_stamm_telefon_1"_s, u"arzt_stamm_telefon_2"_s, u"arzt_stamm_mobil_1"_s,
        u"arzt_stamm_mobil_2"_s, u"arzt_stamm_fax_1"_s, u"arzt_stamm_fax_2"_s, u"arzt_stamm_email_1"_s,
        u"arzt_stamm_email_2"_s, u"arzt_stamm_web"_s, u"arzt_stamm_geburtstag"_s, u"arzt_stamm_bemerkung"_s,
        u"arzt_stamm_best_per_email"_s, u"arzt_stamm_best_email"_s, u"arzt_stamm_deaktiviert"_s,
        u"arzt_stamm_deaktiviert_grund"_s, u"arzt_stamm_geaendert_von"_s, u"arzt_stamm_geaendert_am"_s,
        u"arzt_stamm_erfasst_von"_s, u"arzt_stamm_erfasst_am"_s}},
    {u"tbl_klienten_stamm"_s, {u"klient_id"_s, u"klient_abt"_s, u"klient_anrede"_s, u"klient_name"_s, u"klient_vorname"_s,
        u"klient_geburtstag"_s, u"klient_hausarzt"_s, u"klient_strasse"_s, u"klient_plz"_s, u"klient_ort"_s,
        u"klient_telefon_1"_s, u"klient_telefon_2"_s, u"klient_mobil_1"_s, u"klient_mobil_2"_s, u"klient_fax_1"_s,
        u"klient_fax_2"_s, u"klient_email_1"_s, u"klient_email_2"_s, u"klient_bemerkung"_s, u"klient_kk_name"_s,
        u"klient_kk_vers_nr"_s, u"klient_naechste_eval_ueberpruefung_am"_s, u"klient_deaktiviert"_s,
        u"klient_deaktiviert_grund"_s, u"klient_geaendert_am"_s, u"klient_geaendert_von"_s, u"klient_erfasst_am"_s,
        u"klient_erfasst_von"_s}},
    {u"tbl_klienten_probleme"_s, {u"klientprob_lfd_nr"_s, u"klientprob_klient_id"_s, u"klientprob_problem_id"_s,
        u"klientprob_aktivitaeten_gruppe"_s, u"klientprob_problem_pos"_s, u"klientprob_problem_bezeichnung"_s}},
    {u"tbl_klienten_ressourcen"_s, {u"klientres_lfd_nr"_s, u"klientres_klient_id"_s, u"klientres_ressource_id"_s,
        u"klientres_aktivitaeten_gruppe"_s, u"klientres_ressource_pos"_s, u"klientres_ressource_bezeichnung"_s}},
    {u"tbl_klienten_ziele"_s, {u"klientziele_lfd_nr"_s, u"klientziele_klient_id"_s, u"klientziele_ziel_id"_s,
        u"klientziele_aktivitaeten_gruppe"_s, u"klientziele_ziel_pos"_s, u"klientziele_ziel_bezeichnung"_s}},
    {u"tbl_klienten_massnahmen"_s, {u"klientmas_lfd_nr"_s, u"klientmas_klient_id"_s, u"klientmas_massnahme_id"_s,
        u"klientmas_aktivitaeten_gruppe"_s, u"klientmas_massnahme_pos"_s, u"klientmas_massnahme_bezeichnung"_s}},
    {u"tbl_klienten_evaluationen"_s, {u"klienteval_lfd_nr"_s, u"klienteval_klient_id"_s, u"klienteval_eval_id"_s,
        u"klienteval_aktivitaeten_gruppe"_s, u"klienteval_eval_pos"_s, u"klienteval_eval_bezeichnung"_s}},
    {u"tbl_standard_probleme"_s, {u"standardprob_lfd_nr"_s, u"standardprob_problem_id"_s}},
    {u"tbl_standard_ziele"_s, {u"standardziele_lfd_nr"_s, u"standardziele_problem_id"_s, u"standardziele_ziel_id"_s}},
    {u"tbl_standard_massnahmen"_s, {u"standardmas_lfd_nr"_s, u"standardmas_problem_id"_s, u"standardmas_massnahme_id"_s}},
};

// The same list for the catalogue database; create_writesEveryTableAndColumn pairs it with
// db.catalogue, as it pairs careTables with db.care.
const QList<std::pair<QString, QStringList>> catalogueTables = {
    {u"tbl_org_parameter"_s, {u"org_name"_s, u"org_strasse"_s, u"org_plz_ort"_s, u"org_telefon_1"_s, u"org_telefon_2"_s,
        u"org_fax_1"_s, u"org_fax_2"_s, u"org_email_1"_s, u"org_email_2"_s, u"org_web_1"_s, u"org_web_2"_s}},
    {u"tbl_aktivitaeten_gruppen"_s, {u"aktivitaet_id"_s, u"aktivitaet_bezeichnung"_s, u"aktivitaet_aedl_sortierung"_s,
        u"aktivitaet_atl_sortierung"_s, u"aktivitaet_gbd_sortierung"_s}},
    {u"tbl_kategorien"_s, {u"kategorie_id"_s, u"kategorie_sortierung"_s, u"kategorie_aktivitaeten_gruppen_id"_s,
        u"kategorie_bezeichnung"_s}},
    {u"tbl_probleme"_s, {u"prob_id"_s, u"prob_kategorie"_s, u"prob_bezeichnung"_s}},
    {u"tbl_ressourcen"_s, {u"res_id"_s, u"res_kategorie"_s, u"res_bezeichnung"_s}},
    {u"tbl_ziele"_s, {u"ziel_id"_s, u"ziel_kategorie"_s, u"ziel_bezeichnung"_s}},
    {u"tbl_massnahmen"_s, {u"mas_id"_s, u"mas_kategorie"_s, u"mas_bezeichnung"_s}},
    {u"tbl_evaluationen"_s, {u"eval_id"_s, u"eval_aktivitaet"_s, u"eval_bezeichnung"_s}},
};

// Forwards to TestDatabases::scalar. The tests use it for counts, and for several values joined
// into one string with "||", so that a single QCOMPARE checks all of them at once.
QVariant scalar(DbConnection &connection, const QString &sql)
{
    return TestDatabases::scalar(connection, sql);
}

// Turns an Exception from TestDatabases::run into false, so that a statement the database refuses,
// such as a duplicate under a unique key, becomes a value a test can compare. Exceptions of other
// types are not caught here.
bool runs(DbConnection &connection, const QString &sql)
{
    try {
        TestDatabases::run(connection, sql);
    } catch (const Exception &) {
        return false;
    }
    return true;
}

// Collects the first column of every row as 64-bit keys. Duplicates collapse into one, so callers
// compare by set containment rather than by count. A failed query is reported to Qt Test through
// qFail with the database's error text.
QSet<qint64> keys(DbConnection &connection, const QString &sql)
{
    QSet<qint64> result;
    QSqlQuery q(connection.database());
    if (!q.exec(sql))
        QTest::qFail(qPrintable(q.lastError().text()), __FILE__, __LINE__);
    while (q.next())
        result.insert(q.value(0).toLongLong());
    return result;
}

// Every table of a database with its columns, its rows in key order and
// every value as text: two databases of one engine with equal dumps hold
// the same data.
QStringList dump(DbConnection &connection)
{
    QStringList lines;
    // Tables come in the order connection.tables() gives them. Ordering rows by each table's
    // primary key makes the row order independent of how an engine stores the rows.
    for (const QString &table : connection.tables()) {
        QSqlQuery q(connection.database());
        if (!q.exec(u"select * from %1 order by %2"_s.arg(table, connection.primaryKey(table)))) {
            // A table that cannot be read adds one line with the error and the dump goes on, so a
            // comparison points at the failing table instead of stopping.
            lines << table + u": "_s + q.lastError().text();
            continue;
        }
        const QSqlRecord record = q.record();
        QStringList columns;
        for (int c = 0; c < record.count(); ++c)
            columns << record.fieldName(c);
        // The header line lists the column names, so a lost or added column changes the dump even
        // when the table has no rows.
        lines << table + u": "_s + columns.join(u", "_s);
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < record.count(); ++c)
                values << (q.value(c).isNull() ? u"NULL"_s : q.value(c).toString());
            lines << values.join(u" | "_s);
        }
    }
    return lines;
}

QStringList dumpPair(const QString &care)
{
    // One connection is reopened on the catalogue, so the care lines come first and the catalogue
    // lines follow them. This matches the order of dump(care) + dump(catalogue) in the tests that
    // compare against it.
    DbConnection connection;
    connection.open(care);
    QStringList lines = dump(connection);
    connection.open(Dialect::catalogueLocation(care));
    return lines + dump(connection);
}

// The highest key each table of a pair has given out.
QHash<QString, qint64> keyCounters(const QString &care)
{
    QHash<QString, qint64> counters;
    DbConnection connection;
    // The care location, then the catalogue that Dialect::catalogueLocation derives from it, are
    // read through one reopened connection. The table names serve as the hash keys.
    for (const QString &location : {care, Dialect::catalogueLocation(care)}) {
        connection.open(location);
        for (const QString &table : connection.tables())
            counters.insert(table, connection.keyCounter(table));
    }
    return counters;
}

// The tables of a pair where a new row does not get a key past the highest
// one given out before.
QStringList keysNotFollowing(const QString &care, const QHash<QString, qint64> &highest)
{
    QStringList failures;
    DbConnection connection;
    for (const QString &location : {care, Dialect::catalogueLocation(care)}) {
        connection.open(location);
        for (const QString &table : connection.tables()) {
            // Each table gets one new row with default values, so this changes the databases it
            // checks. The largest primary key is then read back. If the engine went on counting
            // past the highest key, the largest key is the new row's.
            TestDatabases::run(connection, u"insert into %1 default values"_s.arg(table));
            const qint64 key = scalar(connection, u"select max(%1) from %2"_s.arg(connection.primaryKey(table), table)).toLongLong();
            // A table missing from highest compares against -1, so any key of 0 or more passes.
            // Worked example: highest 20, new row 21 passes; if the counter started again and the
            // largest key is still 20, the line reads "table: 20 <= 20".
            if (key <= highest.value(table, -1))
                failures << u"%1: %2 <= %3"_s.arg(table).arg(key).arg(highest.value(table, -1));
        }
    }
    return failures;
}

// The outcome of one tool run. exitCode stays -1 when the tool did not finish normally in time.
// errors holds standard error and output holds standard output, both decoded as UTF-8.
struct ToolRun
{
    int exitCode = -1;
    QString errors;
    QString output;
};

// vandrel-db as a care home's administrator runs it.
ToolRun runTool(const QStringList &arguments)
{
    // The tool's path comes from VANDREL_DB_TOOL, and the arguments are passed as given.
    QProcess tool;
    tool.start(QString::fromUtf8(VANDREL_DB_TOOL), arguments);
    // Waits at most 300000 ms, which is five minutes. A timeout or a crash gives -1 in place of
    // the exit code, so a check for 0 fails.
    const bool finished = tool.waitForFinished(300000) && tool.exitStatus() == QProcess::NormalExit;
    return {finished ? tool.exitCode() : -1, QString::fromUtf8(tool.readAllStandardError()),
            QString::fromUtf8(tool.readAllStandardOutput())};
}

// Drops a pair that vandrel-db made on the test server: the named care
// database and the one derived catalogue.
void dropServerPair(const QString &care)
{
    // The catalogue name is fixed as vandrelorg, whatever the care database is called. IF EXISTS
    // lets this run both before a test, to clear leftovers, and in the scope guard afterwards.
    // WITH (FORCE) ends sessions still connected to the database.
    for (const QString &name : {care, u"vandrelorg"_s})
        TestDatabases::serverCommand(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(name));
}

} // namespace

// Each slot builds its own databases or runs the tool in its own process, so the tests do not
// depend on each other's order.
class tst_DatabaseCreator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs every test function once for each of these global rows, so each test covers
    // each backend that TestBackends::addRows offers.
    void initTestCase_data() { TestBackends::addRows(); }

    void create_writesEveryTableAndColumn()
    {
        TestDatabases db;
        // Walks the care connection with careTables, then the catalogue connection with
        // catalogueTables.
        for (const auto &[connection, tables] : {std::pair{db.care.get(), careTables}, std::pair{db.catalogue.get(), catalogueTables}}) {
            for (const auto &[table, columns] : tables) {
                QVERIFY2(connection->hasTable(table), qPrintable(table));
                // Opening a dataset on "select *" makes all of the table's columns known to it.
                // fieldPosition gives a negative value for a name it does not hold, which fails
                // the check with "table.column".
                Dataset ds(connection);
                ds.setSql(u"select * from %1"_s.arg(table));
                ds.open();
                for (const QString &column : columns)
                    QVERIFY2(ds.fieldPosition(column) >= 0, qPrintable(table + u"."_s + column));
            }
        }
        // Beyond presence, a few columns are checked for the ColumnType and the primary key that
        // DbConnection reports for them.
        QCOMPARE(db.care->columnType(u"klient_geburtstag"_s), ColumnType::DateTime);
        QCOMPARE(db.care->columnType(u"abt_deaktiviert"_s), ColumnType::Boolean);
        QCOMPARE(db.care->primaryKey(u"tbl_klienten_ziele"_s), u"klientziele_lfd_nr"_s);
        QCOMPARE(db.catalogue->primaryKey(u"tbl_probleme"_s), u"prob_id"_s);
    }

    void create_writesStartingRows()
    {
        TestDatabases db;
        QSqlQuery q(db.care->database());
        // A new database starts with exactly three parameters, compared in name order, with one
        // employee, the administrator, and with no clients.
        QVERIFY(q.exec(u"select param_name, param_wert_1 from tbl_parameter order by param_name"_s));
        QStringList params;
        while (q.next())
            params << q.value(0).toString() + u"="_s + q.value(1).toString();
        QCOMPARE(params, QStringList({u"AbteilungenAnzeigen=ja"_s, u"AktivitaetTyp=AEDL"_s, u"PlatzHalterErsetzenMit=$NAME"_s}));
        QCOMPARE(scalar(*db.care, u"select count(*) from tbl_mitarbeiter"_s).toInt(), 1);
        const QString stored = scalar(*db.care, u"select ma_kennwort from tbl_mitarbeiter where ma_prog_name = 'admin'"_s).toString();
        // The administrator's password is stored as a hash, not as text, and that hash matches
        // DatabaseCreator::initialPassword.
        QVERIFY(isPasswordHash(stored));
        QVERIFY(passwordMatches(QString::fromLatin1(DatabaseCreator::initialPassword), stored));
        QCOMPARE(scalar(*db.care, u"select count(*) from tbl_klienten_stamm"_s).toInt(), 0);
        // The catalogue starts with one row of organisation details.
        QCOMPARE(scalar(*db.catalogue, u"select count(*) from tbl_org_parameter"_s).toInt(), 1);
    }

    // Somebody may administer every new database; the initial password of a
    // real one is in the manual, so its holder must replace it. The demo
    // gives each role one login to try.
    void create_givesRolesAndMakesTheRealAdministratorChooseAPassword_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("mustChange");
        // Columns: the login, its ma_prog_berechtigung value and its ma_kennwort_wechseln flag.
        // Only the administrator of a real database gets the flag 1; every demo login gets 0.
        QTest::newRow("real: admin") << false << u"admin"_s << 2 << 1;
        QTest::newRow("demo: admin") << true << u"admin"_s << 2 << 0;
        QTest::newRow("demo: head of nursing") << true << u"skrueger"_s << 1 << 0;
        QTest::newRow("demo: nurse") << true << u"mschulz"_s << 0 << 0;
        QTest::newRow("demo: nurse, other ward") << true << u"tbecker"_s << 0 << 0;
    }

    void create_givesRolesAndMakesTheRealAdministratorChooseAPassword()
    {
        QFETCH(bool, demo);
        QFETCH(QString, login);
        QFETCH(int, role);
        QFETCH(int, mustChange);
        // The argument demo chooses between the real starting data and the demo data.
        TestDatabases db(demo);
        // Role and flag are joined as "role/flag", so one comparison checks both. For example, the
        // real administrator must give "2/1".
        QCOMPARE(scalar(*db.care, u"select ma_prog_berechtigung || '/' || ma_kennwort_wechseln from tbl_mitarbeiter "
                                  "where ma_prog_name = '%1'"_s.arg(login)).toString(),
                 u"%1/%2"_s.arg(role).arg(mustChange));
        // Nobody else has more than the role Pflege or must change a password.
        QCOMPARE(scalar(*db.care, u"select count(*) from tbl_mitarbeiter where ma_prog_name not in ('admin', "
                                  "'skrueger') and (ma_prog_berechtigung <> 0 or ma_kennwort_wechseln <> 0)"_s).toInt(), 0);
    }

    void tool_saysWhenTheInitialPasswordMustBeChanged_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("real") << false;
        QTest::newRow("demo") << true;
    }

    void tool_saysWhenTheInitialPasswordMustBeChanged()
    {
        QFETCH(bool, demo);
        QTemporaryDir dir;
        // The process id in the name keeps parallel test runs on one server apart.
        const QString serverName = u"kennwort_%1"_s.arg(QCoreApplication::applicationPid());
        // On a server the location is a database address; otherwise the tool creates its files in
        // the temporary directory.
        const QString location = TestBackends::onServer() ? TestBackends::serverAddress(serverName) : dir.path();
        // The guard drops the created pair even when a QVERIFY below returns early from the test.
        const auto dropCreated = qScopeGuard([&] {
            if (TestBackends::onServer())
                dropServerPair(serverName);
        });
        QStringList arguments{u"create"_s, location};
        if (demo)
            arguments << u"--demo"_s;
        const ToolRun run = runTool(arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Both kinds of database print the initial password.
        QVERIFY2(run.output.contains(u"Kennwort: vandrel"_s), qPrintable(run.output));
        // The request to replace the password at the first login must appear exactly when the
        // database is not a demo.
        QCOMPARE(run.output.contains(u"bei der ersten Anmeldung durch ein eigenes ersetzt"_s), !demo);
    }

    // The starter catalogue serves each care model with groups in contiguous
    // order, and every group and category can be planned with.
    void create_installsUsableCatalogue_data()
    {
        // Column: the sort column of one care model. Groups: how many activity groups that model
        // must have.
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("groups");
        QTest::newRow("AEDL") << u"aktivitaet_aedl_sortierung"_s << 13;
        QTest::newRow("ATL") << u"aktivitaet_atl_sortierung"_s << 12;
        QTest::newRow("GBD") << u"aktivitaet_gbd_sortierung"_s << 14;
    }

    void create_installsUsableCatalogue()
    {
        QFETCH(QString, column);
        QFETCH(int, groups);
        TestDatabases db;
        DbConnection &org = *db.catalogue;
        // Groups with a sort value of 0 do not belong to the model, so only the nonzero ones are
        // counted.
        QCOMPARE(scalar(org, u"select count(*) from tbl_aktivitaeten_gruppen where %1 <> 0"_s.arg(column)).toInt(), groups);
        // A distinct count, a minimum and a maximum joined as "n/1/n", together with the count
        // above, prove the sort values are exactly 1 to n with no gap and no repeat. For example,
        // AEDL must give "13/1/13".
        QCOMPARE(scalar(org, u"select count(distinct %1) || '/' || min(%1) || '/' || max(%1) from tbl_aktivitaeten_gruppen where %1 <> 0"_s.arg(column)).toString(),
                 u"%1/1/%1"_s.arg(groups));
        // No group of the model may have fewer than two categories.
        QCOMPARE(scalar(org, u"select count(*) from tbl_aktivitaeten_gruppen g where %1 <> 0 and "
                             "(select count(*) from tbl_kategorien where kategorie_aktivitaeten_gruppen_id = g.aktivitaet_id) < 2"_s.arg(column)).toInt(), 0);
        // No group of the model may have fewer than two evaluations.
        QCOMPARE(scalar(org, u"select count(*) from tbl_aktivitaeten_gruppen g where %1 <> 0 and "
                             "(select count(*) from tbl_evaluationen where eval_aktivitaet = g.aktivitaet_id) < 2"_s.arg(column)).toInt(), 0);
        // The kind is also the column prefix. For example, "prob" checks prob_kategorie in
        // tbl_probleme, and every category needs at least three entries of each kind.
        for (const QString &kind : {u"prob"_s, u"res"_s, u"ziel"_s, u"mas"_s}) {
            const QString table = kind == u"prob" ? u"tbl_probleme"_s : kind == u"res" ? u"tbl_ressourcen"_s
                                : kind == u"ziel" ? u"tbl_ziele"_s : u"tbl_massnahmen"_s;
            QCOMPARE(scalar(org, u"select count(*) from tbl_kategorien k where "
                                 "(select count(*) from %1 where %2_kategorie = k.kategorie_id) < 3"_s.arg(table, kind)).toInt(), 0);
        }
        // More than 50 problem texts contain "$". create_demoAddsMasterDataAndPlan checks that
        // none of the demo's client problems do.
        QVERIFY(scalar(org, u"select count(*) from tbl_probleme where prob_bezeichnung like '%$%'"_s).toInt() > 50);
    }

    void create_standardsPointAtCatalogueRows()
    {
        // Nothing in the schema ties the standard tables to the catalogue, so the test reads both
        // sides as key sets.
        TestDatabases db;
        // The two databases meet only in the program, so their keys are compared here.
        const QSet<qint64> problems = keys(*db.catalogue, u"select prob_id from tbl_probleme"_s);
        // Without this, empty standard tables would pass the containment checks below.
        QVERIFY(scalar(*db.care, u"select count(*) from tbl_standard_probleme"_s).toInt() > 50);
        // QSet::contains with a set is true only when every key of the argument is present, so
        // each referenced problem id must exist in the catalogue.
        QVERIFY(problems.contains(keys(*db.care, u"select standardprob_problem_id from tbl_standard_probleme"_s)));
        QVERIFY(problems.contains(keys(*db.care, u"select standardziele_problem_id from tbl_standard_ziele"_s)));
        QVERIFY(problems.contains(keys(*db.care, u"select standardmas_problem_id from tbl_standard_massnahmen"_s)));
        QVERIFY(keys(*db.catalogue, u"select ziel_id from tbl_ziele"_s)
                    .contains(keys(*db.care, u"select standardziele_ziel_id from tbl_standard_ziele"_s)));
        QVERIFY(keys(*db.catalogue, u"select mas_id from tbl_massnahmen"_s)
                    .contains(keys(*db.care, u"select standardmas_massnahme_id from tbl_standard_massnahmen"_s)));
    }

    void uniqueKeys_refuseDuplicatesOnly_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("accepted");
        // Each row holds two inserts; accepted says whether the second must succeed. The values
        // are client, group and problem, so "1, 2, 3" twice is a duplicate, and changing the
        // client or the group lets the second row in.
        const QString prob = u"insert into tbl_klienten_probleme (klientprob_klient_id, klientprob_aktivitaeten_gruppe, klientprob_problem_id) values (%1)"_s;
        QTest::newRow("problem twice") << prob.arg(u"1, 2, 3"_s) << prob.arg(u"1, 2, 3"_s) << false;
        QTest::newRow("problem, other client") << prob.arg(u"1, 2, 3"_s) << prob.arg(u"4, 2, 3"_s) << true;
        QTest::newRow("problem, other group") << prob.arg(u"1, 2, 3"_s) << prob.arg(u"1, 5, 3"_s) << true;
        // The four other client tables follow one naming scheme of prefix plus column.
        for (const auto &[table, prefix, column] : {std::tuple{u"tbl_klienten_ressourcen"_s, u"klientres"_s, u"ressource_id"_s},
                                                     std::tuple{u"tbl_klienten_ziele"_s, u"klientziele"_s, u"ziel_id"_s},
                                                     std::tuple{u"tbl_klienten_massnahmen"_s, u"klientmas"_s, u"massnahme_id"_s},
                                                     std::tuple{u"tbl_klienten_evaluationen"_s, u"klienteval"_s, u"eval_id"_s}}) {
            // arg with three strings fills %1 to %3 and leaves %4 for the values. For example,
            // tbl_klienten_ziele gives "insert into tbl_klienten_ziele (klientziele_klient_id,
            // klientziele_aktivitaeten_gruppe, klientziele_ziel_id) values (%4)".
            const QString sql = u"insert into %1 (%2_klient_id, %2_aktivitaeten_gruppe, %2_%3) values (%4)"_s.arg(table, prefix, column);
            QTest::newRow(qPrintable(table + u" twice"_s)) << sql.arg(u"1, 2, 3"_s) << sql.arg(u"1, 2, 3"_s) << false;
            QTest::newRow(qPrintable(table + u", other group"_s)) << sql.arg(u"1, 2, 3"_s) << sql.arg(u"1, 6, 3"_s) << true;
            QTest::newRow(qPrintable(table + u", other client"_s)) << sql.arg(u"1, 2, 3"_s) << sql.arg(u"7, 2, 3"_s) << true;
        }
        // Standard problems have one value column, so inserting the same problem id twice must be
        // refused.
        const QString sp = u"insert into tbl_standard_probleme (standardprob_problem_id) values (%1)"_s;
        QTest::newRow("standard problem twice") << sp.arg(9) << sp.arg(9) << false;
        // For standard goals, the pair of problem and goal is the duplicate; the same goal under
        // another problem is accepted.
        const QString sz = u"insert into tbl_standard_ziele (standardziele_problem_id, standardziele_ziel_id) values (%1)"_s;
        QTest::newRow("standard goal twice") << sz.arg(u"9, 1"_s) << sz.arg(u"9, 1"_s) << false;
        QTest::newRow("standard goal, other problem") << sz.arg(u"9, 1"_s) << sz.arg(u"8, 1"_s) << true;
        // For standard measures, the same problem with another measure is accepted.
        const QString sm = u"insert into tbl_standard_massnahmen (standardmas_problem_id, standardmas_massnahme_id) values (%1)"_s;
        QTest::newRow("standard measure twice") << sm.arg(u"9, 1"_s) << sm.arg(u"9, 1"_s) << false;
        QTest::newRow("standard measure, other measure") << sm.arg(u"9, 1"_s) << sm.arg(u"9, 2"_s) << true;
    }

    void uniqueKeys_refuseDuplicatesOnly()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, accepted);
        TestDatabases db;
        // Creation fills the standard tables, as create_standardsPointAtCatalogueRows shows.
        // Emptying them first keeps the first insert from colliding with a row already there,
        // which would give a false refusal.
        TestDatabases::run(*db.care, u"delete from tbl_standard_probleme"_s);
        TestDatabases::run(*db.care, u"delete from tbl_standard_ziele"_s);
        TestDatabases::run(*db.care, u"delete from tbl_standard_massnahmen"_s);
        // The first insert must always pass; only the second one decides the row.
        QVERIFY(runs(*db.care, first));
        QCOMPARE(runs(*db.care, second), accepted);
    }

    void create_demoAddsMasterDataAndPlan()
    {
        // The argument true builds the demo data.
        TestDatabases db(true);
        // The demo holds exactly 20 clients, at least three wards and three doctors, and a plan
        // for client 1.
        QCOMPARE(scalar(*db.care, u"select count(*) from tbl_klienten_stamm"_s).toInt(), 20);
        QVERIFY(scalar(*db.care, u"select count(*) from tbl_abteilungen"_s).toInt() >= 3);
        QVERIFY(scalar(*db.care, u"select count(*) from tbl_aerzte_stamm"_s).toInt() >= 3);
        QVERIFY(scalar(*db.care, u"select count(*) from tbl_klienten_probleme where klientprob_klient_id = 1"_s).toInt() > 0);
        // No "$" is left in the plan texts of the demo's client problems.
        QCOMPARE(scalar(*db.care, u"select count(*) from tbl_klienten_probleme where klientprob_problem_bezeichnung like '%$%'"_s).toInt(), 0);
        QSqlQuery q(db.care->database());
        QVERIFY(q.exec(u"select ma_kennwort from tbl_mitarbeiter"_s));
        int employees = 0;
        while (q.next()) {
            // Every employee's stored password must be a hash, not only the administrator's.
            QVERIFY(isPasswordHash(q.value(0).toString()));
            ++employees;
        }
        QVERIFY(employees > 1);
    }

    // On the server the tool names the catalogue "vandrelorg" itself.
    void tool_refusesToOverwriteExistingFiles()
    {
        QTemporaryDir dir;
        const QString serverName = u"neu_%1"_s.arg(QCoreApplication::applicationPid());
        const QString location = TestBackends::onServer() ? TestBackends::serverAddress(serverName) : dir.path();
        // Dropping the pair first clears anything left by an earlier aborted run, so the first
        // create can succeed.
        if (TestBackends::onServer())
            dropServerPair(serverName);
        const auto dropCreated = qScopeGuard([&] {
            if (TestBackends::onServer())
                dropServerPair(serverName);
        });
        QProcess tool;
        tool.start(QString::fromUtf8(VANDREL_DB_TOOL), {u"create"_s, location});
        // The same QProcess is started three times in a row; each run waits for the one before it
        // to finish.
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        // DatabaseCreator::careLocation turns the location given to the tool into the care
        // database's location, which dumpPair then opens.
        const QString care = DatabaseCreator::careLocation(location);
        const QStringList rows = dumpPair(care);
        // A file stays as it was to the byte.
        const auto fileBytes = [&] {
            // On a server no such file exists, so both reads give an empty array. There the
            // comparison rests on dumpPair alone.
            QFile f(dir.filePath(u"vandrel.accdb"_s));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = fileBytes();
        tool.start(QString::fromUtf8(VANDREL_DB_TOOL), {u"create"_s, location, u"--demo"_s});
        QVERIFY(tool.waitForFinished(60000));
        // Exit code 1 with "wird nicht überschrieben" on standard error marks the refusal. The
        // bytes of the file and the contents of both databases must then be unchanged.
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains(u"wird nicht überschrieben"_s));
        QCOMPARE(fileBytes(), before);
        QCOMPARE(dumpPair(care), rows);

        // A command other than create or copy, given with no location, must end with exit code 2,
        // which is kept apart from the refusal's 1.
        tool.start(QString::fromUtf8(VANDREL_DB_TOOL), {u"anlegen"_s});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 2);
    }

    // The demo organisation goes to the other engine and back and arrives
    // as it was: every row, key and text. New rows get keys past the highest
    // one given out, on the way and back.
    void copy_toOtherEngineAndBackKeepsEveryRow()
    {
        // The test runs on both backends and always copies to the other one: a file goes to the
        // server, and a server goes to a file.
        const bool server = TestBackends::onServer();
        const QString serverName = u"kopie_%1"_s.arg(QCoreApplication::applicationPid());
        const QString address = TestBackends::serverAddress(serverName);
        // A pair left by an earlier run would make the tool refuse its target, so it is dropped
        // first. The guard drops it again at the end.
        dropServerPair(serverName);
        const auto dropCopy = qScopeGuard([&] { dropServerPair(serverName); });
        // The demo data on the current backend, with the catalogue at the derived location, so
        // Dialect::catalogueLocation and dumpPair can find it.
        auto origin = std::make_unique<TestDatabases>(true, TestBackends::current(), TestDatabases::Catalogue::AsDerived);
        // The log and who must change a password go along like every row.
        Protokoll::Schreiben(*origin->care, Protokoll::Ereignis::Anmeldung, QString(), 4, u"skrueger"_s);
        Protokoll::Schreiben(*origin->care, Protokoll::Ereignis::AnmeldungAbgelehnt, QString(), 0, u"unbekannt"_s);
        // Setting the flag to 1 for one employee means that a copy which loses the column or
        // writes 0 shows up in the dump.
        TestDatabases::run(*origin->care, u"update tbl_mitarbeiter set ma_kennwort_wechseln = 1 where ma_id = 3"_s);
        const QStringList before = dump(*origin->care) + dump(*origin->catalogue);
        // The header line of tbl_protokoll must be in the dump, so the comparison covers the log
        // with all its columns.
        QVERIFY(before.contains(u"tbl_protokoll: prot_id, prot_zeit, prot_ma_id, prot_anmeldename, prot_arbeitsplatz, "
                                "prot_ereignis, prot_text"_s));
        // The key counters are taken from the origin before any copy. Both copies are later
        // checked against them.
        const QHash<QString, qint64> highest = keyCounters(origin->carePath());

        QTemporaryDir dir;
        const QString file = dir.filePath(u"vandrel.accdb"_s);
        const QString there = server ? file : address;
        // The first copy goes from the origin to the other engine.
        ToolRun run = runTool({u"copy"_s, origin->carePath(), there});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QString back = dir.filePath(u"zurueck/vandrel.accdb"_s);
        if (server) {
            // The server has one derived catalogue: the way back needs it.
            origin.reset();
            back = address;
        } else {
            // The directory of the way back must exist, while the database file inside it must
            // not, or the tool refuses the target.
            QVERIFY(QDir(dir.path()).mkdir(u"zurueck"_s));
        }
        run = runTool({u"copy"_s, there, back});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

        const QStringList after = dumpPair(back);
        // Comparing sizes first gives a short message when rows are lost, before the full
        // comparison lists every line.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after, before);
        // Both copies get one inserted row per table, so both must keep counting past the origin's
        // highest keys.
        QCOMPARE(keysNotFollowing(there, highest), QStringList());
        QCOMPARE(keysNotFollowing(back, highest), QStringList());
    }

    // A care database of the earlier version has no log and no column for a
    // forced password change; its copy gets the log empty and nobody has to
    // change a password.
    void copy_sourceOfEarlierVersionGetsEmptyLogAndColumnDefault()
    {
        // An older database is imitated by dropping the log table and the column for a forced
        // password change from a new demo database.
        TestDatabases source(true, TestBackends::current(), TestDatabases::Catalogue::AsDerived);
        TestDatabases::run(*source.care, u"drop table tbl_protokoll"_s);
        TestDatabases::run(*source.care, u"alter table tbl_mitarbeiter drop column ma_kennwort_wechseln"_s);
        source.care->forgetSchema();
        // The employee count is taken from the source, so the copy must keep every employee even
        // without the column.
        const qint64 employees = scalar(*source.care, u"select count(*) from tbl_mitarbeiter"_s).toLongLong();
        QTemporaryDir dir;
        const QString target = dir.filePath(u"vandrel.accdb"_s);
        const ToolRun run = runTool({u"copy"_s, source.carePath(), target});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // The tool's report must list tbl_protokoll with 0 rows; one or more spaces may separate
        // the name and the count.
        QVERIFY2(run.output.contains(QRegularExpression(u"tbl_protokoll +0 Zeilen"_s)), qPrintable(run.output));
        DbConnection copy;
        copy.open(target);
        QVERIFY(copy.hasTable(u"tbl_protokoll"_s));
        QCOMPARE(scalar(copy, u"select count(*) from tbl_protokoll"_s).toInt(), 0);
        QCOMPARE(scalar(copy, u"select count(*) from tbl_mitarbeiter"_s).toLongLong(), employees);
        // Every employee has 0 in the column that the source lacked.
        QCOMPARE(scalar(copy, u"select count(*) from tbl_mitarbeiter where ma_kennwort_wechseln = 0"_s).toLongLong(),
                 employees);
        // The copy is ready for the log at once.
        Protokoll::Schreiben(copy, Protokoll::Ereignis::Anmeldung, QString(), 1, u"admin"_s);
        // Writing one log entry to the copy gives exactly one row.
        QCOMPARE(scalar(copy, u"select count(*) from tbl_protokoll"_s).toInt(), 1);
    }

    // A target that holds data (a file that exists, a server database with
    // tables) is refused and stays as it was.
    void copy_refusesTargetThatHoldsData()
    {
        // The source is always an SQLite demo. The target uses the current backend and gets one
        // ward named Bleibt, so it holds data.
        TestDatabases source(true, TestBackends::sqlite);
        TestDatabases target;
        TestDatabases::run(*target.care, u"insert into tbl_abteilungen (abt_name) values ('Bleibt')"_s);
        const QStringList before = dump(*target.care) + dump(*target.catalogue);
        const ToolRun run = runTool({u"copy"_s, source.carePath(), target.carePath()});
        // The refusal gives exit code 1 and the message on standard error. Both databases of the
        // target must dump the same before and after.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(u"wird nicht überschrieben"_s), qPrintable(run.errors));
        QCOMPARE(dump(*target.care) + dump(*target.catalogue), before);
    }

    void splitSqlScript_keepsLiteralsWhole()
    {
        // The script has a comment line with a semicolon, a semicolon inside quotes, a doubled
        // quote, and "--" inside a literal.
        const QStringList statements = splitSqlScript(
            u"-- Kommentar; mit Semikolon\ninsert into t values ('a;b', 'It''s -- kein Kommentar');\n\n"
            "insert into t values (1);  \n-- Ende"_s);
        // Only semicolons outside literals split statements, and comment lines are dropped.
        // Trailing spaces and the final semicolon are cut off, and no empty statement follows the
        // last one.
        QCOMPARE(statements, QStringList({u"insert into t values ('a;b', 'It''s -- kein Kommentar')"_s,
                                          u"insert into t values (1)"_s}));
    }
};

// Runs the tests with a QCoreApplication and no GUI; the tool is likewise run as a separate
// process.
QTEST_GUILESS_MAIN(tst_DatabaseCreator)
#include "tst_databasecreator.moc"
