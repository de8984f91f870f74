/*
 * Holds the logged-in employee in one function-local static. anmelden overwrites it, abmelden
 * resets it to a default Benutzer with id 0, and angemeldet, darf and verlangen all read it.
 */
#include "Sitzung.h"

#include "exception.h"

using namespace Qt::StringLiterals;

namespace {

Benutzer &aktuell()
{
    static Benutzer benutzer;
    return benutzer;
}

} // namespace

namespace Sitzung {

void anmelden(const Benutzer &benutzer)
{
    aktuell() = benutzer;
}

void abmelden()
{
    aktuell() = Benutzer();
}

const Benutzer &benutzer()
{
    return aktuell();
}

bool angemeldet()
{
    return aktuell().id != 0;
}

bool darf(Rolle noetig)
{
    return angemeldet() && RolleReicht(aktuell().rolle, noetig);
}

void verlangen(Rolle noetig)
{
    if (darf(noetig))
        return;
    if (!angemeldet())
        throw Exception(u"Bitte zuerst anmelden."_s);
    // Only for Verwaltung, the highest role, is "mindestens" left out, since no role above it
    // exists.
    const QString wer = noetig == Rolle::Verwaltung ? u"die Rolle"_s : u"mindestens die Rolle"_s;
    throw Exception(u"Dafür ist %1 „%2“ nötig; Sie sind mit der Rolle „%3“ angemeldet."_s
                        .arg(wer, RolleName(noetig), RolleName(aktuell().rolle)));
}

} // namespace Sitzung
