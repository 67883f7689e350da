#pragma once

#include "send/SendingRateLimit.h"

#include <chrono>

// How fast one run sends, in the engine's own units: the wait between messages, the throttling
// pause after every so many messages, the connections and the rate limit. What the start sheet's
// slider or the command line's --speed mean is the front ends' business (SendingStartValues).
struct SendingPace
{
    std::chrono::milliseconds delay{0};
    // Throttling: after every throttleCount messages the connection closes for throttlePause.
    bool throttle = false;
    int throttleCount = 1;
    std::chrono::seconds throttlePause{1};
    // Parallel SMTP sessions to the server, 1 to MailSenderController::MaxConnections; they share
    // one queue of messages in the usual order.
    int connections = 1;
    // Across all connections; inactive: no limit.
    SendingRateLimit rate;
};
