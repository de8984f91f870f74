#pragma once

#include "columntype.h"
#include "dialect.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>

class QSocketNotifier;

// One database opened through QtSql: a file, or a database on a PostgreSQL
// server when it is named by a server address ("postgresql://…"). Several
// copies of the program may work on the same database at once: writers wait
// for each other instead of failing. Everything that depends on the database
// engine stays inside this class and the dialect.
//
// A database file that is replaced or removed while the program runs is
// never written again through this connection. A server connection that
// breaks (the server restarts) is opened again at the next action that
// needs it, unless a transaction was open on it: that one is lost and
// reported as not stored.
class DbConnection : public QObject
{
    Q_OBJECT

public:
    enum class OpenMode {
        Existing,   // the database must exist; nothing is created
        CreateNew   // a new, empty database: a file that must not exist yet, or a
                    // server database that is created or has no tables yet
    };

    explicit DbConnection(QObject *parent = nullptr);
    ~DbConnection() override;

    // Opens the database at location, a file name or a server address.
    // Raises Exception with a German message when the file is missing
    // (Existing), already present (CreateNew), empty, or not a database, and
    // when the server refuses the connection (with where the password goes).
    //
    // A file that CreateNew makes is readable and writable for its owner and
    // one group only (mode 0660, whatever the umask), so that the staff of
    // that group share it and nobody else reads the care data; its
    // write-ahead log and index get the same mode from the engine.
    void open(const QString &location, OpenMode mode = OpenMode::Existing);
    // The group a file made by open(…, CreateNew) belongs to, by id; -1 (the
    // default) leaves it to the folder: the folder's group when the folder
    // passes it on (setgid), else the user's primary group.
    void setNewFileGroup(qint64 group) { m_newFileGroup = group; }
    void close();
    // Whether the database was opened and not closed since. A broken server
    // connection counts as open: it is opened again when it is next used.
    bool isOpen() const;
    QString fileName() const { return m_fileName; }
    Dialect::Engine engine() const { return m_engine; }
    // Whether the file lies on a network file system (NFS, SMB/CIFS); it is
    // then opened with the rollback journal, which locks through the server.
    bool onNetworkShare() const { return m_onNetworkShare; }

    // The kind of network file system a folder lies on ("NFS", "SMB/CIFS"),
    // or an empty text for a local one.
    static QString networkFileSystem(const QString &folder);
    // Tests stand in for the file system of a folder.
    static void setFileSystemProbe(QString (*probe)(const QString &folder));

    // Removes a server database that CreateNew created, after a failed
    // creation; other databases are refused.
    static void dropServerDatabase(const QString &location);

    // Raises the exception for a row the engine did not store or delete:
    // DatabaseError when the row breaks a rule of its table (a unique key),
    // DatabaseAccessError with a German sentence for every other failure
    // (read-only file, full disk, lock held by another workstation, file
    // replaced, server connection broken, ...).
    [[noreturn]] void raiseWriteError(const QSqlError &error) const;
    // The German message for any other failed statement of this connection:
    // that the file was replaced or removed, that the server connection
    // broke, or else the engine's own message. A statement that may have
    // changed data is reported as not stored when the connection broke.
    enum class Statement { Reading, Changing };
    QString failureMessage(const QSqlError &error, Statement statement = Statement::Reading) const;

    // Whether the file at the database's path is no longer the file this
    // connection opened: another file was moved over it, or it was removed.
    // Once that is found, every later write of the connection is refused.
    // Always false for a server database.
    bool fileReplaced() const;

    // Transactions; each raises DatabaseAccessError with the engine's message
    // on failure. beginTransaction() refuses a replaced file and opens a
    // broken server connection again first.
    void beginTransaction();
    void commit();
    void rollback();
    // Whether a transaction begun here is still open: neither committed nor
    // rolled back. A row written now belongs to it.
    bool inTransaction() const { return m_transactionOpen; }

    // The QtSql handle for the data-access objects of this layer. A broken
    // server connection is opened again here, outside a transaction; raises
    // DatabaseAccessError when that fails or a transaction was open on it.
    QSqlDatabase database() const;


    // A statement of the program as this engine runs it, so that it behaves
    // alike on every engine ("like" ignores letter case).
    QString engineSql(const QString &sql) const;
    // Whether a dataset's statement may hand over its rows one by one while
    // they are read (forward only). The server's driver then holds the
    // connection until the last row, and any other statement run meanwhile,
    // even a look at the schema, would cut the rows off; there the whole
    // result comes at once.
    bool streamsRows() const { return m_engine == Dialect::Engine::SQLite; }
    // Whether rows whose texts file alike come in the order of their exact
    // letters, as a file orders them; the server orders them by its
    // language's rules instead.
    bool ordersTiesByExactText() const { return m_engine == Dialect::Engine::SQLite; }
    // A value as it is handed to this engine for a parameter or column.
    QVariant engineValue(const QVariant &value) const;

    // The declared type of a column, found by its name without regard to
    // letter case. Column names carry their table's prefix and are unique in
    // a database, so the name alone identifies the column.
    ColumnType columnType(const QString &column) const;
    // The primary-key column of a table, or an empty text when it has none.
    QString primaryKey(const QString &table) const;
    // Whether a table of that name exists (letter case ignored).
    bool hasTable(const QString &table) const;
    // The tables of the database, in lower case, sorted.
    QStringList tables() const;
    // The highest key a table has given out so far (also of rows deleted
    // since), and setting it after rows were written with their own keys:
    // new rows then get keys past it.
    qint64 keyCounter(const QString &table) const;
    void setKeyCounter(const QString &table, qint64 highest);
    // Whether open(…, CreateNew) created the file or server database (and a
    // failed creation may therefore remove it again).
    bool createdDatabase() const { return m_createdDatabase; }
    // The one statement of text, without the blanks, semicolons and comments
    // that may follow it; an empty text when text holds no statement. Raises
    // Exception with a German message when a further statement follows, as
    // the engine runs only one per command. A first statement the engine
    // cannot read is returned as it is, for the engine to report when run.
    QString singleStatement(const QString &text) const;
    // Forgets what was read of the tables, after a script may have changed them.
    void forgetSchema();

signals:
    // The connection closes now, or the server connection broke; statements
    // prepared on it must be released. Receivers must not raise: what one
    // raises is dropped, so that the connection still closes.
    void aboutToClose();
    // A command may have changed tables; prepared statements are made anew.
    // Receivers must not raise either.
    void schemaChanged();

private:
    // A file as the file system knows it, whatever its name.
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        bool exists = false;
        bool operator==(const FileIdentity &) const = default;
    };
    // The identity of the file at path; nothing when the file system cannot
    // tell now (std::nullopt), as opposed to a file that is not there.
    static std::optional<FileIdentity> identityOf(const QString &path);
    [[noreturn]] void raiseFileReplaced() const;
    // Brings what the old file's write-ahead log holds into the old file and
    // removes the log and its index from the path, so that they never reach
    // the file that lies there now.
    void settleReplacedFile() const;
    static int refuseCommitToReplacedFile(void *connection);

    // Whether the failure, or the state of the driver, says that the server
    // connection broke; statements are then released and the connection is
    // opened again at the next use.
    bool noticeLostConnection(const QSqlError &error) const;
    bool serverSessionGone() const;
    void releaseLostConnection() const;
    void reopenLostConnection() const;
    void watchServer();
    void stopWatching();
    void serverSpoke();
    [[noreturn]] void raiseTransactionError(const QSqlError &error) const;
    QSqlError runStatement(const QString &statement);
    void tellClosing() const;
    // The QtSql handle without opening a broken server connection again: for
    // what runs while a statement of a dataset is being read (its schema),
    // which a new session would take from under it.
    QSqlDatabase session() const;

    void readSchema() const;
    void readServerSchema() const;
    void openFile(const QString &fileName, OpenMode mode);
    void openServer(const QString &address, OpenMode mode);
    void removeConnection();

    QString m_connectionName;
    QString m_fileName;
    Dialect::Engine m_engine = Dialect::Engine::SQLite;
    bool m_onNetworkShare = false;
    bool m_createdDatabase = false;
    qint64 m_newFileGroup = -1;
    bool m_transactionOpen = false;
    // The file's own state, found by the checks before writes.
    QString m_absolutePath;
    FileIdentity m_file;
    mutable FileIdentity m_log;
    mutable FileIdentity m_logIndex;
    mutable bool m_fileReplaced = false;
    mutable bool m_replacedFileSettled = false;
    // The server connection's state.
    mutable bool m_connectionLost = false;
    QSocketNotifier *m_serverWatch = nullptr;
    int m_watchedSocket = -1;
    mutable bool m_schemaRead = false;
    mutable QHash<QString, ColumnType> m_columnTypes;
    mutable QHash<QString, QString> m_primaryKeys;
};
