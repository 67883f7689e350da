#pragma once

#include "send/DeliveryObserver.h"
#include "send/SendingCounts.h"
#include "send/SendingCursor.h"
#include "send/SendingListener.h"
#include "send/SendingPace.h"
#include "send/SendingRateLimit.h"
#include "send/SendingReset.h"
#include "send/SendingRunResult.h"

#include <QCoreApplication>
#include <QHash>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class DataProvider;
class MessageTransport;
class SendingClock;

// The sending engine: sends every enabled letter to every enabled recipient of every enabled
// group, one message at a time, with an optional delay between messages and a pause with the
// connection closed after every N messages. It keeps each recipient's status, counts, reports
// progress and the summary to its listener and opens no window. A run is asynchronous: it is
// driven by the clock's timers and the transports' outcomes and ends with runEnded().
//
// A run may use several connections (one transport each). They take recipients from one queue
// in the usual order, each recipient with all its letters over one connection; delay, rate
// limit, throttling pauses and the refusals-in-a-row rule count for the run as a whole. With
// several connections a recipient's status is written when its last letter is answered, so that
// a save in the middle of the run never shows a recipient as sent who still waits for letters.
// A connection that fails hands its message back to the queue and is tried once more; one that
// fails twice in a row is retired, and the run fails only when no connection is left.
// A message on which the connection fails (dropped, 421) goes again once, over a new connection;
// when that fails too the message is to blame, its recipient is marked failed with the reason
// and the run goes on. Only when messages are lost that way several in a row, with nothing the
// server accepted or refused between them, is the server to blame: the run fails and those
// recipients get back the status they had, so that Continue sends them.
//
// The reset before a run (Anew, or every recipient sent) takes effect with the run's first
// settled recipient (the listener hears resetTakesEffect() just before); a run that ends before
// that, however it ends (a refused login, a server that is not there, Cancel, nothing to send),
// has sent nobody anew and puts back every status the reset changed.
// When some recipients were sent already the engine asks its listener (operationRequested) and
// waits in the Asking phase until answerOperation() brings the answer; nothing in the engine
// waits for a person inside a call.
// Main thread only.
class MailSenderController
{
    Q_DECLARE_TR_FUNCTIONS(MailSenderController)

public:
    // Where the engine stands. A run goes Counting → (Asking) → (Waiting ⇄ Delivering, Pausing)*
    // → Finishing → Idle; a reset goes Resetting → Idle.
    enum class Phase {
        Idle,
        Counting,   // counting and resetting the counts before a run
        Asking,     // the Continue/Anew question is out; answerOperation() goes on
        Waiting,    // for the next step: the first message, the delay after an outcome
        Delivering, // a message is with the transport, its outcome awaited
        Pausing,    // throttling: the connection closed, the next message chosen
        Finishing,  // the run is over, the summary follows
        Resetting,  // the Reset command
    };

    // Messages refused by the server in a row that end a run as failed (refusals made before
    // the server saw the message, without a reply, are not counted).
    static constexpr int MaxConsecutiveErrors = 32;
    static constexpr int MaxConnections = 16;
    // With several connections: failures in a row after which a connection is retired, and the
    // wait before it is tried again.
    static constexpr int ConnectionAttempts = 2;
    static constexpr std::chrono::milliseconds ConnectionRetryDelay{1000};
    // Connection failures for one message before it is given up (its recipient failed), and the
    // messages given up in a row that end the run as failed (the server, not the messages).
    static constexpr int MessageAttempts = 2;
    static constexpr int MaxLostMessagesInARow = 2;

    MailSenderController(DataProvider& data, MessageTransport& transport, SendingClock& clock,
                         SendingListener& listener);
    // One transport per connection; a run uses as many as its start values ask for, at most
    // these. The transports must outlive the engine.
    MailSenderController(DataProvider& data, const QList<MessageTransport*>& transports, SendingClock& clock,
                         SendingListener& listener);
    // Destroying the engine in the middle of a run drops it like Cancel, without a word to the
    // listener.
    ~MailSenderController();

    // Starts a run at this pace. Returns at once; the listener hears runEnded() when the run is
    // over. Nothing happens unless idle.
    void startSending(const SendingPace& pace);
    // The answer to operationRequested(): the run goes on (Continue, Anew) or ends (Cancel).
    // Nothing happens unless the question is out. Heard within operationRequested() itself, the
    // run goes on once that call has returned.
    void answerOperation(SendingListener::Operation answer);
    // Resets every status to not sent (the Reset command). Nothing happens unless idle.
    void resetSendingAttributes();
    // The Cancel button of the progress window.
    void cancelPressed();
    // Ends the run at once as failed, for a problem around it (a journal or a document that
    // cannot be written), which the summary carries; the user did nothing.
    void stopForProblem(const QString& problem);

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
    // The connections of the current (or last) run and its rate limit.
    int connections() const { return m_connections; }
    const SendingRateLimit& rateLimit() const { return m_rate; }
    // The outcome of the last run (valid once sendingComplete was heard).
    const SendingRunResult& result() const { return m_result; }

private:
    class Lane;
    // One recipient on its way: where it stands (the letter to send next or under way) and,
    // with several connections, the status its letters earned so far.
    struct Job
    {
        SendingCursor cursor;
        char pending = 0;           // 'S' or 'F' of its last answered letter; 0: none yet
        bool answered = false;      // the cursor's letter was answered
        int connectionFailures = 0; // for the cursor's letter
    };
    // What the server (or the connection) made of a message.
    enum class Answer { Delivered, Refused, Lost };
    // A recipient failed for a lost message, with the status it had before (or its refusal).
    struct LostMessage
    {
        RecipientPtr recipient;
        char statusBefore = 0;
    };
    enum class JobSource { None, Lane, Requeued, Queue };

    void deliveryFinished(Lane& lane, const DeliveryOutcome& outcome);

    void startSending1();
    // What follows the Continue/Anew answer (or no question): the run begins.
    void beginRun(SendingListener::Operation answer);
    bool calcCounts();
    // undo: where the statuses changed go, for a reset before a run; null for the Reset command.
    void resetCounts(QList<SendingReset::Change>* undo = nullptr);
    // Puts back the statuses of a reset before the run that has not taken effect (those the run
    // has not changed since); true when it had not.
    bool undoReset();
    int totalRecipientsToProcess() const;
    // Hands messages to every connection that may take one now, and sets a timer for the ones
    // that must wait; starts a throttling pause or ends the run when it is time.
    void pump();
    void schedulePump(std::chrono::milliseconds at);
    JobSource peekJob(const Lane& lane, Job* job) const;
    void takeJob(Lane& lane, JobSource source, const Job& job);
    void handOver(Lane& lane);
    // Tells the transport which message follows the one just handed over when it will go at once.
    void announceNextMessage(Lane& lane);
    void startPause();
    void throttlingTimer();
    void messageDelivered(Lane& lane, Answer answer, const SmtpOutcome& detail);
    void connectionFailed(Lane& lane, const SmtpOutcome& detail);
    void sendingFailed(const SmtpOutcome& detail);
    // Reports the outcome counted last (m_index).
    void incSendingProgress();
    void finalizeSending();
    void restoreUnfinishedRecipients();
    // The run failed: the messages lost just before were the server's fault, not theirs.
    void restoreLostMessages();
    void restoreUnfinished(const Job& job, bool complete);
    void closeConnections();
    void stopSending();
    void exitMailSender();
    bool isRunPhase() const { return m_phase == Phase::Waiting || m_phase == Phase::Delivering; }
    bool severalConnections() const { return m_connections > 1; }

    void setStatus(const QString& status);
    void setPrompt(const QString& prompt);
    void setProgress(double current, double total, int step);
    void resetProgress(const QString& prompt);
    void completeProgress();
    int schedule(std::chrono::milliseconds delay, void (MailSenderController::*step)());
    void cancelTimers();

    DataProvider& m_data;
    SendingClock& m_clock;
    SendingListener& m_listener;
    std::vector<std::unique_ptr<Lane>> m_lanes; // one per transport; a run uses the first m_connections

    Phase m_phase = Phase::Idle;
    // The queue: the last recipient taken by a connection; messages handed back by a failed
    // connection go before it.
    SendingCursor m_cursor;
    QList<Job> m_requeued;
    int m_connections = 1;
    SendingRateLimit m_rate;
    int m_pumpTimer = 0;
    std::chrono::milliseconds m_lastHandOver{-1};
    std::chrono::milliseconds m_firstHandOver{-1};
    std::chrono::milliseconds m_lastOutcome{0};
    bool m_rateHeld = false;  // a connection waited for the rate limit since the last hand-over
    bool m_ratePaced = false; // the last hand-over waited for it
    SendingCounts m_count;
    SendingRunResult m_result;
    QHash<const Recipient*, SmtpOutcome> m_lastRefusals;
    // Messages given up since the server last answered one.
    QList<LostMessage> m_lost;
    // Recipients settled by a lost message while the reset before the run had not taken effect:
    // heard by the listener only once the server has answered (the server may be down, and then
    // the run sent nobody anew).
    struct Settled
    {
        GroupPtr group;
        int groupIndex = 0;
        RecipientPtr recipient;
        int recipientIndex = 0;
    };
    QList<Settled> m_unheardSettled;
    // The statuses the reset before this run changed, until the run's first recipient settles.
    QList<SendingReset::Change> m_resetUndo;

    // Earliest time at which the progress status text may change again.
    std::chrono::milliseconds m_lastUpdate = std::chrono::milliseconds::min();
    int m_index = 0;
    int m_modifies = 1000;
    int m_errors = 0;

    // The question is being asked (within operationRequested()), and an answer heard meanwhile.
    bool m_asking = false;
    std::optional<SendingListener::Operation> m_earlyAnswer;
    // The run-wide settings taken from its pace.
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
