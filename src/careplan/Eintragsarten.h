#pragma once

#include <QString>

#include <array>

// The names of the kinds of care-plan entries: problem, resource, goal and
// measure, each once in the care-planning window, and the evaluations of
// their own window. Every list, pick list and change of the plan exists once
// per kind.
struct EintragsArt
{
    QString bezeichnung;       // "Problem", ... as the window shows it
    QString mehrzahl;          // caption of the framed group
    QString klientTabelle;     // the client's entries
    QString klientQuery;       // query of the client's list
    QString klientSql;
    QString lfdNr, klientId, katalogId, gruppe, position, text;
    QString katalogTabelle;    // the catalogue's formulations
    QString katalogQuery;      // query of the pick list
    QString katalogSql;
    // The catalogue's key, the column that files a formulation (the category;
    // the activity group for evaluations) and its text.
    QString katalogKey, katalogKategorie, katalogText;
    QString grid, combo, hinzufuegenBtn, hinzufuegenText, neuEdit, neuBtn;
    QString entfernenText, bearbeitenText;
    QString uebernommen;            // status line after adding, "Problem übernommen."
    QString entfernt;               // status line after removing
    QString textGeaendert;          // status line after rewording
    QString nichtsZumHinzufuegen;   // message when the pick list holds nothing
    QString schonVorhanden;         // message when the database refuses the entry
};

enum Art { Problem, Ressource, Ziel, Massnahme, Evaluation };

// The four kinds of the care-planning window, in the order of its columns.
const std::array<EintragsArt, 4> &eintragsArten();
// The names of any kind, evaluations included.
const EintragsArt &eintragsArt(Art art);
