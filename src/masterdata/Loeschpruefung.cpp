/*
 * Counts what still refers to a record, under a table lock taken inside the caller's transaction,
 * and joins several such counts into one German phrase for the refusal message.
 */
#include "Loeschpruefung.h"

#include "dataset.h"
#include "dialect.h"
#include "exception.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Loeschpruefung {

qint64 anzahl(DbConnection *DB, const QString &table, const QString &column, qint64 id)
{
    if (!DB->inTransaction())
        throw Exception(u"Was auf den Datensatz verweist, wird nur beim Löschen selbst gezählt."_s);
    // An empty statement means the engine needs no explicit lock; a failing lock raises a write
    // error before anything is counted.
    if (const QString sperre = Dialect::tableLock(DB->engine(), table); !sperre.isEmpty()) {
        QSqlQuery query(DB->database());
        if (!query.exec(sperre))
            DB->raiseWriteError(query.lastError());
    }
    Dataset zaehlung(DB);
    zaehlung.setSql(u"select count(*) as anzahl from %1 where %2 = :id"_s.arg(table, column));
    zaehlung.setParam(u"id"_s, id);
    zaehlung.open();
    return zaehlung.asInteger(u"anzahl"_s);
}

QString aufzaehlung(std::initializer_list<Posten> posten)
{
    QStringList teile;
    for (const Posten &p : posten) {
        if (p.anzahl > 0)
            teile << u"%1 %2"_s.arg(p.anzahl).arg(p.anzahl == 1 ? p.einzahl : p.mehrzahl);
    }
    // Counts 3, 0 and 1 give "3 Klienten und 1 Mitarbeiter". A single part is returned alone, and
    // no parts give an empty string.
    if (teile.size() <= 1)
        return teile.join(QString());
    const QString letzter = teile.takeLast();
    return teile.join(u", "_s) + u" und "_s + letzter;
}

} // namespace Loeschpruefung
