/*
 * Tests the care plan window's normal operations against each backend. They cover where new
 * entries are placed, adding a problem with its standard goals and measures, and refusing
 * duplicates and guarded actions. They also cover own formulations that go into both the catalogue
 * and the plan, text edits through a scripted dialog, the evaluation date and Ctrl+Delete. Each
 * test opens a fresh window after init and drives the form directly or through perform. It then
 * compares the listed entries, values read back with stored, the recorded message boxes and a
 * QSignalSpy on Statusmeldung, which carries the status-line sentences.
 */
#include "planfenstertest.h"
#include "recordingmessages.h"

using namespace Qt::StringLiterals;
using namespace PlanAktionen;

class tst_PlanOperationen : public PlanFensterTest
{
    Q_OBJECT

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    // Positions start at 1 in an empty list. A new entry goes one past the highest position, and
    // gaps left by removals are never refilled.
    void positions_followTheLastEntryAndKeepGaps()
    {
        RecordingMessages messages;
        openWindow();
        // Problems of client 1 in "Sich pflegen" stand at 1 and 3.
        QCOMPARE(positions(Problem), QStringList({u"1"_s, u"3"_s}));
        // With positions 1 and 3 present, the added problem gets 4, not the free 2.
        form->formulierungWaehlen(Problem, 9);
        form->hinzufuegen(Problem);
        QCOMPARE(positions(Problem), QStringList({u"1"_s, u"3"_s, u"4"_s}));
        // An empty list starts at 1.
        form->hinzufuegen(Ressource);
        QCOMPARE(entries(Ressource), QStringList{u"1:7:Frau Lindner wäscht das Gesicht selbst."_s});
        // Removing the middle entry leaves its gap; the next entry goes behind the last.
        form->zeileWaehlen(Problem, 1);
        form->entfernen(Problem);
        QCOMPARE(positions(Problem), QStringList({u"1"_s, u"4"_s}));
        selectCategory(42);
        form->hinzufuegen(Problem);
        QCOMPARE(positions(Problem), QStringList({u"1"_s, u"4"_s, u"5"_s}));
        QVERIFY(messages.texts.isEmpty());
        // Removing from an empty list does nothing.
        form->entfernen(Ressource);
        form->entfernen(Ressource);
        QVERIFY(form->eintraege(Ressource).isEmpty());
    }

    void problem_bringsStandardsOnceAndDuplicateIsRefused()
    {
        RecordingMessages messages;
        openWindow();
        selectGroup(1);
        form->formulierungWaehlen(Problem, 2);
        form->hinzufuegen(Problem);
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(entries(Problem), QStringList({u"1:1:Frau Lindner hört schlecht."_s, u"2:2:Hörgerät wird nicht getragen."_s}));
        // Goal 7 stands in the client's list of another group only; it joins this group too.
        QCOMPARE(entries(Ziel), QStringList({u"1:1:Frau Lindner trägt das Hörgerät tagsüber."_s,
                                             u"2:2:Verständigung ist gesichert."_s, u"3:7:Haut ist sauber und intakt."_s}));
        QCOMPARE(entries(Massnahme), QStringList({u"1:2:Langsam und deutlich mit Frau Lindner sprechen."_s,
                                                  u"2:7:Rücken waschen."_s}));
        // Goal 7 is now stored twice for client 1, once per group. A goal held in another group
        // does not keep it from the standards of this group.
        QCOMPARE(stored(u"select count(*) from tbl_klienten_ziele where klientziele_klient_id = 1 and klientziele_ziel_id = 7"_s).toInt(), 2);

        // A goal is removed first, so the list would show it if the refused duplicate add still
        // wrote its standards.
        form->zeileWaehlen(Ziel, 0);
        form->entfernen(Ziel);
        form->formulierungWaehlen(Problem, 2);
        form->hinzufuegen(Problem);
        // Adding the same problem again gives only problemDoppelt, and the goal list keeps its two
        // entries.
        QCOMPARE(messages.texts, QStringList{problemDoppelt});
        QCOMPARE(entries(Problem).size(), 2);
        QCOMPARE(entries(Ziel).size(), 2);
        QVERIFY(!form->liste(Problem)->dataset()->isEditing());
    }

    void problem_sameForAnotherClientIsAccepted()
    {
        RecordingMessages messages;
        openWindow();
        selectClient(4);
        form->hinzufuegen(Problem);
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(entries(Problem), QStringList{u"1:7:Frau Müller kann den Rücken nicht waschen."_s});
        // The count of 3 includes rows of other clients holding problem 7. Holding a problem
        // blocks only the same client, not others.
        QCOMPARE(stored(u"select count(*) from tbl_klienten_probleme where klientprob_problem_id = 7"_s).toInt(), 3);
    }

    void problem_whoseStandardsArePresentAddsOnlyItself()
    {
        RecordingMessages messages;
        openWindow();
        selectGroup(1);
        // The goal added first is the standard of the problem added next, so that add writes only
        // the problem row.
        form->hinzufuegen(Ziel);
        QCOMPARE(entries(Ziel).size(), 1);
        selectCategory(11);
        form->hinzufuegen(Problem);
        QCOMPARE(entries(Problem).size(), 2);
        QCOMPARE(entries(Ziel).size(), 1);
        QVERIFY(form->eintraege(Massnahme).isEmpty());
        QVERIFY(messages.texts.isEmpty());
    }

    // Without a unique key, problem 5 can name measure 7 twice, as the insert below does.
    void standards_namedTwiceAreAddedOnce()
    {
        // Older databases may lack the unique key of the standard measures.
        TestDatabases::run(*db->care, u"drop table tbl_standard_massnahmen"_s);
        TestDatabases::run(*db->care, Dialect::schemaStatement(db->care->engine(),
                                      u"create table tbl_standard_massnahmen (standardmas_lfd_nr integer primary key autoincrement, "
                                      "standardmas_problem_id integer, standardmas_massnahme_id integer)"_s));
        TestDatabases::run(*db->care, u"insert into tbl_standard_massnahmen (standardmas_problem_id, standardmas_massnahme_id) "
                                      "values (5, 7), (5, 1), (5, 7)"_s);
        openWindow();
        selectGroup(2);
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);
        form->hinzufuegen(Problem);
        // Measure 7 appears once, so the second naming was skipped.
        QCOMPARE(entries(Massnahme), QStringList({u"1:7:Rücken waschen."_s, u"2:1:Hörgerät morgens einsetzen."_s}));
        // The second naming of a measure added a moment ago was not "already there".
        QCOMPARE(status.size(), 1);
        // The sentence counts 2 new measures and does not report the skipped repeat as already
        // present.
        QCOMPARE(status.first().first().toString(), u"Problem mit 2 Maßnahmen übernommen."_s);
    }

    // The PlatzHalterErsetzenMit setting decides what replaces $: $NAME gives the client's
    // salutation and name, and any other text is used as it stands.
    void writtenTexts_followThePlaceholderSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("person");
        QTest::newRow("salutation and name") << u"$NAME"_s << u"Frau Müller"_s;
        QTest::newRow("free text") << u"Die Bewohnerin"_s << u"Die Bewohnerin"_s;
    }

    void writtenTexts_followThePlaceholderSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, person);
        TestDatabases::run(*db->care, u"update tbl_parameter set param_wert_1 = '%1' where param_name = 'PlatzHalterErsetzenMit'"_s.arg(setting));
        openWindow();
        selectClient(4);
        selectGroup(1);
        form->hinzufuegen(Problem);
        // Client 4's name or the free text appears in place of the $ in the catalogue text.
        QCOMPARE(entries(Problem), QStringList{u"1:1:%1 hört schlecht."_s.arg(person)});
        // The standard goal whose catalogue row is gone is left out.
        QCOMPARE(entries(Ziel), QStringList{u"1:1:%1 trägt das Hörgerät tagsüber."_s.arg(person)});
        // A measure without $ keeps its text unchanged.
        QCOMPARE(entries(Massnahme), QStringList({u"1:1:Hörgerät morgens einsetzen."_s,
                                                  u"2:2:Langsam und deutlich mit %1 sprechen."_s.arg(person)}));
    }

    // Each row prepares a state in which the add must be refused with the given message. A null
    // search means no search is made.
    void guards_refuseAndWriteNothing_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("message");
        const QString keinKlient = u"Es ist kein Klient ausgewählt!\n\nBitte erst einen Klienten anzeigen und auswählen und erneut versuchen ..."_s;
        QTest::newRow("no resource in the category") << 2 << QString() << int(Ressource)
            << u"Es ist noch keine Ressource zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s;
        QTest::newRow("no goal in the category") << 2 << QString() << int(Ziel)
            << u"Es ist noch kein Ziel zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s;
        QTest::newRow("no measure in the category") << 2 << QString() << int(Massnahme)
            << u"Es ist noch keine Maßnahme zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ..."_s;
        QTest::newRow("group without categories") << 5 << QString() << int(Problem) << keinProblem;
        // Searching "Xaver" lists no client, as statusLine_countsFoundClients shows, so the add
        // has no client to write for.
        QTest::newRow("no client listed") << 4 << u"Xaver"_s << int(Problem) << keinKlient;
    }

    void guards_refuseAndWriteNothing()
    {
        QFETCH(int, group);
        QFETCH(QString, search);
        QFETCH(int, art);
        QFETCH(QString, message);
        RecordingMessages messages;
        openWindow();
        selectGroup(group);
        // isNull, not isEmpty, separates the rows without a search from a search for some text.
        if (!search.isNull())
            form->suchen(search);
        // Sums the rows of all four client tables before and after the refused add.
        const QVariant before = stored(u"select count(*) from tbl_klienten_probleme"_s).toInt()
            + stored(u"select count(*) from tbl_klienten_ressourcen"_s).toInt()
            + stored(u"select count(*) from tbl_klienten_ziele"_s).toInt()
            + stored(u"select count(*) from tbl_klienten_massnahmen"_s).toInt();
        form->hinzufuegen(Art(art));
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        const QVariant after = stored(u"select count(*) from tbl_klienten_probleme"_s).toInt()
            + stored(u"select count(*) from tbl_klienten_ressourcen"_s).toInt()
            + stored(u"select count(*) from tbl_klienten_ziele"_s).toInt()
            + stored(u"select count(*) from tbl_klienten_massnahmen"_s).toInt();
        QCOMPARE(after, before);
    }

    void removingProblem_leavesItsGoalsAndMeasures()
    {
        openWindow();
        selectGroup(1);
        form->formulierungWaehlen(Problem, 2);
        form->hinzufuegen(Problem);
        // Selects the last row, the problem just added, and removes only that problem.
        form->zeileWaehlen(Problem, form->eintraege(Problem).size() - 1);
        form->entfernen(Problem);
        QCOMPARE(entries(Problem).size(), 1);
        // The goals and measures the problem brought stay in the lists, because removing a problem
        // does not remove its standards.
        QCOMPARE(entries(Ziel).size(), 3);
        QCOMPARE(entries(Massnahme).size(), 2);
    }

    void ownFormulation_joinsCatalogueAndPlan()
    {
        RecordingMessages messages;
        openWindow();
        QLineEdit *edit = form->feld(eintragsArten()[Massnahme].neuEdit);
        // An empty own formulation is refused with leererEintrag.
        form->eigeneFormulierung(Massnahme, QString());
        QCOMPARE(messages.texts, QStringList{leererEintrag});

        // The same text twice is accepted twice, and so is a text of spaces only. Own formulations
        // are checked neither for duplicates nor for blank text, as the catalogue and entries
        // below show.
        form->eigeneFormulierung(Massnahme, u"$ beim Eincremen der Beine helfen."_s);
        form->eigeneFormulierung(Massnahme, u"$ beim Eincremen der Beine helfen."_s);
        // Enter in the field adds as the button does.
        Bedienung::tippe(edit, u"   "_s);
        QTest::keyClick(edit, Qt::Key_Return);
        // The single message is the one from the empty attempt. The Enter key added the spaces
        // without a message and emptied the field.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(edit->text().isEmpty());

        QSqlQuery q(db->catalogue->database());
        // Reads category 41 in id order, so ids[1] to ids[3] are the three formulations added
        // above.
        QVERIFY(q.exec(u"select mas_id, mas_bezeichnung from tbl_massnahmen where mas_kategorie = 41 order by mas_id"_s));
        QStringList catalogue;
        QList<int> ids;
        while (q.next()) {
            ids << q.value(0).toInt();
            catalogue << q.value(1).toString();
        }
        // The catalogue stores the text with its $, while each client entry stores it with the
        // client's name put in.
        QCOMPARE(catalogue, QStringList({u"Rücken waschen."_s, u"$ beim Eincremen der Beine helfen."_s,
                                         u"$ beim Eincremen der Beine helfen."_s, u"   "_s}));
        QCOMPARE(entries(Massnahme), QStringList({u"1:%1:Frau Lindner beim Eincremen der Beine helfen."_s.arg(ids[1]),
                                                  u"2:%1:Frau Lindner beim Eincremen der Beine helfen."_s.arg(ids[2]),
                                                  u"3:%1:   "_s.arg(ids[3])}));
        // After each own formulation the pick list selects the newest catalogue entry, here
        // ids[3].
        QCOMPARE(form->box(Massnahme)->keyValue().toInt(), ids[3]);
        // Another client sees the new formulation with its own name.
        selectClient(2);
        form->formulierungWaehlen(Massnahme, ids[1]);
        QCOMPARE(form->box(Massnahme)->shownText(), u"Herr Brandt beim Eincremen der Beine helfen."_s);
    }

    void ownFormulation_withoutCategoryOrClientIsRefused()
    {
        RecordingMessages messages;
        openWindow();
        // Group 5 offers no category, so the own formulation is refused and its text stays in the
        // field.
        selectGroup(5);
        form->eigeneFormulierung(Problem, u"$ friert."_s);
        QVERIFY(messages.texts.value(0).startsWith(u"Es ist keine Kategorie ausgewählt!"_s));
        QCOMPARE(form->feld(eintragsArten()[Problem].neuEdit)->text(), u"$ friert."_s);
        selectGroup(4);
        // With no client listed, the button click is refused too, and neither attempt adds a
        // catalogue row.
        form->suchen(u"Xaver"_s);
        QTest::mouseClick(form->knopf(eintragsArten()[Problem].neuBtn), Qt::LeftButton);
        QVERIFY(messages.texts.value(1).startsWith(u"Es ist kein Klient ausgewählt!"_s));
        QCOMPARE(stored(u"select count(*) from tbl_probleme where prob_bezeichnung = '$ friert.'"_s, db->catalogue.get()).toInt(), 0);
    }

    void textEdit_changesCatalogueAndOnlyTheSelectedEntry()
    {
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        openWindow();
        // Goal 7 stands in client 1's lists of two groups.
        selectGroup(1);
        form->formulierungWaehlen(Problem, 2);
        form->hinzufuegen(Problem);
        selectGroup(4);
        QString offered;
        // Each step handles one dialog. It records the offered text, types the new one, clicks
        // save and returns the dialog's result.
        dialogs.steps << [&](QDialog *dialog) {
            auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
            offered = editor->EintragEdit->text();
            editor->EintragEdit->setText(u"Haut von $ ist sauber."_s);
            editor->SpeichernBtn->click();
            return editor->result();
        };
        form->zeileWaehlen(Ziel, 0);
        form->textBearbeiten(Ziel);
        // The dialog offers the stored text of the selected entry.
        QCOMPARE(offered, u"Haut ist sauber und intakt."_s);
        QCOMPARE(stored(u"select ziel_bezeichnung from tbl_ziele where ziel_id = 7"_s, db->catalogue.get()).toString(),
                 u"Haut von $ ist sauber."_s);
        QCOMPARE(entries(Ziel), QStringList{u"1:7:Haut von Frau Lindner ist sauber."_s});
        selectGroup(1);
        // The catalogue text of goal 7 and the edited entry in group 4 change. Client 1's entry
        // for goal 7 in group 1 keeps the old text.
        QCOMPARE(entries(Ziel).last(), u"3:7:Haut ist sauber und intakt."_s);
        QVERIFY(messages.texts.isEmpty());
    }

    void textEdit_cancelChangesNothingAndSavingRestartsPickList()
    {
        ScriptedDialogs dialogs;
        openWindow();
        selectGroup(1);
        form->formulierungWaehlen(Problem, 2);
        dialogs.steps << [](QDialog *dialog) {
            auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
            editor->EintragEdit->setText(u"verworfen"_s);
            // Cancel leaves the catalogue, the entry and the pick list selection (key 2) as they
            // were.
            editor->CancelBtn->click();
            return editor->result();
        };
        form->textBearbeiten(Problem);
        QCOMPARE(stored(u"select prob_bezeichnung from tbl_probleme where prob_id = 1"_s, db->catalogue.get()).toString(), u"$ hört schlecht."_s);
        QCOMPARE(entries(Problem), QStringList{u"1:1:Frau Lindner hört schlecht."_s});
        QCOMPARE(form->box(Problem)->keyValue().toInt(), 2);

        dialogs.steps << [](QDialog *dialog) {
            auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
            editor->EintragEdit->setText(u"$ hört auf dem linken Ohr schlecht."_s);
            editor->SpeichernBtn->click();
            return editor->result();
        };
        form->textBearbeiten(Problem);
        QCOMPARE(entries(Problem), QStringList{u"1:1:Frau Lindner hört auf dem linken Ohr schlecht."_s});
        // Saving moves the pick list to the edited entry's key 1 and shows its new text with the
        // name put in.
        QCOMPARE(form->box(Problem)->keyValue().toInt(), 1);
        QCOMPARE(form->box(Problem)->shownText(), u"Frau Lindner hört auf dem linken Ohr schlecht."_s);
    }

    void textEdit_withoutCatalogueRowOrEntryCreatesNothing()
    {
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        // Deletes problem 8 from the catalogue, and the edit below applies to the entry with id 8.
        TestDatabases::run(*db->catalogue, u"delete from tbl_probleme where prob_id = 8"_s);
        openWindow();
        QString offered;
        dialogs.steps << [&](QDialog *dialog) {
            auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
            offered = editor->EintragEdit->text();
            editor->EintragEdit->setText(u"Haut ist sehr trocken."_s);
            editor->SpeichernBtn->click();
            return editor->result();
        };
        form->zeileWaehlen(Problem, form->eintraege(Problem).size() - 1);
        form->textBearbeiten(Problem);
        QCOMPARE(offered, u"Haut ist trocken."_s);
        QCOMPARE(entries(Problem).last(), u"3:8:Haut ist sehr trocken."_s);
        // Only the client entry takes the new text. The catalogue still counts 6 problems, so no
        // row is recreated for the deleted one.
        QCOMPARE(stored(u"select count(*) from tbl_probleme"_s, db->catalogue.get()).toInt(), 6);

        // An empty resource list opens no dialog, so the count stays 1, and shows a message
        // instead.
        form->textBearbeiten(Ressource);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(messages.texts.value(0).startsWith(u"Die Liste enthält keinen Eintrag zum Bearbeiten!"_s));
        QVERIFY(form->eintraege(Ressource).isEmpty());
    }

    void evaluationDate_isStoredWithUserAndTime()
    {
        openWindow();
        // benutzer is the user id expected in klient_geaendert_von after the date is picked.
        benutzer = 7;
        QCOMPARE(form->datum()->date(), QDate(2027, 3, 1));
        // Picked in the calendar, also the same day a second time.
        for (int pass = 0; pass < 2; ++pass) {
            // Clears the change columns, so each pass checks only its own write.
            TestDatabases::run(*db->care, u"update tbl_klienten_stamm set klient_geaendert_von = NULL, klient_geaendert_am = NULL"_s);
            // The window is one second before the pick. The check below allows one more second on
            // each side, so rounding of the stored time does not fail the test.
            const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
            Bedienung::kalenderWaehlen(form->datum(), QDate(2027, 6, 15));
            QCOMPARE(storedText(stored(u"select klient_naechste_eval_ueberpruefung_am from tbl_klienten_stamm where klient_id = 1"_s)),
                     u"2027-06-15 00:00:00"_s);
            QCOMPARE(stored(u"select klient_geaendert_von from tbl_klienten_stamm where klient_id = 1"_s).toInt(), 7);
            // The change time is read from the window's client list, so the list must have been
            // refreshed with the stored values.
            const QDateTime changed = Bedienung::wert(form->klienten(), form->klienten()->currentIndex().row(),
                                                      u"klient_geaendert_am"_s).toDateTime();
            QVERIFY2(changed >= before.addSecs(-1) && changed <= QDateTime::currentDateTime().addSecs(1), qPrintable(changed.toString()));
        }
        // The client dataset must be back in browse state after the writes.
        QCOMPARE(form->klienten()->dataset()->state(), Dataset::State::Browse);
        // A client without a date shows today and nothing is stored.
        selectClient(4);
        // Without a stored date the calendar shows today, and showing it stores nothing.
        QCOMPARE(form->datum()->date(), QDate::currentDate());
        QCOMPARE(stored(u"select klient_naechste_eval_ueberpruefung_am is null from tbl_klienten_stamm where klient_id = 4"_s).toInt(), 1);
        // With no client listed nothing is written.
        form->suchen(u"Xaver"_s);
        Bedienung::kalenderWaehlen(form->datum(), QDate::currentDate().addDays(3));
        // With no client listed, picking a date adds no client row; the count stays at 5.
        QCOMPARE(stored(u"select count(*) from tbl_klienten_stamm"_s).toInt(), 5);
    }

    void ctrlDelete_asksBeforeRemoving()
    {
        RecordingMessages messages;
        openWindow();
        // Declining the confirmation keeps both entries.
        messages.answer = false;
        QTest::keyClick(form->liste(Problem), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(entries(Problem).size(), 2);
        messages.answer = true;
        QTest::keyClick(form->liste(Problem), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(messages.questions, QStringList({u"Datensatz löschen?"_s, u"Datensatz löschen?"_s}));
        // Confirming removes the current entry, position 1, and leaves only position 3.
        QCOMPARE(positions(Problem), QStringList{u"3"_s});
    }

    // Two ways to get no activity group: the catalogue holds none, or AktivitaetTyp is switched to
    // the row's value while every group's aktivitaet_gbd_sortierung is 0.
    void noActivityGroup_refusesEveryAddAndWritesNothing_data()
    {
        QTest::addColumn<QString>("pflegeSql");
        QTest::addColumn<QString>("katalogSql");
        QTest::newRow("catalogue without groups") << QString() << u"delete from tbl_aktivitaeten_gruppen"_s;
        QTest::newRow("care model without groups")
            << u"update tbl_parameter set param_wert_1 = 'GBD' where param_name = 'AktivitaetTyp'"_s
            << u"update tbl_aktivitaeten_gruppen set aktivitaet_gbd_sortierung = 0"_s;
    }

    void noActivityGroup_refusesEveryAddAndWritesNothing()
    {
        QFETCH(QString, pflegeSql);
        QFETCH(QString, katalogSql);
        if (!pflegeSql.isEmpty())
            TestDatabases::run(*db->care, pflegeSql);
        TestDatabases::run(*db->catalogue, katalogSql);
        RecordingMessages messages;
        openWindow();
        // The group box shows nothing, so no group is selected.
        QCOMPARE(form->gruppen()->shownText(), QString());
        const QStringList before = allRows();
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);

        QStringList expected;
        // For each kind, adding gives that kind's nichtsZumHinzufuegen message and an own
        // formulation gives keineGruppe. The typed text stays in the field each time.
        for (Art art : {Problem, Ressource, Ziel, Massnahme}) {
            form->hinzufuegen(art);
            expected << eintragsArten()[art].nichtsZumHinzufuegen;
            form->eigeneFormulierung(art, u"Eigene Formulierung ohne Gruppe."_s);
            expected << keineGruppe;
            QCOMPARE(form->feld(eintragsArten()[art].neuEdit)->text(), u"Eigene Formulierung ohne Gruppe."_s);
        }
        QCOMPARE(messages.texts, expected);
        QCOMPARE(allRows(), before);
        QVERIFY(texts(status).isEmpty());
    }

    // Each row gives problem 9 the listed standard goals and measures. vorhandenSql first stores
    // client rows that count as already present.
    void statusLine_tellsWhatCameWithTheProblem_data()
    {
        QTest::addColumn<QString>("vorhandenSql");
        QTest::addColumn<QList<int>>("ziele");
        QTest::addColumn<QList<int>>("massnahmen");
        QTest::addColumn<QString>("expected");
        // Client 1 holds goal 7 in "Sich pflegen"; problem 9 has no standards
        // until a row sets them.
        const QString massnahme8 = u"insert into tbl_klienten_massnahmen (klientmas_klient_id, klientmas_massnahme_id, "
                                   "klientmas_aktivitaeten_gruppe, klientmas_massnahme_pos, klientmas_massnahme_bezeichnung) "
                                   "values (1, 8, 4, 1, 'Haut eincremen.')"_s;
        // Appends a second values tuple, so one statement stores measures 8 and 7.
        const QString massnahmen7und8 = massnahme8 + u", (1, 7, 4, 2, 'Rücken waschen.')"_s;
        const QString ziel1 = u"insert into tbl_klienten_ziele (klientziele_klient_id, klientziele_ziel_id, "
                              "klientziele_aktivitaeten_gruppe, klientziele_ziel_pos, klientziele_ziel_bezeichnung) "
                              "values (1, 1, 4, 2, 'Frau Lindner trägt das Hörgerät tagsüber.')"_s;
        QTest::newRow("no standards") << QString() << QList<int>() << QList<int>() << u"Problem übernommen."_s;
        // A standard whose id is missing from the catalogue is neither added nor counted.
        QTest::newRow("standard no longer in the catalogue") << QString() << QList<int>{99} << QList<int>()
                                                             << u"Problem übernommen."_s;
        QTest::newRow("one measure") << QString() << QList<int>() << QList<int>{7} << u"Problem mit 1 Maßnahme übernommen."_s;
        QTest::newRow("two measures") << QString() << QList<int>() << QList<int>{7, 8}
                                      << u"Problem mit 2 Maßnahmen übernommen."_s;
        QTest::newRow("two goals") << QString() << QList<int>{1, 2} << QList<int>() << u"Problem mit 2 Zielen übernommen."_s;
        QTest::newRow("one goal and one measure") << QString() << QList<int>{1} << QList<int>{8}
                                                  << u"Problem mit 1 Ziel und 1 Maßnahme übernommen."_s;
        QTest::newRow("only a goal present") << QString() << QList<int>{7} << QList<int>()
                                             << u"Problem übernommen, 1 Ziel war schon vorhanden."_s;
        // Goal 7 is already held, so 2 goals are new and 1 is present. Measures 1, 2 and 7 are all
        // new, giving 3.
        QTest::newRow("new and present") << QString() << QList<int>{1, 2, 7} << QList<int>{1, 2, 7}
                                         << u"Problem mit 2 Zielen und 3 Maßnahmen übernommen, 1 Ziel war schon vorhanden."_s;
        QTest::newRow("one measure present") << massnahme8 << QList<int>() << QList<int>{8}
                                             << u"Problem übernommen, 1 Maßnahme war schon vorhanden."_s;
        QTest::newRow("two measures present") << massnahmen7und8 << QList<int>() << QList<int>{7, 8}
                                              << u"Problem übernommen, 2 Maßnahmen waren schon vorhanden."_s;
        // The two statements are joined with ; and split again at the top of the test.
        QTest::newRow("goals and a measure present") << ziel1 + u";"_s + massnahme8 << QList<int>{1, 7} << QList<int>{8, 7}
            << u"Problem mit 1 Maßnahme übernommen, 2 Ziele und 1 Maßnahme waren schon vorhanden."_s;
    }

    void statusLine_tellsWhatCameWithTheProblem()
    {
        QFETCH(QString, vorhandenSql);
        QFETCH(QList<int>, ziele);
        QFETCH(QList<int>, massnahmen);
        QFETCH(QString, expected);
        // Splits at ; and skips empty parts, so a null vorhandenSql runs nothing.
        for (const QString &statement : vorhandenSql.split(u';', Qt::SkipEmptyParts))
            TestDatabases::run(*db->care, statement);
        for (int ziel : ziele)
            TestDatabases::run(*db->care, u"insert into tbl_standard_ziele (standardziele_problem_id, standardziele_ziel_id) "
                                          "values (9, %1)"_s.arg(ziel));
        for (int massnahme : massnahmen)
            TestDatabases::run(*db->care, u"insert into tbl_standard_massnahmen (standardmas_problem_id, standardmas_massnahme_id) "
                                          "values (9, %1)"_s.arg(massnahme));
        RecordingMessages messages;
        openWindow();
        form->formulierungWaehlen(Problem, 9);
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);

        form->hinzufuegen(Problem);
        QVERIFY(messages.texts.isEmpty());
        // Problem 9 goes to position 4, after the existing 1 and 3.
        QCOMPARE(entries(Problem).last(), u"4:9:Frau Lindner braucht Hilfe beim Duschen."_s);
        QCOMPARE(texts(status), QStringList{expected});
    }

    void statusLine_namesWhatEachOperationDid_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("aktion");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("resource added") << 4 << int(Hinzufuegen) << int(Ressource) << QString()
                                        << QStringList{u"Ressource übernommen."_s};
        QTest::newRow("goal added") << 1 << int(Hinzufuegen) << int(Ziel) << QString() << QStringList{u"Ziel übernommen."_s};
        QTest::newRow("measure added") << 4 << int(Hinzufuegen) << int(Massnahme) << QString()
                                       << QStringList{u"Maßnahme übernommen."_s};
        QTest::newRow("problem removed") << 4 << int(Entfernen) << int(Problem) << QString()
                                         << QStringList{u"Problem aus der Liste entfernt."_s};
        QTest::newRow("goal removed") << 4 << int(Entfernen) << int(Ziel) << QString()
                                      << QStringList{u"Ziel aus der Liste entfernt."_s};
        QTest::newRow("problem text edited") << 4 << int(TextBearbeiten) << int(Problem) << u"$ kann sich nicht waschen."_s
                                             << QStringList{u"Problemtext geändert."_s};
        QTest::newRow("goal text edited") << 4 << int(TextBearbeiten) << int(Ziel) << u"Haut ist sauber."_s
                                          << QStringList{u"Zieltext geändert."_s};
        QTest::newRow("own problem") << 4 << int(EigeneFormulierung) << int(Problem) << u"$ friert."_s
                                     << QStringList{eigeneUebernommen};
        QTest::newRow("own measure") << 4 << int(EigeneFormulierung) << int(Massnahme) << u"Decke bringen."_s
                                     << QStringList{eigeneUebernommen};
        // Refused, cancelled or empty operations change nothing and say nothing.
        QTest::newRow("duplicate problem") << 4 << int(Hinzufuegen) << int(Problem) << QString() << QStringList();
        QTest::newRow("nothing to add") << 2 << int(Hinzufuegen) << int(Ressource) << QString() << QStringList();
        // An empty text, u""_s, is not the null QString() of the other rows.
        QTest::newRow("empty own formulation") << 4 << int(EigeneFormulierung) << int(Ziel) << u""_s << QStringList();
        QTest::newRow("text edit cancelled") << 4 << int(TextBearbeiten) << int(Problem) << QString() << QStringList();
        QTest::newRow("removal from empty list") << 4 << int(Entfernen) << int(Ressource) << QString() << QStringList();
        QTest::newRow("text edit of empty list") << 4 << int(TextBearbeiten) << int(Massnahme) << u"Neu."_s << QStringList();
    }

    void statusLine_namesWhatEachOperationDid()
    {
        QFETCH(int, group);
        QFETCH(int, aktion);
        QFETCH(int, art);
        QFETCH(QString, eingabe);
        QFETCH(QStringList, expected);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        openWindow();
        selectGroup(group);
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);
        perform(Aktion(aktion), Art(art), eingabe, dialogs);
        QCOMPARE(texts(status), expected);
        // A sentence in the status line and a message box never come together.
        if (!expected.isEmpty())
            QVERIFY(messages.texts.isEmpty());
    }

    void statusLine_countsFoundClients_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << u"Xaver"_s << u"Keine Klienten gefunden."_s;
        QTest::newRow("one") << u"Lindner"_s << u"1 Klient gefunden."_s;
        // The lower-case "müller" is expected to find two clients.
        QTest::newRow("two") << u"müller"_s << u"2 Klienten gefunden."_s;
    }

    void statusLine_countsFoundClients()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        openWindow();
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);
        form->suchen(name);
        QCOMPARE(texts(status), QStringList{expected});
    }
};

QTEST_MAIN(tst_PlanOperationen)
#include "tst_planoperationen.moc"
