/*
 * Shows a bounce report in a read-only table, one row per delivery report under BounceReport's
 * headings, below a label explaining what hard and soft bounces did. The dialog keeps its own
 * report. Save as CSV asks for a file name starting in m_startFolder and hands it to saveTo, which
 * writes through the report and tells the user when that fails.
 */
#include "import/ui/BounceReportDialog.h"

#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BounceReportDialog::BounceReportDialog(BounceReport report, QWidget* parent)
    : QDialog(parent), m_report(std::move(report))
{
    setObjectName(u"bounceReportDialog"_s);
    setWindowTitle(tr("Bounce Report"));

    auto* explanation = namedWidget(
        new QLabel(tr("The delivery reports the mailbox held. Hard bounces disabled or removed the address and put "
                      "it on the suppression list; soft bounces are counted until they reach the limit. Reports "
                      "that could not be read stay in the mailbox: read them yourself.")),
        u"explanationLabel"_s, tr("About the bounce report"));
    explanation->setWordWrap(true);

    const QStringList headings = BounceReport::headings();
    m_table = namedWidget(new QTableWidget(int(m_report.rows.size()), int(headings.size())), u"bounceTableWidget"_s,
                          tr("Delivery reports"));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < m_report.rows.size(); ++row) {
        const QStringList cells = BounceReport::cells(m_report.rows.at(row));
        for (int column = 0; column < cells.size(); ++column) {
            QString text = cells.at(column);
            // Words for the reason in the window; the file keeps the names scripts read.
            if (column == 5 && !text.isEmpty())
                text = BounceRecipient::reasonText(m_report.rows.at(row).reason);
            m_table->setItem(row, column, new QTableWidgetItem(text));
        }
    }
    m_table->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    nameWidget(close, u"closeButton"_s, tr("Close"));
    QPushButton* saveButton = namedWidget(new QPushButton(tr("&Save as CSV…")), u"saveCsvButton"_s, tr("Save as CSV"));
    buttons->addButton(saveButton, QDialogButtonBox::ActionRole);
    // Keeps the save button from becoming the dialog's default, so pressing Enter does not open
    // the save dialog.
    saveButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    // Close has the box's reject role, so Close and Escape both end the dialog through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &BounceReportDialog::save);
    resize(820, 420);
}

void BounceReportDialog::save()
{
    // With an empty m_startFolder, QDir refers to the current directory, so the proposed name is
    // relative to it.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Bounce Report"), QDir(m_startFolder).filePath(u"bounces.csv"_s), tr("CSV files (*.csv)"));
    // An empty path means the user cancelled.
    if (!path.isEmpty())
        saveTo(path);
}

// Returns whether the file was written; on failure the error is shown and the dialog stays open.
bool BounceReportDialog::saveTo(const QString& path)
{
    QString error;
    if (m_report.saveCsv(path, &error))
        return true;
    ModalDialog::inform(this, tr("The bounce report was not saved"), error);
    return false;
}
