#pragma once

#include "net/SmtpOutcome.h"

#include <QString>

// The sending engine's side of SmtpSession. The outcome calls keep their classic form (the
// status "S" for a delivered message, a null string for a refused one) with the server's reply
// and reason beside them, so that a run can tell the user why.
class SmtpSessionDelegate
{
public:
    virtual ~SmtpSessionDelegate() = default;

    // The server answered the transaction: status "S" when it took the message, null when it
    // refused it (detail says why).
    virtual void messageDelivered(const QString& status, const SmtpOutcome& detail);
    // The connection failed; no further message can go over it. At most once per message.
    virtual void sendingFailed(const SmtpOutcome& detail);
    // The message is written to the connection and its outcome is awaited.
    virtual void messageHandedOver();
};
