#include "Sqldirektfrm.h"

#include "Protokoll.h"
#include "Sitzung.h"
#include "dbconnection.h"
#include "dialogs.h"
#include "exception.h"
#include "guarded.h"
#include "messages.h"
#include "transaction.h"

#include <QButtonGroup>
#include <QFile>
#include <QSaveFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

TSqlDirektForm *SqlDirektForm = nullptr;

namespace {

const QString skriptFilter = u"SQL-Skripte (*.sql)"_s;
const QString skriptEndung = u"sql"_s;

// Scripts are written in UTF-8; older ones come from Windows editors in
// Windows-1252. A byte-order mark is dropped.
QString skriptText(const QByteArray &inhalt)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(inhalt);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    if (windows.isValid())
        return windows(inhalt);
    return QString::fromLatin1(inhalt);
}

// The lines of the file, joined with line breaks whatever ends them there.
QString skriptLaden(const QString &datei)
{
    QFile file(datei);
    const auto fehler = [&] {
        return Exception(u"Die Datei \"%1\" kann nicht gelesen werden:\n%2"_s.arg(datei, file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        throw fehler();
    QString text = skriptText(file.readAll());
    if (file.error() != QFileDevice::NoError)
        throw fehler();
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    // The break after the last line ends that line; it is no empty line of its own.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// Every line ends with a line break.
void skriptSpeichern(const QString &datei, const QString &text)
{
    // The script replaces the file only once it is written whole: a failure
    // leaves the old script as it was and no part of the new one behind.
    QSaveFile file(datei);
    const auto fehler = [&] {
        return Exception(u"Die Datei \"%1\" kann nicht geschrieben werden:\n%2"_s.arg(datei, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw fehler();
    const QByteArray inhalt = text.isEmpty() ? QByteArray() : (text + u'\n').toUtf8();
    if (file.write(inhalt) != inhalt.size() || !file.commit())
        throw fehler();
}

// How a run ended, as the log names it.
enum class Ausgang { Uebernommen, Verworfen, Fehler };

// The script as the log keeps it: what became of it, on which database, and
// its whole text. A script about employees or passwords keeps every quoted
// text out of the log, in each way an engine reads one ('…' with doubled or
// backslashed quotes, "…", $tag$…$tag$), so that no password or hash is
// read there.
QString protokollText(Ausgang ausgang, bool katalog, const QString &skript)
{
    QString kopf = ausgang == Ausgang::Uebernommen ? u"übernommen"_s
        : ausgang == Ausgang::Verworfen           ? u"verworfen"_s
                                                  : u"Fehler"_s;
    if (katalog)
        kopf += u" (Katalogdatenbank)"_s;
    QString text = skript;
    static const QRegularExpression geheimnisNah(u"kennwort|tbl_mitarbeiter"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
    if (text.contains(geheimnisNah)) {
        static const QRegularExpression zeichenkette(
            uR"((\$\w*\$)[\s\S]*?(?:\1|$)|'(?:[^'\\]|''|\\[\s\S])*(?:'|$)|"(?:[^"]|"")*(?:"|$))"_s);
        text.replace(zeichenkette, u"'***'"_s);
    }
    return kopf + u":\n"_s + text;
}

// Writes the log entry of a run that did not go through, in a transaction of
// its own after the run's was rolled back. Returns the reason when it cannot.
QString nachtragen(DbConnection &DB, Ausgang ausgang, bool katalog, const QString &skript)
{
    try {
        Protokoll::Schreiben(DB, Protokoll::Ereignis::SqlSkript, protokollText(ausgang, katalog, skript));
        return {};
    } catch (const Exception &e) {
        return e.message();
    }
}

QString nichtProtokolliert(const QString &grund)
{
    return u"\n\nDer Lauf konnte nicht ins Protokoll eingetragen werden: "_s + grund;
}

} // namespace

TSqlDirektForm::TSqlDirektForm(DbConnection *DB, DbConnection *ORG_DB, QWidget *parent)
    : QWidget(parent, Qt::Window),
      AuswahlGroup(new QGroupBox(u" SQL-Befehl / Skript für "_s, this)),
      DateiOeffnenBtn(new QPushButton(u"Skript aus Datei laden"_s, this)),
      DateiSpeicherBtn(new QPushButton(u"Skript abspeichern"_s, this)),
      SqlMemo(new QPlainTextEdit(this)),
      AusfuehrenBtn(new QPushButton(u"Sql-Befehl / Skript ausführen ..."_s, this)),
      LeerenBtn(new QPushButton(u"Sql-Befehl / Skript leeren ..."_s, this)),
      Statuszeile(new QStatusBar(this)),
      m_DB(DB),
      m_ORG_DB(ORG_DB),
      m_auswahl(new QButtonGroup(this))
{
    // Scripts change anything in the care data; the menu is not the only
    // way here.
    Sitzung::verlangen(Rolle::Verwaltung);
    setObjectName(u"SqlDirektForm"_s);
    setWindowTitle(u"Morvane Vandrel - SQL Direkt-Formular"_s);
    setFixedSize(1000, 850);

    AuswahlGroup->setObjectName(u"AuswahlGroup"_s);
    auto *vandrel = new QRadioButton(u"vandrel.accdb ausführen"_s, AuswahlGroup);
    auto *vandrelorg = new QRadioButton(u"vandrelorg.accdb ausführen"_s, AuswahlGroup);
    m_auswahl->addButton(vandrel, 0);
    m_auswahl->addButton(vandrelorg, 1);
    vandrel->setChecked(true);
    auto *auswahl = new QVBoxLayout(AuswahlGroup);
    auswahl->addWidget(vandrel);
    auswahl->addWidget(vandrelorg);

    DateiOeffnenBtn->setObjectName(u"DateiOeffnenBtn"_s);
    DateiSpeicherBtn->setObjectName(u"DateiSpeicherBtn"_s);
    AusfuehrenBtn->setObjectName(u"AusfuehrenBtn"_s);
    LeerenBtn->setObjectName(u"LeerenBtn"_s);
    SqlMemo->setObjectName(u"SqlMemo"_s);
    // The script comes only from a file, so what runs is what was checked there.
    SqlMemo->setEnabled(false);
    SqlMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SqlMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SqlMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SqlMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Statuszeile->setObjectName(u"Statuszeile"_s);
    Statuszeile->setSizeGripEnabled(false);

    auto *oben = new QHBoxLayout;
    oben->addWidget(AuswahlGroup);
    oben->addStretch();
    oben->addWidget(DateiOeffnenBtn);
    oben->addWidget(DateiSpeicherBtn);

    auto *hinweis = new QLabel(
        u"Sql-Befehl / Skript ( nur Datendefinitionen möglich, z.B. 'alter Table, create table' usw. )"_s, this);
    hinweis->setFrameShape(QFrame::StyledPanel);
    hinweis->setBuddy(SqlMemo);

    auto *unten = new QHBoxLayout;
    unten->addWidget(AusfuehrenBtn);
    unten->addStretch();
    unten->addWidget(LeerenBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(hinweis);
    layout->addWidget(SqlMemo, 1);
    layout->addLayout(unten);
    layout->addWidget(Statuszeile);

    connect(DateiOeffnenBtn, &QPushButton::clicked, this, guarded(this, &TSqlDirektForm::DateiOeffnenBtnClick));
    connect(DateiSpeicherBtn, &QPushButton::clicked, this, guarded(this, &TSqlDirektForm::DateiSpeicherBtnClick));
    connect(AusfuehrenBtn, &QPushButton::clicked, this, guarded(this, &TSqlDirektForm::AusfuehrenBtnClick));
    connect(LeerenBtn, &QPushButton::clicked, this, guarded(this, &TSqlDirektForm::LeerenBtnClick));
}

TSqlDirektForm::~TSqlDirektForm()
{
    if (SqlDirektForm == this)
        SqlDirektForm = nullptr;
}

int TSqlDirektForm::AuswahlIndex() const
{
    return m_auswahl->checkedId();
}

void TSqlDirektForm::DateiOeffnenBtnClick()
{
    const QString datei = Dialogs::openFileName(this, QString(), QString(), skriptFilter, skriptEndung);
    if (datei.isEmpty())
        return;
    SqlMemo->setPlainText(skriptLaden(datei));
    Statuszeile->showMessage(QFileInfo(datei).fileName());
}

void TSqlDirektForm::DateiSpeicherBtnClick()
{
    const QString datei = Dialogs::saveFileName(this, QString(), skriptFilter, skriptEndung);
    if (datei.isEmpty())
        return;
    skriptSpeichern(datei, SqlMemo->toPlainText());
    Statuszeile->showMessage(QFileInfo(datei).fileName());
}

void TSqlDirektForm::AusfuehrenBtnClick()
{
    // A window left open when its user logged off runs nothing for the next one.
    Sitzung::verlangen(Rolle::Verwaltung);
    AusfuehrenBtn->setEnabled(false);
    const auto freigeben = qScopeGuard([this] { AusfuehrenBtn->setEnabled(true); });

    const QString skript = SqlMemo->toPlainText();
    const bool katalog = AuswahlIndex() == 1;
    DbConnection *verbindung = katalog ? m_ORG_DB : m_DB;
    sql_command_dbkomm.setConnection(verbindung);
    sql_command_dbkomm.setText(skript);

    // Every run leaves its entry in the log of the care database. A script
    // is kept only together with its entry: one whose entry cannot be
    // written (it dropped or rebuilt the log) is rolled back.
    bool ausgefuehrt = false;
    bool protokolliert = false;
    bool uebernommen = false;
    QString fehler;
    try {
        Transaction transaktion(*verbindung);
        sql_command_dbkomm.execute();
        ausgefuehrt = true;
        // The catalogue's script and the entry in the care database commit
        // one after the other, the script first.
        std::optional<Transaction> eintrag;
        if (katalog)
            eintrag.emplace(*m_DB);
        Protokoll::Schreiben(*m_DB, Protokoll::Ereignis::SqlSkript,
                             protokollText(Ausgang::Uebernommen, katalog, skript));
        protokolliert = true;
        transaktion.commit();
        uebernommen = true;
        if (eintrag)
            eintrag->commit();
    } catch (const Exception &e) {
        // The guards have rolled back what was not committed by now.
        fehler = e.message();
    }

    if (uebernommen) {
        // Only the catalogue's entry can be lost after its script was kept.
        const QString grund = fehler.isEmpty() ? QString() : nachtragen(*m_DB, Ausgang::Uebernommen, katalog, skript);
        if (!grund.isEmpty()) {
            Messages::error(this, u"Das Skript wurde ausgeführt und übernommen."_s + nichtProtokolliert(grund));
            return;
        }
        Messages::information(this, u"Skript erfolgreich ausgeführt."_s);
        return;
    }
    if (ausgefuehrt && !protokolliert) {
        const QString grund = nachtragen(*m_DB, Ausgang::Verworfen, katalog, skript);
        // Only a script that works on the log table is asked to leave it
        // be; a busy or full database is told as it is.
        const QString bitte = !skript.contains(u"tbl_protokoll"_s, Qt::CaseInsensitive)
            ? QString()
            : u"\n\nBitte das Skript so ändern, dass es die Tabelle tbl_protokoll bestehen lässt, und erneut "
              "ausführen ..."_s;
        Messages::error(this, u"Das Skript wurde zurückgenommen, weil sein Eintrag ins Protokoll nicht geschrieben "
                              "werden kann:\n%1"_s.arg(fehler)
                              + bitte + (grund.isEmpty() ? QString() : nichtProtokolliert(grund)));
        return;
    }
    const QString grund = nachtragen(*m_DB, Ausgang::Fehler, katalog, skript);
    Messages::error(this, fehler + (grund.isEmpty() ? QString() : nichtProtokolliert(grund)));
}

void TSqlDirektForm::LeerenBtnClick()
{
    SqlMemo->clear();
    Statuszeile->clearMessage();
}

void TSqlDirektForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Placed once, at its scaled size; later the window stays where the user put it.
    if (!event->spontaneous() && !m_platziert) {
        zentrieren();
        m_platziert = true;
    }
}

void TSqlDirektForm::zentrieren()
{
    const QScreen *bildschirm = screen();
    if (!bildschirm)
        return;
    const QRect arbeitsbereich = bildschirm->availableGeometry();
    QRect rahmen = frameGeometry();
    rahmen.moveCenter(arbeitsbereich.center());
    // A window taller or wider than the screen keeps its title bar on it.
    rahmen.moveLeft(std::max(rahmen.left(), arbeitsbereich.left()));
    rahmen.moveTop(std::max(rahmen.top(), arbeitsbereich.top()));
    move(rahmen.topLeft());
}
