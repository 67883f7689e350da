/*
 * Carries out Cut, Copy and Paste for whichever of the tree, the group list or the recipient list
 * has focus in the active main window. target() picks the view. Copy writes the selected groups or
 * recipients into a QMimeData marked with this document as origin. Cut copies first and then
 * deletes the same rows. Paste decides the insertion point and whether whole groups or recipients
 * arrive. Every edit goes through the controller's DataProvider, after which the status bar is
 * refreshed and a row is selected. The public perform, delete and move methods are also reachable
 * from the ListDragDrop created here.
 */
#include "app/ClipboardCommands.h"

#include "app/GradientOutlineView.h"
#include "app/GroupList.h"
#include "app/ListDragDrop.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/RecipientListModel.h"
#include "import/ClipboardTypes.h"
#include "import/PasteArrivals.h"
#include "import/RecipientClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

ClipboardCommands::ClipboardCommands(MainController& controller, QObject* parent)
    : QObject(parent), m_controller(controller)
{
    // The drag-and-drop handler is given this object, is parented to it, and is installed at once.
    m_dragDrop = new ListDragDrop(controller, *this, this);
    m_dragDrop->install();
}

ClipboardCommands::Target ClipboardCommands::target() const
{
    // Nothing is a target while another window is active. The tree is checked before the two
    // lists.
    if (!m_controller.isMainWindowActive())
        return Target::None;
    if (m_controller.treeFocused())
        return Target::Tree;
    if (m_controller.isFocused(m_controller.groupList()))
        return Target::Groups;
    if (m_controller.isFocused(m_controller.recipientList()))
        return Target::Recipients;
    return Target::None;
}

QList<qsizetype> ClipboardCommands::treeSelectedGroups() const
{
    const MainTree::Item item = m_controller.tree()->selectedObject();
    // Only a group node of the tree yields a row. That group's index in the store becomes the
    // single row, or the result is empty when the store no longer holds the group.
    if (item.type != MainTree::GroupItem || !item.group)
        return {};
    const qsizetype index = m_controller.store().groups().indexOf(item.group);
    return index < 0 ? QList<qsizetype>{} : QList<qsizetype>{index};
}

bool ClipboardCommands::canCopy() const
{
    switch (target()) {
    case Target::Tree:
        return m_controller.tree()->selectedType() == MainTree::GroupItem;
    case Target::Groups:
        return !m_controller.groupList()->selectedIndexes().isEmpty();
    case Target::Recipients:
        return !m_controller.recipientList()->selectedIndexes().isEmpty();
    case Target::None:
        break;
    }
    return false;
}

void ClipboardCommands::copy()
{
    if (!canCopy())
        return;
    // The data is created before it is known whether anything gets written, so an unwritten one is
    // deleted below rather than replacing the clipboard.
    auto* data = new QMimeData;
    bool written = false;
    switch (target()) {
    case Target::Tree:
        written = performCopyGroups(data, treeSelectedGroups());
        break;
    case Target::Groups:
        written = performCopyGroups(data, m_controller.groupList()->selectedIndexes());
        break;
    case Target::Recipients:
        written = performCopyRecipients(data, m_controller.recipientList()->selectedIndexes());
        break;
    case Target::None:
        break;
    }
    if (written)
        QApplication::clipboard()->setMimeData(data); // the clipboard owns it now
    else
        delete data;
}

void ClipboardCommands::cut()
{
    if (!canCopy())
        return;
    const Target from = target();
    // The selected row, and whether the cut group is the last one, are read before the deletion
    // shifts the rows. Cutting the last group selects the row above it; cutting any other group
    // leaves the selection on the row that now holds the following group.
    if (from == Target::Tree) {
        const QList<qsizetype> rows = treeSelectedGroups();
        MainTree* tree = m_controller.tree();
        const int row = tree->selectedIndex();
        const bool last = !rows.isEmpty() && rows.first() == m_controller.store().groups().size() - 1;
        copy();
        deleteGroupRows(rows, true);
        tree->setSelectedIndex(last ? row - 1 : row);
        m_controller.selectView(tree->view());
        return;
    }
    if (from == Target::Groups) {
        // The rows are taken before copy(), so the same selection is both copied and deleted.
        const QList<qsizetype> rows = m_controller.groupList()->selectedIndexes();
        copy();
        deleteGroupRows(rows, true);
    } else if (from == Target::Recipients) {
        RecipientListModel* list = m_controller.recipientList();
        const QList<qsizetype> rows = list->selectedIndexes();
        copy();
        deleteRecipientRows(rows, list->group(), true);
    }
}

bool ClipboardCommands::canPaste() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    switch (target()) {
    case Target::Tree:
        // On the groups root only whole copied groups can be pasted. On a group node any type from
        // groupPasteTypes is accepted, and data that is not groups is added to that group as
        // recipients.
        if (m_controller.tree()->selectedType() == MainTree::GroupsRoot)
            return ClipboardTypes::isGroupInPasteboard(data);
        return m_controller.tree()->selectedType() == MainTree::GroupItem &&
               !ClipboardTypes::bestPasteType(data, ClipboardTypes::groupPasteTypes()).isEmpty();
    case Target::Groups:
        return !ClipboardTypes::bestPasteType(data, ClipboardTypes::groupPasteTypes()).isEmpty();
    case Target::Recipients:
        return m_controller.recipientList()->group() &&
               !ClipboardTypes::bestPasteType(data, ClipboardTypes::recipientPasteTypes()).isEmpty();
    case Target::None:
        break;
    }
    return false;
}

void ClipboardCommands::paste()
{
    if (!canPaste())
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    switch (target()) {
    case Target::Tree: {
        const QList<qsizetype> selected = treeSelectedGroups();
        // With a group selected, the paste goes at that group's index; on the root, with no group
        // selected, it goes after the last group. The first new group is selected in the tree only
        // when whole groups arrived, because recipients pasted into a group are selected by
        // performPasteGroups.
        const qsizetype index = selected.isEmpty() ? m_controller.store().groups().size() : selected.first();
        const bool groups = ClipboardTypes::isGroupInPasteboard(data);
        if (performPasteGroups(data, index) && groups) {
            m_controller.tree()->setSelectedObject({MainTree::GroupItem, m_controller.store().groups().at(index)});
            m_controller.selectView(m_controller.tree()->view());
        }
        break;
    }
    case Target::Groups:
        performPasteGroups(data, -1);
        break;
    case Target::Recipients:
        performPasteRecipients(data, -1);
        break;
    case Target::None:
        break;
    }
}

bool ClipboardCommands::performCopyGroups(QMimeData* data, const QList<qsizetype>& rows)
{
    // Each row must be a valid index into the store's groups. markOrigin lets a later paste tell
    // this document's copies from others.
    if (rows.isEmpty())
        return false;
    QList<GroupPtr> groups;
    for (qsizetype row : rows)
        groups.append(m_controller.store().groups().at(row));
    m_groups.write(data, groups);
    PasteArrivals::markOrigin(data, m_controller.store());
    return true;
}

bool ClipboardCommands::deleteGroupRows(const QList<qsizetype>& rows, bool modify)
{
    if (rows.isEmpty())
        return false;
    // The smallest row is kept from before the removal. Removing rows {2, 5} of six groups leaves
    // four and selects row 2; removing {4, 5} selects min(4, 3) = 3.
    const qsizetype first = *std::min_element(rows.cbegin(), rows.cend());
    m_controller.store().removeGroupsAtIndexes(rows);
    if (modify) {
        GroupList* list = m_controller.groupList();
        m_controller.updateStatusBar();
        list->setSelectedIndex(std::min<qsizetype>(first, list->count() - 1));
    }
    return true;
}

bool ClipboardCommands::performPasteGroups(const QMimeData* data, qsizetype index)
{
    DataProvider& store = m_controller.store();
    GroupList* list = m_controller.groupList();
    // The default position is the selected row clamped into 0..count, so a negative selected row
    // becomes 0. An explicit index overrides it, capped at the count.
    qsizetype position = std::clamp<qsizetype>(list->selectedIndex(), 0, store.groups().size());
    if (index >= 0)
        position = std::min<qsizetype>(index, store.groups().size());

    if (ClipboardTypes::isGroupInPasteboard(data)) {
        QList<GroupPtr> added;
        for (const GroupPtr& group : m_groups.read(data)) {
            // A copied group equal to one already in the document, or to one accepted earlier in
            // this paste, is skipped. If every group is skipped, nothing is inserted.
            const auto same = [&](const GroupPtr& other) { return other->isEqual(*group); };
            if (std::none_of(store.groups().cbegin(), store.groups().cend(), same) &&
                std::none_of(added.cbegin(), added.cend(), same))
                added.append(group);
        }
        if (added.isEmpty())
            return false;
        store.insertGroups(position, added);
        m_controller.updateStatusBar();
        list->setSelectedIndex(position);
        return true;
    }

    // Data that is not groups needs an existing group at position and is appended after that
    // group's last recipient. A position equal to the group count has no group there, so nothing
    // happens.
    if (position >= store.groups().size())
        return false;
    const GroupPtr group = store.groups().at(position);
    const qsizetype end = group->recipients().size();
    const QList<RecipientPtr> added = admit(data, *group);
    if (added.isEmpty())
        return false;
    store.insertRecipients(group, end, added);
    RecipientListModel* recipients = m_controller.recipientList();
    m_controller.updateStatusBar();
    m_controller.tree()->setSelectedObject({MainTree::GroupItem, group});
    m_controller.selectView(recipients->view());
    // After the tree shows the group, the final selection is row end, which holds the first pasted
    // recipient.
    recipients->setSelectedIndex(recipients->count() - 1);
    recipients->setSelectedIndex(end);
    return true;
}

QList<RecipientPtr> ClipboardCommands::admit(const QMimeData* data, const Group& group)
{
    PasteArrivals arrivals(m_controller.store(), data);
    QList<RecipientPtr> added = arrivals.admit(RecipientClipboard::newRecipientsFor(data, group));
    // The status message appears only when at least one recipient was passed over.
    if (arrivals.passedOver() > 0)
        m_controller.showStatusMessage(arrivals.message());
    return added;
}

bool ClipboardCommands::performCopyRecipients(QMimeData* data, const QList<qsizetype>& rows)
{
    const GroupPtr group = m_controller.recipientList()->group();
    if (rows.isEmpty() || !group)
        return false;
    QList<RecipientPtr> recipients;
    // The rows index the shown group's recipient list and must be in range.
    for (qsizetype row : rows)
        recipients.append(group->recipients().at(row));
    RecipientClipboard::write(data, recipients);
    PasteArrivals::markOrigin(data, m_controller.store());
    return true;
}

bool ClipboardCommands::deleteRecipientRows(const QList<qsizetype>& rows, const GroupPtr& group, bool modify)
{
    if (rows.isEmpty() || !group)
        return false;
    const qsizetype first = *std::min_element(rows.cbegin(), rows.cend());
    m_controller.store().removeRecipients(group, rows);
    if (modify) {
        RecipientListModel* list = m_controller.recipientList();
        m_controller.updateStatusBar();
        list->setSelectedIndex(std::min<qsizetype>(first, list->count() - 1));
    }
    return true;
}

bool ClipboardCommands::moveRecipientRows(const QList<qsizetype>& rows, qsizetype destination)
{
    RecipientListModel* list = m_controller.recipientList();
    const GroupPtr group = list->group();
    if (rows.isEmpty() || !group)
        return false;
    // The destination is clamped into 0..count. For example, moving rows {1, 3} to destination 5
    // counts two moved rows above it, so row 3 is selected; that is where row 1's recipient now
    // sits.
    destination = std::clamp<qsizetype>(destination, 0, group->recipients().size());
    // Where the first moved row ends up: the destination less the moved rows above it.
    const qsizetype above = std::count_if(rows.cbegin(), rows.cend(), [&](qsizetype row) { return row < destination; });
    m_controller.store().moveRecipients(group, rows, destination);
    m_controller.store().setToModified();
    m_controller.updateStatusBar();
    list->setSelectedIndex(destination - above);
    m_controller.selectView(list->view());
    return true;
}

bool ClipboardCommands::moveGroupRows(const QList<qsizetype>& rows, qsizetype destination)
{
    DataProvider& store = m_controller.store();
    if (rows.isEmpty())
        return false;
    destination = std::clamp<qsizetype>(destination, 0, store.groups().size());
    // Same arithmetic as for recipients, but unlike the recipient move no view is given focus
    // here.
    const qsizetype above = std::count_if(rows.cbegin(), rows.cend(), [&](qsizetype row) { return row < destination; });
    store.moveGroups(rows, destination);
    store.setToModified();
    m_controller.updateStatusBar();
    m_controller.groupList()->setSelectedIndex(destination - above);
    return true;
}

bool ClipboardCommands::performPasteRecipients(const QMimeData* data, qsizetype index)
{
    RecipientListModel* list = m_controller.recipientList();
    const GroupPtr group = list->group();
    if (!group)
        return false;
    // The position defaults to the selected recipient row clamped into 0..count, or to the given
    // index capped at the count. The new recipients are inserted there and the first of them is
    // selected.
    qsizetype position = std::clamp<qsizetype>(list->selectedIndex(), 0, group->recipients().size());
    if (index >= 0)
        position = std::min<qsizetype>(index, group->recipients().size());
    const QList<RecipientPtr> added = admit(data, *group);
    if (added.isEmpty())
        return false;
    m_controller.store().insertRecipients(group, position, added);
    m_controller.updateStatusBar();
    list->setSelectedIndex(position);
    m_controller.selectView(list->view());
    return true;
}
