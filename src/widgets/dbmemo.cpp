/*
 * A multi-line text control bound to one dataset field through a FieldLink, which calls showField
 * to fill the control and writeField to store its text, parsed to the field's type. Typing starts
 * an edit and marks the text pending. Losing the focus writes it. m_showing keeps the control's
 * own filling from counting as typing.
 */
#include "dbmemo.h"

#include "controlfailure.h"
#include "dataset.h"
#include "fieldlink.h"
#include "typedtext.h"

#include <QScopedValueRollback>

DbMemo::DbMemo(QWidget *parent)
    : QPlainTextEdit(parent), m_link(new FieldLink(this, [this] { showField(); }, [this] { writeField(); }))
{
    // Tab moves on to the next control, as in every other field of a window.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Text that showField puts in, and any text while unbound, is no user change.
        if (m_showing || !m_link->isBound())
            return;
        const bool editing = ControlFailure::runUserChange(this, [this] {
            if (m_link->beginEdit())
                m_link->setPending(true);
        });
        // When the change raised or no edit could begin, the row's value is shown again, so the
        // control never keeps text that is not pending.
        if (!editing || !m_link->isPending())
            showField();
    });
}

void DbMemo::bind(DataSource *source, const QString &field)
{
    m_link->bind(source, field);
}

void DbMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    m_link->writeNow();
}

void DbMemo::showField()
{
    const QScopedValueRollback showing(m_showing, true);
    setPlainText(m_link->shownText());
}

void DbMemo::writeField()
{
    Dataset *ds = m_link->dataset();
    ds->setValue(m_link->field(), parseTypedText(toPlainText(), ds->fieldType(m_link->field())));
}
