/*
 * Builds a landscape A4 list report over one query and shows it for printing. The constructor lays
 * out a page header with the organisation's name and the print date and time, a child band of
 * column headings, a detail block per record, and a footer with the page number. A window then
 * adds its title, columns, computed columns, remarks and separator lines through the helper
 * methods, all before the first ListeDrucken(). Each finished print or PDF is written to the log.
 */
#include "Listedruckfrm.h"

#include "Global.h"
#include "Protokoll.h"
#include "dataset.h"
#include "guarded.h"
#include "report.h"

#include <QCloseEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Millimetres. Texts of the upper line of a band start at oben, those of the
// lower line at unten.
constexpr double oben = 0.8;
// A block of blockHoehe 12.7 holds both lines: the upper 10-point line spans 0.8 to 5.1 and the
// lower one spans 6.6 to 10.9, which leaves 1.8 above the bottom edge.
constexpr double unten = 6.6;
// Room for one line of text: a band grows only when a text needs more lines.
constexpr double zeile12 = 5.2;
constexpr double zeile10 = 4.3;
constexpr double zeile6 = 2.6;

// The heading band and the detail band share this height, so each heading block sits exactly over
// the record blocks below it.
constexpr double blockHoehe = 12.7;
// On landscape A4 the printable width is 297 − 10 − 10 = 277. The remarks column ends at 227 +
// 49.5 = 276.5, just inside the right margin.
constexpr double bemerkungLinks = 227.0;
constexpr double bemerkungBreite = 49.5;

constexpr ReportFont fett12{12, true, false};
constexpr ReportFont normal10{10, false, false};
constexpr ReportFont fett10{10, true, false};
constexpr ReportFont kursiv6{6, false, true};

} // namespace

TListeDruckForm::TListeDruckForm(DbConnection *DB, const QString &sql, const QString &vorschauTitel,
                                 QWidget *parent)
    // A window of its own, so that showing the window that owns it never
    // shows this holder too.
    : QWidget(parent, Qt::Window),
      Bericht(new Report(this)),
      m_abfrage(new Dataset(DB, this)),
      m_vorschauTitel(vorschauTitel)
{
    m_abfrage->setSql(sql);

    ReportDefinition &d = Bericht->definition();
    d.pageSize = QPageSize::A4;
    d.orientation = QPageLayout::Landscape;
    d.margins = QMarginsF(10, 10, 10, 10);
    d.fontFamily = u"Arial"_s;
    d.printIfEmpty = true;
    // The report walks the rows of m_abfrage, so every detail field is read from that query's
    // current row.
    d.setRecords(std::make_unique<DatasetRecords>(m_abfrage));

    kopfAnlegen();
    DetailBand1 = d.setDetail(u"DetailBand1"_s, blockHoehe);
    DetailBand1->frame = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    fussAnlegen();
    connect(Bericht, &Report::printed, this, guarded(this, &TListeDruckForm::ListeGedruckt));
    connect(Bericht, &Report::savedAsPdf, this, guarded(this, &TListeDruckForm::ListeAlsPdf));
}

TListeDruckForm::~TListeDruckForm() = default;

void TListeDruckForm::kopfAnlegen()
{
    PageHeaderBand1 = Bericht->definition().setPageHeader(u"PageHeaderBand1"_s, 7.7);
    PageHeaderBand1->frame = Qt::BottomEdge;
    // The header reads the organisation's data each time it is about to print, so the name is the
    // one stored at print time.
    PageHeaderBand1->beforePrint = [this] { return PageHeaderBand1BeforePrint(); };
    OrgNameLabel = PageHeaderBand1->addLabel(u"OrgNameLabel"_s, 1.3, oben, 105.0, zeile12, QString(), fett12);
    OrgNameLabel->wordWrap = true;
    PageHeaderBand1->addLabel(u"GedrucktAmLabel"_s, 207.2, oben, 20.9, zeile10, u"gedruckt am"_s, normal10);
    ReportItem *datum =
        PageHeaderBand1->addSystemField(ReportItem::Kind::Date, u"DatumField"_s, 228.1, oben, 20.1, zeile10, normal10);
    datum->alignment = Qt::AlignRight;
    PageHeaderBand1->addLabel(u"UmLabel"_s, 249.8, oben, 6.6, zeile10, u"um"_s, normal10);
    ReportItem *zeit =
        PageHeaderBand1->addSystemField(ReportItem::Kind::Time, u"ZeitField"_s, 256.4, oben, 12.2, zeile10, normal10);
    zeit->alignment = Qt::AlignRight;
    PageHeaderBand1->addLabel(u"UhrLabel"_s, 270.1, oben, 6.9, zeile10, u"Uhr"_s, normal10);

    // Attached to the page header, the column headings repeat on every page below it.
    ChildBand1 = PageHeaderBand1->addChild(u"ChildBand1"_s, blockHoehe);
    ChildBand1->frame = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
}

void TListeDruckForm::fussAnlegen()
{
    PageFooterBand1 = Bericht->definition().setPageFooter(u"PageFooterBand1"_s, 6.4);
    PageFooterBand1->addLabel(u"SeiteLabel"_s, 254.5, oben, 9.8, zeile10, u"Seite"_s, normal10);
    ReportItem *seite = PageFooterBand1->addSystemField(ReportItem::Kind::PageNumber, u"SeitenzahlField"_s, 264.3,
                                                        oben, 11.4, zeile10, normal10);
    seite->alignment = Qt::AlignRight;

    ChildBand2 = PageFooterBand1->addChild(u"ChildBand2"_s, 4.0);
    ChildBand2->addLabel(u"ErstelltMitLabel"_s, 255.9, oben, 21.1, zeile6, u"Erstellt mit Quendor"_s, kursiv6);
}

void TListeDruckForm::titel(const QString &text, double links)
{
    // The title ends at 206.2, just before "gedruckt am" at 207.2. For example, links = 107 gives
    // a width of 99.2, which also keeps it clear of the organisation name ending at 106.3.
    PageHeaderBand1->addLabel(u"TitelLabel"_s, links, oben, 206.2 - links, zeile12, text, fett12);
    Bericht->setSubject(text);
}

ReportItem *TListeDruckForm::spaltenkopf(Zeile zeile, double links, double breite, const QString &text,
                                          const QString &spalte)
{
    const double top = zeile == Zeile::Oben ? oben : unten;
    return ChildBand1->addLabel(spalte + u"Label"_s, links, top, breite, zeile10, text, fett10);
}

ReportItem *TListeDruckForm::spalte(Zeile zeile, double links, double breite, const QString &ueberschrift,
                                    const QString &feld, bool fett)
{
    // The heading takes the same left edge and width as the value below it, and is named after the
    // field with "Label" appended.
    spaltenkopf(zeile, links, breite, ueberschrift, feld);
    const double top = zeile == Zeile::Oben ? oben : unten;
    // The field name serves both as the item's name and as the query column it prints.
    ReportItem *wert = DetailBand1->addField(feld, links, top, breite, zeile10, feld, fett ? fett10 : normal10);
    wert->wordWrap = true;
    return wert;
}

ReportItem *TListeDruckForm::berechneteSpalte(Zeile zeile, double links, double breite, const QString &ueberschrift,
                                              const QString &name, std::function<QString()> wert)
{
    spaltenkopf(zeile, links, breite, ueberschrift, name);
    const double top = zeile == Zeile::Oben ? oben : unten;
    ReportItem *item = DetailBand1->addComputed(name, links, top, breite, zeile10, std::move(wert), normal10);
    item->wordWrap = true;
    return item;
}

ReportItem *TListeDruckForm::bemerkungen(const QString &feld)
{
    // Only the heading sits on the lower line; the value starts on the upper one.
    spaltenkopf(Zeile::Unten, bemerkungLinks, bemerkungBreite, u"Bemerkungen"_s, feld);
    // From the upper line down to where the lower line's texts end: two
    // lines fit, a third grows the block.
    ReportItem *wert = DetailBand1->addField(feld, bemerkungLinks, oben, bemerkungBreite, unten - oben + zeile10,
                                             feld, normal10);
    // With wrapping, a longer remark grows the block downwards instead of being cut off at the
    // 10.1 mm field height.
    wert->wordWrap = true;
    return wert;
}

void TListeDruckForm::trennlinien(std::initializer_list<double> links)
{
    // The lines are named Trennlinie1, Trennlinie2, … in the order the positions are given.
    int nummer = 0;
    for (double x : links)
        DetailBand1->addVerticalLine(u"Trennlinie%1"_s.arg(++nummer), x);
}

void TListeDruckForm::ListeDrucken()
{
    // Read anew, so that the list shows everything saved so far.
    m_abfrage->close();
    // Reopening runs the query again.
    m_abfrage->open();
    // Owned by this hidden form, the preview is an ordinary window that no
    // other window keeps below it; it goes when the form is released.
    Bericht->preview(m_vorschauTitel, this);
}

void TListeDruckForm::ListeGedruckt(const QString &titel, bool vollstaendig)
{
    // The entry's text tells a completed print from one the user aborted.
    Protokoll::Schreiben(*m_abfrage->connection(), Protokoll::Ereignis::Listenexport,
                         titel + (vollstaendig ? u" (gedruckt)"_s : u" (gedruckt, Druck abgebrochen)"_s));
}

void TListeDruckForm::ListeAlsPdf(const QString &titel)
{
    Protokoll::Schreiben(*m_abfrage->connection(), Protokoll::Ereignis::Listenexport, titel + u" (als PDF)"_s);
}

bool TListeDruckForm::PageHeaderBand1BeforePrint()
{
    QString org_name, org_strasse, org_plz_ort, org_telefon_1, org_telefon_2, org_fax_1, org_fax_2, org_email_1,
        org_email_2, org_web_1, org_web_2;
    OrgDatenLesen(org_name, org_strasse, org_plz_ort, org_telefon_1, org_telefon_2, org_fax_1, org_fax_2, org_email_1,
                  org_email_2, org_web_1, org_web_2);
    // Only the name is used of all the organisation data that is read.
    OrgNameLabel->text = org_name;
    return true;
}

void TListeDruckForm::closeEvent(QCloseEvent *event)
{
    // The form is released by the master-data window's closeEvent, through deleteLater when that
    // window is its parent. Closing it here keeps it and its report intact.
    event->accept();
}
