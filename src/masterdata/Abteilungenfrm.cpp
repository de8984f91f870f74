/*
 * Defines the departments window on the shared master-data form: a StammArt gives its query, key,
 * texts and widget names, the constructor lists the loaded columns and builds the detail page, and
 * loeschenVerhindert refuses to delete a department that clients or staff still refer to. One
 * global print form for department lists is created with the first window and returned by
 * listeDruckForm.
 */
#include "Abteilungenfrm.h"

#include "Abtlistedruckfrm.h"
#include "Loeschpruefung.h"

#include <QGridLayout>

using namespace Qt::StringLiterals;

// The open departments window, if any; the destructor clears it only when it still points at the
// window being destroyed.
TAbteilungenForm *AbteilungenForm = nullptr;

namespace {

// Settings the base form reads for this kind of master data; departments are sorted by name, and
// the selection box shows the name column alone.
StammArt abteilungen()
{
    StammArt a;
    a.objektName = u"AbteilungenForm"_s;
    a.abfrage = u"qry_abteilungen"_s;
    a.titel = u"Vandrel - Abteilungen"_s;
    a.sql = u"select * from tbl_abteilungen\norder by abt_name ;"_s;
    a.schluessel = u"abt_id"_s;
    a.praefix = u"abt"_s;
    a.bemerkung = u"abt_bemerkung"_s;
    a.kuerzel = u"Abt"_s;
    a.auswahlText = u"Abteilung zur Bearbeitung auswählen : "_s;
    a.comboName = u"AbtCombo"_s;
    a.comboSpalten = {u"abt_name"_s};
    a.neuText = u"Neue Abteilung anlegen"_s;
    a.speicherText = u"Änderungen an der Abteilung speichern"_s;
    a.verwerfenText = u"Änderungen an der Abteilung verwerfen"_s;
    a.druckName = u"AbtListeDruckenBtn"_s;
    a.druckText = u"Abteilungenliste ausdrucken"_s;
    a.detailsName = u"DetailsSheet"_s;
    a.exportTitel = u"Aktuelle Abteilungen-Liste"_s;
    a.rolle = Rolle::Pflegeleitung;
    return a;
}

} // namespace

TAbteilungenForm::TAbteilungenForm(DbConnection *DB, std::function<qint32()> benutzerId, QWidget *parent)
    : TStammForm(DB, std::move(benutzerId), abteilungen(), parent)
{
    const Qt::Alignment linksbuendig = Qt::AlignLeft | Qt::AlignVCenter;
    // Columns of qry_abteilungen with their titles and widths; the key abt_id comes last, with
    // false as its fourth argument.
    felderFestlegen({
        FieldDef(u"abt_name"_s, u"Abt. Name"_s, 15), FieldDef(u"abt_strasse"_s, u"Abt. Strasse"_s, 15),
        FieldDef(u"abt_plz"_s, u"Abt. PLZ"_s, 5), FieldDef(u"abt_ort"_s, u"Abt. Ort"_s, 15),
        FieldDef(u"abt_ansprechpartner"_s, u"Abt. Ansprechpartner"_s, 25),
        FieldDef(u"abt_telefon_1"_s, u"Abt. Telefon 1"_s, 15), FieldDef(u"abt_telefon_2"_s, u"Abt. Telefon 2"_s, 15),
        FieldDef(u"abt_mobil_1"_s, u"Abt. Mobil 1"_s, 15), FieldDef(u"abt_mobil_2"_s, u"Abt. Mobil 2"_s, 15),
        FieldDef(u"abt_fax_1"_s, u"Abt. Fax 1"_s, 15), FieldDef(u"abt_fax_2"_s, u"Abt. Fax 2"_s, 15),
        FieldDef(u"abt_email_1"_s, u"Abt. Email 1"_s, 25), FieldDef(u"abt_email_2"_s, u"Abt. Email 2"_s, 25),
        FieldDef(u"abt_bemerkung"_s, u"Abt. Bemerkung"_s, 50), FieldDef(u"abt_geaendert_am"_s, u"geändert am"_s),
        FieldDef(u"abt_geaendert_von"_s, u"geändert von"_s, 15, true, linksbuendig),
        FieldDef(u"abt_erfasst_am"_s, u"erfasst_am"_s), FieldDef(u"abt_erfasst_von"_s, u"erfasst von"_s, 0, true, linksbuendig),
        FieldDef(u"abt_id"_s, u"Abt. ID"_s, 5, false),
    });

    // Each call adds a labelled editor for one column to the left grid, one row below the last.
    feld(links(), u"Name : "_s, u"abt_name"_s, u"NameEdit"_s);
    feld(links(), u"Strasse : "_s, u"abt_strasse"_s, u"StrasseEdit"_s);
    feld(links(), u"PLZ : "_s, u"abt_plz"_s, u"PlzEdit"_s);
    feld(links(), u"Ort : "_s, u"abt_ort"_s, u"OrtEdit"_s);
    feld(links(), u"Ansprechpartner : "_s, u"abt_ansprechpartner"_s, u"AnsprechpartnerEdit"_s);
    feld(links(), u"Telefon 1 : "_s, u"abt_telefon_1"_s, u"Telefon1Edit"_s);
    feld(links(), u"Telefon 2 : "_s, u"abt_telefon_2"_s, u"Telefon2Edit"_s);
    feld(links(), u"Mobil 1 :  "_s, u"abt_mobil_1"_s, u"Mobil1Edit"_s);
    feld(links(), u"Mobil 2 :  "_s, u"abt_mobil_2"_s, u"Mobil2Edit"_s);
    feld(links(), u"Fax 1 : "_s, u"abt_fax_1"_s, u"Fax1Edit"_s);
    feld(links(), u"Fax 2 : "_s, u"abt_fax_2"_s, u"Fax2Edit"_s);
    feld(links(), u"Email 1 : "_s, u"abt_email_1"_s, u"Email1Edit"_s);
    feld(links(), u"Email 2 : "_s, u"abt_email_2"_s, u"Email2Edit"_s);
    memo(links(), u"Bemerkungen zu dieser Abteilung : "_s, u"abt_bemerkung"_s, u"BemerkungMemo"_s);
    // The right grid holds the audit fields; the stretch on the row after its last one takes the
    // free height, so those rows stay at the top.
    auditBlock(rechts());
    rechts()->setRowStretch(rechts()->rowCount(), 1);

    // The print form is a single global window, made by whichever departments window opens first
    // and parented to it.
    if (!AbtListeDruckForm)
        AbtListeDruckForm = new TAbtListeDruckForm(DB, this);
    // No further datasets are handed to oeffnen, whereas the clients window hands its department
    // and doctor lists.
    oeffnen({});
}

TAbteilungenForm::~TAbteilungenForm()
{
    if (AbteilungenForm == this)
        AbteilungenForm = nullptr;
}

// An empty text means nothing stands in the way of deletion; any other text is the refusal. With 2
// clients and no staff the test below fails, and aufzaehlung receives both counts, each with its
// singular and plural noun, to name them in the message.
QString TAbteilungenForm::loeschenVerhindert()
{
    // The department is the current row of qry_abteilungen; clients are counted by klient_abt and
    // staff by ma_abt.
    const qint64 abteilung = qry_abteilungen->asInteger(u"abt_id"_s);
    const qint64 klienten = Loeschpruefung::anzahl(db(), u"tbl_klienten_stamm"_s, u"klient_abt"_s, abteilung);
    const qint64 mitarbeiter = Loeschpruefung::anzahl(db(), u"tbl_mitarbeiter"_s, u"ma_abt"_s, abteilung);
    if (klienten == 0 && mitarbeiter == 0)
        return {};
    return u"Die Abteilung kann nicht gelöscht werden, weil ihr noch %1 angehören!\n\n"
           "Bitte erst alle einer anderen Abteilung zuordnen und erneut versuchen ..."_s
        .arg(Loeschpruefung::aufzaehlung({{klienten, u"Klient"_s, u"Klienten"_s},
                                          {mitarbeiter, u"Mitarbeiter"_s, u"Mitarbeiter"_s}}));
}

// The global print form from the constructor, shared by every departments window.
TListeDruckForm *TAbteilungenForm::listeDruckForm() const
{
    return AbtListeDruckForm;
}
