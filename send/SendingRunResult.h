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
    int index = 0; // outcomes received: delivered and refused messages
    // What this run did with the messages it set out to send (planned): delivered, refused (by
    // the server, or before it saw them), and the rest not tried.
    int planned = 0;
    int delivered = 0;
    int refused = 0;
    int notTried() const;
    bool aborted = false;
    bool failed = false;
    // The connection failure that ended the run, when one did.
    bool connectionFailed = false;
    SmtpOutcome connectionFailure;
    // What stopped the run when nothing on the server's side did (a journal or a document that
    // could not be written, with the system's reason); the run counts as failed.
    QString problem;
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

    // The summary's lines, in this order: what this run did with its messages (delivered, refused,
    // not tried), the document's totals of recipients, then the rate achieved (only when
    // reportsRate()).
    enum class Line { Delivered, Refused, NotTried, Recipients, Successful, Unprocessed, Faulty, Rate };
    QList<Line> lineKinds() const;
    // "Messages delivered in this run: 12" and the rest, translated.
    QString line(Line kind) const;

    // Recipients this run left failed: those in failures, or when none was recorded with a
    // reply, the refused messages.
    int failedInRun() const;
    // "Sending aborted by user", "Sending failed", "Sending completed with 2 failed" or "Sending
    // completed successfully": a run in which any message was refused is never called a success.
    QString title() const;
    // The lines joined by a carriage return.
    QString message() const;
    // The same lines, one per entry, for terminals and logs.
    QStringList lines() const;
};
