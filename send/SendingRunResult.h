#pragma once

#include "send/SendingCounts.h"
#include "send/SmtpOutcome.h"

#include <QList>
#include <QString>

// How a sending run ended: the counts after the run, the messages handed over, whether it was
// cancelled or failed, and every recipient left failed with the server's last reply to it.
struct SendingRunResult
{
    struct Failure
    {
        QString group;
        QString name;
        QString address;
        SmtpOutcome outcome;
    };

    SendingCounts counts;
    int index = 0; // outcomes received ("Total messages sent")
    bool aborted = false;
    bool failed = false;
    // The connection failure that ended the run, when one did.
    bool connectionFailed = false;
    SmtpOutcome connectionFailure;
    QList<Failure> failures;

    // "Sending aborted by user", "Sending failed" or "Sending completed successfully".
    QString title() const;
    // The five count lines joined by a carriage return.
    QString message() const;
    // The same lines, one per entry, for terminals and logs.
    QStringList lines() const;
};
