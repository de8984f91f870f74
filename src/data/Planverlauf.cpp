/*
 * Creates and fills the care-plan history table. TabelleAnlegen makes tbl_planverlauf and its
 * index from statements in the file dialect, which are translated for the engine. Schreiben
 * inserts one row per change and refuses to run outside an open transaction, so the row commits or
 * rolls back with the change it records. Zero ids are stored as NULL, and the author is taken from
 * the employee Sitzung reports as logged in.
 */
#include "Planverlauf.h"

#include "Sitzung.h"
#include "dbconnection.h"
#include "dialect.h"
#include "exception.h"
#include "transaction.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Written in the file dialect; the server gets it translated like the schema.
const QStringList tabelle = {
    u"CREATE TABLE tbl_planverlauf (\n"
    "  verlauf_id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "  verlauf_klient_id INTEGER,\n"
    "  verlauf_aktivitaeten_gruppe INTEGER,\n"
    "  verlauf_art VARCHAR(255),\n"
    "  verlauf_katalog_id INTEGER,\n"
    "  verlauf_pos INTEGER,\n"
    "  verlauf_aktion VARCHAR(255),\n"
    "  verlauf_text_alt TEXT,\n"
    "  verlauf_text_neu TEXT,\n"
    "  verlauf_von INTEGER,\n"
    "  verlauf_am DATETIME\n"
    ")"_s,
    // A client's history, newest first or up to a day.
    u"CREATE INDEX idx_planverlauf_klient ON tbl_planverlauf (verlauf_klient_id, verlauf_am)"_s,
};

// Maps 0, the default of Aenderung's ids and of Benutzer::id while nobody is logged in, to a typed
// NULL, so an unset group, catalog entry or author is stored as NULL rather than 0.
QVariant oderNull(qint64 wert)
{
    return wert != 0 ? QVariant(wert) : QVariant(QMetaType(QMetaType::LongLong));
}

} // namespace

namespace Planverlauf {

void TabelleAnlegen(DbConnection &DB)
{
    // An existing table ends the call before any statement runs, so calling it on an upgraded
    // database changes nothing.
    if (DB.hasTable(u"tbl_planverlauf"_s))
        return;
    std::optional<Transaction> transaktion;
    // A transaction is owned here only when none is open; inside the caller's, the statements
    // stand or fall with the caller's work.
    if (!DB.inTransaction())
        transaktion.emplace(DB);
    for (const QString &sql : tabelle) {
        QSqlQuery query(DB.database());
        // The first failing statement throws, leaving an owned transaction uncommitted and
        // skipping forgetSchema.
        if (!query.exec(Dialect::schemaStatement(DB.engine(), sql)))
            throw Exception(query.lastError().text());
    }
    if (transaktion)
        transaktion->commit();
    DB.forgetSchema();
}

void Schreiben(DbConnection &DB, const Aenderung &aenderung)
{
    // Unlike Protokoll::Schreiben this refuses instead of opening a transaction of its own.
    if (!DB.inTransaction())
        throw Exception(u"Eine Änderung der Pflegeplanung wird nur mit ihrer Änderung in den Verlauf geschrieben."_s);
    QSqlQuery query(DB.database());
    query.prepare(u"insert into tbl_planverlauf (verlauf_klient_id, verlauf_aktivitaeten_gruppe, verlauf_art, "
                  "verlauf_katalog_id, verlauf_pos, verlauf_aktion, verlauf_text_alt, verlauf_text_neu, verlauf_von, "
                  "verlauf_am) values (:klient, :gruppe, :art, :katalog, :pos, :aktion, :alt, :neu, :von, :am)"_s);
    const QDateTime jetzt = QDateTime::currentDateTime();
    query.bindValue(u":klient"_s, aenderung.klient);
    query.bindValue(u":gruppe"_s, oderNull(aenderung.aktivitaetenGruppe));
    query.bindValue(u":art"_s, aenderung.art);
    query.bindValue(u":katalog"_s, oderNull(aenderung.katalogId));
    query.bindValue(u":pos"_s, aenderung.pos);
    query.bindValue(u":aktion"_s, aenderung.aktion);
    // A null QString (never set) is stored as NULL, while a set but empty text stays an empty
    // string.
    query.bindValue(u":alt"_s, aenderung.textAlt.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(aenderung.textAlt));
    query.bindValue(u":neu"_s, aenderung.textNeu.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(aenderung.textNeu));
    query.bindValue(u":von"_s, oderNull(Sitzung::benutzer().id));
    // Cut to whole seconds: a time of 10:15:30.742 loses 742 ms and is stored as 10:15:30.
    query.bindValue(u":am"_s, DB.engineValue(jetzt.addMSecs(-jetzt.time().msec())));
    if (!query.exec())
        throw Exception(u"Die Änderung kann nicht in den Verlauf der Pflegeplanung geschrieben werden: %1"_s
                            .arg(query.lastError().text()));
}

} // namespace Planverlauf
