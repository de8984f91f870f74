/*
 * Qt Test suite that runs every check once for each master-data window listed by stammFenster(),
 * and once for each global row that TestBackends::addRows supplies. The Offen fixture logs a user
 * into Sitzung, loads the window's fixture into a fresh care database, builds TDatenModul and then
 * the window. Its helpers read keys and values both straight from SQL and from the window's haupt
 * dataset, so a test can compare what the window shows with what is stored. Tests drive the window
 * with simulated keys and clicks, and RecordingMessages collects the questions and texts the
 * window raises and supplies the answer to its questions. Two-workstation tests open a second
 * DbConnection on the same database file and write between this window's load and its save or
 * delete.
 */
#include "Datenmodulfrm.h"
#include "Abteilungenfrm.h"
#include "Aerztestammfrm.h"
#include "Klientenstammfrm.h"
#include "Listedruckfrm.h"
#include "Sitzung.h"
#include "Stammfrm.h"
#include "dataset.h"
#include "datasetmodel.h"
#include "dialect.h"
#include "exception.h"
#include "dbedit.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "recordingdesktop.h"
#include "recordingmessages.h"
#include "report.h"
#include "reportpreview.h"
#include "stammfenster.h"
#include "testdatabases.h"
#include "windowrule.h"

#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A master-data window on a fresh care database with three records, the
// logged-in employee being the initial one (id 1, login "admin"), who
// administers unless a test says otherwise.
struct Offen
{
    // Bound by reference, so the StammFenster passed in must outlive this Offen.
    const StammFenster &art;
    TestDatabases db;
    std::unique_ptr<TDatenModul> modul;
    RecordingMessages messages;
    // The window's user callback captures this and reads benutzer at each call, so changing it
    // after the window exists changes who is stamped on the next save.
    qint32 benutzer = 1;
    // A QPointer, so it reads null once the window is destroyed elsewhere; it also stays null when
    // the constructor refuses the window.
    QPointer<TStammForm> form;

    // The login comes first because erzeugen may throw an Exception for the role. The message is
    // then kept in verweigert and show is skipped.
    explicit Offen(const StammFenster &art, Rolle rolle = Rolle::Verwaltung) : art(art)
    {
        // The initial employee has id 1 and login "admin", which the audit test expects to see for
        // an _erfasst_von of 1.
        Sitzung::anmelden(Benutzer{1, u"admin"_s, rolle});
        TestDatabases::run(*db.care, art.fixture);
        TestDatabases::followKeys(*db.care, {art.tabelle});
        // Built after the database is filled and before the window. Members are destroyed in
        // reverse order, so modul goes before db.
        modul = std::make_unique<TDatenModul>(db.care.get(), db.catalogue.get());
        try {
            form = art.erzeugen(db.care.get(), [this] { return benutzer; });
        } catch (const Exception &e) {
            verweigert = e.message();
            return;
        }
        form->show();
    }
    // Why the window did not open, or empty.
    QString verweigert;
    // Deleting the window in the body removes it before modul and db are destroyed; delete on a
    // null pointer does nothing.
    ~Offen() { delete form.data(); }

    // Reads one column of the row with the given key straight from the care database, bypassing
    // the window's dataset. spalte may be an expression: wert("count(*)", 2) runs "select count(*)
    // from <tabelle> where <schluessel> = 2" and gives 0 once row 2 is deleted.
    QVariant wert(const QString &spalte, qint64 schluessel) const
    {
        return TestDatabases::scalar(*db.care, u"select %1 from %2 where %3 = %4"_s.arg(spalte, art.tabelle,
                                                                                     art.schluessel)
                                                   .arg(schluessel));
    }
    // Keys in the order the window's dataset holds its rows, read row by row at the key's field
    // position; compared with sqlReihenfolge to check sorting.
    QList<qint64> reihenfolge() const
    {
        QList<qint64> keys;
        const int pos = form->haupt->fieldPosition(art.schluessel);
        for (int row = 0; row < form->haupt->recordCount(); ++row)
            keys << form->haupt->valueAt(row, pos).toLongLong();
        return keys;
    }
    // orderBy is inserted verbatim, so it can be a column with a direction or a position such as
    // "1".
    QList<qint64> sqlReihenfolge(const QString &orderBy) const
    {
        QList<qint64> keys;
        QSqlQuery q(db.care->database());
        q.exec(u"select %1 from %2 order by %3"_s.arg(art.schluessel, art.tabelle, orderBy));
        while (q.next())
            keys << q.value(0).toLongLong();
        return keys;
    }
    DbEdit *textEdit() const { return form->findChild<DbEdit *>(art.textEdit); }
    // The object name is built from the prefix, the suffix and "Edit", so
    // auditEdit("_erfasst_von") finds <praefix>_erfasst_vonEdit.
    DbEdit *auditEdit(const QString &suffix) const
    {
        return form->findChild<DbEdit *>(art.praefix + suffix + u"Edit"_s);
    }
    // Types into the text edit, as a person starts changing a record.
    void tippen(const QString &text)
    {
        textEdit()->setFocus();
        // End moves the cursor past the existing text, so the typed text is appended; tests then
        // expect the stored value to be the old one plus the typed text.
        QTest::keyClick(textEdit(), Qt::Key_End);
        QTest::keyClicks(textEdit(), text);
    }
    // Enabled states in the order NeuBtn, SpeicherBtn, CancelBtn: {true, false, false} while
    // browsing, {false, true, true} while editing or inserting.
    QVector<bool> knoepfe() const
    {
        return {form->NeuBtn->isEnabled(), form->SpeicherBtn->isEnabled(), form->CancelBtn->isEnabled()};
    }
    void klickZeile(int row)
    {
        DbGrid *grid = form->DBGrid1;
        // Clicks the centre of the row's first cell, in viewport coordinates, because the grid's
        // cells are drawn in its viewport.
        const QRect r = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A second workstation on the same care database.
    std::unique_ptr<DbConnection> zweiterArbeitsplatz() const
    {
        // Opened on the file path of the care database, so its writes reach this window only
        // through the database itself.
        auto connection = std::make_unique<DbConnection>();
        connection->open(db.carePath());
        return connection;
    }
    // The same window on the second workstation, on the record with key.
    std::unique_ptr<TStammForm> zweitesFenster(DbConnection *connection, qint64 key) const
    {
        // This window's user callback always returns 2, so its saves stamp _geaendert_von with 2,
        // as the refused-save test checks.
        std::unique_ptr<TStammForm> other(art.erzeugen(connection, [] { return 2; }));
        other->show();
        other->Combo->setKeyValue(key);
        return other;
    }
    // The box, the list and the details show one and the same record.
    bool einig() const
    {
        // Checks three things at once. The box key must equal the dataset's current key, the edit
        // must show the dataset's text, and the stored text must equal the edit. A stale value or
        // another record in any of them fails it.
        const QVariant key = form->haupt->value(art.schluessel);
        return form->Combo->keyValue().toLongLong() == key.toLongLong()
            && textEdit()->text() == form->haupt->displayText(art.textFeld)
            && wert(art.textFeld, key.toLongLong()).toString() == textEdit()->text();
    }
};

// Types into a window's edit or memo, after what it holds.
void tippenIn(QWidget *control, const QString &text)
{
    control->setFocus();
    // Ctrl+End reaches the end of a memo, End the end of an edit's line.
    QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_End);
    QTest::keyClicks(control, text);
}

// Compared in full after a refused save and by contains after a refused move, so the window's
// wording must match exactly.
const QString anderswoGeaendert = u"Der Datensatz wurde inzwischen von einem anderen Benutzer geändert; die Änderung "
                                  "wurde nicht gespeichert.\n\nAngezeigt wird jetzt der gespeicherte Stand. Bitte die "
                                  "Änderung bei Bedarf erneut eingeben ..."_s;
const QString anderswoGeloescht =
    u"Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht und kann nicht gespeichert werden."_s;

// The window of a row, whose check before deleting runs between at its end:
// what another workstation does there happens between count and delete.
template<typename Form>
class MitZwischenschritt : public Form
{
public:
    // The user callback is fixed at 1, like the windows opened by WindowRule in the closing test.
    MitZwischenschritt(DbConnection *DB, std::function<void()> zwischen)
        : Form(DB, [] { return 1; }), m_zwischen(std::move(zwischen))
    {}

protected:
    QString loeschenVerhindert() override
    {
        // The base check runs first and its reason is returned unchanged. The other workstation's
        // write therefore lands after the count and cannot change the window's verdict.
        const QString grund = Form::loeschenVerhindert();
        m_zwischen();
        return grund;
    }

private:
    std::function<void()> m_zwischen;
};

// One data row per stammFenster() entry, named after it and carrying its index as "fenster"; each
// test looks the entry up again with stammFenster()[fenster].
void fensterDaten()
{
    QTest::addColumn<int>("fenster");
    for (int i = 0; i < stammFenster().size(); ++i)
        QTest::newRow(qPrintable(stammFenster()[i].name)) << i;
}

// The windows whose records others refer to, each with its check between.
TStammForm *mitZwischenschritt(const QString &name, DbConnection *DB, std::function<void()> zwischen)
{
    // Chosen by name. Any name other than Abteilungen and Ärzte gets the Klienten window, so
    // callers pass only names of these three windows.
    if (name == u"Abteilungen")
        return new MitZwischenschritt<TAbteilungenForm>(DB, std::move(zwischen));
    if (name == u"Ärzte")
        return new MitZwischenschritt<TAerzteStammForm>(DB, std::move(zwischen));
    return new MitZwischenschritt<TKlientenStammForm>(DB, std::move(zwischen));
}

} // namespace

class tst_Stammdaten : public QObject
{
    Q_OBJECT

private slots:
    // Global data: Qt Test runs every test function, with all of its own rows, once for each row
    // added here.
    void initTestCase_data() { TestBackends::addRows(); }
    void buttonsFollowTheRecordState_data() { fensterDaten(); }
    void buttonsFollowTheRecordState();
    void savingStampsOnlyTheRightPair_data() { fensterDaten(); }
    void savingStampsOnlyTheRightPair();
    void auditColumnsShowLoginNameDigitsOrNothing_data() { fensterDaten(); }
    void auditColumnsShowLoginNameDigitsOrNothing();
    void selectionBoxFollowsTheListOnlyOnTheListPage_data() { fensterDaten(); }
    void selectionBoxFollowsTheListOnlyOnTheListPage();
    void titleClicksSortAndASaveBringsBackTheQueryOrder_data() { fensterDaten(); }
    void titleClicksSortAndASaveBringsBackTheQueryOrder();
    void enterInAnEditSaves_data() { fensterDaten(); }
    void enterInAnEditSaves();
    void leavingAnEditedRecordStoresItWithoutStamps_data() { fensterDaten(); }
    void leavingAnEditedRecordStoresItWithoutStamps();
    void closingDiscardsAndTheNextOpeningIsAFreshWindow_data() { fensterDaten(); }
    void closingDiscardsAndTheNextOpeningIsAFreshWindow();
    void deletingAsksAndRefusesARecordOthersReferTo_data() { fensterDaten(); }
    void deletingAsksAndRefusesARecordOthersReferTo();
    void printButtonOpensTheListReport_data() { fensterDaten(); }
    void printButtonOpensTheListReport();
    void saveOfAFieldAnotherWorkstationChangedIsRefused_data() { fensterDaten(); }
    void saveOfAFieldAnotherWorkstationChangedIsRefused();
    void editsOfDifferentFieldsFromTwoWorkstationsBothSurvive_data() { fensterDaten(); }
    void editsOfDifferentFieldsFromTwoWorkstationsBothSurvive();
    void saveOfARecordDeletedElsewhereShowsTheNextOne_data() { fensterDaten(); }
    void saveOfARecordDeletedElsewhereShowsTheNextOne();
    void noReferenceSlipsInBetweenCheckAndDelete_data();
    void noReferenceSlipsInBetweenCheckAndDelete();
    void refusedMoveLeavesBoxAndDetailsOnTheEditedRecord_data();
    void refusedMoveLeavesBoxAndDetailsOnTheEditedRecord();
    void windowAndListButtonsFollowTheRole_data();
    void windowAndListButtonsFollowTheRole();
};

void tst_Stammdaten::buttonsFollowTheRecordState()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    using B = QVector<bool>;
    // A freshly opened window starts on the details page.
    QCOMPARE(t.form->PageControl1->currentWidget(), t.form->DetailsSheet);
    QCOMPARE(t.knoepfe(), (B{true, false, false}));
    // The box holds the first key of the dataset, or 0 when the table has no rows.
    QCOMPARE(t.form->Combo->keyValue().toLongLong(), t.sqlReihenfolge(u"1"_s).isEmpty() ? 0 : t.reihenfolge().first());

    t.tippen(u"x"_s);
    QCOMPARE(t.form->haupt->state(), Dataset::State::Edit);
    QCOMPARE(t.knoepfe(), (B{false, true, true}));
    QTest::mouseClick(t.form->CancelBtn, Qt::LeftButton);
    QCOMPARE(t.knoepfe(), (B{true, false, false}));

    QTest::mouseClick(t.form->NeuBtn, Qt::LeftButton);
    QCOMPARE(t.form->haupt->state(), Dataset::State::Insert);
    QCOMPARE(t.form->PageControl1->currentWidget(), t.form->DetailsSheet);
    QCOMPARE(t.knoepfe(), (B{false, true, true}));
    t.tippen(u"Neu"_s);
    // Each window kind's pflichtfelder is run on the form before every save in this suite.
    t.art.pflichtfelder(t.form);
    QTest::mouseClick(t.form->SpeicherBtn, Qt::LeftButton);
    QVERIFY2(t.messages.texts.isEmpty(), qPrintable(t.messages.texts.join(u'\n')));
    QCOMPARE(t.knoepfe(), (B{true, false, false}));
    // The three fixture rows plus the one just inserted.
    QCOMPARE(t.form->haupt->recordCount(), 4);
}

void tst_Stammdaten::savingStampsOnlyTheRightPair()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    const QString p = t.art.praefix;
    // Set a second back because the stored stamp has no milliseconds. For example, a save at
    // 10:00:00.700 is stored as 10:00:00, which still lies after 09:59:59.700.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);

    QTest::mouseClick(t.form->NeuBtn, Qt::LeftButton);
    t.tippen(u"Neu"_s);
    t.art.pflichtfelder(t.form);
    QTest::mouseClick(t.form->SpeicherBtn, Qt::LeftButton);
    // After an insert the box moves to the new key, and it must match the dataset's current key.
    const qint64 neu = t.form->Combo->keyValue().toLongLong();
    QCOMPARE(t.form->haupt->asInteger(t.art.schluessel), neu);
    // New keys come after the three fixture keys.
    QVERIFY(neu > 3);
    QCOMPARE(t.wert(p + u"_erfasst_von"_s, neu).toInt(), 1);
    const QDateTime erfasst = QDateTime::fromString(t.wert(p + u"_erfasst_am"_s, neu).toString(), Qt::ISODate);
    QVERIFY2(erfasst >= vorher && erfasst <= QDateTime::currentDateTime(), qPrintable(erfasst.toString()));
    QCOMPARE(erfasst.time().msec(), 0);
    // An insert fills only the _erfasst pair; the _geaendert pair stays NULL.
    QVERIFY(t.wert(p + u"_geaendert_von"_s, neu).isNull());
    QVERIFY(t.wert(p + u"_geaendert_am"_s, neu).isNull());

    // Another user changes the record: only the changed pair moves.
    t.benutzer = 7;
    // Appended to "Neu", so the stored text becomes "Neu2".
    t.tippen(u"2"_s);
    t.art.pflichtfelder(t.form);
    QTest::mouseClick(t.form->SpeicherBtn, Qt::LeftButton);
    QCOMPARE(t.wert(p + u"_geaendert_von"_s, neu).toInt(), 7);
    QVERIFY(!t.wert(p + u"_geaendert_am"_s, neu).isNull());
    QCOMPARE(t.wert(p + u"_erfasst_von"_s, neu).toInt(), 1);
    QCOMPARE(QDateTime::fromString(t.wert(p + u"_erfasst_am"_s, neu).toString(), Qt::ISODate), erfasst);
    QCOMPARE(t.wert(t.art.textFeld, neu).toString(), u"Neu2"_s);
}

void tst_Stammdaten::auditColumnsShowLoginNameDigitsOrNothing()
{
    QFETCH(int, fenster);
    const StammFenster &art = stammFenster()[fenster];
    Offen t(art);
    // Row 1 gets a creator with a login, a changer id of 99 and a two-line remark; row 2 gets a
    // NULL creator.
    TestDatabases::run(*t.db.care, u"update %1 set %2_erfasst_von = 1, %2_geaendert_von = 99, %2_bemerkung = "
                                   "'Zeile 1\nZeile 2' where %3 = 1"_s
                                       .arg(art.tabelle, art.praefix, art.schluessel));
    TestDatabases::run(*t.db.care, u"update %1 set %2_erfasst_von = NULL where %3 = 2"_s.arg(art.tabelle, art.praefix,
                                                                                         art.schluessel));
    // The updates went past the dataset, so it is reopened before the box is moved to row 1.
    t.form->haupt->reopen();
    t.form->Combo->setKeyValue(1);
    QCOMPARE(t.auditEdit(u"_erfasst_von"_s)->text(), u"admin"_s);
    // An id that the window shows as its plain digits.
    QCOMPARE(t.auditEdit(u"_geaendert_von"_s)->text(), u"99"_s);
    // The audit edits are disabled, so the stamps cannot be typed over.
    QVERIFY(!t.auditEdit(u"_erfasst_von"_s)->isEnabled());
    const Dataset *d = t.form->haupt;
    const int row1 = d->findRow(art.schluessel, 1);
    const int row2 = d->findRow(art.schluessel, 2);
    QCOMPARE(d->displayTextAt(row1, d->fieldPosition(art.praefix + u"_erfasst_von"_s)), u"admin"_s);
    // A NULL creator shows as an empty text in the list.
    QCOMPARE(d->displayTextAt(row2, d->fieldPosition(art.praefix + u"_erfasst_von"_s)), QString());
    // The remark keeps its line break in the dataset's display text.
    QCOMPARE(d->displayTextAt(row1, d->fieldPosition(art.bemerkung)), u"Zeile 1\nZeile 2"_s);
}

void tst_Stammdaten::selectionBoxFollowsTheListOnlyOnTheListPage()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    // Taken before any move, so keys[i] is the key at dataset row i.
    const QList<qint64> keys = t.reihenfolge();
    // On the details page the box keeps its record.
    t.form->haupt->setCurrentRow(2);
    QCOMPARE(t.form->Combo->keyValue().toLongLong(), keys[0]);

    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    t.klickZeile(1);
    QCOMPARE(t.form->Combo->keyValue().toLongLong(), keys[1]);
    QTest::keyClick(t.form->DBGrid1, Qt::Key_Down);
    QCOMPARE(t.form->Combo->keyValue().toLongLong(), keys[2]);
    // While a record is edited the box stays.
    t.form->haupt->edit();
    t.form->haupt->setValue(t.art.textFeld, u"geändert"_s);
    QCOMPARE(t.form->Combo->keyValue().toLongLong(), keys[2]);
}

void tst_Stammdaten::titleClicksSortAndASaveBringsBackTheQueryOrder()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    const QList<qint64> abfrage = t.reihenfolge();
    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    QHeaderView *kopf = t.form->DBGrid1->horizontalHeader();
    // Clicks the middle of the header section at the field's dataset position, so grid columns are
    // expected to follow the dataset's field order.
    auto klick = [&](const QString &feld) {
        const int section = t.form->haupt->fieldPosition(feld);
        const int x = kopf->sectionViewportPosition(section) + kopf->sectionSize(section) / 2;
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, kopf->height() / 2));
    };
    const QStringList &f = t.art.sortierFelder;
    // A window without sort fields ignores header clicks: no sort string, and the order stays as
    // the query gave it.
    if (f.isEmpty()) {
        klick(t.art.textFeld);
        QCOMPARE(t.form->haupt->sort(), QString());
        QCOMPARE(t.reihenfolge(), abfrage);
        return;
    }
    // Expected sort strings click by click. A second click on f[0] turns ascending into
    // descending, and the first clicks on f[1] and f[2] give ascending and descending. This needs
    // at least three sort fields.
    const QList<std::pair<QString, QString>> folge{{f[0], u"ASC"_s}, {f[0], u"DESC"_s}, {f[1], u"ASC"_s},
                                                   {f[2], u"DESC"_s}};
    for (const auto &[feld, richtung] : folge) {
        klick(feld);
        QCOMPARE(t.form->haupt->sort(), feld + u" "_s + richtung);
        QCOMPARE(t.reihenfolge(), t.sqlReihenfolge(feld + u" "_s + richtung));
        // The sorted column's header is drawn bold.
        QVERIFY(t.form->DBGrid1->model()->headerData(t.form->haupt->fieldPosition(feld), Qt::Horizontal,
                                                     Qt::FontRole).value<QFont>().bold());
    }
    // Once another column is sorted, f[0] is no longer bold.
    QVERIFY(!t.form->DBGrid1->model()->headerData(t.form->haupt->fieldPosition(f[0]), Qt::Horizontal,
                                                  Qt::FontRole).value<QFont>().bold());
    t.form->PageControl1->setCurrentWidget(t.form->DetailsSheet);
    t.tippen(u"x"_s);
    t.art.pflichtfelder(t.form);
    QTest::mouseClick(t.form->SpeicherBtn, Qt::LeftButton);
    // A save drops the sort and brings back the query's order with the same number of rows.
    QCOMPARE(t.form->haupt->sort(), QString());
    QCOMPARE(t.reihenfolge().size(), abfrage.size());
    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    klick(f[1]);
    // After the reset, a click on f[1] starts again at ascending.
    QCOMPARE(t.form->haupt->sort(), f[1] + u" ASC"_s);
}

void tst_Stammdaten::enterInAnEditSaves()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    const qint64 key = t.reihenfolge().first();
    t.art.pflichtfelder(t.form);
    t.tippen(u"Z"_s);
    // Return in the edit saves the record, and unlike leaving it, the save stamps _geaendert_von
    // with user 1.
    QTest::keyClick(t.textEdit(), Qt::Key_Return);
    QVERIFY2(t.messages.texts.isEmpty(), qPrintable(t.messages.texts.join(u'\n')));
    QCOMPARE(t.form->haupt->state(), Dataset::State::Browse);
    QVERIFY(t.wert(t.art.textFeld, key).toString().endsWith(u'Z'));
    QCOMPARE(t.wert(t.art.praefix + u"_geaendert_von"_s, key).toInt(), 1);
}

void tst_Stammdaten::leavingAnEditedRecordStoresItWithoutStamps()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    const QList<qint64> keys = t.reihenfolge();
    t.tippen(u"Y"_s);
    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    // Moving to another row while editing stores the edit and leaves the record in Browse.
    t.klickZeile(1);
    QCOMPARE(t.form->haupt->state(), Dataset::State::Browse);
    QCOMPARE(t.knoepfe(), (QVector<bool>{true, false, false}));
    QVERIFY(t.wert(t.art.textFeld, keys[0]).toString().endsWith(u'Y'));
    // A record stored by leaving it gets no change stamp.
    QVERIFY(t.wert(t.art.praefix + u"_geaendert_von"_s, keys[0]).isNull());
}

void tst_Stammdaten::closingDiscardsAndTheNextOpeningIsAFreshWindow()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    // The fixture's window is removed so only the window opened by WindowRule is open; the
    // QPointer then reads null.
    delete t.form.data();
    // The slot WindowRule::open fills when it creates the window and that is null again once the
    // window is gone.
    TStammForm *global = nullptr;
    QWidget besitzer;
    auto oeffnen = [&] {
        return WindowRule::open(global, [&] { return t.art.erzeugen(t.db.care.get(), [] { return 1; }); },
                                WindowRule::Kind::TopLevel, 1024);
    };
    TStammForm *erstes = oeffnen();
    const qint64 key = erstes->haupt->asInteger(t.art.schluessel);
    const QString vorher = t.wert(t.art.textFeld, key).toString();
    // Typed without pressing End, only to put the window into editing before it is closed.
    QTest::keyClicks(erstes->findChild<DbEdit *>(t.art.textEdit), u"verworfen"_s);
    // While the window is open, opening again returns the same window instead of a new one.
    QCOMPARE(oeffnen(), erstes);
    QTest::mouseClick(erstes->CloseBtn, Qt::LeftButton);
    // Processes deferred deletions so the closed window is destroyed before global is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!global);
    // The typed text was discarded, not saved.
    QCOMPARE(t.wert(t.art.textFeld, key).toString(), vorher);
    TStammForm *zweites = oeffnen();
    // The new window is on the same first record and not in editing.
    QCOMPARE(zweites->haupt->asInteger(t.art.schluessel), key);
    QCOMPARE(zweites->haupt->state(), Dataset::State::Browse);
    zweites->close();
    // Destroys this window too before the fixture takes down the database.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Stammdaten::deletingAsksAndRefusesARecordOthersReferTo()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    // The window kind's referenzSql, after which record 1 counts as referred to.
    TestDatabases::run(*t.db.care, t.art.referenzSql);
    t.form->Combo->setKeyValue(1);
    t.form->DBGrid1->setFocus();
    // Ctrl+Delete on the grid asks the question before the window checks for references.
    QTest::keyClick(t.form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(t.messages.questions, QStringList{u"Datensatz löschen?"_s});
    QCOMPARE(t.messages.texts.size(), 1);
    // Record 1 is refused with a message after the yes answer.
    QVERIFY(t.messages.texts[0].contains(u"nicht gelöscht"_s));
    QCOMPARE(t.form->haupt->recordCount(), 3);

    t.form->Combo->setKeyValue(2);
    // With no as the answer, the question is asked but nothing is deleted and no message appears.
    t.messages.answer = false;
    QTest::keyClick(t.form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(t.messages.questions.size(), 2);
    QCOMPARE(t.messages.texts.size(), 1);
    QCOMPARE(t.form->haupt->recordCount(), 3);
    t.messages.answer = true;
    QTest::keyClick(t.form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(t.form->haupt->recordCount(), 2);
    // Row 2 is gone from the database as well as from the dataset.
    QCOMPARE(t.wert(u"count(*)"_s, 2).toInt(), 0);
}

void tst_Stammdaten::printButtonOpensTheListReport()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    QTest::mouseClick(t.form->ListeDruckenBtn, Qt::LeftButton);
    // The print window is created as a child of the form, so it can be found there.
    const auto druck = t.form->findChildren<TListeDruckForm *>();
    QCOMPARE(druck.size(), 1);
    ReportPreview *vorschau = druck[0]->Bericht->previewWindow();
    QVERIFY(vorschau);
    QCOMPARE(vorschau->windowTitle(), t.art.vorschauTitel);
    // The three fixture rows fit on one page.
    QCOMPARE(vorschau->document().pageCount(), 1);
}

// Both workstations show the same record; the other one changes the same
// field and saves first.
void tst_Stammdaten::saveOfAFieldAnotherWorkstationChangedIsRefused()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    const qint64 key = t.form->Combo->keyValue().toLongLong();
    const QString vorher = t.wert(t.art.textFeld, key).toString();
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    // A second window on the same record, opened before either side edits.
    const std::unique_ptr<TStammForm> other = t.zweitesFenster(b.get(), key);
    tippenIn(other->findChild<DbEdit *>(t.art.textEdit), u" B"_s);
    t.art.pflichtfelder(other.get());
    QTest::mouseClick(other->SpeicherBtn, Qt::LeftButton);
    // The other workstation's save has reached the database.
    QCOMPARE(t.wert(t.art.textFeld, key).toString(), vorher + u" B"_s);

    t.tippen(u" A"_s);
    t.art.pflichtfelder(t.form);
    QTest::mouseClick(t.form->SpeicherBtn, Qt::LeftButton);
    QCOMPARE(t.messages.texts, QStringList{anderswoGeaendert});
    QCOMPARE(t.wert(t.art.textFeld, key).toString(), vorher + u" B"_s);
    // The stored row keeps the other workstation's stamp of user 2.
    QCOMPARE(t.wert(t.art.praefix + u"_geaendert_von"_s, key).toInt(), 2);
    // The edit is dropped: the window shows the record as stored.
    QCOMPARE(t.form->haupt->state(), Dataset::State::Browse);
    QCOMPARE(t.knoepfe(), (QVector<bool>{true, false, false}));
    QCOMPARE(t.form->Combo->keyValue().toLongLong(), key);
    QCOMPARE(t.textEdit()->text(), vorher + u" B"_s);
    QVERIFY(t.einig());
}

// Stamps of who saved last are no change the other would overwrite.
void tst_Stammdaten::editsOfDifferentFieldsFromTwoWorkstationsBothSurvive()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    const qint64 key = t.form->Combo->keyValue().toLongLong();
    const QString vorher = t.wert(t.art.textFeld, key).toString();
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    const std::unique_ptr<TStammForm> other = t.zweitesFenster(b.get(), key);
    // This window starts editing before the other saves its remark, so the save below comes from
    // an older copy of the row.
    t.tippen(u" A"_s);
    tippenIn(other->findChild<QWidget *>(u"BemerkungMemo"_s), u"vom zweiten Arbeitsplatz"_s);
    t.art.pflichtfelder(other.get());
    QTest::mouseClick(other->SpeicherBtn, Qt::LeftButton);
    t.art.pflichtfelder(t.form);
    QTest::mouseClick(t.form->SpeicherBtn, Qt::LeftButton);
    QCOMPARE(t.messages.texts, QStringList());
    QCOMPARE(t.wert(t.art.textFeld, key).toString(), vorher + u" A"_s);
    QVERIFY(t.wert(t.art.bemerkung, key).toString().endsWith(u"vom zweiten Arbeitsplatz"_s));
    // The later save stamps its own user, 1, without the remark being overwritten.
    QCOMPARE(t.wert(t.art.praefix + u"_geaendert_von"_s, key).toInt(), 1);
    // After the save the window shows both changes.
    QVERIFY(t.form->haupt->asText(t.art.bemerkung).endsWith(u"vom zweiten Arbeitsplatz"_s));
}

void tst_Stammdaten::saveOfARecordDeletedElsewhereShowsTheNextOne()
{
    QFETCH(int, fenster);
    Offen t(stammFenster()[fenster]);
    const qint64 key = t.form->Combo->keyValue().toLongLong();
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    // Deleted through the second connection while this window still holds the row.
    TestDatabases::run(*b, u"delete from %1 where %2 = %3"_s.arg(t.art.tabelle, t.art.schluessel).arg(key));
    t.tippen(u" A"_s);
    t.art.pflichtfelder(t.form);
    QTest::mouseClick(t.form->SpeicherBtn, Qt::LeftButton);
    QCOMPARE(t.messages.texts, QStringList{anderswoGeloescht});
    QCOMPARE(t.wert(u"count(*)"_s, key).toInt(), 0);
    // The dataset drops the deleted row, leaving two.
    QCOMPARE(t.form->haupt->recordCount(), 2);
    QCOMPARE(t.form->haupt->state(), Dataset::State::Browse);
    // The window has moved to another record because the key no longer exists.
    QVERIFY(t.form->Combo->keyValue().toLongLong() != key);
    QVERIFY(t.einig());
}

void tst_Stammdaten::noReferenceSlipsInBetweenCheckAndDelete_data()
{
    QTest::addColumn<int>("fenster");
    // Employees are kept by who is logged in, not by what refers to them.
    for (int i = 0; i < stammFenster().size(); ++i)
        if (stammFenster()[i].name != u"Mitarbeiter")
            QTest::newRow(qPrintable(stammFenster()[i].name)) << i;
}

// The other workstation adds a row that refers to the record after this
// one counted the references and before it deletes the record.
void tst_Stammdaten::noReferenceSlipsInBetweenCheckAndDelete()
{
    QFETCH(int, fenster);
    const StammFenster &art = stammFenster()[fenster];
    Offen t(art);
    // The fixture's window is replaced by the wrapper below; t.form is reassigned, so the
    // destructor deletes the new window.
    delete t.form.data();
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    // The other workstation waits only a moment for what this one holds.
    QSqlQuery(b->database()).exec(b->engine() == Dialect::Engine::SQLite ? u"PRAGMA busy_timeout = 200"_s
                                                                          : u"SET lock_timeout = 200"_s);
    bool dazwischen = false;
    // If the insert succeeds between the count and the delete, dazwischen turns true and the test
    // fails; a timeout raises an Exception, which is swallowed.
    t.form = mitZwischenschritt(art.name, t.db.care.get(), [&] {
        try {
            TestDatabases::run(*b, art.referenzSql);
            dazwischen = true;
        } catch (const Exception &) {
            // Kept waiting until the delete is over.
        }
    });
    t.form->show();
    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    t.form->Combo->setKeyValue(1);
    t.form->DBGrid1->setFocus();
    QTest::keyClick(t.form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(t.messages.questions, QStringList{u"Datensatz löschen?"_s});
    QVERIFY2(!dazwischen, "the reference was stored between the count and the delete");
    // Record 1 was deleted, and no refusal message was shown.
    QCOMPARE(t.wert(u"count(*)"_s, 1).toInt(), 0);
    QCOMPARE(t.form->haupt->recordCount(), 2);
    QCOMPARE(t.messages.texts, QStringList());
}

void tst_Stammdaten::refusedMoveLeavesBoxAndDetailsOnTheEditedRecord_data()
{
    QTest::addColumn<int>("fenster");
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QString>("meldung");
    for (int i = 0; i < stammFenster().size(); ++i) {
        const StammFenster &art = stammFenster()[i];
        // The texts are matched with contains, so the date row needs only part of its message.
        QTest::addRow("%s, deleted elsewhere", qPrintable(art.name)) << i << u"gelöscht"_s << anderswoGeloescht;
        QTest::addRow("%s, changed elsewhere", qPrintable(art.name)) << i << u"geändert"_s << anderswoGeaendert;
        // Abteilungen gets no date row.
        if (art.name != u"Abteilungen")
            QTest::addRow("%s, unreadable date", qPrintable(art.name))
                << i << u"Datum"_s << u"kein gültiges Datum"_s;
    }
}

// The user edits a record and steps to the next one with the arrow key on
// the closed selection box; leaving the record is refused.
void tst_Stammdaten::refusedMoveLeavesBoxAndDetailsOnTheEditedRecord()
{
    QFETCH(int, fenster);
    QFETCH(QString, wie);
    QFETCH(QString, meldung);
    Offen t(stammFenster()[fenster]);
    const qint64 key = t.form->Combo->keyValue().toLongLong();
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    if (wie == u"Datum") {
        // The 31st of February is no date, so leaving the record is refused before anything is
        // stored.
        tippenIn(t.form->findChild<DbEdit *>(u"GeburtstagEdit"_s), u"31.02.2020"_s);
    } else {
        t.tippen(u" A"_s);
        // The other workstation writes only after this window has started editing.
        if (wie == u"gelöscht")
            TestDatabases::run(*b, u"delete from %1 where %2 = %3"_s.arg(t.art.tabelle, t.art.schluessel).arg(key));
        else
            TestDatabases::run(*b, u"update %1 set %2 = 'anderswo' where %3 = %4"_s
                                       .arg(t.art.tabelle, t.art.textFeld, t.art.schluessel).arg(key));
    }
    // The key goes to the closed box while the edit keeps the focus; the
    // refusal is told once, also when the event loop is back.
    QTest::keyClick(t.form->Combo, Qt::Key_Down);
    // Runs posted events so that a second message, if the window raised one, would be counted too.
    QCoreApplication::processEvents();
    QCOMPARE(t.messages.texts.size(), 1);
    QVERIFY2(t.messages.texts[0].contains(meldung), qPrintable(t.messages.texts[0]));
    // With a bad date the window stays in editing on the same record, in both the box and the
    // dataset.
    if (wie == u"Datum") {
        // The typed text stays for the user to correct.
        QCOMPARE(t.form->haupt->state(), Dataset::State::Edit);
        QCOMPARE(t.form->Combo->keyValue().toLongLong(), key);
        QCOMPARE(t.form->haupt->asInteger(t.art.schluessel), key);
        QCOMPARE(t.form->findChild<DbEdit *>(u"GeburtstagEdit"_s)->text(), u"31.02.2020"_s);
        return;
    }
    // In the other cases the edit is dropped and the window returns to Browse.
    QCOMPARE(t.form->haupt->state(), Dataset::State::Browse);
    // A record changed elsewhere still exists, so the box stays on it; for one deleted elsewhere
    // only agreement is checked.
    if (wie == u"geändert")
        QCOMPARE(t.form->Combo->keyValue().toLongLong(), key);
    QVERIFY(t.einig());
}

void tst_Stammdaten::windowAndListButtonsFollowTheRole_data()
{
    QTest::addColumn<int>("fenster");
    QTest::addColumn<int>("rolle");
    QTest::addColumn<QString>("verweigert");
    // Departments need Pflegeleitung, employees Verwaltung; clients and
    // doctors are open to everyone, their printed list and export are not.
    const QHash<QString, Rolle> noetig{{u"Abteilungen"_s, Rolle::Pflegeleitung},
                                       {u"Mitarbeiter"_s, Rolle::Verwaltung},
                                       {u"Ärzte"_s, Rolle::Pflege},
                                       {u"Klienten"_s, Rolle::Pflege}};
    for (int i = 0; i < stammFenster().size(); ++i) {
        const Rolle fensterRolle = noetig.value(stammFenster()[i].name);
        for (Rolle rolle : {Rolle::Pflege, Rolle::Pflegeleitung, Rolle::Verwaltung}) {
            // Empty when the role suffices. Otherwise the text says "die Rolle" when Verwaltung is
            // needed and "mindestens die Rolle" for any other role. For example, Abteilungen
            // opened as Pflege expects "Dafür ist mindestens die Rolle „Pflegeleitung“ nötig; Sie
            // sind mit der Rolle „Pflege“ angemeldet."
            const QString text = RolleReicht(rolle, fensterRolle)
                ? QString()
                : u"Dafür ist %1 „%2“ nötig; Sie sind mit der Rolle „%3“ angemeldet."_s.arg(
                      fensterRolle == Rolle::Verwaltung ? u"die Rolle"_s : u"mindestens die Rolle"_s,
                      RolleName(fensterRolle), RolleName(rolle));
            QTest::addRow("%s as %s", qPrintable(stammFenster()[i].name), qPrintable(RolleName(rolle)))
                << i << int(rolle) << text;
        }
    }
}

void tst_Stammdaten::windowAndListButtonsFollowTheRole()
{
    QFETCH(int, fenster);
    QFETCH(int, rolle);
    QFETCH(QString, verweigert);
    // Collects the URLs the window asks the desktop to open; none are expected.
    RecordingDesktop desktop;
    // A refused window leaves verweigert set and form null instead of throwing.
    Offen t(stammFenster()[fenster], Rolle(rolle));
    QCOMPARE(t.verweigert, verweigert);
    if (!verweigert.isEmpty()) {
        QVERIFY(!t.form);
        return;
    }
    // The list buttons need at least Pflegeleitung, whatever the window itself needs.
    const bool listen = RolleReicht(Rolle(rolle), Rolle::Pflegeleitung);
    t.form->PageControl1->setCurrentWidget(t.form->ListeSheet);
    const auto vorschau = [&t] {
        const auto druck = t.form->findChildren<TListeDruckForm *>();
        return !druck.isEmpty() && druck[0]->Bericht->previewWindow();
    };
    // Both buttons stay visible; without the role they are disabled and their tooltip names the
    // role needed.
    for (QPushButton *knopf : {t.form->ListeDruckenBtn, t.form->ListenExcelExportBtn}) {
        QVERIFY(knopf->isVisible());
        QCOMPARE(knopf->isEnabled(), listen);
        QCOMPARE(knopf->toolTip(), listen ? QString() : RolleNoetigText(Rolle::Pflegeleitung));
    }
    // Editing a record leaves them as the role has them.
    tippenIn(t.textEdit(), u" x"_s);
    QCOMPARE(t.form->ListeDruckenBtn->isEnabled(), listen);
    QTest::mouseClick(t.form->CancelBtn, Qt::LeftButton);
    if (listen)
        return;
    // Clicks on disabled buttons do nothing and raise no message.
    QTest::mouseClick(t.form->ListeDruckenBtn, Qt::LeftButton);
    QTest::mouseClick(t.form->ListenExcelExportBtn, Qt::LeftButton);
    QCOMPARE(t.messages.texts, QStringList());
    // Should a rule of the window ever enable them, the click itself is refused.
    for (QPushButton *knopf : {t.form->ListeDruckenBtn, t.form->ListenExcelExportBtn}) {
        // Forced on and pressed with Space, each button must still refuse with a message of its
        // own.
        knopf->setEnabled(true);
        knopf->setFocus();
        QTest::keyClick(knopf, Qt::Key_Space);
    }
    // The text names Pflege as the current role, so this part expects only Pflege to lack the list
    // rights.
    const QString nurLeitung =
        u"Dafür ist mindestens die Rolle „Pflegeleitung“ nötig; Sie sind mit der Rolle „Pflege“ angemeldet."_s;
    QCOMPARE(t.messages.texts, (QStringList{nurLeitung, nurLeitung}));
    // The refusals opened no preview and no URL.
    QVERIFY(!vorschau());
    QCOMPARE(desktop.urls, QList<QUrl>());
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_Stammdaten)
#include "tst_stammdaten.moc"
