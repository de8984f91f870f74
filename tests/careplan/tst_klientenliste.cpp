/*
 * Tests that the planning window's client list always highlights the client whose plan the lists
 * show. init adds 60 extra clients so the grid scrolls, and gives the first problem a "$" so its
 * pick list names the client. verifyHighlightIsClientBeingPlanned is the shared check run after
 * each click, key, search and resort.
 */
#include "planfenster.h"
#include "recordingmessages.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>

using namespace Qt::StringLiterals;

// The client list of the care-planning window as a care worker uses it:
// whichever way a client is reached, the highlighted row is the client whose
// plan the lists below show and change.
class tst_KlientenListe : public QObject
{
    Q_OBJECT

private:
    // cleanup resets the window before the fixture it reads from.
    std::unique_ptr<CarePlanFixture> fixture;
    std::unique_ptr<PlanFenster> form;

    DbGrid *grid() const { return form->klienten(); }
    // The clients as the list holds them.
    Dataset *klienten() const { return grid()->dataset(); }

    // The highlight, the grid's current row and the lists of the plan all
    // stand on the dataset's current client.
    void verifyHighlightIsClientBeingPlanned()
    {
        // Lets pending selection and scroll events be handled before the state is read.
        QCoreApplication::processEvents();
        const int row = klienten()->currentRow();
        QVERIFY(row >= 0);
        // Exactly one row is selected, and it matches the dataset's current row, the grid's
        // current index and a cell at least partly inside the viewport.
        const QModelIndexList selected = grid()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), row);
        QCOMPARE(grid()->currentIndex().row(), row);
        QVERIFY(grid()->viewport()->rect().intersects(grid()->visualRect(grid()->currentIndex())));
        const qint64 klient = klienten()->asInteger(u"klient_id"_s);
        // Every plan list is filtered by the highlighted client's id.
        for (Art art : {Problem, Ressource, Ziel, Massnahme})
            QCOMPARE(form->liste(art)->dataset()->param(u"klient_id"_s).toLongLong(), klient);
        // The pick lists speak of the highlighted client.
        const QString anredeName = klienten()->asText(u"klient_anrede"_s) + u' ' + klienten()->asText(u"klient_name"_s);
        QVERIFY2(form->box(Problem)->shownText().contains(anredeName),
                 qPrintable(form->box(Problem)->shownText() + u" / "_s + anredeName));
    }

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        fixture = std::make_unique<CarePlanFixture>();
        QStringList rows;
        // Ids run 100–159, and names are zero-padded: i = 7 gives "Klient 07". The search "Klient
        // 4" therefore matches only Klient 40 to 49, ten rows.
        for (int i = 0; i < 60; ++i)
            rows << u"(%1, 1, 'Herr', 'Klient %2', 'Test', NULL)"_s.arg(100 + i).arg(i, 2, 10, QChar(u'0'));
        TestDatabases::run(*fixture->db.care,
                           u"insert into tbl_klienten_stamm (klient_id, klient_abt, klient_anrede, klient_name, "
                           "klient_vorname, klient_hausarzt) values "_s + rows.join(u", "_s));
        // The first category's first problem speaks of the client.
        TestDatabases::run(*fixture->db.catalogue,
                           u"update tbl_probleme set prob_bezeichnung = '$ braucht Hilfe.' where prob_id = "
                           "(select min(prob_id) from tbl_probleme)"_s);
        // Created after the seeding so it reads the 60 clients and the changed problem.
        form = std::make_unique<PlanFenster>(fixture->db);
    }

    void cleanup()
    {
        form.reset();
        fixture.reset();
    }

    void clickOnPartlyVisibleLastRow_highlightsTheClientBeingPlanned_data()
    {
        QTest::addColumn<bool>("handMoves");
        QTest::newRow("clean click") << false;
        QTest::newRow("hand moves while pressing") << true;
    }

    // Three times over, clicks the bottom row that is only partly shown, optionally moving the
    // mouse 2 px right and 1 px down between press and release. Each click must make that row
    // current.
    void clickOnPartlyVisibleLastRow_highlightsTheClientBeingPlanned()
    {
        QFETCH(bool, handMoves);
        QWidget *viewport = grid()->viewport();
        for (int step = 0; step < 3; ++step) {
            // The last row that shows only its upper part.
            int row = grid()->rowAt(viewport->height() - 1);
            const QRect rect = grid()->visualRect(grid()->model()->index(row, 1));
            QVERIFY(row > 0);
            // If the bottom row ends inside the viewport it is fully visible, so the grid scrolls
            // by 3 and the row at the bottom is taken again.
            if (rect.bottom() < viewport->height()) {
                grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->value() + 3);
                row = grid()->rowAt(viewport->height() - 1);
            }
            // The click point is 3 px above the viewport's bottom edge and must still fall in that
            // row.
            const QPoint at(grid()->visualRect(grid()->model()->index(row, 1)).center().x(), viewport->height() - 3);
            QCOMPARE(grid()->rowAt(at.y()), row);
            if (handMoves) {
                QTest::mousePress(viewport, Qt::LeftButton, {}, at);
                QTest::mouseMove(viewport, at + QPoint(2, 1));
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, at + QPoint(2, 1));
            } else {
                QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
            }
            QCOMPARE(klienten()->currentRow(), row);
            verifyHighlightIsClientBeingPlanned();
        }
    }

    void keys_keepHighlightOnClientBeingPlanned()
    {
        grid()->setFocus();
        // The highlight is checked after every key.
        const QList<Qt::Key> keys = {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_End,
                                     Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Down};
        for (Qt::Key key : keys) {
            QTest::keyClick(grid(), key);
            verifyHighlightIsClientBeingPlanned();
        }
        QTest::keyClick(grid(), Qt::Key_End);
        // End must reach the last record.
        QCOMPARE(klienten()->currentRow(), klienten()->recordCount() - 1);
    }

    void searchAndResort_keepHighlightOnClientBeingPlanned()
    {
        grid()->setFocus();
        // PageDown first moves away from the first row, so the search has to move the highlight.
        QTest::keyClick(grid(), Qt::Key_PageDown);
        Bedienung::tippe(form->feld(u"NameSuchEdit"_s), u"Klient 4"_s);
        QTest::keyClick(form->feld(u"NameSuchEdit"_s), Qt::Key_Return);
        QCOMPARE(klienten()->recordCount(), 10);
        verifyHighlightIsClientBeingPlanned();
        // After last() the current client is Klient 49. Sorting by name descending puts that
        // client at row 0, and the highlight must follow it there.
        klienten()->last();
        verifyHighlightIsClientBeingPlanned();
        klienten()->setSort(u"klient_name DESC"_s);
        QCOMPARE(klienten()->currentRow(), 0);
        verifyHighlightIsClientBeingPlanned();
    }

    void tab_leavesClientListForTheActivityGroup()
    {
        grid()->setFocus();
        // Waits for the window to be active so key events change focus.
        QVERIFY(QTest::qWaitForWindowActive(form->form.get()));
        QTest::keyClick(grid(), Qt::Key_Down);
        QTest::keyClick(grid(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->gruppen());
        // Tab moves focus to the group box without changing the current client.
        QCOMPARE(klienten()->currentRow(), 1);
    }

    // The department box starts at the department a German reader finds first.
    void departmentBox_startsAtFirstDepartmentInGermanOrder()
    {
        // The window is destroyed before the departments are replaced and rebuilt after, so it
        // reads the new rows.
        form.reset();
        TestDatabases::run(*fixture->db.care, u"delete from tbl_abteilungen"_s);
        TestDatabases::run(*fixture->db.care, u"insert into tbl_abteilungen (abt_id, abt_name) values "
                                              "(1, 'Zentrale'), (2, 'Ärztehaus'), (3, 'ambulant Nord')"_s);
        form = std::make_unique<PlanFenster>(fixture->db);
        // In German ordering "ambulant Nord" comes before "Ärztehaus", because m sorts before r
        // once Ä is compared as A, and both come before "Zentrale". Plain byte order would instead
        // put "Zentrale" first and "Ärztehaus" last.
        QCOMPARE(form->box(u"AbtCombo"_s)->shownText(), u"ambulant Nord"_s);
        QCOMPARE(form->box(u"AbtCombo"_s)->keyValue().toInt(), 3);
    }

    void ctrlDelete_inClientListDeletesNoClient()
    {
        RecordingMessages messages;
        const qint64 before = TestDatabases::scalar(*fixture->db.care, u"select count(*) from tbl_klienten_stamm"_s).toLongLong();
        grid()->setFocus();
        // Ctrl+Delete must ask no question and leave the client count unchanged both in the
        // database and in the list.
        QTest::keyClick(grid(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(messages.questions, QStringList{});
        QCOMPARE(TestDatabases::scalar(*fixture->db.care, u"select count(*) from tbl_klienten_stamm"_s).toLongLong(), before);
        QCOMPARE(klienten()->recordCount(), int(before));
    }
};

QTEST_MAIN(tst_KlientenListe)
#include "tst_klientenliste.moc"
