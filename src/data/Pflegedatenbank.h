#pragma once

#include <QList>
#include <QString>

class DbConnection;

// An employee whose login name another employee has too.
struct DoppelterAnmeldename
{
    qint64 id;
    QString anmeldename;   // as stored, in its own letter case
    QString name;          // surname and first name
};

// Makes the database itself refuse a login name that another employee has
// already, letter case ignored, whoever writes the row: a refused row raises
// DatabaseError as any duplicate does. Employees who share a login name
// already keep it, and may keep changing their other fields, until it is
// changed; a new row or a changed login name is refused. Writes only when
// the rule is missing or the employees sharing names changed. Returns the
// groups of employees who share a login name, each in id order. Raises
// Exception when the rule cannot be made (read-only database).
QList<QList<DoppelterAnmeldename>> AnmeldenamenEindeutig(DbConnection &DB);

// Adds what this version keeps beyond a care database of an earlier one:
// the log of security events (tbl_protokoll), the history of the care
// plans (tbl_planverlauf) and the column
// ma_kennwort_wechseln (1: the employee chooses a new password at the next
// login). Runs in the transaction open on DB, or in its own. Raises
// Exception when the database cannot be changed.
void PflegedatenbankErgaenzen(DbConnection &DB);

// Makes sure somebody may administer: when no employee has the role
// "Verwaltung" (a database of an earlier version, where every employee has
// 0, or one changed by a script), the employee with the login name "admin",
// or else the one with the lowest id, gets it. Reads, writes and logs the
// change in one transaction; the log table must exist. Returns the id of that employee, or 0 when nothing changed.
// Raises Exception when the database cannot be changed.
qint64 VerwaltungSicherstellen(DbConnection &DB);

// Brings a care database written by an earlier version up to what this
// version expects: login names that compare without regard to letter case
// and that the database keeps unique, the log table, and an employee who
// may administer. Each step runs in one transaction; a
// database that cannot be changed (read-only, locked) is left as it is and
// the program works on with it. Returns a German message for the
// administrator naming the login names that several employees share, or an
// empty text.
QString PflegedatenbankAktualisieren(DbConnection &DB);
