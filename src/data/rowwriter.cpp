/*
 * Builds insert, update, delete and select statements for the table and key column set by
 * setTable, keeps each prepared query under its SQL text, and binds every value through the
 * connection's engineValue before running it. Each method copies the error and row count it needs
 * before finish() releases the query's result, leaving the prepared statement ready for its next
 * use.
 */
#include "rowwriter.h"

#include "dbconnection.h"
#include "dialect.h"
#include "exception.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

RowWriter::RowWriter(DbConnection *connection)
    : m_connection(connection)
{
}

RowWriter::~RowWriter() = default;

void RowWriter::setTable(const QString &table, const QString &keyColumn)
{
    m_table = table;
    m_keyColumn = keyColumn;
}

void RowWriter::forgetStatements()
{
    m_statements.clear();
}

QSqlQuery &RowWriter::statement(const QString &sql)
{
    // The full SQL text is the cache key: after setTable names another table its statements are
    // prepared anew, and the earlier ones stay until forgetStatements().
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        auto query = std::make_unique<QSqlQuery>(m_connection->database());
        query->setForwardOnly(m_connection->streamsRows());
        if (!query->prepare(sql))
            m_connection->raiseWriteError(query->lastError());
        it = m_statements.emplace(sql, std::move(query)).first;
    }
    return *it->second;
}

QVariant RowWriter::insert(const QStringList &columns, const QList<QVariant> &values)
{
    QString sql;
    if (columns.isEmpty()) {
        sql = u"insert into %1 default values"_s.arg(m_table);
    } else {
        // For columns {a, b} this gives "insert into t (a, b) values (?, ?)", and the values are
        // bound by position in that order.
        const QStringList marks(columns.size(), u"?"_s);
        sql = u"insert into %1 (%2) values (%3)"_s.arg(m_table, columns.join(u", "_s), marks.join(u", "_s));
    }
    sql += Dialect::returnedKey(m_connection->engine(), m_keyColumn);
    QSqlQuery &query = statement(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, m_connection->engineValue(values.at(i)));
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        m_connection->raiseWriteError(error);
    }
    // Where returnedKey added a clause, the key comes back as the statement's one row; otherwise
    // next() finds no row and the driver's last insert id is taken.
    const QVariant key = query.next() ? query.value(0) : query.lastInsertId();
    query.finish();
    return key;
}

bool RowWriter::update(const QStringList &columns, const QList<QVariant> &values, const QVariant &key)
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + u" = ?"_s;
    QSqlQuery &query = statement(u"update %1 set %2 where %3 = ?"_s.arg(m_table, assignments.join(u", "_s), m_keyColumn));
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, m_connection->engineValue(values.at(i)));
    // The key takes the mark after the assignments: for columns {x, y} it is bound at position 2
    // in "update t set x = ?, y = ? where id = ?".
    query.bindValue(int(values.size()), m_connection->engineValue(key));
    const bool ok = query.exec();
    const QSqlError error = query.lastError();
    const int changed = query.numRowsAffected();
    query.finish();
    if (!ok)
        m_connection->raiseWriteError(error);
    // A count of -1, which Qt gives when the driver cannot tell, counts as changed here.
    return changed != 0;
}

bool RowWriter::remove(const QVariant &key)
{
    QSqlQuery &query = statement(u"delete from %1 where %2 = ?"_s.arg(m_table, m_keyColumn));
    query.bindValue(0, m_connection->engineValue(key));
    const bool ok = query.exec();
    const QSqlError error = query.lastError();
    const bool wasStored = query.numRowsAffected() > 0;
    query.finish();
    if (!ok)
        m_connection->raiseWriteError(error);
    return wasStored;
}

std::optional<QList<QVariant>> RowWriter::read(const QVariant &key, const QStringList &columns)
{
    QSqlQuery &query = statement(u"select %1 from %2 where %3 = ?%4"_s.arg(
        columns.join(u", "_s), m_table, m_keyColumn, Dialect::rowLockClause(m_connection->engine())));
    query.bindValue(0, m_connection->engineValue(key));
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        m_connection->raiseWriteError(error);
    }
    std::optional<QList<QVariant>> values;
    // Only the first row found is read, its values in the order of columns.
    if (query.next()) {
        values.emplace();
        values->reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            values->append(query.value(i));
    }
    query.finish();
    return values;
}
