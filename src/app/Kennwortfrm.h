#pragma once

#include <QDialog>

class Anmeldung;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks an employee whose password is to be replaced for a new one, typed
// twice, before the login goes on. "OK" stores it through the login check
// that asked for it and ends with Accepted; "Abbruch" and the close button
// end with Rejected and store nothing. Esc does nothing, as in the login:
// cancelling ends the program.
class TKennwortForm : public QDialog
{
    Q_OBJECT

public:
    TKennwortForm(Anmeldung &anmeldung, QWidget *owner);

    QLabel *HinweisLabel;
    QLabel *NeuLabel;
    QLineEdit *NeuEdit;
    QLabel *WiederholungLabel;
    QLineEdit *WiederholungEdit;
    QPushButton *OkBtn;
    QPushButton *AbbruchBtn;

    // Refuses two different entries or an unsuitable password with a
    // message and keeps the dialog open; otherwise stores the password and
    // accepts. A database failure raises and stores nothing.
    void OkBtnClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void zurueck(QLineEdit *edit, const QString &text);

    Anmeldung &m_anmeldung;
};
