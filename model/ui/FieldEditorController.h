#pragma once

#include "model/DataProvider.h"
#include "model/ui/FormRow.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class StackedAlertsCloser;

// The record editor: one form through which a group, a recipient or a field definition is added
// or edited. Each kind is described by a list of rows; one routine builds the form from them,
// checks it on OK and writes the values back by property name. The form is window-modal and
// returns at once; the store's notifications tell the views what changed. A recipient whose new
// address is on the suppression list is saved only when the user answers the question to add it
// anyway, which takes the address off the list.
class FieldEditorController : public QDialog
{
    Q_OBJECT

public:
    explicit FieldEditorController(DataProvider& store, QWidget* parent = nullptr);

    // A null record adds a new one; index is the selected row of the list (negative: none).
    void editGroup(const GroupPtr& group, qsizetype index);
    void editRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index);
    void editField(const FieldPtr& field, qsizetype index);

    // Where a new record goes: after the selected one, or at the end with nothing selected.
    static qsizetype insertionIndex(qsizetype selected, qsizetype count);

    bool isAdding() const { return m_adding; }
    qsizetype targetIndex() const { return m_index; }
    const FormRows& rows() const { return m_rows; }
    // The editor of a text row (null for the "enabled" row).
    QLineEdit* lineEditForRow(qsizetype row) const;

    void okPressed();
    void cancelPressed();
    void reject() override; // Escape and the window's close button cancel

    // Closes the alerts standing on the form, the innermost first; the form stays. Done when the
    // application hides or the main window is minimised, so no alert is left behind unseen.
    void closeStackedAlerts();

Q_SIGNALS:
    // The form has closed; saved tells whether the record went to the store.
    void formClosed(bool saved);

private:
    StackedAlertsCloser* m_alertsCloser = nullptr;
    struct Binding
    {
        std::function<QString(const QString& key)> value;
        std::function<void(const QString& key, const QString& value)> setValue;
        std::function<bool()> enabled;
        std::function<void(bool)> setEnabled;
        std::function<void(std::optional<FieldValues>)> setFields;
        std::function<bool(const QString& key, const QString& value)> existsInList;
        std::function<void()> complete;
        // Asked once every row is valid; false keeps the form open (the user said no).
        std::function<bool()> confirm;
    };

    void showForm(const QString& iconName, const QString& title, const QString& note);
    bool validate();
    // The recipient form's question when its new address is on the suppression list; true when
    // the address is not listed or the user adds it anyway (its suppression is then lifted on save).
    bool confirmSuppressedAddress(const RecipientPtr& recipient);
    void writeBack();
    void finish(bool saved);
    QString normalizedCellString(qsizetype row) const;
    QString defaultOfBuiltIn(const QString& alias) const;

    DataProvider& m_store;
    FormRows m_rows;
    Binding m_binding;
    bool m_adding = false;
    qsizetype m_index = 0;
    QList<QLineEdit*> m_lineEdits;
    // The suppressed address the user chose to add anyway; lifted when the record is saved.
    QString m_liftOnSave;

    QLabel* m_iconLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_noteLabel = nullptr;
    QFormLayout* m_formLayout = nullptr;
    QCheckBox* m_enabledCheckBox = nullptr;
};
