/*
 * Decides from the controller's current list and focus which record kind Add, Delete and Edit act
 * on, and whether each may run. The title, editor and delete methods test the kinds in a fixed
 * order, so when several hold, the first one wins: groups, then recipients, then fields, then
 * letters. Adding and editing open an editor with the selected row, while deleting goes straight
 * to the store.
 */
#include "app/RecordCommands.h"

#include "app/FieldList.h"
#include "app/GroupList.h"
#include "app/LetterList.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "app/ServiceCommands.h"
#include "compose/ui/MessageEditorDialog.h"
#include "model/ui/FieldEditorController.h"

using namespace Qt::StringLiterals;

RecordCommands::RecordCommands(MainController& controller) : QObject(&controller), m_controller(controller) {}

bool RecordCommands::canAddGroup() const
{
    return m_controller.inGroups();
}

bool RecordCommands::canAddRecipient() const
{
    return m_controller.inRecipients();
}

bool RecordCommands::canAddLetter() const
{
    return m_controller.inLetters();
}

bool RecordCommands::canAddField() const
{
    // At most MaxFieldDefinitions (30) custom fields are allowed: once 30 are defined, Add is
    // disabled in the fields list.
    return m_controller.inFields() && m_controller.store().customFields().size() < MaxFieldDefinitions;
}

bool RecordCommands::canDeleteGroup() const
{
    // Delete and Edit need both keyboard focus in that list and a selected record. Add only needs
    // that list to be the current one.
    return m_controller.isFocused(m_controller.groupList()) && m_controller.groupList()->selectedObject();
}

bool RecordCommands::canDeleteRecipient() const
{
    return m_controller.isFocused(m_controller.recipientList()) && m_controller.recipientList()->selectedObject();
}

bool RecordCommands::canDeleteLetter() const
{
    return m_controller.isFocused(m_controller.letterList()) && m_controller.letterList()->selectedObject();
}

bool RecordCommands::canEditField() const
{
    return m_controller.isFocused(m_controller.fieldList()) && m_controller.fieldList()->selectedObject();
}

bool RecordCommands::canDeleteField() const
{
    // Built-in fields can be edited but never deleted.
    return canEditField() && !m_controller.fieldList()->selectedObject()->isBuiltIn();
}

bool RecordCommands::canAdd() const
{
    // All three commands are off whenever the main window is not active.
    return m_controller.isMainWindowActive() && (canAddGroup() || canAddRecipient() || canAddField() || canAddLetter());
}

bool RecordCommands::canDelete() const
{
    return m_controller.isMainWindowActive() &&
           (canDeleteGroup() || canDeleteRecipient() || canDeleteField() || canDeleteLetter());
}

bool RecordCommands::canEdit() const
{
    return m_controller.isMainWindowActive() &&
           (canEditGroup() || canEditRecipient() || canEditField() || canEditLetter());
}

QString RecordCommands::itemString() const
{
    if (m_controller.inGroups())
        return tr("Group");
    if (m_controller.inRecipients())
        return tr("Recipient");
    if (m_controller.inFields())
        return tr("Field");
    if (m_controller.inLetters())
        return tr("Message");
    return tr("Item");
}

QString RecordCommands::addString() const
{
    return tr("Add %1").arg(itemString());
}

QString RecordCommands::deleteString() const
{
    return tr("Delete %1").arg(itemString());
}

QString RecordCommands::editString() const
{
    return tr("Edit %1").arg(itemString());
}

void RecordCommands::addItem()
{
    openEditor(true);
}

void RecordCommands::editItem()
{
    openEditor(false);
}

void RecordCommands::openEditor(bool adding)
{
    FieldEditorController* editor = m_controller.fieldEditor();
    const int index = m_controller.selectedItemInCurrentList();
    if (adding ? canAddGroup() : canEditGroup()) {
        // Adding passes nullptr instead of the selected record. In both cases, index is the
        // selected row of the current list.
        editor->editGroup(adding ? nullptr : m_controller.groupList()->selectedObject(), index);
    } else if (adding ? canAddRecipient() : canEditRecipient()) {
        GroupPtr group = m_controller.recipientList()->group();
        // Without a shown group there is nowhere to add a recipient, so no editor opens.
        if (!group)
            return;
        editor->editRecipient(adding ? nullptr : m_controller.recipientList()->selectedObject(), group, index);
    } else if (adding ? canAddField() : canEditField()) {
        editor->editField(adding ? nullptr : m_controller.fieldList()->selectedObject(), index);
    } else if (adding ? canAddLetter() : canEditLetter()) {
        m_controller.messageEditor()->editLetter(adding ? nullptr : m_controller.letterList()->selectedObject(), index);
    }
}

void RecordCommands::deleteItem()
{
    const int index = m_controller.selectedItemInCurrentList();
    // With no selected row there is nothing to remove.
    if (index < 0)
        return;
    DataProvider& store = m_controller.store();
    if (canDeleteGroup())
        store.removeGroupAtIndex(index);
    else if (canDeleteRecipient())
        store.removeRecipientInGroup(m_controller.recipientList()->group(), index);
    else if (canDeleteField())
        store.removeFieldAtIndex(index);
    else if (canDeleteLetter())
        store.removeLetterAtIndex(index);
}
