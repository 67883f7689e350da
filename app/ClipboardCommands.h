#pragma once

#include "import/GroupClipboard.h"

#include <QObject>

class ListDragDrop;
class MainController;
class QMimeData;

// Cut, Copy and Paste of the Edit menu for the focused view: the tree (groups), the group list
// and the recipient list. The formats on the clipboard are those of GroupClipboard and
// RecipientClipboard; this class decides which records are copied, what a cut removes, where
// pasted records go and what is selected and focused afterwards. Addresses on the suppression list
// that arrive from elsewhere are passed over (PasteArrivals). Every change goes through the
// document store, whose signals update the views row by row.
class ClipboardCommands : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardCommands(MainController& controller, QObject* parent = nullptr);

    bool canCopy() const;
    void copy();
    void cut();
    bool canPaste() const;
    void paste();

    // Group list: writes the groups on rows; false when rows is empty.
    bool performCopyGroups(QMimeData* data, const QList<qsizetype>& rows);
    // Removes the groups on rows (indexes before the removal); with modify, selects the row now
    // at the first one (or the new last row).
    bool deleteGroupRows(const QList<qsizetype>& rows, bool modify);
    // Copied groups not yet in the document, or else recipients and addresses into the group at
    // index (or the selected row when index < 0). Whether anything was inserted.
    bool performPasteGroups(const QMimeData* data, qsizetype index);

    // Recipient list: the same for the shown group's recipients.
    bool performCopyRecipients(QMimeData* data, const QList<qsizetype>& rows);
    bool deleteRecipientRows(const QList<qsizetype>& rows, const GroupPtr& group, bool modify);
    bool performPasteRecipients(const QMimeData* data, qsizetype index);

    // A drag inside a list: the rows (indexes before the move) go, in their order, before the row
    // at destination, as one move of the same records; the first of them is selected.
    bool moveRecipientRows(const QList<qsizetype>& rows, qsizetype destination);
    bool moveGroupRows(const QList<qsizetype>& rows, qsizetype destination);

    const GroupClipboard& groupClipboard() const { return m_groups; }
    ListDragDrop* dragDrop() const { return m_dragDrop; }

private:
    enum class Target { None, Tree, Groups, Recipients };
    // The recipients of data that a paste into group adds: those it does not hold yet, less the
    // suppressed ones when data did not come from this document; the status bar tells how many
    // were passed over.
    QList<RecipientPtr> admit(const QMimeData* data, const Group& group);
    Target target() const;
    QList<qsizetype> treeSelectedGroups() const;

    MainController& m_controller;
    GroupClipboard m_groups;
    ListDragDrop* m_dragDrop = nullptr;
};
