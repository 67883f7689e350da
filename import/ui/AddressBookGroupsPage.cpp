/*
 * Shows the wizard's ImportGroups as a table of checkable address-book groups, each beside the
 * recipient group it maps to, and writes every check-mark change straight back to ImportGroups.
 * The table is enabled only while "Import selected groups only" is on. In that mode Next is
 * refused until a group is checked.
 */
#include "import/ui/AddressBookGroupsPage.h"

#include "import/ui/ImportWizard.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddressBookGroupsPage::AddressBookGroupsPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"addressBookGroupsWizardPage"_s);
    m_selectedOnlyCheck = namedWidget(new QCheckBox(tr("Import selected groups only")), u"selectedOnlyCheckBox"_s,
                                      tr("Import selected groups only"));
    m_groupsTable = namedWidget(new QTableWidget(0, 2), u"groupsTableWidget"_s, tr("Groups to Import"));
    m_groupsTable->setHorizontalHeaderLabels({tr("Address Book group"), tr("Recipient group")});
    m_groupsTable->horizontalHeader()->setStretchLastSection(true);
    m_groupsTable->verticalHeader()->setVisible(false);
    m_groupsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_selectedOnlyCheck);
    layout->addWidget(m_groupsTable, 1);

    connect(m_selectedOnlyCheck, &QCheckBox::toggled, this, &AddressBookGroupsPage::onlySelectedPressed);
    // initializePage sets check states, which emits itemChanged; m_filling keeps those changes
    // from being written back, and only the name column carries a check mark.
    connect(m_groupsTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || item->column() != 0)
            return;
        // Table rows are built in ImportGroups index order, so the item's row is the group's
        // index.
        static_cast<ImportWizard*>(wizard())->importGroups().setChecked(item->checkState() == Qt::Checked, item->row());
    });
}

bool AddressBookGroupsPage::selectedOnly() const
{
    return m_selectedOnlyCheck->isChecked();
}

void AddressBookGroupsPage::initializePage()
{
    const ImportGroups& groups = static_cast<ImportWizard*>(wizard())->importGroups();
    m_filling = true;
    // Rebuilt from ImportGroups on every entry to the page, so marks set on an earlier visit
    // reappear.
    m_groupsTable->setRowCount(int(groups.count()));
    for (int row = 0; row < int(groups.count()); ++row) {
        auto* name = new QTableWidgetItem(groups.groupAtIndex(row));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setCheckState(groups.checkedAtIndex(row) ? Qt::Checked : Qt::Unchecked);
        m_groupsTable->setItem(row, 0, name);
        auto* target = new QTableWidgetItem(groups.entryAtIndex(row).name);
        target->setFlags(Qt::ItemIsEnabled);
        m_groupsTable->setItem(row, 1, target);
    }
    m_filling = false;
    m_groupsTable->resizeColumnToContents(0);
    // toggled is not emitted for the initial state, so the table's enabled state is set here
    // directly.
    onlySelectedPressed();
}

void AddressBookGroupsPage::onlySelectedPressed()
{
    m_groupsTable->setEnabled(m_selectedOnlyCheck->isChecked());
}

bool AddressBookGroupsPage::validatePage()
{
    // With the checkbox off every group is imported and no check is needed.
    if (m_selectedOnlyCheck->isChecked() && !static_cast<ImportWizard*>(wizard())->importGroups().anyChecked()) {
        ModalDialog::inform(wizard(), tr("Error in field \"Groups to Import\""),
                            tr("You must enable at least one group to import!"), true);
        return false;
    }
    return true;
}

int AddressBookGroupsPage::nextId() const
{
    return ImportWizard::GroupPlacement;
}
