/*
 * Presents the document to the outline view as a two-level item model: three fixed roots (Groups,
 * Messages, Fields), with one child row per store group under the Groups root only. Group changes
 * in the store are mirrored by the matching insert, remove, move, reorder and reset calls, so the
 * view keeps its selection across them. Each selection change is reported as an Item through
 * itemChanged, with the Groups root selected whenever nothing valid is. Selection can also be read
 * and set by a flat row number that counts the visible rows.
 */
#include "app/MainTree.h"

#include "app/AppIcons.h"
#include "app/GradientOutlineView.h"
#include "app/ImageAndTextDelegate.h"

#include <QColor>
#include <QFont>
#include <QItemSelectionModel>

using namespace Qt::StringLiterals;

namespace {

// An index's internal id tells its level: RootId for the three top rows, GroupId for a group row,
// whose row number is its position in the store's groups.
constexpr quintptr RootId = 0;
constexpr quintptr GroupId = 1;
// Indexed by the top-level row: row 0 Groups, 1 Messages, 2 Fields.
constexpr int RootTypes[] = {MainTree::GroupsRoot, MainTree::MessagesRoot, MainTree::FieldsRoot};

} // namespace

QString MainTree::Item::description() const
{
    switch (type) {
    case GroupsRoot:
        return MainTree::tr("Groups");
    case MessagesRoot:
        return MainTree::tr("Messages");
    case FieldsRoot:
        return MainTree::tr("Fields");
    default:
        // A group row shows its group's description, and an item without a group shows nothing.
        return group ? group->description() : QString();
    }
}

MainTree::MainTree(DataProvider& store, GradientOutlineView* view, QObject* parent)
    : QAbstractItemModel(parent), m_store(store), m_view(view), m_iconGroups(AppIcons::icon(u"groups"_s)),
      m_iconMessages(AppIcons::icon(u"letter_closed"_s)), m_iconFields(AppIcons::icon(u"fields"_s)),
      m_iconGroup(AppIcons::icon(u"group24x24"_s))
{
    m_view->setObjectName(u"treeView"_s);
    m_view->setModel(this);
    m_view->setItemDelegate(new ImageAndTextDelegate(m_view));
    m_view->setUsesGradientSelection(true);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainTree::selectionChanged);
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT explored(); });
    connect(m_view, &GradientOutlineView::explored, this, &MainTree::explored);
    connect(m_view, &GradientOutlineView::wentBack, this, &MainTree::wentBack);
    // The selected row's colour depends on the focus.
    connect(m_view, &GradientOutlineView::focusGained, m_view->viewport(), qOverload<>(&QWidget::update));
    connect(m_view, &GradientOutlineView::focusLost, m_view->viewport(), qOverload<>(&QWidget::update));
    followStore();
}

void MainTree::followStore()
{
    // Every group change is made under the Groups root, the top-level row 0.
    const auto groupsRoot = [this] { return index(0, 0); };
    connect(
        &m_store, &DataProvider::groupsAboutToBeInserted, this,
        [this, groupsRoot](qsizetype first, qsizetype last) { beginInsertRows(groupsRoot(), int(first), int(last)); });
    connect(&m_store, &DataProvider::groupsInserted, this, [this] { endInsertRows(); });
    // A replaced group keeps its row, so only that row is repainted.
    connect(&m_store, &DataProvider::groupReplaced, this, [this, groupsRoot](qsizetype row) {
        const QModelIndex changed = index(int(row), 0, groupsRoot());
        Q_EMIT dataChanged(changed, changed);
    });
    connect(&m_store, &DataProvider::groupsAboutToBeRemoved, this, [this, groupsRoot](qsizetype first, qsizetype last) {
        beginRemoveRows(groupsRoot(), int(first), int(last));
    });
    connect(&m_store, &DataProvider::groupsRemoved, this, [this] { endRemoveRows(); });
    connect(&m_store, &DataProvider::groupsAboutToBeMoved, this,
            [this, groupsRoot](qsizetype first, qsizetype last, qsizetype destination) {
                // destination is handed on as it is, so it is read as Qt's row before which the
                // moved block lands, counted before the move.
                beginMoveRows(groupsRoot(), int(first), int(last), groupsRoot(), int(destination));
            });
    connect(&m_store, &DataProvider::groupsMoved, this, [this] { endMoveRows(); });
    connect(&m_store, &DataProvider::groupsAboutToBeReordered, this,
            [this] { Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint); });
    connect(&m_store, &DataProvider::groupsReordered, this, [this](const QList<qsizetype>& order) {
        // The selected group stays selected on its new row.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& old : before) {
            if (old.internalId() != GroupId) {
                after.append(old);
                continue;
            }
            // order maps new rows to old ones: with order {2, 0, 1} the group that was on row 0 is
            // now on row 1. A persistent group index whose old row is absent from order becomes
            // invalid, and root indexes are kept as they are.
            const qsizetype row = order.indexOf(qsizetype(old.row()));
            after.append(row >= 0 ? createIndex(int(row), 0, GroupId) : QModelIndex());
        }
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    });
    connect(&m_store, &DataProvider::documentAboutToBeReset, this, [this] {
        // While m_resetting is set, selectionChanged does nothing, so no fallback or report runs
        // while the rows are being replaced.
        m_resetting = true;
        beginResetModel();
    });
    connect(&m_store, &DataProvider::documentReset, this, [this] {
        endResetModel();
        m_resetting = false;
    });
}

QModelIndex MainTree::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 exists; the top level has exactly three rows, and children exist only under
    // the top-level row 0, one per store group; anything else gives an invalid index.
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < 3 ? createIndex(row, 0, RootId) : QModelIndex();
    if (parent.internalId() == RootId && parent.row() == 0 && row < m_store.groups().size())
        return createIndex(row, 0, GroupId);
    return {};
}

QModelIndex MainTree::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == RootId)
        return {};
    // A group row's parent is always the Groups root.
    return createIndex(0, 0, RootId);
}

int MainTree::rowCount(const QModelIndex& parent) const
{
    // Three roots at the top; Messages and Fields have no rows under them.
    if (!parent.isValid())
        return 3;
    if (parent.internalId() == RootId && parent.row() == 0)
        return int(m_store.groups().size());
    return 0;
}

int MainTree::columnCount(const QModelIndex&) const
{
    return 1;
}

bool MainTree::hasChildren(const QModelIndex& parent) const
{
    // Only the Groups root expands, and only while there are groups.
    return rowCount(parent) > 0;
}

Qt::ItemFlags MainTree::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

MainTree::Item MainTree::itemAt(const QModelIndex& index) const
{
    // An invalid index gives a group item without a group, the same as an empty selection.
    if (!index.isValid())
        return {GroupItem, nullptr};
    if (index.internalId() == RootId)
        return {RootTypes[index.row()], nullptr};
    return {GroupItem, m_store.groups().value(index.row())};
}

QModelIndex MainTree::indexOfItem(const Item& item) const
{
    switch (item.type) {
    case GroupsRoot:
        return index(0, 0);
    case MessagesRoot:
        return index(1, 0);
    case FieldsRoot:
        return index(2, 0);
    default: {
        const qsizetype row = m_store.groups().indexOf(item.group);
        // A null group or one no longer in the store gives an invalid index, which
        // setSelectedObject ignores.
        return item.group && row >= 0 ? index(int(row), 0, index(0, 0)) : QModelIndex();
    }
    }
}

bool MainTree::isSelectedAndFocused(const QModelIndex& index) const
{
    return m_view->selectionModel()->isSelected(index) && m_view->isSelectionActive();
}

QVariant MainTree::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Item item = itemAt(index);
    const bool root = item.type != GroupItem;
    switch (role) {
    case Qt::DisplayRole:
        return item.description();
    case Qt::DecorationRole:
        switch (item.type) {
        case GroupsRoot:
            return m_iconGroups;
        case MessagesRoot:
            return m_iconMessages;
        case FieldsRoot:
            return m_iconFields;
        default:
            return m_iconGroup;
        }
    case Qt::SizeHintRole:
        // Root rows are 34 pixels high and group rows 26; the width -1 sets no width.
        return QSize(-1, root ? 34 : 26);
    case Qt::SizeHintRole + 1: // the icon's size, for the row delegate
        return root ? QSize(32, 32) : QSize(24, 24);
    case Qt::FontRole: {
        QFont font;
        font.setBold(root);
        return font;
    }
    case Qt::ForegroundRole: {
        // A selected row is white while the selection is active; roots are dark blue; a group row
        // is blue when its group is enabled or the row is selected, and pale otherwise.
        if (isSelectedAndFocused(index))
            return QColor(Qt::white);
        if (root)
            return QColor::fromRgbF(0, 0, 0.3f);
        const bool selected = m_view->selectionModel()->isSelected(index);
        if (item.group && (item.group->enabled() || selected))
            return QColor::fromRgbF(0, 0.07f, 0.6f);
        return QColor::fromRgbF(0.569f, 0.686f, 0.804f);
    }
    default:
        return {};
    }
}

void MainTree::initialize()
{
    expand();
    // Selecting the already selected row emits no selectionChanged, so the item is reported
    // directly.
    if (selectedIndex() == 0)
        report(itemAt(index(0, 0)));
    else
        setSelectedIndex(0);
}

void MainTree::refresh()
{
    expand();
    const Item item = selectedObject();
    // With nothing valid selected it falls back to the Groups root; otherwise it reports only when
    // the item differs from the last reported one, so a reorder that keeps the same group selected
    // reports nothing.
    if (!item.isValid() || !m_view->selectionModel()->hasSelection())
        setSelectedIndex(0);
    else if (item.type != m_reported.type || item.group != m_reported.group)
        report(item);
}

void MainTree::expand()
{
    m_view->expand(index(0, 0));
}

int MainTree::selectedIndex() const
{
    // Flat numbering: the Groups root is 0, group rows 1 to n, then Messages and Fields; groups
    // count only while expanded. With four groups expanded Messages is 5 (1 + 4) and Fields 6;
    // collapsed they are 1 and 2.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const QModelIndex index = rows.first();
    if (index.internalId() == GroupId)
        return 1 + index.row();
    const bool expanded = m_view->isExpanded(this->index(0, 0));
    const int groups = expanded ? int(m_store.groups().size()) : 0;
    return index.row() == 0 ? 0 : index.row() + groups;
}

void MainTree::setSelectedIndex(int row)
{
    const bool expanded = m_view->isExpanded(index(0, 0));
    const int groups = expanded ? int(m_store.groups().size()) : 0;
    QModelIndex target;
    // The inverse of selectedIndex; a row outside 0 to groups + 2 selects nothing.
    if (row == 0)
        target = index(0, 0);
    else if (row >= 1 && row <= groups)
        target = index(row - 1, 0, index(0, 0));
    else if (row == groups + 1 || row == groups + 2)
        target = index(row - groups, 0);
    if (!target.isValid())
        return;
    m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(target);
}

MainTree::Item MainTree::selectedObject() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    return rows.isEmpty() ? Item{GroupItem, nullptr} : itemAt(rows.first());
}

void MainTree::setSelectedObject(const Item& item)
{
    const QModelIndex target = indexOfItem(item);
    if (!target.isValid())
        return;
    // A group row can only be shown selected once the Groups root is expanded.
    if (target.parent().isValid())
        expand();
    m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(target);
}

void MainTree::resendItemChangedNotification()
{
    // Reports the current selection again, with the same fallback as a change made in the view.
    selectionChanged();
}

void MainTree::selectionChanged()
{
    if (m_resetting)
        return;
    // The viewport is repainted because row colours in data() depend on the selection.
    m_view->viewport()->update();
    const Item item = selectedObject();
    if (!m_view->selectionModel()->hasSelection() || !item.isValid()) {
        // Never without a selection: fall back to the Groups root.
        setSelectedIndex(0);
        return;
    }
    report(item);
}

void MainTree::report(const Item& item)
{
    // m_reported is what refresh compares against to avoid reporting the same item twice.
    m_reported = item;
    Q_EMIT itemChanged(item, item.type);
}
