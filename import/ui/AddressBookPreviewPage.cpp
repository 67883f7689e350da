/*
 * On each entry, asks the wizard for a preview of the loaded book and shows its rows in a
 * read-only table, with a count of people and, when the routing assigns groups, a Groups column.
 * Beneath the table, one combo per non-built-in custom field of the document picks the column that
 * field is filled from. fieldColumns() hands those picks to the wizard, leaving out fields set to
 * "(not imported)".
 */
#include "import/ui/AddressBookPreviewPage.h"

#include "import/AddressBookPreview.h"
#include "import/ui/ImportWizard.h"
#include "model/DataProvider.h"
#include "model/ui/NamedWidget.h"

#include <QComboBox>
#include <QFormLayout>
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
    m_mappingLabel = new QLabel(tr("Fill the document's fields from these columns:"));
    m_mappingLayout = new QFormLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_countLabel);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_mappingLabel);
    layout->addLayout(m_mappingLayout);
}

void AddressBookPreviewPage::fillMapping(const QStringList& columnTitles)
{
    auto* wizard = static_cast<ImportWizard*>(this->wizard());
    // Combos are created on the first entry only; later entries just refresh their choices.
    if (m_fieldCombos.isEmpty()) {
        int index = 0;
        for (const FieldPtr& field : wizard->document().customFields()) {
            if (!field || field->isBuiltIn())
                continue;
            // index grows only for fields that are shown, so object names are numbered without
            // gaps.
            auto* combo = namedWidget(new QComboBox, u"fieldColumn%1ComboBox"_s.arg(index++), field->name());
            m_mappingLayout->addRow(field->name() + u':', combo);
            m_fieldCombos.append({field->uid(), combo});
        }
    }
    // The e-mail and the name are the recipient's own, not a field's.
    const QStringList own = AddressBookPreview::allColumnTitles().mid(0, 2);
    for (const auto& [uid, combo] : std::as_const(m_fieldCombos)) {
        // The choice is remembered by column title before clearing. If this book lacks that
        // column, findData gives -1 and the combo falls back to index 0, "(not imported)".
        const QString chosen = combo->currentData().toString();
        combo->clear();
        // Empty data marks "(not imported)", which fieldColumns leaves out.
        combo->addItem(tr("(not imported)"), QString());
        for (const QString& title : columnTitles) {
            if (!own.contains(title))
                combo->addItem(title, title);
        }
        combo->setCurrentIndex(std::max(0, combo->findData(chosen)));
    }
    m_mappingLabel->setVisible(!m_fieldCombos.isEmpty());
}

QHash<QString, QString> AddressBookPreviewPage::fieldColumns() const
{
    QHash<QString, QString> chosen;
    for (const auto& [uid, combo] : m_fieldCombos) {
        const QString title = combo->currentData().toString();
        if (!title.isEmpty())
            chosen.insert(uid, title);
    }
    return chosen;
}

void AddressBookPreviewPage::initializePage()
{
    auto* wizard = static_cast<ImportWizard*>(this->wizard());
    const AddressBookPreview::Result preview = wizard->addressBookPreview();
    fillMapping(preview.columnTitles);
    QStringList titles = preview.columnTitles;
    const bool withGroups = !preview.routing.groupDict.isEmpty();
    if (withGroups)
        titles.append(tr("Groups"));
    // clear() removes the items and header labels before the table is sized for this preview.
    m_table->clear();
    m_table->setColumnCount(int(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->setRowCount(int(preview.rows.size()));
    for (int row = 0; row < int(preview.rows.size()); ++row) {
        const ImportRow& values = preview.rows.at(row);
        // A row with fewer values than titles leaves its last cells empty.
        for (int column = 0; column < int(values.size()); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(values.at(column)));
        if (withGroups) {
            // groupDict is keyed by row, so a row with no entry gets an empty cell; the names are
            // sorted for a stable order.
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
