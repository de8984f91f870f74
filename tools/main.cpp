/*
 * Command-line entry point for the subcommands create and copy. main dispatches on the first
 * argument. Each handler takes its options out of the remaining arguments, calls DatabaseCreator
 * or DatabaseCopier, and prints the result to standard output. A return of 2 means the arguments
 * did not fit and makes main print the usage text. An Exception is printed to standard error with
 * code 1, and success returns 0.
 */
#include "databasecopier.h"
#include "databasecreator.h"
#include "exception.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString usage =
    u"Aufruf:\n"
    "  vandrel-db create ORDNER|postgresql://BENUTZER@SERVER:PORT/DATENBANK [--demo] [--organisation NAME]\n"
    "                    [--gruppe GRUPPE]\n"
    "      Legt die Pflegedatenbank und die Katalogdatenbank an: im ORDNER die Dateien\n"
    "      \"vandrel.accdb\" und \"vandrelorg.accdb\", auf einem PostgreSQL-Server die genannte\n"
    "      Datenbank und \"vandrelorg\"; mit --demo zusätzlich Beispieldaten, mit --organisation\n"
    "      den Namen der Einrichtung für die Kopfzeile der Ausdrucke.\n"
    "      Die Dateien sind nur für den Besitzer und die GRUPPE lesbar (0660), ein neuer ORDNER\n"
    "      bekommt den Modus 2770; ohne --gruppe gilt die Gruppe des Ordners, wenn er sie\n"
    "      weitergibt, sonst die Hauptgruppe des Benutzers.\n"
    "  vandrel-db copy VON NACH [--gruppe GRUPPE]\n"
    "      Kopiert eine ganze Einrichtung (beide Datenbanken, jede Zeile mit ihrem Schlüssel).\n"
    "      VON und NACH nennen die Pflegedatenbank wie \"DateiPfadName\" in vandrel.ini: eine\n"
    "      Datei (…/vandrel.accdb) oder eine Serveradresse; die Katalogdatenbank geht mit.\n"
    "      Das Ziel muss neu oder leer sein; Zieldateien wie bei create.\n"
    "Kennwörter für den Server stehen in ~/.pgpass, nie im Aufruf.\n"_s;

// Takes "--name VALUE" out of the arguments; false when the value is missing.
bool takeOption(QStringList &rest, const QString &name, QString &value)
{
    // Only the first occurrence is taken; a repeated option stays in rest and then fails the
    // positional count. An absent option leaves value unchanged and counts as success. For
    // example, ["/srv/x", "--gruppe"] gives at = 1 with size 2, so the result is false.
    const qsizetype at = rest.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= rest.size())
        return false;
    value = rest.at(at + 1);
    // Removes the option and its value, so only positional arguments are left.
    rest.remove(at, 2);
    return true;
}

void writeNotes(const QStringList &notes, QTextStream &out)
{
    for (const QString &note : notes)
        out << u"\nHinweis: "_s << note << '\n';
}

int create(QStringList rest, QTextStream &out)
{
    // Removes every "--demo" wherever it stands, so its position does not matter and repeating it
    // is harmless.
    const bool demo = rest.removeAll(u"--demo"_s) > 0;
    QString organisation;
    QString group;
    // Either missing value returns 2. Because of short-circuiting, --gruppe is not parsed once
    // --organisation has failed.
    if (!takeOption(rest, u"--organisation"_s, organisation) || !takeOption(rest, u"--gruppe"_s, group))
        return 2;
    // Exactly one location must remain; for example "create /srv/pflege --demo" leaves
    // ["/srv/pflege"].
    if (rest.size() != 1)
        return 2;
    DatabaseCreator creator;
    creator.setGroup(group);
    // create() throws on failure, so the login lines below are printed only after success.
    creator.create(rest.at(0), demo, organisation);
    out << u"Datenbanken angelegt: "_s << rest.at(0) << u"\nAnmeldung: "_s << DatabaseCreator::initialLogin
        << u" / Kennwort: "_s << DatabaseCreator::initialPassword << '\n';
    // Matches the change-password flag, which addInitialEmployee sets only when demo is false.
    if (!demo)
        out << u"Dieses Kennwort muss bei der ersten Anmeldung durch ein eigenes ersetzt werden (mindestens 8 "
               "Zeichen); vorher öffnet das Programm kein Fenster.\n"_s;
    writeNotes(creator.notes(), out);
    return 0;
}

int copy(QStringList rest, QTextStream &out)
{
    QString group;
    // Copy needs exactly two positional arguments after the option is removed.
    if (!takeOption(rest, u"--gruppe"_s, group) || rest.size() != 2)
        return 2;
    DatabaseCopier copier;
    copier.setGroup(group);
    const QList<DatabaseCopier::TableCount> counts = copier.copy(rest.at(0), rest.at(1));
    QString database;
    // A header is printed whenever the database name differs from the previous entry, so the
    // entries of one database must come one after another.
    for (const DatabaseCopier::TableCount &count : counts) {
        if (count.database != database) {
            database = count.database;
            out << database << u":\n"_s;
        }
        // Table names are padded to 28 characters and counts right-aligned to 8; exactly one row
        // takes the singular word.
        out << u"  "_s << count.table.leftJustified(28) << QString::number(count.rows).rightJustified(8)
            << (count.rows == 1 ? u" Zeile\n"_s : u" Zeilen\n"_s);
    }
    // Reached only when copy() returned without throwing.
    out << u"Kopie geprüft: jede Tabelle hat im Ziel so viele Zeilen wie in der Quelle.\n"_s;
    writeNotes(copier.notes(), out);
    return 0;
}

} // namespace

// vandrel-db create …: creates the two databases of a care organisation;
// vandrel-db copy …: moves them to another place.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Drops the program name.
    const QStringList arguments = app.arguments().mid(1);
    // With no arguments value(0) is empty, no branch matches, result stays 2, and the usage text
    // is printed.
    const QString command = arguments.value(0);
    int result = 2;
    try {
        if (command == u"create")
            result = create(arguments.mid(1), out);
        else if (command == u"copy")
            result = copy(arguments.mid(1), out);
    } catch (const Exception &e) {
        err << u"vandrel-db: "_s << e.message() << '\n';
        // Returns before the usage check, so an Exception never prints the usage text.
        return 1;
    }
    if (result == 2)
        err << usage;
    return result;
}
