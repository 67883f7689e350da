/*
 * Builds the end-of-run summary from one SendingRunResult: a heading whose icon becomes the
 * critical one only for a failure that was not an abort, the message with any problem or
 * connection failure added, and, when recipients failed, a four-column table with a Save as CSV
 * button. SMTP Help and Ok both close the window with accept, so the caller tells them apart
 * through helpWanted. The result is kept in m_result so that saveCsv can write the failures long
 * after the constructor has returned.
 */
#include "send/ui/SendingSummaryDialog.h"

#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/ui/DialogParts.h"
#include "send/FailureReport.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The recipient column's widest, in pixels, when the table first opens.
constexpr int MaximumRecipientWidth = 220;
// The reply column's widest when the window opens; a longer reply wraps (whole in its tooltip).
constexpr int MaximumReplyWidth = 480;
// The window's narrowest, and the room a title bar's buttons take.
constexpr int MinimumWidth = 420;
constexpr int TitleBarButtons = 160;

} // namespace

SendingSummaryDialog::SendingSummaryDialog(const SendingRunResult& result, QWidget* parent)
    : QDialog(parent), m_result(result), m_title(result.title()), m_message(result.message())
{
    setObjectName(u"sendingSummaryDialog"_s);
    setWindowTitle(tr("Sending Summary"));
    setWindowModality(Qt::WindowModal);
    // Wide enough that the window manager shows the whole title, beside its buttons.
    setMinimumWidth(std::max(MinimumWidth, fontMetrics().horizontalAdvance(windowTitle()) * 2 + TitleBarButtons));
    const bool critical = result.failed && !result.aborted;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"send"_s, m_title));
    if (critical) {
        // The heading's icon label is found by its object name and its picture replaced by the
        // style's critical icon at 48 by 48.
        auto* icon = findChild<QLabel*>(u"iconLabel"_s);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    }
    QString text = m_message;
    // Carriage returns in the message become line breaks so the label shows them.
    text.replace(u'\r', u'\n');
    // A problem text is shown in place of the connection failure, never both; the note about an
    // undone reset is added on its own in either case.
    if (!result.problem.isEmpty())
        text += u"\n\n"_s + result.problem;
    else if (result.connectionFailed)
        text += u"\n\n"_s + result.connectionFailure.describe();
    if (result.resetUndone)
        text += u"\n\n"_s + tr("No recipient received all their messages, so every status is as it was before Anew.");
    auto* counts = namedWidget(new QLabel(this), u"countsLabel"_s, tr("Counts"));
    showResult(counts, text);
    counts->setWordWrap(true);
    counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(counts);

    auto* buttons = new QDialogButtonBox(this);
    if (!result.failures.isEmpty()) {
        int temporary = 0;
        // Counts the failures FailureReport::likelyOnContinue accepts: with 2 of 3 such failures
        // the heading says "(2 refused for now and likely to succeed on Continue)".
        for (const auto& f : result.failures)
            temporary += FailureReport::likelyOnContinue(f.outcome) ? 1 : 0;
        auto* heading = namedWidget(new QLabel(this), u"failuresLabel"_s, tr("Failed recipients"));
        heading->setWordWrap(true);
        heading->setText(temporary > 0 ? tr("Failed recipients (%1 refused for now and likely to succeed on "
                                            "Continue):")
                                             .arg(temporary)
                                       : tr("Failed recipients:"));
        layout->addWidget(heading);
        m_table = namedWidget(new QTableWidget(int(result.failures.size()), 4, this), u"failuresTableWidget"_s,
                              tr("Failed recipients"));
        m_table->setHorizontalHeaderLabels({tr("Recipient"), tr("Group"), tr("Server reply"), tr("On Continue")});
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->verticalHeader()->hide();
        m_table->horizontalHeader()->setStretchLastSection(false);
        // Only the Server reply column stretches into leftover width; the other columns keep their
        // own sizes.
        m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        for (int row = 0; row < int(result.failures.size()); ++row) {
            const auto& f = result.failures[row];
            // Shows "Name <address>" when a name is known, else the bare address.
            const QString who = f.name.isEmpty() ? f.address : u"%1 <%2>"_s.arg(f.name, f.address);
            auto* recipient = new QTableWidgetItem(who);
            recipient->setToolTip(who);
            m_table->setItem(row, 0, recipient);
            m_table->setItem(row, 1, new QTableWidgetItem(f.group));
            // The server's own words first; the reason in words stays in the tooltip.
            auto* reply =
                new QTableWidgetItem(f.outcome.reply.isValid() ? f.outcome.reply.toString() : f.outcome.reason);
            reply->setToolTip(f.outcome.describe());
            m_table->setItem(row, 2, reply);
            m_table->setItem(row, 3,
                             new QTableWidgetItem(FailureReport::likelyOnContinue(f.outcome) ? tr("likely to succeed")
                                                                                             : tr("will fail again")));
        }
        // Columns 0 and 3 are sized to their contents first, then column 0 is capped at 220
        // pixels, and ElideMiddle shortens cut-off text in its middle.
        m_table->resizeColumnToContents(0);
        m_table->resizeColumnToContents(3);
        // The server's reply says why: a long address gives way to it (shown whole in its tooltip).
        m_table->setColumnWidth(0, std::min(m_table->columnWidth(0), MaximumRecipientWidth));
        m_table->setTextElideMode(Qt::ElideMiddle);
        layout->addWidget(m_table, 1);
        auto* save = namedWidget(buttons->addButton(tr("Save as &CSV..."), QDialogButtonBox::ActionRole),
                                 u"saveCsvPushButton"_s, tr("Save as CSV"));
        connect(save, &QPushButton::clicked, this, [this] {
            // A chooser set by setFileChooser replaces the file dialog; an empty path, as from
            // Cancel, writes nothing.
            const QString path =
                m_chooseFile ? m_chooseFile()
                             : QFileDialog::getSaveFileName(this, tr("Save Failed Recipients"),
                                                            QDir(m_startFolder).filePath(u"failed-recipients.csv"_s),
                                                            tr("CSV files (*.csv)"));
            if (!path.isEmpty())
                saveCsv(path);
        });
        // Wide enough that the server's reply shows whole (the longest one, up to a limit) beside
        // the other columns, the heading at least.
        const QHeaderView* header = m_table->horizontalHeader();
        // The reply width starts at the header's size hint and grows to the widest reply text plus
        // 16 pixels.
        int reply = header->sectionSizeHint(2);
        for (int row = 0; row < m_table->rowCount(); ++row)
            reply = std::max(reply, m_table->fontMetrics().horizontalAdvance(m_table->item(row, 2)->text()) + 16);
        // With columns of 200, 80 and 120 pixels, a reply capped at 480 and a 1-pixel frame: 200 +
        // 80 + 480 + 120 + 2 + 48 = 930, inside the 640 to 1000 range, so the window opens 930 by
        // 420.
        const int wanted = header->sectionSize(0) + header->sectionSize(1) + std::min(reply, MaximumReplyWidth) +
                           header->sectionSize(3) + 2 * m_table->frameWidth() + 48;
        resize(std::clamp(wanted, 640, 1000), 420);
    }
    if (result.failed) {
        auto* help = namedWidget(buttons->addButton(tr("SMTP Help"), QDialogButtonBox::HelpRole),
                                 u"smtpHelpPushButton"_s, tr("SMTP Help"));
        connect(help, &QPushButton::clicked, this, [this] {
            // The flag is set before accept, so it can be read as soon as the window has closed.
            m_helpWanted = true;
            accept();
        });
    }
    auto* ok = namedWidget(buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole), u"okPushButton"_s, tr("Ok"));
    // Ok is the default button, so Enter closes the window without asking for help.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

bool SendingSummaryDialog::saveCsv(const QString& path)
{
    // QSaveFile replaces the target only on commit, so a failed open or write leaves any existing
    // file as it was; the checks short-circuit, so nothing is written after a failed open.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(FailureReport::csv(m_result.failures)) >= 0 && file.commit())
        return true;
    // The message names the path and the file's error text, and the method returns false once the
    // box is dismissed.
    ModalDialog::show(this, tr("The list could not be saved"),
                      tr("%1: %2\n\nChoose another folder and try again.").arg(path, file.errorString()), tr("Ok"), {},
                      {}, true);
    return false;
}
