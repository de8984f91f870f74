/*
 * Prepares the local folder for a new database pair using POSIX ownership and mode calls.
 * chooseGroup() settles the group id first: from a given name, from the setgid group of an
 * existing folder, or the effective group. It refuses a group the user may not give files to.
 * make() then creates a missing folder with mode 2770 in that group, or accepts an existing folder
 * as it is. discard() undoes only a folder that make() created, and notes() reports on a folder
 * that already existed.
 */
#include "databasefolder.h"

#include "exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Octal 02770: setgid plus read, write and search for the owner and the group, none for others.
constexpr mode_t folderMode = S_ISGID | 0770;

std::optional<struct stat> statOf(const QString &path)
{
    struct stat info {};
    // stat follows symbolic links; a missing path and any other stat error both give nullopt.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

QString groupName(gid_t gid)
{
    // If the group is unknown, or its entry does not fit the 16384-byte buffer, the lookup fails
    // and the numeric id is shown instead.
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group *found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

QString userName()
{
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd *found = nullptr;
    // Uses the effective user, the same one mayGive() checks.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(::geteuid());
}

// Whether the user may give a file to the group: the administrator may give
// any, everybody else only the groups they belong to.
bool mayGive(gid_t gid)
{
    // Root and the effective group pass without reading the list of supplementary groups.
    if (::geteuid() == 0 || gid == ::getegid())
        return true;
    // A count of zero or an error means there is no supplementary group to match.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // If the second call fails it returns -1, the loop does not run and the answer is false.
    const int read = ::getgroups(count, groups.data());
    for (int i = 0; i < read; ++i)
        if (groups[size_t(i)] == gid)
            return true;
    return false;
}

QString modeText(mode_t mode)
{
    // Keeps the permission and special bits as four octal digits; for example a directory with
    // mode bits 042770 gives "2770", and 040755 gives "0755".
    return QString::number(mode & 07777, 8).rightJustified(4, u'0');
}

} // namespace

// A relative path is resolved against the current directory at construction, not later.
DatabaseFolder::DatabaseFolder(const QString &folder)
    : m_path(QFileInfo(folder).absoluteFilePath())
{}

void DatabaseFolder::chooseGroup(const QString &name)
{
    // A name made only of whitespace counts as empty.
    const QString wanted = name.trimmed();
    gid_t gid = ::getegid();
    if (!wanted.isEmpty()) {
        std::vector<char> buffer(16384);
        struct group entry {};
        struct group *found = nullptr;
        // An unknown name gives return value 0 with found set to null; that case, a lookup error
        // and a buffer that is too small all give the same message.
        if (::getgrnam_r(wanted.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &found) != 0
            || !found)
            throw Exception(u"Die Gruppe \"%1\" gibt es auf diesem Rechner nicht; es wurde nichts angelegt.\n\n"
                            "Bitte eine vorhandene Gruppe nennen (getent group zeigt sie) oder die Gruppe vorher "
                            "anlegen (sudo groupadd %1)."_s.arg(wanted));
        // found points into entry and buffer, so the id is copied out while both are still in
        // scope.
        gid = found->gr_gid;
    } else if (const std::optional<struct stat> folder = statOf(m_path);
               folder && S_ISDIR(folder->st_mode) && (folder->st_mode & S_ISGID)) {
        // A folder prepared for the staff names their group already.
        gid = folder->st_gid;
    }
    m_group = gid;
    m_groupName = groupName(gid);
    // The check also applies to the group taken from the folder or the effective group, though the
    // effective group always passes.
    if (!mayGive(gid))
        throw Exception(u"Der Benutzer \"%1\" gehört nicht zur Gruppe \"%2\" und kann ihr darum keine Dateien geben; "
                        "es wurde nichts angelegt.\n\nBitte den Benutzer in die Gruppe aufnehmen (sudo usermod -aG "
                        "%2 %1), danach neu anmelden oder \"newgrp %2\" ausführen und den Befehl wiederholen."_s
                            .arg(userName(), m_groupName));
}

void DatabaseFolder::make()
{
    const QFileInfo info(m_path);
    // An existing directory is left untouched; its mode and group are only reported later by
    // notes().
    if (info.exists()) {
        if (!info.isDir())
            throw Exception(u"\"%1\" ist kein Ordner."_s.arg(m_path));
        return;
    }
    const QString parent = info.absolutePath();
    // mkpath also succeeds when the parent already exists.
    if (!QDir().mkpath(parent))
        throw Exception(u"Der Ordner \"%1\" kann nicht angelegt werden."_s.arg(parent));
    const QByteArray path = QFile::encodeName(m_path);
    // Created as 0700 so that nobody else can enter it before the group and the final mode are
    // set. If the path appears in the meantime, mkdir fails and the system error text is reported.
    if (::mkdir(path.constData(), 0700) != 0)
        throw Exception(u"Der Ordner \"%1\" kann nicht angelegt werden: %2"_s.arg(
            m_path, QString::fromLocal8Bit(std::strerror(errno))));
    // Set right away so that the discard() below removes the folder if setting it up fails.
    m_made = true;
    // The group first: changing it may clear the setgid bit. The mode is set
    // outright, whatever the umask would leave.
    const bool given = (m_group < 0 || ::chown(path.constData(), uid_t(-1), gid_t(m_group)) == 0)
        && ::chmod(path.constData(), folderMode) == 0;
    // The result is read back rather than trusted. The mode must be exactly 02770, and when a
    // group was chosen the folder must belong to it; m_group below zero means chooseGroup() never
    // ran and no chown was attempted.
    const std::optional<struct stat> made = statOf(m_path);
    if (!given || !made || (made->st_mode & 07777) != folderMode
        || (m_group >= 0 && made->st_gid != gid_t(m_group))) {
        discard();
        throw Exception(u"Der Ordner \"%1\" kann nicht mit dem Modus 2770 für die Gruppe \"%2\" angelegt werden; es "
                        "wurde nichts angelegt."_s.arg(m_path, m_groupName));
    }
}

void DatabaseFolder::discard()
{
    // rmdir removes only an empty folder and its failure is ignored. Clearing m_made makes a
    // second call do nothing.
    if (m_made)
        ::rmdir(QFile::encodeName(m_path).constData());
    m_made = false;
}

QStringList DatabaseFolder::notes() const
{
    const std::optional<struct stat> folder = statOf(m_path);
    // A folder made here, or one that cannot be read by stat, gets no notes.
    if (m_made || !folder)
        return {};
    QStringList notes;
    // Any permission bit for others, even search alone, triggers the first note.
    if (folder->st_mode & 0007)
        notes << u"Der Ordner \"%1\" ist auch für andere Benutzer zugänglich (Modus %2). Die Datenbankdateien "
                 "selbst sind nur für Besitzer und Gruppe lesbar (0660); für den Ordner empfiehlt sich Modus 2770 "
                 "(chmod 2770 \"%1\")."_s.arg(m_path, modeText(folder->st_mode));
    // A folder without setgid always gets the note; with m_group below zero only the bit is
    // checked.
    if (!(folder->st_mode & S_ISGID) || (m_group >= 0 && folder->st_gid != gid_t(m_group)))
        notes << u"Der Ordner \"%1\" gibt die Gruppe \"%2\" nicht an neue Dateien weiter. Die Begleitdateien "
                 "(-wal, -shm), die das Programm eines anderen Mitarbeiters darin anlegt, gehörten dann dessen "
                 "eigener Gruppe, und die anderen könnten die Datenbank nicht öffnen. Bitte einmal: chgrp %2 "
                 "\"%1\" && chmod 2770 \"%1\""_s.arg(m_path, m_groupName);
    return notes;
}
