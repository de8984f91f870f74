#pragma once

#include "Rolle.h"

#include <QString>

// The employee who is logged in at this workstation.
struct Benutzer
{
    qint32 id = 0;           // ma_id; 0 while nobody is logged in
    QString anmeldename;     // as typed at the login
    Rolle rolle = Rolle::Pflege;
};

// The one home of who is logged in: the login sets it, log-off clears it,
// and every gate and log entry asks it.
namespace Sitzung {

void anmelden(const Benutzer &benutzer);
void abmelden();
const Benutzer &benutzer();
bool angemeldet();

// Whether the logged-in employee may do what needs role noetig; false while
// nobody is logged in.
bool darf(Rolle noetig);

// Raises Exception with a German message naming the role needed when the
// logged-in employee may not do what needs role noetig. Every way into a
// window beyond a role passes here, not only its menu item.
void verlangen(Rolle noetig);

} // namespace Sitzung
