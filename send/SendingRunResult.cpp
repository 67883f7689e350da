#include "send/SendingRunResult.h"

using namespace Qt::StringLiterals;

QString SendingRunResult::title() const
{
    if (aborted)
        return u"Sending aborted by user"_s;
    if (failed)
        return u"Sending failed"_s;
    return u"Sending completed successfully"_s;
}

double SendingRunResult::achievedRate() const
{
    return seconds > 0 ? index / seconds : 0.0;
}

QStringList SendingRunResult::lines() const
{
    QStringList lines = {u"Total messages sent: %1"_s.arg(index), u"Number of recipients: %1"_s.arg(counts.count),
                         u"Successful recipients: %1"_s.arg(counts.sent),
                         u"Unprocessed recipients: %1"_s.arg(counts.unsent),
                         u"Faulty recipients: %1"_s.arg(counts.failed)};
    if (reportsRate()) {
        QString line =
            u"Messages per second: %1 over %2 connection(s)"_s.arg(achievedRate(), 0, 'f', 1).arg(connections);
        if (!rateLimit.isEmpty())
            line += u", limit %1"_s.arg(rateLimit);
        lines.append(line);
    }
    return lines;
}

QString SendingRunResult::message() const
{
    return lines().join(u'\r');
}
