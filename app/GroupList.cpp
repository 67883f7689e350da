/*
 * A two-column table model over the store's groups: column 0 is the enabled check box and column 1
 * the name. The constructor connects the store's group signals and document reset signals to
 * RecordList's row notifications, so the view follows the store's changes. Edits go back through
 * the store. Toggling flips the flag on the stored group and reports it with its row to
 * modifyGroup, and sorting asks the store to apply a new order.
 */
#include "app/GroupList.h"

#include "app/ListTableView.h"
#include "model/RecordOrder.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

GroupList::GroupList(DataProvider& store, ListTableView* view, QObject* parent) : RecordList(store, view, parent)
{
    view->setObjectName(u"groupTableView"_s);
    view->setModel(this); // here, once the rows can be counted
    view->setColumnWidth(0, 64);
    connect(&store, &DataProvider::groupsAboutToBeInserted, this, &GroupList::rowsAboutToBeInserted);
    connect(&store, &DataProvider::groupsInserted, this, &GroupList::rowsInserted);
    // A replaced group is reported as a change of that single row, e.g. row 3 as rows 3 to 3.
    connect(&store, &DataProvider::groupReplaced, this, [this](qsizetype row) { rowsChanged(row, row); });
    connect(&store, &DataProvider::groupsAboutToBeRemoved, this, &GroupList::rowsAboutToBeRemoved);
    connect(&store, &DataProvider::groupsRemoved, this, &GroupList::rowsRemoved);
    connect(&store, &DataProvider::groupsAboutToBeMoved, this, &GroupList::rowsAboutToBeMoved);
    connect(&store, &DataProvider::groupsMoved, this, &GroupList::rowsMoved);
    connect(&store, &DataProvider::groupsAboutToBeReordered, this, &GroupList::rowsAboutToBeReordered);
    connect(&store, &DataProvider::groupsReordered, this, &GroupList::rowsReordered);
    connect(&store, &DataProvider::documentAboutToBeReset, this, &GroupList::listAboutToBeReset);
    connect(&store, &DataProvider::documentReset, this, &GroupList::listReset);
}

qsizetype GroupList::count() const
{
    return store().groups().size();
}

QString GroupList::rowSearchString(qsizetype row) const
{
    return store().groups().at(row)->searchString();
}

QString GroupList::searchTitle() const
{
    return tr("Search text in the list of groups");
}

GroupPtr GroupList::selectedObject() const
{
    // Any row outside 0 to count-1 yields nullptr instead of indexing the list.
    const int row = selectedIndex();
    return row >= 0 && row < count() ? store().groups().at(row) : nullptr;
}

void GroupList::setSelectedObject(const GroupPtr& group)
{
    // A null or unknown group leaves the current selection as it is.
    const qsizetype row = indexOfRecord(group);
    if (row >= 0)
        setSelectedIndex(row);
}

qsizetype GroupList::indexOfRecord(const GroupPtr& group) const
{
    if (!group)
        return -1;
    const QList<GroupPtr>& groups = store().groups();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // The pointer is compared first, then isEqual, so a separate object with equal contents
        // also matches; among equal groups the lowest row wins.
        if (groups.at(i) == group || groups.at(i)->isEqual(*group))
            return i;
    }
    return -1;
}

int GroupList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant GroupList::data(const QModelIndex& index, int role) const
{
    // Out-of-range rows get an empty QVariant rather than indexing past the list.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Group& group = *store().groups().at(index.row());
    switch (role) {
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(group.enabled() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DisplayRole:
        return index.column() == 1 ? QVariant(group.name()) : QVariant();
    case Qt::ForegroundRole:
        // The foreground applies to both columns: black when enabled, mid grey when disabled.
        return group.enabled() ? QColor(Qt::black) : QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    default:
        return {};
    }
}

QVariant GroupList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Every section other than 0 is labelled Group.
    return section == 0 ? tr("Enabled") : tr("Group");
}

void GroupList::toggleEnabled(qsizetype row)
{
    // The flag is flipped on the stored object itself and then reported through modifyGroup with
    // its row.
    const GroupPtr group = store().groups().at(row);
    group->setEnabled(!group->enabled());
    store().modifyGroup(group, row);
}

void GroupList::sortByColumn(int column)
{
    // Column 0 orders by enabled through RecordOrder::byEnabled; any other column orders by
    // Group::compareName through RecordOrder::stableOrder; the store then applies the result.
    store().reorderGroups(column == 0 ? RecordOrder::byEnabled(store().groups())
                                      : RecordOrder::stableOrder(store().groups(), &Group::compareName));
}
