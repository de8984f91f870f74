#pragma once

#include "Eintragsarten.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class DataSource;
class Dataset;
class DbConnection;
class DbDatePicker;
class DbGrid;
class DbLookupCombo;
class PlanAenderungen;
struct PlanErgebnis;
class QAction;
class QCheckBox;
class QDate;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The care-planning window: the user picks a client, an activity group of
// the care model and a category, and builds the client's plan of that group
// from the catalogue's pick lists. Its changes of the plan go through
// PlanAenderungen; its controls and queries are its own.
class TKlientenVandrelForm : public QWidget
{
    Q_OBJECT

public:
    // DB is the care database, ORG_DB the catalogue database; benutzerId
    // tells the logged-in employee at the moment a change is stored; the
    // windows this one creates are scaled for bildschirmHoehe.
    TKlientenVandrelForm(DbConnection *DB, DbConnection *ORG_DB, std::function<qint32()> benutzerId,
                         int bildschirmHoehe, QWidget *parent = nullptr);
    ~TKlientenVandrelForm() override;

    // Reads the doctors anew after the doctors window stored one, so that
    // the client list names a renamed family doctor at once.
    void AerzteNeuLesen();

signals:
    // Tells the status line in one short sentence what an operation did.
    void Statusmeldung(const QString &text);

private:
    // The lists and controls of one kind of entry (problems, resources, goals, measures).
    struct Bereich
    {
        Dataset *katalog = nullptr;       // qry_probleme ...
        DataSource *src_katalog = nullptr;
        DbLookupCombo *combo = nullptr;   // ProblemeCombo ...
        QPushButton *hinzufuegenBtn = nullptr;
        Dataset *klient = nullptr;        // qry_klient_probleme ...
        DataSource *src_klient = nullptr;
        DbGrid *grid = nullptr;           // ProblemeGrid ...
        QMenu *popup = nullptr;           // ProblemePopupMenu ...
        QAction *entfernenItem = nullptr;
        QAction *bearbeitenItem = nullptr;
        QLineEdit *neuEdit = nullptr;     // ProblemNeuEdit ...
        QPushButton *neuBtn = nullptr;
    };

    void bereicheAnlegen();
    void verbinden();
    void layoutAnlegen();
    void oeffnen();
    void klientenListenLesen();
    void pickListenAufErsteZeile();
    void pickListenAufAktuelleZeile();

    // The client's salutation name: salutation, a blank, surname of the
    // current client (a single blank when no client is listed).
    QString AnredeName() const;
    // The client's full label: salutation, first name and surname, each
    // after a single blank.
    QString KlientBezeichnung() const;
    // The changes of the plan, turned to the client and the activity group
    // that the entry lists were read for.
    PlanAenderungen &plan();
    // Shows what a change did: its message, or its sentence in the status
    // line. The lists of the kinds it touched are read anew either way, so
    // they show what is stored, other workstations' entries included; the
    // entry it wrote becomes the current one.
    void zeigen(const PlanErgebnis &ergebnis, std::initializer_list<Art> arten);
    void listeNeuLesen(Art art, qint64 aktuell);
    // Sets the care-plan report up for the current client; tells the user
    // and answers false when no client is listed.
    bool berichtVorbereiten();
    void statusMelden(const QString &text);
    // Shows the current client's next evaluation date as stored, or today.
    void evaluationsDatumZeigen();

    void hinzufuegen(Art art);
    void eigeneFormulierung(Art art);
    void entfernen(Art art);
    void textBearbeiten(Art art);

    void SuchBtnClick();
    void Button1Click();
    void Button2Click();
    void ProblemHinzufuegenBtnClick() { hinzufuegen(Problem); }
    void RessourceHinzufuegenBtnClick() { hinzufuegen(Ressource); }
    void ZielHinzufuegenBtnClick() { hinzufuegen(Ziel); }
    void MassnahmenHinzufuegenBtnClick() { hinzufuegen(Massnahme); }
    void ProblemAusListeEntfernenItemClick() { entfernen(Problem); }
    void RessourceAusListeEntfernenItemClick() { entfernen(Ressource); }
    void ZielAusListeEntfernenItemClick() { entfernen(Ziel); }
    void MassnahmeAusListeEntfernenItemClick() { entfernen(Massnahme); }
    void ProblemNeuBtnClick() { eigeneFormulierung(Problem); }
    void RessourceNeuBtnClick() { eigeneFormulierung(Ressource); }
    void ZielNeuBtnClick() { eigeneFormulierung(Ziel); }
    void MassnahmeNeuBtnClick() { eigeneFormulierung(Massnahme); }
    void ProblemtextBearbeitenItemClick() { textBearbeiten(Problem); }
    void RessourcetextBearbeitenItemClick() { textBearbeiten(Ressource); }
    void ZieltextBearbeitenItemClick() { textBearbeiten(Ziel); }
    void MassnahmentextBearbeitenItemClick() { textBearbeiten(Massnahme); }
    void EvaluationsDatumComboCloseUp(const QDate &datum);
    void EvaluationenBearbeitenBtnClick();
    void Button3Click();
    void src_klientenDataChange();
    void AktivitaetenGruppenComboCloseUp();
    void KategorienComboCloseUp();
    QString qry_klientenklient_abtGetText(const QVariant &value);
    QString qry_klientenklient_hausarztGetText(const QVariant &value);

    std::array<Bereich, 4> Bereiche;

    // Window state read once at creation.
    QString PlatzHalterErsetzenMit;
    QString AktivitaetTyp;

    Dataset *qry_abteilungen;
    Dataset *qry_klienten;
    DataSource *src_klienten;
    Dataset *qry_aerzte;
    Dataset *search_abteilungen;
    Dataset *search_aerzte;
    Dataset *qry_aktivitaeten_gruppen;
    Dataset *qry_kategorien;

    DbLookupCombo *AbtCombo;
    QCheckBox *AbtCheckBox;
    QLineEdit *NameSuchEdit;
    QPushButton *SuchBtn;
    DbGrid *KlientenGrid;
    QLabel *TypLabel;
    DbLookupCombo *AktivitaetenGruppenCombo;
    DbDatePicker *EvaluationsDatumCombo;
    QPushButton *EvaluationenBearbeitenBtn;
    DbLookupCombo *KategorienCombo;
    QPushButton *Button3;
    QPushButton *Button1;
    QPushButton *Button2;

    DbConnection *m_DB;
    DbConnection *m_ORG_DB;
    std::function<qint32()> m_benutzerId;
    int m_bildschirmHoehe;
    std::unique_ptr<PlanAenderungen> m_plan;
};

// The one live care-planning window; empty while none exists.
extern TKlientenVandrelForm *KlientenVandrelForm;
