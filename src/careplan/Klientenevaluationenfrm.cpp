/*
 * Shows and changes one client's evaluations for one activity group. The group box picks the
 * group, the catalogue pick list follows it through a master link, and the client's list is read
 * by client id and group. Adding a catalogue entry, writing an own formulation, removing and
 * rewording all get from plan() the PlanAenderungen turned to the client and group the list was
 * read for, then hand its result to zeigen, which rereads the list and reports a failure.
 * KlientAnzeigen turns an open window to another client and rereads both the list and the pick
 * list, whose texts depend on the client's name. The constructor must read the placeholder setting
 * before the pick list opens, and must set the group before the client's list is read.
 */
#include "Klientenevaluationenfrm.h"

#include "Datenmodulfrm.h"
#include "Eintragbearbeitenfrm.h"
#include "Global.h"
#include "Planaenderungen.h"
#include "dataset.h"
#include "datasource.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "exception.h"
#include "guarded.h"
#include "messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The one live window. The destructor empties it only while it still points to this window.
TKlientenEvaluationenForm *KlientenEvaluationenForm = nullptr;

namespace {

// Whether a pick list holds an entry of the listed rows (a key left from
// another group shows no text).
bool hatAuswahl(const DbLookupCombo *combo)
{
    // Both conditions are needed. After a group change the box can keep, say, key 17 from the
    // former catalogue. 17 > 0 holds, but no row of the new list carries it, so the shown text is
    // empty and the pick counts as none.
    return combo->keyValue().toLongLong() > 0 && !combo->shownText().isEmpty();
}

} // namespace

// Members are built in the header's declaration order, so GroupBox1 and EvaluationenGrid exist
// before the combo, button and menu that take them as parent, and each query exists before its
// DataSource. AnredeName starts as one space, the value the care-planning window also uses when no
// client is current.
TKlientenEvaluationenForm::TKlientenEvaluationenForm(DbConnection *DB, DbConnection *ORG_DB, qint64 klientId,
                                                     QWidget *parent)
    : QWidget(parent, Qt::Window),
      KlientId(klientId),
      AnredeName(u" "_s),
      qry_aktivitaeten_gruppen(
          newQuery(ORG_DB, u"qry_aktivitaeten_gruppen"_s, u"select * from tbl_aktivitaeten_gruppen ; "_s, this)),
      qry_evaluationen(newQuery(ORG_DB, eintragsArt(Evaluation).katalogQuery, eintragsArt(Evaluation).katalogSql, this)),
      src_evaluationen(new DataSource(qry_evaluationen, this)),
      qry_klient_evaluationen(newQuery(DB, eintragsArt(Evaluation).klientQuery, eintragsArt(Evaluation).klientSql, this)),
      src_klient_evaluationen(new DataSource(qry_klient_evaluationen, this)),
      Label15(new QLabel(u"Pflegemodell : "_s, this)),
      TypLabel(new QLabel(this)),
      Label16(new QLabel(u"Aktivität : "_s, this)),
      AktivitaetenGruppenCombo(new DbLookupCombo(this)),
      Label1(new QLabel(u"Klient : "_s, this)),
      KlientLabel(new QLabel(this)),
      GroupBox1(new QGroupBox(eintragsArt(Evaluation).mehrzahl, this)),
      EvaluationenCombo(new DbLookupCombo(GroupBox1)),
      EvaluationHinzufuegenBtn(new QPushButton(eintragsArt(Evaluation).hinzufuegenText, GroupBox1)),
      EvaluationenGrid(new DbGrid(this)),
      EvaluationenPopupMenu(new QMenu(EvaluationenGrid)),
      Label19(new QLabel(u"Eigene Formulierung : "_s, this)),
      EvaluationNeuEdit(new QLineEdit(this)),
      EvaluationNeuBtn(new QPushButton(u"Eigene Formulierung hinzufügen"_s, this)),
      BeendenBtn(new QPushButton(u"Evaluationen bearbeiten beenden"_s, this))
{
    setObjectName(u"KlientenEvaluationenForm"_s);
    Label15->setObjectName(u"Label15"_s);
    Label16->setObjectName(u"Label16"_s);
    Label1->setObjectName(u"Label1"_s);
    Label19->setObjectName(u"Label19"_s);
    setWindowTitle(u"Vandrel - Klienten-Evaluationen"_s);
    // The care-planning window that opens this one has made the entry
    // editor; a window of its own serves otherwise.
    if (!EintragBearbeitenForm)
        EintragBearbeitenForm = new TEintragBearbeitenForm(this);

    // The catalogue is tied to the group query by aktivitaet_id, so the pick list holds only the
    // evaluations of the group row current in qry_aktivitaeten_gruppen.
    qry_evaluationen->addMasterLink(qry_aktivitaeten_gruppen, u"aktivitaet_id"_s, u"aktivitaet_id"_s);
    // The pick list shows each catalogue text for the client shown.
    qry_evaluationen->setGetText(u"eval_bezeichnung"_s, [this](const QVariant &v) { return ersetzt(v.toString()); });
    // Only the evaluation text is a visible column (width 75). The keys, group and position are
    // read but hidden; the running number among them is what removal and rewording pass on.
    qry_klient_evaluationen->setFields({FieldDef(u"klienteval_eval_bezeichnung"_s, u"Evaluation"_s, 75),
                                        FieldDef(u"klienteval_lfd_nr"_s, {}, 0, false),
                                        FieldDef(u"klienteval_klient_id"_s, {}, 0, false),
                                        FieldDef(u"klienteval_aktivitaeten_gruppe"_s, {}, 0, false),
                                        FieldDef(u"klienteval_eval_id"_s, {}, 0, false),
                                        FieldDef(u"klienteval_eval_pos"_s, {}, 0, false)});
    // The client's copy was stored with "$" already replaced, so it is shown as it stands and not
    // through ersetzt.
    qry_klient_evaluationen->setGetText(u"klienteval_eval_bezeichnung"_s, [](const QVariant &v) { return v.toString(); });

    AktivitaetenGruppenCombo->setObjectName(u"AktivitaetenGruppenCombo"_s);
    AktivitaetenGruppenCombo->setList(qry_aktivitaeten_gruppen, u"aktivitaet_id"_s, {u"aktivitaet_bezeichnung"_s});
    EvaluationenCombo->setObjectName(u"EvaluationenCombo"_s);
    EvaluationenCombo->setAccessibleName(u"Evaluationen"_s);
    // The pick list keys on eval_id and shows eval_bezeichnung through the getter above, that is,
    // with the client's name put in.
    EvaluationenCombo->setList(qry_evaluationen, u"eval_id"_s, {u"eval_bezeichnung"_s});
    EvaluationenCombo->setMaxVisibleItems(20);
    EvaluationenGrid->setObjectName(u"EvaluationenGrid"_s);
    EvaluationenGrid->setAccessibleName(u"Evaluationen des Klienten"_s);
    EvaluationenGrid->setDataSource(src_klient_evaluationen);
    EvaluationenGrid->setTextColumnFills(true);
    EvaluationenPopupMenu->setObjectName(u"EvaluationenPopupMenu"_s);
    EvaluationAusListeEntfernenItem = EvaluationenPopupMenu->addAction(eintragsArt(Evaluation).entfernenText);
    EvaluationAusListeEntfernenItem->setObjectName(u"EvaluationAusListeEntfernenItem"_s);
    EvaluationenPopupMenu->addSeparator();
    EvaluationstextbearbeitenItem = EvaluationenPopupMenu->addAction(eintragsArt(Evaluation).bearbeitenText);
    EvaluationstextbearbeitenItem->setObjectName(u"EvaluationstextbearbeitenItem"_s);
    EvaluationenGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is in viewport coordinates, so it is mapped through
    // the viewport to place the menu at the pointer.
    connect(EvaluationenGrid, &QWidget::customContextMenuRequested, EvaluationenPopupMenu, [this](const QPoint &pos) {
        EvaluationenPopupMenu->popup(EvaluationenGrid->viewport()->mapToGlobal(pos));
    });
    layoutAnlegen();
    verbinden();

    // Order matters here. The placeholder setting must be read before qry_evaluationen opens,
    // since its getter uses it. The group box must hold a key before klientenListeLesen reads it
    // as the list's group parameter; with no groups that key converts to 0.
    AktivitaetTyp = AktivitaetTypLesen();
    TypLabel->setText(AktivitaetTyp);
    PlatzHalterErsetzenMit = PlatzHalterErsetzenMitLesen();
    m_plan = std::make_unique<PlanAenderungen>(DB, ORG_DB, PlatzHalterErsetzenMit);
    qry_aktivitaeten_gruppen->setSql(AktivitaetenGruppenSql(AktivitaetTyp));
    qry_aktivitaeten_gruppen->open();
    if (!qry_aktivitaeten_gruppen->isEmpty())
        AktivitaetenGruppenCombo->setKeyValue(qry_aktivitaeten_gruppen->value(u"aktivitaet_id"_s));
    // The catalogue opens for the group row made current through the master link.
    qry_evaluationen->open();
    if (!qry_evaluationen->isEmpty())
        EvaluationenCombo->setKeyValue(qry_evaluationen->value(u"eval_id"_s));
    klientenListeLesen();
}

TKlientenEvaluationenForm::~TKlientenEvaluationenForm()
{
    if (KlientenEvaluationenForm == this)
        KlientenEvaluationenForm = nullptr;
}

// Each handler is wrapped by guarded with this window, alike for buttons, menu items, Return in
// the edit and the grid's delete key.
void TKlientenEvaluationenForm::verbinden()
{
    using Form = TKlientenEvaluationenForm;
    // Ctrl+Delete asks first, then removes as the pop-up item does.
    EvaluationenGrid->setDeleteAction(guarded(this, &Form::EvaluationAusListeEntfernenItemClick));
    // The hints show a long text in full.
    connect(src_evaluationen, &DataSource::dataChanged, EvaluationenCombo, guarded(this, [this] {
        // displayText goes through the getter, so the hint shows the text with the client's name
        // put in. With no current row the hint is cleared.
        EvaluationenCombo->setToolTip(qry_evaluationen->currentRow() >= 0
                                          ? qry_evaluationen->displayText(u"eval_bezeichnung"_s)
                                          : QString());
    }));
    connect(src_klient_evaluationen, &DataSource::dataChanged, EvaluationenGrid, guarded(this, [this] {
        EvaluationenGrid->setToolTip(qry_klient_evaluationen->currentRow() >= 0
                                         ? qry_klient_evaluationen->asText(u"klienteval_eval_bezeichnung"_s)
                                         : QString());
    }));
    // A group counts when it is chosen, in the drop-down or with the keys or
    // the wheel on the closed box.
    connect(AktivitaetenGruppenCombo, &DbLookupCombo::keyCommitted, this,
            guarded(this, &Form::AktivitaetenGruppenComboCloseUp));
    connect(EvaluationHinzufuegenBtn, &QPushButton::clicked, this, guarded(this, &Form::EvaluationHinzufuegenBtnClick));
    connect(EvaluationNeuBtn, &QPushButton::clicked, this, guarded(this, &Form::EvaluationNeuBtnClick));
    // Return in the edit adds the own formulation just as the button does.
    connect(EvaluationNeuEdit, &QLineEdit::returnPressed, this, guarded(this, &Form::EvaluationNeuBtnClick));
    connect(EvaluationAusListeEntfernenItem, &QAction::triggered, this,
            guarded(this, &Form::EvaluationAusListeEntfernenItemClick));
    connect(EvaluationstextbearbeitenItem, &QAction::triggered, this,
            guarded(this, &Form::EvaluationstextbearbeitenItemClick));
    connect(BeendenBtn, &QPushButton::clicked, this, guarded(this, &Form::BeendenBtnClick));
}

void TKlientenEvaluationenForm::layoutAnlegen()
{
    resize(550, 793);
    // One bold font is made from TypLabel's font and used for both value labels.
    QFont fett = TypLabel->font();
    fett.setBold(true);
    TypLabel->setFont(fett);
    TypLabel->setObjectName(u"TypLabel"_s);
    TypLabel->setAccessibleName(u"Pflegemodell"_s);
    KlientLabel->setFont(fett);
    KlientLabel->setObjectName(u"KlientLabel"_s);
    KlientLabel->setAccessibleName(u"Klient"_s);
    Label16->setBuddy(AktivitaetenGruppenCombo);
    Label19->setBuddy(EvaluationNeuEdit);
    EvaluationNeuEdit->setObjectName(u"EvaluationNeuEdit"_s);
    EvaluationHinzufuegenBtn->setObjectName(u"EvaluationHinzufuegenBtn"_s);
    EvaluationNeuBtn->setObjectName(u"EvaluationNeuBtn"_s);
    BeendenBtn->setObjectName(u"BeendenBtn"_s);
    GroupBox1->setObjectName(u"GroupBox1"_s);

    auto *kopf = new QGridLayout;
    kopf->addWidget(Label15, 0, 0);
    kopf->addWidget(TypLabel, 0, 1);
    kopf->addWidget(Label16, 1, 0);
    kopf->addWidget(AktivitaetenGruppenCombo, 1, 1);
    kopf->addWidget(Label1, 2, 0);
    kopf->addWidget(KlientLabel, 2, 1);
    // Only the value column stretches, so the labels keep their width.
    kopf->setColumnStretch(1, 1);

    auto *auswahl = new QVBoxLayout(GroupBox1);
    auswahl->addWidget(EvaluationenCombo);
    auswahl->addWidget(EvaluationHinzufuegenBtn, 0, Qt::AlignLeft);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(GroupBox1);
    // The client's list is the only stretched part, so extra window height goes to it alone.
    layout->addWidget(EvaluationenGrid, 1);
    layout->addWidget(Label19);
    layout->addWidget(EvaluationNeuEdit);
    layout->addWidget(EvaluationNeuBtn, 0, Qt::AlignLeft);
    layout->addWidget(BeendenBtn, 0, Qt::AlignRight);

    // Tab order runs from the group box through the pick list, its button, the list, the own
    // formulation and the close button, as laid out.
    QWidget *vorher = AktivitaetenGruppenCombo;
    for (QWidget *w : std::initializer_list<QWidget *>{EvaluationenCombo, EvaluationHinzufuegenBtn, EvaluationenGrid,
                                                        EvaluationNeuEdit, EvaluationNeuBtn, BeendenBtn}) {
        setTabOrder(vorher, w);
        vorher = w;
    }
}

void TKlientenEvaluationenForm::KlientAnzeigen(qint64 klientId, const QString &anredeName, const QString &bezeichnung)
{
    KlientId = klientId;
    AnredeName = anredeName;
    KlientLabel->setText(bezeichnung);
    // The list is read for the new client with the group the box still holds.
    klientenListeLesen();
    // The pick list's texts now stand for this client.
    const QVariant auswahl = EvaluationenCombo->keyValue();
    qry_evaluationen->reopen();
    EvaluationenCombo->setKeyValue(auswahl);
}

void TKlientenEvaluationenForm::klientenListeLesen()
{
    // Closing first lets the new parameters take effect on open. An empty group box gives
    // parameter 0.
    qry_klient_evaluationen->close();
    qry_klient_evaluationen->setParam(u"klient_id"_s, KlientId);
    qry_klient_evaluationen->setParam(u"aktivitaet"_s, AktivitaetenGruppenCombo->keyValue().toLongLong());
    qry_klient_evaluationen->open();
}

QString TKlientenEvaluationenForm::ersetzt(const QString &text) const
{
    return PlatzhalterErsetzen(text, PlatzHalterErsetzenMit, AnredeName);
}

PlanAenderungen &TKlientenEvaluationenForm::plan()
{
    // Client and group come from the parameters the list was last read with, not from KlientId or
    // the box, so a change lands in the list the window shows.
    m_plan->setKlient(qry_klient_evaluationen->param(u"klient_id"_s).toLongLong(), AnredeName);
    m_plan->setAktivitaet(qry_klient_evaluationen->param(u"aktivitaet"_s).toLongLong());
    return *m_plan;
}

// The row to show after rereading is chosen in order: the entry the change reports, otherwise the
// entry current before, and if that is gone, the same row position clamped to the new last row.
// Example: with rows 0..4, row 4 current and removed, the list rereads with 4 rows and row min(4,
// 3) = 3 becomes current.
void TKlientenEvaluationenForm::zeigen(const PlanErgebnis &ergebnis)
{
    const QString lfdNr = eintragsArt(Evaluation).lfdNr;
    const int zeile = qry_klient_evaluationen->currentRow();
    const qint64 vorher = zeile >= 0 ? qry_klient_evaluationen->asInteger(lfdNr) : 0;
    try {
        qry_klient_evaluationen->reopen();
        if (!qry_klient_evaluationen->locate(lfdNr, ergebnis.eintrag > 0 ? ergebnis.eintrag : vorher) && zeile >= 0
            && !qry_klient_evaluationen->isEmpty())
            qry_klient_evaluationen->setCurrentRow(std::min(zeile, qry_klient_evaluationen->recordCount() - 1));
    } catch (const Exception &) {
        // What the change did is what the user is told.
    }
    // Only failures are told here; a status line of the result is not shown in this window.
    if (!ergebnis.erfolgreich())
        Messages::error(this, ergebnis.meldung);
}

// The catalogue has followed the new group through the master link; it is put on its first row and
// shown in the box. With an empty catalogue the box keeps its old key, which hatAuswahl then
// rejects.
void TKlientenEvaluationenForm::AktivitaetenGruppenComboCloseUp()
{
    if (!qry_evaluationen->isEmpty()) {
        qry_evaluationen->first();
        EvaluationenCombo->setKeyValue(qry_evaluationen->value(u"eval_id"_s));
    }
    klientenListeLesen();
}

void TKlientenEvaluationenForm::EvaluationHinzufuegenBtnClick()
{
    // A key left from another group shows no text and is no choice.
    if (!hatAuswahl(EvaluationenCombo)) {
        Messages::error(this, eintragsArt(Evaluation).nichtsZumHinzufuegen);
        return;
    }
    zeigen(plan().hinzufuegen(Evaluation, EvaluationenCombo->keyValue().toLongLong()));
}

void TKlientenEvaluationenForm::EvaluationNeuBtnClick()
{
    // Evaluations are filed in the catalogue by their activity group.
    PlanAenderungen &aenderungen = plan();
    // The category passed is the plan's activity group, which plan() has just set from the list's
    // parameters.
    const PlanErgebnis ergebnis = aenderungen.eigeneFormulierung(Evaluation, aenderungen.aktivitaet(), EvaluationNeuEdit->text());
    // Only on success is the catalogue reopened to include the new text, the box set to it and the
    // edit cleared. On failure the typed text stays for correcting.
    if (ergebnis.erfolgreich()) {
        qry_evaluationen->reopen();
        EvaluationenCombo->setKeyValue(ergebnis.formulierung);
        EvaluationNeuEdit->clear();
    }
    zeigen(ergebnis);
}

void TKlientenEvaluationenForm::EvaluationAusListeEntfernenItemClick()
{
    // Without an open list or a current row there is nothing to remove, and the key or menu item
    // does nothing.
    if (!qry_klient_evaluationen->isOpen() || qry_klient_evaluationen->currentRow() < 0)
        return;
    zeigen(plan().entfernen(Evaluation, qry_klient_evaluationen->asInteger(eintragsArt(Evaluation).lfdNr)));
}

void TKlientenEvaluationenForm::EvaluationstextbearbeitenItemClick()
{
    // With no current row the entry is 0 and is passed on unchanged to umformulieren.
    const qint64 eintrag = qry_klient_evaluationen->isOpen() && qry_klient_evaluationen->currentRow() >= 0
        ? qry_klient_evaluationen->asInteger(eintragsArt(Evaluation).lfdNr)
        : 0;
    const PlanErgebnis ergebnis = plan().umformulieren(Evaluation, eintrag, &TEintragBearbeitenForm::bearbeiten);
    // A success with no status line leaves the list and the pick list as they are; any other
    // result rereads both.
    if (ergebnis.erfolgreich() && ergebnis.status.isEmpty())
        return;
    // The pick list shows the wording as stored, from its first entry on.
    qry_evaluationen->reopen();
    if (!qry_evaluationen->isEmpty())
        EvaluationenCombo->setKeyValue(qry_evaluationen->value(u"eval_id"_s));
    zeigen(ergebnis);
}

void TKlientenEvaluationenForm::BeendenBtnClick()
{
    close();
}
