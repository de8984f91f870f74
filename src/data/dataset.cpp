/*
 * Dataset holds the result of one SQL statement as encoded rows in memory and lets the program
 * browse, sort, edit and write them back. setSql takes the placeholders, the single table and the
 * ORDER BY terms from the text. load prepares the statement once, binds the parameters, reads the
 * column layout once per prepared statement and fetches the rows, re-sorting text orders by German
 * rules. Edits go into m_buffer, which post compares with m_original and writes through m_writer
 * inside a transaction, after checking the stored values against those read. m_sequence remembers
 * load order, and master links refresh the parameters when a master's current row changes.
 */
#include "dataset.h"

#include "exception.h"
#include "rowbuffer.h"
#include "transaction.h"
#include "valueorder.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

Dataset::Dataset(DbConnection *connection, QObject *parent)
    : QObject(parent), m_connection(connection), m_writer(connection)
{
    // Without a connection the dataset can still be set up, but load throws. Closing the
    // connection or a schema change drops the prepared statement and the layout, so the next load
    // prepares and reads the columns anew.
    if (connection) {
        connect(connection, &DbConnection::aboutToClose, this, &Dataset::forgetStatement);
        connect(connection, &DbConnection::schemaChanged, this, &Dataset::forgetStatement);
    }
}

// The rows already read stay; only the statements and the layout are dropped.
void Dataset::forgetStatement()
{
    m_prepared.reset();
    m_writer.forgetStatements();
    m_layoutReady = false;
}

Dataset::~Dataset() = default;

void Dataset::setSql(const QString &sql)
{
    close();
    // The prepared statement survives only an unchanged text; the layout is read again either way.
    if (sql != m_sql)
        m_prepared.reset();
    m_layoutReady = false;
    m_sql = sql;
    m_placeholders = StatementText::placeholders(sql);
    // The table found in the text is only a candidate; readLayout keeps it only when the
    // connection reports a primary key for it.
    m_writer.setTable(StatementText::singleTable(sql));
    m_orderBy = StatementText::orderBy(sql);
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    // Names are folded to lower case, so :Klient and :klient are one parameter; load looks them up
    // the same way.
    m_params.insert(name.toLower(), value);
}

QVariant Dataset::param(const QString &name) const
{
    return m_params.value(name.toLower());
}

void Dataset::setFields(const QList<FieldDef> &fields)
{
    close();
    m_fields = fields;
    // An empty list means readLayout later makes every result column a field.
    m_fieldsDeclared = !fields.isEmpty();
    m_layoutReady = false;
}

int Dataset::fieldPosition(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Dataset::moveField(int from, int to)
{
    // Equal or out-of-range positions are ignored without a signal.
    if (from == to || from < 0 || to < 0 || from >= m_fields.size() || to >= m_fields.size())
        return;
    emit aboutToReset();
    m_fields.move(from, to);
    // While the dataset is closed there are no columns to map to, so the map waits for the next
    // readLayout.
    if (isOpen())
        buildFieldColumns();
    emit reset();
    emit fieldsMoved();
}

void Dataset::setFieldVisible(const QString &name, bool visible)
{
    const int pos = fieldPosition(name);
    if (pos < 0)
        throw Exception(u"Das Feld \"%1\" gibt es in der Abfrage nicht."_s.arg(name));
    emit aboutToReset();
    m_fields[pos].visible = visible;
    emit reset();
    emit fieldsMoved();
}

void Dataset::setGetText(const QString &name, GetTextHook hook)
{
    m_hooks.insert(name.toLower(), std::move(hook));
    // A hook set after the layout was read takes effect at once; one set earlier is picked up when
    // readLayout calls findHooks.
    if (m_layoutReady)
        findHooks();
}

// Each column's hook is found once, not for every value shown.
void Dataset::findHooks()
{
    // A hook set by name wins over the FieldDef's getText. A column with neither keeps an empty
    // hook, and the display falls back to formatValue.
    m_columnHooks.assign(m_columns.size(), GetTextHook());
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const auto it = m_hooks.constFind(m_columns[c].name.toLower());
        if (it != m_hooks.constEnd()) {
            m_columnHooks[c] = it.value();
            continue;
        }
        // There is no break, so when several FieldDefs match regardless of case, the last one's
        // getText is kept.
        for (const FieldDef &f : std::as_const(m_fields))
            if (f.name.compare(m_columns[c].name, Qt::CaseInsensitive) == 0)
                m_columnHooks[c] = f.getText;
    }
}

void Dataset::buildFieldColumns()
{
    m_fieldColumns.clear();
    for (const FieldDef &f : std::as_const(m_fields))
        m_fieldColumns.push_back(columnIndex(f.name));
}

int Dataset::columnIndex(const QString &name) const
{
    // The program names columns in lower case; other spellings are folded.
    auto it = m_columnByName.constFind(name);
    if (it == m_columnByName.constEnd())
        it = m_columnByName.constFind(name.toLower());
    if (it == m_columnByName.constEnd())
        throw Exception(u"Das Feld \"%1\" gibt es in der Abfrage nicht."_s.arg(name));
    return it.value();
}

void Dataset::open()
{
    if (!isOpen())
        load();
}

// Unlike open, this reads again when already open. A failed read closes the dataset instead of
// leaving the rows of the earlier parameters on show.
void Dataset::reopen()
{
    if (!isOpen()) {
        load();
        return;
    }
    try {
        load();
    } catch (const Exception &) {
        close();
        throw;
    }
}

void Dataset::load()
{
    if (!m_connection)
        throw Exception(u"Die Abfrage hat keine Datenbankverbindung."_s);

    QSqlQuery &query = preparedQuery();
    // Every placeholder is bound on each load; a parameter never set is passed as an invalid
    // QVariant through engineValue.
    for (const QString &name : std::as_const(m_placeholders))
        query.bindValue(u":"_s + name, m_connection->engineValue(m_params.value(name.toLower())));
    if (!query.exec()) {
        const QString message = m_connection->failureMessage(query.lastError());
        // The message is taken first because forgetStatement destroys the prepared query that
        // query refers to. The next load then prepares the statement again.
        forgetStatement();
        throw Exception(message);
    }
    // A statement that stays prepared keeps its columns: look-ups that run
    // once per shown value do not work them out again.
    if (!m_layoutReady)
        readLayout(query);

    // Texts are put in German order while they are fetched; the engine's
    // order of texts is another one.
    const std::vector<SortTerm> terms = statementSortTerms();
    // Holds one key per fetched row, built from the raw values of the ORDER BY columns.
    ValueOrder::SortKeys keys;

    emit aboutToReset();
    m_rows.clear();
    m_sequence.clear();
    RowBuffer::Writer writer;
    while (query.next()) {
        writer.clear();
        for (size_t c = 0; c < m_columns.size(); ++c)
            writer.addFromEngine(query.value(m_source[c]), m_columns[c].type);
        m_rows.append(writer.row());
        if (!terms.empty()) {
            // Rows that file alike keep the engine's order, which tells them
            // apart by their exact letters, term by term.
            QByteArray &key = keys.next();
            for (const SortTerm &term : terms)
                ValueOrder::appendKey(key, query.value(m_source[size_t(term.column)]), term.descending,
                                      GermanOrder::Ties::Keep);
            // An engine that orders such rows by its language's rules
            // (lower case first) leaves the exact letters to decide here.
            if (!m_connection->ordersTiesByExactText())
                for (const SortTerm &term : terms)
                    ValueOrder::appendKey(key, query.value(m_source[size_t(term.column)]), term.descending,
                                          GermanOrder::Ties::ByExactText);
        }
    }
    // Ends the active result, so the prepared statement can run again on the next load.
    query.finish();
    m_sequence.resize(m_rows.size());
    // Load order numbers the rows 0..n-1; an empty setSort returns to this order.
    std::iota(m_sequence.begin(), m_sequence.end(), 0);
    if (!keys.isEmpty()) {
        // The current index from the earlier result may lie beyond the new rows, so it is cleared
        // before reorderRows reads it.
        m_current = -1;
        reorderRows(keys.order());
        // This is the statement's order from now on.
        std::iota(m_sequence.begin(), m_sequence.end(), 0);
    }
    // Rows appended later get sequence numbers after every loaded one, so restoring load order
    // puts them last.
    m_nextSequence = int(m_rows.size());
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_atEnd = m_rows.isEmpty();
    // The new result's order is the baseline, so an earlier setSort no longer applies.
    m_sort.clear();
    // Reading anew drops what was being edited.
    m_buffer.clear();
    m_original.clear();
    const State before = m_state;
    m_state = State::Browse;
    emit reset();
    // stateChanged fires only for a real change (from Inactive, Edit or Insert); reset and
    // currentRowChanged always fire.
    if (before != m_state)
        emit stateChanged(m_state);
    emit currentRowChanged();
}

void Dataset::readLayout(QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    m_columns.clear();
    m_columnByName.clear();
    m_source.clear();
    // Keeps the name as the result spells it, the type the connection reports, and the record
    // index to read from; the lower-case name is the look-up key.
    auto addColumn = [&](const QString &name, int recordIndex) {
        m_columnByName.insert(name.toLower(), int(m_columns.size()));
        m_columns.push_back({name, m_connection->columnType(name)});
        m_source.push_back(recordIndex);
    };
    // Rows are written back only to a table with a key that travels with them.
    const QString table = m_writer.table();
    const QString keyColumn = table.isEmpty() ? QString() : m_connection->primaryKey(table);
    // A table without a primary key is cleared from the writer, and the rows are then only read.
    m_writer.setTable(keyColumn.isEmpty() ? QString() : table, keyColumn);
    if (m_fieldsDeclared) {
        for (const FieldDef &f : std::as_const(m_fields)) {
            const int index = record.indexOf(f.name);
            // A declared field missing from the result fails the whole load; the query is finished
            // first so it can run again.
            if (index < 0) {
                query.finish();
                throw Exception(u"Das Feld \"%1\" fehlt in der Tabelle.\n\nDie Datenbank passt nicht zu diesem Programm."_s.arg(f.name));
            }
            // A field declared twice, letter case ignored, maps to one column.
            if (!m_columnByName.contains(f.name.toLower()))
                addColumn(record.fieldName(index), index);
        }
        // The key travels with the row even when no field shows it.
        if (!keyColumn.isEmpty() && !m_columnByName.contains(keyColumn.toLower())) {
            const int index = record.indexOf(keyColumn);
            if (index >= 0)
                addColumn(record.fieldName(index), index);
            else
                m_writer.setTable(QString());
        }
        // So do the columns the rows are ordered by.
        for (const StatementText::OrderTerm &term : std::as_const(m_orderBy)) {
            const int index = record.indexOf(term.column);
            // ORDER BY columns missing from the result are skipped; statementSortTerms then finds
            // them missing and keeps the engine's order.
            if (index >= 0 && !m_columnByName.contains(term.column.toLower()))
                addColumn(record.fieldName(index), index);
        }
    } else {
        m_fields.clear();
        for (int i = 0; i < record.count(); ++i) {
            // Without declared fields every result column becomes a field, in result order; a
            // later column whose name differs only in letter case is dropped.
            if (m_columnByName.contains(record.fieldName(i).toLower()))
                continue;
            addColumn(record.fieldName(i), i);
            FieldDef f;
            f.name = record.fieldName(i);
            m_fields << f;
        }
        // Here the key can only be among the result columns already taken, so its absence makes
        // the rows read-only.
        if (!keyColumn.isEmpty() && !m_columnByName.contains(keyColumn.toLower()))
            m_writer.setTable(QString());
    }
    buildFieldColumns();
    findHooks();
    m_layoutReady = true;
}

QSqlQuery &Dataset::preparedQuery()
{
    if (!m_prepared) {
        auto query = std::make_unique<QSqlQuery>(m_connection->database());
        // Forward-only when the connection streams rows; load reads each row once in order and
        // needs no scrolling.
        query->setForwardOnly(m_connection->streamsRows());
        // A failed prepare leaves m_prepared empty, so the next call prepares again.
        if (!query->prepare(m_connection->engineSql(m_sql)))
            throw Exception(m_connection->failureMessage(query->lastError()));
        m_prepared = std::move(query);
    }
    return *m_prepared;
}

void Dataset::close()
{
    // A closed dataset emits nothing. Otherwise any edit in progress is dropped without being
    // written.
    if (!isOpen())
        return;
    emit aboutToReset();
    m_rows.clear();
    m_sequence.clear();
    m_buffer.clear();
    m_original.clear();
    m_current = -1;
    m_atEnd = true;
    m_sort.clear();
    m_state = State::Inactive;
    emit reset();
    emit stateChanged(m_state);
    emit currentRowChanged();
}

void Dataset::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void Dataset::checkBrowseMode()
{
    if (!isEditing())
        return;
    // updateRecordRequested comes first, so bound editors can push their text. A changed row is
    // then posted, and an unchanged one cancelled, which removes an unchanged new row. If post
    // throws, the caller's move does not happen.
    emit updateRecordRequested();
    if (isModified())
        post();
    else
        cancel();
}

void Dataset::setCurrentRow(int row)
{
    // Out-of-range rows are ignored. Asking for the current row only clears m_atEnd.
    if (!isOpen() || row < 0 || row >= m_rows.size())
        return;
    m_atEnd = false;
    if (row == m_current)
        return;
    checkBrowseMode();
    // Dropping an unchanged new row removes it, which shifts the rows behind it.
    if (row >= m_rows.size())
        row = int(m_rows.size()) - 1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentRowChanged();
}

void Dataset::first()
{
    if (m_rows.isEmpty()) {
        m_atEnd = true;
        return;
    }
    setCurrentRow(0);
}

void Dataset::last()
{
    if (m_rows.isEmpty()) {
        m_atEnd = true;
        return;
    }
    setCurrentRow(int(m_rows.size()) - 1);
}

void Dataset::next()
{
    // Stepping past the last row moves nothing and sets m_atEnd instead.
    if (m_current + 1 < m_rows.size())
        setCurrentRow(m_current + 1);
    else
        m_atEnd = true;
}

void Dataset::prior()
{
    // At the first row this does nothing, and m_atEnd is left as it was.
    if (m_current > 0)
        setCurrentRow(m_current - 1);
}

int Dataset::findRow(const QString &name, const QVariant &value) const
{
    const int column = columnIndex(name);
    // The value wanted is first normalised to the column's type. A value that normalises to NULL
    // finds nothing, and NULL cells never match. The first matching row wins.
    const QVariant wanted = RowBuffer::normalize(value, m_columns[size_t(column)].type);
    if (wanted.isNull())
        return -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        const QVariant v = rowValue(row, column);
        if (!v.isNull() && ValueOrder::compare(v, wanted) == 0)
            return row;
    }
    return -1;
}

bool Dataset::locate(const QString &name, const QVariant &value)
{
    const int row = findRow(name, value);
    if (row < 0)
        return false;
    setCurrentRow(row);
    return true;
}

QVariant Dataset::rowValue(int row, int column) const
{
    // The current row under edit is read from the buffer, so views show changes that are not yet
    // posted.
    if (row == m_current && isEditing())
        return m_buffer[size_t(column)];
    if (row < 0 || row >= m_rows.size())
        return {};
    return RowBuffer::decode(m_rows.at(row), column);
}

QVariant Dataset::value(const QString &name) const
{
    return rowValue(m_current, columnIndex(name));
}

QString Dataset::asText(const QString &name) const
{
    const QVariant v = value(name);
    // Date-times get formatValue's German form; other values use toString, and NULL gives an empty
    // text.
    if (v.typeId() == QMetaType::QDateTime)
        return formatValue(v);
    return v.isNull() ? QString() : v.toString();
}

qint64 Dataset::asInteger(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // NULL reads as 0, while a value that does not convert throws, naming the field.
    if (!ok)
        throw Exception(u"\"%1\" ist kein gültiger Ganzzahlwert für das Feld \"%2\"."_s.arg(v.toString(), name));
    return n;
}

QDateTime Dataset::asDateTime(const QString &name) const
{
    const QVariant v = value(name);
    // A value not held as a date-time, a text included, gives an invalid QDateTime.
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : QDateTime();
}

bool Dataset::asBool(const QString &name) const
{
    return value(name).toBool();
}

bool Dataset::isNull(const QString &name) const
{
    return value(name).isNull();
}

QString Dataset::formatValue(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly 00:00:00 is shown as the date alone, so pure dates show no time; an
        // event at exactly midnight loses its time the same way.
        if (dt.time() == QTime(0, 0))
            return dt.toString(u"dd.MM.yyyy"_s);
        return dt.toString(u"dd.MM.yyyy HH:mm:ss"_s);
    }
    case QMetaType::Bool:
        return value.toBool() ? u"ja"_s : u"nein"_s;
    case QMetaType::Double:
        // Uses 15 significant digits in the current locale: 0.1 + 0.2 shows as 0,3 in a German
        // locale instead of 0.30000000000000004.
        return QLocale().toString(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

QString Dataset::displayText(const QString &name) const
{
    const int column = columnIndex(name);
    const QVariant v = rowValue(m_current, column);
    // When a hook is set it replaces formatting entirely and gets the raw value, NULL included.
    if (const GetTextHook &hook = m_columnHooks[size_t(column)])
        return hook(v);
    return formatValue(v);
}

QVariant Dataset::valueAt(int row, int position) const
{
    return rowValue(row, columnOfField(position));
}

QString Dataset::displayTextAt(int row, int position) const
{
    const int column = columnOfField(position);
    const QVariant v = rowValue(row, column);
    if (const GetTextHook &hook = m_columnHooks[size_t(column)])
        return hook(v);
    return formatValue(v);
}

void Dataset::append()
{
    if (!isOpen())
        throw Exception(u"Die Abfrage ist nicht geöffnet."_s);
    // An edit in progress is finished first; m_rowBeforeInsert lets cancel return to the row that
    // was current.
    checkBrowseMode();
    m_rowBeforeInsert = m_current;
    m_buffer.assign(m_columns.size(), QVariant());
    m_original = m_buffer;
    // Records which columns setValue touched; postUpdate writes those even when the value is
    // unchanged.
    m_assigned.assign(m_columns.size(), false);
    const int row = int(m_rows.size());
    emit aboutToInsertRow(row);
    // The new row is stored at the end as all NULLs, with the next sequence number.
    m_rows.append(RowBuffer::encode(m_buffer));
    m_sequence.append(m_nextSequence++);
    m_current = row;
    m_atEnd = false;
    // The state is Insert before anyone hears of the new row.
    m_state = State::Insert;
    emit rowInserted(row);
    emit stateChanged(m_state);
    emit currentRowChanged();
}

void Dataset::edit()
{
    if (!isOpen())
        throw Exception(u"Die Abfrage ist nicht geöffnet."_s);
    if (isEditing())
        return;
    // An empty list has no row to edit, so a new row is started instead.
    if (m_rows.isEmpty()) {
        append();
        return;
    }
    m_buffer = RowBuffer::decodeAll(m_rows.at(m_current), int(m_columns.size()));
    m_original = m_buffer;
    m_assigned.assign(m_columns.size(), false);
    setState(State::Edit);
}

void Dataset::setValue(const QString &name, const QVariant &value)
{
    if (!isEditing())
        throw Exception(u"Der Datensatz wird gerade nicht bearbeitet; das Feld \"%1\" kann nicht geändert werden."_s.arg(name));
    const int column = columnIndex(name);
    // Values are normalised to the column's type on entry, so isModified compares like with like.
    m_buffer[size_t(column)] = RowBuffer::normalize(value, m_columns[size_t(column)].type);
    m_assigned[size_t(column)] = true;
    emit fieldChanged(m_columns[size_t(column)].name);
}

ColumnType Dataset::fieldType(const QString &name) const
{
    return m_columns[size_t(columnIndex(name))].type;
}

bool Dataset::isModified() const
{
    if (!isEditing())
        return false;
    for (size_t c = 0; c < m_buffer.size(); ++c) {
        const QVariant &a = m_buffer[c];
        const QVariant &b = m_original[c];
        // NULL against non-NULL counts as a change; two NULLs never do.
        if (a.isNull() != b.isNull() || (!a.isNull() && a != b))
            return true;
    }
    return false;
}

void Dataset::post()
{
    if (!isEditing())
        throw Exception(u"Der Datensatz wird gerade nicht bearbeitet und kann nicht gespeichert werden."_s);
    emit updateRecordRequested();
    // Checked after updateRecordRequested, so a read-only dataset still gets its editors' last
    // input before refusing.
    if (!isUpdatable())
        throw Exception(u"Diese Abfrage kann keine Datensätze speichern."_s);
    std::optional<QByteArray> stored;
    try {
        // A conflict shows the stored row and rethrows, and access errors pass on unchanged. Any
        // other database error, such as a refused duplicate, is replaced by m_duplicateRefusal's
        // text when one is set. After any throw the dataset stays in its edit state with the
        // buffer intact.
        stored = m_state == State::Insert ? postInsert() : postUpdate();
    } catch (const RowChangedError &) {
        showStoredRow();
        throw;
    } catch (const DatabaseAccessError &) {
        throw;
    } catch (const DatabaseError &) {
        if (m_duplicateRefusal)
            throw DatabaseError(m_duplicateRefusal());
        throw;
    }
    // Uses the row as read back from the database when possible, and otherwise the buffer as
    // edited.
    m_rows[m_current] = stored ? *stored : RowBuffer::encode(m_buffer);
    m_buffer.clear();
    m_original.clear();
    setState(State::Browse);
    emit rowChanged(m_current);
}

std::optional<QByteArray> Dataset::postInsert()
{
    const int key = columnIndex(m_writer.keyColumn());
    QStringList names;
    QList<QVariant> values;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        // The key and NULL columns are left out, so the database fills in the key and its
        // defaults.
        if (int(c) == key || m_buffer[c].isNull())
            continue;
        names << m_columns[c].name;
        values << m_buffer[c];
    }
    // A writing transaction, as every write of the program has: writers take
    // turns, so a check that another runs in its transaction holds.
    std::optional<Transaction> transaction;
    if (!m_connection->inTransaction())
        transaction.emplace(*m_connection);
    // insert returns the new key, normalised to the key column's type; it goes into the buffer
    // once the transaction is committed.
    const QVariant keyValue = RowBuffer::normalize(m_writer.insert(names, values), m_columns[size_t(key)].type);
    std::optional<QByteArray> row = storedAfterWrite(keyValue);
    if (transaction)
        transaction->commit();
    m_buffer[size_t(key)] = keyValue;
    return row;
}

std::optional<QByteArray> Dataset::postUpdate()
{
    const int key = columnIndex(m_writer.keyColumn());
    QStringList names;
    QList<QVariant> values;
    // The key is read with the columns compared, so that a row that is gone
    // shows even when only stamps are written.
    QStringList compared{m_writer.keyColumn()};
    std::vector<size_t> comparedColumns{size_t(key)};
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (int(c) == key)
            continue;
        // A value set again is written again: what another copy of the
        // program stored meanwhile does not survive a deliberate change.
        const QVariant &a = m_buffer[c];
        const QVariant &b = m_original[c];
        // Columns neither assigned nor changed are skipped. Stamp fields are written but never
        // compared, so a stamp written elsewhere does not fail this save.
        if (!m_assigned[c] && a.isNull() == b.isNull() && (a.isNull() || a == b))
            continue;
        names << m_columns[c].name;
        values << a;
        if (!m_stampFields.contains(m_columns[c].name, Qt::CaseInsensitive)) {
            compared << m_columns[c].name;
            comparedColumns.push_back(c);
        }
    }
    // With nothing to write, no statement runs and post keeps the row as buffered.
    if (names.isEmpty())
        return {};

    const QString deleted =
        u"Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht und kann nicht gespeichert werden."_s;
    // The columns are compared and written in one writing transaction (the
    // caller's, when it opened one), so no other workstation writes between.
    std::optional<Transaction> transaction;
    if (!m_connection->inTransaction())
        transaction.emplace(*m_connection);
    const QVariant keyValue = m_original[size_t(key)];
    // When no row has the key, read returns nothing, and the row counts as deleted.
    const std::optional<QList<QVariant>> stored = m_writer.read(keyValue, compared);
    if (!stored)
        throw RowChangedError(deleted);
    for (qsizetype i = 0; i < compared.size(); ++i) {
        const size_t c = comparedColumns[size_t(i)];
        // Both sides go through the conversion that reading the list used,
        // so a date stored in another spelling is still the date read.
        RowBuffer::Writer now, before;
        now.addFromEngine(stored->at(i), m_columns[c].type);
        before.add(m_original[c]);
        // Compares the encoded bytes of both values after the same conversion.
        if (now.row() != before.row())
            throw RowChangedError(u"Der Datensatz wurde inzwischen von einem anderen Benutzer geändert; die Änderung "
                                  "wurde nicht gespeichert.\n\nAngezeigt wird jetzt der gespeicherte Stand. Bitte die "
                                  "Änderung bei Bedarf erneut eingeben ..."_s);
    }
    // An update that reports false is also treated as a deleted row.
    if (!m_writer.update(names, values, keyValue))
        throw RowChangedError(deleted);
    std::optional<QByteArray> row = storedAfterWrite(keyValue);
    if (transaction)
        transaction->commit();
    return row;
}

// Reads every column by key through the writer and encodes them as load does; no row gives
// nothing.
std::optional<QByteArray> Dataset::storedRow(const QVariant &key)
{
    QStringList names;
    for (const Column &column : m_columns)
        names << column.name;
    const std::optional<QList<QVariant>> stored = m_writer.read(key, names);
    if (!stored)
        return {};
    RowBuffer::Writer row;
    for (size_t c = 0; c < m_columns.size(); ++c)
        row.addFromEngine(stored->at(qsizetype(c)), m_columns[c].type);
    return row.row();
}

// The row as the database stored it, with the values it filled in itself;
// nothing when it cannot be read, the write being done either way.
std::optional<QByteArray> Dataset::storedAfterWrite(const QVariant &key)
{
    try {
        return storedRow(key);
    } catch (const Exception &) {
        return {};
    }
}

void Dataset::showStoredRow()
{
    // The key is the one read originally, not any edited value.
    const QVariant key = m_original[size_t(columnIndex(m_writer.keyColumn()))];
    std::optional<QByteArray> stored;
    try {
        stored = storedRow(key);
    } catch (const Exception &) {
        // The user's change is not stored; the list keeps what it read.
        cancel();
        return;
    }
    m_buffer.clear();
    m_original.clear();
    setState(State::Browse);
    if (stored) {
        m_rows[m_current] = *stored;
        emit rowChanged(m_current);
    } else {
        // A row that no longer exists is removed from the list.
        dropCurrentRow();
    }
}

void Dataset::dropCurrentRow()
{
    const int row = m_current;
    emit aboutToRemoveRow(row);
    m_rows.removeAt(row);
    m_sequence.removeAt(row);
    // The current row keeps its index, or becomes the new last row when the last one was dropped.
    m_current = m_rows.isEmpty() ? -1 : std::min(row, int(m_rows.size()) - 1);
    m_atEnd = m_rows.isEmpty();
    emit rowRemoved(row);
    emit currentRowChanged();
}

void Dataset::cancel()
{
    if (m_state == State::Insert) {
        const int row = m_current;
        emit aboutToRemoveRow(row);
        m_rows.removeAt(row);
        m_sequence.removeAt(row);
        m_buffer.clear();
        m_original.clear();
        m_state = State::Browse;
        // Returns to the row that was current before append, clamped to the rows left.
        m_current = m_rows.isEmpty() ? -1 : std::clamp(m_rowBeforeInsert, 0, int(m_rows.size()) - 1);
        m_atEnd = m_rows.isEmpty();
        emit rowRemoved(row);
        emit stateChanged(m_state);
        emit currentRowChanged();
    } else if (m_state == State::Edit) {
        m_buffer.clear();
        m_original.clear();
        setState(State::Browse);
        // Lets views repaint the row with its stored values.
        emit rowChanged(m_current);
    }
}

void Dataset::remove()
{
    if (!isOpen())
        throw Exception(u"Die Abfrage ist nicht geöffnet."_s);
    // An unsaved new row is only discarded; the database is not asked.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    // Any edit is dropped unsaved before deleting.
    cancel();
    if (m_rows.isEmpty())
        throw Exception(u"Die Liste ist leer; es gibt keinen Datensatz zum Löschen."_s);
    if (!isUpdatable())
        throw Exception(u"Diese Abfrage kann keine Datensätze löschen."_s);
    bool wasStored = false;
    {
        std::optional<Transaction> transaction;
        if (!m_connection->inTransaction())
            transaction.emplace(*m_connection);
        // The key comes from the list row; remove reports whether a stored row was found.
        wasStored = m_writer.remove(rowValue(m_current, columnIndex(m_writer.keyColumn())));
        if (transaction)
            transaction->commit();
    }
    dropCurrentRow();
    // The list now agrees with the database either way; the user still
    // learns that someone else was quicker.
    if (!wasStored)
        throw DatabaseAccessError(u"Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht."_s);
}

void Dataset::setSort(const QString &sort)
{
    if (!isOpen())
        throw Exception(u"Die Abfrage ist nicht geöffnet."_s);
    // Accepts one column name with an optional ASC or DESC, such as "name desc"; several terms or
    // expressions are refused.
    static const QRegularExpression re(uR"(^\s*([A-Za-z_][A-Za-z0-9_]*)(?:\s+(ASC|DESC))?\s*$)"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    const QString spec = sort.trimmed();
    int column = -1;
    bool descending = false;
    if (!spec.isEmpty()) {
        const QRegularExpressionMatch m = re.match(spec);
        if (!m.hasMatch())
            throw Exception(u"Die Sortierung \"%1\" ist ungültig."_s.arg(sort));
        column = columnIndex(m.captured(1));
        descending = m.captured(2).compare(u"DESC"_s, Qt::CaseInsensitive) == 0;
    }
    checkBrowseMode();

    emit aboutToReset();
    // An empty text restores load order by sorting on m_sequence.
    if (column < 0) {
        std::vector<int> order(size_t(m_rows.size()));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return m_sequence.at(a) < m_sequence.at(b); });
        reorderRows(order);
    } else {
        sortRows({{column, descending}});
    }
    // The text is kept trimmed; close and load clear it.
    m_sort = spec;
    emit reset();
    emit currentRowChanged();
}

void Dataset::sortRows(const std::vector<SortTerm> &terms)
{
    // Builds keys from the decoded cell values with appendKey's default rule for ties;
    // keys.order() gives the row indices in sorted order.
    ValueOrder::SortKeys keys(m_rows.size());
    for (const QByteArray &row : std::as_const(m_rows)) {
        QByteArray &key = keys.next();
        for (const SortTerm &term : terms)
            ValueOrder::appendKey(key, RowBuffer::decode(row, term.column), term.descending);
    }
    reorderRows(keys.order());
}

void Dataset::reorderRows(const std::vector<int> &order)
{
    // The current row is followed by its sequence number, which moves with it, so the same record
    // stays current after reordering.
    const int currentSequence = m_current >= 0 ? m_sequence.at(m_current) : -1;
    QList<QByteArray> rows;
    QList<int> sequence;
    rows.reserve(m_rows.size());
    sequence.reserve(m_rows.size());
    for (int i : order) {
        rows.append(std::move(m_rows[i]));
        sequence.append(m_sequence.at(i));
    }
    m_rows = std::move(rows);
    m_sequence = std::move(sequence);
    m_current = currentSequence < 0 ? -1 : int(m_sequence.indexOf(currentSequence));
}

std::vector<Dataset::SortTerm> Dataset::statementSortTerms() const
{
    std::vector<SortTerm> terms;
    bool ordersTexts = false;
    for (const StatementText::OrderTerm &term : std::as_const(m_orderBy)) {
        const auto it = m_columnByName.constFind(term.column.toLower());
        // A term whose column is not among the columns gives up the whole re-sort, leaving the
        // engine's order.
        if (it == m_columnByName.constEnd())
            return {};
        terms.push_back({it.value(), term.descending});
        const ColumnType type = m_columns[size_t(it.value())].type;
        // Columns of unknown type count as texts.
        ordersTexts = ordersTexts || type == ColumnType::Text || type == ColumnType::Unknown;
    }
    // The engine orders numbers and dates as readers do; only texts differ.
    return ordersTexts ? terms : std::vector<SortTerm>();
}

void Dataset::addMasterLink(Dataset *master, const QString &masterField, const QString &parameter)
{
    m_masterLinks.append({master, masterField, parameter});
    connect(master, &Dataset::currentRowChanged, this, &Dataset::refreshFromMasters);
    // Only a change to the master's current row matters, since that row's values are the
    // parameters.
    connect(master, &Dataset::rowChanged, this, [this, master](int row) {
        if (row == master->currentRow())
            refreshFromMasters();
    });
    // The parameter is set at once from an open, non-empty master, but this dataset is not
    // reopened here.
    if (master->isOpen() && !master->isEmpty())
        setParam(parameter, master->value(masterField));
}

void Dataset::refreshFromMasters()
{
    for (const MasterLink &link : std::as_const(m_masterLinks)) {
        if (!link.master)
            continue;
        // A master that is closed or has no current row gives a NULL parameter.
        const bool hasRow = link.master->isOpen() && link.master->currentRow() >= 0;
        setParam(link.parameter, hasRow ? link.master->value(link.field) : QVariant());
    }
    // A closed detail dataset only keeps the new parameters for its next open.
    if (isOpen())
        reopen();
}

Dataset *newQuery(DbConnection *connection, const QString &name, const QString &sql, QObject *parent)
{
    // The dataset is owned by parent when one is given.
    auto *dataset = new Dataset(connection, parent);
    dataset->setObjectName(name);
    dataset->setSql(sql);
    return dataset;
}

void Dataset::setStampFields(const QStringList &names)
{
    // Stamp fields are written when set or changed but left out of the conflict comparison in
    // postUpdate.
    m_stampFields = names;
}

void Dataset::setDuplicateRefusal(std::function<QString()> refusal)
{
    // post calls this only for database errors other than conflicts and access errors, and throws
    // its text as a new DatabaseError.
    m_duplicateRefusal = std::move(refusal);
}
