#pragma once

#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"
#include "send/SMTPSenderDelegate.h"
#include "send/SendingCounts.h"
#include "send/SendingRunResult.h"

#include <QHash>

class DataProvider;
class MessageTransport;
class SendingClock;
class SendingListener;

// Start values of one run, as the start sheet (or the command line) confirms them.
struct SendingStartValues
{
    double sliderValue = 0;
    bool throttleEnable = false;
    int throttleUnits = 0; // 0 seconds, 1 minutes, 2 hours
    int throttleCount = 1;
    int throttleDelay = 1;
};

// The sending engine: sends every enabled letter to every enabled recipient of every enabled
// group, one message at a time, with an optional delay between messages and a pause with the
// connection closed after every N messages. It keeps each recipient's status, counts, reports
// progress and the summary to its listener and opens no window. A run is asynchronous: it is
// driven by the clock's timers and the transport's outcomes and ends with runEnded().
// Main thread only.
class MailSenderController : public SMTPSenderDelegate
{
public:
    // The speed slider's range: the delay between messages is (maximum − value) / 10 seconds.
    static constexpr int SpeedMinimum = 0;
    static constexpr int SpeedMaximum = 100;
    // Refused messages in a row that end a run as failed.
    static constexpr int MaxConsecutiveErrors = 32;

    MailSenderController(DataProvider& data, MessageTransport& transport, SendingClock& clock,
                         SendingListener& listener);
    ~MailSenderController() override;

    // The defaults the next start sheet shows (from the options).
    void setValuesForSpeed(int speed, bool throttlingEnabled, int throttlingUnits, int throttlingCount,
                           int throttlingDelay);
    SendingStartValues startSheetValues() const;

    // The start sheet was confirmed: takes over its values and starts the run. Returns at once;
    // the listener hears runEnded() when the run is over.
    void startSending(const SendingStartValues& values);
    // Resets every status to not sent (the Reset command).
    void resetSendingAttributes();
    // The Cancel button of the progress window.
    void cancelPressed();

    // Waits for these before the first message and before the summary (1 s each by default);
    // the benchmark and tests may shorten them.
    void setStepDelays(int firstMessageMs, int summaryMs);

    bool isSending() const { return m_isSending; }
    bool isAttributeMode() const { return m_isAttributeMode; }
    const SendingCounts& counts() const { return m_count; }
    double delaySeconds() const { return m_delay; }
    bool throttlingEnabled() const { return m_runThrottleEnable; }
    int throttlingCount() const { return m_runThrottleCount; }
    int throttlingDelaySeconds() const { return m_runThrottleDelay; }
    // The outcome of the last run (valid once sendingComplete was heard).
    const SendingRunResult& result() const { return m_result; }

    // SMTPSenderDelegate
    void messageDelivered(const QString& status, const SmtpOutcome& detail) override;
    void sendingFailed(const SmtpOutcome& detail) override;

private:
    void startSending1();
    bool calcCounts();
    void resetCounts();
    int totalRecipientsToProcess() const;
    bool nextGroup();
    bool nextRecipient();
    bool nextLetter();
    bool nextRecipientFromGroups();
    bool nextData();
    // Tells the transport which message follows the current one when it will go out at once.
    void announceNextMessage();
    void loadNextMessage();
    void performLoadNextMessage();
    void throttlingTimer();
    void incSendingProgress();
    void finalizeSending();
    void stopSending();
    void exitMailSender();
    void restoreUnfinishedRecipient();
    bool isLastLetter() const;

    void setStatus(const QString& status);
    void setPrompt(const QString& prompt);
    void setProgress(double current, double total, int step);
    void resetProgress(const QString& prompt);
    void completeProgress();
    void schedule(int milliseconds, void (MailSenderController::*step)());
    void cancelTimers();

    DataProvider& m_data;
    MessageTransport& m_transport;
    SendingClock& m_clock;
    SendingListener& m_listener;

    SendingCounts m_count;
    SendingRunResult m_result;
    QHash<const Recipient*, SmtpOutcome> m_lastRefusals;

    qint64 m_lastUpdate = 0;
    int m_groupIx = -1;
    int m_recipientIx = -1;
    int m_letterIx = -1;
    GroupPtr m_group;
    RecipientPtr m_recipient;
    LetterPtr m_letter;
    // The current recipient's status before its first letter of this run, and whether the
    // outcome of its last letter has come; a run that stops in the middle of a recipient's
    // letters puts that status back, so that Continue gives it the letters it has not had.
    char m_statusBefore = Recipient::StatusNotSent;
    bool m_recipientFinished = true;
    bool m_messageInFlight = false;
    int m_index = 0;
    int m_modifies = 1000;
    int m_errors = 0;

    double m_sliderValue = 0;
    bool m_throttleEnable = false;
    int m_throttleUnits = 0;
    int m_throttleCount = 0;
    int m_throttleDelay = 0;
    // The run-wide settings taken from the start sheet.
    double m_delay = 0;
    bool m_runThrottleEnable = false;
    int m_runThrottleCount = 0;
    int m_runThrottleDelay = 0;
    int m_throttleIndex = 0;
    int m_throttleDelayIndex = 0;

    bool m_isAttributeMode = false;
    bool m_isSending = false;
    bool m_isAborting = false;
    bool m_isError = false;
    bool m_isEOF = false;
    bool m_isFinalizing = false;
    bool m_inReset = false;

    int m_progress = 0;
    int m_firstMessageDelayMs = 1000;
    int m_summaryDelayMs = 1000;
    QList<int> m_timers;
};
