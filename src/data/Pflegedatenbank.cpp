#include "Pflegedatenbank.h"

#include "Planverlauf.h"
#include "Protokoll.h"
#include "Rolle.h"
#include "dbconnection.h"
#include "exception.h"
#include "transaction.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

void ausfuehren(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw Exception(query.lastError().text());
}

QStringList werte(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw Exception(query.lastError().text());
    QStringList result;
    while (query.next())
        result << query.value(0).toString();
    return result;
}

// Earlier employees tables compared login names letter by letter. SQLite
// cannot change a column's comparison in place, so the table is built anew
// with the same rows, ids and id counter.
void loginNameOhneGrossKleinschreibung(DbConnection &DB)
{
    const QSqlDatabase db = DB.database();
    const QStringList tabelle = werte(db, u"select sql from sqlite_master where type = 'table' and name = 'tbl_mitarbeiter'"_s);
    if (tabelle.isEmpty())
        return;
    static const QRegularExpression spalte(uR"(\bma_prog_name\s+[A-Za-z]+(\s*\(\s*\d+\s*\))?)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression schonOhne(uR"(\bma_prog_name\b[^,]*\bcollate\s+nocase\b)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    QString sql = tabelle.first();
    const QRegularExpressionMatch treffer = spalte.match(sql);
    if (!treffer.hasMatch() || schonOhne.match(sql).hasMatch())
        return;
    sql.insert(treffer.capturedEnd(), u" COLLATE NOCASE"_s);
    static const QRegularExpression name(uR"(^\s*create\s+table\s+"?tbl_mitarbeiter"?)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    sql.replace(name, u"CREATE TABLE tbl_mitarbeiter_neu"_s);

    Transaction transaktion(DB);
    // The old index on the login name would order it by another rule than
    // the program compares with; it is not made again.
    const QStringList indizes = werte(db, u"select sql from sqlite_master where type = 'index' and "
                                          "tbl_name = 'tbl_mitarbeiter' and sql is not null and "
                                          "sql not like '%ma_prog_name%'"_s);
    const QStringList zaehler = werte(db, u"select seq from sqlite_sequence where name = 'tbl_mitarbeiter'"_s);
    ausfuehren(db, sql);
    ausfuehren(db, u"insert into tbl_mitarbeiter_neu select * from tbl_mitarbeiter"_s);
    ausfuehren(db, u"drop table tbl_mitarbeiter"_s);
    ausfuehren(db, u"alter table tbl_mitarbeiter_neu rename to tbl_mitarbeiter"_s);
    for (const QString &index : indizes)
        ausfuehren(db, index);
    // Ids of deleted employees are not given out again: audit columns name them.
    if (!zaehler.isEmpty())
        ausfuehren(db, u"update sqlite_sequence set seq = %1 where name = 'tbl_mitarbeiter'"_s
                           .arg(zaehler.first().toLongLong()));
    transaktion.commit();
    DB.forgetSchema();
}

const QString anmeldenameIndex = u"idx_ma_prog_name"_s;

// Employees who share their login name with another, letter case ignored as
// the column compares it, with the lowest id of each group first.
QList<QList<DoppelterAnmeldename>> doppelteAnmeldenamen(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(u"select a.ma_id, a.ma_prog_name, a.ma_name, a.ma_vorname, "
                    "(select min(b.ma_id) from tbl_mitarbeiter b where b.ma_prog_name = a.ma_prog_name) as erster "
                    "from tbl_mitarbeiter a where a.ma_prog_name <> '' and exists (select 1 from tbl_mitarbeiter b "
                    "where b.ma_prog_name = a.ma_prog_name and b.ma_id <> a.ma_id) order by erster, a.ma_id"_s))
        throw Exception(query.lastError().text());
    QList<QList<DoppelterAnmeldename>> gruppen;
    qint64 gruppe = -1;
    while (query.next()) {
        if (gruppen.isEmpty() || query.value(4).toLongLong() != gruppe) {
            gruppe = query.value(4).toLongLong();
            gruppen.append(QList<DoppelterAnmeldename>());
        }
        const QString name = QStringList{query.value(2).toString(), query.value(3).toString()}.join(u' ').trimmed();
        gruppen.last().append({query.value(0).toLongLong(), query.value(1).toString(), name});
    }
    return gruppen;
}

// On a file, two triggers: an index would order the names by the
// program's comparison, which other tools do not know. They compare as the
// column does and leave employees who already share a name alone, as long
// as their name stays.
void anmeldenamenDateiregel(DbConnection &DB)
{
    const QSqlDatabase db = DB.database();
    auto vorhanden = [&db] {
        return werte(db, u"select name from sqlite_master where type = 'trigger' and "
                         "name in ('trg_ma_prog_name_neu', 'trg_ma_prog_name_aendern')"_s).size() == 2;
    };
    if (vorhanden())
        return;
    std::optional<Transaction> transaktion;
    if (!DB.inTransaction())
        transaktion.emplace(DB);
    // The refusal speaks as the engine's own unique keys do, so it is taken
    // for the duplicate it is.
    const QString abgelehnt = u"BEGIN SELECT RAISE(ABORT, 'UNIQUE constraint failed: tbl_mitarbeiter.ma_prog_name'); END"_s;
    ausfuehren(db, u"CREATE TRIGGER IF NOT EXISTS trg_ma_prog_name_neu BEFORE INSERT ON tbl_mitarbeiter "
                   "WHEN NEW.ma_prog_name <> '' AND EXISTS (SELECT 1 FROM tbl_mitarbeiter "
                   "WHERE ma_prog_name = NEW.ma_prog_name) "_s + abgelehnt);
    ausfuehren(db, u"CREATE TRIGGER IF NOT EXISTS trg_ma_prog_name_aendern BEFORE UPDATE OF ma_prog_name ON "
                   "tbl_mitarbeiter WHEN NEW.ma_prog_name <> '' AND (OLD.ma_prog_name IS NULL OR "
                   "NEW.ma_prog_name <> OLD.ma_prog_name COLLATE NOCASE) AND EXISTS (SELECT 1 FROM tbl_mitarbeiter "
                   "WHERE ma_prog_name = NEW.ma_prog_name AND ma_id <> OLD.ma_id) "_s + abgelehnt);
    if (transaktion)
        transaktion->commit();
}

// On the server, a unique index over the column's comparison without
// letter case. Employees who share a name already stay out of it, all but
// the first of each group, as long as they keep the name as it is stored
// (its digest, so that no text of the table goes into the statement); the
// index is made anew when they change. Its comment names who stays out.
void anmeldenamenServerregel(DbConnection &DB, const QList<QList<DoppelterAnmeldename>> &gruppen)
{
    const QSqlDatabase db = DB.database();
    QStringList ausnahmen;
    QStringList bedingungen;
    for (const QList<DoppelterAnmeldename> &gruppe : gruppen) {
        for (qsizetype i = 1; i < gruppe.size(); ++i) {
            const QString digest = QString::fromLatin1(
                QCryptographicHash::hash(gruppe.at(i).anmeldename.toUtf8(), QCryptographicHash::Md5).toHex());
            ausnahmen << u"%1:%2"_s.arg(gruppe.at(i).id).arg(digest);
            bedingungen << u"(ma_id = %1 AND md5(ma_prog_name) = '%2')"_s.arg(gruppe.at(i).id).arg(digest);
        }
    }
    const QString kommentar = ausnahmen.join(u',');
    const QStringList stand = werte(db, u"select coalesce(d.description, '') from pg_class c join pg_namespace n on "
                                        "n.oid = c.relnamespace left join pg_description d on d.objoid = c.oid and "
                                        "d.classoid = 'pg_class'::regclass and d.objsubid = 0 where c.relkind = 'i' and "
                                        "c.relname = '%1' and n.nspname = current_schema()"_s.arg(anmeldenameIndex));
    if (!stand.isEmpty() && stand.first() == kommentar)
        return;
    std::optional<Transaction> transaktion;
    if (!DB.inTransaction())
        transaktion.emplace(DB);
    ausfuehren(db, u"DROP INDEX IF EXISTS %1"_s.arg(anmeldenameIndex));
    QString sql = u"CREATE UNIQUE INDEX %1 ON tbl_mitarbeiter (ma_prog_name) WHERE ma_prog_name <> ''"_s
                      .arg(anmeldenameIndex);
    if (!bedingungen.isEmpty())
        sql += u" AND NOT (%1)"_s.arg(bedingungen.join(u" OR "_s));
    ausfuehren(db, sql);
    if (!ausnahmen.isEmpty())
        ausfuehren(db, u"COMMENT ON INDEX %1 IS '%2'"_s.arg(anmeldenameIndex, kommentar));
    if (transaktion)
        transaktion->commit();
}

QString doppelteMelden(const QList<QList<DoppelterAnmeldename>> &gruppen)
{
    if (gruppen.isEmpty())
        return {};
    QStringList zeilen;
    for (const QList<DoppelterAnmeldename> &gruppe : gruppen) {
        QStringList wer;
        for (const DoppelterAnmeldename &m : gruppe)
            wer << u"\"%1\" (%2)"_s.arg(m.anmeldename, m.name.isEmpty() ? u"Nr. %1"_s.arg(m.id) : m.name);
        zeilen << wer.join(u", "_s);
    }
    return u"Diese Mitarbeiter melden sich mit demselben Anmeldenamen an (Groß- und Kleinschreibung zählt dabei "
           "nicht):\n\n%1\n\nBitte im Mitarbeiterstamm die Anmeldenamen so ändern, dass jeder nur einmal vorkommt. "
           "Einen weiteren doppelten Anmeldenamen nimmt die Datenbank nicht an."_s.arg(zeilen.join(u'\n'));
}

} // namespace

QList<QList<DoppelterAnmeldename>> AnmeldenamenEindeutig(DbConnection &DB)
{
    QList<QList<DoppelterAnmeldename>> gruppen = doppelteAnmeldenamen(DB.database());
    if (DB.engine() == Dialect::Engine::SQLite) {
        anmeldenamenDateiregel(DB);
        return gruppen;
    }
    anmeldenamenServerregel(DB, gruppen);
    // Another workstation may have changed names before the index was made.
    return doppelteAnmeldenamen(DB.database());
}

void PflegedatenbankErgaenzen(DbConnection &DB)
{
    std::optional<Transaction> transaktion;
    if (!DB.inTransaction())
        transaktion.emplace(DB);
    Protokoll::TabelleAnlegen(DB);
    Planverlauf::TabelleAnlegen(DB);
    if (!DB.database().record(u"tbl_mitarbeiter"_s).contains(u"ma_kennwort_wechseln"_s)) {
        ausfuehren(DB.database(), u"ALTER TABLE tbl_mitarbeiter ADD COLUMN ma_kennwort_wechseln INTEGER DEFAULT 0"_s);
        DB.forgetSchema();
    }
    if (transaktion)
        transaktion->commit();
}

qint64 VerwaltungSicherstellen(DbConnection &DB)
{
    const QSqlDatabase db = DB.database();
    const QString verwaltung = QString::number(int(Rolle::Verwaltung));
    // Most openings find the role given and write nothing.
    if (!werte(db, u"select ma_id from tbl_mitarbeiter where ma_prog_berechtigung = %1"_s.arg(verwaltung)).isEmpty())
        return 0;
    Transaction transaktion(DB);
    if (!werte(db, u"select ma_id from tbl_mitarbeiter where ma_prog_berechtigung = %1"_s.arg(verwaltung)).isEmpty())
        return 0;
    QStringList wer = werte(db, u"select ma_id from tbl_mitarbeiter where ma_prog_name = 'admin' order by ma_id"_s);
    if (wer.isEmpty())
        wer = werte(db, u"select ma_id from tbl_mitarbeiter order by ma_id"_s);
    if (wer.isEmpty())
        return 0;
    const qint64 id = wer.first().toLongLong();
    ausfuehren(db, u"update tbl_mitarbeiter set ma_prog_berechtigung = %1 where ma_id = %2"_s.arg(verwaltung).arg(id));
    // Nobody is logged in yet: the entry names no employee as its author.
    Protokoll::Schreiben(DB, Protokoll::Ereignis::RolleGeaendert,
                         u"Mitarbeiter Nr. %1: → %2 (niemand hatte die Rolle)"_s.arg(id).arg(RolleName(Rolle::Verwaltung)),
                         0, QString());
    transaktion.commit();
    return id;
}

QString PflegedatenbankAktualisieren(DbConnection &DB)
{
    // What this version adds; a database that cannot be changed is read as
    // it is.
    try {
        PflegedatenbankErgaenzen(DB);
        VerwaltungSicherstellen(DB);
    } catch (const Exception &) {
    }
    // Server databases were created with login names that ignore letter case.
    if (DB.engine() == Dialect::Engine::SQLite) {
        try {
            loginNameOhneGrossKleinschreibung(DB);
        } catch (const Exception &) {
            // The transaction has undone its part; the login then compares
            // names letter by letter, as the earlier version did.
        }
    }
    try {
        return doppelteMelden(AnmeldenamenEindeutig(DB));
    } catch (const Exception &) {
        // A database that cannot be changed keeps the rule it has.
    }
    try {
        return doppelteMelden(doppelteAnmeldenamen(DB.database()));
    } catch (const Exception &) {
        return {};
    }
}
