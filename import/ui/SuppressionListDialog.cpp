/*
 * Shows the document's suppression list in a sortable table and lets the user add typed addresses
 * or take selected ones off. The table reads a SuppressionListModel through a sort proxy, so rows
 * seen in the view must be mapped back before removing. Additions go to the document and removals
 * to the model. updateControls keeps the count, the Remove button and the Add button in step with
 * model resets, inserted and removed rows, the selection and the typed text.
 */
#include "import/ui/SuppressionListDialog.h"

#include "model/DataProvider.h"
#include "model/StringUtilities.h"
#include "model/SuppressionListModel.h"
#include "model/ui/NamedWidget.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SuppressionListDialog::SuppressionListDialog(DataProvider& document, QWidget* parent)
    : QDialog(parent), m_model(new SuppressionListModel(document, this)), m_sorted(new QSortFilterProxyModel(this)),
      m_document(document)
{
    setObjectName(u"suppressionListDialog"_s);
    setWindowTitle(tr("Suppression List"));
    // Window-modal: it blocks its parent window only, not the rest of the application.
    setWindowModality(Qt::WindowModal);

    auto* explanation = namedWidget(
        new QLabel(tr("These addresses unsubscribed or were removed by request, or mail to them bounced. Imports "
                      "skip them unless you choose to import suppressed addresses; a subscribe request from the "
                      "address itself takes it off the list.")),
        u"explanationLabel"_s, tr("About the suppression list"));
    explanation->setWordWrap(true);

    m_sorted->setSourceModel(m_model);
    // Sorting compares the model's Qt::UserRole data, case-insensitively, rather than the
    // displayed text.
    m_sorted->setSortRole(Qt::UserRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_view = namedWidget(new QTableView, u"suppressionTableView"_s, tr("Suppressed addresses"));
    m_view->setModel(m_sorted);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSortingEnabled(true);
    // Opens sorted by address in ascending order; clicking a header sorts again.
    m_view->sortByColumn(SuppressionListModel::AddressColumn, Qt::AscendingOrder);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->horizontalHeader()->setSectionResizeMode(SuppressionListModel::AddressColumn, QHeaderView::Stretch);
    m_view->horizontalHeader()->setSectionResizeMode(SuppressionListModel::DateColumn, QHeaderView::ResizeToContents);

    m_countLabel = namedWidget(new QLabel, u"countLabel"_s, tr("Number of suppressed addresses"));
    m_removeButton = namedWidget(new QPushButton(tr("&Remove")), u"removeButton"_s, tr("Remove"));
    m_removeButton->setToolTip(tr("Take the selected addresses off the list; imports add them again"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    nameWidget(close, u"closeButton"_s, tr("Close"));
    // No button becomes the default on focus, so Return in the address field only adds addresses
    // and does not also press Close or Remove.
    close->setAutoDefault(false);
    m_removeButton->setAutoDefault(false);

    m_addressEdit = namedWidget(new QLineEdit, u"addressLineEdit"_s, tr("Addresses to suppress"));
    m_addressEdit->setPlaceholderText(tr("name@example.org, another@example.org"));
    m_addButton = namedWidget(new QPushButton(tr("&Add")), u"addButton"_s, tr("Add"));
    m_addButton->setToolTip(tr("Put the typed addresses on the list; imports skip them from then on"));
    m_addButton->setAutoDefault(false);
    m_addStatus = namedWidget(new QLabel, u"addStatusLabel"_s, tr("Result of adding"));
    m_addStatus->setWordWrap(true);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_addressEdit, 1);
    addRow->addWidget(m_addButton);

    auto* row = new QHBoxLayout;
    row->addWidget(m_countLabel, 1);
    row->addWidget(m_removeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_view, 1);
    layout->addLayout(addRow);
    layout->addWidget(m_addStatus);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_removeButton, &QPushButton::clicked, this, &SuppressionListDialog::removeSelected);
    connect(m_addButton, &QPushButton::clicked, this, &SuppressionListDialog::addTyped);
    connect(m_addressEdit, &QLineEdit::returnPressed, this, &SuppressionListDialog::addTyped);
    connect(m_addressEdit, &QLineEdit::textChanged, this, &SuppressionListDialog::updateControls);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SuppressionListDialog::updateControls);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SuppressionListDialog::updateControls);
    // Added or removed rows change the count, so they refresh the controls too.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &SuppressionListDialog::updateControls);
    // Run once here because no signal has fired yet; with nothing selected or typed, both buttons
    // start disabled.
    updateControls();
    resize(620, 420);
}

SuppressionListDialog::~SuppressionListDialog() = default;

void SuppressionListDialog::removeSelected()
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows.append(m_sorted->mapToSource(index).row());
    m_model->remove(rows);
}

// The result says whether anything was added; the button and Return key connections ignore it.
bool SuppressionListDialog::addTyped()
{
    static const QRegularExpression separators(u"[\\s,;]+"_s);
    const QStringList typed = m_addressEdit->text().split(separators, Qt::SkipEmptyParts);
    // Only separators were typed: nothing is added and the status line stays as it was.
    if (typed.isEmpty())
        return false;
    QList<SuppressionEntry> entries;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& address : typed) {
        // All or nothing: the first address that fails the check stops the add, is named in the
        // status, and the typed text stays for correcting.
        if (!StringUtilities::isValidAsEmail(address)) {
            m_addStatus->setText(tr("“%1” is not an e-mail address; nothing was added.").arg(address));
            return false;
        }
        // Stored in lower case, with one UTC time shared by the whole batch and the Added reason.
        entries.append({address.toLower(), now, SuppressionEntry::Reason::Added});
    }
    // Suppressed in one call once every address passed; clearing the field then disables Add.
    m_document.suppress(entries);
    m_addressEdit->clear();
    // A count of 1 gets its own wording; any other count uses the plural text with the number.
    m_addStatus->setText(entries.size() == 1 ? tr("1 address was put on the list.")
                                             : tr("%1 addresses were put on the list.").arg(entries.size()));
    return true;
}

void SuppressionListDialog::updateControls()
{
    const int count = m_model->rowCount();
    m_countLabel->setText(count == 0   ? tr("No address is suppressed.")
                          : count == 1 ? tr("1 suppressed address")
                                       : tr("%1 suppressed addresses").arg(count));
    // Remove needs at least one selected row; Add needs text that is more than spaces.
    m_removeButton->setEnabled(m_view->selectionModel()->hasSelection());
    if (m_addButton)
        m_addButton->setEnabled(!m_addressEdit->text().trimmed().isEmpty());
}
