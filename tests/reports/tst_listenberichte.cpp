/*
 * Checks the four printed master-data lists end to end. Each test fills the care and catalogue
 * test databases through ListenDaten, builds the list form with listenForm on the care connection
 * and runs its report. It then inspects the written PDF through the pdfinfo and pdftotext tools,
 * or the laid-out document's dump, whose "line" entries the helpers turn into millimetre
 * coordinates for ruled lines, column lines and grown blocks. Further tests drive ListeDrucken and
 * its preview window, failures that reach the caller as Exception, and the log rows written once a
 * list is printed or saved. ListenDaten must exist before the form and outlive it, since the form
 * gets only a raw connection pointer.
 */
#include "Abtlistedruckfrm.h"
#include "Aerztelistedruckfrm.h"
#include "Datenmodulfrm.h"
#include "Klientenlistedruckfrm.h"
#include "Mitarbeiterlistedruckfrm.h"
#include "Sitzung.h"
#include "dataset.h"
#include "exception.h"
#include "report.h"
#include "reportoutput.h"
#include "protokollzeilen.h"
#include "recordingmessages.h"
#include "reportpreview.h"
#include "reportprinter.h"
#include "scripteddialogs.h"
#include "testdatabases.h"

#include <QApplication>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Passed as the int "liste" data column; listenForm maps each value to its form, and any value it
// does not know falls to the client list.
enum Liste { Abteilungen, Mitarbeiter, Aerzte, Klienten };

// Written into the catalogue's organisation parameters by ListenDaten; the tests expect it in the
// page header of every printed page.
const QString einrichtung = u"Pflege am Mühlenbach"_s;

// Three departments, employees and doctors, and clients; some employees and
// clients point at a department or family doctor that does not exist.
const QString stammdaten = uR"(
INSERT INTO tbl_abteilungen (abt_id, abt_name, abt_ansprechpartner, abt_strasse, abt_plz, abt_ort,
  abt_telefon_1, abt_mobil_1, abt_fax_1, abt_email_1, abt_bemerkung) VALUES
(1, 'Wohnbereich Sonnenhof', 'Martina Schulz', 'Mühlenweg 12', '32760', 'Hagenbrück',
  '05247 8830-100', '0170 4418200', '05247 8830-190', 'sonnenhof@example.org', 'Erdgeschoss'),
(2, 'Tagespflege', 'Anna Hoffmann', 'Kirchplatz 3', '32760', 'Hagenbrück',
  '05247 51060', '0170 4418203', '05247 51069', 'tagespflege@example.org', NULL),
(3, 'Ambulanter Dienst', 'Sabine Krüger', 'Bahnhofstraße 27', '32760', 'Hagenbrück',
  '05247 51020', '0170 4418202', '05247 51029', 'ambulant@example.org', NULL);
INSERT INTO tbl_mitarbeiter (ma_id, ma_abt, ma_name, ma_vorname, ma_hdz, ma_geburtstag) VALUES
(10, 3, 'Zander', 'Paula', 'PZ', '1980-01-02 00:00:00'),
(11, 2, 'Brandt', 'Jonas', 'JB', '1978-05-14 00:00:00'),
(12, 3, 'Albers', 'Karl', 'KA', NULL),
(13, 99, 'Ohnabteilung', 'Otto', 'OO', NULL);
INSERT INTO tbl_aerzte_stamm (arzt_stamm_id, arzt_stamm_name, arzt_stamm_vorname, arzt_stamm_titel,
  arzt_stamm_fachrichtung, arzt_stamm_geburtstag) VALUES
(1, 'Albrecht', 'Friedrich', 'Dr. med.', 'Allgemeinmedizin', '1960-03-15 00:00:00'),
(2, 'Berger', 'Klara', NULL, 'Innere Medizin', NULL),
(3, 'Adler', 'Hans', 'Dr.', 'Kardiologie', NULL);
INSERT INTO tbl_klienten_stamm (klient_id, klient_abt, klient_name, klient_vorname, klient_hausarzt,
  klient_geburtstag) VALUES
(1, 2, 'Lindner', 'Hedwig', 1, '1931-07-04 00:00:00'),
(2, 1, 'Brandt', 'Walter', 2, NULL),
(3, 1, 'Arnold', 'Erika', 1, NULL),
(4, 99, 'Ohneabteilung', 'Ida', 1, NULL),
(5, 1, 'Ohnehausarzt', 'Emil', NULL, NULL),
(6, 1, 'Fremdarzt', 'Rita', 42, NULL);
)"_s;

// The care and catalogue databases with the data module, as the program has
// them when a master-data window prints its list.
struct ListenDaten
{
    // Owns both connections and the temporary folder whose dir the tests use for their PDF paths.
    TestDatabases db;
    // Created last, in the constructor body, so it only sees databases whose rows are already in
    // place; declared after db, it is destroyed before the connections it was given.
    std::unique_ptr<TDatenModul> modul;

    // The organisation name is set in every case; with mitStammdaten false the care tables keep
    // only what a fresh test database has, which for employees is an administrator without
    // department.
    explicit ListenDaten(bool mitStammdaten)
    {
        TestDatabases::run(*db.catalogue, u"update tbl_org_parameter set org_name = '%1'"_s.arg(einrichtung));
        if (mitStammdaten) {
            // The script holds four INSERT statements; splitSqlScript cuts them apart so each goes
            // to run on its own.
            for (const QString &statement : splitSqlScript(stammdaten))
                TestDatabases::run(*db.care, statement);
            // Called once, after all four tables are filled, with exactly the tables the script
            // wrote.
            TestDatabases::followKeys(*db.care, {u"tbl_abteilungen"_s, u"tbl_mitarbeiter"_s, u"tbl_aerzte_stamm"_s,
                                                 u"tbl_klienten_stamm"_s});
        }
        // The module gets both connections as raw pointers; db keeps ownership.
        modul = std::make_unique<TDatenModul>(db.care.get(), db.catalogue.get());
    }
};

// Takes an int so a QFETCH'd value passes without a cast; the form works on DB, which must outlive
// it.
std::unique_ptr<TListeDruckForm> listenForm(int liste, DbConnection *DB)
{
    switch (liste) {
    case Abteilungen:
        return std::make_unique<TAbtListeDruckForm>(DB);
    case Mitarbeiter:
        return std::make_unique<TMitarbeiterListeDruckForm>(DB);
    case Aerzte:
        return std::make_unique<TAerzteListeDruckForm>(DB);
    default:
        return std::make_unique<TKlientenListeDruckForm>(DB);
    }
}

// Lays the list out over its freshly read query and writes it as a PDF file.
std::shared_ptr<const ReportDocument> alsPdf(TListeDruckForm &form, const QString &datei)
{
    // Closing and reopening makes the query read the tables as they are now, so rows changed after
    // the form was built, or a second call on the same form, are laid out with current data.
    form.abfrage()->close();
    form.abfrage()->open();
    // The document is returned after writing so callers can also check its dump, which keeps
    // sizes, styles and coordinates the PDF text loses.
    auto document = form.Bericht->run();
    ReportOutput::writePdf(*document, datei, u"Liste"_s);
    return document;
}

// Waits at most 30 seconds; a timeout, a failed start or a non-zero exit yields a text in angle
// brackets with the tool's error output instead of an empty string, so an assertion that prints
// the text shows why the tool failed.
QString ausfuehren(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return u"<%1 gescheitert: %2>"_s.arg(programm, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages' text as poppler reads it, one form feed after each page.
QString pdfText(const QString &datei)
{
    // "-layout" keeps the texts of one printed row on one line, in order; "-" sends the text to
    // standard output instead of a file.
    return ausfuehren(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, datei, u"-"_s});
}

// "Pages" and "Page size" (in points, rounded) of the file.
struct PdfInfo
{
    // Both stay at their defaults, 0 pages and an invalid size, when pdfinfo's output lacks the
    // line, for example when the tool failed.
    int seiten = 0;
    QSize punkte;
};

PdfInfo pdfInfo(const QString &datei)
{
    const QString info = ausfuehren(u"pdfinfo"_s, {datei});
    PdfInfo result;
    // MultilineOption lets ^ match at the start of each output line, so only a line that begins
    // with "Pages:" counts.
    const auto seiten = QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption).match(info);
    const auto groesse =
        QRegularExpression(u"^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s, QRegularExpression::MultilineOption)
            .match(info);
    if (seiten.hasMatch())
        result.seiten = seiten.captured(1).toInt();
    if (groesse.hasMatch())
        result.punkte = QSize(qRound(groesse.captured(1).toDouble()), qRound(groesse.captured(2).toDouble()));
    return result;
}

// The lines of one page of a laid-out report: x1, y1, x2, y2 in millimetres.
QList<QLineF> linien(const ReportDocument &document, int seite)
{
    QList<QLineF> result;
    // Matches dump lines of the form "<page> line x1 y1 x2 y2"; the page number is compared as the
    // dump writes it, and the callers ask for page 1.
    static const QRegularExpression zeile(u"^(\\d+) line ([\\d.]+) ([\\d.]+) ([\\d.]+) ([\\d.]+)$"_s,
                                          QRegularExpression::MultilineOption);
    for (const auto &m : zeile.globalMatch(document.dump())) {
        if (m.captured(1).toInt() == seite)
            result << QLineF(m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(),
                             m.captured(5).toDouble());
    }
    return result;
}

bool gleich(double a, double b)
{
    // A tolerance of 0.06 mm: 65.04 and 65.0 count as equal, 65.1 and 65.0 do not.
    return qAbs(a - b) < 0.06;
}

// The ruled lines across the whole printable width (10 to 287 mm).
QList<double> querlinien(const QList<QLineF> &linien)
{
    QList<double> result;
    for (const QLineF &l : linien) {
        // Only horizontal lines from 10 to 287 mm count, so rules that span a single column are
        // left out.
        if (gleich(l.y1(), l.y2()) && gleich(l.x1(), 10) && gleich(l.x2(), 287))
            result << l.y1();
    }
    return result;
}

// The vertical lines at x, as (top, bottom) from the top of the page down.
QList<QPointF> senkrechte(const QList<QLineF> &linien, double x)
{
    QList<QPointF> result;
    for (const QLineF &l : linien) {
        // Only lines whose both ends lie at x; the point holds the line's first y as x() and its
        // second y as y().
        if (gleich(l.x1(), x) && gleich(l.x2(), x))
            result << QPointF(l.y1(), l.y2());
    }
    // Sorted by the first y, so index 0 is the topmost line, the one of the first record block.
    std::sort(result.begin(), result.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return result;
}

// Empty when the texts of folge stand in text in this order; otherwise which
// one is missing or out of place.
QString reihenfolgeFehler(const QString &text, const QStringList &folge)
{
    // Each search starts right after the previous match, so a value listed twice must occur twice;
    // two records showing the same doctor need two occurrences in the text.
    qsizetype ab = 0;
    for (const QString &wert : folge) {
        const qsizetype bei = text.indexOf(wert, ab);
        if (bei < 0)
            return u"\"%1\" fehlt nach \"%2\""_s.arg(wert, text.mid(std::max<qsizetype>(0, ab - 30), 30));
        ab = bei + wert.size();
    }
    return {};
}

QList<ReportPreview *> offeneVorschauen()
{
    QList<ReportPreview *> result;
    // Hidden previews do not count, so a window that was closed but not yet deleted is left out.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *v = qobject_cast<ReportPreview *>(w); v && v->isVisible())
            result << v;
    }
    return result;
}

} // namespace

// The four printed master-data lists as a care organisation gets them on
// paper: their page, headers, captions, the records of their own query and
// the page numbers.
class tst_ListenBerichte : public QObject
{
    Q_OBJECT

private slots:
    // Global data: every test function below runs once for each row TestBackends::addRows adds.
    void initTestCase_data() { TestBackends::addRows(); }
    void listeZeigtKopfSpaltenUndNurDieDatensaetzeIhrerAbfrage_data();
    void listeZeigtKopfSpaltenUndNurDieDatensaetzeIhrerAbfrage();
    void langeBemerkungMachtDenBlockHoeherUndLinienUndRahmenFolgen();
    void vieleDatensaetzeGebenSeitenMitKopfUndNummernAbEins();
    void listeDruckenLiestNeuUndOeffnetEineVorschau_data();
    void listeDruckenLiestNeuUndOeffnetEineVorschau();
    void listeDruckenOhneLesbareDatenOeffnetKeineVorschau_data();
    void listeDruckenOhneLesbareDatenOeffnetKeineVorschau();
    void gedruckteUndGespeicherteListenWerdenProtokolliert_data();
    void gedruckteUndGespeicherteListenWerdenProtokolliert();
};

void tst_ListenBerichte::listeZeigtKopfSpaltenUndNurDieDatensaetzeIhrerAbfrage_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<bool>("mitStammdaten");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("ueberschriften");
    // The number of record blocks the page must show; the ruled and column lines are counted
    // against it.
    QTest::addColumn<int>("datensaetze");
    // In reading order: record by record, upper line before lower line.
    QTest::addColumn<QStringList>("werte");
    // Texts that must not appear anywhere in the page text: records the list's query leaves out.
    QTest::addColumn<QStringList>("fehlen");
    // Texts as the laid-out document holds them: size, style, exact text.
    QTest::addColumn<QStringList>("gesetzt");

    // Column headings of the department list, shared by the filled and the empty case; the
    // employee headings below are shared the same way.
    const QStringList abteilungsKoepfe{u"Abteilung :"_s, u"Ansprechpartner"_s, u"Telefon 1"_s, u"Fax 1"_s,
                                       u"Strasse"_s,     u"PLZ"_s,             u"Ort"_s,       u"Mobil 1"_s,
                                       u"Email 1"_s,     u"Bemerkungen"_s};
    const QStringList mitarbeiterKoepfe{u"Abteilung :"_s, u"Name :"_s,   u"HDZ"_s,     u"Geburtstag"_s,
                                        u"Telefon 1"_s,   u"Fax 1"_s,    u"Vorname :"_s, u"Strasse"_s,
                                        u"PLZ"_s,         u"Ort"_s,      u"Mobil 1"_s, u"Email 1"_s,
                                        u"Bemerkungen"_s};

    // Departments appear in alphabetic order of their names; the values check the first record's
    // upper and lower lines, then the other two names and the last record's remark, address and
    // mobile number.
    QTest::newRow("Abteilungen nach Name")
        << int(Abteilungen) << true << u"aktuelle Abteilungenliste"_s << abteilungsKoepfe << 3
        << QStringList{u"Ambulanter Dienst"_s, u"Sabine Krüger"_s, u"05247 51020"_s, u"Bahnhofstraße 27"_s,
                       u"ambulant@example.org"_s, u"Tagespflege"_s, u"Wohnbereich Sonnenhof"_s, u"Erdgeschoss"_s,
                       u"Mühlenweg 12"_s, u"32760"_s, u"Hagenbrück"_s, u"0170 4418200"_s}
        << QStringList{} << QStringList{u"10.0b \"Ambulanter Dienst\""_s, u"10.0 \"Sabine Krüger\""_s};
    // Employee 13 points at department 99, which does not exist, so three of four employees print;
    // the expected order has the employee of department 2 first, then the two of department 3.
    QTest::newRow("Mitarbeiter ohne Abteilung fehlen")
        << int(Mitarbeiter) << true << u"aktuelle Mitarbeiterliste"_s << mitarbeiterKoepfe << 3
        << QStringList{u"Tagespflege"_s, u"Brandt"_s, u"JB"_s, u"14.05.1978"_s, u"Jonas"_s,
                       u"Albers"_s, u"Karl"_s, u"Zander"_s, u"02.01.1980"_s, u"Paula"_s}
        << QStringList{u"Ohnabteilung"_s} << QStringList{u"10.0b \"Brandt\""_s, u"10.0 \"Jonas\""_s};
    // All three doctors print, ordered by surname; the doctor without title shows no title text.
    QTest::newRow("Aerzte nach Name")
        << int(Aerzte) << true << u"aktuelle Ärzteliste"_s
        << QStringList{u"Name :"_s, u"Titel :"_s, u"Fachrichtung"_s, u"Geburtstag"_s, u"Telefon 1"_s,
                       u"Fax 1"_s, u"Vorname :"_s, u"Strasse"_s, u"PLZ"_s, u"Ort"_s, u"Mobil 1"_s,
                       u"Email 1"_s, u"Bemerkungen"_s}
        << 3
        << QStringList{u"Adler"_s, u"Dr."_s, u"Kardiologie"_s, u"Hans"_s, u"Albrecht"_s, u"Dr. med."_s,
                       u"Allgemeinmedizin"_s, u"15.03.1960"_s, u"Friedrich"_s, u"Berger"_s, u"Innere Medizin"_s,
                       u"Klara"_s}
        << QStringList{} << QStringList{u"10.0b \"Adler\""_s};
    // Of six clients only those with an existing department and family doctor remain: client 4 has
    // department 99, client 5 no doctor and client 6 doctor 42, which does not exist. The doctor
    // column reads title, surname, comma, first name, so the two clients of doctor 1 give the same
    // text twice.
    QTest::newRow("Klienten ohne Abteilung oder Hausarzt fehlen")
        << int(Klienten) << true << u"aktuelle Klientenliste"_s
        << QStringList{u"Abteilung :"_s, u"Name :"_s, u"Geburtstag"_s, u"Hausarzt"_s, u"Telefon 1"_s,
                       u"Fax 1"_s, u"Vorname :"_s, u"Strasse"_s, u"PLZ"_s, u"Ort"_s, u"Mobil 1"_s,
                       u"Email 1"_s, u"Bemerkungen"_s}
        << 3
        << QStringList{u"Arnold"_s, u"Dr. med. Albrecht, Friedrich"_s, u"Erika"_s, u"Brandt"_s,
                       u"Berger, Klara"_s, u"Walter"_s, u"Tagespflege"_s, u"Lindner"_s, u"04.07.1931"_s,
                       u"Dr. med. Albrecht, Friedrich"_s, u"Hedwig"_s}
        << QStringList{u"Ohneabteilung"_s, u"Ohnehausarzt"_s, u"Fremdarzt"_s}
        // A family doctor without title keeps the blank before his name.
        << QStringList{u"10.0b \"Arnold\""_s, u"10.0 \" Berger, Klara\""_s};
    // Without master data the department table is empty: header and column headings still print,
    // with no record block.
    QTest::newRow("Abteilungen leer")
        << int(Abteilungen) << false << u"aktuelle Abteilungenliste"_s << abteilungsKoepfe << 0 << QStringList{}
        << QStringList{} << QStringList{};
    // The administrator of a new database has no department.
    QTest::newRow("Mitarbeiter nur ohne Abteilung")
        << int(Mitarbeiter) << false << u"aktuelle Mitarbeiterliste"_s << mitarbeiterKoepfe << 0
        << QStringList{} << QStringList{u"Administrator"_s} << QStringList{};
}

void tst_ListenBerichte::listeZeigtKopfSpaltenUndNurDieDatensaetzeIhrerAbfrage()
{
    QFETCH(int, liste);
    QFETCH(bool, mitStammdaten);
    QFETCH(QString, titel);
    QFETCH(QStringList, ueberschriften);
    QFETCH(int, datensaetze);
    QFETCH(QStringList, werte);
    QFETCH(QStringList, fehlen);
    QFETCH(QStringList, gesetzt);

    // The data comes first, since the form is built on its care connection.
    ListenDaten daten(mitStammdaten);
    auto form = listenForm(liste, daten.db.care.get());
    const QString datei = daten.db.dir.filePath(u"liste.pdf"_s);
    const auto document = alsPdf(*form, datei);

    const PdfInfo info = pdfInfo(datei);
    // 842 by 595 points is A4 landscape; every case here fits on one page.
    QCOMPARE(info.punkte, QSize(842, 595));
    QCOMPARE(info.seiten, 1);

    const QString text = pdfText(datei);
    // The page header shows the organisation name and the list's title above the column headings.
    QStringList kopf{einrichtung, titel};
    kopf << ueberschriften;
    for (const QString &t : std::as_const(kopf))
        QVERIFY2(text.contains(t), qPrintable(t + u" fehlt in:\n"_s + text));
    // Blanks vary in number because pdftotext's layout mode pads to the printed positions, hence "
    // +" between the words.
    QVERIFY2(text.contains(QRegularExpression(u"gedruckt am +\\d\\d\\.\\d\\d\\.\\d{4} +um +\\d\\d:\\d\\d +Uhr"_s)),
             qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(u"Seite +1\\b"_s)));
    QVERIFY(text.contains(u"Erstellt mit Quendor"_s));
    const QString fehler = reihenfolgeFehler(text, werte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler + u"\n"_s + text));
    // Records left out by the query must leave no trace in the text.
    for (const QString &t : std::as_const(fehlen))
        QVERIFY2(!text.contains(t), qPrintable(t));
    // Sizes and styles exist only in the dump, not in the PDF text.
    const QString dump = document->dump();
    for (const QString &t : std::as_const(gesetzt))
        QVERIFY2(dump.contains(t), qPrintable(t + u" fehlt in:\n"_s + dump));

    // Page header and column header close with a ruled line each, every
    // record block with one more; a list without records has no block.
    const QList<QLineF> l = linien(*document, 1);
    // Two header rules plus one per block: three departments give 5 rules, the empty list 2.
    QCOMPARE(querlinien(l).size(), 2 + datensaetze);
    // Each record block has one column line at 65 mm, the 10 mm margin plus 55 mm, so the count
    // equals the number of blocks.
    QCOMPARE(senkrechte(l, 10 + 55.0).size(), datensaetze);
}

void tst_ListenBerichte::langeBemerkungMachtDenBlockHoeherUndLinienUndRahmenFolgen()
{
    ListenDaten daten(true);
    // Only department 3 gets a remark long enough to wrap; it is the first record because the list
    // is ordered by name.
    TestDatabases::run(*daten.db.care,
                       u"update tbl_abteilungen set abt_bemerkung = 'Bürozeiten Montag bis Freitag von 8:00 bis "
                       "16:00 Uhr, außerhalb dieser Zeiten Rufbereitschaft über das Mobiltelefon der "
                       "diensthabenden Pflegefachkraft' where abt_id = 3"_s);
    // Built after the update; alsPdf reopens the query in any case.
    TAbtListeDruckForm form(daten.db.care.get());
    const auto document = alsPdf(form, daten.db.dir.filePath(u"liste.pdf"_s));

    const QList<QLineF> l = linien(*document, 1);
    // Three blocks, sorted from the top; the first is the grown one.
    const QList<QPointF> erste = senkrechte(l, 10 + 55.0);
    QCOMPARE(erste.size(), 3);
    const double oben = erste[0].x();
    const double unten = erste[0].y();
    // The grown block must be more than 1 mm taller than the 12.7 mm the other blocks keep.
    QVERIFY2(unten - oben > 12.7 + 1, qPrintable(document->dump()));
    // Every column line and both sides of the grown block run down to its
    // bottom rule, and the next record starts there.
    for (double x : {10.0, 10 + 55.0, 10 + 134.4, 10 + 179.9, 10 + 225.7, 287.0}) {
        // x runs over the left frame at 10 mm, the column lines at 65, 144.4, 189.9 and 235.7 mm
        // and the right frame at 287 mm.
        const QList<QPointF> s = senkrechte(l, x);
        const bool reicht = std::any_of(s.begin(), s.end(), [&](QPointF p) {
            return gleich(p.x(), oben) && gleich(p.y(), unten);
        });
        QVERIFY2(reicht, qPrintable(u"Linie bei %1 mm\n"_s.arg(x) + document->dump()));
    }
    const QList<double> regeln = querlinien(l);
    // A full-width rule lies at the grown block's bottom and closes it.
    QVERIFY(std::any_of(regeln.begin(), regeln.end(), [&](double y) { return gleich(y, unten); }));
    // The second block starts where the first ends and keeps its design height of 12.7 mm.
    QVERIFY(gleich(erste[1].x(), unten));
    QVERIFY(gleich(erste[1].y() - erste[1].x(), 12.7));

    // The remark's lines stay inside its block, right of the last column line.
    const QRegularExpression bemerkung(u"^1 text ([\\d.]+) ([\\d.]+) [\\d.]+ ([\\d.]+) 10\\.0 \"(.*)\"$"_s,
                                       QRegularExpression::MultilineOption);
    // The pattern takes page 1 texts whose last number is 10.0 and captures the left x, the top y,
    // the fourth number, added to the top below as the height, and the text; the third number is
    // skipped.
    QStringList zeilen;
    for (const auto &m : bemerkung.globalMatch(document->dump())) {
        // Only texts starting at 237 mm, the remark column, and not below the grown block; this
        // drops the remarks of the other departments.
        if (!gleich(m.captured(1).toDouble(), 10 + 227.0) || m.captured(2).toDouble() > unten)
            continue;
        // Each remark line must end above the block's bottom, within 0.06 mm.
        QVERIFY(m.captured(2).toDouble() + m.captured(3).toDouble() <= unten + 0.06);
        zeilen << m.captured(4);
    }
    // A remark this long must take at least three lines.
    QVERIFY2(zeilen.size() >= 3, qPrintable(zeilen.join(u'|')));
    // Joined with single blanks, the lines give the whole remark back, so wrapping broke only at
    // blanks and lost no word.
    QCOMPARE(zeilen.join(u' '), u"Bürozeiten Montag bis Freitag von 8:00 bis 16:00 Uhr, außerhalb dieser Zeiten "
                                "Rufbereitschaft über das Mobiltelefon der diensthabenden Pflegefachkraft"_s);
}

void tst_ListenBerichte::vieleDatensaetzeGebenSeitenMitKopfUndNummernAbEins()
{
    ListenDaten daten(false);
    QStringList zeilen, namen;
    for (int i = 1; i <= 40; ++i) {
        // Zero-padded numbers, 01 to 40, make alphabetic order equal the insert order, so the
        // names can be checked in sequence.
        namen << u"Abteilung %1"_s.arg(i, 2, 10, QChar(u'0'));
        zeilen << u"('%1')"_s.arg(namen.last());
    }
    // One statement inserts all 40 rows, giving only the name.
    TestDatabases::run(*daten.db.care, u"insert into tbl_abteilungen (abt_name) values "_s + zeilen.join(u", "_s));
    TAbtListeDruckForm form(daten.db.care.get());

    // The second print counts from 1 again.
    const QString datei = daten.db.dir.filePath(u"liste.pdf"_s);
    // Both calls write the same file; the second overwrites the first, and its pages must again
    // number from 1.
    alsPdf(form, datei);
    alsPdf(form, datei);

    const int seiten = pdfInfo(datei).seiten;
    // At least three pages, so numbering past page 2 is checked.
    QVERIFY2(seiten >= 3, qPrintable(QString::number(seiten)));
    const QString text = pdfText(datei);
    // pdftotext ends each page with a form feed, so the split gives one part per page plus an
    // empty one after the last.
    const QStringList seitenTexte = text.split(u'\f');
    QVERIFY(seitenTexte.size() >= seiten);
    for (int s = 0; s < seiten; ++s) {
        const QString &seite = seitenTexte.at(s);
        for (const QString &t : {einrichtung, u"aktuelle Abteilungenliste"_s, u"Ansprechpartner"_s,
                                 u"Bemerkungen"_s, u"Erstellt mit Quendor"_s})
            QVERIFY2(seite.contains(t), qPrintable(u"Seite %1 ohne %2"_s.arg(s + 1).arg(t)));
        // The \b keeps "Seite 1" from matching inside "Seite 12".
        QVERIFY2(seite.contains(QRegularExpression(u"Seite +%1\\b"_s.arg(s + 1))), qPrintable(seite));
    }
    // All 40 names appear across the pages in order, so none is lost or reordered at a page break.
    const QString fehler = reihenfolgeFehler(text, namen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

void tst_ListenBerichte::listeDruckenLiestNeuUndOeffnetEineVorschau_data()
{
    // Each row's insert adds one record the list's query shows: the employee and client get
    // department 1 and the client doctor 1, since rows without existing references are left out.
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("name");

    QTest::newRow("Abteilungen") << int(Abteilungen) << u"Quendor - Abteilungenliste Druckvorschau"_s
                                 << u"insert into tbl_abteilungen (abt_name) values ('Nachtdienst')"_s
                                 << u"Nachtdienst"_s;
    QTest::newRow("Mitarbeiter") << int(Mitarbeiter) << u"Quendor - Mitarbeiterliste Druckvorschau"_s
                                 << u"insert into tbl_mitarbeiter (ma_abt, ma_name) values (1, 'Neumann')"_s
                                 << u"Neumann"_s;
    QTest::newRow("Aerzte") << int(Aerzte) << u"Quendor - Ärzteliste Druckvorschau"_s
                            << u"insert into tbl_aerzte_stamm (arzt_stamm_name) values ('Neumann')"_s
                            << u"Neumann"_s;
    QTest::newRow("Klienten")
        << int(Klienten) << u"Quendor - Klientenliste Druckvorschau"_s
        << u"insert into tbl_klienten_stamm (klient_abt, klient_name, klient_hausarzt) values (1, 'Neumann', 1)"_s
        << u"Neumann"_s;
}

void tst_ListenBerichte::listeDruckenLiestNeuUndOeffnetEineVorschau()
{
    QFETCH(int, liste);
    QFETCH(QString, titel);
    QFETCH(QString, neu);
    QFETCH(QString, name);

    ListenDaten daten(true);
    auto form = listenForm(liste, daten.db.care.get());
    // A list printed before, and a record saved after that.
    form->abfrage()->open();
    // The query was already open, as after an earlier print, so the new record only shows if
    // ListeDrucken reads the tables again.
    TestDatabases::run(*daten.db.care, neu);

    form->ListeDrucken();
    // The preview belongs to the form's report; it opens at 1000 by 750 pixels and 100 %, while
    // the form itself stays hidden.
    ReportPreview *vorschau = form->Bericht->previewWindow();
    QVERIFY(vorschau);
    QCOMPARE(vorschau->windowTitle(), titel);
    QCOMPARE(vorschau->size(), QSize(1000, 750));
    QCOMPARE(vorschau->zoomPercent(), 100);
    QVERIFY(vorschau->isVisible());
    QVERIFY(!form->isVisible());
    // The dump quotes each text, so the quoted name matches only a text that is exactly the name.
    QVERIFY2(vorschau->document().dump().contains(u"\"%1\""_s.arg(name)), qPrintable(name));

    // A record saved while the preview is open shows when the list is printed again.
    const QString spaeter = u"Nachtrag"_s;
    // The same insert with the name swapped for "Nachtrag".
    TestDatabases::run(*daten.db.care, QString(neu).replace(name, spaeter));
    form->ListeDrucken();
    // A second print reuses the open preview instead of opening another, and refills it.
    QCOMPARE(form->Bericht->previewWindow(), vorschau);
    QCOMPARE(offeneVorschauen(), QList<ReportPreview *>{vorschau});
    QVERIFY2(vorschau->document().dump().contains(u"\"%1\""_s.arg(spaeter)), qPrintable(spaeter));
}

void tst_ListenBerichte::listeDruckenOhneLesbareDatenOeffnetKeineVorschau_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<bool>("imKatalog");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("meldung");

    // Dropping the doctors table makes the client list's query fail; the error must name the
    // table.
    QTest::newRow("Abfrage scheitert") << int(Klienten) << false << u"drop table tbl_aerzte_stamm"_s
                                       << u"tbl_aerzte_stamm"_s;
    // Without organisation parameters the form reports a fixed fatal-error text instead of
    // printing.
    QTest::newRow("Einrichtung fehlt") << int(Abteilungen) << true << u"delete from tbl_org_parameter"_s
                                       << u"Schwerwiegender Fehler, bitte bei Programm-Hersteller melden"_s;
}

void tst_ListenBerichte::listeDruckenOhneLesbareDatenOeffnetKeineVorschau()
{
    QFETCH(int, liste);
    QFETCH(bool, imKatalog);
    QFETCH(QString, sql);
    QFETCH(QString, meldung);

    ListenDaten daten(true);
    auto form = listenForm(liste, daten.db.care.get());
    // imKatalog picks which database the statement runs on.
    TestDatabases::run(imKatalog ? *daten.db.catalogue : *daten.db.care, sql);

    QString gemeldet;
    // If ListeDrucken throws nothing, gemeldet stays empty and the check below fails, since every
    // expected message is non-empty.
    try {
        form->ListeDrucken();
    } catch (const Exception &e) {
        gemeldet = e.message();
    }
    QVERIFY2(gemeldet.contains(meldung), qPrintable(gemeldet));
    // No preview is created, and no earlier test's preview is visible either.
    QVERIFY(!form->Bericht->previewWindow());
    QVERIFY(offeneVorschauen().isEmpty());
}

// A list that leaves the program on paper or as PDF is logged as a list
// export with its title and the way it went, once it went; a PDF that was
// not saved logs nothing.
void tst_ListenBerichte::gedruckteUndGespeicherteListenWerdenProtokolliert_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("knopf");
    // The path, relative to the test folder, the scripted save dialog answers with; empty means no
    // answer is queued.
    QTest::addColumn<QString>("datei");
    // Expected log rows: kind, title with the way out, and the user's login and number.
    QTest::addColumn<QStringList>("eintraege");

    // Printing asks for no file, so datei stays empty.
    QTest::newRow("Klienten gedruckt") << int(Klienten) << u"DruckenBtn"_s << QString()
                                       << QStringList{u"Listenexport|aktuelle Klientenliste (gedruckt)|skrueger|3"_s};
    QTest::newRow("Mitarbeiter als PDF")
        << int(Mitarbeiter) << u"PdfSpeichernBtn"_s << u"liste.pdf"_s
        << QStringList{u"Listenexport|aktuelle Mitarbeiterliste (als PDF)|skrueger|3"_s};
    // The save fails because the folder does not exist: nothing is logged, and one message tells
    // the user.
    QTest::newRow("Ärzte als PDF in einen fehlenden Ordner")
        << int(Aerzte) << u"PdfSpeichernBtn"_s << u"fehlt/liste.pdf"_s << QStringList();
    // The dialog gets no answer, as when the user cancels: nothing is logged and no message
    // appears.
    QTest::newRow("Abteilungen, PDF abgebrochen") << int(Abteilungen) << u"PdfSpeichernBtn"_s << QString()
                                                  << QStringList();
}

void tst_ListenBerichte::gedruckteUndGespeicherteListenWerdenProtokolliert()
{
    QFETCH(int, liste);
    QFETCH(QString, knopf);
    QFETCH(QString, datei);
    QFETCH(QStringList, eintraege);

    ListenDaten daten(true);
    auto form = listenForm(liste, daten.db.care.get());
    // The log rows carry the logged-in user, so a session is opened with user number 3, the number
    // the expected rows end with.
    Sitzung::anmelden(Benutzer{3, u"skrueger"_s, Rolle::Pflegeleitung});
    // Printed output goes to a PDF file in the test folder instead of a printer.
    ReportPrinter::setOutputFile(daten.db.dir.filePath(u"gedruckt.pdf"_s));
    // The guard resets the printer target and ends the session even when a check fails and returns
    // early.
    const auto restore = qScopeGuard([] {
        ReportPrinter::setOutputFile(QString());
        Sitzung::abmelden();
    });
    // Messages are recorded instead of shown, and file dialogs are answered from dialogs.files.
    RecordingMessages messages;
    ScriptedDialogs dialogs;
    // Only a case with a file queues an answer.
    if (!datei.isEmpty())
        dialogs.files << daten.db.dir.filePath(datei);

    form->ListeDrucken();
    ReportPreview *vorschau = form->Bericht->previewWindow();
    QVERIFY(vorschau);
    QTest::mouseClick(knopf == u"DruckenBtn"_s ? vorschau->DruckenBtn : vorschau->PdfSpeichernBtn, Qt::LeftButton);

    QCOMPARE(Protokollzeilen(*daten.db.care, true), eintraege);
    // Only a save to a given path that logged nothing counts as failed and must show a message; a
    // cancelled save stays silent.
    const bool gescheitert = eintraege.isEmpty() && !datei.isEmpty();
    QCOMPARE(messages.texts.size(), gescheitert ? 1 : 0);
}

QTEST_MAIN(tst_ListenBerichte)
#include "tst_listenberichte.moc"
