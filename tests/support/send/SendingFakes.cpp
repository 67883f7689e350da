/*
 * Runs sending tests on simulated time. FakeSendingClock keeps timers ordered by due time, then by
 * id, and fires them only from advance() or runUntilIdle(). FakeTransport records each message it
 * is handed, schedules its answer on that clock after latency, and turns the Reply into a
 * DeliveryOutcome for the observer. closeConnection() bumps a generation that silences answers
 * scheduled before it, and the destructor cancels the answers still pending so that none runs on a
 * destroyed transport.
 */
#include "tests/support/send/SendingFakes.h"

#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"
#include "send/DeliveryObserver.h"

using namespace Qt::StringLiterals;

int FakeSendingClock::schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    const int id = m_nextId++;
    // A negative delay is clamped to 0, so the timer falls due at the current time; ids rise, so
    // timers with equal due times run in scheduling order.
    m_timers.emplace(std::make_pair(m_now + std::max<qint64>(0, delay.count()), id), std::move(callback));
    return id;
}

void FakeSendingClock::cancel(int id)
{
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->first.second == id) {
            m_timers.erase(it);
            return;
        }
    }
}

void FakeSendingClock::advance(qint64 milliseconds)
{
    const qint64 end = m_now + milliseconds;
    // Each callback is moved out and erased before it runs, since it may schedule or cancel
    // timers; time never moves backwards, and it ends at now + milliseconds even when no timer was
    // due.
    while (!m_timers.empty() && m_timers.begin()->first.first <= end) {
        auto first = m_timers.begin();
        m_now = std::max(m_now, first->first.first);
        std::function<void()> callback = std::move(first->second);
        m_timers.erase(first);
        callback();
    }
    m_now = end;
}

qint64 FakeSendingClock::runUntilIdle(int limit)
{
    const qint64 start = m_now;
    // limit bounds the number of callbacks run, so timers that keep rescheduling cannot loop
    // forever.
    while (!m_timers.empty() && limit-- > 0) {
        auto first = m_timers.begin();
        m_now = std::max(m_now, first->first.first);
        std::function<void()> callback = std::move(first->second);
        m_timers.erase(first);
        callback();
    }
    return m_now - start;
}

void FakeTransport::expectNext(const GroupPtr& group, const RecipientPtr& recipient, const LetterPtr& letter)
{
    announced.append(group->name() + u'/' + recipient->address() + u'/' + letter->subject());
}

void FakeTransport::deliver(const Group& group, const Recipient& recipient, const Letter& letter)
{
    const int index = int(sent.size());
    sent.append(group.name() + u'/' + recipient.address() + u'/' + letter.subject());
    sentAt.append(m_clock.now().count());
    const Reply r = reply(index, recipient);
    if (r == Hold)
        return;
    const int generation = m_generation;
    // The id is known only after schedule() returns, so the callback reads it through a shared int
    // to drop itself from m_pending.
    auto id = std::make_shared<int>(0);
    *id = m_clock.schedule(std::chrono::milliseconds(latency), [this, r, generation, id] {
        m_pending.removeOne(*id);
        if (generation == m_generation) // a closed connection reports nothing
            answer(r);
    });
    m_pending.append(*id);
}

FakeTransport::~FakeTransport()
{
    for (int id : std::as_const(m_pending))
        m_clock.cancel(id);
}

void FakeTransport::answerHeld(Reply r)
{
    answer(r);
}

void FakeTransport::answer(Reply r)
{
    if (!m_observer)
        return;
    DeliveryOutcome outcome;
    outcome.kind = r == Accept                 ? DeliveryOutcome::Kind::Delivered
                   : r == Refuse || r == Local ? DeliveryOutcome::Kind::Refused
                                               : DeliveryOutcome::Kind::ConnectionFailed;
    if (r == Local) {
        outcome.detail.reason = u"Personal attachment missing"_s;
        m_observer->deliveryFinished(outcome);
        return;
    }
    // Accept gives 250, Deny gives 535, and every other reply gives 550.
    outcome.detail.reply.code = r == Accept ? 250 : r == Deny ? 535 : 550;
    outcome.detail.reply.lines = {r == Accept ? u"OK"_s
                                  : r == Deny ? u"5.7.8 Authentication credentials invalid"_s
                                              : u"5.1.1 no such user"_s};
    m_observer->deliveryFinished(outcome);
}

void FakeTransport::closeConnection()
{
    ++closeCount;
    ++m_generation;
    closedBefore.append(int(sent.size()));
}

void RecordingListener::statusChanged(const QString& status)
{
    statuses.append(status);
    statusTimes.append(now ? now() : 0);
    barAtStatus.append(bar);
}
