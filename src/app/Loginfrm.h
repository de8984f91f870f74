#pragma once

#include "Anmeldung.h"

#include <QDialog>

class DbConnection;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Checks login name and password against the employees of the care
// database. Ends with Accepted once they match (and a new password was
// chosen where one is due); the employee is then in MitarbeiterId and
// ProgBerechtigung. "Abbruch", the close button and cancelling the new
// password end it with Rejected. After too many failed attempts for a name
// it refuses further ones for a while and says how long; it never waits
// itself.
class TLoginForm : public QDialog
{
    Q_OBJECT

public:
    TLoginForm(DbConnection *DB, QWidget *owner, Anmeldung::Uhr uhr = {});
    ~TLoginForm() override;

    QLabel *Label1;
    QLineEdit *BenutzerEdit;
    QLabel *Label2;
    QLineEdit *KennwortEdit;
    QPushButton *OkBtn;
    QPushButton *AbbruchBtn;
    QFrame *Statuszeile;

    qint32 MitarbeiterId = 0;
    qint32 ProgBerechtigung = 0;

    void OkBtnClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void zurueck(QLineEdit *edit, const QString &titel, const QString &text);

    Anmeldung m_anmeldung;
};

// The one live login dialog; empty while none exists.
extern TLoginForm *LoginForm;
