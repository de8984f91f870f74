#include "dbdatepicker.h"

#include "controlfailure.h"
#include "dataset.h"
#include "exception.h"
#include "fieldlink.h"
#include "guarded.h"
#include "messages.h"
#include "typedtext.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace Qt::StringLiterals;


DbDatePicker::DbDatePicker(QWidget *parent)
    : QDateEdit(parent), m_link(new FieldLink(this, [this] { showField(); }, [this] { writeField(); }))
{
    setCalendarPopup(true);
    setDisplayFormat(u"dd.MM.yyyy"_s);
    setDate(QDate::currentDate());
    m_told = date();
    // The calendar lives in a pop-up of its own; its hiding is the close-up.
    calendarWidget()->window()->installEventFilter(this);
    // A day taken in the calendar by click or Enter, also the day shown;
    // the pop-up has already set it when these arrive.
    connect(calendarWidget(), &QCalendarWidget::clicked, this, &DbDatePicker::pick);
    connect(calendarWidget(), &QCalendarWidget::activated, this, &DbDatePicker::pick);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        // A date set from code is shown; stepping, moving in the open
        // calendar and taking over a typed date are the user's choice.
        if (!m_stepping && !m_taking && !calendarIsOpen())
            m_told = date();
        if (!m_showing && m_link->isBound())
            m_link->takeUserChange();
    });
    lineEdit()->installEventFilter(this);
}

void DbDatePicker::bind(DataSource *source, const QString &field)
{
    m_link->bind(source, field);
}

void DbDatePicker::showDate(const QDate &shown)
{
    {
        const QScopedValueRollback showing(m_showing, true);
        // Setting the date writes the field's text anew, also for the same date.
        setDate(shown.isValid() ? shown : QDate::currentDate());
    }
    m_told = date();
}

bool DbDatePicker::commitTyped()
{
    if (m_confirming)
        return true;
    const QScopedValueRollback confirming(m_confirming, true);
    if (!takeOverTyped())
        return false;
    if (date() != m_told)
        tell(date());
    return true;
}

QDate DbDatePicker::typedDate() const
{
    const QString text = lineEdit()->text();
    const QDate typed = parseTypedText(text, ColumnType::DateTime).toDateTime().date();
    if (!typed.isValid())
        throw Exception(u"Das Datumsfeld ist leer.\n\nBitte ein Datum im Format TT.MM.JJJJ eingeben, z.B. 31.12.2026."_s);
    if (typed < minimumDate() || typed > maximumDate())
        throw Exception(u"Das Datum %1 liegt außerhalb der Zeit von %2 bis %3.\n\nBitte ein anderes Datum eingeben."_s
                            .arg(text.trimmed(), minimumDate().toString(displayFormat()),
                                 maximumDate().toString(displayFormat())));
    return typed;
}

bool DbDatePicker::takeOverTyped()
{
    if (!hasTypedText())
        return true;
    QDate typed;
    QString refusal;
    try {
        typed = typedDate();
    } catch (const Exception &e) {
        refusal = e.message();
    }
    const QScopedValueRollback taking(m_taking, true);
    if (refusal.isEmpty()) {
        setDate(typed);
        return true;
    }
    // Back to the last date first: the message takes the focus, and leaving
    // the field must not find the text again.
    setDate(m_told);
    if (m_link->isBound())
        m_link->setPending(false);
    Messages::error(this, refusal);
    return false;
}

void DbDatePicker::pick(const QDate &picked)
{
    if (date() != picked) {
        const QScopedValueRollback taking(m_taking, true);
        setDate(picked);
    }
    tell(date());
}

void DbDatePicker::tell(const QDate &told)
{
    m_told = told;
    Guarded::run(this, [&] { emit dateCommitted(told); });
}

bool DbDatePicker::hasTypedText() const
{
    return lineEdit()->text() != textFromDateTime(dateTime());
}

bool DbDatePicker::calendarIsOpen() const
{
    return calendarWidget()->window()->isVisible();
}

QValidator::State DbDatePicker::validate(QString &input, int &pos) const
{
    // Any text may be typed; it is read as a whole when it is confirmed.
    if (input != textFromDateTime(dateTime()))
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

bool DbDatePicker::isTypingKey(const QKeyEvent *event) const
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return true;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    // In a typed text the arrows, Home, End and the editing shortcuts work on
    // the text; otherwise they move between or step day, month and year.
    if (hasTypedText()) {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            break;
        }
        if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)
            || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
            return true;
    }
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint()
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void DbDatePicker::typeIntoField(QEvent *event)
{
    {
        // Qt's date field would read each keystroke or click as a part of
        // day, month or year and put its own text back; the typed text
        // waits as it stands until it is confirmed.
        const QSignalBlocker quiet(lineEdit());
        const QScopedValueRollback typing(m_typing, true);
        QApplication::sendEvent(lineEdit(), event);
    }
    // A bound field's row reads the typed date when it is stored or left.
    if (m_link->isBound() && hasTypedText() && !m_link->isPending()
        && ControlFailure::runUserChange(this, [this] { m_link->beginEdit(); }))
        m_link->setPending(true);
}

void DbDatePicker::keyPressEvent(QKeyEvent *event)
{
    if (isTypingKey(event)) {
        typeIntoField(event);
        return;
    }
    if (event->key() == Qt::Key_Escape && hasTypedText()) {
        // Escape drops the typed text.
        {
            const QScopedValueRollback taking(m_taking, true);
            setDate(date());
        }
        if (m_link->isBound())
            m_link->setPending(false);
        event->accept();
        return;
    }
    // Enter confirms; the other keys (the arrows that step the date) work on
    // the typed date.
    const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!(confirm ? commitTyped() : takeOverTyped())) {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DbDatePicker::mousePressEvent(QMouseEvent *event)
{
    // The calendar opens on the date typed before.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const bool onArrow = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this)
                         == QStyle::SC_ComboBoxArrow;
    if (onArrow && !takeOverTyped()) {
        event->accept();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void DbDatePicker::wheelEvent(QWheelEvent *event)
{
    if (!takeOverTyped()) {
        event->accept();
        return;
    }
    QDateEdit::wheelEvent(event);
}

void DbDatePicker::stepBy(int steps)
{
    const QScopedValueRollback stepping(m_stepping, true);
    QDateEdit::stepBy(steps);
}

bool DbDatePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the field (and so confirms it) instead of moving between
    // day, month and year.
    return QWidget::focusNextPrevChild(next);
}

void DbDatePicker::focusOutEvent(QFocusEvent *event)
{
    // The field's own calendar or context menu does not leave it, and a
    // window that closes takes over nothing.
    if (event->reason() != Qt::PopupFocusReason && !window()->isHidden())
        commitTyped();
    QDateEdit::focusOutEvent(event);
}

bool DbDatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && !m_typing && hasTypedText()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            typeIntoField(event);
            return true;
        default:
            break;
        }
    }
    if (event->type() == QEvent::Hide && watched == calendarWidget()->window())
        Guarded::run(this, [this] { emit closedUp(); });
    return QDateEdit::eventFilter(watched, event);
}

void DbDatePicker::showField()
{
    Dataset *ds = m_link->dataset();
    const QDateTime value = ds && ds->isOpen() ? ds->asDateTime(m_link->field()) : QDateTime();
    showDate(value.isValid() ? value.date() : QDate());
}

void DbDatePicker::writeField()
{
    // Storing the row takes over a typed text; a text that is no date
    // refuses the store.
    const QDate written = hasTypedText() ? typedDate() : date();
    m_link->dataset()->setValue(m_link->field(), written.startOfDay());
}
