#include "SenderRecorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

void SenderRecorder::messageDelivered(const QString& status, const SmtpOutcome& detail)
{
    events.append({status.isNull() ? Event::Refused : Event::Delivered, detail});
}

void SenderRecorder::sendingFailed(const SmtpOutcome& detail)
{
    events.append({Event::Failed, detail});
}

bool SenderRecorder::waitForEvents(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (events.size() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (events.size() < count)
            QThread::msleep(1);
    }
    return events.size() >= count;
}

void SenderRecorder::settle(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

int Transcript::count(const QString& prefix) const
{
    int n = 0;
    for (const QString& line : lines) {
        if (line.startsWith(prefix))
            ++n;
    }
    return n;
}
