#pragma once

#include <QString>

#include <initializer_list>

class DbConnection;

// Counting what still refers to a record before it may be deleted, and
// saying so in a sentence.
namespace Loeschpruefung {

// How many rows of table hold id in column. Runs inside the caller's write
// transaction and keeps other workstations from writing to table until it
// ends, so that the count still holds when the record is deleted; raises
// Exception outside one.
qint64 anzahl(DbConnection *DB, const QString &table, const QString &column, qint64 id);

struct Posten
{
    qint64 anzahl;
    QString einzahl;
    QString mehrzahl;
};
// "3 Klienten und 1 Mitarbeiter": the counts that are not 0, joined.
QString aufzaehlung(std::initializer_list<Posten> posten);

} // namespace Loeschpruefung
