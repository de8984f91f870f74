#pragma once

#include <QString>

// What an employee may do in the program, stored as ma_prog_berechtigung.
// Each role may do everything of the roles before it.
enum class Rolle : int {
    Pflege = 0,        // care planning, evaluations, plan prints, clients and doctors
    Pflegeleitung = 1, // also departments, standard assignments, list prints and exports
    Verwaltung = 2,    // also employees, parameters, SQL scripts and the log
};

// "Pflege", "Pflegeleitung", "Verwaltung".
QString RolleName(Rolle rolle);

// The role of a stored value. A value the program does not know gives the
// least role, so that no typing error in a script opens more than intended.
Rolle RolleAusWert(qint64 wert);

// Whether an employee of role rolle may do what needs role noetig.
inline bool RolleReicht(Rolle rolle, Rolle noetig)
{
    return int(rolle) >= int(noetig);
}

// The tooltip of a menu item or button that needs role noetig, e.g.
// "Nur mit der Rolle „Pflegeleitung“ oder „Verwaltung“."
QString RolleNoetigText(Rolle noetig);
