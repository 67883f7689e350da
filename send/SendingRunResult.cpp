#include "send/SendingRunResult.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString SendingRunResult::title() const
{
    if (aborted)
        return QCoreApplication::translate("SendingRunResult", "Sending aborted by user");
    if (failed)
        return QCoreApplication::translate("SendingRunResult", "Sending failed");
    return QCoreApplication::translate("SendingRunResult", "Sending completed successfully");
}

double SendingRunResult::achievedRate() const
{
    return seconds > 0 ? index / seconds : 0.0;
}

QStringList SendingRunResult::lines() const
{
    QStringList lines = {
        QCoreApplication::translate("SendingRunResult", "Total messages sent: %1").arg(index),
        QCoreApplication::translate("SendingRunResult", "Number of recipients: %1").arg(counts.count),
        QCoreApplication::translate("SendingRunResult", "Successful recipients: %1").arg(counts.sent),
        QCoreApplication::translate("SendingRunResult", "Unprocessed recipients: %1").arg(counts.unsent),
        QCoreApplication::translate("SendingRunResult", "Faulty recipients: %1").arg(counts.failed)};
    if (reportsRate()) {
        QString line = QCoreApplication::translate("SendingRunResult", "Messages per second: %1 over %2 connection(s)")
                           .arg(achievedRate(), 0, 'f', 1)
                           .arg(connections);
        if (!rateLimit.isEmpty())
            line += QCoreApplication::translate("SendingRunResult", ", limit %1").arg(rateLimit);
        lines.append(line);
    }
    return lines;
}

QString SendingRunResult::message() const
{
    return lines().join(u'\r');
}
