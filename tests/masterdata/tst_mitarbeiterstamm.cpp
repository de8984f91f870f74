/*
 * Tests the employees window against a care database loaded from fixtures/mitarbeiter.sql. Each
 * test runs once for every backend row that TestBackends::addRows adds. Fenster builds the
 * database, logs in admin and opens one window, which asks a callable for the logged-in employee's
 * id. It also offers helpers that type as a person, save, leave a record by clicking the list, and
 * read stored rows and log entries. Several tests add a second connection on the same database to
 * act as another workstation. Some store through Dataset directly, without a window, to check what
 * the database itself refuses. MitZwischenschritt lets another workstation act between a window's
 * check and its write.
 */
#include "Datenmodulfrm.h"
#include "Mitarbeiterstammfrm.h"
#include "Pflegedatenbank.h"
#include "Rollencombo.h"
#include "Sitzung.h"
#include "dataset.h"
#include "dbedit.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "dialect.h"
#include "exception.h"
#include "password.h"
#include "recordingmessages.h"
#include "testdatabases.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The exact texts, trailing blank included, that the recorded messages are compared with.
const QString Pflichtmeldung = u"Alle Pflichtfelder müssen ausgefüllt werden !\n\nBitte ändern ... "_s;
const QString Kennwortmeldung = u"Kennwort und Kennwort Wiederholung müssen übereinstimmen !\n\nBitte ändern ... "_s;

// The employees window on the care database of fixtures/mitarbeiter.sql:
// 1 Administrator ("admin", hash of "vandrel", Verwaltung), 2 Berger
// ("aberger", "pflege", Verwaltung), 3 Claassen ("jclaassen", a long
// password, unknown department, unknown role value 7), 4 Dorn ("ödorn", no
// password, no department, Pflegeleitung). The logged-in employee is admin.
struct Fenster
{
    // Declared first so the connections are built first and destroyed last. The form, declared
    // last, is destroyed first, while its connection is still open.
    TestDatabases db;
    std::unique_ptr<TDatenModul> modul;
    RecordingMessages messages;
    // The window's callable reads this at each call, so a test can change the logged-in id after
    // the window is built.
    qint32 benutzer = 1;
    std::unique_ptr<TMitarbeiterStammForm> form;

    Fenster()
    {
        Sitzung::anmelden(Benutzer{1, u"admin"_s, Rolle::Verwaltung});
        TestDatabases::runFile(*db.care, QStringLiteral(VANDREL_FIXTURES "/mitarbeiter.sql"));
        TestDatabases::followKeys(*db.care, {u"tbl_abteilungen"_s, u"tbl_mitarbeiter"_s});
        modul = std::make_unique<TDatenModul>(db.care.get(), db.catalogue.get());
        // The window gets a callable, not a number, so setting benutzer later still reaches it.
        form = std::make_unique<TMitarbeiterStammForm>(db.care.get(), [this] { return benutzer; });
        form->show();
        form->activateWindow();
        // Key clicks go to the focused widget, so the test waits until the window is active before
        // any typing. If it fails, QVERIFY ends the constructor early.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    QVariant wert(const QString &spalte, qint64 ma_id) const
    {
        // The column is put into the SQL as text, so an expression such as count(*) works too. For
        // example, wert("count(*)", 2) counts the employees with id 2.
        return TestDatabases::scalar(*db.care,
                                     u"select %1 from tbl_mitarbeiter where ma_id = %2"_s.arg(spalte).arg(ma_id));
    }
    int anzahl() const { return TestDatabases::scalar(*db.care, u"select count(*) from tbl_mitarbeiter"_s).toInt(); }
    // A field of this window, or of another one.
    QLineEdit *edit(const QString &name, TMitarbeiterStammForm *in = nullptr) const
    {
        // Finds the field by object name in the given window, or in this one when in is null.
        return (in ? in : form.get())->findChild<QLineEdit *>(name);
    }

    // Setting the selection box's key moves the window's dataset to that employee.
    void waehlen(qint64 ma_id) { form->MaCombo->setKeyValue(ma_id); }
    // Replaces a field's whole text, as a person selects it and types over it.
    void tippen(const QString &name, const QString &text, TMitarbeiterStammForm *in = nullptr)
    {
        QLineEdit *e = edit(name, in);
        e->setFocus();
        // Ctrl+A selects the whole text, so the typing replaces it.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, text);
    }
    // Clicks behind the mask and types on, as a person who does not select first.
    void kennwortTippen(const QString &text)
    {
        QLineEdit *e = form->KennwortEdit;
        // The click lands 4 pixels inside the right edge, behind the mask. The typed text then
        // follows the mask instead of replacing it.
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2));
        QTest::keyClicks(e, text);
    }
    void speichern() { QTest::mouseClick(form->MaSpeicherBtn, Qt::LeftButton); }
    // A new employee with every mandatory field, in this window or another.
    void neu(const QString &login, const QString &kennwort, const QString &hdz, TMitarbeiterStammForm *in = nullptr)
    {
        // The Neu button of the given window, or of this one, starts the new record before the
        // fields are filled.
        QTest::mouseClick((in ? in : form.get())->MaNeuBtn, Qt::LeftButton);
        tippen(u"AnredeEdit"_s, u"Herr"_s, in);
        tippen(u"NameEdit"_s, u"Engel"_s, in);
        tippen(u"VornameEdit"_s, u"Paul"_s, in);
        tippen(u"ProgNameEdit"_s, login, in);
        // The same password goes into both the password field and its repeat, so the pair matches.
        tippen(u"KennwortEdit"_s, kennwort, in);
        tippen(u"WiederholungEdit"_s, kennwort, in);
        // The hand sign is typed last and kept to at most three characters, as the hand-sign test
        // shows.
        tippen(u"HdzEdit"_s, hdz, in);
    }
    // A second workstation on the same care database.
    std::unique_ptr<DbConnection> zweiterArbeitsplatz() const
    {
        // A second connection opened on the same database path acts as a second workstation, with
        // its own reads, locks and errors.
        auto connection = std::make_unique<DbConnection>();
        connection->open(db.carePath());
        return connection;
    }
    // Employees with the login name, letter case ignored as a person reads it.
    int mitAnmeldename(const QString &login) const
    {
        QSqlQuery q(db.care->database());
        // All login names are read and compared in C++. The count then follows Qt's Unicode
        // case-insensitive comparison, not the database's own case rules, so Ö and ö count alike.
        q.exec(u"select ma_prog_name from tbl_mitarbeiter"_s);
        int n = 0;
        while (q.next())
            n += q.value(0).toString().compare(login, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return n;
    }
    // The employee's row in the window's dataset. The grid's model rows follow the same order.
    int zeile(qint64 ma_id) const { return form->qry_mitarbeiter->findRow(u"ma_id"_s, ma_id); }
    // The log, oldest first, as "event: text".
    QStringList protokoll() const
    {
        QStringList eintraege;
        QSqlQuery q(db.care->database());
        // Ordered by prot_id so the oldest entry comes first. Each entry becomes "event: text".
        q.exec(u"select prot_ereignis, prot_text from tbl_protokoll order by prot_id"_s);
        while (q.next())
            eintraege << q.value(0).toString() + u": "_s + q.value(1).toString();
        return eintraege;
    }
    int verwaltung() const
    {
        // Role value 2 is Verwaltung, as the role tests' log texts show.
        return TestDatabases::scalar(*db.care, u"select count(*) from tbl_mitarbeiter where ma_prog_berechtigung = 2"_s)
            .toInt();
    }
    void klickZeile(qint64 ma_id)
    {
        // The grid is on the list tab. Before the switch it has no geometry that visualRect could
        // measure.
        form->PageControl1->setCurrentWidget(form->ListeSheet);
        DbGrid *grid = form->DBGrid1;
        const QRect r = grid->visualRect(grid->model()->index(zeile(ma_id), 0));
        // Clicking another row leaves the edited employee. That stores the employee or is refused,
        // as the leaving tests check.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

class tst_MitarbeiterStamm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { TestBackends::addRows(); }
    void refusedSaveNamesTheProblemAndMarksTheField_data();
    void refusedSaveNamesTheProblemAndMarksTheField();
    void repeatBelongsToTheWindowNotToTheRecord();
    void typingTheRepeatIntoAnEmptyListStartsAnEmployee();
    void newEmployeeStoredWithCreatorDepartmentAndAHandSignOfThree_data();
    void newEmployeeStoredWithCreatorDepartmentAndAHandSignOfThree();
    void onlyANewPasswordIsStoredAndOnlyAsHash_data();
    void onlyANewPasswordIsStoredAndOnlyAsHash();
    void maskBetraysNeitherPasswordNorLengthAndTheListShowsNone();
    void loginNameOfAnotherEmployeeIsRefusedWhateverTheCase_data();
    void loginNameOfAnotherEmployeeIsRefusedWhateverTheCase();
    void leavingTheRecordStoresOnlyAnEmployeeWhoCanLogIn();
    void listShowsDepartmentNameOrTheIdsDigits_data();
    void listShowsDepartmentNameOrTheIdsDigits();
    void loggedInEmployeeCannotBeDeleted_data();
    void loggedInEmployeeCannotBeDeleted();
    void loginNamesAreUniqueInTheDatabaseWhoeverWritesThem_data();
    void loginNamesAreUniqueInTheDatabaseWhoeverWritesThem();
    void sameLoginNameFromTwoWorkstations_secondIsRefused();
    void loginNamesSharedAlreadyAreNamedAndNoNewOneIsTaken();
    void refusedMoveKeepsBoxAndDetailsOnTheEmployee();
    void roleBoxShowsTheStoredRoleAndWritesOnlyAChosenOne_data();
    void roleBoxShowsTheStoredRoleAndWritesOnlyAChosenOne();
    void roleAndPasswordChangesAreLoggedWithTheirStoreAndNoPassword();
    void changeWhoseLogEntryFailsIsNotStored_data();
    void changeWhoseLogEntryFailsIsNotStored();
    void refusedRoleChangeLeavesEverythingAsStored_data();
    void refusedRoleChangeLeavesEverythingAsStored();
    void lastAdministratorStaysWhenTwoWorkstationsTakeTheOtherOne_data();
    void lastAdministratorStaysWhenTwoWorkstationsTakeTheOtherOne();
    void noRoleChangeSlipsBetweenTheCountAndTheWrite_data();
    void noRoleChangeSlipsBetweenTheCountAndTheWrite();
};

void tst_MitarbeiterStamm::refusedSaveNamesTheProblemAndMarksTheField_data()
{
    // leeren names a field to empty. kennwort is a new password and wiederholung the repeat,
    // either empty for untouched. meldung is the expected error and fokus the field that must be
    // focused with its text selected.
    QTest::addColumn<QString>("leeren");
    QTest::addColumn<QString>("kennwort");
    QTest::addColumn<QString>("wiederholung");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");

    // With no repeat typed, the mandatory-fields check refuses before the passwords are compared.
    // Every mandatory refusal focuses AnredeEdit, not the emptied field.
    QTest::newRow("repeat empty") << QString() << QString() << QString() << Pflichtmeldung << u"AnredeEdit"_s;
    QTest::newRow("hand sign emptied") << u"HdzEdit"_s << QString() << u"pflege"_s << Pflichtmeldung
                                       << u"AnredeEdit"_s;
    QTest::newRow("password emptied") << u"KennwortEdit"_s << QString() << u"pflege"_s << Pflichtmeldung
                                      << u"AnredeEdit"_s;
    // The repeat is compared with the stored plain password case-sensitively, so Pflege does not
    // match pflege.
    QTest::newRow("repeat in other case than stored") << QString() << QString() << u"Pflege"_s << Kennwortmeldung
                                                      << u"WiederholungEdit"_s;
    QTest::newRow("new password, other repeat") << QString() << u"neu123"_s << u"neu124"_s << Kennwortmeldung
                                                << u"WiederholungEdit"_s;
    // With a new password typed, the repeat must match the new one. Repeating the stored one is
    // refused.
    QTest::newRow("new password, stored one repeated") << QString() << u"neu123"_s << u"pflege"_s
                                                       << Kennwortmeldung << u"WiederholungEdit"_s;
}

void tst_MitarbeiterStamm::refusedSaveNamesTheProblemAndMarksTheField()
{
    QFETCH(QString, leeren);
    QFETCH(QString, kennwort);
    QFETCH(QString, wiederholung);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    Fenster t;
    t.waehlen(2);
    // The phone number is changed first, so an unsaved change exists that the refusal must keep
    // out of the database.
    t.tippen(u"Telefon1Edit"_s, u"0511 4711"_s);
    if (!leeren.isEmpty())
        t.tippen(leeren, QString());
    if (!kennwort.isEmpty())
        t.tippen(u"KennwortEdit"_s, kennwort);
    if (!wiederholung.isEmpty())
        t.tippen(u"WiederholungEdit"_s, wiederholung);
    t.speichern();

    QCOMPARE(t.messages.texts, QStringList{meldung});
    QCOMPARE(t.messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
    QLineEdit *markiert = t.edit(fokus);
    QCOMPARE(QApplication::focusWidget(), markiert);
    // The focused field must hold text, and all of it must be selected, so the user can type over
    // it at once.
    QVERIFY(!markiert->text().isEmpty());
    QCOMPARE(markiert->selectedText(), markiert->text());
    // After a refusal the employee stays in Edit, with the typed values kept in the window.
    QCOMPARE(t.form->qry_mitarbeiter->state(), Dataset::State::Edit);
    QVERIFY(t.wert(u"ma_telefon_1"_s, 2).isNull());
    // Berger's password is stored in plain text in the fixture, and a refused save leaves it so.
    QCOMPARE(t.wert(u"ma_kennwort"_s, 2).toString(), u"pflege"_s);
}

void tst_MitarbeiterStamm::repeatBelongsToTheWindowNotToTheRecord()
{
    Fenster t;
    t.waehlen(2);
    // Save is disabled before anything is typed.
    QVERIFY(!t.form->MaSpeicherBtn->isEnabled());
    // Typing only the repeat starts Edit and enables Save and Cancel, as any other field would.
    t.tippen(u"WiederholungEdit"_s, u"pflege"_s);
    QCOMPARE(t.form->qry_mitarbeiter->state(), Dataset::State::Edit);
    QVERIFY(t.form->MaSpeicherBtn->isEnabled());
    QVERIFY(t.form->MaCancelBtn->isEnabled());
    t.tippen(u"Telefon1Edit"_s, u"0511 4711"_s);
    t.speichern();
    QCOMPARE(t.messages.texts, QStringList());
    QCOMPARE(t.wert(u"ma_telefon_1"_s, 2).toString(), u"0511 4711"_s);
    // The repeat field keeps its text after the save.
    QCOMPARE(t.form->WiederholungEdit->text(), u"pflege"_s);

    // The next employee has another password: the kept repeat does not fit it.
    t.klickZeile(3);
    // The kept repeat survives the move to employee 3.
    QCOMPARE(t.form->WiederholungEdit->text(), u"pflege"_s);
    // The detail tab is shown again, because klickZeile switched to the list tab.
    t.form->PageControl1->setCurrentWidget(t.form->DetailSheet);
    t.tippen(u"Telefon1Edit"_s, u"0511 0815"_s);
    t.speichern();
    QCOMPARE(t.messages.texts, QStringList{Kennwortmeldung});
    // Cancel discards the phone number but leaves the repeat field as it was.
    QTest::mouseClick(t.form->MaCancelBtn, Qt::LeftButton);
    QCOMPARE(t.form->WiederholungEdit->text(), u"pflege"_s);
    QVERIFY(t.wert(u"ma_telefon_1"_s, 3).isNull());
}

void tst_MitarbeiterStamm::typingTheRepeatIntoAnEmptyListStartsAnEmployee()
{
    Fenster t;
    // The window is closed before the rows are deleted, so the new window reads an empty table.
    t.form.reset();
    TestDatabases::run(*t.db.care, u"DELETE FROM tbl_mitarbeiter"_s);
    t.form = std::make_unique<TMitarbeiterStammForm>(t.db.care.get(), [] { return 1; });
    t.form->show();
    QVERIFY(t.form->MaNeuBtn->isEnabled());
    // Typing the repeat into the empty window starts a new employee, as the Insert state shows.
    QTest::keyClicks(t.form->WiederholungEdit, u"x"_s);
    QCOMPARE(t.form->qry_mitarbeiter->state(), Dataset::State::Insert);
    QVERIFY(t.form->MaSpeicherBtn->isEnabled());
}

void tst_MitarbeiterStamm::newEmployeeStoredWithCreatorDepartmentAndAHandSignOfThree_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gespeichert");
    // The field takes three characters, blanks included, and refuses a fourth, so "   X" is stored
    // as three blanks.
    QTest::newRow("three blanks, a fourth character refused") << u"   X"_s << u"   "_s;
    QTest::newRow("four letters") << u"PENG"_s << u"PEN"_s;
}

void tst_MitarbeiterStamm::newEmployeeStoredWithCreatorDepartmentAndAHandSignOfThree()
{
    QFETCH(QString, getippt);
    QFETCH(QString, gespeichert);
    Fenster t;
    // Employee 2 is the logged-in employee here, so the record must show 2 as its creator.
    t.benutzer = 2;
    t.neu(u"pengel"_s, u"Winter24"_s, getippt);
    QCOMPARE(t.form->HdzEdit->text(), gespeichert);
    // The department is chosen from its drop-down; departments are listed by name.
    DbLookupCombo *abteilung = t.form->AbteilungenCombo;
    // The second entry of the drop-down is department 2, as the stored ma_abt below checks.
    abteilung->showPopup();
    QAbstractItemView *liste = abteilung->view();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualRect(liste->model()->index(1, abteilung->modelColumn())).center());
    t.speichern();

    QCOMPARE(t.messages.texts, QStringList());
    // The four fixture employees plus the new one.
    QCOMPARE(t.anzahl(), 5);
    // After saving, the selection box points at the new employee, so its key is the new id.
    const qint64 ma_id = t.form->MaCombo->keyValue().toLongLong();
    QCOMPARE(t.wert(u"ma_prog_name"_s, ma_id).toString(), u"pengel"_s);
    QCOMPARE(t.wert(u"ma_hdz"_s, ma_id).toString(), gespeichert);
    QCOMPARE(t.wert(u"ma_abt"_s, ma_id).toInt(), 2);
    QCOMPARE(t.wert(u"ma_erfasst_von"_s, ma_id).toInt(), 2);
    // A new employee has no changer yet, only a creator.
    QVERIFY(t.wert(u"ma_geaendert_von"_s, ma_id).isNull());
    // The password is stored so that passwordMatches verifies the typed one against it.
    QVERIFY(passwordMatches(u"Winter24"_s, t.wert(u"ma_kennwort"_s, ma_id).toString()));
}

void tst_MitarbeiterStamm::onlyANewPasswordIsStoredAndOnlyAsHash_data()
{
    QTest::addColumn<qint64>("ma_id");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("wiederholung");

    // Employee 1's password is stored as a hash and employee 2's in plain text. With no new
    // password, the repeat is checked against either kind of stored value.
    QTest::newRow("hash unchanged, repeat verified by it") << qint64(1) << QString() << u"vandrel"_s;
    QTest::newRow("plain text unchanged, repeat verified by it") << qint64(2) << QString() << u"pflege"_s;
    QTest::newRow("new password over a hash") << qint64(1) << u"Sommer25"_s << u"Sommer25"_s;
    QTest::newRow("new password over plain text") << qint64(2) << u"Sommer25"_s << u"Sommer25"_s;
    // Employee 4 has no stored password, so this is the first one set.
    QTest::newRow("first password") << qint64(4) << u"Sommer25"_s << u"Sommer25"_s;
}

void tst_MitarbeiterStamm::onlyANewPasswordIsStoredAndOnlyAsHash()
{
    QFETCH(qint64, ma_id);
    QFETCH(QString, neu);
    QFETCH(QString, wiederholung);
    Fenster t;
    t.waehlen(ma_id);
    // The stored value is read before saving, so an unchanged password can be compared byte for
    // byte.
    const QVariant vorher = t.wert(u"ma_kennwort"_s, ma_id);
    if (!neu.isEmpty())
        t.kennwortTippen(neu);
    t.tippen(u"WiederholungEdit"_s, wiederholung);
    t.speichern();

    QCOMPARE(t.messages.texts, QStringList());
    QCOMPARE(t.form->qry_mitarbeiter->state(), Dataset::State::Browse);
    // Every save records the logged-in employee as the changer.
    QCOMPARE(t.wert(u"ma_geaendert_von"_s, ma_id).toInt(), 1);
    const QString gespeichert = t.wert(u"ma_kennwort"_s, ma_id).toString();
    if (neu.isEmpty()) {
        // Compared as UTF-8 bytes, so the stored value must be exactly what it was, not rehashed
        // or changed in any way.
        QCOMPARE(gespeichert.toUtf8(), vorher.toString().toUtf8());
    } else {
        QVERIFY2(isPasswordHash(gespeichert), "a new password is stored as its hash");
        // The plain password must not appear anywhere in the stored hash.
        QVERIFY(!gespeichert.contains(neu));
        QVERIFY(passwordMatches(neu, gespeichert));
    }
    // After saving, the field shows an 8-character mask for any password length. Both "pflege" (6)
    // and "Sommer25" (8) give 8 characters.
    QCOMPARE(t.form->KennwortEdit->text().size(), 8);
}

void tst_MitarbeiterStamm::maskBetraysNeitherPasswordNorLengthAndTheListShowsNone()
{
    Fenster t;
    QStringList masken;
    // Employees 1 to 3 have passwords of different lengths and kinds, yet the mask must be the
    // same for all.
    for (qint64 ma_id : {1, 2, 3}) {
        t.waehlen(ma_id);
        masken << t.form->KennwortEdit->text();
    }
    QCOMPARE(masken[1], masken[0]);
    QCOMPARE(masken[2], masken[0]);
    QVERIFY(!masken[0].isEmpty());
    QVERIFY(!masken.contains(u"pflege"_s));
    t.waehlen(4);
    // Only an employee with no password shows an empty field.
    QCOMPARE(t.form->KennwortEdit->text(), QString());

    const Dataset *d = t.form->qry_mitarbeiter;
    const int kennwort = d->fieldPosition(u"ma_kennwort"_s);
    // The password column is hidden in the grid, and its text must be empty in every row as well.
    QVERIFY(t.form->DBGrid1->isColumnHidden(kennwort));
    for (int row = 0; row < d->recordCount(); ++row) {
        QCOMPARE(d->displayTextAt(row, kennwort), QString());
        // The grid's model is checked too, not only the dataset, since it could show its own text.
        QCOMPARE(t.form->DBGrid1->model()->index(row, kennwort).data().toString(), QString());
    }
}

void tst_MitarbeiterStamm::loginNameOfAnotherEmployeeIsRefusedWhateverTheCase_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("abgelehnt");

    // Login names are compared without regard to case, so ADMIN matches admin.
    QTest::newRow("another's name in capitals") << false << u"ADMIN"_s << true;
    // Case folding must also cover umlauts: ÖDORN matches ödorn.
    QTest::newRow("another's name with a capital umlaut") << false << u"ÖDORN"_s << true;
    QTest::newRow("new employee with a taken name") << true << u"ABerger"_s << true;
    // An employee may change the case of their own login name, since the name then still belongs
    // to them.
    QTest::newRow("own name in capitals") << false << u"ABERGER"_s << false;
    QTest::newRow("free name") << true << u"pengel"_s << false;
}

void tst_MitarbeiterStamm::loginNameOfAnotherEmployeeIsRefusedWhateverTheCase()
{
    QFETCH(bool, neu);
    QFETCH(QString, login);
    QFETCH(bool, abgelehnt);
    Fenster t;
    if (neu) {
        t.neu(login, u"Winter24"_s, u"PE"_s);
    } else {
        t.waehlen(2);
        t.tippen(u"ProgNameEdit"_s, login);
        // The repeat is needed because a save checks the stored password against it.
        t.tippen(u"WiederholungEdit"_s, u"pflege"_s);
    }
    t.speichern();

    if (!abgelehnt) {
        QCOMPARE(t.messages.texts, QStringList());
        // A new employee adds a row, while a changed one leaves four.
        QCOMPARE(t.anzahl(), neu ? 5 : 4);
        // The login name is stored as typed, capitals kept.
        QCOMPARE(t.wert(u"ma_prog_name"_s, t.form->MaCombo->keyValue().toLongLong()).toString(), login);
        return;
    }
    QCOMPARE(t.messages.texts,
             QStringList{u"Der Anmeldename \"%1\" ist schon an einen anderen Mitarbeiter vergeben !\n\n"
                         "Bitte einen anderen Anmeldenamen eingeben ... "_s.arg(login)});
    QCOMPARE(QApplication::focusWidget(), t.form->ProgNameEdit);
    // The login field is focused with the typed name selected, ready to be typed over.
    QCOMPARE(t.form->ProgNameEdit->selectedText(), login);
    QVERIFY(t.form->qry_mitarbeiter->isEditing());
    QCOMPARE(t.anzahl(), 4);
    QCOMPARE(t.wert(u"ma_prog_name"_s, 2).toString(), u"aberger"_s);
    // The refused change leaves no changer on employee 2.
    QVERIFY(t.wert(u"ma_geaendert_von"_s, 2).isNull());
}

void tst_MitarbeiterStamm::leavingTheRecordStoresOnlyAnEmployeeWhoCanLogIn()
{
    // Clicking another employee in the list stores the edited one without
    // the save button, so the window's own rules must hold there as well.
    struct Fall
    {
        const char *name;
        std::function<void(Fenster &)> bearbeiten;
        // An empty meldung means the employee is stored when the list is clicked.
        QString meldung;   // empty: stored
        // ma_id 0 marks a new employee that must not be stored, so there is no password to check.
        qint64 ma_id;      // the employee whose password is checked
        // An empty kennwort means no password may be stored.
        QString kennwort;  // what logs him in afterwards
    };
    const QList<Fall> faelle{
        {"taken login name", [](Fenster &t) { t.waehlen(2); t.tippen(u"ProgNameEdit"_s, u"Admin"_s); },
         u"Der Anmeldename \"Admin\" ist schon an einen anderen Mitarbeiter vergeben !\n\n"
         "Bitte einen anderen Anmeldenamen eingeben ... "_s,
         2, u"pflege"_s},
        {"new password without repeat", [](Fenster &t) { t.waehlen(2); t.kennwortTippen(u"Sommer25"_s); },
         Kennwortmeldung, 2, u"pflege"_s},
        {"new password repeated",
         [](Fenster &t) {
             t.waehlen(2);
             t.kennwortTippen(u"Sommer25"_s);
             t.tippen(u"WiederholungEdit"_s, u"Sommer25"_s);
         },
         QString(), 2, u"Sommer25"_s},
        {"another field, unchanged password needs no repeat",
         [](Fenster &t) { t.waehlen(2); t.tippen(u"Telefon1Edit"_s, u"0521 1234"_s); }, QString(), 2, u"pflege"_s},
        {"employee without password", [](Fenster &t) { t.waehlen(4); t.tippen(u"Telefon1Edit"_s, u"0521"_s); },
         Pflichtmeldung, 4, QString()},
        {"new employee without password",
         [](Fenster &t) {
             t.neu(u"pengel"_s, u"x"_s, u"PE"_s);
             t.tippen(u"KennwortEdit"_s, QString());
             t.tippen(u"WiederholungEdit"_s, QString());
         },
         Pflichtmeldung, 0, QString()},
        {"new employee", [](Fenster &t) { t.neu(u"pengel"_s, u"Herbst26"_s, u"PE"_s); }, QString(), 5,
         u"Herbst26"_s},
    };
    for (const Fall &fall : faelle) {
        // Each case gets a fresh window and database, so the cases don't affect each other.
        Fenster t;
        const int vorher = t.anzahl();
        // ma_id 0 or above 4 means a new employee. Id 5 is what the first one stored after the
        // four fixture rows receives.
        const bool neu = fall.ma_id == 0 || fall.ma_id > 4;
        fall.bearbeiten(t);
        // Leaving for employee 3 stores the edited employee or is refused.
        t.klickZeile(3);
        if (fall.meldung.isEmpty()) {
            QVERIFY2(t.messages.texts.isEmpty(), fall.name);
            QCOMPARE(t.form->qry_mitarbeiter->asInteger(u"ma_id"_s), 3);
            // A stored new employee adds one row. A stored change adds none.
            QCOMPARE(t.anzahl(), vorher + (neu ? 1 : 0));
        } else {
            QCOMPARE(t.messages.texts, QStringList{fall.meldung});
            QVERIFY2(t.form->qry_mitarbeiter->isEditing(), fall.name);
            // A refused move stays on the edited employee and does not reach employee 3.
            QVERIFY2(t.form->qry_mitarbeiter->asInteger(u"ma_id"_s) != 3, fall.name);
            QCOMPARE(t.anzahl(), vorher);
        }
        if (fall.ma_id == 0)
            continue;
        const QString gespeichert = t.wert(u"ma_kennwort"_s, fall.ma_id).toString();
        if (fall.kennwort.isEmpty())
            QVERIFY2(gespeichert.isEmpty(), fall.name);
        else
            QVERIFY2(passwordMatches(fall.kennwort, gespeichert), fall.name);
        // A password typed here is only ever stored as its hash.
        if (fall.kennwort != u"pflege"_s)
            QVERIFY2(gespeichert != fall.kennwort || gespeichert.isEmpty(), fall.name);
        // Employee 2's login name stays aberger in every case, including the refused rename to
        // Admin.
        QCOMPARE(t.wert(u"ma_prog_name"_s, 2).toString(), u"aberger"_s);
    }
}

void tst_MitarbeiterStamm::listShowsDepartmentNameOrTheIdsDigits_data()
{
    QTest::addColumn<qint64>("ma_id");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("box");

    QTest::newRow("department") << qint64(2) << u"Wohnbereich Sonnenhof"_s << u"Wohnbereich Sonnenhof"_s;
    // Employee 3's department 99 has no name, so the list shows the digits and the box shows
    // nothing.
    QTest::newRow("unknown department") << qint64(3) << u"99"_s << QString();
    QTest::newRow("no department") << qint64(4) << QString() << QString();
}

void tst_MitarbeiterStamm::listShowsDepartmentNameOrTheIdsDigits()
{
    QFETCH(qint64, ma_id);
    QFETCH(QString, liste);
    QFETCH(QString, box);
    Fenster t;
    const int spalte = t.form->qry_mitarbeiter->fieldPosition(u"ma_abt"_s);
    // The department is the first field, so the grid's column 0 shows it.
    QCOMPARE(spalte, 0);
    QCOMPARE(t.form->DBGrid1->model()->index(t.zeile(ma_id), spalte).data().toString(), liste);
    t.waehlen(ma_id);
    QCOMPARE(t.form->AbteilungenCombo->shownText(), box);
}

void tst_MitarbeiterStamm::loggedInEmployeeCannotBeDeleted_data()
{
    QTest::addColumn<qint32>("benutzer");
    QTest::addColumn<qint64>("ma_id");
    QTest::addColumn<bool>("geloescht");

    // Employee 2 is logged in and tries to delete themself.
    QTest::newRow("the logged-in employee") << 2 << qint64(2) << false;
    // Deleting employee 1 is allowed while employee 2 is logged in.
    QTest::newRow("the initial employee, while another is logged in") << 2 << qint64(1) << true;
}

void tst_MitarbeiterStamm::loggedInEmployeeCannotBeDeleted()
{
    QFETCH(qint32, benutzer);
    QFETCH(qint64, ma_id);
    QFETCH(bool, geloescht);
    Fenster t;
    t.benutzer = benutzer;
    t.klickZeile(ma_id);
    // The list row is clicked first, so the grid has focus and the employee under the cursor.
    QTest::keyClick(t.form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);

    // The confirmation comes before the logged-in check.
    QCOMPARE(t.messages.questions, QStringList{u"Datensatz löschen?"_s});
    // Counting the rows with this id shows whether the deletion reached the database.
    QCOMPARE(t.wert(u"count(*)"_s, ma_id).toInt(), geloescht ? 0 : 1);
    QCOMPARE(t.messages.texts,
             geloescht ? QStringList()
                       : QStringList{u"Der angemeldete Mitarbeiter kann nicht gelöscht werden !\n\n"
                                     "Bitte als anderer Mitarbeiter anmelden und erneut versuchen ... "_s});
}

void tst_MitarbeiterStamm::loginNamesAreUniqueInTheDatabaseWhoeverWritesThem_data()
{
    QTest::addColumn<QString>("erster");
    QTest::addColumn<QString>("zweiter");
    QTest::addColumn<int>("aendern");
    QTest::addColumn<bool>("abgelehnt");
    // aendern: 0 when the second workstation adds an employee, otherwise the
    // employee whose login name it changes (5 is the one the first added).
    QTest::newRow("same name") << u"pengel"_s << u"pengel"_s << 0 << true;
    QTest::newRow("other letter case") << u"pengel"_s << u"PEngel"_s << 0 << true;
    QTest::newRow("umlaut in other letter case") << u"özgür"_s << u"ÖZGÜR"_s << 0 << true;
    QTest::newRow("another's name by a change") << u"pengel"_s << u"PENGEL"_s << 3 << true;
    QTest::newRow("own name in other letter case") << u"pengel"_s << u"PENGEL"_s << 5 << false;
    QTest::newRow("other name") << u"pengel"_s << u"pengel2"_s << 0 << false;
    // Empty login names may repeat. Two employees without one are both stored.
    QTest::newRow("both without login name") << QString(u""_s) << QString(u""_s) << 0 << false;
}

// Two workstations store employees through the program's own save, one
// after the other; no window's check stands between them.
void tst_MitarbeiterStamm::loginNamesAreUniqueInTheDatabaseWhoeverWritesThem()
{
    QFETCH(QString, erster);
    QFETCH(QString, zweiter);
    QFETCH(int, aendern);
    QFETCH(bool, abgelehnt);
    // There is no window or session here. Only the database and a second connection are used.
    TestDatabases db;
    TestDatabases::runFile(*db.care, QStringLiteral(VANDREL_FIXTURES "/mitarbeiter.sql"));
    TestDatabases::followKeys(*db.care, {u"tbl_mitarbeiter"_s});
    DbConnection b;
    b.open(db.carePath());
    // Opens a fresh dataset on the given connection, adds or changes one employee's login name and
    // posts it. A failed QVERIFY inside ends only the lambda.
    auto speichern = [](DbConnection *connection, const QString &login, int ma_id) {
        Dataset mitarbeiter(connection);
        mitarbeiter.setSql(u"select * from tbl_mitarbeiter\norder by ma_id ;"_s);
        mitarbeiter.open();
        if (ma_id == 0) {
            mitarbeiter.append();
            mitarbeiter.setValue(u"ma_name"_s, u"Engel"_s);
        } else {
            QVERIFY(mitarbeiter.locate(u"ma_id"_s, ma_id));
            mitarbeiter.edit();
        }
        mitarbeiter.setValue(u"ma_prog_name"_s, login);
        mitarbeiter.post();
    };
    // The first workstation always adds an employee.
    speichern(db.care.get(), erster, 0);
    // The employee the first workstation added is id 5, which aendern refers to.
    QCOMPARE(TestDatabases::scalar(*db.care, u"select max(ma_id) from tbl_mitarbeiter"_s).toInt(), 5);
    QString refused;
    try {
        speichern(&b, zweiter, aendern);
    } catch (const DatabaseAccessError &e) {
        // An access error fails the test, since it is not the refusal being tested.
        QFAIL(qPrintable(e.message()));
    } catch (const DatabaseError &e) {
        // Any other database error is the refusal. Its message is kept to show that one came.
        refused = e.message();
    }
    QCOMPARE(!refused.isEmpty(), abgelehnt);
    // The name is put straight into the SQL. With a refusal, exactly one employee carries the
    // first name.
    const int gleich = TestDatabases::scalar(*db.care, u"select count(*) from tbl_mitarbeiter where ma_prog_name = '%1'"_s
                                                           .arg(erster)).toInt();
    if (abgelehnt)
        QCOMPARE(gleich, 1);
    if (aendern == 3)
        QCOMPARE(TestDatabases::scalar(*db.care, u"select ma_prog_name from tbl_mitarbeiter where ma_id = 3"_s).toString(),
                 abgelehnt ? u"jclaassen"_s : zweiter);
}

// Both workstations create an employee in the window; the second one's save
// is refused by the database in the window's words.
void tst_MitarbeiterStamm::sameLoginNameFromTwoWorkstations_secondIsRefused()
{
    Fenster t;
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    // The second window uses the second connection, with employee 2 logged in.
    TMitarbeiterStammForm zweites(b.get(), [] { return 2; });
    zweites.show();
    t.neu(u"pengel"_s, u"Winter24"_s, u"PE"_s);
    // Both new employees are typed before either window saves. The second window was opened before
    // the first stored its employee.
    t.neu(u"PEngel"_s, u"Sommer25"_s, u"PE"_s, &zweites);
    t.speichern();
    QTest::mouseClick(zweites.MaSpeicherBtn, Qt::LeftButton);
    // Both windows report into the same recorded messages. The one refusal names the second
    // window's login as typed.
    QCOMPARE(t.messages.texts, QStringList{u"Der Anmeldename \"PEngel\" ist schon an einen anderen Mitarbeiter "
                                           "vergeben !\n\nBitte einen anderen Anmeldenamen eingeben ... "_s});
    // Only one employee carries pengel in any letter case.
    QCOMPARE(t.mitAnmeldename(u"pengel"_s), 1);
    QCOMPARE(t.anzahl(), 5);
    // The second employee waits in the window for another name.
    QCOMPARE(zweites.qry_mitarbeiter->state(), Dataset::State::Insert);
    QCOMPARE(zweites.ProgNameEdit->selectedText(), u"PEngel"_s);
    t.tippen(u"ProgNameEdit"_s, u"pengel2"_s, &zweites);
    // A free name is then stored with no further message, making six employees.
    QTest::mouseClick(zweites.MaSpeicherBtn, Qt::LeftButton);
    QCOMPARE(t.messages.texts.size(), 1);
    QCOMPARE(t.anzahl(), 6);
}

// A database of an earlier version in which employees share login names.
void tst_MitarbeiterStamm::loginNamesSharedAlreadyAreNamedAndNoNewOneIsTaken()
{
    TestDatabases db;
    DbConnection &care = *db.care;
    TestDatabases::runFile(care, QStringLiteral(VANDREL_FIXTURES "/mitarbeiter.sql"));
    // The database's uniqueness rule is removed so duplicates can be inserted. On a server it is
    // an index, otherwise two triggers.
    if (db.onServer())
        TestDatabases::run(care, u"drop index idx_ma_prog_name"_s);
    else
        for (const QString &trigger : {u"trg_ma_prog_name_neu"_s, u"trg_ma_prog_name_aendern"_s})
            TestDatabases::run(care, u"drop trigger "_s + trigger);
    // Case variants of the existing logins aberger and ödorn are added.
    TestDatabases::run(care, u"insert into tbl_mitarbeiter (ma_id, ma_name, ma_vorname, ma_prog_name) values "
                             "(5, 'Berg', 'Ina', 'ABERGER'), (6, 'Bertram', 'Uwe', 'Aberger'), (7, 'Dorn', 'Ole', 'ÖDORN')"_s);
    TestDatabases::followKeys(care, {u"tbl_mitarbeiter"_s});

    // Expected report: one line per shared name, each login quoted and followed by surname and
    // first name. Dorn Özlem is fixture employee 4.
    const QString gruppen = u"\"aberger\" (Berger Anna), \"ABERGER\" (Berg Ina), \"Aberger\" (Bertram Uwe)\n"
                            "\"ödorn\" (Dorn Özlem), \"ÖDORN\" (Dorn Ole)"_s;
    // Run twice, because the update must report the shared names again each time, without changing
    // them.
    for (int mal = 0; mal < 2; ++mal) {
        const QString hinweis = PflegedatenbankAktualisieren(care);
        QVERIFY2(hinweis.contains(gruppen), qPrintable(hinweis));
        // The report also names the window where they can be corrected.
        QVERIFY2(hinweis.contains(u"Mitarbeiterstamm"_s), qPrintable(hinweis));
    }

    // Stores one column for an existing employee, or adds a new one when ma_id is 0. It returns an
    // access error's text, "doppelt" for any other database error, and an empty string when
    // stored.
    auto speichern = [&care](int ma_id, const QString &spalte, const QString &wert) {
        Dataset mitarbeiter(&care);
        mitarbeiter.setSql(u"select * from tbl_mitarbeiter\norder by ma_id ;"_s);
        mitarbeiter.open();
        if (ma_id == 0)
            mitarbeiter.append();
        else
            mitarbeiter.locate(u"ma_id"_s, ma_id);
        mitarbeiter.edit();
        mitarbeiter.setValue(spalte, wert);
        try {
            mitarbeiter.post();
        } catch (const DatabaseAccessError &e) {
            return e.message();
        } catch (const DatabaseError &) {
            return u"doppelt"_s;
        }
        return QString();
    };
    // They go on working under their names; no one else takes one of them.
    QCOMPARE(speichern(6, u"ma_telefon_1"_s, u"0521 1"_s), QString());
    // Storing the employee's own shared name again is not refused.
    QCOMPARE(speichern(6, u"ma_prog_name"_s, u"Aberger"_s), QString());
    // A new employee cannot take a shared name in yet another case.
    QCOMPARE(speichern(0, u"ma_prog_name"_s, u"aBERGER"_s), u"doppelt"_s);
    // No one can take a name that belongs to someone else in another case.
    QCOMPARE(speichern(6, u"ma_prog_name"_s, u"JCLAASSEN"_s), u"doppelt"_s);
    // Renamed, they stop being named.
    QCOMPARE(speichern(5, u"ma_prog_name"_s, u"iberg"_s), QString());
    QCOMPARE(speichern(6, u"ma_prog_name"_s, u"ubertram"_s), QString());
    // Once Berg and Bertram are renamed, the berger group no longer appears in the report.
    QCOMPARE(PflegedatenbankAktualisieren(care).contains(u"berger"_s, Qt::CaseInsensitive), false);
    // Renaming back to ABERGER is refused, because aberger is still taken.
    QCOMPARE(speichern(5, u"ma_prog_name"_s, u"ABERGER"_s), u"doppelt"_s);
    QCOMPARE(speichern(7, u"ma_prog_name"_s, u"odorn"_s), QString());
    // With Ole Dorn renamed to odorn, which differs from ödorn, no shared names are left to
    // report.
    QCOMPARE(PflegedatenbankAktualisieren(care), QString());
    QCOMPARE(speichern(7, u"ma_prog_name"_s, u"ÖDORN"_s), u"doppelt"_s);
    // Odorn is refused because odorn is now taken.
    QCOMPARE(speichern(0, u"ma_prog_name"_s, u"Odorn"_s), u"doppelt"_s);
}

// The user empties a mandatory field and steps to the next employee with
// the arrow key on the closed selection box.
void tst_MitarbeiterStamm::refusedMoveKeepsBoxAndDetailsOnTheEmployee()
{
    Fenster t;
    t.waehlen(2);
    t.tippen(u"VornameEdit"_s, QString());
    // Down on the closed box would move to the next employee, which first stores the edited one.
    QTest::keyClick(t.form->MaCombo, Qt::Key_Down);
    // Lets the handling queued by the key press run before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(t.messages.texts, QStringList{Pflichtmeldung});
    // The refused move leaves the box, the dataset and the detail fields on employee 2.
    QCOMPARE(t.form->MaCombo->keyValue().toLongLong(), 2);
    QCOMPARE(t.form->qry_mitarbeiter->asInteger(u"ma_id"_s), 2);
    QCOMPARE(t.form->MaCombo->currentText(), t.form->qry_mitarbeiter->asText(u"ma_name"_s));
    QCOMPARE(t.form->NameEdit->text(), u"Berger"_s);
    QCOMPARE(t.form->qry_mitarbeiter->state(), Dataset::State::Edit);
    // The stored first name is unchanged, while the window keeps the emptied field in Edit.
    QCOMPARE(t.wert(u"ma_vorname"_s, 2).toString(), u"Anna"_s);
}

namespace {

// Chooses on the closed role box as a person does: "Home", "Up", "Down" by
// key, "Rad" one notch of the wheel upwards, "Liste N" the entry N of the
// drop-down by a click.
void rolleWaehlen(RollenCombo *box, const QString &schritt)
{
    // Focus is set first so key events reach the box.
    box->setFocus();
    if (schritt == u"Home")
        QTest::keyClick(box, Qt::Key_Home);
    else if (schritt == u"Up")
        QTest::keyClick(box, Qt::Key_Up);
    else if (schritt == u"Down")
        QTest::keyClick(box, Qt::Key_Down);
    else if (schritt == u"Rad") {
        const QPointF mitte = QRectF(box->rect()).center();
        // An angle delta of 120 is one notch of the wheel, and positive y scrolls upwards. The
        // event is sent directly to the box.
        QWheelEvent rad(mitte, box->mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &rad);
    } else if (schritt.startsWith(u"Liste ")) {
        box->showPopup();
        QAbstractItemView *liste = box->view();
        // "Liste " is six characters long, so mid(6) leaves the row number. For example, "Liste 2"
        // clicks row 2. Any other step, such as an empty one, does nothing.
        const QModelIndex eintrag = liste->model()->index(schritt.mid(6).toInt(), 0);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(eintrag).center());
    }
}

// These are the start of protokoll's "event: text" entries for the two kinds of change logged.
const QString rolleGeaendert = u"Rolle geändert: "_s;
const QString kennwortGeaendert = u"Kennwort geändert: "_s;

} // namespace

void tst_MitarbeiterStamm::roleBoxShowsTheStoredRoleAndWritesOnlyAChosenOne_data()
{
    QTest::addColumn<qint64>("ma_id");
    QTest::addColumn<QString>("wiederholung");
    QTest::addColumn<QString>("schritt");
    // angezeigt is what the box shows before the choice. gespeichert is the stored role value
    // after the save. protokoll is the expected log text, or empty for no entry.
    QTest::addColumn<QString>("angezeigt");
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<QString>("protokoll");

    // The stored value 7 is no known role, so the box shows it with the role it counts as.
    const QString unbekannt = u"unbekannter Wert 7, gilt als „Pflege“"_s;
    // Employee 3's repeat, needed because the save checks the password.
    const QString claassen = u"ein viel laengeres Kennwort"_s;
    // Without a choice the unknown value is stored again as 7.
    QTest::newRow("unknown value kept when another field is saved")
        << qint64(3) << claassen << QString() << unbekannt << 7 << QString();
    QTest::newRow("unknown value replaced by the Home key")
        << qint64(3) << claassen << u"Home"_s << unbekannt << 0
        << u"Mitarbeiter Nr. 3 (jclaassen): unbekannter Wert 7, gilt als „Pflege“ → Pflege"_s;
    QTest::newRow("unknown value replaced by the wheel")
        << qint64(3) << claassen << u"Rad"_s << unbekannt << 2
        << u"Mitarbeiter Nr. 3 (jclaassen): unbekannter Wert 7, gilt als „Pflege“ → Verwaltung"_s;
    QTest::newRow("Verwaltung lowered by the Up key, admin keeps it")
        << qint64(2) << u"pflege"_s << u"Up"_s << u"Verwaltung"_s << 1
        << u"Mitarbeiter Nr. 2 (aberger): Verwaltung → Pflegeleitung"_s;
    QTest::newRow("Verwaltung lowered in the drop-down")
        << qint64(2) << u"pflege"_s << u"Liste 0"_s << u"Verwaltung"_s << 0
        << u"Mitarbeiter Nr. 2 (aberger): Verwaltung → Pflege"_s;
    // Choosing the role already shown stores 2 again and writes no log entry.
    QTest::newRow("the role shown chosen again") << qint64(2) << u"pflege"_s << u"Liste 2"_s << u"Verwaltung"_s << 2
                                                 << QString();
}

void tst_MitarbeiterStamm::roleBoxShowsTheStoredRoleAndWritesOnlyAChosenOne()
{
    QFETCH(qint64, ma_id);
    QFETCH(QString, wiederholung);
    QFETCH(QString, schritt);
    QFETCH(QString, angezeigt);
    QFETCH(int, gespeichert);
    QFETCH(QString, protokoll);
    Fenster t;
    RollenCombo *box = t.form->RolleCombo;
    QCOMPARE(box->accessibleName(), u"Rolle"_s);
    // The box takes choices while the session holds Verwaltung.
    QVERIFY(box->isEnabled());
    t.waehlen(ma_id);
    QCOMPARE(box->currentText(), angezeigt);
    rolleWaehlen(box, schritt);
    // Another field is changed too, so there is a save even when the role is left alone.
    t.tippen(u"Telefon1Edit"_s, u"0521 77"_s);
    t.tippen(u"WiederholungEdit"_s, wiederholung);
    t.speichern();

    QCOMPARE(t.messages.texts, QStringList());
    QCOMPARE(t.wert(u"ma_prog_berechtigung"_s, ma_id).toInt(), gespeichert);
    QCOMPARE(t.wert(u"ma_telefon_1"_s, ma_id).toString(), u"0521 77"_s);
    QCOMPARE(t.protokoll(), protokoll.isEmpty() ? QStringList() : QStringList{rolleGeaendert + protokoll});
    // The box shows what is stored now, and other employees their own.
    QCOMPARE(box->currentText(), RollenCombo::rollenText(gespeichert));
    t.waehlen(4);
    QCOMPARE(box->currentText(), u"Pflegeleitung"_s);
    // The box lists three roles. An unknown value it showed is not kept as an extra entry.
    QCOMPARE(box->count(), 3);
}

// Each way of storing an employee writes its log entries with it, by the
// logged-in employee, naming the employee and never the password.
void tst_MitarbeiterStamm::roleAndPasswordChangesAreLoggedWithTheirStoreAndNoPassword()
{
    struct Fall
    {
        const char *name;
        std::function<void(Fenster &)> aendern;
        QStringList protokoll;
    };
    const QString berger = u"Mitarbeiter Nr. 2 (aberger)"_s;
    const QString engel = u"Mitarbeiter Nr. 5 (pengel)"_s;
    // Each case acts in a fresh window and lists the log entries expected, oldest first.
    const QList<Fall> faelle{
        {"another field only",
         [](Fenster &t) {
             t.waehlen(2);
             t.tippen(u"Telefon1Edit"_s, u"0521 1"_s);
             t.tippen(u"WiederholungEdit"_s, u"pflege"_s);
             t.speichern();
         },
         {}},
        {"new password saved",
         [](Fenster &t) {
             t.waehlen(2);
             t.kennwortTippen(u"Sommer25"_s);
             t.tippen(u"WiederholungEdit"_s, u"Sommer25"_s);
             t.speichern();
         },
         {kennwortGeaendert + berger + u": neues Kennwort"_s}},
        {"new password stored by leaving the employee",
         [](Fenster &t) {
             t.waehlen(2);
             t.kennwortTippen(u"Sommer25"_s);
             t.tippen(u"WiederholungEdit"_s, u"Sommer25"_s);
             // The change is stored by leaving for employee 3, not by the save button, and must be
             // logged all the same.
             t.klickZeile(3);
         },
         {kennwortGeaendert + berger + u": neues Kennwort"_s}},
        {"role stored by leaving the employee",
         [](Fenster &t) {
             t.waehlen(2);
             rolleWaehlen(t.form->RolleCombo, u"Up"_s);
             t.klickZeile(3);
         },
         {rolleGeaendert + berger + u": Verwaltung → Pflegeleitung"_s}},
        {"role and password in one save",
         [](Fenster &t) {
             t.waehlen(2);
             rolleWaehlen(t.form->RolleCombo, u"Home"_s);
             t.kennwortTippen(u"Sommer25"_s);
             t.tippen(u"WiederholungEdit"_s, u"Sommer25"_s);
             t.speichern();
         },
         {rolleGeaendert + berger + u": Verwaltung → Pflege"_s, kennwortGeaendert + berger + u": neues Kennwort"_s}},
        {"new employee with a role",
         [](Fenster &t) {
             t.neu(u"pengel"_s, u"Winter24"_s, u"PE"_s);
             rolleWaehlen(t.form->RolleCombo, u"Liste 2"_s);
             t.speichern();
         },
         {rolleGeaendert + engel + u": neu → Verwaltung"_s, kennwortGeaendert + engel + u": erstes Kennwort"_s}},
        {"new employee in care",
         [](Fenster &t) {
             t.neu(u"pengel"_s, u"Winter24"_s, u"PE"_s);
             t.speichern();
         },
         {kennwortGeaendert + engel + u": erstes Kennwort"_s}},
    };
    for (const Fall &fall : faelle) {
        Fenster t;
        fall.aendern(t);
        // The case name and any recorded texts go into the failure report.
        QVERIFY2(t.messages.texts.isEmpty(), qPrintable(QString::fromUtf8(fall.name) + t.messages.texts.join(u'|')));
        QVERIFY2(!t.form->qry_mitarbeiter->isEditing(), fall.name);
        QCOMPARE(t.protokoll(), fall.protokoll);
        // The greater of the two stored password values, checked below to be absent from every log
        // text.
        const QString hashes = TestDatabases::scalar(*t.db.care, u"select max(ma_kennwort) from tbl_mitarbeiter "
                                                                  "where ma_id in (2, 5)"_s).toString();
        QSqlQuery q(t.db.care->database());
        q.exec(u"select prot_ma_id, prot_anmeldename, prot_text from tbl_protokoll"_s);
        while (q.next()) {
            // Every entry is written by the session's employee, id 1 and login admin, not by the
            // employee changed.
            QCOMPARE(q.value(0).toInt(), 1);
            QCOMPARE(q.value(1).toString(), u"admin"_s);
            // The log text must contain no plain password and no stored hash.
            for (const QString &geheim : {u"Sommer25"_s, u"Winter24"_s, u"pflege"_s, hashes})
                QVERIFY2(!q.value(2).toString().contains(geheim), fall.name);
        }
    }
}

void tst_MitarbeiterStamm::changeWhoseLogEntryFailsIsNotStored_data()
{
    QTest::addColumn<bool>("verlassen");
    QTest::newRow("saved") << false;
    QTest::newRow("stored by leaving the employee") << true;
}

// The log cannot be written (here: its table is gone): the change it
// records is not stored either, and the window shows what is stored.
void tst_MitarbeiterStamm::changeWhoseLogEntryFailsIsNotStored()
{
    QFETCH(bool, verlassen);
    Fenster t;
    // With the log table gone, writing any log entry fails.
    TestDatabases::run(*t.db.care, u"drop table tbl_protokoll"_s);
    t.waehlen(2);
    rolleWaehlen(t.form->RolleCombo, u"Up"_s);
    t.kennwortTippen(u"Sommer25"_s);
    t.tippen(u"WiederholungEdit"_s, u"Sommer25"_s);
    if (verlassen)
        t.klickZeile(3);
    else
        t.speichern();
    // Lets a store triggered by leaving finish before the checks.
    QCoreApplication::processEvents();

    // The failure gives one message. Its text is not checked here.
    QCOMPARE(t.messages.texts.size(), 1);
    QCOMPARE(t.wert(u"ma_prog_berechtigung"_s, 2).toInt(), 2);
    // Neither the role nor the password reached the database.
    QCOMPARE(t.wert(u"ma_kennwort"_s, 2).toString(), u"pflege"_s);
    QVERIFY(t.wert(u"ma_geaendert_von"_s, 2).isNull());
    // The window leaves Edit and must show the stored values again.
    QVERIFY(!t.form->qry_mitarbeiter->isEditing());
    // locate moves to employee 2 so the dataset's role can be read. It shows the stored 2, not the
    // 1 chosen.
    QVERIFY(t.form->qry_mitarbeiter->locate(u"ma_id"_s, 2));
    QCOMPARE(t.form->qry_mitarbeiter->asInteger(u"ma_prog_berechtigung"_s), 2);
}

void tst_MitarbeiterStamm::refusedRoleChangeLeavesEverythingAsStored_data()
{
    QTest::addColumn<QString>("vorher");   // run before the window opens
    QTest::addColumn<qint64>("ma_id");
    QTest::addColumn<QString>("wiederholung");
    QTest::addColumn<bool>("sitzungVerliertVerwaltung");
    QTest::addColumn<QString>("meldung");

    // admin is lowered to Pflege first, leaving Berger as the last Verwaltung. Up then tries to
    // lower her.
    QTest::newRow("the last Verwaltung lowered")
        << u"update tbl_mitarbeiter set ma_prog_berechtigung = 0 where ma_id = 1"_s << qint64(2) << u"pflege"_s
        << false
        << u"Der letzte Mitarbeiter mit der Rolle „Verwaltung“ kann diese Rolle nicht abgeben !\n\n"
           "Bitte erst einem anderen Mitarbeiter die Rolle „Verwaltung“ geben und erneut versuchen ... "_s;
    // Employee 1 is the logged-in admin and may not change their own role.
    QTest::newRow("own role") << QString() << qint64(1) << u"vandrel"_s << false
                              << u"Die eigene Rolle kann nicht geändert werden !\n\nBitte als anderer Mitarbeiter "
                                 "mit der Rolle „Verwaltung“ anmelden und erneut versuchen ... "_s;
    // The session loses Verwaltung after the role is chosen but before saving.
    QTest::newRow("session without Verwaltung meanwhile")
        << QString() << qint64(2) << u"pflege"_s << true
        << u"Dafür ist die Rolle „Verwaltung“ nötig; Sie sind mit der Rolle „Pflegeleitung“ angemeldet."_s;
}

void tst_MitarbeiterStamm::refusedRoleChangeLeavesEverythingAsStored()
{
    QFETCH(QString, vorher);
    QFETCH(qint64, ma_id);
    QFETCH(QString, wiederholung);
    QFETCH(bool, sitzungVerliertVerwaltung);
    QFETCH(QString, meldung);
    Fenster t;
    if (!vorher.isEmpty()) {
        // The SQL runs on the database, so the window is rebuilt to read the changed data.
        TestDatabases::run(*t.db.care, vorher);
        t.form.reset();
        t.form = std::make_unique<TMitarbeiterStammForm>(t.db.care.get(), [] { return 1; });
        t.form->show();
        t.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.form.get()));
    }
    // The Verwaltung count before the attempt, which a refusal must leave unchanged.
    const int verwaltung = t.verwaltung();
    t.waehlen(ma_id);
    rolleWaehlen(t.form->RolleCombo, u"Up"_s);
    // A phone change and the repeat go along, so the refusal must keep these out of the database
    // too.
    t.tippen(u"Telefon1Edit"_s, u"0521 9"_s);
    t.tippen(u"WiederholungEdit"_s, wiederholung);
    // What was chosen before the session lost Verwaltung is refused by the save.
    if (sitzungVerliertVerwaltung)
        Sitzung::anmelden(Benutzer{1, u"admin"_s, Rolle::Pflegeleitung});
    t.speichern();

    QCOMPARE(t.messages.texts, QStringList{meldung});
    QCOMPARE(t.verwaltung(), verwaltung);
    QCOMPARE(t.wert(u"ma_prog_berechtigung"_s, ma_id).toInt(), 2);
    QVERIFY(t.wert(u"ma_telefon_1"_s, ma_id).isNull());
    // A refused change writes no log entry.
    QCOMPARE(t.protokoll(), QStringList());
    // The employee waits in the window to be corrected or discarded.
    QCOMPARE(t.form->qry_mitarbeiter->state(), Dataset::State::Edit);
    if (!sitzungVerliertVerwaltung) {
        // When the role itself is refused, the focus goes to the role box.
        QCOMPARE(QApplication::focusWidget(), t.form->RolleCombo);
        return;
    }
    // Discarded, the employee shows a box that no longer takes a choice.
    QTest::mouseClick(t.form->MaCancelBtn, Qt::LeftButton);
    // With the session lacking Verwaltung, the box takes no choice. Its tooltip says which role is
    // needed.
    QVERIFY(!t.form->RolleCombo->isEnabled());
    QCOMPARE(t.form->RolleCombo->toolTip(), RolleNoetigText(Rolle::Verwaltung));
    // Home on the disabled box changes nothing.
    rolleWaehlen(t.form->RolleCombo, u"Home"_s);
    QCOMPARE(t.form->RolleCombo->currentText(), u"Verwaltung"_s);
    QCOMPARE(t.form->qry_mitarbeiter->state(), Dataset::State::Browse);
}

namespace {

// What one workstation does to the employee it has chosen.
enum class Tat { Rolle, Loeschen };

void tun(Fenster &t, TMitarbeiterStammForm *form, Tat tat, qint64 ma_id, const QString &wiederholung)
{
    // The employee is selected through the given window's box, which may be the second
    // workstation's.
    form->MaCombo->setKeyValue(ma_id);
    if (tat == Tat::Loeschen) {
        // A deletion runs from the list tab with Ctrl+Delete in the grid, as the delete tests do.
        form->PageControl1->setCurrentWidget(form->ListeSheet);
        form->DBGrid1->setFocus();
        QTest::keyClick(form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        return;
    }
    form->PageControl1->setCurrentWidget(form->DetailSheet);
    // A role change picks Home, role 0, and saves. The repeat is needed because a save checks the
    // password.
    rolleWaehlen(form->RolleCombo, u"Home"_s);
    // t lends only its typing helper here, typing into the given window.
    t.tippen(u"WiederholungEdit"_s, wiederholung, form);
    QTest::mouseClick(form->MaSpeicherBtn, Qt::LeftButton);
}

} // namespace

void tst_MitarbeiterStamm::lastAdministratorStaysWhenTwoWorkstationsTakeTheOtherOne_data()
{
    QTest::addColumn<int>("ersteTat");
    QTest::addColumn<int>("zweiteTat");
    QTest::addColumn<QString>("meldung");
    const QString abgeben = u"Der letzte Mitarbeiter mit der Rolle „Verwaltung“ kann diese Rolle nicht abgeben !\n\n"
                            "Bitte erst einem anderen Mitarbeiter die Rolle „Verwaltung“ geben und erneut versuchen ... "_s;
    const QString loeschen = u"Der letzte Mitarbeiter mit der Rolle „Verwaltung“ kann nicht gelöscht werden !\n\n"
                             "Bitte erst einem anderen Mitarbeiter die Rolle „Verwaltung“ geben und erneut versuchen ... "_s;
    // The first action always succeeds. The second, on admin, is refused with the text for its own
    // kind of action.
    QTest::newRow("both lowered") << int(Tat::Rolle) << int(Tat::Rolle) << abgeben;
    QTest::newRow("lowered, then deleted") << int(Tat::Rolle) << int(Tat::Loeschen) << loeschen;
    QTest::newRow("deleted, then lowered") << int(Tat::Loeschen) << int(Tat::Rolle) << abgeben;
    QTest::newRow("both deleted") << int(Tat::Loeschen) << int(Tat::Loeschen) << loeschen;
}

// admin (1) and Berger (2) are the two employees with Verwaltung. Both
// windows have read them so; admin's workstation takes the role from Berger
// (or deletes her), then Berger's workstation does the same to admin.
void tst_MitarbeiterStamm::lastAdministratorStaysWhenTwoWorkstationsTakeTheOtherOne()
{
    QFETCH(int, ersteTat);
    QFETCH(int, zweiteTat);
    QFETCH(QString, meldung);
    Fenster t;
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    TMitarbeiterStammForm zweites(b.get(), [] { return 2; });
    zweites.show();
    // Both windows open while two employees hold Verwaltung.
    QCOMPARE(t.verwaltung(), 2);

    tun(t, t.form.get(), Tat(ersteTat), 2, u"pflege"_s);
    QCOMPARE(t.messages.texts, QStringList());
    // After the first action only admin is left with Verwaltung.
    QCOMPARE(t.verwaltung(), 1);
    // The second window read two Verwaltung employees when it opened, yet the refusal below is
    // expected. The last-Verwaltung check must therefore count the stored rows at the time of the
    // change.
    tun(t, &zweites, Tat(zweiteTat), 1, u"vandrel"_s);

    QCOMPARE(t.messages.texts, QStringList{meldung});
    QCOMPARE(t.verwaltung(), 1);
    QCOMPARE(t.wert(u"ma_prog_berechtigung"_s, 1).toInt(), 2);
    // The refused change leaves no changer on admin.
    QVERIFY(t.wert(u"ma_geaendert_von"_s, 1).isNull());
    const QStringList protokoll = t.protokoll();
    // Only a role change writes a log entry. A deletion writes none.
    QCOMPARE(protokoll.size(), ersteTat == int(Tat::Rolle) ? 1 : 0);
    // admin is still in the second window's list, whichever action was refused.
    QCOMPARE(zweites.qry_mitarbeiter->findRow(u"ma_id"_s, 1) >= 0, true);
}

namespace {

// The employees window whose check before storing or deleting runs between
// at its end: what another workstation does there happens between the
// count and the write.
class MitZwischenschritt : public TMitarbeiterStammForm
{
public:
    // The second argument runs inside the window's checks, after they have counted and before the
    // window writes.
    MitZwischenschritt(DbConnection *DB, std::function<void()> zwischen)
        : TMitarbeiterStammForm(DB, [] { return 1; }), m_zwischen(std::move(zwischen))
    {}

protected:
    QString speichernVerhindert() override
    {
        // The base check runs first, then the other workstation's step, and then the base's reason
        // is returned unchanged. The step therefore falls between the count and the write.
        const QString grund = TMitarbeiterStammForm::speichernVerhindert();
        m_zwischen();
        return grund;
    }
    // Deletions get the same order of check, step and reason.
    QString loeschenVerhindert() override
    {
        const QString grund = TMitarbeiterStammForm::loeschenVerhindert();
        m_zwischen();
        return grund;
    }

private:
    std::function<void()> m_zwischen;
};

} // namespace

void tst_MitarbeiterStamm::noRoleChangeSlipsBetweenTheCountAndTheWrite_data()
{
    QTest::addColumn<int>("tat");
    QTest::newRow("lowered") << int(Tat::Rolle);
    QTest::newRow("deleted") << int(Tat::Loeschen);
}

// While this workstation counts the employees with Verwaltung and then
// takes the role from Berger, another one tries to take it from admin.
void tst_MitarbeiterStamm::noRoleChangeSlipsBetweenTheCountAndTheWrite()
{
    QFETCH(int, tat);
    Fenster t;
    // The default window is closed, so only the hooked window below acts.
    t.form.reset();
    const std::unique_ptr<DbConnection> b = t.zweiterArbeitsplatz();
    // The other workstation waits only a moment for what this one holds.
    QSqlQuery(b->database()).exec(b->engine() == Dialect::Engine::SQLite ? u"PRAGMA busy_timeout = 200"_s
                                                                          : u"SET lock_timeout = 200"_s);
    bool dazwischen = false;
    // The callback tries to lower admin from the second workstation. Success sets dazwischen, and
    // a lock error leaves it false.
    auto form = std::make_unique<MitZwischenschritt>(t.db.care.get(), [&] {
        try {
            TestDatabases::run(*b, u"update tbl_mitarbeiter set ma_prog_berechtigung = 0 where ma_id = 1"_s);
            dazwischen = true;
        } catch (const Exception &) {
            // Kept waiting until this workstation's write is over.
        }
    });
    form->show();
    // This window lowers or deletes Berger. Its checks call the callback between the count and the
    // write.
    tun(t, form.get(), Tat(tat), 2, u"pflege"_s);

    // The other workstation must have been blocked, so this window holds the employees from its
    // count until its write.
    QVERIFY2(!dazwischen, "the other workstation wrote between the count and the write");
    QCOMPARE(t.messages.texts, QStringList());
    QCOMPARE(t.verwaltung(), 1);
    // admin keeps role 2 and stays the one remaining Verwaltung.
    QCOMPARE(t.wert(u"ma_prog_berechtigung"_s, 1).toInt(), 2);
    form.reset();
}

QTEST_MAIN(tst_MitarbeiterStamm)
#include "tst_mitarbeiterstamm.moc"
