#pragma once

#include "import/BounceClassification.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// Tells what one message from the mailbox is as far as delivery goes, by the standards first:
// a delivery status report (RFC 3464) counts only its Final-Recipient/Original-Recipient
// entries with "Action: failed" (delayed ones make it a delay, delivered and relayed ones change
// nobody), each read by its RFC 3463 status and Diagnostic-Code; an abuse feedback report
// (RFC 5965) is a complaint about the recipient of the message it encloses; an automatic reply
// (RFC 3834: Auto-Submitted, vacation, out of office) is never a bounce. Notices without a report
// are read by their known formats (BounceNotice), and the JSON notifications of a sending
// service by their fields.
//
// An address a notice merely quotes is never taken as failed: not the notice's own sender or
// recipient, not the sender of the returned message, and none of the protected addresses the
// caller names (every group's sender, the mailbox's own account). Parsing is bounded as for
// requests (RequestAnalyzer's limits), and report parts are read up to MaxReportSize.
class BounceClassifier
{
public:
    static constexpr qsizetype MaxReportSize = 256 * 1024;
    static constexpr int MaxRecipients = 1000;

    // protectedAddresses: lowercase.
    static BounceClassification classify(const QByteArray& rawMessage, const QSet<QString>& protectedAddresses = {});
    // Splits an mbox file into its messages (at "From sender date" lines after an empty line); a
    // file that is no mbox is one message.
    static QList<QByteArray> splitMbox(const QByteArray& contents);
};
