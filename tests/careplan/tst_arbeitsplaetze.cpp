/*
 * Checks that the care-planning and evaluations windows cope with a second workstation that writes
 * to the same databases after the window has read its lists but before it makes its own change.
 * Each test gets a fresh CarePlanFixture in init(), drops it in cleanup(), and runs once for each
 * row that TestBackends::addRows() adds. An Arbeitsplatz on the same TestDatabases plays the other
 * workstation, writing either by direct SQL or through its own TKlientenVandrelForm.
 * RecordingMessages collects the messages shown to the user, ScriptedDialogs drives the modal
 * entry editor, and QSignalSpy records status texts. The checks compare what the window shows with
 * what is stored and require positions without gaps or clashes.
 */
#include "Eintragbearbeitenfrm.h"
#include "Klientenevaluationenfrm.h"
#include "planfenster.h"
#include "recordingmessages.h"
#include "scripteddialogs.h"

using namespace Qt::StringLiterals;

namespace {

// Catalogue evaluations of "Sich pflegen" (group 4) for the evaluations window.
const QString evaluationen = u"INSERT INTO tbl_evaluationen (eval_id, eval_aktivitaet, eval_bezeichnung) VALUES "
                             "(1, 4, '$ trinkt genug.'), (2, 4, 'Haut ist intakt.'), (3, 4, 'Duscht mit Hilfe.')"_s;

// Whether the positions of a list are 1 to its length, each once.
bool lueckenlos(const QStringList &positionen)
{
    // Returns false at the first position that differs from its 1-based index. For example,
    // {"1","3"} fails at i = 1 because "3" is not "2". An empty list passes.
    for (int i = 0; i < positionen.size(); ++i)
        if (positionen[i] != QString::number(i + 1))
            return false;
    return true;
}

// Turns each emission the spy recorded into the text of its first argument, in emission order. It
// is used for Statusmeldung, where an empty result means no status was reported.
QStringList texte(const QSignalSpy &spy)
{
    QStringList ergebnis;
    for (const QList<QVariant> &argumente : spy)
        ergebnis << argumente.at(0).toString();
    return ergebnis;
}

} // namespace

// Two workstations on one pair of databases: the other one writes between
// this window's reading of its lists and its own change.
class tst_Arbeitsplaetze : public QObject
{
    Q_OBJECT

private:
    // The fixture owns the databases. db points into it, so it is valid only from init() until
    // cleanup() resets the fixture.
    std::unique_ptr<CarePlanFixture> fixture;
    TestDatabases *db = nullptr;

private slots:
    // Each test function runs once per backend row, so the position and refusal logic is checked
    // on every database the rows name.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        // A new fixture per test means the other workstation's writes from one test never reach
        // the next.
        fixture = std::make_unique<CarePlanFixture>();
        db = &fixture->db;
    }

    void cleanup() { fixture.reset(); }

    // Client 1 holds problem 1 in "Kommunizieren"; the other workstation
    // appends an entry of the kind to the same list meanwhile.
    void add_takesNextPositionFromDatabaseAndShowsTheOtherWorkstationsEntries_data()
    {
        // Columns: art is the entry kind as an int; eigene is the own formulation, where empty
        // means the pick list; anderswo is the SQL the other workstation runs; erwartet lists the
        // expected entries as "position:catalogue id:text".
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("eigene");
        QTest::addColumn<QStringList>("anderswo");
        QTest::addColumn<QStringList>("erwartet");
        // The other workstation stores problem 3 at position 2, the position the window would
        // derive from its stale list, which holds only position 1.
        const QString problem3 = u"insert into tbl_klienten_probleme (klientprob_klient_id, klientprob_problem_id, "
                                 "klientprob_aktivitaeten_gruppe, klientprob_problem_pos, klientprob_problem_bezeichnung) "
                                 "values (1, 3, 1, 2, 'Frau Lindner spricht undeutlich.')"_s;
        const QString ziel7 = u"insert into tbl_klienten_ziele (klientziele_klient_id, klientziele_ziel_id, "
                              "klientziele_aktivitaeten_gruppe, klientziele_ziel_pos, klientziele_ziel_bezeichnung) "
                              "values (1, 7, 1, 1, 'Haut ist sauber und intakt.')"_s;
        const QString ressource7 = u"insert into tbl_klienten_ressourcen (klientres_klient_id, klientres_ressource_id, "
                                   "klientres_aktivitaeten_gruppe, klientres_ressource_pos, klientres_ressource_bezeichnung) "
                                   "values (1, 7, 1, 1, 'Frau Lindner wäscht das Gesicht selbst.')"_s;
        const QString massnahme1 = u"insert into tbl_klienten_massnahmen (klientmas_klient_id, klientmas_massnahme_id, "
                                   "klientmas_aktivitaeten_gruppe, klientmas_massnahme_pos, klientmas_massnahme_bezeichnung) "
                                   "values (1, 1, 1, 1, 'Hörgerät morgens einsetzen.')"_s;
        const QString massnahme7 = u"insert into tbl_klienten_massnahmen (klientmas_klient_id, klientmas_massnahme_id, "
                                   "klientmas_aktivitaeten_gruppe, klientmas_massnahme_pos, klientmas_massnahme_bezeichnung) "
                                   "values (1, 7, 1, 1, 'Rücken waschen.')"_s;
        // The window's problem then has to go to position 3. That is only possible if the next
        // position is read from the database at the moment of adding.
        QTest::newRow("problem") << int(Problem) << QString() << QStringList{problem3}
                                 << QStringList{u"1:1:Frau Lindner hört schlecht."_s, u"2:3:Frau Lindner spricht undeutlich."_s,
                                                u"3:2:Hörgerät wird nicht getragen."_s};
        QTest::newRow("resource") << int(Ressource) << QString() << QStringList{ressource7}
                                  << QStringList{u"1:7:Frau Lindner wäscht das Gesicht selbst."_s,
                                                 u"2:1:Frau Lindner liest gern."_s};
        QTest::newRow("goal") << int(Ziel) << QString() << QStringList{ziel7}
                              << QStringList{u"1:7:Haut ist sauber und intakt."_s,
                                             u"2:1:Frau Lindner trägt das Hörgerät tagsüber."_s};
        QTest::newRow("measure") << int(Massnahme) << QString() << QStringList{massnahme7}
                                 << QStringList{u"1:7:Rücken waschen."_s, u"2:1:Hörgerät morgens einsetzen."_s};
        // Own formulations get their id when stored, so "*" stands for the id. The placeholder $
        // in the typed text shows replaced, just as in catalogue texts.
        QTest::newRow("own problem") << int(Problem) << u"$ friert."_s << QStringList{problem3}
                                     << QStringList{u"1:1:Frau Lindner hört schlecht."_s,
                                                    u"2:3:Frau Lindner spricht undeutlich."_s, u"3:*:Frau Lindner friert."_s};
        QTest::newRow("own measure") << int(Massnahme) << u"Decke bringen."_s << QStringList{massnahme7}
                                     << QStringList{u"1:7:Rücken waschen."_s, u"2:*:Decke bringen."_s};
        // The standard goals and measures of problem 2 follow the other
        // workstation's goal and measure; the goal it added is not added twice.
        QTest::newRow("standards of the problem") << int(Ziel) << QString() << QStringList{ziel7, massnahme1}
            << QStringList{u"1:7:Haut ist sauber und intakt."_s, u"2:1:Frau Lindner trägt das Hörgerät tagsüber."_s,
                           u"3:2:Verständigung ist gesichert."_s};
    }

    void add_takesNextPositionFromDatabaseAndShowsTheOtherWorkstationsEntries()
    {
        QFETCH(int, art);
        QFETCH(QString, eigene);
        QFETCH(QStringList, anderswo);
        QFETCH(QStringList, erwartet);
        // The standards case is recognised by its data tag rather than by a column, because it
        // needs extra checks after the common ones.
        const bool standards = QByteArray(QTest::currentDataTag()).startsWith("standards");
        RecordingMessages messages;
        // Group 1 is the group that all the inserts in the data rows use, so the window and the
        // other workstation work on the same lists.
        PlanFenster fenster(*db);
        fenster.gruppeWaehlen(1);
        // This is the state the window read before the other workstation writes; every later check
        // has to show the other entries as well.
        QCOMPARE(fenster.eintraege(Problem), QStringList{u"1:1:Frau Lindner hört schlecht."_s});

        // The other workstation writes through its own care connection, which leaves the window's
        // lists out of date when it acts.
        Arbeitsplatz anderer(*db);
        for (const QString &sql : anderswo)
            TestDatabases::run(anderer.care, sql);
        // The spy is attached after the window opens, so only status texts caused by the add below
        // are counted.
        QSignalSpy status(fenster.form.get(), &TKlientenVandrelForm::Statusmeldung);

        // Adding problem 2 also brings in its standard goals and measures. The goal the other
        // workstation already stored has to be skipped rather than duplicated.
        if (standards) {
            fenster.formulierungWaehlen(Problem, 2);
            fenster.hinzufuegen(Problem);
        } else if (eigene.isEmpty()) {
            // Problem 1, the first of the pick list, is held already.
            if (art == Problem)
                fenster.formulierungWaehlen(Problem, 2);
            fenster.hinzufuegen(Art(art));
        } else {
            fenster.eigeneFormulierung(Art(art), eigene);
        }
        // Any message here would mean the add was refused or failed. With a fresh position read
        // from the database, none is expected.
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        // Every kind is checked, not just the one added to, because a standards add writes goals
        // and measures too.
        for (Art a : {Problem, Ressource, Ziel, Massnahme}) {
            QCOMPARE(fenster.eintraege(a), fenster.gespeichert(a));
            QVERIFY2(lueckenlos(fenster.positionen(a)), qPrintable(fenster.positionen(a).join(u' ')));
        }
        QStringList gezeigt = fenster.eintraege(Art(art));
        QCOMPARE(gezeigt.size(), erwartet.size());
        // Where a row expects "*", the shown id is replaced with "*". section(':', 2) keeps the
        // whole rest, so colons inside the text survive.
        for (int i = 0; i < gezeigt.size(); ++i)
            if (erwartet[i].section(u':', 1, 1) == u"*"_s)
                gezeigt[i] = gezeigt[i].section(u':', 0, 0) + u":*:"_s + gezeigt[i].section(u':', 2);
        QCOMPARE(gezeigt, erwartet);
        // The measures include the standard ones placed after the entries already stored. A single
        // status text counts what was taken over and the one goal that was already present.
        if (standards) {
            QCOMPARE(fenster.eintraege(Massnahme),
                     QStringList({u"1:1:Hörgerät morgens einsetzen."_s, u"2:2:Langsam und deutlich mit Frau Lindner sprechen."_s,
                                  u"3:7:Rücken waschen."_s}));
            QCOMPARE(texte(status),
                     QStringList{u"Problem mit 2 Zielen und 2 Maßnahmen übernommen, 1 Ziel war schon vorhanden."_s});
        }
    }

    // Both workstations add to the same list through the window, one after
    // the other, each from lists read before the other's add.
    void twoWindows_addToOneListWithoutSharingAPosition()
    {
        // Two real windows take turns adding. Each one computes its addition from lists read
        // before the other's add.
        RecordingMessages messages;
        PlanFenster hier(*db);
        Arbeitsplatz anderer(*db);
        // The other workstation's window uses its own connections, a user function returning 2 and
        // a screen height of 1024.
        TKlientenVandrelForm dort(&anderer.care, &anderer.catalogue, [] { return 2; }, 1024);
        dort.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dort));
        // Both show client 1 in "Sich pflegen": problems at 1 and 3.
        QCOMPARE(hier.positionen(Problem), QStringList({u"1"_s, u"3"_s}));
        hier.formulierungWaehlen(Problem, 9);
        hier.hinzufuegen(Problem);
        // The resource button is looked up before the other window adds its problem, so the click
        // below uses the button found here.
        auto *ressourceDort = Bedienung::teil<QPushButton>(&dort, eintragsArten()[Ressource].hinzufuegenBtn);
        Bedienung::tippe(Bedienung::teil<QLineEdit>(&dort, eintragsArten()[Problem].neuEdit), u"$ friert."_s);
        QTest::mouseClick(Bedienung::teil<QPushButton>(&dort, eintragsArten()[Problem].neuBtn), Qt::LeftButton);
        // The other window stores its resource first. When this window then adds the same resource
        // from its stale list, the add has to be refused.
        QTest::mouseClick(ressourceDort, Qt::LeftButton);
        hier.hinzufuegen(Ressource);
        // Exactly one message is expected: the "already present" text for resources. Neither
        // problem add may produce a message.
        QVERIFY2(messages.texts.size() == 1, qPrintable(messages.texts.join(u'\n')));
        QCOMPARE(messages.texts[0], eintragsArten()[Ressource].schonVorhanden);
        QStringList positionen;
        // This window's problem took position 4 and the other's own problem took 5, so neither
        // reused a position the other held.
        for (const QString &e : hier.gespeichert(Problem, 1, 4))
            positionen << e.section(u':', 0, 0);
        QCOMPARE(positionen, QStringList({u"1"_s, u"3"_s, u"4"_s, u"5"_s}));
        // The refused resource shows the one the other workstation stored.
        QCOMPARE(hier.eintraege(Ressource), hier.gespeichert(Ressource));
        QCOMPARE(hier.eintraege(Ressource).size(), 1);
    }

    // Rewording an entry while the other workstation changed its catalogue
    // text or the entry itself: nothing is written, the user is told, and
    // the lists show what is stored.
    void reword_refusedWhenCatalogueOrEntryChangedMeanwhile_data()
    {
        // katalog true means the other workstation changes the catalogue text. False means it
        // changes the client's stored entry.
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("katalog");
        QTest::newRow("problem, catalogue text changed") << int(Problem) << true;
        QTest::newRow("problem, entry changed") << int(Problem) << false;
        QTest::newRow("goal, catalogue text changed") << int(Ziel) << true;
        QTest::newRow("goal, entry changed") << int(Ziel) << false;
    }

    void reword_refusedWhenCatalogueOrEntryChangedMeanwhile()
    {
        QFETCH(int, art);
        QFETCH(bool, katalog);
        // namen supplies the table and column names for the kind, so the same SQL serves problems
        // and goals.
        const EintragsArt &namen = eintragsArten()[art];
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        PlanFenster fenster(*db);
        // Row 0 is selected first. Its catalogue id identifies both the catalogue row and the
        // client's entry that the other workstation changes.
        fenster.zeileWaehlen(Art(art), 0);
        const qint64 katalogId = Bedienung::wert(fenster.liste(Art(art)), 0, namen.katalogId).toLongLong();
        Arbeitsplatz anderer(*db);
        const QString katalogTabelle = art == Problem ? u"tbl_probleme"_s : u"tbl_ziele"_s;
        const QString andererText = u"$ anders gefasst."_s;
        // This step runs when the editor dialog is shown. The other workstation writes first, then
        // the editor saves its own text, so the change happens between reading and writing.
        dialogs.steps << [&](QDialog *dialog) {
            auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
            // While the editor is open, the other workstation writes.
            if (katalog)
                TestDatabases::run(anderer.catalogue, u"update %1 set %2 = '%3' where %4 = %5"_s.arg(
                    katalogTabelle, namen.katalogText, andererText, namen.katalogKey, QString::number(katalogId)));
            else
                TestDatabases::run(anderer.care, u"update %1 set %2 = 'Anderswo gefasst.' where %3 = %4 and %5 = 1"_s.arg(
                    PlanFenster::tabelle(Art(art)), namen.text, namen.katalogId, QString::number(katalogId), namen.klientId));
            editor->EintragEdit->setText(u"$ hier gefasst."_s);
            editor->SpeichernBtn->click();
            return editor->result();
        };
        // The catalogue text is read before the edit, so the entry-changed rows can show that the
        // catalogue stayed as it was.
        const QString katalogVorher = TestDatabases::scalar(*db->catalogue, u"select %1 from %2 where %3 = %4"_s.arg(
            namen.katalogText, katalogTabelle, namen.katalogKey, QString::number(katalogId))).toString();
        QSignalSpy status(fenster.form.get(), &TKlientenVandrelForm::Statusmeldung);

        // The editor opens exactly once and its save is refused with one message naming the other
        // user's change.
        fenster.textBearbeiten(Art(art));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains(u"anderen Benutzer"_s) && messages.texts[0].contains(u"geändert"_s),
                 qPrintable(messages.texts[0]));
        // The catalogue holds the other workstation's text, or the text from before. "hier
        // gefasst" must not appear anywhere in what is stored.
        QCOMPARE(TestDatabases::scalar(*db->catalogue, u"select %1 from %2 where %3 = %4"_s.arg(
                     namen.katalogText, katalogTabelle, namen.katalogKey, QString::number(katalogId))).toString(),
                 katalog ? andererText : katalogVorher);
        QVERIFY(!fenster.gespeichert(Art(art)).join(u'|').contains(u"hier gefasst"_s));
        QCOMPARE(fenster.eintraege(Art(art)), fenster.gespeichert(Art(art)));
        // A refused reword reports no status text.
        QVERIFY(texte(status).isEmpty());
        // After the refusal the pick list shows the new catalogue text, with the placeholder
        // replaced.
        if (katalog)
            QCOMPARE(fenster.box(Art(art))->shownText(), u"Frau Lindner anders gefasst."_s);
    }

    // The evaluations window takes its next position from the database too.
    void evaluations_addAfterTheOtherWorkstationsEvaluation_data()
    {
        QTest::addColumn<QString>("eigene");
        QTest::newRow("from the catalogue") << QString();
        QTest::newRow("own formulation") << u"$ schläft durch."_s;
    }

    void evaluations_addAfterTheOtherWorkstationsEvaluation()
    {
        QFETCH(QString, eigene);
        // The catalogue evaluations are inserted here, because the shared fixture contains none.
        TestDatabases::run(*db->catalogue, evaluationen);
        TestDatabases::followKeys(*db->catalogue, {u"tbl_evaluationen"_s});
        RecordingMessages messages;
        TKlientenEvaluationenForm fenster(db->care.get(), db->catalogue.get(), 1);
        fenster.KlientAnzeigen(1, u"Frau Lindner"_s, u"Frau Hedwig Lindner"_s);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto *liste = Bedienung::teil<DbGrid>(&fenster, u"EvaluationenGrid"_s);
        // The window reads an empty list before the other workstation writes.
        QCOMPARE(liste->model()->rowCount(), 0);

        Arbeitsplatz anderer(*db);
        // The other workstation stores its evaluation at position 1. The window, still showing no
        // rows, has to place its own evaluation at position 2.
        TestDatabases::run(anderer.care, u"insert into tbl_klienten_evaluationen (klienteval_klient_id, klienteval_eval_id, "
                                         "klienteval_aktivitaeten_gruppe, klienteval_eval_pos, klienteval_eval_bezeichnung) "
                                         "values (1, 3, 4, 1, 'Duscht mit Hilfe.')"_s);
        if (eigene.isEmpty()) {
            QTest::mouseClick(Bedienung::teil<QPushButton>(&fenster, u"EvaluationHinzufuegenBtn"_s), Qt::LeftButton);
        } else {
            Bedienung::tippe(Bedienung::teil<QLineEdit>(&fenster, u"EvaluationNeuEdit"_s), eigene);
            QTest::mouseClick(Bedienung::teil<QPushButton>(&fenster, u"EvaluationNeuBtn"_s), Qt::LeftButton);
        }
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        // The list shows both evaluations in position order. The count of distinct positions below
        // proves that the two stored rows do not share one.
        QCOMPARE(Bedienung::spalte(liste, u"klienteval_eval_pos"_s), QStringList({u"1"_s, u"2"_s}));
        QCOMPARE(Bedienung::spalte(liste, u"klienteval_eval_bezeichnung"_s),
                 QStringList({u"Duscht mit Hilfe."_s,
                              eigene.isEmpty() ? u"Frau Lindner trinkt genug."_s : u"Frau Lindner schläft durch."_s}));
        QCOMPARE(TestDatabases::scalar(*db->care, u"select count(distinct klienteval_eval_pos) from tbl_klienten_evaluationen"_s)
                     .toInt(),
                 2);
    }

    // Rewording an evaluation whose catalogue text the other workstation
    // changed meanwhile writes nothing.
    void evaluations_rewordRefusedWhenChangedMeanwhile()
    {
        // The client already holds catalogue evaluation 2 at position 1, so there is an entry to
        // reword.
        TestDatabases::run(*db->catalogue, evaluationen);
        TestDatabases::run(*db->care, u"insert into tbl_klienten_evaluationen (klienteval_klient_id, klienteval_eval_id, "
                                      "klienteval_aktivitaeten_gruppe, klienteval_eval_pos, klienteval_eval_bezeichnung) "
                                      "values (1, 2, 4, 1, 'Haut ist intakt.')"_s);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        TKlientenEvaluationenForm fenster(db->care.get(), db->catalogue.get(), 1);
        fenster.KlientAnzeigen(1, u"Frau Lindner"_s, u"Frau Hedwig Lindner"_s);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto *liste = Bedienung::teil<DbGrid>(&fenster, u"EvaluationenGrid"_s);
        // The row must be selected before the context-menu item, because the editor works on the
        // selected evaluation.
        Bedienung::klickeZeile(liste, 0);
        Arbeitsplatz anderer(*db);
        dialogs.steps << [&](QDialog *dialog) {
            auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
            TestDatabases::run(anderer.catalogue,
                               u"update tbl_evaluationen set eval_bezeichnung = 'Haut ist heil.' where eval_id = 2"_s);
            editor->EintragEdit->setText(u"Haut von $ ist intakt."_s);
            editor->SpeichernBtn->click();
            return editor->result();
        };
        // The menu item opens the editor. The scripted step changes the catalogue text on the
        // other workstation and then saves.
        Bedienung::menuepunkt(liste, u"Evaluationstext bearbeiten"_s);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains(u"anderen Benutzer"_s), qPrintable(messages.texts[0]));
        // The catalogue keeps the other workstation's text and the list keeps the old entry text,
        // so nothing from this editor was written.
        QCOMPARE(TestDatabases::scalar(*db->catalogue, u"select eval_bezeichnung from tbl_evaluationen where eval_id = 2"_s)
                     .toString(),
                 u"Haut ist heil."_s);
        QCOMPARE(Bedienung::spalte(liste, u"klienteval_eval_bezeichnung"_s), QStringList{u"Haut ist intakt."_s});
    }
};

// QTEST_MAIN creates the application object that the windows and dialogs in these tests need.
QTEST_MAIN(tst_Arbeitsplaetze)
#include "tst_arbeitsplaetze.moc"
