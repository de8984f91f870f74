/*
 * Tests the printed care plan of the care-planning window, one test function per behaviour. Each
 * test builds a PlanDruck fixture: test databases loaded from fixture SQL, a data module, and the
 * planning window, with printer output redirected into a PDF file. Tests either click the window's
 * preview and print buttons or call the report window directly. They then read the result back
 * through pdfinfo and pdftotext, the preview's document dump, the messages caught by
 * RecordingMessages, and the log rows returned by Protokollzeilen. Tests that check log entries
 * also create an Angemeldet, so a user is logged in while the plan goes out.
 */
#include "Datenmodulfrm.h"
#include "Klientenvandrelfrm.h"
#include "Sitzung.h"
#include "Vandreldruckfrm.h"
#include "dataset.h"
#include "exception.h"
#include "protokollzeilen.h"
#include "recordingmessages.h"
#include "report.h"
#include "reportdocument.h"
#include "reportpreview.h"
#include "reportprinter.h"
#include "scripteddialogs.h"
#include "testdatabases.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Separator line of 50 dashes, matched in the page text; the long-section test expects exactly
// three of them in the whole document.
const QString trenner(50, u'-');

// Runs an external tool and returns its standard output; a timeout after 30 s or a non-zero exit
// returns a marker text carrying the tool's stderr instead, so later contains and regex checks
// fail visibly rather than aborting the test.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" line that pdfinfo prints; if the tool failed or the line is missing, the
// result is -1, which makes any QCOMPARE on the page count fail.
int pageCount(const QString &pdf)
{
    const QString info = run(u"pdfinfo"_s, {pdf});
    const auto m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The page footer's "Seite" with the page's number.
bool seitenzahl(const QString &text, int seite)
{
    // The number must be followed directly by a line break, so page 1 does not match a footer
    // reading "Seite 12".
    return QRegularExpression(u"Seite +%1\\n"_s.arg(seite)).match(text).hasMatch();
}

// The -layout option keeps the columns in place, so indexOf comparisons inside one column reflect
// top-to-bottom order; -f and -l with the same number extract one page, and "-" sends it to
// stdout.
QString pageText(const QString &pdf, int page)
{
    return run(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf,
                                u"-"_s});
}

// The care-planning window on a small plan, printing into a PDF file.
struct PlanDruck
{
    // Members are destroyed in reverse order, so the window goes first, then the data module, then
    // the databases it uses.
    TestDatabases db;
    std::unique_ptr<TDatenModul> modul;
    std::unique_ptr<TKlientenVandrelForm> form;
    RecordingMessages messages;
    // The staff id the planning window asks for through the lambda at print time; tests may change
    // it after construction, as authorAndDepartmentLine does.
    qint32 benutzer = 1;
    // Path inside the test databases' directory that printer output is written to.
    QString pdf;

    PlanDruck()
    {
        // Fixture data is loaded before the module and window are built, so their queries see it.
        TestDatabases::runFile(*db.catalogue, QStringLiteral(VANDREL_FIXTURES "/plan_katalog.sql"));
        TestDatabases::runFile(*db.care, QStringLiteral(VANDREL_FIXTURES "/plan_pflege.sql"));
        TestDatabases::followKeys(*db.catalogue, {u"tbl_aktivitaeten_gruppen"_s});
        TestDatabases::followKeys(*db.care, {u"tbl_abteilungen"_s, u"tbl_klienten_stamm"_s});
        modul = std::make_unique<TDatenModul>(db.care.get(), db.catalogue.get());
        // The lambda reads benutzer on each call, not once when the window is built.
        form = std::make_unique<TKlientenVandrelForm>(db.care.get(), db.catalogue.get(), [this] { return benutzer; },
                                                      1024);
        pdf = db.dir.filePath(u"plan.pdf"_s);
        // Redirects printing into the PDF file; the destructor clears it again so tests that
        // follow see no output file.
        ReportPrinter::setOutputFile(pdf);
    }
    ~PlanDruck() { ReportPrinter::setOutputFile(QString()); }

    // Prints the client's plan with the window's print button.
    void drucken(int klient)
    {
        form->show();
        // Makes the client the current row of the client list, which the print button then reports
        // on.
        QVERIFY(form->findChild<Dataset *>(u"qry_klienten"_s)->locate(u"klient_id"_s, klient));
        // Removes a PDF from an earlier print so the checks cannot pass on a stale file.
        QFile::remove(pdf);
        QTest::mouseClick(form->findChild<QPushButton *>(u"Button2"_s), Qt::LeftButton);
    }

    // Opens the preview of the client's plan with the window's preview button.
    ReportPreview *vorschau(int klient)
    {
        form->show();
        // Returns nullptr when the client is not in the list; callers QVERIFY the result.
        if (!form->findChild<Dataset *>(u"qry_klienten"_s)->locate(u"klient_id"_s, klient))
            return nullptr;
        QTest::mouseClick(form->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        // The preview belongs to the report window's Bericht, reached through the global
        // VandrelDruckForm.
        return VandrelDruckForm->Bericht->previewWindow();
    }
};

// The logged-in employee for the log's entries, for one test.
struct Angemeldet
{
    // Logs in staff id 1 under the name "admin"; the log rows compared with Protokollzeilen(...,
    // true) end in "admin|1". The destructor logs out, so no session carries over into the next
    // test.
    Angemeldet() { Sitzung::anmelden(Benutzer{1, u"admin"_s, Rolle::Pflege}); }
    ~Angemeldet() { Sitzung::abmelden(); }
};

} // namespace

class tst_VandrelDruck : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs every test function once for each global data row added here.
    void initTestCase_data() { TestBackends::addRows(); }
    void sectionsFollowTheCareModelOneGroupPerPage();
    void authorAndDepartmentLine_data();
    void authorAndDepartmentLine();
    void clientWithoutProblemsGetsHeaderAndFooterOnly();
    void reviewMonthStaysEmptyWithoutAReviewDate();
    void longSectionContinuesUnderTheRepeatedGroupName();
    void previewButtonOpensOnePreview();
    void previewRequestForAnotherClientShowsThatClient();
    void emptyClientListPrintsNothing();
    void printingWithoutPrinterSaysSo();
    void reportWindowLivesWithThePlanningWindow();
    void missingOrganisationDataStopsTheReport();
    void outputsAreLoggedByTheClientsIdOnly_data();
    void outputsAreLoggedByTheClientsIdOnly();
    void outputsThatFailOrAreCancelledLogNothing_data();
    void outputsThatFailOrAreCancelledLogNothing();
    void previewLogsTheClientItShows();
    void entryThatCannotBeWrittenIsReported();
};

void tst_VandrelDruck::sectionsFollowTheCareModelOneGroupPerPage()
{
    PlanDruck t;
    // The second print of the same window must look like the first.
    t.drucken(1);
    t.drucken(1);
    QVERIFY(t.messages.texts.isEmpty());
    QCOMPARE(pageCount(t.pdf), 3);
    // pdfinfo reports the page as 842 wide and 595 high, so the plan is printed in landscape.
    QVERIFY(run(u"pdfinfo"_s, {t.pdf}).contains(u"842 x 595 pts"_s));

    const QStringList gruppen{u"Kommunizieren"_s, u"Sich pflegen"_s, u"Essen und trinken"_s};
    // Each of the three pages carries the full header and footer, and a page number that matches
    // its own position.
    for (int seite = 1; seite <= 3; ++seite) {
        const QString text = pageText(t.pdf, seite);
        for (const QString &kopf : {u"Pflegedienst Sonnenhof"_s, u"Vandrel"_s, u"Name : Frau Hedwig Lindner"_s,
                                    u"Geburtsdatum : 17.05.1931"_s, u"Gedruckt am"_s, u"Erstellt von :"_s,
                                    u"Pflegeplanung Administrator"_s, u"Tagespflege"_s, u"Probleme /"_s,
                                    u"Ressourcen"_s, u"Prüfen"_s, u"Maßnahmen"_s, u"Evaluationen"_s, trenner,
                                    u"Erstellt mit Vandrel Tessaro"_s})
            QVERIFY2(text.contains(kopf), qPrintable(u"Seite %1 ohne \"%2\":\n%3"_s.arg(seite).arg(kopf, text)));
        QVERIFY(seitenzahl(text, seite));
        // The review month is wider than its column and stands in two lines there.
        QVERIFY(QRegularExpression(u"03 /.*\\n.* 2012"_s).match(text).hasMatch());
        // The section's own heading, and no repeated group name above it.
        QCOMPARE(text.count(gruppen[seite - 1]), 1);
        // Only the section's own group appears on a page; the other two group names must be
        // absent.
        for (const QString &andere : gruppen)
            QVERIFY(andere == gruppen[seite - 1] || !text.contains(andere));
    }
    const QString seite1 = pageText(t.pdf, 1);
    QVERIFY(seite1.indexOf(u"- Frau Lindner hört schlecht."_s) < seite1.indexOf(u"- Frau Lindner spricht leise."_s));
    // Every column follows the entries' positions.
    QVERIFY(seite1.indexOf(u"- Verständigung ist gesichert."_s) < seite1.indexOf(u"- Hört im Gespräch gut zu."_s));
    QVERIFY(seite1.indexOf(u"- Hörgerät morgens einsetzen."_s) < seite1.indexOf(u"- Deutlich und langsam sprechen."_s));
    // The short sign stands in the goals' and the measures' column, and in
    // the evaluations' column only where there are evaluations.
    QCOMPARE(seite1.count(u"ADM"_s), 2);
    const QString seite2 = pageText(t.pdf, 2);
    QCOMPARE(seite2.count(u"ADM"_s), 3);
    // The separator sits above the first resource, so the table body starts under it.
    QVERIFY(seite2.indexOf(trenner) < seite2.indexOf(u"- Cremt das Gesicht selbst ein."_s));
    QVERIFY(seite2.indexOf(u"- Cremt das Gesicht selbst ein."_s) < seite2.indexOf(u"- Wäscht die Hände selbst."_s));
    QVERIFY(seite2.indexOf(u"- Haut ist weniger"_s) >= 0 && seite2.indexOf(u"- Haut ist weniger"_s) < seite2.indexOf(u"- Juckreiz"_s));
    // Two neighbouring groups of one name form one section with the entries of the first.
    const QString seite3 = pageText(t.pdf, 3);
    // The first of the two same-named groups supplies the entries, so "Trinkt zu wenig." is shown
    // and "Isst zu wenig." is not.
    QVERIFY(seite3.contains(u"- Trinkt zu wenig."_s));
    QVERIFY(!seite3.contains(u"Isst zu wenig."_s));
    const QString alles = run(u"pdftotext"_s, {t.pdf, u"-"_s});
    // Groups that are not in the care model, and their entries, must not appear anywhere in the
    // document.
    for (const QString &fehlt : {u"Sich bewegen"_s, u"Geht mit Rollator"_s, u"Nicht im Pflegemodell"_s,
                                 u"Vitale Funktionen"_s, u"Sich kleiden"_s})
        QVERIFY2(!alles.contains(fehlt), qPrintable(fehlt));
}

void tst_VandrelDruck::authorAndDepartmentLine_data()
{
    QTest::addColumn<qint32>("benutzer");
    QTest::addColumn<QString>("parameter");   // empty: no parameter row
    QTest::addColumn<QString>("autor");
    QTest::addColumn<QString>("hdz");
    QTest::addColumn<bool>("abteilung");

    // Each row sets the staff id, the AbteilungenAnzeigen value, the author name and short sign
    // expected, and whether the department "Tagespflege" is shown.
    QTest::newRow("known user, department shown") << 1 << u"ja"_s << u"Pflegeplanung Administrator"_s << u"ADM"_s << true;
    // Staff id 99 has no staff record, so the author line shows these placeholder texts.
    QTest::newRow("user missing from the staff") << 99 << u"ja"_s << u"MA-ID-FEHLER"_s << u"???"_s << true;
    QTest::newRow("department switched off") << 1 << u"nein"_s << u"Pflegeplanung Administrator"_s << u"ADM"_s << false;
    // Only the exact lowercase "ja" turns the department on; "Ja" counts as off.
    QTest::newRow("other value than ja") << 1 << u"Ja"_s << u"Pflegeplanung Administrator"_s << u"ADM"_s << false;
    // With no parameter row at all, the department is shown.
    QTest::newRow("parameter row missing") << 1 << QString() << u"Pflegeplanung Administrator"_s << u"ADM"_s << true;
}

void tst_VandrelDruck::authorAndDepartmentLine()
{
    QFETCH(qint32, benutzer);
    QFETCH(QString, parameter);
    QFETCH(QString, autor);
    QFETCH(QString, hdz);
    QFETCH(bool, abteilung);

    PlanDruck t;
    t.benutzer = benutzer;
    // An empty parameter column means the row is deleted rather than updated.
    if (parameter.isEmpty())
        TestDatabases::run(*t.db.care, u"delete from tbl_parameter where param_name = 'AbteilungenAnzeigen'"_s);
    else
        TestDatabases::run(*t.db.care, u"update tbl_parameter set param_wert_1 = '%1' where param_name = 'AbteilungenAnzeigen'"_s.arg(parameter));
    t.drucken(1);
    const QString text = pageText(t.pdf, 1);
    QVERIFY2(text.contains(autor), qPrintable(text));
    // On page 1 the short sign stands in the goals' and the measures' column only, hence two.
    QCOMPARE(text.count(hdz), 2);
    QCOMPARE(text.contains(u"Tagespflege"_s), abteilung);
}

void tst_VandrelDruck::clientWithoutProblemsGetsHeaderAndFooterOnly()
{
    PlanDruck t;
    // Client 2 has no problems, so the plan is one page with header and footer but no table.
    t.drucken(2);
    QCOMPARE(pageCount(t.pdf), 1);
    const QString text = pageText(t.pdf, 1);
    QVERIFY(text.contains(u"Name : Herr Walter Brandt"_s));
    QVERIFY(seitenzahl(text, 1));
    QVERIFY(text.contains(u"Erstellt mit Vandrel Tessaro"_s));
    QVERIFY(!text.contains(u"Probleme"_s));
    QVERIFY(!text.contains(u"1899"_s));
}

void tst_VandrelDruck::reviewMonthStaysEmptyWithoutAReviewDate()
{
    PlanDruck t;
    // Client 3 has no review date, so no "dd /" month text may appear anywhere on the page.
    t.drucken(3);
    QCOMPARE(pageCount(t.pdf), 1);
    const QString text = pageText(t.pdf, 1);
    QVERIFY(text.contains(u"- Frau Berg hört schlecht."_s));
    QCOMPARE(text.count(u"ADM"_s), 2);
    QVERIFY(!QRegularExpression(u"\\d\\d /"_s).match(text).hasMatch());
    QVERIFY(!text.contains(u"1899"_s));
}

void tst_VandrelDruck::longSectionContinuesUnderTheRepeatedGroupName()
{
    PlanDruck t;
    QStringList werte;
    // Adds 40 problems to group 1 for client 1; %1 fills both the problem id and the position with
    // 100+i, and %2 pads i to two digits, e.g. i=7 gives "Problem 07".
    for (int i = 1; i <= 40; ++i)
        werte << u"(1, %1, 1, %1, 'Problem %2 mit einer längeren Beschreibung, die in der schmalen Spalte "
                  "über mehrere Zeilen umbricht und so den Abschnitt wachsen lässt')"_s
                     .arg(100 + i)
                     .arg(i, 2, 10, QChar(u'0'));
    TestDatabases::run(*t.db.care, u"insert into tbl_klienten_probleme (klientprob_klient_id, klientprob_problem_id, "
                                   "klientprob_aktivitaeten_gruppe, klientprob_problem_pos, "
                                   "klientprob_problem_bezeichnung) values "_s + werte.join(u", "_s));
    t.drucken(1);
    const int seiten = pageCount(t.pdf);
    // The long first section pushes the plan past one page per group.
    QVERIFY2(seiten > 3, qPrintable(QString::number(seiten)));
    const QString seite2 = pageText(t.pdf, 2);
    // The group's name is repeated under the page header, and the table goes on.
    QCOMPARE(seite2.count(u"Kommunizieren"_s), 1);
    // On the continuation page the group name stands once, below the repeated page header.
    QVERIFY(seite2.indexOf(u"Erstellt von :"_s) < seite2.indexOf(u"Kommunizieren"_s));
    QVERIFY(seitenzahl(seite2, 2));
    const QString alles = run(u"pdftotext"_s, {t.pdf, u"-"_s});
    // Each problem is printed exactly once, so nothing is lost or duplicated across the page
    // break.
    for (int i = 1; i <= 40; ++i)
        QCOMPARE(alles.count(u"- Problem %1 mit"_s.arg(i, 2, 10, QChar(u'0'))), 1);
    // Three sections give three separators; continuation pages do not repeat it.
    QCOMPARE(alles.count(trenner), 3);
}

void tst_VandrelDruck::previewButtonOpensOnePreview()
{
    PlanDruck t;
    t.form->show();
    QVERIFY(t.form->findChild<Dataset *>(u"qry_klienten"_s)->locate(u"klient_id"_s, 1));
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
    QVERIFY(VandrelDruckForm);
    ReportPreview *preview = VandrelDruckForm->Bericht->previewWindow();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowTitle(), u"Vandrel - Vorschau"_s);
    // The preview opens at a fixed 1000 x 750 size and 100 % zoom.
    QCOMPARE(preview->size(), QSize(1000, 750));
    QCOMPARE(preview->zoomPercent(), 100);
    QCOMPARE(preview->document().pageCount(), 3);
    // The report window itself stays hidden; only the preview is shown.
    QVERIFY(!VandrelDruckForm->isVisible());

    // A second click must reuse the open preview: one visible preview, and the same object as
    // before.
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
    int previews = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        previews += qobject_cast<ReportPreview *>(w) && w->isVisible();
    QCOMPARE(previews, 1);
    QCOMPARE(VandrelDruckForm->Bericht->previewWindow(), preview);
    QVERIFY(t.messages.texts.isEmpty());
}

void tst_VandrelDruck::previewRequestForAnotherClientShowsThatClient()
{
    PlanDruck t;
    t.form->show();
    QVERIFY(t.form->findChild<Dataset *>(u"qry_klienten"_s)->locate(u"klient_id"_s, 1));
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
    ReportPreview *preview = VandrelDruckForm->Bericht->previewWindow();
    QVERIFY(preview);
    QVERIFY(preview->document().dump().contains(u"Frau Hedwig Lindner"_s));
    // Pages are counted from zero, so the last of three pages is page 2.
    QTest::mouseClick(preview->LetzteSeiteBtn, Qt::LeftButton);
    QCOMPARE(preview->currentPage(), 2);

    // The preview stays open while the user looks for another client.
    QTest::keyClicks(t.form->findChild<QLineEdit *>(u"NameSuchEdit"_s), u"Berg"_s);
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"SuchBtn"_s), Qt::LeftButton);
    QCOMPARE(t.form->findChild<Dataset *>(u"qry_klienten"_s)->asInteger(u"klient_id"_s), 3);
    // A preview request for another client replaces the content of the open preview rather than
    // opening a second one.
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);

    QList<ReportPreview *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<ReportPreview *>(w); p && p->isVisible())
            shown << p;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0], VandrelDruckForm->Bericht->previewWindow());
    const ReportDocument &plan = shown[0]->document();
    QCOMPARE(plan.pageCount(), 1);
    // The new content starts again at the first page.
    QCOMPARE(shown[0]->currentPage(), 0);
    const QString texte = plan.dump();
    QVERIFY2(texte.contains(u"Frau Erna Berg"_s), qPrintable(texte));
    QVERIFY2(texte.contains(u"- Frau Berg hört schlecht."_s), qPrintable(texte));
    QVERIFY2(!texte.contains(u"Lindner"_s), qPrintable(texte));
    QVERIFY(t.messages.texts.isEmpty());
}

void tst_VandrelDruck::emptyClientListPrintsNothing()
{
    PlanDruck t;
    t.form->show();
    QTest::keyClicks(t.form->findChild<QLineEdit *>(u"NameSuchEdit"_s), u"Niemand"_s);
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"SuchBtn"_s), Qt::LeftButton);
    QVERIFY(t.form->findChild<Dataset *>(u"qry_klienten"_s)->isEmpty());
    // Both buttons are clicked with an empty list; each must refuse with a message, giving two
    // messages in total.
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
    QTest::mouseClick(t.form->findChild<QPushButton *>(u"Button2"_s), Qt::LeftButton);
    QCOMPARE(t.messages.texts.size(), 2);
    QVERIFY(t.messages.texts[0].startsWith(u"Es ist kein Klient ausgewählt!"_s));
    // Neither a preview nor an output file may result.
    QVERIFY(!VandrelDruckForm->Bericht->previewWindow());
    QVERIFY(!QFile::exists(t.pdf));
}

void tst_VandrelDruck::printingWithoutPrinterSaysSo()
{
    PlanDruck t;
    // The output file is cleared before the printer check; the test is skipped on a machine with a
    // default printer, because the print would then go to that printer.
    ReportPrinter::setOutputFile(QString());
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a printer.");
    t.drucken(1);
    QCOMPARE(t.messages.texts.size(), 1);
    QVERIFY(t.messages.texts[0].startsWith(u"Es ist kein Drucker eingerichtet!"_s));
    QVERIFY(!QFile::exists(t.pdf));
}

void tst_VandrelDruck::reportWindowLivesWithThePlanningWindow()
{
    PlanDruck t;
    QVERIFY(VandrelDruckForm);
    // The report window is a child of the planning window and is built with it.
    QCOMPARE(VandrelDruckForm->parent(), t.form.get());
    QCOMPARE(VandrelDruckForm->windowTitle(), u"Vandrel - drucken ..."_s);
    // Destroying the planning window takes the report window with it, and the global then reads
    // null.
    t.form.reset();
    QVERIFY(!VandrelDruckForm);
}

void tst_VandrelDruck::missingOrganisationDataStopsTheReport()
{
    PlanDruck t;
    // Without organisation data the report must not run.
    TestDatabases::run(*t.db.catalogue, u"delete from tbl_org_parameter"_s);
    QVERIFY(t.form->findChild<Dataset *>(u"qry_klienten"_s)->locate(u"klient_id"_s, 1));
    // A Klient with only its id set is enough to prepare the report; the groups' query SQL is
    // taken from the planning window.
    TVandrelDruckForm::Klient klient;
    klient.klient_id = 1;
    VandrelDruckForm->BerichtVorbereiten(klient, t.form->findChild<Dataset *>(u"qry_aktivitaeten_gruppen"_s)->sql(), 1);
    try {
        VandrelDruckForm->Bericht->run();
        // Reached only if run() returns normally instead of throwing.
        QFAIL("Der Bericht lief ohne Organisationsdaten.");
    } catch (const Exception &e) {
        QCOMPARE(e.message(), u"Schwerwiegender Fehler, bitte bei Programm-Hersteller melden"_s);
    }
}

// Each plan that goes out, by the print button or from the preview, on paper
// or as PDF, is logged by the client's id and nothing else of the client; a
// saved PDF is the user's alone even where new files are open to all.
void tst_VandrelDruck::outputsAreLoggedByTheClientsIdOnly_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("eintrag");
    // Each row names the button used and the single log row expected.
    QTest::newRow("print button") << u"Button2"_s << u"Pflegeplan gedruckt|Klient Nr. 1|admin|1"_s;
    QTest::newRow("printed from the preview") << u"DruckenBtn"_s << u"Pflegeplan gedruckt|Klient Nr. 1|admin|1"_s;
    QTest::newRow("PDF from the preview") << u"PdfSpeichernBtn"_s << u"Pflegeplan als PDF|Klient Nr. 1|admin|1"_s;
}

void tst_VandrelDruck::outputsAreLoggedByTheClientsIdOnly()
{
    QFETCH(QString, weg);
    QFETCH(QString, eintrag);
    PlanDruck t;
    Angemeldet angemeldet;
    ScriptedDialogs dialogs;
    // File name that the scripted save dialog returns for the PDF.
    const QString gespeichert = t.db.dir.filePath(u"Pflegeplanung Lindner.pdf"_s);
    dialogs.files << gespeichert;
    // With umask 0, new files would get all permission bits, so the check below proves the saved
    // PDF is restricted to its owner on its own; the scope guard restores the old umask even when
    // a check returns early.
    const mode_t umaskBefore = umask(0);
    const auto restore = qScopeGuard([umaskBefore] { umask(umaskBefore); });

    if (weg == u"Button2"_s) {
        t.drucken(1);
    } else {
        ReportPreview *preview = t.vorschau(1);
        QVERIFY(preview);
        QTest::mouseClick(weg == u"DruckenBtn"_s ? preview->DruckenBtn : preview->PdfSpeichernBtn, Qt::LeftButton);
    }

    QCOMPARE(t.messages.texts, QStringList());
    // Exactly one log row, holding the client's number, the user name and the staff id, and no
    // name of the client.
    QCOMPARE(Protokollzeilen(*t.db.care, true), QStringList{eintrag});
    const QString datei = weg == u"PdfSpeichernBtn"_s ? gespeichert : t.pdf;
    QCOMPARE(pageCount(datei), 3);
    if (weg == u"PdfSpeichernBtn"_s) {
        QCOMPARE(QFileInfo(gespeichert).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
}

void tst_VandrelDruck::outputsThatFailOrAreCancelledLogNothing_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("meldungen");
    // Each row names the button, the file the save dialog returns (empty for none), and the number
    // of messages expected.
    QTest::newRow("print button without printer") << u"Button2"_s << QString() << 1;
    QTest::newRow("preview without printer") << u"DruckenBtn"_s << QString() << 1;
    // With no file scripted, the dialog counts as cancelled, and that passes without a message.
    QTest::newRow("PDF dialog cancelled") << u"PdfSpeichernBtn"_s << QString() << 0;
    // A folder that does not exist makes writing the PDF fail with one message.
    QTest::newRow("PDF into a missing folder") << u"PdfSpeichernBtn"_s << u"fehlt/plan.pdf"_s << 1;
}

void tst_VandrelDruck::outputsThatFailOrAreCancelledLogNothing()
{
    QFETCH(QString, weg);
    QFETCH(QString, datei);
    QFETCH(int, meldungen);
    PlanDruck t;
    Angemeldet angemeldet;
    ScriptedDialogs dialogs;
    if (!datei.isEmpty())
        dialogs.files << t.db.dir.filePath(datei);
    // The printer paths need a machine without a printer, and the output file is cleared so the
    // print really fails.
    if (weg != u"PdfSpeichernBtn"_s) {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("This machine has a printer.");
        ReportPrinter::setOutputFile(QString());
    }

    if (weg == u"Button2"_s) {
        t.drucken(1);
    } else {
        ReportPreview *preview = t.vorschau(1);
        QVERIFY(preview);
        QTest::mouseClick(weg == u"DruckenBtn"_s ? preview->DruckenBtn : preview->PdfSpeichernBtn, Qt::LeftButton);
    }

    QCOMPARE(t.messages.texts.size(), meldungen);
    // No log row may be written for output that failed or was cancelled.
    QCOMPARE(Protokollzeilen(*t.db.care), QStringList());
}

// The preview keeps the client of the plan it shows: printed from there
// after another client's plan went to the printer, it logs its own client.
void tst_VandrelDruck::previewLogsTheClientItShows()
{
    PlanDruck t;
    Angemeldet angemeldet;
    ReportPreview *preview = t.vorschau(1);
    QVERIFY(preview);
    // The print button prints client 3 while the preview still holds client 1's plan.
    t.drucken(3);
    QVERIFY(preview->document().dump().contains(u"Lindner"_s));

    QTest::mouseClick(preview->DruckenBtn, Qt::LeftButton);

    QCOMPARE(t.messages.texts, QStringList());
    // Rows come in the order they were written: client 3 from the print button first, then client
    // 1 from the preview.
    QCOMPARE(Protokollzeilen(*t.db.care),
             (QStringList{u"Pflegeplan gedruckt|Klient Nr. 3"_s, u"Pflegeplan gedruckt|Klient Nr. 1"_s}));
}

// A plan that went out but whose entry cannot be written is not passed
// over in silence.
void tst_VandrelDruck::entryThatCannotBeWrittenIsReported()
{
    PlanDruck t;
    Angemeldet angemeldet;
    // Without the log table, writing the entry fails after the plan has been printed.
    TestDatabases::run(*t.db.care, u"drop table tbl_protokoll"_s);

    t.drucken(1);

    // The plan is still printed in full; the failure shows up as exactly one message.
    QCOMPARE(pageCount(t.pdf), 3);
    QCOMPARE(t.messages.texts.size(), 1);
    QVERIFY2(t.messages.texts[0].startsWith(u"Der Eintrag ins Protokoll kann nicht geschrieben werden"_s),
             qPrintable(t.messages.texts[0]));
}

// The Q_OBJECT class lives in this .cpp file, so its moc output must be included here.
QTEST_MAIN(tst_VandrelDruck)
#include "tst_vandreldruck.moc"
