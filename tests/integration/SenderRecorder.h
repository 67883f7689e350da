#pragma once

#include "net/SmtpSessionDelegate.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records what an SmtpSession reports, and waits for it on the event loop.
class SenderRecorder : public SmtpSessionDelegate
{
public:
    struct Event
    {
        enum Kind { Delivered, Refused, Failed } kind;
        SmtpOutcome detail;
    };

    void messageDelivered(const QString& status, const SmtpOutcome& detail) override;
    void sendingFailed(const SmtpOutcome& detail) override;

    // Turns the event loop until count events arrived or timeoutMs passed; true when they did.
    bool waitForEvents(int count, int timeoutMs = 20'000) const;
    // Turns the event loop for a while (to show that nothing more arrives).
    static void settle(int milliseconds);

    QList<Event> events;
};

// Collects a client transcript.
struct Transcript
{
    QStringList lines;
    int count(const QString& prefix) const;
};
