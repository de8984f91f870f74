#pragma once

#include <QString>

class DbConnection;

// The history of every change of a client's care plan (tbl_planverlauf):
// which entry of which kind, in which activity group, at which position,
// was added, removed, reworded or taken back, by whom and when, with its
// text before and after. A row is written in the transaction of the change
// it records: no change without its rows, no rows without the change.
namespace Planverlauf {

// One change of one entry. art is "Problem", "Ressource", "Ziel",
// "Maßnahme", "Evaluation" or "Evaluationsdatum"; aktion "hinzugefügt",
// "entfernt", "geändert" or "rückgängig".
struct Aenderung
{
    qint64 klient = 0;
    qint64 aktivitaetenGruppe = 0;
    QString art;
    qint64 katalogId = 0;
    int pos = 0;
    QString aktion;
    QString textAlt;
    QString textNeu;
};

// Creates the history table and its index on client and date when the
// database has none (a database of an earlier version). Runs in the
// transaction open on DB, or in its own. Raises Exception when it cannot.
void TabelleAnlegen(DbConnection &DB);

// Writes one row for the logged-in employee, now, into the transaction open
// on DB. Raises Exception when no transaction is open (a history row belongs
// to its change) or the row cannot be written.
void Schreiben(DbConnection &DB, const Aenderung &aenderung);

} // namespace Planverlauf
