/*
 * Keeps the security log. TabelleAnlegen creates tbl_protokoll with an index on time and
 * engine-specific triggers that refuse updating or deleting entries. The three Schreiben overloads
 * funnel into the last one: the shortest takes employee and login name from Sitzung, the middle
 * one adds the current time, and the last binds everything and inserts one row. Each write joins
 * the transaction open on DB or commits in its own. Event texts always come from Ereignistext, so
 * stored texts and filter texts agree.
 */
#include "Protokoll.h"

#include "Sitzung.h"
#include "dbconnection.h"
#include "dialect.h"
#include "exception.h"
#include "transaction.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Written in the file dialect; the server gets it translated like the schema.
const QStringList tabelle = {
    u"CREATE TABLE tbl_protokoll (\n"
    "  prot_id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "  prot_zeit DATETIME,\n"
    "  prot_ma_id INTEGER,\n"
    "  prot_anmeldename VARCHAR(255),\n"
    "  prot_arbeitsplatz VARCHAR(255),\n"
    "  prot_ereignis VARCHAR(255),\n"
    "  prot_text TEXT\n"
    ")"_s,
    // The log window reads newest first by date; the login counts the
    // refusals of the last minutes.
    u"CREATE INDEX idx_protokoll_zeit ON tbl_protokoll (prot_zeit)"_s,
};

// Entries are only ever added: the database refuses to change or delete
// them, whoever writes. An administrator who must remove old entries drops
// the rule by an SQL script, and that script is logged itself.
const QString unveraenderlich = u"Einträge des Protokolls werden nicht geändert oder gelöscht."_s;

// SQLite gets two row triggers that abort with the fixed message. Any other engine gets a plpgsql
// function and one statement-level trigger that covers TRUNCATE too. The message is spliced into
// the SQL as a quoted literal, so it must contain no single quote.
QStringList nurAnfuegen(Dialect::Engine engine)
{
    if (engine == Dialect::Engine::SQLite)
        return {u"CREATE TRIGGER trg_protokoll_aendern BEFORE UPDATE ON tbl_protokoll "
                "BEGIN SELECT RAISE(ABORT, '%1'); END"_s.arg(unveraenderlich),
                u"CREATE TRIGGER trg_protokoll_loeschen BEFORE DELETE ON tbl_protokoll "
                "BEGIN SELECT RAISE(ABORT, '%1'); END"_s.arg(unveraenderlich)};
    // Every engine other than SQLite is treated as one that runs plpgsql.
    return {u"CREATE OR REPLACE FUNCTION protokoll_unveraenderlich() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION '%1'; END $$"_s.arg(unveraenderlich),
            u"CREATE TRIGGER trg_protokoll_unveraenderlich BEFORE UPDATE OR DELETE OR TRUNCATE ON tbl_protokoll "
            "FOR EACH STATEMENT EXECUTE FUNCTION protokoll_unveraenderlich()"_s};
}

// Runs one statement on DB's connection and turns a failure into Exception carrying the engine's
// text.
void ausfuehren(DbConnection &DB, const QString &sql)
{
    QSqlQuery query(DB.database());
    if (!query.exec(sql))
        throw Exception(query.lastError().text());
}

} // namespace

namespace Protokoll {

QString Ereignistext(Ereignis ereignis)
{
    switch (ereignis) {
    case Ereignis::Anmeldung:
        return u"Anmeldung"_s;
    case Ereignis::AnmeldungAbgelehnt:
        return u"Anmeldung abgelehnt"_s;
    case Ereignis::Abmeldung:
        return u"Abmeldung"_s;
    case Ereignis::SqlSkript:
        return u"SQL-Skript"_s;
    case Ereignis::ParameterGeaendert:
        return u"Parameter geändert"_s;
    case Ereignis::RolleGeaendert:
        return u"Rolle geändert"_s;
    case Ereignis::KennwortGeaendert:
        return u"Kennwort geändert"_s;
    case Ereignis::Listenexport:
        return u"Listenexport"_s;
    case Ereignis::PflegeplanGedruckt:
        return u"Pflegeplan gedruckt"_s;
    case Ereignis::PflegeplanPdf:
        return u"Pflegeplan als PDF"_s;
    }
    // Reached only for a value outside the enumeration; it yields an empty text.
    return {};
}

QStringList Ereignistexte()
{
    QStringList texte;
    // Depends on the enumerators running without gaps from Anmeldung to PflegeplanPdf. An event
    // added after PflegeplanPdf is left out unless this upper bound changes.
    for (int e = int(Ereignis::Anmeldung); e <= int(Ereignis::PflegeplanPdf); ++e)
        texte << Ereignistext(Ereignis(e));
    return texte;
}

QString Arbeitsplatz()
{
    return QSysInfo::machineHostName();
}

void TabelleAnlegen(DbConnection &DB)
{
    if (DB.hasTable(u"tbl_protokoll"_s))
        return;
    std::optional<Transaction> transaktion;
    if (!DB.inTransaction())
        transaktion.emplace(DB);
    // Table and index pass through the dialect translation; the trigger statements are already
    // engine-specific and run as written.
    for (const QString &sql : tabelle)
        ausfuehren(DB, Dialect::schemaStatement(DB.engine(), sql));
    // The triggers are made only together with a new table; an existing log table is left as it
    // is, with or without them.
    for (const QString &sql : nurAnfuegen(DB.engine()))
        ausfuehren(DB, sql);
    if (transaktion)
        transaktion->commit();
    DB.forgetSchema();
}

void Schreiben(DbConnection &DB, Ereignis ereignis, const QString &text)
{
    const Benutzer &benutzer = Sitzung::benutzer();
    // While nobody is logged in, the id is 0 (stored as NULL) and the login name is empty.
    Schreiben(DB, ereignis, text, benutzer.id, benutzer.anmeldename);
}

void Schreiben(DbConnection &DB, Ereignis ereignis, const QString &text, qint32 mitarbeiterId,
               const QString &anmeldename)
{
    Schreiben(DB, ereignis, text, mitarbeiterId, anmeldename, QDateTime::currentDateTime());
}

void Schreiben(DbConnection &DB, Ereignis ereignis, const QString &text, qint32 mitarbeiterId,
               const QString &anmeldename, const QDateTime &zeit)
{
    std::optional<Transaction> transaktion;
    if (!DB.inTransaction())
        transaktion.emplace(DB);
    QSqlQuery query(DB.database());
    query.prepare(u"insert into tbl_protokoll (prot_zeit, prot_ma_id, prot_anmeldename, prot_arbeitsplatz, "
                  "prot_ereignis, prot_text) values (:zeit, :ma_id, :anmeldename, :arbeitsplatz, :ereignis, :text)"_s);
    // Fractions of a second are cut off, as in the care-plan history.
    query.bindValue(u":zeit"_s, DB.engineValue(zeit.addMSecs(-zeit.time().msec())));
    // An unknown employee (0) becomes NULL, while the login name is stored either way.
    query.bindValue(u":ma_id"_s, mitarbeiterId != 0 ? QVariant(mitarbeiterId) : QVariant(QMetaType(QMetaType::Int)));
    query.bindValue(u":anmeldename"_s, anmeldename);
    query.bindValue(u":arbeitsplatz"_s, Arbeitsplatz());
    query.bindValue(u":ereignis"_s, Ereignistext(ereignis));
    query.bindValue(u":text"_s, text);
    if (!query.exec())
        throw Exception(u"Der Eintrag ins Protokoll kann nicht geschrieben werden: %1"_s.arg(query.lastError().text()));
    // Only a transaction opened here is committed; an open one of the caller's is left for the
    // caller.
    if (transaktion)
        transaktion->commit();
}

} // namespace Protokoll
