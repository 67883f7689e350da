#pragma once

#include <QDialog>

class DataProvider;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class SuppressionListModel;

// The document's suppression list: every address that unsubscribed or was removed by request,
// or bounced, with the date and the reason, sorted by any column. Remove takes the selected
// addresses off the list (the document is then modified), so that imports add them again; Add
// puts the addresses typed above it on the list ("added by hand").
class SuppressionListDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SuppressionListDialog(DataProvider& document, QWidget* parent = nullptr);
    ~SuppressionListDialog() override;

    QTableView* view() const { return m_view; }

    QLineEdit* addressEdit() const { return m_addressEdit; }
    // Puts the addresses of the field on the list; false (and nothing added) when one is not an
    // e-mail address, which the status line then names.
    bool addTyped();

private:
    void removeSelected();
    void updateControls();

    SuppressionListModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_countLabel = nullptr;
    QPushButton* m_removeButton = nullptr;
    DataProvider& m_document;
    QLineEdit* m_addressEdit = nullptr;
    QPushButton* m_addButton = nullptr;
    QLabel* m_addStatus = nullptr;
};
