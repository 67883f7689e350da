#pragma once

#include "send/DeliveryOutcome.h"

// Who hears what became of each message a MessageTransport was handed: the sending engine.
class DeliveryObserver
{
public:
    virtual ~DeliveryObserver() = default;

    // At most once per message handed over, and never for a message whose connection the
    // engine closed itself.
    virtual void deliveryFinished(const DeliveryOutcome& outcome) = 0;
};
