#pragma once

#include "import/BounceRecipient.h"

#include <QList>
#include <QSet>
#include <QString>

// Reads the failure notices that carry no machine-readable report (qmail, older Exim, Sendmail
// and Exchange texts, Domino, Yahoo, GroupWise, OpenSMTPD and the like). They all say the same
// thing in prose: a sentence that introduces the failed addresses ("… to the following
// address(es):", "did not reach the following recipient(s):", "was not delivered to:"), then
// each address at the start of a line with the server's words below it, then a copy of the
// returned message. Only addresses that start such a line after such a sentence are taken;
// an address the notice merely mentions (in the server's words, the copy, a greeting) is not.
class BounceNotice
{
public:
    // Lines of one notice looked at, at most.
    static constexpr int MaxLines = 400;

    struct Reading
    {
        QList<BounceRecipient> recipients;
        bool delay = false;
        QString format; // which sentence introduced the addresses
    };

    // text: the notice's own text (its parts other than attached messages); subject: its
    // subject; senderDomain: the domain of the notice's sender (a few name only the mailbox);
    // excluded: lowercase addresses never taken.
    static Reading read(const QString& text, const QString& subject, const QString& senderDomain,
                        const QSet<QString>& excluded);
    // The notice text up to where the copy of the returned message begins.
    static QString withoutReturnedCopy(const QString& text);
    // Addresses of the sender lines (From, Sender, Reply-To, Return-Path) of a header block.
    static QStringList senderAddresses(const QString& headers);
    // Whether the subject reads like a failure or delay notice.
    static bool failureSubject(const QString& subject);
};
