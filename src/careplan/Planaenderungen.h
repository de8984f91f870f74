#pragma once

#include "Eintragsarten.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Dataset;
class DbConnection;
class Exception;

// The refusals that every window changing a client's plan gives alike.
namespace Planmeldungen {
QString keinKlient();
QString keineAktivitaet();
QString keineKategorie();
QString leererEintrag();
QString keinEintragZumBearbeiten();
QString eintragGeloescht();
} // namespace Planmeldungen

// What a change of the plan did. A change that was refused or failed wrote
// nothing and carries the message to show; one that succeeded carries the
// sentence for the status line (empty when there was nothing to do, such as
// a cancelled editor) and the keys it wrote.
struct PlanErgebnis
{
    QString meldung;
    QString status;
    qint64 eintrag = 0;        // the client entry added or reworded
    qint64 formulierung = 0;   // the catalogue formulation written

    bool erfolgreich() const { return meldung.isEmpty(); }
};

// The changes of one client's care plan in one activity group, on the care
// database and the catalogue: entries from the catalogue (a problem with its
// standard goals and measures), own formulations, removing and rewording, for
// the four kinds of the care-planning window and for evaluations. Each change
// is one method that writes all of its rows in one transaction per database
// or none, and reads what it depends on (the next position, the entries the
// list holds already) inside that transaction, so that several workstations
// changing the same list never share a position. Every entry added, removed
// or reworded leaves its row in the plan's history in that same transaction,
// for the employee logged in. The windows tell it the
// client and the group their lists were read for.
class PlanAenderungen
{
public:
    // DB is the care database, ORG_DB the catalogue; platzHalterErsetzenMit
    // is the placeholder setting ("$NAME" or a free text).
    PlanAenderungen(DbConnection *DB, DbConnection *ORG_DB, const QString &platzHalterErsetzenMit);
    ~PlanAenderungen();
    PlanAenderungen(const PlanAenderungen &) = delete;
    PlanAenderungen &operator=(const PlanAenderungen &) = delete;

    // The client whose plan is changed (0 for none) and his salutation name,
    // which replaces "$" under the setting "$NAME".
    void setKlient(qint64 klientId, const QString &anredeName);
    // The activity group whose lists are changed (0 for none).
    void setAktivitaet(qint64 aktivitaetId);
    qint64 klient() const { return m_klient; }
    qint64 aktivitaet() const { return m_aktivitaet; }

    // A catalogue text as the client's copy: "$" replaced for the client.
    QString ersetzt(const QString &katalogText) const;

    // The highest position of the client's list of that kind in the group,
    // as stored, plus 1; 1 for an empty list.
    int naechstePosition(Art art) const;

    // Adds the catalogue formulation to the client's list at the next
    // position; a problem brings its standard goals and measures that the
    // client's lists of the group do not hold yet. A duplicate is refused
    // with the kind's message.
    PlanErgebnis hinzufuegen(Art art, qint64 formulierung);
    // Files the typed text in the catalogue under ablage (the category; the
    // activity group for evaluations) and adds it to the client's list.
    PlanErgebnis eigeneFormulierung(Art art, qint64 ablage, const QString &text);
    // Deletes an entry of the client's lists; nothing for key 0.
    PlanErgebnis entfernen(Art art, qint64 eintrag);

    // Shows the user a text and gives back his edit of it, or nothing when he
    // cancels.
    using Bearbeiten = std::function<std::optional<QString>(const QString &text)>;
    // Rewords the catalogue formulation behind an entry, as bearbeiten edits
    // its stored text, and writes the entry anew from it; an entry without a
    // formulation is edited alone. Both are written only where they still
    // hold what was read before the edit.
    PlanErgebnis umformulieren(Art art, qint64 eintrag, const Bearbeiten &bearbeiten);

private:
    // How many standards of a kind were added, and how many the list held already.
    struct Uebernahme
    {
        int neu = 0;
        int vorhanden = 0;
    };

    QString auswahlFehlt() const;
    // The catalogue text of a formulation; nothing when it is gone.
    std::optional<QString> katalogText(Art art, qint64 formulierung);
    // Appends an entry at the next position and returns its key.
    qint64 eintragSchreiben(Art art, qint64 formulierung, const QString &text);
    // Writes the history row of a change of one entry into the open
    // transaction on the care database.
    void verlaufSchreiben(Art art, qint64 klient, qint64 gruppe, qint64 formulierung, int position,
                          const QString &aktion, const QString &textAlt, const QString &textNeu);
    // The catalogue formulations the client's list of that kind holds.
    QSet<qint64> imPlan(Art art);
    // A standard goal or measure of a problem, with its text for the client.
    struct Standard
    {
        qint64 formulierung;
        QString text;
    };
    // The standards of a kind that the catalogue still holds, in the order stored.
    QList<Standard> standardsLesen(Art art, qint64 problem);
    Uebernahme standardsUebernehmen(Art art, const QList<Standard> &standards);
    // The one row of a table by its key, ready for editing; empty when gone.
    Dataset &zeile(std::unique_ptr<Dataset> &ds, DbConnection *connection, const QString &tabelle,
                   const QString &schluessel, qint64 wert);
    Dataset &eintragZeile(Art art, qint64 eintrag);
    Dataset &katalogZeile(Art art, qint64 formulierung);
    // Closes what an operation read, so the next one starts afresh.
    void schliessen();
    static QString problemMeldung(const Uebernahme &ziele, const Uebernahme &massnahmen);
    // The message for a failed change; erstesSchonVorhanden is the kind's
    // duplicate message when the database refused the change's first row.
    static QString fehlermeldung(const Exception &e, const QString &erstesSchonVorhanden = {});

    DbConnection *m_DB;
    DbConnection *m_ORG_DB;
    QString m_platzHalterErsetzenMit;
    qint64 m_klient = 0;
    QString m_anredeName = QStringLiteral(" ");
    qint64 m_aktivitaet = 0;

    std::array<std::unique_ptr<Dataset>, 5> m_eintraege;     // one entry, by key
    std::array<std::unique_ptr<Dataset>, 5> m_formulierungen; // one catalogue row, by key
    mutable std::array<std::unique_ptr<Dataset>, 5> m_letztePosition;
    std::array<std::unique_ptr<Dataset>, 5> m_imPlan;
    std::unique_ptr<Dataset> m_standardZiele;
    std::unique_ptr<Dataset> m_standardMassnahmen;
};
