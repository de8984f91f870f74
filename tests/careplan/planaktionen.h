#pragma once

#include "Eintragbearbeitenfrm.h"
#include "planfenster.h"
#include "scripteddialogs.h"

#include <QSqlRecord>

// What the tests of the plan changes share: the window's messages, what a
// care worker does with one kind of entry, and what the databases hold.
namespace PlanAktionen {

inline const QString keinProblem = QStringLiteral(
    "Es ist noch kein Problem zum Hinzufügen vorhanden!\n\nBitte erst eigene Formulierung(en) hinzufügen und erneut versuchen ...");
inline const QString problemDoppelt = QStringLiteral("Das ausgewählte Problem gibt es in der Liste für diesen Klienten schon!");
inline const QString leererEintrag = QStringLiteral(
    "Ein leerer Eintrag kann NICHT zur Liste hinzugefügt werden !?!\n\nBitte korrigieren und erneut versuchen ...");
inline const QString keineGruppe = QStringLiteral(
    "Es ist keine Aktivität ausgewählt!\n\nBitte erst eine Aktivität auswählen und erneut versuchen ...");
inline const QString eigeneUebernommen = QStringLiteral("Eigene Formulierung in den Katalog und in die Liste übernommen.");

// What a care worker does with one kind of entry in the window.
enum Aktion { Hinzufuegen, EigeneFormulierung, TextBearbeiten, Entfernen };

// A text that needs pages of its own in the database file.
inline const QString langerText = QStringLiteral("$ ") + QString(20000, u'x');

// A stored value as text; the server hands over a date-time, which is
// written as SQLite holds it.
inline QString storedText(const QVariant &value)
{
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                  : value.toString();
}

inline QStringList texts(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &arguments : spy)
        result << arguments.at(0).toString();
    return result;
}

// The entry editor saves text.
inline ScriptedDialogs::Step speichern(const QString &text)
{
    return [text](QDialog *dialog) {
        auto *editor = qobject_cast<TEintragBearbeitenForm *>(dialog);
        editor->EintragEdit->setText(text);
        editor->SpeichernBtn->click();
        return editor->result();
    };
}

// Whether each of the window's four lists shows exactly what the database holds.
inline void verifyListsMatchDatabase(const PlanFenster &fenster)
{
    for (Art art : {Problem, Ressource, Ziel, Massnahme})
        QCOMPARE(fenster.eintraege(art), fenster.gespeichert(art));
}

// Every row of the client lists and of the catalogue, to tell whether an
// operation left anything behind.
inline QStringList allRows(TestDatabases &db)
{
    QStringList result;
    const auto dump = [&result](DbConnection &connection, const QString &table) {
        QSqlQuery q(connection.database());
        if (!q.exec(QStringLiteral("select * from %1 order by 1").arg(table))) {
            result << q.lastError().text();
            return;
        }
        while (q.next()) {
            QStringList values{table};
            for (int c = 0; c < q.record().count(); ++c)
                values << q.value(c).toString();
            result << values.join(u'|');
        }
    };
    for (Art art : {Problem, Ressource, Ziel, Massnahme}) {
        dump(*db.care, eintragsArt(art).klientTabelle);
        dump(*db.catalogue, eintragsArt(art).katalogTabelle);
    }
    result.sort();
    return result;
}

// Makes the care database full or read-only, or lifts that again. A full
// file takes no further pages; the server's full disk is stood in for by
// refusing, with its SQLSTATE, the texts that need pages of their own.
inline void limitCareDatabase(TestDatabases &db, bool full, bool on)
{
    QSqlQuery q(db.care->database());
    const bool server = db.care->engine() == Dialect::Engine::PostgreSQL;
    if (full && server) {
        for (Art art : {Problem, Ressource, Ziel, Massnahme}) {
            const QString table = eintragsArt(art).klientTabelle;
            if (on)
                CarePlanFixture::refuseWrites(*db.care, QStringLiteral("insert or update"), table,
                                              QStringLiteral("length(new.%1) > 10000").arg(eintragsArt(art).text),
                                              QStringLiteral("53100"));
            else
                CarePlanFixture::allowWrites(*db.care, table);
        }
    } else if (full && on) {
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
        const int seiten = q.value(0).toInt();
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(seiten)));
    } else if (full) {
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
    } else if (server) {
        QVERIFY2(q.exec(QStringLiteral("set default_transaction_read_only = %1").arg(on ? QStringLiteral("on") : QStringLiteral("off"))),
                 qPrintable(q.lastError().text()));
    } else {
        QVERIFY(q.exec(QStringLiteral("PRAGMA query_only = %1").arg(on ? 1 : 0)));
    }
}

// Runs one operation on a kind as the window offers it: a click on the add
// button, the own formulation typed and its button clicked, the items of
// the list's pop-up menu (the entry editor saves the text, or is cancelled
// for a null text).
inline void perform(PlanFenster &fenster, Aktion aktion, Art art, const QString &eingabe, ScriptedDialogs &dialogs)
{
    switch (aktion) {
    case Hinzufuegen:
        fenster.hinzufuegen(art);
        break;
    case EigeneFormulierung:
        fenster.eigeneFormulierung(art, eingabe);
        break;
    case TextBearbeiten:
        if (!eingabe.isNull())
            dialogs.steps << speichern(eingabe);
        fenster.textBearbeiten(art);
        break;
    case Entfernen:
        fenster.entfernen(art);
        break;
    }
}

} // namespace PlanAktionen
