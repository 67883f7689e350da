/*
 * Builds the title and message texts that front ends show for an ImportResult. title() picks one
 * of five texts from the outcome and whether rows were refused. message() puts together a summary
 * line, then the row counts from rowCountsText() for a delimited text that was not cancelled, then
 * the suppression lines. Every text goes through QCoreApplication::translate under the
 * "ImportResult" context, so no QObject is needed.
 */
#include "import/ImportResult.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString ImportResult::title() const
{
    switch (outcome) {
    case Outcome::Success:
        if (hasRefusals())
            return QCoreApplication::translate("ImportResult", "Importing completed, but rows were refused");
        return QCoreApplication::translate("ImportResult", "Importing completed successfully");
    case Outcome::NothingToImport:
        if (hasRefusals())
            return QCoreApplication::translate("ImportResult", "Nothing was imported: rows were refused");
        return QCoreApplication::translate("ImportResult", "Nothing to import");
    // A cancelled run gets one title whatever its counts or refusals.
    case Outcome::Cancelled:
        return QCoreApplication::translate("ImportResult", "Importing aborted by user");
    }
    // Reached only for an outcome value outside the enum, which gets an empty title.
    return {};
}

QString ImportResult::message() const
{
    // Summary line: with nothing imported and no refusals, the "no new information" text (plural
    // when a directory was scanned); else, for sources without row counts or for cancelled runs,
    // the processed count. A delimited text that was not cancelled and imported something or had
    // refusals gets no summary line, only the row counts below.
    QString text;
    if (outcome == Outcome::NothingToImport && !hasRefusals())
        text = directory ? QCoreApplication::translate("ImportResult", "There is no new information in your files!")
                         : QCoreApplication::translate("ImportResult", "There is no new information in your file!");
    else if (!rows || outcome == Outcome::Cancelled)
        text = QCoreApplication::translate("ImportResult", "The total number of %1 is: %2")
                   .arg(anyFiles ? QCoreApplication::translate("ImportResult", "processed addresses")
                                 : QCoreApplication::translate("ImportResult", "processed records"))
                   .arg(numberOfImportedEmails);
    // A delimited text says what became of every row, so the counts add up to the rows read.
    if (rows && outcome != Outcome::Cancelled)
        text += (text.isEmpty() ? QString() : u"\n\n"_s) + rowCountsText();
    // The suppression lines are left out of a cancelled run's message, and each starts on its own
    // line.
    if (skippedSuppressed > 0 && outcome != Outcome::Cancelled)
        text += u'\n' + skippedSuppressedText();
    if (newlySuppressed > 0 && outcome != Outcome::Cancelled)
        text += u'\n' + newlySuppressedText();
    return text;
}

QString ImportResult::newlySuppressedText() const
{
    // Singular and plural are separate translated strings, chosen here by the count.
    if (newlySuppressed == 1)
        return QCoreApplication::translate("ImportResult",
                                           "1 address was put on the suppression list: no later import brings it "
                                           "back.");
    return QCoreApplication::translate("ImportResult",
                                       "%1 addresses were put on the suppression list: no later import brings "
                                       "them back.")
        .arg(newlySuppressed);
}

QString ImportResult::skippedSuppressedText() const
{
    if (skippedSuppressed == 1)
        return QCoreApplication::translate("ImportResult",
                                           "1 address on the suppression list was skipped (it unsubscribed, was "
                                           "removed by request or bounced).");
    return QCoreApplication::translate("ImportResult",
                                       "%1 addresses on the suppression list were skipped (they unsubscribed, were "
                                       "removed by request or bounced).")
        .arg(skippedSuppressed);
}

QString ImportResult::rowCountsText() const
{
    // Empty for sources without row counts, such as scanned files.
    if (!rows)
        return {};
    // skipped() is header plus suppressed: read 10, header 1, suppressed 2 gives skipped 3, and
    // the other seven rows are added, updated, unchanged or refused.
    const ImportRowCounts& c = *rows;
    QString text =
        QCoreApplication::translate("ImportResult", "Rows read: %1\nAdded: %2\nUpdated: %3\nUnchanged: %4\nRefused: "
                                                    "%5\nSkipped: %6 (header row: %7, on the suppression list: %8)")
            .arg(c.read)
            .arg(c.added)
            .arg(c.updated)
            .arg(c.unchanged)
            .arg(c.refused)
            .arg(c.skipped())
            .arg(c.header)
            .arg(c.suppressed);
    if (c.refused > 0) {
        text += u"\n\n"_s + QCoreApplication::translate("ImportResult", "Refused rows:");
        // firstRefusals holds only the first few reasons, and the rest are summed up by count:
        // refused 12 with 5 listed adds "… and 7 more".
        for (const QString& reason : c.firstRefusals)
            text += u'\n' + reason;
        if (c.refused > c.firstRefusals.size())
            text +=
                u'\n' +
                QCoreApplication::translate("ImportResult", "… and %1 more").arg(c.refused - c.firstRefusals.size());
        // Every row that was not skipped was refused (read 10, skipped 1, refused 9), so no row
        // held a usable address, which points at the delimiters or the column layout rather than
        // at the data.
        if (c.refused == c.read - c.skipped())
            text += u"\n\n"_s + QCoreApplication::translate("ImportResult",
                                                            "No row holds a valid address in the “Email address” "
                                                            "column: check the delimiters and line the columns up "
                                                            "with “Move data” in the preview.");
    }
    return text;
}
