#pragma once

#include "Stammfrm.h"

class QLineEdit;
class RollenCombo;

// The employees, who are also the program's users. Before a record is stored
// the seven mandatory fields must be filled and the password repeat must fit
// the password; the database refuses a login name that is taken. Passwords
// are stored as hashes and never shown: the password field shows a fixed
// mask for a stored one. Only Verwaltung opens the window; the last employee
// with that role keeps it. Changes of roles and passwords are logged with
// the change itself.
class TMitarbeiterStammForm : public TStammForm
{
    Q_OBJECT

public:
    // DB is the care database; benutzerId tells the logged-in employee.
    TMitarbeiterStammForm(DbConnection *DB, std::function<qint32()> benutzerId, QWidget *parent = nullptr);
    ~TMitarbeiterStammForm() override;

    Dataset *const qry_mitarbeiter = haupt;
    DataSource *const src_mitarbeiter = src;
    Dataset *qry_abteilungen;
    DataSource *src_abteilungen;
    Dataset *search_abteilungen;
    DbLookupCombo *const MaCombo = Combo;
    QPushButton *const MaNeuBtn = NeuBtn;
    QPushButton *const MaSpeicherBtn = SpeicherBtn;
    QPushButton *const MaCancelBtn = CancelBtn;
    QPushButton *const MitarbeiterListeDruckenBtn = ListeDruckenBtn;
    QWidget *const DetailSheet = DetailsSheet;

    DbEdit *AnredeEdit;
    DbEdit *NameEdit;
    DbEdit *VornameEdit;
    DbEdit *ProgNameEdit;
    // Not bound: shows a mask for a stored password, or what is typed anew.
    QLineEdit *KennwortEdit;
    // Not bound: belongs to the window and keeps its text across records.
    QLineEdit *WiederholungEdit;
    DbEdit *HdzEdit;
    DbLookupCombo *AbteilungenCombo;
    // The employee's role; only Verwaltung may change it.
    RollenCombo *RolleCombo;

    // Typing the repeat puts the employee into editing.
    void WiederholungEditChange();
    // The department's name, or the id's own digits when none has it.
    QString qry_mitarbeiterma_abtGetText(const QVariant &value);

protected:
    // The mandatory fields and the password repeat; a newly typed password
    // is put into the record as its hash.
    bool speichernErlaubt() override;
    // A role is changed only by Verwaltung, and the last employee with
    // Verwaltung keeps it; counted in the transaction that stores.
    QString speichernVerhindert() override;
    // Logs a changed role and a new password with the change.
    void beimSpeichern() override;
    // The logged-in employee stays, and so does the last one with Verwaltung.
    QString loeschenVerhindert() override;
    TListeDruckForm *listeDruckForm() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void KennwortEditChange();
    // Shows the mask or nothing; forget drops a newly typed password.
    void kennwortZeigen(bool forget);
    // The user starts a new password: the mask goes, the employee is edited.
    void neuesKennwort();
    void bearbeiten();
    void zustandGeaendert(Dataset::State state);
    void datenGeaendert(const QString &field);
    enum class Pruefung { Speichern, Verlassen };
    // Why the employee cannot be stored as the fields stand, and the field
    // to correct; no field when nothing stands against it.
    struct Einwand
    {
        QString text;
        QLineEdit *feld = nullptr;
    };
    Einwand pruefen(Pruefung pruefung) const;
    // A newly typed and confirmed password goes into the record as its hash.
    void kennwortUebernehmen();
    void markieren(QLineEdit *edit);
    // Whether the employee with key ma_id is the only one the database holds
    // with Verwaltung. Locks the employees against other writers until the
    // caller's write transaction ends, so the answer still holds when it writes.
    bool einzigeVerwaltung(qint64 ma_id);
    // The role box can be changed only by Verwaltung.
    void rolleFreigeben();

    // The role and password of the employee being edited as the list read
    // them; storing refuses by itself when another workstation changed
    // either of them meanwhile.
    struct Gelesen
    {
        QVariant rolle;
        QVariant kennwort;
    };
    Gelesen m_gelesen;
    // What the transaction that stores an employee found before writing, for
    // the log entries written after it.
    struct Vorher
    {
        bool neu = false;
        qint64 rolle = 0;
        bool kennwortNeu = false;
    };
    Vorher m_vorher;

    std::function<qint32()> m_benutzerId;
    bool m_kennwortNeu = false;
    bool m_maske = false;
    bool m_beginnt = false;
};

// The one live employees window; empty while none exists.
extern TMitarbeiterStammForm *MitarbeiterStammForm;
