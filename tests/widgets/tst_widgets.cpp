/*
 * Drives the data-bound widgets with simulated keys, mouse clicks and wheel turns against test
 * databases, then checks what the bound dataset holds and what the database stores. Before each
 * test, init builds fresh databases with three department rows, a window with a vertical layout, a
 * dataset ordered by name and a data source on that dataset. Each test creates its widgets as
 * children of that window, binds them to the source or gives them the dataset as a list, and
 * drives them; stored() reads results back from the database. Because of initTestCase_data, every
 * test runs once for each row that TestBackends::addRows adds.
 */
#include "datasetmodel.h"
#include "datasource.h"
#include "dbcheckbox.h"
#include "dbdatepicker.h"
#include "dbedit.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "dbmemo.h"
#include "exception.h"
#include "recordingmessages.h"
#include "testdatabases.h"
#include "typedtext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <stdexcept>

using namespace Qt::StringLiterals;

class tst_Widgets : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for every test in init; tests query its care connection directly and use carePath to
    // open a second connection to the same database.
    std::unique_ptr<TestDatabases> db;
    // Parent of every widget, dataset and data source the tests create, so resetting it in cleanup
    // deletes them all.
    std::unique_ptr<QWidget> window;
    // Owned by window. Tests read its current row to see where the list stands after a widget
    // acted on it.
    Dataset *departments = nullptr;
    // Owned by window; grids, edits and pickers bound to it follow and write the current row of
    // departments.
    DataSource *source = nullptr;

    // A stored value as SQLite holds it, whichever engine returned it: the
    // server hands over date-times and flags as such.
    QString stored(const QString &sql)
    {
        // The server engine hands back typed values while SQLite hands back text, so the switch
        // turns both into the same strings the tests compare.
        const QVariant value = TestDatabases::scalar(*db->care, sql);
        switch (value.typeId()) {
        case QMetaType::QDateTime:
            // For example, a stored midnight on 1 June 2026 becomes "2026-06-01 00:00:00", the
            // form the date tests expect.
            return value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
        case QMetaType::Bool:
            // Flags read back as "1" or "0", which is what the check box test compares against.
            return value.toBool() ? u"1"_s : u"0"_s;
        default:
            return value.toString();
        }
    }

    void showWindow()
    {
        window->show();
        // Waits for activation so that focus and the key events sent afterwards reach the widgets.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Lets queued work (the grid's own checks, messages shown later) run.
    static void settle()
    {
        // Five waits of 10 ms, about 50 ms in all, each of which processes events, so work posted
        // during a step has several chances to run before the counts are checked.
        for (int i = 0; i < 5; ++i)
            QTest::qWait(10);
    }

    static void turnWheel(QWidget *widget, int delta)
    {
        // The wheel hits the centre of the widget; a 200 by 30 widget, for example, gets the event
        // at (100, 15) in its own coordinates.
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        // An angle delta of 120 is one notch of a standard mouse wheel in Qt; negative y turns
        // towards the user, which the callers call "wheel down".
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers synchronously, so the combo has handled the turn before turnWheel
        // returns.
        QApplication::sendEvent(widget, &wheel);
    }

    // A step on a closed box as a care worker makes it: a key, a typed
    // letter or the mouse wheel.
    static void stepOn(DbLookupCombo *combo, const QString &step)
    {
        // Maps step names used in the data tables to keys; any step not listed here and not a
        // wheel step is typed as text.
        static const QHash<QString, Qt::Key> keys{{u"down"_s, Qt::Key_Down}, {u"up"_s, Qt::Key_Up},
                                                  {u"page down"_s, Qt::Key_PageDown}, {u"home"_s, Qt::Key_Home},
                                                  {u"end"_s, Qt::Key_End}};
        // "wheel down" turns by -120 and "wheel up" by +120.
        if (step == u"wheel down"_s || step == u"wheel up"_s)
            turnWheel(combo, step == u"wheel down"_s ? -120 : 120);
        else if (keys.contains(step))
            QTest::keyClick(combo, keys.value(step));
        else
            QTest::keyClicks(combo, step);
    }

    // Opens the drop-down with Alt+Down and clicks a row of it.
    static void chooseInDropDown(DbLookupCombo *combo, int row)
    {
        // Alt+Down opens the popup of a Qt combo box.
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        // QTRY_VERIFY keeps processing events until the popup is visible, since it may appear only
        // after the event loop runs.
        QTRY_VERIFY(combo->view()->isVisible());
        // A list that just opened does not take a release of the mouse as a choice.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QAbstractItemView *list = combo->view();
        // The index uses the combo's model column, so the click lands on the cell the list
        // actually shows for that row.
        const QModelIndex index = list->model()->index(row, combo->modelColumn());
        // Clicks the centre of the row's rectangle in the list's viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    // Confirms typed text as the data rows name it: Enter, Tab, a click on another widget, or, for
    // any other name ("window moves on" in the tables), a direct commitTyped call.
    static void confirmTyped(DbDatePicker *picker, QWidget *elsewhere, const QString &how)
    {
        if (how == u"Enter"_s)
            QTest::keyClick(picker, Qt::Key_Return);
        else if (how == u"Tab"_s)
            QTest::keyClick(picker, Qt::Key_Tab);
        else if (how == u"click elsewhere"_s)
            QTest::mouseClick(elsewhere, Qt::LeftButton);
        else
            picker->commitTyped();
    }

    // Selects the field's text and types over it; "<up>" first presses the
    // arrow key on the day.
    static void typeInto(DbDatePicker *picker, QString typed)
    {
        picker->setFocus();
        // Waits until focus has arrived so the key clicks below go through the picker's editing.
        QTRY_VERIFY(picker->hasFocus());
        // For example, "<up>15.03." presses Up, then selects all and types "15.03."; "<up>" alone
        // presses Up and stops, leaving the stepped date in the field.
        if (typed.startsWith(u"<up>"_s)) {
            QTest::keyClick(picker, Qt::Key_Up);
            // Removes the four characters of "<up>".
            typed.remove(0, 4);
            if (typed.isEmpty())
                return;
        }
        // Ctrl+A selects the whole text so typing replaces it; an empty string erases the
        // selection with Backspace instead, which the "emptied" rows rely on.
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            QTest::keyClick(picker, Qt::Key_Backspace);
        else
            QTest::keyClicks(picker, typed);
    }

    // Row numbers of all fully selected rows; the tests expect this to be just the current row.
    static QList<int> selectedRows(const DbGrid *grid)
    {
        QList<int> rows;
        for (const QModelIndex &index : grid->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }

private slots:
    // Global test data: every test slot below runs once per row added here.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        // A new TestDatabases for each test, so every test starts from exactly the three rows
        // inserted below.
        db = std::make_unique<TestDatabases>();
        // Department 1 has a two-line remark, department 2 has no remark, and department 3 has
        // neither a place nor a remark.
        TestDatabases::run(*db->care,
            u"insert into tbl_abteilungen (abt_id, abt_name, abt_ort, abt_bemerkung) values "
            "(1, 'Ambulanter Dienst', 'Bielefeld', 'Zeile 1\nZeile 2'), (2, 'Tagespflege', 'Herford', NULL), "
            "(3, 'Wohnbereich Nord', NULL, NULL)"_s);
        window = std::make_unique<QWidget>();
        // The window owns the layout; tests add their widgets through window->layout().
        new QVBoxLayout(window.get());
        departments = new Dataset(db->care.get(), window.get());
        // Sorting by name fixes the row order: row 0 Ambulanter Dienst (id 1), row 1 Tagespflege
        // (id 2), row 2 Wohnbereich Nord (id 3).
        departments->setSql(u"select * from tbl_abteilungen\norder by abt_name ;"_s);
        // Four field definitions in this order; abt_id passes false and the grid test expects that
        // column hidden. Tests that bind columns not listed here call setFields with an empty list
        // before open.
        departments->setFields({FieldDef(u"abt_name"_s, u"Abt. Name"_s, 15), FieldDef(u"abt_ort"_s, u"Abt. Ort"_s, 15),
                                FieldDef(u"abt_bemerkung"_s, u"Abt. Bemerkung"_s, 50),
                                FieldDef(u"abt_id"_s, u"Abt. ID"_s, 5, false)});
        source = new DataSource(departments, window.get());
    }

    void cleanup()
    {
        // The window goes first, deleting its widgets, datasets and data sources before the
        // databases they use are destroyed.
        window.reset();
        db.reset();
    }

    void model_showsTitlesAndHookTexts()
    {
        // The hook turns a null place into a dash, so row 2 (Wohnbereich Nord, place NULL) shows
        // "–" in column 1.
        departments->setGetText(u"abt_ort"_s, [](const QVariant &v) { return v.isNull() ? u"–"_s : v.toString(); });
        departments->open();
        DatasetModel model(departments);
        // One column per field definition, the hidden abt_id included.
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Abt. Ort"_s);
        QCOMPARE(model.data(model.index(2, 1)).toString(), u"–"_s);
        // The remark's line break passes through the model unchanged.
        QCOMPARE(model.data(model.index(0, 2)).toString(), u"Zeile 1\nZeile 2"_s);
        model.setTitleBold(u"abt_ort"_s, true);
        // Only the field marked bold gets a font; the other headers return an invalid variant for
        // FontRole.
        QVERIFY(model.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
    }

    void grid_followsAndMovesCurrentRow()
    {
        auto *grid = new DbGrid(window.get());
        grid->setDataSource(source);
        departments->open();
        window->show();
        // Column 3 is abt_id, the field defined with false.
        QVERIFY(grid->isColumnHidden(3));
        QCOMPARE(grid->currentIndex().row(), 0);
        // Moving the dataset moves the grid: last() puts both on row 2.
        departments->last();
        QCOMPARE(grid->currentIndex().row(), 2);
        // It also works the other way: setting the grid's index moves the dataset to row 1,
        // Tagespflege.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QCOMPARE(departments->currentRow(), 1);
        QCOMPARE(departments->asText(u"abt_name"_s), u"Tagespflege"_s);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void grid_movingColumnMovesField()
    {
        auto *grid = new DbGrid(window.get());
        grid->setDataSource(source);
        departments->open();
        QSignalSpy titles(grid, &DbGrid::titleClicked);
        // Dragging the "Abt. Ort" header to the front reorders the dataset's fields and header
        // titles, and leaves the header's logical and visual orders equal again.
        grid->horizontalHeader()->moveSection(1, 0);
        QCOMPARE(departments->fieldAt(0).name, u"abt_ort"_s);
        QCOMPARE(departments->fieldAt(1).name, u"abt_name"_s);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Abt. Ort"_s);
        QCOMPARE(grid->horizontalHeader()->logicalIndex(0), 0);
        // A click on the section now at position 1 is reported once, with column 1, through
        // titleClicked.
        emit grid->horizontalHeader()->sectionClicked(1);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.at(0).at(0).toInt(), 1);
    }

    void grid_ctrlDeleteRunsOnlyTheWindowsAction_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("deleted");
        // Each row gives whether a delete action is set, the answer the recorded question gets,
        // and whether Tagespflege is gone afterwards.
        QTest::newRow("no action: a list deletes nothing") << false << true << false;
        QTest::newRow("action, OK deletes") << true << true << true;
        QTest::newRow("action, Abbrechen keeps") << true << false << false;
    }

    void grid_ctrlDeleteRunsOnlyTheWindowsAction()
    {
        QFETCH(bool, withAction);
        QFETCH(bool, answer);
        QFETCH(bool, deleted);
        RecordingMessages messages;
        // Sets the answer that the recording handler gives to any question asked during the test.
        messages.answer = answer;
        auto *grid = new DbGrid(window.get());
        grid->setDataSource(source);
        if (withAction)
            grid->setDeleteAction([this] { departments->remove(); });
        departments->open();
        // next() puts the dataset on row 1, Tagespflege, the row Ctrl+Delete acts on.
        departments->next();
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        // Without an action no question is asked at all; with one, exactly the question "Datensatz
        // löschen?" is asked.
        QCOMPARE(messages.questions, withAction ? QStringList{u"Datensatz löschen?"_s} : QStringList{});
        QCOMPARE(departments->recordCount(), deleted ? 2 : 3);
        // Checks the database as well as the dataset: 0 or 1 rows named Tagespflege remain.
        QCOMPARE(stored(u"select count(*) from tbl_abteilungen where abt_name = 'Tagespflege'"_s), deleted ? u"0"_s : u"1"_s);
    }

    void grid_tabLeavesListAndArrowsMoveInside()
    {
        auto *grid = new DbGrid(window.get());
        auto *after = new QLineEdit(window.get());
        window->layout()->addWidget(grid);
        window->layout()->addWidget(after);
        grid->setDataSource(source);
        departments->open();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        // Down moves the dataset from row 0 to row 1.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(departments->currentRow(), 1);
        // Right moves between columns inside the grid and leaves the row alone.
        QTest::keyClick(grid, Qt::Key_Right);
        // Tab leaves the grid for the next widget in the layout instead of stepping to the next
        // cell.
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QCOMPARE(departments->currentRow(), 1);
    }

    void grid_focusedListStandsOutFromTheOthers()
    {
        // A second dataset with the same SQL gives the second grid a current row of its own.
        auto *other = new Dataset(db->care.get(), window.get());
        other->setSql(departments->sql());
        auto *focused = new DbGrid(window.get());
        auto *unfocused = new DbGrid(window.get());
        window->layout()->addWidget(focused);
        window->layout()->addWidget(unfocused);
        focused->setDataSource(source);
        unfocused->setDataSource(new DataSource(other, window.get()));
        departments->open();
        other->open();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        // The colour in the middle of the current row's first cell, as drawn.
        auto rowColour = [](DbGrid *grid) {
            const QRect cell = grid->visualRect(grid->model()->index(0, 0));
            // Samples a pixel two points inside the cell's right edge at its vertical centre.
            return grid->viewport()->grab().toImage().pixelColor(cell.right() - 2, cell.center().y());
        };
        const QColor strong = rowColour(focused);
        const QColor pale = rowColour(unfocused);
        // On failure, prints both colours by name.
        QVERIFY2(strong != pale, qPrintable(strong.name() + u" = "_s + pale.name()));
        unfocused->setFocus();
        // Once focus moves, the colours swap: the newly focused grid draws the strong colour and
        // the other grid the pale one.
        QTRY_COMPARE(rowColour(unfocused), strong);
        QCOMPARE(rowColour(focused), pale);
    }

    void edit_typingEditsAndPostStoresText()
    {
        auto *edit = new DbEdit(window.get());
        window->layout()->addWidget(edit);
        edit->bind(source, u"abt_ort"_s);
        departments->open();
        window->show();
        // Row 0 is Ambulanter Dienst in Bielefeld.
        QCOMPARE(edit->text(), u"Bielefeld"_s);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, u"Minden"_s);
        // The first typed key puts the dataset into Edit.
        QCOMPARE(departments->state(), Dataset::State::Edit);
        departments->post();
        // Post writes the typed place to the database for abt_id 1.
        QCOMPARE(stored(u"select abt_ort from tbl_abteilungen where abt_id = 1"_s), u"Minden"_s);
        departments->next();
        // After next() the edit shows the place of row 1.
        QCOMPARE(edit->text(), u"Herford"_s);
    }

    // Leaving an edited row through the list stores the typed text first.
    void edit_leavingRowThroughGridStoresTypedText()
    {
        auto *grid = new DbGrid(window.get());
        auto *edit = new DbEdit(window.get());
        window->layout()->addWidget(grid);
        window->layout()->addWidget(edit);
        grid->setDataSource(source);
        edit->bind(source, u"abt_name"_s);
        departments->open();
        window->show();
        edit->setFocus();
        // end(false) moves the cursor to the end without selecting, so " Ost" is appended to
        // "Ambulanter Dienst".
        edit->end(false);
        QTest::keyClicks(edit, u" Ost"_s);
        // Moving through the grid stores the edit first: the dataset is back in Browse on row 2,
        // and the database holds the longer name.
        grid->setCurrentIndex(grid->model()->index(2, 0));
        QCOMPARE(departments->state(), Dataset::State::Browse);
        QCOMPARE(departments->currentRow(), 2);
        QCOMPARE(stored(u"select abt_name from tbl_abteilungen where abt_id = 1"_s), u"Ambulanter Dienst Ost"_s);
    }

    void edit_badDateIsRefusedWithMessageAndKept()
    {
        RecordingMessages messages;
        // The stored text "2026-01-05 00:00:00" shows in the edit as "05.01.2026".
        TestDatabases::run(*db->care, u"update tbl_abteilungen set abt_erfasst_am = '2026-01-05 00:00:00' where abt_id = 1"_s);
        auto *edit = new DbEdit(window.get());
        window->layout()->addWidget(edit);
        edit->bind(source, u"abt_erfasst_am"_s);
        departments->setFields({});
        departments->open();
        window->show();
        QCOMPARE(edit->text(), u"05.01.2026"_s);
        edit->setFocus();
        edit->selectAll();
        // Day 32 and month 13 cannot be read as a date.
        QTest::keyClicks(edit, u"32.13.2026"_s);
        bool refused = false;
        // post() throws an Exception; the test passes only if its message speaks of an invalid
        // date.
        try {
            departments->post();
        } catch (const Exception &e) {
            refused = e.message().contains(u"kein gültiges Datum"_s);
        }
        QVERIFY(refused);
        // The refusal leaves the row in Edit, keeps the typed text for correcting, and leaves the
        // stored date unchanged.
        QCOMPARE(departments->state(), Dataset::State::Edit);
        QCOMPARE(edit->text(), u"32.13.2026"_s);
        QCOMPARE(stored(u"select abt_erfasst_am from tbl_abteilungen where abt_id = 1"_s), u"2026-01-05 00:00:00"_s);
    }

    void typedText_takesGermanDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("full date") << u"31.12.1950"_s << QDateTime(QDate(1950, 12, 31), QTime(0, 0)) << false;
        QTest::newRow("short date") << u"1.2.1950"_s << QDateTime(QDate(1950, 2, 1), QTime(0, 0)) << false;
        // A two-digit year "50" becomes 1950, in the past, not 2050.
        QTest::newRow("two-digit year lies in the past") << u"01.02.50"_s << QDateTime(QDate(1950, 2, 1), QTime(0, 0)) << false;
        QTest::newRow("with time") << u"01.02.2026 14:30"_s << QDateTime(QDate(2026, 2, 1), QTime(14, 30)) << false;
        // Empty text gives a null date-time without a refusal.
        QTest::newRow("empty empties") << u""_s << QDateTime() << false;
        QTest::newRow("no date") << u"morgen"_s << QDateTime() << true;
        // 31 February has the right form of digits but does not exist, so it is refused.
        QTest::newRow("impossible day") << u"31.02.2026"_s << QDateTime() << true;
    }

    void typedText_takesGermanDates()
    {
        QFETCH(QString, typed);
        QFETCH(QDateTime, stored);
        QFETCH(bool, refused);
        const QString field = u"abt_erfasst_am"_s;
        // A known starting date for abt_id 1.
        TestDatabases::run(*db->care, u"update tbl_abteilungen set abt_erfasst_am = '2026-03-01 08:15:00' where abt_id = 1"_s);
        departments->setFields({});
        departments->open();
        QVERIFY(departments->locate(u"abt_id"_s, 1));
        departments->edit();
        try {
            // parseTypedText chooses how to read the text from the column's type; a refused text
            // throws before setValue runs.
            departments->setValue(field, parseTypedText(typed, departments->fieldType(field)));
            QVERIFY(!refused);
        } catch (const Exception &e) {
            // When a row meant to be accepted is refused, the failure shows the exception's
            // message.
            QVERIFY2(refused, qPrintable(e.message()));
            QVERIFY(e.message().contains(u"kein gültiges Datum"_s));
            // A refused row stops here without posting anything.
            return;
        }
        departments->post();
        // reopen and locate read the row back, so the comparison is with what the database
        // returned.
        departments->reopen();
        QVERIFY(departments->locate(u"abt_id"_s, 1));
        QCOMPARE(departments->asDateTime(field), stored);
    }

    void typedText_takesNumbersAndKeepsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<ColumnType>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("refusal");
        // Spaces around a whole number are allowed; " 42 " gives the 64-bit value 42.
        QTest::newRow("whole number") << u" 42 "_s << ColumnType::Integer << QVariant(qlonglong(42)) << QString();
        QTest::newRow("no whole number") << u"4a"_s << ColumnType::Integer << QVariant() << u"Bitte nur Ziffern"_s;
        // A blank number gives a null value, not a refusal.
        QTest::newRow("empty number empties") << u" "_s << ColumnType::Integer << QVariant() << QString();
        // A comma is the decimal separator: "2,5" gives 2.5.
        QTest::newRow("decimal comma") << u"2,5"_s << ColumnType::Real << QVariant(2.5) << QString();
        QTest::newRow("no decimal") << u"zwei"_s << ColumnType::Real << QVariant() << u"keine gültige Zahl"_s;
        // Text is kept exactly as typed, spaces included.
        QTest::newRow("text as typed") << u" Haus 2 "_s << ColumnType::Text << QVariant(u" Haus 2 "_s) << QString();
    }

    void typedText_takesNumbersAndKeepsText()
    {
        QFETCH(QString, typed);
        QFETCH(ColumnType, type);
        QFETCH(QVariant, value);
        QFETCH(QString, refusal);
        try {
            QCOMPARE(parseTypedText(typed, type), value);
            QVERIFY(refusal.isEmpty());
        } catch (const Exception &e) {
            // An exception passes only if a refusal was expected and its message contains the
            // expected words.
            QVERIFY2(!refusal.isEmpty() && e.message().contains(refusal), qPrintable(e.message()));
        }
    }

    void memoAndCheckBox_writeTheirFields()
    {
        auto *memo = new DbMemo(window.get());
        auto *check = new DbCheckBox(u"deaktiviert"_s, window.get());
        window->layout()->addWidget(memo);
        window->layout()->addWidget(check);
        // All columns, since abt_deaktiviert has no field definition.
        departments->setFields({});
        memo->bind(source, u"abt_bemerkung"_s);
        check->bind(source, u"abt_deaktiviert"_s);
        departments->open();
        window->show();
        QCOMPARE(memo->toPlainText(), u"Zeile 1\nZeile 2"_s);
        QVERIFY(!check->isChecked());
        // A click near the left edge ticks the flag of row 0, which starts unchecked.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(check->isChecked());
        memo->setFocus();
        // The cursor goes to the end so " und mehr" follows the second line of the remark.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, u" und mehr"_s);
        // One post stores both controls' changes to row 0; the flag reads back as "1" through
        // stored().
        departments->post();
        QCOMPARE(stored(u"select abt_deaktiviert from tbl_abteilungen where abt_id = 1"_s), u"1"_s);
        QCOMPARE(stored(u"select abt_bemerkung from tbl_abteilungen where abt_id = 1"_s), u"Zeile 1\nZeile 2 und mehr"_s);
    }

    void lookupCombo_keyMovesListAndShowsText()
    {
        auto *combo = new DbLookupCombo(window.get());
        // The list is departments itself, keyed by abt_id and showing abt_name.
        combo->setList(departments, u"abt_id"_s, {u"abt_name"_s});
        departments->open();
        // With the list open but no key set, nothing is shown.
        QCOMPARE(combo->shownText(), QString());
        combo->setKeyValue(3);
        QCOMPARE(combo->shownText(), u"Wohnbereich Nord"_s);
        // Setting a key also moves the list dataset to the matching row: key 3 puts it on row 2.
        QCOMPARE(departments->asInteger(u"abt_id"_s), 3);
        // A key without a row is kept and shows no text.
        combo->setKeyValue(99);
        QCOMPARE(combo->shownText(), QString());
        QCOMPARE(combo->keyValue().toInt(), 99);
        // The list stays where it was, on id 3.
        QCOMPARE(departments->asInteger(u"abt_id"_s), 3);
        QSignalSpy chosen(combo, &DbLookupCombo::keyChosen);
        // Choosing index 1 emits keyChosen once and moves both the key and the list to
        // Tagespflege, id 2.
        combo->setCurrentIndex(1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(combo->keyValue().toInt(), 2);
        QCOMPARE(departments->currentRow(), 1);
        departments->reopen();
        // After reopen the text for key 2 is found again.
        QCOMPARE(combo->shownText(), u"Tagespflege"_s);
    }

    void lookupCombo_ctrlLEmptiesOnlyWhenTheWindowAllowsIt_data()
    {
        QTest::addColumn<bool>("clearable");
        QTest::newRow("selection box of a list") << false;
        QTest::newRow("clearable box") << true;
    }

    void lookupCombo_ctrlLEmptiesOnlyWhenTheWindowAllowsIt()
    {
        QFETCH(bool, clearable);
        auto *combo = new DbLookupCombo(window.get());
        combo->setList(departments, u"abt_id"_s, {u"abt_name"_s});
        combo->setClearable(clearable);
        departments->open();
        combo->setKeyValue(2);
        // Ctrl+L empties key and text only on a clearable box; otherwise key 2 and "Tagespflege"
        // stay.
        QTest::keyClick(combo, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(combo->keyValue().isNull(), clearable);
        QCOMPARE(combo->shownText(), clearable ? QString() : u"Tagespflege"_s);
    }

    void lookupCombo_boundWritesChosenKeyIntoTarget()
    {
        // Kaya belongs to department 2, which exists; Roth's department 77 has no row.
        TestDatabases::run(*db->care, u"insert into tbl_mitarbeiter (ma_id, ma_name, ma_abt) values (5, 'Kaya', 2), (6, 'Roth', 77)"_s);
        auto *employees = new Dataset(db->care.get(), window.get());
        employees->setSql(u"select * from tbl_mitarbeiter where ma_id >= 5 order by ma_id"_s);
        auto *employeeSource = new DataSource(employees, window.get());
        auto *combo = new DbLookupCombo(window.get());
        combo->setList(departments, u"abt_id"_s, {u"abt_name"_s});
        // bind makes the box show and write ma_abt of the employee's current row.
        combo->bind(employeeSource, u"ma_abt"_s);
        departments->open();
        employees->open();
        // Kaya, the first row, shows "Tagespflege".
        QCOMPARE(combo->shownText(), u"Tagespflege"_s);
        employees->next();
        // Roth's key 77 has no row in the list, so nothing is shown.
        QCOMPARE(combo->shownText(), QString());
        // Choosing row 0 (id 1) puts employees into Edit with ma_abt 1, and the post stores it for
        // ma_id 6.
        combo->setCurrentIndex(0);
        QCOMPARE(employees->state(), Dataset::State::Edit);
        QCOMPARE(employees->asInteger(u"ma_abt"_s), 1);
        employees->post();
        QCOMPARE(stored(u"select ma_abt from tbl_mitarbeiter where ma_id = 6"_s), u"1"_s);
    }

    void datePicker_reportsCloseUpAndWritesBoundDate()
    {
        // Only department 2 gets a date here.
        TestDatabases::run(*db->care, u"update tbl_abteilungen set abt_erfasst_am = '2026-05-04 00:00:00' where abt_id = 2"_s);
        departments->setFields({});
        auto *picker = new DbDatePicker(window.get());
        window->layout()->addWidget(picker);
        picker->bind(source, u"abt_erfasst_am"_s);
        departments->open();
        window->show();
        // For row 0, whose date this test leaves unset, the picker shows today's date.
        QCOMPARE(picker->date(), QDate::currentDate());
        departments->next();
        QCOMPARE(picker->date(), QDate(2026, 5, 4));
        QSignalSpy closed(picker, &DbDatePicker::closedUp);
        // Showing and hiding the calendar's top-level window opens and closes the drop-down
        // without mouse clicks.
        QWidget *popup = picker->calendarWidget()->window();
        popup->show();
        picker->setDate(QDate(2026, 6, 1));
        popup->hide();
        // Hiding the popup emits closedUp exactly once.
        QCOMPARE(closed.size(), 1);
        departments->post();
        // setDate on the bound picker wrote the new day into row 1, and post stores it at
        // midnight.
        QCOMPARE(stored(u"select abt_erfasst_am from tbl_abteilungen where abt_id = 2"_s), u"2026-06-01 00:00:00"_s);
    }
    // Each row gives the key set first, the step, the key expected afterwards and the number of
    // commits. For example, "page down" from key 2 (row 1) reaches key 3 (row 2); a step that
    // keeps the row, such as Up on the first row or "A" while Ambulanter Dienst is shown, commits
    // nothing.
    void lookupCombo_everyStepOnTheClosedBoxIsCommittedOnce_data()
    {
        QTest::addColumn<int>("startKey");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("commits");
        QTest::newRow("arrow down") << 1 << u"down"_s << 2 << 1;
        QTest::newRow("arrow up on the first row") << 1 << u"up"_s << 1 << 0;
        QTest::newRow("page down") << 2 << u"page down"_s << 3 << 1;
        QTest::newRow("end") << 1 << u"end"_s << 3 << 1;
        QTest::newRow("home") << 3 << u"home"_s << 1 << 1;
        // "W" jumps to the row starting with W, Wohnbereich Nord, id 3.
        QTest::newRow("typed letter") << 1 << u"W"_s << 3 << 1;
        QTest::newRow("typed letter of the shown row") << 1 << u"A"_s << 1 << 0;
        QTest::newRow("wheel down") << 1 << u"wheel down"_s << 2 << 1;
        QTest::newRow("wheel up") << 3 << u"wheel up"_s << 2 << 1;
        QTest::newRow("wheel up on the first row") << 1 << u"wheel up"_s << 1 << 0;
    }

    void lookupCombo_everyStepOnTheClosedBoxIsCommittedOnce()
    {
        QFETCH(int, startKey);
        QFETCH(QString, step);
        QFETCH(int, key);
        QFETCH(int, commits);
        auto *combo = new DbLookupCombo(window.get());
        window->layout()->addWidget(combo);
        combo->setList(departments, u"abt_id"_s, {u"abt_name"_s});
        departments->open();
        showWindow();
        QSignalSpy committed(combo, &DbLookupCombo::keyCommitted);
        QSignalSpy chosen(combo, &DbLookupCombo::keyChosen);
        // Setting the key from code commits nothing, as the next line checks.
        combo->setKeyValue(startKey);
        QCOMPARE(committed.size(), 0);
        // What a window sees when the signal arrives: the box's key and the
        // key of the list's current row.
        QList<std::pair<qint64, qint64>> seen;
        // Records both the box key and the list's current abt_id at the moment the signal arrives;
        // the first pair must be (key, key), so the list has already moved when the window hears
        // of it.
        connect(combo, &DbLookupCombo::keyCommitted, this, [&] {
            seen.append({combo->keyValue().toLongLong(), departments->asInteger(u"abt_id"_s)});
        });
        combo->setFocus();
        stepOn(combo, step);
        // No step opens the drop-down.
        QVERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->keyValue().toInt(), key);
        QCOMPARE(departments->asInteger(u"abt_id"_s), key);
        QCOMPARE(committed.size(), commits);
        // keyChosen fires exactly as often as keyCommitted.
        QCOMPARE(chosen.size(), commits);
        if (commits > 0)
            QCOMPARE(seen.first(), (std::pair<qint64, qint64>(key, key)));
        settle();
        // After queued work has had time to run, no second commit follows.
        QCOMPARE(committed.size(), commits);
    }

    void lookupCombo_choiceInTheDropDownIsCommittedWhenItCloses_data()
    {
        QTest::addColumn<int>("row");   // -1: closed with Escape
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("commits");
        // Row 2 by mouse gives key 3 and one commit; choosing the shown row again still commits
        // once; Escape keeps key 1 and commits nothing.
        QTest::newRow("another row by mouse") << 2 << 3 << 1;
        QTest::newRow("the shown row again") << 0 << 1 << 1;
        QTest::newRow("closed with Escape") << -1 << 1 << 0;
    }

    void lookupCombo_choiceInTheDropDownIsCommittedWhenItCloses()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(int, commits);
        auto *combo = new DbLookupCombo(window.get());
        window->layout()->addWidget(combo);
        combo->setList(departments, u"abt_id"_s, {u"abt_name"_s});
        departments->open();
        // Key 1 is set from code before the spies exist, so it is not counted.
        combo->setKeyValue(1);
        showWindow();
        QSignalSpy committed(combo, &DbLookupCombo::keyCommitted);
        QSignalSpy closed(combo, &DbLookupCombo::closedUp);
        QList<qint64> listKeys;
        // Records the list's abt_id at each commit; it must equal the chosen key, so the list
        // moves before the signal.
        connect(combo, &DbLookupCombo::keyCommitted, this, [&] { listKeys << departments->asInteger(u"abt_id"_s); });
        if (row >= 0) {
            chooseInDropDown(combo, row);
        } else {
            QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(combo->view()->isVisible());
            // Escape is sent to the popup's list, which closes it without a choice.
            QTest::keyClick(combo->view(), Qt::Key_Escape);
        }
        // The commit comes only when the drop-down has closed, which may be after the click
        // returns, hence the polling compare.
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(committed.size(), commits);
        QCOMPARE(combo->keyValue().toInt(), key);
        QCOMPARE(departments->asInteger(u"abt_id"_s), key);
        if (commits > 0)
            QCOMPARE(listKeys, QList<qint64>{key});
        settle();
        QCOMPARE(committed.size(), commits);
    }

    // The selection box of a master-data window lists the window's own
    // records; a move that the record being edited refuses leaves box, list
    // and grid on the record the list stands on, with one message.
    void refusedMove_boxAndGridStayOnTheEditedRecord_data()
    {
        // Crosses three refusals with six moves, giving 18 rows named "refusal, move".
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("move");
        const QStringList refusals{u"record deleted at another workstation"_s, u"date that cannot be read"_s,
                                   u"window refuses to leave"_s};
        const QStringList moves{u"arrow down on the box"_s, u"wheel on the box"_s, u"letter on the box"_s,
                                u"choice in the drop-down"_s, u"click on a grid row"_s, u"arrow down in the grid"_s};
        for (const QString &refusal : refusals)
            for (const QString &move : moves)
                QTest::addRow("%s, %s", qPrintable(refusal), qPrintable(move)) << refusal << move;
    }

    void refusedMove_boxAndGridStayOnTheEditedRecord()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, move);
        RecordingMessages messages;
        // All columns, so abt_erfasst_am can be bound.
        departments->setFields({});
        auto *combo = new DbLookupCombo(window.get());
        auto *grid = new DbGrid(window.get());
        auto *ort = new DbEdit(window.get());
        auto *erfasst = new DbEdit(window.get());
        for (QWidget *w : std::initializer_list<QWidget *>{combo, grid, ort, erfasst})
            window->layout()->addWidget(w);
        combo->setList(departments, u"abt_id"_s, {u"abt_name"_s});
        grid->setDataSource(source);
        ort->bind(source, u"abt_ort"_s);
        erfasst->bind(source, u"abt_erfasst_am"_s);
        departments->open();
        // Box on key 1, row 0, before the edit starts.
        combo->setKeyValue(1);
        // As a master-data window keeps its box with the list while it is not
        // edited.
        connect(source, &DataSource::dataChanged, combo, [this, combo] {
            // Only in Browse with a current row; while the row is edited the box keeps its own
            // key.
            if (departments->state() == Dataset::State::Browse && departments->currentRow() >= 0)
                combo->setKeyValue(departments->value(u"abt_id"_s));
        });
        showWindow();
        QSignalSpy committed(combo, &DbLookupCombo::keyCommitted);

        // The bad-date refusal types an unreadable date into abt_erfasst_am; the other two type a
        // place into abt_ort. Either way the row ends up being edited.
        const bool badDate = refusal == u"date that cannot be read"_s;
        DbEdit *edit = badDate ? erfasst : ort;
        const QString typed = badDate ? u"32.13.2026"_s : u"Minden"_s;
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // A second connection to the same database deletes row 1, so the edited record no longer
        // exists when the move tries to store it.
        std::unique_ptr<DbConnection> otherWorkstation;
        if (refusal == u"record deleted at another workstation"_s) {
            otherWorkstation = std::make_unique<DbConnection>();
            otherWorkstation->open(db->carePath());
            TestDatabases::run(*otherWorkstation, u"delete from tbl_abteilungen where abt_id = 1"_s);
        } else if (refusal == u"window refuses to leave"_s) {
            // Every request to store the row throws, so the move cannot leave it.
            connect(source, &DataSource::updateRecordRequested, window.get(),
                    [] { throw Exception(u"Bitte zuerst den Ort prüfen."_s); });
        }

        // The user goes to the box or the list first; leaving the field may
        // tell its own refusal then. A click on a grid row leaves the field
        // and moves at once.
        if (move.endsWith(u"on the box"_s) || move == u"choice in the drop-down"_s)
            combo->setFocus();
        else if (move == u"arrow down in the grid"_s)
            grid->setFocus();
        settle();
        // Leaving the edit may already raise a refusal; after settling, the edit must have lost
        // focus, except for the grid click, which moves focus and row in one step.
        QVERIFY(!edit->hasFocus() || move == u"click on a grid row"_s);
        // Messages from leaving the field are dropped so that only those of the move are counted.
        messages.texts.clear();

        if (move == u"arrow down on the box"_s) {
            QTest::keyClick(combo, Qt::Key_Down);
        } else if (move == u"wheel on the box"_s) {
            turnWheel(combo, -120);
        } else if (move == u"letter on the box"_s) {
            QTest::keyClicks(combo, u"T"_s);
        } else if (move == u"choice in the drop-down"_s) {
            // Row 2 is Wohnbereich Nord.
            chooseInDropDown(combo, 2);
        } else if (move == u"click on a grid row"_s) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 0)).center());
        } else {
            QTest::keyClick(grid, Qt::Key_Down);
        }
        settle();

        // Exactly one message for the refused move, and no commit from the box.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(committed.size(), 0);
        // Box, list and grid show one and the same record.
        const int current = departments->currentRow();
        QVERIFY(current >= 0);
        QCOMPARE(combo->keyValue().toLongLong(), departments->asInteger(u"abt_id"_s));
        QCOMPARE(combo->shownText(), departments->asText(u"abt_name"_s));
        QCOMPARE(grid->currentIndex().row(), current);
        QCOMPARE(selectedRows(grid), QList<int>{current});
        if (refusal == u"record deleted at another workstation"_s) {
            // The record left the list, and the change with it.
            QCOMPARE(departments->recordCount(), 2);
            QVERIFY(!departments->isEditing());
            QCOMPARE(stored(u"select count(*) from tbl_abteilungen"_s), u"2"_s);
        } else {
            // Otherwise the list stays on row 0, still editing, and the typed text is still in the
            // edit.
            QCOMPARE(current, 0);
            QVERIFY(departments->isEditing());
            QCOMPARE(edit->text(), typed);
        }
    }

    void grid_failingDeleteIsShownOnceAndGridFollowsList_data()
    {
        QTest::addColumn<bool>("deletedElsewhere");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("record deleted at another workstation") << true << 2;
        QTest::newRow("failure of another kind") << false << 3;
    }

    void grid_failingDeleteIsShownOnceAndGridFollowsList()
    {
        QFETCH(bool, deletedElsewhere);
        QFETCH(int, rowsLeft);
        RecordingMessages messages;
        auto *grid = new DbGrid(window.get());
        window->layout()->addWidget(grid);
        grid->setDataSource(source);
        // The action either throws a plain std::runtime_error or removes row 1, which the database
        // has already lost.
        grid->setDeleteAction([&] {
            if (!deletedElsewhere)
                throw std::runtime_error("Kein Speicher mehr frei.");
            departments->remove();
        });
        departments->open();
        departments->next();
        showWindow();
        // Declared in every row but opened and used only when the record is deleted elsewhere.
        DbConnection otherWorkstation;
        if (deletedElsewhere) {
            otherWorkstation.open(db->carePath());
            TestDatabases::run(otherWorkstation, u"delete from tbl_abteilungen where abt_id = 2"_s);
        }
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        settle();
        // One question before deleting and one message for the failure, whatever its kind.
        QCOMPARE(messages.questions.size(), 1);
        QCOMPARE(messages.texts.size(), 1);
        // Deleted elsewhere, the record leaves the list (2 rows); after a failure of another kind
        // all 3 remain.
        QCOMPARE(departments->recordCount(), rowsLeft);
        QVERIFY(departments->currentRow() >= 0);
        // Grid and list agree on the current row, and only that row is selected.
        QCOMPARE(grid->currentIndex().row(), departments->currentRow());
        QCOMPARE(selectedRows(grid), QList<int>{departments->currentRow()});
    }

    // A get-text hook that fails (the lookup behind it lost its connection)
    // while rows are shown and painted: the controls show the stored value
    // and the failure is told once.
    void getTextFailure_controlsShowStoredValueAndTellOnce()
    {
        RecordingMessages messages;
        const QString failure = u"Die Datenbankverbindung ist nicht geöffnet."_s;
        // Every call of the place hook throws.
        departments->setGetText(u"abt_ort"_s, [failure](const QVariant &) -> QString { throw Exception(failure); });
        auto *grid = new DbGrid(window.get());
        auto *edit = new DbEdit(window.get());
        window->layout()->addWidget(grid);
        window->layout()->addWidget(edit);
        grid->setDataSource(source);
        edit->bind(source, u"abt_ort"_s);
        departments->open();
        showWindow();
        // The edit falls back to the stored place.
        QCOMPARE(edit->text(), u"Bielefeld"_s);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        // repaint paints at once, so the grid asks for the texts while the test waits.
        grid->viewport()->repaint();
        settle();
        QCOMPARE(departments->currentRow(), 1);
        QCOMPARE(edit->text(), u"Herford"_s);
        // The model also gives the stored value for row 1.
        QCOMPARE(grid->model()->data(grid->model()->index(1, 1)).toString(), u"Herford"_s);
        // Showing, moving and painting call the hook many times, but the failure text is told
        // exactly once.
        QCOMPARE(messages.texts, QStringList{failure});
    }

    void datePicker_typedDateIsCommittedWhenConfirmed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDate>("date");
        // Every way of confirming is crossed with three inputs: a full date, a short date, and Up,
        // which steps the shown 5 January 2026 to the 6th.
        for (const QString &how : {u"Enter"_s, u"Tab"_s, u"click elsewhere"_s, u"window moves on"_s}) {
            QTest::addRow("15.03.2031, %s", qPrintable(how)) << u"15.03.2031"_s << how << QDate(2031, 3, 15);
            QTest::addRow("1.4.2031, %s", qPrintable(how)) << u"1.4.2031"_s << how << QDate(2031, 4, 1);
            QTest::addRow("arrow up, %s", qPrintable(how)) << u"<up>"_s << how << QDate(2026, 1, 6);
        }
    }

    void datePicker_typedDateIsCommittedWhenConfirmed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QDate, date);
        RecordingMessages messages;
        auto *picker = new DbDatePicker(window.get());
        auto *elsewhere = new QLineEdit(window.get());
        window->layout()->addWidget(picker);
        window->layout()->addWidget(elsewhere);
        // The picker starts on 5 January 2026 before it is shown.
        picker->setDate(QDate(2026, 1, 5));
        showWindow();
        QSignalSpy committed(picker, &DbDatePicker::dateCommitted);
        typeInto(picker, typed);
        // Typing alone commits nothing.
        QCOMPARE(committed.size(), 0);
        confirmTyped(picker, elsewhere, how);
        QCOMPARE(committed.size(), 1);
        QCOMPARE(committed.at(0).at(0).toDate(), date);
        QCOMPARE(picker->date(), date);
        // The text is rewritten in two-digit form: "1.4.2031" shows as "01.04.2031".
        QCOMPARE(picker->text(), date.toString(u"dd.MM.yyyy"_s));
        if (how == u"Tab"_s)
            QCOMPARE(QApplication::focusWidget(), elsewhere);
        // Confirmed once: leaving the field afterwards tells nothing new.
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        // A direct commitTyped after the confirmation commits nothing new.
        picker->commitTyped();
        QCOMPARE(committed.size(), 1);
        QVERIFY(messages.texts.isEmpty());
    }

    void datePicker_unreadableTypedDateIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("says");
        // "<up>15.03." steps the day and then types an incomplete date; "01.01.1600" is a date but
        // lies before the calendar's first day.
        for (const QString &how : {u"Enter"_s, u"Tab"_s, u"click elsewhere"_s, u"window moves on"_s}) {
            QTest::addRow("impossible date, %s", qPrintable(how)) << u"32.13.2026"_s << how << u"kein gültiges Datum"_s;
            QTest::addRow("no date, %s", qPrintable(how)) << u"morgen"_s << how << u"kein gültiges Datum"_s;
            // An empty text: typeInto erases the field with Backspace.
            QTest::addRow("emptied, %s", qPrintable(how)) << QString() << how << u"leer"_s;
            QTest::addRow("stepped, then no date, %s", qPrintable(how)) << u"<up>15.03."_s << how << u"kein gültiges Datum"_s;
            QTest::addRow("before the calendar's first day, %s", qPrintable(how)) << u"01.01.1600"_s << how << u"außerhalb"_s;
        }
    }

    void datePicker_unreadableTypedDateIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, says);
        RecordingMessages messages;
        auto *picker = new DbDatePicker(window.get());
        auto *elsewhere = new QLineEdit(window.get());
        window->layout()->addWidget(picker);
        window->layout()->addWidget(elsewhere);
        picker->setDate(QDate(2026, 1, 5));
        showWindow();
        QSignalSpy committed(picker, &DbDatePicker::dateCommitted);
        typeInto(picker, typed);
        confirmTyped(picker, elsewhere, how);
        // Exactly one message, of kind Error, whatever the way of confirming.
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        QVERIFY2(messages.texts.first().contains(says), qPrintable(messages.texts.first()));
        // Back to the date last confirmed, and nothing is told.
        QCOMPARE(picker->text(), u"05.01.2026"_s);
        QCOMPARE(picker->date(), QDate(2026, 1, 5));
        // Leaving the field again neither commits nor tells anything.
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        QCOMPARE(committed.size(), 0);
        QCOMPARE(messages.texts.size(), 1);
    }

    void datePicker_dayPickedInTheCalendarIsCommitted_data()
    {
        QTest::addColumn<int>("day");
        QTest::newRow("another day") << 15;
        // Day 5 is the shown day; picking it still commits once.
        QTest::newRow("the shown day again") << 5;
    }

    void datePicker_dayPickedInTheCalendarIsCommitted()
    {
        QFETCH(int, day);
        auto *picker = new DbDatePicker(window.get());
        window->layout()->addWidget(picker);
        picker->setDate(QDate(2026, 1, 5));
        showWindow();
        QSignalSpy committed(picker, &DbDatePicker::dateCommitted);
        QSignalSpy closed(picker, &DbDatePicker::closedUp);
        // The drop-down arrow at the right edge opens the calendar.
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
        QTRY_VERIFY(picker->calendarWidget()->isVisible());
        // The calendar's day grid is a QTableView child of the calendar widget.
        auto *days = picker->calendarWidget()->findChild<QTableView *>();
        QVERIFY(days);
        QModelIndex cell;
        // Looks for the first cell whose text equals the day number and stops as soon as it finds
        // one.
        for (int r = 0; r < days->model()->rowCount() && !cell.isValid(); ++r)
            for (int c = 0; c < days->model()->columnCount() && !cell.isValid(); ++c)
                if (days->model()->index(r, c).data().toString() == QString::number(day))
                    cell = days->model()->index(r, c);
        QVERIFY(cell.isValid());
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cell).center());
        // Clicking a day closes the calendar, then one commit with that January date and one
        // closedUp follow.
        QTRY_VERIFY(!picker->calendarWidget()->isVisible());
        QCOMPARE(committed.size(), 1);
        QCOMPARE(committed.at(0).at(0).toDate(), QDate(2026, 1, day));
        QCOMPARE(picker->date(), QDate(2026, 1, day));
        QCOMPARE(closed.size(), 1);
    }

    // What a window shows (another client's date, the stored date after a
    // refused save) is no choice of the user.
    void datePicker_shownDateIsNotCommitted()
    {
        RecordingMessages messages;
        auto *picker = new DbDatePicker(window.get());
        auto *elsewhere = new QLineEdit(window.get());
        window->layout()->addWidget(picker);
        window->layout()->addWidget(elsewhere);
        picker->setDate(QDate(2026, 1, 5));
        showWindow();
        QSignalSpy committed(picker, &DbDatePicker::dateCommitted);
        typeInto(picker, u"15.03.2031"_s);
        // showDate replaces the typed, unconfirmed text with the window's date; neither that, a
        // later click elsewhere, a setDate from code nor commitTyped commits anything.
        picker->showDate(QDate(2027, 3, 1));
        QCOMPARE(picker->text(), u"01.03.2027"_s);
        QCOMPARE(picker->date(), QDate(2027, 3, 1));
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        picker->setDate(QDate(2028, 2, 2));
        picker->commitTyped();
        QCOMPARE(committed.size(), 0);
        QVERIFY(messages.texts.isEmpty());
    }

    void datePicker_boundTypedDateIsStoredWithTheRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("readable") << u"15.03.2031"_s << u"2031-03-15 00:00:00"_s;
        // 31.02.2031 is refused, so the stored date stays 2026-05-04.
        QTest::newRow("not a date") << u"31.02.2031"_s << u"2026-05-04 00:00:00"_s;
    }

    void datePicker_boundTypedDateIsStoredWithTheRow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestDatabases::run(*db->care, u"update tbl_abteilungen set abt_erfasst_am = '2026-05-04 00:00:00' where abt_id = 2"_s);
        departments->setFields({});
        auto *picker = new DbDatePicker(window.get());
        window->layout()->addWidget(picker);
        picker->bind(source, u"abt_erfasst_am"_s);
        departments->open();
        // Row 1, Tagespflege, is the row with the date.
        departments->next();
        showWindow();
        typeInto(picker, typed);
        // The row is stored while the typed text still waits in the field.
        bool refused = false;
        try {
            departments->post();
        } catch (const Exception &e) {
            refused = e.message().contains(u"kein gültiges Datum"_s);
        }
        // A refusal is expected exactly when the stored date is not the typed one.
        QCOMPARE(refused, stored != u"2031-03-15 00:00:00"_s);
        // this-> reaches the helper, which the fetched local named stored hides.
        QCOMPARE(this->stored(u"select abt_erfasst_am from tbl_abteilungen where abt_id = 2"_s), stored);
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots as tests.
QTEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"
