/*
 * Tests the window that runs one SQL statement from a script file against the care or the
 * catalogue database, whichever its radio button picks. Each test opens the window through
 * WindowRule, loads a script by queuing a path in ScriptedDialogs and clicking the open button,
 * then clicks the run button. RecordingMessages, or RunMessages, collects what the window reports.
 * Snapshots from schema() taken before and after a run show whether a database changed, and
 * Protokollzeilen shows what reached the log. init builds fresh databases and logs an
 * administration user in; cleanup removes the window before the connections it was built on.
 */
#include "Protokoll.h"
#include "Sitzung.h"
#include "Sqldirektfrm.h"
#include "anmeldeschritte.h"
#include "exception.h"
#include "protokollzeilen.h"
#include "recordingmessages.h"
#include "scripteddialogs.h"
#include "testdatabases.h"
#include "transaction.h"
#include "vandrelapplication.h"
#include "windowrule.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

// Also notes whether the run button was still disabled when a message came.
class RunMessages : public RecordingMessages
{
public:
    // Keeps the button whose state show() samples; the button has to outlive this recorder, which
    // holds for a recorder made after the window is opened and dropped before it.
    explicit RunMessages(const QPushButton *button) : m_button(button) {}
    void show(QWidget *parent, Kind kind, const QString &title, const QString &text) override
    {
        // Records the message as the base class does, then samples the run button at the moment
        // the message appears. The run test expects false, so the button stays disabled until the
        // result has been shown.
        RecordingMessages::show(parent, kind, title, text);
        buttonEnabled << m_button->isEnabled();
    }
    // One entry per shown message, in the same order as texts.
    QList<bool> buttonEnabled;

private:
    const QPushButton *m_button;
};

// Every table and column of a database, to tell whether a script changed it;
// a column as "name type(length)" on both engines.
QString schema(DbConnection &connection)
{
    // On PostgreSQL, one line per column of the current schema, e.g. "tbl_abteilungen abt_zusatz
    // varchar(255)". coalesce turns the length suffix into an empty text when
    // character_maximum_length is null, because concatenating null yields null. The fixed ordering
    // makes two snapshots of an unchanged database compare equal.
    if (connection.engine() == Dialect::Engine::PostgreSQL)
        return TestDatabases::scalar(connection,
                                     u"select string_agg(table_name || ' ' || column_name || ' ' || udt_name || "
                                     "coalesce('(' || character_maximum_length || ')', ''), chr(10) "
                                     "order by table_name, ordinal_position) "
                                     "from information_schema.columns where table_schema = current_schema()"_s)
            .toString();
    // On SQLite, the stored create statements of every object joined by line ends. An added column
    // shows up in its table's create text, so "abt_zusatz varchar(255)" can be found here as well.
    return TestDatabases::scalar(connection, u"select group_concat(sql, char(10)) from "
                                              "(select sql from sqlite_master order by type, name)"_s)
        .toString();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // On failure QVERIFY returns from this helper only and marks the test failed; the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<fehlt>", so a comparison shows it as absent rather
    // than empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
}

// The refusal expected for any script with a second statement. The rows expect it after a
// semicolon even when a comment follows, but not for a semicolon inside a quoted text.
const QString twoStatementsRefused =
    u"Der SQL-Text enthält mehr als einen Befehl. Die Datenbank führt nur einen Befehl auf einmal aus; es "
    "wurde nichts ausgeführt.\n\nBitte die Befehle einzeln ausführen."_s;

} // namespace

// Every test runs once per engine row that TestBackends::addRows adds.
class tst_SqlDirekt : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabases> dbs;
    // Answers the window's file dialogs from queued paths and records each request in
    // fileRequests.
    std::unique_ptr<ScriptedDialogs> dialogs;

    // A second call returns the window already open, as window_isCentredFixedAndScaled checks, so
    // the factory builds a window only while SqlDirektForm is null. screenHeight defaults to the
    // design height; at 512 the window measures 500 by 425.
    TSqlDirektForm *open(int screenHeight = WindowRule::designHeight)
    {
        return WindowRule::open(SqlDirektForm, [this] {
            return new TSqlDirektForm(dbs->care.get(), dbs->catalogue.get());
        }, WindowRule::Kind::TopLevel, screenHeight);
    }

    // Loads the script through the window's open dialog.
    void load(TSqlDirektForm *form, const QString &path)
    {
        // The path has to be queued before the click, because the open dialog takes its answer
        // from the queue. With nothing queued, the click leaves the script as it was, as
        // scriptFile_cancelledDialogsChangeNothing shows.
        dialogs->files << path;
        QTest::mouseClick(form->DateiOeffnenBtn, Qt::LeftButton);
    }

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        // New care and catalogue databases for each test, so no schema change carries over into
        // the next one.
        dbs = std::make_unique<TestDatabases>();
        dialogs = std::make_unique<ScriptedDialogs>();
        // The administration user with id 1 and name "admin" may run scripts; log entries
        // therefore end in "admin|1".
        Sitzung::anmelden(Benutzer{1, u"admin"_s, Rolle::Verwaltung});
    }

    // The window goes before the connections it uses.
    void cleanup()
    {
        // Closing the window, then handing out deferred deletes, destroys it; the compare checks
        // that its global pointer is null again before the connections go.
        if (SqlDirektForm)
            SqlDirektForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(SqlDirektForm, nullptr);
        dialogs.reset();
        dbs.reset();
        Sitzung::abmelden();
    }

    void window_isCentredFixedAndScaled()
    {
        TSqlDirektForm *form = open(512);
        QCOMPARE(form->windowTitle(), u"Morvane Vandrel - SQL Direkt-Formular"_s);
        QVERIFY(form->isWindow());
        QVERIFY(!form->isModal());
        // Minimum size equal to maximum size means the window cannot be resized.
        QCOMPARE(form->size(), QSize(500, 425));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->frameGeometry().center(), form->screen()->availableGeometry().center());
        QCOMPARE(form->AuswahlGroup->title(), u" SQL-Befehl / Skript für "_s);
        QCOMPARE(form->AuswahlIndex(), 0);
        // The memo is disabled, so a script cannot be typed in; it is filled only by loading a
        // file.
        QVERIFY(!form->SqlMemo->isEnabled());
        QCOMPARE(open(), form);
    }

    void run_changesOnlyTheChosenDatabaseAndOnlyOnSuccess_data()
    {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("meldung");
        // The engine's own words where they differ on the server.
        QTest::addColumn<QString>("serverMeldung");
        // Text that must appear in the chosen database's schema after the run; when it is empty,
        // the run is expected to fail and leave the schema unchanged.
        QTest::addColumn<QString>("spur");
        // The first line of the run's entry in the log; the script follows it.
        QTest::addColumn<QString>("eintrag");

        const QString ok = u"Skript erfolgreich ausgeführt."_s;
        // With an empty script no file is loaded, so the memo stays empty.
        QTest::newRow("empty memo") << 0 << QString() << u"Der SQL-Befehl ist leer."_s << QString() << QString()
                                    << u"Fehler"_s;
        QTest::newRow("two statements fail as a whole")
            << 0 << u"create table tbl_sql_a (a_id integer);\ncreate table tbl_sql_b (b_id integer);\n"_s
            << twoStatementsRefused << QString() << QString() << u"Fehler"_s;
        QTest::newRow("two statements in the catalogue")
            << 1 << u"create table tbl_sql_a (a_id integer); drop table tbl_probleme"_s << twoStatementsRefused
            << QString() << QString() << u"Fehler (Katalogdatenbank)"_s;
        QTest::newRow("second statement after a comment")
            << 0 << u"create table tbl_sql_a (a_id integer); /* dann */ drop table tbl_abteilungen"_s
            << twoStatementsRefused << QString() << QString() << u"Fehler"_s;
        QTest::newRow("syntax error") << 0 << u"alter tabel tbl_abteilungen add column abt_x text"_s
                                      << u"near \"tabel\": syntax error"_s
                                      << u"ERROR:  syntax error at or near \"tabel\"\nLINE 1: alter tabel "
                                         "tbl_abteilungen add column abt_x text\n              ^\n(42601)"_s
                                      << QString() << u"Fehler"_s;
        QTest::newRow("missing table") << 0 << u"alter table tbl_fehlt add column x text"_s
                                       << u"no such table: tbl_fehlt"_s
                                       << u"ERROR:  relation \"tbl_fehlt\" does not exist\n(42P01)"_s << QString()
                                       << u"Fehler"_s;
        QTest::newRow("alter table") << 0 << u"alter table tbl_abteilungen\n  add column abt_zusatz varchar(255);\n"_s
                                     << ok << QString() << u"abt_zusatz varchar(255)"_s << u"übernommen"_s;
        // The semicolon inside the quoted default value must not count as a second statement.
        QTest::newRow("semicolon in a text separates nothing")
            << 0 << u"alter table tbl_abteilungen add column abt_trenner varchar(20) default 'a;b'"_s << ok
            << QString() << u"abt_trenner varchar(20)"_s << u"übernommen"_s;
        // A comment after the only statement is not a second statement.
        QTest::newRow("create table, comment after it")
            << 0 << u"create table tbl_sql_probe (probe_id integer primary key);\n-- Ende\n"_s << ok << QString()
            << u"tbl_sql_probe"_s << u"übernommen"_s;
        QTest::newRow("catalogue") << 1 << u"create table tbl_org_probe (probe_id integer primary key)"_s << ok
                                   << QString() << u"tbl_org_probe"_s << u"übernommen (Katalogdatenbank)"_s;
    }

    void run_changesOnlyTheChosenDatabaseAndOnlyOnSuccess()
    {
        QFETCH(int, auswahl);
        QFETCH(QString, skript);
        QFETCH(QString, meldung);
        QFETCH(QString, serverMeldung);
        QFETCH(QString, spur);
        QFETCH(QString, eintrag);
        // Only the rows that give a server text swap it in; the other rows expect the same words
        // on both engines.
        if (TestBackends::onServer() && !serverMeldung.isEmpty())
            meldung = serverMeldung;

        TSqlDirektForm *form = open();
        // Taken before the run so that only the run's own entry is compared; with the flag set the
        // lines carry the user name and id, as the expected entry shows.
        const QStringList protokollVorher = Protokollzeilen(*dbs->care, true);
        RunMessages messages(form->AusfuehrenBtn);
        if (!skript.isEmpty()) {
            const QString path = dbs->dir.filePath(u"skript.sql"_s);
            writeFile(path, skript.toUtf8());
            load(form, path);
        }
        QRadioButton *entry = form->AuswahlGroup->findChildren<QRadioButton *>().value(auswahl);
        // Clicks half the button's height in from its top-left corner, near the start of the radio
        // button.
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(entry->height() / 2, entry->height() / 2));
        QCOMPARE(form->AuswahlIndex(), auswahl);
        // Both databases are snapshotted, so a run on one can be checked to leave the other alone.
        const QString careBefore = schema(*dbs->care);
        const QString catalogueBefore = schema(*dbs->catalogue);

        QTest::mouseClick(form->AusfuehrenBtn, Qt::LeftButton);

        QCOMPARE(messages.texts, QStringList{meldung});
        QCOMPARE(messages.buttonEnabled, QList<bool>{false});
        QVERIFY(form->AusfuehrenBtn->isEnabled());
        // The memo shows the file without its final line end: a file "x\n" reads as "x", and a
        // file without one reads unchanged.
        QCOMPARE(form->SqlMemo->toPlainText(), skript.chopped(skript.endsWith(u'\n') ? 1 : 0));
        const bool success = !spur.isEmpty();
        QCOMPARE(messages.kinds.value(0),
                 success ? MessageHandler::Kind::Information : MessageHandler::Kind::Error);
        // auswahl 1 is the catalogue and 0 the care database, matching the order of the radio
        // buttons.
        DbConnection &chosen = auswahl == 1 ? *dbs->catalogue : *dbs->care;
        DbConnection &other = auswahl == 1 ? *dbs->care : *dbs->catalogue;
        const QString &chosenBefore = auswahl == 1 ? catalogueBefore : careBefore;
        const QString &otherBefore = auswahl == 1 ? careBefore : catalogueBefore;
        QCOMPARE(schema(other), otherBefore);
        // contains rather than equality, because the engines describe the new column or table in
        // their own layout.
        if (success)
            QVERIFY2(schema(chosen).contains(spur), qPrintable(schema(chosen)));
        else
            QCOMPARE(schema(chosen), chosenBefore);
        // One entry per run, by whom and with the whole script, also when
        // the run was rolled back.
        QCOMPARE(Protokollzeilen(*dbs->care, true),
                 protokollVorher + QStringList{u"SQL-Skript|%1:\n%2|admin|1"_s.arg(eintrag, form->SqlMemo->toPlainText())});
    }

    // A failed run is rolled back whole and ends its transaction: another
    // workstation can write at once, and the next run is committed.
    void run_failureRollsBackAndTheNextRunCommits()
    {
        TSqlDirektForm *form = open();
        RecordingMessages messages;
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        // Each run rewrites the same file and loads it anew, so the memo always holds only the
        // latest script.
        auto ausfuehren = [&](const QByteArray &skript) {
            writeFile(path, skript);
            load(form, path);
            QTest::mouseClick(form->AusfuehrenBtn, Qt::LeftButton);
        };
        // A separate connection to the care database; counting through it shows only what the
        // window's connection has committed.
        DbConnection andere;
        andere.open(dbs->carePath());
        auto anzahl = [&](int abt_id) {
            return TestDatabases::scalar(andere, u"select count(*) from tbl_abteilungen where abt_id = %1"_s.arg(abt_id))
                .toInt();
        };

        // Both rows carry abt_id 7; the run must fail and leave neither row, not even the first.
        ausfuehren("insert into tbl_abteilungen (abt_id, abt_name) values (7, 'Nachtdienst'), (7, 'Doppelt')");
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        QCOMPARE(anzahl(7), 0);
        {
            // Writing and committing from the other connection right after the failure shows the
            // failed run left no transaction open.
            Transaction schreiben(andere);
            TestDatabases::run(andere, u"insert into tbl_abteilungen (abt_id, abt_name) values (8, 'Tagdienst')"_s);
            schreiben.commit();
        }
        // This run must succeed and be committed, so the other connection sees id 9 next to id 8.
        ausfuehren("insert into tbl_abteilungen (abt_id, abt_name) values (9, 'Frühdienst')");
        QCOMPARE(messages.kinds,
                 (QList<MessageHandler::Kind>{MessageHandler::Kind::Error, MessageHandler::Kind::Information}));
        QCOMPARE(anzahl(8), 1);
        QCOMPARE(anzahl(9), 1);
    }

    // A script is kept only with its entry in the log: one that drops or
    // rebuilds the log is rolled back whole and leaves a "verworfen" entry.
    // Without a log table nothing can be run, and the message says that
    // not even the refusal is in the log.
    void run_scriptWhoseEntryCannotBeWrittenIsRolledBack_data()
    {
        QTest::addColumn<QString>("skript");
        QTest::addColumn<bool>("ohneProtokoll");

        QTest::newRow("drop the log") << u"drop table tbl_protokoll"_s << false;
        QTest::newRow("rename the log") << u"alter table tbl_protokoll rename to tbl_alt"_s << false;
        QTest::newRow("drop the text column") << u"alter table tbl_protokoll drop column prot_text"_s << false;
        QTest::newRow("no log at all") << u"create table tbl_sql_probe (probe_id integer)"_s << true;
    }

    void run_scriptWhoseEntryCannotBeWrittenIsRolledBack()
    {
        QFETCH(QString, skript);
        QFETCH(bool, ohneProtokoll);
        TSqlDirektForm *form = open();
        // Without a log table the run cannot be logged at all; otherwise an earlier entry is
        // written so the test can check it survives the script.
        if (ohneProtokoll)
            TestDatabases::run(*dbs->care, u"drop table tbl_protokoll"_s);
        else
            Protokoll::Schreiben(*dbs->care, Protokoll::Ereignis::Anmeldung, u"vorher"_s);
        const QString before = schema(*dbs->care);
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        writeFile(path, skript.toUtf8());
        load(form, path);
        RecordingMessages messages;

        QTest::mouseClick(form->AusfuehrenBtn, Qt::LeftButton);

        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        const QString text = messages.texts.value(0);
        QVERIFY2(text.startsWith(u"Das Skript wurde zurückgenommen, weil sein Eintrag ins Protokoll nicht "
                                 "geschrieben werden kann:\n"_s),
                 qPrintable(text));
        // The extra paragraph, telling that not even the refusal was logged, appears only when no
        // log table exists.
        QCOMPARE(text.contains(u"\n\nDer Lauf konnte nicht ins Protokoll eingetragen werden: "_s), ohneProtokoll);
        // Asked to leave the log table be only when the script works on it.
        QCOMPARE(text.contains(u"tbl_protokoll bestehen lässt"_s), !ohneProtokoll);
        // Unchanged in every row: the dropped, renamed or reduced log table comes back through the
        // rollback, and in the row without a log the new table is never kept.
        QCOMPARE(schema(*dbs->care), before);
        if (!ohneProtokoll) {
            // The earlier entry survives and the rolled-back script is logged as "verworfen" with
            // its full text.
            QCOMPARE(Protokollzeilen(*dbs->care),
                     (QStringList{u"Anmeldung|vorher"_s, u"SQL-Skript|verworfen:\n"_s + skript}));
        }
        QVERIFY(form->AusfuehrenBtn->isEnabled());
    }

    // The database keeps the log's entries: a script deleting them fails,
    // and its attempt is logged beside them.
    void run_scriptDeletingLogEntriesFailsAndIsLogged()
    {
        TSqlDirektForm *form = open();
        Protokoll::Schreiben(*dbs->care, Protokoll::Ereignis::Anmeldung, u"vorher"_s);
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        writeFile(path, "delete from tbl_protokoll");
        load(form, path);
        RecordingMessages messages;

        QTest::mouseClick(form->AusfuehrenBtn, Qt::LeftButton);

        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        // The database itself refuses the delete, so the run fails with this text in its message.
        QVERIFY2(messages.texts.value(0).contains(u"Einträge des Protokolls werden nicht geändert oder gelöscht."_s),
                 qPrintable(messages.texts.value(0)));
        // The attempted delete is logged beside the entry it tried to remove.
        QCOMPARE(Protokollzeilen(*dbs->care),
                 (QStringList{u"Anmeldung|vorher"_s, u"SQL-Skript|Fehler:\ndelete from tbl_protokoll"_s}));
    }

    // A script that sets a password runs as written, but the log keeps no
    // quoted text of it: neither a password nor a hash is read there.
    void run_passwordsInAScriptStayOutOfTheLog()
    {
        TSqlDirektForm *form = open();
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        // The doubled quote is SQL's escape for one quote, so the stored value is Geheim'99.
        writeFile(path, "update tbl_mitarbeiter set ma_kennwort = 'Geheim''99' where ma_prog_name = 'admin'");
        load(form, path);
        RecordingMessages messages;

        QTest::mouseClick(form->AusfuehrenBtn, Qt::LeftButton);

        QCOMPARE(messages.texts, QStringList{u"Skript erfolgreich ausgeführt."_s});
        QCOMPARE(TestDatabases::scalar(*dbs->care, u"select ma_kennwort from tbl_mitarbeiter "
                                                   "where ma_prog_name = 'admin'"_s).toString(),
                 u"Geheim'99"_s);
        // Every quoted literal is masked with "***", the user name 'admin' as well as the
        // password.
        QCOMPARE(Protokollzeilen(*dbs->care),
                 QStringList{u"SQL-Skript|übernommen:\nupdate tbl_mitarbeiter set ma_kennwort = '***' "
                             "where ma_prog_name = '***'"_s});
    }

    // However a script quotes a secret, whether it runs or fails on the
    // engine, the secret does not reach the log.
    void run_noQuotedSecretReachesTheLog_data()
    {
        // Each row quotes the secret another way; some of these scripts fail on one engine, and
        // the log must hide the secret either way.
        QTest::addColumn<QString>("skript");
        QTest::newRow("employee column without the word password")
            << u"update tbl_mitarbeiter set ma_hdz = 'Geheim123' where ma_id = 1"_s;
        QTest::newRow("double quotes") << u"update tbl_mitarbeiter set ma_kennwort = \"Geheim123\" where ma_id = 1"_s;
        QTest::newRow("dollar quotes") << u"update tbl_mitarbeiter set ma_kennwort = $$Geheim123$$ where ma_id = 1"_s;
        QTest::newRow("tagged dollar quotes")
            << u"update tbl_mitarbeiter set ma_kennwort = $x$Geheim123$x$ where ma_id = 1"_s;
        QTest::newRow("backslashed quote") << u"update tbl_mitarbeiter set ma_kennwort = E'x\\'Geheim123' where ma_id = 1"_s;
        QTest::newRow("quote left open") << u"update tbl_mitarbeiter set ma_kennwort = 'Geheim123"_s;
        QTest::newRow("values in order")
            << u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_kennwort) values (77, 'neu', 'Geheim123')"_s;
    }

    void run_noQuotedSecretReachesTheLog()
    {
        QFETCH(QString, skript);
        TSqlDirektForm *form = open();
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        writeFile(path, skript.toUtf8());
        load(form, path);
        RecordingMessages messages;

        QTest::mouseClick(form->AusfuehrenBtn, Qt::LeftButton);

        const QStringList zeilen = Protokollzeilen(*dbs->care);
        // Exactly one log line, whether the engine accepted the script or not.
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(zeilen.first().startsWith(u"SQL-Skript|"_s), qPrintable(zeilen.first()));
        QVERIFY2(!zeilen.first().contains(u"Geheim"_s), qPrintable(zeilen.first()));
        // The table name stays readable, so the entry still says what the script touched.
        QVERIFY2(zeilen.first().contains(u"tbl_mitarbeiter"_s), qPrintable(zeilen.first()));
    }

    // Only the administration runs scripts: the window refuses to open for
    // anyone else, and a window left open runs nothing for the next user.
    void roles_onlyAdministrationOpensAndRuns_data()
    {
        // Supplies the angemeldet, rolle and meldung columns fetched below.
        nurVerwaltungZeilen();
    }

    void roles_onlyAdministrationOpensAndRuns()
    {
        QFETCH(bool, angemeldet);
        QFETCH(Rolle, rolle);
        QFETCH(QString, meldung);

        // Opened and loaded while the administration user is logged in, before the session changes
        // under the open window.
        TSqlDirektForm *form = open();
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        writeFile(path, "create table tbl_sql_probe (probe_id integer)");
        load(form, path);
        // A row with angemeldet false leaves nobody logged in; the others log in a user of that
        // row's role.
        Sitzung::abmelden();
        if (angemeldet)
            Sitzung::anmelden(Benutzer{2, u"mschulz"_s, rolle});
        const QString before = schema(*dbs->care);
        RecordingMessages messages;

        QTest::mouseClick(form->AusfuehrenBtn, Qt::LeftButton);
        QCOMPARE(messages.texts, QStringList{meldung});
        QCOMPARE(schema(*dbs->care), before);
        // A refused run writes nothing to the log, unlike a run that fails in the database.
        QCOMPARE(Protokollzeilen(*dbs->care), QStringList());
        QVERIFY(form->AusfuehrenBtn->isEnabled());

        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(SqlDirektForm, nullptr);
        // Reopening must throw with the same message that refused the run, and leave the global
        // pointer null.
        try {
            open();
            QFAIL("Das Fenster ging auf.");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), meldung);
        }
        QCOMPARE(SqlDirektForm, nullptr);
    }

    // Scripts from Windows editors, with or without a byte-order mark, read
    // as written; saving writes UTF-8 and shows only the file's own name.
    void scriptFile_readsEncodingsAndSavesUtf8_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("text");

        const QString text = u"-- Größe für Bewohnerzimmer\nalter table tbl_abteilungen add column abt_größe text;"_s;
        QTest::newRow("UTF-8") << (text + u'\n').toUtf8() << text;
        // The same text with a byte-order mark in front must read the same as without it.
        QTest::newRow("UTF-8 with byte-order mark") << "\xEF\xBB\xBF" + (text + u'\n').toUtf8() << text;
        // A legacy single-byte file with Windows line ends; the expected text shows how it must
        // read.
        QTest::newRow("Windows-1252, Windows line ends")
            << QByteArray("-- \x80 Gr\xF6\xDF" "e\r\nalter table x add column \xC4nderung text;\r\n")
            << u"-- € Größe\nalter table x add column Änderung text;"_s;
        QTest::newRow("no line end after the last line") << text.toUtf8() << text;
    }

    void scriptFile_readsEncodingsAndSavesUtf8()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, text);

        // A folder and file names with umlauts check that paths survive the conversion both ways.
        QVERIFY(QDir(dbs->dir.path()).mkdir(u"Skripte Süd"_s));
        const QString loaded = dbs->dir.filePath(u"Skripte Süd/änderung.sql"_s);
        const QString saved = dbs->dir.filePath(u"Skripte Süd/kopie.sql"_s);
        writeFile(loaded, datei);
        TSqlDirektForm *form = open();

        load(form, loaded);
        QCOMPARE(form->SqlMemo->toPlainText(), text);
        // The status bar shows only the file name, not the folder.
        QCOMPARE(form->Statuszeile->currentMessage(), u"änderung.sql"_s);

        dialogs->files << saved;
        QTest::mouseClick(form->DateiSpeicherBtn, Qt::LeftButton);
        // Saved as UTF-8 with a single line end after the last line, whatever the loaded file
        // used.
        QCOMPARE(readFile(saved), (text + u'\n').toUtf8());
        QCOMPARE(form->Statuszeile->currentMessage(), u"kopie.sql"_s);
        // One request per dialog, the open first and the save second, each offering the filter
        // "SQL-Skripte (*.sql)".
        QCOMPARE(dialogs->fileRequests,
                 QStringList({u"||SQL-Skripte (*.sql)|sql"_s, u"|SQL-Skripte (*.sql)|sql"_s}));

        // Clearing empties the memo and the status bar alike.
        QTest::mouseClick(form->LeerenBtn, Qt::LeftButton);
        QCOMPARE(form->SqlMemo->toPlainText(), QString());
        QCOMPARE(form->Statuszeile->currentMessage(), QString());
    }

    // The failure goes to the program's error display; the window keeps its script.
    void scriptFile_failureIsReportedAndKeepsScript_data()
    {
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("load a missing file") << false << u"fehlt.sql"_s << u"kann nicht gelesen werden:"_s;
        QTest::newRow("save into a missing folder") << true << u"fehlt/kopie.sql"_s
                                                    << u"kann nicht geschrieben werden:"_s;
    }

    void scriptFile_failureIsReportedAndKeepsScript()
    {
        QFETCH(bool, speichern);
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        TSqlDirektForm *form = open();
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        writeFile(path, "select 1");
        load(form, path);
        RecordingMessages messages;

        // For the save row the folder "fehlt" does not exist, so the write cannot succeed.
        const QString target = dbs->dir.filePath(datei);
        dialogs->files << target;
        QTest::mouseClick(speichern ? form->DateiSpeicherBtn : form->DateiOeffnenBtn, Qt::LeftButton);

        // Only the first line of the message is compared; the lines after it are not checked.
        QCOMPARE(messages.texts.value(0).section(u'\n', 0, 0), u"Die Datei \"%1\" %2"_s.arg(target, meldung));
        // The failed load or save leaves the script and its file name in place.
        QCOMPARE(form->SqlMemo->toPlainText(), u"select 1"_s);
        QCOMPARE(form->Statuszeile->currentMessage(), u"skript.sql"_s);
    }

    void scriptFile_cancelledDialogsChangeNothing()
    {
        TSqlDirektForm *form = open();
        const QString path = dbs->dir.filePath(u"skript.sql"_s);
        writeFile(path, "select 1\n");
        load(form, path);

        // Nothing is queued, so both dialogs return no path and change nothing.
        QTest::mouseClick(form->DateiOeffnenBtn, Qt::LeftButton);
        QTest::mouseClick(form->DateiSpeicherBtn, Qt::LeftButton);

        QCOMPARE(form->SqlMemo->toPlainText(), u"select 1"_s);
        QCOMPARE(form->Statuszeile->currentMessage(), u"skript.sql"_s);
        // No file besides the loaded one was written.
        QCOMPARE(QDir(dbs->dir.path()).entryList({u"*.sql"_s}), QStringList{u"skript.sql"_s});
    }
};

int main(int argc, char *argv[])
{
    // The program's application object shows what escapes a handler.
    VandrelApplication app(argc, argv);
    // The application object must exist before the test object, since the tests create widgets.
    tst_SqlDirekt test;
    // Sets the source directory that QFINDTESTDATA searches.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sqldirekt.moc"
