#include "dbconnection.h"

#include "exception.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QAtomicInt connectionCounter;

const QString notOpen = u"Die Datenbankverbindung ist nicht geöffnet."_s;
const QString replacedFile = u"Die Datenbankdatei \"%1\" wurde ersetzt oder entfernt, während das Programm lief. Die "
                             "Änderung wurde nicht gespeichert, und bis zum Neustart speichert das Programm nichts "
                             "mehr in dieser Datenbank.\n\nBitte das Programm beenden und neu starten."_s;

// LIKE as care staff expect it: letter case does not count, for umlauts
// and every other letter too ("müller" finds "MÜLLER"); "%" stands for any
// text, "_" for one character.
bool likeMatches(QStringView pattern, QStringView text, char16_t escape)
{
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const char16_t c = pattern[p].unicode();
            if (c == u'%') {
                starP = ++p;
                starT = t;
                continue;
            }
            if (c == escape && escape && p + 1 < pattern.size()) {
                if (pattern[p + 1] == text[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (c == u'_' || pattern[p] == text[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

QString foldedText(sqlite3_value *value)
{
    const auto *data = static_cast<const QChar *>(sqlite3_value_text16(value));
    const int bytes = sqlite3_value_bytes16(value);
    return QString(data, bytes / 2).toCaseFolded();
}

void sqlLike(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    char16_t escape = 0;
    if (argc == 3) {
        const QString e = foldedText(argv[2]);
        if (e.size() != 1)
            return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        escape = e.at(0).unicode();
    }
    sqlite3_result_int(context, likeMatches(foldedText(argv[0]), foldedText(argv[1]), escape) ? 1 : 0);
}

// NOCASE as care staff expect it: letter case does not count for umlauts
// either, so the login name "MÜLLER" finds "müller". Only columns declared
// NOCASE compare this way; no index may use it, because other tools order
// with the engine's own NOCASE.
int compareNoCase(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const QString x = QString::fromUtf8(static_cast<const char *>(a), lengthA);
    const QString y = QString::fromUtf8(static_cast<const char *>(b), lengthB);
    return x.compare(y, Qt::CaseInsensitive);
}

PGconn *serverHandle(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

sqlite3 *engineHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

void installFunctions(const QSqlDatabase &db)
{
    sqlite3 *connection = engineHandle(db);
    if (!connection)
        return;
    for (int args : {2, 3})
        sqlite3_create_function_v2(connection, "like", args, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                   sqlLike, nullptr, nullptr, nullptr);
    sqlite3_create_collation_v2(connection, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase, nullptr);
}

// Whether only blanks, semicolons and comments are left in the text.
bool onlySeparators(QByteArrayView rest)
{
    qsizetype i = 0;
    while (i < rest.size()) {
        const char c = rest[i];
        if (c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
        } else if (rest.sliced(i).startsWith("--")) {
            const qsizetype end = rest.indexOf('\n', i);
            i = end < 0 ? rest.size() : end + 1;
        } else if (rest.sliced(i).startsWith("/*")) {
            // An unclosed comment runs to the end, as the engine reads it.
            const qsizetype end = rest.indexOf("*/", i + 2);
            i = end < 0 ? rest.size() : end + 2;
        } else {
            return false;
        }
    }
    return true;
}

QString engineText(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}


// The server's own name for the connection's login, so the driver never
// prompts and libpq finds the password in ~/.pgpass or PGPASSFILE.
void configure(QSqlDatabase &db, const Dialect::ServerAddress &address, const QString &database)
{
    db.setHostName(address.host);
    if (address.port > 0)
        db.setPort(address.port);
    db.setUserName(address.user);
    db.setDatabaseName(database);
    QStringList options = address.options;
    options << u"connect_timeout=15"_s;
    db.setConnectOptions(options.join(u';'));
}

// Asks the server once more, through libpq itself, whether a password was
// missing or refused: the driver's message does not tell it in any language.
QString refusedConnection(const Dialect::ServerAddress &address, const QString &database, const QString &reason)
{
    QByteArrayList keys{"host", "port", "user", "dbname", "connect_timeout"};
    QByteArrayList values{address.host.toUtf8(), address.port > 0 ? QByteArray::number(address.port) : QByteArray(),
                          address.user.toUtf8(), database.toUtf8(), "15"};
    for (const QString &option : address.options) {
        const qsizetype eq = option.indexOf(u'=');
        keys << option.left(eq).toUtf8();
        values << option.mid(eq + 1).toUtf8();
    }
    std::vector<const char *> k, v;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (values.at(i).isEmpty())
            continue;
        k.push_back(keys.at(i).constData());
        v.push_back(values.at(i).constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn *probe = PQconnectdbParams(k.data(), v.data(), 0);
    const bool password = PQstatus(probe) != CONNECTION_OK
        && (PQconnectionNeedsPassword(probe) || PQconnectionUsedPassword(probe));
    const QString serverText = QString::fromUtf8(PQerrorMessage(probe)).trimmed();
    PQfinish(probe);
    QString message = u"Die Datenbank \"%1\" auf dem Server %2 kann nicht geöffnet werden:\n%3"_s.arg(
        database, address.server(), serverText.isEmpty() ? reason : serverText);
    if (password)
        message += u"\n\nDer Server hat die Anmeldung als \"%1\" abgelehnt: Das Kennwort fehlt oder ist falsch. Das "
                   "Kennwort steht nie in der INI-Datei, sondern in der Kennwortdatei von PostgreSQL: ~/.pgpass im "
                   "Home-Ordner (oder die Datei, die die Umgebungsvariable PGPASSFILE nennt), eine Zeile "
                   "server:port:datenbank:benutzer:kennwort, nur für den eigenen Benutzer lesbar (chmod 600 "
                   "~/.pgpass)."_s.arg(address.user);
    return message;
}

QString quotedName(const QString &name)
{
    return u"\""_s + QString(name).replace(u'"', u"\"\""_s) + u"\""_s;
}

// A short connection to the server's maintenance database, for creating and
// removing databases.
class MaintenanceConnection
{
public:
    explicit MaintenanceConnection(const Dialect::ServerAddress &address)
        : m_name(u"vandrel-wartung-%1"_s.arg(connectionCounter.fetchAndAddRelaxed(1)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_name);
        configure(db, address, u"postgres"_s);
        if (!db.open()) {
            const QString reason = engineText(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            throw Exception(refusedConnection(address, u"postgres"_s, reason));
        }
    }
    ~MaintenanceConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    MaintenanceConnection(const MaintenanceConnection &) = delete;
    MaintenanceConnection &operator=(const MaintenanceConnection &) = delete;

    bool exists(const QString &database) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(u"select 1 from pg_database where datname = ?"_s);
        query.addBindValue(database);
        if (!query.exec())
            throw Exception(engineText(query.lastError()));
        return query.next();
    }
    void run(const QString &sql) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(sql))
            throw Exception(engineText(query.lastError()));
    }

private:
    QString m_name;
};

// A new care or catalogue database on the server: texts in German order, by
// ICU's German rules, whatever the server's own language is.
bool createServerDatabase(const Dialect::ServerAddress &address)
{
    MaintenanceConnection server(address);
    if (server.exists(address.database))
        return false;
    try {
        server.run(u"CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LOCALE_PROVIDER icu ICU_LOCALE 'de-DE' "
                   "LOCALE 'C.UTF-8'"_s.arg(quotedName(address.database)));
    } catch (const Exception &e) {
        throw Exception(u"Die Datenbank \"%1\" kann auf dem Server %2 nicht angelegt werden:\n%3\n\nDer "
                        "Datenbankbenutzer braucht dafür das Recht CREATEDB, oder ein Verwalter legt die leere "
                        "Datenbank vorher an."_s.arg(address.database, address.server(), e.message()));
    }
    return true;
}

QString (*fileSystemProbe)(const QString &) = nullptr;

// A new, empty database file: made here rather than by the engine, so that
// it is never there with a wider mode than 0660 or in another group, not
// even for a moment. The engine takes an empty file for an empty database.
void createEmptyFile(const QString &fileName, const QString &absolutePath, qint64 group)
{
    const QByteArray path = QFile::encodeName(absolutePath);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            throw Exception(u"Die Datei \"%1\" gibt es schon; sie wird nicht überschrieben."_s.arg(fileName));
        throw Exception(u"Die Datei \"%1\" kann nicht angelegt werden: %2"_s.arg(
            fileName, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // The group first: changing it may clear mode bits. The mode is set
    // outright, as the umask would decide whether the group may write.
    const bool given = (group < 0 || ::fchown(fd, uid_t(-1), gid_t(group)) == 0) && ::fchmod(fd, 0660) == 0;
    const int failure = errno;
    ::close(fd);
    if (!given) {
        ::unlink(path.constData());
        throw Exception(u"Die Datei \"%1\" kann nicht nur für Besitzer und Gruppe lesbar angelegt werden: %2\n\n"
                        "Es wurde nichts angelegt."_s.arg(fileName, QString::fromLocal8Bit(std::strerror(failure))));
    }
}

} // namespace

DbConnection::DbConnection(QObject *parent)
    : QObject(parent), m_connectionName(u"vandrel-%1"_s.arg(connectionCounter.fetchAndAddRelaxed(1)))
{}

DbConnection::~DbConnection()
{
    close();
}

void DbConnection::open(const QString &location, OpenMode mode)
{
    close();
    if (location.trimmed().isEmpty())
        throw Exception(u"Es wurde keine Datenbankdatei angegeben."_s);
    if (Dialect::isServerAddress(location))
        openServer(location, mode);
    else
        openFile(location, mode);
    m_fileName = location;
    m_schemaRead = false;
}

void DbConnection::openFile(const QString &fileName, OpenMode mode)
{
    const QFileInfo info(fileName);
    if (mode == OpenMode::Existing) {
        if (!info.exists() || !info.isFile())
            throw Exception(u"Die Datenbank \"%1\" wurde nicht gefunden."_s.arg(fileName));
        if (info.size() == 0)
            throw Exception(u"Die Datei \"%1\" ist leer und keine Datenbank."_s.arg(fileName));
    } else {
        createEmptyFile(fileName, info.absoluteFilePath(), m_newFileGroup);
    }
    m_engine = Dialect::Engine::SQLite;
    m_createdDatabase = false;
    m_onNetworkShare = !networkFileSystem(info.absolutePath()).isEmpty();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
        // As a URI the file can be opened without being created when it is missing.
        QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
        uri += mode == OpenMode::Existing ? u"?mode=rw"_s : u"?mode=rwc"_s;
        db.setDatabaseName(uri);
        db.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1"_s.arg(Dialect::lockWaitMs));
        if (!db.open()) {
            const QString reason = db.lastError().text();
            db = QSqlDatabase();
            removeConnection();
            if (mode == OpenMode::CreateNew)
                QFile::remove(info.absoluteFilePath());
            throw Exception(u"Die Datenbank \"%1\" kann nicht geöffnet werden:\n%2"_s.arg(fileName, reason));
        }
        // Write-ahead logging lets readers go on while another copy writes,
        // but only on one computer: its shared memory does not travel over a
        // network share, where the rollback journal locks through the file
        // server instead. The pragma is also the first read of the file, so
        // a file that is no database fails here.
        QSqlQuery pragma(db);
        if (!pragma.exec(m_onNetworkShare ? u"PRAGMA journal_mode=DELETE"_s : u"PRAGMA journal_mode=WAL"_s)) {
            const QString reason = pragma.lastError().text();
            pragma = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            removeConnection();
            if (mode == OpenMode::CreateNew)
                QFile::remove(info.absoluteFilePath());
            throw Exception(u"Die Datei \"%1\" ist keine lesbare Datenbank:\n%2"_s.arg(fileName, reason));
        }
    }
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    installFunctions(db);
    // Every write ends in a commit, also one outside a transaction; none
    // reaches a file that is no longer the opened one.
    if (sqlite3 *connection = engineHandle(db))
        sqlite3_commit_hook(connection, &DbConnection::refuseCommitToReplacedFile, this);
    m_absolutePath = info.absoluteFilePath();
    m_file = identityOf(m_absolutePath).value_or(FileIdentity());
    m_createdDatabase = mode == OpenMode::CreateNew;
}

void DbConnection::openServer(const QString &location, OpenMode mode)
{
    const Dialect::ServerAddress address = Dialect::ServerAddress::parse(location);
    m_engine = Dialect::Engine::PostgreSQL;
    m_onNetworkShare = false;
    m_createdDatabase = mode == OpenMode::CreateNew && createServerDatabase(address);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_connectionName);
        configure(db, address, address.database);
        if (!db.open()) {
            const QString reason = engineText(db.lastError());
            db = QSqlDatabase();
            removeConnection();
            throw Exception(refusedConnection(address, address.database, reason));
        }
        // Notices of the server (e.g. about the lock function) are no news to anyone.
        QSqlQuery quiet(db);
        quiet.exec(u"SET client_min_messages = warning"_s);
    }
    watchServer();
    if (mode == OpenMode::CreateNew) {
        m_fileName = location;
        readServerSchema();
        const bool empty = m_primaryKeys.isEmpty();
        m_schemaRead = false;
        m_primaryKeys.clear();
        m_columnTypes.clear();
        if (!empty) {
            removeConnection();
            throw Exception(u"Die Datenbank \"%1\" auf dem Server %2 enthält schon Tabellen; sie wird nicht "
                            "überschrieben."_s.arg(address.database, address.server()));
        }
    }
}

void DbConnection::removeConnection()
{
    stopWatching();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_transactionOpen = false;
    m_absolutePath.clear();
    m_file = m_log = m_logIndex = FileIdentity();
    m_fileReplaced = false;
    m_replacedFileSettled = false;
    m_connectionLost = false;
}

void DbConnection::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    // The engine closes a file that was moved away without bringing its log
    // into it and leaves the log behind: it must be gone from the path first.
    if (fileReplaced())
        settleReplacedFile();
    stopWatching();
    tellClosing();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    removeConnection();
    m_fileName.clear();
    m_onNetworkShare = false;
    m_schemaRead = false;
    m_columnTypes.clear();
    m_primaryKeys.clear();
}

bool DbConnection::isOpen() const
{
    if (!QSqlDatabase::contains(m_connectionName))
        return false;
    return m_engine == Dialect::Engine::PostgreSQL || QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase DbConnection::database() const
{
    if (!QSqlDatabase::contains(m_connectionName))
        throw Exception(notOpen);
    if (serverSessionGone())
        reopenLostConnection();
    return session();
}

QSqlDatabase DbConnection::session() const
{
    if (!QSqlDatabase::contains(m_connectionName))
        throw Exception(notOpen);
    if (serverSessionGone()) {
        releaseLostConnection();
        throw DatabaseAccessError(Dialect::lostConnectionWhileReading());
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen())
        throw Exception(notOpen);
    return db;
}

void DbConnection::tellClosing() const
{
    // The receivers only release statements; one that raises must not leave
    // the connection half closed.
    try {
        emit const_cast<DbConnection *>(this)->aboutToClose();
    } catch (...) {
    }
}

std::optional<DbConnection::FileIdentity> DbConnection::identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return FileIdentity{quint64(info.st_dev), quint64(info.st_ino), true};
    if (errno == ENOENT || errno == ENOTDIR)
        return FileIdentity();
    return std::nullopt;
}

bool DbConnection::fileReplaced() const
{
    if (m_fileReplaced)
        return true;
    if (m_engine != Dialect::Engine::SQLite || !m_file.exists)
        return false;
    const std::optional<FileIdentity> now = identityOf(m_absolutePath);
    // A file system that cannot answer now (a network share reconnecting)
    // says nothing about the file; the write itself then shows what holds.
    if (!now)
        return false;
    if (*now == m_file) {
        // The log and its index exist while the file is open in write-ahead
        // mode; they belong to this file until it is replaced.
        if (!m_log.exists)
            m_log = identityOf(m_absolutePath + u"-wal"_s).value_or(FileIdentity());
        if (!m_logIndex.exists)
            m_logIndex = identityOf(m_absolutePath + u"-shm"_s).value_or(FileIdentity());
        return false;
    }
    m_fileReplaced = true;
    return true;
}

int DbConnection::refuseCommitToReplacedFile(void *connection)
{
    try {
        return static_cast<const DbConnection *>(connection)->fileReplaced() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

void DbConnection::settleReplacedFile() const
{
    if (m_replacedFileSettled)
        return;
    m_replacedFileSettled = true;
    // The connection still holds the old file open: the log goes into it,
    // wherever it lies now, and not into the file at the path. What another
    // workstation still reads stays in the log; nobody waits for it.
    {
        QSqlQuery checkpoint(QSqlDatabase::database(m_connectionName, false));
        checkpoint.exec(u"PRAGMA wal_checkpoint(PASSIVE)"_s);
    }
    const std::pair<QString, FileIdentity> oldFiles[] = {{m_absolutePath + u"-wal"_s, m_log},
                                                         {m_absolutePath + u"-shm"_s, m_logIndex}};
    for (const auto &[path, identity] : oldFiles)
        if (identity.exists && identityOf(path) == identity)
            ::unlink(QFile::encodeName(path).constData());
}

void DbConnection::raiseFileReplaced() const
{
    settleReplacedFile();
    throw DatabaseAccessError(replacedFile.arg(m_fileName));
}

bool DbConnection::serverSessionGone() const
{
    if (m_engine != Dialect::Engine::PostgreSQL)
        return false;
    if (m_connectionLost)
        return true;
    PGconn *connection = serverHandle(QSqlDatabase::database(m_connectionName, false));
    return !connection || PQstatus(connection) != CONNECTION_OK;
}

bool DbConnection::noticeLostConnection(const QSqlError &error) const
{
    if (m_engine != Dialect::Engine::PostgreSQL)
        return false;
    if (!Dialect::connectionLost(error) && !serverSessionGone())
        return false;
    releaseLostConnection();
    return true;
}

void DbConnection::releaseLostConnection() const
{
    if (m_connectionLost)
        return;
    m_connectionLost = true;
    const_cast<DbConnection *>(this)->stopWatching();
    // Statements prepared in the broken session are of no use in the next one.
    tellClosing();
}

void DbConnection::reopenLostConnection() const
{
    releaseLostConnection();
    // The server ended the transaction with the session; what it held was not
    // stored, and nothing may be written outside it until it is rolled back.
    if (m_transactionOpen)
        throw DatabaseAccessError(Dialect::lostConnectionFailure());
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    db.close();
    if (!db.open()) {
        db.close();
        const Dialect::ServerAddress address = Dialect::ServerAddress::parse(m_fileName);
        // The connection is opened again before the first statement of an
        // action: nothing of this one has been done.
        throw DatabaseAccessError(u"Die Verbindung zum Datenbankserver %1 ist unterbrochen und kann gerade nicht "
                                  "wiederhergestellt werden; in diesem Schritt wurde nichts gespeichert.\n\nBitte in "
                                  "einem Moment erneut versuchen. Hält die Störung an, kann der Verwalter des Servers "
                                  "helfen."_s.arg(address.server()));
    }
    QSqlQuery quiet(db);
    quiet.exec(u"SET client_min_messages = warning"_s);
    m_connectionLost = false;
    const_cast<DbConnection *>(this)->watchServer();
}

// The server's connection is watched while the program waits for the user:
// a server that restarts ends the session, and the next action then opens a
// new one instead of failing on the old. The watch has a socket of its own,
// so that it never watches a number the driver has closed and reused.
void DbConnection::watchServer()
{
    stopWatching();
    PGconn *connection = serverHandle(QSqlDatabase::database(m_connectionName, false));
    if (!connection || PQsocket(connection) < 0)
        return;
    m_watchedSocket = ::fcntl(PQsocket(connection), F_DUPFD_CLOEXEC, 0);
    if (m_watchedSocket < 0)
        return;
    m_serverWatch = new QSocketNotifier(qintptr(m_watchedSocket), QSocketNotifier::Read, this);
    connect(m_serverWatch, &QSocketNotifier::activated, this, &DbConnection::serverSpoke);
}

void DbConnection::stopWatching()
{
    if (m_serverWatch) {
        m_serverWatch->setEnabled(false);
        m_serverWatch->deleteLater();
        m_serverWatch = nullptr;
    }
    if (m_watchedSocket >= 0) {
        ::close(m_watchedSocket);
        m_watchedSocket = -1;
    }
}

// Called from the event loop: nothing may escape from here.
void DbConnection::serverSpoke()
{
    try {
        PGconn *connection = serverHandle(QSqlDatabase::database(m_connectionName, false));
        if (connection && PQstatus(connection) == CONNECTION_OK && PQconsumeInput(connection) == 1
            && PQstatus(connection) == CONNECTION_OK) {
            // A notice of the server leaves the connection as it was; its
            // end leaves nothing more to read.
            char next = 0;
            const ssize_t peeked = ::recv(m_watchedSocket, &next, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)))
                return;
        }
        releaseLostConnection();
    } catch (...) {
        stopWatching();
    }
}

QString DbConnection::engineSql(const QString &sql) const
{
    return Dialect::statement(m_engine, sql);
}

QVariant DbConnection::engineValue(const QVariant &value) const
{
    return Dialect::boundValue(m_engine, value);
}

QString DbConnection::networkFileSystem(const QString &folder)
{
    if (fileSystemProbe)
        return fileSystemProbe(folder);
    struct statfs info {};
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969ul:       // NFS
        return u"NFS"_s;
    case 0x517Bul:       // SMB
    case 0xFF534D42ul:   // CIFS
    case 0xFE534D42ul:   // SMB2
        return u"SMB/CIFS"_s;
    default:
        return {};
    }
}

void DbConnection::setFileSystemProbe(QString (*probe)(const QString &))
{
    fileSystemProbe = probe;
}

void DbConnection::dropServerDatabase(const QString &location)
{
    const Dialect::ServerAddress address = Dialect::ServerAddress::parse(location);
    MaintenanceConnection server(address);
    if (server.exists(address.database))
        server.run(u"DROP DATABASE %1"_s.arg(quotedName(address.database)));
}

void DbConnection::raiseWriteError(const QSqlError &error) const
{
    if (fileReplaced())
        raiseFileReplaced();
    if (noticeLostConnection(error))
        throw DatabaseAccessError(Dialect::lostConnectionFailure());
    const QString failure = Dialect::writeFailure(m_engine, error);
    if (failure.isEmpty())
        throw DatabaseError(engineText(error));
    throw DatabaseAccessError(failure + u"\n\nMeldung der Datenbank: "_s + engineText(error));
}

QSqlError DbConnection::runStatement(const QString &statement)
{
    QSqlQuery query(database());
    if (query.exec(statement))
        return {};
    return query.lastError();
}

void DbConnection::raiseTransactionError(const QSqlError &error) const
{
    if (fileReplaced())
        raiseFileReplaced();
    if (noticeLostConnection(error))
        throw DatabaseAccessError(Dialect::lostConnectionFailure());
    const QString failure = Dialect::writeFailure(m_engine, error);
    throw DatabaseAccessError((failure.isEmpty() ? u"Die Datenbank hat die Änderung nicht ausgeführt."_s : failure)
                              + u"\n\nMeldung der Datenbank: "_s + engineText(error));
}

void DbConnection::beginTransaction()
{
    if (fileReplaced())
        raiseFileReplaced();
    const QStringList statements = Dialect::beginStatements(m_engine);
    QSqlError error = runStatement(statements.first());
    // A server connection that broke while the program waited is opened
    // again, once: nothing of the transaction has happened yet.
    if (error.isValid() && noticeLostConnection(error))
        error = runStatement(statements.first());
    if (error.isValid())
        raiseTransactionError(error);
    // From here the session holds the transaction: should it break, no new
    // session may take over what follows.
    m_transactionOpen = true;
    try {
        for (qsizetype i = 1; i < statements.size(); ++i) {
            error = runStatement(statements.at(i));
            if (error.isValid())
                raiseTransactionError(error);
        }
    } catch (...) {
        try {
            rollback();
        } catch (const Exception &) {
            // What the engine still holds of it ends with its session.
        }
        throw;
    }
}

void DbConnection::commit()
{
    // After a refused statement the server only rolls a transaction back,
    // and says so without an error; a file keeps the rest of it.
    if (m_engine == Dialect::Engine::PostgreSQL && !serverSessionGone()
        && PQtransactionStatus(serverHandle(session())) == PQTRANS_INERROR) {
        rollback();
        throw DatabaseAccessError(u"Ein Schritt der Änderung wurde von der Datenbank abgelehnt; darum wurde nichts "
                                  "davon gespeichert.\n\nBitte die Änderung prüfen und erneut versuchen."_s);
    }
    // A commit whose confirmation does not arrive counts as not stored.
    const QSqlError error = runStatement(u"COMMIT"_s);
    if (error.isValid())
        raiseTransactionError(error);
    m_transactionOpen = false;
}

void DbConnection::rollback()
{
    // Whether or not the engine still had it, the transaction is over; a
    // server whose session broke has rolled it back already.
    m_transactionOpen = false;
    if (serverSessionGone()) {
        releaseLostConnection();
        return;
    }
    const QSqlError error = runStatement(u"ROLLBACK"_s);
    if (error.isValid())
        raiseTransactionError(error);
}

QString DbConnection::failureMessage(const QSqlError &error, Statement statement) const
{
    if (fileReplaced()) {
        settleReplacedFile();
        return replacedFile.arg(m_fileName);
    }
    if (noticeLostConnection(error))
        return statement == Statement::Changing ? Dialect::lostConnectionFailure()
                                                : Dialect::lostConnectionWhileReading();
    return engineText(error);
}

QString DbConnection::singleStatement(const QString &text) const
{
    if (m_engine == Dialect::Engine::PostgreSQL)
        return Dialect::singleServerStatement(text);
    sqlite3 *connection = engineHandle(database());
    if (!connection)
        return text;
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    const int result = sqlite3_prepare_v2(connection, utf8.constData(), int(utf8.size()), &statement, &tail);
    sqlite3_finalize(statement);
    if (result != SQLITE_OK)
        return text;
    if (!statement)
        return {};
    const qsizetype end = tail - utf8.constData();
    if (!onlySeparators(QByteArrayView(utf8).sliced(end)))
        throw Exception(u"Der SQL-Text enthält mehr als einen Befehl. Die Datenbank führt nur einen Befehl auf "
                        "einmal aus; es wurde nichts ausgeführt.\n\nBitte die Befehle einzeln ausführen."_s);
    return QString::fromUtf8(utf8.first(end));
}

void DbConnection::forgetSchema()
{
    m_schemaRead = false;
    m_columnTypes.clear();
    m_primaryKeys.clear();
    // The receivers only release statements; what one raises goes no further.
    try {
        emit schemaChanged();
    } catch (...) {
    }
}

void DbConnection::readSchema() const
{
    if (m_schemaRead)
        return;
    if (m_engine == Dialect::Engine::PostgreSQL) {
        readServerSchema();
        m_schemaRead = true;
        return;
    }
    const QSqlDatabase db = session();
    QSqlQuery tables(db);
    if (!tables.exec(u"select name from sqlite_master where type = 'table' and substr(name, 1, 7) <> 'sqlite_'"_s))
        throw Exception(failureMessage(tables.lastError()));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString &table : std::as_const(names)) {
        QSqlQuery info(db);
        if (!info.exec(u"PRAGMA table_info(\"%1\")"_s.arg(QString(table).replace(u'"', u"\"\""_s))))
            throw Exception(failureMessage(info.lastError()));
        QString key;
        int keyColumns = 0;
        while (info.next()) {
            const QString column = info.value(1).toString();
            m_columnTypes.insert(column.toLower(), Dialect::columnTypeOf(info.value(2).toString()));
            if (info.value(5).toInt() > 0) {
                key = column;
                ++keyColumns;
            }
        }
        m_primaryKeys.insert(table.toLower(), keyColumns == 1 ? key : QString());
    }
    m_schemaRead = true;
}

ColumnType DbConnection::columnType(const QString &column) const
{
    readSchema();
    return m_columnTypes.value(column.toLower(), ColumnType::Unknown);
}

QString DbConnection::primaryKey(const QString &table) const
{
    readSchema();
    return m_primaryKeys.value(table.toLower());
}

bool DbConnection::hasTable(const QString &table) const
{
    readSchema();
    return m_primaryKeys.contains(table.toLower());
}

void DbConnection::readServerSchema() const
{
    const QSqlDatabase db = session();
    QSqlQuery columns(db);
    if (!columns.exec(u"select table_name, column_name, data_type from information_schema.columns "
                      "where table_schema = current_schema()"_s))
        throw Exception(failureMessage(columns.lastError()));
    while (columns.next()) {
        m_columnTypes.insert(columns.value(1).toString().toLower(), Dialect::columnTypeOf(columns.value(2).toString()));
        m_primaryKeys.insert(columns.value(0).toString().toLower(), QString());
    }
    QSqlQuery keys(db);
    if (!keys.exec(u"select tc.table_name, min(kcu.column_name), count(*) "
                   "from information_schema.table_constraints tc "
                   "join information_schema.key_column_usage kcu on kcu.constraint_name = tc.constraint_name "
                   "and kcu.table_schema = tc.table_schema "
                   "where tc.constraint_type = 'PRIMARY KEY' and tc.table_schema = current_schema() "
                   "group by tc.table_name"_s))
        throw Exception(failureMessage(keys.lastError()));
    while (keys.next())
        m_primaryKeys.insert(keys.value(0).toString().toLower(),
                             keys.value(2).toInt() == 1 ? keys.value(1).toString() : QString());
}

QStringList DbConnection::tables() const
{
    readSchema();
    QStringList names = m_primaryKeys.keys();
    names.sort();
    return names;
}

qint64 DbConnection::keyCounter(const QString &table) const
{
    const QString key = primaryKey(table);
    QString sql;
    if (m_engine == Dialect::Engine::SQLite) {
        sql = u"select max(coalesce((select seq from sqlite_sequence where name = '%1'), 0), "
              "coalesce((select max(%2) from %1), 0))"_s.arg(table, key);
    } else {
        // The sequence is named by a function; its name is read first.
        QSqlQuery name(database());
        if (!name.exec(u"select pg_get_serial_sequence('%1', '%2')"_s.arg(table, key)) || !name.next())
            throw Exception(failureMessage(name.lastError()));
        sql = u"select greatest(coalesce((select max(%2) from %1), 0), (select case when is_called then "
              "last_value else 0 end from %3))"_s.arg(table, key, name.value(0).toString());
    }
    QSqlQuery query(database());
    if (!query.exec(sql))
        throw Exception(failureMessage(query.lastError()));
    return query.next() ? query.value(0).toLongLong() : 0;
}

void DbConnection::setKeyCounter(const QString &table, qint64 highest)
{
    const QString key = primaryKey(table);
    QSqlQuery query(database());
    QStringList statements;
    if (m_engine == Dialect::Engine::SQLite) {
        statements << u"insert into sqlite_sequence (name, seq) select '%1', 0 where not exists "
                      "(select 1 from sqlite_sequence where name = '%1')"_s.arg(table)
                   << u"update sqlite_sequence set seq = max(seq, %2) where name = '%1'"_s.arg(table).arg(highest);
    } else {
        statements << u"select setval(pg_get_serial_sequence('%1', '%2'), greatest(%3, coalesce((select max(%2) "
                      "from %1), 0), 1), greatest(%3, coalesce((select max(%2) from %1), 0)) > 0)"_s
                          .arg(table, key)
                          .arg(highest);
    }
    for (const QString &statement : std::as_const(statements))
        if (!query.exec(statement))
            raiseWriteError(query.lastError());
}
