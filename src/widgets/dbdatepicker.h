#pragma once

#include <QDate>
#include <QDateEdit>

class DataSource;
class FieldLink;

// A date field with a calendar drop-down. The field takes a date typed in
// German as a whole ("15.03.2031", "1.4.2031", "1.4.31"), read when it is
// confirmed: by Enter, by Tab or by leaving the field, or when the window
// moves on and calls commitTyped(). A text that is no date is refused with a
// message and the field shows its last date again. Bound to a date field it
// shows and writes that field (a typed text is read when the row is stored
// or left); unbound, the window takes the date on dateCommitted().
class DbDatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DbDatePicker(QWidget *parent = nullptr);

    void bind(DataSource *source, const QString &field);

    // Shows date (today for an invalid one) as the field's date and drops a
    // typed text: tells nothing and writes nothing into a bound field. For
    // what a window shows, such as the stored date after a refused save.
    // setDate() from code shows a date too, without dateCommitted().
    void showDate(const QDate &date);
    // Takes over what the user typed (or stepped with the arrow keys or the
    // wheel) and did not confirm yet, as Enter does: a readable date becomes
    // the field's date, and dateCommitted() follows when it differs from the
    // last date told or shown. A text that is no date gets a message and the
    // field shows the last date again. Returns false only for such a text.
    // A window calls it before it moves on to another record.
    bool commitTyped();

signals:
    // The calendar drop-down was closed (by picking a day or otherwise).
    void closedUp();
    // The user set a date and it is final: a day picked in the calendar
    // (also the same day again), or a date typed and confirmed by Enter,
    // Tab, leaving the field or moving on to another record.
    void dateCommitted(const QDate &date);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasTypedText() const;
    // The date of the typed text; raises Exception with a German message
    // for a text that is no date or a date the field cannot hold.
    QDate typedDate() const;
    // Reads a typed text into the field's date without telling it; a text
    // that is no date gets a message and the field shows the last date told
    // or shown. Returns false then.
    bool takeOverTyped();
    bool isTypingKey(const QKeyEvent *event) const;
    void typeIntoField(QEvent *event);
    bool calendarIsOpen() const;
    void pick(const QDate &date);
    void tell(const QDate &date);
    void showField();
    void writeField();

    FieldLink *m_link;
    QDate m_told;              // the date last told or shown
    bool m_showing = false;    // a date is shown, not chosen
    bool m_stepping = false;   // the arrow keys or the wheel change the date
    bool m_taking = false;     // a typed date is taken over
    bool m_confirming = false;
    bool m_typing = false;     // a key or click is passed on to the typed text
};
