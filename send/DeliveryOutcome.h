#pragma once

#include "net/SmtpOutcome.h"

// What became of one message handed to a transport: the server took it, refused it (a run goes
// on with the next message), or the connection failed (no further message can go over it). The
// server's reply and a reason for the user come with it either way.
struct DeliveryOutcome
{
    enum class Kind { Delivered, Refused, ConnectionFailed };

    Kind kind = Kind::Delivered;
    SmtpOutcome detail;
};
