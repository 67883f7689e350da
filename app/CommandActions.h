#pragma once

#include <QHash>
#include <QObject>

#include <vector>

class ClipboardCommands;
class MainController;
class QAction;
class QMenu;
class QTimer;
class QToolBar;

// The menus and the toolbar of the main window, and the rules that enable their commands.
// Every command is a QAction shared by its menu entry and its toolbar item; the item's tag
// (property "tag") keys the enabling rules. The actions are revalidated after every
// notification, focus change and command, coalesced into one pass per event-loop turn.
class CommandActions : public QObject
{
    Q_OBJECT

public:
    enum Tag {
        SaveTag = 1,
        SaveAsTag = 2,
        OpenTag = 3,
        NewTag = 4,
        RevertTag = 5,
        FindTag = 101,
        FindNextTag = 102,
        AddTag = 1001,
        DeleteTag = 1002,
        EditTag = 1003,
        HelpTag = 9999
    };

    explicit CommandActions(MainController& controller);

    // By toolbar identifier ("Save", "Add Item", ...) or menu name ("Save As", "Revert", ...).
    QAction* action(const QString& identifier) const { return m_actions.value(identifier); }
    QToolBar* toolbar() const { return m_toolbar; }
    ClipboardCommands* clipboard() const { return m_clipboard; }
    QMenu* recentMenu() const { return m_recentMenu; }
    // The toolbar's identifiers in order, "|" for a separator.
    static QStringList toolbarItemIdentifiers();

    // The message editor's Format menu stands in the menu bar while the editor is open.
    void insertFormatMenu(QMenu* menu);
    void removeFormatMenu();
    QMenu* formatMenu() const { return m_formatMenu; }

    void scheduleValidation();
    void validateAll();
    // Applies the enabling rules to one action.
    bool validate(QAction* action);

private:
    QAction* makeAction(const QString& identifier, const QString& text, const QString& label, const QString& toolTip,
                        const QString& image, int tag);
    void buildActions();
    void buildMenus();
    void buildToolbar();

    MainController& m_controller;
    QHash<QString, QAction*> m_actions;
    QList<QAction*> m_ordered;
    QToolBar* m_toolbar = nullptr;
    ClipboardCommands* m_clipboard = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_formatMenu = nullptr;
    QAction* m_autoOpenAction = nullptr;
    QTimer* m_validationTimer = nullptr;
    bool m_canStartToValidate = false;
};
