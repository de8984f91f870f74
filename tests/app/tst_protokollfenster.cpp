/*
 * Tests the log window TProtokollForm on each test backend. init writes three employees and seven
 * log entries dated in days before today and logs in with the administration role. Each test
 * builds the window on the care connection, makes it active and drives its date pickers and boxes
 * with the keyboard. It then reads the grid's model, the status line, the shortcuts, and the
 * workbook the export hands to the desktop, which a Python openpyxl reader turns into a map of
 * cells.
 */
#include "Protokoll.h"
#include "Protokollfrm.h"
#include "Sitzung.h"
#include "dbdatepicker.h"
#include "dbgrid.h"
#include "exception.h"
#include "recordingdesktop.h"
#include "recordingmessages.h"
#include "testdatabases.h"
#include "windowrule.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

// One entry of the fixture: days before today, time, employee id (0 for
// none), the login name as written, event, text.
struct Eintrag
{
    // Counted back from the current date, so the date filters hold on whatever day the test runs.
    int tageZurueck;
    QTime zeit;
    int maId;
    QString anmeldename;
    QString ereignis;
    QString text;
};

// Written in this order, so that ids rise with the list.
const QList<Eintrag> fixture = {
    {40, QTime(8, 0), 903, u"verwaltung"_s, u"SQL-Skript"_s, u"e4 alt"_s},
    {3, QTime(11, 0), 904, u"o'brien"_s, u"Listenexport"_s, u"e3"_s},
    {2, QTime(8, 0), 0, u"niemand"_s, u"Anmeldung abgelehnt"_s, u"e7"_s},
    {2, QTime(9, 0), 0, u"O'BRIEN"_s, u"Anmeldung abgelehnt"_s, u"e2"_s},
    {1, QTime(10, 0), 903, u"Verwaltung"_s, u"Anmeldung"_s, u"e1"_s},
    {1, QTime(10, 0), 901, u"pflege"_s, u"Abmeldung"_s, u"e6"_s},
    {0, QTime(0, 0, 1), 901, u"pflege"_s, u"Pflegeplan gedruckt"_s, u"e5"_s},
};

void schreiben(DbConnection &db, const Eintrag &e)
{
    QSqlQuery q(db.database());
    q.prepare(u"insert into tbl_protokoll (prot_zeit, prot_ma_id, prot_anmeldename, prot_arbeitsplatz, prot_ereignis, "
              "prot_text) values (?, ?, ?, ?, ?, ?)"_s);
    // The entry's day at its time of day, converted by the connection into the form its engine
    // stores.
    q.addBindValue(db.engineValue(QDateTime(QDate::currentDate().addDays(-e.tageZurueck), e.zeit)));
    // An id of 0 binds a NULL of integer type, as for a refused login with no employee.
    q.addBindValue(e.maId ? QVariant(e.maId) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(e.anmeldename);
    // Every entry has the same workstation, which the column test reads back.
    q.addBindValue(u"station-2"_s);
    q.addBindValue(e.ereignis);
    q.addBindValue(e.text);
    if (!q.exec())
        QFAIL(qPrintable(q.lastError().text()));
}

// Debian's interpreter, where python3-openpyxl puts its reader.
QString python()
{
    const QString debian = QStandardPaths::findExecutable(u"python3"_s, {u"/usr/bin"_s});
    // Falls back to any python3 on the search path when /usr/bin has none.
    return debian.isEmpty() ? QStandardPaths::findExecutable(u"python3"_s) : debian;
}

// The text cells of the workbook's first sheet by name ("B4"), as a
// spreadsheet program reads them.
QMap<QString, QString> zellen(const QString &path)
{
    // Loads the first worksheet and prints one JSON object mapping each non-empty cell's
    // coordinate to its value as a string.
    static const QString script = uR"(
import json, sys
import openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps({c.coordinate: str(c.value) for row in sheet.iter_rows() for c in row if c.value is not None}))
)"_s;
    QProcess process;
    process.start(python(), {u"-c"_s, script, path});
    QMap<QString, QString> cells;
    // Waits up to 60 seconds; on a timeout or a failing exit it logs the reader's errors and
    // returns an empty map, so the checks on the cells fail.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return cells;
    }
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    for (auto it = result.begin(); it != result.end(); ++it)
        cells.insert(it.key(), it.value().toString());
    return cells;
}

} // namespace

// The log window on both engines: its filters, its order, its export, and
// how it is reached with the keyboard.
class tst_ProtokollFenster : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabases> db;
    std::unique_ptr<RecordingMessages> messages;
    // Reset first in cleanup, before the databases whose care connection it uses.
    std::unique_ptr<TProtokollForm> form;

    void oeffnen()
    {
        form = std::make_unique<TProtokollForm>(db->care.get());
        form->show();
        // Keyboard tests need the window active so that key clicks and focus reach it.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The texts of one column of the list, top to bottom.
    QStringList spalte(int column) const
    {
        QStringList texte;
        // Reads the display text from the grid's model, so it gives the rows the list holds in
        // their order.
        const QAbstractItemModel *model = form->ProtokollGrid->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texte << model->index(r, column).data().toString();
        return texte;
    }

    static void datumTippen(DbDatePicker *picker, const QDate &date)
    {
        picker->setFocus();
        // Waits until focus has arrived, otherwise the keys go elsewhere.
        QTRY_VERIFY(picker->hasFocus());
        // Ctrl+A selects the date already shown, so the typed one replaces it; Return commits it.
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(picker, date.toString(u"dd.MM.yyyy"_s));
        QTest::keyClick(picker, Qt::Key_Return);
    }

    // Chooses an entry of a closed box with the arrow keys.
    static void waehlen(QComboBox *box, const QString &text)
    {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Home starts at the first entry; then at most count Down presses, so a missing text ends
        // the loop and fails the comparison. The third entry, for example, takes Home and two
        // Downs.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && box->currentText() != text; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), text);
    }

private slots:
    // Global data: every test runs once for each backend row.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        db = std::make_unique<TestDatabases>();
        messages = std::make_unique<RecordingMessages>();
        // The doubled quote stores the name with one apostrophe; ids 901, 903 and 904 match the
        // fixture's employee ids.
        TestDatabases::run(*db->care, u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_prog_berechtigung) values "
                                      "(901, 'pflege', 0), (903, 'verwaltung', 2), (904, 'o''brien', 1)"_s);
        // The log table is prepared before the fixture rows are written into it.
        Protokoll::TabelleAnlegen(*db->care);
        for (const Eintrag &e : fixture)
            schreiben(*db->care, e);
        // Logged in with the administration role, as the only one that opens the log.
        Sitzung::anmelden({903, u"verwaltung"_s, Rolle::Verwaltung});
    }

    void cleanup()
    {
        form.reset();
        Sitzung::abmelden();
        messages.reset();
        db.reset();
    }

    void filters_data()
    {
        QTest::addColumn<int>("von");          // days before today; -1 keeps the default
        QTest::addColumn<int>("bis");
        QTest::addColumn<QString>("mitarbeiter");
        QTest::addColumn<QString>("ereignis");
        QTest::addColumn<QStringList>("texte");
        const QString alle = u"alle Mitarbeiter"_s, jedes = u"alle Ereignisse"_s;
        // The default range starts 30 days back, so the entry 40 days old is left out. e6 and e1
        // share a time; e6 was written later, with the higher id, and comes first.
        QTest::newRow("last 30 days, newest first") << -1 << -1 << alle << jedes
            << QStringList{u"e5"_s, u"e6"_s, u"e1"_s, u"e2"_s, u"e7"_s, u"e3"_s};
        QTest::newRow("older entries with an earlier first day") << 45 << 0 << alle << jedes
            << QStringList{u"e5"_s, u"e6"_s, u"e1"_s, u"e2"_s, u"e7"_s, u"e3"_s, u"e4 alt"_s};
        // From and to the same day, one day back: both 10:00 entries of that day are listed.
        QTest::newRow("one day, both ends inclusive") << 1 << 1 << alle << jedes << QStringList{u"e6"_s, u"e1"_s};
        // 45 to 3 days back holds only the entries 3 and 40 days old.
        QTest::newRow("range in the past") << 45 << 3 << alle << jedes << QStringList{u"e3"_s, u"e4 alt"_s};
        // Picks the employee row with the apostrophe; the refused login typed "O'BRIEN" with no id
        // is listed with it, so the typed name matches regardless of letter case.
        QTest::newRow("employee with a quote, and refusals typed with the name")
            << -1 << -1 << u"o'brien"_s << jedes << QStringList{u"e2"_s, u"e3"_s};
        // The entry typed "Verwaltung" matches through its employee id 903, like the old entry.
        QTest::newRow("employee by id, whatever letter case was typed")
            << 45 << 0 << u"verwaltung"_s << jedes << QStringList{u"e1"_s, u"e4 alt"_s};
        QTest::newRow("event") << -1 << -1 << alle << u"Anmeldung abgelehnt"_s << QStringList{u"e2"_s, u"e7"_s};
        QTest::newRow("employee and event") << -1 << -1 << u"pflege"_s << u"Abmeldung"_s << QStringList{u"e6"_s};
        // No match gives an empty list and, by the formula below, the status "0 Einträge".
        QTest::newRow("event nobody had") << 45 << 0 << alle << u"Kennwort geändert"_s << QStringList();
    }

    void filters()
    {
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QString, mitarbeiter);
        QFETCH(QString, ereignis);
        QFETCH(QStringList, texte);
        oeffnen();
        const QDate heute = QDate::currentDate();
        QCOMPARE(form->VonDatum->date(), heute.addDays(-30));
        QCOMPARE(form->BisDatum->date(), heute);
        if (von >= 0)
            datumTippen(form->VonDatum, heute.addDays(-von));
        if (bis >= 0)
            datumTippen(form->BisDatum, heute.addDays(-bis));
        waehlen(form->MitarbeiterCombo, mitarbeiter);
        waehlen(form->EreignisCombo, ereignis);
        QCOMPARE(spalte(4), texte);
        QCOMPARE(form->Statuszeile->currentMessage(),
                 texte.size() == 1 ? u"1 Eintrag"_s : u"%1 Einträge"_s.arg(texte.size()));
        QCOMPARE(messages->texts, QStringList());
    }

    // What each column shows: the stored employee's login name, or the name
    // typed at a refused login.
    void columnsShowTimeNameWorkstationEventText()
    {
        oeffnen();
        QStringList titel;
        for (int c = 0; c < form->ProtokollGrid->model()->columnCount(); ++c)
            titel << form->ProtokollGrid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titel, QStringList({u"Zeitpunkt"_s, u"Mitarbeiter"_s, u"Arbeitsplatz"_s, u"Ereignis"_s, u"Text"_s}));
        const QDate heute = QDate::currentDate();
        // The newest entry, today at 00:00:01, shows its date as day.month.year and the time with
        // seconds.
        QCOMPARE(spalte(0).first(), heute.toString(u"dd.MM.yyyy"_s) + u" 00:00:01"_s);
        // Entries with an id show the employee's stored login name, so "Verwaltung" appears as
        // "verwaltung"; refusals show the name as typed.
        QCOMPARE(spalte(1), QStringList({u"pflege"_s, u"pflege"_s, u"verwaltung"_s, u"O'BRIEN"_s, u"niemand"_s,
                                         u"o'brien"_s}));
        QCOMPARE(spalte(2).first(), u"station-2"_s);
        QCOMPARE(spalte(3).first(), u"Pflegeplan gedruckt"_s);
        QStringList boxen;
        for (int i = 0; i < form->EreignisCombo->count(); ++i)
            boxen << form->EreignisCombo->itemText(i);
        // "alle Ereignisse" first, then every event text in the order Protokoll gives them.
        QCOMPARE(boxen, QStringList{u"alle Ereignisse"_s} + Protokoll::Ereignistexte());
        QCOMPARE(form->MitarbeiterCombo->itemText(0), u"alle Mitarbeiter"_s);
        // One entry for all employees plus one per row of tbl_mitarbeiter.
        QCOMPARE(form->MitarbeiterCombo->count(), 1 + int(TestDatabases::scalar(*db->care,
                                                                                u"select count(*) from tbl_mitarbeiter"_s).toInt()));
    }

    // A first day after the last is refused where the count stands, and
    // the list stays as it was.
    void rangeTurnedAroundIsRefused()
    {
        oeffnen();
        const QStringList vorher = spalte(4);
        // Tomorrow as first day lies after the default last day, today.
        datumTippen(form->VonDatum, QDate::currentDate().addDays(1));
        QCOMPARE(spalte(4), vorher);
        QVERIFY2(form->Statuszeile->currentMessage().contains(u"Zeitraum"_s), qPrintable(form->Statuszeile->currentMessage()));
        // Refused in the status line only: no message is shown.
        QCOMPARE(messages->texts, QStringList());
    }

    // The export writes the list as it is shown, filtered and newest first.
    void exportWritesTheListAsShown()
    {
        QTemporaryDir home;
        const QByteArray alt = qgetenv("HOME");
        const QByteArray altConfig = qgetenv("XDG_CONFIG_HOME");
        // Restores both variables on every exit, including a failed check; isNull tells an unset
        // variable from an empty one.
        const auto zurueck = qScopeGuard([&] {
            qputenv("HOME", alt);
            if (altConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", altConfig);
        });
        // A temporary home with XDG_CONFIG_HOME unset keeps the export's files and settings out of
        // the real user's directories.
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        // Records the URLs the export opens on the desktop instead of opening them.
        RecordingDesktop desktop;
        oeffnen();
        waehlen(form->EreignisCombo, u"Anmeldung abgelehnt"_s);
        QTest::mouseClick(form->ListenExcelExportBtn, Qt::LeftButton);
        QCOMPARE(messages->texts, QStringList());
        // Exactly one file is opened after the export.
        QCOMPARE(desktop.urls.size(), 1);
        const QMap<QString, QString> z = zellen(desktop.urls.first().toLocalFile());
        // Title in A1, column headings in row 3, entries from row 4.
        QCOMPARE(z.value(u"A1"_s), u"Aktuelle Protokoll-Liste"_s);
        QCOMPARE(QStringList({z.value(u"A3"_s), z.value(u"B3"_s), z.value(u"E3"_s)}),
                 QStringList({u"Zeitpunkt"_s, u"Mitarbeiter"_s, u"Text"_s}));
        // Only the two refused logins are exported, newest first, with the typed names.
        QCOMPARE(QStringList({z.value(u"B4"_s), z.value(u"E4"_s), z.value(u"B5"_s), z.value(u"E5"_s)}),
                 QStringList({u"O'BRIEN"_s, u"e2"_s, u"niemand"_s, u"e7"_s}));
        // No sixth row, so nothing beyond the filtered list was written.
        QVERIFY(!z.contains(u"A6"_s));
    }

    // Reached with the keyboard and named for a screen reader; fits a
    // screen 768 pixels high.
    void keyboardAndScreen()
    {
        oeffnen();
        const QList<std::pair<Qt::Key, QWidget *>> kuerzel = {{Qt::Key_V, form->VonDatum},
                                                              {Qt::Key_B, form->BisDatum},
                                                              {Qt::Key_M, form->MitarbeiterCombo},
                                                              {Qt::Key_E, form->EreignisCombo}};
        for (const auto &[taste, ziel] : kuerzel) {
            // Alt with the letter must move focus to its filter, and that filter must have an
            // accessible name.
            QTest::keyClick(form.get(), taste, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), ziel);
            QVERIFY(!ziel->accessibleName().isEmpty());
        }
        form->ProtokollGrid->setFocus();
        QTRY_VERIFY(form->ProtokollGrid->hasFocus());
        // Tab leaves the grid and goes on to the export button instead of staying inside the grid.
        QTest::keyClick(form->ProtokollGrid, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), form->ListenExcelExportBtn);
        QCOMPARE(form->windowTitle(), u"Vandrel - Protokoll"_s);

        TProtokollForm klein(db->care.get());
        // A separate window scaled for a screen 768 pixels high must fit 1024 by 768 and still not
        // be smaller than its minimum size hint.
        WindowRule::scale(&klein, 768);
        QVERIFY(klein.width() <= 1024 && klein.height() <= 768);
        QVERIFY(klein.minimumSizeHint().width() <= klein.width());
        QVERIFY(klein.minimumSizeHint().height() <= klein.height());
    }

    // Only the administration opens the log, whoever asks.
    void onlyAdministrationOpensIt_data()
    {
        QTest::addColumn<int>("rolle");
        QTest::newRow("Pflege") << int(Rolle::Pflege);
        QTest::newRow("Pflegeleitung") << int(Rolle::Pflegeleitung);
    }

    void onlyAdministrationOpensIt()
    {
        QFETCH(int, rolle);
        Sitzung::anmelden({901, u"pflege"_s, Rolle(rolle)});
        // The constructor throws for this role, and again with no one logged in at all.
        QVERIFY_THROWS_EXCEPTION(Exception, TProtokollForm(db->care.get()));
        Sitzung::abmelden();
        QVERIFY_THROWS_EXCEPTION(Exception, TProtokollForm(db->care.get()));
    }
};

QTEST_MAIN(tst_ProtokollFenster)
#include "tst_protokollfenster.moc"
