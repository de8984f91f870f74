/*
 * Adapts a Dataset to Qt's table model. Each structural signal of the dataset becomes the matching
 * begin or end call of QAbstractTableModel, so views stay in step with inserts, removals and
 * resets. Field changes are gathered into one queued dataChanged for the current row. Cell texts
 * come through ControlFailure::hookText, with the model's parent widget as the place a failing
 * hook is reported. Header titles are made bold by field name, whatever its case.
 */
#include "datasetmodel.h"

#include "controlfailure.h"
#include "dataset.h"

#include <QFont>
#include <QWidget>

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent)
    : QAbstractTableModel(parent), m_dataset(dataset)
{
    // Qt needs each begin call closed by its end call, so the dataset's about-signals must each be
    // followed by their done-signals.
    connect(dataset, &Dataset::aboutToReset, this, [this] { beginResetModel(); });
    connect(dataset, &Dataset::reset, this, [this] { endResetModel(); });
    connect(dataset, &Dataset::aboutToInsertRow, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(dataset, &Dataset::rowInserted, this, [this] { endInsertRows(); });
    connect(dataset, &Dataset::aboutToRemoveRow, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataset, &Dataset::rowRemoved, this, [this] { endRemoveRows(); });
    // A row of -1 refreshes nothing.
    connect(dataset, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // An operation sets many fields of a row one after the other; the views
    // hear of it once, when the operation is done.
    connect(dataset, &Dataset::fieldChanged, this, [this] {
        // Only the first field change until the queued call runs schedules a refresh.
        if (m_fieldsPending)
            return;
        m_fieldsPending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_fieldsPending = false;
            // The current row is read when the queued call runs, not when the field changed. If
            // the dataset is gone, the QPointer is null and nothing is emitted.
            const int row = m_dataset ? m_dataset->currentRow() : -1;
            if (row >= 0 && row < rowCount() && columnCount() > 0)
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        }, Qt::QueuedConnection);
    });
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    // A closed dataset shows no rows, though columnCount still gives its fields.
    if (parent.isValid() || !m_dataset || !m_dataset->isOpen())
        return 0;
    return m_dataset->recordCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_dataset)
        return 0;
    return m_dataset->fieldCount();
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataset || !m_dataset->isOpen())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return shownText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_dataset->fieldAt(index.column()).alignment);
    default:
        return {};
    }
}

QString DatasetModel::shownText(int row, int position) const
{
    // When the model's parent is not a widget, the cast gives null and a failing hook is shown
    // without a window.
    return ControlFailure::hookText(qobject_cast<QWidget *>(QObject::parent()), m_dataset,
                                    [&] { return m_dataset->displayTextAt(row, position); },
                                    [&] { return Dataset::formatValue(m_dataset->valueAt(row, position)); });
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range get the base class's default.
    if (orientation != Qt::Horizontal || !m_dataset || section < 0 || section >= m_dataset->fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto &field = m_dataset->fieldAt(section);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return field.title();
    case Qt::FontRole:
        // Names are compared in lower case, so "Name" and "name" bold the same title.
        if (m_boldTitles.contains(field.name.toLower())) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

void DatasetModel::setTitleBold(const QString &field, bool bold)
{
    if (bold)
        m_boldTitles.insert(field.toLower());
    else
        m_boldTitles.remove(field.toLower());
    // Every title is refreshed, since the changed field's column is not looked up.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
