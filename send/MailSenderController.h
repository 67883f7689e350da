#pragma once

#include "send/DeliveryObserver.h"
#include "send/SendingCounts.h"
#include "send/SendingCursor.h"
#include "send/SendingRunResult.h"

#include <QHash>

#include <chrono>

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
class MailSenderController : private DeliveryObserver
{
public:
    // Where the engine stands. A run goes Counting → (Waiting ⇄ Delivering, Pausing)* →
    // Finishing → Idle; a reset goes Resetting → Idle.
    enum class Phase {
        Idle,
        Counting,   // counting, the Continue/Anew question and resetting the counts before a run
        Waiting,    // for the next step: the first message, the delay after an outcome
        Delivering, // a message is with the transport, its outcome awaited
        Pausing,    // throttling: the connection closed, the next message chosen
        Finishing,  // the run is over, the summary follows
        Resetting,  // the Reset command
    };

    // The speed slider's range: the delay between messages is (maximum − value) / 10 seconds.
    static constexpr int SpeedMinimum = 0;
    static constexpr int SpeedMaximum = 100;
    // Refused messages in a row that end a run as failed.
    static constexpr int MaxConsecutiveErrors = 32;

    MailSenderController(DataProvider& data, MessageTransport& transport, SendingClock& clock,
                         SendingListener& listener);
    // Destroying the engine in the middle of a run drops it like Cancel, without a word to the
    // listener.
    ~MailSenderController() override;

    // The defaults the next start sheet shows (from the options).
    void setValuesForSpeed(int speed, bool throttlingEnabled, int throttlingUnits, int throttlingCount,
                           int throttlingDelay);
    SendingStartValues startSheetValues() const;

    // The start sheet was confirmed: takes over its values and starts the run. Returns at once;
    // the listener hears runEnded() when the run is over. Nothing happens unless idle.
    void startSending(const SendingStartValues& values);
    // Resets every status to not sent (the Reset command). Nothing happens unless idle.
    void resetSendingAttributes();
    // The Cancel button of the progress window.
    void cancelPressed();

    // Waits before the first message and before the summary (1 s each by default); the
    // benchmark and tests may shorten them.
    void setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary);

    Phase phase() const { return m_phase; }
    // A run is under way, from counting to the summary.
    bool isSending() const { return m_phase != Phase::Idle && m_phase != Phase::Resetting; }
    bool isAttributeMode() const { return m_phase == Phase::Resetting; }
    const SendingCounts& counts() const { return m_count; }
    std::chrono::milliseconds delay() const { return m_delay; }
    bool throttlingEnabled() const { return m_runThrottleEnable; }
    int throttlingCount() const { return m_runThrottleCount; }
    std::chrono::seconds throttlingPause() const { return m_runThrottlePause; }
    // The outcome of the last run (valid once sendingComplete was heard).
    const SendingRunResult& result() const { return m_result; }

private:
    // DeliveryObserver
    void deliveryFinished(const DeliveryOutcome& outcome) override;

    void startSending1();
    bool calcCounts();
    void resetCounts();
    int totalRecipientsToProcess() const;
    // Tells the transport which message follows the current one when it will go out at once.
    void announceNextMessage();
    void loadNextMessage();
    void performLoadNextMessage();
    void throttlingTimer();
    void messageDelivered(bool delivered, const SmtpOutcome& detail);
    void sendingFailed(const SmtpOutcome& detail);
    void incSendingProgress();
    void finalizeSending();
    void restoreUnfinishedRecipient();
    void stopSending();
    void exitMailSender();

    void setStatus(const QString& status);
    void setPrompt(const QString& prompt);
    void setProgress(double current, double total, int step);
    void resetProgress(const QString& prompt);
    void completeProgress();
    void schedule(std::chrono::milliseconds delay, void (MailSenderController::*step)());
    void cancelTimers();

    DataProvider& m_data;
    MessageTransport& m_transport;
    SendingClock& m_clock;
    SendingListener& m_listener;

    Phase m_phase = Phase::Idle;
    SendingCursor m_cursor;
    SendingCounts m_count;
    SendingRunResult m_result;
    QHash<const Recipient*, SmtpOutcome> m_lastRefusals;

    // Earliest time at which the progress status text may change again.
    std::chrono::milliseconds m_lastUpdate{0};
    int m_index = 0;
    int m_modifies = 1000;
    int m_errors = 0;

    // The start sheet's values, kept for the next start.
    double m_sliderValue = 0;
    bool m_throttleEnable = false;
    int m_throttleUnits = 0;
    int m_throttleCount = 0;
    int m_throttleDelay = 0;
    // The run-wide settings taken from the start sheet.
    std::chrono::milliseconds m_delay{0};
    bool m_runThrottleEnable = false;
    int m_runThrottleCount = 0;
    std::chrono::seconds m_runThrottlePause{0};
    int m_throttleIndex = 0; // messages handed over since the last pause
    std::chrono::seconds m_pauseElapsed{0};

    int m_progress = 0;
    std::chrono::milliseconds m_firstMessageDelay{1000};
    std::chrono::milliseconds m_summaryDelay{1000};
    QList<int> m_timers;
};
