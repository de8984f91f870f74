/*
 * Tests that keyboard keys, the mouse wheel and typed input work like mouse choices in the
 * planning, evaluations and standard-assignments windows. It also tests that a typed
 * next-evaluation date is saved with user and time, handles failed saves, and does not overwrite a
 * change made at another workstation. The selection-box tests share the rows from wegeZeilen, and
 * schalte applies the chosen way to a closed box. Dates are read back through alsText so one
 * expected string fits every backend, while schreibgeschuetzt and Arbeitsplatz set up the
 * read-only and second-workstation cases.
 */
#include "Klientenevaluationenfrm.h"
#include "Standardzuordnungenfrm.h"
#include "planfenster.h"
#include "recordingmessages.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// A stored date as text; the server hands over a date-time, which is
// written as SQLite holds it.
QString alsText(const QVariant &value)
{
    // Example: a stored 15 March 2031 becomes "2031-03-15 00:00:00" whether the database returns a
    // date-time or text. A NULL date gives an empty string.
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s)
                                                  : value.toString();
}

// How the user changes the key of a closed selection box.
enum Weg { Pfeiltaste, Buchstabe, Mausrad };

// Down moves one item and the wheel turns one step forward. Typed letters jump by first letter, so
// buchstabe only matters for Buchstabe.
void schalte(DbLookupCombo *box, Weg weg, const QString &buchstabe = {})
{
    switch (weg) {
    case Pfeiltaste:
        QTest::keyClick(box, Qt::Key_Down);
        break;
    case Buchstabe:
        QTest::keyClicks(box, buchstabe);
        break;
    case Mausrad:
        Bedienung::rad(box, true);
        break;
    }
}

// The way is stored as an int, which QTest data can hold without registering the enum. The tests
// cast it back with Weg(weg).
void wegeZeilen()
{
    QTest::addColumn<int>("weg");
    QTest::newRow("arrow key") << int(Pfeiltaste);
    QTest::newRow("typed letter") << int(Buchstabe);
    QTest::newRow("mouse wheel") << int(Mausrad);
}

// Evaluations 1 and 2 belong to group 4, and 4 and 5 to group 1. Only 1 and 5 carry "$".
const QString evaluationen = u"INSERT INTO tbl_evaluationen (eval_id, eval_aktivitaet, eval_bezeichnung) VALUES "
                             "(1, 4, '$ trinkt genug.'), (2, 4, 'Haut ist intakt.'), (4, 1, 'Hört mit Hörgerät besser.'), "
                             "(5, 1, '$ versteht Gesagtes.')"_s;

} // namespace

// Every way of giving the windows an input works as the mouse does: a group
// or category changed on the closed box with the keys or the wheel, a date
// typed instead of picked.
class tst_PlanEingaben : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CarePlanFixture> fixture;
    TestDatabases *db = nullptr;

    QString gespeichertesDatum(qint64 klient)
    {
        return alsText(TestDatabases::scalar(
            *db->care, u"select klient_naechste_eval_ueberpruefung_am from tbl_klienten_stamm where klient_id = %1"_s.arg(klient)));
    }

    // Makes the window's own connection to the care database read-only, or lifts that.
    void schreibgeschuetzt(bool an)
    {
        QSqlQuery q(db->care->database());
        if (db->care->engine() == Dialect::Engine::PostgreSQL)
            QVERIFY2(q.exec(u"set default_transaction_read_only = %1"_s.arg(an ? u"on"_s : u"off"_s)),
                     qPrintable(q.lastError().text()));
        else
            QVERIFY(q.exec(u"PRAGMA query_only = %1"_s.arg(an ? 1 : 0)));
    }

private slots:
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        fixture = std::make_unique<CarePlanFixture>();
        db = &fixture->db;
    }

    void cleanup() { fixture.reset(); }

    // "Sich pflegen" comes first; the next group is "Kommunizieren".
    void groupChangedOnClosedBox_listsFollowAndAddingGoesToTheShownGroup_data() { wegeZeilen(); }

    void groupChangedOnClosedBox_listsFollowAndAddingGoesToTheShownGroup()
    {
        QFETCH(int, weg);
        RecordingMessages messages;
        PlanFenster fenster(*db);
        QCOMPARE(fenster.gruppen()->shownText(), u"Sich pflegen"_s);
        // Each way must move the closed box from "Sich pflegen" to the next group. The category
        // box follows to its first entry, which may take a moment, hence QTRY_COMPARE.
        schalte(fenster.gruppen(), Weg(weg), u"K"_s);
        QCOMPARE(fenster.gruppen()->shownText(), u"Kommunizieren"_s);
        QTRY_COMPARE(fenster.kategorien()->shownText(), u"Hören"_s);
        QCOMPARE(fenster.box(Problem)->shownText(), u"Frau Lindner hört schlecht."_s);
        QCOMPARE(fenster.box(Ressource)->shownText(), u"Frau Lindner liest gern."_s);
        QCOMPARE(fenster.box(Ziel)->shownText(), u"Frau Lindner trägt das Hörgerät tagsüber."_s);
        QCOMPARE(fenster.box(Massnahme)->shownText(), u"Hörgerät morgens einsetzen."_s);
        QCOMPARE(fenster.eintraege(Problem), QStringList{u"1:1:Frau Lindner hört schlecht."_s});
        for (Art art : {Ressource, Ziel, Massnahme})
            QCOMPARE(fenster.eintraege(art), QStringList());

        // Problem 2 is stored in group 1 at position 2, while the two problems already in group 4
        // stay there.
        fenster.formulierungWaehlen(Problem, 2);
        fenster.hinzufuegen(Problem);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        QCOMPARE(fenster.gespeichert(Problem, 1, 1),
                 QStringList({u"1:1:Frau Lindner hört schlecht."_s, u"2:2:Hörgerät wird nicht getragen."_s}));
        QCOMPARE(fenster.gespeichert(Problem, 1, 4).size(), 2);
        QCOMPARE(fenster.eintraege(Problem), fenster.gespeichert(Problem, 1, 1));
        // Its standard goals are checked against the goals of the new group.
        QCOMPARE(fenster.eintraege(Ziel), fenster.gespeichert(Ziel, 1, 1));
        QCOMPARE(fenster.eintraege(Ziel).size(), 3);
    }

    // "Hören" comes first in "Kommunizieren", "Sprechen" next; "Sprechen"
    // holds a problem and no goal.
    void categoryChangedOnClosedBox_pickListsFollow_data() { wegeZeilen(); }

    void categoryChangedOnClosedBox_pickListsFollow()
    {
        QFETCH(int, weg);
        RecordingMessages messages;
        PlanFenster fenster(*db);
        // The problem choice is moved off the first entry before the category changes, so the
        // problem box must follow the new category, not keep the old choice.
        fenster.gruppeWaehlen(1);
        fenster.formulierungWaehlen(Problem, 2);
        schalte(fenster.kategorien(), Weg(weg), u"S"_s);
        QCOMPARE(fenster.kategorien()->shownText(), u"Sprechen"_s);
        QTRY_COMPARE(fenster.box(Problem)->shownText(),
                     u"Frau Lindner spricht undeutlich, Frau Lindner wird oft nicht verstanden."_s);
        QCOMPARE(fenster.box(Ziel)->shownText(), QString());

        // "Sprechen" has no goal, so adding a goal gives that kind's nichtsZumHinzufuegen message.
        // Adding a problem gives none and stores catalogue entry 3 at position 2.
        fenster.hinzufuegen(Ziel);
        QCOMPARE(messages.texts, QStringList{eintragsArten()[Ziel].nichtsZumHinzufuegen});
        fenster.hinzufuegen(Problem);
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(fenster.eintraege(Problem).last(),
                 u"2:3:Frau Lindner spricht undeutlich, Frau Lindner wird oft nicht verstanden."_s);
        // An own formulation joins the category the pick lists show.
        fenster.eigeneFormulierung(Ziel, u"$ wird verstanden."_s);
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(TestDatabases::scalar(*db->catalogue,
                                       u"select ziel_kategorie from tbl_ziele where ziel_bezeichnung = '$ wird verstanden.'"_s)
                     .toInt(),
                 11);
    }

    void evaluationsGroupChangedOnClosedBox_listFollowsAndAddingGoesToIt_data() { wegeZeilen(); }

    void evaluationsGroupChangedOnClosedBox_listFollowsAndAddingGoesToIt()
    {
        QFETCH(int, weg);
        // Client 1 already holds evaluation 4 in group 1 and nothing in group 4, so the list
        // starts empty.
        TestDatabases::run(*db->catalogue, evaluationen);
        TestDatabases::run(*db->care, u"insert into tbl_klienten_evaluationen (klienteval_klient_id, klienteval_eval_id, "
                                      "klienteval_aktivitaeten_gruppe, klienteval_eval_pos, klienteval_eval_bezeichnung) "
                                      "values (1, 4, 1, 1, 'Hört mit Hörgerät besser.')"_s);
        RecordingMessages messages;
        TKlientenEvaluationenForm fenster(db->care.get(), db->catalogue.get(), 1);
        fenster.KlientAnzeigen(1, u"Frau Lindner"_s, u"Frau Hedwig Lindner"_s);
        fenster.show();
        // Waits until the window is shown, so key and wheel events reach the box.
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto *gruppen = Bedienung::teil<DbLookupCombo>(&fenster, u"AktivitaetenGruppenCombo"_s);
        auto *auswahl = Bedienung::teil<DbLookupCombo>(&fenster, u"EvaluationenCombo"_s);
        auto *liste = Bedienung::teil<DbGrid>(&fenster, u"EvaluationenGrid"_s);
        QCOMPARE(liste->model()->rowCount(), 0);

        schalte(gruppen, Weg(weg), u"K"_s);
        QCOMPARE(gruppen->shownText(), u"Kommunizieren"_s);
        QTRY_COMPARE(Bedienung::spalte(liste, u"klienteval_eval_bezeichnung"_s), QStringList{u"Hört mit Hörgerät besser."_s});
        QCOMPARE(auswahl->shownText(), u"Hört mit Hörgerät besser."_s);
        // Index 1 is the group's second entry, evaluation 5, whose "$" becomes "Frau Lindner". It
        // is stored in group 1 at position 2.
        Bedienung::waehle(auswahl, 1);
        QTest::mouseClick(Bedienung::teil<QPushButton>(&fenster, u"EvaluationHinzufuegenBtn"_s), Qt::LeftButton);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        QCOMPARE(Bedienung::spalte(liste, u"klienteval_eval_bezeichnung"_s),
                 QStringList({u"Hört mit Hörgerät besser."_s, u"Frau Lindner versteht Gesagtes."_s}));
        QCOMPARE(TestDatabases::scalar(*db->care, u"select klienteval_aktivitaeten_gruppe || ':' || klienteval_eval_pos "
                                                  "from tbl_klienten_evaluationen where klienteval_eval_id = 5"_s)
                     .toString(),
                 u"1:2"_s);
    }

    void standardsGroupAndCategoryChangedOnClosedBoxes_pickListsFollow_data() { wegeZeilen(); }

    void standardsGroupAndCategoryChangedOnClosedBoxes_pickListsFollow()
    {
        QFETCH(int, weg);
        // This window has no client, so its pick lists show "$" as stored.
        TStandardZuordnungenForm fenster(db->care.get(), db->catalogue.get());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto *gruppen = Bedienung::teil<DbLookupCombo>(&fenster, u"AktivitaetenGruppenCombo"_s);
        auto *kategorien = Bedienung::teil<DbLookupCombo>(&fenster, u"KategorienCombo"_s);
        schalte(gruppen, Weg(weg), u"K"_s);
        QCOMPARE(gruppen->shownText(), u"Kommunizieren"_s);
        QTRY_COMPARE(kategorien->shownText(), u"Hören"_s);
        QCOMPARE(Bedienung::teil<DbLookupCombo>(&fenster, u"ProblemeCombo"_s)->shownText(), u"$ hört schlecht."_s);
        QCOMPARE(Bedienung::teil<DbLookupCombo>(&fenster, u"ZieleCombo"_s)->shownText(), u"$ trägt das Hörgerät tagsüber."_s);
        QCOMPARE(Bedienung::teil<DbLookupCombo>(&fenster, u"MassnahmenCombo"_s)->shownText(),
                 u"Hörgerät morgens einsetzen."_s);
        // A problem other than the first is chosen before the category changes, so the box must
        // follow the category.
        Bedienung::waehle(Bedienung::teil<DbLookupCombo>(&fenster, u"ProblemeCombo"_s), 1);
        schalte(kategorien, Weg(weg), u"S"_s);
        QCOMPARE(kategorien->shownText(), u"Sprechen"_s);
        QTRY_COMPARE(Bedienung::teil<DbLookupCombo>(&fenster, u"ProblemeCombo"_s)->shownText(),
                     u"$ spricht undeutlich, $ wird oft nicht verstanden."_s);
    }

    // A date typed and confirmed is stored as a picked one, with the
    // employee and the time of the change.
    void typedDate_isStoredWithUserAndTimeHoweverConfirmed_data()
    {
        QTest::addColumn<QString>("bestaetigung");
        QTest::newRow("Enter") << u"Enter"_s;
        QTest::newRow("Tab") << u"Tab"_s;
        QTest::newRow("leaving the field") << u"Feld"_s;
        QTest::newRow("changing the client") << u"Klient"_s;
        QTest::newRow("searching clients") << u"Suche"_s;
    }

    void typedDate_isStoredWithUserAndTimeHoweverConfirmed()
    {
        QFETCH(QString, bestaetigung);
        RecordingMessages messages;
        // The lambda supplies the user id that is recorded with the change, which is why 7 is
        // expected below.
        PlanFenster fenster(*db, [] { return 7; });
        QVERIFY(QTest::qWaitForWindowActive(fenster.form.get()));
        // Clears the change columns so that only this save can set them. The count below relies on
        // that.
        TestDatabases::run(*db->care, u"update tbl_klienten_stamm set klient_geaendert_von = NULL, klient_geaendert_am = NULL"_s);
        QCOMPARE(fenster.datum()->date(), QDate(2027, 3, 1));
        // The change time must fall within two seconds either side of the test's own clock.
        const QDateTime vorher = QDateTime::currentDateTime().addSecs(-2);

        Bedienung::tippeDatum(fenster.datum(), u"15.03.2031"_s);
        // Each row confirms the typed date in a different way. Every way must store it the same.
        if (bestaetigung == u"Enter")
            QTest::keyClick(fenster.datum(), Qt::Key_Return);
        else if (bestaetigung == u"Tab")
            QTest::keyClick(fenster.datum(), Qt::Key_Tab);
        else if (bestaetigung == u"Feld")
            QTest::mouseClick(fenster.feld(u"NameSuchEdit"_s), Qt::LeftButton);
        else if (bestaetigung == u"Klient")
            fenster.klientWaehlen(2);
        else
            fenster.suchen(QString());
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        QCOMPARE(gespeichertesDatum(1), u"2031-03-15 00:00:00"_s);
        QCOMPARE(TestDatabases::scalar(*db->care, u"select klient_geaendert_von from tbl_klienten_stamm where klient_id = 1"_s)
                     .toInt(),
                 7);
        const QDateTime geaendert = TestDatabases::scalar(
            *db->care, u"select klient_geaendert_am from tbl_klienten_stamm where klient_id = 1"_s).toDateTime();
        QVERIFY2(geaendert >= vorher && geaendert <= QDateTime::currentDateTime().addSecs(2), qPrintable(geaendert.toString()));
        // No other client was written.
        QCOMPARE(TestDatabases::scalar(*db->care, u"select count(*) from tbl_klienten_stamm where klient_geaendert_von is not null"_s)
                     .toInt(),
                 1);
        QCOMPARE(gespeichertesDatum(2), QString());

        // Moving away and back shows the stored date; the list shows the change time.
        fenster.klientWaehlen(4);
        // Client 4 has no stored date, so the field shows today.
        QCOMPARE(fenster.datum()->date(), QDate::currentDate());
        fenster.klientWaehlen(1);
        QCOMPARE(fenster.datum()->date(), QDate(2031, 3, 15));
        const int zeile = Bedienung::zeileMit(fenster.klienten(), u"klient_id"_s, 1);
        // The list's change time must match the stored one, which shows the row was refreshed.
        QCOMPARE(Bedienung::wert(fenster.klienten(), zeile, u"klient_geaendert_am"_s).toDateTime(), geaendert);
    }

    // A failed save is told once and taken back; moving on to other clients
    // then works without further messages.
    void failedDateSave_isToldOnceTakenBackAndLetsTheUserMoveOn_data()
    {
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("client deleted at another workstation") << true;
        QTest::newRow("read-only database") << false;
    }

    void failedDateSave_isToldOnceTakenBackAndLetsTheUserMoveOn()
    {
        QFETCH(bool, geloescht);
        RecordingMessages messages;
        PlanFenster fenster(*db);
        // A second workstation on the same databases, used to delete the client beneath the
        // window.
        Arbeitsplatz anderer(*db);
        if (geloescht)
            TestDatabases::run(anderer.care, u"delete from tbl_klienten_stamm where klient_id = 1"_s);
        else
            schreibgeschuetzt(true);

        Bedienung::tippeDatum(fenster.datum(), u"15.03.2031"_s);
        QTest::keyClick(fenster.datum(), Qt::Key_Return);
        // Exactly one error is shown. A deleted client disappears from the list. With a read-only
        // database, both the stored and the shown date stay at 1 March 2027.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        if (geloescht) {
            QVERIFY2(messages.texts[0].contains(u"gelöscht"_s), qPrintable(messages.texts[0]));
            QCOMPARE(Bedienung::zeileMit(fenster.klienten(), u"klient_id"_s, 1), -1);
        } else {
            QVERIFY2(messages.texts[0].contains(u"schreibgeschützt"_s), qPrintable(messages.texts[0]));
            QCOMPARE(gespeichertesDatum(1), u"2027-03-01 00:00:00"_s);
            QCOMPARE(fenster.datum()->date(), QDate(2027, 3, 1));
        }

        // Moving between clients afterwards must not repeat the message.
        fenster.klientWaehlen(2);
        fenster.klientWaehlen(4);
        QCOMPARE(fenster.datum()->date(), QDate::currentDate());
        fenster.klientWaehlen(2);
        QCOMPARE(messages.texts.size(), 1);
        if (!geloescht) {
            fenster.klientWaehlen(1);
            QCOMPARE(fenster.datum()->date(), QDate(2027, 3, 1));
            // Lifted before the next save so it can succeed.
            schreibgeschuetzt(false);
        }
        // The next date goes to the client shown.
        fenster.klientWaehlen(4);
        // The next save must reach client 4, the client shown.
        Bedienung::tippeDatum(fenster.datum(), u"01.02.2030"_s);
        QTest::keyClick(fenster.datum(), Qt::Key_Return);
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(gespeichertesDatum(4), u"2030-02-01 00:00:00"_s);
    }

    // The date is written only where it still stands as the window read it;
    // a change of another field of the client merges.
    void dateChangedAtAnotherWorkstation_isNotOverwritten_data()
    {
        // "abgelehnt" marks the row where the save must be refused.
        QTest::addColumn<QString>("anderswo");
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("same date changed") << u"update tbl_klienten_stamm set klient_naechste_eval_ueberpruefung_am = "
                                              "'2028-01-01 00:00:00' where klient_id = 1"_s
                                           << true;
        QTest::newRow("other field changed") << u"update tbl_klienten_stamm set klient_vorname = 'Hede', "
                                                "klient_geaendert_von = 3 where klient_id = 1"_s
                                             << false;
    }

    void dateChangedAtAnotherWorkstation_isNotOverwritten()
    {
        QFETCH(QString, anderswo);
        QFETCH(bool, abgelehnt);
        RecordingMessages messages;
        PlanFenster fenster(*db);
        Arbeitsplatz anderer(*db);
        // The other workstation changes client 1 after the window has read it and before the date
        // is typed.
        TestDatabases::run(anderer.care, anderswo);

        Bedienung::tippeDatum(fenster.datum(), u"15.03.2031"_s);
        QTest::keyClick(fenster.datum(), Qt::Key_Return);
        // When the same date was changed elsewhere, one message is shown and the other
        // workstation's 1 January 2028 stays stored and is displayed. A change to another field
        // merges: the new date and the other first name are both stored.
        if (abgelehnt) {
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(messages.texts[0].contains(u"anderen Benutzer"_s) && messages.texts[0].contains(u"geändert"_s),
                     qPrintable(messages.texts[0]));
            QCOMPARE(gespeichertesDatum(1), u"2028-01-01 00:00:00"_s);
            QCOMPARE(fenster.datum()->date(), QDate(2028, 1, 1));
        } else {
            QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
            QCOMPARE(gespeichertesDatum(1), u"2031-03-15 00:00:00"_s);
            QCOMPARE(TestDatabases::scalar(*db->care, u"select klient_vorname from tbl_klienten_stamm where klient_id = 1"_s)
                         .toString(),
                     u"Hede"_s);
        }
        // Moving away and back raises no further message.
        fenster.klientWaehlen(2);
        fenster.klientWaehlen(1);
        QCOMPARE(messages.texts.size(), abgelehnt ? 1 : 0);
    }
};

QTEST_MAIN(tst_PlanEingaben)
#include "tst_planeingaben.moc"
