#pragma once

#include "net/SmtpOutcome.h"
#include "send/SendingCounts.h"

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
    // The reset before the run (Anew) was taken back: the run ended before any recipient had
    // all its letters, so every status it had reset is as it was before the run.
    bool resetUndone = false;
    // How the run went out: its connections, its rate limit ("100 messages per second"; empty:
    // none) and the time from the first message handed over to the last outcome.
    int connections = 1;
    QString rateLimit;
    double seconds = 0;

    // Messages per second over the run; 0 when it took no measurable time.
    double achievedRate() const;
    // The summary tells the rate achieved when the run used several connections or a limit.
    bool reportsRate() const { return connections > 1 || !rateLimit.isEmpty(); }

    // The summary's lines, in this order: the five counts, then the rate achieved (only when
    // reportsRate()).
    enum class Line { MessagesSent, Recipients, Successful, Unprocessed, Faulty, Rate };
    QList<Line> lineKinds() const;
    // "Total messages sent: 12" and the rest, translated.
    QString line(Line kind) const;

    // "Sending aborted by user", "Sending failed" or "Sending completed successfully".
    QString title() const;
    // The lines joined by a carriage return.
    QString message() const;
    // The same lines, one per entry, for terminals and logs.
    QStringList lines() const;
};
