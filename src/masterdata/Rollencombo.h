#pragma once

#include <QComboBox>
#include <QVariant>

class DataSource;
class FieldLink;

// The selection box of an employee's role ("Pflege", "Pflegeleitung",
// "Verwaltung"), bound to the stored value. A value the program does not
// know (written by a script, say) is shown as what it is, in an entry of its
// own, and stays stored until the user chooses a role.
class RollenCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RollenCombo(QWidget *parent = nullptr);

    void bind(DataSource *source, const QString &field);

    // The stored value as a person reads it: the role's name, or for a value
    // the program does not know a text that names the value and the role it
    // counts as. An empty value is the column's default, "Pflege".
    static QString rollenText(const QVariant &wert);
    // The stored value as a number; an empty value is 0.
    static qint64 rollenWert(const QVariant &wert);

private:
    void showField();
    void writeField();

    FieldLink *m_link;
};
