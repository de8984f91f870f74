/*
 * Runs two Qt Test classes against the program's main window in one process. tst_AppStart drives
 * start-up from the ini file through fresh program and data folders, the database selection
 * dialog, the window rule and the handling of exceptions. tst_App runs start-up, login, the main
 * window and its menus on a care database, once for each backend row. Both derive from
 * ProgramFolderTest, which writes and reads the ini in a new program folder for each test and
 * checks after each one that no window slot is left set. RecordingMessages and ScriptedDialogs
 * record messages and answer modal dialogs in place of a user.
 */
#include "Datenbankauswahlfrm.h"
#include "Datenmodulfrm.h"
#include "Konfiguration.h"
#include "Klientenvandrelfrm.h"
#include "Parameterfrm.h"
#include "Standardzuordnungenfrm.h"
#include "dblookupcombo.h"
#include "Loginfrm.h"
#include "Vandrelmainfrm.h"
#include "databasecreator.h"
#include "dbconnection.h"
#include "anmeldeschritte.h"
#include "exception.h"
#include "inifile.h"
#include "password.h"
#include "recordingmessages.h"
#include "scripteddialogs.h"
#include "testdatabases.h"
#include "vandrelapplication.h"
#include "windowrule.h"

#include <QMenuBar>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

// A window class of the program's kind, for the opening rule.
class ProbeWindow : public QWidget
{
public:
    // Sizes and fonts are set as for a 1024-pixel screen; the window-rule tests expect them scaled
    // by screenHeight/1024, so width 800 becomes 600 at 768 pixels.
    explicit ProbeWindow(QWidget *owner) : QWidget(owner, Qt::Window)
    {
        // Counts constructions, so a test can prove that WindowRule::open reuses an open window
        // instead of calling create again.
        ++created;
        resize(800, 400);
        QFont font = this->font();
        font.setPointSizeF(12);
        setFont(font);
        // The fixed label width and the combo's drop-down width are checked to scale as well: 200
        // and 900 become 150 and 675 at 768 pixels.
        auto *label = new QLabel(u"Probe"_s, this);
        label->setFixedWidth(200);
        auto *auswahl = new DbLookupCombo(this);
        auswahl->setDropDownWidth(900);
        auto *link = new QLabel(u"Link"_s, this);
        link->setObjectName(u"link"_s);
        // A font whose resolve mask holds only the underline, so it sets no point size of its own;
        // the test expects it to take the window's scaled size.
        QFont unterstrichen;
        unterstrichen.setUnderline(true);
        unterstrichen.setResolveMask(QFont::UnderlineResolved);
        link->setFont(unterstrichen);
    }
    // The tests wait for the slot to be cleared here after close(), and an empty slot is what
    // makes the next open create a new window.
    ~ProbeWindow() override
    {
        if (ProbeForm == this)
            ProbeForm = nullptr;
    }
    // The slot WindowRule::open reads and fills; a window already there is shown instead of a new
    // one being created.
    static inline ProbeWindow *ProbeForm = nullptr;
    static inline int created = 0;
};

// Registered as the https handler of QDesktopServices, it records the URLs the program would open,
// so the help test checks the address without a browser starting.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    // Q_INVOKABLE because QDesktopServices calls the handler through its method name.
    Q_INVOKABLE void open(const QUrl &url) { urls << url; }
};

// What the file-system probe says of every folder.
QString &gemeldetesDateisystem()
{
    // One value for the whole process; each test that installs probe sets it first.
    static QString art;
    return art;
}

// Ignores the path, so every folder reports the kind the test chose, without a real network drive.
QString probe(const QString &)
{
    return gemeldetesDateisystem();
}

// The program's folder with its "vandrel.ini", as both test classes write it.
class ProgramFolderTest : public QObject
{
    Q_OBJECT

protected:
    // Created anew in each init; the main window is given its path to find vandrel.ini there.
    std::unique_ptr<QTemporaryDir> programDir;

    QString iniPath() const { return programDir->filePath(u"vandrel.ini"_s); }

    // Writes raw bytes, so a test chooses line ends, sections and missing keys exactly. A failed
    // QVERIFY here returns from this helper only, but the calling test is still marked as failed.
    void writeIni(const QByteArray &content)
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The smallest ini start-up reads: the section [Datenbank] with DateiPfadName set to path as
    // UTF-8.
    void configure(const QString &path) { writeIni("[Datenbank]\nDateiPfadName=" + path.toUtf8() + "\n"); }
    // Reads the stored path back through the program's own IniFile, to check whether a start-up
    // rewrote it.
    QString iniValue() const { return IniFile(iniPath()).value(u"Datenbank"_s, u"DateiPfadName"_s); }

    // The start-up leaves none of the program's windows behind.
    static void noWindowLeft()
    {
        // A slot still set after a test means one of its windows outlived the form that opened it.
        QCOMPARE(VandrelMainForm, nullptr);
        QCOMPARE(KlientenVandrelForm, nullptr);
        QCOMPARE(DatenbankAuswahlForm, nullptr);
    }
};

} // namespace

// The start-up through "vandrel.ini" with database files as such (folders,
// the selection dialog, files that are no database), with the server's
// counterparts where there is one; and the program's windows and messages
// that need no database.
class tst_AppStart : public ProgramFolderTest
{
    Q_OBJECT

private:
    // Holds the care database and its catalogue file, created anew for each test function.
    std::unique_ptr<QTemporaryDir> dataDir;

    QString carePath() const { return dataDir->filePath(u"vandrel.accdb"_s); }

private slots:
    // New folders for each test function, so no ini or database from one data row reaches the
    // next.
    void init()
    {
        programDir = std::make_unique<QTemporaryDir>();
        dataDir = std::make_unique<QTemporaryDir>();
        // Tests that need the catalogue missing delete vandrelorg.accdb from this folder
        // afterwards.
        DatabaseCreator().create(dataDir->path(), false);
    }

    // Runs after every test function, failed ones included; by then each local main window has
    // been destroyed, and so must every window it opened.
    void cleanup() { noWindowLeft(); }

    // No ini is written into programDir, so start-up stops with one error message, shows no dialog
    // and leaves the care database closed.
    void startup_withoutIniFileEnds()
    {
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        TVandrelMainForm form(programDir->path());
        QVERIFY(!form.istBereit());
        QCOMPARE(messages.texts, QStringList{u"Ini-Datei 'vandrel.ini' nicht gefunden, Abbruch ..."_s});
        QCOMPARE(messages.kinds.value(0), MessageHandler::Kind::Error);
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(!form.DB->isOpen());
    }

    // Folder names a care organisation may well use; the stored name is
    // taken exactly as written, whatever line ends the ini file has.
    void startup_databaseInAnyFolderOpensWithoutSelection_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("lineEnd");
        // Each name holds a character an ini reader might trip over (comma, umlaut, '=', ';' or a
        // backslash), read with LF or CRLF line ends.
        QTest::newRow("comma and blanks") << u"Pflege, Haus A"_s << QByteArray("\n");
        QTest::newRow("umlaut, Windows line ends") << u"Wohnbereich Süd"_s << QByteArray("\r\n");
        QTest::newRow("equals sign and semicolon") << u"Haus=Nord; alt"_s << QByteArray("\n");
        QTest::newRow("backslash in a folder name") << u"Haus\\Nord"_s << QByteArray("\r\n");
    }

    // Start-up must open both databases with no message and no dialog, and derive the catalogue as
    // vandrelorg.accdb in the same folder as the stored care path.
    void startup_databaseInAnyFolderOpensWithoutSelection()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, lineEnd);
        const QString dir = dataDir->filePath(folder);
        DatabaseCreator().create(dir, false);
        const QString path = QDir(dir).filePath(u"vandrel.accdb"_s);
        // Written by hand rather than through configure, so that both lines end with the row's
        // line end.
        writeIni("[Datenbank]" + lineEnd + "DateiPfadName=" + path.toUtf8() + lineEnd);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        TVandrelMainForm form(programDir->path());
        // On a failure the recorded messages are printed, which shows why start-up refused the
        // path.
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(form.istBereit());
        QCOMPARE(form.DatenbankPfad, path);
        QCOMPARE(form.OrgDatenbankPfad, QDir(dir).filePath(u"vandrelorg.accdb"_s));
        QVERIFY(form.ORG_DB->isOpen());
    }

    void startup_unreadableIniEnds()
    {
        // A folder named vandrel.ini exists but cannot be read as a file; start-up ends with one
        // message that says so and offers no selection dialog.
        QVERIFY(QDir(programDir->path()).mkdir(u"vandrel.ini"_s));
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        TVandrelMainForm form(programDir->path());
        QVERIFY(!form.istBereit());
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(u"kann nicht gelesen werden"_s), qPrintable(messages.texts.first()));
    }

    // The catalogue lies beside the care database, also where the stored
    // name was written on Windows, or on the care database's server.
    void catalogueLiesBesideCareDatabase_data()
    {
        QTest::addColumn<QString>("care");
        QTest::addColumn<QString>("catalogue");
        // Only the last part of the path changes, whichever separator stands before it; the
        // separators are kept as written, and a care file ending in .mdb still gives
        // vandrelorg.accdb.
        QTest::newRow("slashes") << u"/srv/Pflege, Haus A/vandrel.accdb"_s << u"/srv/Pflege, Haus A/vandrelorg.accdb"_s;
        QTest::newRow("backslashes") << u"C:\\Pflege\\vandrel.mdb"_s << u"C:\\Pflege\\vandrelorg.accdb"_s;
        QTest::newRow("network share") << u"\\\\server\\pflege\\vandrel.accdb"_s
                                       << u"\\\\server\\pflege\\vandrelorg.accdb"_s;
        QTest::newRow("backslash after the last slash") << u"C:/Daten\\Pflege\\vandrel.accdb"_s
                                                        << u"C:/Daten\\Pflege\\vandrelorg.accdb"_s;
        QTest::newRow("slash after the last backslash") << u"C:\\Daten/Pflege/vandrel.accdb"_s
                                                        << u"C:\\Daten/Pflege/vandrelorg.accdb"_s;
        QTest::newRow("no folder") << u"vandrel.accdb"_s << u"vandrelorg.accdb"_s;
        // For a server address only the database name changes; host, port and user stay.
        QTest::newRow("server address") << u"postgresql://pflege@pflegeserver:5432/vandrel"_s
                                        << u"postgresql://pflege@pflegeserver:5432/vandrelorg"_s;
    }

    void catalogueLiesBesideCareDatabase()
    {
        QFETCH(QString, care);
        QFETCH(QString, catalogue);
        // Checks the path function on its own, without starting the program.
        QCOMPARE(Konfiguration::OrgDatenbankPfadZu(care), catalogue);
    }

    void startup_missingOrEmptyKeyOffersEmptySelection_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // Three ways the ini can give no path: the key missing, the key empty, or the key in
        // another section; each must open the selection with an empty field.
        QTest::newRow("key missing") << QByteArray("[Datenbank]\n");
        QTest::newRow("key empty") << QByteArray("[Datenbank]\nDateiPfadName=\n");
        QTest::newRow("other section") << QByteArray("[Anderes]\nDateiPfadName=/tmp\n");
    }

    void startup_missingOrEmptyKeyOffersEmptySelection()
    {
        QFETCH(QByteArray, ini);
        writeIni(ini);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        // A marker that only the dialog step overwrites, so an empty result proves the dialog was
        // shown with an empty field rather than not shown at all.
        QString shownPath = u"<nicht gezeigt>"_s;
        QString title;
        // Reads what the dialog shows and then rejects it, as closing it by its window button
        // does.
        dialogs.steps << [&](QDialog *dialog) {
            auto *form = qobject_cast<TDatenbankAuswahlForm *>(dialog);
            shownPath = form->DbAusIniDateiEdit->text();
            title = form->windowTitle();
            return int(QDialog::Rejected);
        };
        TVandrelMainForm form(programDir->path());
        QCOMPARE(shownPath, QString());
        QCOMPARE(title, u"Vandrel - Datenbankauswahl"_s);
        // Closing the dialog by its window button ends without a message.
        QVERIFY(!form.istBereit());
        QVERIFY(messages.texts.isEmpty());
    }

    // The stored file does not exist: the dialog shows its path, the user picks the real care
    // file, and the choice is written into the ini, so a second start needs no dialog.
    void startup_staleNameIsShownAndChoiceStored()
    {
        const QString stale = dataDir->filePath(u"alt/vandrel.accdb"_s);
        configure(stale);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        // The file the scripted file dialog returns when DbAuswahlBtn asks for one.
        dialogs.files << carePath();
        QString shownPath;
        dialogs.steps << [&](QDialog *dialog) {
            auto *form = qobject_cast<TDatenbankAuswahlForm *>(dialog);
            shownPath = form->DbAusIniDateiEdit->text();
            form->DbAuswahlBtn->click();
            form->UebernehmenBtn->click();
            return form->result();
        };
        {
            // This window is destroyed at the end of the block, before the ini is read back and a
            // second window starts.
            TVandrelMainForm form(programDir->path());
            QVERIFY(form.istBereit());
            QCOMPARE(shownPath, stale);
            // The recorded request starts in the program folder and offers vandrel.accdb, both
            // Access filters and the default suffix accdb.
            QCOMPARE(dialogs.fileRequests.value(0),
                     programDir->path() + u"|vandrel.accdb|Access 2007 (*.accdb);;Access 2000-2003  (*.mdb)|accdb"_s);
            QVERIFY(form.DB->isOpen() && form.ORG_DB->isOpen());
        }
        QCOMPARE(iniValue(), carePath());
        TVandrelMainForm again(programDir->path());
        QVERIFY(again.istBereit());
        // shown covers both starts; one entry proves the second start opened without the dialog.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(messages.texts.isEmpty());
    }

    // What the selection ends with when it does not give a usable database.
    void startup_failedSelectionEndsAndKeepsIni_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        // Each row pairs what the user does in the dialog with a text the single error message
        // must contain.
        QTest::newRow("accept without a file") << u"accept"_s << u"Es wurde keine Datenbankdatei angegeben."_s;
        QTest::newRow("abbrechen") << u"cancel"_s
            << u"Keine Datenbank ausgewählt !?!\n\nProgramm kann OHNE Datenbank NICHT gestartet werden, ABBRUCH !"_s;
        QTest::newRow("a file that is no database") << u"textfile"_s << u"keine lesbare Datenbank"_s;
        QTest::newRow("a database of another program") << u"otherdb"_s << u"keine Pflegedatenbank"_s;
        QTest::newRow("care database without catalogue") << u"nocatalogue"_s << u"vandrelorg.accdb"_s;
    }

    // The ini holds a path that cannot exist; however the selection ends, start-up fails with
    // exactly one message and the ini keeps that stale path.
    void startup_failedSelectionEndsAndKeepsIni()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        const QString stale = u"/gibt/es/nicht/vandrel.accdb"_s;
        configure(stale);
        QString chosen;
        // 2048 bytes of 'x' under a database name: a file that exists but is no database.
        if (action == u"textfile") {
            chosen = dataDir->filePath(u"notiz.accdb"_s);
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2048, 'x'));
        } else if (action == u"otherdb") {
            chosen = dataDir->filePath(u"fremd.accdb"_s);
            // A database that opens but holds one unrelated table and none of the care tables.
            DbConnection other;
            other.open(chosen, DbConnection::OpenMode::CreateNew);
            TestDatabases::run(other, u"create table kunden (id integer primary key)"_s);
        } else if (action == u"nocatalogue") {
            // A copy of the care file alone in the program folder, with no vandrelorg.accdb beside
            // it.
            chosen = QDir(programDir->path()).filePath(u"vandrel.accdb"_s);
            QVERIFY(QFile::copy(carePath(), chosen));
        }
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        if (!chosen.isEmpty())
            dialogs.files << chosen;
        dialogs.steps << [&](QDialog *dialog) {
            auto *form = qobject_cast<TDatenbankAuswahlForm *>(dialog);
            // The file button is clicked only when a file was prepared; the first row presses
            // UebernehmenBtn with the field still empty.
            if (!chosen.isEmpty())
                form->DbAuswahlBtn->click();
            if (action == u"cancel")
                form->CancelBtn->click();
            else
                form->UebernehmenBtn->click();
            return form->result();
        };
        TVandrelMainForm form(programDir->path());
        QVERIFY(!form.istBereit());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(message), qPrintable(messages.texts.first()));
        QVERIFY(!form.DB->isOpen());
        // A failed selection stores nothing, so the next start shows the same stale path again.
        QCOMPARE(iniValue(), stale);
    }

    // A stored database that cannot be opened ends the program with the
    // database layer's message and without the selection: a file, or a
    // database on the server.
    void startup_storedDatabaseThatCannotBeOpenedEnds_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("message");
        QTest::newRow("catalogue file missing") << u"catalogue file"_s << u"vandrelorg.accdb\" wurde nicht gefunden"_s;
        QTest::newRow("file is no database") << u"no database"_s << u"ist keine lesbare Datenbank"_s;
        QTest::newRow("care database missing on the server")
            << u"server care"_s << u"Die Datenbank \"gibt_es_nicht\" auf dem Server "_s;
        QTest::newRow("catalogue missing on the server")
            << u"server catalogue"_s << u"Die Datenbank \"vandrelorg\" auf dem Server "_s;
    }

    // Unlike a stale path, a stored database that exists but does not open ends start-up at once:
    // one error message, no dialog, the care database closed.
    void startup_storedDatabaseThatCannotBeOpenedEnds()
    {
        QFETCH(QString, fall);
        QFETCH(QString, message);
        // Keeps the server databases, when made, alive until the function ends, past the start-up.
        std::unique_ptr<TestDatabases> server;
        QString path = carePath();
        QString catalogue = dataDir->filePath(u"vandrelorg.accdb"_s);
        // Four cases: the catalogue file deleted; a care file of a few plain bytes; an address of
        // a database missing on the server; server databases whose catalogue is then dropped.
        if (fall == u"catalogue file") {
            QVERIFY(QFile::remove(catalogue));
        } else if (fall == u"no database") {
            path = dataDir->filePath(u"kaputt.accdb"_s);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein SQLite");
        } else if (fall == u"server care") {
            path = TestBackends::serverAddress(u"gibt_es_nicht"_s);
        } else {
            server = std::make_unique<TestDatabases>(false, TestBackends::postgresql,
                                                     TestDatabases::Catalogue::AsDerived);
            path = server->carePath();
            catalogue = server->cataloguePath();
            // The test's own catalogue connection is closed first, and FORCE ends any other
            // session, so the drop is not refused.
            server->catalogue->close();
            TestDatabases::serverCommand(u"DROP DATABASE vandrelorg WITH (FORCE)"_s);
        }
        configure(path);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        TVandrelMainForm form(programDir->path());
        QVERIFY(!form.istBereit());
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(message), qPrintable(messages.texts.first()));
        QCOMPARE(messages.kinds.value(0), MessageHandler::Kind::Error);
        // The message must be an error, and the care database must not be left open.
        QVERIFY(!form.DB->isOpen());
        // A missing catalogue is not created in passing.
        if (fall.contains(u"catalogue"))
            QVERIFY_THROWS_EXCEPTION(Exception, DbConnection().open(catalogue));
    }

    // Only a care file on a network drive earns the hint, once; a server
    // address never, whatever its text looks like to the file system.
    void startup_networkDriveHintOnlyForAFileOnOne_data()
    {
        QTest::addColumn<QString>("dateisystem");
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("care file on NFS") << u"NFS"_s << false << true;
        QTest::newRow("local care file") << QString() << false << false;
        QTest::newRow("server address") << u"NFS"_s << true << false;
    }

    // Only a care file that the probe reports as lying on a network file system gets the hint; a
    // server address never does, even when the probe reports NFS for it.
    void startup_networkDriveHintOnlyForAFileOnOne()
    {
        QFETCH(QString, dateisystem);
        QFETCH(bool, server);
        QFETCH(bool, hinweis);
        std::unique_ptr<TestDatabases> db;
        if (server) {
            db = std::make_unique<TestDatabases>(false, TestBackends::postgresql, TestDatabases::Catalogue::AsDerived);
            configure(db->carePath());
        } else {
            configure(carePath());
        }
        // Every folder now reports dateisystem; the local row reports an empty kind and expects no
        // hint.
        gemeldetesDateisystem() = dateisystem;
        DbConnection::setFileSystemProbe(probe);
        // The scope guard puts the real probe back even when a check fails and returns early, so
        // later tests see the real file systems.
        const auto echt = qScopeGuard([] { DbConnection::setFileSystemProbe(nullptr); });
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        TVandrelMainForm form(programDir->path());
        QVERIFY(form.istBereit());
        QVERIFY(form.DB->isOpen() && form.ORG_DB->isOpen());
        QVERIFY(dialogs.shown.isEmpty());
        // Without the hint nothing at all may be shown; with it there is exactly one information
        // message, naming the file system and pointing to the PostgreSQL server.
        if (!hinweis) {
            QCOMPARE(messages.texts, QStringList());
            return;
        }
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(messages.kinds.value(0), MessageHandler::Kind::Information);
        QVERIFY2(messages.texts.first().startsWith(u"Die Datenbank liegt auf einem Netzlaufwerk (NFS)."_s),
                 qPrintable(messages.texts.first()));
        QVERIFY(messages.texts.first().contains(u"PostgreSQL-Datenbankserver"_s));
    }

    void windowRule_showsOneWindowAndScalesNewOnes_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("fontSize");
        // At 1024 pixels sizes stay as created; at 768 they scale by 768/1024: width 800 to 600,
        // 12 points to 9.
        QTest::newRow("1024 pixels") << 1024 << 800 << 12.0;
        QTest::newRow("768 pixels") << 768 << 600 << 9.0;
    }

    void windowRule_showsOneWindowAndScalesNewOnes()
    {
        QFETCH(int, screenHeight);
        QFETCH(int, width);
        QFETCH(double, fontSize);
        QWidget owner;
        ProbeWindow::created = 0;
        // open calls create only while the slot is empty; created tells how often it did.
        auto create = [&] { return new ProbeWindow(&owner); };
        ProbeWindow *first = WindowRule::open(ProbeWindow::ProbeForm, create, WindowRule::Kind::TopLevel, screenHeight);
        QCOMPARE(first->width(), width);
        // The height scales with the width: 400 becomes 300 at 768 pixels, half of 600.
        QCOMPARE(first->height(), width / 2);
        QCOMPARE(first->font().pointSizeF(), fontSize);
        // 200*768/1024 = 150 for the label; 900*768/1024 = 675 for the drop-down.
        QCOMPARE(first->findChild<QLabel *>()->width(), 200 * screenHeight / 1024);
        QCOMPARE(first->findChild<DbLookupCombo *>()->dropDownWidth(), 900 * screenHeight / 1024);
        // A control that set only underline keeps the window's size.
        QCOMPARE(first->findChild<QLabel *>(u"link"_s)->font().pointSizeF(), fontSize);
        QVERIFY(first->isVisible());
        // A second open, even for another screen height, returns the same window without creating
        // or scaling it again: its width stays that of the first scaling.
        ProbeWindow *second = WindowRule::open(ProbeWindow::ProbeForm, create, WindowRule::Kind::TopLevel, 768);
        QCOMPARE(second, first);
        QCOMPARE(ProbeWindow::created, 1);
        QCOMPARE(second->width(), width);
        first->close();
        // QTRY waits because the slot is cleared only in the destructor, which need not run within
        // close().
        QTRY_COMPARE(ProbeWindow::ProbeForm, nullptr);
        ProbeWindow *third = WindowRule::open(ProbeWindow::ProbeForm, create, WindowRule::Kind::TopLevel, screenHeight);
        QCOMPARE(ProbeWindow::created, 2);
        QCOMPARE(ProbeWindow::ProbeForm, third);
        third->close();
        QTRY_COMPARE(ProbeWindow::ProbeForm, nullptr);
    }

    // A free window opens over the middle of its owner, unless it placed
    // itself; then it keeps its place, scaled like its size.
    void windowRule_centresFreeWindowsThatDidNotPlaceThemselves()
    {
        QWidget owner;
        owner.setGeometry(100, 100, 1000, 600);
        // First a window that did not place itself, then one that moved itself before open saw it.
        for (const bool placed : {false, true}) {
            ProbeWindow *window = WindowRule::open(ProbeWindow::ProbeForm, [&] {
                auto *probe = new ProbeWindow(&owner);
                // Only a window that placed itself keeps its place, scaled like its size.
                if (placed)
                    probe->move(1, 75);
                return probe;
            }, WindowRule::Kind::StaysOnTop, 768);
            QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // At 768 pixels move(1, 75) scales to (0, 56): 1*0.75 truncates to 0, 75*0.75 = 56.25
            // to 56. Otherwise the centres may differ by at most 2 pixels in all, allowing for
            // rounding.
            if (placed)
                QCOMPARE(window->pos(), QPoint(0, 56));
            else
                QVERIFY((window->geometry().center() - owner.geometry().center()).manhattanLength() <= 2);
            window->close();
            QTRY_COMPARE(ProbeWindow::ProbeForm, nullptr);
        }
    }

    // MdiChildMaximized puts the window, made without an owner, into the given work area as its
    // only maximized subwindow.
    void windowRule_mdiChildLivesInWorkArea()
    {
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        ProbeWindow *window = WindowRule::open(ProbeWindow::ProbeForm, [&] { return new ProbeWindow(nullptr); },
                                               WindowRule::Kind::MdiChildMaximized, 1024, &area);
        QCOMPARE(area.subWindowList().size(), 1);
        QVERIFY(area.subWindowList().first()->isMaximized());
        QCOMPARE(area.subWindowList().first()->widget(), window);
        // WindowRule::close takes away both the window and its subwindow; both go after the event
        // loop has run, hence QTRY.
        WindowRule::close(window);
        QTRY_COMPARE(ProbeWindow::ProbeForm, nullptr);
        QTRY_COMPARE(area.subWindowList().size(), 0);
    }

    // An exception escaping an event handler is shown, and the program goes on.
    void exceptionFromHandlerIsShownAndProgramGoesOn()
    {
        // The slot is connected directly, without guarded(), and throws each time it runs.
        RecordingMessages messages;
        QPushButton button(u"Speichern"_s);
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, &button, [&] {
            ++clicks;
            throw Exception(u"Der Datensatz ist gesperrt."_s);
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        // Both clicks reach the slot, so the first exception did not stop the button or the event
        // loop.
        QCOMPARE(clicks, 2);
        QCOMPARE(messages.texts, QStringList({u"Der Datensatz ist gesperrt."_s, u"Der Datensatz ist gesperrt."_s}));
    }

    void standardDialogsSpeakGerman()
    {
        // Qt's own dialog texts come in German; one of them is read through the translator.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
        QCOMPARE(QCoreApplication::applicationName(), u"Vandrel"_s);
    }
};

// The program on its care database, run on both engines: on the server the
// ini holds the care database's address and the program derives
// "vandrelorg" on the same server.
class tst_App : public ProgramFolderTest
{
    Q_OBJECT

private:
    // Care database and catalogue for the current backend row, rebuilt in init for each test
    // function.
    std::unique_ptr<TestDatabases> m_db;

private slots:
    // Each test function runs once for every backend row TestBackends adds.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        programDir = std::make_unique<QTemporaryDir>();
        // The catalogue is made where start-up derives it from the care path, so
        // configure(carePath()) is all a start needs.
        m_db = std::make_unique<TestDatabases>(false, TestBackends::current(), TestDatabases::Catalogue::AsDerived);
        // The administrator of these databases has chosen his own password
        // already; choosing one at the first login is tested with the login.
        TestDatabases::run(*m_db->care, u"update tbl_mitarbeiter set ma_kennwort_wechseln = 0"_s);
    }

    void cleanup()
    {
        // The databases are freed before the window check, so a failing check cannot leave them
        // open.
        m_db.reset();
        noWindowLeft();
    }

    void startup_configuredDatabaseOpensBoth()
    {
        configure(m_db->carePath());
        // The ini's bytes before start-up; a start that only reads the ini must leave them
        // unchanged.
        const QByteArray before = [&] { QFile f(iniPath()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        TVandrelMainForm form(programDir->path());
        QVERIFY(form.istBereit());
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(form.DB->isOpen());
        QVERIFY(form.ORG_DB->isOpen());
        QCOMPARE(form.OrgDatenbankPfad, m_db->cataloguePath());
        QCOMPARE(form.windowTitle(), u"Morvane - Vandrel Tessaro 2.0"_s);
        // The main window opens maximized.
        QVERIFY(form.windowState() & Qt::WindowMaximized);
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void login_checksNameAndPassword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("employee");   // login name of the expected employee, empty when refused
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString unknownTitle = u"Unbekannter Benutzer!"_s, unknownText = u"Benutzername unbekannt!?!"_s;
        const QString wrongTitle = u"Fehlerhaftes Kennwort!"_s;
        const QString wrongText = u"Das eingegebene Kennwort stimmt nicht mit dem gespeicherten überein!?!"_s;
        QTest::newRow("hashed password") << u"admin"_s << u"vandrel"_s << u"admin"_s << QString() << QString();
        QTest::newRow("unknown name") << u"niemand"_s << u"vandrel"_s << QString() << unknownTitle << unknownText;
        QTest::newRow("empty name") << QString() << QString() << QString() << unknownTitle << unknownText;
        QTest::newRow("wrong password") << u"admin"_s << u"falsch"_s << QString() << wrongTitle << wrongText;
        // Passwords are compared with their letter case, the hashed ones and the plain legacy ones
        // alike.
        QTest::newRow("password in other letter case") << u"admin"_s << u"VANDREL"_s << QString() << wrongTitle << wrongText;
        QTest::newRow("legacy plain password") << u"alt"_s << u"pflege"_s << u"alt"_s << QString() << QString();
        QTest::newRow("legacy, other letter case") << u"alt"_s << u"Pflege"_s << QString() << wrongTitle << wrongText;
        // An employee without a stored password asks the administration for one.
        const QString noneTitle = u"Kein Kennwort!"_s;
        const QString noneText = u"Für diesen Benutzer ist kein Kennwort gespeichert.\n\n"
                                 "Bitte bei der Verwaltung ein Kennwort erfragen ..."_s;
        QTest::newRow("empty stored password") << u"leer"_s << QString() << QString() << noneTitle << noneText;
        QTest::newRow("empty stored, typed one") << u"leer"_s << u"x"_s << QString() << noneTitle << noneText;
        QTest::newRow("same name, first employee") << u"doppelt"_s << u"eins"_s << u"doppelt"_s << QString() << QString();
        QTest::newRow("same name, second employee") << u"doppelt"_s << u"zwei"_s << QString() << wrongTitle << wrongText;
        // Login names are matched without letter case, umlauts included: MÜLLER finds müller.
        QTest::newRow("name in capitals") << u"ADMIN"_s << u"vandrel"_s << u"admin"_s << QString() << QString();
        QTest::newRow("umlaut name, other letter case") << u"MÜLLER"_s << u"pflege"_s << u"müller"_s << QString() << QString();
        // An umlaut does not match its base letter: muller finds no one.
        QTest::newRow("umlaut is no base letter") << u"muller"_s << u"pflege"_s << QString() << unknownTitle << unknownText;
    }

    void login_checksNameAndPassword()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, employee);
        QFETCH(QString, title);
        QFETCH(QString, text);
        DbConnection &db = *m_db->care;
        // Two employees with one login name are left from an earlier version,
        // whose database did not keep login names unique.
        TestDatabases::run(db, m_db->onServer() ? u"drop index idx_ma_prog_name"_s : u"drop trigger trg_ma_prog_name_neu"_s);
        // 'alt' holds a plain password, 'leer' none at all, and the two 'doppelt' rows hashes of
        // 'eins' and 'zwei'; only 'eins' is accepted, so the login checks only the first employee
        // with that name.
        TestDatabases::run(db, u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_kennwort, ma_prog_berechtigung) values "
                               "(20, 'alt', 'pflege', 3), (21, 'leer', NULL, NULL), (22, 'doppelt', '%1', 0), (23, 'doppelt', '%2', 0), "
                               "(24, 'müller', 'pflege', 0)"_s
                                   .arg(passwordHash(u"eins"_s), passwordHash(u"zwei"_s)));
        // 'doppelt' maps to 22, the first of its two rows.
        const QHash<QString, int> ids = {{u"admin"_s, 1}, {u"alt"_s, 20}, {u"leer"_s, 21}, {u"doppelt"_s, 22}, {u"müller"_s, 24}};
        RecordingMessages messages;
        TLoginForm form(&db, nullptr);
        form.show();
        // Made active so that the keystroke and the focus checks reach the dialog.
        QApplication::setActiveWindow(&form);
        form.BenutzerEdit->setText(name);
        form.KennwortEdit->setText(password);
        // Return triggers the default OK button.
        QTest::keyClick(form.KennwortEdit, Qt::Key_Return);
        if (employee.isEmpty()) {
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QVERIFY(form.isVisible());
            QCOMPARE(messages.titles, QStringList{title});
            QCOMPARE(messages.texts, QStringList{text});
            // After a refusal the field to retype has the focus with all its text selected: the
            // password field for a wrong password, the name field otherwise.
            QLineEdit *focused = title == u"Fehlerhaftes Kennwort!" ? form.KennwortEdit : form.BenutzerEdit;
            QTRY_VERIFY(focused->hasFocus());
            QCOMPARE(focused->selectedText(), focused->text());
        } else {
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QVERIFY(messages.texts.isEmpty());
            QCOMPARE(form.MitarbeiterId, ids.value(employee));
            // A new database's admin may administer.
            QCOMPARE(form.ProgBerechtigung, employee == u"alt" ? 3 : employee == u"admin" ? 2 : 0);
        }
    }

    // Escape would reject a QDialog by default; the login dialog stays open instead.
    void login_escapeDoesNothing()
    {
        TLoginForm form(m_db->care.get(), nullptr);
        form.show();
        QApplication::setActiveWindow(&form);
        // The key goes to the password field, where a user would press it.
        QTest::keyClick(form.KennwortEdit, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowTitle(), u"Vandrel - Login"_s);
        QCOMPARE(form.KennwortEdit->echoMode(), QLineEdit::Password);
        QVERIFY(form.OkBtn->isDefault());
    }

    void mainWindow_loginShowsUserAndLogOffLogsOnAgain()
    {
        configure(m_db->carePath());
        TestDatabases::run(*m_db->care, u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_kennwort) values (30, 'pflege', 'geheim')"_s);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        // One dialog run gets a wrong password and then the right one, so the error message comes
        // from the same dialog that then accepts.
        dialogs.steps << [](QDialog *dialog) {
            anmeldeSchritt(u"admin"_s, u"falsch"_s)(dialog);
            return anmeldeSchritt(u"admin"_s, u"vandrel"_s)(dialog);
        };
        auto form = std::make_unique<TVandrelMainForm>(programDir->path());
        // The data module is made on both of the window's connections before show(), which starts
        // the login.
        TDatenModul modul(form->DB, form->ORG_DB);
        QSignalSpy loggedIn(form.get(), &TVandrelMainForm::Angemeldet);
        form->show();
        // The wrong password keeps the dialog open; the next attempt succeeds.
        QTRY_COMPARE(loggedIn.size(), 1);
        QCOMPARE(form->BenutzerId, 1);
        QCOMPARE(form->Statuszeile[0]->text(), u"Benutzer : admin"_s);
        QCOMPARE(messages.titles, QStringList{u"Fehlerhaftes Kennwort!"_s});
        // The care-planning window opens maximized in the work area.
        QVERIFY(KlientenVandrelForm);
        QCOMPARE(form->Arbeitsflaeche->subWindowList().size(), 1);
        QVERIFY(form->Arbeitsflaeche->subWindowList().first()->isMaximized());
        const QPointer<TKlientenVandrelForm> planning = KlientenVandrelForm;
        // Triggering the planning item again keeps the one planning window.
        form->Klienten1->trigger();
        QCOMPARE(KlientenVandrelForm, planning.data());
        // The menu and the planning window's button share one standards window.
        form->StandardZuordnungenvon1->trigger();
        const QPointer<TStandardZuordnungenForm> standards = StandardZuordnungenForm;
        QVERIFY(standards && standards->isVisible());
        // Button3 in the planning window brings up the standards window the menu opened, not a
        // second one.
        QTest::mouseClick(planning->findChild<QPushButton *>(u"Button3"_s), Qt::LeftButton);
        QCOMPARE(StandardZuordnungenForm, standards.data());
        standards->close();
        QTRY_VERIFY(!standards);
        // Every item of the menu works.
        for (QAction *menu : form->menuBar()->actions())
            for (QAction *item : menu->menu()->actions())
                QVERIFY2(item->isSeparator() || item->isEnabled(), qPrintable(item->text()));
        // The parameters are changed while no planning window is open; saving
        // opens a new one, which reads them.
        form->Parametereingeben1->trigger();
        // Opening the parameters closed the planning window, so saving has to open a new one.
        QVERIFY(!planning);
        QVERIFY(ParameterForm);
        QTest::mouseClick(ParameterForm->SpeichernBtn, Qt::LeftButton);
        QTRY_VERIFY(!ParameterForm);
        QVERIFY(KlientenVandrelForm);
        const QPointer<TKlientenVandrelForm> planning2 = KlientenVandrelForm;
        // A planning window opened meanwhile is only brought to the front.
        form->Parametereingeben1->trigger();
        // The second planning window closes as well when the parameters open again.
        QVERIFY(!planning2);
        // A planning window opened while the parameters are open is kept when they are saved; no
        // new one replaces it.
        form->Klienten1->trigger();
        const QPointer<TKlientenVandrelForm> zwischendurch = KlientenVandrelForm;
        QTest::mouseClick(ParameterForm->SpeichernBtn, Qt::LeftButton);
        QTRY_VERIFY(!ParameterForm);
        QCOMPARE(KlientenVandrelForm, zwischendurch.data());
        // What the planning did last stands in the status line.
        zwischendurch->findChild<QLineEdit *>(u"NameSuchEdit"_s)->setText(u"niemand"_s);
        QTest::keyClick(zwischendurch->findChild<QLineEdit *>(u"NameSuchEdit"_s), Qt::Key_Return);
        // A search without a match reports its result in the second status panel.
        QCOMPARE(form->Statuszeile[1]->text(), u"Keine Klienten gefunden."_s);

        QString duringLogOff;
        bool planningGoneDuringLogOff = false;
        // The log-off's login records what the status line shows and whether the planning windows
        // are gone while the dialog is up, then logs on as 'pflege'.
        dialogs.steps << [&](QDialog *dialog) {
            duringLogOff = form->Statuszeile[0]->text();
            planningGoneDuringLogOff = zwischendurch.isNull() && !KlientenVandrelForm;
            return anmeldeSchritt(u"pflege"_s, u"geheim"_s)(dialog);
        };
        form->aktuelleBenutzerabmelden1->trigger();
        // While the login is up, the user panel shows only its prefix.
        QCOMPARE(duringLogOff, u"Benutzer : "_s);
        QVERIFY(planningGoneDuringLogOff);
        QVERIFY(KlientenVandrelForm);
        QCOMPARE(loggedIn.size(), 2);
        QCOMPARE(form->BenutzerId, 30);
        QCOMPARE(form->BenutzerName, u"pflege"_s);
        QCOMPARE(form->Statuszeile[0]->text(), u"Benutzer : pflege"_s);
        QVERIFY(form->isVisible());
        // The login dialog's slot is cleared once it is done.
        QCOMPARE(LoginForm, nullptr);

        // Showing the window again does not repeat the login.
        form->hide();
        // Hiding and showing again must not start another login; the short wait gives a queued one
        // time to appear, and shown stays at the two runs so far.
        form->show();
        QTest::qWait(20);
        QCOMPARE(dialogs.shown.size(), 2);
    }

    void mainWindow_cancelledLoginClosesIt()
    {
        configure(m_db->carePath());
        ScriptedDialogs dialogs;
        dialogs.steps << [](QDialog *dialog) {
            // Cancelling the login closes the main window, and Angemeldet is never emitted.
            qobject_cast<TLoginForm *>(dialog)->AbbruchBtn->click();
            return dialog->result();
        };
        auto form = std::make_unique<TVandrelMainForm>(programDir->path());
        QSignalSpy loggedIn(form.get(), &TVandrelMainForm::Angemeldet);
        form->show();
        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(loggedIn.size(), 0);
        // shown lists the dialogs by object name; only the login came up.
        QCOMPARE(dialogs.shown, QStringList{u"LoginForm"_s});
    }

    void mainWindow_menuAndStatusBar()
    {
        configure(m_db->carePath());
        ScriptedDialogs dialogs;
        TVandrelMainForm form(programDir->path());
        QStringList menus;
        // Each menu is read as 'objectName: item | item', a separator as '-', so order and
        // spelling are checked at once.
        for (QMenu *menu : {form.Datei1, form.Stammdaten1, form.K1, form.Hilfe1}) {
            QStringList items;
            for (QAction *a : menu->actions())
                items << (a->isSeparator() ? u"-"_s : a->text());
            menus << menu->objectName() + u": "_s + items.join(u" | "_s);
        }
        QCOMPARE(menus, QStringList({
            u"Datei1: Parameter eingeben | SQL-Skripte ausführen | Protokoll | - | aktuellen Benutzer abmelden | - | Beenden"_s,
            u"Stammdaten1: Abteilungen | Mitarbeiter | Klienten | - | Ärzte | - | Standardzuordnungen Ziele / Maßnahmen zu Problemen"_s,
            u"K1: Klienten - Vandrel"_s,
            u"Hilfe1: Online-Hilfe | - | Über Vandrel Tessaro"_s}));
        // The action keeps its object name, so findChild finds the same object as the member.
        QCOMPARE(form.findChild<QAction *>(u"berQuendor1"_s), form.berQuendor1);
        // Every status panel is 350 pixels wide.
        for (QLabel *panel : form.Statuszeile)
            QCOMPARE(panel->width(), 350);

        UrlCatcher catcher;
        // The handler is set only around the trigger, so no browser opens and no other test's URL
        // reaches the catcher.
        QDesktopServices::setUrlHandler(u"https"_s, &catcher, "open");
        form.OnlineHilfe1->trigger();
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QCOMPARE(catcher.urls.size(), 1);
        // Path and query are checked; the host is not.
        QCOMPARE(catcher.urls.first().path(), u"/index.php"_s);
        QCOMPARE(catcher.urls.first().query(), u"option=com_content&task=view&id=14&Itemid=40"_s);
    }
};

int main(int argc, char *argv[])
{
    // One application object serves both test classes and has to exist before any widget is made.
    VandrelApplication app(argc, argv);
    // Lets QFINDTESTDATA find files next to this source, as QTEST_MAIN would arrange.
    QTEST_SET_MAIN_SOURCE_PATH
    int status = 0;
    {
        // Each class lives in its own block, so it is destroyed before the next one runs.
        tst_AppStart start;
        // qExec returns the number of failures, so the OR is non-zero once either class had one.
        status |= QTest::qExec(&start, argc, argv);
    }
    {
        tst_App test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_app.moc"
