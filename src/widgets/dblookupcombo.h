#pragma once

#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "dataset.h"

class DataSource;
class DatasetModel;
class FieldLink;

// A selection box over the rows of a list dataset: it holds a key (a value of
// the key field) and shows the row with that key through the shown fields.
// Choosing a row makes it the list dataset's current row; bound to a target
// field, the box also writes the chosen key into that field of the current row
// and shows the key the field holds. A key without a row shows no text.
// When the list refuses to leave its row (the row being edited cannot be
// stored) or the target refuses the key, the failure is shown once and the
// box shows again the row the list stands on (the key the target holds).
class DbLookupCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit DbLookupCombo(QWidget *parent = nullptr);

    void setList(Dataset *list, const QString &keyField, const QStringList &shownFields);
    void bind(DataSource *target, const QString &targetField);

    QVariant keyValue() const { return m_key; }
    // Sets the key; the row with that key becomes the list's current row.
    // Tells nothing (no keyChosen(), no keyCommitted()). When the list
    // cannot leave its row, the box keeps its key and this raises.
    void setKeyValue(const QVariant &key);
    // The text shown for the key: its first shown field, or empty.
    QString shownText() const;

    // Width of the drop-down list in pixels (at least the box's own width),
    // and whether it opens aligned to the right edge of the box.
    void setDropDownWidth(int pixels) { m_dropDownWidth = pixels; }
    int dropDownWidth() const { return m_dropDownWidth; }
    void setDropDownAlignRight(bool right) { m_alignRight = right; }
    // Whether Ctrl+L empties the box (off unless a window asks for it).
    void setClearable(bool clearable) { m_clearable = clearable; }

    void showPopup() override;
    void hidePopup() override;

signals:
    // The user chose a row; the key is set and the list moved to that row.
    void keyChosen();
    // The drop-down list closed (after a choice, or without one); delivered
    // from the event loop.
    void closedUp();
    // The user's choice of a key is final: a row taken in the drop-down
    // (also the row already shown), delivered from the event loop once the
    // list has closed, just before closedUp(); or the key stepped on the
    // closed box by the arrow keys, Home, End, the page keys, a typed letter
    // or the mouse wheel, once per step that changed the key. When it
    // arrives, the list's current row is the row of the key. Never for
    // setKeyValue() or a refused choice. Windows run what follows a choice on
    // this signal, whichever way the key was chosen.
    void keyCommitted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void choose(int row);
    // Runs a key or wheel event on the closed box; a step that changed the
    // key is committed.
    void userStep(const std::function<void()> &step);
    // Makes the key's row the list's current row and tells keyCommitted().
    void commitChoice();
    // Shows the row the list stands on (or the key the target holds), after
    // a choice was refused.
    void showListRow();
    void syncToKey();
    void showTarget();
    void writeTarget();

    QPointer<Dataset> m_list;
    DatasetModel *m_model = nullptr;
    QString m_keyField;
    QStringList m_shownFields;
    QVariant m_key;
    FieldLink *m_link;
    bool m_syncing = false;
    bool m_stepping = false;        // a key or wheel event on the closed box is handled
    bool m_stepped = false;         // ... and it chose another row
    bool m_refused = false;         // the last choice was refused
    bool m_takenFromList = false;   // a row was taken in the open drop-down
    int m_dropDownWidth = 0;
    bool m_alignRight = false;
    bool m_clearable = false;
};
