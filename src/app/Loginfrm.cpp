/*
 * Builds the modal login dialog and leaves the check itself to an Anmeldung member built on the
 * database connection and the given clock. OkBtnClick passes name and password to
 * Anmeldung::pruefen and turns each result into a message that keeps the dialog open or into an
 * outcome. When a password change is due, it first runs TKennwortForm on the same Anmeldung and
 * rejects the login if that is cancelled. MitarbeiterId and ProgBerechtigung are filled only on
 * success, right before accept(). Esc is swallowed; the destructor clears the global LoginForm.
 */
#include "Loginfrm.h"

#include "Kennwortfrm.h"
#include "dialogs.h"
#include "guarded.h"
#include "messages.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TLoginForm *LoginForm = nullptr;

TLoginForm::TLoginForm(DbConnection *DB, QWidget *owner, Anmeldung::Uhr uhr)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(u"Benutzername:"_s, this)),
      BenutzerEdit(new QLineEdit(this)),
      Label2(new QLabel(u"Kennwort:"_s, this)),
      KennwortEdit(new QLineEdit(this)),
      OkBtn(new QPushButton(u"OK"_s, this)),
      AbbruchBtn(new QPushButton(u"Abbruch"_s, this)),
      Statuszeile(new QFrame(this)),
      m_anmeldung(*DB, std::move(uhr))
{
    setObjectName(u"LoginForm"_s);
    setWindowTitle(u"Vandrel - Login"_s);
    setModal(true);

    BenutzerEdit->setObjectName(u"BenutzerEdit"_s);
    KennwortEdit->setObjectName(u"KennwortEdit"_s);
    KennwortEdit->setEchoMode(QLineEdit::Password);
    KennwortEdit->setStyleSheet(u"lineedit-password-character: 42;"_s);
    for (QLineEdit *edit : {BenutzerEdit, KennwortEdit})
        edit->setMinimumWidth(220);
    Label1->setBuddy(BenutzerEdit);
    Label2->setBuddy(KennwortEdit);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    AbbruchBtn->setObjectName(u"AbbruchBtn"_s);
    // Keeps Enter on OK even while the focus sits on Abbruch.
    AbbruchBtn->setAutoDefault(false);
    Statuszeile->setFrameShape(QFrame::StyledPanel);
    Statuszeile->setFrameShadow(QFrame::Sunken);
    Statuszeile->setFixedHeight(18);

    auto *form = new QFormLayout;
    form->addRow(Label1, BenutzerEdit);
    form->addRow(Label2, KennwortEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(AbbruchBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(Statuszeile);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(BenutzerEdit, KennwortEdit);
    setTabOrder(KennwortEdit, OkBtn);
    setTabOrder(OkBtn, AbbruchBtn);
    BenutzerEdit->setFocus();

    connect(OkBtn, &QPushButton::clicked, this, guarded(this, &TLoginForm::OkBtnClick));
    connect(AbbruchBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TLoginForm::~TLoginForm()
{
    // The pointer is cleared only if it still points at this instance.
    if (LoginForm == this)
        LoginForm = nullptr;
}

void TLoginForm::zurueck(QLineEdit *edit, const QString &titel, const QString &text)
{
    // Focus goes to the field the user must correct, with its text selected so it can be typed
    // over.
    Messages::box(this, titel, text);
    edit->setFocus();
    edit->selectAll();
}

void TLoginForm::OkBtnClick()
{
    using Ergebnis = Anmeldung::Ergebnis;
    const Anmeldung::Pruefung pruefung = m_anmeldung.pruefen(BenutzerEdit->text(), KennwortEdit->text());
    switch (pruefung.ergebnis) {
    case Ergebnis::UnbekannterBenutzer:
        // Unknown names and missing passwords send the user back to the name field; password
        // faults send the user to the password field.
        zurueck(BenutzerEdit, u"Unbekannter Benutzer!"_s, u"Benutzername unbekannt!?!"_s);
        return;
    case Ergebnis::FalschesKennwort:
        zurueck(KennwortEdit, u"Fehlerhaftes Kennwort!"_s,
                u"Das eingegebene Kennwort stimmt nicht mit dem gespeicherten überein!?!"_s);
        return;
    case Ergebnis::KeinKennwort:
        zurueck(BenutzerEdit, u"Kein Kennwort!"_s,
                u"Für diesen Benutzer ist kein Kennwort gespeichert.\n\n"
                "Bitte bei der Verwaltung ein Kennwort erfragen ..."_s);
        return;
    case Ergebnis::Warten:
        // wartezeit is in seconds and is only reported, never waited out; 1 gives "1 Sekunde" and
        // 30 gives "30 Sekunden".
        zurueck(KennwortEdit, u"Zu viele Fehlversuche!"_s,
                u"Für diesen Benutzernamen sind zu viele Anmeldungen fehlgeschlagen; das Kennwort wurde "
                "nicht geprüft.\n\nBitte noch %1 warten und es dann erneut versuchen ..."_s
                    .arg(pruefung.wartezeit == 1 ? u"1 Sekunde"_s : u"%1 Sekunden"_s.arg(pruefung.wartezeit)));
        return;
    case Ergebnis::NichtEingetragen:
        zurueck(KennwortEdit, u"Anmeldung nicht möglich!"_s,
                u"Die Anmeldung kann gerade nicht ins Protokoll eingetragen werden; bitte gleich noch einmal "
                "versuchen."_s);
        return;
    case Ergebnis::KennwortWechseln: {
        // No window of the program opens before the new password is stored.
        TKennwortForm kennwort(m_anmeldung, this);
        // Anything but Accepted, including the close button of the password dialog, ends the login
        // as Rejected.
        if (Dialogs::exec(&kennwort) != QDialog::Accepted) {
            reject();
            return;
        }
        break;
    }
    case Ergebnis::Angenommen:
        break;
    }
    // The password-change case also reaches this point, using the employee data from the check
    // made before the change.
    MitarbeiterId = pruefung.mitarbeiterId;
    ProgBerechtigung = pruefung.berechtigung;
    accept();
}

void TLoginForm::keyPressEvent(QKeyEvent *event)
{
    // Esc does not end the login; only "Abbruch" or the close button do.
    if (event->key() == Qt::Key_Escape) {
        // Swallowed here, ahead of QDialog's default Esc handling, which would reject the login.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
