/*
 * Spreads messages evenly over a per-second, per-minute or per-hour limit, and converts the limit
 * to and from text. The constructor turns the count and unit into one interval. take() then moves
 * the earliest next send time forward after each message, and nextAllowed() reads that time.
 * restart() resets the schedule, so the next take() starts from its own now.
 */
#include "send/SendingRateLimit.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// A negative count is clamped to 0 and leaves the interval at 0, which makes the limit inactive.
SendingRateLimit::SendingRateLimit(int count, Unit unit) : m_count(std::max(0, count)), m_unit(unit)
{
    if (m_count > 0) {
        const std::chrono::microseconds period = unit == PerHour     ? std::chrono::microseconds(1h)
                                                 : unit == PerMinute ? std::chrono::microseconds(1min)
                                                                     : std::chrono::microseconds(1s);
        // Integer division in microseconds: 100 per second gives 10,000 µs, and 3 per hour gives
        // 1,200,000,000 µs.
        m_interval = period / m_count;
    }
}

void SendingRateLimit::take(std::chrono::microseconds now)
{
    if (!isActive())
        return;
    // Late by less than half an interval: the schedule keeps its pace. Later than that the run
    // was held by something else, and the next message is one full interval away.
    const std::chrono::microseconds slack = m_interval / 2;
    // With a 10 ms interval the slack is 5 ms. If m_next is 100 and now is 103, base stays 100 and
    // next becomes 110. If now is 120, base becomes 115 and next becomes 125. The min() sentinel
    // marks the first message, which counts from now.
    const std::chrono::microseconds base =
        m_next == std::chrono::microseconds::min() ? now : std::max(m_next, now - slack);
    m_next = base + m_interval;
}

QString SendingRateLimit::describe() const
{
    const QString per = m_unit == PerHour     ? QCoreApplication::translate("SendingRateLimit", "hour")
                        : m_unit == PerMinute ? QCoreApplication::translate("SendingRateLimit", "minute")
                                              : QCoreApplication::translate("SendingRateLimit", "second");
    return (m_count == 1 ? QCoreApplication::translate("SendingRateLimit", "1 message per %1").arg(per)
                         : QCoreApplication::translate("SendingRateLimit", "%1 messages per %2").arg(m_count).arg(per));
}

QString SendingRateLimit::shortForm() const
{
    return u"%1/%2"_s.arg(m_count).arg(m_unit == PerHour ? u'h' : m_unit == PerMinute ? u'm' : u's');
}

bool SendingRateLimit::parse(const QString& text, SendingRateLimit* limit)
{
    // At most seven digits, so toInt() cannot overflow. The range check below still rejects 0 and
    // anything above a million.
    static const QRegularExpression form(u"^\\s*(\\d{1,7})\\s*/\\s*(s|sec|second|m|min|minute|h|hour)\\s*$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    const int count = match.captured(1).toInt();
    if (count < 1 || count > 1'000'000)
        return false;
    // Only the first letter of the unit word matters, so "s", "sec" and "second" all give
    // PerSecond.
    const QChar unit = match.captured(2).at(0).toLower();
    *limit = SendingRateLimit(count, unit == u'h' ? PerHour : unit == u'm' ? PerMinute : PerSecond);
    return true;
}
