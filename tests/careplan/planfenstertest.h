#pragma once

#include "planaktionen.h"

#include <memory>

// What the tests of plan changes through the care-planning window share:
// fresh databases per test, the shown window, and the steps and checks they
// take on it. A test class derives from it and calls anlegen() in init()
// and abbauen() in cleanup().
class PlanFensterTest : public QObject
{
protected:
    std::unique_ptr<CarePlanFixture> fixture;
    TestDatabases *db = nullptr;
    std::unique_ptr<PlanFenster> form;
    qint32 benutzer = 7;

    void anlegen()
    {
        fixture = std::make_unique<CarePlanFixture>();
        db = &fixture->db;
    }

    void abbauen()
    {
        form.reset();
        QCOMPARE(EintragBearbeitenForm, nullptr);
        fixture.reset();
    }

    void openWindow()
    {
        form = std::make_unique<PlanFenster>(*db, [this] { return benutzer; });
    }

    void selectClient(int id) { form->klientWaehlen(id); }
    void selectGroup(int id) { form->gruppeWaehlen(id); }
    void selectCategory(int id) { form->kategorieWaehlen(id); }

    QStringList entries(Art art) { return form->eintraege(art); }
    QStringList positions(Art art) { return form->positionen(art); }
    QVariant stored(const QString &sql, DbConnection *connection = nullptr)
    {
        return TestDatabases::scalar(connection ? *connection : *db->care, sql);
    }
    void verifyListsMatchDatabase() { PlanAktionen::verifyListsMatchDatabase(*form); }
    QStringList allRows() { return PlanAktionen::allRows(*db); }
    void perform(PlanAktionen::Aktion aktion, Art art, const QString &eingabe, ScriptedDialogs &dialogs)
    {
        PlanAktionen::perform(*form, aktion, art, eingabe, dialogs);
    }
};
