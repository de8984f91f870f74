/*
 * Tests the doctors' and clients' master-data windows against a care database loaded from
 * fixtures/aerzteklienten.sql. Each test runs once for every backend row that
 * TestBackends::addRows adds in initTestCase_data. Each test builds its own Umgebung, which logs
 * in a Verwaltung session, loads the fixture and builds the data module. The test then opens
 * windows through oeffnen and drives them with simulated clicks and keys. It checks the windows'
 * datasets and widgets, the messages recorded instead of dialogs, and the stored rows, which it
 * reads with plain SQL through wert.
 */
#include "Aerztestammfrm.h"
#include "Datenmodulfrm.h"
#include "Klientenstammfrm.h"
#include "Klientenvandrelfrm.h"
#include "Sitzung.h"
#include "dataset.h"
#include "dbcheckbox.h"
#include "dbedit.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "recordingmessages.h"
#include "testdatabases.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The care database of these tests (see fixtures/aerzteklienten.sql), the
// data module on it, and the messages the windows would show.
struct Umgebung
{
    // Declared before modul so the connections are built first and destroyed last, since members
    // are destroyed in reverse order. The data module is given raw pointers to these connections,
    // so it must not outlive them.
    TestDatabases db;
    std::unique_ptr<TDatenModul> modul;
    // Records the message texts, kinds and confirmation questions instead of showing dialogs. The
    // tests compare these lists with exact expected texts.
    RecordingMessages messages;

    Umgebung()
    {
        // Logs in employee 1 as admin with the Verwaltung role before any window is built. Each
        // test gets a fresh session this way.
        Sitzung::anmelden(Benutzer{1, u"admin"_s, Rolle::Verwaltung});
        // Loads the rows every test starts from: doctors, clients, departments and the links
        // between them.
        TestDatabases::runFile(*db.care, QStringLiteral(VANDREL_FIXTURES "/aerzteklienten.sql"));
        TestDatabases::followKeys(*db.care, {u"tbl_abteilungen"_s, u"tbl_aerzte_stamm"_s, u"tbl_klienten_stamm"_s});
        // Built last, once the fixture rows exist, on the same care and catalogue connections the
        // windows use.
        modul = std::make_unique<TDatenModul>(db.care.get(), db.catalogue.get());
    }

    template<class Form>
    std::unique_ptr<Form> oeffnen()
    {
        // Each window opened here gets a callable that always returns 1, the same id as the
        // employee logged in above.
        auto form = std::make_unique<Form>(db.care.get(), [] { return 1; });
        // Shown so that focus, pop-ups and mouse clicks behave as they do on screen.
        form->show();
        return form;
    }

    // Returns the first column of the first row of the query. Tests use it to read what is really
    // stored, past the windows' own datasets.
    QVariant wert(const QString &sql) const { return TestDatabases::scalar(*db.care, sql); }
};

QString textIn(const Dataset *d, int row, const QString &feld)
{
    // Looks the field up by name, then reads its display text, so lookups such as a department
    // name come back as the user sees them.
    return d->displayTextAt(row, d->fieldPosition(feld));
}

// Opens a box's drop-down and clicks the entry in the given row, as a person chooses.
void waehlen(DbLookupCombo *box, int row)
{
    // The pop-up must be shown before the click so its view has the geometry that visualRect
    // measures.
    box->showPopup();
    QAbstractItemView *liste = box->view();
    // The row is a model row of the drop-down list. modelColumn picks the column the box displays,
    // so the click lands on a visible cell.
    const QModelIndex eintrag = liste->model()->index(row, box->modelColumn());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(eintrag).center());
}

} // namespace

class tst_AerzteKlienten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { TestBackends::addRows(); }
    void savingADoctorRereadsTheDoctorListsOfOpenWindows_data();
    void savingADoctorRereadsTheDoctorListsOfOpenWindows();
    void emailRequestBoxStoresItsValueAndKeepsTheWebAddress_data();
    void emailRequestBoxStoresItsValueAndKeepsTheWebAddress();
    void clientListNamesDepartmentAndFamilyDoctor_data();
    void clientListNamesDepartmentAndFamilyDoctor();
    void choosingInTheClientBoxesStoresTheKeys();
    void deletingIsRefusedWhileOthersReferToTheRecord_data();
    void deletingIsRefusedWhileOthersReferToTheRecord();
};

// In the first column, true adds a new doctor with ArztNeuBtn and false renames doctor 1. The
// other two columns choose which other windows are open when the doctor is saved.
void tst_AerzteKlienten::savingADoctorRereadsTheDoctorListsOfOpenWindows_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<bool>("mitPlanung");
    QTest::addColumn<bool>("mitKlienten");
    QTest::newRow("neuer Arzt, Planung und Klientenliste offen") << true << true << true;
    QTest::newRow("umbenannter Arzt, Planung und Klientenliste offen") << false << true << true;
    QTest::newRow("umbenannter Arzt, nur Klientenliste offen") << false << false << true;
    QTest::newRow("neuer Arzt, kein anderes Fenster offen") << true << false << false;
}

void tst_AerzteKlienten::savingADoctorRereadsTheDoctorListsOfOpenWindows()
{
    QFETCH(bool, neu);
    QFETCH(bool, mitPlanung);
    QFETCH(bool, mitKlienten);
    Umgebung u;
    std::unique_ptr<TKlientenVandrelForm> planung;
    if (mitPlanung) {
        // The planning window is built without being shown. The other arguments include a fixed
        // 1024 that this test leaves as it is.
        planung = std::make_unique<TKlientenVandrelForm>(u.db.care.get(), u.db.catalogue.get(), [] { return 1; }, 1024);
        // The planning window is registered in the global KlientenVandrelForm, so its doctor list
        // can be checked below after the doctor window saves.
        KlientenVandrelForm = planung.get();
    }
    std::unique_ptr<TKlientenStammForm> klienten;
    if (mitKlienten) {
        klienten = u.oeffnen<TKlientenStammForm>();
        // The client window is registered the same way, through the global KlientenStammForm.
        KlientenStammForm = klienten.get();
        // Frau Lindner, whose family doctor is Dr. Albrecht (id 1).
        klienten->KlientCombo->setKeyValue(1);
        // This is the baseline before any doctor changes: doctor 1's name as the family-doctor box
        // shows it.
        QCOMPARE(klienten->DBLookupComboBox1->shownText(), u"Albrecht"_s);
    }

    auto aerzte = u.oeffnen<TAerzteStammForm>();
    if (neu)
        QTest::mouseClick(aerzte->ArztNeuBtn, Qt::LeftButton);
    else
        aerzte->ArztCombo->setKeyValue(1);
    // NameEdit is found by object name because it has no named member on the form.
    auto *name = aerzte->findChild<DbEdit *>(u"NameEdit"_s);
    name->setFocus();
    // Selecting all first makes the typed text replace the old name instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, u"Albrecht-Berg"_s);
    QTest::mouseClick(aerzte->ArztSpeicherBtn, Qt::LeftButton);
    // Joining the recorded texts puts any unexpected message into the failure report.
    QVERIFY2(u.messages.texts.isEmpty(), qPrintable(u.messages.texts.join(u'\n')));
    const qint64 arzt = aerzte->ArztCombo->keyValue().toLongLong();
    // A new doctor gets a key other than 1, and a renamed one keeps key 1. In both cases the box
    // points at the saved record.
    QCOMPARE(arzt == 1, !neu);
    // The saved name must be in the doctor window's own current row, which shows the dataset was
    // reread or updated after the save.
    QCOMPARE(textIn(aerzte->qry_aerzte, aerzte->qry_aerzte->currentRow(), u"arzt_stamm_name"_s), u"Albrecht-Berg"_s);

    if (planung) {
        // The planning window's doctor dataset is found by object name. The row is then looked up
        // by the saved key, so a new doctor must already be listed there.
        Dataset *planungsAerzte = planung->findChild<Dataset *>(u"qry_aerzte"_s);
        const int row = planungsAerzte->findRow(u"arzt_stamm_id"_s, arzt);
        QVERIFY(row >= 0);
        QCOMPARE(textIn(planungsAerzte, row, u"arzt_stamm_name"_s), u"Albrecht-Berg"_s);
    }
    if (klienten) {
        // The new name must be offered in the client window's family-doctor list, whether it
        // belongs to a new or a renamed doctor.
        QVERIFY(klienten->DBLookupComboBox1->findText(u"Albrecht-Berg"_s) >= 0);
        // The client keeps the family doctor the box shows.
        QCOMPARE(klienten->qry_klienten->asInteger(u"klient_id"_s), 1);
        // With a new doctor, client 1 still points at doctor 1, who is still named Albrecht. With
        // a rename, the same key now shows Albrecht-Berg.
        QCOMPARE(klienten->DBLookupComboBox1->shownText(), neu ? u"Albrecht"_s : u"Albrecht-Berg"_s);
        // Rereading the doctor list must not leave the client in Edit, which would mean an unsaved
        // change.
        QCOMPARE(klienten->qry_klienten->state(), Dataset::State::Browse);
    }
}

// Doctor 1 is stored as checked and doctor 2 as unchecked. Doctor 3 has no stored value, which the
// box must show as unchecked.
void tst_AerzteKlienten::emailRequestBoxStoresItsValueAndKeepsTheWebAddress_data()
{
    QTest::addColumn<int>("arzt");
    QTest::addColumn<bool>("vorher");
    QTest::newRow("angekreuzt wird abgewählt") << 1 << true;
    QTest::newRow("nicht angekreuzt wird angekreuzt") << 2 << false;
    QTest::newRow("leer zeigt nicht angekreuzt und wird angekreuzt") << 3 << false;
}

void tst_AerzteKlienten::emailRequestBoxStoresItsValueAndKeepsTheWebAddress()
{
    QFETCH(int, arzt);
    QFETCH(bool, vorher);
    Umgebung u;
    // Builds the SELECT for one column of the doctor under test. For example, arzt 2 and
    // arzt_stamm_web give "select arzt_stamm_web from tbl_aerzte_stamm where arzt_stamm_id = 2".
    const auto spalte = [&](const QString &name) {
        return u.wert(u"select %1 from tbl_aerzte_stamm where arzt_stamm_id = %2"_s.arg(name).arg(arzt));
    };
    // The web address is read before the edit so the end of the test can show that storing the
    // check box leaves this other column as it was.
    const QVariant web = spalte(u"arzt_stamm_web"_s);
    auto aerzte = u.oeffnen<TAerzteStammForm>();
    aerzte->ArztCombo->setKeyValue(arzt);
    DbCheckBox *box = aerzte->BestPerEmailCheckBox;
    QCOMPARE(box->isChecked(), vorher);

    box->setFocus();
    // Space toggles the focused check box. This must put the dataset into Edit and enable saving,
    // as the next two checks require.
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(aerzte->qry_aerzte->state(), Dataset::State::Edit);
    QVERIFY(aerzte->ArztSpeicherBtn->isEnabled());
    QTest::mouseClick(aerzte->ArztSpeicherBtn, Qt::LeftButton);

    // The stored value is the opposite of the start value. For doctor 3, no value becomes true.
    QCOMPARE(spalte(u"arzt_stamm_best_per_email"_s).toBool(), !vorher);
    // After saving, the window stays on the same doctor.
    QCOMPARE(aerzte->ArztCombo->keyValue().toInt(), arzt);
    QCOMPARE(box->isChecked(), !vorher);
    QCOMPARE(spalte(u"arzt_stamm_web"_s), web);
}

void tst_AerzteKlienten::clientListNamesDepartmentAndFamilyDoctor_data()
{
    // The expected texts: department name, family doctor as the list shows it, and family doctor
    // as the closed box shows it. An empty QString means the list and box show nothing.
    QTest::addColumn<int>("klient");
    QTest::addColumn<QString>("abteilung");
    QTest::addColumn<QString>("hausarzt");
    QTest::addColumn<QString>("hausarztBox");
    // The list shows title, name, comma and first name, while the box shows only the name.
    QTest::newRow("Hausarzt mit Titel") << 1 << u"Ambulant"_s << u"Dr. med. Albrecht, Friedrich"_s << u"Albrecht"_s;
    // Without a title the list text starts with a blank where the title would be.
    QTest::newRow("Hausarzt ohne Titel") << 2 << u"Betreutes Wohnen"_s << u" Vogel, Susanne"_s << u"Vogel"_s;
    // Client 3's department and doctor are marked unknown and client 4 has none. Both must show
    // empty text, never an id.
    QTest::newRow("Abteilung und Hausarzt unbekannt") << 3 << QString() << QString() << QString();
    QTest::newRow("ohne Abteilung und Hausarzt") << 4 << QString() << QString() << QString();
}

void tst_AerzteKlienten::clientListNamesDepartmentAndFamilyDoctor()
{
    QFETCH(int, klient);
    QFETCH(QString, abteilung);
    QFETCH(QString, hausarzt);
    QFETCH(QString, hausarztBox);
    Umgebung u;
    auto klienten = u.oeffnen<TKlientenStammForm>();
    const Dataset *d = klienten->qry_klienten;
    // The dataset's row and field positions are reused below as indexes into the grid's and the
    // client box's models. This assumes those models follow the dataset's rows and columns.
    const int row = d->findRow(u"klient_id"_s, klient);
    const int abt = d->fieldPosition(u"klient_abt"_s);
    const int arzt = d->fieldPosition(u"klient_hausarzt"_s);

    QCOMPARE(d->displayTextAt(row, abt), abteilung);
    QCOMPARE(d->displayTextAt(row, arzt), hausarzt);
    const QAbstractItemModel *liste = klienten->DBGrid1->model();
    QCOMPARE(liste->index(row, abt).data().toString(), abteilung);
    QCOMPARE(liste->index(row, arzt).data().toString(), hausarzt);
    // The client selection box's list also shows the department name in the department column.
    QCOMPARE(klienten->KlientCombo->model()->index(row, abt).data().toString(), abteilung);

    // Selecting the client moves the dataset, so the two lookup boxes below show this client's
    // values.
    klienten->KlientCombo->setKeyValue(klient);
    QCOMPARE(klienten->AbtEditCombo->shownText(), abteilung);
    QCOMPARE(klienten->DBLookupComboBox1->shownText(), hausarztBox);
}

void tst_AerzteKlienten::choosingInTheClientBoxesStoresTheKeys()
{
    Umgebung u;
    auto klienten = u.oeffnen<TKlientenStammForm>();
    // Herr Sommer has neither department nor family doctor.
    klienten->KlientCombo->setKeyValue(4);
    // This is the baseline: with no department stored, the box shows nothing.
    QCOMPARE(klienten->AbtEditCombo->shownText(), QString());

    // Row 1 of the department list is Betreutes Wohnen, which is stored as key 2 below.
    waehlen(klienten->AbtEditCombo, 1);
    // A choice in a lookup box puts the client into Edit and enables saving, as typing would.
    QCOMPARE(klienten->qry_klienten->state(), Dataset::State::Edit);
    QVERIFY(klienten->KlientSpeicherBtn->isEnabled());
    QCOMPARE(klienten->AbtEditCombo->shownText(), u"Betreutes Wohnen"_s);
    klienten->DBLookupComboBox1->showPopup();
    // The doctors' drop-down is at least 500 pixels wide so its several columns fit.
    QVERIFY(klienten->DBLookupComboBox1->view()->window()->width() >= 500);
    // Name, first name, speciality and street in columns 10, 8, 20 and 10
    // digits wide.
    {
        auto *liste = qobject_cast<QTableView *>(klienten->DBLookupComboBox1->view());
        // Column widths are counted in widths of the digit 0 in the list's font, plus 8 pixels. If
        // a 0 is 7 pixels wide, the name column is 10 × 7 + 8 = 78 pixels.
        const int ziffer = liste->fontMetrics().horizontalAdvance(u'0');
        const Dataset *aerzte = klienten->qry_aerzte;
        const QList<std::pair<QString, int>> breiten{{u"arzt_stamm_name"_s, 10},
                                                     {u"arzt_stamm_vorname"_s, 8},
                                                     {u"arzt_stamm_fachrichtung"_s, 20},
                                                     {u"arzt_stamm_strasse"_s, 10}};
        // Columns are found by their field position in the client window's doctor dataset. This
        // assumes the drop-down's columns follow that dataset.
        for (const auto &[feld, zeichen] : breiten)
            QCOMPARE(liste->columnWidth(aerzte->fieldPosition(feld)), zeichen * ziffer + 8);
    }
    // The pop-up is closed first because waehlen opens it again before clicking.
    klienten->DBLookupComboBox1->hidePopup();
    // Row 2 of the doctor list is Hartmann, stored below as key 3.
    waehlen(klienten->DBLookupComboBox1, 2);
    QCOMPARE(klienten->DBLookupComboBox1->shownText(), u"Hartmann"_s);
    QTest::mouseClick(klienten->KlientSpeicherBtn, Qt::LeftButton);

    QVERIFY2(u.messages.texts.isEmpty(), qPrintable(u.messages.texts.join(u'\n')));
    // Keys are stored, not the names the boxes show.
    QCOMPARE(u.wert(u"select klient_abt from tbl_klienten_stamm where klient_id = 4"_s).toInt(), 2);
    QCOMPARE(u.wert(u"select klient_hausarzt from tbl_klienten_stamm where klient_id = 4"_s).toInt(), 3);
    // After saving, the list column shows the new family doctor in its full display form, with
    // title and first name.
    QCOMPARE(klienten->qry_klienten->displayText(u"klient_hausarzt"_s), u"Dr. Hartmann, Stefan"_s);
}

void tst_AerzteKlienten::deletingIsRefusedWhileOthersReferToTheRecord_data()
{
    // In the first column, true opens the doctors' window and false the clients'. Next come the
    // key of the record to delete and the SQL run before the window opens. The last column holds
    // the expected refusal, or empty when the record is deleted.
    QTest::addColumn<bool>("aerzte");
    QTest::addColumn<int>("schluessel");
    QTest::addColumn<QStringList>("verweise");
    QTest::addColumn<QString>("meldung");

    // An entry of client 1's plan in activity group 1, at position n.
    const auto eintrag = [](const QString &art, int n) {
        // Maps each plan part to its column prefix and to the word in its id and position columns.
        static const QHash<QString, std::pair<QString, QString>> tabellen{
            {u"probleme"_s, {u"klientprob"_s, u"problem"_s}},     {u"ressourcen"_s, {u"klientres"_s, u"ressource"_s}},
            {u"ziele"_s, {u"klientziele"_s, u"ziel"_s}},          {u"massnahmen"_s, {u"klientmas"_s, u"massnahme"_s}},
            {u"evaluationen"_s, {u"klienteval"_s, u"eval"_s}}};
        // An unknown kind would give an empty pair from value. Only the five keys above are
        // passed.
        const auto [p, e] = tabellen.value(art);
        // The first arg fills the placeholders %1 to %3, and the second fills the remaining %4
        // with n. For example, ("probleme", 1) becomes INSERT INTO tbl_klienten_probleme
        // (klientprob_klient_id, klientprob_problem_id, klientprob_aktivitaeten_gruppe,
        // klientprob_problem_pos, klientprob_problem_bezeichnung) VALUES (1, 1, 1, 1, 'Eintrag');
        return u"INSERT INTO tbl_klienten_%1 (%2_klient_id, %2_%3_id, %2_aktivitaeten_gruppe, %2_%3_pos, "
               "%2_%3_bezeichnung) VALUES (1, %4, 1, %4, 'Eintrag');"_s.arg(art, p, e).arg(n);
    };
    // %1 is filled per row with the counted plan entries, in singular or plural, joined by commas
    // and a final "und".
    const QString klient = u"Der Klient kann nicht gelöscht werden, weil seine Pflegeplanung noch %1 enthält!\n\n"
                           "Bitte erst in der Klienten Planung alle seine Einträge entfernen und erneut versuchen ..."_s;
    const QString arzt = u"Der Arzt kann nicht gelöscht werden, weil er noch bei %1 Klienten als Hausarzt eingetragen "
                         "ist!\n\nBitte erst in der Klientenliste einen anderen Hausarzt eintragen und erneut versuchen ..."_s;
    QTest::newRow("Klient mit einem Problem")
        << false << 1 << QStringList{eintrag(u"probleme"_s, 1)} << klient.arg(u"1 Problem"_s);
    QTest::newRow("Klient mit Ressourcen und einer Evaluation")
        << false << 1
        << QStringList{eintrag(u"ressourcen"_s, 1), eintrag(u"ressourcen"_s, 2),
                       eintrag(u"evaluationen"_s, 1)}
        << klient.arg(u"2 Ressourcen und 1 Evaluation"_s);
    QTest::newRow("Klient mit Ziel, Maßnahmen und Evaluationen")
        << false << 1
        << QStringList{eintrag(u"ziele"_s, 1), eintrag(u"massnahmen"_s, 1),
                       eintrag(u"massnahmen"_s, 2), eintrag(u"evaluationen"_s, 1),
                       eintrag(u"evaluationen"_s, 2)}
        << klient.arg(u"1 Ziel, 2 Maßnahmen und 2 Evaluationen"_s);
    // Another client's plan does not hold this one back.
    QTest::newRow("Klient ohne eigene Pflegeplanung")
        << false << 4 << QStringList{eintrag(u"probleme"_s, 1)} << QString();
    // Doctor 2 is family doctor of one fixture client.
    QTest::newRow("Hausarzt eines Klienten") << true << 2 << QStringList{} << arzt.arg(1);
    // Doctor 1 is family doctor of client 1 already. Giving client 4 the same doctor makes the
    // count 2.
    QTest::newRow("Hausarzt zweier Klienten")
        << true << 1 << QStringList{u"UPDATE tbl_klienten_stamm SET klient_hausarzt = 1 WHERE klient_id = 4;"_s}
        << arzt.arg(2);
    // Doctor 3 is nobody's family doctor, so the deletion goes through.
    QTest::newRow("Arzt ohne Klienten") << true << 3 << QStringList{} << QString();
}

void tst_AerzteKlienten::deletingIsRefusedWhileOthersReferToTheRecord()
{
    QFETCH(bool, aerzte);
    QFETCH(int, schluessel);
    QFETCH(QStringList, verweise);
    QFETCH(QString, meldung);
    Umgebung u;
    // The references are inserted before the window opens, so its datasets read them along with
    // the fixture.
    for (const QString &sql : std::as_const(verweise))
        TestDatabases::run(*u.db.care, sql);
    // Both windows derive from TStammForm, which supplies haupt, the tabs, Combo and DBGrid1 used
    // below.
    std::unique_ptr<TStammForm> form;
    if (aerzte)
        form = u.oeffnen<TAerzteStammForm>();
    else
        form = u.oeffnen<TKlientenStammForm>();
    const QString tabelle = aerzte ? u"tbl_aerzte_stamm"_s : u"tbl_klienten_stamm"_s;
    const QString spalte = aerzte ? u"arzt_stamm_id"_s : u"klient_id"_s;
    // The record count before the attempt. A deletion lowers it by exactly one.
    const int vorher = form->haupt->recordCount();

    // The grid is on the list tab. Switching to it first lets the grid take focus and the key
    // press.
    form->PageControl1->setCurrentWidget(form->ListeSheet);
    form->Combo->setKeyValue(schluessel);
    form->DBGrid1->setFocus();
    // Ctrl+Delete in the grid starts the deletion.
    QTest::keyClick(form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);

    // The confirmation is asked even when the check then refuses, so the question comes before the
    // check.
    QCOMPARE(u.messages.questions, QStringList{u"Datensatz löschen?"_s});
    const bool geloescht = meldung.isEmpty();
    QCOMPARE(u.messages.texts, geloescht ? QStringList() : QStringList{meldung});
    if (!geloescht)
        QCOMPARE(u.messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
    QCOMPARE(form->haupt->recordCount(), vorher - (geloescht ? 1 : 0));
    // The stored row count for the key shows whether the deletion reached the database.
    QCOMPARE(u.wert(u"select count(*) from %1 where %2 = %3"_s.arg(tabelle, spalte).arg(schluessel)).toInt(),
             geloescht ? 0 : 1);
}

QTEST_MAIN(tst_AerzteKlienten)
#include "tst_aerzteklienten.moc"
