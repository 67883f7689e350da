/*
 * Creates every QAction of the main window, the menu bar and the fixed toolbar, and keeps the
 * actions' enabled state and texts in step with the document, focus and settings. Actions are kept
 * by identifier in m_actions and in creation order in m_ordered, and each carries its identifier
 * and a tag as properties that validate() reads to choose its rule. Triggered commands, document
 * changes, settings changes, loaded accounts and focus or application-state changes all call
 * scheduleValidation, which gathers them into one validateAll pass on the next event-loop turn.
 * Validation can run only after construction has built everything.
 */
#include "app/CommandActions.h"

#include "app/AppIcons.h"
#include "app/ClipboardCommands.h"
#include "app/FileCommands.h"
#include "app/FindController.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecordCommands.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "model/SettingsChanges.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

CommandActions::CommandActions(MainController& controller) : QObject(&controller), m_controller(controller)
{
    m_clipboard = new ClipboardCommands(controller, this);
    // A single-shot, zero-interval timer means any number of requests within one pass of the event
    // loop lead to a single validateAll.
    m_validationTimer = new QTimer(this);
    m_validationTimer->setSingleShot(true);
    m_validationTimer->setInterval(0);
    connect(m_validationTimer, &QTimer::timeout, this, &CommandActions::validateAll);

    buildActions();
    buildMenus();
    buildToolbar();
    // This is set only after the actions, menus and toolbar exist, because validateAll and
    // scheduleValidation do nothing until then.
    m_canStartToValidate = true;

    connect(&controller.store(), &DataProvider::changed, this, &CommandActions::scheduleValidation);
    // Settings may change what can be done (Start needs a server); they may be written and
    // loaded on any thread.
    connect(&SettingsChanges::instance(), &SettingsChanges::changed, this, &CommandActions::scheduleValidation,
            Qt::QueuedConnection);
    connect(controller.services()->sending(), &SendingCommands::accountsLoaded, this,
            &CommandActions::scheduleValidation, Qt::QueuedConnection);
    connect(&controller.store(), &DataProvider::documentReset, this, &CommandActions::scheduleValidation);
    // Focus and active-window changes alter both the clipboard target and whether the main window
    // is active, which most rules test.
    connect(qApp, &QApplication::focusChanged, this, &CommandActions::scheduleValidation);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CommandActions::scheduleValidation);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &CommandActions::scheduleValidation);
    // One immediate pass puts the actions in their starting state.
    validateAll();
}

// The toolbar's order. "|" stands for a separator, and every other entry must be an identifier
// given to makeAction, because buildToolbar looks each one up.
QStringList CommandActions::toolbarItemIdentifiers()
{
    return {u"Import"_s,        u"Export"_s,      u"|"_s,         u"New"_s, u"Open"_s, u"Save"_s,      u"|"_s,
            u"Add Item"_s,      u"Delete Item"_s, u"Edit Item"_s, u"|"_s,   u"Find"_s, u"Find Next"_s, u"|"_s,
            u"Start Sending"_s, u"Attributes"_s,  u"Settings"_s,  u"|"_s,   u"Help"_s};
}

QAction* CommandActions::makeAction(const QString& identifier, const QString& text, const QString& label,
                                    const QString& toolTip, const QString& image, int tag)
{
    auto* action = new QAction(text, m_controller.window());
    // The object name is the identifier without spaces plus "Action"; for example, "Start Sending"
    // gives "StartSendingAction".
    action->setObjectName(QString(identifier).remove(u' ') + u"Action"_s);
    if (!label.isEmpty())
        action->setIconText(label);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    if (!image.isEmpty())
        action->setIcon(AppIcons::icon(image));
    // validate() later dispatches on the tag and identifier properties. Actions with no special
    // rule share tag 0.
    action->setProperty("tag", tag);
    action->setProperty("identifier", identifier);
    m_actions.insert(identifier, action);
    // m_ordered keeps creation order, which is the order validateAll walks.
    m_ordered.append(action);
    return action;
}

void CommandActions::buildActions()
{
    FileCommands* documents = m_controller.documents();
    RecordCommands* records = m_controller.records();
    FindController* find = m_controller.finder();
    ServiceCommands* services = m_controller.services();
    // Connects a command so that a validation is scheduled after its slot runs, since the command
    // may change what is allowed. The receiver is the context object, so the connection ends when
    // the receiver is destroyed.
    auto on = [this](QAction* action, auto receiver, auto method) {
        connect(action, &QAction::triggered, receiver, [this, receiver, method] {
            (receiver->*method)();
            scheduleValidation();
        });
    };

    // Toolbar items, as the toolbar shows them: menu text, label, tool tip, image, tag.
    on(makeAction(u"Import"_s, tr("&Import..."), tr("Import"),
                  tr("Import/Subscribe/Unsubscribe/Bounce Back Management"), u"import"_s, 0),
       services, &ServiceCommands::importData);
    on(makeAction(u"Export"_s, tr("&Export..."), tr("Export"), tr("Export Data"), u"export"_s, 0), services,
       &ServiceCommands::exportData);
    on(makeAction(u"New"_s, tr("&New"), tr("New"), tr("New File"), u"new"_s, NewTag), documents,
       &FileCommands::newFile);
    on(makeAction(u"Open"_s, tr("&Open..."), tr("Open"), tr("Open File"), u"open_folder_empty"_s, OpenTag), documents,
       &FileCommands::openFile);
    on(makeAction(u"Save"_s, tr("&Save"), tr("Save"), tr("Save File"), u"save"_s, SaveTag), documents,
       &FileCommands::saveFile);
    on(makeAction(u"Add Item"_s, tr("Add Item"), tr("Add"), tr("Add Item"), u"add_plus"_s, AddTag), records,
       &RecordCommands::addItem);
    on(makeAction(u"Delete Item"_s, tr("Delete Item"), tr("Delete"), tr("Delete Item"), u"delete_cross"_s, DeleteTag),
       records, &RecordCommands::deleteItem);
    on(makeAction(u"Edit Item"_s, tr("Edit Item"), tr("Edit"), tr("Edit Item"), u"edit_pen"_s, EditTag), records,
       &RecordCommands::editItem);
    on(makeAction(u"Find"_s, tr("&Find..."), tr("Find"), tr("Find"), u"search_glass"_s, FindTag), find,
       &FindController::showSearch);
    on(makeAction(u"Find Next"_s, tr("Find &Next"), tr("Next"), tr("Find Next"), u"find_next1"_s, FindNextTag), find,
       &FindController::searchNext);
    on(makeAction(u"Start Sending"_s, tr("&Start Sending"), tr("Start"), tr("Start Sending"), u"send"_s, 0), services,
       &ServiceCommands::startSending);
    on(makeAction(u"Attributes"_s, tr("&Reset Attributes"), tr("Reset"), tr("Reset Attributes"), u"reset_brush"_s, 0),
       services, &ServiceCommands::resetAttributes);
    on(makeAction(u"Settings"_s, tr("SMTP &Settings..."), tr("Settings"), tr("SMTP Settings"), u"preferences"_s, 0),
       services, &ServiceCommands::openPreferences);
    on(makeAction(u"Help"_s, tr("Letterfall &Help"), tr("Help"), tr("Get Help"), u"help"_s, HelpTag), services,
       &ServiceCommands::openHelp);

    // Menu-only commands.
    on(makeAction(u"Save As"_s, tr("Save &As..."), {}, {}, {}, SaveAsTag), documents, &FileCommands::saveFileAs);
    on(makeAction(u"Revert"_s, tr("&Revert to Saved"), {}, {}, {}, RevertTag), documents, &FileCommands::revertFile);
    // The action is checkable, but its check mark is taken from the stored setting on each
    // validateAll, not from the click.
    m_autoOpenAction = makeAction(u"Auto Open"_s, tr("Open Last Document at Start"), {}, {}, {}, 0);
    m_autoOpenAction->setCheckable(true);
    on(m_autoOpenAction, documents, &FileCommands::toggleAutoOpen);
    // Close goes straight to the window's close() and schedules no validation.
    connect(makeAction(u"Close"_s, tr("&Close"), {}, {}, {}, 0), &QAction::triggered, m_controller.window(),
            &QWidget::close);
    on(makeAction(u"Quit"_s, tr("&Quit"), {}, {}, {}, 0), documents, &FileCommands::applicationShouldTerminate);
    on(makeAction(u"Send Test"_s, tr("Send a &Test Message..."), {}, {}, {}, 0), services,
       &ServiceCommands::sendTestMessage);
    on(makeAction(u"Options"_s, tr("&Options..."), {}, {}, {}, 0), services, &ServiceCommands::openOptions);
    on(makeAction(u"POP3 Settings"_s, tr("&POP3 Settings..."), {}, {}, {}, 0), services,
       &ServiceCommands::openPop3Settings);
    on(makeAction(u"Suppression List"_s, tr("Suppression &List..."), {}, {}, {}, 0), services,
       &ServiceCommands::openSuppressionList);
    on(makeAction(u"About"_s, tr("&About Letterfall"), {}, {}, {}, 0), services, &ServiceCommands::about);
    // Cut, Copy and Paste reach the focused view: the tree, the group list or the recipient list.
    for (const auto& [name, text, key, slot] :
         {std::tuple{u"Cut"_s, tr("Cu&t"), QKeySequence::Cut, &ClipboardCommands::cut},
          std::tuple{u"Copy"_s, tr("&Copy"), QKeySequence::Copy, &ClipboardCommands::copy},
          std::tuple{u"Paste"_s, tr("&Paste"), QKeySequence::Paste, &ClipboardCommands::paste}}) {
        QAction* edit = makeAction(name, text, {}, {}, {}, 0);
        edit->setShortcut(key);
        edit->setEnabled(false);
        connect(edit, &QAction::triggered, m_clipboard, slot);
    }

    action(u"New"_s)->setShortcut(QKeySequence::New);
    action(u"Open"_s)->setShortcut(QKeySequence::Open);
    action(u"Save"_s)->setShortcut(QKeySequence::Save);
    action(u"Save As"_s)->setShortcut(QKeySequence::SaveAs);
    action(u"Close"_s)->setShortcut(QKeySequence::Close);
    action(u"Quit"_s)->setShortcut(QKeySequence::Quit);
    action(u"Find"_s)->setShortcut(QKeySequence::Find);
    action(u"Find Next"_s)->setShortcut(QKeySequence::FindNext);
    action(u"Add Item"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    action(u"Delete Item"_s)->setShortcut(QKeySequence::Delete);
    action(u"Edit Item"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action(u"Help"_s)->setShortcut(QKeySequence::HelpContents);
    // With window context, a shortcut fires only while the main window, the actions' parent, is
    // the active window, so other top-level windows keep their own keys.
    for (QAction* each : std::as_const(m_ordered))
        each->setShortcutContext(Qt::WindowShortcut);
}

void CommandActions::buildMenus()
{
    QMenuBar* bar = m_controller.window()->menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(u"fileMenu"_s);
    file->addActions({action(u"New"_s), action(u"Open"_s)});
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(u"recentMenu"_s);
    file->addSeparator();
    file->addActions({action(u"Close"_s), action(u"Save"_s), action(u"Save As"_s), action(u"Revert"_s)});
    file->addSeparator();
    file->addActions({action(u"Import"_s), action(u"Export"_s), action(u"Suppression List"_s)});
    file->addSeparator();
    file->addAction(m_autoOpenAction);
    file->addSeparator();
    file->addAction(action(u"Quit"_s));

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(u"editMenu"_s);
    edit->addActions({action(u"Cut"_s), action(u"Copy"_s), action(u"Paste"_s)});
    edit->addSeparator();
    edit->addActions({action(u"Find"_s), action(u"Find Next"_s)});

    QMenu* records = bar->addMenu(tr("&Records"));
    records->setObjectName(u"recordsMenu"_s);
    records->addActions({action(u"Add Item"_s), action(u"Edit Item"_s), action(u"Delete Item"_s)});

    QMenu* sending = bar->addMenu(tr("&Sending"));
    sending->setObjectName(u"sendingMenu"_s);
    sending->addActions({action(u"Start Sending"_s), action(u"Send Test"_s), action(u"Attributes"_s)});
    sending->addSeparator();
    sending->addActions({action(u"Settings"_s), action(u"Options"_s), action(u"POP3 Settings"_s)});

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(u"helpMenu"_s);
    help->addAction(action(u"Help"_s));
    help->addSeparator();
    help->addAction(action(u"About"_s));

    // Opening a menu validates at once instead of through the timer, so its items are current as
    // soon as it shows.
    for (QMenu* menu : {file, edit, records, sending, help, m_recentMenu}) {
        connect(menu, &QMenu::aboutToShow, this, &CommandActions::validateAll);
        // While a menu is open the main window is not the active one; once it closes (Escape
        // included) the commands are judged again, not at the user's next click.
        connect(menu, &QMenu::aboutToHide, this, &CommandActions::scheduleValidation);
    }
    // The recent-files submenu is handed to FileCommands.
    m_controller.documents()->setRecentMenu(m_recentMenu);
}

void CommandActions::buildToolbar()
{
    m_toolbar = new QToolBar(tr("Letterfall Toolbar"), m_controller.window());
    m_toolbar->setObjectName(u"mainToolBar"_s);
    // The toolbar is fixed: it cannot be moved or floated, its show/hide toggle is disabled, and
    // the window offers no context menu that could hide it.
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(32, 32));
    m_toolbar->toggleViewAction()->setEnabled(false);
    m_controller.window()->setContextMenuPolicy(Qt::NoContextMenu);
    for (const QString& identifier : toolbarItemIdentifiers()) {
        if (identifier == u"|")
            m_toolbar->addSeparator();
        else
            m_toolbar->addAction(action(identifier));
    }
    QMainWindow* window = m_controller.window();
    window->addToolBar(Qt::TopToolBarArea, m_toolbar);
    // The window opens wide enough for every command of the toolbar, in languages with longer
    // words too, as far as the screen allows.
    int wanted = std::max(window->width(), m_toolbar->sizeHint().width());
    if (const QScreen* screen = window->screen())
        wanted = std::min(wanted, screen->availableGeometry().width());
    window->resize(std::max(window->width(), wanted), window->height());
}

void CommandActions::insertFormatMenu(QMenu* menu)
{
    // Any previous format menu is taken out first, and a null menu just leaves none.
    removeFormatMenu();
    if (!menu)
        return;
    QMenuBar* bar = m_controller.window()->menuBar();
    // Fourth, after File, Edit and Records.
    bar->insertMenu(bar->actions().value(3), menu);
    m_formatMenu = menu;
}

void CommandActions::removeFormatMenu()
{
    // Only the menu's action leaves the bar; the menu object itself is not deleted here.
    if (m_formatMenu)
        m_controller.window()->menuBar()->removeAction(m_formatMenu->menuAction());
    m_formatMenu = nullptr;
}

void CommandActions::scheduleValidation()
{
    // Nothing is scheduled during construction, and a pending run is not restarted.
    if (m_canStartToValidate && !m_validationTimer->isActive())
        m_validationTimer->start();
}

void CommandActions::validateAll()
{
    if (!m_canStartToValidate)
        return;
    for (QAction* each : std::as_const(m_ordered))
        validate(each);
    // Besides the actions, the auto-open check mirrors the stored setting, and recent-file entries
    // are usable only while the main window is active.
    m_autoOpenAction->setChecked(m_controller.settings().autoOpen());
    for (QAction* recent : m_recentMenu->actions())
        recent->setEnabled(m_controller.isMainWindowActive());
}

bool CommandActions::validate(QAction* item)
{
    const QString identifier = item->property("identifier").toString();
    // Clipboard actions depend only on the focused view and the clipboard contents.
    if (identifier == u"Cut" || identifier == u"Copy" || identifier == u"Paste") {
        const bool enabled = identifier == u"Paste" ? m_clipboard->canPaste() : m_clipboard->canCopy();
        item->setEnabled(enabled);
        return enabled;
    }
    // About and Quit keep whatever state they already have, so they stay usable while another
    // window is active.
    if (identifier == u"About" || identifier == u"Quit")
        return item->isEnabled();

    // For the remaining actions, base is whether the main window is active. Tags without a case
    // below, such as Open, Help and tag 0, take exactly that value.
    const bool base = m_controller.isMainWindowActive();
    const DataProvider& store = m_controller.store();
    const bool modified = store.fileIsModified();
    const bool hasFile = !store.nameOfFile().isEmpty();
    RecordCommands* records = m_controller.records();
    bool enabled = base;
    switch (item->property("tag").toInt()) {
    case SaveTag:
        enabled = base && modified;
        // The Save check also passes the modified state on to the controller.
        m_controller.changeModifiedStatus(modified);
        break;
    // Save As and New need a modified document or one with a file name, so an untouched untitled
    // document disables both. Revert needs both a change and a file name.
    case SaveAsTag:
        enabled = base && (modified || hasFile);
        break;
    case NewTag:
        enabled = base && (modified || hasFile);
        break;
    case RevertTag:
        enabled = base && modified && hasFile;
        break;
    case FindTag:
        enabled = base && m_controller.finder()->canFind();
        break;
    case FindNextTag:
        enabled = base && m_controller.finder()->canFindNext();
        break;
    // Add, Delete and Edit follow RecordCommands alone, without the active-window test. They also
    // take their menu text and tool tip from RecordCommands' current strings.
    case AddTag:
        enabled = records->canAdd();
        item->setText(records->addString());
        item->setToolTip(records->addString());
        break;
    case DeleteTag:
        enabled = records->canDelete();
        item->setText(records->deleteString());
        item->setToolTip(records->deleteString());
        break;
    case EditTag:
        enabled = records->canEdit();
        item->setText(records->editString());
        item->setToolTip(records->editString());
        break;
    default:
        break;
    }
    item->setEnabled(enabled);
    return enabled;
}
