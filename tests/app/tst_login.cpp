/*
 * Exercises the login check, its log and its dialogs against each database engine row. Before
 * every test, init builds fresh databases with four employees and resets a test clock, and cleanup
 * drops them afterwards, so no log row or password change carries over. Most tests hand an
 * Anmeldung the shared clock, seed rows with Protokoll::Schreiben, call pruefen or
 * kennwortWechseln, and read the database back through small helpers. Throttling is driven only by
 * moving the clock field, never by real sleeping, apart from the timing test. The dialog tests
 * type into TLoginForm with QTest key events, record message boxes instead of showing them, and
 * script any dialog opened with exec.
 */
#include "Anmeldung.h"
#include "Kennwortfrm.h"
#include "Klientenvandrelfrm.h"
#include "Loginfrm.h"
#include "Pflegedatenbank.h"
#include "Protokoll.h"
#include "Vandrelmainfrm.h"
#include "exception.h"
#include "password.h"
#include "recordingmessages.h"
#include "scripteddialogs.h"
#include "testdatabases.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <latch>

using namespace Qt::StringLiterals;
using Ergebnis = Anmeldung::Ergebnis;
// Registering the enum lets it serve as a QTest column type and as a QFETCH target in the
// data-driven tests below.
Q_DECLARE_METATYPE(Anmeldung::Ergebnis)

namespace {

// A workstation clock that only moves when the test moves it.
struct Uhr
{
    // The starting moment is fixed, and every test moves it relative to here; init resets it, so
    // each test starts from the same instant.
    QDateTime jetzt{QDate(2031, 2, 11), QTime(9, 0)};
    // The check reads the field at each call rather than copying it, so moving jetzt later changes
    // what an Anmeldung sees. The Uhr must therefore outlive every Anmeldung given this function.
    Anmeldung::Uhr funktion()
    {
        return [this] { return jetzt; };
    }
};

const QString rechtes = u"Sommer2026"_s;   // the password of "pflege"
const QString startKennwort = u"Start1234"_s;   // the password "neu" must replace

// Employees of the tests: a hashed password, a plain one of an earlier
// version, none at all, and one who must choose a new one.
void mitarbeiterAnlegen(DbConnection &db)
{
    PflegedatenbankErgaenzen(db);
    // Employee 40 holds a hash with permission 1, 41 a plain-text password with permission 2, 42
    // NULL, and 43 a hash plus the change request flag set to 1. The hashes are computed at run
    // time, not stored as literals.
    TestDatabases::run(db, u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_kennwort, ma_prog_berechtigung, "
                           "ma_kennwort_wechseln) values (40, 'pflege', '%1', 1, 0), (41, 'alt', 'pflege', 2, 0), "
                           "(42, 'leer', NULL, 0, 0), (43, 'neu', '%2', 0, 1)"_s
                               .arg(passwordHash(rechtes), passwordHash(startKennwort)));
}

// The log as "event | text | employee id | login name", oldest first.
QStringList protokoll(DbConnection &db)
{
    // On a failed query the single returned row carries the error text in angle brackets, so a
    // failing comparison shows the reason rather than an empty list.
    QSqlQuery q(db.database());
    if (!q.exec(u"select prot_ereignis, prot_text, prot_ma_id, prot_anmeldename from tbl_protokoll order by prot_id"_s))
        return {u"<%1>"_s.arg(q.lastError().text())};
    QStringList zeilen;
    while (q.next())
        zeilen << u"%1 | %2 | %3 | %4"_s.arg(q.value(0).toString(), q.value(1).toString(),
                                             QString::number(q.value(2).toLongLong()), q.value(3).toString());
    return zeilen;
}

QString gespeichertesKennwort(DbConnection &db, int id)
{
    // A NULL password reads back as an empty string, which tests use as the "before" value when
    // comparing.
    return TestDatabases::scalar(db, u"select ma_kennwort from tbl_mitarbeiter where ma_id = %1"_s.arg(id)).toString();
}

int kennwortWechseln(DbConnection &db, int id)
{
    // Reads 1 while a new password is still owed and 0 once it is stored.
    return TestDatabases::scalar(db, u"select ma_kennwort_wechseln from tbl_mitarbeiter where ma_id = %1"_s.arg(id)).toInt();
}

// Makes the session of a connection refuse every write, as a read-only file does.
void nurLesen(DbConnection &db, bool an)
{
    QSqlQuery q(db.database());
    const QString sql = db.engine() == Dialect::Engine::PostgreSQL
        ? u"set default_transaction_read_only = %1"_s.arg(an ? u"on"_s : u"off"_s)
        : u"PRAGMA query_only = %1"_s.arg(an ? 1 : 0);
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
}

// Types into the shown login dialog and presses Enter, as a user does.
void eintippen(TLoginForm &form, const QString &name, const QString &kennwort)
{
    // Both fields are cleared first because the same dialog can be typed into twice, as the
    // log-lock test does.
    form.BenutzerEdit->clear();
    form.KennwortEdit->clear();
    form.BenutzerEdit->setFocus();
    QTest::keyClicks(form.BenutzerEdit, name);
    // Tab moves to the password field through the dialog's tab order, as a user would; the Return
    // key then submits the dialog.
    QTest::keyClick(form.BenutzerEdit, Qt::Key_Tab);
    QTest::keyClicks(form.KennwortEdit, kennwort);
    QTest::keyClick(form.KennwortEdit, Qt::Key_Return);
}

} // namespace

// The login on both engines: the check against the employees, the log of
// every attempt, the waits after failed attempts that every workstation
// shares, plain-text passwords of earlier versions, and the new password an
// employee must choose before working.
class tst_Login : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init for every test. The main-window test swaps in databases whose catalogue is
    // derived from the program's name.
    std::unique_ptr<TestDatabases> m_db;
    Uhr m_uhr;

    // The connection that the checks and the helpers work on.
    DbConnection &db() { return *m_db->care; }

private slots:
    // Adds the backend rows, so that each test slot runs once per row.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        // Fresh databases each time, so log rows, changed passwords and cleared flags never reach
        // the next test.
        m_db = std::make_unique<TestDatabases>();
        mitarbeiterAnlegen(db());
        m_uhr = Uhr();
    }

    void cleanup() { m_db.reset(); }

    void wartezeit_doublesFromTwoUpToSixty_data()
    {
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<int>("sekunden");
        // Zero to four failures cost nothing. Five start a 2-second wait that doubles with each
        // further failure: 6 gives 4, 9 gives 32, and 10 would give 64, which is held at 60.
        const QList<std::pair<int, int>> faelle = {{0, 0}, {4, 0}, {5, 2}, {6, 4}, {7, 8}, {8, 16},
                                                   {9, 32}, {10, 60}, {11, 60}, {40, 60}};
        for (const auto &[fehlversuche, sekunden] : faelle)
            QTest::addRow("%d failures", fehlversuche) << fehlversuche << sekunden;
    }

    void wartezeit_doublesFromTwoUpToSixty()
    {
        QFETCH(int, fehlversuche);
        QFETCH(int, sekunden);
        // A pure function of the failure count; it touches no database.
        QCOMPARE(Anmeldung::Wartezeit(fehlversuche), sekunden);
    }

    // Twelve wrong passwords in a row, each at the first moment allowed.
    // One second before that moment even the right password is refused
    // unchecked, and that early attempt does not put the wait off.
    void throttle_wrongAttemptsInARowWaitLongerEachTime()
    {
        Anmeldung anmeldung(db(), m_uhr.funktion());
        QList<int> wartezeiten;
        for (int versuch = 1; versuch <= 12; ++versuch) {
            // The wait before attempt n is computed from the n−1 failures that precede it. For
            // example, attempt 6 follows five failures and gets 2 seconds.
            const int warten = Anmeldung::Wartezeit(versuch - 1);
            wartezeiten << warten;
            if (warten > 0) {
                // Moving to one second short of the allowed moment means the refused attempt must
                // report exactly 1 second left.
                m_uhr.jetzt = m_uhr.jetzt.addSecs(warten - 1);
                const Anmeldung::Pruefung zufrueh = anmeldung.pruefen(u"pflege"_s, rechtes);
                QCOMPARE(zufrueh.ergebnis, Ergebnis::Warten);
                QCOMPARE(zufrueh.wartezeit, 1);
                // The last second passes and the wrong password is actually checked. If the early
                // refusal had been counted, or had pushed the wait back, this would yield Warten
                // instead.
                m_uhr.jetzt = m_uhr.jetzt.addSecs(1);
            }
            QCOMPARE(anmeldung.pruefen(u"pflege"_s, u"falsch"_s).ergebnis, Ergebnis::FalschesKennwort);
        }
        QStringList text;
        for (int warten : std::as_const(wartezeiten))
            text << QString::number(warten);
        // Prints the schedule so a run's output shows it even when the comparison passes.
        qInfo("Wartezeit vor den Versuchen 1 bis 12 (s): %s", qPrintable(text.join(u' ')));
        QCOMPARE(wartezeiten, QList<int>({0, 0, 0, 0, 0, 2, 4, 8, 16, 32, 60, 60}));
        // Right at the end of the wait the right password gets in.
        m_uhr.jetzt = m_uhr.jetzt.addSecs(60);
        QCOMPARE(anmeldung.pruefen(u"pflege"_s, rechtes).ergebnis, Ergebnis::Angenommen);
    }

    // What the log holds before the attempt of "pflege" at 09:00:00: rows as
    // "seconds before | event | name | text".
    void throttle_countsRecentFailuresOfTheNameSinceItsLastLogin_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("warten");   // seconds the attempt is told to wait; 0: it is checked
        // Builds one seeded row. By default it is a wrong password of "pflege", given as seconds
        // before 09:00:00.
        auto fehler = [](int vor, const QString &name = u"pflege"_s, const QString &text = u"falsches Kennwort"_s) {
            return u"%1|Anmeldung abgelehnt|%2|%3"_s.arg(vor).arg(name, text);
        };
        QTest::newRow("four failures") << QStringList{fehler(5), fehler(4), fehler(3), fehler(2)} << 0;
        // The wait of 2 seconds runs from the failure one second ago, so 1 second is left.
        QTest::newRow("five failures, last one a second ago")
            << QStringList{fehler(5), fehler(4), fehler(3), fehler(2), fehler(1)} << 1;
        // The last failure was 2 seconds ago, so its 2-second wait ends exactly now and the
        // attempt is checked.
        QTest::newRow("five failures, wait over")
            << QStringList{fehler(9), fehler(8), fehler(7), fehler(6), fehler(2)} << 0;
        // Names match whatever their letter case, and refusals for an unknown name or a missing
        // password count just as wrong passwords do.
        QTest::newRow("other letter case, every reason counts")
            << QStringList{fehler(5, u"PFLEGE"_s), fehler(4, u"Pflege"_s), fehler(3, u"pflege"_s, u"unbekannter Benutzername"_s),
                           fehler(2, u"pfLege"_s), fehler(1, u"PFLEGE"_s, u"kein Kennwort gespeichert"_s)}
            << 1;
        QTest::newRow("failures of another name") << QStringList{fehler(5, u"alt"_s), fehler(4, u"alt"_s), fehler(3, u"alt"_s),
                                                                 fehler(2, u"alt"_s), fehler(1, u"alt"_s)}
                                                  << 0;
        // The oldest failure lies at 901 seconds, outside the window, which leaves four failures
        // and therefore no wait.
        QTest::newRow("one failure older than fifteen minutes")
            << QStringList{fehler(15 * 60 + 1), fehler(4), fehler(3), fehler(2), fehler(1)} << 0;
        // At exactly 900 seconds the failure is still inside, so the window's edge counts.
        QTest::newRow("fifteen minutes exactly still count")
            << QStringList{fehler(15 * 60), fehler(4), fehler(3), fehler(2), fehler(1)} << 1;
        // The login four seconds ago leaves only three failures after it, which is too few for a
        // wait.
        QTest::newRow("a login between the failures starts a new count")
            << QStringList{fehler(6), fehler(5), u"4|Anmeldung|PFLEGE|"_s, fehler(3), fehler(2), fehler(1)} << 0;
        // All six rows share one second. The login was written first, so the five failures after
        // it still count; within a second the order of writing decides.
        QTest::newRow("a login in the second of the failures, before them")
            << QStringList{u"1|Anmeldung|pflege|"_s, fehler(1), fehler(1), fehler(1), fehler(1), fehler(1)} << 1;
        // Only a login under the same name resets the count, so these five failures of "pflege"
        // make a wait.
        QTest::newRow("another name's login counts for nothing")
            << QStringList{fehler(6), fehler(5), u"4|Anmeldung|alt|"_s, fehler(3), fehler(2), fehler(1)} << 1;
        // Refusals logged for "Wartezeit" are left out of the count, leaving four real failures.
        QTest::newRow("attempts refused for their wait do not count")
            << QStringList{fehler(9), fehler(8), fehler(7), fehler(6), fehler(5, u"pflege"_s, u"Wartezeit"_s),
                           fehler(1, u"pflege"_s, u"Wartezeit"_s)}
            << 0;
        // The fifth real failure was 2 seconds ago. The later "Wartezeit" row does not restart the
        // wait, so it ends now.
        QTest::newRow("nor do they put the wait off")
            << QStringList{fehler(9), fehler(8), fehler(7), fehler(6), fehler(2), fehler(1, u"pflege"_s, u"Wartezeit"_s)}
            << 0;
        // A failure stamped 300 seconds in the future yields the full 2-second wait, not 302
        // seconds.
        QTest::newRow("another clock ahead: never longer than the wait")
            << QStringList{fehler(5), fehler(4), fehler(3), fehler(2), fehler(-300)} << 2;
    }

    void throttle_countsRecentFailuresOfTheNameSinceItsLastLogin()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(int, warten);
        for (const QString &zeile : std::as_const(zeilen)) {
            const QStringList teil = zeile.split(u'|');
            const auto ereignis = teil[1] == u"Anmeldung" ? Protokoll::Ereignis::Anmeldung
                                                          : Protokoll::Ereignis::AnmeldungAbgelehnt;
            // Rows of a known employee carry the id, as the login writes them.
            const qint32 id = teil[2].compare(u"pflege"_s, Qt::CaseInsensitive) == 0 ? 40
                : teil[2] == u"alt" ? 41 : 0;
            // Each row is stamped relative to the test clock, and rows are written in list order,
            // which later fixes their order within a second.
            Protokoll::Schreiben(db(), ereignis, teil[3], id, teil[2], m_uhr.jetzt.addSecs(-teil[0].toInt()));
        }
        Anmeldung anmeldung(db(), m_uhr.funktion());
        const Anmeldung::Pruefung pruefung = anmeldung.pruefen(u"pflege"_s, rechtes);
        // An accepted attempt reports a wait of 0.
        QCOMPARE(pruefung.ergebnis, warten > 0 ? Ergebnis::Warten : Ergebnis::Angenommen);
        QCOMPARE(pruefung.wartezeit, warten);
        // The attempt itself adds the last row. An accepted login logs an empty text, and a
        // refusal logs the reason "Wartezeit".
        QCOMPARE(protokoll(db()).last(), warten > 0 ? u"Anmeldung abgelehnt | Wartezeit | 40 | pflege"_s
                                                    : u"Anmeldung |  | 40 | pflege"_s);
    }

    // Two workstations on one database: the failures of one make the other
    // wait, and a login at either starts the count anew for both.
    void throttle_sharedByTwoWorkstations()
    {
        // A second connection to the same database, with its own clock, plays the other
        // workstation.
        DbConnection zweite;
        zweite.open(m_db->carePath());
        Uhr uhrZwei;
        uhrZwei.jetzt = m_uhr.jetzt;
        Anmeldung eins(db(), m_uhr.funktion());
        Anmeldung zwei(zweite, uhrZwei.funktion());

        // These five failures at the first workstation all fall at the start moment.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(eins.pruefen(u"pflege"_s, u"falsch%1"_s.arg(i)).ergebnis, Ergebnis::FalschesKennwort);
        // One second later at the other workstation, under another letter case, the 2-second wait
        // still has 1 second to run.
        uhrZwei.jetzt = m_uhr.jetzt.addSecs(1);
        const Anmeldung::Pruefung gesperrt = zwei.pruefen(u"Pflege"_s, rechtes);
        QCOMPARE(gesperrt.ergebnis, Ergebnis::Warten);
        QCOMPARE(gesperrt.wartezeit, 1);
        uhrZwei.jetzt = uhrZwei.jetzt.addSecs(1);
        // At 2 seconds the wait is over, so this wrong password is checked and becomes the sixth
        // failure, which means a 4-second wait.
        QCOMPARE(zwei.pruefen(u"Pflege"_s, u"falsch"_s).ergebnis, Ergebnis::FalschesKennwort);
        // Six failures now, the last one at the second workstation.
        m_uhr.jetzt = uhrZwei.jetzt.addSecs(3);
        // Three seconds after the sixth failure, 1 second of the 4 remains.
        QCOMPARE(eins.pruefen(u"pflege"_s, rechtes).ergebnis, Ergebnis::Warten);
        m_uhr.jetzt = uhrZwei.jetzt.addSecs(4);
        // Four seconds after it, the wait is over and the login succeeds.
        QCOMPARE(eins.pruefen(u"pflege"_s, rechtes).ergebnis, Ergebnis::Angenommen);
        uhrZwei.jetzt = m_uhr.jetzt;
        // The login just logged restarted the count, so a wrong password at the other workstation
        // is checked at once.
        QCOMPARE(zwei.pruefen(u"pflege"_s, u"falsch"_s).ergebnis, Ergebnis::FalschesKennwort);
    }

    // Every spelling under which the database finds the employee counts
    // for that employee: the server's comparison also passes over
    // invisible characters and full-width letters.
    void throttle_countsTheEmployeeUnderEverySpellingFound_data()
    {
        QTest::addColumn<QStringList>("namen");   // five wrong attempts, then the right password
        QTest::addColumn<bool>("nurServer");
        // Only letter case varies here, so this row runs on every engine.
        QTest::newRow("letter case") << QStringList{u"PFLEGE"_s, u"Pflege"_s, u"pfLEGE"_s, u"pflege"_s, u"PfLeGe"_s, u"pFLEGE"_s}
                                     << false;
        QTest::newRow("zero-width space, byte order mark, full width")
            << QStringList{u"pfl\u200Bege"_s, u"pflege\uFEFF"_s, u"\uFF50\uFF46\uFF4C\uFF45\uFF47\uFF45"_s,
                           u"\u200Bpflege"_s, u"PFL\uFEFFEGE"_s, u"pflege"_s}
            << true;
        QTest::newRow("mixed, the right password under another spelling")
            << QStringList{u"pflege"_s, u"pfl\u200Bege"_s, u"PFLEGE"_s, u"\uFF50flege"_s, u"Pflege\u200B"_s,
                           u"pf\u200Blege"_s}
            << true;
    }

    void throttle_countsTheEmployeeUnderEverySpellingFound()
    {
        QFETCH(QStringList, namen);
        QFETCH(bool, nurServer);
        // Rows relying on the server's wider comparison are skipped on the other engine.
        if (nurServer && db().engine() != Dialect::Engine::PostgreSQL)
            QSKIP("a file's comparison finds the name in other letter case only");
        Anmeldung anmeldung(db(), m_uhr.funktion());
        for (qsizetype i = 0; i < 5; ++i) {
            const Anmeldung::Pruefung pruefung = anmeldung.pruefen(namen.at(i), u"falsch"_s);
            QCOMPARE(pruefung.ergebnis, Ergebnis::FalschesKennwort);
            // Every spelling is resolved to employee 40, so all five failures count for one
            // employee.
            QCOMPARE(pruefung.mitarbeiterId, 40);
        }
        const Anmeldung::Pruefung gesperrt = anmeldung.pruefen(namen.last(), rechtes);
        QCOMPARE(gesperrt.ergebnis, Ergebnis::Warten);
        // Five failures with the clock unmoved give the 2-second wait.
        QCOMPARE(gesperrt.wartezeit, 2);
        // The log keeps the name exactly as typed, not the stored spelling.
        QCOMPARE(protokoll(db()).last(), u"Anmeldung abgelehnt | Wartezeit | 40 | %1"_s.arg(namen.last()));
        m_uhr.jetzt = m_uhr.jetzt.addSecs(2);
        // Once the 2 seconds pass, the same spelling logs in.
        QCOMPARE(anmeldung.pruefen(namen.last(), rechtes).ergebnis, Ergebnis::Angenommen);
    }

    // While another workstation holds the database for writing longer than
    // a login waits, the attempt cannot be logged: it is refused with a
    // message, its password is not checked, and nothing is counted as a
    // login. Once the database is free the next attempt goes through.
    void dialog_refusedWhenTheLogCannotBeWrittenNow_data()
    {
        QTest::addColumn<QString>("kennwort");
        QTest::newRow("right password") << rechtes;
        QTest::newRow("wrong password") << u"falsch"_s;
    }

    void dialog_refusedWhenTheLogCannotBeWrittenNow()
    {
        QFETCH(QString, kennwort);
        DbConnection zweite;
        zweite.open(m_db->carePath());
        // This workstation waits only a moment for the other one.
        const bool server = db().engine() == Dialect::Engine::PostgreSQL;
        // Both settings are in milliseconds and bound how long this connection waits for a lock,
        // so the attempt gives up after 300 ms instead of the default wait.
        TestDatabases::run(db(), server ? u"SET statement_timeout = 300"_s : u"PRAGMA busy_timeout = 300"_s);
        // The second connection's uncommitted update keeps its transaction open, holding the
        // database until commit.
        zweite.beginTransaction();
        TestDatabases::run(zweite, u"update tbl_mitarbeiter set ma_name = 'Gesperrt' where ma_id = 42"_s);

        // Collects the titles and texts of message boxes in the order they are shown.
        RecordingMessages messages;
        TLoginForm form(&db(), nullptr, m_uhr.funktion());
        form.show();
        QApplication::setActiveWindow(&form);
        // Keyboard events only reach the dialog once it is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        eintippen(form, u"pflege"_s, kennwort);
        QCOMPARE(messages.titles, QStringList{u"Anmeldung nicht möglich!"_s});
        QCOMPARE(messages.texts, QStringList{u"Die Anmeldung kann gerade nicht ins Protokoll eingetragen werden; "
                                             "bitte gleich noch einmal versuchen."_s});
        // The dialog stays open and unaccepted, and no employee id is set.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(form.isVisible());
        QCOMPARE(form.MitarbeiterId, 0);

        zweite.commit();
        // Setting 0 lifts the PostgreSQL statement limit, and SQLite gets back the project's usual
        // lock wait.
        TestDatabases::run(db(), server ? u"SET statement_timeout = 0"_s
                                        : u"PRAGMA busy_timeout = %1"_s.arg(Dialect::lockWaitMs));
        // The refused attempt left no row, since its log write is exactly what failed.
        QCOMPARE(protokoll(db()), QStringList());
        eintippen(form, u"pflege"_s, rechtes);
        // No new message appeared, so the second attempt raised nothing.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.MitarbeiterId, 40);
        QCOMPARE(protokoll(db()), QStringList{u"Anmeldung |  | 40 | pflege"_s});
    }

    // Two workstations try the fifth wrong password for one employee at
    // the same moment: only one of them gets its password checked, the
    // other counts that attempt and waits.
    void throttle_simultaneousAttemptsTakeTurns()
    {
        // Four failures seeded 10 seconds ago mean that either next wrong attempt is the fifth.
        for (int i = 0; i < 4; ++i)
            Protokoll::Schreiben(db(), Protokoll::Ereignis::AnmeldungAbgelehnt, u"falsches Kennwort"_s, 40,
                                 u"pflege"_s, m_uhr.jetzt.addSecs(-10));
        const QString ort = m_db->carePath();
        // The latch releases both workstations together, so both attempts are made at nearly the
        // same moment.
        std::latch start(2);
        // Starts at a value the test does not expect, so a thread that never assigns it fails the
        // comparison.
        Ergebnis drueben = Ergebnis::Angenommen;
        QString fehler;
        // The thread opens its own connection and catches the project's exception, so its message
        // can be compared on the main thread.
        std::unique_ptr<QThread> zweiterArbeitsplatz(QThread::create([&] {
            try {
                DbConnection zweite;
                zweite.open(ort);
                Anmeldung zwei(zweite, m_uhr.funktion());
                start.arrive_and_wait();
                drueben = zwei.pruefen(u"Pflege"_s, u"falsch2"_s).ergebnis;
            } catch (const Exception &e) {
                fehler = e.message();
            }
        }));
        Anmeldung eins(db(), m_uhr.funktion());
        zweiterArbeitsplatz->start();
        start.arrive_and_wait();
        const Ergebnis hier = eins.pruefen(u"pflege"_s, u"falsch1"_s).ergebnis;
        // Waits at most a minute for the other workstation to finish.
        QVERIFY(zweiterArbeitsplatz->wait(60000));
        QCOMPARE(fehler, QString());
        // Taking min and max puts the two results in enum order, so the comparison holds whichever
        // workstation came first.
        const QList<Ergebnis> beide = {std::min(hier, drueben), std::max(hier, drueben)};
        QCOMPARE(beide, QList<Ergebnis>({Ergebnis::FalschesKennwort, Ergebnis::Warten}));
        const QStringList zeilen = protokoll(db());
        // Four seeded failures plus the one that was checked make five, and the other attempt is
        // the single "Wartezeit" refusal.
        QCOMPARE(zeilen.filter(u"falsches Kennwort"_s).size(), 5);
        QCOMPARE(zeilen.filter(u"Wartezeit"_s).size(), 1);
    }

    // An unknown name is throttled as a known one is, and its check costs
    // what the check of a wrong password costs: both run one hash check.
    void unknownName_throttledAndCostsWhatAWrongPasswordCosts()
    {
        Anmeldung anmeldung(db(), m_uhr.funktion());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(anmeldung.pruefen(u"niemand"_s, u"x"_s).ergebnis, Ergebnis::UnbekannterBenutzer);
        const Anmeldung::Pruefung pruefung = anmeldung.pruefen(u"NIEMAND"_s, u"x"_s);
        QCOMPARE(pruefung.ergebnis, Ergebnis::Warten);
        QCOMPARE(pruefung.wartezeit, 2);

        // The shortest of several checks, taken in turns, so that the load
        // of the machine falls on all three kinds alike.
        struct Art
        {
            QString name;
            Ergebnis erwartet;
            // Starting at the largest value makes the first measurement become the minimum.
            qint64 kuerzeste = std::numeric_limits<qint64>::max();
        };
        // Employee "alt" still stores plain text, so its wrong password exercises that path.
        Art arten[] = {{u"pflege"_s, Ergebnis::FalschesKennwort}, {u"niemand"_s, Ergebnis::UnbekannterBenutzer},
                       {u"alt"_s, Ergebnis::FalschesKennwort}};
        for (int runde = 0; runde < 5; ++runde) {
            for (Art &art : arten) {
                // Each attempt at a time of its own, outside any count.
                m_uhr.jetzt = m_uhr.jetzt.addSecs(20 * 60);
                QElapsedTimer timer;
                timer.start();
                QCOMPARE(anmeldung.pruefen(art.name, u"falsch"_s).ergebnis, art.erwartet);
                // The minimum over five rounds damps noise from other load on the machine.
                art.kuerzeste = std::min(art.kuerzeste, timer.nsecsElapsed());
            }
        }
        const qint64 falsch = arten[0].kuerzeste, unbekannt = arten[1].kuerzeste, klartext = arten[2].kuerzeste;
        qInfo("Kürzeste Prüfung: falsches Kennwort %.1f ms, unbekannter Name %.1f ms, Klartext-Kennwort %.1f ms",
              falsch / 1e6, unbekannt / 1e6, klartext / 1e6);
        // Each time must lie within a factor of two of the wrong-password time. With 40 ms for a
        // wrong password, anything strictly between 20 and 80 ms passes.
        QVERIFY2(unbekannt * 2 > falsch && unbekannt < falsch * 2, "an unknown name must cost a hash check");
        QVERIFY2(klartext * 2 > falsch && klartext < falsch * 2, "a plain-text password must cost a hash check");
    }

    // Each outcome is logged with its reason, the employee where one was
    // found and the name as typed, and never with the typed password.
    void login_logsWhyButNeverThePassword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<int>("vorherFehler");   // failures of "pflege" logged just before
        QTest::addColumn<Ergebnis>("ergebnis");
        QTest::addColumn<QString>("zeile");
        // The accepted row keeps the typed "PFLEGE" and has an empty text.
        QTest::newRow("accepted") << u"PFLEGE"_s << rechtes << 0 << Ergebnis::Angenommen << u"Anmeldung |  | 40 | PFLEGE"_s;
        QTest::newRow("unknown name") << u"pflegerin"_s << rechtes << 0 << Ergebnis::UnbekannterBenutzer
                                      << u"Anmeldung abgelehnt | unbekannter Benutzername | 0 | pflegerin"_s;
        QTest::newRow("wrong password") << u"pflege"_s << u"Winter2026"_s << 0 << Ergebnis::FalschesKennwort
                                        << u"Anmeldung abgelehnt | falsches Kennwort | 40 | pflege"_s;
        QTest::newRow("no stored password, none typed") << u"leer"_s << QString() << 0 << Ergebnis::KeinKennwort
                                                        << u"Anmeldung abgelehnt | kein Kennwort gespeichert | 42 | leer"_s;
        // With no stored password, a typed one is refused for the same reason and is never
        // compared.
        QTest::newRow("no stored password, one typed") << u"leer"_s << u"Winter2026"_s << 0 << Ergebnis::KeinKennwort
                                                       << u"Anmeldung abgelehnt | kein Kennwort gespeichert | 42 | leer"_s;
        // Five failures at this very moment put a 2-second wait on the attempt.
        QTest::newRow("waiting") << u"pflege"_s << rechtes << 5 << Ergebnis::Warten
                                 << u"Anmeldung abgelehnt | Wartezeit | 40 | pflege"_s;
    }

    void login_logsWhyButNeverThePassword()
    {
        QFETCH(QString, name);
        QFETCH(QString, kennwort);
        QFETCH(int, vorherFehler);
        QFETCH(Ergebnis, ergebnis);
        QFETCH(QString, zeile);
        for (int i = 0; i < vorherFehler; ++i)
            Protokoll::Schreiben(db(), Protokoll::Ereignis::AnmeldungAbgelehnt, u"falsches Kennwort"_s, 40,
                                 u"pflege"_s, m_uhr.jetzt);
        Anmeldung anmeldung(db(), m_uhr.funktion());
        const Anmeldung::Pruefung pruefung = anmeldung.pruefen(name, kennwort);
        QCOMPARE(pruefung.ergebnis, ergebnis);
        const QStringList zeilen = protokoll(db());
        // Each attempt adds exactly one row.
        QCOMPARE(zeilen.size(), vorherFehler + 1);
        QCOMPARE(zeilen.last(), zeile);
        // The newest row carries this workstation's name as Protokoll reports it.
        QCOMPARE(TestDatabases::scalar(db(), u"select prot_arbeitsplatz from tbl_protokoll order by prot_id desc"_s).toString(),
                 Protokoll::Arbeitsplatz());
        // Replacing T and keeping 19 characters makes both engines' text forms of the stored time
        // comparable, whatever fraction or zone follows.
        QCOMPARE(TestDatabases::scalar(db(), u"select prot_zeit from tbl_protokoll order by prot_id desc"_s).toString()
                     .replace(u'T', u' ').left(19),
                 u"2031-02-11 09:00:00"_s);
        if (ergebnis == Ergebnis::Angenommen) {
            QCOMPARE(pruefung.mitarbeiterId, 40);
            // The permission comes from the stored employee row: 1 for employee 40.
            QCOMPARE(pruefung.berechtigung, 1);
        }
        // An empty password would make the pattern "%%", which matches every row, so that case is
        // skipped.
        if (!kennwort.isEmpty()) {
            // arg replaces the %1 inside "%%1%", so the pattern becomes the password with a % on
            // each side, searched for in both text columns.
            const QString treffer = u"select count(*) from tbl_protokoll where prot_text like '%%1%' or "
                                    "prot_anmeldename like '%%1%'"_s.arg(kennwort);
            QCOMPARE(TestDatabases::scalar(db(), treffer).toInt(), 0);
        }
    }

    // A password of an earlier version, stored as typed, is replaced by its
    // hash at the first login; a database that cannot be written lets the
    // employee in all the same and keeps it as it was.
    void plainPassword_hashedAtFirstLogin_data()
    {
        QTest::addColumn<bool>("nurLesend");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }

    void plainPassword_hashedAtFirstLogin()
    {
        QFETCH(bool, nurLesend);
        // The login runs on a session that refuses writes in the read-only row.
        nurLesen(db(), nurLesend);
        Anmeldung anmeldung(db(), m_uhr.funktion());
        const Anmeldung::Pruefung pruefung = anmeldung.pruefen(u"alt"_s, u"pflege"_s);
        QCOMPARE(pruefung.ergebnis, Ergebnis::Angenommen);
        QCOMPARE(pruefung.mitarbeiterId, 41);
        QCOMPARE(pruefung.berechtigung, 2);
        // Writes are allowed again before the stored value and the log are read back.
        nurLesen(db(), false);
        const QString gespeichert = gespeichertesKennwort(db(), 41);
        if (nurLesend) {
            // The refused write leaves the plain text and no log row, yet the employee was let in.
            QCOMPARE(gespeichert, u"pflege"_s);
            QCOMPARE(protokoll(db()), QStringList());
        } else {
            // On failure only the first three characters of the stored value are printed.
            QVERIFY2(isPasswordHash(gespeichert), qPrintable(gespeichert.left(3)));
            QVERIFY(passwordMatches(u"pflege"_s, gespeichert));
            QCOMPARE(protokoll(db()), QStringList{u"Anmeldung |  | 41 | alt"_s});
        }
        // The next login works with the same password, hashed or not.
        m_uhr.jetzt = m_uhr.jetzt.addSecs(60);
        QCOMPARE(anmeldung.pruefen(u"alt"_s, u"pflege"_s).ergebnis, Ergebnis::Angenommen);
        // A password differing only in letter case is refused, whether it is stored hashed or in
        // plain text.
        QCOMPARE(anmeldung.pruefen(u"alt"_s, u"Pflege"_s).ergebnis, Ergebnis::FalschesKennwort);
    }

    // A read-only database refuses no login for want of its log, and
    // refusals still stand.
    void readOnlyDatabase_loginWorksWithoutLog()
    {
        nurLesen(db(), true);
        Anmeldung anmeldung(db(), m_uhr.funktion());
        QCOMPARE(anmeldung.pruefen(u"pflege"_s, u"falsch"_s).ergebnis, Ergebnis::FalschesKennwort);
        QCOMPARE(anmeldung.pruefen(u"pflege"_s, rechtes).ergebnis, Ergebnis::Angenommen);
        QCOMPARE(anmeldung.pruefen(u"leer"_s, QString()).ergebnis, Ergebnis::KeinKennwort);
        nurLesen(db(), false);
        QCOMPARE(protokoll(db()), QStringList());
    }

    void newPassword_unsuitableOnesRefused_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("grund");   // part of the refusal; empty when suitable
        QTest::newRow("empty") << QString() << u"mindestens 8 Zeichen"_s;
        QTest::newRow("seven characters") << u"Herbst7"_s << u"mindestens 8 Zeichen"_s;
        // Eight characters pass even though most are outside ASCII.
        QTest::newRow("seven umlauts and a symbol fill eight") << u"äöüÄÖÜß€"_s << QString();
        // Seven such characters take 14 UTF-16 units in a QString, yet they are refused, so the
        // length counts characters rather than units.
        QTest::newRow("seven letters outside the basic plane") << u"𝔞𝔟𝔠𝔡𝔢𝔣𝔤"_s << u"mindestens 8 Zeichen"_s;
        QTest::newRow("the old password") << startKennwort << u"vom bisherigen unterscheiden"_s;
        // The comparison with the old password respects letter case, so this one passes.
        QTest::newRow("the old one in other letter case") << u"start1234"_s << QString();
        QTest::newRow("eight characters") << u"Herbst78"_s << QString();
    }

    void newPassword_unsuitableOnesRefused()
    {
        QFETCH(QString, neu);
        QFETCH(QString, grund);
        Anmeldung anmeldung(db(), m_uhr.funktion());
        // The change is only possible after a check that asked for it, so that check comes first.
        QCOMPARE(anmeldung.pruefen(u"neu"_s, startKennwort).ergebnis, Ergebnis::KennwortWechseln);
        const QString einwand = anmeldung.kennwortUngeeignet(neu);
        // An empty expected reason requires an empty objection; otherwise the objection must
        // contain the reason.
        QVERIFY2(grund.isEmpty() ? einwand.isEmpty() : einwand.contains(grund), qPrintable(einwand));
        // The store itself refuses what the rule refuses.
        const QString vorher = gespeichertesKennwort(db(), 43);
        if (!grund.isEmpty()) {
            // Refused passwords throw in kennwortWechseln and leave the stored value unchanged.
            QVERIFY_THROWS_EXCEPTION(Exception, anmeldung.kennwortWechseln(neu));
            QCOMPARE(gespeichertesKennwort(db(), 43), vorher);
        }
    }

    // The new password, the cleared request, the change and the login are
    // stored together or not at all.
    void newPassword_storedWithItsLogInOneTransaction_data()
    {
        QTest::addColumn<bool>("logFehlt");
        QTest::newRow("stored") << false;
        QTest::newRow("log cannot be written") << true;
    }

    void newPassword_storedWithItsLogInOneTransaction()
    {
        QFETCH(bool, logFehlt);
        Anmeldung anmeldung(db(), m_uhr.funktion());
        // The employee is found under "Neu", and the log keeps that spelling.
        QCOMPARE(anmeldung.pruefen(u"Neu"_s, startKennwort).ergebnis, Ergebnis::KennwortWechseln);
        // Nothing is logged before the new password is stored.
        QCOMPARE(protokoll(db()), QStringList());
        if (logFehlt)
            TestDatabases::run(db(), u"drop table tbl_protokoll"_s);
        db().forgetSchema();
        const QString vorher = gespeichertesKennwort(db(), 43);
        if (logFehlt) {
            // The failed log write takes the new password and the cleared flag back with it.
            QVERIFY_THROWS_EXCEPTION(Exception, anmeldung.kennwortWechseln(u"Herbstlaub"_s));
            QCOMPARE(gespeichertesKennwort(db(), 43), vorher);
            QCOMPARE(kennwortWechseln(db(), 43), 1);
            return;
        }
        anmeldung.kennwortWechseln(u"Herbstlaub"_s);
        const QString nachher = gespeichertesKennwort(db(), 43);
        QVERIFY(isPasswordHash(nachher));
        QVERIFY(passwordMatches(u"Herbstlaub"_s, nachher));
        QCOMPARE(kennwortWechseln(db(), 43), 0);
        // The change is logged before the login, both under the typed name.
        QCOMPARE(protokoll(db()), QStringList({u"Kennwort geändert |  | 43 | Neu"_s, u"Anmeldung |  | 43 | Neu"_s}));
        // From now on the new password logs in at once, the old one no more.
        QCOMPARE(anmeldung.pruefen(u"neu"_s, u"Herbstlaub"_s).ergebnis, Ergebnis::Angenommen);
        QCOMPARE(anmeldung.pruefen(u"neu"_s, startKennwort).ergebnis, Ergebnis::FalschesKennwort);
    }

    // Another workstation stored a password for the employee between the
    // check and the new password: nothing is overwritten.
    void newPassword_changedMeanwhileElsewhereIsKept()
    {
        DbConnection zweite;
        zweite.open(m_db->carePath());
        Anmeldung anmeldung(db(), m_uhr.funktion());
        QCOMPARE(anmeldung.pruefen(u"neu"_s, startKennwort).ergebnis, Ergebnis::KennwortWechseln);
        const QString verwaltung = passwordHash(u"VonDerVerwaltung"_s);
        // The other workstation stores a password between this check and the change.
        TestDatabases::run(zweite, u"update tbl_mitarbeiter set ma_kennwort = '%1' where ma_id = 43"_s.arg(verwaltung));
        // The change notices that the row moved on and refuses with RowChangedError.
        QVERIFY_THROWS_EXCEPTION(RowChangedError, anmeldung.kennwortWechseln(u"Herbstlaub"_s));
        QCOMPARE(gespeichertesKennwort(db(), 43), verwaltung);
        QCOMPARE(protokoll(db()), QStringList());
        // A change needs a check that asked for it.
        Anmeldung ohne(db(), m_uhr.funktion());
        // A fresh Anmeldung that never ran a check cannot change a password.
        QVERIFY_THROWS_EXCEPTION(Exception, ohne.kennwortWechseln(u"Herbstlaub"_s));
    }

    // The refusals as the user sees them, typed with the keyboard.
    void dialog_refusesWithItsMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<int>("vorherFehler");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("nameFeld");   // the focus goes to the name, else to the password
        QTest::newRow("unknown name") << u"niemand"_s << rechtes << 0 << u"Unbekannter Benutzer!"_s
                                      << u"Benutzername unbekannt!?!"_s << true;
        // The right password in other letter case is refused as wrong.
        QTest::newRow("wrong password") << u"pflege"_s << u"sommer2026"_s << 0 << u"Fehlerhaftes Kennwort!"_s
                                        << u"Das eingegebene Kennwort stimmt nicht mit dem gespeicherten überein!?!"_s
                                        << false;
        const QString keinKennwort = u"Für diesen Benutzer ist kein Kennwort gespeichert.\n\n"
                                     "Bitte bei der Verwaltung ein Kennwort erfragen ..."_s;
        QTest::newRow("no stored password, empty typed") << u"leer"_s << QString() << 0 << u"Kein Kennwort!"_s
                                                         << keinKennwort << true;
        QTest::newRow("no stored password, one typed") << u"leer"_s << u"irgendwas"_s << 0 << u"Kein Kennwort!"_s
                                                       << keinKennwort << true;
        const QString warten = u"Für diesen Benutzernamen sind zu viele Anmeldungen fehlgeschlagen; das Kennwort "
                               "wurde nicht geprüft.\n\nBitte noch %1 warten und es dann erneut versuchen ..."_s;
        // Five failures give 2 seconds, and twelve give the capped 60 seconds.
        QTest::newRow("waiting, right password") << u"pflege"_s << rechtes << 5 << u"Zu viele Fehlversuche!"_s
                                                 << warten.arg(u"2 Sekunden"_s) << false;
        QTest::newRow("waiting a minute") << u"PFLEGE"_s << u"falsch"_s << 12 << u"Zu viele Fehlversuche!"_s
                                          << warten.arg(u"60 Sekunden"_s) << false;
    }

    void dialog_refusesWithItsMessage()
    {
        QFETCH(QString, name);
        QFETCH(QString, kennwort);
        QFETCH(int, vorherFehler);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFETCH(bool, nameFeld);
        for (int i = 0; i < vorherFehler; ++i)
            Protokoll::Schreiben(db(), Protokoll::Ereignis::AnmeldungAbgelehnt, u"falsches Kennwort"_s, 40,
                                 u"pflege"_s, m_uhr.jetzt);
        RecordingMessages messages;
        // No steps are scripted, so any further dialog would be recorded in shown.
        ScriptedDialogs dialogs;
        TLoginForm form(&db(), nullptr, m_uhr.funktion());
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        eintippen(form, name, kennwort);
        QCOMPARE(messages.titles, QStringList{titel});
        QCOMPARE(messages.texts, QStringList{text});
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(form.isVisible());
        QVERIFY(dialogs.shown.isEmpty());
        QLineEdit *fokus = nameFeld ? form.BenutzerEdit : form.KennwortEdit;
        // Focus can arrive after the message closes, so the check is retried.
        QTRY_VERIFY(fokus->hasFocus());
        // The whole field is selected, so the next typing replaces it.
        QCOMPARE(fokus->selectedText(), fokus->text());
    }

    void dialog_waitIsOneSecondInTheSingular()
    {
        for (int i = 0; i < 5; ++i)
            Protokoll::Schreiben(db(), Protokoll::Ereignis::AnmeldungAbgelehnt, u"falsches Kennwort"_s, 40,
                                 u"pflege"_s, m_uhr.jetzt);
        // Five failures at the start moment, then one second later, leave exactly 1 second.
        m_uhr.jetzt = m_uhr.jetzt.addSecs(1);
        RecordingMessages messages;
        TLoginForm form(&db(), nullptr, m_uhr.funktion());
        form.show();
        QApplication::setActiveWindow(&form);
        eintippen(form, u"pflege"_s, rechtes);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(u"Bitte noch 1 Sekunde warten"_s), qPrintable(messages.texts.first()));
    }

    // The employee who must choose a new password gets the dialog after the
    // right password; its refusals keep it open, and only a stored new
    // password ends the login with "OK".
    void dialog_newPasswordChosenBeforeTheLoginEnds()
    {
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        QStringList schritte;
        // Runs in place of exec for the next dialog and returns what exec would.
        dialogs.steps << [&](QDialog *dialog) {
            auto *form = qobject_cast<TKennwortForm *>(dialog);
            if (!form)
                return int(QDialog::Rejected);
            form->show();
            QApplication::setActiveWindow(form);
            // The labels lead to their fields.
            QTest::keyClick(form, Qt::Key_W, Qt::AltModifier);
            const bool buddy = form->WiederholungEdit->hasFocus();
            QTest::keyClick(form, Qt::Key_N, Qt::AltModifier);
            schritte << (buddy && form->NeuEdit->hasFocus() ? u"buddies lead"_s : u"buddies do not lead"_s);
            // Escape must not close the dialog, since only a stored password or Abbruch ends it.
            QTest::keyClick(form->NeuEdit, Qt::Key_Escape);
            schritte << (form->isVisible() ? u"Esc keeps it open"_s : u"Esc closed it"_s);
            // Each try records the dialog result and which field holds focus afterwards.
            auto versuch = [&](const QString &neu, const QString &wiederholung) {
                form->NeuEdit->clear();
                form->WiederholungEdit->clear();
                form->NeuEdit->setFocus();
                QTest::keyClicks(form->NeuEdit, neu);
                QTest::keyClick(form->NeuEdit, Qt::Key_Tab);
                QTest::keyClicks(form->WiederholungEdit, wiederholung);
                QTest::keyClick(form->WiederholungEdit, Qt::Key_Return);
                schritte << u"%1 %2"_s.arg(form->result())
                                .arg(form->NeuEdit->hasFocus() ? u"new"_s
                                     : form->WiederholungEdit->hasFocus() ? u"repeat"_s : u"-"_s);
            };
            // The mismatch sends focus to the repeat field, while a short password and the old one
            // each send focus back to the new field.
            versuch(u"Herbstlaub"_s, u"Herbstlaub!"_s);
            versuch(u"Herbst"_s, u"Herbst"_s);
            versuch(startKennwort, startKennwort);
            // Three refusals in, the request flag is still 1.
            schritte << u"stored before OK: %1"_s.arg(kennwortWechseln(db(), 43));
            // A suitable password is stored and the dialog is accepted with neither field focused.
            versuch(u"Herbstlaub"_s, u"Herbstlaub"_s);
            return form->result();
        };
        TLoginForm form(&db(), nullptr, m_uhr.funktion());
        form.show();
        QApplication::setActiveWindow(&form);
        eintippen(form, u"neu"_s, startKennwort);
        QCOMPARE(dialogs.shown, QStringList{u"KennwortForm"_s});
        QCOMPARE(schritte, QStringList({u"buddies lead"_s, u"Esc keeps it open"_s, u"0 repeat"_s, u"0 new"_s, u"0 new"_s,
                                        u"stored before OK: 1"_s, u"1 -"_s}));
        // The three refusals appear in order, one message each.
        QCOMPARE(messages.texts.size(), 3);
        QCOMPARE(messages.texts[0], u"Die beiden Eingaben des neuen Kennworts stimmen nicht überein.\n\n"
                                    "Bitte das neue Kennwort zweimal gleich eingeben ..."_s);
        QCOMPARE(messages.texts[1], u"Das neue Kennwort muss mindestens 8 Zeichen lang sein.\n\n"
                                    "Bitte ein längeres Kennwort wählen ..."_s);
        QCOMPARE(messages.texts[2], u"Das neue Kennwort muss sich vom bisherigen unterscheiden.\n\n"
                                    "Bitte ein anderes Kennwort wählen ..."_s);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.MitarbeiterId, 43);
        QVERIFY(passwordMatches(u"Herbstlaub"_s, gespeichertesKennwort(db(), 43)));
        QCOMPARE(kennwortWechseln(db(), 43), 0);
    }

    // Cancelling the new password ends the program as "Abbruch" does: no
    // window of the program has opened, nobody is logged in, nothing stored.
    void mainWindow_cancellingTheNewPasswordEndsTheProgram()
    {
        // The program finds the catalogue on the server by its own name.
        m_db = std::make_unique<TestDatabases>(false, TestBackends::current(), TestDatabases::Catalogue::AsDerived);
        mitarbeiterAnlegen(db());
        // The program directory holds only the ini file naming the database.
        QTemporaryDir programm;
        {
            QFile ini(programm.filePath(u"vandrel.ini"_s));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // The block closes the file, so it is complete before the main window reads it.
            ini.write("[Datenbank]\nDateiPfadName=" + m_db->carePath().toUtf8() + "\n");
        }
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        // Starts true, so the step has to record the actual state.
        bool fensterOffen = true;
        dialogs.steps << [&](QDialog *dialog) {
            auto *login = qobject_cast<TLoginForm *>(dialog);
            if (!login)
                return int(QDialog::Rejected);
            login->show();
            QApplication::setActiveWindow(login);
            eintippen(*login, u"neu"_s, startKennwort);
            return login->result();
        };
        dialogs.steps << [&](QDialog *dialog) {
            // While the password dialog runs, no client window may exist yet.
            fensterOffen = KlientenVandrelForm != nullptr;
            // The cancel button ends the dialog, just as "Abbruch" does at login.
            QTest::mouseClick(qobject_cast<TKennwortForm *>(dialog)->AbbruchBtn, Qt::LeftButton);
            return dialog->result();
        };
        // The main window reads its settings from the program directory.
        auto hauptfenster = std::make_unique<TVandrelMainForm>(programm.path());
        QSignalSpy angemeldet(hauptfenster.get(), &TVandrelMainForm::Angemeldet);
        hauptfenster->show();
        // Cancelling closes the main window, so the test polls until it is hidden.
        QTRY_VERIFY(!hauptfenster->isVisible());
        QCOMPARE(dialogs.shown, QStringList({u"LoginForm"_s, u"KennwortForm"_s}));
        QVERIFY(!fensterOffen);
        QCOMPARE(angemeldet.size(), 0);
        QCOMPARE(hauptfenster->BenutzerId, 0);
        QCOMPARE(KlientenVandrelForm, nullptr);
        QCOMPARE(kennwortWechseln(db(), 43), 1);
        // The start password and the change request stay as they were.
        QVERIFY(passwordMatches(startKennwort, gespeichertesKennwort(db(), 43)));
        QVERIFY(!protokoll(db()).join(u'\n').contains(u"Anmeldung |"_s));
    }
};

// Creates the QApplication that the widgets and key events need.
QTEST_MAIN(tst_Login)
#include "tst_login.moc"
