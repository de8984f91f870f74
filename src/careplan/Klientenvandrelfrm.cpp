/*
 * Plans the care of the client chosen in a searchable client list. For the activity group and
 * category picked, four columns (problems, resources, goals, measures) each offer a catalogue pick
 * list, the client's entries and an own formulation. The catalogues follow the category box and
 * the categories follow the group box through master links; the entry lists follow the client row
 * through a master link and are read with the group as parameter. Every change goes through
 * plan(), which turns PlanAenderungen to the client and group of the lists, and zeigen then
 * rereads the affected lists and reports the result. The window also writes the next evaluation
 * date together with a history row, prepares the report, and opens the evaluations and
 * standard-assignments windows.
 */
#include "Klientenvandrelfrm.h"

#include "Eintragbearbeitenfrm.h"
#include "Global.h"
#include "Klientenevaluationenfrm.h"
#include "Planaenderungen.h"
#include "Planverlauf.h"
#include "Sitzung.h"
#include "Standardzuordnungenfrm.h"
#include "Vandreldruckfrm.h"
#include "dataset.h"
#include "datasource.h"
#include "dbdatepicker.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "exception.h"
#include "guarded.h"
#include "messages.h"
#include "transaction.h"
#include "windowrule.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The one live window. The destructor clears it only while it still names this window.
TKlientenVandrelForm *KlientenVandrelForm = nullptr;

namespace {

// Makes a label whose buddy is the given field.
QLabel *label(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

// Whether a pick list holds an entry of the listed rows (a key left from
// another category shows no text).
bool hatAuswahl(const DbLookupCombo *combo)
{
    // A key such as 17, kept from a former category, passes > 0 but has no row in the new list.
    // Its shown text is then empty and the pick is rejected.
    return combo->keyValue().toLongLong() > 0 && !combo->shownText().isEmpty();
}

} // namespace

// benutzerId is kept as a function and called each time a user id is written or printed.
// bildschirmHoehe scales the windows this one opens.
TKlientenVandrelForm::TKlientenVandrelForm(DbConnection *DB, DbConnection *ORG_DB,
                                           std::function<qint32()> benutzerId, int bildschirmHoehe,
                                           QWidget *parent)
    : QWidget(parent),
      qry_abteilungen(newQuery(DB, u"qry_abteilungen"_s, u"select * from tbl_abteilungen \norder by abt_name ;"_s, this)),
      qry_klienten(newQuery(DB, u"qry_klienten"_s,
                         u"select * from tbl_klienten_stamm\norder by klient_abt , klient_name, klient_vorname, klient_geburtstag ;"_s,
                         this)),
      src_klienten(new DataSource(qry_klienten, this)),
      qry_aerzte(newQuery(DB, u"qry_aerzte"_s,
                       u"select * from tbl_aerzte_stamm \norder by arzt_stamm_name, arzt_stamm_vorname, arzt_stamm_plz, arzt_stamm_strasse\n"_s,
                       this)),
      search_abteilungen(newQuery(DB, u"search_abteilungen"_s, u"select * from tbl_abteilungen\nwhere abt_id = :id ;"_s, this)),
      search_aerzte(newQuery(DB, u"search_aerzte"_s, u"select * from tbl_aerzte_stamm\nwhere arzt_stamm_id = :id ;"_s, this)),
      qry_aktivitaeten_gruppen(newQuery(ORG_DB, u"qry_aktivitaeten_gruppen"_s, u"select * from tbl_aktivitaeten_gruppen ; "_s, this)),
      qry_kategorien(newQuery(ORG_DB, u"qry_kategorien"_s,
                           u"select * from tbl_kategorien\nwhere\nkategorie_aktivitaeten_gruppen_id = :aktivitaet_id\norder by\nkategorie_sortierung ;"_s,
                           this)),
      AbtCombo(new DbLookupCombo(this)),
      AbtCheckBox(new QCheckBox(u"nur Klienten dieser Abt. anz."_s, this)),
      NameSuchEdit(new QLineEdit(this)),
      SuchBtn(new QPushButton(u"Klienten anzeigen"_s, this)),
      KlientenGrid(new DbGrid(this)),
      TypLabel(new QLabel(this)),
      AktivitaetenGruppenCombo(new DbLookupCombo(this)),
      EvaluationsDatumCombo(new DbDatePicker(this)),
      EvaluationenBearbeitenBtn(new QPushButton(u"Evaluationen nach Aktivitäten bearbeiten"_s, this)),
      KategorienCombo(new DbLookupCombo(this)),
      Button3(new QPushButton(u"Standardzuordnungen Ziele / Maßnahmen zu Problemen"_s, this)),
      Button1(new QPushButton(u"Vandrel Vorschau"_s, this)),
      Button2(new QPushButton(u"Vandrel ausdrucken"_s, this)),
      m_DB(DB),
      m_ORG_DB(ORG_DB),
      m_benutzerId(std::move(benutzerId)),
      m_bildschirmHoehe(bildschirmHoehe)
{
    setObjectName(u"KlientenVandrelForm"_s);
    setWindowTitle(u"Vandrel - Klienten Planung"_s);
    QFont schrift(u"Tahoma"_s, 9);
    // Tahoma is rarely installed on Linux desktops; these faces read alike.
    schrift.setFamilies({u"Tahoma"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s});
    setFont(schrift);

    // The entry editor and the print window are shared. Each is made only if it does not exist
    // yet, and the editor is scaled to the screen height.
    if (!EintragBearbeitenForm) {
        EintragBearbeitenForm = new TEintragBearbeitenForm(this);
        WindowRule::scale(EintragBearbeitenForm, bildschirmHoehe);
    }
    if (!VandrelDruckForm)
        VandrelDruckForm = new TVandrelDruckForm(DB, ORG_DB, this);

    // The areas are built first because verbinden connects their widgets and layoutAnlegen places
    // them. The queries open last, once everything they feed is connected.
    bereicheAnlegen();
    verbinden();
    layoutAnlegen();
    oeffnen();
}

TKlientenVandrelForm::~TKlientenVandrelForm()
{
    if (KlientenVandrelForm == this)
        KlientenVandrelForm = nullptr;
}

void TKlientenVandrelForm::bereicheAnlegen()
{
    // Client id, salutation and next evaluation date are read but hidden; they feed the name, the
    // report and the date picker.
    qry_klienten->setFields({
        FieldDef(u"klient_abt"_s, u"Abt."_s, 8), FieldDef(u"klient_name"_s, u"Name"_s, 15),
        FieldDef(u"klient_vorname"_s, u"Vorname"_s, 10), FieldDef(u"klient_geburtstag"_s, u"Geburtstag"_s, 10),
        FieldDef(u"klient_hausarzt"_s, u"Hausarzt"_s, 20), FieldDef(u"klient_strasse"_s, u"Strasse"_s, 15),
        FieldDef(u"klient_plz"_s, u"PLZ"_s, 5), FieldDef(u"klient_ort"_s, u"Ort"_s, 10),
        FieldDef(u"klient_telefon_1"_s, u"Telefon"_s, 10), FieldDef(u"klient_mobil_1"_s, u"Handy"_s, 10),
        FieldDef(u"klient_fax_1"_s, u"Fax"_s, 10), FieldDef(u"klient_email_1"_s, u"Email"_s, 15),
        FieldDef(u"klient_bemerkung"_s, u"Bemerkung"_s, 50), FieldDef(u"klient_geaendert_am"_s, u"geändert am"_s),
        FieldDef(u"klient_geaendert_von"_s, u"geändert_von"_s), FieldDef(u"klient_erfasst_am"_s, u"erfasst am"_s),
        FieldDef(u"klient_erfasst_von"_s, u"erfasst von"_s),
        FieldDef(u"klient_id"_s, {}, 0, false), FieldDef(u"klient_anrede"_s, {}, 0, false),
        FieldDef(u"klient_naechste_eval_ueberpruefung_am"_s, {}, 0, false),
    });
    // Who changed a client and when is written with the evaluation date but
    // never compared: only the date must still stand as it was read.
    qry_klienten->setStampFields({u"klient_geaendert_von"_s, u"klient_geaendert_am"_s});
    // The look-ups read only what the list shows of a department and a doctor.
    search_abteilungen->setFields({FieldDef(u"abt_name"_s)});
    search_aerzte->setFields({FieldDef(u"arzt_stamm_name"_s), FieldDef(u"arzt_stamm_vorname"_s)});
    // Department and doctor are stored as ids; their getters look the name up with one query per
    // shown value.
    qry_klienten->setGetText(u"klient_abt"_s, [this](const QVariant &v) { return qry_klientenklient_abtGetText(v); });
    qry_klienten->setGetText(u"klient_hausarzt"_s, [this](const QVariant &v) { return qry_klientenklient_hausarztGetText(v); });
    // A remark may run over several lines; the list shows it on one.
    qry_klienten->setGetText(u"klient_bemerkung"_s, [](const QVariant &v) {
        return v.toString().replace(u'\n', u' ');
    });

    // Categories follow the activity group's current row through aktivitaet_id.
    qry_kategorien->addMasterLink(qry_aktivitaeten_gruppen, u"aktivitaet_id"_s, u"aktivitaet_id"_s);

    const auto &arten = eintragsArten();
    // Index i is both the position in eintragsArten and the Art value (Problem 0 to Massnahme 3),
    // so Bereiche can later be indexed by Art.
    for (int i = 0; i < 4; ++i) {
        const EintragsArt &art = arten[size_t(i)];
        Bereich &b = Bereiche[size_t(i)];
        b.katalog = newQuery(m_ORG_DB, art.katalogQuery, art.katalogSql, this);
        // Each catalogue follows the category's current row. Each client list follows the client
        // row through klient_id and gets its group as a parameter when it is read.
        b.katalog->addMasterLink(qry_kategorien, u"kategorie_id"_s, u"kategorie_id"_s);
        // A catalogue text is shown for the client: "$" stands for the client.
        b.katalog->setGetText(art.katalogText, [this](const QVariant &v) {
            return PlatzhalterErsetzen(v.toString(), PlatzHalterErsetzenMit, AnredeName());
        });
        b.src_katalog = new DataSource(b.katalog, this);

        b.klient = newQuery(m_DB, art.klientQuery, art.klientSql, this);
        // The visible columns are the position (3) and the text (500). The running number, client,
        // catalogue key and group are hidden but read; the running number is what removal and
        // rewording pass on.
        b.klient->setFields({FieldDef(art.position, u"Pos."_s, 3), FieldDef(art.text, art.bezeichnung, 500),
                             FieldDef(art.lfdNr, {}, 0, false), FieldDef(art.klientId, {}, 0, false),
                             FieldDef(art.katalogId, {}, 0, false), FieldDef(art.gruppe, {}, 0, false)});
        // The client's copy is stored with "$" already replaced and is shown as it stands.
        b.klient->setGetText(art.text, [](const QVariant &v) { return v.toString(); });
        b.klient->addMasterLink(qry_klienten, u"klient_id"_s, u"klient_id"_s);
        b.src_klient = new DataSource(b.klient, this);

        b.combo = new DbLookupCombo(this);
        b.combo->setObjectName(art.combo);
        b.combo->setAccessibleName(art.bezeichnung);
        b.combo->setList(b.katalog, art.katalogKey, {art.katalogText});
        // The goal box gets a drop-down 700 wide and the others 900. Goals and measures, the two
        // right-hand columns, align their drop-down to the right.
        b.combo->setDropDownWidth(i == Ziel ? 700 : 900);
        b.combo->setDropDownAlignRight(i == Ziel || i == Massnahme);
        b.hinzufuegenBtn = new QPushButton(art.hinzufuegenText, this);
        b.hinzufuegenBtn->setObjectName(art.hinzufuegenBtn);

        b.grid = new DbGrid(this);
        b.grid->setObjectName(art.grid);
        b.grid->setAccessibleName(art.mehrzahl.trimmed().chopped(2));
        b.grid->setDataSource(b.src_klient);
        b.grid->setTextColumnFills(true);
        b.popup = new QMenu(b.grid);
        // The menu's name is the grid's name with its last four characters cut off and "PopupMenu"
        // added, so "XGrid" gives "XPopupMenu".
        b.popup->setObjectName(art.grid.chopped(4) + u"PopupMenu"_s);
        b.entfernenItem = b.popup->addAction(art.entfernenText);
        b.popup->addSeparator();
        b.bearbeitenItem = b.popup->addAction(art.bearbeitenText);
        b.grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // The requested position is in viewport coordinates, so it is mapped through the viewport.
        connect(b.grid, &QWidget::customContextMenuRequested, b.popup, [grid = b.grid, popup = b.popup](const QPoint &pos) {
            popup->popup(grid->viewport()->mapToGlobal(pos));
        });

        b.neuEdit = new QLineEdit(this);
        b.neuEdit->setObjectName(art.neuEdit);
        b.neuBtn = new QPushButton(u"Eigene Formulierung hinzufügen"_s, this);
        b.neuBtn->setObjectName(art.neuBtn);
    }

    AbtCombo->setObjectName(u"AbtCombo"_s);
    AbtCheckBox->setObjectName(u"AbtCheckBox"_s);
    NameSuchEdit->setObjectName(u"NameSuchEdit"_s);
    SuchBtn->setObjectName(u"SuchBtn"_s);
    AbtCombo->setList(qry_abteilungen, u"abt_id"_s, {u"abt_name"_s});
    AktivitaetenGruppenCombo->setObjectName(u"AktivitaetenGruppenCombo"_s);
    AktivitaetenGruppenCombo->setList(qry_aktivitaeten_gruppen, u"aktivitaet_id"_s, {u"aktivitaet_bezeichnung"_s});
    KategorienCombo->setObjectName(u"KategorienCombo"_s);
    KategorienCombo->setList(qry_kategorien, u"kategorie_id"_s, {u"kategorie_bezeichnung"_s});
    KlientenGrid->setObjectName(u"KlientenGrid"_s);
    KlientenGrid->setAccessibleName(u"Klienten"_s);
    KlientenGrid->setDataSource(src_klienten);
}

void TKlientenVandrelForm::verbinden()
{
    using Form = TKlientenVandrelForm;
    // The four handler tables are in Art order, like Bereiche, so entry i wires area i to its own
    // kind's handlers. Reordering one table breaks the match.
    const std::array<void (Form::*)(), 4> hinzufuegen = {&Form::ProblemHinzufuegenBtnClick, &Form::RessourceHinzufuegenBtnClick,
                                                         &Form::ZielHinzufuegenBtnClick, &Form::MassnahmenHinzufuegenBtnClick};
    const std::array<void (Form::*)(), 4> entfernen = {&Form::ProblemAusListeEntfernenItemClick, &Form::RessourceAusListeEntfernenItemClick,
                                                       &Form::ZielAusListeEntfernenItemClick, &Form::MassnahmeAusListeEntfernenItemClick};
    const std::array<void (Form::*)(), 4> neu = {&Form::ProblemNeuBtnClick, &Form::RessourceNeuBtnClick, &Form::ZielNeuBtnClick,
                                                 &Form::MassnahmeNeuBtnClick};
    const std::array<void (Form::*)(), 4> bearbeiten = {&Form::ProblemtextBearbeitenItemClick, &Form::RessourcetextBearbeitenItemClick,
                                                        &Form::ZieltextBearbeitenItemClick, &Form::MassnahmentextBearbeitenItemClick};
    const auto &arten = eintragsArten();
    for (size_t i = 0; i < 4; ++i) {
        const Bereich &b = Bereiche[i];
        connect(b.hinzufuegenBtn, &QPushButton::clicked, this, guarded(this, hinzufuegen[i]));
        connect(b.entfernenItem, &QAction::triggered, this, guarded(this, entfernen[i]));
        connect(b.neuBtn, &QPushButton::clicked, this, guarded(this, neu[i]));
        connect(b.neuEdit, &QLineEdit::returnPressed, this, guarded(this, neu[i]));
        connect(b.bearbeitenItem, &QAction::triggered, this, guarded(this, bearbeiten[i]));
        // Ctrl+Delete asks first, then removes as the pop-up item does.
        b.grid->setDeleteAction(guarded(this, entfernen[i]));
        // The hints show a long text in full.
        connect(b.src_katalog, &DataSource::dataChanged, b.combo, guarded(this, [b, text = arten[i].katalogText] {
            b.combo->setToolTip(b.katalog->currentRow() >= 0 ? b.katalog->displayText(text) : QString());
        }));
        connect(b.src_klient, &DataSource::dataChanged, b.grid, guarded(this, [b, text = arten[i].text] {
            b.grid->setToolTip(b.klient->currentRow() >= 0 ? b.klient->asText(text) : QString());
        }));
    }
    // A date is taken when it is final, picked or typed; a group or category
    // when it is chosen, in the drop-down or with the keys or the wheel on
    // the closed box.
    connect(EvaluationsDatumCombo, &DbDatePicker::dateCommitted, this, guarded(this, &Form::EvaluationsDatumComboCloseUp));
    connect(AktivitaetenGruppenCombo, &DbLookupCombo::keyCommitted, this,
            guarded(this, &Form::AktivitaetenGruppenComboCloseUp));
    connect(KategorienCombo, &DbLookupCombo::keyCommitted, this, guarded(this, &Form::KategorienComboCloseUp));
    connect(EvaluationenBearbeitenBtn, &QPushButton::clicked, this, guarded(this, &Form::EvaluationenBearbeitenBtnClick));
    connect(Button3, &QPushButton::clicked, this, guarded(this, &Form::Button3Click));
    connect(SuchBtn, &QPushButton::clicked, this, guarded(this, &Form::SuchBtnClick));
    connect(Button1, &QPushButton::clicked, this, guarded(this, &Form::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(this, &Form::Button2Click));
    connect(NameSuchEdit, &QLineEdit::returnPressed, this, guarded(this, &Form::SuchBtnClick));
    // Any change of the client row refreshes the date picker and the pick lists.
    connect(src_klienten, &DataSource::dataChanged, this, guarded(this, &Form::src_klientenDataChange));
}

void TKlientenVandrelForm::layoutAnlegen()
{
    const auto &arten = eintragsArten();

    // Client selection band: search on the left, the client list beside it.
    auto *suche = new QGridLayout;
    suche->addWidget(label(u"Abt. : "_s, AbtCombo, this), 0, 0);
    suche->addWidget(AbtCombo, 0, 1);
    suche->addWidget(AbtCheckBox, 1, 1);
    suche->addWidget(label(u"Name : "_s, NameSuchEdit, this), 2, 0);
    suche->addWidget(NameSuchEdit, 2, 1);
    suche->addWidget(SuchBtn, 3, 1);
    suche->setRowStretch(4, 1);
    AbtCombo->setMinimumWidth(200);
    SuchBtn->setDefault(false);
    auto *klientenBand = new QHBoxLayout;
    klientenBand->addLayout(suche);
    klientenBand->addWidget(KlientenGrid, 1);
    KlientenGrid->setMinimumHeight(190);

    // Activity band: care model, group, evaluation date, category.
    auto *zeile1 = new QHBoxLayout;
    auto *pflegemodell = new QLabel(u"Pflegemodell : "_s, this);
    TypLabel->setAccessibleName(u"Pflegemodell"_s);
    QFont fett = TypLabel->font();
    fett.setBold(true);
    TypLabel->setFont(fett);
    TypLabel->setObjectName(u"TypLabel"_s);
    TypLabel->setMinimumWidth(140);
    zeile1->addWidget(pflegemodell);
    zeile1->addWidget(TypLabel);
    zeile1->addWidget(label(u"Aktivität : "_s, AktivitaetenGruppenCombo, this));
    zeile1->addWidget(AktivitaetenGruppenCombo, 1);
    zeile1->addSpacing(16);
    zeile1->addWidget(label(u"Nächste Evaluation am :"_s, EvaluationsDatumCombo, this));
    zeile1->addWidget(EvaluationsDatumCombo);
    zeile1->addWidget(EvaluationenBearbeitenBtn);
    EvaluationsDatumCombo->setObjectName(u"EvaluationsDatumCombo"_s);
    EvaluationenBearbeitenBtn->setObjectName(u"EvaluationenBearbeitenBtn"_s);

    auto *zeile2 = new QHBoxLayout;
    auto *kategorie = label(u"Kategorie : "_s, KategorienCombo, this);
    // The category label is as wide as the care-model label, TypLabel's minimum width and one gap,
    // and is right-aligned. The category box therefore starts about where the activity label
    // starts in the row above.
    kategorie->setMinimumWidth(pflegemodell->sizeHint().width() + TypLabel->minimumWidth()
                               + zeile1->spacing());
    kategorie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zeile2->addWidget(kategorie);
    zeile2->addWidget(KategorienCombo, 1);
    zeile2->addSpacing(16);
    zeile2->addWidget(Button3);
    Button3->setObjectName(u"Button3"_s);
    // The standard assignments are kept by the care management.
    if (!Sitzung::darf(Rolle::Pflegeleitung)) {
        Button3->setEnabled(false);
        Button3->setToolTip(RolleNoetigText(Rolle::Pflegeleitung));
    }

    // Pick lists, lists of the client's entries and own formulations, one
    // column per kind.
    auto *spalten = new QGridLayout;
    // Each kind gets one grid column: the framed pick list in row 0, the client's list in row 1
    // and the own formulation in row 2. All columns stretch alike.
    for (int i = 0; i < 4; ++i) {
        const EintragsArt &art = arten[size_t(i)];
        Bereich &b = Bereiche[size_t(i)];
        auto *rahmen = new QGroupBox(art.mehrzahl, this);
        auto *rahmenLayout = new QVBoxLayout(rahmen);
        rahmenLayout->addWidget(b.combo);
        rahmenLayout->addWidget(b.hinzufuegenBtn, 0, Qt::AlignLeft);
        spalten->addWidget(rahmen, 0, i);
        spalten->addWidget(b.grid, 1, i);
        auto *eigene = new QVBoxLayout;
        eigene->addWidget(label(u"Eigene Formulierung : "_s, b.neuEdit, this));
        eigene->addWidget(b.neuEdit);
        eigene->addWidget(b.neuBtn, 0, Qt::AlignLeft);
        spalten->addLayout(eigene, 2, i);
        spalten->setColumnStretch(i, 1);
    }
    // Only the row of the lists takes extra height.
    spalten->setRowStretch(1, 1);

    auto *berichte = new QHBoxLayout;
    Button1->setObjectName(u"Button1"_s);
    Button2->setObjectName(u"Button2"_s);
    berichte->addWidget(Button1);
    berichte->addWidget(Button2);
    berichte->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(klientenBand);
    layout->addLayout(zeile1);
    layout->addLayout(zeile2);
    layout->addLayout(spalten, 1);
    layout->addLayout(berichte);

    // Tab order follows the bands from top to bottom and, in the columns,
    // from pick list to own formulation.
    QWidget *vorher = AbtCombo;
    for (QWidget *w : std::initializer_list<QWidget *>{AbtCheckBox, NameSuchEdit, SuchBtn, KlientenGrid,
                                                        AktivitaetenGruppenCombo, EvaluationsDatumCombo,
                                                        EvaluationenBearbeitenBtn, KategorienCombo, Button3}) {
        setTabOrder(vorher, w);
        vorher = w;
    }
    // The columns continue the chain in Art order, each from pick list to own-formulation button,
    // before the two report buttons.
    for (const Bereich &b : Bereiche)
        for (QWidget *w : std::initializer_list<QWidget *>{b.combo, b.hinzufuegenBtn, b.grid, b.neuEdit, b.neuBtn}) {
            setTabOrder(vorher, w);
            vorher = w;
        }
    setTabOrder(vorher, Button1);
    setTabOrder(Button1, Button2);
}

QString TKlientenVandrelForm::AnredeName() const
{
    // With no current client this gives one space. Otherwise it gives salutation, a space and the
    // surname.
    if (!qry_klienten->isOpen() || qry_klienten->currentRow() < 0)
        return u" "_s;
    return qry_klienten->asText(u"klient_anrede"_s) + u" "_s + qry_klienten->asText(u"klient_name"_s);
}

void TKlientenVandrelForm::Button3Click()
{
    // The role is checked again on click, not only through the disabled button.
    Sitzung::verlangen(Rolle::Pflegeleitung);
    WindowRule::open(StandardZuordnungenForm, [this] {
        return new TStandardZuordnungenForm(m_DB, m_ORG_DB, this);
    }, WindowRule::Kind::StaysOnTop, m_bildschirmHoehe);
}

QString TKlientenVandrelForm::KlientBezeichnung() const
{
    // Gives two spaces when no client is current; otherwise salutation, first name and surname.
    if (!qry_klienten->isOpen() || qry_klienten->currentRow() < 0)
        return u"  "_s;
    return qry_klienten->asText(u"klient_anrede"_s) + u" "_s + qry_klienten->asText(u"klient_vorname"_s) + u" "_s
        + qry_klienten->asText(u"klient_name"_s);
}

void TKlientenVandrelForm::EvaluationenBearbeitenBtnClick()
{
    // Client 0 when the list has no current row.
    const qint64 klientId = qry_klienten->isOpen() && qry_klienten->currentRow() >= 0
        ? qry_klienten->asInteger(u"klient_id"_s)
        : 0;
    // An open window comes to the front and turns to the current client; a
    // new one starts with it.
    WindowRule::open(KlientenEvaluationenForm, [&] {
        // The constructor sets neither name nor label, so KlientAnzeigen runs for a new window as
        // well.
        return new TKlientenEvaluationenForm(m_DB, m_ORG_DB, klientId, this);
    }, WindowRule::Kind::StaysOnTop, m_bildschirmHoehe)
        ->KlientAnzeigen(klientId, AnredeName(), KlientBezeichnung());
}

void TKlientenVandrelForm::oeffnen()
{
    // The placeholder setting is read before the catalogues open, since their getters use it, and
    // before the plan is made with it.
    PlatzHalterErsetzenMit = PlatzHalterErsetzenMitLesen();
    m_plan = std::make_unique<PlanAenderungen>(m_DB, m_ORG_DB, PlatzHalterErsetzenMit);

    qry_abteilungen->open();
    if (!qry_abteilungen->isEmpty())
        AbtCombo->setKeyValue(qry_abteilungen->value(u"abt_id"_s));
    qry_aerzte->open();

    qry_klienten->open();

    AktivitaetTyp = AktivitaetTypLesen();
    TypLabel->setText(AktivitaetTyp);

    // The group query is closed before its SQL is replaced by the one for the care model just
    // read.
    qry_aktivitaeten_gruppen->close();
    qry_aktivitaeten_gruppen->setSql(AktivitaetenGruppenSql(AktivitaetTyp));
    qry_aktivitaeten_gruppen->open();
    if (!qry_aktivitaeten_gruppen->isEmpty())
        AktivitaetenGruppenCombo->setKeyValue(qry_aktivitaeten_gruppen->value(u"aktivitaet_id"_s));

    // Categories open for the group row current after the groups opened, and each catalogue then
    // opens for the category current.
    qry_kategorien->open();
    if (!qry_kategorien->isEmpty())
        KategorienCombo->setKeyValue(qry_kategorien->value(u"kategorie_id"_s));
    for (const Bereich &b : Bereiche)
        b.katalog->open();
    pickListenAufErsteZeile();

    // The client lists are read last, once the group row is set.
    klientenListenLesen();
}

void TKlientenVandrelForm::klientenListenLesen()
{
    // The group comes from the group query's current row, not from the box, and is 0 with no row.
    // The client id comes from the master link, so only the group is set here.
    const QVariant gruppe = qry_aktivitaeten_gruppen->currentRow() >= 0
        ? QVariant(qry_aktivitaeten_gruppen->asInteger(u"aktivitaet_id"_s))
        : QVariant(0);
    for (const Bereich &b : Bereiche) {
        // Closing before setting the parameter makes the open use it.
        b.klient->close();
        b.klient->setParam(u"aktivitaet"_s, gruppe);
        b.klient->open();
    }
}

// Used when the client changes: each pick list starts at its catalogue's first entry.
void TKlientenVandrelForm::pickListenAufErsteZeile()
{
    const auto &arten = eintragsArten();
    for (int i = 0; i < 4; ++i) {
        const Bereich &b = Bereiche[size_t(i)];
        // A catalogue that is not open or is empty leaves its box as it is.
        if (b.katalog->isOpen() && !b.katalog->isEmpty()) {
            b.katalog->first();
            b.combo->setKeyValue(b.katalog->value(arten[size_t(i)].katalogKey));
        }
    }
}

// Used after a group or category change. Each box takes the row its catalogue was left on by the
// master link, not necessarily the first.
void TKlientenVandrelForm::pickListenAufAktuelleZeile()
{
    const auto &arten = eintragsArten();
    for (int i = 0; i < 4; ++i) {
        const Bereich &b = Bereiche[size_t(i)];
        if (b.katalog->isOpen() && !b.katalog->isEmpty())
            b.combo->setKeyValue(b.katalog->value(arten[size_t(i)].katalogKey));
    }
}

void TKlientenVandrelForm::SuchBtnClick()
{
    // A date typed for the client shown goes to him before the list changes.
    EvaluationsDatumCombo->commitTyped();
    qry_klienten->close();
    QStringList zeilen{u"select * from tbl_klienten_stamm where"_s};
    // Without any department the box holds no key; the search then ignores
    // the department instead of failing.
    bool abteilungGewaehlt = false;
    // toLongLong reports whether the key converted. With no department it did not, and the filter
    // is left out.
    const qint64 abteilung = AbtCombo->keyValue().toLongLong(&abteilungGewaehlt);
    if (AbtCheckBox->isChecked() && abteilungGewaehlt)
        zeilen << u"klient_abt = "_s + QString::number(abteilung) + u" and "_s;
    zeilen << u"klient_name like :name"_s << u"order by klient_abt , klient_name, klient_vorname, klient_geburtstag"_s;
    qry_klienten->setSql(zeilen.join(u'\n'));
    // The name matches anywhere, so "Mei" becomes "%Mei%". An empty field gives "%%", which any
    // name matches.
    qry_klienten->setParam(u"name"_s, u"%"_s + NameSuchEdit->text() + u"%"_s);
    qry_klienten->open();
    qry_klienten->first();
    // The count is taken after first(). For example, 1 gives the singular message and 5 gives "5
    // Klienten gefunden."
    const int gefunden = qry_klienten->recordCount();
    if (gefunden == 0)
        statusMelden(u"Keine Klienten gefunden."_s);
    else if (gefunden == 1)
        statusMelden(u"1 Klient gefunden."_s);
    else
        statusMelden(u"%1 Klienten gefunden."_s.arg(gefunden));
    // With no result, focus goes back to the name field for another try.
    if (qry_klienten->isEmpty())
        NameSuchEdit->setFocus();
}

bool TKlientenVandrelForm::berichtVorbereiten()
{
    // An empty list would print an empty plan for nobody.
    if (!qry_klienten->isOpen() || qry_klienten->currentRow() < 0) {
        Messages::error(this, Planmeldungen::keinKlient());
        return false;
    }
    // The report gets the client's fields, the group SQL of the care model shown and the user id
    // current at this moment.
    TVandrelDruckForm::Klient klient;
    klient.klient_id = qint32(qry_klienten->asInteger(u"klient_id"_s));
    klient.klient_anrede = qry_klienten->asText(u"klient_anrede"_s);
    klient.klient_vorname = qry_klienten->asText(u"klient_vorname"_s);
    klient.klient_name = qry_klienten->asText(u"klient_name"_s);
    klient.klient_geburtstag = qry_klienten->asDateTime(u"klient_geburtstag"_s);
    klient.klient_naechste_eval_ueberpruefung_am = qry_klienten->asDateTime(u"klient_naechste_eval_ueberpruefung_am"_s);
    klient.abteilung = qry_klienten->displayText(u"klient_abt"_s);
    VandrelDruckForm->BerichtVorbereiten(klient, qry_aktivitaeten_gruppen->sql(), m_benutzerId());
    return true;
}

void TKlientenVandrelForm::Button1Click()
{
    if (berichtVorbereiten())
        VandrelDruckForm->Vorschau();
}

void TKlientenVandrelForm::Button2Click()
{
    if (berichtVorbereiten())
        VandrelDruckForm->Drucken();
}

void TKlientenVandrelForm::statusMelden(const QString &text)
{
    // Status lines leave the window as a signal.
    emit Statusmeldung(text);
}

void TKlientenVandrelForm::src_klientenDataChange()
{
    // While the client row is being edited, as when the date is written, the picker is not reset
    // from the row.
    if (!qry_klienten->isEditing())
        evaluationsDatumZeigen();
    // The pick lists show their texts for the new client.
    for (const Bereich &b : Bereiche)
        b.katalog->reopen();
    pickListenAufErsteZeile();
}

void TKlientenVandrelForm::AktivitaetenGruppenComboCloseUp()
{
    // The categories have followed the new group through the master link. The box takes their
    // current row, the pick lists take theirs, and the client lists are read for the new group.
    if (!qry_kategorien->isEmpty())
        KategorienCombo->setKeyValue(qry_kategorien->value(u"kategorie_id"_s));
    pickListenAufAktuelleZeile();
    klientenListenLesen();
}

void TKlientenVandrelForm::KategorienComboCloseUp()
{
    // The catalogues follow the category through the master link, so only the boxes need to catch
    // up.
    pickListenAufAktuelleZeile();
}

QString TKlientenVandrelForm::qry_klientenklient_abtGetText(const QVariant &value)
{
    // Each call closes, sets the id, opens, reads and closes again, so the query holds no open
    // result between rows. An unknown id shows empty.
    search_abteilungen->close();
    search_abteilungen->setParam(u"id"_s, value);
    search_abteilungen->open();
    const QString text = search_abteilungen->isEmpty() ? QString() : search_abteilungen->asText(u"abt_name"_s);
    search_abteilungen->close();
    return text;
}

QString TKlientenVandrelForm::qry_klientenklient_hausarztGetText(const QVariant &value)
{
    // Same pattern as the department lookup; a doctor shows as surname, comma, first name.
    search_aerzte->close();
    search_aerzte->setParam(u"id"_s, value);
    search_aerzte->open();
    const QString text = search_aerzte->isEmpty()
        ? QString()
        : search_aerzte->asText(u"arzt_stamm_name"_s) + u", "_s + search_aerzte->asText(u"arzt_stamm_vorname"_s);
    search_aerzte->close();
    return text;
}

PlanAenderungen &TKlientenVandrelForm::plan()
{
    // The client and the group the entry lists were read for: what is added
    // lands in a list the window shows.
    const Dataset *liste = Bereiche[Problem].klient;
    m_plan->setKlient(liste->param(u"klient_id"_s).toLongLong(), AnredeName());
    m_plan->setAktivitaet(liste->param(u"aktivitaet"_s).toLongLong());
    return *m_plan;
}

// The row to show after rereading is the entry just changed, otherwise the entry current before,
// otherwise the same position clamped to the last row. Example: in three rows the last one (row 2)
// is removed; neither entry can be located, so row min(2, 2 - 1) = 1 becomes current.
void TKlientenVandrelForm::listeNeuLesen(Art art, qint64 aktuell)
{
    Dataset *liste = Bereiche[art].klient;
    const QString lfdNr = eintragsArten()[art].lfdNr;
    const int zeile = liste->currentRow();
    const qint64 vorher = zeile >= 0 ? liste->asInteger(lfdNr) : 0;
    try {
        liste->reopen();
    } catch (const Exception &) {
        // What the change did is what the user is told; a list that cannot
        // be read now stays empty until the next change of client.
        return;
    }
    if (aktuell > 0 && liste->locate(lfdNr, aktuell))
        return;
    if (vorher > 0 && liste->locate(lfdNr, vorher))
        return;
    if (zeile >= 0 && !liste->isEmpty())
        liste->setCurrentRow(std::min(zeile, liste->recordCount() - 1));
}

// Only the first kind listed moves to the changed entry; the others keep their current entries.
// Failures are shown as errors, and successes with a status line go out on the status signal.
void TKlientenVandrelForm::zeigen(const PlanErgebnis &ergebnis, std::initializer_list<Art> arten)
{
    for (Art art : arten)
        listeNeuLesen(art, art == *arten.begin() ? ergebnis.eintrag : 0);
    if (!ergebnis.erfolgreich())
        Messages::error(this, ergebnis.meldung);
    else if (!ergebnis.status.isEmpty())
        statusMelden(ergebnis.status);
}

void TKlientenVandrelForm::hinzufuegen(Art art)
{
    const Bereich &b = Bereiche[art];
    if (!hatAuswahl(b.combo)) {
        Messages::error(this, eintragsArten()[art].nichtsZumHinzufuegen);
        return;
    }
    const PlanErgebnis ergebnis = plan().hinzufuegen(art, b.combo->keyValue().toLongLong());
    // After a problem is added, the goal and measure lists are read again too and keep their
    // current entries; only the problem list moves to the new one.
    if (art == Problem)
        zeigen(ergebnis, {Problem, Ziel, Massnahme});
    else
        zeigen(ergebnis, {art});
}

void TKlientenVandrelForm::eigeneFormulierung(Art art)
{
    const Bereich &b = Bereiche[art];
    // The category the pick list was read for; none when the group has none.
    const qint64 kategorie = b.katalog->param(u"kategorie_id"_s).toLongLong();
    // On success the catalogue is reopened to include the new text and the box is set to it. The
    // edit is cleared only then, so a refused text stays for correcting.
    const PlanErgebnis ergebnis = plan().eigeneFormulierung(art, kategorie, b.neuEdit->text());
    if (ergebnis.erfolgreich()) {
        b.katalog->reopen();
        b.combo->setKeyValue(ergebnis.formulierung);
        b.neuEdit->clear();
    }
    zeigen(ergebnis, {art});
}

void TKlientenVandrelForm::entfernen(Art art)
{
    const Dataset *liste = Bereiche[art].klient;
    // Nothing to remove without an open list or a current row.
    if (!liste->isOpen() || liste->currentRow() < 0)
        return;
    zeigen(plan().entfernen(art, liste->asInteger(eintragsArten()[art].lfdNr)), {art});
}

void TKlientenVandrelForm::textBearbeiten(Art art)
{
    const Bereich &b = Bereiche[art];
    // 0 when no entry is current; it is passed on unchanged.
    const qint64 eintrag = b.klient->isOpen() && b.klient->currentRow() >= 0
        ? b.klient->asInteger(eintragsArten()[art].lfdNr)
        : 0;
    const PlanErgebnis ergebnis = plan().umformulieren(art, eintrag, &TEintragBearbeitenForm::bearbeiten);
    // A success without a status line leaves the list and the pick list untouched.
    if (ergebnis.erfolgreich() && ergebnis.status.isEmpty())
        return;
    // The pick list shows the wording as stored, from its first entry on.
    b.katalog->reopen();
    if (!b.katalog->isEmpty())
        b.combo->setKeyValue(b.katalog->value(eintragsArten()[art].katalogKey));
    zeigen(ergebnis, {art});
}

void TKlientenVandrelForm::EvaluationsDatumComboCloseUp(const QDate &datum)
{
    // With no client listed there is no row to write the date to.
    if (!qry_klienten->isOpen() || qry_klienten->currentRow() < 0)
        return;
    // Client id and old date are taken before the edit; they serve the history row and the
    // relocating after a failure.
    const qint64 klient = qry_klienten->asInteger(u"klient_id"_s);
    const QDateTime vorher = qry_klienten->asDateTime(u"klient_naechste_eval_ueberpruefung_am"_s);
    // Set once post has run. A later failure then means the list holds a row that the rolled-back
    // transaction never kept.
    bool gespeichert = false;
    try {
        // The date and its row in the plan's history are one change: the
        // client row is written in this transaction, not in one of its own.
        Transaction transaktion(*m_DB);
        qry_klienten->edit();
        qry_klienten->setValue(u"klient_naechste_eval_ueberpruefung_am"_s, datum.startOfDay());
        qry_klienten->setValue(u"klient_geaendert_von"_s, m_benutzerId());
        qry_klienten->setValue(u"klient_geaendert_am"_s, QDateTime::currentDateTime());
        qry_klienten->post();
        gespeichert = true;
        // A history row is written only when the date really changed or none was set, so picking
        // the stored date again writes only the client row. Both dates are written as dd.MM.yyyy,
        // and an unset old date gives an empty text.
        if (!vorher.isValid() || vorher.date() != datum) {
            const QString format = u"dd.MM.yyyy"_s;
            Planverlauf::Schreiben(*m_DB, {klient, 0, u"Evaluationsdatum"_s, 0, 0, u"geändert"_s,
                                           vorher.isValid() ? vorher.date().toString(format) : QString(),
                                           datum.toString(format)});
        }
        // Nothing is kept unless the commit succeeds.
        transaktion.commit();
    } catch (const Exception &e) {
        // The edit is taken back: the list and the field show the client as
        // stored (a client deleted meanwhile has left the list), and the next
        // move to another client writes nothing.
        if (qry_klienten->isEditing())
            qry_klienten->cancel();
        if (gespeichert) {
            // The list took the date as stored, but its transaction was
            // rolled back: it reads the clients again.
            try {
                qry_klienten->reopen();
                qry_klienten->locate(u"klient_id"_s, klient);
            } catch (const Exception &) {
                // The first failure is the one to tell; the list is read at the next step.
            }
        }
        // The picker is set back to the stored date before the error is shown.
        evaluationsDatumZeigen();
        Messages::error(this, e.message());
    }
}

void TKlientenVandrelForm::evaluationsDatumZeigen()
{
    const bool klient = qry_klienten->isOpen() && qry_klienten->currentRow() >= 0;
    const QDateTime naechste = klient ? qry_klienten->asDateTime(u"klient_naechste_eval_ueberpruefung_am"_s) : QDateTime();
    // With no client, or no date stored, the picker shows today.
    EvaluationsDatumCombo->showDate(naechste.isValid() ? naechste.date() : QDate::currentDate());
}

void TKlientenVandrelForm::AerzteNeuLesen()
{
    qry_aerzte->reopen();
    // Repainting the grid calls the doctor column's getter again, which looks each doctor up anew.
    KlientenGrid->viewport()->update();
}
