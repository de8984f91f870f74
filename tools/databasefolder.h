#pragma once

#include <QString>
#include <QStringList>

// The folder of a care organisation's database files on this computer:
// readable and writable for its owner and one group of staff only. A folder
// made here gets mode 2770 in that group (the setgid bit hands the group on
// to every file made in it later, the engine's write-ahead log of another
// staff member's program included). A folder that was there before is never
// changed: it may hold other files, and no mode is ever widened.
class DatabaseFolder
{
public:
    explicit DatabaseFolder(const QString &folder);

    // Chooses the group by name; an empty name means the folder's group when
    // the folder exists and passes it on, else the user's primary group.
    // Raises Exception with a German message, before anything is made, for
    // a group this computer does not know or one the user may not give
    // files to (the user must belong to it).
    void chooseGroup(const QString &name);
    // The chosen group's id, for DbConnection::setNewFileGroup().
    qint64 groupId() const { return m_group; }

    // Makes the folder (and missing folders above it) when it is missing.
    // Raises Exception with a German message when it cannot.
    void make();
    // Removes the folder again if make() made it and it is empty, after a
    // failed creation.
    void discard();

    // What the administrator should know about a folder that was there
    // before: that others may enter it, or that it does not pass the group
    // on to files the staff's programs make.
    QStringList notes() const;

private:
    QString m_path;
    qint64 m_group = -1;
    QString m_groupName;
    bool m_made = false;
};
