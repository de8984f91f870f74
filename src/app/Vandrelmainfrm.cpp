/*
 * Main window that opens the care database and the catalogue database beside it, logs a user on,
 * and opens every other window from its menu. Construction builds the menu and status line, then
 * datenbankenFinden reads the database path from the ini file or a choice dialog and calls
 * Verbinden, which sets m_bereit only on success. The first showEvent defers FormShow to the event
 * loop, which runs Anmelden; a successful login starts the Sitzung, enables the menu items by role
 * and opens the care-planning window. Logging off closes every window of the leaving user, writes
 * the log entry and logs on again; closing the window ends the session.
 */
#include "Vandrelmainfrm.h"

#include "Datenbankauswahlfrm.h"
#include "Abteilungenfrm.h"
#include "Aerztestammfrm.h"
#include "guarded.h"
#include "Klientenstammfrm.h"
#include "Klientenvandrelfrm.h"
#include "Konfiguration.h"
#include "Loginfrm.h"
#include "Mitarbeiterstammfrm.h"
#include "Parameterfrm.h"
#include "Protokoll.h"
#include "Protokollfrm.h"
#include "Sitzung.h"
#include "Sqldirektfrm.h"
#include "Vandrelaboutfrm.h"
#include "Standardzuordnungenfrm.h"
#include "Pflegedatenbank.h"
#include "dataset.h"
#include "dbconnection.h"
#include "desktop.h"
#include "dialogs.h"
#include "exception.h"
#include "inifile.h"
#include "messages.h"
#include "windowrule.h"

#include <algorithm>
#include <memory>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

// Set by the constructor; the destructor empties it only while it still points at that window.
TVandrelMainForm *VandrelMainForm = nullptr;

namespace {

// The tables that tell a care database and a catalogue database apart from
// any other database file.
const QStringList careTables = {u"tbl_parameter"_s, u"tbl_mitarbeiter"_s, u"tbl_klienten_stamm"_s};
// A file counts as a catalogue database only when all three of these tables exist in it.
const QStringList catalogueTables = {u"tbl_org_parameter"_s, u"tbl_aktivitaeten_gruppen"_s, u"tbl_kategorien"_s};

// Throws on the first table the connection lacks, naming the file, the kind of database (art) and
// that table; returns quietly when every table exists.
void pruefeTabellen(const DbConnection &connection, const QStringList &tables, const QString &datei,
                    const QString &art)
{
    for (const QString &table : tables)
        if (!connection.hasTable(table))
            throw Exception(u"Die Datei \"%1\" ist keine %2 von Vandrel Tessaro (die Tabelle \"%3\" fehlt)."_s
                                .arg(datei, art, table));
}

} // namespace

// The order matters: the menu exists before menueFreigeben sets its items, and datenbankenFinden
// comes last because it may show dialogs and needs DB and ORG_DB already created.
TVandrelMainForm::TVandrelMainForm(const QString &programmVerzeichnis)
    : DB(new DbConnection(this)),
      ORG_DB(new DbConnection(this)),
      Arbeitsflaeche(new QMdiArea(this)),
      m_programmVerzeichnis(programmVerzeichnis)
{
    VandrelMainForm = this;
    setObjectName(u"VandrelMainForm"_s);
    ErsteAnzeige = true;
    QScreen *bildschirm = QGuiApplication::primaryScreen();
    // The restored size is the whole work area too, so the window fills the
    // screen also where no window manager maximizes it.
    if (bildschirm)
        setGeometry(bildschirm->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    // Without a primary screen the height falls back to 1024; this height is what every window
    // opened from the menu is scaled by.
    BildschirmHoehe = bildschirm ? bildschirm->size().height() : 1024;
    setWindowTitle(u"Morvane - Vandrel Tessaro 2.0"_s);
    DatenbankPfad.clear();

    Arbeitsflaeche->setObjectName(u"Arbeitsflaeche"_s);
    setCentralWidget(Arbeitsflaeche);
    menueAnlegen();
    // Label 0 shows the user and label 1 the planning's status messages; only label 1 gets a
    // stretch factor, so it grows with the window.
    for (int i = 0; i < 3; ++i) {
        Statuszeile[i] = new QLabel(this);
        Statuszeile[i]->setMinimumWidth(350);
        // The planning's sentences take the room they need.
        statusBar()->addWidget(Statuszeile[i], i == 1 ? 1 : 0);
    }
    Statuszeile[0]->setAccessibleName(u"Benutzer"_s);
    // Runs before anyone has logged in, so each role item gets whatever state Sitzung::darf gives
    // without a session.
    menueFreigeben();

    datenbankenFinden();
}

TVandrelMainForm::~TVandrelMainForm()
{
    // The session lives with the window that holds it.
    Sitzung::abmelden();
    // Another main window may already have taken the global; only this window's own entry is
    // cleared.
    if (VandrelMainForm == this)
        VandrelMainForm = nullptr;
}

void TVandrelMainForm::menueAnlegen()
{
    // Each action and separator gets an object name, so it can be found by name later.
    auto action = [this](QMenu *menu, const QString &caption, const QString &name) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    auto separator = [](QMenu *menu, const QString &name) { menu->addSeparator()->setObjectName(name); };

    Datei1 = menuBar()->addMenu(u"&Datei"_s);
    Datei1->setObjectName(u"Datei1"_s);
    Parametereingeben1 = action(Datei1, u"Parameter eingeben"_s, u"Parametereingeben1"_s);
    SQLSkripteausfhren1 = action(Datei1, u"SQL-Skripte ausführen"_s, u"SQLSkripteausfhren1"_s);
    Protokoll1 = action(Datei1, u"Protokoll"_s, u"Protokoll1"_s);
    separator(Datei1, u"N6"_s);
    aktuelleBenutzerabmelden1 = action(Datei1, u"aktuellen Benutzer abmelden"_s, u"aktuelleBenutzerabmelden1"_s);
    separator(Datei1, u"N1"_s);
    Beenden1 = action(Datei1, u"Beenden"_s, u"Beenden1"_s);

    Stammdaten1 = menuBar()->addMenu(u"&Stammdaten"_s);
    Stammdaten1->setObjectName(u"Stammdaten1"_s);
    Abteilungen1 = action(Stammdaten1, u"Abteilungen"_s, u"Abteilungen1"_s);
    Mitarbeiter1 = action(Stammdaten1, u"Mitarbeiter"_s, u"Mitarbeiter1"_s);
    Klienten2 = action(Stammdaten1, u"Klienten"_s, u"Klienten2"_s);
    separator(Stammdaten1, u"N4"_s);
    rzte1 = action(Stammdaten1, u"Ärzte"_s, u"rzte1"_s);
    separator(Stammdaten1, u"N2"_s);
    StandardZuordnungenvon1 = action(Stammdaten1, u"Standardzuordnungen Ziele / Maßnahmen zu Problemen"_s,
                                     u"StandardZuordnungenvon1"_s);

    K1 = menuBar()->addMenu(u"&Klientenverwaltung"_s);
    K1->setObjectName(u"K1"_s);
    Klienten1 = action(K1, u"Klienten - Vandrel"_s, u"Klienten1"_s);

    Hilfe1 = menuBar()->addMenu(u"&Hilfe"_s);
    Hilfe1->setObjectName(u"Hilfe1"_s);
    OnlineHilfe1 = action(Hilfe1, u"Online-Hilfe"_s, u"OnlineHilfe1"_s);
    separator(Hilfe1, u"N7"_s);
    berQuendor1 = action(Hilfe1, u"Über Vandrel Tessaro"_s, u"berQuendor1"_s);

    // A disabled item says in its tooltip which role it needs.
    for (QMenu *menu : {Datei1, Stammdaten1, K1, Hilfe1})
        menu->setToolTipsVisible(true);
    // Only these items are enabled or disabled by role; every other item stays enabled, and its
    // handler still demands its role through Sitzung::verlangen.
    m_rollenPunkte = {
        {Abteilungen1, Rolle::Pflegeleitung},
        {StandardZuordnungenvon1, Rolle::Pflegeleitung},
        {Mitarbeiter1, Rolle::Verwaltung},
        {Parametereingeben1, Rolle::Verwaltung},
        {SQLSkripteausfhren1, Rolle::Verwaltung},
        {Protokoll1, Rolle::Verwaltung},
    };

    // Every menu handler is connected through guarded, the same wrapper used for the deferred
    // FormShow and the parameter form's gespeichert signal.
    connect(Klienten1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::Klienten1Click));
    connect(Abteilungen1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::Abteilungen1Click));
    connect(Mitarbeiter1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::Mitarbeiter1Click));
    connect(Klienten2, &QAction::triggered, this, guarded(this, &TVandrelMainForm::Klienten2Click));
    connect(rzte1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::rzte1Click));
    connect(Parametereingeben1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::Parametereingeben1Click));
    connect(SQLSkripteausfhren1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::SQLSkripteausfhren1Click));
    connect(Protokoll1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::Protokoll1Click));
    connect(StandardZuordnungenvon1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::StandardZuordnungenvon1Click));
    connect(aktuelleBenutzerabmelden1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::aktuelleBenutzerabmelden1Click));
    connect(Beenden1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::Beenden1Click));
    connect(OnlineHilfe1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::OnlineHilfe1Click));
    connect(berQuendor1, &QAction::triggered, this, guarded(this, &TVandrelMainForm::berQuendor1Click));
}

// Reads the database path from the ini file beside the executable; when it names an existing file
// or a server address it connects directly, otherwise the choice dialog is offered. Every early
// return leaves m_bereit false, so istBereit reports that start-up failed.
void TVandrelMainForm::datenbankenFinden()
{
    const QString IniDateiPfad = QDir(m_programmVerzeichnis).filePath(Konfiguration::IniDateiName);
    if (!QFileInfo::exists(IniDateiPfad)) {
        Messages::error(this, u"Ini-Datei 'vandrel.ini' nicht gefunden, Abbruch ..."_s);
        return;
    }
    const IniFile ini(IniDateiPfad);
    try {
        DatenbankPfad = ini.value(Konfiguration::DatenbankAbschnitt, Konfiguration::DatenbankPfadSchluessel);
    } catch (const Exception &e) {
        Messages::error(this, e.message());
        return;
    }

    // A path that is neither an existing file nor a server address, for example an empty value,
    // leads to the choice dialog below.
    if (QFileInfo(DatenbankPfad).isFile() || Dialect::isServerAddress(DatenbankPfad)) {
        try {
            Verbinden();
        } catch (const Exception &e) {
            // A failed Verbinden leaves no care connection open behind the error message.
            DB->close();
            Messages::error(this, e.message());
            return;
        }
        m_bereit = true;
        netzlaufwerkHinweisen();
        return;
    }

    if (!DatenbankAuswahlForm)
        DatenbankAuswahlForm = new TDatenbankAuswahlForm(m_programmVerzeichnis, this);
    // The dialog exists only for this choice.
    const std::unique_ptr<TDatenbankAuswahlForm> dialog(DatenbankAuswahlForm);
    dialog->DbAusIniDateiEdit->setText(DatenbankPfad);
    const int ergebnis = Dialogs::exec(dialog.get());
    // The chosen path is read before the result is checked, while the dialog still exists.
    const QString gewaehlt = dialog->DatenBankEdit->text();
    if (ergebnis != QDialog::Accepted)
        return;

    DatenbankPfad = gewaehlt;
    try {
        Verbinden();
        // The new path is written into the ini file only after Verbinden succeeded, so a failing
        // choice leaves the file unchanged.
        ini.setValue(Konfiguration::DatenbankAbschnitt, Konfiguration::DatenbankPfadSchluessel, DatenbankPfad);
    } catch (const Exception &e) {
        DB->close();
        Messages::error(this, e.message());
        return;
    }
    m_bereit = true;
    netzlaufwerkHinweisen();
}

void TVandrelMainForm::netzlaufwerkHinweisen()
{
    // networkFileSystem yields an empty string for a local drive; only a non-empty kind on a file
    // path leads to the notice.
    const QString art = DbConnection::networkFileSystem(QFileInfo(DatenbankPfad).absolutePath());
    if (Dialect::isServerAddress(DatenbankPfad) || art.isEmpty())
        return;
    Messages::information(
        this, u"Die Datenbank liegt auf einem Netzlaufwerk (%1). Vandrel arbeitet dort ohne Write-Ahead-Log und "
              "sperrt die Datenbank über den Dateiserver; das ist nur so sicher, wie der Dateiserver Sperren "
              "zuverlässig weitergibt.\n\nWenn mehrere Computer mit denselben Daten arbeiten, ist ein "
              "PostgreSQL-Datenbankserver der sichere Weg (siehe README, \"Mehrere Computer\")."_s.arg(art));
}

void TVandrelMainForm::Verbinden()
{
    // Closing first lets Verbinden be called again on an open connection and reopen it with the
    // current DatenbankPfad.
    DB->close();
    DB->open(DatenbankPfad);
    // The care tables are checked before PflegedatenbankAktualisieren runs on the database.
    pruefeTabellen(*DB, careTables, DatenbankPfad, u"Pflegedatenbank"_s);
    // Login names that several employees share are named once per start.
    if (const QString hinweis = PflegedatenbankAktualisieren(*DB); !hinweis.isEmpty())
        Messages::information(this, hinweis);
    // The catalogue path is derived from the care path, so both databases always come as a pair.
    OrgDatenbankPfad = Konfiguration::OrgDatenbankPfadZu(DatenbankPfad);
    ORG_DB->close();
    ORG_DB->open(OrgDatenbankPfad);
    pruefeTabellen(*ORG_DB, catalogueTables, OrgDatenbankPfad, u"Katalogdatenbank"_s);
}

void TVandrelMainForm::setBenutzerAnzeige(const QString &text)
{
    Statuszeile[0]->setText(text);
}

void TVandrelMainForm::menueFreigeben()
{
    // An allowed item gets an empty tooltip, so the role hint from an earlier session does not
    // stay behind.
    for (const auto &[punkt, rolle] : m_rollenPunkte) {
        const bool darf = Sitzung::darf(rolle);
        punkt->setEnabled(darf);
        punkt->setToolTip(darf ? QString() : RolleNoetigText(rolle));
    }
}

void TVandrelMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The login runs once the window is on the screen, from the event loop.
    if (ErsteAnzeige)
        QTimer::singleShot(0, this, guarded(this, &TVandrelMainForm::FormShow));
}

void TVandrelMainForm::FormShow()
{
    if (!ErsteAnzeige)
        return;
    ErsteAnzeige = false;
    Anmelden();
}

void TVandrelMainForm::Anmelden()
{
    // The dialog is built with DB, so Anmelden needs the care database opened first.
    if (!LoginForm)
        LoginForm = new TLoginForm(DB, this);
    // Every login starts with empty fields: the dialog lives for one login.
    const std::unique_ptr<TLoginForm> login(LoginForm);
    // Cancelling the login closes the main window; closeEvent then finds no session and writes no
    // log entry.
    if (Dialogs::exec(login.get()) != QDialog::Accepted) {
        login->close();
        close();
        return;
    }
    BenutzerId = login->MitarbeiterId;
    BenutzerName = login->BenutzerEdit->text();
    // The session is started before menueFreigeben, which reads the role from it.
    Sitzung::anmelden({BenutzerId, BenutzerName, RolleAusWert(login->ProgBerechtigung)});
    menueFreigeben();
    setBenutzerAnzeige(u"Benutzer : "_s + BenutzerName);
    login->close();
    emit Angemeldet();
    // A successful login opens the care-planning window at once.
    Klienten1Click();
}

void TVandrelMainForm::Klienten1Click()
{
    // The role is demanded again in the handler itself, not only through the menu item's state.
    Sitzung::verlangen(Rolle::Pflege);
    WindowRule::open(KlientenVandrelForm, [this] {
        // The form gets a function rather than the id, so it reads BenutzerId as it stands
        // whenever it calls it.
        auto *form = new TKlientenVandrelForm(DB, ORG_DB, [this] { return BenutzerId; }, BildschirmHoehe);
        // What the planning did last stands in the status line, no dialog needed.
        connect(form, &TKlientenVandrelForm::Statusmeldung, Statuszeile[1], &QLabel::setText);
        return form;
    }, WindowRule::Kind::MdiChildMaximized, BildschirmHoehe, Arbeitsflaeche);
}

void TVandrelMainForm::Abteilungen1Click()
{
    Sitzung::verlangen(Rolle::Pflegeleitung);
    WindowRule::open(AbteilungenForm, [this] {
        return new TAbteilungenForm(DB, [this] { return BenutzerId; }, this);
    }, WindowRule::Kind::TopLevel, BildschirmHoehe);
}

void TVandrelMainForm::Mitarbeiter1Click()
{
    Sitzung::verlangen(Rolle::Verwaltung);
    WindowRule::open(MitarbeiterStammForm, [this] {
        return new TMitarbeiterStammForm(DB, [this] { return BenutzerId; }, this);
    }, WindowRule::Kind::TopLevel, BildschirmHoehe);
}

void TVandrelMainForm::Klienten2Click()
{
    Sitzung::verlangen(Rolle::Pflege);
    WindowRule::open(KlientenStammForm, [this] {
        return new TKlientenStammForm(DB, [this] { return BenutzerId; }, this);
    }, WindowRule::Kind::TopLevel, BildschirmHoehe);
}

void TVandrelMainForm::rzte1Click()
{
    Sitzung::verlangen(Rolle::Pflege);
    WindowRule::open(AerzteStammForm, [this] {
        return new TAerzteStammForm(DB, [this] { return BenutzerId; }, this);
    }, WindowRule::Kind::TopLevel, BildschirmHoehe);
}

void TVandrelMainForm::StandardZuordnungenvon1Click()
{
    Sitzung::verlangen(Rolle::Pflegeleitung);
    WindowRule::open(StandardZuordnungenForm, [this] {
        return new TStandardZuordnungenForm(DB, ORG_DB, this);
    }, WindowRule::Kind::StaysOnTop, BildschirmHoehe);
}

void TVandrelMainForm::planungSchliessen()
{
    // The deferred deletes are flushed right away, so the window is destroyed and its reference
    // empty before a new one is opened.
    if (KlientenVandrelForm) {
        WindowRule::close(KlientenVandrelForm);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The care-planning window reads the parameters when it is created: it is
// closed while they change and opened anew once they are saved.
void TVandrelMainForm::Parametereingeben1Click()
{
    Sitzung::verlangen(Rolle::Verwaltung);
    planungSchliessen();
    WindowRule::open(ParameterForm, [this] {
        auto *form = new TParameterForm;
        // Saving the parameters calls Klienten1Click, which opens the care-planning window again
        // with the new values.
        connect(form, &TParameterForm::gespeichert, this, guarded(this, &TVandrelMainForm::Klienten1Click));
        return form;
    }, WindowRule::Kind::MdiChild, BildschirmHoehe, Arbeitsflaeche);
}

// A script may change the tables the care-planning window shows.
void TVandrelMainForm::SQLSkripteausfhren1Click()
{
    Sitzung::verlangen(Rolle::Verwaltung);
    // Closes the care-planning window before the script window opens.
    planungSchliessen();
    WindowRule::open(SqlDirektForm, [this] {
        return new TSqlDirektForm(DB, ORG_DB, this);
    }, WindowRule::Kind::TopLevel, BildschirmHoehe);
}

void TVandrelMainForm::Protokoll1Click()
{
    Sitzung::verlangen(Rolle::Verwaltung);
    WindowRule::open(ProtokollForm, [this] {
        return new TProtokollForm(DB, this);
    }, WindowRule::Kind::TopLevel, BildschirmHoehe);
}

// Collects the MDI children and all visible top-level windows except this one, popups, tooltips
// and the desktop. QPointer lets windows destroyed during the closing show up as empty entries.
bool TVandrelMainForm::fensterDesBenutzersSchliessen()
{
    QList<QPointer<QWidget>> fenster;
    for (QMdiSubWindow *rahmen : Arbeitsflaeche->subWindowList())
        if (rahmen->widget())
            fenster << rahmen->widget();
    const QWidgetList alle = QApplication::topLevelWidgets();
    for (QWidget *w : alle) {
        const Qt::WindowType art = w->windowType();
        if (w == this || !w->isVisible() || art == Qt::Popup || art == Qt::ToolTip || art == Qt::Desktop)
            continue;
        fenster << w;
    }

    // A record being edited (typed into, or new) and not saved would go with
    // its window; a typed text is written into the record only when its
    // field is left, so the editing itself counts.
    QStringList ungespeichert;
    QWidget *erstes = nullptr;
    for (const QPointer<QWidget> &w : std::as_const(fenster)) {
        const QList<Dataset *> daten = w->findChildren<Dataset *>();
        // A window counts as unsaved when any Dataset among its children is editing.
        if (std::any_of(daten.cbegin(), daten.cend(), [](const Dataset *d) { return d->isEditing(); })) {
            ungespeichert << u"„%1“"_s.arg(w->windowTitle());
            if (!erstes)
                erstes = w;
        }
    }
    if (erstes) {
        const QString wo = ungespeichert.size() == 1 ? u"Im Fenster"_s : u"In den Fenstern"_s;
        const QString text = u"%1 %2 sind Änderungen nicht gespeichert; beim Abmelden gehen sie verloren."
                             "\n\nAbmelden und die Änderungen verwerfen?"_s.arg(wo, ungespeichert.join(u", "_s));
        if (!Messages::confirm(this, text)) {
            // Declining brings the first unsaved window forward and keeps the user logged in.
            WindowRule::bringToFront(erstes);
            return false;
        }
    }

    for (const QPointer<QWidget> &w : std::as_const(fenster))
        if (w)
            WindowRule::close(w);
    // Closed windows are destroyed and their references empty before the
    // next user logs on, so that user gets fresh windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList offen;
    for (const QPointer<QWidget> &w : std::as_const(fenster))
        if (w && w->isVisible())
            offen << u"„%1“"_s.arg(w->windowTitle());
    // A window that is still visible stops the logoff, with its title named in the error.
    if (!offen.isEmpty()) {
        Messages::error(this, u"Das Fenster %1 lässt sich nicht schließen; die Abmeldung ist abgebrochen.\n\n"
                              "Bitte das Fenster schließen und erneut abmelden ..."_s.arg(offen.join(u", "_s)));
        return false;
    }
    return true;
}

void TVandrelMainForm::sitzungBeenden(const QString &text)
{
    // Without a session nothing is written, so closing after a cancelled login, or twice, logs
    // nothing.
    if (!Sitzung::angemeldet())
        return;
    // A log entry that cannot be written is told, but keeps nobody logged in.
    try {
        // A failing log write shows its error, and the session still ends below.
        Protokoll::Schreiben(*DB, Protokoll::Ereignis::Abmeldung, text);
    } catch (const Exception &e) {
        Messages::error(this, e.message());
    }
    Sitzung::abmelden();
    // BenutzerId is reset, so the functions handed to open forms yield 0 from now on.
    BenutzerId = 0;
    menueFreigeben();
}

void TVandrelMainForm::closeEvent(QCloseEvent *event)
{
    // The log entry is written before the base class handles the close.
    sitzungBeenden(u"Programm beendet"_s);
    QMainWindow::closeEvent(event);
}

void TVandrelMainForm::aktuelleBenutzerabmelden1Click()
{
    // Nothing of the user who leaves stays open for the next one: the
    // care-planning window is gone too, so the log-on opens a fresh one.
    if (!fensterDesBenutzersSchliessen())
        return;
    sitzungBeenden(QString());
    setBenutzerAnzeige(u"Benutzer : "_s);
    // What the last user did is no news for the next one.
    Statuszeile[1]->clear();
    // The next login starts at once; cancelling it closes the program.
    Anmelden();
}

void TVandrelMainForm::Beenden1Click()
{
    close();
}

// The about window frees itself when it closes.
void TVandrelMainForm::berQuendor1Click()
{
    // The about form is created and scaled once, then reused while its global is set.
    if (!VandrelAboutForm) {
        VandrelAboutForm = new TVandrelAboutForm(this);
        WindowRule::scale(VandrelAboutForm, BildschirmHoehe);
    }
    Dialogs::exec(VandrelAboutForm);
}

void TVandrelMainForm::OnlineHilfe1Click()
{
    // Opens the configured help address with the desktop's handler.
    Desktop::openUrl(QUrl(Konfiguration::HilfeAdresse));
}
