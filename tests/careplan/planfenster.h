#pragma once

#include "Eintragsarten.h"
#include "Klientenvandrelfrm.h"
#include "careplanfixture.h"
#include "dataset.h"
#include "datasetmodel.h"
#include "dbdatepicker.h"
#include "dbgrid.h"
#include "dblookupcombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

// How a care worker reaches the controls of the care-plan windows: found by
// their names, worked with the mouse and the keyboard; and what the windows
// show in their lists.
namespace Bedienung {

template <typename T>
T *teil(const QWidget *fenster, const QString &name)
{
    T *w = fenster->findChild<T *>(name);
    if (!w)
        qFatal("Im Fenster %s fehlt %s", qPrintable(fenster->objectName()), qPrintable(name));
    return w;
}

// A value of a row of a list, also of a column the list does not show.
inline QVariant wert(const DbGrid *liste, int zeile, const QString &feld)
{
    const Dataset *ds = liste->dataset();
    return ds->valueAt(zeile, ds->fieldPosition(feld));
}

// What a list shows in the column of a field, row by row.
inline QStringList spalte(const DbGrid *liste, const QString &feld)
{
    const int position = liste->dataset()->fieldPosition(feld);
    QStringList texte;
    for (int zeile = 0; zeile < liste->model()->rowCount(); ++zeile)
        texte << liste->model()->index(zeile, position).data().toString();
    return texte;
}

// The values of a field of a list, row by row.
inline QList<qint64> zahlen(const DbGrid *liste, const QString &feld)
{
    QList<qint64> werte;
    for (int zeile = 0; zeile < liste->model()->rowCount(); ++zeile)
        werte << wert(liste, zeile, feld).toLongLong();
    return werte;
}

// The keys a selection box offers, row by row.
inline QList<qint64> schluessel(const DbLookupCombo *box, const QString &feld)
{
    QList<qint64> werte;
    const auto *modell = qobject_cast<const DatasetModel *>(box->model());
    const Dataset *liste = modell->dataset();
    for (int zeile = 0; zeile < liste->recordCount(); ++zeile)
        werte << liste->valueAt(zeile, liste->fieldPosition(feld)).toLongLong();
    return werte;
}

// The row of a list whose field holds wert, or -1.
inline int zeileMit(const DbGrid *liste, const QString &feld, const QVariant &gesucht)
{
    for (int zeile = 0; zeile < liste->model()->rowCount(); ++zeile)
        if (wert(liste, zeile, feld) == gesucht)
            return zeile;
    return -1;
}

// Clicks a row of a list with the mouse.
inline void klickeZeile(DbGrid *liste, int zeile)
{
    int spalte = 0;
    while (liste->isColumnHidden(spalte))
        ++spalte;
    const QModelIndex index = liste->model()->index(zeile, spalte);
    liste->scrollTo(index);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(index).center());
}

// The row of a selection box whose key field holds schluessel, or -1.
inline int zeileMitSchluessel(const DbLookupCombo *box, const QString &feld, const QVariant &schluessel)
{
    const auto *modell = qobject_cast<const DatasetModel *>(box->model());
    return modell ? modell->dataset()->findRow(feld, schluessel) : -1;
}

// Chooses a row in the drop-down of a selection box with the mouse: the box
// opens, the row is clicked, the box closes.
inline void waehle(DbLookupCombo *box, int zeile)
{
    QVERIFY2(zeile >= 0 && zeile < box->count(), qPrintable(box->objectName()));
    QSignalSpy zu(box, &DbLookupCombo::closedUp);
    box->showPopup();
    QAbstractItemView *ansicht = box->view();
    QTRY_VERIFY(ansicht->isVisible());
    const QModelIndex index = ansicht->model()->index(zeile, box->modelColumn());
    ansicht->scrollTo(index);
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(index).center());
    QTRY_VERIFY(!ansicht->isVisible());
    QTRY_COMPARE(zu.count(), 1);
    QCOMPARE(box->currentIndex(), zeile);
}

// Turns the mouse wheel over a closed selection box by one notch; down
// moves to the next row.
inline void rad(DbLookupCombo *box, bool runter)
{
    const QPointF mitte = QRectF(box->rect()).center();
    QWheelEvent rad(mitte, box->mapToGlobal(mitte), QPoint(), QPoint(0, runter ? -120 : 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &rad);
}

// Opens a list's pop-up menu with the menu key and takes its item by
// stepping down to it and pressing Enter.
inline void menuepunkt(DbGrid *liste, const QString &text)
{
    liste->setFocus();
    const QPoint ort = liste->viewport()->rect().center();
    QContextMenuEvent taste(QContextMenuEvent::Keyboard, ort, liste->viewport()->mapToGlobal(ort));
    QApplication::sendEvent(liste, &taste);
    QMenu *menue = nullptr;
    QTRY_VERIFY((menue = [liste]() -> QMenu * {
        for (QMenu *m : liste->findChildren<QMenu *>())
            if (m->isVisible())
                return m;
        return nullptr;
    }()));
    const QList<QAction *> punkte = menue->actions();
    bool gefunden = false;
    for (QAction *punkt : punkte) {
        if (punkt->isSeparator())
            continue;
        QTest::keyClick(menue, Qt::Key_Down);
        if (punkt->text() == text) {
            gefunden = true;
            break;
        }
    }
    QVERIFY2(gefunden, qPrintable(text));
    QTest::keyClick(menue, Qt::Key_Return);
    QTRY_VERIFY(!menue->isVisible());
}

// Replaces the text of a field by typing; a long text is pasted.
inline void tippe(QLineEdit *feld, const QString &text)
{
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Delete);
    if (text.size() > 200) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (const QChar zeichen : text) {
        if (zeichen.unicode() < 128)
            QTest::keyClick(feld, char(zeichen.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
    }
}

// Picks a day in the calendar of a date field: a click on the arrow at the
// right edge opens it, the page keys step by months, the arrow keys by days,
// Enter takes it.
inline void kalenderWaehlen(DbDatePicker *feld, const QDate &tag)
{
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 6, feld->height() / 2));
    QCalendarWidget *kalender = feld->calendarWidget();
    QTRY_VERIFY(kalender->isVisible());
    QWidget *tage = kalender->findChild<QTableView *>();
    QVERIFY(tage);
    QDate jetzt = kalender->selectedDate();
    const int monate = (tag.year() - jetzt.year()) * 12 + tag.month() - jetzt.month();
    for (int i = 0; i < std::abs(monate); ++i)
        QTest::keyClick(tage, monate > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
    jetzt = kalender->selectedDate();
    const qint64 tageBis = jetzt.daysTo(tag);
    for (qint64 i = 0; i < std::abs(tageBis); ++i)
        QTest::keyClick(tage, tageBis > 0 ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(kalender->selectedDate(), tag);
    QTest::keyClick(tage, Qt::Key_Return);
    QTRY_VERIFY(!kalender->isVisible());
}

// Types a date into a date field as "TT.MM.JJJJ", from its first section.
inline void tippeDatum(DbDatePicker *feld, const QString &datum)
{
    feld->activateWindow();
    feld->setFocus();
    QTRY_VERIFY(feld->hasFocus());
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, datum);
}

} // namespace Bedienung

// A second workstation on the same pair of databases: its own connections,
// as another copy of the program opens them.
struct Arbeitsplatz
{
    DbConnection care;
    DbConnection catalogue;

    explicit Arbeitsplatz(const TestDatabases &db)
    {
        care.open(db.carePath());
        catalogue.open(db.cataloguePath());
    }
};

// The care-planning window on the fixture, shown as on a desk, driven with
// the mouse and the keyboard. Its entry lists are read as
// "position:catalogue id:text".
class PlanFenster
{
public:
    explicit PlanFenster(TestDatabases &db, std::function<qint32()> benutzer = [] { return 1; })
        : m_db(db),
          form(std::make_unique<TKlientenVandrelForm>(db.care.get(), db.catalogue.get(), std::move(benutzer), 1024))
    {
        form->resize(1400, 900);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("Das Planungsfenster wurde nicht gezeigt.");
    }

    template <typename T>
    T *teil(const QString &name) const { return Bedienung::teil<T>(form.get(), name); }
    DbLookupCombo *box(const QString &name) const { return teil<DbLookupCombo>(name); }
    DbGrid *liste(const QString &name) const { return teil<DbGrid>(name); }
    QPushButton *knopf(const QString &name) const { return teil<QPushButton>(name); }
    QLineEdit *feld(const QString &name) const { return teil<QLineEdit>(name); }
    DbDatePicker *datum() const { return teil<DbDatePicker>(QStringLiteral("EvaluationsDatumCombo")); }

    DbLookupCombo *gruppen() const { return box(QStringLiteral("AktivitaetenGruppenCombo")); }
    DbLookupCombo *kategorien() const { return box(QStringLiteral("KategorienCombo")); }
    DbGrid *klienten() const { return liste(QStringLiteral("KlientenGrid")); }
    DbLookupCombo *box(Art art) const { return box(eintragsArten()[art].combo); }
    DbGrid *liste(Art art) const { return liste(eintragsArten()[art].grid); }

    // The client of the highlighted row of the client list, 0 for none.
    qint64 klient() const
    {
        const int zeile = klienten()->currentIndex().row();
        return zeile < 0 ? 0 : Bedienung::wert(klienten(), zeile, QStringLiteral("klient_id")).toLongLong();
    }
    // The group the activity box shows.
    qint64 gruppe() const { return gruppen()->keyValue().toLongLong(); }

    void klientWaehlen(qint64 id)
    {
        const int zeile = Bedienung::zeileMit(klienten(), QStringLiteral("klient_id"), id);
        QVERIFY2(zeile >= 0, qPrintable(QString::number(id)));
        Bedienung::klickeZeile(klienten(), zeile);
        QCOMPARE(klient(), id);
    }
    void gruppeWaehlen(qint64 id)
    {
        Bedienung::waehle(gruppen(), Bedienung::zeileMitSchluessel(gruppen(), QStringLiteral("aktivitaet_id"), id));
    }
    void kategorieWaehlen(qint64 id)
    {
        Bedienung::waehle(kategorien(), Bedienung::zeileMitSchluessel(kategorien(), QStringLiteral("kategorie_id"), id));
    }
    // Chooses a catalogue formulation in the kind's pick list.
    void formulierungWaehlen(Art art, qint64 id)
    {
        Bedienung::waehle(box(art), Bedienung::zeileMitSchluessel(box(art), eintragsArten()[art].katalogKey, id));
    }
    void hinzufuegen(Art art) { QTest::mouseClick(knopf(eintragsArten()[art].hinzufuegenBtn), Qt::LeftButton); }
    void eigeneFormulierung(Art art, const QString &text)
    {
        Bedienung::tippe(feld(eintragsArten()[art].neuEdit), text);
        QTest::mouseClick(knopf(eintragsArten()[art].neuBtn), Qt::LeftButton);
    }
    void zeileWaehlen(Art art, int zeile) { Bedienung::klickeZeile(liste(art), zeile); }
    void entfernen(Art art) { Bedienung::menuepunkt(liste(art), eintragsArten()[art].entfernenText); }
    void textBearbeiten(Art art) { Bedienung::menuepunkt(liste(art), eintragsArten()[art].bearbeitenText); }
    void suchen(const QString &name)
    {
        Bedienung::tippe(feld(QStringLiteral("NameSuchEdit")), name);
        QTest::mouseClick(knopf(QStringLiteral("SuchBtn")), Qt::LeftButton);
    }

    // The entries the kind's list shows: "position:catalogue id:text".
    QStringList eintraege(Art art) const
    {
        const EintragsArt &namen = eintragsArten()[art];
        const DbGrid *l = liste(art);
        const QStringList texte = Bedienung::spalte(l, namen.text);
        const QStringList positionen = Bedienung::spalte(l, namen.position);
        QStringList ergebnis;
        for (int zeile = 0; zeile < texte.size(); ++zeile)
            ergebnis << QStringLiteral("%1:%2:%3").arg(positionen[zeile], Bedienung::wert(l, zeile, namen.katalogId).toString(),
                                           texte[zeile]);
        return ergebnis;
    }
    QStringList positionen(Art art) const
    {
        QStringList ergebnis;
        for (const QString &e : eintraege(art))
            ergebnis << e.section(u':', 0, 0);
        return ergebnis;
    }

    // The entries of a kind that the database holds for a client and group,
    // in the form of eintraege().
    QStringList gespeichert(Art art, qint64 klient, qint64 gruppe) const
    {
        const EintragsArt &namen = eintragsArten()[art];
        QSqlQuery q(m_db.care->database());
        q.prepare(QStringLiteral("select %1, %2, %3 from %4 where %5 = ? and %6 = ? order by %1").arg(
            namen.position, namen.katalogId, namen.text, tabelle(art), namen.klientId, namen.gruppe));
        q.addBindValue(klient);
        q.addBindValue(gruppe);
        if (!q.exec())
            return {q.lastError().text()};
        QStringList ergebnis;
        while (q.next())
            ergebnis << QStringLiteral("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return ergebnis;
    }
    // What the database holds for the client and group the window shows.
    QStringList gespeichert(Art art) const { return gespeichert(art, klient(), gruppe()); }

    static QString tabelle(Art art) { return eintragsArt(art).klientTabelle; }

private:
    TestDatabases &m_db;

public:
    std::unique_ptr<TKlientenVandrelForm> form;
};
