#pragma once

#include <QWizardPage>

class QLabel;
class QTableWidget;

// The people the address book gives, as they will be imported: one row each, the columns the
// people fill, and, when groups are created, the groups each goes to.
class AddressBookPreviewPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit AddressBookPreviewPage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;

private:
    QTableWidget* m_table = nullptr;
    QLabel* m_countLabel = nullptr;
};
