#include "dbconnection.h"
#include "exception.h"
#include "testdatabases.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A file's permission bits and group, or mode -1 when it is missing.
struct Access
{
    int mode = -1;
    gid_t group = gid_t(-1);
};

Access accessOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {int(info.st_mode & 07777), info.st_gid};
}

QString groupNameOf(gid_t gid)
{
    const struct group *entry = ::getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString();
}

// A group the user may give files to other than the primary one, so that a
// file in it shows the group was given on purpose; the primary group when
// the user belongs to no other.
gid_t staffGroup()
{
    if (::geteuid() == 0) {
        for (const char *name : {"tape", "audio", "users", "daemon"})
            if (const struct group *entry = ::getgrnam(name); entry && entry->gr_gid != ::getegid())
                return entry->gr_gid;
    }
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
    const int read = ::getgroups(count, groups.data());
    for (int i = 0; i < read; ++i)
        if (groups[size_t(i)] != ::getegid() && !groupNameOf(groups[size_t(i)]).isEmpty())
            return groups[size_t(i)];
    return ::getegid();
}

// A group of this computer that the user does not belong to.
QString foreignGroup()
{
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
    groups.resize(size_t(std::max(::getgroups(count, groups.data()), 0)));
    groups.push_back(::getegid());
    QString found;
    ::setgrent();
    while (const struct group *entry = ::getgrent()) {
        if (std::find(groups.begin(), groups.end(), entry->gr_gid) == groups.end()) {
            found = QString::fromLocal8Bit(entry->gr_name);
            break;
        }
    }
    ::endgrent();
    return found;
}

struct ToolRun
{
    int exitCode = -1;
    QString errors;
    QString output;
};

// vandrel-db with a umask that would keep the group from writing: the
// modes must not depend on it. A prefix (setpriv …) runs it as another user.
ToolRun runTool(const QStringList &arguments, const QStringList &prefix = {})
{
    QProcess tool;
    const mode_t before = ::umask(077);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    if (prefix.isEmpty())
        tool.start(QString::fromUtf8(VANDREL_DB_TOOL), arguments);
    else
        tool.start(prefix.first(), prefix.mid(1) + QStringList{QString::fromUtf8(VANDREL_DB_TOOL)} + arguments);
    const bool finished = tool.waitForFinished(300000) && tool.exitStatus() == QProcess::NormalExit;
    return {finished ? tool.exitCode() : -1, QString::fromUtf8(tool.readAllStandardError()),
            QString::fromUtf8(tool.readAllStandardOutput())};
}

const QStringList databaseFiles{u"vandrel.accdb"_s, u"vandrelorg.accdb"_s};

} // namespace

// Care data on a computer that several staff accounts share (a terminal
// server): the database files are for their owner and the staff's group
// only. This is about files, whatever the engine, so there are no engine
// rows; the server's databases have no files of the program.
class tst_DatabaseFiles : public QObject
{
    Q_OBJECT

private slots:
    // A folder create makes is 2770 in the group, so that every file made in
    // it later is in the group too; a folder that was there keeps its mode.
    void create_filesOnlyForOwnerAndGroup_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("groupGiven");
        QTest::newRow("new folder, --gruppe") << false << true;
        QTest::newRow("new folder, primary group") << false << false;
        QTest::newRow("existing folder, --gruppe") << true << true;
    }

    void create_filesOnlyForOwnerAndGroup()
    {
        QFETCH(bool, folderExists);
        QFETCH(bool, groupGiven);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"pflege"_s);
        if (folderExists) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0751) == 0);
        }
        const gid_t group = groupGiven ? staffGroup() : ::getegid();
        QStringList arguments{u"create"_s, folder};
        if (groupGiven)
            arguments << u"--gruppe"_s << groupNameOf(group);
        const ToolRun run = runTool(arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

        const Access folderAccess = accessOf(folder);
        QCOMPARE(folderAccess.mode, folderExists ? 0751 : 02770);
        if (!folderExists)
            QCOMPARE(folderAccess.group, group);
        // The administrator hears what the folder that was there lacks.
        QCOMPARE(run.output.contains(u"chmod 2770"_s), folderExists);
        for (const QString &name : databaseFiles) {
            const Access file = accessOf(QDir(folder).filePath(name));
            QCOMPARE(file.mode, 0660);
            QCOMPARE(file.group, group);
        }
    }

    // The write-ahead log and its index, which the engine makes when the
    // program writes, take the database file's mode; a mode narrower than
    // 0660 that the administrator gave stays as it is.
    void writing_logFilesFollowTheDatabaseFile_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::newRow("as created") << 0660;
        QTest::newRow("narrowed to the owner") << 0600;
    }

    void writing_logFilesFollowTheDatabaseFile()
    {
        QFETCH(int, fileMode);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"pflege"_s);
        const ToolRun run = runTool({u"create"_s, folder, u"--gruppe"_s, groupNameOf(staffGroup())});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QString care = QDir(folder).filePath(u"vandrel.accdb"_s);
        QVERIFY(::chmod(QFile::encodeName(care).constData(), mode_t(fileMode)) == 0);
        const Access database = accessOf(care);

        const mode_t before = ::umask(077);
        const auto restore = qScopeGuard([before] { ::umask(before); });
        DbConnection connection;
        connection.open(care);
        TestDatabases::run(connection, u"insert into tbl_abteilungen (abt_name) values ('Wohnbereich Süd')"_s);
        for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
            const Access log = accessOf(care + suffix);
            QVERIFY2(log.mode == fileMode, qPrintable(suffix + u": "_s + QString::number(log.mode, 8)));
            QCOMPARE(log.group, database.group);
        }
        connection.close();
        QCOMPARE(accessOf(care).mode, fileMode);
    }

    void copy_toFilesOnlyForOwnerAndGroup()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(u"alt"_s);
        ToolRun run = runTool({u"create"_s, from});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const gid_t group = staffGroup();
        const QString to = dir.filePath(u"neu/pflege"_s);
        run = runTool({u"copy"_s, QDir(from).filePath(u"vandrel.accdb"_s), QDir(to).filePath(u"vandrel.accdb"_s),
                       u"--gruppe"_s, groupNameOf(group)});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(accessOf(to).mode, 02770);
        QCOMPARE(accessOf(to).group, group);
        for (const QString &name : databaseFiles) {
            const Access file = accessOf(QDir(to).filePath(name));
            QCOMPARE(file.mode, 0660);
            QCOMPARE(file.group, group);
        }
    }

    // A group the computer does not know, or one the user does not belong
    // to, is refused before anything is made.
    void create_refusesGroupItCannotGive_data()
    {
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown group") << true << u"gibt es auf diesem Rechner nicht"_s;
        QTest::newRow("group the user is not in") << false << u"gehört nicht zur Gruppe"_s;
    }

    void create_refusesGroupItCannotGive()
    {
        QFETCH(bool, unknown);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString group = u"gibt_es_nicht_%1"_s.arg(QCoreApplication::applicationPid());
        QStringList prefix;
        if (!unknown) {
            if (::geteuid() == 0) {
                // The administrator may give any group: a staff member
                // without groups of their own asks for one instead.
                prefix = {u"setpriv"_s, u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s};
                QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
                group = groupNameOf(staffGroup());
            } else {
                group = foreignGroup();
                if (group.isEmpty())
                    QSKIP("Der Benutzer gehört jeder Gruppe dieses Rechners an.");
            }
        }
        const QString folder = dir.filePath(u"pflege"_s);
        for (const QString &command : {u"create"_s, u"copy"_s}) {
            const QStringList arguments = command == u"create"
                ? QStringList{command, folder, u"--gruppe"_s, group}
                : QStringList{command, dir.filePath(u"fehlt/vandrel.accdb"_s), QDir(folder).filePath(u"vandrel.accdb"_s),
                              u"--gruppe"_s, group};
            const ToolRun run = runTool(arguments, prefix);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
            QVERIFY2(run.errors.contains(u"nichts angelegt"_s), qPrintable(run.errors));
            QVERIFY(!QFileInfo::exists(folder));
        }
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseFiles)
#include "tst_databasefiles.moc"
