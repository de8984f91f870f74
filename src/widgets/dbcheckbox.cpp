/*
 * Binds a check box to a boolean field through FieldLink: the link calls showField to show the
 * field and writeField to store it. A click goes to the link as a user change only while the box
 * is bound. An unbound box or a closed dataset shows the box unchecked.
 */
#include "dbcheckbox.h"

#include "dataset.h"
#include "fieldlink.h"

DbCheckBox::DbCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent), m_link(new FieldLink(this, [this] { showField(); }, [this] { writeField(); }))
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (m_link->isBound())
            m_link->takeUserChange();
    });
}

void DbCheckBox::bind(DataSource *source, const QString &field)
{
    m_link->bind(source, field);
}

void DbCheckBox::showField()
{
    Dataset *ds = m_link->dataset();
    setChecked(ds && ds->isOpen() && ds->asBool(m_link->field()));
}

void DbCheckBox::writeField()
{
    m_link->dataset()->setValue(m_link->field(), isChecked());
}
