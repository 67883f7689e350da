#pragma once

#include <chrono>
#include <functional>

// Time and one-shot timers for the sending engine. The engine asks for nothing else, so tests
// can replace both and run a one-minute throttling pause in no time.
class SendingClock
{
public:
    virtual ~SendingClock() = default;

    // The time on a monotonic scale.
    virtual std::chrono::milliseconds now() const = 0;
    // Calls callback once after delay (0: on the next turn of the event loop). Returns an id for
    // cancel(); ids are never 0.
    virtual int schedule(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
    virtual void cancel(int id) = 0;
};
