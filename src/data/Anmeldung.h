#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class DbConnection;

// Checks a login name and password against the employees of the care
// database and keeps guessing slow for every workstation at once: refused
// attempts are rows of the log in the database, and after too many of them
// for one employee (whatever spelling of the name the database took for
// theirs), or for one unknown name (letter case ignored), each further
// attempt must wait before its password is checked at all. Every checked
// attempt costs one password hash check, whether the name is known or not.
// Counting, checking and logging an attempt take one turn at writing, so
// that workstations trying at the same moment cannot share a wait.
//
// A log entry that cannot be written because the database takes no writes
// at all (read-only) does not stop a login; such a database keeps no count
// and so never makes anyone wait. When the entry cannot be written for any
// other reason (another workstation holds the database too long), the
// attempt is refused unchecked and counts for nothing.
class Anmeldung
{
public:
    // The workstation's clock; tests set it.
    using Uhr = std::function<QDateTime()>;

    // Refused attempts beyond this number within the counting period make
    // the next attempt wait.
    static constexpr int freieFehlversuche = 5;
    // Refused attempts older than this are not counted, nor those before the
    // name's last successful login.
    static constexpr int zaehlMinuten = 15;
    static constexpr int ersteWartezeit = 2;
    static constexpr int laengsteWartezeit = 60;
    static constexpr int kennwortMindestlaenge = 8;

    enum class Ergebnis {
        Angenommen,            // name and password match; the login is logged
        KennwortWechseln,      // they match, but a new password must be chosen first
        UnbekannterBenutzer,
        FalschesKennwort,
        KeinKennwort,          // the employee has no stored password
        Warten,                // refused without a check: too many failed attempts
        NichtEingetragen,      // refused without a check: the log cannot be written just now
    };

    struct Pruefung
    {
        Ergebnis ergebnis = Ergebnis::UnbekannterBenutzer;
        qint32 mitarbeiterId = 0;    // the employee found, also when refused
        qint32 berechtigung = 0;     // ma_prog_berechtigung, 0 when empty
        int wartezeit = 0;           // Warten: seconds still to wait
    };

    explicit Anmeldung(DbConnection &DB, Uhr uhr = {});

    // Checks one attempt and logs it, never with the typed password. A
    // password stored as plain text (earlier versions) is replaced by its
    // hash at a successful login, in the transaction of the log entry.
    // Raises Exception when the employees cannot be read.
    Pruefung pruefen(const QString &anmeldename, const QString &kennwort);

    // The German reason why neuesKennwort cannot replace the password of the
    // employee whose check asked for a new one (too short, the old one), or
    // an empty text.
    QString kennwortUngeeignet(const QString &neuesKennwort) const;

    // Stores the new password of the employee whose last check gave
    // KennwortWechseln as its hash, clears the request and logs the change
    // and the login, in one transaction; the login is then accepted. Raises
    // Exception when the password is unsuitable, when there was no such
    // check, when another workstation changed the password meanwhile, or when
    // the database refuses (nothing is stored then).
    void kennwortWechseln(const QString &neuesKennwort);

    // Seconds that an attempt must wait after the last of so many counted
    // failed attempts: none up to freieFehlversuche, then doubling from
    // ersteWartezeit up to laengsteWartezeit.
    static int Wartezeit(int fehlversuche);

private:
    struct Fehlversuche
    {
        int anzahl = 0;
        QDateTime letzter;
    };
    Fehlversuche fehlversuche(qint32 mitarbeiterId, const QString &anmeldename, const QDateTime &jetzt) const;
    Pruefung pruefenUndEintragen(const QString &anmeldename, const QString &kennwort, const QDateTime &jetzt);
    void ablehnen(const QString &grund, qint32 mitarbeiterId, const QString &anmeldename, const QDateTime &jetzt);
    void annehmen(qint32 mitarbeiterId, const QString &anmeldename, const QString &gespeichert,
                  const QString &kennwort, const QDateTime &jetzt);
    // Whether the database takes no writes at all, so that a missing log
    // entry is no one's fault.
    bool schreibgeschuetzt() const;
    void wechselVergessen();

    DbConnection &m_db;
    Uhr m_uhr;
    // The entry of the attempt being checked could not be written.
    bool m_eintragFehlt = false;
    // The check that asked for a new password.
    qint32 m_wechselId = 0;
    QString m_wechselName;
    QString m_wechselGespeichert;
};
