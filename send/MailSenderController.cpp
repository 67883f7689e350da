#include "send/MailSenderController.h"

#include "model/DataProvider.h"
#include "send/MessageTransport.h"
#include "send/SendingClock.h"
#include "send/SendingListener.h"
#include "send/SendingReset.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

MailSenderController::MailSenderController(DataProvider& data, MessageTransport& transport, SendingClock& clock,
                                           SendingListener& listener)
    : m_data(data), m_transport(transport), m_clock(clock), m_listener(listener)
{
    m_transport.setObserver(this);
}

MailSenderController::~MailSenderController()
{
    cancelTimers();
    m_transport.setObserver(nullptr);
    // Destroyed in the middle of a run (its window closed): the message under way is dropped
    // with the connection and the document is left as a cancelled run would leave it, without
    // telling a listener that may be going away too.
    if (m_phase == Phase::Waiting || m_phase == Phase::Delivering || m_phase == Phase::Pausing) {
        m_transport.closeConnection();
        restoreUnfinishedRecipient();
    }
}

void MailSenderController::setValuesForSpeed(int speed, bool throttlingEnabled, int throttlingUnits,
                                             int throttlingCount, int throttlingDelay)
{
    m_sliderValue = speed;
    m_throttleEnable = throttlingEnabled;
    m_throttleUnits = throttlingUnits;
    m_throttleCount = throttlingCount;
    m_throttleDelay = throttlingDelay;
}

SendingStartValues MailSenderController::startSheetValues() const
{
    return {m_sliderValue, m_throttleEnable, m_throttleUnits, m_throttleCount, m_throttleDelay};
}

void MailSenderController::setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary)
{
    m_firstMessageDelay = firstMessage;
    m_summaryDelay = summary;
}

void MailSenderController::startSending(const SendingStartValues& values)
{
    if (m_phase != Phase::Idle)
        return;
    m_sliderValue = values.sliderValue;
    // (maximum − value) / 10 seconds, in milliseconds.
    m_delay = std::chrono::milliseconds(std::lround(std::max(0.0, (SpeedMaximum - m_sliderValue) * 100.0)));
    m_throttleCount = values.throttleCount;
    m_throttleDelay = values.throttleDelay;
    m_throttleUnits = values.throttleUnits;
    m_throttleEnable = values.throttleEnable;
    if (m_throttleCount <= 0 || m_throttleDelay <= 0) {
        m_throttleCount = 1;
        m_throttleDelay = 1;
        m_throttleUnits = 0;
        m_throttleEnable = false;
    }
    m_runThrottleEnable = m_throttleEnable;
    m_runThrottleCount = m_throttleCount;
    m_runThrottlePause = m_throttleUnits == 1   ? std::chrono::minutes(m_throttleDelay)
                         : m_throttleUnits == 2 ? std::chrono::hours(m_throttleDelay)
                                                : std::chrono::seconds(m_throttleDelay);
    startSending1();
}

void MailSenderController::startSending1()
{
    m_phase = Phase::Counting;
    m_throttleIndex = m_errors = m_index = 0;
    m_pauseElapsed = 0s;
    m_cursor = SendingCursor();
    m_modifies = 1000;
    m_lastUpdate = 0ms;
    m_result = SendingRunResult();
    m_lastRefusals.clear();

    m_listener.runStarted(false);
    m_listener.cancelEnabledChanged(false);
    setPrompt(u"Preparing to send:"_s);
    m_listener.busyChanged(true);
    setStatus(u"Initializing ..."_s);

    calcCounts();
    if (m_count.haveSents && m_count.allSents) {
        resetCounts();
    } else if (m_count.haveSents) {
        const SendingListener::Operation answer = m_listener.askOperation();
        if (answer == SendingListener::Cancel) {
            m_result.aborted = true;
            exitMailSender();
            return;
        }
        if (answer == SendingListener::Anew)
            resetCounts();
    }
    if (m_count.total == 0) {
        m_listener.nothingToSend();
        exitMailSender();
        return;
    }
    m_phase = Phase::Waiting;
    m_listener.cancelEnabledChanged(true);
    setStatus(u"Connecting ..."_s);
    resetProgress(u"Sending messages:"_s);
    schedule(m_firstMessageDelay, &MailSenderController::loadNextMessage);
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
    resetProgress(u"Gathering information:"_s);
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

void MailSenderController::resetCounts()
{
    resetProgress(u"Resetting attributes:"_s);
    m_count = SendingReset::resetStatuses(m_data, [this](int done, int total) { setProgress(done, total, 10); }).counts;
    m_listener.recipientsChanged();
    completeProgress();
}

void MailSenderController::loadNextMessage()
{
    if (m_phase != Phase::Waiting)
        return;
    if (m_cursor.advance(m_data.groups(), m_data.letters())) {
        if (m_runThrottleEnable && m_throttleIndex >= m_runThrottleCount) {
            m_phase = Phase::Pausing;
            m_throttleIndex = 0;
            setStatus(u"Paused for throttling [%1%]"_s.arg(0));
            m_transport.closeConnection();
            schedule(1s, &MailSenderController::throttlingTimer);
        } else {
            performLoadNextMessage();
        }
        return;
    }
    setStatus(u"Delivering message [%1 of %2]"_s.arg(m_count.total).arg(m_count.total));
    finalizeSending();
}

void MailSenderController::performLoadNextMessage()
{
    if (m_phase != Phase::Waiting && m_phase != Phase::Pausing)
        return;
    m_phase = Phase::Delivering;
    m_transport.deliver(*m_cursor.group, *m_cursor.recipient, *m_cursor.letter);
    if (m_runThrottleEnable)
        ++m_throttleIndex;
    announceNextMessage();
}

void MailSenderController::announceNextMessage()
{
    // Only when the next message follows without a wait: one built before a delay or a
    // throttling pause would carry a stale Date.
    if (m_phase != Phase::Delivering || m_delay > 0ms || (m_runThrottleEnable && m_throttleIndex >= m_runThrottleCount))
        return;
    SendingCursor next = m_cursor;
    if (next.advance(m_data.groups(), m_data.letters()))
        m_transport.expectNext(next.group, next.recipient, next.letter);
}

void MailSenderController::throttlingTimer()
{
    if (m_phase != Phase::Pausing)
        return;
    m_pauseElapsed += 1s;
    const double share = double(m_pauseElapsed.count()) / double(m_runThrottlePause.count());
    const int percent = std::min(100, int(std::lround(100.0 * share)));
    setStatus(u"Paused for throttling [%1%]"_s.arg(percent));
    if (m_pauseElapsed >= m_runThrottlePause) {
        m_pauseElapsed = 0s;
        performLoadNextMessage();
    } else {
        schedule(1s, &MailSenderController::throttlingTimer);
    }
}

void MailSenderController::deliveryFinished(const DeliveryOutcome& outcome)
{
    switch (outcome.kind) {
    case DeliveryOutcome::Kind::Delivered:
        messageDelivered(true, outcome.detail);
        break;
    case DeliveryOutcome::Kind::Refused:
        messageDelivered(false, outcome.detail);
        break;
    case DeliveryOutcome::Kind::ConnectionFailed:
        sendingFailed(outcome.detail);
        break;
    }
}

void MailSenderController::messageDelivered(bool delivered, const SmtpOutcome& detail)
{
    if (m_phase != Phase::Delivering)
        return;
    m_phase = Phase::Waiting;
    const RecipientPtr recipient = m_cursor.recipient;
    if (delivered) {
        recipient->setStatus(Recipient::StatusSent);
        m_errors = 0;
    } else {
        recipient->setStatus(Recipient::StatusFailed);
        m_lastRefusals.insert(recipient.get(), detail);
        if (++m_errors > MaxConsecutiveErrors) {
            // A server that refuses everything: the run ends as failed, like a lost connection.
            m_result.connectionFailure = detail;
            m_result.failed = true;
            finalizeSending();
            return;
        }
    }
    if (m_modifies <= 10) {
        ++m_modifies;
    } else {
        m_data.modifyRecipient(recipient, m_cursor.group, m_cursor.recipientIndex);
        m_modifies = 0;
    }
    if (m_cursor.atLastLetter(m_data.letters())) {
        if (recipient->status() == Recipient::StatusSent)
            m_lastRefusals.remove(recipient.get());
        m_listener.recipientSettled(m_cursor.group, m_cursor.groupIndex, recipient, m_cursor.recipientIndex);
    }
    incSendingProgress();
    // The listener may have cancelled the run.
    if (m_phase != Phase::Waiting)
        return;
    if (m_delay > 0ms)
        schedule(m_delay, &MailSenderController::loadNextMessage);
    else
        loadNextMessage();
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
    ++m_index;
    setProgress(m_index, m_count.total, 1);
    const std::chrono::milliseconds now = m_clock.now();
    if (now > m_lastUpdate) {
        setStatus(u"Delivering message [%1 of %2]"_s.arg(m_index).arg(m_count.total));
        m_lastUpdate = now + 1s;
    }
    m_listener.messageCompleted(m_index, m_count.total);
}

void MailSenderController::cancelPressed()
{
    if (m_phase == Phase::Idle)
        return;
    m_listener.cancelEnabledChanged(false);
    // Counting and resetting walk the document in one go; a run that is over stays over.
    if (m_phase == Phase::Counting || m_phase == Phase::Resetting || m_phase == Phase::Finishing)
        return;
    setPrompt(u"Aborting sending:"_s);
    m_result.aborted = true;
    finalizeSending();
}

void MailSenderController::finalizeSending()
{
    if (m_phase == Phase::Finishing)
        return;
    restoreUnfinishedRecipient();
    m_phase = Phase::Finishing;
    setStatus(u"Finalizing ..."_s);
    completeProgress();
    m_transport.closeConnection();
    m_listener.cancelEnabledChanged(false);
    calcCounts();
    if (m_count.sent == 0 && m_count.failed > 0)
        m_result.failed = true;
    m_listener.busyChanged(false);
    setStatus(m_result.failed ? u"Failed"_s : m_result.aborted ? u"Aborted"_s : u"Finished"_s);

    m_result.counts = m_count;
    m_result.index = m_index;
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

void MailSenderController::restoreUnfinishedRecipient()
{
    // A stop between two letters of one recipient, or with its message still out: its status
    // would claim it had them all.
    const bool unfinished =
        m_cursor.recipient && !(m_phase == Phase::Waiting && m_cursor.atLastLetter(m_data.letters()));
    if (unfinished && m_cursor.recipient->status() == Recipient::StatusSent)
        m_cursor.recipient->setStatus(m_cursor.statusBefore);
}

void MailSenderController::stopSending()
{
    if (m_phase != Phase::Finishing)
        return;
    m_listener.sendingComplete(m_result);
    m_phase = Phase::Idle;
    m_cursor = SendingCursor();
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
    m_phase = Phase::Resetting;
    m_listener.runStarted(true);
    m_listener.busyChanged(true);
    setStatus(u"Working ..."_s);
    m_listener.cancelEnabledChanged(false);
    setPrompt(u"Preparing to send:"_s);
    resetCounts();
    m_listener.busyChanged(false);
    setStatus(u"Done"_s);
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

void MailSenderController::schedule(std::chrono::milliseconds delay, void (MailSenderController::*step)())
{
    auto id = std::make_shared<int>(0);
    *id = m_clock.schedule(delay, [this, step, id] {
        m_timers.removeOne(*id);
        (this->*step)();
    });
    m_timers.append(*id);
}

void MailSenderController::cancelTimers()
{
    for (int id : std::as_const(m_timers))
        m_clock.cancel(id);
    m_timers.clear();
}
