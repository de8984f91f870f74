/*
 * Carries out the changes of a client's care plan: taking a catalogue formulation into the list,
 * storing an own formulation in the catalogue and the list, removing an entry and rewording one.
 * setKlient and setAktivitaet must come first; while either id is not positive, auswahlFehlt
 * refuses any change that checks it. Each change answers with a PlanErgebnis that holds either a
 * message for the user or a status sentence with the ids it wrote. Per kind of entry, the row,
 * position and plan queries are built on first use and kept; schliessen closes the row queries
 * after every change. Each entry that is added, removed or reworded also gets a history row
 * through Planverlauf, inside the same care-database transaction.
 */
#include "Planaenderungen.h"

#include "Global.h"
#include "Planverlauf.h"
#include "dataset.h"
#include "exception.h"
#include "transaction.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// "1 Ziel", "2 Ziele"; after "mit" the plural reads "2 Zielen".
QString anzahl(int n, const QString &einzahl, const QString &mehrzahl)
{
    // The singular is taken only for exactly one: anzahl(2, "Ziel", "Ziele") gives "2 Ziele",
    // while zero takes the plural.
    return QString::number(n) + u' ' + (n == 1 ? einzahl : mehrzahl);
}

// Joins with " und " only when both parts are present; with one part empty it returns the other,
// so ("", "1 Ziel") gives "1 Ziel" and two empty parts give an empty string.
QString aufzaehlung(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return a + b;
    return a + u" und "_s + b;
}

// The result of a refused or failed change: only its message is set.
PlanErgebnis abgelehnt(const QString &meldung)
{
    PlanErgebnis ergebnis;
    ergebnis.meldung = meldung;
    return ergebnis;
}

// The action words that the history rows record for an added, removed and reworded entry.
const QString hinzugefuegt = u"hinzugefügt"_s;
const QString entfernt = u"entfernt"_s;
const QString geaendert = u"geändert"_s;

// The result of a stored change; entfernen passes no ids, because it leaves no entry behind.
PlanErgebnis erledigt(const QString &status, qint64 eintrag = 0, qint64 formulierung = 0)
{
    PlanErgebnis ergebnis;
    ergebnis.status = status;
    ergebnis.eintrag = eintrag;
    ergebnis.formulierung = formulierung;
    return ergebnis;
}

} // namespace

namespace Planmeldungen {

// Each message has a sentence, a blank line and what the user should do next.
QString keinKlient()
{
    return u"Es ist kein Klient ausgewählt!\n\nBitte erst einen Klienten anzeigen und auswählen und erneut versuchen ..."_s;
}

QString keineAktivitaet()
{
    return u"Es ist keine Aktivität ausgewählt!\n\nBitte erst eine Aktivität auswählen und erneut versuchen ..."_s;
}

QString keineKategorie()
{
    return u"Es ist keine Kategorie ausgewählt!\n\nBitte erst eine Aktivität mit Kategorien und eine Kategorie auswählen und erneut versuchen ..."_s;
}

QString leererEintrag()
{
    return u"Ein leerer Eintrag kann NICHT zur Liste hinzugefügt werden !?!\n\nBitte korrigieren und erneut versuchen ..."_s;
}

QString keinEintragZumBearbeiten()
{
    return u"Die Liste enthält keinen Eintrag zum Bearbeiten!\n\nBitte erst einen Eintrag hinzufügen oder auswählen und erneut versuchen ..."_s;
}

QString eintragGeloescht()
{
    // Given when the entry, read by its number, is no longer stored.
    return u"Der Eintrag wurde inzwischen von einem anderen Benutzer gelöscht.\n\nDie Liste zeigt jetzt den gespeicherten Stand."_s;
}

} // namespace Planmeldungen

PlanAenderungen::PlanAenderungen(DbConnection *DB, DbConnection *ORG_DB, const QString &platzHalterErsetzenMit)
    : m_DB(DB), m_ORG_DB(ORG_DB), m_platzHalterErsetzenMit(platzHalterErsetzenMit)
{
}

PlanAenderungen::~PlanAenderungen() = default;

// The salutation name is what ersetzt puts in for placeholders in every text written afterwards.
void PlanAenderungen::setKlient(qint64 klientId, const QString &anredeName)
{
    m_klient = klientId;
    m_anredeName = anredeName;
}

void PlanAenderungen::setAktivitaet(qint64 aktivitaetId)
{
    m_aktivitaet = aktivitaetId;
}

// Catalogue texts keep their placeholders; only the client's copy gets the configured replacement
// and the salutation name.
QString PlanAenderungen::ersetzt(const QString &katalogText) const
{
    return PlatzhalterErsetzen(katalogText, m_platzHalterErsetzenMit, m_anredeName);
}

// The client is checked before the activity, so with neither chosen the user hears about the
// client; an empty string means both are chosen.
QString PlanAenderungen::auswahlFehlt() const
{
    if (m_klient <= 0)
        return Planmeldungen::keinKlient();
    if (m_aktivitaet <= 0)
        return Planmeldungen::keineAktivitaet();
    return {};
}

QString PlanAenderungen::fehlermeldung(const Exception &e, const QString &erstesSchonVorhanden)
{
    // Exactly the general kind is the database refusing a row by a rule of
    // its table: a duplicate.
    if (typeid(e) != typeid(DatabaseError))
        return e.message();
    // Only hinzufuegen passes a text here, and only for the failed write of the entry itself;
    // other duplicates get the general sentence with the database's message.
    if (!erstesSchonVorhanden.isEmpty())
        return erstesSchonVorhanden;
    return u"Die Datenbank hat einen Eintrag als doppelt abgelehnt; vielleicht hat ein anderer Arbeitsplatz ihn "
           "gerade hinzugefügt. Es wurde nichts gespeichert.\n\nMeldung der Datenbank: "_s + e.message();
}

// Builds a single-row query on the given connection on first use and keeps it in ds.
// eintragSchreiben and eigeneFormulierung ask for id 0 and append the new row to that query.
Dataset &PlanAenderungen::zeile(std::unique_ptr<Dataset> &ds, DbConnection *connection, const QString &tabelle,
                                const QString &schluessel, qint64 wert)
{
    if (!ds) {
        ds = std::make_unique<Dataset>(connection);
        ds->setSql(u"select * from %1 where %2 = :id"_s.arg(tabelle, schluessel));
    }
    // Reopening happens only when the query is closed or names another id; asking twice for the
    // same open row reuses what was read.
    if (!ds->isOpen() || ds->param(u"id"_s).toLongLong() != wert) {
        ds->close();
        ds->setParam(u"id"_s, wert);
        ds->open();
    }
    return *ds;
}

Dataset &PlanAenderungen::eintragZeile(Art art, qint64 eintrag)
{
    const EintragsArt &namen = eintragsArt(art);
    return zeile(m_eintraege[art], m_DB, namen.klientTabelle, namen.lfdNr, eintrag);
}

Dataset &PlanAenderungen::katalogZeile(Art art, qint64 formulierung)
{
    const EintragsArt &namen = eintragsArt(art);
    return zeile(m_formulierungen[art], m_ORG_DB, namen.katalogTabelle, namen.katalogKey, formulierung);
}

// Closing every row query makes the next zeile call read again, even for the same id, so a later
// change starts from what is stored now rather than from a row read before.
void PlanAenderungen::schliessen()
{
    for (auto *liste : {&m_eintraege, &m_formulierungen})
        for (const auto &ds : *liste)
            if (ds)
                ds->close();
}

// The highest stored position in the client's list of this activity group plus one: with positions
// 1, 2 and 5 stored, the new entry gets 6; when the query yields no row it gets 1.
int PlanAenderungen::naechstePosition(Art art) const
{
    const EintragsArt &namen = eintragsArt(art);
    std::unique_ptr<Dataset> &ds = m_letztePosition[art];
    if (!ds) {
        ds = std::make_unique<Dataset>(m_DB);
        ds->setSql(u"select max(%1) as %1 from %2 where %3 = :klient_id and %4 = :aktivitaet"_s.arg(
            namen.position, namen.klientTabelle, namen.klientId, namen.gruppe));
    }
    ds->close();
    ds->setParam(u"klient_id"_s, m_klient);
    ds->setParam(u"aktivitaet"_s, m_aktivitaet);
    ds->open();
    const int letzte = ds->isEmpty() ? 0 : int(ds->asInteger(namen.position));
    ds->close();
    return letzte + 1;
}

// The catalogue ids already in the client's list of this kind and activity group, read fresh on
// each call.
QSet<qint64> PlanAenderungen::imPlan(Art art)
{
    const EintragsArt &namen = eintragsArt(art);
    std::unique_ptr<Dataset> &ds = m_imPlan[art];
    if (!ds) {
        ds = std::make_unique<Dataset>(m_DB);
        ds->setSql(u"select %1 from %2 where %3 = :klient_id and %4 = :aktivitaet"_s.arg(
            namen.katalogId, namen.klientTabelle, namen.klientId, namen.gruppe));
    }
    ds->close();
    ds->setParam(u"klient_id"_s, m_klient);
    ds->setParam(u"aktivitaet"_s, m_aktivitaet);
    ds->open();
    QSet<qint64> ids;
    for (ds->first(); !ds->atEnd(); ds->next())
        ids.insert(ds->asInteger(namen.katalogId));
    ds->close();
    return ids;
}

std::optional<QString> PlanAenderungen::katalogText(Art art, qint64 formulierung)
{
    Dataset &ds = katalogZeile(art, formulierung);
    if (ds.isEmpty())
        return std::nullopt;
    return ds.asText(eintragsArt(art).katalogText);
}

// Appends one entry for the current client and group and returns its number as read after posting;
// a failed post throws.
qint64 PlanAenderungen::eintragSchreiben(Art art, qint64 formulierung, const QString &text)
{
    const EintragsArt &namen = eintragsArt(art);
    // Read in the writing transaction: no other workstation appends between.
    const int position = naechstePosition(art);
    Dataset &ds = eintragZeile(art, 0);
    ds.append();
    ds.setValue(namen.klientId, m_klient);
    ds.setValue(namen.katalogId, formulierung);
    ds.setValue(namen.text, text);
    ds.setValue(namen.position, position);
    ds.setValue(namen.gruppe, m_aktivitaet);
    try {
        ds.post();
    } catch (const Exception &) {
        // Cancelling drops the half-made appended row, so the kept query is not left in insert
        // state for the next change.
        ds.cancel();
        throw;
    }
    // The history records the text as read back from the stored row.
    verlaufSchreiben(art, m_klient, m_aktivitaet, formulierung, position, hinzugefuegt, {}, ds.asText(namen.text));
    return ds.asInteger(namen.lfdNr);
}

void PlanAenderungen::verlaufSchreiben(Art art, qint64 klient, qint64 gruppe, qint64 formulierung, int position,
                                       const QString &aktion, const QString &textAlt, const QString &textNeu)
{
    Planverlauf::Schreiben(*m_DB, {klient, gruppe, eintragsArt(art).bezeichnung, formulierung, position, aktion,
                                   textAlt, textNeu});
}

// For a problem, its standard goals and measures are taken into the plan in the same transaction,
// and the status counts them.
PlanErgebnis PlanAenderungen::hinzufuegen(Art art, qint64 formulierung)
{
    const EintragsArt &namen = eintragsArt(art);
    if (const QString fehlt = auswahlFehlt(); !fehlt.isEmpty())
        return abgelehnt(fehlt);
    Uebernahme ziele, massnahmen;
    qint64 eintrag = 0;
    try {
        // What the entries say is read first: the care database stays locked
        // for other workstations only while the entries are written.
        const std::optional<QString> text = katalogText(art, formulierung);
        // The formulation was removed from the catalogue; nothing is written and the kind's own
        // message is given.
        if (!text) {
            schliessen();
            return abgelehnt(namen.nichtsZumHinzufuegen);
        }
        QList<Standard> zielStandards, massnahmenStandards;
        if (art == Problem) {
            zielStandards = standardsLesen(Ziel, formulierung);
            massnahmenStandards = standardsLesen(Massnahme, formulierung);
        }
        // The entry and its standards are one change of the plan: a failure
        // half-way leaves none of them behind.
        Transaction transaktion(*m_DB);
        try {
            eintrag = eintragSchreiben(art, formulierung, ersetzt(*text));
        } catch (const Exception &e) {
            schliessen();
            return abgelehnt(fehlermeldung(e, namen.schonVorhanden));
        }
        if (art == Problem) {
            ziele = standardsUebernehmen(Ziel, zielStandards);
            massnahmen = standardsUebernehmen(Massnahme, massnahmenStandards);
        }
        transaktion.commit();
    } catch (const Exception &e) {
        schliessen();
        return abgelehnt(fehlermeldung(e));
    }
    schliessen();
    return erledigt(art == Problem ? problemMeldung(ziele, massnahmen) : namen.uebernommen, eintrag, formulierung);
}

// Reads the catalogue ids of a problem's standard goals or measures from the care database, then
// each one's catalogue text with placeholders replaced. The ids are collected and the query closed
// before any catalogue row is read.
QList<PlanAenderungen::Standard> PlanAenderungen::standardsLesen(Art art, qint64 problem)
{
    std::unique_ptr<Dataset> &standards = art == Ziel ? m_standardZiele : m_standardMassnahmen;
    const QString spalte = art == Ziel ? u"standardziele_ziel_id"_s : u"standardmas_massnahme_id"_s;
    if (!standards) {
        standards = std::make_unique<Dataset>(m_DB);
        standards->setSql(art == Ziel
                              ? u"select * from tbl_standard_ziele\nwhere\nstandardziele_problem_id  = :problem_id ;"_s
                              : u"select * from tbl_standard_massnahmen\nwhere\nstandardmas_problem_id  = :problem_id ;"_s);
    }
    standards->close();
    standards->setParam(u"problem_id"_s, problem);
    standards->open();
    QList<qint64> ids;
    for (standards->first(); !standards->atEnd(); standards->next())
        ids << standards->asInteger(spalte);
    standards->close();

    QList<Standard> gelesen;
    for (qint64 id : std::as_const(ids)) {
        // A standard whose formulation is no longer in the catalogue adds nothing.
        if (const std::optional<QString> text = katalogText(art, id))
            gelesen.append({id, ersetzt(*text)});
    }
    return gelesen;
}

// Example: standards Z1, Z2, Z1 with Z2 already in the plan give Z1 written once, neu 1, vorhanden
// 1; the second Z1 is skipped without being counted.
PlanAenderungen::Uebernahme PlanAenderungen::standardsUebernehmen(Art art, const QList<Standard> &standards)
{
    Uebernahme uebernahme;
    QSet<qint64> vorhanden = imPlan(art);
    QSet<qint64> jetztHinzugefuegt;
    for (const Standard &standard : standards) {
        // Each entry counts at once, so a standard named twice is added once;
        // only what the list held before counts as already there.
        if (vorhanden.contains(standard.formulierung)) {
            if (!jetztHinzugefuegt.contains(standard.formulierung))
                ++uebernahme.vorhanden;
            continue;
        }
        eintragSchreiben(art, standard.formulierung, standard.text);
        vorhanden.insert(standard.formulierung);
        jetztHinzugefuegt.insert(standard.formulierung);
        ++uebernahme.neu;
    }
    return uebernahme;
}

// Example: 2 new goals, 1 new measure and 1 goal already present give "Problem mit 2 Zielen und 1
// Maßnahme übernommen.", whose final character is then cut and replaced by ", 1 Ziel war schon
// vorhanden."
QString PlanAenderungen::problemMeldung(const Uebernahme &ziele, const Uebernahme &massnahmen)
{
    QString meldung = eintragsArt(Problem).uebernommen;
    const QString mit = aufzaehlung(ziele.neu ? anzahl(ziele.neu, u"Ziel"_s, u"Zielen"_s) : QString(),
                                    massnahmen.neu ? anzahl(massnahmen.neu, u"Maßnahme"_s, u"Maßnahmen"_s) : QString());
    if (!mit.isEmpty())
        meldung = u"Problem mit %1 übernommen."_s.arg(mit);
    const QString vorhanden = aufzaehlung(
        ziele.vorhanden ? anzahl(ziele.vorhanden, u"Ziel"_s, u"Ziele"_s) : QString(),
        massnahmen.vorhanden ? anzahl(massnahmen.vorhanden, u"Maßnahme"_s, u"Maßnahmen"_s) : QString());
    if (!vorhanden.isEmpty()) {
        meldung.chop(1);
        // "war" is used only when exactly one goal or measure was already there; otherwise
        // "waren".
        const bool einzeln = ziele.vorhanden + massnahmen.vorhanden == 1;
        meldung += u", %1 %2 schon vorhanden."_s.arg(vorhanden, einzeln ? u"war"_s : u"waren"_s);
    }
    return meldung;
}

// Checks in order: empty text, then client and activity, then a category id above zero; only then
// is anything written.
PlanErgebnis PlanAenderungen::eigeneFormulierung(Art art, qint64 ablage, const QString &text)
{
    const EintragsArt &namen = eintragsArt(art);
    if (text.isEmpty())
        return abgelehnt(Planmeldungen::leererEintrag());
    if (const QString fehlt = auswahlFehlt(); !fehlt.isEmpty())
        return abgelehnt(fehlt);
    if (ablage <= 0)
        return abgelehnt(Planmeldungen::keineKategorie());
    qint64 formulierung = 0;
    qint64 eintrag = 0;
    try {
        // The new formulation and the client's entry live in two databases;
        // both are written or neither. The catalogue commits first: should
        // the client's commit fail after it, the catalogue has merely gained
        // a formulation.
        Transaction katalog(*m_ORG_DB);
        Transaction plan(*m_DB);
        // A new catalogue row gets the category and the text just as typed, placeholders included.
        Dataset &neu = katalogZeile(art, 0);
        neu.append();
        neu.setValue(namen.katalogKategorie, ablage);
        neu.setValue(namen.katalogText, text);
        try {
            neu.post();
        } catch (const Exception &) {
            neu.cancel();
            throw;
        }
        // The new formulation's key is read back after posting, so the client's entry can refer to
        // it.
        formulierung = neu.asInteger(namen.katalogKey);
        eintrag = eintragSchreiben(art, formulierung, ersetzt(text));
        katalog.commit();
        plan.commit();
    } catch (const Exception &e) {
        schliessen();
        return abgelehnt(fehlermeldung(e));
    }
    schliessen();
    return erledigt(u"Eigene Formulierung in den Katalog und in die Liste übernommen."_s, eintrag, formulierung);
}

// An entry number of zero or below gives an empty result: no message and no status.
PlanErgebnis PlanAenderungen::entfernen(Art art, qint64 eintrag)
{
    if (eintrag <= 0)
        return {};
    try {
        Transaction transaktion(*m_DB);
        Dataset &ds = eintragZeile(art, eintrag);
        // Another workstation removed the row since the list was read; nothing is written.
        if (ds.isEmpty()) {
            schliessen();
            return abgelehnt(Planmeldungen::eintragGeloescht());
        }
        const EintragsArt &namen = eintragsArt(art);
        // The row's values are taken before remove, because the history row needs them once the
        // row is gone.
        const qint64 klient = ds.asInteger(namen.klientId);
        const qint64 gruppe = ds.asInteger(namen.gruppe);
        const qint64 formulierung = ds.asInteger(namen.katalogId);
        const int position = int(ds.asInteger(namen.position));
        const QString text = ds.asText(namen.text);
        ds.remove();
        verlaufSchreiben(art, klient, gruppe, formulierung, position, entfernt, text, {});
        transaktion.commit();
    } catch (const Exception &e) {
        schliessen();
        return abgelehnt(fehlermeldung(e));
    }
    schliessen();
    return erledigt(eintragsArt(art).entfernt);
}

// bearbeiten gets the text as stored and answers the new one, or nothing when the user cancels. A
// catalogue entry is reworded in the catalogue and its text copied to the entry; an entry without
// one is reworded alone.
PlanErgebnis PlanAenderungen::umformulieren(Art art, qint64 eintrag, const Bearbeiten &bearbeiten)
{
    const EintragsArt &namen = eintragsArt(art);
    if (eintrag <= 0)
        return abgelehnt(Planmeldungen::keinEintragZumBearbeiten());
    // Read before the editor opens: what the user edits is what is stored
    // now, and the writes below compare with it.
    Dataset *zeileDesEintrags = nullptr;
    Dataset *formulierung = nullptr;
    try {
        zeileDesEintrags = &eintragZeile(art, eintrag);
        if (zeileDesEintrags->isEmpty()) {
            schliessen();
            return abgelehnt(Planmeldungen::eintragGeloescht());
        }
        formulierung = &katalogZeile(art, zeileDesEintrags->asInteger(namen.katalogId));
    } catch (const Exception &e) {
        schliessen();
        return abgelehnt(fehlermeldung(e));
    }
    // Without its catalogue formulation an entry keeps a text of its own,
    // which is edited alone.
    const bool imKatalog = !formulierung->isEmpty();
    const std::optional<QString> neu = bearbeiten(imKatalog ? formulierung->asText(namen.katalogText)
                                                            : zeileDesEintrags->asText(namen.text));
    // The user cancelled: the result is empty and nothing is written.
    if (!neu) {
        schliessen();
        return {};
    }

    try {
        // The catalogue text is written first and committed first, so the
        // entry is never worded from a catalogue text that was not stored;
        // when the entry fails, the catalogue's transaction is rolled back.
        std::optional<Transaction> katalog;
        QString text = *neu;
        if (imKatalog) {
            katalog.emplace(*m_ORG_DB);
            formulierung->edit();
            formulierung->setValue(namen.katalogText, *neu);
            formulierung->post();
            // The entry takes the catalogue text as read back after posting, with placeholders
            // replaced, while the catalogue keeps the user's wording.
            text = ersetzt(formulierung->asText(namen.katalogText));
        }
        Transaction plan(*m_DB);
        const QString textAlt = zeileDesEintrags->asText(namen.text);
        zeileDesEintrags->edit();
        zeileDesEintrags->setValue(namen.text, text);
        zeileDesEintrags->post();
        // An edit that kept the entry's text changed nothing of the plan.
        if (const QString textNeu = zeileDesEintrags->asText(namen.text); textNeu != textAlt)
            verlaufSchreiben(art, zeileDesEintrags->asInteger(namen.klientId),
                             zeileDesEintrags->asInteger(namen.gruppe), zeileDesEintrags->asInteger(namen.katalogId),
                             int(zeileDesEintrags->asInteger(namen.position)), geaendert, textAlt, textNeu);
        // The catalogue is committed only after the entry and its history row were posted.
        if (katalog)
            katalog->commit();
        plan.commit();
    } catch (const Exception &e) {
        schliessen();
        return abgelehnt(fehlermeldung(e));
    }
    schliessen();
    return erledigt(namen.textGeaendert, eintrag);
}
