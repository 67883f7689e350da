/*
 * Common base of the record tables. It turns view gestures (explore, double-click, back, check,
 * header click) into signals or calls, and maps the store's row-level notifications onto Qt's
 * begin and end model calls. Subclasses supply count, the data, and the toggle and sort actions.
 * Selection is read from and written to the view's selection model by row. Removal and reset keep
 * the selected row in m_selectedBeforeChange between the about-to call and the done call, so the
 * selection can be restored afterwards.
 */
#include "app/RecordList.h"

#include "app/ListTableView.h"

#include <QHeaderView>
#include <QItemSelectionModel>

using namespace Qt::StringLiterals;

RecordList::RecordList(DataProvider& store, ListTableView* view, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_view(view)
{
    connect(m_view, &ListTableView::explored, this, [this] { Q_EMIT explored(this); });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT explored(this); });
    connect(m_view, &ListTableView::wentBack, this, [this] { Q_EMIT wentBack(this); });
    connect(m_view, &ListTableView::checked, this, &RecordList::didCheck);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &RecordList::columnClicked);
}

int RecordList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(count());
}

int RecordList::selectedIndex() const
{
    const QModelIndex current = m_view->selectionModel()->currentIndex();
    // The current row wins when it is part of the selection. Otherwise the result is the first row
    // in the selection model's list, or -1 when nothing is selected.
    if (current.isValid() && m_view->selectionModel()->isRowSelected(current.row()))
        return current.row();
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QList<qsizetype> RecordList::selectedIndexes() const
{
    QList<qsizetype> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    // The rows are sorted, so callers get them in ascending order whatever order they were
    // selected in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RecordList::setSelectedIndex(qsizetype row)
{
    QItemSelectionModel* selection = m_view->selectionModel();
    // A row out of range, including any row of an empty list, clears the selection instead.
    if (row < 0 || row >= count()) {
        selection->clear();
        return;
    }
    // The target is column 1 when the table has one, past the check-box column 0; the whole row is
    // selected either way.
    const QModelIndex target = index(int(row), 1 < columnCount() ? 1 : 0);
    selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(target);
}

void RecordList::initialize()
{
    beginResetModel();
    endResetModel();
    setSelectedIndex(0);
}

void RecordList::refresh()
{
    const int selected = selectedIndex();
    beginResetModel();
    endResetModel();
    if (selected >= 0)
        setSelectedIndex(std::min<qsizetype>(selected, count() - 1));
}

qsizetype RecordList::findRow(qsizetype from, const TextFinder& finder) const
{
    for (qsizetype row = std::max<qsizetype>(from, 0); row < count(); ++row) {
        if (finder.containedIn(rowSearchString(row)))
            return row;
    }
    return -1;
}

bool RecordList::canToggle(qsizetype) const
{
    return true;
}

void RecordList::didCheck()
{
    const int row = selectedIndex();
    if (row >= 0 && canToggle(row))
        toggleEnabled(row);
}

Qt::ItemFlags RecordList::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 0) {
        flags |= Qt::ItemIsUserCheckable;
        // Column 0 is always checkable, but it is greyed out for rows the subclass will not let
        // toggle.
        if (!canToggle(index.row()))
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

bool RecordList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0 || !canToggle(index.row()))
        return false;
    const bool wanted = value.toInt() == Qt::Checked;
    const bool current = data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
    // Only a real change toggles, so setting the state already shown returns true without touching
    // the record.
    if (wanted != current)
        toggleEnabled(index.row());
    return true;
}

bool RecordList::isFocused() const
{
    return m_view->window()->focusWidget() == m_view;
}

void RecordList::columnClicked(int column)
{
    // Like a reload after sorting, the same row number stays selected. Sorting changes the
    // document's order, so the document needs saving; the store marks it.
    const int selected = selectedIndex();
    sortByColumn(column);
    m_store.setToModified();
    if (selected >= 0)
        setSelectedIndex(selected);
    Q_EMIT sorted(this);
}

// --- Row-level updates ---

void RecordList::rowsAboutToBeInserted(qsizetype first, qsizetype last)
{
    beginInsertRows({}, int(first), int(last));
}

void RecordList::rowsInserted(qsizetype first, qsizetype)
{
    endInsertRows();
    // A record just added (in its editor, by a paste) is shown selected, with the focus.
    setSelectedIndex(first);
    m_view->setFocus();
}

void RecordList::rowsChanged(qsizetype first, qsizetype last)
{
    Q_EMIT dataChanged(index(int(first), 0), index(int(last), columnCount() - 1));
}

void RecordList::rowsAboutToBeRemoved(qsizetype first, qsizetype last)
{
    m_selectedBeforeChange = selectedIndex();
    beginRemoveRows({}, int(first), int(last));
}

void RecordList::rowsRemoved(qsizetype first, qsizetype)
{
    endRemoveRows();
    // A removed selected row hands its selection to the row that moved up into its place, or
    // to the new last row when it was the last.
    const int before = std::exchange(m_selectedBeforeChange, -1);
    // This runs only when the selection was lost. For example, removing rows 3 and 4 of 6 while
    // row 3 was selected leaves 4 rows and selects row 3. Removing the last row, 5, selects the
    // new last row, 4.
    if (before >= 0 && selectedIndex() < 0 && count() > 0)
        setSelectedIndex(std::min<qsizetype>(first, count() - 1));
}

void RecordList::rowsAboutToBeMoved(qsizetype first, qsizetype last, qsizetype destination)
{
    beginMoveRows({}, int(first), int(last), {}, int(destination));
}

void RecordList::rowsMoved()
{
    endMoveRows();
}

void RecordList::rowsAboutToBeReordered()
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RecordList::rowsReordered(const QList<qsizetype>& order)
{
    // The selection and the current row follow their records.
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        QList<int> newRow(order.size());
        // order maps each new row to the old row it came from, and newRow inverts that. For order
        // {2, 0, 1}, old row 2 moves to 0, old row 0 moves to 1, and old row 1 moves to 2.
        for (qsizetype row = 0; row < order.size(); ++row)
            newRow[order.at(row)] = int(row);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& old : before)
            after.append(old.row() < newRow.size() ? index(newRow.at(old.row()), old.column()) : QModelIndex());
        changePersistentIndexList(before, after);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RecordList::listAboutToBeReset()
{
    m_selectedBeforeChange = selectedIndex();
    beginResetModel();
}

void RecordList::listReset()
{
    endResetModel();
    const int before = std::exchange(m_selectedBeforeChange, -1);
    // A reset may change the length, so the old row number is kept but clamped to the last row.
    if (before >= 0 && count() > 0)
        setSelectedIndex(std::min<qsizetype>(before, count() - 1));
}
