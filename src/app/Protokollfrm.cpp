/*
 * Lists the log entries that match a date range, an employee and an event. The constructor checks
 * the role, builds the filter row, defines the grid columns and runs the first query. Only after
 * that does it connect the filters, so filling the combo boxes reads nothing. Each later filter
 * change goes through FilterChange. It adds only the conditions in use to the base query, binds
 * the chosen values, reopens qry_protokoll and reports the count in the status line. The export
 * takes that same dataset, so it gets exactly the rows on screen.
 */
#include "Protokollfrm.h"

#include "Protokoll.h"
#include "Sitzung.h"
#include "dataset.h"
#include "datasource.h"
#include "dbdatepicker.h"
#include "dbgrid.h"
#include "guarded.h"
#include "listenexport.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TProtokollForm *ProtokollForm = nullptr;

namespace {

// The filters add only these fixed conditions; what the user chose is bound.
const QString Abfrage = u"select p.prot_id, p.prot_zeit, coalesce(m.ma_prog_name, p.prot_anmeldename) as prot_mitarbeiter, "
                         "p.prot_arbeitsplatz, p.prot_ereignis, p.prot_text\n"
                         "from tbl_protokoll p left join tbl_mitarbeiter m on m.ma_id = p.prot_ma_id\n"
                         "where p.prot_zeit >= :von and p.prot_zeit < :bis"_s;
// An employee's entries are those written with their id, and the refused
// logins typed with their login name.
const QString MitarbeiterBedingung =
    u"\nand (p.prot_ma_id = :ma_id or (p.prot_ma_id is null and lower(p.prot_anmeldename) = lower(:ma_name)))"_s;
// The event is matched by its text, which is the combo box's shown item. An entry is found only
// when it was stored under the same text that Protokoll::Ereignistexte lists.
const QString EreignisBedingung = u"\nand p.prot_ereignis = :ereignis"_s;
// The time index gives the newest entries first without sorting the log.
const QString Reihenfolge = u"\norder by p.prot_zeit desc, p.prot_id desc\nlimit %1"_s;

QString zeitText(const QVariant &value)
{
    // A value that does not convert to a valid date-time is shown as its plain text rather than
    // dropped.
    const QDateTime zeit = value.toDateTime();
    return zeit.isValid() ? zeit.toString(u"dd.MM.yyyy HH:mm:ss"_s) : value.toString();
}

} // namespace

TProtokollForm::TProtokollForm(DbConnection *DB, QWidget *parent)
    : QWidget(parent, Qt::Window),
      VonLabel(new QLabel(u"&Von:"_s, this)),
      VonDatum(new DbDatePicker(this)),
      BisLabel(new QLabel(u"&bis:"_s, this)),
      BisDatum(new DbDatePicker(this)),
      MitarbeiterLabel(new QLabel(u"&Mitarbeiter:"_s, this)),
      MitarbeiterCombo(new QComboBox(this)),
      EreignisLabel(new QLabel(u"&Ereignis:"_s, this)),
      EreignisCombo(new QComboBox(this)),
      ProtokollGrid(new DbGrid(this)),
      ListenExcelExportBtn(new QPushButton(u"Liste wie angezeigt nach Excel exportieren"_s, this)),
      CloseBtn(new QPushButton(u"Fenster schließen"_s, this)),
      Statuszeile(new QStatusBar(this)),
      m_DB(DB),
      qry_protokoll(new Dataset(DB, this)),
      src_protokoll(new DataSource(qry_protokoll, this))
{
    // Whichever way the window is asked for, the log is for the administration.
    Sitzung::verlangen(Rolle::Verwaltung);

    setObjectName(u"ProtokollForm"_s);
    setWindowTitle(u"Vandrel - Protokoll"_s);
    qry_protokoll->setObjectName(u"qry_protokoll"_s);
    src_protokoll->setObjectName(u"src_protokoll"_s);
    VonDatum->setObjectName(u"VonDatum"_s);
    BisDatum->setObjectName(u"BisDatum"_s);
    MitarbeiterCombo->setObjectName(u"MitarbeiterCombo"_s);
    EreignisCombo->setObjectName(u"EreignisCombo"_s);
    ProtokollGrid->setObjectName(u"ProtokollGrid"_s);
    ListenExcelExportBtn->setObjectName(u"ListenExcelExportBtn"_s);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    Statuszeile->setObjectName(u"Statuszeile"_s);
    Statuszeile->setSizeGripEnabled(false);

    VonLabel->setBuddy(VonDatum);
    BisLabel->setBuddy(BisDatum);
    MitarbeiterLabel->setBuddy(MitarbeiterCombo);
    EreignisLabel->setBuddy(EreignisCombo);
    VonDatum->setAccessibleName(u"Von"_s);
    BisDatum->setAccessibleName(u"Bis"_s);
    MitarbeiterCombo->setAccessibleName(u"Mitarbeiter"_s);
    EreignisCombo->setAccessibleName(u"Ereignis"_s);
    ProtokollGrid->setAccessibleName(u"Protokoll"_s);
    Statuszeile->setAccessibleName(u"Anzahl der Einträge"_s);

    const QDate heute = QDate::currentDate();
    // The window opens on the thirty days before today through today.
    VonDatum->showDate(heute.addDays(-30));
    BisDatum->showDate(heute);
    EreignisCombo->addItem(u"alle Ereignisse"_s);
    EreignisCombo->addItems(Protokoll::Ereignistexte());
    // Item 0 of both combo boxes means no filter; FilterChange relies on that position.
    mitarbeiterLesen();

    qry_protokoll->setFields({
        // Narrow columns leave the text, the entry's substance, the room.
        FieldDef(u"prot_zeit"_s, u"Zeitpunkt"_s, 13),
        FieldDef(u"prot_mitarbeiter"_s, u"Mitarbeiter"_s, 11),
        FieldDef(u"prot_arbeitsplatz"_s, u"Arbeitsplatz"_s, 11),
        FieldDef(u"prot_ereignis"_s, u"Ereignis"_s, 13),
        FieldDef(u"prot_text"_s, u"Text"_s, 60),
    });
    // The time column is shown in German day-month-year form to the second.
    qry_protokoll->setGetText(u"prot_zeit"_s, zeitText);
    ProtokollGrid->setDataSource(src_protokoll);
    ProtokollGrid->setTextColumnFills(true);

    auto *filter = new QHBoxLayout;
    filter->addWidget(VonLabel);
    filter->addWidget(VonDatum);
    filter->addWidget(BisLabel);
    filter->addWidget(BisDatum);
    filter->addSpacing(16);
    filter->addWidget(MitarbeiterLabel);
    filter->addWidget(MitarbeiterCombo, 1);
    filter->addSpacing(16);
    filter->addWidget(EreignisLabel);
    filter->addWidget(EreignisCombo, 1);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ListenExcelExportBtn);
    knoepfe->addStretch();
    knoepfe->addWidget(CloseBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(ProtokollGrid, 1);
    layout->addLayout(knoepfe);
    layout->addWidget(Statuszeile);
    resize(1000, 700);

    setTabOrder(VonDatum, BisDatum);
    setTabOrder(BisDatum, MitarbeiterCombo);
    setTabOrder(MitarbeiterCombo, EreignisCombo);
    setTabOrder(EreignisCombo, ProtokollGrid);
    setTabOrder(ProtokollGrid, ListenExcelExportBtn);
    setTabOrder(ListenExcelExportBtn, CloseBtn);

    // The first query runs here, once. The signals are connected only after this, so the items
    // added above do not open the query again and again.
    FilterChange();

    connect(VonDatum, &DbDatePicker::dateCommitted, this, guarded(this, &TProtokollForm::FilterChange));
    connect(BisDatum, &DbDatePicker::dateCommitted, this, guarded(this, &TProtokollForm::FilterChange));
    connect(MitarbeiterCombo, &QComboBox::currentIndexChanged, this, guarded(this, &TProtokollForm::FilterChange));
    connect(EreignisCombo, &QComboBox::currentIndexChanged, this, guarded(this, &TProtokollForm::FilterChange));
    connect(ListenExcelExportBtn, &QPushButton::clicked, this, guarded(this, &TProtokollForm::ListenExcelExportBtnClick));
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
}

TProtokollForm::~TProtokollForm()
{
    // The global is cleared only when it names this window, so an older window being deleted
    // cannot empty the pointer of a newer one.
    if (ProtokollForm == this)
        ProtokollForm = nullptr;
}

void TProtokollForm::mitarbeiterLesen()
{
    // The local dataset lives only for this call. Each employee item carries ma_id as its data,
    // which FilterChange binds.
    Dataset mitarbeiter(m_DB);
    mitarbeiter.setSql(u"select ma_id, ma_prog_name from tbl_mitarbeiter order by ma_prog_name"_s);
    mitarbeiter.open();
    MitarbeiterCombo->addItem(u"alle Mitarbeiter"_s);
    for (mitarbeiter.first(); !mitarbeiter.atEnd(); mitarbeiter.next())
        MitarbeiterCombo->addItem(mitarbeiter.asText(u"ma_prog_name"_s), mitarbeiter.asInteger(u"ma_id"_s));
}

void TProtokollForm::FilterChange()
{
    const QDate von = VonDatum->date();
    const QDate bis = BisDatum->date();
    // The query is not reopened, so the grid keeps the list of the last valid range.
    if (von > bis) {
        Statuszeile->showMessage(u"Der erste Tag liegt nach dem letzten; bitte den Zeitraum berichtigen."_s);
        return;
    }
    QString sql = Abfrage;
    // Index 0 is the "alle …" item, so only a higher index adds a condition and its parameters.
    const bool mitarbeiter = MitarbeiterCombo->currentIndex() > 0;
    const bool ereignis = EreignisCombo->currentIndex() > 0;
    if (mitarbeiter)
        sql += MitarbeiterBedingung;
    if (ereignis)
        sql += EreignisBedingung;
    // The list is cut to HoechstZahl rows, the newest ones, by the order given in Reihenfolge.
    sql += Reihenfolge.arg(HoechstZahl);

    qry_protokoll->setSql(sql);
    qry_protokoll->setParam(u"von"_s, QDateTime(von, QTime(0, 0)));
    // The upper bound is midnight after the last day and is compared with "<". So the whole last
    // day counts: an entry at 23:59:59 on that day is listed, and one at midnight after it is not.
    qry_protokoll->setParam(u"bis"_s, QDateTime(bis.addDays(1), QTime(0, 0)));
    if (mitarbeiter) {
        qry_protokoll->setParam(u"ma_id"_s, MitarbeiterCombo->currentData());
        // The name is bound as well as the id, so refused logins that have no employee id but were
        // typed with this name are also listed.
        qry_protokoll->setParam(u"ma_name"_s, MitarbeiterCombo->currentText());
    }
    if (ereignis)
        qry_protokoll->setParam(u"ereignis"_s, EreignisCombo->currentText());
    qry_protokoll->open();

    const int anzahl = qry_protokoll->recordCount();
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // The German locale groups thousands, so 1234 entries read "1.234 Einträge", and exactly one
    // reads "1 Eintrag".
    QString text = anzahl == 1 ? u"1 Eintrag"_s : u"%1 Einträge"_s.arg(deutsch.toString(anzahl));
    // Because the query returns at most HoechstZahl rows, reaching that count means older entries
    // may have been cut off. At exactly 10000 matching entries this message also appears, though
    // none were left out.
    if (anzahl >= HoechstZahl)
        text = u"Die neuesten %1 Einträge; bitte den Zeitraum eingrenzen, um ältere zu sehen."_s
                   .arg(deutsch.toString(HoechstZahl));
    Statuszeile->showMessage(text);
}

void TProtokollForm::ListenExcelExportBtnClick()
{
    // The export reads qry_protokoll as it stands, with the current filters, order and row limit.
    ExcelListenExport(qry_protokoll, u"Aktuelle Protokoll-Liste"_s);
}
