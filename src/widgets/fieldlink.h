#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "datasource.h"

class QWidget;

// What a bound control shares: its data source and field, showing the
// field's value when the row or its data changes, and writing its pending
// value when the dataset asks (before a post or before the row is left).
// Nothing the data layer raises while the control shows a value leaves the
// control: it shows the stored value and the failure is told once.
class FieldLink : public QObject
{
    Q_OBJECT

public:
    // show() puts the field's current value into the control; write() stores
    // the control's pending value into the row and may raise Exception.
    // The parent is the control.
    FieldLink(QWidget *parent, std::function<void()> show, std::function<void()> write);

    void bind(DataSource *source, const QString &field);
    DataSource *dataSource() const { return m_source; }
    Dataset *dataset() const;
    QString field() const { return m_field; }
    bool isBound() const;

    // The user starts to change the control: puts the dataset into editing
    // (a new row when it is empty). Returns false when nothing can be edited;
    // raises what editing raises.
    bool beginEdit();
    // Marks the control's text as not yet written into the row.
    void setPending(bool pending) { m_pending = pending; }
    bool isPending() const { return m_pending; }
    // Writes a pending value into the row being edited; raises what the
    // control's write raises, and the value stays pending.
    void write();
    // The user changed the control: starts editing, marks the value pending
    // and writes it, as a change the user made (ControlFailure::runUserChange).
    // On a failure the control shows the row's value again. Returns whether
    // the value was written.
    bool takeUserChange();
    // Writes a pending value now, as a change the user made; a failure is
    // shown and the value stays pending. Nothing happens while the control's
    // window closes.
    void writeNow();

    // The text the field's get-text hook gives for the current row. A hook
    // that fails gives the stored value's own text; the failure is told
    // once the event loop is back (ControlFailure::hookText).
    QString shownText() const;

private:
    void refresh(const QString &changedField);
    void show();

    QWidget *m_control;
    QPointer<DataSource> m_source;
    QString m_field;
    std::function<void()> m_show;
    std::function<void()> m_write;
    bool m_pending = false;
    bool m_writing = false;
    bool m_beginning = false;
};
