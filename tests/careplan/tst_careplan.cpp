/*
 * Tests what the care-planning window shows and how it reacts to choices. This covers the first
 * client, group, category and entries when it opens; the groups that a care-model parameter
 * selects and orders; the client search and its department filter; the reset of pick lists when
 * the group or category changes; moving between clients; the placeholder setting; the names joined
 * into the client list; and where the entry editor is placed. Each test gets a fresh
 * CarePlanFixture in init() and runs once per TestBackends row. Most tests adjust tbl_parameter
 * through setParameter() and then open a PlanFenster through openWindow(), so the settings are in
 * place when the window reads them.
 */
#include "Eintragbearbeitenfrm.h"
#include "planfenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

using namespace Qt::StringLiterals;


class tst_CarePlan : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CarePlanFixture> fixture;
    TestDatabases *db = nullptr;

    // Opens a window on the current databases. Call it only after init() and after any
    // setParameter() the test needs.
    std::unique_ptr<PlanFenster> openWindow() { return std::make_unique<PlanFenster>(*db); }

    // A null value deletes the parameter row, for the "row missing" cases. Any other value,
    // including an empty one, updates param_wert_1 of the existing row.
    void setParameter(const QString &name, const QString &value)
    {
        // isNull separates QString() from u""_s. That is how "empty" and "row missing" become two
        // different database states.
        if (value.isNull())
            TestDatabases::run(*db->care, u"delete from tbl_parameter where param_name = '%1'"_s.arg(name));
        else
            TestDatabases::run(*db->care, u"update tbl_parameter set param_wert_1 = '%2' where param_name = '%1'"_s.arg(name, value));
    }

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        fixture = std::make_unique<CarePlanFixture>();
        db = &fixture->db;
    }

    void cleanup()
    {
        fixture.reset();
    }

    // Checks everything the window chooses on its own when it opens: the first client, the first
    // group in the model's order, that group's first category, the first pick-list entries, and
    // the stored date.
    void creation_showsFirstClientGroupCategoryAndEntries()
    {
        auto form = openWindow();
        QCOMPARE(form->form->windowTitle(), u"Vandrel - Klienten Planung"_s);
        QCOMPARE(form->form->font().families().value(0), u"Tahoma"_s);
        QCOMPARE(form->teil<QLabel>(u"TypLabel"_s)->text(), u"AEDL"_s);
        QCOMPARE(form->box(u"AbtCombo"_s)->shownText(), u"Ambulant"_s);
        QCOMPARE(form->klient(), 1);
        QCOMPARE(form->gruppen()->shownText(), u"Sich pflegen"_s);
        QCOMPARE(form->kategorien()->shownText(), u"Waschen"_s);
        QCOMPARE(form->box(Problem)->shownText(), u"Frau Lindner kann den Rücken nicht waschen."_s);
        QCOMPARE(form->box(Problem)->keyValue().toInt(), 7);
        QCOMPARE(form->box(Ressource)->shownText(), u"Frau Lindner wäscht das Gesicht selbst."_s);
        QCOMPARE(form->box(Ziel)->keyValue().toInt(), 7);
        QCOMPARE(form->box(Massnahme)->keyValue().toInt(), 7);
        // Client 1's problems stand at positions 1 and 3. The position column shows stored values,
        // not row numbers.
        QCOMPARE(Bedienung::zahlen(form->liste(Problem), u"klientprob_problem_pos"_s), QList<qint64>({1, 3}));
        QCOMPARE(form->eintraege(Ziel).size(), 1);
        QVERIFY(form->eintraege(Ressource).isEmpty());
        QCOMPARE(form->datum()->date(), QDate(2027, 3, 1));
        QCOMPARE(form->box(Problem)->toolTip(), u"Frau Lindner kann den Rücken nicht waschen."_s);
        QCOMPARE(form->liste(Problem)->toolTip(), u"Frau Lindner kann den Rücken nicht waschen."_s);

        QAbstractItemModel *entries = form->liste(Problem)->model();
        QCOMPARE(entries->headerData(0, Qt::Horizontal).toString(), u"Pos."_s);
        QCOMPARE(entries->headerData(1, Qt::Horizontal).toString(), u"Problem"_s);
        // Only position and text are visible; every other column of the entry model stays hidden.
        for (int c = 2; c < entries->columnCount(); ++c)
            QVERIFY(form->liste(Problem)->isColumnHidden(c));
        QCOMPARE(form->klienten()->model()->columnCount() - 3, 17);
    }

    // The groups a care model offers, in the order it offers them.
    void careModel_selectsAndOrdersGroups_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<qint64>>("groups");
        // The rows cover a negative sort value, an empty value and a 0 value, a lower-case model
        // name, and a deleted parameter row. The last two list all groups in id order.
        QTest::newRow("AEDL, negative sort first") << u"AEDL"_s << u"AEDL"_s << QList<qint64>({4, 1, 2, 5});
        QTest::newRow("ATL") << u"ATL"_s << u"ATL"_s << QList<qint64>({2, 3, 1});
        QTest::newRow("GBD, empty and 0 left out") << u"GBD"_s << u"GBD"_s << QList<qint64>({3, 4});
        QTest::newRow("lower case lists all") << u"aedl"_s << u"aedl"_s << QList<qint64>({1, 2, 3, 4, 5});
        QTest::newRow("row missing") << QString() << u"NICHT angegeben !?!"_s << QList<qint64>({1, 2, 3, 4, 5});
    }

    void careModel_selectsAndOrdersGroups()
    {
        QFETCH(QString, model);
        QFETCH(QString, shown);
        QFETCH(QList<qint64>, groups);
        setParameter(u"AktivitaetTyp"_s, model);
        auto form = openWindow();
        QCOMPARE(form->teil<QLabel>(u"TypLabel"_s)->text(), shown);
        QCOMPARE(Bedienung::schluessel(form->gruppen(), u"aktivitaet_id"_s), groups);
        // The first group of the resulting order is the one selected.
        QCOMPARE(form->gruppen()->keyValue().toLongLong(), groups.first());
    }

    void search_filtersByNameAndDepartment_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("department");
        QTest::addColumn<QList<qint64>>("clients");
        // An empty name lists four of the five clients, because only clients with a name are
        // matched.
        QTest::newRow("empty name lists every client with a name") << QString() << false << QList<qint64>({1, 4, 2, 5});
        QTest::newRow("umlaut in other letter case") << u"müller"_s << false << QList<qint64>({4, 5});
        QTest::newRow("part of the name") << u"ind"_s << false << QList<qint64>({1});
        // The typed _ and % act as wildcards instead of being matched literally.
        QTest::newRow("typed wildcards work") << u"M_ll%r"_s << false << QList<qint64>({4, 5});
        QTest::newRow("only the shown department") << QString() << true << QList<qint64>({2, 5});
        QTest::newRow("name and department") << u"müller"_s << true << QList<qint64>({5});
        QTest::newRow("nothing found") << u"Xaver"_s << false << QList<qint64>();
    }

    void search_filtersByNameAndDepartment()
    {
        QFETCH(QString, name);
        QFETCH(bool, department);
        QFETCH(QList<qint64>, clients);
        auto form = openWindow();
        // All five clients are listed before any search.
        QCOMPARE(form->klienten()->model()->rowCount(), 5);
        if (department)
            QTest::mouseClick(form->teil<QCheckBox>(u"AbtCheckBox"_s), Qt::LeftButton);
        form->suchen(name);
        QCOMPARE(Bedienung::zahlen(form->klienten(), u"klient_id"_s), clients);
        // When nothing is found, every entry list is empty and focus goes back to the search
        // field. QTRY waits, because focus may only arrive after events are processed.
        if (clients.isEmpty()) {
            for (Art art : {Problem, Ressource, Ziel, Massnahme})
                QVERIFY(form->eintraege(art).isEmpty());
            QTRY_VERIFY(form->feld(u"NameSuchEdit"_s)->hasFocus());
        } else {
            QCOMPARE(form->klient(), clients.first());
        }
    }

    void search_withoutDepartmentsIgnoresTheFilter()
    {
        // With no departments stored, ticking the filter has no effect: the search lists the same
        // four clients as one without the filter.
        TestDatabases::run(*db->care, u"delete from tbl_abteilungen"_s);
        auto form = openWindow();
        QTest::mouseClick(form->teil<QCheckBox>(u"AbtCheckBox"_s), Qt::LeftButton);
        QTest::mouseClick(form->knopf(u"SuchBtn"_s), Qt::LeftButton);
        QCOMPARE(form->klienten()->model()->rowCount(), 4);
    }

    void choosingGroupOrCategory_resetsPickLists()
    {
        auto form = openWindow();
        // Another category of the same group: the entry lists stay.
        Bedienung::waehle(form->kategorien(), 1);
        QCOMPARE(form->kategorien()->shownText(), u"Haut"_s);
        QCOMPARE(form->box(Problem)->keyValue().toInt(), 8);
        QCOMPARE(form->box(Massnahme)->keyValue().toInt(), 8);
        QCOMPARE(form->box(Ressource)->shownText(), QString());
        QCOMPARE(form->eintraege(Problem).size(), 2);

        // Another group: its first category, first entries and the client's entries of that group.
        Bedienung::waehle(form->gruppen(), 1);
        QCOMPARE(form->gruppen()->shownText(), u"Kommunizieren"_s);
        QCOMPARE(form->kategorien()->shownText(), u"Hören"_s);
        QCOMPARE(form->box(Problem)->keyValue().toInt(), 1);
        QCOMPARE(form->box(Problem)->shownText(), u"Frau Lindner hört schlecht."_s);
        QCOMPARE(form->box(Ziel)->keyValue().toInt(), 1);
        QCOMPARE(Bedienung::zahlen(form->liste(Problem), u"klientprob_problem_id"_s), QList<qint64>({1}));
        QVERIFY(form->eintraege(Ziel).isEmpty());

        Bedienung::waehle(form->box(Problem), 1);
        QCOMPARE(form->box(Problem)->keyValue().toInt(), 2);
        // The problem text shown now comes from the newly chosen category, not from the problem
        // picked just before.
        Bedienung::waehle(form->kategorien(), 1);
        QCOMPARE(form->box(Problem)->shownText(), u"Frau Lindner spricht undeutlich, Frau Lindner wird oft nicht verstanden."_s);

        // A group without categories leaves every pick list without text.
        Bedienung::waehle(form->gruppen(), 3);
        QVERIFY(form->kategorien()->count() == 0);
        QCOMPARE(form->kategorien()->shownText(), QString());
        QCOMPARE(form->box(Problem)->shownText(), QString());
        QVERIFY(form->eintraege(Problem).isEmpty());
    }

    // Pick-list and category changes are made before the move, so the new client's texts are shown
    // from a reset pick list.
    void movingToAnotherClient_showsItsTextsAndDate()
    {
        auto form = openWindow();
        Bedienung::waehle(form->box(Problem), 0);
        Bedienung::waehle(form->kategorien(), 1);
        Bedienung::waehle(form->kategorien(), 0);
        Bedienung::klickeZeile(form->klienten(), 2);
        QCOMPARE(form->klient(), 2);
        QCOMPARE(form->box(Problem)->keyValue().toInt(), 7);
        QCOMPARE(form->box(Problem)->shownText(), u"Herr Brandt kann den Rücken nicht waschen."_s);
        QCOMPARE(Bedienung::zahlen(form->liste(Problem), u"klientprob_problem_pos"_s), QList<qint64>({1}));
        // Client 1 showed a fixed stored date; client 2 shows the current date.
        QCOMPARE(form->datum()->date(), QDate::currentDate());
        // An empty salutation keeps the blank before the name.
        Bedienung::klickeZeile(form->klienten(), 3);
        QCOMPARE(form->box(Problem)->shownText(), u" MÜLLER kann den Rücken nicht waschen."_s);
        QVERIFY(form->eintraege(Problem).isEmpty());
    }

    // "$NAME" yields the salutation and name, while free text is used as written. Both an empty
    // value and a missing row replace $ with nothing, which leaves the leading blank.
    void placeholderSetting_isReadAtCreation_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("salutation and name") << u"$NAME"_s << u"Frau Lindner kann den Rücken nicht waschen."_s;
        QTest::newRow("free text") << u"Die Bewohnerin"_s << u"Die Bewohnerin kann den Rücken nicht waschen."_s;
        QTest::newRow("empty") << u""_s << u" kann den Rücken nicht waschen."_s;
        QTest::newRow("row missing") << QString() << u" kann den Rücken nicht waschen."_s;
    }

    void placeholderSetting_isReadAtCreation()
    {
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        setParameter(u"PlatzHalterErsetzenMit"_s, setting);
        auto form = openWindow();
        QCOMPARE(form->box(Problem)->shownText(), shown);
        // The replacement happens only in what is shown; the catalogue still stores $.
        QCOMPARE(TestDatabases::scalar(*db->catalogue, u"select prob_bezeichnung from tbl_probleme where prob_id = 7"_s).toString(),
                 u"$ kann den Rücken nicht waschen."_s);
    }

    // Column 0 holds the department name and column 4 the doctor name. Clients without a
    // department or doctor show an empty text rather than a key.
    void clientList_showsDepartmentAndDoctorByName()
    {
        auto form = openWindow();
        QAbstractItemModel *list = form->klienten()->model();
        QMap<qint64, QString> departments, doctors;
        for (int row = 0; row < list->rowCount(); ++row) {
            const qint64 id = Bedienung::wert(form->klienten(), row, u"klient_id"_s).toLongLong();
            departments[id] = list->data(list->index(row, 0)).toString();
            doctors[id] = list->data(list->index(row, 4)).toString();
        }
        QCOMPARE(departments.value(1), u"Tagespflege"_s);
        QCOMPARE(departments.value(2), u"Ambulant"_s);
        QCOMPARE(departments.value(3), QString());
        QCOMPARE(doctors.value(1), u"Albrecht, Friedrich"_s);
        QCOMPARE(doctors.value(2), QString());
        QCOMPARE(doctors.value(4), QString());
        QCOMPARE(list->headerData(14, Qt::Horizontal).toString(), u"geändert_von"_s);
    }

    // The entry editor stands over the main window each time it is shown,
    // also when it was scaled to a screen of another height; it never leaves
    // the screen when the main window lies at its edge.
    void entryEditor_isCentredOnMainWindowEachTime_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::newRow("laid-out size") << 1024;
        QTest::newRow("scaled to a smaller screen") << 768;
    }

    void entryEditor_isCentredOnMainWindowEachTime()
    {
        QFETCH(int, screenHeight);
        QMainWindow mainWindow;
        auto *area = new QMdiArea(&mainWindow);
        mainWindow.setCentralWidget(area);
        // The available geometry is used, so the main window fills the screen without its taskbar.
        const QRect screen = mainWindow.screen()->availableGeometry();
        mainWindow.setGeometry(screen);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // Creating the planning form also creates the shared editor, whose parent is the planning
        // form. The height passed in is the screen height the form is scaled for.
        auto *planning = new TKlientenVandrelForm(db->care.get(), db->catalogue.get(), [] { return 1; }, screenHeight);
        area->addSubWindow(planning)->showMaximized();
        TEintragBearbeitenForm *editor = EintragBearbeitenForm;
        QVERIFY(editor);
        QCOMPARE(editor->parentWidget(), planning);

        // The main window is placed in three spots in turn: the whole screen, the top half and the
        // bottom half.
        const QSize half(screen.width(), screen.height() / 2);
        const QList<QRect> places = {screen, QRect(screen.topLeft(), half),
                                     QRect(QPoint(screen.left(), screen.top() + half.height()), half)};
        for (const QRect &place : places) {
            mainWindow.setGeometry(place);
            // QTRY waits, because the window system may apply the new geometry later.
            QTRY_COMPARE(mainWindow.geometry(), place);
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor));
            const QPoint offset = editor->frameGeometry().center() - mainWindow.frameGeometry().center();
            // A Manhattan distance of up to 2 pixels between the two centres allows for rounding
            // when centring.
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(u"Editor %1,%2 bei Hauptfenster %3,%4 %5x%6"_s.arg(editor->x()).arg(editor->y())
                                    .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));
            editor->hide();
        }

        // This rectangle starts 100 pixels left of the right edge and 80 above the bottom, so most
        // of it lies off screen. Centring on it would push the editor off screen, but it has to
        // stay fully within the available area.
        const QRect corner(screen.right() - 100, screen.bottom() - 80, 400, 300);
        mainWindow.setGeometry(corner);
        QTRY_COMPARE(mainWindow.geometry(), corner);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(screen.contains(editor->frameGeometry()));
        editor->hide();
    }
};

// QTEST_MAIN creates the application object that the windows in these tests need.
QTEST_MAIN(tst_CarePlan)
#include "tst_careplan.moc"
