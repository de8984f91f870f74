// Times the care-planning window on a large care database against plain QtSql
// doing the same database work on the same connections; median of 5 samples each.
// A "-shown" line times the same operation until the window has laid out and
// painted it, against the same raw work: what a care worker waits for.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_careplan [CLIENTS] [--server postgresql://USER@HOST:PORT/DB]
// (default 100000 clients, in files; with --server on a new database of that server, see BenchDatabases)
#include "Datenmodulfrm.h"
#include "benchsupport.h"
#include "Klientenvandrelfrm.h"
#include "databasecreator.h"
#include "dataset.h"
#include "dbconnection.h"
#include "dbgrid.h"
#include "dblookupcombo.h"
#include "exception.h"
#include "messages.h"
#include "transaction.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every operation is timed this often, alternating with its raw twin; the
// median is printed.
constexpr int samples = 5;
// Number of client rows the list is made tall enough to show. The same figure is checked against
// the rows actually in view after the window opens, and it bounds the rows used by change-client,
// repaint-clients and add-problem.
constexpr int clientRowsShown = 40;
// One repaint of the client list is too short to time alone.
constexpr int repaintsPerSample = 20;
// Total catalogue formulations written by fillCatalogue. They are dealt round-robin over the four
// kinds, so each of problems, resources, goals and measures gets 5000 of them.
constexpr int formulationCount = 20000;
// Must equal the five goals and the five measures that fillCatalogue links to the standard
// problem. The expected row count of add-problem is computed from it.
constexpr int standardsPerKind = 5;
// Part of a rare surname: one client in 250 carries one of the names below,
// so the search finds a few hundred among 100000 clients.
const QString searchText = u"bröck"_s;

// Keeps the raw reads from being dropped by the optimiser.
volatile qint64 sink = 0;

// A refusal of the window becomes visible on stderr and the run goes on.
class StderrMessages : public MessageHandler
{
public:
    // Prints each message on one line. The kind is shown as "Fehler" for errors and "Information"
    // otherwise, and a non-empty title follows after a comma.
    void show(QWidget *, Kind kind, const QString &title, const QString &text) override
    {
        // qUtf8Printable of the temporary built from ", " and the title is only used inside this
        // call, so the pointer it yields is still valid while fprintf runs.
        std::fprintf(stderr, "Meldung (%s%s): %s\n", kind == Kind::Error ? "Fehler" : "Information",
                     title.isEmpty() ? "" : qUtf8Printable(u", "_s + title), qUtf8Printable(text));
    }
    // Each question the window asks is logged and answered as if the user had cancelled it.
    bool confirm(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "Frage, mit Abbrechen beantwortet: %s\n", qUtf8Printable(text));
        // Returning false means the window never goes ahead with a step that needs confirmation,
        // so the run never blocks on a dialog.
        return false;
    }
};

// A value of /proc/self/status in MiB ("VmHWM", "VmRSS").
double statusMiB(const QByteArray &key)
{
    // statusKiB gives the value in KiB, and dividing by 1024.0 turns it into MiB. For example,
    // 524288 kB becomes 512.0 MiB.
    return statusKiB(key) / 1024.0;
}

// Lets the window lay out and paint what it has to, as it would before the
// user sees the result.
void settle()
{
    // The first pass handles pending events. Events posted while it ran are then delivered, and a
    // last pass handles whatever those delivered events queued in turn.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}


// Runs the statement with its bound values and reads every value of every
// row, as a list that shows the rows needs them. Returns the first row's
// value of column, when one is named.
QVariant readAll(QSqlQuery &query, const QString &column = {})
{
    // The caller binds the values before this call, so the statement runs with them.
    execute(query);
    const QSqlRecord record = query.record();
    const int columns = record.count();
    // wanted is -1 when no column is named or when the record has no column of that name. In that
    // case first stays an invalid QVariant and the caller gets nothing back.
    const int wanted = column.isEmpty() ? -1 : record.indexOf(column);
    QVariant first;
    qint64 values = 0;
    bool firstRow = true;
    // Every column of every row is fetched, as a list that displays the rows would fetch it, so
    // the time covers reading the values and not only running the statement.
    while (query.next()) {
        for (int c = 0; c < columns; ++c) {
            const QVariant v = query.value(c);
            // Null values are not counted. The count exists only to feed sink.
            values += v.isNull() ? 0 : 1;
            // Only the first row can set the returned value, and only in the named column.
            if (firstRow && c == wanted)
                first = v;
        }
        firstRow = false;
    }
    // Releases the result set so that the same prepared query can be run again in the next sample.
    query.finish();
    sink = sink + values;
    return first;
}

// Prepares the statement anew on each call, so preparing it is part of the measured time. It then
// binds the named values in the given order and reads all rows through the overload above.
QVariant readAll(DbConnection &connection, const QString &sql, const QList<std::pair<QString, QVariant>> &values,
                 const QString &column = {})
{
    // prepared and execute are shared bench helpers. The result here is owned by query and
    // released when this function returns.
    const auto query = prepared(connection, sql);
    for (const auto &[name, value] : values)
        query->bindValue(name, value);
    return readAll(*query, column);
}

// Runs unprepared SQL and returns the first column of the first row. It throws when the statement
// fails or yields no row, and the message carries the driver's error text and the SQL.
QVariant scalar(DbConnection &connection, const QString &sql)
{
    QSqlQuery query(connection.database());
    // A statement that succeeds but returns no row is treated as an error too, so callers never
    // get a default value back from a count.
    if (!query.exec(sql) || !query.next())
        throw Exception(query.lastError().text() + u"\n"_s + sql);
    return query.value(0);
}

// The statements of the window, as it runs them.
const QString parameterSql = u"select * from tbl_parameter\nwhere\nparam_name = :param ;"_s;
// The statement texts, including their line breaks and spacing, are written as the window runs
// them, so that both sides send the same SQL to the database.
const QString abteilungenSql = u"select * from tbl_abteilungen \norder by abt_name ;"_s;
const QString aerzteSql =
    u"select * from tbl_aerzte_stamm \norder by arzt_stamm_name, arzt_stamm_vorname, arzt_stamm_plz, arzt_stamm_strasse\n"_s;
// All clients are read with no filter, so this list grows with the client count of the run.
const QString klientenSql =
    u"select * from tbl_klienten_stamm\norder by klient_abt , klient_name, klient_vorname, klient_geburtstag ;"_s;
// sucheSql is the filtered form of klientenSql with the same order. Callers bind :name with % on
// both sides of the search text.
const QString sucheSql = u"select * from tbl_klienten_stamm where\nklient_name like :name\norder by klient_abt , klient_name, klient_vorname, klient_geburtstag"_s;
// The categories of one activity group, in their sort order. Callers take the first row's
// kategorie_id as the category the window starts with.
const QString kategorienSql =
    u"select * from tbl_kategorien\nwhere\nkategorie_aktivitaeten_gruppen_id = :aktivitaet_id\norder by\nkategorie_sortierung ;"_s;
// Single-row look-ups by key, as the client list runs them for each shown row's department and
// family doctor.
const QString searchAbteilungSql = u"select * from tbl_abteilungen\nwhere abt_id = :id ;"_s;
const QString searchArztSql = u"select * from tbl_aerzte_stamm\nwhere arzt_stamm_id = :id ;"_s;
// The four pick lists of one category, in the order problem, resource, goal, measure.
// fillCatalogue, katalogTabellen and katalogPraefix use that same order, indexed by art.
const QStringList katalogSql = {
    u"select * from tbl_probleme\nwhere\nprob_kategorie = :kategorie_id\norder by\nprob_id ;"_s,
    u"select * from tbl_ressourcen\nwhere\nres_kategorie = :kategorie_id\norder by\nres_id ;"_s,
    u"select * from tbl_ziele\nwhere\nziel_kategorie = :kategorie_id\norder by\nziel_id ;"_s,
    u"select * from tbl_massnahmen\nwhere\nmas_kategorie = :kategorie_id\norder by\nmas_id ;"_s,
};
// The client's four plan lists in one activity group, in the same kind order as katalogSql and
// ordered by position. Each needs :klient_id and :aktivitaet.
const QStringList klientListenSql = {
    u"select * from tbl_klienten_probleme\nwhere\nklientprob_klient_id = :klient_id and\nklientprob_aktivitaeten_gruppe = :aktivitaet\norder by\nklientprob_problem_pos"_s,
    u"select * from tbl_klienten_ressourcen\nwhere\nklientres_klient_id = :klient_id and\nklientres_aktivitaeten_gruppe = :aktivitaet\norder by\nklientres_ressource_pos"_s,
    u"select * from tbl_klienten_ziele\nwhere\nklientziele_klient_id = :klient_id and\nklientziele_aktivitaeten_gruppe = :aktivitaet\norder by\nklientziele_ziel_pos"_s,
    u"select * from tbl_klienten_massnahmen\nwhere\nklientmas_klient_id = :klient_id and\nklientmas_aktivitaeten_gruppe = :aktivitaet\norder by\nklientmas_massnahme_pos"_s,
};

// The activity groups of the care model, in the window's order.
QString aktivitaetenSql(const QString &typ)
{
    // For a known model the model's own sort column both filters and orders the groups. For
    // example, typ "ATL" gives the column aktivitaet_atl_sortierung, so groups with 0 there are
    // left out.
    for (const QString &modell : {u"AEDL"_s, u"ATL"_s, u"GBD"_s})
        if (typ == modell) {
            const QString spalte = u"aktivitaet_"_s + modell.toLower() + u"_sortierung"_s;
            return u"select * from tbl_aktivitaeten_gruppen\nwhere\n"_s + spalte + u" <> 0\norder by\n"_s + spalte;
        }
    // Any other value, including an empty parameter, reads every group without a where or an order
    // by.
    return u"select * from tbl_aktivitaeten_gruppen ; "_s;
}

// Returns param_wert_1 of the first matching row, or an empty string when there is no row with
// that param_name.
QString parameter(DbConnection &care, const QString &name)
{
    const auto q = prepared(care, parameterSql);
    q->bindValue(u":param"_s, name);
    execute(*q);
    return q->next() ? q->value(u"param_wert_1"_s).toString() : QString();
}


// The surnames that make up most client names. Random draws combine them into double names, add a
// prefix or write them in capitals, as set in fillCare.
const QStringList nachnamen = {
    u"Müller"_s, u"Schmidt"_s, u"Schneider"_s, u"Fischer"_s, u"Weber"_s, u"Meyer"_s, u"Wagner"_s, u"Becker"_s,
    u"Schulz"_s, u"Hoffmann"_s, u"Schäfer"_s, u"Koch"_s, u"Bauer"_s, u"Richter"_s, u"Klein"_s, u"Wolf"_s,
    u"Schröder"_s, u"Neumann"_s, u"Schwarz"_s, u"Zimmermann"_s, u"Braun"_s, u"Krüger"_s, u"Hofmann"_s,
    u"Hartmann"_s, u"Lange"_s, u"Schmitt"_s, u"Werner"_s, u"Schmitz"_s, u"Krause"_s, u"Meier"_s, u"Lehmann"_s,
    u"Köhler"_s, u"Herrmann"_s, u"König"_s, u"Walter"_s, u"Mayer"_s, u"Huber"_s, u"Kaiser"_s, u"Fuchs"_s,
    u"Peters"_s, u"Scholz"_s, u"Möller"_s, u"Weiß"_s, u"Jung"_s, u"Hahn"_s, u"Schubert"_s, u"Vogel"_s,
    u"Friedrich"_s, u"Keller"_s, u"Günther"_s, u"Frank"_s, u"Berger"_s, u"Winkler"_s, u"Roth"_s, u"Beck"_s,
    u"Lorenz"_s, u"Baumann"_s, u"Franke"_s, u"Albrecht"_s, u"Schuster"_s, u"Böhm"_s, u"Winter"_s, u"Kraus"_s,
    u"Schumacher"_s, u"Krämer"_s, u"Vogt"_s, u"Stein"_s, u"Jäger"_s, u"Otto"_s, u"Sommer"_s, u"Groß"_s,
    u"Seidel"_s, u"Heinrich"_s, u"Brandt"_s, u"Haas"_s, u"Schreiber"_s, u"Graf"_s, u"Dietrich"_s, u"Ziegler"_s,
    u"Kühn"_s, u"Pohl"_s, u"Engel"_s, u"Horn"_s, u"Busch"_s, u"Bergmann"_s, u"Voigt"_s, u"Sauer"_s,
    u"Arnold"_s, u"Pfeiffer"_s, u"Lüdtke"_s, u"Özdemir"_s, u"Kowalski"_s, u"Nowak"_s, u"Dück"_s, u"Görtz"_s,
};
// Every name here contains the search text in some letter case. fillCare gives one of them to each
// client with i % 250 == 7, cycling through the four names.
const QStringList seltenNamen = {u"Bröcker"_s, u"BRÖCKELMANN"_s, u"Fürstenbröck"_s, u"bröckling"_s};
const QStringList namensVorsatz = {u"von"_s, u"van der"_s, u"de"_s, u"zur"_s};
// Both first-name lists hold 20 entries. fillCare indexes them with a fixed 20, both in [i % 20]
// and in bounded(20).
const QStringList vornamenFrau = {
    u"Anneliese"_s, u"Gertrud"_s, u"Käthe"_s, u"Bärbel"_s, u"Hannelore"_s, u"Ingeborg"_s, u"Ursula"_s,
    u"Renate"_s, u"Helga"_s, u"Elfriede"_s, u"Margot"_s, u"Irmgard"_s, u"Lieselotte"_s, u"Jutta"_s, u"Erika"_s,
    u"Gisela"_s, u"Christa"_s, u"Hildegard"_s, u"Marlies"_s, u"Dörte"_s,
};
const QStringList vornamenHerr = {
    u"Jürgen"_s, u"Günter"_s, u"Jörg"_s, u"Heinz"_s, u"Klaus"_s, u"Wolfgang"_s, u"Horst"_s, u"Manfred"_s,
    u"Dieter"_s, u"Werner"_s, u"Gerhard"_s, u"Hans-Jürgen"_s, u"Karl-Heinz"_s, u"Uwe"_s, u"Rüdiger"_s,
    u"Bernd"_s, u"Siegfried"_s, u"Helmut"_s, u"Björn"_s, u"Ernst"_s,
};
const QStringList strassen = {
    u"Lindenallee"_s, u"Hauptstraße"_s, u"Am Mühlbach"_s, u"Schillerstraße"_s, u"Gartenweg"_s,
    u"Kirchplatz"_s, u"Bahnhofstraße"_s, u"Rosenstraße"_s, u"Goethestraße"_s, u"Auf der Höhe"_s,
    u"Brückenstraße"_s, u"Schloßallee"_s,
};
// Postcode and town pairs. Departments and doctors take them in turn by index, and clients take
// them at random.
const QList<std::pair<QString, QString>> orte = {
    {u"33602"_s, u"Bielefeld"_s}, {u"32052"_s, u"Herford"_s}, {u"33098"_s, u"Paderborn"_s},
    {u"32423"_s, u"Minden"_s}, {u"33330"_s, u"Gütersloh"_s}, {u"32756"_s, u"Detmold"_s},
    {u"49074"_s, u"Osnabrück"_s}, {u"59555"_s, u"Lippstadt"_s},
};
const QStringList bemerkungen = {
    u"Tochter ist Betreuerin,\nbitte bei Änderungen informieren."_s,
    u"Diabetes Typ 2, Insulin morgens und abends."_s,
    u"Hörgerät links, Brille für die Ferne."_s,
    u"Allergie gegen Pflaster (Zinkoxid)!"_s,
    u"Möchte nur von Pflegerinnen gewaschen werden."_s,
    u"Schlüssel beim Nachbarn, Fam. Größer, Erdgeschoss."_s,
};
// The departments, inserted in this order. Clients get a department number from 1 to the size of
// this list.
const QStringList abteilungen = {
    u"Wohnbereich Sonnenhügel"_s, u"Wohnbereich Lindenhof"_s, u"Station Mühlenbach"_s,
    u"Tagespflege Am Schloßpark"_s, u"Ambulanter Dienst Nord"_s, u"Ambulanter Dienst Süd"_s,
    u"Wohngruppe Käthe-Kollwitz"_s, u"Kurzzeitpflege"_s, u"Beschützter Bereich Rosengarten"_s,
    u"Betreutes Wohnen Ährenfeld"_s,
};
const QStringList fachrichtungen = {u"Allgemeinmedizin"_s, u"Innere Medizin"_s, u"Neurologie"_s,
                                    u"Allgemeinmedizin / Geriatrie"_s};

// Activities that fill %1 in the templates. There are 20, and together with 12 reasons and 3
// phrasings per kind this gives 720 distinct texts per kind before the texts repeat.
const QStringList taetigkeiten = {
    u"Waschen des Oberkörpers"_s, u"Anziehen der Kompressionsstrümpfe"_s, u"Zähneputzen"_s,
    u"Aufstehen aus dem Sessel"_s, u"Gang zur Toilette"_s, u"Trinken über den Tag"_s,
    u"Essen der Hauptmahlzeiten"_s, u"Lesen der Tageszeitung"_s, u"Gespräch mit Mitbewohnern"_s,
    u"Gehen mit dem Rollator"_s, u"Einnehmen der Medikamente"_s, u"Duschen"_s, u"Rasieren"_s,
    u"Kämmen der Haare"_s, u"Eincremen der Füße"_s, u"Umlagern im Bett"_s, u"Treppensteigen"_s,
    u"Einsetzen des Hörgeräts"_s, u"Bedienen der Rufanlage"_s, u"Spaziergang im Garten"_s,
};
const QStringList gruende = {
    u"da die Kraft in den Händen nachlässt"_s, u"wegen Schwindel am Morgen"_s,
    u"nach einem Sturz im Frühjahr"_s, u"aufgrund der fortschreitenden Demenz"_s,
    u"wegen starker Gelenkschmerzen"_s, u"da die Sehkraft abnimmt"_s, u"wegen Atemnot bei Belastung"_s,
    u"nach der Hüftoperation"_s, u"wegen einer Halbseitenlähmung rechts"_s, u"aus Angst vor Stürzen"_s,
    u"wegen zittriger Hände (Parkinson)"_s, u"da die Konzentration rasch nachlässt"_s,
};
// Four kinds (problem, resource, goal, measure) with three phrasings each;
// %1 is the activity, %2 the reason.
const QList<QStringList> vorlagen = {
    {u"$ braucht Hilfe beim %1, %2."_s, u"$ kann das %1 nicht mehr selbstständig übernehmen, %2."_s,
     u"Beim %1 ist $ unsicher, %2."_s},
    {u"$ kann beim %1 mit Anleitung vieles selbst übernehmen."_s,
     u"$ ist motiviert und nimmt Hilfe beim %1 gern an."_s, u"$ kennt die eigenen Grenzen beim %1 gut."_s},
    {u"$ übernimmt das %1 so selbstständig wie möglich."_s, u"$ fühlt sich beim %1 sicher und wohl."_s,
     u"Das %1 gelingt $ ohne Schmerzen."_s},
    {u"Beim %1 anleiten und nur so viel wie nötig übernehmen (%2)."_s,
     u"Hilfsmittel für das %1 bereitstellen und deren Gebrauch üben."_s,
     u"$ beim %1 Zeit lassen, loben und ermutigen."_s},
};

// Picks the activity from n % 20, the reason from (n / 20) % 12 and the phrasing from n / 240
// modulo 3. For n = 250 and art 0 that is activity 10 (Einnehmen der Medikamente), reason 0 and
// phrasing 1. Templates without %2 simply drop the reason.
QString formulierung(int art, int n)
{
    // The $ stays in the text. It is replaced by salutation and name only when a plan entry copies
    // the formulation.
    const QString &vorlage = vorlagen[art][(n / (taetigkeiten.size() * gruende.size())) % vorlagen[art].size()];
    QString text = vorlage;
    text.replace(u"%1"_s, taetigkeiten[n % taetigkeiten.size()]);
    text.replace(u"%2"_s, gruende[(n / taetigkeiten.size()) % gruende.size()]);
    return text;
}

// Where the window starts: the first two activity groups of the care model
// and the first category of the first group.
struct WindowStart
{
    // Ids of the first two activity groups, in the order aktivitaetenSql returns them. fillCare
    // writes plans only in these two groups.
    QList<qint64> gruppen;
    // First category of the first group, in kategorie_sortierung order. It stays 0 until
    // windowStart finds one.
    qint64 kategorie = 0;
};

// Finds the groups and the category the window opens on, using the same parameter and statements
// as the window. fillCatalogue puts the standard there, and fillCare writes its plans there.
WindowStart windowStart(DbConnection &care, DbConnection &catalogue)
{
    WindowStart start;
    const auto gruppen = prepared(catalogue, aktivitaetenSql(parameter(care, u"AktivitaetTyp"_s)));
    execute(*gruppen);
    // The size check comes after next(), so one extra row may be fetched before the loop stops at
    // two ids.
    while (gruppen->next() && start.gruppen.size() < 2)
        start.gruppen << gruppen->value(u"aktivitaet_id"_s).toLongLong();
    gruppen->finish();
    if (start.gruppen.size() < 2)
        throw Exception(u"Das Pflegemodell hat weniger als zwei Aktivitäten."_s);
    // When the first group has no category, readAll returns an invalid QVariant. toLongLong turns
    // that into 0, which the check below rejects.
    start.kategorie = readAll(catalogue, kategorienSql, {{u":aktivitaet_id"_s, start.gruppen.first()}},
                              u"kategorie_id"_s).toLongLong();
    if (start.kategorie <= 0)
        throw Exception(u"Die erste Aktivität hat keine Kategorie."_s);
    return start;
}

// Table names and column prefixes by art, in the kind order problem, resource, goal, measure. The
// insert and select texts are built from these pairs.
const QStringList katalogTabellen = {u"tbl_probleme"_s, u"tbl_ressourcen"_s, u"tbl_ziele"_s, u"tbl_massnahmen"_s};
const QStringList katalogPraefix = {u"prob"_s, u"res"_s, u"ziel"_s, u"mas"_s};

// The problem whose standards add-problem copies, and those standards.
struct Standard
{
    // Catalogue id of the standard problem. It is placed in the window's first category, so it
    // appears in the window's problem pick list.
    qint64 problem = 0;
    QString problemText;
    // Ids of the five goals and the five measures, in insertion order. The check after add-problem
    // relies on them being consecutive, as counted by the between range.
    QList<qint64> ziele, massnahmen;
};

// Binds the two positional placeholders, category and then text, and returns the new row's id as
// the driver reports it through lastInsertId.
qint64 insertFormulierung(QSqlQuery &insert, qint64 kategorie, const QString &text)
{
    insert.bindValue(0, kategorie);
    insert.bindValue(1, text);
    execute(insert);
    return insert.lastInsertId().toLongLong();
}

Standard fillCatalogue(DbConnection &catalogue, const WindowStart &start)
{
    // A single transaction covers all catalogue inserts, and it is committed once at the end.
    Transaction transaction(catalogue);
    QList<qint64> kategorien;
    {
        // Categories in group order and then sort order. Formulations are spread over them
        // round-robin, so every category gets a near-equal share.
        QSqlQuery q(catalogue.database());
        if (!q.exec(u"select kategorie_id from tbl_kategorien order by kategorie_aktivitaeten_gruppen_id, kategorie_sortierung"_s))
            throw Exception(q.lastError().text());
        while (q.next())
            kategorien << q.value(0).toLongLong();
    }
    std::vector<std::unique_ptr<QSqlQuery>> inserts;
    for (int art = 0; art < 4; ++art)
        inserts.push_back(prepared(catalogue, u"insert into %1 (%2_kategorie, %2_bezeichnung) values (?, ?)"_s
                                                  .arg(katalogTabellen[art], katalogPraefix[art])));
    for (int i = 0; i < formulationCount; ++i) {
        const int art = i % 4;
        // Formulation i belongs to kind i % 4, and i / 4 selects both its text and its category.
        // For example, i = 1001 is a resource with n = 250 in the category at index 250 modulo the
        // number of categories.
        insertFormulierung(*inserts[art], kategorien[(i / 4) % kategorien.size()], formulierung(art, i / 4));
    }

    // Standards of their own, so that no client holds them before add-problem.
    Standard standard;
    standard.problemText = u"$ hat seit dem Krankenhausaufenthalt große Angst vor Stürzen und traut sich kaum noch aufzustehen."_s;
    // The standard problem and its goals and measures are inserted after the 20000 generic
    // formulations, all into the first category of the window.
    standard.problem = insertFormulierung(*inserts[0], start.kategorie, standard.problemText);
    const QStringList ziele = {u"$ steht mit Hilfe zweimal täglich auf."_s, u"$ äußert weniger Angst vor Stürzen."_s,
                               u"$ benutzt den Rollator sicher."_s, u"$ bleibt ohne Sturzverletzung."_s,
                               u"$ kennt die Gefahrenquellen im Zimmer."_s};
    const QStringList massnahmen = {u"Aufstehen täglich üben, dabei Sicherheit geben."_s,
                                    u"Stolperfallen im Zimmer beseitigen."_s,
                                    u"Rutschfeste Schuhe bereitstellen, $ beim Anziehen helfen."_s,
                                    u"Nachtlicht einschalten."_s, u"Sturzprotokoll führen und auswerten."_s};
    // Goals go through the tbl_ziele insert (art 2) and measures through the tbl_massnahmen insert
    // (art 3). Their ids are recorded in the order they were written.
    for (const QString &text : ziele)
        standard.ziele << insertFormulierung(*inserts[2], start.kategorie, text);
    for (const QString &text : massnahmen)
        standard.massnahmen << insertFormulierung(*inserts[3], start.kategorie, text);
    inserts.clear();
    transaction.commit();
    return standard;
}

// Formulations of an activity group's categories that plan entries copy.
QList<std::pair<qint64, QString>> gruppenFormulierungen(DbConnection &catalogue, int art, qint64 gruppe,
                                                        const Standard &standard)
{
    // Takes at most the 60 lowest ids of one kind in an activity group, so plan entries cycle
    // through a small fixed set.
    const auto q = prepared(catalogue, u"select %1_id, %1_bezeichnung from %2 where %1_kategorie in "
                                       "(select kategorie_id from tbl_kategorien where kategorie_aktivitaeten_gruppen_id = ?) "
                                       "order by %1_id limit 60"_s.arg(katalogPraefix[art], katalogTabellen[art]));
    q->bindValue(0, gruppe);
    execute(*q);
    QList<std::pair<qint64, QString>> result;
    while (q->next()) {
        const qint64 id = q->value(0).toLongLong();
        // The standard's own formulations are left out, so no client holds them before
        // add-problem, and the row count checked after add-problem contains only what add-problem
        // wrote.
        if (id != standard.problem && !standard.ziele.contains(id) && !standard.massnahmen.contains(id))
            result.append({id, q->value(1).toString()});
    }
    // Fewer than three formulations would make entries repeat within one client's list, because up
    // to three consecutive ones are copied.
    if (result.size() < 3)
        throw Exception(u"Zu wenige Formulierungen in der Aktivität %1."_s.arg(gruppe));
    return result;
}

qint64 fillCare(DbConnection &care, DbConnection &catalogue, int clients, const WindowStart &start,
                const Standard &standard)
{
    // One list per group of the two groups, each holding one list of formulations per kind in art
    // order.
    QList<QList<std::pair<qint64, QString>>> formulierungen[2];
    for (int g = 0; g < 2; ++g)
        for (int art = 0; art < 4; ++art)
            formulierungen[g] << gruppenFormulierungen(catalogue, art, start.gruppen[g], standard);

    // The fixed seed makes the generated clients the same on every run with the same client count.
    QRandomGenerator random(4711);
    const QString erfasst = u"2025-11-03 09:15:00"_s;
    Transaction transaction(care);

    const auto abt = prepared(care, u"insert into tbl_abteilungen (abt_name, abt_strasse, abt_plz, abt_ort, "
                                    "abt_ansprechpartner, abt_telefon_1, abt_erfasst_am, abt_erfasst_von) values (?, ?, ?, ?, ?, ?, ?, 1)"_s);
    for (int i = 0; i < abteilungen.size(); ++i) {
        const auto &[plz, ort] = orte[i % orte.size()];
        // The values are bound by position in the column order of the insert. The recorder 1 is
        // written as a literal in the SQL.
        for (const QVariant &v : {QVariant(abteilungen[i]), QVariant(strassen[i % strassen.size()] + u" 1"_s),
                                  QVariant(plz), QVariant(ort), QVariant(u"Frau "_s + nachnamen[i * 7 % nachnamen.size()]),
                                  QVariant(u"0521 9870-%1"_s.arg(i + 10)), QVariant(erfasst)})
            abt->addBindValue(v);
        execute(*abt);
    }

    constexpr int aerzte = 50;
    const auto arzt = prepared(care, u"insert into tbl_aerzte_stamm (arzt_stamm_name, arzt_stamm_vorname, "
                                     "arzt_stamm_anrede, arzt_stamm_titel, arzt_stamm_fachrichtung, arzt_stamm_strasse, "
                                     "arzt_stamm_plz, arzt_stamm_ort, arzt_stamm_telefon_1, arzt_stamm_erfasst_am, "
                                     "arzt_stamm_erfasst_von) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"_s);
    for (int i = 0; i < aerzte; ++i) {
        // Every third doctor, counting from the first, is a woman.
        const bool frau = i % 3 == 0;
        const auto &[plz, ort] = orte[i % orte.size()];
        // The surname index moves by 13 per doctor, so neighbouring doctors do not share a name.
        for (const QVariant &v : {QVariant(nachnamen[(i * 13 + 5) % nachnamen.size()]),
                                  QVariant((frau ? vornamenFrau : vornamenHerr)[i % 20]),
                                  QVariant(frau ? u"Frau"_s : u"Herr"_s), QVariant(u"Dr. med."_s),
                                  QVariant(fachrichtungen[i % fachrichtungen.size()]),
                                  QVariant(strassen[(i + 3) % strassen.size()] + u" %1"_s.arg(i + 2)), QVariant(plz),
                                  QVariant(ort), QVariant(u"0521 44%1"_s.arg(1000 + i)), QVariant(erfasst)})
            arzt->addBindValue(v);
        execute(*arzt);
    }

    const auto klient = prepared(care, u"insert into tbl_klienten_stamm (klient_abt, klient_anrede, klient_name, "
                                       "klient_vorname, klient_geburtstag, klient_hausarzt, klient_strasse, klient_plz, klient_ort, "
                                       "klient_telefon_1, klient_mobil_1, klient_email_1, klient_bemerkung, klient_kk_name, "
                                       "klient_kk_vers_nr, klient_naechste_eval_ueberpruefung_am, klient_deaktiviert, "
                                       "klient_geaendert_am, klient_geaendert_von, klient_erfasst_am, klient_erfasst_von) "
                                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, false, ?, ?, ?, 1)"_s);
    const QStringList kassen = {u"AOK Nordwest"_s, u"Techniker Krankenkasse"_s, u"BARMER"_s, u"DAK-Gesundheit"_s,
                                u"IKK classic"_s, u"BKK Gildemeister Seidensticker"_s};
    // The plan loop reads this table by client id, so the entry for the client at index i sits at
    // i + 1, and entry 0 stays unused. It holds the salutation and name that replace $ in that
    // client's entries.
    std::vector<std::pair<QString, QString>> anredeName(size_t(clients) + 1);
    for (int i = 0; i < clients; ++i) {
        // About 68 in 100 clients are women.
        const bool frau = random.bounded(100) < 68;
        QString name;
        // This takes the place of the random surname, so these clients draw fewer random numbers,
        // and the clients after them get different names than they would otherwise.
        if (i % 250 == 7) {
            name = seltenNamen[(i / 250) % seltenNamen.size()];
        } else {
            name = nachnamen[random.bounded(int(nachnamen.size()))];
            // Out of 100, draws 0 to 7 give a double name, draws 8 to 10 give a name prefix, and
            // the rest keep the plain surname. Separately, about 3 in 100 names are written in
            // capitals.
            const int art = random.bounded(100);
            if (art < 8)
                name += u"-"_s + nachnamen[random.bounded(int(nachnamen.size()))];
            else if (art < 11)
                name = namensVorsatz[random.bounded(int(namensVorsatz.size()))] + u" "_s + name;
            if (random.bounded(100) < 3)
                name = name.toUpper();
        }
        QString vorname = (frau ? vornamenFrau : vornamenHerr)[random.bounded(20)];
        if (random.bounded(100) < 2)
            vorname = vorname.toLower();
        const QString anrede = frau ? u"Frau"_s : u"Herr"_s;
        // A few clients were recorded without a name.
        const QVariant nameWert = i % 997 == 500 ? QVariant() : QVariant(name);
        anredeName[size_t(i) + 1] = {anrede, nameWert.toString()};
        const auto &[plz, ort] = orte[random.bounded(int(orte.size()))];
        // Birth dates fall within 28 × 365 days after the start of 1925.
        const QDate geburtstag = QDate(1925, 1, 1).addDays(random.bounded(365 * 28));
        const bool geaendert = random.bounded(100) < 40;
        const QVariant none;
        // The elements of a braced list are evaluated from left to right, so the random draws
        // happen in a fixed order and the data stays repeatable. The 19 values match the 19
        // placeholders in order.
        for (const QVariant &v : {
                 QVariant(1 + random.bounded(int(abteilungen.size()))), QVariant(anrede), nameWert, QVariant(vorname),
                 QVariant(geburtstag.toString(u"yyyy-MM-dd 00:00:00"_s)),
                 random.bounded(100) < 3 ? none : QVariant(1 + random.bounded(aerzte)),
                 QVariant(strassen[random.bounded(int(strassen.size()))] + u" %1"_s.arg(1 + random.bounded(120))),
                 QVariant(plz), QVariant(ort), QVariant(u"0521 %1"_s.arg(100000 + i)),
                 random.bounded(100) < 30 ? QVariant(u"0171 %1"_s.arg(2000000 + i)) : none,
                 random.bounded(100) < 15 ? QVariant(u"angehoerige.%1@web.de"_s.arg(i)) : none,
                 random.bounded(100) < 30 ? QVariant(bemerkungen[random.bounded(int(bemerkungen.size()))]) : none,
                 QVariant(kassen[random.bounded(int(kassen.size()))]), QVariant(u"A%1"_s.arg(100000000 + i)),
                 random.bounded(100) < 50 ? QVariant(u"2026-%1-15 00:00:00"_s.arg(1 + random.bounded(12), 2, 10, QChar(u'0'))) : none,
                 geaendert ? QVariant(u"2026-01-%1 14:30:00"_s.arg(1 + random.bounded(28), 2, 10, QChar(u'0'))) : none,
                 geaendert ? QVariant(1) : none, QVariant(erfasst)})
            klient->addBindValue(v);
        execute(*klient);
    }

    // Every third client has a plan in the first two activity groups.
    static const char *const tabellen[4][5] = {
        {"tbl_klienten_probleme", "klientprob_klient_id", "klientprob_problem_id", "klientprob_aktivitaeten_gruppe", "klientprob_problem"},
        {"tbl_klienten_ressourcen", "klientres_klient_id", "klientres_ressource_id", "klientres_aktivitaeten_gruppe", "klientres_ressource"},
        {"tbl_klienten_ziele", "klientziele_klient_id", "klientziele_ziel_id", "klientziele_aktivitaeten_gruppe", "klientziele_ziel"},
        {"tbl_klienten_massnahmen", "klientmas_klient_id", "klientmas_massnahme_id", "klientmas_aktivitaeten_gruppe", "klientmas_massnahme"},
    };
    std::vector<std::unique_ptr<QSqlQuery>> eintraege;
    // Columns per table: client id, catalogue id, group, then one prefix used for both _pos and
    // _bezeichnung.
    for (const auto &t : tabellen)
        eintraege.push_back(prepared(care, u"insert into %1 (%2, %3, %4, %5_pos, %5_bezeichnung) values (?, ?, ?, ?, ?)"_s
                                               .arg(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]),
                                                    QString::fromLatin1(t[2]), QString::fromLatin1(t[3]),
                                                    QString::fromLatin1(t[4]))));
    qint64 planEntries = 0;
    for (int id = 3; id <= clients; id += 3) {
        // For a client without a name the second part is empty, so $ becomes the salutation
        // followed by a space.
        const QString ersatz = anredeName[size_t(id)].first + u" "_s + anredeName[size_t(id)].second;
        for (int g = 0; g < 2; ++g)
            for (int art = 0; art < 4; ++art) {
                const auto &liste = formulierungen[g][art];
                // Gives one to three entries per list. For example, client 3 in group 0 gets 1 +
                // (1 + art) % 3 entries: 2 problems, 3 resources, 1 goal and 2 measures.
                const int anzahl = 1 + (id / 3 + art + g) % 3;
                // The starting point depends on the client, so different clients copy different
                // formulations. Client 3 with art 0 starts at 21 modulo the list size.
                const int anfang = (id * 7 + art) % int(liste.size());
                for (int j = 0; j < anzahl; ++j) {
                    const auto &[katalogId, text] = liste[(anfang + j) % liste.size()];
                    QSqlQuery &q = *eintraege[size_t(art)];
                    q.bindValue(0, id);
                    q.bindValue(1, katalogId);
                    q.bindValue(2, start.gruppen[g]);
                    q.bindValue(3, 1 + 2 * j);   // removed entries leave gaps
                    // text is a reference into the const list, so a copy is made before every $ is
                    // replaced.
                    q.bindValue(4, QString(text).replace(u'$', ersatz));
                    execute(q);
                    ++planEntries;
                }
            }
    }
    eintraege.clear();

    // These link the standard problem to its goals and measures. The add-problem raw twin reads
    // them in this form, through tbl_standard_ziele and tbl_standard_massnahmen.
    const auto probleme = prepared(care, u"insert into tbl_standard_probleme (standardprob_problem_id) values (?)"_s);
    probleme->addBindValue(standard.problem);
    execute(*probleme);
    const auto ziele = prepared(care, u"insert into tbl_standard_ziele (standardziele_problem_id, standardziele_ziel_id) values (?, ?)"_s);
    for (qint64 ziel : standard.ziele) {
        ziele->bindValue(0, standard.problem);
        ziele->bindValue(1, ziel);
        execute(*ziele);
    }
    const auto massnahmen = prepared(care, u"insert into tbl_standard_massnahmen (standardmas_problem_id, standardmas_massnahme_id) values (?, ?)"_s);
    for (qint64 massnahme : standard.massnahmen) {
        massnahmen->bindValue(0, standard.problem);
        massnahmen->bindValue(1, massnahme);
        execute(*massnahmen);
    }
    transaction.commit();
    return planEntries;
}


// Sizes the window so that the client list shows clientRowsShown rows, then
// shows it and lets it paint.
// A control of the window, found by its name as a person finds it by its place.
template <typename T>
T *control(const QWidget &form, const QString &name)
{
    // findChild looks at all descendants by objectName. A missing control stops the run with an
    // Exception that names it.
    T *found = form.findChild<T *>(name);
    if (!found)
        throw Exception(u"Das Planungsfenster hat kein Element %1."_s.arg(name));
    return found;
}

DbGrid *clientList(const QWidget &form)
{
    return control<DbGrid>(form, u"KlientenGrid"_s);
}

// The clients as the window's list holds them.
Dataset *clientRows(const QWidget &form)
{
    return clientList(form)->dataset();
}

void showWindow(TKlientenVandrelForm &form)
{
    DbGrid *grid = clientList(form);
    // Room for the wanted rows plus header, horizontal scroll bar and the frame on both sides. For
    // example, 40 rows of 30 px give 1200 px before those extras.
    grid->setMinimumHeight(clientRowsShown * grid->verticalHeader()->defaultSectionSize()
                           + grid->horizontalHeader()->sizeHint().height()
                           + grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth());
    // The width is fixed and the height leaves 300 px above the minimum. The list can therefore
    // come out taller than planned, and main then reports the rows it really shows.
    form.resize(1600, form.minimumSizeHint().height() + 300);
    form.show();
    settle();
}

std::unique_ptr<TKlientenVandrelForm> openWindow(DbConnection &care, DbConnection &catalogue)
{
    // The window is built on both connections, with the callback and the number passed as shown.
    // Its construction and first paint are what open-window times.
    auto form = std::make_unique<TKlientenVandrelForm>(&care, &catalogue, [] { return qint32(1); }, 1024);
    showWindow(*form);
    return form;
}

// The client list's rows in view, first and count.
std::pair<int, int> shownClientRows(DbGrid *grid)
{
    // rowAt returns -1 when no row lies at that height, so the first row is clamped to 0.
    const int first = std::max(0, grid->rowAt(0));
    int last = grid->rowAt(grid->viewport()->height() - 1);
    // If the viewport reaches below the last row, the model's last row ends the range instead.
    if (last < 0)
        last = grid->model()->rowCount() - 1;
    return {first, last - first + 1};
}

QVariant clientValue(const TKlientenVandrelForm &form, int row, const QString &field)
{
    // Reads from the dataset behind the list by field position, not from the view, so hidden
    // columns can be read as well.
    return clientRows(form)->valueAt(row, clientRows(form)->fieldPosition(field));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const qsizetype server = arguments.indexOf(u"--server"_s);
    // The client count is the first argument, or the third when --server comes first. With no such
    // argument it is 100000, and text that is not a number gives 0 and hits the check below.
    const int clients = arguments.value(server == 0 ? 2 : 0, u"100000"_s).toInt();
    if (clients < 100) {
        std::fprintf(stderr, "Aufruf: bench_careplan [KLIENTEN] [--server postgresql://BENUTZER@SERVER:PORT/DATENBANK], "
                             "mindestens 100 Klienten\n");
        return 2;
    }
    StderrMessages messages;
    Messages::setHandler(&messages);

    try {
        QElapsedTimer total;
        total.start();
        const BenchDatabases place(arguments);
        std::printf("engine: %s\n", place.engine());
        DbConnection care, catalogue;
        care.open(place.careLocation());
        catalogue.open(place.catalogueLocation());

        // The order matters: the catalogue standard goes into the category found here, and the
        // care data needs both the start and the standard's ids.
        const WindowStart start = windowStart(care, catalogue);
        const Standard standard = fillCatalogue(catalogue, start);
        const qint64 planEntries = fillCare(care, catalogue, clients, start, standard);
        qint64 formulations = 0;
        for (const QString &tabelle : katalogTabellen)
            formulations += scalar(catalogue, u"select count(*) from "_s + tabelle).toLongLong();
        // The number of search hits comes from the database, so it also covers rare names dropped
        // for nameless clients. The search sample later compares the window's result with it.
        const qint64 found = readAll(care, u"select count(*) as anzahl from tbl_klienten_stamm where klient_name like :name"_s,
                                     {{u":name"_s, u"%"_s + searchText + u"%"_s}}, u"anzahl"_s).toLongLong();
        const qint64 firstCategorySize = readAll(catalogue, u"select count(*) as anzahl from tbl_probleme where prob_kategorie = :k"_s,
                                                 {{u":k"_s, start.kategorie}}, u"anzahl"_s).toLongLong();
        std::printf("clients: %lld, formulations: %lld (problems in the first category: %lld), plan entries: %lld\n",
                    scalar(care, u"select count(*) from tbl_klienten_stamm"_s).toLongLong(), formulations,
                    firstCategorySize, planEntries);
        std::printf("filled in %.1f s; medians of %d samples; search \"%s\" finds %lld clients; "
                    "repaint-clients times %d repaints\n",
                    msSince(total) / 1000, samples, qUtf8Printable(searchText), found, repaintsPerSample);
        std::fflush(stdout);

        // The data module is created before the memory baseline, so residentBefore already
        // includes it.
        TDatenModul datenModul(&care, &catalogue);
        const double residentBefore = statusMiB("VmRSS");

        // open-window: the window's creation reads both parameters, the
        // departments, doctors, all clients, the activity groups, their
        // categories, the four pick lists of the first category and the four
        // lists of the first client.
        std::vector<double> project, raw;
        double peakMiB = 0;
        // Each sample opens a window and then runs its raw twin right after it, so both sides see
        // similar cache states.
        for (int s = 0; s < samples; ++s) {
            QElapsedTimer t;
            t.start();
            auto form = openWindow(care, catalogue);
            project.push_back(msSince(t));
            // VmHWM is the process's high-water mark since start, read once after the first window
            // is open.
            if (s == 0)
                peakMiB = statusMiB("VmHWM");
            // The window is destroyed and its events are processed before t.restart, so its
            // teardown counts on neither side.
            form.reset();
            settle();

            t.restart();
            // The raw twin reads the same statements in the window's order. The ids of the first
            // client, the first group and the first category are kept to bind the statements that
            // follow.
            const QString platzhalter = parameter(care, u"PlatzHalterErsetzenMit"_s);
            readAll(care, abteilungenSql, {});
            readAll(care, aerzteSql, {});
            const QVariant ersterKlient = readAll(care, klientenSql, {}, u"klient_id"_s);
            const QString typ = parameter(care, u"AktivitaetTyp"_s);
            const QVariant gruppe = readAll(catalogue, aktivitaetenSql(typ), {}, u"aktivitaet_id"_s);
            const QVariant kategorie = readAll(catalogue, kategorienSql, {{u":aktivitaet_id"_s, gruppe}}, u"kategorie_id"_s);
            for (const QString &sql : katalogSql)
                readAll(catalogue, sql, {{u":kategorie_id"_s, kategorie}});
            for (const QString &sql : klientListenSql)
                readAll(care, sql, {{u":klient_id"_s, ersterKlient}, {u":aktivitaet"_s, gruppe}});
            raw.push_back(msSince(t));
            sink = sink + platzhalter.size();
        }
        report("open-window", project, raw);
        std::printf("peak-memory: %.1f MiB\n", peakMiB);
        std::printf("resident before the window: %.1f MiB\n", residentBefore);
        std::fflush(stdout);

        // A single window stays open for all the remaining operations, which change its current
        // client, its plan lists and its search.
        auto form = openWindow(care, catalogue);
        const auto [firstShown, rowsShown] = shownClientRows(clientList(*form));
        if (rowsShown != clientRowsShown)
            std::fprintf(stderr, "Hinweis: die Klientenliste zeigt %d statt %d Zeilen\n", rowsShown, clientRowsShown);

        // change-client: shown clients that have a plan, so that their lists
        // are not empty; each sample moves to another one.
        QList<int> mitPlan;
        // Client ids divisible by 3 have plans, as written by fillCare. The current row is left
        // out so that the first sample really changes the client.
        for (int row = firstShown; row < firstShown + rowsShown; ++row)
            if (clientValue(*form, row, u"klient_id"_s).toLongLong() % 3 == 0 && row != clientRows(*form)->currentRow())
                mitPlan << row;
        // With at least two candidates, consecutive samples always pick different rows, since row
        // = mitPlan[s % size].
        if (mitPlan.size() < 2)
            throw Exception(u"Zu wenige Klienten mit Plan in der Liste."_s);
        {
            // The raw statements are prepared once, outside the timing. Each sample then only
            // binds, runs and reads them.
            std::vector<std::unique_ptr<QSqlQuery>> kataloge, listen;
            for (const QString &sql : katalogSql)
                kataloge.push_back(prepared(catalogue, sql));
            for (const QString &sql : klientListenSql)
                listen.push_back(prepared(care, sql));
            // The group and category the window shows, read from its combos, so the raw lists
            // match what the window loads.
            const qint64 gruppe = control<DbLookupCombo>(*form, u"AktivitaetenGruppenCombo"_s)->keyValue().toLongLong();
            const qint64 kategorie = control<DbLookupCombo>(*form, u"KategorienCombo"_s)->keyValue().toLongLong();
            project.clear();
            raw.clear();
            std::vector<double> shown;
            for (int s = 0; s < samples; ++s) {
                const int row = mitPlan[s % mitPlan.size()];
                QElapsedTimer t;
                t.start();
                // project times only the change of the current row. shown also includes the events
                // that follow, up to the repaint.
                clientRows(*form)->setCurrentRow(row);
                project.push_back(msSince(t));
                settle();
                shown.push_back(msSince(t));

                const QVariant klient = clientValue(*form, row, u"klient_id"_s);
                t.restart();
                for (const auto &q : kataloge) {
                    q->bindValue(u":kategorie_id"_s, kategorie);
                    readAll(*q);
                }
                for (const auto &q : listen) {
                    q->bindValue(u":klient_id"_s, klient);
                    q->bindValue(u":aktivitaet"_s, gruppe);
                    readAll(*q);
                }
                raw.push_back(msSince(t));
            }
            // An empty problem list would mean the samples timed empty loads, so this prints a
            // notice without stopping the run.
            if (control<DbGrid>(*form, u"ProblemeGrid"_s)->model()->rowCount() == 0)
                std::fprintf(stderr, "Hinweis: die Problemliste des gewählten Klienten ist leer\n");
            report("change-client", project, raw);
            report("change-client-shown", shown, raw);
        }

        // repaint-clients: each shown row asks for its department and its
        // family doctor by key.
        {
            // Each shown row's department and family doctor keys. The doctor key may be null for
            // about 3 in 100 clients.
            QList<std::pair<QVariant, QVariant>> keys;
            for (int row = firstShown; row < firstShown + rowsShown; ++row)
                keys.append({clientValue(*form, row, u"klient_abt"_s), clientValue(*form, row, u"klient_hausarzt"_s)});
            const auto abteilung = prepared(care, searchAbteilungSql);
            const auto arzt = prepared(care, searchArztSql);
            // Columns by position, found once: "select *" gives the table's columns in order.
            const int abtName = care.database().record(u"tbl_abteilungen"_s).indexOf(u"abt_name"_s);
            const QSqlRecord aerzte = care.database().record(u"tbl_aerzte_stamm"_s);
            const int arztName = aerzte.indexOf(u"arzt_stamm_name"_s);
            const int arztVorname = aerzte.indexOf(u"arzt_stamm_vorname"_s);
            // What the list shows in its cells, as a repaint draws it.
            DbGrid *grid = clientList(*form);
            // Only visible columns whose left edge lies within the viewport are counted, as a
            // repaint draws them.
            QList<int> columns;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c) && grid->columnViewportPosition(c) < grid->viewport()->width())
                    columns << c;
            // The rectangles and texts are captured once, so the raw drawing does the same work
            // without going back to the model.
            struct Cell { QRect rect; QString text; };
            QList<Cell> cells;
            for (int row = firstShown; row < firstShown + rowsShown; ++row)
                for (int c : std::as_const(columns))
                    cells.append({grid->visualRect(grid->model()->index(row, c)),
                                  grid->model()->index(row, c).data().toString()});
            QImage canvas(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
            // Each call runs two keyed selects per shown row, 80 for 40 rows. The lengths of the
            // texts found are added to length, so the results are used.
            const auto lookUp = [&](qint64 &length) {
                for (const auto &[abt, hausarzt] : keys) {
                    abteilung->bindValue(u":id"_s, abt);
                    execute(*abteilung);
                    if (abteilung->next())
                        length += abteilung->value(abtName).toString().size();
                    abteilung->finish();
                    arzt->bindValue(u":id"_s, hausarzt);
                    execute(*arzt);
                    if (arzt->next())
                        length += (arzt->value(arztName).toString() + u", "_s + arzt->value(arztVorname).toString()).size();
                    arzt->finish();
                }
            };

            std::vector<double> texts, rawTexts;
            project.clear();
            raw.clear();
            for (int s = 0; s < samples; ++s) {
                QElapsedTimer t;
                t.start();
                // repaint() paints the viewport right away rather than scheduling it, so the time
                // covers all 20 paints.
                for (int r = 0; r < repaintsPerSample; ++r)
                    grid->viewport()->repaint();
                project.push_back(msSince(t));

                // Raw: the look-ups, and the same texts drawn at the same places.
                t.restart();
                qint64 length = 0;
                for (int r = 0; r < repaintsPerSample; ++r) {
                    lookUp(length);
                    // The raw side redraws the whole canvas each time with the same 4 px padding
                    // and right eliding that the cells use.
                    canvas.fill(Qt::white);
                    QPainter painter(&canvas);
                    painter.setFont(grid->font());
                    const QFontMetrics metrics(grid->font());
                    for (const Cell &cell : std::as_const(cells))
                        painter.drawText(cell.rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                         metrics.elidedText(cell.text, Qt::ElideRight, cell.rect.width() - 8));
                }
                raw.push_back(msSince(t));

                // The texts alone, as the list asks its model for them.
                t.restart();
                // client-texts splits the repaint: the model's display texts alone, against only
                // the key look-ups they need.
                for (int r = 0; r < repaintsPerSample; ++r)
                    for (int row = firstShown; row < firstShown + rowsShown; ++row)
                        for (int c : std::as_const(columns))
                            length += grid->model()->index(row, c).data().toString().size();
                texts.push_back(msSince(t));
                t.restart();
                for (int r = 0; r < repaintsPerSample; ++r)
                    lookUp(length);
                rawTexts.push_back(msSince(t));
                sink = sink + length;
            }
            report("client-texts", texts, rawTexts);
            report("repaint-clients", project, raw);
        }

        // add-problem: the problem with five standard goals and five standard
        // measures, each sample for another client of the shown rows; raw
        // writes the same eleven rows for other clients.
        {
            const qint64 gruppe = control<DbLookupCombo>(*form, u"AktivitaetenGruppenCombo"_s)->keyValue().toLongLong();
            DbLookupCombo *probleme = control<DbLookupCombo>(*form, u"ProblemeCombo"_s);
            QPushButton *hinzufuegen = control<QPushButton>(*form, u"ProblemHinzufuegenBtn"_s);
            // Builds a query that returns the highest position of one kind for a client and group.
            // The next entry takes that value plus one.
            const auto naechste = [&](const QString &tabelle, const QString &praefix, const QString &position) {
                return prepared(care, u"select max(%3) from %1 where %2_klient_id = :klient_id and "
                                      "%2_aktivitaeten_gruppe = :aktivitaet"_s.arg(tabelle, praefix, position));
            };
            const auto posProblem = naechste(u"tbl_klienten_probleme"_s, u"klientprob"_s, u"klientprob_problem_pos"_s);
            const auto posZiel = naechste(u"tbl_klienten_ziele"_s, u"klientziele"_s, u"klientziele_ziel_pos"_s);
            const auto posMassnahme = naechste(u"tbl_klienten_massnahmen"_s, u"klientmas"_s, u"klientmas_massnahme_pos"_s);
            const auto insProblem = prepared(care, u"insert into tbl_klienten_probleme (klientprob_klient_id, klientprob_problem_id, "
                                                   "klientprob_aktivitaeten_gruppe, klientprob_problem_pos, klientprob_problem_bezeichnung) "
                                                   "values (?, ?, ?, ?, ?)"_s);
            const auto insZiel = prepared(care, u"insert into tbl_klienten_ziele (klientziele_klient_id, klientziele_ziel_id, "
                                                "klientziele_aktivitaeten_gruppe, klientziele_ziel_pos, klientziele_ziel_bezeichnung) "
                                                "values (?, ?, ?, ?, ?)"_s);
            const auto insMassnahme = prepared(care, u"insert into tbl_klienten_massnahmen (klientmas_klient_id, klientmas_massnahme_id, "
                                                     "klientmas_aktivitaeten_gruppe, klientmas_massnahme_pos, klientmas_massnahme_bezeichnung) "
                                                     "values (?, ?, ?, ?, ?)"_s);
            const auto stdZiele = prepared(care, u"select * from tbl_standard_ziele\nwhere\nstandardziele_problem_id  = :problem_id ;"_s);
            const auto stdMassnahmen = prepared(care, u"select * from tbl_standard_massnahmen\nwhere\nstandardmas_problem_id  = :problem_id ;"_s);
            const auto textZiel = prepared(catalogue, u"select * from tbl_ziele\nwhere\nziel_id = :id ;"_s);
            const auto textMassnahme = prepared(catalogue, u"select * from tbl_massnahmen\nwhere\nmas_id = :id ;"_s);

            const auto position = [](QSqlQuery &q, const QVariant &klient, qint64 aktivitaet) {
                q.bindValue(u":klient_id"_s, klient);
                q.bindValue(u":aktivitaet"_s, aktivitaet);
                execute(q);
                // max over no rows still yields one row holding NULL, which toLongLong turns into
                // 0, so a first entry gets position 1.
                const qint64 p = q.next() ? q.value(0).toLongLong() + 1 : 1;
                q.finish();
                return p;
            };
            const auto insert = [](QSqlQuery &q, const QVariant &klient, qint64 katalogId, qint64 aktivitaet, qint64 pos,
                                   const QString &text) {
                // The values are bound by position in the column order of the three inserts:
                // client, catalogue id, group, position, text.
                for (const QVariant &v : {klient, QVariant(katalogId), QVariant(aktivitaet), QVariant(pos), QVariant(text)})
                    q.addBindValue(v);
                execute(q);
            };
            // Standards of one kind: read them, then per standard its
            // catalogue text, the next position and the new row.
            const auto standards = [&](QSqlQuery &std, const QString &spalte, QSqlQuery &text, const QString &textSpalte,
                                       QSqlQuery &pos, QSqlQuery &ins, const QVariant &klient, const QString &ersatz) {
                std.bindValue(u":problem_id"_s, standard.problem);
                execute(std);
                QList<qint64> ids;
                // All ids are collected and the statement is finished before the text look-ups
                // reuse the connection.
                while (std.next())
                    ids << std.value(spalte).toLongLong();
                std.finish();
                for (qint64 id : ids) {
                    text.bindValue(u":id"_s, id);
                    execute(text);
                    // A standard whose catalogue text is missing is skipped and gets no row.
                    if (!text.next())
                        continue;
                    QString eintrag = text.value(textSpalte).toString();
                    text.finish();
                    insert(ins, klient, id, gruppe, position(pos, klient, gruppe), eintrag.replace(u'$', ersatz));
                }
            };

            project.clear();
            raw.clear();
            std::vector<double> shown;
            for (int s = 0; s < samples; ++s) {
                // The window's clients from the top of the shown rows, raw ones from the bottom.
                const int row = firstShown + s;
                clientRows(*form)->setCurrentRow(row);
                settle();
                // Selecting the standard problem before timing starts means the click alone is
                // measured.
                probleme->setKeyValue(standard.problem);
                if (probleme->shownText().isEmpty())
                    std::fprintf(stderr, "Hinweis: das Problem %lld steht nicht in der Auswahlliste\n", standard.problem);
                QElapsedTimer t;
                t.start();
                hinzufuegen->click();
                project.push_back(msSince(t));
                settle();
                shown.push_back(msSince(t));

                const int rawRow = firstShown + rowsShown - 1 - s;
                // The raw side builds $ from salutation and name in the same way fillCare does.
                const QVariant klient = clientValue(*form, rawRow, u"klient_id"_s);
                const QString ersatz = clientValue(*form, rawRow, u"klient_anrede"_s).toString() + u" "_s
                                       + clientValue(*form, rawRow, u"klient_name"_s).toString();
                QString problemText = standard.problemText;
                problemText.replace(u'$', ersatz);
                t.restart();
                {
                    // The eleven raw writes are committed as one transaction, and committing is
                    // part of the raw time.
                    Transaction transaction(care);
                    insert(*insProblem, klient, standard.problem, gruppe, position(*posProblem, klient, gruppe), problemText);
                    standards(*stdZiele, u"standardziele_ziel_id"_s, *textZiel, u"ziel_bezeichnung"_s, *posZiel, *insZiel,
                              klient, ersatz);
                    standards(*stdMassnahmen, u"standardmas_massnahme_id"_s, *textMassnahme, u"mas_bezeichnung"_s,
                              *posMassnahme, *insMassnahme, klient, ersatz);
                    transaction.commit();
                }
                raw.push_back(msSince(t));
            }
            report("add-problem", project, raw);
            report("add-problem-shown", shown, raw);

            // Window and raw each write 5 × (1 + 2 × 5) rows, so 2 × 55 = 110 are expected.
            const qint64 expected = 2 * samples * (1 + 2 * standardsPerKind);
            // The goals and measures of the standard were written one after the other, so their ids follow on.
            const qint64 written =
                scalar(care, u"select count(*) from tbl_klienten_probleme where klientprob_problem_id = %1"_s.arg(standard.problem)).toLongLong()
                + scalar(care, u"select count(*) from tbl_klienten_ziele where klientziele_ziel_id between %1 and %2"_s
                                   .arg(standard.ziele.first()).arg(standard.ziele.last())).toLongLong()
                + scalar(care, u"select count(*) from tbl_klienten_massnahmen where klientmas_massnahme_id between %1 and %2"_s
                                   .arg(standard.massnahmen.first()).arg(standard.massnahmen.last())).toLongLong();
            if (written != expected)
                std::fprintf(stderr, "Hinweis: add-problem schrieb %lld statt %lld Zeilen\n", written, expected);
        }

        // search: a part of a name, in any letter case; the list's first row
        // becomes the current client.
        {
            const auto suche = prepared(care, sucheSql);
            project.clear();
            raw.clear();
            std::vector<double> shown;
            for (int s = 0; s < samples; ++s) {
                // The text is set before the timer starts, so only the search itself is timed.
                control<QLineEdit>(*form, u"NameSuchEdit"_s)->setText(searchText);
                QElapsedTimer t;
                t.start();
                control<QPushButton>(*form, u"SuchBtn"_s)->click();
                project.push_back(msSince(t));
                settle();
                shown.push_back(msSince(t));
                // A different count prints a notice. The timing is kept either way.
                if (clientRows(*form)->recordCount() != found)
                    std::fprintf(stderr, "Hinweis: die Suche zeigt %d statt %lld Klienten\n",
                                 clientRows(*form)->recordCount(), found);

                t.restart();
                // The pattern is bound anew in every sample, in the same form used for the count
                // in found.
                suche->bindValue(u":name"_s, u"%"_s + searchText + u"%"_s);
                readAll(*suche);
                raw.push_back(msSince(t));
            }
            report("search", project, raw);
            report("search-shown", shown, raw);
        }

        // The window is destroyed inside the try, so errors raised while it is torn down are still
        // caught, and the total time includes the teardown.
        form.reset();
        std::printf("total run time: %.1f s\n", msSince(total) / 1000);
    } catch (const Exception &e) {
        // Any Exception ends the run with exit code 1. A client count below 100 ends it with 2.
        std::fprintf(stderr, "Fehler: %s\n", qUtf8Printable(e.message()));
        return 1;
    }
    return 0;
}
