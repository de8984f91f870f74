#pragma once

#include "columntype.h"

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

// Everything in which the two database engines differ, in one place: how a
// care database is named, how statements, values and schemas are written for
// each engine, and what its failures mean. The program's statements are
// written once; this is where they meet the engine.
namespace Dialect {

enum class Engine { SQLite, PostgreSQL };

// Whether a care database is named as a PostgreSQL server database
// ("postgresql://pflege@pflegeserver:5432/vandrel") rather than as a file:
// it begins with the scheme "postgresql:" or "postgres:", in any letter case.
bool isServerAddress(const QString &location);

// Whether a server address holds a password in any form the server's client
// library would take it: after the user ("pflege:geheim@", the colon also
// percent-encoded), or as an option "password=…" in any letter case, with
// its key or value percent-encoded or not, also hidden in another option's
// value. An empty password counts as none.
bool holdsPassword(const QString &location);

// The catalogue database that belongs to a care database: "vandrelorg.accdb"
// in the care database's folder, or the database "vandrelorg" on the care
// database's server.
QString catalogueLocation(const QString &careLocation);

// A server address taken apart for the driver. Raises Exception with a
// German message for an address the program cannot use, above all one that
// holds a password: passwords belong in PostgreSQL's password file, and the
// refusal never repeats the address, so the password is not shown either.
struct ServerAddress {
    QString host;
    int port = -1;
    QString user;
    QString database;
    QStringList options;   // "key=value" of the address's query
    QString location;      // the address as given

    static ServerAddress parse(const QString &location);
    // The same server and user, another database.
    QString withDatabase(const QString &database) const;
    // "pflegeserver:5432" for messages.
    QString server() const;
};

// How long a writer waits for another workstation's write to end before
// it gives up with the message that the database is locked.
constexpr int lockWaitMs = 15000;

// The German sentence of a failed write, by the engine's result code; an
// empty text when the row was refused as a duplicate by a unique key.
QString writeFailure(Engine engine, const QSqlError &error);

// Whether a failure says that the connection to the server is gone (the
// server stopped or restarted, the network broke).
bool connectionLost(const QSqlError &error);
// What the user hears when the server's connection broke during an action:
// a change was not stored; data being read was not read, and whether the
// last change came through is for the user to check once the connection
// is back.
QString lostConnectionFailure();
QString lostConnectionWhileReading();

// Statements that begin a writing transaction. Writers take turns, as they
// do on a shared file: a transaction never has to give up half-way because
// another workstation wrote meanwhile. A writer waits for its turn at most
// lockWaitMs, on a file through the connection's busy timeout.
QStringList beginStatements(Engine engine);

// What ends a statement that reads a row about to be updated, so that no
// other writer changes the row before the update: the server locks the row
// for the transaction; a file is already locked whole by its writing one.
QString rowLockClause(Engine engine);

// A statement that keeps other writers from adding, changing or deleting
// rows of a table until the transaction ends, so that what the transaction
// counted there stays true; an empty text on a file, which its writing
// transaction already locks whole.
QString tableLock(Engine engine, const QString &table);

// What follows an insert so that the engine hands back the new row's key
// with the row itself; empty where the key is asked for afterwards.
QString returnedKey(Engine engine, const QString &keyColumn);

// A statement of the program as the engine runs it: "like" ignores letter
// case of every letter on both engines.
QString statement(Engine engine, const QString &sql);

// A value as it is bound for the engine: date-times as their text without a
// time zone, flags as the engine's own kind.
QVariant boundValue(Engine engine, const QVariant &value);

// A statement of the schema files (written for SQLite) for the engine.
QString schemaStatement(Engine engine, const QString &sql);
// Statements that must run before the schema on a new database.
QStringList schemaPreamble(Engine engine);
// The one statement of a text on a server, as DbConnection::singleStatement
// describes; the server's quoting rules ('…', "…", $tag$…$tag$, comments).
QString singleServerStatement(const QString &text);

// The kind of a column from the type its table declares.
ColumnType columnTypeOf(const QString &declared);

} // namespace Dialect
