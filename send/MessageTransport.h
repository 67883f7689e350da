#pragma once

#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"

class DeliveryObserver;

// How the sending engine hands over one message: merge, assembly and delivery happen behind it,
// and the outcome comes back later to the observer.
// The engine talks to SMTP through this so that tests can use a fake server.
class MessageTransport
{
public:
    virtual ~MessageTransport() = default;

    virtual void setObserver(DeliveryObserver* observer) = 0;
    virtual void deliver(const Group& group, const Recipient& recipient, const Letter& letter) = 0;
    // The message expected to follow the one just handed over, so that it can be built while
    // that one is on the wire. Only a hint: deliver decides what is sent.
    virtual void expectNext(const GroupPtr& /*group*/, const RecipientPtr& /*recipient*/, const LetterPtr& /*letter*/)
    {
    }
    // Ends the current connection without reporting anything.
    virtual void closeConnection() = 0;
};
