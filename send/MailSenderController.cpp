#include "send/MailSenderController.h"

#include "model/DataProvider.h"
#include "send/MessageTransport.h"
#include "send/SendingClock.h"
#include "send/SendingListener.h"

#include <cmath>

using namespace Qt::StringLiterals;

MailSenderController::MailSenderController(DataProvider& data, MessageTransport& transport, SendingClock& clock,
                                           SendingListener& listener)
    : m_data(data), m_transport(transport), m_clock(clock), m_listener(listener)
{
    m_transport.setDelegate(this);
}

MailSenderController::~MailSenderController()
{
    cancelTimers();
    m_transport.setDelegate(nullptr);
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

void MailSenderController::setStepDelays(int firstMessageMs, int summaryMs)
{
    m_firstMessageDelayMs = firstMessageMs;
    m_summaryDelayMs = summaryMs;
}

void MailSenderController::startSending(const SendingStartValues& values)
{
    if (m_isSending)
        return;
    m_sliderValue = values.sliderValue;
    m_delay = std::max(0.0, (SpeedMaximum - m_sliderValue) / 10.0);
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
    m_runThrottleDelay = m_throttleDelay * (m_throttleUnits == 1 ? 60 : m_throttleUnits == 2 ? 3600 : 1);
    startSending1();
}

void MailSenderController::startSending1()
{
    m_isEOF = m_isAttributeMode = m_isAborting = m_isError = m_isFinalizing = false;
    m_isSending = true;
    m_throttleIndex = m_throttleDelayIndex = m_errors = m_index = 0;
    m_groupIx = m_recipientIx = m_letterIx = -1;
    m_modifies = 1000;
    m_group.reset();
    m_recipient.reset();
    m_letter.reset();
    m_recipientFinished = true;
    m_messageInFlight = false;
    m_lastUpdate = 0;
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
    m_listener.cancelEnabledChanged(true);
    setStatus(u"Connecting ..."_s);
    resetProgress(u"Sending messages:"_s);
    schedule(m_firstMessageDelayMs, &MailSenderController::loadNextMessage);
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
    m_inReset = true;
    resetProgress(u"Resetting attributes:"_s);
    m_count.failed = m_count.sent = 0;
    m_count.unsent = m_count.count;
    m_count.total = m_count.count * m_count.messages;
    const int bar = totalRecipientsToProcess();
    int done = 0;
    bool changed = false;
    for (const GroupPtr& group : m_data.groups()) {
        if (!group->enabled()) {
            done += int(group->recipients().size());
            setProgress(done, bar, 10);
            continue;
        }
        for (const RecipientPtr& recipient : group->recipients()) {
            if (recipient->enabled() &&
                (recipient->status() == Recipient::StatusFailed || recipient->status() == Recipient::StatusSent)) {
                recipient->setStatus(Recipient::StatusNotSent);
                if (!changed) {
                    changed = true;
                    m_data.setToModified();
                }
            }
            setProgress(++done, bar, 10);
        }
    }
    m_count.allSents = m_count.haveSents = false;
    m_listener.recipientsChanged();
    completeProgress();
    m_inReset = false;
}

bool MailSenderController::nextGroup()
{
    m_group.reset();
    const QList<GroupPtr>& groups = m_data.groups();
    while (++m_groupIx < groups.size()) {
        if (groups.at(m_groupIx)->enabled()) {
            m_group = groups.at(m_groupIx);
            m_recipientIx = -1;
            return true;
        }
    }
    m_groupIx = -1;
    return false;
}

bool MailSenderController::nextRecipient()
{
    m_recipient.reset();
    if (!m_group)
        return false;
    const RecipientList& recipients = m_group->recipients();
    while (++m_recipientIx < recipients.size()) {
        const RecipientPtr& recipient = recipients.at(m_recipientIx);
        if (recipient->enabled() && recipient->status() != Recipient::StatusSent) {
            m_recipient = recipient;
            m_statusBefore = recipient->status();
            m_recipientFinished = false;
            return true;
        }
    }
    m_recipientIx = -1;
    return false;
}

bool MailSenderController::nextLetter()
{
    m_letter.reset();
    const QList<LetterPtr>& letters = m_data.letters();
    while (++m_letterIx < letters.size()) {
        if (letters.at(m_letterIx)->enabled()) {
            m_letter = letters.at(m_letterIx);
            return true;
        }
    }
    m_letterIx = -1;
    return false;
}

bool MailSenderController::nextRecipientFromGroups()
{
    if (!m_group)
        nextGroup();
    while (m_group && !nextRecipient())
        nextGroup();
    return m_group != nullptr;
}

bool MailSenderController::nextData()
{
    if (!m_recipient) {
        nextRecipientFromGroups();
        m_letterIx = -1;
        if (m_recipient)
            nextLetter();
    } else if (!nextLetter()) {
        nextRecipientFromGroups();
        if (m_recipient)
            nextLetter();
    }
    return m_group && m_recipient && m_letter;
}

bool MailSenderController::isLastLetter() const
{
    const QList<LetterPtr>& letters = m_data.letters();
    for (qsizetype i = m_letterIx + 1; i < letters.size(); ++i) {
        if (letters.at(i)->enabled())
            return false;
    }
    return true;
}

void MailSenderController::loadNextMessage()
{
    if (m_isAborting || !m_isSending)
        return;
    if (!m_isEOF && nextData()) {
        if (m_runThrottleEnable && m_throttleIndex >= m_runThrottleCount) {
            m_throttleIndex = 0;
            setStatus(u"Paused for throttling [%1%]"_s.arg(0));
            m_transport.closeConnection();
            schedule(1000, &MailSenderController::throttlingTimer);
        } else {
            performLoadNextMessage();
        }
        return;
    }
    m_isEOF = true;
    setStatus(u"Delivering message [%1 of %2]"_s.arg(m_count.total).arg(m_count.total));
    finalizeSending();
}

void MailSenderController::performLoadNextMessage()
{
    if (m_isAborting || !m_isSending)
        return;
    m_messageInFlight = true;
    m_transport.deliver(*m_group, *m_recipient, *m_letter);
    if (m_runThrottleEnable)
        ++m_throttleIndex;
    announceNextMessage();
}

void MailSenderController::announceNextMessage()
{
    // Only when the next message follows without a wait: one built before a delay or a
    // throttling pause would carry a stale Date.
    if (!m_isSending || m_isAborting || !m_messageInFlight || m_delay > 0 ||
        (m_runThrottleEnable && m_throttleIndex >= m_runThrottleCount))
        return;
    // The walk to the next message is the one nextData does; run it and put everything back.
    const GroupPtr group = m_group;
    const RecipientPtr recipient = m_recipient;
    const LetterPtr letter = m_letter;
    const int groupIx = m_groupIx;
    const int recipientIx = m_recipientIx;
    const int letterIx = m_letterIx;
    const char statusBefore = m_statusBefore;
    const bool recipientFinished = m_recipientFinished;
    if (nextData())
        m_transport.expectNext(m_group, m_recipient, m_letter);
    m_group = group;
    m_recipient = recipient;
    m_letter = letter;
    m_groupIx = groupIx;
    m_recipientIx = recipientIx;
    m_letterIx = letterIx;
    m_statusBefore = statusBefore;
    m_recipientFinished = recipientFinished;
}

void MailSenderController::throttlingTimer()
{
    if (m_isAborting || !m_isSending)
        return;
    ++m_throttleDelayIndex;
    const int percent = std::min(100, int(std::lround(100.0 * m_throttleDelayIndex / m_runThrottleDelay)));
    setStatus(u"Paused for throttling [%1%]"_s.arg(percent));
    if (m_throttleDelayIndex >= m_runThrottleDelay) {
        m_throttleDelayIndex = 0;
        performLoadNextMessage();
    } else {
        schedule(1000, &MailSenderController::throttlingTimer);
    }
}

void MailSenderController::messageDelivered(const QString& status, const SmtpOutcome& detail)
{
    if (!m_messageInFlight || !m_isSending || m_isFinalizing)
        return;
    m_messageInFlight = false;
    const bool delivered = !status.isNull();
    if (delivered) {
        m_recipient->setStatus(Recipient::StatusSent);
        m_errors = 0;
    } else if (!m_isAborting) {
        m_recipient->setStatus(Recipient::StatusFailed);
        m_lastRefusals.insert(m_recipient.get(), detail);
        if (++m_errors > MaxConsecutiveErrors) {
            // A server that refuses everything: the run ends as failed, like a lost connection.
            m_result.connectionFailure = detail;
            m_isAborting = false;
            m_isError = true;
            finalizeSending();
            return;
        }
    }
    if (!m_isAborting) {
        if (m_modifies <= 10) {
            ++m_modifies;
        } else {
            m_data.modifyRecipient(m_recipient, m_group, m_recipientIx);
            m_modifies = 0;
        }
        if (isLastLetter()) {
            m_recipientFinished = true;
            if (m_recipient->status() == Recipient::StatusSent)
                m_lastRefusals.remove(m_recipient.get());
            m_listener.recipientSettled(m_group, m_groupIx, m_recipient, m_recipientIx);
        }
    }
    incSendingProgress();
    if (!m_isSending || m_isAborting || m_isError)
        return;
    if (m_delay > 0)
        schedule(int(std::lround(m_delay * 1000)), &MailSenderController::loadNextMessage);
    else
        loadNextMessage();
}

void MailSenderController::sendingFailed(const SmtpOutcome& detail)
{
    if (!m_isSending || m_isFinalizing)
        return;
    m_messageInFlight = false;
    m_result.connectionFailed = true;
    m_result.connectionFailure = detail;
    m_isAborting = false;
    m_isError = true;
    finalizeSending();
}

void MailSenderController::incSendingProgress()
{
    ++m_index;
    setProgress(m_index, m_count.total, 1);
    const qint64 now = m_clock.nowMs();
    if (now > m_lastUpdate) {
        setStatus(u"Delivering message [%1 of %2]"_s.arg(m_index).arg(m_count.total));
        m_lastUpdate = now + 1000;
    }
    m_listener.messageCompleted(m_index, m_count.total);
}

void MailSenderController::cancelPressed()
{
    if (!m_isSending && !m_isAttributeMode)
        return;
    m_listener.cancelEnabledChanged(false);
    if (m_inReset || m_isAttributeMode || m_isFinalizing)
        return;
    setPrompt(u"Aborting sending:"_s);
    m_isAborting = true;
    m_isEOF = true;
    finalizeSending();
}

void MailSenderController::restoreUnfinishedRecipient()
{
    // A stop between two letters of one recipient: its status would claim it had them all.
    if (m_recipient && !m_recipientFinished && m_recipient->status() == Recipient::StatusSent)
        m_recipient->setStatus(m_statusBefore);
    m_recipientFinished = true;
}

void MailSenderController::finalizeSending()
{
    if (m_isFinalizing)
        return;
    m_isFinalizing = true;
    m_messageInFlight = false;
    setStatus(u"Finalizing ..."_s);
    completeProgress();
    m_transport.closeConnection();
    m_listener.cancelEnabledChanged(false);
    restoreUnfinishedRecipient();
    calcCounts();
    if (m_count.sent == 0 && m_count.failed > 0)
        m_isError = true;
    m_listener.busyChanged(false);
    setStatus(m_isError ? u"Failed"_s : m_isAborting ? u"Aborted"_s : u"Finished"_s);

    m_result.counts = m_count;
    m_result.index = m_index;
    m_result.aborted = m_isAborting;
    m_result.failed = m_isError;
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
    schedule(m_summaryDelayMs, &MailSenderController::stopSending);
}

void MailSenderController::stopSending()
{
    if (!m_isSending)
        return;
    m_listener.sendingComplete(m_result);
    m_isSending = false;
    m_isFinalizing = false;
    m_group.reset();
    m_recipient.reset();
    m_letter.reset();
    m_listener.recipientsChanged();
    m_listener.runEnded();
}

void MailSenderController::exitMailSender()
{
    m_isAborting = true;
    m_isSending = false;
    m_isAttributeMode = false;
    m_listener.runEnded();
}

void MailSenderController::resetSendingAttributes()
{
    if (m_isSending || m_isAttributeMode)
        return;
    m_isAttributeMode = true;
    m_listener.runStarted(true);
    m_listener.busyChanged(true);
    setStatus(u"Working ..."_s);
    m_listener.cancelEnabledChanged(false);
    setPrompt(u"Preparing to send:"_s);
    resetCounts();
    m_listener.busyChanged(false);
    setStatus(u"Done"_s);
    schedule(m_summaryDelayMs, &MailSenderController::exitMailSender);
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

void MailSenderController::schedule(int milliseconds, void (MailSenderController::*step)())
{
    auto id = std::make_shared<int>(0);
    *id = m_clock.schedule(milliseconds, [this, step, id] {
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
