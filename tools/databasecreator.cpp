/*
 * Builds a new pair of databases, care and catalogue, from SQL scripts compiled into the program's
 * Qt resources. create() first refuses a group for a server address. For a folder it chooses and
 * checks the group and makes the folder through DatabaseFolder. It then opens both connections
 * with CreateNew and fills each one inside its own transaction, ending with the key counters. Any
 * exception from opening or filling runs discard() on both databases and on the folder before it
 * is rethrown. notes() holds something only after create() succeeded on a folder that already
 * existed.
 */
#include "databasecreator.h"

#include "Pflegedatenbank.h"
#include "Rolle.h"
#include "databasefolder.h"
#include "dataset.h"
#include "dbcommand.h"
#include "dbconnection.h"
#include "dialect.h"
#include "exception.h"
#include "password.h"
#include "sqlscript.h"
#include "transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString resourceText(const QString &name)
{
    // The ":/" prefix reads from the resources built into the program, not from disk, so a missing
    // name means the program was built without that script.
    QFile file(u":/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(u"Die Datei \"%1\" fehlt im Programm."_s.arg(name));
    return QString::fromUtf8(file.readAll());
}

// One command is reused for every statement, in list order. The first failing statement stops the
// rest, and its error is thrown again with the script name, the engine's message and at most the
// first 300 characters of the statement, so the statement can be found in a long script.
void runStatements(DbConnection &connection, const QString &name, const QStringList &statements)
{
    DbCommand command(&connection);
    for (const QString &statement : statements) {
        command.setText(statement);
        try {
            command.execute();
        } catch (const Exception &e) {
            throw Exception(u"Fehler in %1:\n%2\n\n%3"_s.arg(name, e.message(), statement.left(300)));
        }
    }
}

void runScript(DbConnection &connection, const QString &name)
{
    runStatements(connection, name, splitSqlScript(resourceText(name)));
}

// The schema files are written once; each engine gets them in its dialect.
void runSchema(DbConnection &connection, const QString &name)
{
    // The preamble for this engine goes ahead of every translated statement, so it runs first on
    // the same connection.
    QStringList statements = Dialect::schemaPreamble(connection.engine());
    for (const QString &statement : splitSqlScript(resourceText(name)))
        statements << Dialect::schemaStatement(connection.engine(), statement);
    runStatements(connection, name, statements);
}

// Rows written with their keys leave new keys to follow the highest one.
void setKeyCounters(DbConnection &connection)
{
    // Must run after the last insert of the transaction; rows written with explicit keys after it
    // could again lie above the counter.
    for (const QString &table : connection.tables())
        connection.setKeyCounter(table, connection.keyCounter(table));
}

// Runs every script of a resource folder, in the order of their file names.
void runScripts(DbConnection &connection, const QString &folder)
{
    // QDir::Name sorts by file name, so a script that others rely on needs a name that sorts
    // before theirs, such as a numeric prefix. A folder with no .sql files runs nothing.
    const QStringList names = QDir(u":/"_s + folder).entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        runScript(connection, folder + u"/"_s + name);
}

void addInitialEmployee(DbConnection &care, bool demo)
{
    Dataset employees(&care);
    employees.setSql(u"select * from tbl_mitarbeiter ;"_s);
    employees.open();
    // append() starts a new row in the opened dataset; post() below writes it.
    employees.append();
    employees.setValue(u"ma_anrede"_s, u"Team"_s);
    employees.setValue(u"ma_name"_s, u"Administrator"_s);
    employees.setValue(u"ma_vorname"_s, u"Pflegeplanung"_s);
    employees.setValue(u"ma_prog_name"_s, QString::fromLatin1(DatabaseCreator::initialLogin));
    // Only the hash of the initial password is stored.
    employees.setValue(u"ma_kennwort"_s, passwordHash(QString::fromLatin1(DatabaseCreator::initialPassword)));
    employees.setValue(u"ma_prog_berechtigung"_s, int(Rolle::Verwaltung));
    // The initial password is known to everyone who read the manual.
    employees.setValue(u"ma_kennwort_wechseln"_s, demo ? 0 : 1);
    employees.setValue(u"ma_hdz"_s, u"ADM"_s);
    employees.setValue(u"ma_erfasst_am"_s, QDateTime::currentDateTime());
    // The row is posted once so that ma_id gets its value; edit() and the second post() then fill
    // in the creator field from it.
    employees.post();
    // The first employee records itself as the one who created the row.
    employees.edit();
    employees.setValue(u"ma_erfasst_von"_s, employees.asInteger(u"ma_id"_s));
    employees.post();
}

// Passwords written by the demo script are stored as hashes like every other.
void hashPlainPasswords(DbConnection &care)
{
    Dataset employees(&care);
    employees.setSql(u"select * from tbl_mitarbeiter ;"_s);
    employees.open();
    // Walks every employee row, including the initial one added earlier.
    for (employees.first(); !employees.atEnd(); employees.next()) {
        const QString stored = employees.asText(u"ma_kennwort"_s);
        // Empty passwords and values that already are hashes are skipped, so the initial employee
        // is left as it is and a second run changes nothing.
        if (stored.isEmpty() || isPasswordHash(stored))
            continue;
        employees.edit();
        employees.setValue(u"ma_kennwort"_s, passwordHash(stored));
        employees.post();
    }
}

} // namespace

void DatabaseCreator::discard(DbConnection &connection, const QString &location)
{
    // Only a database this connection created is removed; the flag is read before the connection
    // is closed.
    const bool created = connection.createdDatabase();
    connection.close();
    // A file that was there before, or a database a server administrator
    // prepared, stays.
    if (!created)
        return;
    if (!Dialect::isServerAddress(location)) {
        // Besides the main file, this removes the companion files an engine may leave beside it. A
        // companion file that was never made is simply not removed, and that result is ignored.
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s, u"-journal"_s})
            QFile::remove(location + suffix);
        return;
    }
    try {
        // For a server address the database itself is dropped, not files.
        DbConnection::dropServerDatabase(location);
    } catch (const Exception &) {
        // The failure that led here is what the user is told.
    }
}

QString DatabaseCreator::careLocation(const QString &location)
{
    // A server address already names the care database. A folder gets careFileName appended, for
    // example a folder "/srv/pflege" gives "/srv/pflege/" followed by careFileName.
    if (Dialect::isServerAddress(location))
        return location;
    return QDir(location).absoluteFilePath(QString::fromLatin1(careFileName));
}

// Runs the same schema steps as create(), but without AnmeldenamenEindeutig, without a transaction
// and without any rows.
void DatabaseCreator::createSchema(DbConnection &care, DbConnection &catalogue)
{
    runSchema(care, u"schema/care.sql"_s);
    PflegedatenbankErgaenzen(care);
    runSchema(catalogue, u"schema/catalogue.sql"_s);
}

void DatabaseCreator::create(const QString &location, bool demo, const QString &organisation)
{
    const bool server = Dialect::isServerAddress(location);
    // Checked before anything is opened or made, so this refusal leaves nothing behind.
    if (server && !m_group.trimmed().isEmpty())
        throw Exception(u"Eine Gruppe für die Dateien gibt es nur bei einem Ordner, nicht bei einer Datenbank auf "
                        "einem Server; es wurde nichts angelegt."_s);
    const QString carePath = careLocation(location);
    // The catalogue location is always derived from the care location, so the two always belong
    // together.
    const QString cataloguePath = Dialect::catalogueLocation(carePath);
    DatabaseFolder folder(location);
    // For a folder, the group is checked before the existing files and before make(), so every
    // refusal happens before anything is created.
    if (!server) {
        folder.chooseGroup(m_group);
        // Both files are checked before the folder is made, so an existing catalogue file also
        // stops the creation of the care file.
        for (const QString &path : {carePath, cataloguePath})
            if (QFileInfo::exists(path))
                throw Exception(u"Die Datei \"%1\" gibt es schon; sie wird nicht überschrieben."_s.arg(path));
        folder.make();
    }

    DbConnection care;
    DbConnection catalogue;
    // For a server address chooseGroup() never ran, so both connections get -1 here.
    care.setNewFileGroup(folder.groupId());
    catalogue.setNewFileGroup(folder.groupId());
    // Opening is inside the try as well, so if the catalogue fails to open, the care database
    // already created is still removed.
    try {
        care.open(carePath, DbConnection::OpenMode::CreateNew);
        catalogue.open(cataloguePath, DbConnection::OpenMode::CreateNew);
        {
            // Care is committed before catalogue work starts, so if the catalogue part fails
            // later, only discard() removes the committed care database.
            Transaction transaction(care);
            runSchema(care, u"schema/care.sql"_s);
            AnmeldenamenEindeutig(care);
            PflegedatenbankErgaenzen(care);
            runScript(care, u"data/parameters.sql"_s);
            addInitialEmployee(care, demo);
            runScripts(care, u"data/standards"_s);
            if (demo) {
                runScript(care, u"demo/master.sql"_s);
                runScript(care, u"demo/plan.sql"_s);
                // Runs after both demo scripts, so it hashes every plain password they inserted.
                hashPlainPasswords(care);
            }
            setKeyCounters(care);
            transaction.commit();
        }
        {
            Transaction transaction(catalogue);
            runSchema(catalogue, u"schema/catalogue.sql"_s);
            runScript(catalogue, u"data/organisation.sql"_s);
            // A blank or whitespace-only name leaves the row from data/organisation.sql as it is.
            // Otherwise the row the dataset opens on gets the trimmed name.
            if (!organisation.trimmed().isEmpty()) {
                Dataset org(&catalogue);
                org.setSql(u"select * from tbl_org_parameter ;"_s);
                org.open();
                org.edit();
                org.setValue(u"org_name"_s, organisation.trimmed());
                org.post();
            }
            runScripts(catalogue, u"data/catalogue"_s);
            setKeyCounters(catalogue);
            transaction.commit();
        }
    } catch (...) {
        discard(care, carePath);
        discard(catalogue, cataloguePath);
        folder.discard();
        throw;
    }
    // A server address has no folder, so there are no notes.
    m_notes = server ? QStringList() : folder.notes();
}
