#pragma once

#include <QWizardPage>

class QCheckBox;
class QTableWidget;

// The address book's groups with their check marks: with "Import selected groups only" on,
// only the people of the checked groups are imported. The marks live in the wizard's
// ImportGroups, so they are kept from one opening to the next.
class AddressBookGroupsPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit AddressBookGroupsPage(QWidget* parent = nullptr);

    bool selectedOnly() const;

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    void onlySelectedPressed();

    QCheckBox* m_selectedOnlyCheck = nullptr;
    QTableWidget* m_groupsTable = nullptr;
    bool m_filling = false;
};
