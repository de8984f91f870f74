/*
 * Copies a care database and its catalogue into newly created targets, table by table, with the
 * rows of each target written in one transaction. copy works out both catalogue paths and refuses
 * a group for a server target or target files that already exist. It then opens the sources,
 * creates the targets with the program's schema, and runs copyDatabase on the care pair before the
 * catalogue pair. copyDatabase walks the target's tables, fills each one through copyTable,
 * carries over its key counter and counts its rows again; any mismatch, unknown table or unknown
 * column throws. On any exception both targets and the folder are discarded and the exception is
 * rethrown.
 */
#include "databasecopier.h"

#include "Pflegedatenbank.h"
#include "databasecreator.h"
#include "databasefolder.h"
#include "dbconnection.h"
#include "dialect.h"
#include "exception.h"
#include "rowbuffer.h"
#include "transaction.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// A failed query or one returning no row throws rather than reporting zero rows.
qint64 rowCount(DbConnection &connection, const QString &table)
{
    QSqlQuery query(connection.database());
    if (!query.exec(u"select count(*) from %1"_s.arg(table)) || !query.next())
        throw Exception(query.lastError().text());
    return query.value(0).toLongLong();
}

// Names are lowercased so the comparison in copyTable does not depend on how each engine cases
// them.
QStringList columnsOf(DbConnection &connection, const QString &table)
{
    const QSqlRecord record = connection.database().record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i).toLower();
    return names;
}

// Rows of one table, in key order, with their keys.
void copyTable(DbConnection &source, DbConnection &target, const QString &table)
{
    // Only source columns missing from the target are refused. Target columns the source lacks are
    // left out of the insert and take their default.
    const QStringList targetColumns = columnsOf(target, table);
    const QStringList sourceColumns = columnsOf(source, table);
    QStringList unknown;
    for (const QString &column : sourceColumns)
        if (!targetColumns.contains(column))
            unknown << column;
    // A column added by a script would be lost on the way; nothing is copied.
    if (!unknown.isEmpty())
        throw Exception(u"Die Tabelle \"%1\" hat Spalten, die das Programm nicht kennt: %2.\n\nEs wurde nichts "
                        "kopiert, damit keine Daten verloren gehen."_s.arg(table, unknown.join(u", "_s)));

    QSqlQuery read(source.database());
    // Streaming sources read each row once, forward only.
    read.setForwardOnly(source.streamsRows());
    if (!read.exec(u"select %1 from %2 order by %3"_s.arg(sourceColumns.join(u", "_s), table,
                                                           source.primaryKey(table))))
        throw Exception(read.lastError().text());
    QSqlQuery write(target.database());
    // One placeholder per source column, e.g. three columns give "?, ?, ?".
    const QStringList marks(sourceColumns.size(), u"?"_s);
    if (!write.prepare(u"insert into %1 (%2) values (%3)"_s.arg(table, sourceColumns.join(u", "_s),
                                                                 marks.join(u", "_s))))
        target.raiseWriteError(write.lastError());
    // Types are looked up once, before the loop, so every value is normalized by its column's type
    // before the target converts it for its engine.
    std::vector<ColumnType> types;
    for (const QString &column : sourceColumns)
        types.push_back(source.columnType(column));
    while (read.next()) {
        for (int i = 0; i < sourceColumns.size(); ++i)
            write.bindValue(i, target.engineValue(RowBuffer::normalize(read.value(i), types[size_t(i)])));
        if (!write.exec())
            target.raiseWriteError(write.lastError());
    }
    // A read error ends the loop just as running out of rows does; this check keeps a cut-off read
    // from passing as complete.
    if (read.lastError().isValid())
        throw Exception(read.lastError().text());
}

void copyDatabase(DbConnection &source, DbConnection &target, const QString &name,
                  QList<DatabaseCopier::TableCount> &counts)
{
    // All tables of one target are written in one transaction, committed only after every check
    // below.
    Transaction transaction(target);
    // The program's schema, not the source, decides which tables are copied.
    for (const QString &table : target.tables()) {
        if (!source.hasTable(table)) {
            // A care database of an earlier version kept no log.
            if (table == u"tbl_protokoll") {
                counts.append({name, table, 0});
                continue;
            }
            throw Exception(u"Der Quelle fehlt die Tabelle \"%1\"; sie passt nicht zu diesem Programm."_s.arg(table));
        }
        // The source is counted before copying and the target after; e.g. 120 source rows with 119
        // arriving throws before commit.
        const qint64 rows = rowCount(source, table);
        copyTable(source, target, table);
        target.setKeyCounter(table, source.keyCounter(table));
        const qint64 copied = rowCount(target, table);
        if (copied != rows)
            throw Exception(u"In der Tabelle \"%1\" kamen %2 von %3 Zeilen an; es wurde nichts kopiert."_s
                                .arg(table)
                                .arg(copied)
                                .arg(rows));
        counts.append({name, table, rows});
    }
    // Source tables absent from the target would be skipped by the loop above, so they are refused
    // here.
    for (const QString &table : source.tables())
        if (!target.hasTable(table))
            throw Exception(u"Die Tabelle \"%1\" der Quelle kennt das Programm nicht; es wurde nichts kopiert, "
                            "damit keine Daten verloren gehen."_s.arg(table));
    // Login names stay unique in the copy, as in a created database; names
    // that employees already share are kept, as the program keeps them.
    if (target.hasTable(u"tbl_mitarbeiter"_s))
        AnmeldenamenEindeutig(target);
    transaction.commit();
}

} // namespace

QList<DatabaseCopier::TableCount> DatabaseCopier::copy(const QString &from, const QString &to)
{
    const QString fromCatalogue = Dialect::catalogueLocation(from);
    const QString toCatalogue = Dialect::catalogueLocation(to);
    // The target's files, but not the source's server databases, get a folder.
    const bool toServer = Dialect::isServerAddress(to);
    // A group of only spaces counts as no group.
    if (toServer && !m_group.trimmed().isEmpty())
        throw Exception(u"Eine Gruppe für die Dateien gibt es nur bei einem Ordner, nicht bei einer Datenbank auf "
                        "einem Server; es wurde nichts kopiert."_s);
    DatabaseFolder folder(QFileInfo(to).absolutePath());
    if (!toServer) {
        folder.chooseGroup(m_group);
        // Both target files are checked before anything is opened or created.
        for (const QString &path : {to, toCatalogue})
            if (QFileInfo::exists(path))
                throw Exception(u"Die Datei \"%1\" gibt es schon; sie wird nicht überschrieben."_s.arg(path));
    }
    DbConnection sourceCare, sourceCatalogue;
    // Sources open before the folder is made, so an unreadable source fails without creating it.
    sourceCare.open(from);
    sourceCatalogue.open(fromCatalogue);
    if (!toServer)
        folder.make();

    DbConnection care, catalogue;
    // The group is set before the CreateNew opens so the new files get it.
    care.setNewFileGroup(folder.groupId());
    catalogue.setNewFileGroup(folder.groupId());
    QList<TableCount> counts;
    try {
        care.open(to, DbConnection::OpenMode::CreateNew);
        catalogue.open(toCatalogue, DbConnection::OpenMode::CreateNew);
        DatabaseCreator::createSchema(care, catalogue);
        // Counts come care first, then catalogue, each entry tagged with its target path.
        copyDatabase(sourceCare, care, to, counts);
        copyDatabase(sourceCatalogue, catalogue, toCatalogue, counts);
    } catch (...) {
        DatabaseCreator::discard(care, to);
        DatabaseCreator::discard(catalogue, toCatalogue);
        folder.discard();
        throw;
    }
    // A server target has no folder, so it gets no notes.
    m_notes = toServer ? QStringList() : folder.notes();
    return counts;
}
