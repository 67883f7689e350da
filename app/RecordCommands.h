#pragma once

#include <QObject>
#include <QString>

class MainController;

// Add, Delete and Edit: which record kind they act on (after the focused view), whether they
// may run, their titles, and the dispatch to the record editor or the store.
class RecordCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxFieldDefinitions = 30;

    explicit RecordCommands(MainController& controller);

    bool canAddGroup() const;
    bool canAddRecipient() const;
    bool canAddLetter() const;
    bool canAddField() const;
    bool canDeleteGroup() const;
    bool canEditGroup() const { return canDeleteGroup(); }
    bool canDeleteRecipient() const;
    bool canEditRecipient() const { return canDeleteRecipient(); }
    bool canDeleteLetter() const;
    bool canEditLetter() const { return canDeleteLetter(); }
    bool canEditField() const;
    bool canDeleteField() const;
    bool canAdd() const;
    bool canDelete() const;
    bool canEdit() const;

    QString itemString() const;
    QString addString() const;
    QString deleteString() const;
    QString editString() const;

    void addItem();
    void editItem();
    void deleteItem();

private:
    void openEditor(bool adding);

    MainController& m_controller;
};
