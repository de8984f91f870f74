#pragma once

#include <QString>
#include <QStringList>

class DbConnection;
class QDateTime;

// The log of security events in the care database (tbl_protokoll): who
// logged in or was refused, who ran which SQL script, changed parameters,
// roles or passwords, exported lists or printed care plans. It never holds
// a password or hash; client details only as the client's id.
namespace Protokoll {

enum class Ereignis {
    Anmeldung,
    AnmeldungAbgelehnt,
    Abmeldung,
    SqlSkript,
    ParameterGeaendert,
    RolleGeaendert,
    KennwortGeaendert,
    Listenexport,
    PflegeplanGedruckt,
    PflegeplanPdf,
};

// The event as it is stored and shown ("Anmeldung", "Anmeldung abgelehnt", …).
QString Ereignistext(Ereignis ereignis);
// Every event text, in the order of the enumeration (for filters).
QStringList Ereignistexte();

// The name of this workstation as the log stores it.
QString Arbeitsplatz();

// Creates the log table, its index and the rule that refuses changing or
// deleting entries, when the database has no log table (a database of an
// earlier version). Runs in the transaction open on DB, or in
// its own. Raises Exception when it cannot (read-only database).
void TabelleAnlegen(DbConnection &DB);

// Writes one entry for the logged-in employee. It belongs to the transaction
// open on DB, so that the entry and the action it records stand or fall
// together; without one it is written in its own. Raises Exception when it
// cannot be written.
void Schreiben(DbConnection &DB, Ereignis ereignis, const QString &text);

// Writes one entry for an employee given by id (0 when unknown) and the
// login name as typed (for a refused login, the only trace of who tried).
void Schreiben(DbConnection &DB, Ereignis ereignis, const QString &text, qint32 mitarbeiterId,
               const QString &anmeldename);

// The same at a given time of this workstation's clock (the login keeps
// its own clock, so that the waits between attempts can be tested).
void Schreiben(DbConnection &DB, Ereignis ereignis, const QString &text, qint32 mitarbeiterId,
               const QString &anmeldename, const QDateTime &zeit);

} // namespace Protokoll
