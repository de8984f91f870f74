#pragma once

#include <QWidget>

class Dataset;
class DataSource;
class DbConnection;
class DbDatePicker;
class DbGrid;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

// The log of security events for the administration: who logged in or was
// refused, who ran scripts, changed parameters, roles or passwords, exported
// lists or printed care plans. Lists tbl_protokoll newest first, filtered by
// a date range, an employee and an event, and exports the list as shown.
// Nothing in the window changes the log.
class TProtokollForm : public QWidget
{
    Q_OBJECT

public:
    // DB is the care database. Raises Exception when the logged-in employee
    // may not see the log, or when it cannot be read.
    TProtokollForm(DbConnection *DB, QWidget *parent = nullptr);
    ~TProtokollForm() override;

    // At most this many entries are listed, the newest.
    static constexpr int HoechstZahl = 10000;

    QLabel *VonLabel;
    DbDatePicker *VonDatum;
    QLabel *BisLabel;
    DbDatePicker *BisDatum;
    QLabel *MitarbeiterLabel;
    QComboBox *MitarbeiterCombo;
    QLabel *EreignisLabel;
    QComboBox *EreignisCombo;
    DbGrid *ProtokollGrid;
    QPushButton *ListenExcelExportBtn;
    QPushButton *CloseBtn;
    QStatusBar *Statuszeile;

    // Reads the entries of the chosen filters anew. A range whose first day
    // lies after its last is refused in the status line and the list stays.
    void FilterChange();
    void ListenExcelExportBtnClick();

private:
    void mitarbeiterLesen();

    DbConnection *m_DB;
    Dataset *qry_protokoll;
    DataSource *src_protokoll;
};

// The one live log window; empty while none exists.
extern TProtokollForm *ProtokollForm;
