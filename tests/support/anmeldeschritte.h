#pragma once

#include "Loginfrm.h"
#include "Rolle.h"
#include "scripteddialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Logging in, as the tests of the main window and of the windows kept for
// one role need it.

// Fills in the login dialog and clicks "OK"; the dialog's result is the
// result of the login.
inline ScriptedDialogs::Step anmeldeSchritt(const QString &name, const QString &password)
{
    return [name, password](QDialog *dialog) {
        auto *form = qobject_cast<TLoginForm *>(dialog);
        if (!form)
            return int(QDialog::Rejected);
        form->BenutzerEdit->setText(name);
        form->KennwortEdit->setText(password);
        QTest::mouseClick(form->OkBtn, Qt::LeftButton);
        return form->result();
    };
}

// The rows of a test that a window kept for the administration refuses:
// nobody logged in, care staff and care management, each with the message
// the refusal shows.
inline void nurVerwaltungZeilen()
{
    QTest::addColumn<bool>("angemeldet");
    QTest::addColumn<Rolle>("rolle");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("nobody") << false << Rolle::Pflege << QStringLiteral("Bitte zuerst anmelden.");
    QTest::newRow("care") << true << Rolle::Pflege
                          << QStringLiteral("Dafür ist die Rolle „Verwaltung“ nötig; Sie sind mit der Rolle „Pflege“ angemeldet.");
    QTest::newRow("care management")
        << true << Rolle::Pflegeleitung
        << QStringLiteral("Dafür ist die Rolle „Verwaltung“ nötig; Sie sind mit der Rolle „Pflegeleitung“ angemeldet.");
}
