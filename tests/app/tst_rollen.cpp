#include "Abteilungenfrm.h"
#include "Aerztestammfrm.h"
#include "Datenmodulfrm.h"
#include "Klientenstammfrm.h"
#include "Klientenvandrelfrm.h"
#include "Loginfrm.h"
#include "Mitarbeiterstammfrm.h"
#include "Parameterfrm.h"
#include "Protokoll.h"
#include "Protokollfrm.h"
#include "Sitzung.h"
#include "Sqldirektfrm.h"
#include "Standardzuordnungenfrm.h"
#include "Vandrelmainfrm.h"
#include "dbedit.h"
#include "anmeldeschritte.h"
#include "exception.h"
#include "password.h"
#include "recordingmessages.h"
#include "scripteddialogs.h"
#include "testdatabases.h"
#include "vandrelapplication.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// One employee per role, each with the password "pflege123".
const QString Kennwort = u"pflege123"_s;
const QHash<QString, int> Mitarbeiter = {{u"pflege"_s, 901}, {u"leitung"_s, 902}, {u"verwaltung"_s, 903}};

// A window the menu opens: its item, whether it is open, and its opener as
// another window would call it.
struct Eintrag
{
    QString punkt;   // object name of the menu item
    Rolle rolle;     // the least role that may open it
    std::function<bool()> offen;
    std::function<void(TVandrelMainForm &)> oeffnen;
};

QList<Eintrag> eintraege()
{
    return {
        {u"Klienten1"_s, Rolle::Pflege, [] { return KlientenVandrelForm != nullptr; },
         [](TVandrelMainForm &f) { f.Klienten1Click(); }},
        {u"Klienten2"_s, Rolle::Pflege, [] { return KlientenStammForm != nullptr; },
         [](TVandrelMainForm &f) { f.Klienten2Click(); }},
        {u"rzte1"_s, Rolle::Pflege, [] { return AerzteStammForm != nullptr; },
         [](TVandrelMainForm &f) { f.rzte1Click(); }},
        {u"Abteilungen1"_s, Rolle::Pflegeleitung, [] { return AbteilungenForm != nullptr; },
         [](TVandrelMainForm &f) { f.Abteilungen1Click(); }},
        {u"StandardZuordnungenvon1"_s, Rolle::Pflegeleitung, [] { return StandardZuordnungenForm != nullptr; },
         [](TVandrelMainForm &f) { f.StandardZuordnungenvon1Click(); }},
        {u"Mitarbeiter1"_s, Rolle::Verwaltung, [] { return MitarbeiterStammForm != nullptr; },
         [](TVandrelMainForm &f) { f.Mitarbeiter1Click(); }},
        {u"Parametereingeben1"_s, Rolle::Verwaltung, [] { return ParameterForm != nullptr; },
         [](TVandrelMainForm &f) { f.Parametereingeben1Click(); }},
        {u"SQLSkripteausfhren1"_s, Rolle::Verwaltung, [] { return SqlDirektForm != nullptr; },
         [](TVandrelMainForm &f) { f.SQLSkripteausfhren1Click(); }},
        {u"Protokoll1"_s, Rolle::Verwaltung, [] { return ProtokollForm != nullptr; },
         [](TVandrelMainForm &f) { f.Protokoll1Click(); }},
    };
}

QMenu *menuOf(TVandrelMainForm &form, QAction *item)
{
    for (QMenu *menu : {form.Datei1, form.Stammdaten1, form.K1, form.Hilfe1})
        if (menu->actions().contains(item))
            return menu;
    return nullptr;
}

// Opens the item's menu by a click on its title in the menu bar.
void menueOeffnen(TVandrelMainForm &form, QMenu *menu)
{
    QMenuBar *bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
}

// Clicks a menu item as a user does: the menu's title, then the item.
void menueKlick(TVandrelMainForm &form, QAction *item)
{
    QMenu *menu = menuOf(form, item);
    QVERIFY(menu);
    menueOeffnen(form, menu);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // A disabled item leaves its menu open; it goes with Escape.
    if (menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

// The tooltip the open menu shows while the mouse rests on the item.
QString menueTooltip(TVandrelMainForm &form, QAction *item)
{
    QMenu *menu = menuOf(form, item);
    menueOeffnen(form, menu);
    const QPoint p = menu->actionGeometry(item).center();
    QHelpEvent hilfe(QEvent::ToolTip, p, menu->mapToGlobal(p));
    QCoreApplication::sendEvent(menu, &hilfe);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    QTest::keyClick(menu, Qt::Key_Escape);
    return text;
}

QStringList protokoll(DbConnection &db, const QString &ereignis)
{
    QStringList eintraege;
    QSqlQuery q(db.database());
    q.prepare(u"select prot_ma_id, prot_anmeldename, prot_text from tbl_protokoll where prot_ereignis = ? order by prot_id"_s);
    q.addBindValue(ereignis);
    if (!q.exec())
        return {u"<%1>"_s.arg(q.lastError().text())};
    while (q.next())
        eintraege << u"%1:%2:%3"_s.arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return eintraege;
}

// Every window the program shows besides the main window and the menus.
QStringList offeneFenster(TVandrelMainForm &form)
{
    QStringList offen;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            offen << w->objectName();
    for (QMdiSubWindow *frame : form.Arbeitsflaeche->subWindowList())
        offen << frame->widget()->objectName();
    offen.sort();
    return offen;
}

} // namespace

// The main window as each role sees it: which items it offers, what the
// others say, and that no way opens what the role may not; log-off leaves
// nothing of the user behind. On both engines.
class tst_Rollen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<TestDatabases> db;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<RecordingMessages> messages;
    std::unique_ptr<TVandrelMainForm> form;
    std::unique_ptr<TDatenModul> modul;

    // Starts the program on the test database; the scripted login runs.
    void starten(const QString &name)
    {
        dialogs->steps << anmeldeSchritt(name, Kennwort);
        form = std::make_unique<TVandrelMainForm>(programDir->path());
        QVERIFY(form->istBereit());
        modul = std::make_unique<TDatenModul>(form->DB, form->ORG_DB);
        QSignalSpy angemeldet(form.get(), &TVandrelMainForm::Angemeldet);
        form->show();
        QTRY_COMPARE(angemeldet.size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(Sitzung::benutzer().id, Mitarbeiter.value(name));
    }

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        programDir = std::make_unique<QTemporaryDir>();
        db = std::make_unique<TestDatabases>(true, TestBackends::current(), TestDatabases::Catalogue::AsDerived);
        const QString hash = passwordHash(Kennwort);
        TestDatabases::run(*db->care, u"insert into tbl_mitarbeiter (ma_id, ma_prog_name, ma_kennwort, ma_prog_berechtigung) values "
                                      "(901, 'pflege', '%1', 0), (902, 'leitung', '%1', 1), (903, 'verwaltung', '%1', 2)"_s
                                          .arg(hash));
        TestDatabases::followKeys(*db->care, {u"tbl_mitarbeiter"_s});
        QFile ini(programDir->filePath(u"vandrel.ini"_s));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Datenbank]\nDateiPfadName=" + db->carePath().toUtf8() + "\n");
        ini.close();
        dialogs = std::make_unique<ScriptedDialogs>();
        messages = std::make_unique<RecordingMessages>();
    }

    void cleanup()
    {
        modul.reset();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages.reset();
        dialogs.reset();
        db.reset();
        QVERIFY(!Sitzung::angemeldet());
        QCOMPARE(KlientenVandrelForm, nullptr);
        QCOMPARE(ProtokollForm, nullptr);
    }

    void menu_offersWhatTheRoleAllows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rolle");
        QTest::newRow("Pflege") << u"pflege"_s << int(Rolle::Pflege);
        QTest::newRow("Pflegeleitung") << u"leitung"_s << int(Rolle::Pflegeleitung);
        QTest::newRow("Verwaltung") << u"verwaltung"_s << int(Rolle::Verwaltung);
    }

    // Each item a role may not use stays visible, disabled, with a tooltip
    // naming the roles; a click on it opens nothing. Each item it may use
    // opens its window on a click.
    void menu_offersWhatTheRoleAllows()
    {
        QFETCH(QString, name);
        QFETCH(int, rolle);
        starten(name);
        QVERIFY(KlientenVandrelForm);
        for (const Eintrag &e : eintraege()) {
            QAction *item = form->findChild<QAction *>(e.punkt);
            QVERIFY2(item, qPrintable(e.punkt));
            const bool darf = rolle >= int(e.rolle);
            QVERIFY(item->isVisible());
            QCOMPARE(item->isEnabled(), darf);
            QCOMPARE(menueTooltip(*form, item), darf ? QString() : RolleNoetigText(e.rolle));
            menueKlick(*form, item);
            QCOMPARE(e.offen(), darf);
        }
        // Help, log-off and the end are everybody's.
        for (QAction *item : {form->OnlineHilfe1, form->berQuendor1, form->aktuelleBenutzerabmelden1, form->Beenden1})
            QVERIFY2(item->isEnabled(), qPrintable(item->text()));
        QCOMPARE(messages->texts, QStringList());
        QVERIFY(!form->Protokoll1->text().isEmpty());
        QCOMPARE(menuOf(*form, form->Protokoll1), form->Datei1);
    }

    void noOtherWayOpensWhatTheRoleMayNot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rolle");
        QTest::newRow("Pflege") << u"pflege"_s << int(Rolle::Pflege);
        QTest::newRow("Pflegeleitung") << u"leitung"_s << int(Rolle::Pflegeleitung);
    }

    // Whatever reaches an opener beyond the role, a triggered item, a
    // shortcut or another window's call, opens nothing and is told why.
    void noOtherWayOpensWhatTheRoleMayNot()
    {
        QFETCH(QString, name);
        QFETCH(int, rolle);
        starten(name);
        const QString rolleName = RolleName(Rolle(rolle));
        for (const Eintrag &e : eintraege()) {
            if (rolle >= int(e.rolle))
                continue;
            QAction *item = form->findChild<QAction *>(e.punkt);
            const QString erwartet = u"Dafür ist %1 „%2“ nötig; Sie sind mit der Rolle „%3“ angemeldet."_s
                                         .arg(e.rolle == Rolle::Verwaltung ? u"die Rolle"_s : u"mindestens die Rolle"_s,
                                              RolleName(e.rolle), rolleName);
            // The disabled item does nothing when triggered.
            item->trigger();
            QVERIFY2(!e.offen(), qPrintable(e.punkt));
            QCOMPARE(messages->texts, QStringList());
            // A shortcut given to the item would reach its handler.
            item->setEnabled(true);
            item->setShortcut(QKeySequence(u"Ctrl+F12"_s));
            QTest::keyClick(form.get(), Qt::Key_F12, Qt::ControlModifier);
            item->setShortcut({});
            item->setEnabled(false);
            QVERIFY2(!e.offen(), qPrintable(e.punkt));
            QCOMPARE(messages->texts, QStringList{erwartet});
            messages->texts.clear();
            // Another window calls the opener.
            QVERIFY_THROWS_EXCEPTION(Exception, e.oeffnen(*form));
            QVERIFY2(!e.offen(), qPrintable(e.punkt));
        }
        // The planning window offers the standard assignments to the care
        // management only.
        QPushButton *standards = KlientenVandrelForm->findChild<QPushButton *>(u"Button3"_s);
        if (Rolle(rolle) == Rolle::Pflege) {
            QVERIFY(!standards->isEnabled());
            QCOMPARE(standards->toolTip(), RolleNoetigText(Rolle::Pflegeleitung));
            // Even a click that reached it would open nothing.
            standards->setEnabled(true);
            QTest::mouseClick(standards, Qt::LeftButton);
            QCOMPARE(StandardZuordnungenForm, nullptr);
            QCOMPARE(messages->texts, QStringList{u"Dafür ist mindestens die Rolle „Pflegeleitung“ nötig; "
                                                  "Sie sind mit der Rolle „Pflege“ angemeldet."_s});
        } else {
            QVERIFY(standards->isEnabled());
            QCOMPARE(standards->toolTip(), QString());
        }
        QVERIFY_THROWS_EXCEPTION(Exception, TProtokollForm(form->DB));
    }

    // Log-off closes every window of the user who leaves, whatever its kind,
    // writes the log-off, and the next user finds the menu of their own role.
    void logOff_closesEveryWindowAndGatesTheMenuAnew()
    {
        starten(u"verwaltung"_s);
        // The parameters and the SQL window close the planning window; it
        // is opened again afterwards, with its preview and evaluations.
        for (QAction *item : {form->Parametereingeben1, form->SQLSkripteausfhren1, form->Abteilungen1,
                              form->Mitarbeiter1, form->Klienten2, form->rzte1, form->StandardZuordnungenvon1,
                              form->Protokoll1, form->Klienten1})
            menueKlick(*form, item);
        QVERIFY(KlientenVandrelForm);
        const int vorVorschau = offeneFenster(*form).size();
        QTest::mouseClick(KlientenVandrelForm->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        QCOMPARE(offeneFenster(*form).size(), vorVorschau + 1);
        QTest::mouseClick(KlientenVandrelForm->findChild<QPushButton *>(u"EvaluationenBearbeitenBtn"_s), Qt::LeftButton);
        const QStringList vorher = offeneFenster(*form);
        for (const QString &fenster : {u"AbteilungenForm"_s, u"MitarbeiterStammForm"_s, u"KlientenStammForm"_s,
                                       u"AerzteStammForm"_s, u"StandardZuordnungenForm"_s, u"SqlDirektForm"_s,
                                       u"ProtokollForm"_s, u"ParameterForm"_s, u"KlientenEvaluationenForm"_s,
                                       u"KlientenVandrelForm"_s})
            QVERIFY2(vorher.contains(fenster), qPrintable(vorher.join(u", "_s)));
        QCOMPARE(messages->texts, QStringList());

        QStringList waehrendDerAnmeldung;
        bool sitzungLeer = false;
        dialogs->steps << [&](QDialog *dialog) {
            waehrendDerAnmeldung = offeneFenster(*form);
            waehrendDerAnmeldung.removeAll(u"LoginForm"_s);
            sitzungLeer = !Sitzung::angemeldet();
            return anmeldeSchritt(u"pflege"_s, Kennwort)(dialog);
        };
        menueKlick(*form, form->aktuelleBenutzerabmelden1);
        QCOMPARE(waehrendDerAnmeldung, QStringList());
        QVERIFY(sitzungLeer);
        QCOMPARE(protokoll(*db->care, u"Abmeldung"_s), QStringList{u"903:verwaltung:"_s});
        QCOMPARE(messages->texts, QStringList());

        // The next user: fresh planning window, the menu of the care role.
        QCOMPARE(Sitzung::benutzer().id, 901);
        QCOMPARE(offeneFenster(*form), QStringList{u"KlientenVandrelForm"_s});
        QVERIFY(!form->Mitarbeiter1->isEnabled());
        QVERIFY(!form->Abteilungen1->isEnabled());
        QVERIFY(!KlientenVandrelForm->findChild<QPushButton *>(u"Button3"_s)->isEnabled());
        menueKlick(*form, form->Protokoll1);
        QCOMPARE(ProtokollForm, nullptr);

        // Ending the program logs the care worker off too.
        form->close();
        QCOMPARE(protokoll(*db->care, u"Abmeldung"_s),
                 QStringList({u"903:verwaltung:"_s, u"901:pflege:Programm beendet"_s}));
        QVERIFY(!Sitzung::angemeldet());
    }

    void logOff_withUnsavedChangesAsksFirst_data()
    {
        QTest::addColumn<bool>("verwerfen");
        QTest::newRow("discard and log off") << true;
        QTest::newRow("keep working") << false;
    }

    // A record typed into and not saved is named before it would be lost;
    // keeping it keeps the user logged in with every window.
    void logOff_withUnsavedChangesAsksFirst()
    {
        QFETCH(bool, verwerfen);
        starten(u"leitung"_s);
        menueKlick(*form, form->Abteilungen1);
        QPointer<TAbteilungenForm> abteilungen = AbteilungenForm;
        QVERIFY(abteilungen);
        auto *name = abteilungen->findChild<DbEdit *>(u"NameEdit"_s);
        QVERIFY(name);
        const QString vorher = name->text();
        QVERIFY(!vorher.isEmpty());
        abteilungen->activateWindow();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, u" neu"_s);
        messages->answer = verwerfen;
        dialogs->steps << anmeldeSchritt(u"pflege"_s, Kennwort);
        menueKlick(*form, form->aktuelleBenutzerabmelden1);

        QCOMPARE(messages->questions.size(), 1);
        QVERIFY2(messages->questions.first().contains(u"„Vandrel - Abteilungen“"_s), qPrintable(messages->questions.first()));
        const QString gespeichert = u"select count(*) from tbl_abteilungen where abt_name = '%1 neu'"_s.arg(vorher);
        QCOMPARE(TestDatabases::scalar(*db->care, gespeichert).toInt(), 0);
        if (verwerfen) {
            QVERIFY(!abteilungen);
            QCOMPARE(Sitzung::benutzer().id, 901);
            QCOMPARE(protokoll(*db->care, u"Abmeldung"_s), QStringList{u"902:leitung:"_s});
        } else {
            QVERIFY(abteilungen && abteilungen->isVisible());
            QCOMPARE(name->text(), vorher + u" neu"_s);
            QVERIFY(KlientenVandrelForm);
            QCOMPARE(Sitzung::benutzer().id, 902);
            QCOMPARE(dialogs->shown, QStringList{u"LoginForm"_s});
            QCOMPARE(protokoll(*db->care, u"Abmeldung"_s), QStringList());
            QCOMPARE(form->Statuszeile[0]->text(), u"Benutzer : leitung"_s);
        }
    }
};

int main(int argc, char *argv[])
{
    VandrelApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_Rollen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rollen.moc"
