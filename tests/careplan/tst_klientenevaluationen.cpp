/*
 * Exercises the client evaluations window against test databases. Each test gets a fresh
 * CarePlanFixture seeded with four catalogue evaluations, and cleanup destroys the window before
 * the fixture. Helpers find the window's widgets by object name through Bedienung and drive them
 * as a user would, while RecordingMessages collects the messages the window raises. Stored rows
 * and grid rows are both rendered as "position:catalogue id:text", so the care database and the
 * window's list can be compared with one QCOMPARE. initTestCase_data makes every test run once per
 * row that TestBackends::addRows adds.
 */
#include "Eintragbearbeitenfrm.h"
#include "Klientenevaluationenfrm.h"
#include "Sitzung.h"
#include "Standardzuordnungenfrm.h"
#include "planfenster.h"
#include "recordingmessages.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The window's messages are compared word for word against these constants, so any change to a
// message's wording must be made here too.
const QString keineEvaluation = u"Es ist noch keine Evaluation zum Hinzufügen vorhanden!\n\n"
                                "Bitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s;
const QString doppelt = u"Die ausgewählte Evaluation gibt es in der Liste für diesen Klienten schon!"_s;
const QString leererEintrag = u"Ein leerer Eintrag kann NICHT zur Liste hinzugefügt werden !?!\n\n"
                              "Bitte korrigieren und erneut versuchen ..."_s;
const QString keinKlient = u"Es ist kein Klient ausgewählt!\n\n"
                           "Bitte erst einen Klienten anzeigen und auswählen und erneut versuchen ..."_s;

// Catalogue evaluations: three of the first group of the care model ("Sich
// pflegen"), one of "Kommunizieren", none of "Sich bewegen".
const QString evaluationen =
    u"INSERT INTO tbl_evaluationen (eval_id, eval_aktivitaet, eval_bezeichnung) VALUES "
    "(1, 4, '$ trinkt zu wenig, $ isst zu wenig.'), (2, 4, 'Haut ist intakt.'), (3, 4, 'Duscht mit Hilfe.'), "
    "(4, 1, 'Hört mit Hörgerät besser.')"_s;

// Builds a ScriptedDialogs step that treats the intercepted dialog as the entry editor. It types
// the given text, clicks save and returns the dialog's result as the step's outcome.
ScriptedDialogs::Step speichern(const QString &text)
{
    return [text](QDialog *dialog) {
        auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
        editor->EintragEdit->setText(text);
        editor->SpeichernBtn->click();
        return editor->result();
    };
}

} // namespace

class tst_KlientenEvaluationen : public QObject
{
    Q_OBJECT

private:
    // Owns the test databases for one test. db points into it and is only valid between init and
    // cleanup.
    std::unique_ptr<CarePlanFixture> fixture;
    TestDatabases *db = nullptr;
    // A member that lives across tests, so init clears its texts before each one.
    RecordingMessages messages;
    // Reset before the fixture in cleanup, so the window never outlives the databases it was
    // given.
    std::unique_ptr<TKlientenEvaluationenForm> form;

    // The window for Frau Lindner (client 1) or another client of the fixture.
    void oeffnen(qint64 klient = 1, const QString &anrede = u"Frau Lindner"_s,
                 const QString &bezeichnung = u"Frau Hedwig Lindner"_s)
    {
        // Opening again replaces any earlier window. The salutation passed to KlientAnzeigen is
        // what "$" becomes in the pick list (see the first test), and the full name fills the
        // client label.
        form = std::make_unique<TKlientenEvaluationenForm>(db->care.get(), db->catalogue.get(), klient);
        form->KlientAnzeigen(klient, anrede, bezeichnung);
        form->show();
    }
    // Finds a child of the current window by object name.
    template <typename T>
    T *teil(const QString &name) const { return Bedienung::teil<T>(form.get(), name); }
    DbLookupCombo *gruppen() const { return teil<DbLookupCombo>(u"AktivitaetenGruppenCombo"_s); }
    DbLookupCombo *auswahl() const { return teil<DbLookupCombo>(u"EvaluationenCombo"_s); }
    DbGrid *liste() const { return teil<DbGrid>(u"EvaluationenGrid"_s); }
    QPushButton *hinzufuegenBtn() const { return teil<QPushButton>(u"EvaluationHinzufuegenBtn"_s); }
    QLineEdit *neuEdit() const { return teil<QLineEdit>(u"EvaluationNeuEdit"_s); }

    // Selects the activity group by its aktivitaet_id rather than its row. With the seed data,
    // group 4 holds evaluations 1–3, group 1 holds evaluation 4, and group 2 holds none.
    void gruppe(qint64 id) { Bedienung::waehle(gruppen(), Bedienung::zeileMitSchluessel(gruppen(), u"aktivitaet_id"_s, id)); }
    void evaluationWaehlen(DbLookupCombo *box, qint64 evalId)
    {
        Bedienung::waehle(box, Bedienung::zeileMitSchluessel(box, u"eval_id"_s, evalId));
    }
    // Every catalogue add in these tests goes through here: pick by eval_id, then click the add
    // button.
    void hinzufuegen(qint64 evalId)
    {
        evaluationWaehlen(auswahl(), evalId);
        QTest::mouseClick(hinzufuegenBtn(), Qt::LeftButton);
    }
    // Types the text and presses the button that adds an own formulation.
    void eigeneFormulierung(const QString &text)
    {
        Bedienung::tippe(neuEdit(), text);
        QTest::mouseClick(teil<QPushButton>(u"EvaluationNeuBtn"_s), Qt::LeftButton);
    }
    // Clicks a row of the client's list, as a person does before the pop-up.
    void zeileWaehlen(int row) { Bedienung::klickeZeile(liste(), row); }
    // The stored evaluations of a client in a group: "position:catalogue id:text".
    QStringList gespeichert(qint64 klient, qint64 gruppe = 4)
    {
        // Reads straight from the care database, filtered by client and group (default 4, the
        // group the window opens on). Ordering by position makes gaps left by removals visible.
        QSqlQuery q(db->care->database());
        q.exec(u"select klienteval_eval_pos, klienteval_eval_id, klienteval_eval_bezeichnung "
               "from tbl_klienten_evaluationen where klienteval_klient_id = %1 and "
               "klienteval_aktivitaeten_gruppe = %2 order by klienteval_eval_pos"_s.arg(klient).arg(gruppe));
        QStringList result;
        while (q.next())
            result << u"%1:%2:%3"_s.arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return result;
    }
    // What the window's list shows, in the same form.
    QStringList angezeigt()
    {
        QStringList result;
        // The text column decides how many rows there are. Each row's position and catalogue id
        // are read from the grid, giving the same form as gespeichert.
        const QStringList texte = Bedienung::spalte(liste(), u"klienteval_eval_bezeichnung"_s);
        for (int row = 0; row < texte.size(); ++row)
            result << u"%1:%2:%3"_s.arg(Bedienung::wert(liste(), row, u"klienteval_eval_pos"_s).toString(),
                                        Bedienung::wert(liste(), row, u"klienteval_eval_id"_s).toString(), texte[row]);
        return result;
    }
    // Returns a single value from the catalogue database.
    QVariant katalog(const QString &sql) { return TestDatabases::scalar(*db->catalogue, sql); }

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        // A fresh fixture per test keeps rows written by one test out of the next.
        fixture = std::make_unique<CarePlanFixture>();
        db = &fixture->db;
        TestDatabases::run(*db->catalogue, evaluationen);
        TestDatabases::followKeys(*db->catalogue, {u"tbl_evaluationen"_s});
        messages.texts.clear();
    }
    void cleanup()
    {
        // The window is released first because it holds the fixture's database connections.
        form.reset();
        fixture.reset();
    }

    void opensOnTheFirstGroupWithItsCatalogue()
    {
        oeffnen();
        QCOMPARE(form->windowTitle(), u"Vandrel - Klienten-Evaluationen"_s);
        QCOMPARE(teil<QLabel>(u"TypLabel"_s)->text(), u"AEDL"_s);
        QCOMPARE(teil<QLabel>(u"KlientLabel"_s)->text(), u"Frau Hedwig Lindner"_s);
        QCOMPARE(gruppen()->shownText(), u"Sich pflegen"_s);
        QCOMPARE(teil<QGroupBox>(u"GroupBox1"_s)->title(), u" Evalutationen : "_s);
        // The pick list speaks of the client; its hint shows the whole text.
        QCOMPARE(auswahl()->shownText(), u"Frau Lindner trinkt zu wenig, Frau Lindner isst zu wenig."_s);
        QCOMPARE(auswahl()->toolTip(), auswahl()->shownText());
        QCOMPARE(liste()->model()->headerData(0, Qt::Horizontal).toString(), u"Evaluation"_s);
        // Every caption ending in ": " must have a buddy widget so its mnemonic leads to a field.
        // Label15 and Label1 are the only exceptions. The label's text becomes the failure
        // message.
        for (QLabel *label : form->findChildren<QLabel *>()) {
            if (label->text().endsWith(u": "_s) && label->objectName() != u"Label15"_s && label->objectName() != u"Label1"_s)
                QVERIFY2(label->buddy(), qPrintable(label->text()));
        }
    }

    // Adding twice is refused; removing leaves a gap and the next entry
    // goes after the last position.
    void duplicateRefusedAndPositionsKeepTheirGaps()
    {
        oeffnen();
        // Trace: the first add stores evaluation 1 at position 1, and the second add of the same
        // id is refused with doppelt and writes nothing.
        hinzufuegen(1);
        hinzufuegen(1);
        QCOMPARE(messages.texts, QStringList{doppelt});
        const QString ersteZeile = u"1:1:Frau Lindner trinkt zu wenig, Frau Lindner isst zu wenig."_s;
        QCOMPARE(gespeichert(1), QStringList{ersteZeile});
        QCOMPARE(angezeigt(), gespeichert(1));

        // Evaluations 2 and 3 take positions 2 and 3. Removing row 1, the position-2 entry, leaves
        // positions 1 and 3. Re-adding 2 then gets position 4, one past the last, not the free 2.
        hinzufuegen(2);
        hinzufuegen(3);
        zeileWaehlen(1);
        Bedienung::menuepunkt(liste(), u"Evaluation aus Liste entfernen"_s);
        QCOMPARE(gespeichert(1), (QStringList{ersteZeile, u"3:3:Duscht mit Hilfe."_s}));
        hinzufuegen(2);
        QCOMPARE(gespeichert(1), (QStringList{ersteZeile, u"3:3:Duscht mit Hilfe."_s, u"4:2:Haut ist intakt."_s}));
        QCOMPARE(angezeigt(), gespeichert(1));
        // Across the whole sequence only the single duplicate message was raised.
        QCOMPARE(messages.texts.size(), 1);
    }

    // A group without catalogue evaluations leaves the box without text;
    // the key the box still holds from the other group is no choice.
    void groupWithoutEvaluationsOffersNothingToAdd()
    {
        oeffnen();
        // The combo keeps key 1 from group 4 but shows nothing. Add must treat that as no choice,
        // so keineEvaluation appears and neither group gets a row.
        gruppe(2);
        QCOMPARE(auswahl()->keyValue().toLongLong(), 1);
        QCOMPARE(auswahl()->shownText(), QString());
        QTest::mouseClick(hinzufuegenBtn(), Qt::LeftButton);
        QCOMPARE(messages.texts, QStringList{keineEvaluation});
        QCOMPARE(gespeichert(1, 2), QStringList());
        QCOMPARE(gespeichert(1, 4), QStringList());
        // Back in a group with evaluations, its first one is chosen, also
        // when the group is chosen again after another evaluation.
        gruppe(4);
        // Choosing evaluation 3 and then reselecting group 4 must reset the choice to the group's
        // first evaluation, 1. Group 1 then offers its only evaluation, 4.
        evaluationWaehlen(auswahl(), 3);
        gruppe(4);
        QCOMPARE(auswahl()->keyValue().toLongLong(), 1);
        gruppe(1);
        QCOMPARE(auswahl()->keyValue().toLongLong(), 4);
        hinzufuegen(4);
        QCOMPARE(gespeichert(1, 1), QStringList{u"1:4:Hört mit Hörgerät besser."_s});
    }

    // Three settings of the PlatzHalterErsetzenMit parameter. '$NAME' yields the salutation, other
    // text is used as it stands, and with no row "$" becomes empty, leaving a double blank before
    // "isst".
    void placeholderIsReplacedInTheClientsCopy_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("kopie");
        QTest::newRow("$NAME") << u"update tbl_parameter set param_wert_1 = '$NAME' where param_name = 'PlatzHalterErsetzenMit'"_s
                               << u"Frau Lindner trinkt zu wenig, Frau Lindner isst zu wenig."_s;
        QTest::newRow("free text") << u"update tbl_parameter set param_wert_1 = 'Bewohner' where param_name = 'PlatzHalterErsetzenMit'"_s
                                   << u"Bewohner trinkt zu wenig, Bewohner isst zu wenig."_s;
        QTest::newRow("no parameter row") << u"delete from tbl_parameter where param_name = 'PlatzHalterErsetzenMit'"_s
                                          << u" trinkt zu wenig,  isst zu wenig."_s;
    }

    void placeholderIsReplacedInTheClientsCopy()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, kopie);
        // The parameter is changed before the window opens.
        TestDatabases::run(*db->care, parameter);
        oeffnen();
        hinzufuegen(1);
        // The client's copy gets the replacement while the catalogue row keeps "$".
        QCOMPARE(gespeichert(1), QStringList{u"1:1:"_s + kopie});
        // The catalogue keeps its placeholder.
        QCOMPARE(katalog(u"select eval_bezeichnung from tbl_evaluationen where eval_id = 1"_s).toString(),
                 u"$ trinkt zu wenig, $ isst zu wenig."_s);
    }

    // An own formulation joins the catalogue of the group, with "$", and the
    // client's list, for him; afterwards every client is offered it.
    void ownFormulationJoinsTheCatalogueForEveryClient()
    {
        oeffnen();
        // The own formulation is stored in the catalogue under group 4 with "$" intact. The
        // client's copy gets the salutation, the window's choice moves to the new id (the highest
        // eval_id), and the edit field is cleared.
        eigeneFormulierung(u"$ schlaeft durch."_s);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        const qint64 neu = katalog(u"select max(eval_id) from tbl_evaluationen"_s).toLongLong();
        QCOMPARE(katalog(u"select eval_aktivitaet || ':' || eval_bezeichnung from tbl_evaluationen where eval_id = %1"_s.arg(neu))
                     .toString(),
                 u"4:$ schlaeft durch."_s);
        QCOMPARE(gespeichert(1), QStringList{u"1:%1:Frau Lindner schlaeft durch."_s.arg(neu)});
        QCOMPARE(auswahl()->keyValue().toLongLong(), neu);
        QCOMPARE(neuEdit()->text(), QString());

        // The same window is turned to client 2. The new catalogue entry is offered to this client
        // too, with "$" now reading "Herr Brandt".
        form->KlientAnzeigen(2, u"Herr Brandt"_s, u"Herr Walter Brandt"_s);
        evaluationWaehlen(auswahl(), neu);
        QCOMPARE(auswahl()->shownText(), u"Herr Brandt schlaeft durch."_s);
        QTest::mouseClick(hinzufuegenBtn(), Qt::LeftButton);
        QCOMPARE(gespeichert(2), QStringList{u"1:%1:Herr Brandt schlaeft durch."_s.arg(neu)});
    }

    // What is refused writes nothing to either database.
    void refusalsWriteNothing_data()
    {
        // The client 0 rows stand for no client being selected. Each row names the one message
        // expected.
        QTest::addColumn<qint64>("klient");
        QTest::addColumn<bool>("eigene");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("empty own formulation") << qint64(1) << true << QString() << leererEintrag;
        QTest::newRow("own formulation without client") << qint64(0) << true << u"Schlaeft durch."_s << keinKlient;
        QTest::newRow("catalogue evaluation without client") << qint64(0) << false << QString() << keinKlient;
    }

    void refusalsWriteNothing()
    {
        QFETCH(qint64, klient);
        QFETCH(bool, eigene);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        // A blank salutation and name, as for a row without a client.
        oeffnen(klient, u" "_s, u"  "_s);
        if (eigene)
            eigeneFormulierung(text);
        else
            hinzufuegen(1);
        QCOMPARE(messages.texts, QStringList{meldung});
        QCOMPARE(TestDatabases::scalar(*db->care, u"select count(*) from tbl_klienten_evaluationen"_s).toInt(), 0);
        // The catalogue still holds only its four seeded rows.
        QCOMPARE(katalog(u"select count(*) from tbl_evaluationen"_s).toInt(), 4);
        // The typed text stays in the field so it can be corrected.
        QCOMPARE(neuEdit()->text(), text);
    }

    // Rewording changes the catalogue and this client's copy; other clients
    // keep theirs. A copy whose catalogue row is gone is reworded alone.
    void rewordingChangesTheCatalogueAndThisCopyOnly()
    {
        // Clients 1 and 2 each hold a copy of catalogue entry 2. Client 1 also holds a copy with
        // id 77, which has no catalogue row.
        TestDatabases::run(*db->care,
                           u"INSERT INTO tbl_klienten_evaluationen (klienteval_klient_id, klienteval_eval_id, "
                           "klienteval_aktivitaeten_gruppe, klienteval_eval_pos, klienteval_eval_bezeichnung) VALUES "
                           "(2, 2, 4, 1, 'Haut ist intakt.'), (1, 2, 4, 1, 'Haut ist intakt.'), "
                           "(1, 77, 4, 2, 'Aus einem alten Katalog.')"_s);
        oeffnen();
        ScriptedDialogs dialogs;
        // The two steps are used in order by the two editor dialogs that follow.
        dialogs.steps << speichern(u"Haut von $ ist intakt."_s) << speichern(u"Neu gefasst."_s);
        // Row 0 is the copy of entry 2 at position 1, and row 1 is the id-77 copy.
        zeileWaehlen(0);
        Bedienung::menuepunkt(liste(), u"Evaluationstext bearbeiten"_s);
        zeileWaehlen(1);
        Bedienung::menuepunkt(liste(), u"Evaluationstext bearbeiten"_s);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        QCOMPARE(dialogs.shown.size(), 2);
        // The editor opens above this window, which stays on top itself.
        QVERIFY(EintragBearbeitenForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(katalog(u"select eval_bezeichnung from tbl_evaluationen where eval_id = 2"_s).toString(),
                 u"Haut von $ ist intakt."_s);
        // The catalogue keeps "$" while client 1's copy gets the salutation. The id-77 copy is
        // reworded without a catalogue row being created (the count stays 4), and client 2's copy
        // is untouched.
        QCOMPARE(gespeichert(1), (QStringList{u"1:2:Haut von Frau Lindner ist intakt."_s, u"2:77:Neu gefasst."_s}));
        QCOMPARE(gespeichert(2), QStringList{u"1:2:Haut ist intakt."_s});
        QCOMPARE(katalog(u"select count(*) from tbl_evaluationen"_s).toInt(), 4);
        QCOMPARE(angezeigt(), gespeichert(1));
    }

    // The care-planning window opens one evaluations window, turns it to
    // its current client on the next press, and takes it along when it goes,
    // as it does with the standard assignments.
    void planningWindowOpensAndRetargetsOneWindow()
    {
        // Makes "$" read as the salutation, so client 2's copy below reads "Herr Brandt".
        TestDatabases::run(*db->care, u"update tbl_parameter set param_wert_1 = '$NAME' where param_name = 'PlatzHalterErsetzenMit'"_s);
        // The care management's planning window also offers the standard assignments.
        Sitzung::anmelden({1, u"admin"_s, Rolle::Pflegeleitung});
        // Logs out when the test leaves scope, including when a failing QCOMPARE returns early.
        const auto abmelden = qScopeGuard([] { Sitzung::abmelden(); });
        auto planung = std::make_unique<PlanFenster>(*db);
        planung->klientWaehlen(1);
        QTest::mouseClick(planung->knopf(u"EvaluationenBearbeitenBtn"_s), Qt::LeftButton);
        // A QPointer becomes null when the window is destroyed, which lets the end of the test see
        // the window go with the planning window.
        QPointer<TKlientenEvaluationenForm> fenster = KlientenEvaluationenForm;
        QVERIFY(fenster);
        QVERIFY(fenster->isVisible());
        QVERIFY(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(fenster->size(), QSize(550, 793));
        auto *fensterAuswahl = Bedienung::teil<DbLookupCombo>(fenster, u"EvaluationenCombo"_s);
        auto *fensterHinzufuegen = Bedienung::teil<QPushButton>(fenster, u"EvaluationHinzufuegenBtn"_s);
        QCOMPARE(Bedienung::teil<QLabel>(fenster, u"KlientLabel"_s)->text(), u"Frau Hedwig Lindner"_s);
        evaluationWaehlen(fensterAuswahl, 2);
        QTest::mouseClick(fensterHinzufuegen, Qt::LeftButton);

        // The second press must reuse the same window, now labelled for client 2 and with an empty
        // list.
        planung->klientWaehlen(2);
        QTest::mouseClick(planung->knopf(u"EvaluationenBearbeitenBtn"_s), Qt::LeftButton);
        QCOMPARE(KlientenEvaluationenForm, fenster.data());
        QCOMPARE(Bedienung::teil<QLabel>(fenster, u"KlientLabel"_s)->text(), u"Herr Walter Brandt"_s);
        QCOMPARE(Bedienung::teil<DbGrid>(fenster, u"EvaluationenGrid"_s)->model()->rowCount(), 0);
        evaluationWaehlen(fensterAuswahl, 1);
        QTest::mouseClick(fensterHinzufuegen, Qt::LeftButton);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        // Client 1's catalogue entry 2 has no "$", so its copy is unchanged. Client 2's copy of
        // entry 1 gets his salutation.
        QCOMPARE(gespeichert(1), QStringList{u"1:2:Haut ist intakt."_s});
        QCOMPARE(gespeichert(2), QStringList{u"1:1:Herr Brandt trinkt zu wenig, Herr Brandt isst zu wenig."_s});

        // The standard assignments are one window too, and go with it as well.
        QTest::mouseClick(planung->knopf(u"Button3"_s), Qt::LeftButton);
        // The second press on Button3 must leave the same window in place.
        QPointer<TStandardZuordnungenForm> standards = StandardZuordnungenForm;
        QVERIFY(standards && standards->isVisible());
        QVERIFY(standards->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTest::mouseClick(planung->knopf(u"Button3"_s), Qt::LeftButton);
        QCOMPARE(StandardZuordnungenForm, standards.data());

        // Destroying the planning window must destroy both windows and reset both global pointers
        // to null.
        planung.reset();
        QVERIFY(!fenster);
        QCOMPARE(KlientenEvaluationenForm, nullptr);
        QVERIFY(!standards);
        QCOMPARE(StandardZuordnungenForm, nullptr);
    }

    // With no client listed the window opens for client 0 and refuses to add.
    void withoutClientTheWindowOpensForNobody()
    {
        auto planung = std::make_unique<PlanFenster>(*db);
        // The search matches nobody, so no client row is current when the button is pressed.
        planung->suchen(u"Niemand"_s);
        QCOMPARE(planung->klienten()->model()->rowCount(), 0);
        QTest::mouseClick(planung->knopf(u"EvaluationenBearbeitenBtn"_s), Qt::LeftButton);
        QVERIFY(KlientenEvaluationenForm);
        // Nobody is named, and "$" stands for a single blank.
        QCOMPARE(Bedienung::teil<QLabel>(KlientenEvaluationenForm, u"KlientLabel"_s)->text(), u"  "_s);
        QCOMPARE(Bedienung::teil<DbLookupCombo>(KlientenEvaluationenForm, u"EvaluationenCombo"_s)->shownText(),
                 u"  trinkt zu wenig,   isst zu wenig."_s);
        QTest::mouseClick(Bedienung::teil<QPushButton>(KlientenEvaluationenForm, u"EvaluationHinzufuegenBtn"_s),
                          Qt::LeftButton);
        // Add is refused with keinKlient and the care database stays empty.
        QCOMPARE(messages.texts, QStringList{keinKlient});
        QCOMPARE(TestDatabases::scalar(*db->care, u"select count(*) from tbl_klienten_evaluationen"_s).toInt(), 0);
    }
};

QTEST_MAIN(tst_KlientenEvaluationen)
#include "tst_klientenevaluationen.moc"
