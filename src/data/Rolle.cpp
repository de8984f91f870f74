/*
 * Converts a role to its name, a stored value to a role, and a needed role to a tooltip naming it
 * and every role above it.
 */
#include "Rolle.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString RolleName(Rolle rolle)
{
    switch (rolle) {
    case Rolle::Pflege:
        return u"Pflege"_s;
    case Rolle::Pflegeleitung:
        return u"Pflegeleitung"_s;
    case Rolle::Verwaltung:
        return u"Verwaltung"_s;
    }
    // Reached only for a value outside the enumeration.
    return u"Pflege"_s;
}

Rolle RolleAusWert(qint64 wert)
{
    switch (wert) {
    case 1:
        return Rolle::Pflegeleitung;
    case 2:
        return Rolle::Verwaltung;
    default:
        return Rolle::Pflege;
    }
}

QString RolleNoetigText(Rolle noetig)
{
    QStringList rollen;
    // Counts up from noetig to Verwaltung. Pflegeleitung gives „Pflegeleitung“ oder „Verwaltung“;
    // Verwaltung gives itself alone.
    for (int r = int(noetig); r <= int(Rolle::Verwaltung); ++r)
        rollen << u"„%1“"_s.arg(RolleName(Rolle(r)));
    return u"Nur mit der Rolle %1."_s.arg(rollen.join(u" oder "_s));
}
