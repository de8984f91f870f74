/*
 * Tests that make the database refuse a change to the care plan and then check how the window
 * reacts. A refusal is set up either per table and row condition through
 * CarePlanFixture::refuseWrites, or for the whole care database through limitCareDatabase, which
 * marks it full or read-only. Each test first brings the window to the wanted selection and takes
 * a snapshot with allRows. It then installs the refusal, spies on Statusmeldung and runs the
 * action. It expects exactly one message, rows equal to the snapshot, lists that match the
 * database and no status sentence. Most tests then lift the refusal and repeat the same action, to
 * show that the failed attempt left nothing behind that blocks the next one.
 */
#include "planfenstertest.h"
#include "recordingmessages.h"

using namespace Qt::StringLiterals;
using namespace PlanAktionen;

// A change of the plan that the database refuses or cannot store is told as
// what it is, writes nothing, and leaves the lists showing what is stored.
class tst_PlanFehler : public PlanFensterTest
{
    Q_OBJECT

private slots:
    // QTest runs every test function once for each global row that TestBackends::addRows adds
    // here, so each case below is checked against every backend.
    void initTestCase_data() { TestBackends::addRows(); }

    // anlegen runs before each test function and each of its data rows, and abbauen runs after it,
    // so no refusal or limit carries over into the next row.
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    // Each row refuses the insert at a different point of the same add: on the first or last
    // standard goal, on the last standard measure, or on the problem row itself. The condition
    // refers to the incoming row as new.<column>.
    void problem_failingStandardLeavesNoPartOfTheProblemBehind_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("condition");
        QTest::newRow("first standard goal") << u"tbl_klienten_ziele"_s << u"new.klientziele_ziel_id = 1"_s;
        QTest::newRow("last standard goal") << u"tbl_klienten_ziele"_s << u"new.klientziele_ziel_id = 7"_s;
        QTest::newRow("last standard measure") << u"tbl_klienten_massnahmen"_s << u"new.klientmas_massnahme_id = 7"_s;
        QTest::newRow("the problem row itself") << u"tbl_klienten_probleme"_s << u"new.klientprob_problem_id = 2"_s;
    }

    void problem_failingStandardLeavesNoPartOfTheProblemBehind()
    {
        QFETCH(QString, table);
        QFETCH(QString, condition);
        RecordingMessages messages;
        openWindow();
        selectGroup(1);
        // Selects formulation 2 in the problem pick list, so the add brings that problem together
        // with its standard goals and measures.
        form->formulierungWaehlen(Problem, 2);
        // The snapshot is taken before the refusal is installed, so it shows the stored state that
        // the failed add must restore in full.
        const QStringList before = allRows();
        CarePlanFixture::refuseWrites(*db->care, u"insert"_s, table, condition);
        // The spy is created after the setup, so it records only the sentences of the add attempts
        // below.
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);

        form->hinzufuegen(Problem);
        // Exactly one message is expected. It must carry the database's error text and must not be
        // the duplicate message, because a refused write is not a duplicate.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains(u"Testfehler"_s), qPrintable(messages.texts[0]));
        QVERIFY(messages.texts[0] != problemDoppelt);
        // In the "last standard measure" row, the problem, its goals and its first measure are
        // written before the refusal. None of them may remain.
        QCOMPARE(allRows(), before);
        verifyListsMatchDatabase();
        QCOMPARE(entries(Problem), QStringList{u"1:1:Frau Lindner hört schlecht."_s});
        // Neither list may be left in an editing state by the failed add, or the next action would
        // start from a half-finished edit.
        QVERIFY(!form->liste(Ziel)->dataset()->isEditing());
        QVERIFY(!form->liste(Massnahme)->dataset()->isEditing());
        QVERIFY(texts(status).isEmpty());

        // Once the database takes the rows again, the same click adds all of them.
        CarePlanFixture::allowWrites(*db->care, table);
        // Clears the first attempt's message, so the emptiness check below covers only the second
        // attempt.
        messages.texts.clear();
        form->hinzufuegen(Problem);
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(entries(Problem), QStringList({u"1:1:Frau Lindner hört schlecht."_s, u"2:2:Hörgerät wird nicht getragen."_s}));
        QCOMPARE(entries(Ziel), QStringList({u"1:1:Frau Lindner trägt das Hörgerät tagsüber."_s,
                                             u"2:2:Verständigung ist gesichert."_s, u"3:7:Haut ist sauber und intakt."_s}));
        QCOMPARE(entries(Massnahme), QStringList({u"1:2:Langsam und deutlich mit Frau Lindner sprechen."_s,
                                                  u"2:7:Rücken waschen."_s}));
        verifyListsMatchDatabase();
        // The sentence counts the three goals and two measures listed above, including goal 7,
        // which comes from the standards.
        QCOMPARE(texts(status), QStringList{u"Problem mit 3 Zielen und 2 Maßnahmen übernommen."_s});
    }

    // Art travels through QFETCH as int and is cast back with Art(art), one row for each kind of
    // entry.
    void ownFormulation_failingClientRowStoresNoCatalogueEntry_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("problem") << int(Problem);
        QTest::newRow("resource") << int(Ressource);
        QTest::newRow("goal") << int(Ziel);
        QTest::newRow("measure") << int(Massnahme);
    }

    void ownFormulation_failingClientRowStoresNoCatalogueEntry()
    {
        QFETCH(int, art);
        // namen supplies, for this kind, the names of the client table, the catalogue table with
        // its key and text columns, and the widgets of the own-formulation field and button.
        const EintragsArt &namen = eintragsArten()[art];
        RecordingMessages messages;
        openWindow();
        QLineEdit *feld = form->feld(namen.neuEdit);
        const QString typed = u"$ braucht Hilfe beim Testen."_s;
        // Counts catalogue rows whose text equals the typed text exactly. It must be 0 after the
        // failed attempt and 1 after the retry.
        const QString katalogZeilen = u"select count(*) from %1 where %2 = '%3'"_s.arg(namen.katalogTabelle,
                                                                                        namen.katalogText, typed);
        const QStringList before = allRows();
        // The condition 1 = 1 refuses every insert into the kind's client table, so the client row
        // fails whatever its values.
        CarePlanFixture::refuseWrites(*db->care, u"insert"_s, namen.klientTabelle, u"1 = 1"_s);
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);

        form->eigeneFormulierung(Art(art), typed);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains(u"Testfehler"_s), qPrintable(messages.texts[0]));
        QCOMPARE(allRows(), before);
        // The catalogue is checked separately through db->catalogue. Its new row must not survive
        // when the client row is refused.
        QCOMPARE(stored(katalogZeilen, db->catalogue.get()).toInt(), 0);
        // The typed text stays in the field, so the user can retry without typing it again.
        QCOMPARE(feld->text(), typed);
        // -1 means the pick list holds no row with the typed text.
        QCOMPARE(Bedienung::zeileMitSchluessel(form->box(Art(art)), namen.katalogText, typed), -1);
        verifyListsMatchDatabase();
        QVERIFY(texts(status).isEmpty());

        CarePlanFixture::allowWrites(*db->care, namen.klientTabelle);
        messages.texts.clear();
        // The retry uses the button and the text left in the field, not eigeneFormulierung, so it
        // also shows that the field kept the text.
        QTest::mouseClick(form->knopf(namen.neuBtn), Qt::LeftButton);
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(stored(katalogZeilen, db->catalogue.get()).toInt(), 1);
        // Reads the id the catalogue gave the new formulation, to compare it with the entry and
        // the pick list.
        const QString id = stored(u"select %1 from %2 where %3 = '%4'"_s.arg(namen.katalogKey, namen.katalogTabelle,
                                                                             namen.katalogText, typed),
                                  db->catalogue.get()).toString();
        // section(u':', 1) drops everything up to the first colon, the entry's position. What
        // remains is the catalogue id and the text, in which the $ now stands as the client's
        // salutation and name.
        QCOMPARE(entries(Art(art)).last().section(u':', 1), id + u":Frau Lindner braucht Hilfe beim Testen."_s);
        QCOMPARE(form->box(Art(art))->keyValue().toString(), id);
        // A successful own formulation empties the field.
        QVERIFY(feld->text().isEmpty());
        verifyListsMatchDatabase();
        QCOMPARE(texts(status), QStringList{eigeneUebernommen});
    }

    void ownFormulation_failureLeavesPickListOnAStoredEntry_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("problem") << int(Problem);
        QTest::newRow("resource") << int(Ressource);
        QTest::newRow("goal") << int(Ziel);
        QTest::newRow("measure") << int(Massnahme);
    }

    // Only the pick list's selection after a refused own formulation is checked here.
    void ownFormulation_failureLeavesPickListOnAStoredEntry()
    {
        QFETCH(int, art);
        RecordingMessages messages;
        openWindow();
        DbLookupCombo *auswahl = form->box(Art(art));
        // Precondition: the pick list shows an entry before the attempt.
        QVERIFY(!auswahl->shownText().isEmpty());
        // QString::arg only replaces % followed by digits, so %Testen% stays a LIKE pattern. The
        // refusal then strikes only the row with the typed text.
        CarePlanFixture::refuseWrites(*db->care, u"insert"_s, eintragsArten()[art].klientTabelle,
                                      u"new.%1 like '%Testen%'"_s.arg(eintragsArten()[art].text));

        form->eigeneFormulierung(Art(art), u"$ braucht Hilfe beim Testen."_s);
        QCOMPARE(messages.texts.size(), 1);
        // The formulation that was not stored must not stay selected: the
        // pick list would show nothing and refuse to add anything from it.
        const QVariant key = auswahl->keyValue();
        // The key the pick list selects after the failure must be found in its rows under the
        // catalogue key column.
        QVERIFY2(Bedienung::zeileMitSchluessel(auswahl, eintragsArten()[art].katalogKey, key) >= 0,
                 qPrintable(u"the pick list selects %1, which the catalogue does not hold"_s.arg(key.toString())));
        QVERIFY(!auswahl->shownText().isEmpty());
    }

    // Each kind is tried with the refusal on either side of a text edit: the catalogue table or
    // the client table.
    void textEdit_failureOnEitherSideChangesNeither_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("katalogVerweigert");
        QTest::newRow("problem, catalogue refuses") << int(Problem) << true;
        QTest::newRow("problem, client entry refuses") << int(Problem) << false;
        QTest::newRow("goal, catalogue refuses") << int(Ziel) << true;
        QTest::newRow("goal, client entry refuses") << int(Ziel) << false;
    }

    void textEdit_failureOnEitherSideChangesNeither()
    {
        QFETCH(int, art);
        QFETCH(bool, katalogVerweigert);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        openWindow();
        const EintragsArt &namen = eintragsArten()[art];
        // Selects the first entry of the list, the one the text edit applies to.
        form->zeileWaehlen(Art(art), 0);
        const QStringList before = allRows();
        const QStringList shownBefore = entries(Art(art));
        if (katalogVerweigert)
            CarePlanFixture::refuseWrites(*db->catalogue, u"update"_s, namen.katalogTabelle, u"1 = 1"_s);
        else
            CarePlanFixture::refuseWrites(*db->care, u"update"_s, namen.klientTabelle, u"1 = 1"_s);
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);

        // The scripted dialog enters the new text, and exactly one dialog must have been shown.
        perform(TextBearbeiten, Art(art), u"$ hat einen neuen Text."_s, dialogs);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains(u"Testfehler"_s), qPrintable(messages.texts[0]));
        // Whichever side refused, the rows and the shown entries must be as before, so the side
        // that would have succeeded must not keep its change either.
        QCOMPARE(allRows(), before);
        QCOMPARE(entries(Art(art)), shownBefore);
        verifyListsMatchDatabase();
        QVERIFY(!form->liste(Art(art))->dataset()->isEditing());
        QVERIFY(texts(status).isEmpty());
    }

    // voll chooses between a full and a read-only care database. The rows cover adding, own
    // formulation, text edit and removal.
    void writeFailures_areNotCalledDuplicates_data()
    {
        QTest::addColumn<bool>("voll");
        QTest::addColumn<int>("aktion");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("katalogSql");
        // When katalogSql is set, it writes langerText into the catalogue row that the add will
        // copy, so the add stores that text.
        const QString langesProblem = u"update tbl_probleme set prob_bezeichnung = '%1' where prob_id = 2"_s.arg(langerText);
        const QString langeRessource = u"update tbl_ressourcen set res_bezeichnung = '%1' where res_id = 1"_s.arg(langerText);
        const QString langesZiel = u"update tbl_ziele set ziel_bezeichnung = '%1' where ziel_id = 1"_s.arg(langerText);
        const QString langeMassnahme = u"update tbl_massnahmen set mas_bezeichnung = '%1' where mas_id = 1"_s.arg(langerText);
        const QString langesStandardziel = u"update tbl_ziele set ziel_bezeichnung = '%1' where ziel_id = 7"_s.arg(langerText);
        // The seven rows of the loop are added once for each state. The two rows after it exist in
        // one state only, which gives 16 rows.
        for (bool voll : {false, true}) {
            const char *zustand = voll ? "full" : "read-only";
            QTest::addRow("%s: add problem", zustand) << voll << int(Hinzufuegen) << int(Problem) << langesProblem;
            QTest::addRow("%s: add resource", zustand) << voll << int(Hinzufuegen) << int(Ressource) << langeRessource;
            QTest::addRow("%s: add goal", zustand) << voll << int(Hinzufuegen) << int(Ziel) << langesZiel;
            QTest::addRow("%s: add measure", zustand) << voll << int(Hinzufuegen) << int(Massnahme) << langeMassnahme;
            QTest::addRow("%s: own problem", zustand) << voll << int(EigeneFormulierung) << int(Problem) << QString();
            QTest::addRow("%s: own measure", zustand) << voll << int(EigeneFormulierung) << int(Massnahme) << QString();
            QTest::addRow("%s: problem text", zustand) << voll << int(TextBearbeiten) << int(Problem) << QString();
        }
        // Gives standard goal 7 the long text, so the add still runs into the limit while its
        // standards are being written.
        QTest::newRow("full: half-way through the standards") << true << int(Hinzufuegen) << int(Problem) << langesStandardziel;
        QTest::newRow("read-only: remove problem") << false << int(Entfernen) << int(Problem) << QString();
    }

    void writeFailures_areNotCalledDuplicates()
    {
        QFETCH(bool, voll);
        QFETCH(int, aktion);
        QFETCH(int, art);
        QFETCH(QString, katalogSql);
        // Runs before openWindow, so the pick lists load the changed catalogue text.
        if (!katalogSql.isEmpty())
            TestDatabases::run(*db->catalogue, katalogSql);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        openWindow();
        // Client 1 holds problem 1 in "Kommunizieren"; the pick lists offer
        // entries the client does not hold yet.
        selectGroup(1);
        form->formulierungWaehlen(Problem, 2);
        const QStringList before = allRows();
        // limitCareDatabase(..., true) puts the care database into the full or read-only state.
        // The call with false below lifts it again.
        limitCareDatabase(*db, voll, true);
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);

        perform(Aktion(aktion), Art(art), langerText, dialogs);
        QCOMPARE(messages.texts.size(), 1);
        const QString meldung = messages.texts[0];
        // The message must name the real cause, full or read-only, and never the duplicate
        // wording.
        QVERIFY2(!meldung.contains(u"gibt es in der Liste für diesen Klienten schon"_s), qPrintable(meldung));
        QVERIFY2(meldung.contains(voll ? u"voll"_s : u"schreibgeschützt"_s), qPrintable(meldung));
        // Exactly one message is shown, and it is of the error kind.
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        QCOMPARE(allRows(), before);
        verifyListsMatchDatabase();
        // After a refused own formulation, the text must still stand in the field.
        if (aktion == EigeneFormulierung)
            QCOMPARE(form->feld(eintragsArten()[art].neuEdit)->text(), langerText);
        QVERIFY(texts(status).isEmpty());

        // Nothing of the failed attempt stands in the way of the next one.
        limitCareDatabase(*db, voll, false);
        messages.texts.clear();
        perform(Aktion(aktion), Art(art), langerText, dialogs);
        QCOMPARE(messages.texts, QStringList());
        QVERIFY(allRows() != before);
        verifyListsMatchDatabase();
        QCOMPARE(texts(status).size(), 1);
    }

    // One row per kind, each removing an entry that another session has deleted in the meantime.
    void removal_ofEntryDeletedElsewhereTellsAndDropsIt_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("problem") << int(Problem);
        QTest::newRow("resource") << int(Ressource);
        QTest::newRow("goal") << int(Ziel);
        QTest::newRow("measure") << int(Massnahme);
    }

    void removal_ofEntryDeletedElsewhereTellsAndDropsIt()
    {
        QFETCH(int, art);
        const EintragsArt &namen = eintragsArten()[art];
        // Adds a resource and a measure for client 1 so that these lists also have a first entry
        // to select and remove.
        TestDatabases::run(*db->care, u"insert into tbl_klienten_ressourcen (klientres_klient_id, klientres_ressource_id, "
                                      "klientres_aktivitaeten_gruppe, klientres_ressource_pos, klientres_ressource_bezeichnung) "
                                      "values (1, 7, 4, 1, 'Frau Lindner wäscht das Gesicht selbst.')"_s);
        TestDatabases::run(*db->care, u"insert into tbl_klienten_massnahmen (klientmas_klient_id, klientmas_massnahme_id, "
                                      "klientmas_aktivitaeten_gruppe, klientmas_massnahme_pos, klientmas_massnahme_bezeichnung) "
                                      "values (1, 7, 4, 1, 'Rücken waschen.')"_s);
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        openWindow();
        form->zeileWaehlen(Art(art), 0);
        // Keeps the text of the entry about to vanish, to check later that the list dropped it.
        const QString weg = entries(Art(art)).first();
        // anderer is a second session on the same databases. Its delete happens without the window
        // knowing.
        Arbeitsplatz anderer(*db);
        // Deletes by the lfdNr value that the window's list holds in row 0, which is the row
        // selected above.
        TestDatabases::run(anderer.care, u"delete from %1 where %2 = %3"_s.arg(
            namen.klientTabelle, namen.lfdNr, Bedienung::wert(form->liste(Art(art)), 0, namen.lfdNr).toString()));
        QSignalSpy status(form->form.get(), &TKlientenVandrelForm::Statusmeldung);

        perform(Entfernen, Art(art), QString(), dialogs);
        // Exactly this message is expected, and the list is then reloaded to the stored state
        // without the deleted entry.
        QCOMPARE(messages.texts, QStringList{u"Der Eintrag wurde inzwischen von einem anderen Benutzer gelöscht.\n\n"
                                             "Die Liste zeigt jetzt den gespeicherten Stand."_s});
        QVERIFY(!entries(Art(art)).contains(weg));
        verifyListsMatchDatabase();
        QVERIFY(texts(status).isEmpty());
    }

};

QTEST_MAIN(tst_PlanFehler)
#include "tst_planfehler.moc"
