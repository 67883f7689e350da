#include "app/RecordList.h"

#include "app/BXTableView.h"
#include "model/ModelNotifications.h"

#include <QHeaderView>
#include <QItemSelectionModel>

using namespace Qt::StringLiterals;
namespace N = ModelNotifications;

RecordList::RecordList(DataProvider& store, BXTableView* view, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_view(view)
{
    connect(m_view, &BXTableView::explored, this, [this] { Q_EMIT explored(this); });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT explored(this); });
    connect(m_view, &BXTableView::wentBack, this, [this] { Q_EMIT wentBack(this); });
    connect(m_view, &BXTableView::checked, this, &RecordList::didCheck);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &RecordList::columnClicked);
}

int RecordList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(count());
}

int RecordList::selectedIndex() const
{
    const QModelIndex current = m_view->selectionModel()->currentIndex();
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
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RecordList::setSelectedIndex(qsizetype row)
{
    QItemSelectionModel* selection = m_view->selectionModel();
    if (row < 0 || row >= count()) {
        selection->clear();
        return;
    }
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

bool RecordList::rowContains(qsizetype row, const QStringMatcher& matcher) const
{
    return matcher.indexIn(rowSearchString(row)) >= 0;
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
    const int selected = selectedIndex();
    beginResetModel();
    sortByColumn(column);
    endResetModel();
    // Sorting changes the document's order, so the document needs saving (no notification).
    m_store.setToModified();
    if (selected >= 0)
        setSelectedIndex(selected);
    Q_EMIT sorted(this);
}

void RecordList::handleModification(const QVariantMap& userInfo, const QString& recordKey)
{
    const QString operation = userInfo.value(N::keyOperation.toString()).toString();
    const qsizetype index = userInfo.value(N::keyIndex.toString()).toLongLong();
    if (operation == N::removing) {
        if (index == count() - 1 && selectedIndex() == index)
            setSelectedIndex(index - 1);
        return;
    }
    if (operation != N::inserted && operation != N::removed && operation != N::modified)
        return;
    refresh();
    if (operation == N::removed && selectedIndex() < 0 && count() > 0)
        setSelectedIndex(std::min<qsizetype>(index, count() - 1));
    if (operation == N::inserted) {
        const qsizetype row = indexOfRecord(userInfo.value(recordKey));
        if (row >= 0) {
            setSelectedIndex(row);
            m_view->setFocus();
        }
    }
}
