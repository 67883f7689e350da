#include "send/MailSenderController.h"

#include "model/DataProvider.h"
#include "send/MessageTransport.h"
#include "send/SendingCallStack.h"
#include "send/SendingClock.h"
#include "send/SendingListener.h"
#include "send/SendingReset.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// One connection of a run: its transport, the recipient it carries and where it stands.
class MailSenderController::Lane : public DeliveryObserver
{
public:
    Lane(MailSenderController& engine, MessageTransport& transport) : engine(engine), transport(transport)
    {
        transport.setObserver(this);
    }
    ~Lane() override { transport.setObserver(nullptr); }

    void deliveryFinished(const DeliveryOutcome& outcome) override
    {
        const SendingCallStack::Scope step;
        engine.deliveryFinished(*this, outcome);
    }

    void reset()
    {
        job = Job();
        delivering = false;
        retired = false;
        failures = 0;
        readyAt = 0ms;
    }

    MailSenderController& engine;
    MessageTransport& transport;
    Job job;
    bool delivering = false;
    bool retired = false;
    int failures = 0;                     // connection failures in a row
    std::chrono::milliseconds readyAt{0}; // the delay after its last outcome, or its retry
};

MailSenderController::MailSenderController(DataProvider& data, MessageTransport& transport, SendingClock& clock,
                                           SendingListener& listener)
    : MailSenderController(data, QList<MessageTransport*>{&transport}, clock, listener)
{
}

MailSenderController::MailSenderController(DataProvider& data, const QList<MessageTransport*>& transports,
                                           SendingClock& clock, SendingListener& listener)
    : m_data(data), m_clock(clock), m_listener(listener)
{
    for (MessageTransport* transport : transports)
        m_lanes.push_back(std::make_unique<Lane>(*this, *transport));
}

MailSenderController::~MailSenderController()
{
    cancelTimers();
    // Destroyed in the middle of a run (its window closed): the messages under way are dropped
    // with the connections and the document is left as a cancelled run would leave it, without
    // telling a listener that may be going away too.
    if (isRunPhase() || m_phase == Phase::Pausing) {
        closeConnections();
        restoreUnfinishedRecipients();
        undoReset();
    }
    m_lanes.clear();
}

void MailSenderController::setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary)
{
    m_firstMessageDelay = firstMessage;
    m_summaryDelay = summary;
}

void MailSenderController::startSending(const SendingPace& pace)
{
    if (m_phase != Phase::Idle)
        return;
    const SendingCallStack::Scope step;
    m_delay = std::max(0ms, pace.delay);
    m_runThrottleEnable = pace.throttle && pace.throttleCount > 0 && pace.throttlePause > 0s;
    m_runThrottleCount = m_runThrottleEnable ? pace.throttleCount : 1;
    m_runThrottlePause = m_runThrottleEnable ? pace.throttlePause : 1s;
    m_connections = std::clamp(pace.connections, 1, std::max(1, int(m_lanes.size())));
    m_rate = pace.rate;
    startSending1();
}

void MailSenderController::startSending1()
{
    m_phase = Phase::Counting;
    m_throttleIndex = m_errors = m_index = 0;
    m_pauseElapsed = 0s;
    m_cursor = SendingCursor();
    m_requeued.clear();
    for (const auto& lane : m_lanes)
        lane->reset();
    m_rate.restart();
    m_pumpTimer = 0;
    m_lastHandOver = m_firstHandOver = -1ms;
    m_lastOutcome = 0ms;
    m_rateHeld = m_ratePaced = false;
    m_modifies = 1000;
    m_lastUpdate = std::chrono::milliseconds::min(); // the first message is always shown
    m_result = SendingRunResult();
    m_lastRefusals.clear();
    m_lost.clear();
    m_unheardSettled.clear();
    m_resetUndo.clear();

    m_listener.runStarted(false);
    m_listener.cancelEnabledChanged(false);
    setPrompt(tr("Preparing to send:"));
    m_listener.busyChanged(true);
    setStatus(tr("Initializing ..."));

    calcCounts();
    if (!m_count.haveSents) {
        beginRun(SendingListener::Continue);
        return;
    }
    // Some were sent already (perhaps all): the listener answers now or later.
    m_phase = Phase::Asking;
    m_asking = true;
    m_earlyAnswer.reset();
    m_listener.operationRequested(*this, m_count.allSents);
    m_asking = false;
    if (m_earlyAnswer)
        beginRun(*std::exchange(m_earlyAnswer, std::nullopt));
}

void MailSenderController::answerOperation(SendingListener::Operation answer)
{
    if (m_phase != Phase::Asking)
        return;
    if (m_asking) {
        // Answered from within the question: the run goes on once the question has returned.
        if (!m_earlyAnswer)
            m_earlyAnswer = answer;
        return;
    }
    const SendingCallStack::Scope step;
    beginRun(answer);
}

void MailSenderController::beginRun(SendingListener::Operation answer)
{
    if (answer == SendingListener::Cancel) {
        m_result.aborted = true;
        exitMailSender();
        return;
    }
    m_phase = Phase::Counting;
    if (answer == SendingListener::Anew)
        resetCounts(&m_resetUndo);
    else if (m_count.allSents)
        m_count.total = 0; // everyone had the letters: Continue sends nobody
    if (m_count.total == 0) {
        // Every letter disabled: the reset sends nobody anew.
        if (undoReset())
            m_listener.recipientsChanged();
        m_listener.nothingToSend();
        exitMailSender();
        return;
    }
    m_phase = Phase::Waiting;
    m_listener.cancelEnabledChanged(true);
    setStatus(tr("Connecting ..."));
    resetProgress(tr("Sending %1 to %2")
                      .arg(tr("%n message(s)", nullptr, m_count.total),
                           tr("%n recipient(s)", nullptr, m_count.total / std::max(1, m_count.messages))));
    schedule(m_firstMessageDelay, &MailSenderController::pump);
}

int MailSenderController::totalRecipientsToProcess() const
{
    int total = 0;
    for (const GroupPtr& group : m_data.groups())
        total += int(group->recipients().size());
    return total;
}

bool MailSenderController::calcCounts()
{
    resetProgress(tr("Gathering information:"));
    const int bar = totalRecipientsToProcess();
    int done = 0;
    int messages = 0;
    for (const LetterPtr& letter : m_data.letters())
        messages += letter->enabled() ? 1 : 0;
    m_count.messages = messages;
    m_count.count = m_count.failed = m_count.unsent = m_count.sent = 0;
    for (const GroupPtr& group : m_data.groups()) {
        if (!group->enabled()) {
            done += int(group->recipients().size());
            setProgress(done, bar, 10);
            continue;
        }
        for (const RecipientPtr& recipient : group->recipients()) {
            if (recipient->enabled()) {
                ++m_count.count;
                if (recipient->status() == Recipient::StatusFailed)
                    ++m_count.failed;
                else if (recipient->status() == Recipient::StatusSent)
                    ++m_count.sent;
                else
                    ++m_count.unsent;
            }
            setProgress(++done, bar, 10);
        }
    }
    m_count.allSents = m_count.sent > 0 && m_count.sent == m_count.count;
    m_count.total = (m_count.unsent + m_count.failed) * m_count.messages;
    m_count.haveSents = m_count.sent > 0;
    completeProgress();
    return m_count.haveSents;
}

void MailSenderController::resetCounts(QList<SendingReset::Change>* undo)
{
    resetProgress(tr("Resetting attributes:"));
    m_count = SendingReset::resetStatuses(
                  m_data, [this](int done, int total) { setProgress(done, total, 10); }, undo)
                  .counts;
    m_listener.recipientsChanged();
    completeProgress();
}

bool MailSenderController::undoReset()
{
    if (m_resetUndo.isEmpty())
        return false;
    const QList<SendingReset::Change> changes = std::exchange(m_resetUndo, {});
    // A status the run changed since (a refused letter of a recipient it did not finish, with
    // several connections) is the run's own and stays.
    const QList<GroupPtr>& groups = m_data.groups();
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const SendingReset::Change& change = changes.at(i);
        const RecipientPtr& recipient = groups.at(change.groupIndex)->recipients().at(change.recipientIndex);
        if (recipient->status() == Recipient::StatusNotSent) {
            recipient->setStatus(change.before);
            if (first < 0)
                first = change.recipientIndex;
            last = change.recipientIndex;
        }
        // Views repaint the rows between the first and the last put back in each group.
        const bool groupEnds = i + 1 == changes.size() || changes.at(i + 1).groupIndex != change.groupIndex;
        if (groupEnds && first >= 0) {
            m_data.announceRecipientStatuses(groups.at(change.groupIndex), first, last);
            first = last = -1;
        }
    }
    m_result.resetUndone = true;
    return true;
}

MailSenderController::JobSource MailSenderController::peekJob(const Lane& lane, Job* job) const
{
    if (lane.job.cursor.recipient) {
        // The rest of its recipient's letters go over the same connection, in order.
        *job = lane.job;
        job->answered = false;
        return job->cursor.advance(m_data.groups(), m_data.letters()) ? JobSource::Lane : JobSource::None;
    }
    if (!m_requeued.isEmpty()) {
        *job = m_requeued.first();
        return JobSource::Requeued;
    }
    Job next;
    next.cursor = m_cursor;
    // A copy walks forward: a queue that has run out stays where it was.
    if (!next.cursor.advanceToNextRecipient(m_data.groups(), m_data.letters()))
        return JobSource::None;
    *job = next;
    return JobSource::Queue;
}

void MailSenderController::takeJob(Lane& lane, JobSource source, const Job& job)
{
    if (source == JobSource::Requeued)
        m_requeued.removeFirst();
    else if (source == JobSource::Queue)
        m_cursor = job.cursor;
    lane.job = job;
}

void MailSenderController::pump()
{
    if (!isRunPhase())
        return;
    if (m_pumpTimer) {
        m_clock.cancel(m_pumpTimer);
        m_timers.removeOne(m_pumpTimer);
        m_pumpTimer = 0;
    }
    const std::chrono::milliseconds now = m_clock.now();
    bool delivering = false;
    for (int i = 0; i < m_connections; ++i)
        delivering = delivering || m_lanes[i]->delivering;
    bool work = false;
    bool pause = false;
    std::optional<std::chrono::milliseconds> wake;
    for (int i = 0; i < m_connections && isRunPhase(); ++i) {
        Lane& lane = *m_lanes[i];
        if (lane.retired || lane.delivering)
            continue;
        Job job;
        const JobSource source = peekJob(lane, &job);
        if (source == JobSource::None)
            continue;
        work = true;
        if (lane.readyAt > now) {
            wake = std::min(wake.value_or(lane.readyAt), lane.readyAt);
            continue;
        }
        if (m_runThrottleEnable && m_throttleIndex >= m_runThrottleCount) {
            pause = true;
            break;
        }
        // With several connections the delay keeps consecutive messages apart run-wide too;
        // the rate limit spreads them evenly. The strictest wins.
        std::chrono::milliseconds at = now;
        if (severalConnections() && m_delay > 0ms && m_lastHandOver >= 0ms)
            at = std::max(at, m_lastHandOver + m_delay);
        if (m_rate.isActive()) {
            const auto allowed = std::chrono::ceil<std::chrono::milliseconds>(m_rate.nextAllowed());
            if (allowed > at) {
                at = allowed;
                m_rateHeld = true;
            }
        }
        if (at > now) {
            wake = std::min(wake.value_or(at), at);
            continue;
        }
        takeJob(lane, source, job);
        handOver(lane);
        delivering = true;
    }
    if (!isRunPhase())
        return; // a transport ended the run from within
    if (pause) {
        // The pause begins once the messages under way are answered.
        m_phase = delivering ? Phase::Delivering : Phase::Waiting;
        if (!delivering)
            startPause();
        return;
    }
    if (!delivering && !work) {
        m_listener.counterStatusChanged(tr("Delivering message [%1 of %2]").arg(m_count.total).arg(m_count.total),
                                        m_count.total, m_count.total);
        finalizeSending();
        return;
    }
    m_phase = delivering ? Phase::Delivering : Phase::Waiting;
    if (wake)
        schedulePump(*wake);
}

void MailSenderController::schedulePump(std::chrono::milliseconds at)
{
    m_pumpTimer = schedule(std::max(0ms, at - m_clock.now()), &MailSenderController::pump);
}

void MailSenderController::handOver(Lane& lane)
{
    const std::chrono::milliseconds now = m_clock.now();
    lane.delivering = true;
    lane.job.answered = false;
    if (m_firstHandOver < 0ms)
        m_firstHandOver = now;
    m_lastHandOver = now;
    m_rate.take(std::chrono::duration_cast<std::chrono::microseconds>(now));
    m_ratePaced = std::exchange(m_rateHeld, false);
    if (m_runThrottleEnable)
        ++m_throttleIndex;
    const SendingCursor& cursor = lane.job.cursor;
    lane.transport.deliver(*cursor.group, *cursor.recipient, *cursor.letter);
    announceNextMessage(lane);
}

void MailSenderController::announceNextMessage(Lane& lane)
{
    // Only when the next message follows without a wait: one built before a delay, a throttling
    // pause or a wait for the rate limit would carry a stale Date.
    if (!lane.delivering || m_delay > 0ms || m_rate.isActive() ||
        (m_runThrottleEnable && m_throttleIndex >= m_runThrottleCount))
        return;
    Job next;
    next.cursor = lane.job.cursor;
    if (!next.cursor.atLastLetter(m_data.letters())) {
        if (next.cursor.advance(m_data.groups(), m_data.letters()))
            lane.transport.expectNext(next.cursor.group, next.cursor.recipient, next.cursor.letter);
        return;
    }
    // The queue's next recipient goes to whichever connection is free first: only a single
    // connection knows it is the one.
    if (severalConnections() || !m_requeued.isEmpty())
        return;
    next.cursor = m_cursor;
    if (next.cursor.advanceToNextRecipient(m_data.groups(), m_data.letters()))
        lane.transport.expectNext(next.cursor.group, next.cursor.recipient, next.cursor.letter);
}

void MailSenderController::startPause()
{
    m_phase = Phase::Pausing;
    m_throttleIndex = 0;
    setStatus(tr("Paused for throttling [%1%]").arg(0));
    closeConnections();
    schedule(1s, &MailSenderController::throttlingTimer);
}

void MailSenderController::throttlingTimer()
{
    if (m_phase != Phase::Pausing)
        return;
    m_pauseElapsed += 1s;
    const double share = double(m_pauseElapsed.count()) / double(m_runThrottlePause.count());
    const int percent = std::min(100, int(std::lround(100.0 * share)));
    setStatus(tr("Paused for throttling [%1%]").arg(percent));
    if (m_pauseElapsed >= m_runThrottlePause) {
        m_pauseElapsed = 0s;
        m_phase = Phase::Waiting;
        pump();
    } else {
        schedule(1s, &MailSenderController::throttlingTimer);
    }
}

void MailSenderController::deliveryFinished(Lane& lane, const DeliveryOutcome& outcome)
{
    const auto index = std::find_if(m_lanes.begin(), m_lanes.end(), [&](const auto& l) { return l.get() == &lane; });
    if (index - m_lanes.begin() >= m_connections || !lane.delivering)
        return; // not one of this run's connections, or nothing of ours under way
    switch (outcome.kind) {
    case DeliveryOutcome::Kind::Delivered:
        messageDelivered(lane, Answer::Delivered, outcome.detail);
        break;
    case DeliveryOutcome::Kind::Refused:
        messageDelivered(lane, Answer::Refused, outcome.detail);
        break;
    case DeliveryOutcome::Kind::ConnectionFailed:
        connectionFailed(lane, outcome.detail);
        break;
    }
}

void MailSenderController::messageDelivered(Lane& lane, Answer answer, const SmtpOutcome& detail)
{
    if (!isRunPhase())
        return;
    const bool delivered = answer == Answer::Delivered;
    lane.delivering = false;
    // A lost message says nothing good of its connection.
    if (answer != Answer::Lost)
        lane.failures = 0;
    lane.job.answered = true;
    lane.job.connectionFailures = 0;
    m_lastOutcome = m_clock.now();
    const SendingCursor cursor = lane.job.cursor;
    const RecipientPtr recipient = cursor.recipient;
    const char status = delivered ? Recipient::StatusSent : Recipient::StatusFailed;
    if (severalConnections())
        lane.job.pending = status;
    else
        recipient->setStatus(status);
    ++(delivered ? m_result.delivered : m_result.refused);
    if (answer == Answer::Lost) {
        m_lastRefusals.insert(recipient.get(), detail);
    } else if (delivered) {
        m_errors = 0;
        m_lost.clear();
    } else {
        m_lastRefusals.insert(recipient.get(), detail);
        // Only the server's refusals count towards the streak: a message refused here, before
        // the server saw it (a personal attachment missing, an address that cannot go into the
        // envelope), says nothing about the server, and a run of such recipients must not end
        // the run as if the server refused everything.
        if (detail.reply.isValid()) {
            m_lost.clear(); // the server is there
            if (++m_errors > MaxConsecutiveErrors) {
                // A server that refuses everything: the run ends as failed, like a lost connection.
                m_result.connectionFailure = detail;
                m_result.failed = true;
                finalizeSending();
                return;
            }
        }
    }
    // Counted before the listener hears of the recipient: should that stop the run (a journal
    // that cannot be written), the summary still counts the message the server took.
    ++m_index;
    if (m_modifies <= 10) {
        ++m_modifies;
    } else {
        m_data.modifyRecipient(recipient, cursor.group, cursor.recipientIndex);
        m_modifies = 0;
    }
    if (cursor.atLastLetter(m_data.letters())) {
        if (severalConnections())
            recipient->setStatus(lane.job.pending);
        lane.job = Job();
        if (recipient->status() == Recipient::StatusSent)
            m_lastRefusals.remove(recipient.get());
        if (answer == Answer::Lost && !m_resetUndo.isEmpty()) {
            m_unheardSettled.append({cursor.group, cursor.groupIndex, recipient, cursor.recipientIndex});
        } else {
            // The first recipient settled: from now on the reset before the run is for good.
            if (!m_resetUndo.isEmpty())
                m_listener.resetTakesEffect(std::exchange(m_resetUndo, {}));
            for (const Settled& lost : std::exchange(m_unheardSettled, {}))
                m_listener.recipientSettled(lost.group, lost.groupIndex, lost.recipient, lost.recipientIndex);
            m_listener.recipientSettled(cursor.group, cursor.groupIndex, recipient, cursor.recipientIndex);
        }
    }
    incSendingProgress();
    // The listener may have cancelled the run.
    if (!isRunPhase())
        return;
    lane.readyAt = std::max(answer == Answer::Lost ? lane.readyAt : 0ms, m_lastOutcome + m_delay);
    pump();
}

void MailSenderController::connectionFailed(Lane& lane, const SmtpOutcome& detail)
{
    if (detail.failsEveryConnection()) {
        sendingFailed(detail);
        return;
    }
    if (!isRunPhase())
        return;
    lane.transport.closeConnection();
    m_result.connectionFailure = detail;
    if (++lane.job.connectionFailures >= MessageAttempts) {
        // The connection failed on this message twice: the message is what the server cannot
        // take (a 421 at the end of its data, say), not the connection. Unless that keeps
        // happening, its recipient fails and the run goes on with the next over a new connection.
        // Should the server turn out to be down, the recipient gets back what it had before, or
        // the failure a refusal of one of its letters earlier in this run gave it.
        const RecipientPtr& recipient = lane.job.cursor.recipient;
        const bool refused = severalConnections() ? lane.job.pending == Recipient::StatusFailed
                                                  : recipient->status() == Recipient::StatusFailed;
        if (m_lost.size() >= MaxLostMessagesInARow) {
            sendingFailed(detail);
            return;
        }
        m_lost.append({recipient, refused ? Recipient::StatusFailed : lane.job.cursor.statusBefore});
        lane.readyAt = m_clock.now() + ConnectionRetryDelay;
        messageDelivered(lane, Answer::Lost, detail);
        return;
    }
    // With several connections one that keeps failing is retired; with one, the messages lost
    // in a row tell whether the server is down.
    if (severalConnections() && ++lane.failures >= ConnectionAttempts)
        lane.retired = true;
    else
        lane.readyAt = m_clock.now() + ConnectionRetryDelay;
    const bool anyLeft =
        std::any_of(m_lanes.begin(), m_lanes.begin() + m_connections, [](const auto& l) { return !l->retired; });
    if (!anyLeft) {
        sendingFailed(detail);
        return;
    }
    // The message goes again over a new connection (this one after its wait, or another), at
    // the head of the queue, in order.
    lane.delivering = false;
    const auto before = std::find_if(m_requeued.begin(), m_requeued.end(), [&](const Job& job) {
        return std::pair(job.cursor.groupIndex, job.cursor.recipientIndex) >
               std::pair(lane.job.cursor.groupIndex, lane.job.cursor.recipientIndex);
    });
    m_requeued.insert(before, lane.job);
    lane.job = Job();
    pump();
}

void MailSenderController::sendingFailed(const SmtpOutcome& detail)
{
    if (!isSending() || m_phase == Phase::Finishing)
        return;
    m_result.connectionFailed = true;
    m_result.connectionFailure = detail;
    m_result.aborted = false;
    m_result.failed = true;
    finalizeSending();
}

void MailSenderController::incSendingProgress()
{
    const int barBefore = m_progress;
    setProgress(m_index, m_count.total, 1);
    const std::chrono::milliseconds now = m_clock.now();
    // The counter follows the bar: it is told whenever the bar moves (with several connections
    // outcomes come in bursts), and at least once a second in between.
    if (now > m_lastUpdate || m_progress != barBefore) {
        const QString status = m_ratePaced ? tr("Delivering message [%1 of %2] at the rate limit (%3)")
                                                 .arg(m_index)
                                                 .arg(m_count.total)
                                                 .arg(m_rate.describe())
                                           : tr("Delivering message [%1 of %2]").arg(m_index).arg(m_count.total);
        m_listener.counterStatusChanged(status, m_index, m_count.total);
        m_lastUpdate = now + 1s;
    }
    m_listener.messageCompleted(m_index, m_count.total);
}

void MailSenderController::cancelPressed()
{
    if (m_phase == Phase::Idle)
        return;
    const SendingCallStack::Scope step;
    if (m_phase == Phase::Asking) {
        // Cancel while the question is out is its Cancel.
        answerOperation(SendingListener::Cancel);
        return;
    }
    m_listener.cancelEnabledChanged(false);
    // Counting and resetting walk the document in one go; a run that is over stays over.
    if (m_phase == Phase::Counting || m_phase == Phase::Resetting || m_phase == Phase::Finishing)
        return;
    setPrompt(tr("Aborting sending:"));
    m_result.aborted = true;
    finalizeSending();
}

void MailSenderController::stopForProblem(const QString& problem)
{
    if (!isRunPhase() && m_phase != Phase::Pausing)
        return;
    const SendingCallStack::Scope step;
    m_listener.cancelEnabledChanged(false);
    m_result.failed = true;
    m_result.problem = problem;
    finalizeSending();
}

void MailSenderController::finalizeSending()
{
    if (m_phase == Phase::Finishing)
        return;
    restoreUnfinishedRecipients();
    // A run that failed for its server, or whose reset never took effect, lost nothing for good.
    if (m_result.connectionFailed || !m_resetUndo.isEmpty())
        restoreLostMessages();
    m_unheardSettled.clear();
    undoReset();
    if (m_pumpTimer) {
        // A wait for the rate limit may be long; it must not wake a later run.
        m_clock.cancel(m_pumpTimer);
        m_timers.removeOne(m_pumpTimer);
        m_pumpTimer = 0;
    }
    m_phase = Phase::Finishing;
    setStatus(tr("Finalizing ..."));
    completeProgress();
    closeConnections();
    m_listener.cancelEnabledChanged(false);
    m_result.planned = m_count.total; // counted again below, as the document now stands
    calcCounts();
    if (m_count.sent == 0 && m_count.failed > 0)
        m_result.failed = true;
    m_listener.busyChanged(false);
    setStatus(m_result.failed ? tr("Failed") : m_result.aborted ? tr("Aborted") : tr("Finished"));

    m_result.counts = m_count;
    m_result.index = m_index;
    m_result.connections = m_connections;
    m_result.rateLimit = m_rate.isActive() ? m_rate.describe() : QString();
    m_result.seconds = m_firstHandOver >= 0ms && m_lastOutcome > m_firstHandOver
                           ? double((m_lastOutcome - m_firstHandOver).count()) / 1000.0
                           : 0.0;
    m_result.failures.clear();
    for (const GroupPtr& group : m_data.groups()) {
        if (!group->enabled())
            continue;
        for (const RecipientPtr& recipient : group->recipients()) {
            if (!recipient->enabled() || recipient->status() != Recipient::StatusFailed)
                continue;
            const auto refusal = m_lastRefusals.constFind(recipient.get());
            if (refusal != m_lastRefusals.cend())
                m_result.failures.append({group->name(), recipient->name(), recipient->address(), *refusal});
        }
    }
    m_lastRefusals.clear();
    schedule(m_summaryDelay, &MailSenderController::stopSending);
}

void MailSenderController::restoreUnfinishedRecipients()
{
    for (int i = 0; i < m_connections && i < int(m_lanes.size()); ++i) {
        const Lane& lane = *m_lanes[i];
        restoreUnfinished(lane.job,
                          !lane.delivering && lane.job.answered && lane.job.cursor.atLastLetter(m_data.letters()));
    }
    for (const Job& job : std::as_const(m_requeued))
        restoreUnfinished(job, false);
    m_requeued.clear();
}

void MailSenderController::restoreUnfinished(const Job& job, bool complete)
{
    const RecipientPtr& recipient = job.cursor.recipient;
    if (!recipient)
        return;
    if (!severalConnections()) {
        // A stop between two letters of one recipient, or with its message still out: its
        // status would claim it had them all.
        if (!complete && recipient->status() == Recipient::StatusSent)
            recipient->setStatus(job.cursor.statusBefore);
        return;
    }
    // Statuses wait for the last letter here; a refusal shows as it would with one connection,
    // a recipient who had only some of its letters stays as it was, so Continue gives it the rest.
    if (job.pending == Recipient::StatusFailed || (complete && job.pending == Recipient::StatusSent))
        recipient->setStatus(job.pending);
}

void MailSenderController::restoreLostMessages()
{
    // Nor do they count as messages that went out or were refused.
    m_index -= int(m_lost.size());
    m_result.refused -= int(m_lost.size());
    for (const LostMessage& lost : std::as_const(m_lost)) {
        if (lost.recipient->status() != Recipient::StatusFailed)
            continue;
        lost.recipient->setStatus(lost.statusBefore);
        if (lost.statusBefore != Recipient::StatusFailed)
            m_lastRefusals.remove(lost.recipient.get());
    }
    m_lost.clear();
}

void MailSenderController::closeConnections()
{
    for (int i = 0; i < m_connections && i < int(m_lanes.size()); ++i)
        m_lanes[i]->transport.closeConnection();
}

void MailSenderController::stopSending()
{
    if (m_phase != Phase::Finishing)
        return;
    m_listener.sendingComplete(m_result);
    m_phase = Phase::Idle;
    m_cursor = SendingCursor();
    for (const auto& lane : m_lanes)
        lane->reset();
    m_listener.recipientsChanged();
    m_listener.runEnded();
}

void MailSenderController::exitMailSender()
{
    m_phase = Phase::Idle;
    m_listener.runEnded();
}

void MailSenderController::resetSendingAttributes()
{
    if (m_phase != Phase::Idle)
        return;
    const SendingCallStack::Scope step;
    m_phase = Phase::Resetting;
    m_listener.runStarted(true);
    m_listener.busyChanged(true);
    setStatus(tr("Working ..."));
    m_listener.cancelEnabledChanged(false);
    setPrompt(tr("Preparing to send:"));
    resetCounts();
    m_listener.busyChanged(false);
    setStatus(tr("Done"));
    schedule(m_summaryDelay, &MailSenderController::exitMailSender);
}

void MailSenderController::setStatus(const QString& status)
{
    m_listener.statusChanged(status);
}

void MailSenderController::setPrompt(const QString& prompt)
{
    m_listener.promptChanged(prompt);
}

void MailSenderController::setProgress(double current, double total, int step)
{
    const double value = total > 0 ? current / total * 100.0 : 100.0;
    if (value >= 100 || value <= 0 || value >= m_progress + step) {
        const int percent = int(std::clamp(value, 0.0, 100.0));
        if (percent != m_progress) {
            m_progress = percent;
            m_listener.progressChanged(percent);
        }
    }
}

void MailSenderController::resetProgress(const QString& prompt)
{
    setPrompt(prompt);
    m_progress = 0;
    m_listener.progressChanged(0);
}

void MailSenderController::completeProgress()
{
    if (m_progress != 100) {
        m_progress = 100;
        m_listener.progressChanged(100);
    }
}

int MailSenderController::schedule(std::chrono::milliseconds delay, void (MailSenderController::*step)())
{
    auto id = std::make_shared<int>(0);
    *id = m_clock.schedule(delay, [this, step, id] {
        const SendingCallStack::Scope inStep;
        m_timers.removeOne(*id);
        if (*id == m_pumpTimer)
            m_pumpTimer = 0;
        (this->*step)();
    });
    m_timers.append(*id);
    return *id;
}

void MailSenderController::cancelTimers()
{
    for (int id : std::as_const(m_timers))
        m_clock.cancel(id);
    m_timers.clear();
}
