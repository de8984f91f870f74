#pragma once

#include "dbconnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

// The entries of the security log, oldest first, as "event|text", or as
// "event|text|login name|employee id" with wer. A failed read gives one
// line "<error>" so that a comparison shows it.
inline QStringList Protokollzeilen(DbConnection &DB, bool wer = false)
{
    QSqlQuery query(DB.database());
    if (!query.exec(QStringLiteral("select prot_ereignis, prot_text, prot_anmeldename, prot_ma_id, prot_arbeitsplatz "
                                   "from tbl_protokoll order by prot_id")))
        return {QStringLiteral("<%1>").arg(query.lastError().text())};
    QStringList zeilen;
    while (query.next()) {
        QString zeile = query.value(0).toString() + u'|' + query.value(1).toString();
        if (wer)
            zeile += u'|' + query.value(2).toString() + u'|' + query.value(3).toString();
        zeilen << zeile;
    }
    return zeilen;
}
