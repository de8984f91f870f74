/*
 * Qt Test suite that checks that every change to a client's care plan, evaluations or
 * next-evaluation date writes matching rows to tbl_planverlauf, and that a failing change stores
 * neither its entries nor any row. Each test gets a fresh CarePlanFixture and a login as employee
 * 42 in init. It drives a window through PlanFenster, PlanAktionen::perform or the evaluations
 * form. It then reads the history back through verlauf() as pipe-joined strings and compares them
 * with rows built by zeile(). Failures are forced by dropping tbl_planverlauf or by refusing
 * inserts, and an allRows snapshot taken before the action must equal the one taken after.
 */
#include "Klientenevaluationenfrm.h"
#include "Sitzung.h"
#include "planaktionen.h"
#include "recordingmessages.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using namespace PlanAktionen;

namespace {

// The employee the tests log in as; every history row names him.
constexpr qint32 pflegekraft = 42;

// Catalogue evaluations of "Sich pflegen".
const QString evaluationen = u"INSERT INTO tbl_evaluationen (eval_id, eval_aktivitaet, eval_bezeichnung) VALUES "
                             "(1, 4, '$ trinkt zu wenig.'), (2, 4, 'Haut ist intakt.')"_s;

// Stands for the catalogue key that an own formulation received.
const QString neuerSchluessel = u"<neu>"_s;

// Turns a SQL null into "-" so expected rows can spell out missing values; an empty non-null
// string stays empty and so differs from null.
QString feld(const QVariant &wert)
{
    return wert.isNull() ? u"-"_s : wert.toString();
}

} // namespace

// Every change of a client's plan leaves exactly its rows in the plan's
// history, written with the change: no change without its rows, no rows
// without the change.
class tst_PlanVerlauf : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init and destroyed in cleanup, so each test function and data row starts from the
    // same databases.
    std::unique_ptr<CarePlanFixture> fixture;
    // Points into fixture and is only valid between init and cleanup.
    TestDatabases *db = nullptr;
    // Lower bound for the history timestamps checked in verlauf(), taken once setup is done.
    QDateTime beginn;

    // The history rows after verlauf_id nachId, oldest first, as
    // "client|group|kind|catalogue id|position|action|old text|new text|employee";
    // a null reads "-".
    QStringList verlauf(qint64 nachId = 0)
    {
        QSqlQuery q(db->care->database());
        q.prepare(u"select verlauf_klient_id, verlauf_aktivitaeten_gruppe, verlauf_art, verlauf_katalog_id, verlauf_pos, "
                  "verlauf_aktion, verlauf_text_alt, verlauf_text_neu, verlauf_von, verlauf_am from tbl_planverlauf "
                  "where verlauf_id > ? order by verlauf_id"_s);
        q.addBindValue(nachId);
        // A failed query yields its error text as the only row, so an expected empty list cannot
        // match by accident; this is why verlauf() is not called once the table has been dropped.
        if (!q.exec())
            return {q.lastError().text()};
        QStringList zeilen;
        while (q.next()) {
            QStringList werte;
            // Only the first nine columns are compared as text; verlauf_am, column 9, cannot be
            // predicted and is range-checked below instead.
            for (int c = 0; c < 9; ++c)
                werte << feld(q.value(c));
            zeilen << werte.join(u'|');
            // Written now, to the second.
            const QDateTime am = q.value(9).toDateTime();
            // A timestamp outside [beginn − 1 s, now + 1 s] adds an extra line naming it, so the
            // comparison fails and shows the time; e.g. beginn 10:00:00 and a row at 09:59:58
            // fails.
            if (am < beginn.addSecs(-1) || am > QDateTime::currentDateTime().addSecs(1))
                zeilen << u"verlauf_am %1"_s.arg(am.toString(Qt::ISODate));
        }
        return zeilen;
    }
    qint64 letzteVerlaufId()
    {
        // coalesce gives 0 on an empty table, so verlauf(letzteVerlaufId()) always returns just
        // the rows written afterwards.
        return TestDatabases::scalar(*db->care, u"select coalesce(max(verlauf_id), 0) from tbl_planverlauf"_s).toLongLong();
    }
    // An expected row of client 1 by the logged-in employee.
    static QString zeile(qint64 gruppe, const QString &art, const QString &katalog, int pos, const QString &aktion,
                         const QString &alt, const QString &neu)
    {
        // Example: zeile(4, "Ziel", "1", 1, "hinzugefügt", "-", "X") gives
        // "1|4|Ziel|1|1|hinzugefügt|-|X|42"; the multi-argument arg calls fill consecutive
        // placeholders in one pass.
        return u"1|%1|%2|%3|%4|%5|%6|%7|%8"_s.arg(gruppe).arg(art, katalog).arg(pos).arg(aktion, alt, neu).arg(pflegekraft);
    }
    QString datumGespeichert(qint64 klient)
    {
        // The tests compare the result with text such as "2031-03-15 00:00:00".
        return storedText(TestDatabases::scalar(
            *db->care, u"select klient_naechste_eval_ueberpruefung_am from tbl_klienten_stamm where klient_id = %1"_s.arg(klient)));
    }

private slots:
    // Every test function runs once for each backend row added here.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        fixture = std::make_unique<CarePlanFixture>();
        db = &fixture->db;
        // Activity 4's two catalogue evaluations; evaluationChanges_writeTheirRows adds them by
        // eval_id 1 and 2.
        TestDatabases::run(*db->catalogue, evaluationen);
        TestDatabases::followKeys(*db->catalogue, {u"tbl_evaluationen"_s});
        // Every history row must name this employee in verlauf_von, as zeile() and the date test
        // assume.
        Sitzung::anmelden(Benutzer{pflegekraft, u"mschulz"_s, Rolle::Pflege});
        beginn = QDateTime::currentDateTime();
    }

    void cleanup()
    {
        // Logs out before the fixture is destroyed, so no session outlives its databases.
        Sitzung::abmelden();
        fixture.reset();
    }

    // One change in the care-planning window on client 1: in group gruppe,
    // with formulation (0: the first of the pick list) or row zeile (-1:
    // none) chosen first.
    void carePlanChange_writesExactlyItsRows_data()
    {
        // aktion and art are stored as int and cast back to Aktion and Art in the test.
        QTest::addColumn<int>("aktion");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("formulierung");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QStringList>("erwartet");

        const QString hinzu = u"hinzugefügt"_s;
        // Formulation 9 of group 4 brings nothing else, so one row at position 4.
        QTest::newRow("problem without standards")
            << int(Hinzufuegen) << int(Problem) << 4 << 9 << -1 << QString() << QString()
            << QStringList{zeile(4, u"Problem"_s, u"9"_s, 4, hinzu, u"-"_s, u"Frau Lindner braucht Hilfe beim Duschen."_s)};
        // Problem 2 of group 1 adds its goals and measures too, each with its own row and its own
        // position within its kind.
        QTest::newRow("problem with its standards, one row each")
            << int(Hinzufuegen) << int(Problem) << 1 << 2 << -1 << QString() << QString()
            << QStringList{zeile(1, u"Problem"_s, u"2"_s, 2, hinzu, u"-"_s, u"Hörgerät wird nicht getragen."_s),
                           zeile(1, u"Ziel"_s, u"1"_s, 1, hinzu, u"-"_s, u"Frau Lindner trägt das Hörgerät tagsüber."_s),
                           zeile(1, u"Ziel"_s, u"2"_s, 2, hinzu, u"-"_s, u"Verständigung ist gesichert."_s),
                           zeile(1, u"Ziel"_s, u"7"_s, 3, hinzu, u"-"_s, u"Haut ist sauber und intakt."_s),
                           zeile(1, u"Maßnahme"_s, u"2"_s, 1, hinzu, u"-"_s, u"Langsam und deutlich mit Frau Lindner sprechen."_s),
                           zeile(1, u"Maßnahme"_s, u"7"_s, 2, hinzu, u"-"_s, u"Rücken waschen."_s)};
        QTest::newRow("resource")
            << int(Hinzufuegen) << int(Ressource) << 4 << 0 << -1 << QString() << QString()
            << QStringList{zeile(4, u"Ressource"_s, u"7"_s, 1, hinzu, u"-"_s, u"Frau Lindner wäscht das Gesicht selbst."_s)};
        QTest::newRow("measure")
            << int(Hinzufuegen) << int(Massnahme) << 4 << 0 << -1 << QString() << QString()
            << QStringList{zeile(4, u"Maßnahme"_s, u"7"_s, 1, hinzu, u"-"_s, u"Rücken waschen."_s)};
        // The "$" in the input becomes the client's name in the stored text; the catalogue key is
        // only known after the insert, so neuerSchluessel is swapped for it in the test.
        QTest::newRow("own goal, as the client's copy says it")
            << int(EigeneFormulierung) << int(Ziel) << 4 << 0 << -1 << u"$ bleibt sauber."_s << eigeneUebernommen
            << QStringList{zeile(4, u"Ziel"_s, neuerSchluessel, 2, hinzu, u"-"_s, u"Frau Lindner bleibt sauber."_s)};
        // A removal keeps the old text and has null as new text; row 1 is the problem at position
        // 3.
        QTest::newRow("removed problem, as it stood")
            << int(Entfernen) << int(Problem) << 4 << 0 << 1 << QString() << u"Problem aus der Liste entfernt."_s
            << QStringList{zeile(4, u"Problem"_s, u"8"_s, 3, u"entfernt"_s, u"Haut ist trocken."_s, u"-"_s)};
        QTest::newRow("reworded problem, old and new text")
            << int(TextBearbeiten) << int(Problem) << 4 << 0 << 0 << u"$ kann den Rücken nicht allein waschen."_s
            << u"Problemtext geändert."_s
            << QStringList{zeile(4, u"Problem"_s, u"7"_s, 1, u"geändert"_s, u"Frau Lindner kann den Rücken nicht waschen."_s,
                                 u"Frau Lindner kann den Rücken nicht allein waschen."_s)};
        // Rewording with an unchanged text reports a status message but writes no row.
        QTest::newRow("reworded goal kept its text")
            << int(TextBearbeiten) << int(Ziel) << 4 << 0 << 0 << u"Haut ist sauber und intakt."_s << u"Zieltext geändert."_s
            << QStringList();
        // An empty input stands for the dialog being cancelled: no message and no row.
        QTest::newRow("reword cancelled")
            << int(TextBearbeiten) << int(Ziel) << 4 << 0 << 0 << QString() << QString() << QStringList();
        // Formulation 7 is already on client 1's list in group 4, so the add is refused with
        // problemDoppelt.
        QTest::newRow("refused: duplicate problem")
            << int(Hinzufuegen) << int(Problem) << 4 << 7 << -1 << QString() << problemDoppelt << QStringList();
        QTest::newRow("refused: empty own formulation")
            << int(EigeneFormulierung) << int(Ressource) << 4 << 0 << -1 << QString() << leererEintrag << QStringList();
    }

    void carePlanChange_writesExactlyItsRows()
    {
        QFETCH(int, aktion);
        QFETCH(int, art);
        QFETCH(int, gruppe);
        QFETCH(int, formulierung);
        QFETCH(int, zeile);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        QFETCH(QStringList, erwartet);
        const Art kind = Art(art);

        RecordingMessages messages;
        ScriptedDialogs dialogs;
        PlanFenster fenster(*db);
        QSignalSpy status(fenster.form.get(), &TKlientenVandrelForm::Statusmeldung);
        if (gruppe != fenster.gruppe())
            fenster.gruppeWaehlen(gruppe);
        if (formulierung > 0)
            fenster.formulierungWaehlen(kind, formulierung);
        if (zeile >= 0)
            fenster.zeileWaehlen(kind, zeile);
        const QStringList vorher = allRows(*db);
        PlanAktionen::perform(fenster, Aktion(aktion), kind, eingabe, dialogs);

        // A row counts as refused when it expects no rows and a message that does not end in
        // "geändert."; "reworded goal kept its text" has no rows but "Zieltext geändert.", so it
        // is checked as a status message instead.
        const bool abgelehnt = erwartet.isEmpty() && !meldung.isEmpty() && !meldung.endsWith(u"geändert."_s);
        if (abgelehnt) {
            // A refusal shows exactly its message box and leaves every table unchanged.
            QCOMPARE(messages.texts, QStringList{meldung});
            QCOMPARE(allRows(*db), vorher);
        } else {
            // Successful changes show no message box; their message, if any, is the last one sent
            // through Statusmeldung.
            QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
            if (!meldung.isEmpty())
                QCOMPARE(texts(status).last(), meldung);
        }
        // The highest key of the kind's catalogue table is taken as the key of a newly created own
        // formulation; rows without neuerSchluessel are unchanged by the replacement.
        const QString schluessel =
            TestDatabases::scalar(*db->catalogue, u"select max(%1) from %2"_s.arg(eintragsArt(kind).katalogKey,
                                                                                  eintragsArt(kind).katalogTabelle)).toString();
        erwartet.replaceInStrings(neuerSchluessel, schluessel);
        QCOMPARE(verlauf(), erwartet);
        verifyListsMatchDatabase(fenster);
    }

    // A change that fails part-way, or whose history row cannot be written,
    // stores nothing: neither the entries nor any history row.
    void failedChange_storesNeitherEntriesNorRows_data()
    {
        QTest::addColumn<int>("aktion");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("ohneVerlauf");   // the history table is gone, else the measures refuse

        // The problem-with-standards case runs in both failure modes; the others only without the
        // history table.
        for (const bool ohneVerlauf : {true, false}) {
            const char *wie = ohneVerlauf ? "no history table" : "a measure refused";
            QTest::addRow("%s: problem with standards", wie)
                << int(Hinzufuegen) << int(Problem) << 1 << -1 << QString() << ohneVerlauf;
        }
        QTest::newRow("no history table: resource") << int(Hinzufuegen) << int(Ressource) << 4 << -1 << QString() << true;
        QTest::newRow("no history table: own measure")
            << int(EigeneFormulierung) << int(Massnahme) << 4 << -1 << u"Füße eincremen."_s << true;
        QTest::newRow("no history table: removal") << int(Entfernen) << int(Problem) << 4 << 1 << QString() << true;
        QTest::newRow("no history table: reword")
            << int(TextBearbeiten) << int(Problem) << 4 << 0 << u"Anders gesagt."_s << true;
    }

    void failedChange_storesNeitherEntriesNorRows()
    {
        QFETCH(int, aktion);
        QFETCH(int, art);
        QFETCH(int, gruppe);
        QFETCH(int, zeile);
        QFETCH(QString, eingabe);
        QFETCH(bool, ohneVerlauf);
        const Art kind = Art(art);

        RecordingMessages messages;
        ScriptedDialogs dialogs;
        PlanFenster fenster(*db);
        if (gruppe != fenster.gruppe())
            fenster.gruppeWaehlen(gruppe);
        // Problem 2 brings goals and measures.
        if (kind == Problem && gruppe == 1)
            fenster.formulierungWaehlen(kind, 2);
        if (zeile >= 0)
            fenster.zeileWaehlen(kind, zeile);
        // Either the history table is removed, or every insert into the client's measure table is
        // refused, so a problem that brings measures cannot finish.
        if (ohneVerlauf)
            TestDatabases::run(*db->care, u"drop table tbl_planverlauf"_s);
        else
            CarePlanFixture::refuseWrites(*db->care, u"insert"_s, eintragsArt(Massnahme).klientTabelle, u"1 = 1"_s);
        const QStringList vorher = allRows(*db);
        PlanAktionen::perform(fenster, Aktion(aktion), kind, eingabe, dialogs);

        // Exactly one message box per failure; without the table it must name the history
        // ("Verlauf").
        QCOMPARE(messages.texts.size(), 1);
        if (ohneVerlauf)
            QVERIFY2(messages.texts[0].contains(u"Verlauf"_s), qPrintable(messages.texts[0]));
        QCOMPARE(allRows(*db), vorher);
        // The history is only read while its table exists, since otherwise verlauf() returns the
        // query error.
        if (!ohneVerlauf)
            QCOMPARE(verlauf(), QStringList());
        verifyListsMatchDatabase(fenster);
    }

    // The evaluations window's changes, one after the other.
    void evaluationChanges_writeTheirRows()
    {
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        // Opens the evaluations for client 1 with both the care and the catalogue database.
        TKlientenEvaluationenForm form(db->care.get(), db->catalogue.get(), 1);
        form.KlientAnzeigen(1, u"Frau Lindner"_s, u"Frau Hedwig Lindner"_s);
        form.show();
        auto *auswahl = Bedienung::teil<DbLookupCombo>(&form, u"EvaluationenCombo"_s);
        auto *liste = Bedienung::teil<DbGrid>(&form, u"EvaluationenGrid"_s);
        // Selects the catalogue row with the given eval_id in the combo and presses the add
        // button, as a user would.
        const auto hinzufuegen = [&](qint64 evalId) {
            Bedienung::waehle(auswahl, Bedienung::zeileMitSchluessel(auswahl, u"eval_id"_s, evalId));
            QTest::mouseClick(Bedienung::teil<QPushButton>(&form, u"EvaluationHinzufuegenBtn"_s), Qt::LeftButton);
        };
        const QString ev = u"Evaluation"_s;

        hinzufuegen(1);
        QCOMPARE(verlauf(), QStringList{zeile(4, ev, u"1"_s, 1, u"hinzugefügt"_s, u"-"_s, u"Frau Lindner trinkt zu wenig."_s)});
        // Later checks read only rows after this id, so each step is compared on its own.
        qint64 bisher = letzteVerlaufId();

        // A duplicate is refused and writes nothing.
        hinzufuegen(1);
        // The duplicate produces one message box and no history row.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(verlauf(bisher), QStringList());

        Bedienung::tippe(Bedienung::teil<QLineEdit>(&form, u"EvaluationNeuEdit"_s), u"$ isst wieder."_s);
        QTest::mouseClick(Bedienung::teil<QPushButton>(&form, u"EvaluationNeuBtn"_s), Qt::LeftButton);
        // The own evaluation's catalogue key is read back as the highest eval_id, since it was
        // just inserted.
        const QString neu = TestDatabases::scalar(*db->catalogue, u"select max(eval_id) from tbl_evaluationen"_s).toString();
        QCOMPARE(verlauf(bisher), QStringList{zeile(4, ev, neu, 2, u"hinzugefügt"_s, u"-"_s, u"Frau Lindner isst wieder."_s)});
        bisher = letzteVerlaufId();

        Bedienung::klickeZeile(liste, 0);
        // The dialog answer is queued before the menu item, because the edit dialog opens while
        // the menu action runs.
        dialogs.steps << speichern(u"$ trinkt genug."_s);
        Bedienung::menuepunkt(liste, u"Evaluationstext bearbeiten"_s);
        QCOMPARE(verlauf(bisher), QStringList{zeile(4, ev, u"1"_s, 1, u"geändert"_s, u"Frau Lindner trinkt zu wenig."_s,
                                                    u"Frau Lindner trinkt genug."_s)});
        bisher = letzteVerlaufId();

        Bedienung::klickeZeile(liste, 1);
        // Row 1 is the own evaluation at position 2; the removal adds no message box, so the count
        // stays at 1.
        Bedienung::menuepunkt(liste, u"Evaluation aus Liste entfernen"_s);
        QCOMPARE(verlauf(bisher), QStringList{zeile(4, ev, neu, 2, u"entfernt"_s, u"Frau Lindner isst wieder."_s, u"-"_s)});
        QCOMPARE(messages.texts.size(), 1);

        // Without its history row the evaluation is not added.
        TestDatabases::run(*db->care, u"drop table tbl_planverlauf"_s);
        // Without the history table the add fails with a second message and no client evaluation
        // is stored.
        hinzufuegen(2);
        QCOMPARE(messages.texts.size(), 2);
        QCOMPARE(TestDatabases::scalar(*db->care, u"select count(*) from tbl_klienten_evaluationen where klienteval_eval_id = 2"_s).toInt(), 0);
    }

    // The next-evaluation date: old and new date as "dd.MM.yyyy", an empty
    // old date as null; no group, no catalogue entry.
    void evaluationDate_writesItsRowWithTheDate_data()
    {
        QTest::addColumn<qint64>("klient");
        QTest::addColumn<QString>("alt");
        // Client 1 already has 01.03.2027 stored; client 4 has no date, so its old value is null
        // and reads "-".
        QTest::newRow("date replaced") << qint64(1) << u"01.03.2027"_s;
        QTest::newRow("first date") << qint64(4) << u"-"_s;
    }

    void evaluationDate_writesItsRowWithTheDate()
    {
        QFETCH(qint64, klient);
        QFETCH(QString, alt);
        RecordingMessages messages;
        PlanFenster fenster(*db);
        fenster.klientWaehlen(klient);
        Bedienung::tippeDatum(fenster.datum(), u"15.03.2031"_s);
        QTest::keyClick(fenster.datum(), Qt::Key_Return);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(u'\n')));
        QCOMPARE(datumGespeichert(klient), u"2031-03-15 00:00:00"_s);
        // The date row carries no group and no catalogue key, position 0, and both dates as
        // dd.MM.yyyy.
        QCOMPARE(verlauf(), QStringList{u"%1|-|Evaluationsdatum|-|0|geändert|%2|15.03.2031|%3"_s.arg(klient).arg(alt).arg(pflegekraft)});
    }

    void evaluationDate_withoutItsRowIsNotStored()
    {
        RecordingMessages messages;
        PlanFenster fenster(*db);
        fenster.klientWaehlen(1);
        TestDatabases::run(*db->care, u"drop table tbl_planverlauf"_s);
        Bedienung::tippeDatum(fenster.datum(), u"15.03.2031"_s);
        QTest::keyClick(fenster.datum(), Qt::Key_Return);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains(u"Verlauf"_s), qPrintable(messages.texts[0]));
        // The failed write leaves the stored date at its earlier value.
        QCOMPARE(datumGespeichert(1), u"2027-03-01 00:00:00"_s);
        // The window shows the stored date again, and moving to another
        // client writes nothing.
        QCOMPARE(fenster.datum()->date(), QDate(2027, 3, 1));
        // Switching clients must not retry the failed save: the date and the message count stay
        // the same.
        fenster.klientWaehlen(4);
        QCOMPARE(datumGespeichert(1), u"2027-03-01 00:00:00"_s);
        QCOMPARE(messages.texts.size(), 1);
    }
};

// Builds the test executable's main for tst_PlanVerlauf; the moc include supplies its meta-object
// code.
QTEST_MAIN(tst_PlanVerlauf)
#include "tst_planverlauf.moc"
