#include "dbedit.h"

#include "controlfailure.h"
#include "dataset.h"
#include "fieldlink.h"
#include "typedtext.h"

DbEdit::DbEdit(QWidget *parent)
    : QLineEdit(parent), m_link(new FieldLink(this, [this] { showField(); }, [this] { writeField(); }))
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_link->isBound())
            return;
        // What was typed stays in the field until it is left: only then is
        // the text read (a date, a number) and written into the row.
        const bool editing = ControlFailure::runUserChange(this, [this] {
            if (m_link->beginEdit())
                m_link->setPending(true);
        });
        if (!editing || !m_link->isPending())
            showField();
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { m_link->writeNow(); });
}

void DbEdit::bind(DataSource *source, const QString &field)
{
    m_link->bind(source, field);
}

QString DbEdit::field() const
{
    return m_link->field();
}

void DbEdit::showField()
{
    setText(m_link->shownText());
    setCursorPosition(0);
}

void DbEdit::writeField()
{
    Dataset *ds = m_link->dataset();
    ds->setValue(m_link->field(), parseTypedText(text(), ds->fieldType(m_link->field())));
}
