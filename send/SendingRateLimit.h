#pragma once

#include <QString>

#include <chrono>

// At most a number of messages per second, minute or hour across every connection of a run,
// spread evenly: each message may go one interval (period / count) after the one before it. A
// message that goes a little late (a timer that fires late) leaves the following ones their
// places, up to half an interval, so that the average holds without letting messages bunch up
// after a quiet spell.
class SendingRateLimit
{
public:
    enum Unit { PerSecond = 0, PerMinute = 1, PerHour = 2 };

    SendingRateLimit() = default;
    // count 0: no limit.
    SendingRateLimit(int count, Unit unit);

    bool isActive() const { return m_count > 0; }
    int count() const { return m_count; }
    Unit unit() const { return m_unit; }
    // The time between two messages at the limit.
    std::chrono::microseconds interval() const { return m_interval; }

    // The earliest time the next message may go (now or earlier when it may go at once).
    std::chrono::microseconds nextAllowed() const { return m_next; }
    // A message went at now.
    void take(std::chrono::microseconds now);
    // Forgets the messages sent so far (a new run).
    void restart() { m_next = std::chrono::microseconds::min(); }

    // "100 messages per second", "1 message per hour".
    QString describe() const;
    // "100/s", "5/m", "1/h"; the form the command line reads.
    QString shortForm() const;
    // Reads "N/s", "N/m" or "N/h" (also "N/second" and the like); false when text is none of these
    // or N is not a whole number from 1 to 1,000,000.
    static bool parse(const QString& text, SendingRateLimit* limit);

private:
    int m_count = 0;
    Unit m_unit = PerSecond;
    std::chrono::microseconds m_interval{0};
    std::chrono::microseconds m_next = std::chrono::microseconds::min();
};
