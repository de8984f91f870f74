/*
 * Tests the parameter window, which shows three stored program parameters as radio groups and
 * writes them back when its save button is pressed. Each test seeds or deletes rows of
 * tbl_parameter in a fresh care database, opens the window into the work area of a shown main
 * window and drives it with mouse and keys. It then checks the window's selections, the stored
 * values, the log lines and the emitted gespeichert signal. init builds a new Umgebung and logs in
 * with the administration role, and cleanup requires that no message was shown. cleanup also tears
 * everything down and requires the global ParameterForm to be cleared again.
 */
#include "Datenmodulfrm.h"
#include "Parameterfrm.h"
#include "Radiogruppe.h"
#include "Sitzung.h"
#include "anmeldeschritte.h"
#include "exception.h"
#include "protokollzeilen.h"
#include "recordingmessages.h"
#include "testdatabases.h"
#include "windowrule.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Stands for a parameter row that does not exist.
const QString fehlt = u"<fehlt>"_s;

// A care database, the data module on it, and a main window whose work area
// takes the parameter window.
struct Umgebung
{
    // Declared first, so it is built before datenModul, which takes its care and catalogue
    // connections, and destroyed after it.
    TestDatabases db;
    TDatenModul datenModul{db.care.get(), db.catalogue.get()};
    // Collects the texts of messages shown during a test; cleanup requires it to be empty, so a
    // test that expects a message must clear it.
    RecordingMessages messages;
    QMainWindow hauptfenster;
    // Handed to hauptfenster by setCentralWidget, which then owns and deletes it.
    QMdiArea *flaeche = new QMdiArea;

    Umgebung()
    {
        hauptfenster.setCentralWidget(flaeche);
        // A shown window of fixed size gives the work area a real viewport, which the exposure and
        // centring checks need.
        hauptfenster.resize(1280, 1000);
        hauptfenster.show();
    }
};

void klicken(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Closed windows are destroyed once the event loop gets to them.
void aufraeumen()
{
    // Runs pending deleteLater calls now, so a closed window and the ParameterForm global it held
    // are gone before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_Parameter : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init for every test, so each starts with fresh databases and an empty work area.
    std::unique_ptr<Umgebung> u;

    TParameterForm *oeffnen()
    {
        // Opens the form as a child of the work area and returns it; it throws Exception when the
        // session may not open it or loading fails, as the role and load-failure tests expect.
        return WindowRule::open(ParameterForm, [] { return new TParameterForm; }, WindowRule::Kind::MdiChild,
                                WindowRule::designHeight, u->flaeche);
    }

    void setzen(const QString &name, const QString &wert)
    {
        // The fehlt marker deletes the row; any other value updates the existing row, and an
        // update of a deleted row changes nothing.
        if (wert == fehlt)
            TestDatabases::run(*u->db.care, u"delete from tbl_parameter where param_name = '%1'"_s.arg(name));
        else
            TestDatabases::run(*u->db.care,
                               u"update tbl_parameter set param_wert_1 = '%2' where param_name = '%1'"_s.arg(name, wert));
    }

    // The stored value; "<NULL>" for an empty column, fehlt for a missing row.
    QString gespeichert(const QString &name) const
    {
        QSqlQuery q(u->db.care->database());
        q.prepare(u"select coalesce(param_wert_1, '<NULL>') from tbl_parameter where param_name = ?"_s);
        q.addBindValue(name);
        // A failed query yields the error text, so a comparison fails and shows why.
        if (!q.exec())
            return q.lastError().text();
        // No row at all gives fehlt, which keeps a missing row apart from an empty or NULL column.
        return q.next() ? q.value(0).toString() : fehlt;
    }

    QStringList alleGespeichert() const
    {
        // Same order as setzenAlle and as the vorher/nachher columns: care model, departments,
        // placeholder.
        return {gespeichert(u"AktivitaetTyp"_s), gespeichert(u"AbteilungenAnzeigen"_s),
                gespeichert(u"PlatzHalterErsetzenMit"_s)};
    }

    void setzenAlle(const QStringList &werte)
    {
        setzen(u"AktivitaetTyp"_s, werte.at(0));
        setzen(u"AbteilungenAnzeigen"_s, werte.at(1));
        setzen(u"PlatzHalterErsetzenMit"_s, werte.at(2));
    }

    static QStringList items(const RadioGruppe *gruppe)
    {
        QStringList texte;
        // Stops at the first index for which item returns null, so the list holds the buttons from
        // 0 up to the last one.
        for (int i = 0; gruppe->item(i); ++i)
            texte << gruppe->item(i)->text();
        return texte;
    }

private slots:
    // Global data: every test below runs once for each backend row.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        u = std::make_unique<Umgebung>();
        // Only the administration role may open the window, so every test starts logged in with
        // it.
        Sitzung::anmelden(Benutzer{1, u"admin"_s, Rolle::Verwaltung});
    }

    void cleanup()
    {
        // Missing rows and everything else pass without a message.
        QCOMPARE(u->messages.texts, QStringList());
        // Destroys the main window first, so a form a test left open goes with the work area
        // before the global is checked.
        u.reset();
        aufraeumen();
        QCOMPARE(ParameterForm, nullptr);
        // Logged out last, after the form is gone, so no window outlives the session.
        Sitzung::abmelden();
    }

    void fenster_zeigtTexteFestenRahmenUndNurSchliessen()
    {
        TParameterForm *form = oeffnen();
        // The MDI frame around the form; size and buttons are properties of the frame, not the
        // form.
        auto *rahmen = qobject_cast<QMdiSubWindow *>(form->parentWidget());
        QVERIFY(rahmen);
        // Waits until the window is shown, so the frame's geometry is final before it is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&u->hauptfenster));

        QCOMPARE(form->windowTitle(), u"Vandrel - Programmparameter eingeben ..."_s);
        QCOMPARE(form->VandrelTypenGruppe->title(), u" Typ der Vandrel "_s);
        QCOMPARE(items(form->VandrelTypenGruppe), (QStringList{u"AEDL"_s, u"ATL"_s, u"Grundbedürfnisse"_s}));
        QCOMPARE(form->AbteilungenAnzeigenGruppe->title(), u" Abteilungen beim Ausdruck anzeigen "_s);
        QCOMPARE(items(form->AbteilungenAnzeigenGruppe), (QStringList{u"ja"_s, u"nein"_s}));
        QCOMPARE(form->PlatzhalterErsetzenGruppe->title(), u"Bezeichnungsplatzhalter ersetzen durch : "_s);
        QCOMPARE(items(form->PlatzhalterErsetzenGruppe),
                 (QStringList{u"freien Text :"_s, u"Anrede und Name des jeweiligen Klienten"_s}));
        QCOMPARE(form->SpeichernBtn->text(), u"Parameter abspeichern und Fenster schließen"_s);
        QCOMPARE(form->PlatzhalterFreiTextEdit->accessibleName(), u"freien Text :"_s);

        const Qt::WindowFlags flags = rahmen->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QSize groesse = rahmen->size();
        // Growing by 200 pixels must be refused: the frame keeps a fixed size.
        rahmen->resize(groesse + QSize(200, 200));
        QCOMPARE(rahmen->size(), groesse);
        // Centred within 2 pixels summed over both axes, allowing one pixel of rounding per axis
        // when the sizes differ by an odd number.
        QVERIFY((rahmen->geometry().center() - u->flaeche->viewport()->rect().center()).manhattanLength() <= 2);
    }

    void oeffnenUndSpeichern_zeigtGespeichertesUndSchreibtEsZurueck_data()
    {
        // vorher is what is stored before opening (fehlt for a missing row), the three item
        // columns the expected selection (-1 for none), nachher what is stored after saving
        // without any change.
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<int>("typItem");
        QTest::addColumn<int>("abtItem");
        QTest::addColumn<int>("platzItem");
        QTest::addColumn<QString>("freiText");
        QTest::addColumn<QStringList>("nachher");

        QTest::newRow("GBD, ja, Anrede und Name")
            << QStringList{u"GBD"_s, u"ja"_s, u"$NAME"_s} << 2 << 0 << 1 << u""_s
            << QStringList{u"GBD"_s, u"ja"_s, u"$NAME"_s};
        // An unknown model selects no button and is saved back as empty text, while the free text
        // shows the stored placeholder.
        QTest::newRow("unknown model selects none, saved as empty text")
            << QStringList{u"xyz"_s, u"nein"_s, u"Bewohner"_s} << -1 << 1 << 0 << u"Bewohner"_s
            << QStringList{u""_s, u"nein"_s, u"Bewohner"_s};
        // Only "ja" selects yes; "Ja" selects no and is stored back as "nein".
        QTest::newRow("capital Ja counts as nein")
            << QStringList{u"AEDL"_s, u"Ja"_s, u""_s} << 0 << 1 << 0 << u""_s
            << QStringList{u"AEDL"_s, u"nein"_s, u""_s};
        // Matching is case-sensitive: "atl" selects nothing, and "$name" counts as free text, not
        // as the salutation-and-name choice.
        QTest::newRow("letter case of atl and $name counts")
            << QStringList{u"atl"_s, u"ja"_s, u"$name"_s} << -1 << 0 << 0 << u"$name"_s
            << QStringList{u""_s, u"ja"_s, u"$name"_s};
        // With no rows the groups fall back to no model, no and free text, and saving creates no
        // rows.
        QTest::newRow("missing rows stay missing")
            << QStringList{fehlt, fehlt, fehlt} << -1 << 1 << 0 << u""_s
            << QStringList{fehlt, fehlt, fehlt};
        QTest::newRow("only the model row exists")
            << QStringList{u"ATL"_s, fehlt, fehlt} << 1 << 1 << 0 << u""_s
            << QStringList{u"ATL"_s, fehlt, fehlt};
    }

    void oeffnenUndSpeichern_zeigtGespeichertesUndSchreibtEsZurueck()
    {
        QFETCH(QStringList, vorher);
        QFETCH(int, typItem);
        QFETCH(int, abtItem);
        QFETCH(int, platzItem);
        QFETCH(QString, freiText);
        QFETCH(QStringList, nachher);
        // Seeded before opening, since the window reads the parameters when it opens.
        setzenAlle(vorher);

        TParameterForm *form = oeffnen();
        QCOMPARE(form->VandrelTypenGruppe->itemIndex(), typItem);
        QCOMPARE(form->AbteilungenAnzeigenGruppe->itemIndex(), abtItem);
        QCOMPARE(form->PlatzhalterErsetzenGruppe->itemIndex(), platzItem);
        // The free-text field is shown only while the first placeholder button is chosen.
        QCOMPARE(form->PlatzhalterFreiTextEdit->isVisible(), platzItem == 0);
        QCOMPARE(form->PlatzhalterFreiTextEdit->text(), freiText);

        QSignalSpy gespeichertSpy(form, &TParameterForm::gespeichert);
        klicken(form->SpeichernBtn);
        // Exactly one gespeichert signal for one save.
        QCOMPARE(gespeichertSpy.size(), 1);
        QCOMPARE(alleGespeichert(), nachher);
        // The data module's parameter query is closed again after the save.
        QVERIFY(!DatenModul->qry_parameter->isOpen());
        aufraeumen();
        // Saving closes the window: once deferred deletes run, the global is cleared and no
        // subwindow remains.
        QCOMPARE(ParameterForm, nullptr);
        QVERIFY(u->flaeche->subWindowList().isEmpty());
    }

    void auswahlAendern_wirdGespeichertUndBeimNaechstenOeffnenGezeigt_data()
    {
        QTest::addColumn<int>("typItem");
        QTest::addColumn<int>("abtItem");
        QTest::addColumn<int>("platzItem");
        // getippt is typed into the free-text field only when platzItem is 0; platzItemDanach is
        // the placeholder button expected when the window reopens.
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<int>("platzItemDanach");

        QTest::newRow("ATL, nein, free text")
            << 1 << 1 << 0 << u"Bewohner"_s << QStringList{u"ATL"_s, u"nein"_s, u"Bewohner"_s} << 0;
        QTest::newRow("GBD, ja, salutation and name")
            << 2 << 0 << 1 << u""_s << QStringList{u"GBD"_s, u"ja"_s, u"$NAME"_s} << 1;
        // Typing "$NAME" as free text stores the same value as the salutation-and-name button, so
        // the window reopens with that button chosen.
        QTest::newRow("typed $NAME reopens as salutation and name")
            << 0 << 0 << 0 << u"$NAME"_s << QStringList{u"AEDL"_s, u"ja"_s, u"$NAME"_s} << 1;
        // Leading and trailing blanks are stored untrimmed.
        QTest::newRow("blanks kept as typed")
            << 0 << 1 << 0 << u"  Herr  "_s << QStringList{u"AEDL"_s, u"nein"_s, u"  Herr  "_s} << 0;
    }

    void auswahlAendern_wirdGespeichertUndBeimNaechstenOeffnenGezeigt()
    {
        QFETCH(int, typItem);
        QFETCH(int, abtItem);
        QFETCH(int, platzItem);
        QFETCH(QString, getippt);
        QFETCH(QStringList, nachher);
        QFETCH(int, platzItemDanach);

        TParameterForm *form = oeffnen();
        klicken(form->VandrelTypenGruppe->item(typItem));
        klicken(form->AbteilungenAnzeigenGruppe->item(abtItem));
        klicken(form->PlatzhalterErsetzenGruppe->item(platzItem));
        if (platzItem == 0) {
            QVERIFY(form->PlatzhalterFreiTextEdit->isVisible());
            QTest::keyClicks(form->PlatzhalterFreiTextEdit, getippt);
        }
        klicken(form->SpeichernBtn);
        QCOMPARE(alleGespeichert(), nachher);
        // Clears the closed window before the second open, which must show the stored choices.
        aufraeumen();

        form = oeffnen();
        QCOMPARE(form->VandrelTypenGruppe->itemIndex(), typItem);
        QCOMPARE(form->AbteilungenAnzeigenGruppe->itemIndex(), abtItem);
        QCOMPARE(form->PlatzhalterErsetzenGruppe->itemIndex(), platzItemDanach);
        QCOMPARE(form->PlatzhalterFreiTextEdit->isVisible(), platzItemDanach == 0);
        // Closed here, so cleanup finds no open window.
        WindowRule::close(form);
    }

    // Saving logs which parameters changed, from what to what, in the
    // save's own transaction; a save that changes nothing logs nothing.
    void speichern_protokolliertJedeAenderungMitAltemUndNeuemWert_data()
    {
        // vorher is seeded before opening; typItem -1 leaves the model group untouched; eintraege
        // are the expected log lines, fields separated by "|", one line per changed parameter
        // inside the text field.
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<int>("typItem");
        QTest::addColumn<int>("abtItem");
        QTest::addColumn<int>("platzItem");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("eintraege");

        const QStringList gewohnt{u"AEDL"_s, u"ja"_s, u"$NAME"_s};
        // Clicking the already chosen buttons is no change and writes no entry.
        QTest::newRow("nothing changed") << gewohnt << 0 << 0 << 1 << QString() << QStringList();
        QTest::newRow("care model only")
            << gewohnt << 1 << 0 << 1 << QString()
            << QStringList{u"Parameter geändert|AktivitaetTyp: „AEDL“ → „ATL“|admin|1"_s};
        QTest::newRow("all three, each on its line")
            << gewohnt << 2 << 1 << 0 << u"Bewohner"_s
            << QStringList{u"Parameter geändert|AktivitaetTyp: „AEDL“ → „GBD“\n"
                           "AbteilungenAnzeigen: „ja“ → „nein“\n"
                           "PlatzHalterErsetzenMit: „$NAME“ → „Bewohner“|admin|1"_s};
        // The old unknown value is logged against the empty text that replaces it.
        QTest::newRow("unknown model saved as empty text")
            << QStringList{u"xyz"_s, u"ja"_s, u"$NAME"_s} << -1 << 0 << 1 << QString()
            << QStringList{u"Parameter geändert|AktivitaetTyp: „xyz“ → „“|admin|1"_s};
        // ATL is chosen for a model row that does not exist: no row is created and nothing is
        // logged; the placeholder stays "$NAME".
        QTest::newRow("missing rows are neither written nor logged")
            << QStringList{fehlt, fehlt, u"$NAME"_s} << 1 << 0 << 1 << QString() << QStringList();
    }

    void speichern_protokolliertJedeAenderungMitAltemUndNeuemWert()
    {
        QFETCH(QStringList, vorher);
        QFETCH(int, typItem);
        QFETCH(int, abtItem);
        QFETCH(int, platzItem);
        QFETCH(QString, getippt);
        QFETCH(QStringList, eintraege);
        setzenAlle(vorher);

        TParameterForm *form = oeffnen();
        // -1 clicks nothing, so the model group keeps its empty selection.
        if (typItem >= 0)
            klicken(form->VandrelTypenGruppe->item(typItem));
        klicken(form->AbteilungenAnzeigenGruppe->item(abtItem));
        klicken(form->PlatzhalterErsetzenGruppe->item(platzItem));
        if (platzItem == 0)
            QTest::keyClicks(form->PlatzhalterFreiTextEdit, getippt);
        klicken(form->SpeichernBtn);

        QCOMPARE(Protokollzeilen(*u->db.care, true), eintraege);
        aufraeumen();
        QCOMPARE(ParameterForm, nullptr);
    }

    // Only the administration sets parameters: the window does not open for
    // anyone else, and one left open stores nothing for the next user.
    void rollen_nurVerwaltungOeffnetUndSpeichert_data()
    {
        // Supplies the angemeldet, rolle and meldung columns fetched below.
        nurVerwaltungZeilen();
    }

    void rollen_nurVerwaltungOeffnetUndSpeichert()
    {
        QFETCH(bool, angemeldet);
        QFETCH(Rolle, rolle);
        QFETCH(QString, meldung);
        const QStringList vorher = alleGespeichert();
        TParameterForm *form = oeffnen();
        // A real change, so a refused save would otherwise have something to write.
        klicken(form->VandrelTypenGruppe->item(2));
        // The session changes after opening, so the role is checked when saving, not only when
        // opening.
        Sitzung::abmelden();
        if (angemeldet)
            Sitzung::anmelden(Benutzer{2, u"mschulz"_s, rolle});

        klicken(form->SpeichernBtn);
        QCOMPARE(u->messages.texts, QStringList{meldung});
        // Cleared, so cleanup's check for no messages holds.
        u->messages.texts.clear();
        QCOMPARE(alleGespeichert(), vorher);
        QCOMPARE(Protokollzeilen(*u->db.care), QStringList());
        // A refused save leaves the window open.
        QCOMPARE(ParameterForm, form);

        WindowRule::close(form);
        aufraeumen();
        try {
            // Must throw; QFAIL catches the case that a window opens.
            oeffnen();
            QFAIL("Das Fenster ging auf.");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), meldung);
        }
        QCOMPARE(ParameterForm, nullptr);
        QVERIFY(u->flaeche->subWindowList().isEmpty());
    }

    void freierText_bleibtBeimUmschalten_data()
    {
        QTest::addColumn<bool>("tastatur");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }

    void freierText_bleibtBeimUmschalten()
    {
        QFETCH(bool, tastatur);
        // Opens with the free-text button chosen and this text in the field.
        setzen(u"PlatzHalterErsetzenMit"_s, u"Bewohner"_s);
        TParameterForm *form = oeffnen();
        // Keyboard focus and arrow keys need the active window.
        QVERIFY(QTest::qWaitForWindowActive(&u->hauptfenster));
        QRadioButton *freierText = form->PlatzhalterErsetzenGruppe->item(0);
        QRadioButton *anredeUndName = form->PlatzhalterErsetzenGruppe->item(1);
        // Appended to the stored text: "Bewohner" plus "in" gives "Bewohnerin".
        QTest::keyClicks(form->PlatzhalterFreiTextEdit, u"in"_s);

        if (tastatur) {
            freierText->setFocus();
            // The down arrow moves the choice to the next button of the group, as a click would.
            QTest::keyClick(freierText, Qt::Key_Down);
        } else {
            klicken(anredeUndName);
        }
        QCOMPARE(form->PlatzhalterErsetzenGruppe->itemIndex(), 1);
        QVERIFY(!form->PlatzhalterFreiTextEdit->isVisible());

        if (tastatur)
            QTest::keyClick(anredeUndName, Qt::Key_Up);
        else
            klicken(freierText);
        QCOMPARE(form->PlatzhalterErsetzenGruppe->itemIndex(), 0);
        QVERIFY(form->PlatzhalterFreiTextEdit->isVisible());
        // The text typed before hiding the field is still there once it is shown again.
        QCOMPARE(form->PlatzhalterFreiTextEdit->text(), u"Bewohnerin"_s);

        klicken(form->SpeichernBtn);
        // Only the save, after both switches, stores the edited text.
        QCOMPARE(gespeichert(u"PlatzHalterErsetzenMit"_s), u"Bewohnerin"_s);
    }

    void schliessenOhneSpeichern_schreibtNichts()
    {
        const QStringList vorher = alleGespeichert();
        TParameterForm *form = oeffnen();
        QSignalSpy gespeichertSpy(form, &TParameterForm::gespeichert);
        klicken(form->VandrelTypenGruppe->item(2));
        klicken(form->AbteilungenAnzeigenGruppe->item(1));
        klicken(form->PlatzhalterErsetzenGruppe->item(0));
        QTest::keyClicks(form->PlatzhalterFreiTextEdit, u"Gast"_s);

        // Closes the MDI frame, as the user's close button does, instead of saving.
        form->parentWidget()->close();
        aufraeumen();
        QCOMPARE(ParameterForm, nullptr);
        QVERIFY(gespeichertSpy.isEmpty());
        QCOMPARE(alleGespeichert(), vorher);
    }

    void speicherFehler_laesstFensterOffenUndNichtsGeschrieben()
    {
        // The database refuses to store the department parameter.
        const QStringList sperre =
            TestBackends::onServer()
                ? QStringList{u"create function gesperrt() returns trigger language plpgsql as "
                              "$$ begin raise exception 'gesperrt'; end $$"_s,
                              u"create trigger gesperrt before update on tbl_parameter for each row "
                              "when (new.param_name = 'AbteilungenAnzeigen') execute function gesperrt()"_s}
                : QStringList{u"create trigger gesperrt before update on tbl_parameter "
                              "when new.param_name = 'AbteilungenAnzeigen' "
                              "begin select raise(abort, 'gesperrt'); end"_s};
        // Straight to the engine: the function body holds a ";".
        for (const QString &sql : sperre) {
            QSqlQuery q(u->db.care->database());
            // Stops the test with the engine's error when the trigger cannot be set up.
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        }
        TParameterForm *form = oeffnen();
        QSignalSpy gespeichertSpy(form, &TParameterForm::gespeichert);
        // ATL differs from the stored AEDL, so the model row has a real change to write before the
        // department row is refused.
        klicken(form->VandrelTypenGruppe->item(1));
        klicken(form->AbteilungenAnzeigenGruppe->item(1));
        klicken(form->PlatzhalterErsetzenGruppe->item(0));

        // Taken after the clicks: choosing buttons alone writes nothing.
        const QStringList vorher = alleGespeichert();
        // Called directly rather than through a click, so the Exception reaches the macro.
        QVERIFY_THROWS_EXCEPTION(Exception, form->SpeichernBtnClick());
        // The model written before the refused row is taken back with it,
        // and no entry tells of a change that was not stored.
        QCOMPARE(alleGespeichert(), vorher);
        QCOMPARE(Protokollzeilen(*u->db.care), QStringList());
        // Proves the stored model is still AEDL, not the ATL that was written and then taken back.
        QCOMPARE(vorher.first(), u"AEDL"_s);
        QVERIFY(!DatenModul->qry_parameter->isOpen());
        aufraeumen();
        // After a failed save the window remains open and gespeichert is never emitted.
        QCOMPARE(ParameterForm, form);
        QVERIFY(form->isVisible());
        QVERIFY(gespeichertSpy.isEmpty());
        WindowRule::close(form);
    }

    void ladeFehler_oeffnetKeinFenster()
    {
        // Without the table, loading the parameters fails when the window opens.
        TestDatabases::run(*u->db.care, u"drop table tbl_parameter"_s);
        // Opening throws, and neither the global nor a subwindow is left behind.
        QVERIFY_THROWS_EXCEPTION(Exception, oeffnen());
        QCOMPARE(ParameterForm, nullptr);
        QVERIFY(u->flaeche->subWindowList().isEmpty());
    }
};

QTEST_MAIN(tst_Parameter)
#include "tst_parameter.moc"
