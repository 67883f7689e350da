/*
 * Turns a finished run's figures into its summary text. title() picks one headline by precedence,
 * lineKinds() fixes which lines appear and in what order, line() renders one of them, and lines()
 * and message() assemble them. The counts and flags are only read here, never changed.
 */
#include "send/SendingRunResult.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

QString SendingRunResult::title() const
{
    // aborted is checked before failed, so a run that is both is titled as aborted.
    if (aborted)
        return QCoreApplication::translate("SendingRunResult", "Sending aborted by user");
    if (failed)
        return QCoreApplication::translate("SendingRunResult", "Sending failed");
    // %n with n picks the plural form; 2 failures gives "Sending completed with 2 failed".
    if (const int n = failedInRun(); n > 0)
        return QCoreApplication::translate("SendingRunResult", "Sending completed with %n failed", nullptr, n);
    return QCoreApplication::translate("SendingRunResult", "Sending completed successfully");
}

int SendingRunResult::notTried() const
{
    // Clamped at 0 so that outcomes beyond planned never show a negative count; planned 10,
    // delivered 7, refused 2 gives 1.
    return std::max(0, planned - delivered - refused);
}

int SendingRunResult::failedInRun() const
{
    // A recorded failure list wins over the refused count, even when the two differ.
    return failures.isEmpty() ? refused : int(failures.size());
}

double SendingRunResult::achievedRate() const
{
    // index 30 over 12.5 seconds gives 2.4.
    return seconds > 0 ? index / seconds : 0.0;
}

QList<SendingRunResult::Line> SendingRunResult::lineKinds() const
{
    QList<Line> kinds = {Line::Delivered,  Line::Refused,     Line::NotTried, Line::Recipients,
                         Line::Successful, Line::Unprocessed, Line::Faulty};
    // Rate comes last and only when reportsRate(), so single-connection runs without a limit have
    // seven lines.
    if (reportsRate())
        kinds.append(Line::Rate);
    return kinds;
}

QString SendingRunResult::line(Line kind) const
{
    switch (kind) {
    case Line::Delivered:
        return QCoreApplication::translate("SendingRunResult", "Messages delivered in this run: %1").arg(delivered);
    case Line::Refused:
        return QCoreApplication::translate("SendingRunResult", "Messages refused in this run: %1").arg(refused);
    case Line::NotTried:
        return QCoreApplication::translate("SendingRunResult", "Messages not tried in this run: %1").arg(notTried());
    case Line::Recipients:
        return QCoreApplication::translate("SendingRunResult", "Number of recipients: %1").arg(counts.count);
    case Line::Successful:
        return QCoreApplication::translate("SendingRunResult", "Successful recipients: %1").arg(counts.sent);
    case Line::Unprocessed:
        return QCoreApplication::translate("SendingRunResult", "Unprocessed recipients: %1").arg(counts.unsent);
    case Line::Faulty:
        return QCoreApplication::translate("SendingRunResult", "Faulty recipients: %1").arg(counts.failed);
    // Rate leaves the switch and is built below from two values.
    case Line::Rate:
        break;
    }
    // One decimal place: 2.4 over 4 connections gives "Messages per second: 2.4 over 4
    // connection(s)".
    QString line = QCoreApplication::translate("SendingRunResult", "Messages per second: %1 over %2 connection(s)")
                       .arg(achievedRate(), 0, 'f', 1)
                       .arg(connections);
    if (!rateLimit.isEmpty())
        line += QCoreApplication::translate("SendingRunResult", ", limit %1").arg(rateLimit);
    return line;
}

QStringList SendingRunResult::lines() const
{
    QStringList lines;
    for (const Line kind : lineKinds())
        lines.append(line(kind));
    return lines;
}

QString SendingRunResult::message() const
{
    // One string for places that take a single text; lines() keeps them apart.
    return lines().join(u'\r');
}
