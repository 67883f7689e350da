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

QStringList SendingRunResult::lines() const
{
    return {u"Total messages sent: %1"_s.arg(index), u"Number of recipients: %1"_s.arg(counts.count),
            u"Successful recipients: %1"_s.arg(counts.sent), u"Unprocessed recipients: %1"_s.arg(counts.unsent),
            u"Faulty recipients: %1"_s.arg(counts.failed)};
}

QString SendingRunResult::message() const
{
    return lines().join(u'\r');
}
