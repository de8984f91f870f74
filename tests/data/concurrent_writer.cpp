// Writes into a care database as another copy of the program would:
//   concurrent_writer LOCATION NAME COUNT            appends COUNT clients named NAME-1 ... NAME-COUNT
//   concurrent_writer LOCATION NUMBER COUNT plan CATALOGUE
//                                                    COUNT additions through the program's own plan
//                                                    changes, of every kind in turn, each at the next
//                                                    position of one of a few shared client lists
//   concurrent_writer LOCATION NUMBER COUNT standards CATALOGUE
//                                                    COUNT problems through the program's own plan
//                                                    changes, each for a client of its own, with their
//                                                    standard goals and measures
// After each plan change the writer prints its count on a line of its own;
// "plan" ends with a line "ergebnis GESPEICHERT FEHLER LAENGSTE-WARTEZEIT-MS".
#include "Planaenderungen.h"
#include "dataset.h"
#include "dbconnection.h"
#include "exception.h"
#include "transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Clients and activity groups that every writer of "plan" shares, so that
// they append to the same lists at once.
constexpr int sharedClients = 5;
constexpr int sharedGroups = 2;

void writeClients(DbConnection &connection, const QString &name, int count)
{
    Dataset clients(&connection);
    clients.setSql(u"select * from tbl_klienten_stamm where klient_id < 0"_s);
    clients.open();
    for (int i = 1; i <= count; ++i) {
        clients.append();
        clients.setValue(u"klient_name"_s, u"%1-%2"_s.arg(name).arg(i));
        clients.post();
        // Each copy also reads what the others wrote meanwhile.
        if (i % 25 == 0)
            clients.reopen();
    }
}

void progress(int done)
{
    std::printf("%d\n", done);
    std::fflush(stdout);
}

// The i-th addition goes to client 1 + i % 5; kinds and groups change so
// that every client's every list of both groups gets entries.
Art kindOf(int i)
{
    return Art((i / sharedClients) % 5);
}

qint64 groupOf(int i)
{
    return 1 + (i / (sharedClients * 5)) % sharedGroups;
}

// The writer's own catalogue formulations, one per addition, of the kind the
// addition adds: as own formulations stored earlier by some workstation.
QList<qint64> fillCatalogue(DbConnection &catalogue, int writer, int count)
{
    std::vector<std::unique_ptr<Dataset>> rows;
    for (int kind = 0; kind < 5; ++kind) {
        const EintragsArt &names = eintragsArt(Art(kind));
        rows.push_back(std::make_unique<Dataset>(&catalogue));
        rows.back()->setSql(u"select * from %1 where %2 = 0"_s.arg(names.katalogTabelle, names.katalogKey));
        rows.back()->open();
    }
    QList<qint64> keys;
    Transaction transaction(catalogue);
    for (int i = 1; i <= count; ++i) {
        const EintragsArt &names = eintragsArt(kindOf(i));
        Dataset &row = *rows[size_t(kindOf(i))];
        row.append();
        row.setValue(names.katalogKategorie, kindOf(i) == Evaluation ? groupOf(i) : 1);
        row.setValue(names.katalogText, u"$ Formulierung %1 von Schreiber %2"_s.arg(i).arg(writer));
        row.post();
        keys << row.asInteger(names.katalogKey);
    }
    transaction.commit();
    return keys;
}

void writePlan(DbConnection &care, DbConnection &catalogue, int writer, int count)
{
    const QList<qint64> formulations = fillCatalogue(catalogue, writer, count);
    PlanAenderungen plan(&care, &catalogue, u"$NAME"_s);
    int stored = 0;
    int errors = 0;
    double worstWait = 0;
    for (int i = 1; i <= count; ++i) {
        const qint64 client = 1 + i % sharedClients;
        plan.setKlient(client, u"Klient %1"_s.arg(client));
        plan.setAktivitaet(groupOf(i));
        QElapsedTimer wait;
        wait.start();
        const PlanErgebnis result = plan.hinzufuegen(kindOf(i), formulations[i - 1]);
        worstWait = std::max(worstWait, double(wait.nsecsElapsed()) / 1e6);
        if (result.erfolgreich()) {
            ++stored;
        } else {
            ++errors;
            QTextStream(stderr) << u"Schreiber %1, Eintrag %2: "_s.arg(writer).arg(i) << result.meldung << '\n';
        }
        progress(i);
    }
    std::printf("ergebnis %d %d %.0f\n", stored, errors, worstWait);
    std::fflush(stdout);
}

void writeProblemsWithStandards(DbConnection &care, DbConnection &catalogue, int writer, int count)
{
    Dataset standardProblems(&care);
    standardProblems.setSql(u"select * from tbl_standard_probleme order by standardprob_problem_id"_s);
    standardProblems.open();
    if (standardProblems.isEmpty())
        throw Exception(u"Die Datenbank hat keine Standardprobleme."_s);
    PlanAenderungen plan(&care, &catalogue, u"$NAME"_s);
    plan.setAktivitaet(1);
    for (int i = 1; i <= count; ++i) {
        standardProblems.setCurrentRow((i - 1) % standardProblems.recordCount());
        const qint64 client = qint64(writer) * 100000 + i;
        plan.setKlient(client, u"Klient %1"_s.arg(client));
        const PlanErgebnis result = plan.hinzufuegen(Problem, standardProblems.asInteger(u"standardprob_problem_id"_s));
        if (!result.erfolgreich())
            throw Exception(result.meldung);
        progress(i);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 6)
        return 2;
    const QString mode = args.value(4);
    try {
        DbConnection care;
        care.open(args.at(1));
        const int count = args.at(3).toInt();
        if (mode.isEmpty()) {
            writeClients(care, args.at(2), count);
            return 0;
        }
        DbConnection catalogue;
        catalogue.open(args.at(5));
        if (mode == u"plan")
            writePlan(care, catalogue, args.at(2).toInt(), count);
        else if (mode == u"standards")
            writeProblemsWithStandards(care, catalogue, args.at(2).toInt(), count);
        else
            return 2;
    } catch (const Exception &e) {
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    }
    return 0;
}
