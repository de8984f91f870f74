#pragma once

#include <QString>
#include <QStringList>

class DbConnection;

// Creates a new pair of databases: in a folder the care database
// "vandrel.accdb" and the catalogue database "vandrelorg.accdb" beside it, or
// for a server address the care database it names and the catalogue database
// "vandrelorg" on the same server. They get their tables, the program
// parameters, the organisation row, the initial employee and the starter
// catalogue; with demo set also demo master data and a small care plan.
// Existing files and server databases with tables are never overwritten.
// The initial employee may administer; in a database for real use he must
// choose a new password at his first login. Files are readable and
// writable for their owner and one group only (see DatabaseFolder).
// Raises Exception with a German message; on failure no half-written file,
// folder or database is left.
class DatabaseCreator
{
public:
    static constexpr auto careFileName = "vandrel.accdb";
    static constexpr auto catalogueFileName = "vandrelorg.accdb";
    static constexpr auto initialLogin = "admin";
    static constexpr auto initialPassword = "vandrel";

    // The group of staff the files of a folder belong to; by default the
    // folder's own group when it passes it on, else the user's primary
    // group. A server database has no files: a group is refused there.
    void setGroup(const QString &name) { m_group = name; }

    // organisation, when given, is the name printed in every report header.
    void create(const QString &location, bool demo, const QString &organisation = {});
    // What the administrator should know after create() about a folder that
    // was there before (DatabaseFolder::notes()).
    QStringList notes() const { return m_notes; }

    // The care database a folder or server address names.
    static QString careLocation(const QString &location);

    // The tables of a new, empty pair of databases, without any rows.
    static void createSchema(DbConnection &care, DbConnection &catalogue);

    // Closes a database that a failed creation opened with CreateNew and
    // removes it: its files, or the server database if it was created.
    static void discard(DbConnection &connection, const QString &location);

private:
    QString m_group;
    QStringList m_notes;
};
