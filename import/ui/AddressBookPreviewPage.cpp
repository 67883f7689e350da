#include "import/ui/AddressBookPreviewPage.h"

#include "import/ui/ImportWizard.h"
#include "model/ui/NamedWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddressBookPreviewPage::AddressBookPreviewPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"addressBookPreviewWizardPage"_s);
    m_table = namedWidget(new QTableWidget, u"addressBookPreviewTableWidget"_s, tr("Preview"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_countLabel = namedWidget(new QLabel, u"countLabel"_s, tr("People"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_countLabel);
    layout->addWidget(m_table, 1);
}

void AddressBookPreviewPage::initializePage()
{
    auto* wizard = static_cast<ImportWizard*>(this->wizard());
    const AddressBookPreview::Result preview = wizard->addressBookPreview();
    QStringList titles = preview.columnTitles;
    const bool withGroups = !preview.routing.groupDict.isEmpty();
    if (withGroups)
        titles.append(tr("Groups"));
    m_table->clear();
    m_table->setColumnCount(int(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->setRowCount(int(preview.rows.size()));
    for (int row = 0; row < int(preview.rows.size()); ++row) {
        const ImportRow& values = preview.rows.at(row);
        for (int column = 0; column < int(values.size()); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(values.at(column)));
        if (withGroups) {
            QStringList names = preview.routing.groupDict.value(row).values();
            names.sort();
            m_table->setItem(row, int(titles.size()) - 1, new QTableWidgetItem(names.join(u"; "_s)));
        }
    }
    m_table->resizeColumnsToContents();
    m_countLabel->setText(tr("%n people with an e-mail address", nullptr, int(preview.rows.size())));
}

int AddressBookPreviewPage::nextId() const
{
    return ImportWizard::OperationPage;
}
