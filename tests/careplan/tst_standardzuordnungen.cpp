/*
 * Drives the window that files standard goals and measures under standard problems the way a user
 * does, through pick lists, add buttons, grids, the grid's pop-up menu and the keyboard. Each test
 * checks both what the three grids show and which rows the three standard tables hold. init builds
 * a fresh fixture and loads the standard assignments into the care database. Catalogue or care
 * rows are changed before openWindow, so the form reads them when it opens. Every test runs once
 * per backend row from initTestCase_data, and cleanup destroys the form before the fixture that
 * owns its connections.
 */
#include "Standardzuordnungenfrm.h"
#include "dataset.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "recordingmessages.h"
#include "windowrule.h"
#include "planfenster.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// These texts are compared verbatim with what RecordingMessages captured, so a changed message in
// the form must be changed here too.
const QString problemDoppelt = u"Das ausgewählte Problem gibt es in der Liste schon!"_s;
const QString zielDoppelt = u"Das ausgewählte Ziel gibt es in der Liste schon!"_s;
const QString massnahmeDoppelt = u"Die ausgewählte Maßnahme gibt es in der Liste schon!"_s;
// Expected when a goal or measure is added while the problem list is empty, which the refusal rows
// bring about by emptying tbl_standard_probleme.
const QString keinProblemInListe = u"Es ist noch kein Problem in der Liste!\n\nBitte erst ein Problem hinzufügen und auswählen und erneut versuchen ..."_s;

// The standard problems 1, 2 and 3 of the fixture as the problem list shows them.
const QStringList alleProbleme = {u"$ hört schlecht."_s, u"Hörgerät wird nicht getragen."_s,
                                  u"$ spricht undeutlich, $ wird oft nicht verstanden."_s};

// What a list shows in its one visible column, row by row.
QStringList shown(const DbGrid *grid)
{
    // Reads the model rather than the painted cells, so rows scrolled out of view count too;
    // column 0 is enough because the creation test checks that every other column is hidden.
    const QAbstractItemModel *model = grid->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->data(model->index(row, 0)).toString();
    return texts;
}

// Chooses a row in a pick list as the user does: the drop-down opens, the
// row is clicked.
void choose(DbLookupCombo *combo, int row)
{
    Bedienung::waehle(combo, row);
}

// Selecting a problem row this way makes that problem current, and the goal and measure grids then
// show that problem's entries.
void clickRow(DbGrid *grid, int row)
{
    // The click lands at the centre of the row's first cell, so the row must lie inside the
    // viewport for the click to hit it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
}

} // namespace

class tst_StandardZuordnungen : public QObject
{
    Q_OBJECT

private:
    // Owns the databases; db points into it and is valid only between init and cleanup.
    std::unique_ptr<CarePlanFixture> fixture;
    TestDatabases *db = nullptr;
    // Created by openWindow; the window-placement test builds its own window through WindowRule
    // instead.
    std::unique_ptr<TStandardZuordnungenForm> form;

    void openWindow()
    {
        // The care connection holds the standard tables and the catalogue connection the texts the
        // grids look up.
        form = std::make_unique<TStandardZuordnungenForm>(db->care.get(), db->catalogue.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Every row of the three standard tables, to tell whether anything was stored.
    QStringList standardRows()
    {
        QStringList rows;
        // Each row becomes "kind problem:item", for example "Z 2:2" for goal 2 under problem 2;
        // problems have no item and read like "P 2:0".
        for (const QString &sql : {u"select 'P', standardprob_problem_id, 0 from tbl_standard_probleme"_s,
                                   u"select 'Z', standardziele_problem_id, standardziele_ziel_id from tbl_standard_ziele"_s,
                                   u"select 'M', standardmas_problem_id, standardmas_massnahme_id from tbl_standard_massnahmen"_s}) {
            QSqlQuery q(db->care->database());
            // Sorting by the second and third columns makes two snapshots comparable; if a query
            // fails, the error text alone is returned so any comparison with a snapshot fails and
            // shows it.
            if (!q.exec(sql + u" order by 2, 3"_s))
                return {q.lastError().text()};
            while (q.next())
                rows << u"%1 %2:%3"_s.arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        }
        return rows;
    }

    // Snapshot of the problem, goal and measure grids in that order, taken before and after an
    // action that must change nothing.
    QList<QStringList> shownLists()
    {
        return {shown(form->ProblemeGrid), shown(form->ZieleGrid), shown(form->MassnahmenGrid)};
    }

    // Looks the button up by object name so data rows can name it as a string; an unknown name
    // gives a null pointer.
    QPushButton *addButton(const QString &name) { return form->findChild<QPushButton *>(name); }

private slots:
    // Global data rows: every test below runs once for each row TestBackends::addRows adds.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        fixture = std::make_unique<CarePlanFixture>();
        db = &fixture->db;
        // Every test starts from the same standard problems, goals and measures, whatever an
        // earlier test stored.
        TestDatabases::runFile(*db->care, QStringLiteral(VANDREL_FIXTURES "/standardzuordnungen.sql"));
    }

    void cleanup()
    {
        // The form holds pointers to the fixture's connections, so it must go first.
        form.reset();
        fixture.reset();
    }

    void creation_showsFirstChoicesAndCatalogueTextsWithPlaceholder()
    {
        openWindow();
        QCOMPARE(form->TypLabel->text(), u"AEDL"_s);
        QCOMPARE(form->AktivitaetenGruppenCombo->shownText(), u"Sich pflegen"_s);
        QCOMPARE(form->KategorienCombo->shownText(), u"Waschen"_s);
        QCOMPARE(form->ProblemeCombo->shownText(), u"$ kann den Rücken nicht waschen."_s);
        QCOMPARE(form->ZieleCombo->shownText(), u"Haut ist sauber und intakt."_s);
        QCOMPARE(form->MassnahmenCombo->shownText(), u"Rücken waschen."_s);
        // The first standard problem is current; goal 99 is no longer in the catalogue.
        QCOMPARE(shown(form->ProblemeGrid), alleProbleme);
        QCOMPARE(shown(form->ZieleGrid), QStringList({u"$ trägt das Hörgerät tagsüber."_s, QString()}));
        QCOMPARE(shown(form->MassnahmenGrid),
                 QStringList({u"Hörgerät morgens einsetzen."_s, u"Langsam und deutlich mit $ sprechen."_s}));
        // Only the first column is visible in each grid, which is what shown() relies on.
        for (DbGrid *grid : {form->ProblemeGrid, form->ZieleGrid, form->MassnahmenGrid})
            for (int c = 1; c < grid->model()->columnCount(); ++c)
                QVERIFY(grid->isColumnHidden(c));
        QCOMPARE(form->MassnahmenGrid->model()->headerData(0, Qt::Horizontal).toString(), u"Maßnahme"_s);
    }

    void catalogueRowGone_leavesItsCellEmpty_data()
    {
        QTest::addColumn<QString>("katalogSql");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QStringList>("expected");
        // The standard row for problem 2 stays, only its looked-up text is gone, so the middle
        // cell is empty but the row count is still three.
        QTest::newRow("problem") << u"delete from tbl_probleme where prob_id = 2"_s << u"ProblemeGrid"_s
                                 << QStringList({alleProbleme[0], QString(), alleProbleme[2]});
        // With goal 1 deleted and goal 99 already missing from the catalogue, both goal cells of
        // the current problem are empty.
        QTest::newRow("goal") << u"delete from tbl_ziele where ziel_id = 1"_s << u"ZieleGrid"_s
                              << QStringList({QString(), QString()});
        QTest::newRow("measure") << u"delete from tbl_massnahmen where mas_id = 2"_s << u"MassnahmenGrid"_s
                                 << QStringList({u"Hörgerät morgens einsetzen."_s, QString()});
    }

    void catalogueRowGone_leavesItsCellEmpty()
    {
        QFETCH(QString, katalogSql);
        QFETCH(QString, gridName);
        QFETCH(QStringList, expected);
        // Runs before openWindow so the form's look-ups see the reduced catalogue from the start.
        TestDatabases::run(*db->catalogue, katalogSql);
        openWindow();
        QCOMPARE(shown(form->findChild<DbGrid *>(gridName)), expected);
    }

    void problemList_showsEveryStandardProblemWhateverIsChosen_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("category");
        // Group and category are row indices in the pick lists; -1 leaves the category as the
        // group choice set it.
        QTest::newRow("Kommunizieren, Sprechen") << 1 << 1;
        QTest::newRow("Sich bewegen, Gehen") << 2 << 0;
        QTest::newRow("group without categories") << 3 << -1;
    }

    void problemList_showsEveryStandardProblemWhateverIsChosen()
    {
        QFETCH(int, group);
        QFETCH(int, category);
        openWindow();
        choose(form->AktivitaetenGruppenCombo, group);
        if (category >= 0)
            choose(form->KategorienCombo, category);
        // The problem list is the same three rows whichever group or category is chosen.
        QCOMPARE(shown(form->ProblemeGrid), alleProbleme);
    }

    void choosingGroupOrCategory_setsPickListsToTheirFirstRow()
    {
        openWindow();
        // Choosing group row 1 resets category, problem, goal and measure boxes to the first row
        // of what the new group offers.
        choose(form->AktivitaetenGruppenCombo, 1);
        QCOMPARE(form->KategorienCombo->shownText(), u"Hören"_s);
        QCOMPARE(form->ProblemeCombo->shownText(), u"$ hört schlecht."_s);
        QCOMPARE(form->ZieleCombo->shownText(), u"$ trägt das Hörgerät tagsüber."_s);
        QCOMPARE(form->MassnahmenCombo->shownText(), u"Hörgerät morgens einsetzen."_s);
        choose(form->ProblemeCombo, 1);
        choose(form->KategorienCombo, 1);
        // Changing the category replaces the earlier choice of problem row 1 with the first
        // problem of "Sprechen", problem 3.
        QCOMPARE(form->ProblemeCombo->keyValue().toInt(), 3);
        // Without goals in "Sprechen" the box shows nothing but keeps its goal.
        QCOMPARE(form->ZieleCombo->shownText(), QString());
        QCOMPARE(form->ZieleCombo->keyValue().toInt(), 1);
    }

    void duplicate_isRefusedWithItsMessageAndListsStay_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("problem") << u"ProblemHinzufuegenBtn"_s << problemDoppelt;
        QTest::newRow("goal") << u"ZielHinzufuegenBtn"_s << zielDoppelt;
        QTest::newRow("measure") << u"MassnahmenHinzufuegenBtn"_s << massnahmeDoppelt;
    }

    void duplicate_isRefusedWithItsMessageAndListsStay()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        // Captures the texts, kinds and questions of messages so the test can compare them instead
        // of answering dialogs.
        RecordingMessages messages;
        openWindow();
        // "Hören" offers problem 1, goal 1 and measure 1, all filed already.
        choose(form->AktivitaetenGruppenCombo, 1);
        const QStringList before = standardRows();
        const QList<QStringList> listsBefore = shownLists();

        QTest::mouseClick(addButton(button), Qt::LeftButton);
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        // A refused addition stores nothing, leaves the grids as they were and leaves none of the
        // three datasets in edit mode.
        QCOMPARE(standardRows(), before);
        QCOMPARE(shownLists(), listsBefore);
        for (Dataset *ds : {form->qry_standard_probleme, form->qry_standard_ziele, form->qry_standard_massnahmen})
            QVERIFY(!ds->isEditing());
    }

    // "Haut ist sauber und intakt." and "Rücken waschen." belong to "Waschen"
    // and stand under problem 2 already; problems 1 and 3 are of "Hören" and
    // "Sprechen".
    void goalOrMeasure_filesUnderChosenProblemFromAnyCategory_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QString>("stored");
        QTest::newRow("goal") << u"ZielHinzufuegenBtn"_s << u"ZieleGrid"_s << u"Z %1:7"_s;
        QTest::newRow("measure") << u"MassnahmenHinzufuegenBtn"_s << u"MassnahmenGrid"_s << u"M %1:7"_s;
    }

    void goalOrMeasure_filesUnderChosenProblemFromAnyCategory()
    {
        QFETCH(QString, button);
        QFETCH(QString, gridName);
        QFETCH(QString, stored);
        RecordingMessages messages;
        openWindow();
        auto *liste = form->findChild<DbGrid *>(gridName);
        // Derives the pick list from the grid name: "ZieleGrid".chopped(4) is "Ziele", giving
        // "ZieleCombo".
        const QString text = form->findChild<DbLookupCombo *>(gridName.chopped(4) + u"Combo"_s)->shownText();
        const QStringList before = standardRows();
        QStringList expected = before;
        // Problem rows 2 and 0 are problems 3 and 1, so the stored rows expected are "Z 3:7" and
        // "Z 1:7" for goals; each addition appends the text at the end of that problem's list.
        for (int problemRow : {2, 0}) {
            clickRow(form->ProblemeGrid, problemRow);
            const QStringList listed = shown(liste);
            QTest::mouseClick(addButton(button), Qt::LeftButton);
            QCOMPARE(shown(liste), listed + QStringList{text});
            expected << stored.arg(problemRow + 1);
        }
        QCOMPARE(messages.texts, QStringList());
        expected.sort();
        QStringList after = standardRows();
        after.sort();
        QCOMPARE(after, expected);
        // The fixture's row under problem 2 is still there, so the same goal or measure can stand
        // under several problems at once.
        QVERIFY(after.contains(stored.arg(2)));
    }

    void removingProblem_andAddingItAgain_bringsBackItsGoalsAndMeasures()
    {
        RecordingMessages messages;
        openWindow();
        // Row 1 is problem 2, whose goals and measures are kept for comparison after it is filed
        // again.
        clickRow(form->ProblemeGrid, 1);
        const QList<QStringList> problem2 = shownLists();
        QCOMPARE(problem2[1], QStringList({u"$ trägt das Hörgerät tagsüber."_s, u"Verständigung ist gesichert."_s,
                                           u"Haut ist sauber und intakt."_s}));

        // The menu key opens the list's pop-up menu; its item removes at once.
        form->ProblemeGrid->setFocus();
        // A keyboard-reason context event at a point inside the grid, with its global position
        // mapped to match, as the menu key sends it.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10), form->ProblemeGrid->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(form->ProblemeGrid, &menuKey);
        QTRY_VERIFY(form->ProblemePopupMenu->isVisible());
        QTest::keyClick(form->ProblemePopupMenu, Qt::Key_Down);
        QTest::keyClick(form->ProblemePopupMenu, Qt::Key_Return);
        QCOMPARE(shown(form->ProblemeGrid), QStringList({alleProbleme[0], alleProbleme[2]}));
        // The removal asks no question before deleting.
        QCOMPARE(messages.questions, QStringList());
        // The problem row is gone while its goal row "Z 2:2" is kept, which is what lets re-adding
        // bring the goals back.
        QVERIFY(!standardRows().contains(u"P 2:0"_s));
        QVERIFY(standardRows().contains(u"Z 2:2"_s));

        choose(form->AktivitaetenGruppenCombo, 1);
        // In group row 1, problem row 1 is problem 2, the one just removed.
        choose(form->ProblemeCombo, 1);
        QTest::mouseClick(form->ProblemHinzufuegenBtn, Qt::LeftButton);
        QCOMPARE(messages.texts, QStringList());
        // The re-added problem is appended at the end of the list and becomes the current row,
        // index 2.
        QCOMPARE(shown(form->ProblemeGrid), QStringList({alleProbleme[0], alleProbleme[2], alleProbleme[1]}));
        QCOMPARE(form->qry_standard_probleme->currentRow(), 2);
        // Goals and measures of the re-added problem are exactly those it had before removal.
        QCOMPARE(shownLists(), QList<QStringList>({shown(form->ProblemeGrid), problem2[1], problem2[2]}));
    }

    void removal_fromEmptyListChangesNothing()
    {
        RecordingMessages messages;
        TestDatabases::run(*db->care, u"delete from tbl_standard_ziele"_s);
        openWindow();
        const QStringList before = standardRows();
        // Triggers the menu action directly; with no goal rows it must neither store nor report
        // anything.
        form->ZielAusListeEntfernenItem->trigger();
        QCOMPARE(standardRows(), before);
        QCOMPARE(messages.texts, QStringList());
    }

    void refusal_toldAndNothingStored_data()
    {
        QTest::addColumn<QString>("pflegeSql");
        QTest::addColumn<QString>("katalogSql");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString keinProblem = u"Es ist noch kein Problem zum Hinzufügen vorhanden!\n\nBitte erst eine Kategorie mit Problemen auswählen und erneut versuchen ..."_s;
        const QString keinZiel = u"Es ist noch kein Ziel zum Hinzufügen vorhanden!\n\nBitte erst eine Kategorie mit Zielen auswählen und erneut versuchen ..."_s;
        const QString keineMassnahme = u"Es ist noch keine Maßnahme zum Hinzufügen vorhanden!\n\nBitte erst eine Kategorie mit Maßnahmen auswählen und erneut versuchen ..."_s;
        // "Gehen" of "Sich bewegen" has a problem but neither goals nor measures.
        QTest::newRow("goal box keeps a key of another category") << QString() << QString() << 2
                                                                  << u"ZielHinzufuegenBtn"_s << keinZiel;
        QTest::newRow("measure box keeps a key of another category") << QString() << QString() << 2
                                                                     << u"MassnahmenHinzufuegenBtn"_s << keineMassnahme;
        QTest::newRow("group without categories") << QString() << QString() << 3 << u"ProblemHinzufuegenBtn"_s
                                                  << keinProblem;
        // With every catalogue goal deleted, the goal box has no key from the moment the window
        // opens.
        QTest::newRow("goal box never held a key") << QString() << u"delete from tbl_ziele"_s << -1
                                                   << u"ZielHinzufuegenBtn"_s << keinZiel;
        // The goal box does have a key here, so the refusal comes from the empty problem list
        // rather than from the pick list.
        QTest::newRow("goal without problem in the list") << u"delete from tbl_standard_probleme"_s << QString() << -1
                                                          << u"ZielHinzufuegenBtn"_s << keinProblemInListe;
        QTest::newRow("measure without problem in the list") << u"delete from tbl_standard_probleme"_s << QString() << -1
                                                             << u"MassnahmenHinzufuegenBtn"_s << keinProblemInListe;
    }

    void refusal_toldAndNothingStored()
    {
        QFETCH(QString, pflegeSql);
        QFETCH(QString, katalogSql);
        QFETCH(int, group);
        QFETCH(QString, button);
        QFETCH(QString, message);
        // An empty SQL string means that database stays as the fixture left it.
        if (!pflegeSql.isEmpty())
            TestDatabases::run(*db->care, pflegeSql);
        if (!katalogSql.isEmpty())
            TestDatabases::run(*db->catalogue, katalogSql);
        RecordingMessages messages;
        openWindow();
        if (group >= 0)
            choose(form->AktivitaetenGruppenCombo, group);
        const QStringList before = standardRows();
        const QList<QStringList> listsBefore = shownLists();

        QTest::mouseClick(addButton(button), Qt::LeftButton);
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        QCOMPARE(standardRows(), before);
        QCOMPARE(shownLists(), listsBefore);
    }

    // Only a row refused by a unique key reads as a duplicate; a file that
    // cannot be written or another rule of the table is told as it is.
    // Either way the row is discarded.
    void storeFailure_isToldByItsKind_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("read-only database: problem") << true << u"ProblemHinzufuegenBtn"_s << u"schreibgeschützt"_s;
        QTest::newRow("other rule of the table: goal") << false << u"ZielHinzufuegenBtn"_s << u"Regel der Tabelle"_s;
    }

    void storeFailure_isToldByItsKind()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        RecordingMessages messages;
        openWindow();
        const QStringList before = standardRows();
        const QList<QStringList> listsBefore = shownLists();
        const bool server = db->care->engine() == Dialect::Engine::PostgreSQL;
        QSqlQuery q(db->care->database());
        // q runs on the form's own care connection, so the setting applies to the form's writes.
        if (readOnly)
            QVERIFY2(q.exec(server ? u"set default_transaction_read_only = on"_s : u"PRAGMA query_only = 1"_s),
                     qPrintable(q.lastError().text()));
        else
            CarePlanFixture::refuseWrites(*db->care, u"insert"_s, u"tbl_standard_ziele"_s, u"1 = 1"_s);

        QTest::mouseClick(addButton(button), Qt::LeftButton);
        QCOMPARE(messages.texts.size(), 1);
        // Only the part naming the kind of failure is checked, since the rest of the text comes
        // from the database driver.
        QVERIFY2(messages.texts[0].contains(expected), qPrintable(messages.texts[0]));
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        if (readOnly)
            QVERIFY(q.exec(server ? u"set default_transaction_read_only = off"_s : u"PRAGMA query_only = 0"_s));
        QCOMPARE(standardRows(), before);
        QCOMPARE(shownLists(), listsBefore);
    }

    void longList_paintsEveryRowThroughTheLookUp()
    {
        // Adds problems 1001 to 1200, 200 in all in category 12; with the fixture's three the list
        // has 203 rows.
        TestDatabases::run(*db->catalogue, u"with recursive n(i) as (select 1001 union all select i + 1 from n where i < 1200) "
                                           "insert into tbl_probleme (prob_id, prob_kategorie, prob_bezeichnung) "
                                           "select i, 12, '$ Problem ' || i from n"_s);
        TestDatabases::run(*db->care, u"with recursive n(i) as (select 1001 union all select i + 1 from n where i < 1200) "
                                      "insert into tbl_standard_probleme (standardprob_problem_id) select i from n"_s);
        openWindow();
        QVERIFY(!form->grab().isNull());
        // Moving to the last row makes the grid scroll and paint its tail, each row's text coming
        // from the look-up.
        form->qry_standard_probleme->last();
        QVERIFY(!form->ProblemeGrid->grab().isNull());
        const QStringList texts = shown(form->ProblemeGrid);
        QCOMPARE(texts.size(), 203);
        QCOMPARE(texts.last(), u"$ Problem 1200"_s);
        // Painting all rows must leave the shared search_problem dataset closed.
        QVERIFY(!DatenModul->search_problem->isOpen());
    }

    // The entry editor of the care-planning window holds a look-up open
    // while it runs; a list painted meanwhile must not move or close it.
    void painting_whileLookUpIsHeld_leavesItAlone()
    {
        openWindow();
        QVERIFY(!form->ProblemeGrid->grab().isNull());
        Dataset *suche = DatenModul->search_problem;
        // Holds the look-up open on problem 2 while the grid is painted again.
        suche->setParam(u"id"_s, 2);
        suche->open();
        QVERIFY(!form->ProblemeGrid->grab().isNull());
        QCOMPARE(shown(form->ProblemeGrid), alleProbleme);
        QVERIFY(suche->isOpen());
        QCOMPARE(suche->asInteger(u"prob_id"_s), 2);
        suche->close();
    }

    void tab_runsDownEachColumnAndLeavesTheLists()
    {
        openWindow();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->AktivitaetenGruppenCombo->setFocus();
        QStringList order{QApplication::focusWidget()->objectName()};
        // Eleven presses of Tab give twelve focus names, from the first pick list down to Button1.
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({u"AktivitaetenGruppenCombo"_s, u"KategorienCombo"_s, u"ProblemeCombo"_s,
                                     u"ProblemHinzufuegenBtn"_s, u"ProblemeGrid"_s, u"ZieleCombo"_s,
                                     u"ZielHinzufuegenBtn"_s, u"ZieleGrid"_s, u"MassnahmenCombo"_s,
                                     u"MassnahmenHinzufuegenBtn"_s, u"MassnahmenGrid"_s, u"Button1"_s}));
    }

    void opening_placesTheWindowAndClosingFreesIt()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 600, 400);
        // The window is created with an owner placed at 300,200, yet the expected position and
        // size below do not follow that owner.
        TStandardZuordnungenForm *window = WindowRule::open(StandardZuordnungenForm, [&] {
            return new TStandardZuordnungenForm(db->care.get(), db->catalogue.get(), &owner);
        }, WindowRule::Kind::StaysOnTop, 1024);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), u"Vandrel - Standardzuordnungen von Zielen und Maßnahmen zu Problemen"_s);
        QCOMPARE(window->pos(), QPoint(1, 75));
        QCOMPARE(window->size(), QSize(1259, 829));
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        // Polls while the event loop runs, since the shared pointer is cleared only after the
        // click's close has been processed.
        QTRY_COMPARE(StandardZuordnungenForm, nullptr);
    }
};

// Creates the application and runs every private slot for each global data row.
QTEST_MAIN(tst_StandardZuordnungen)
#include "tst_standardzuordnungen.moc"
