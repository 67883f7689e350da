#pragma once

#include "app/AppSettings.h"
#include "app/MainTree.h"
#include "model/DataProvider.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CommandActions;
class FileCommands;
class FieldEditorController;
class FieldList;
class FindController;
class GroupList;
class LetterList;
class MainWindow;
class MessageEditorDialog;
class RecipientListModel;
class RecordCommands;
class RecordList;
class ServiceCommands;

// The application's controller: owns the document store, the main window, the tree and the
// lists, and the command helpers (documents, records, find, the other commands, the actions).
// It keeps the navigation between the tree and the lists, the status bar and the answers to
// "what is in focus" that the command helpers and the enabling rules ask.
class MainController : public QObject
{
    Q_OBJECT

public:
    explicit MainController(QObject* parent = nullptr);
    ~MainController() override;

    MainWindow* window() const { return m_window; }
    DataProvider& store() { return m_store; }
    AppSettings& settings() { return m_settings; }
    MainTree* tree() const { return m_tree; }
    GroupList* groupList() const { return m_groupList; }
    RecipientListModel* recipientList() const { return m_recipientList; }
    LetterList* letterList() const { return m_letterList; }
    FieldList* fieldList() const { return m_fieldList; }
    FieldEditorController* fieldEditor() const { return m_fieldEditor; }
    MessageEditorDialog* messageEditor() const { return m_messageEditor; }
    FileCommands* documents() const { return m_documents; }
    RecordCommands* records() const { return m_records; }
    FindController* finder() const { return m_find; }
    ServiceCommands* services() const { return m_services; }
    CommandActions* actions() const { return m_actions; }

    // Start-up: picks the document (one from the command line wins over the automatic opening)
    // and loads it 0.1 s later.
    void start(const QString& fileFromCommandLine = {});
    // Resets every view after a document was loaded.
    void initialize();

    // --- Focus and context ---
    void selectView(QWidget* view);
    // The view the commands act on: the focused one, or, while the menu bar or a toolbar has
    // the focus (a menu closed with Escape leaves it there), the tree or list last worked in.
    QWidget* focusedView() const;
    // The main window is in front: no dialog or other window of ours is active.
    bool isMainWindowActive() const;
    bool treeFocused() const;
    bool isFocused(const RecordList* list) const;
    RecordList* currentList() const;
    int selectedItemInCurrentList() const;
    GroupPtr currentlySelectedGroup() const;
    bool inGroups() const;
    bool inRecipients() const;
    bool inLetters() const;
    bool inFields() const;
    RecordList* searchList() const;

    // --- Navigation ---
    void viewExplored(QObject* sender);
    void viewDidGoBack(QObject* sender);

    // --- Status bar ---
    void setStatusBarText(const MainTree::Item& item);
    void updateStatusBar();
    // Shows text in the status bar for a while in place of the selection's description (what a
    // command did on the way, such as the addresses a paste passed over).
    void showStatusMessage(const QString& text);
    void changeModifiedStatus(bool modified);

Q_SIGNALS:
    // Quitting passed the ask-to-save protocol; the application may end now.
    void quitApproved();

private:
    void treeItemChanged(const MainTree::Item& item, int type);
    // After groups were inserted, replaced or removed through the store.
    void groupsChanged(const GroupPtr& inserted);
    void setTabLoop(QWidget* list);
    bool isCommandView(const QWidget* widget) const;

    DataProvider m_store;
    AppSettings m_settings;
    MainWindow* m_window = nullptr;
    MainTree* m_tree = nullptr;
    GroupList* m_groupList = nullptr;
    RecipientListModel* m_recipientList = nullptr;
    LetterList* m_letterList = nullptr;
    FieldList* m_fieldList = nullptr;
    FieldEditorController* m_fieldEditor = nullptr;
    MessageEditorDialog* m_messageEditor = nullptr;
    FileCommands* m_documents = nullptr;
    RecordCommands* m_records = nullptr;
    FindController* m_find = nullptr;
    ServiceCommands* m_services = nullptr;
    CommandActions* m_actions = nullptr;
    // The tree or list that last had the focus.
    QPointer<QWidget> m_lastView;
};
