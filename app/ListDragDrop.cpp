/*
 * Runs drag and drop for the navigation tree, the group table and the recipient table by filtering
 * events on their viewports. A left press records the view and position. Moving past the
 * start-drag distance writes the selection through ClipboardCommands and runs a QDrag, remembering
 * the source view and the dragged rows. Drag enter, drag move and drop ask validateDrop which
 * action the source, view and target allow. A drop then goes to acceptDrop, which moves rows in
 * the store, moves recipients to another group or pastes other data. install needs the three views
 * to exist.
 */
#include "app/ListDragDrop.h"

#include "app/ClipboardCommands.h"
#include "app/GradientOutlineView.h"
#include "app/GroupList.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "import/ClipboardTypes.h"
#include "model/DataProvider.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>

using namespace Qt::StringLiterals;

ListDragDrop::ListDragDrop(MainController& controller, ClipboardCommands& clipboard, QObject* parent)
    : QObject(parent), m_controller(controller), m_clipboard(clipboard)
{
}

void ListDragDrop::install()
{
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_controller.tree()->view()),
                                    static_cast<QAbstractItemView*>(m_controller.groupList()->view()),
                                    static_cast<QAbstractItemView*>(m_controller.recipientList()->view())}) {
        // The filter sits on the viewports because that is where the mouse and drag events arrive.
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
    }
    // Refusals from moveRecipientsToGroup arrive as this signal and show a warning that deletes
    // itself when closed.
    connect(this, &ListDragDrop::moveRefused, this, [this](const QString& message) {
        // Not modal: the drop event is still being handled.
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Move not possible"), message, QMessageBox::Ok,
                                    m_controller.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

// Maps the watched object back to its view; any other object yields nullptr, and the filter lets
// its events pass.
QWidget* ListDragDrop::viewOfViewport(QObject* viewport) const
{
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_controller.tree()->view()),
                                    static_cast<QAbstractItemView*>(m_controller.groupList()->view()),
                                    static_cast<QAbstractItemView*>(m_controller.recipientList()->view())}) {
        if (view->viewport() == viewport)
            return view;
    }
    return nullptr;
}

// The top and bottom quarter of a row, at least 2 pixels, count as between rows: in a 20-pixel row
// at y 40 the margin is 5, so y below 45 or above 54 is between. Empty space gives a default
// Target.
ListDragDrop::Target ListDragDrop::targetAt(QWidget* view, QPoint position) const
{
    auto* itemView = static_cast<QAbstractItemView*>(view);
    const QModelIndex index = itemView->indexAt(position);
    if (!index.isValid())
        return {};
    const QRect rect = itemView->visualRect(index);
    const int margin = std::max(2, rect.height() / 4);
    const bool between = position.y() < rect.top() + margin || position.y() > rect.bottom() - margin;
    if (view == m_controller.tree()->view()) {
        const MainTree::Item item = m_controller.tree()->itemAt(index);
        if (item.type != MainTree::GroupItem)
            return {item.type == MainTree::GroupsRoot ? -2 : -3, true}; // -2 Groups root, -3 another root
        // A tree row becomes the group's position in the store; the lower margin gives row + 1, so
        // the drop lands after that group.
        const int row = int(m_controller.store().groups().indexOf(item.group));
        if (between)
            return {position.y() > rect.bottom() - margin ? row + 1 : row, false};
        return {row, true};
    }
    // In the tables, the lower margin means after the row, the upper margin before it and the
    // middle onto it.
    if (between && position.y() > rect.bottom() - margin)
        return {index.row() + 1, false};
    return {index.row(), !between};
}

// Stores the dragged store rows in m_draggingIndexes, which move drops and adjustedIndex use
// later, and writes those rows into data. From the tree only a selected group item yields a row;
// any other item gives an empty list.
bool ListDragDrop::writeDrag(QWidget* view, QMimeData* data)
{
    MainController& c = m_controller;
    if (view == c.tree()->view()) {
        const MainTree::Item item = c.tree()->selectedObject();
        const qsizetype index = item.type == MainTree::GroupItem ? c.store().groups().indexOf(item.group) : -1;
        m_draggingIndexes = index < 0 ? QList<qsizetype>{} : QList<qsizetype>{index};
        return m_clipboard.performCopyGroups(data, m_draggingIndexes);
    }
    if (view == c.groupList()->view()) {
        m_draggingIndexes = c.groupList()->selectedIndexes();
        return m_clipboard.performCopyGroups(data, m_draggingIndexes);
    }
    if (view == c.recipientList()->view()) {
        m_draggingIndexes = c.recipientList()->selectedIndexes();
        return m_clipboard.performCopyRecipients(data, m_draggingIndexes);
    }
    return false;
}

void ListDragDrop::startDrag(QWidget* view)
{
    auto* data = new QMimeData;
    if (!writeDrag(view, data)) {
        delete data;
        return;
    }
    // m_dragSource is set only while exec runs, and exec blocks until the drag ends, so drops on
    // these views see their own source while drags from elsewhere see nullptr.
    auto* drag = new QDrag(view);
    drag->setMimeData(data);
    m_dragSource = view;
    // Copy and move are both offered, with copy as the default; validateDrop picks one per target.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    m_dragSource = nullptr;
}

// Subtracts the dragged rows lying above index: rows 1 and 2 dragged to index 5 give 3, the row
// acceptDrop reselects in the tree after the move.
qsizetype ListDragDrop::adjustedIndex(qsizetype index) const
{
    const qsizetype above = std::count_if(m_draggingIndexes.cbegin(), m_draggingIndexes.cend(),
                                          [index](qsizetype dragged) { return dragged < index; });
    return index - above;
}

// The action depends on the destination. The tree moves groups from the tree or the group table
// when they are dropped on the Groups root or between groups, moves recipients dropped onto a
// group, and copies group data from other sources onto a group. The group table moves its own or
// the tree's groups between rows and copies other group data onto a row. The recipient table needs
// a shown group and refuses the tree; it moves its own rows between rows and copies other
// recipient data between rows.
Qt::DropAction ListDragDrop::validateDrop(QWidget* view, QWidget* source, const QMimeData* data, Target target)
{
    MainController& c = m_controller;
    QWidget* tree = c.tree()->view();
    QWidget* groups = c.groupList()->view();
    QWidget* recipients = c.recipientList()->view();
    const bool offered = !ClipboardTypes::bestPasteType(data, ClipboardTypes::groupPasteTypes()).isEmpty();
    if (view == tree) {
        // Row -2 is the Groups root from targetAt; -3, another root, meets neither condition.
        const bool groupsRootOrBetween = target.row == -2 || (target.row >= 0 && !target.onto);
        const bool ontoGroup = target.row >= 0 && target.onto;
        if (source == tree || source == groups)
            return groupsRootOrBetween ? Qt::MoveAction : Qt::IgnoreAction;
        if (source == recipients)
            return ontoGroup ? Qt::MoveAction : Qt::IgnoreAction;
        return ontoGroup && offered ? Qt::CopyAction : Qt::IgnoreAction;
    }
    if (view == groups) {
        if (source == groups || source == tree)
            return !target.onto ? Qt::MoveAction : Qt::IgnoreAction;
        return target.onto && target.row >= 0 && offered ? Qt::CopyAction : Qt::IgnoreAction;
    }
    if (view == recipients) {
        if (!c.recipientList()->group() || source == tree)
            return Qt::IgnoreAction;
        if (source == recipients)
            return !target.onto ? Qt::MoveAction : Qt::IgnoreAction;
        const bool offersRecipients =
            !ClipboardTypes::bestPasteType(data, ClipboardTypes::recipientPasteTypes()).isEmpty();
        return !target.onto && offersRecipients ? Qt::CopyAction : Qt::IgnoreAction;
    }
    return Qt::IgnoreAction;
}

bool ListDragDrop::acceptDrop(QWidget* view, QWidget* source, const QMimeData* data, Target target)
{
    // Validates again before acting, so an invalid combination changes nothing.
    if (validateDrop(view, source, data, target) == Qt::IgnoreAction)
        return false;
    MainController& c = m_controller;
    QWidget* tree = c.tree()->view();
    QWidget* groups = c.groupList()->view();
    QWidget* recipients = c.recipientList()->view();
    const qsizetype groupCount = c.store().groups().size();

    if (view == tree || view == groups) {
        const bool internal = source == tree || source == groups;
        // A negative row, as for the Groups root, places the groups after the last one.
        const qsizetype index = target.row >= 0 ? target.row : groupCount;
        if (internal) {
            // The dragged groups themselves move: one move in the store, the rows follow.
            if (!m_clipboard.moveGroupRows(m_draggingIndexes, index))
                return false;
            if (view == tree) {
                // After a tree move, the group now at adjustedIndex(index) is selected, and
                // selectView is called with the tree.
                c.tree()->setSelectedObject({MainTree::GroupItem, c.store().groups().at(adjustedIndex(index))});
                c.selectView(tree);
            }
            return true;
        }
        if (view == tree && source == recipients)
            return moveRecipientsToGroup(data, index);
        return m_clipboard.performPasteGroups(data, index);
    }
    if (view == recipients) {
        // A negative row places the recipients after the last one.
        const qsizetype index = target.row >= 0 ? target.row : c.recipientList()->count();
        if (source == recipients)
            return m_clipboard.moveRecipientRows(m_draggingIndexes, index);
        return m_clipboard.performPasteRecipients(data, index);
    }
    return false;
}

namespace {

// The rows, sorted, without repeats and inside a list of count.
QList<qsizetype> validRows(QList<qsizetype> rows, qsizetype count)
{
    // Sorting first lets std::unique drop repeats, since it removes only adjacent equals: {5, 2,
    // 5, -1} becomes {-1, 2, 5}, then {2, 5} with count 6.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([count](qsizetype row) { return row < 0 || row >= count; });
    return rows;
}

} // namespace

// Recipients dropped on another group: all of them move, or, when one of their addresses is there
// already or is among them twice (older documents hold such pairs), none: the paste would keep one
// of a pair while the move removed both, and the recipient there may hold other values. The user
// decides which to keep.
bool ListDragDrop::moveRecipientsToGroup(const QMimeData* data, qsizetype groupIndex)
{
    MainController& c = m_controller;
    const GroupPtr source = c.recipientList()->group();
    // Nothing moves without a shown group, with a group index out of range, or onto the group the
    // recipients come from.
    if (!source || groupIndex < 0 || groupIndex >= c.store().groups().size())
        return false;
    const GroupPtr target = c.store().groups().at(groupIndex);
    if (target == source)
        return false;
    const QList<qsizetype> rows = validRows(m_draggingIndexes, source->recipients().size());
    if (rows.isEmpty())
        return false;
    // Addresses are compared ignoring case by lower-casing them for the sets.
    QSet<QString> present;
    for (const RecipientPtr& recipient : target->recipients())
        present.insert(recipient->address().toLower());
    QStringList clashes;
    QStringList repeated;
    QSet<QString> dragged;
    // An address already in the target counts only as a clash. Otherwise a second copy within the
    // drag is added to repeated once: three rows whose addresses differ only in case give one
    // entry, spelled as in the second row.
    for (qsizetype row : rows) {
        const QString address = source->recipients().at(row)->address();
        if (present.contains(address.toLower()))
            clashes.append(address);
        else if (dragged.contains(address.toLower()) && !repeated.contains(address, Qt::CaseInsensitive))
            repeated.append(address);
        dragged.insert(address.toLower());
    }
    // Repeats are checked before clashes, so at most one message shows.
    if (!repeated.isEmpty()) {
        Q_EMIT moveRefused(tr("The recipients were not moved, because %1 is among them more than once. Nothing was "
                              "changed: remove or edit the repeated recipient first.")
                               .arg(repeated.join(u", "_s)));
        return false;
    }
    if (!clashes.isEmpty()) {
        Q_EMIT moveRefused(tr("The recipients were not moved, because the group “%1” already has %2. Nothing was "
                              "changed: remove or edit the recipient there first.")
                               .arg(target->name(), clashes.join(u", "_s)));
        return false;
    }
    // The dragged data goes through performPasteGroups at the target group's index; the source
    // rows are deleted only after that paste succeeds.
    if (!m_clipboard.performPasteGroups(data, groupIndex))
        return false;
    m_clipboard.deleteRecipientRows(rows, source, false);
    return true;
}

bool ListDragDrop::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other watched object pass through untouched.
    QWidget* view = viewOfViewport(watched);
    if (!view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The press is remembered but not consumed, so the view still handles it.
            m_pressView = view;
            m_pressPosition = mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A drag starts only in the pressed view with the left button held, once the pointer has
        // moved at least the start-drag distance in Manhattan length (3 right and 2 down is 5);
        // clearing the press makes one press start at most one drag.
        if (m_pressView == view && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
            m_pressView = nullptr;
            startDrag(view);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressView = nullptr;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const Qt::DropAction action =
            validateDrop(view, m_dragSource, drag->mimeData(), targetAt(view, drag->position().toPoint()));
        // The event is consumed either way, so the view's own drag handling never runs.
        if (action == Qt::IgnoreAction) {
            drag->ignore();
        } else {
            drag->setDropAction(action);
            drag->accept();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const Target target = targetAt(view, drop->position().toPoint());
        const Qt::DropAction action = validateDrop(view, m_dragSource, drop->mimeData(), target);
        // The drop is accepted with the chosen action only if acceptDrop also succeeds; otherwise
        // it is ignored.
        if (action != Qt::IgnoreAction && acceptDrop(view, m_dragSource, drop->mimeData(), target)) {
            drop->setDropAction(action);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}
