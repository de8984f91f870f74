/*
 * Describes the five kinds of care-plan entries (problems, resources, goals, measures and
 * evaluations) as records that pair the client table, its query and fields with the catalogue
 * table it draws formulations from, the widget object names, the button captions, the status texts
 * and the messages. The four planned kinds sit in one array; evaluation is a separate record,
 * because its catalogue is chosen by activity rather than by category. Both records are
 * function-local statics, built on the first call and returned by reference.
 */
#include "Eintragsarten.h"

using namespace Qt::StringLiterals;

const std::array<EintragsArt, 4> &eintragsArten()
{
    // Each record is initialised positionally, so every string lands in the EintragsArt member at
    // its place. Each client query selects one client's entries for one activity group
    // (:klient_id, :aktivitaet) in order of their position field; each catalogue query selects the
    // formulations of one category (:kategorie_id).
    static const std::array<EintragsArt, 4> arten = {{
        {u"Problem"_s, u"Probleme : "_s, u"tbl_klienten_probleme"_s, u"qry_klient_probleme"_s,
         u"select * from tbl_klienten_probleme\nwhere\nklientprob_klient_id = :klient_id and\nklientprob_aktivitaeten_gruppe = :aktivitaet\norder by\nklientprob_problem_pos"_s,
         u"klientprob_lfd_nr"_s, u"klientprob_klient_id"_s, u"klientprob_problem_id"_s,
         u"klientprob_aktivitaeten_gruppe"_s, u"klientprob_problem_pos"_s, u"klientprob_problem_bezeichnung"_s,
         u"tbl_probleme"_s, u"qry_probleme"_s,
         u"select * from tbl_probleme\nwhere\nprob_kategorie = :kategorie_id\norder by\nprob_id ;"_s,
         u"prob_id"_s, u"prob_kategorie"_s, u"prob_bezeichnung"_s,
         u"ProblemeGrid"_s, u"ProblemeCombo"_s, u"ProblemHinzufuegenBtn"_s, u"Problem hinzufügen"_s,
         u"ProblemNeuEdit"_s, u"ProblemNeuBtn"_s,
         u"Problem aus Liste entfernen"_s, u"Problemtext bearbeiten"_s,
         u"Problem übernommen."_s, u"Problem aus der Liste entfernt."_s, u"Problemtext geändert."_s,
         u"Es ist noch kein Problem zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s,
         u"Das ausgewählte Problem gibt es in der Liste für diesen Klienten schon!"_s},
        {u"Ressource"_s, u" Ressourcen : "_s, u"tbl_klienten_ressourcen"_s, u"qry_klient_ressourcen"_s,
         u"select * from tbl_klienten_ressourcen\nwhere\nklientres_klient_id = :klient_id and\nklientres_aktivitaeten_gruppe = :aktivitaet\norder by\nklientres_ressource_pos"_s,
         u"klientres_lfd_nr"_s, u"klientres_klient_id"_s, u"klientres_ressource_id"_s,
         u"klientres_aktivitaeten_gruppe"_s, u"klientres_ressource_pos"_s, u"klientres_ressource_bezeichnung"_s,
         u"tbl_ressourcen"_s, u"qry_ressourcen"_s,
         u"select * from tbl_ressourcen\nwhere\nres_kategorie = :kategorie_id\norder by\nres_id ;"_s,
         u"res_id"_s, u"res_kategorie"_s, u"res_bezeichnung"_s,
         u"RessourcenGrid"_s, u"RessourcenCombo"_s, u"RessourceHinzufuegenBtn"_s, u"Ressource hinzufügen"_s,
         u"RessourceNeuEdit"_s, u"RessourceNeuBtn"_s,
         u"Ressource aus Liste entfernen"_s, u"Ressourcetext bearbeiten"_s,
         u"Ressource übernommen."_s, u"Ressource aus der Liste entfernt."_s, u"Ressourcetext geändert."_s,
         u"Es ist noch keine Ressource zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s,
         u"Die ausgewählte Ressource gibt es in der Liste für diesen Klienten schon!"_s},
        {u"Ziel"_s, u" Ziele : "_s, u"tbl_klienten_ziele"_s, u"qry_klient_ziele"_s,
         u"select * from tbl_klienten_ziele\nwhere\nklientziele_klient_id = :klient_id and\nklientziele_aktivitaeten_gruppe = :aktivitaet\norder by\nklientziele_ziel_pos"_s,
         u"klientziele_lfd_nr"_s, u"klientziele_klient_id"_s, u"klientziele_ziel_id"_s,
         u"klientziele_aktivitaeten_gruppe"_s, u"klientziele_ziel_pos"_s, u"klientziele_ziel_bezeichnung"_s,
         u"tbl_ziele"_s, u"qry_ziele"_s,
         u"select * from tbl_ziele\nwhere\nziel_kategorie = :kategorie_id\norder by\nziel_id ;"_s,
         u"ziel_id"_s, u"ziel_kategorie"_s, u"ziel_bezeichnung"_s,
         u"ZieleGrid"_s, u"ZieleCombo"_s, u"ZielHinzufuegenBtn"_s, u"Ziel hinzufügen"_s,
         u"ZielNeuEdit"_s, u"ZielNeuBtn"_s,
         u"Ziel aus Liste entfernen"_s, u"Zieltext bearbeiten"_s,
         u"Ziel übernommen."_s, u"Ziel aus der Liste entfernt."_s, u"Zieltext geändert."_s,
         u"Es ist noch kein Ziel zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s,
         u"Das ausgewählte Ziel gibt es in der Liste für diesen Klienten schon!"_s},
        {u"Maßnahme"_s, u" Maßnahmen : "_s, u"tbl_klienten_massnahmen"_s, u"qry_klient_massnahmen"_s,
         u"select * from tbl_klienten_massnahmen\nwhere\nklientmas_klient_id = :klient_id and\nklientmas_aktivitaeten_gruppe = :aktivitaet\norder by\nklientmas_massnahme_pos"_s,
         u"klientmas_lfd_nr"_s, u"klientmas_klient_id"_s, u"klientmas_massnahme_id"_s,
         u"klientmas_aktivitaeten_gruppe"_s, u"klientmas_massnahme_pos"_s, u"klientmas_massnahme_bezeichnung"_s,
         u"tbl_massnahmen"_s, u"qry_massnahmen"_s,
         u"select * from tbl_massnahmen\nwhere\nmas_kategorie = :kategorie_id\norder by\nmas_id ;"_s,
         u"mas_id"_s, u"mas_kategorie"_s, u"mas_bezeichnung"_s,
         u"MassnahmenGrid"_s, u"MassnahmenCombo"_s, u"MassnahmenHinzufuegenBtn"_s, u"Maßnahmen hinzufügen"_s,
         u"MassnahmeNeuEdit"_s, u"MassnahmeNeuBtn"_s,
         u"Maßnahme aus Liste entfernen"_s, u"Maßnahmentext bearbeiten"_s,
         u"Maßnahme übernommen."_s, u"Maßnahme aus der Liste entfernt."_s, u"Maßnahmentext geändert."_s,
         u"Es ist noch keine Maßnahme zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s,
         u"Die ausgewählte Maßnahme gibt es in der Liste für diesen Klienten schon!"_s},
    }};
    // The reference points to a static, so it stays valid for the rest of the program.
    return arten;
}

// Looks up the record for one kind: Evaluation gets its own record, and every other Art indexes
// the array by its numeric value.
const EintragsArt &eintragsArt(Art art)
{
    // Unlike the other catalogue queries, the evaluation catalogue is filtered by :aktivitaet_id
    // through eval_aktivitaet.
    static const EintragsArt evaluation = {
        u"Evaluation"_s, u" Evalutationen : "_s, u"tbl_klienten_evaluationen"_s, u"qry_klient_evaluationen"_s,
        u"select * from tbl_klienten_evaluationen\nwhere\nklienteval_klient_id = :klient_id and\n"
        "klienteval_aktivitaeten_gruppe = :aktivitaet \norder by\nklienteval_eval_pos  "_s,
        u"klienteval_lfd_nr"_s, u"klienteval_klient_id"_s, u"klienteval_eval_id"_s,
        u"klienteval_aktivitaeten_gruppe"_s, u"klienteval_eval_pos"_s, u"klienteval_eval_bezeichnung"_s,
        u"tbl_evaluationen"_s, u"qry_evaluationen"_s,
        u"select * from tbl_evaluationen\nwhere\neval_aktivitaet = :aktivitaet_id \norder by\neval_id "_s,
        u"eval_id"_s, u"eval_aktivitaet"_s, u"eval_bezeichnung"_s,
        u"EvaluationenGrid"_s, u"EvaluationenCombo"_s, u"EvaluationHinzufuegenBtn"_s, u"Evaluation hinzufügen"_s,
        u"EvaluationNeuEdit"_s, u"EvaluationNeuBtn"_s,
        u"Evaluation aus Liste entfernen"_s, u"Evaluationstext bearbeiten"_s,
        u"Evaluation übernommen."_s, u"Evaluation aus der Liste entfernt."_s, u"Evaluationstext geändert."_s,
        u"Es ist noch keine Evaluation zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s,
        u"Die ausgewählte Evaluation gibt es in der Liste für diesen Klienten schon!"_s};
    // For the right record to come back, every Art other than Evaluation must have the value of
    // its place in the array: 0 Problem, 1 Ressource, 2 Ziel, 3 Maßnahme. A value above 3 lies
    // outside the array.
    return art == Evaluation ? evaluation : eintragsArten()[size_t(art)];
}
