#pragma once

#include "model/DocumentResult.h"

#include <QObject>
#include <QString>

class MainController;
class QMenu;

// The document commands: New, Open, Save, Save As, Revert, Open Recent, closing and quitting,
// all through one ask-to-save protocol; the start-up opening; the recent-files list and the
// window title. A failed open or save says why and changes nothing.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    // What waits for the ask-to-save protocol; 1 to 5 are also the commands' tags.
    enum Operation : quint8 {
        Save = 1,
        SaveAs = 2,
        Open = 3,
        New = 4,
        Revert = 5,
        OpenRecent = 96,
        OpenFromSystem = 97,
        CloseWindow = 98,
        Quit = 99
    };

    explicit FileCommands(MainController& controller);

    void applicationDidFinishLaunching(const QString& fileFromCommandLine);
    // A document handed over while running (a second launch, the desktop); false when refused.
    bool openFileFromSystem(const QString& path);

    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    void revertFile();
    void openRecent(const QString& path);
    void toggleAutoOpen();
    bool windowShouldClose();
    // Quit: true when the application may end now (then quitApproved() has been emitted).
    bool applicationShouldTerminate();

    bool saveIfNecessary();
    bool isStartingUp() const { return m_isStartingUp; }
    const QString& pendingFile() const { return m_pendingFile; }

    // The menu listing the recent files; rebuilt whenever the list changes.
    void setRecentMenu(QMenu* menu);

Q_SIGNALS:
    // A document was opened (or could not be, and an empty one took its place), its interrupted
    // run recovered and the window shows it.
    void documentOpened();

private:
    void openStart();
    void loadDocument(const QString& path);
    void initiateNew();
    void initiateOpen();
    bool initiateSave();
    void initiateSaveAs();
    void continueAfterSave();
    int askToSave();
    int askToDiscard();
    bool reportSaveResult(const DocumentResult& result);
    void updateMRUList();
    void rebuildRecentMenu();

    MainController& m_controller;
    QMenu* m_recentMenu = nullptr;
    QString m_pendingFile;
    quint8 m_operation = 0;
    bool m_isAskedToSave = false;
    bool m_isStartingUp = true;
};
