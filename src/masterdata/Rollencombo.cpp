/*
 * A combo box bound to a role column through a FieldLink. The link calls showField to display the
 * current record and writeField to store the chosen entry's data. The three known roles are fixed
 * entries whose index equals the stored value; any other value gets a fourth entry.
 */
#include "Rollencombo.h"

#include "Rolle.h"
#include "dataset.h"
#include "fieldlink.h"

using namespace Qt::StringLiterals;

namespace {

// The entries of the three roles come first; an unknown value takes the next.
constexpr int Rollen = 3;

bool bekannt(qint64 wert)
{
    // Known roles are exactly 0 to 2, the same as the indexes of the fixed entries.
    return wert >= 0 && wert < Rollen;
}

} // namespace

RollenCombo::RollenCombo(QWidget *parent)
    : QComboBox(parent), m_link(new FieldLink(this, [this] { showField(); }, [this] { writeField(); }))
{
    for (int r = 0; r < Rollen; ++r)
        addItem(RolleName(Rolle(r)), r);
    // Arrow keys, the wheel and the drop-down all choose through here.
    connect(this, &QComboBox::activated, this, [this] {
        if (m_link->isBound())
            m_link->takeUserChange();
    });
}

void RollenCombo::bind(DataSource *source, const QString &field)
{
    m_link->bind(source, field);
}

qint64 RollenCombo::rollenWert(const QVariant &wert)
{
    return wert.isNull() ? 0 : wert.toLongLong();
}

QString RollenCombo::rollenText(const QVariant &wert)
{
    const qint64 zahl = rollenWert(wert);
    if (bekannt(zahl))
        return RolleName(Rolle(zahl));
    return u"unbekannter Wert %1, gilt als „%2“"_s.arg(zahl).arg(RolleName(RolleAusWert(zahl)));
}

void RollenCombo::showField()
{
    Dataset *ds = m_link->dataset();
    const bool zeile = ds && ds->isOpen() && ds->currentRow() >= 0;
    const qint64 wert = zeile ? rollenWert(ds->value(m_link->field())) : 0;
    if (bekannt(wert)) {
        setCurrentIndex(int(wert));
        // A known value drops the extra entry, so only the three roles remain to choose from.
        if (count() > Rollen)
            removeItem(Rollen);
        return;
    }
    // The extra entry is added once and then reused. Its data is the raw value, so writeField
    // stores that value back unchanged.
    if (count() == Rollen)
        addItem(QString());
    setItemText(Rollen, rollenText(wert));
    setItemData(Rollen, wert);
    setCurrentIndex(Rollen);
}

void RollenCombo::writeField()
{
    m_link->dataset()->setValue(m_link->field(), currentData());
}
