#include "dialect.h"

#include "exception.h"
#include "rowbuffer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace Dialect {

namespace {

const QString catalogueFile = u"vandrelorg.accdb"_s;
const QString catalogueDatabase = u"vandrelorg"_s;

const QString notCarriedOut = u"Die Datenbank hat die Änderung nicht ausgeführt."_s;
const QString ruleBroken = u"Die Datenbank hat den Datensatz abgelehnt, weil er eine Regel der Tabelle verletzt; die "
                           "Änderung wurde nicht gespeichert."_s;
const QString readOnly = u"Die Datenbank ist schreibgeschützt; die Änderung wurde nicht gespeichert."_s;
const QString diskFull = u"Der Datenträger der Datenbank ist voll; die Änderung wurde nicht gespeichert."_s;
const QString locked = u"Die Datenbank ist gerade von einem anderen Arbeitsplatz gesperrt; die Änderung wurde nicht "
                       "gespeichert. Bitte in einem Moment erneut versuchen."_s;
const QString lost = u"Die Verbindung zum Datenbankserver ist unterbrochen; die Änderung wurde nicht gespeichert.\n\n"
                     "Beim nächsten Schritt verbindet sich das Programm neu; bitte die Änderung dann wiederholen."_s;

QString sqliteFailure(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        return notCarriedOut;
    // Only the detailed code tells a duplicate from other broken rules; a
    // bare constraint code is taken for the duplicate it usually is.
    if (code == SQLITE_CONSTRAINT || code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return {};
    // A unique rule that a trigger keeps (the login names) refuses in the
    // words of the engine's own unique keys.
    if (code == SQLITE_CONSTRAINT_TRIGGER && error.databaseText().startsWith(u"UNIQUE constraint failed"))
        return {};
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
        return ruleBroken;
    case SQLITE_READONLY:
        return readOnly;
    case SQLITE_FULL:
        return diskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return locked;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return u"Die Datenbankdatei kann nicht gelesen oder geschrieben werden; die Änderung wurde nicht gespeichert."_s;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return u"Die Datenbankdatei ist beschädigt; die Änderung wurde nicht gespeichert."_s;
    default:
        return notCarriedOut;
    }
}

// The server names its failures by SQLSTATE: two characters for the class,
// three for the case.
QString serverFailure(const QSqlError &error)
{
    const QString state = error.nativeErrorCode().trimmed();
    if (state == u"23505")
        return {};
    if (state.startsWith(u"23"))
        return ruleBroken;
    // A file takes any length; the server holds a column to its declared one.
    if (state == u"22001")
        return u"Ein Text ist länger, als das Feld der Datenbank erlaubt (höchstens 255 Zeichen); die Änderung "
               "wurde nicht gespeichert.\n\nBitte den Text kürzen."_s;
    if (state == u"25006")
        return readOnly;
    if (state.startsWith(u"53"))
        return diskFull;
    if (state == u"40001" || state == u"40P01" || state == u"55P03")
        return locked;
    if (state == u"42501")
        return u"Der Datenbankbenutzer darf diese Tabelle nicht ändern; die Änderung wurde nicht gespeichert."_s;
    if (connectionLost(error))
        return lost;
    return notCarriedOut;
}

// Calls visit(position, length) for every stretch of a statement that is
// neither a literal, a quoted name nor a comment.
template<typename Visit>
void forEachCodeStretch(const QString &sql, Visit visit)
{
    const qsizetype n = sql.size();
    qsizetype start = 0;
    qsizetype i = 0;
    auto skipTo = [&](qsizetype end) {
        visit(start, i - start);
        i = end;
        start = end;
    };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            skipTo(std::min(n, j + 1));
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            skipTo(end < 0 ? n : end);
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            skipTo(end < 0 ? n : end + 2);
        } else {
            ++i;
        }
    }
    visit(start, n - start);
}

} // namespace

bool isServerAddress(const QString &location)
{
    static const QRegularExpression scheme(uR"(^postgres(ql)?:)"_s, QRegularExpression::CaseInsensitiveOption);
    return scheme.match(location.trimmed()).hasMatch();
}

namespace {

// The text as the client library reads it, and as it would read it after
// decoding once more: a key written "pass%2577ord" must not slip through
// either.
QStringList decodings(const QString &text)
{
    QStringList forms{text};
    for (int round = 0; round < 4; ++round) {
        const QString decoded = QUrl::fromPercentEncoding(forms.last().toUtf8());
        if (decoded == forms.last())
            break;
        forms << decoded;
    }
    return forms;
}

} // namespace

bool holdsPassword(const QString &location)
{
    const QString address = location.trimmed();
    // "password=" followed by a value, wherever it stands: as an option of
    // the address, or glued into another option's value with a blank or ";"
    // (which would reach the driver's connection text as an option of its own).
    static const QRegularExpression option(uR"((^|[?&;#\s])password\s*=\s*[^\s&;#])"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    // Between the scheme with its slashes (written or forgotten) and the
    // next "/" stands "user:password@server". The client library takes the
    // first "@", other readers the last; the text up to the last one covers
    // both.
    qsizetype start = address.indexOf(u':') + 1;
    while (start < address.size() && address.at(start) == u'/')
        ++start;
    const qsizetype end = address.indexOf(u'/', start);
    const QString authority = address.mid(start, end < 0 ? -1 : end - start);
    const qsizetype at = authority.lastIndexOf(u'@');
    const QString userPart = at >= 0 ? authority.left(at) : QString();
    for (const QString &form : decodings(address))
        if (option.match(form).hasMatch())
            return true;
    for (const QString &form : decodings(userPart)) {
        const qsizetype colon = form.indexOf(u':');
        if (colon >= 0 && colon + 1 < form.size())
            return true;
    }
    return false;
}

QString catalogueLocation(const QString &careLocation)
{
    if (isServerAddress(careLocation))
        return ServerAddress::parse(careLocation).withDatabase(catalogueDatabase);
    // Everything up to and including the last "/" or backslash (a path
    // written on Windows may use either) is the folder; a name without one
    // means the current folder.
    const qsizetype cut = std::max(careLocation.lastIndexOf(u'/'), careLocation.lastIndexOf(u'\\'));
    return careLocation.left(cut + 1) + catalogueFile;
}

ServerAddress ServerAddress::parse(const QString &location)
{
    const QUrl url(location.trimmed(), QUrl::StrictMode);
    const auto unusable = [&](const QString &why) {
        return Exception(u"Die Serveradresse \"%1\" ist nicht verwendbar: %2\n\nBeispiel: "
                         "postgresql://pflege@pflegeserver:5432/vandrel"_s.arg(location, why));
    };
    // Checked before anything else, so that no refusal below repeats an
    // address with a password in it.
    if (holdsPassword(location))
        throw Exception(u"Die Serveradresse enthält ein Kennwort und wird nicht verwendet: In der INI-Datei oder im "
                        "Aufruf eines Befehls kann es jeder lesen, der diese sehen kann.\n\nBitte das Kennwort aus "
                        "der Adresse entfernen und in die Kennwortdatei von PostgreSQL eintragen: ~/.pgpass im "
                        "Home-Ordner, nur für den eigenen Benutzer lesbar (chmod 600 ~/.pgpass)."_s);
    if (!url.isValid() || !isServerAddress(location) || !location.trimmed().contains(u"://"_s))
        throw unusable(u"Sie ist keine PostgreSQL-Adresse."_s);
    ServerAddress address;
    address.location = location.trimmed();
    address.host = url.host();
    address.port = url.port(-1);
    address.user = url.userName();
    address.database = url.path().mid(1);
    if (address.database.isEmpty() || address.database.contains(u'/'))
        throw unusable(u"Nach dem Server muss der Name der Datenbank stehen."_s);
    const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    static const QRegularExpression plainKey(uR"(^[A-Za-z_]+$)"_s);
    static const QRegularExpression plainValue(uR"(^[^\s;'\\]*$)"_s);
    for (const auto &[key, value] : items) {
        // The driver joins the options into one connection text: a blank or
        // ";" in a value would start another option there.
        if (!plainKey.match(key).hasMatch() || !plainValue.match(value).hasMatch())
            throw unusable(u"Die Angabe \"%1\" nach dem \"?\" enthält Leerzeichen, \";\", Anführungszeichen oder "
                           "einen Rückstrich."_s.arg(key));
        address.options << key + u"="_s + value;
    }
    return address;
}

QString ServerAddress::withDatabase(const QString &name) const
{
    QUrl url(location, QUrl::StrictMode);
    url.setPath(u"/"_s + name);
    return url.toString(QUrl::FullyEncoded);
}

QString ServerAddress::server() const
{
    const QString h = host.isEmpty() ? u"localhost"_s : host;
    return port > 0 ? u"%1:%2"_s.arg(h).arg(port) : h;
}

QString writeFailure(Engine engine, const QSqlError &error)
{
    return engine == Engine::SQLite ? sqliteFailure(error) : serverFailure(error);
}

bool connectionLost(const QSqlError &error)
{
    // Class 08 is a broken connection; 57P01 to 57P04 end the session because
    // the server shuts down, crashed, is starting or the database was removed.
    const QString state = error.nativeErrorCode().trimmed();
    return state.startsWith(u"08") || (state.startsWith(u"57P0") && state.size() == 5);
}

QString lostConnectionFailure()
{
    return lost;
}

QString lostConnectionWhileReading()
{
    return u"Die Verbindung zum Datenbankserver ist unterbrochen; die Daten konnten nicht gelesen werden.\n\nBeim "
           "nächsten Schritt verbindet sich das Programm neu; bitte dann prüfen, ob die letzte Änderung gespeichert "
           "ist."_s;
}

QStringList beginStatements(Engine engine)
{
    if (engine == Engine::SQLite)
        // IMMEDIATE takes the file's write lock at once.
        return {u"BEGIN IMMEDIATE"_s};
    // One lock per database for writing transactions: they read the last
    // position and append after it, so they must not overlap.
    // The lock waits no longer than a file's writer does.
    return {u"BEGIN"_s, u"SET LOCAL lock_timeout = %1"_s.arg(lockWaitMs), u"SELECT pg_advisory_xact_lock(2026051401)"_s};
}

QString rowLockClause(Engine engine)
{
    return engine == Engine::PostgreSQL ? u" for update"_s : QString();
}

QString tableLock(Engine engine, const QString &table)
{
    // Readers go on; writers of the table wait for the transaction's end.
    return engine == Engine::PostgreSQL ? u"LOCK TABLE %1 IN SHARE MODE"_s.arg(table) : QString();
}

QString returnedKey(Engine engine, const QString &keyColumn)
{
    // The server's session may end right after a stored row; a separate
    // question for the key would then find nobody to answer it. A file's key
    // is known to its own connection at once.
    if (engine == Engine::SQLite || keyColumn.isEmpty())
        return {};
    return u" returning "_s + keyColumn;
}

QString statement(Engine engine, const QString &sql)
{
    if (engine == Engine::SQLite)
        return sql;
    static const QRegularExpression like(uR"(\blike\b)"_s, QRegularExpression::CaseInsensitiveOption);
    // Literals and comments between the stretches of code stay as written.
    qsizetype code = 0;
    QString rebuilt;
    forEachCodeStretch(sql, [&](qsizetype from, qsizetype length) {
        rebuilt += sql.mid(code, from - code);
        QString part = sql.mid(from, length);
        part.replace(like, u"ILIKE"_s);
        rebuilt += part;
        code = from + length;
    });
    rebuilt += sql.mid(code);
    return rebuilt;
}

QVariant boundValue(Engine engine, const QVariant &value)
{
    // Date-times go as their text on both engines: the server then takes the
    // local time as written, where a date-time would carry a time zone that
    // the column drops. Flags stay flags for the server's boolean columns.
    if (engine == Engine::PostgreSQL && value.typeId() == QMetaType::Bool)
        return value;
    return RowBuffer::toStorage(value);
}

QString schemaStatement(Engine engine, const QString &sql)
{
    if (engine == Engine::SQLite)
        return sql;
    struct Replacement {
        QRegularExpression pattern;
        QString text;
    };
    static const Replacement replacements[] = {
        {QRegularExpression(uR"(\bINTEGER\s+PRIMARY\s+KEY\s+AUTOINCREMENT\b)"_s, QRegularExpression::CaseInsensitiveOption),
         u"INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_s},
        {QRegularExpression(uR"(\bDATETIME\b)"_s, QRegularExpression::CaseInsensitiveOption), u"TIMESTAMP(0)"_s},
        {QRegularExpression(uR"(\bCOLLATE\s+NOCASE\b)"_s, QRegularExpression::CaseInsensitiveOption),
         u"COLLATE ohne_gross_klein"_s},
        {QRegularExpression(uR"(\bBLOB\b)"_s, QRegularExpression::CaseInsensitiveOption), u"BYTEA"_s},
        {QRegularExpression(uR"(\bREAL\b)"_s, QRegularExpression::CaseInsensitiveOption), u"DOUBLE PRECISION"_s},
    };
    QString result = sql;
    for (const Replacement &r : replacements)
        result.replace(r.pattern, r.text);
    return result;
}

QStringList schemaPreamble(Engine engine)
{
    if (engine == Engine::SQLite)
        return {};
    // Login names compare without letter case, umlauts included, as on SQLite.
    return {u"CREATE COLLATION ohne_gross_klein (provider = icu, locale = 'und-u-ks-level2', deterministic = false)"_s};
}

QString singleServerStatement(const QString &text)
{
    QString first;
    QString rest;
    bool past = false;
    qsizetype last = 0;
    // Literals and comments are taken along as they are; only a ";" in code
    // ends the statement. Dollar quotes are treated as code here, so a
    // function body with ";" is refused rather than cut in two.
    forEachCodeStretch(text, [&](qsizetype from, qsizetype length) {
        const QString between = text.mid(last, from - last);
        (past ? rest : first) += between;
        const QString code = text.mid(from, length);
        if (!past) {
            const qsizetype semicolon = code.indexOf(u';');
            if (semicolon >= 0) {
                first += code.left(semicolon);
                rest += code.mid(semicolon);
                past = true;
            } else {
                first += code;
            }
        } else {
            rest += code;
        }
        last = from + length;
    });
    // Only separators and comments may follow.
    QString restCode;
    forEachCodeStretch(rest, [&](qsizetype from, qsizetype length) { restCode += rest.mid(from, length); });
    for (const QChar c : std::as_const(restCode))
        if (c != u';' && !c.isSpace())
            throw Exception(u"Der SQL-Text enthält mehr als einen Befehl. Die Datenbank führt nur einen Befehl auf "
                            "einmal aus; es wurde nichts ausgeführt.\n\nBitte die Befehle einzeln ausführen."_s);
    // A comment before the statement is a comment of the text, not a statement.
    QString firstCode;
    forEachCodeStretch(first, [&](qsizetype from, qsizetype length) { firstCode += first.mid(from, length); });
    if (firstCode.trimmed().isEmpty() && !first.contains(u'\'') && !first.contains(u'"'))
        return {};
    return first.trimmed();
}

ColumnType columnTypeOf(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.contains(u"INT"))
        return ColumnType::Integer;
    if (t.contains(u"BOOL") || t.contains(u"BIT"))
        return ColumnType::Boolean;
    if (t.contains(u"DATE") || t.contains(u"TIME"))
        return ColumnType::DateTime;
    if (t.contains(u"CHAR") || t.contains(u"TEXT") || t.contains(u"CLOB") || t.contains(u"MEMO"))
        return ColumnType::Text;
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB") || t.contains(u"NUM")
        || t.contains(u"DEC"))
        return ColumnType::Real;
    if (t.contains(u"BLOB") || t.contains(u"BYTEA"))
        return ColumnType::Blob;
    return ColumnType::Unknown;
}

} // namespace Dialect
