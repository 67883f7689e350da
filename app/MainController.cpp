/*
 * Builds the main window, the models over one shared DataProvider and the command helpers, then
 * wires their signals. Tree selection picks the window page, exploring and going back move the
 * focus between the tree and the lists, and store changes refresh the tree and the status bar. The
 * shared state is the focus: m_lastView remembers the tree or list that last had it, and the
 * in...() and current...() queries read it to decide what a command acts on. start() hands off to
 * the document commands, and initialize() resets the views after a document was loaded.
 */
#include "app/MainController.h"

#include "app/AppIcons.h"
#include "app/CommandActions.h"
#include "app/FieldList.h"
#include "app/FileCommands.h"
#include "app/FindController.h"
#include "app/GradientOutlineView.h"
#include "app/GroupList.h"
#include "app/LetterList.h"
#include "app/ListTableView.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "app/RecordCommands.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "compose/ui/MessageEditorDialog.h"
#include "model/ui/FieldEditorController.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

MainController::MainController(QObject* parent) : QObject(parent)
{
    AppIcons::initResources();
    // The window has no parent and is deleted in the destructor; WA_DeleteOnClose is off so that
    // closing it does not free it while m_window still points to it.
    m_window = new MainWindow;
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_tree = new MainTree(m_store, m_window->treeView(), this);
    m_groupList = new GroupList(m_store, m_window->groupTable(), this);
    m_recipientList = new RecipientListModel(m_store, m_window->recipientTable(), this);
    m_letterList = new LetterList(m_store, m_window->letterTable(), this);
    m_fieldList = new FieldList(m_store, m_window->fieldTable(), this);
    m_fieldEditor = new FieldEditorController(m_store, m_window);
    m_messageEditor = new MessageEditorDialog(m_store, m_window);

    // The command helpers are built after the tree, the lists and the editors exist, and each
    // receives the controller itself.
    m_documents = new FileCommands(*this);
    m_records = new RecordCommands(*this);
    m_find = new FindController(*this);
    m_services = new ServiceCommands(*this);
    m_actions = new CommandActions(*this);
    connect(m_messageEditor, &MessageEditorDialog::helpRequested, m_services, &ServiceCommands::openHelpAt);
    // The editor's format menu is inserted while it is open and removed when it closes, and the
    // commands are validated again after closing.
    connect(m_messageEditor, &MessageEditorDialog::opened, this,
            [this] { m_actions->insertFormatMenu(m_messageEditor->formatMenu()); });
    connect(m_messageEditor, &MessageEditorDialog::formClosed, this, [this] {
        m_actions->removeFormatMenu();
        m_actions->scheduleValidation();
    });

    connect(m_tree, &MainTree::itemChanged, this, &MainController::treeItemChanged);
    connect(m_tree, &MainTree::explored, this, [this] { viewExplored(m_tree); });
    connect(m_tree, &MainTree::wentBack, this, [this] { viewDidGoBack(m_tree); });
    // Each list's signal carries the sending list, so one lambda per signal serves all four lists
    // and viewExplored and viewDidGoBack tell them apart by pointer.
    for (RecordList* list : {static_cast<RecordList*>(m_groupList), static_cast<RecordList*>(m_recipientList),
                             static_cast<RecordList*>(m_letterList), static_cast<RecordList*>(m_fieldList)}) {
        connect(list, &RecordList::explored, this, [this](RecordList* sender) { viewExplored(sender); });
        connect(list, &RecordList::wentBack, this, [this](RecordList* sender) { viewDidGoBack(sender); });
        connect(list, &RecordList::sorted, this, [this](RecordList* sender) {
            // A group sort reorders the tree's group rows as well.
            if (sender == m_groupList)
                m_tree->refresh();
            updateStatusBar();
        });
    }

    // The tree and the lists have followed each change by the time these run: they were
    // connected first.
    connect(&m_store, &DataProvider::groupsInserted, this,
            [this](qsizetype first) { groupsChanged(m_store.groups().at(first)); });
    // A replaced or removed group has nothing to select afterwards, so groupsChanged gets null and
    // only moves the focus to the group list.
    connect(&m_store, &DataProvider::groupReplaced, this, [this] { groupsChanged(nullptr); });
    connect(&m_store, &DataProvider::groupsRemoved, this, [this] { groupsChanged(nullptr); });
    // A move only reorders group rows, so unlike insert, replace and remove it leaves the focus
    // where it is.
    connect(&m_store, &DataProvider::groupsMoved, this, [this] {
        m_tree->refresh();
        updateStatusBar();
    });
    connect(&m_store, &DataProvider::changed, this, &MainController::updateStatusBar);

    // Only focus landing on the tree or one of the four list views is remembered; focus moving to
    // a menu bar, a toolbar or a text field leaves m_lastView on the last view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isCommandView(now))
            m_lastView = now;
    });

    // The window closes only when sending allows quitting and the documents agree; the && means
    // the document check is not reached while sending refuses.
    m_window->setCloseGuard([this] { return m_services->sending()->mayQuit() && m_documents->windowShouldClose(); });
    // Starts the modified indicator grey and the window unmodified.
    changeModifiedStatus(false);
}

MainController::~MainController()
{
    delete m_window;
}

void MainController::start(const QString& fileFromCommandLine)
{
    m_documents->applicationDidFinishLaunching(fileFromCommandLine);
}

void MainController::initialize()
{
    // Focus is parked on the window while the tree and the lists are reset, then given to the tree
    // so that it gains the focus anew.
    selectView(nullptr);
    m_tree->initialize();
    m_groupList->initialize();
    m_letterList->initialize();
    m_fieldList->initialize();
    selectView(m_tree->view());
    m_actions->scheduleValidation();
}

// --- Focus and context ---

void MainController::selectView(QWidget* view)
{
    m_lastView = view;
    if (view)
        view->setFocus(Qt::OtherFocusReason);
    else
        m_window->setFocus(Qt::OtherFocusReason);
}

QWidget* MainController::focusedView() const
{
    QWidget* focus = m_window->focusWidget();
    // The menu bar and the toolbar are where commands are chosen, not what they act on. A text
    // field (find, an editor) keeps its own focus: Delete there deletes text, not a record.
    const bool commandBar = !focus || qobject_cast<QMenuBar*>(focus) || qobject_cast<QToolBar*>(focus) ||
                            (focus->parentWidget() && qobject_cast<QToolBar*>(focus->parentWidget()));
    // QPointer nulls m_lastView when that view is destroyed; when it is null or hidden, the menu
    // bar, the toolbar or the null focus is returned as it is, and no list counts as focused.
    if (commandBar && m_lastView && m_lastView->isVisible())
        return m_lastView;
    return focus;
}

bool MainController::isCommandView(const QWidget* widget) const
{
    if (widget == m_tree->view())
        return true;
    for (const RecordList* list :
         {static_cast<const RecordList*>(m_groupList), static_cast<const RecordList*>(m_recipientList),
          static_cast<const RecordList*>(m_letterList), static_cast<const RecordList*>(m_fieldList)}) {
        if (widget == list->view())
            return true;
    }
    return false;
}

bool MainController::isMainWindowActive() const
{
    // Any modal dialog means the main window is not in front.
    if (QApplication::activeModalWidget())
        return false;
    const QWidget* active = QApplication::activeWindow();
    // A menu is no window of its own for the commands, and a closed one may stay "active" until
    // the next click: neither takes the main window's place.
    return !active || active == m_window || active->windowType() == Qt::Popup || !active->isVisible();
}

bool MainController::treeFocused() const
{
    return focusedView() == m_tree->view();
}

bool MainController::isFocused(const RecordList* list) const
{
    return list && focusedView() == list->view();
}

RecordList* MainController::currentList() const
{
    // Only a list whose view is the focused view counts; while the tree has the focus this is
    // null, although a list is shown next to it.
    for (RecordList* list : {static_cast<RecordList*>(m_recipientList), static_cast<RecordList*>(m_groupList),
                             static_cast<RecordList*>(m_letterList), static_cast<RecordList*>(m_fieldList)}) {
        if (isFocused(list))
            return list;
    }
    return nullptr;
}

int MainController::selectedItemInCurrentList() const
{
    const RecordList* list = currentList();
    // -1 when no list has the focus.
    return list ? list->selectedIndex() : -1;
}

GroupPtr MainController::currentlySelectedGroup() const
{
    if (isFocused(m_groupList))
        return m_groupList->selectedObject();
    // Import and export first open the selected group, which focuses its recipient list: that
    // list's group is then the one meant.
    if (isFocused(m_recipientList))
        return m_recipientList->group();
    // From the tree only a group row yields a group; the three roots have none.
    if (treeFocused())
        return m_tree->selectedObject().group;
    return nullptr;
}

bool MainController::inGroups() const
{
    // Each in...() holds when its list has the focus or when the tree's selected row is the one
    // that shows that list, so a command works alike from the tree row and from the list.
    return isFocused(m_groupList) || (treeFocused() && m_tree->selectedType() == MainTree::GroupsRoot);
}

bool MainController::inRecipients() const
{
    return isFocused(m_recipientList) || (treeFocused() && m_tree->selectedObject().group != nullptr);
}

bool MainController::inLetters() const
{
    return isFocused(m_letterList) || (treeFocused() && m_tree->selectedType() == MainTree::MessagesRoot);
}

bool MainController::inFields() const
{
    return isFocused(m_fieldList) || (treeFocused() && m_tree->selectedType() == MainTree::FieldsRoot);
}

RecordList* MainController::searchList() const
{
    // The four tests exclude one another: the focused view is one widget and the tree's selected
    // row has one type, so the order does not change the result.
    if (inGroups())
        return m_groupList;
    if (inRecipients())
        return m_recipientList;
    if (inLetters())
        return m_letterList;
    if (inFields())
        return m_fieldList;
    return nullptr;
}

// --- Navigation ---

void MainController::treeItemChanged(const MainTree::Item& item, int type)
{
    // An invalid item changes nothing, not even the status bar.
    if (!item.isValid())
        return;
    setStatusBarText(item);
    switch (type) {
    case MainTree::GroupsRoot:
        m_window->showPage(MainWindow::GroupsPage);
        // Leaving a group's page clears the recipient list's group with initialize(nullptr).
        m_recipientList->initialize(nullptr);
        setTabLoop(m_groupList->view());
        break;
    case MainTree::GroupItem:
        m_window->showPage(MainWindow::RecipientsPage);
        m_recipientList->initialize(item.group);
        // The group list follows the tree, so going back from the recipient list finds the group
        // that was left already selected there.
        m_groupList->setSelectedObject(item.group);
        setTabLoop(m_recipientList->view());
        break;
    case MainTree::MessagesRoot:
        m_window->showPage(MainWindow::LettersPage);
        m_recipientList->initialize(nullptr);
        setTabLoop(m_letterList->view());
        break;
    case MainTree::FieldsRoot:
        m_window->showPage(MainWindow::FieldsPage);
        m_recipientList->initialize(nullptr);
        setTabLoop(m_fieldList->view());
        break;
    default:
        break;
    }
    m_actions->scheduleValidation();
}

void MainController::setTabLoop(QWidget* list)
{
    // Tab goes from the tree to the list on the shown page and from that list back to the tree.
    QWidget::setTabOrder(m_tree->view(), list);
    QWidget::setTabOrder(list, m_tree->view());
}

void MainController::viewExplored(QObject* sender)
{
    // Exploring a group in the group list selects its row in the tree; the tree reports it,
    // treeItemChanged shows the recipients page, and the focus then goes to the recipient list.
    if (sender == m_groupList) {
        const GroupPtr group = m_groupList->selectedObject();
        if (!group)
            return;
        // Focus is parked on the window while the tree's selection and the page change, and given
        // to the target list afterwards.
        selectView(nullptr);
        m_tree->expand();
        m_tree->setSelectedObject({MainTree::GroupItem, group});
        selectView(m_recipientList->view());
    } else if (sender == m_tree) {
        switch (m_tree->selectedType()) {
        case MainTree::GroupsRoot:
            selectView(nullptr);
            m_tree->expand();
            selectView(m_groupList->view());
            break;
        case MainTree::GroupItem:
            selectView(nullptr);
            selectView(m_recipientList->view());
            break;
        case MainTree::MessagesRoot:
            selectView(nullptr);
            selectView(m_letterList->view());
            break;
        case MainTree::FieldsRoot:
            selectView(nullptr);
            selectView(m_fieldList->view());
            break;
        default:
            break;
        }
    } else if (sender == m_recipientList || sender == m_letterList || sender == m_fieldList) {
        // In the recipient, letter and field lists exploring edits the selected record.
        m_records->editItem();
    }
    m_actions->scheduleValidation();
}

void MainController::viewDidGoBack(QObject* sender)
{
    if (sender == m_tree) {
        // Backspace in the tree selects its first row, the Groups root; in the recipient list it
        // goes up to the group list; in the letter and field lists it returns to the tree.
        m_tree->setSelectedIndex(0);
    } else if (sender == m_recipientList) {
        selectView(nullptr);
        m_tree->setSelectedIndex(0);
        selectView(m_groupList->view());
    } else {
        selectView(nullptr);
        selectView(m_tree->view());
    }
    m_actions->scheduleValidation();
}

void MainController::groupsChanged(const GroupPtr& inserted)
{
    updateStatusBar();
    m_tree->refresh();
    // Any insert, replace or remove ends on the Groups page with the focus in the group list;
    // after an insert the first inserted group is selected there, the one at row first of the
    // store's groups.
    selectView(nullptr);
    m_tree->setSelectedIndex(0);
    selectView(m_groupList->view());
    if (inserted)
        m_groupList->setSelectedObject(inserted);
    updateStatusBar();
}

// --- Status bar ---

void MainController::setStatusBarText(const MainTree::Item& item)
{
    QString text;
    switch (item.type) {
    case MainTree::GroupsRoot:
        // Each root shows its name and count, e.g. "Groups [12]" with twelve groups; a group row
        // shows its description and its number of recipients; an item without a group leaves the
        // text empty.
        text = u"%1 [%2]"_s.arg(item.description()).arg(m_store.groups().size());
        break;
    case MainTree::MessagesRoot:
        text = u"%1 [%2]"_s.arg(item.description()).arg(m_store.letters().size());
        break;
    case MainTree::FieldsRoot:
        text = u"%1 [%2]"_s.arg(item.description()).arg(m_store.customFields().size());
        break;
    default:
        if (item.group)
            text = u"%1 [%2]"_s.arg(item.group->description()).arg(item.group->recipients().size());
        break;
    }
    if (m_window->statusTextLabel()->text() != text)
        m_window->statusTextLabel()->setText(text);
}

void MainController::updateStatusBar()
{
    setStatusBarText(m_tree->selectedObject());
    m_actions->scheduleValidation();
}

void MainController::showStatusMessage(const QString& text)
{
    // The message shows for 20 seconds (20'000 ms) unless another message replaces it.
    m_window->statusBar()->showMessage(text, 20'000);
}

void MainController::changeModifiedStatus(bool modified)
{
    QLabel* label = m_window->statusModifiedLabel();
    // Red while modified, light grey otherwise; the "modified" property and the window's modified
    // flag follow the same value.
    const QString style = modified ? u"color: rgb(204, 0, 0);"_s : u"color: rgb(190, 190, 190);"_s;
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
    label->setProperty("modified", modified);
    m_window->setWindowModified(modified);
}
