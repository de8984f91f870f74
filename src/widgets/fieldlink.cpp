#include "fieldlink.h"

#include "controlfailure.h"
#include "datasource.h"
#include "exception.h"

#include <QScopedValueRollback>
#include <QWidget>

FieldLink::FieldLink(QWidget *parent, std::function<void()> show, std::function<void()> write)
    : QObject(parent), m_control(parent), m_show(std::move(show)), m_write(std::move(write))
{}

void FieldLink::bind(DataSource *source, const QString &field)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    m_field = field;
    m_pending = false;
    if (!source)
        return;
    connect(source, &DataSource::dataChanged, this, &FieldLink::refresh);
    // The dataset asks before it stores the row or leaves it. A value that
    // cannot be written raises here on purpose: the store or the move that
    // asked is refused, and whoever asked for it shows why.
    connect(source, &DataSource::updateRecordRequested, this, [this] {
        if (m_pending && !m_writing)
            write();
    });
    refresh(QString());
}

Dataset *FieldLink::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

bool FieldLink::isBound() const
{
    return m_source && dataset() && !m_field.isEmpty();
}

bool FieldLink::beginEdit()
{
    Dataset *ds = dataset();
    if (!ds || !ds->isOpen())
        return false;
    if (!ds->isEditing()) {
        // Editing may start a new row; this control keeps what is being typed.
        QScopedValueRollback beginning(m_beginning, true);
        ds->edit();
    }
    return true;
}

void FieldLink::write()
{
    if (!m_pending || !isBound() || !dataset()->isEditing())
        return;
    QScopedValueRollback writing(m_writing, true);
    m_write();
    m_pending = false;
}

bool FieldLink::takeUserChange()
{
    if (!isBound())
        return false;
    bool editing = false;
    const bool written = ControlFailure::runUserChange(m_control, [&] {
        editing = beginEdit();
        if (!editing)
            return;
        m_pending = true;
        write();
    });
    if (written && editing)
        return true;
    m_pending = false;
    show();
    return false;
}

void FieldLink::writeNow()
{
    // A window that closes drops what was not stored; its fields, losing the
    // focus on the way, take nothing over.
    if (m_control->window()->isHidden())
        return;
    if (m_pending && isBound())
        ControlFailure::runUserChange(m_control, [this] { write(); });
}

QString FieldLink::shownText() const
{
    Dataset *ds = dataset();
    if (!ds || !ds->isOpen())
        return QString();
    return ControlFailure::hookText(m_control, ds, [&] { return ds->displayText(m_field); },
                                    [&] { return Dataset::formatValue(ds->value(m_field)); });
}

void FieldLink::refresh(const QString &changedField)
{
    if (!isBound() || m_writing || m_beginning)
        return;
    // The control's own change comes back as a change of its field; the
    // control already shows it.
    if (!changedField.isEmpty() && changedField.compare(m_field, Qt::CaseInsensitive) != 0)
        return;
    if (!changedField.isEmpty() && m_pending)
        return;
    m_pending = false;
    show();
}

void FieldLink::show()
{
    ControlFailure::runShowingLater(m_control, m_show);
}
