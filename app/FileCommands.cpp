/*
 * Drives every document command through one protocol. A command records itself in m_operation,
 * plus its path when it has one, and goes on only when saveIfNecessary returns true. When saving
 * needs the Save panel, the command stops, and continueAfterSave replays it by m_operation on the
 * next event-loop turn. loadDocument is the single place a document gets opened, with run recovery
 * and reports. A hook on the store keeps the title and recent files in step with the document's
 * name.
 */
#include "app/FileCommands.h"

#include "app/AppIcons.h"
#include "app/CommandActions.h"
#include "app/DocumentFileDialog.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "model/ui/ModalDialog.h"
#include "send/DocumentRecovery.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

FileCommands::FileCommands(MainController& controller) : QObject(&controller), m_controller(controller)
{
    // The store calls back through this hook, and updateMRUList then refreshes the title, the
    // recent list and the stored name.
    m_controller.store().setRecentFilesHook([this] { updateMRUList(); });
}

void FileCommands::applicationDidFinishLaunching(const QString& fileFromCommandLine)
{
    // Only a non-empty path is taken, so m_pendingFile otherwise stays null and the auto-open
    // check below can tell the cases apart.
    if (!fileFromCommandLine.isEmpty())
        m_pendingFile = fileFromCommandLine;
    m_controller.settings().pruneRecentFiles();
    rebuildRecentMenu();
    // A document handed over at launch wins over the automatic opening.
    if (m_controller.settings().autoOpen() && m_pendingFile.isNull())
        m_pendingFile = m_controller.settings().nameOfFile();
    // The opening waits 100 ms on the event loop. A document handed over meanwhile through
    // openFileFromSystem replaces m_pendingFile, and openStart loads whatever is there at that
    // moment.
    QTimer::singleShot(100, this, &FileCommands::openStart);
}

void FileCommands::openStart()
{
    loadDocument(m_pendingFile);
    // From here on, a failed open keeps the current document instead of falling back to an empty
    // one.
    m_isStartingUp = false;
}

void FileCommands::loadDocument(const QString& path)
{
    const DocumentResult result = m_controller.store().loadData(path);
    if (result.failed()) {
        ModalDialog::inform(m_controller.window(), tr("The document could not be opened"), result.message, true);
        if (!m_isStartingUp)
            return;
        // At start-up there is no document yet: begin with an empty one.
        m_controller.store().loadData(QString());
    }
    // An interrupted run's statuses go into the document before anything can change it: a sort
    // or an edit first would leave them behind, and Continue would send to those recipients again.
    DocumentRecovery::Result recovery;
    // Recovery runs only on a fully read document; a damaged or failed load skips it.
    if (!result.failed() && !result.damaged())
        recovery = DocumentRecovery::recover(m_controller.store(), m_controller.store().nameOfFile());
    m_controller.initialize();
    if (recovery.found) {
        ModalDialog::inform(m_controller.window(),
                            recovery.ok ? tr("The statuses of an interrupted run were recovered")
                                        : tr("The statuses of an interrupted run could not be recovered"),
                            recovery.describe(), !recovery.ok || !recovery.keptAs.isEmpty());
    }
    if (result.damaged()) {
        ModalDialog::inform(
            m_controller.window(), tr("The document is damaged"),
            tr("Only part of the document could be read: records may be missing.\n\n%1").arg(result.message), true);
    }
    // The notice about unknown records comes after the recovery and damage reports, and never for
    // a failed load.
    if (result.keptBlocks > 0 && !result.failed()) {
        ModalDialog::inform(m_controller.window(), tr("The document holds records this version does not know"),
                            result.keptBlocksNotice, false);
    }
    Q_EMIT documentOpened();
}

bool FileCommands::openFileFromSystem(const QString& path)
{
    if (!m_controller.isMainWindowActive())
        return false;
    m_operation = OpenFromSystem;
    m_controller.window()->raise();
    m_controller.window()->activateWindow();
    m_pendingFile = path;
    // During start-up only the path is stored, for openStart to pick up. Otherwise the save
    // question comes first. True is returned either way, even when the user cancels.
    if (!m_isStartingUp && saveIfNecessary())
        loadDocument(m_pendingFile);
    return true;
}

// --- The ask-to-save protocol ---

bool FileCommands::saveIfNecessary()
{
    // m_isAskedToSave is set once closing or quitting was approved, so a later close or quit does
    // not ask a second time.
    if (!m_controller.store().fileIsModified() || m_isAskedToSave)
        return true;
    // Middle stops the operation, Right saves first and goes on only if that save finished, and
    // any other answer goes on without saving.
    switch (askToSave()) {
    case ModalDialog::Middle:
        return false;
    case ModalDialog::Right:
        return initiateSave();
    default:
        return true;
    }
}

int FileCommands::askToSave()
{
    return ModalDialog::show(m_controller.window(), tr("File was modified"), tr("Do you want to save changes?"),
                             tr("Save"), tr("Don't Save"), tr("Cancel"));
}

int FileCommands::askToDiscard()
{
    return ModalDialog::show(m_controller.window(), tr("File was modified"),
                             tr("Are you sure you want to discard changes?"), tr("Discard"), {}, tr("Cancel"));
}

bool FileCommands::initiateSave()
{
    if (m_controller.store().nameOfFile().isEmpty()) {
        // The waiting operation resumes once the Save panel has saved.
        initiateSaveAs();
        // False holds the caller back. Example: New on a modified untitled document makes
        // saveIfNecessary return false, the panel saves, and continueAfterSave then calls
        // initiateNew.
        return false;
    }
    return reportSaveResult(m_controller.store().saveCurrentData());
}

void FileCommands::initiateSaveAs()
{
    const QString path = DocumentFileDialog::chooseSavePath(m_controller.window(), m_controller.store().nameOfFile());
    if (path.isEmpty())
        return; // cancelled: the waiting operation is dropped
    // A failed save stops here after its message, so the waiting operation is dropped just as on
    // cancel.
    if (!reportSaveResult(m_controller.store().saveData(path)))
        return;
    // Resume after the current command has returned, as a sheet's callback would.
    QTimer::singleShot(0, this, &FileCommands::continueAfterSave);
}

void FileCommands::continueAfterSave()
{
    // Save, SaveAs and Revert have nothing to resume and fall to the default.
    switch (m_operation) {
    case Open:
        initiateOpen();
        break;
    case New:
        initiateNew();
        break;
    case OpenRecent:
    case OpenFromSystem:
        loadDocument(m_pendingFile);
        break;
    case CloseWindow:
        m_controller.window()->close();
        break;
    case Quit:
        // Quit runs the whole termination check again, including the question about a run under
        // way.
        applicationShouldTerminate();
        break;
    default:
        break;
    }
}

bool FileCommands::reportSaveResult(const DocumentResult& result)
{
    // Validation is scheduled whether or not the save worked, so the command states follow the
    // store's new state.
    m_controller.actions()->scheduleValidation();
    if (!result.failed())
        return true;
    ModalDialog::inform(m_controller.window(), tr("The document could not be saved"), result.message, true);
    return false;
}

// --- Commands ---

void FileCommands::newFile()
{
    m_operation = New;
    if (saveIfNecessary())
        initiateNew();
}

void FileCommands::initiateNew()
{
    loadDocument(QString());
}

void FileCommands::openFile()
{
    m_operation = Open;
    if (saveIfNecessary())
        initiateOpen();
}

void FileCommands::initiateOpen()
{
    const QString path = DocumentFileDialog::chooseOpenPath(m_controller.window(), m_controller.store().nameOfFile());
    if (!path.isEmpty())
        loadDocument(path);
}

void FileCommands::saveFile()
{
    m_operation = Save;
    initiateSave();
}

void FileCommands::saveFileAs()
{
    m_operation = SaveAs;
    initiateSaveAs();
}

void FileCommands::revertFile()
{
    m_operation = Revert;
    if (askToDiscard() == ModalDialog::Right)
        loadDocument(m_controller.store().nameOfFile());
}

void FileCommands::openRecent(const QString& path)
{
    if (!m_controller.isMainWindowActive())
        return;
    m_operation = OpenRecent;
    m_pendingFile = path;
    if (saveIfNecessary())
        loadDocument(m_pendingFile);
}

void FileCommands::toggleAutoOpen()
{
    m_controller.settings().setAutoOpen(!m_controller.settings().autoOpen());
    m_controller.actions()->scheduleValidation();
}

bool FileCommands::windowShouldClose()
{
    m_operation = CloseWindow;
    const bool close = saveIfNecessary();
    // Marking the question answered spares the quit that may follow from asking again.
    if (close)
        m_isAskedToSave = true;
    return close;
}

bool FileCommands::applicationShouldTerminate()
{
    // A run under way is asked about first: stopping it saves the statuses so far, so that the
    // question about unsaved changes comes only for what the user changed.
    if (!m_controller.services()->sending()->mayQuit())
        return false;
    m_operation = Quit;
    if (!saveIfNecessary())
        return false;
    // Set before quitApproved is emitted, so anything reacting to the signal finds the question
    // already settled.
    m_isAskedToSave = true;
    Q_EMIT m_controller.quitApproved();
    return true;
}

// --- Recent files ---

void FileCommands::updateMRUList()
{
    const QString& path = m_controller.store().nameOfFile();
    MainWindow* window = m_controller.window();
    // An untitled document clears the file path and leaves both the recent list and the stored
    // name untouched.
    if (path.isEmpty()) {
        window->setWindowFilePath(QString());
        // "[*]" is where the title bar marks unsaved changes.
        window->setWindowTitle(tr("(Untitled)") + u"[*]"_s);
        return;
    }
    window->setWindowFilePath(path);
    window->setWindowTitle(QFileInfo(path).fileName() + u"[*]"_s);
    AppSettings& settings = m_controller.settings();
    // The path also becomes nameOfFile, the document that auto-open loads at the next launch.
    settings.setRecentFiles(AppSettings::withRecentFile(settings.recentFiles(), path));
    settings.setNameOfFile(path);
    rebuildRecentMenu();
}

void FileCommands::setRecentMenu(QMenu* menu)
{
    m_recentMenu = menu;
    rebuildRecentMenu();
}

void FileCommands::rebuildRecentMenu()
{
    if (!m_recentMenu)
        return;
    m_recentMenu->clear();
    const QIcon icon = AppIcons::icon(u"appdoc"_s);
    for (const QString& path : m_controller.settings().recentFiles()) {
        QAction* action = m_recentMenu->addAction(icon, QFileInfo(path).fileName());
        action->setData(path);
        action->setToolTip(path);
        // Tag 0 matches none of the CommandActions Tag values.
        action->setProperty("tag", 0);
        // The path is captured by value, so each entry keeps its own file.
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
}
