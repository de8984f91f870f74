#include "Anmeldung.h"

#include "Protokoll.h"
#include "columntype.h"
#include "dbconnection.h"
#include "exception.h"
#include "password.h"
#include "rowbuffer.h"
#include "transaction.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Why a login was refused, as the log says it.
const QString unbekannterName = u"unbekannter Benutzername"_s;
const QString falschesKennwort = u"falsches Kennwort"_s;
const QString keinKennwort = u"kein Kennwort gespeichert"_s;
const QString wartezeit = u"Wartezeit"_s;

QDateTime zeitAus(const QVariant &wert)
{
    return RowBuffer::normalize(wert, ColumnType::DateTime).toDateTime();
}

} // namespace

Anmeldung::Anmeldung(DbConnection &DB, Uhr uhr)
    : m_db(DB), m_uhr(uhr ? std::move(uhr) : Uhr(&QDateTime::currentDateTime))
{
}

int Anmeldung::Wartezeit(int fehlversuche)
{
    if (fehlversuche < freieFehlversuche)
        return 0;
    int sekunden = ersteWartezeit;
    for (int i = freieFehlversuche; i < fehlversuche && sekunden < laengsteWartezeit; ++i)
        sekunden *= 2;
    return std::min(sekunden, laengsteWartezeit);
}

// The refused attempts in the counting period after the last successful
// login: of the employee found, whatever spelling of the name was typed, or
// of an unknown name as typed. An attempt refused for its wait checked no
// password and is not counted: pressing "OK" too early tells nobody anything
// about a password, and counting it would only push the wait further out.
Anmeldung::Fehlversuche Anmeldung::fehlversuche(qint32 mitarbeiterId, const QString &anmeldename,
                                                const QDateTime &jetzt) const
{
    Fehlversuche ergebnis;
    if (!m_db.hasTable(u"tbl_protokoll"_s))
        return ergebnis;
    QSqlQuery query(m_db.database());
    // The log's own order tells which came last, also within one second.
    query.prepare(m_db.engineSql(u"select prot_zeit, prot_anmeldename, prot_ereignis, prot_text from tbl_protokoll "
                                 "where prot_zeit >= :seit and prot_ereignis in (:angenommen, :abgelehnt) and %1 "
                                 "order by prot_id"_s
                                     .arg(mitarbeiterId != 0 ? u"prot_ma_id = :ma_id"_s : u"prot_ma_id is null"_s)));
    query.bindValue(u":seit"_s, m_db.engineValue(jetzt.addSecs(-60 * zaehlMinuten).addMSecs(-jetzt.time().msec())));
    const QString angenommen = Protokoll::Ereignistext(Protokoll::Ereignis::Anmeldung);
    query.bindValue(u":angenommen"_s, angenommen);
    query.bindValue(u":abgelehnt"_s, Protokoll::Ereignistext(Protokoll::Ereignis::AnmeldungAbgelehnt));
    if (mitarbeiterId != 0)
        query.bindValue(u":ma_id"_s, mitarbeiterId);
    if (!query.exec())
        throw Exception(m_db.failureMessage(query.lastError()));
    while (query.next()) {
        // An unknown name is known by its letters, without letter case.
        if (mitarbeiterId == 0 && query.value(1).toString().compare(anmeldename, Qt::CaseInsensitive) != 0)
            continue;
        if (query.value(2).toString() == angenommen) {
            ergebnis = {};
        } else if (query.value(3).toString() != wartezeit) {
            ++ergebnis.anzahl;
            ergebnis.letzter = zeitAus(query.value(0));
        }
    }
    return ergebnis;
}

void Anmeldung::wechselVergessen()
{
    m_wechselId = 0;
    m_wechselName.clear();
    m_wechselGespeichert.clear();
}

Anmeldung::Pruefung Anmeldung::pruefen(const QString &anmeldename, const QString &kennwort)
{
    wechselVergessen();
    m_eintragFehlt = false;
    Pruefung abgewiesen;
    abgewiesen.ergebnis = Ergebnis::NichtEingetragen;

    // The attempt holds the turn at writing from its count to its log entry:
    // another workstation trying the same name meanwhile waits for it and
    // then counts this attempt too.
    std::optional<Transaction> transaktion;
    try {
        transaktion.emplace(m_db);
    } catch (const Exception &) {
        if (!schreibgeschuetzt())
            return abgewiesen;
    }
    // The attempt's time is taken once its turn has come.
    const QDateTime jetzt = m_uhr();
    Pruefung pruefung = pruefenUndEintragen(anmeldename, kennwort, jetzt);
    if (transaktion && !m_eintragFehlt) {
        try {
            transaktion->commit();
        } catch (const Exception &) {
            m_eintragFehlt = true;
        }
    }
    if (m_eintragFehlt) {
        transaktion.reset();
        if (!schreibgeschuetzt()) {
            wechselVergessen();
            return abgewiesen;
        }
    }
    return pruefung;
}

Anmeldung::Pruefung Anmeldung::pruefenUndEintragen(const QString &anmeldename, const QString &kennwort,
                                                   const QDateTime &jetzt)
{
    Pruefung pruefung;
    // The employee as the database finds the name: its comparison may take
    // more spellings for one name than letter case alone.
    QSqlQuery query(m_db.database());
    query.prepare(m_db.engineSql(u"select * from tbl_mitarbeiter\nwhere \nma_prog_Name = :anmeldung\norder by ma_id"_s));
    query.bindValue(u":anmeldung"_s, anmeldename);
    if (!query.exec())
        throw Exception(m_db.failureMessage(query.lastError()));
    const bool gefunden = query.next();
    const QSqlRecord zeile = query.record();
    query.finish();
    if (gefunden) {
        pruefung.mitarbeiterId = qint32(zeile.value(u"ma_id"_s).toLongLong());
        pruefung.berechtigung = qint32(zeile.value(u"ma_prog_berechtigung"_s).toLongLong());
    }

    const Fehlversuche bisher = fehlversuche(pruefung.mitarbeiterId, anmeldename, jetzt);
    if (const int warten = Wartezeit(bisher.anzahl); warten > 0 && bisher.letzter.isValid()) {
        // Another workstation's clock may run ahead; nobody waits longer
        // than the wait itself.
        const qint64 rest = std::min<qint64>(jetzt.msecsTo(bisher.letzter.addSecs(warten)), qint64(warten) * 1000);
        if (rest > 0) {
            ablehnen(wartezeit, pruefung.mitarbeiterId, anmeldename, jetzt);
            pruefung.ergebnis = Ergebnis::Warten;
            pruefung.wartezeit = int((rest + 999) / 1000);
            return pruefung;
        }
    }

    if (!gefunden) {
        passwordDummyCheck(kennwort);
        ablehnen(unbekannterName, 0, anmeldename, jetzt);
        pruefung.ergebnis = Ergebnis::UnbekannterBenutzer;
        return pruefung;
    }
    const QString gespeichert = zeile.value(u"ma_kennwort"_s).toString();
    // A database that could not be brought up to date has no such column.
    const bool wechseln = zeile.value(u"ma_kennwort_wechseln"_s).toLongLong() == 1;

    if (gespeichert.isEmpty()) {
        passwordDummyCheck(kennwort);
        ablehnen(keinKennwort, pruefung.mitarbeiterId, anmeldename, jetzt);
        pruefung.ergebnis = Ergebnis::KeinKennwort;
        return pruefung;
    }
    // A password stored as plain text is compared as it stands; the check
    // against the dummy hash makes it cost what a hash costs.
    if (!isPasswordHash(gespeichert))
        passwordDummyCheck(kennwort);
    if (!passwordMatches(kennwort, gespeichert)) {
        ablehnen(falschesKennwort, pruefung.mitarbeiterId, anmeldename, jetzt);
        pruefung.ergebnis = Ergebnis::FalschesKennwort;
        return pruefung;
    }
    if (wechseln) {
        m_wechselId = pruefung.mitarbeiterId;
        m_wechselName = anmeldename;
        m_wechselGespeichert = gespeichert;
        pruefung.ergebnis = Ergebnis::KennwortWechseln;
        return pruefung;
    }
    annehmen(pruefung.mitarbeiterId, anmeldename, gespeichert, kennwort, jetzt);
    pruefung.ergebnis = Ergebnis::Angenommen;
    return pruefung;
}

// Writes the refusal in the attempt's transaction; a failure is noted and
// judged once the transaction is rolled back.
void Anmeldung::ablehnen(const QString &grund, qint32 mitarbeiterId, const QString &anmeldename,
                         const QDateTime &jetzt)
{
    try {
        Protokoll::Schreiben(m_db, Protokoll::Ereignis::AnmeldungAbgelehnt, grund, mitarbeiterId, anmeldename, jetzt);
    } catch (const Exception &) {
        m_eintragFehlt = true;
    }
}

void Anmeldung::annehmen(qint32 mitarbeiterId, const QString &anmeldename, const QString &gespeichert,
                         const QString &kennwort, const QDateTime &jetzt)
{
    try {
        if (!isPasswordHash(gespeichert)) {
            // Only the plain text that was checked is replaced, not a password
            // another workstation stored meanwhile. On a read-only database
            // it stays as it was until a later login.
            QSqlQuery query(m_db.database());
            query.prepare(u"update tbl_mitarbeiter set ma_kennwort = :hash where ma_id = :id and ma_kennwort = :alt"_s);
            query.bindValue(u":hash"_s, passwordHash(kennwort));
            query.bindValue(u":id"_s, mitarbeiterId);
            query.bindValue(u":alt"_s, gespeichert);
            if (!query.exec())
                m_db.raiseWriteError(query.lastError());
        }
        Protokoll::Schreiben(m_db, Protokoll::Ereignis::Anmeldung, QString(), mitarbeiterId, anmeldename, jetzt);
    } catch (const Exception &) {
        m_eintragFehlt = true;
    }
}

bool Anmeldung::schreibgeschuetzt() const
{
    QSqlQuery query(m_db.database());
    if (m_db.engine() == Dialect::Engine::PostgreSQL) {
        // A session or server that takes no writes, or a user who may not
        // add to the log.
        return query.exec(u"select current_setting('transaction_read_only') = 'on' or pg_is_in_recovery() "
                          "or not has_table_privilege('tbl_protokoll', 'INSERT')"_s)
            && query.next() && query.value(0).toBool();
    }
    if (query.exec(u"PRAGMA query_only"_s) && query.next() && query.value(0).toInt() == 1)
        return true;
    // A file, or a folder for its journal, that this user may not write.
    const QFileInfo datei(m_db.fileName());
    return datei.exists() && (!datei.isWritable() || !QFileInfo(datei.absolutePath()).isWritable());
}

QString Anmeldung::kennwortUngeeignet(const QString &neuesKennwort) const
{
    if (neuesKennwort.toUcs4().size() < kennwortMindestlaenge)
        return u"Das neue Kennwort muss mindestens %1 Zeichen lang sein.\n\nBitte ein längeres Kennwort wählen ..."_s
            .arg(kennwortMindestlaenge);
    if (m_wechselId != 0 && passwordMatches(neuesKennwort, m_wechselGespeichert))
        return u"Das neue Kennwort muss sich vom bisherigen unterscheiden.\n\nBitte ein anderes Kennwort wählen ..."_s;
    return {};
}

void Anmeldung::kennwortWechseln(const QString &neuesKennwort)
{
    if (m_wechselId == 0)
        throw Exception(u"Es ist keine Anmeldung offen, deren Kennwort geändert werden soll."_s);
    if (const QString grund = kennwortUngeeignet(neuesKennwort); !grund.isEmpty())
        throw Exception(grund);
    const QString hash = passwordHash(neuesKennwort);
    const QDateTime jetzt = m_uhr();
    Transaction transaktion(m_db);
    QSqlQuery query(m_db.database());
    query.prepare(u"update tbl_mitarbeiter set ma_kennwort = :hash, ma_kennwort_wechseln = 0 "
                  "where ma_id = :id and ma_kennwort = :alt"_s);
    query.bindValue(u":hash"_s, hash);
    query.bindValue(u":id"_s, m_wechselId);
    query.bindValue(u":alt"_s, m_wechselGespeichert);
    if (!query.exec())
        m_db.raiseWriteError(query.lastError());
    if (query.numRowsAffected() != 1)
        throw RowChangedError(u"Das Kennwort wurde inzwischen an einem anderen Arbeitsplatz geändert. Es wurde "
                              "nichts gespeichert.\n\nBitte abbrechen und neu anmelden ..."_s);
    Protokoll::Schreiben(m_db, Protokoll::Ereignis::KennwortGeaendert, QString(), m_wechselId, m_wechselName, jetzt);
    Protokoll::Schreiben(m_db, Protokoll::Ereignis::Anmeldung, QString(), m_wechselId, m_wechselName, jetzt);
    transaktion.commit();
    m_wechselId = 0;
    m_wechselName.clear();
    m_wechselGespeichert.clear();
}
