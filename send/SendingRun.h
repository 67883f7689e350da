#pragma once

#include "compose/OutgoingMessageBuilder.h"
#include "net/SmtpSettingsStore.h"
#include "send/DocumentRecovery.h"
#include "send/MailSenderController.h"
#include "send/PrefetchedSecrets.h"
#include "send/SendingListener.h"
#include "send/SendingPreflight.h"
#include "send/SendingStartValues.h"
#include "send/StatusJournal.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DataProvider;
class MessageTransport;
class SettingsFile;
class OAuthTokenProvider;
class SecretStore;
class SendingClock;

// One sending run of an open document (or the Reset command), everything around the engine
// included: the check before sending, the start values the stored options give, the replay of an
// interrupted run's journal, the SMTP account and its secrets (read before the run's first message
// without waiting for a keyring), the transports and the clock, the status journal (each settled
// recipient is written ahead before the next message goes out and reaches the disk within
// JournalSyncInterval), saves of the document after every N settled recipients and at the end,
// and cancelling. The desktop window and letterfall-cli follow the same run by its signals; they
// only choose the start values, answer the Continue/Anew question and show what they hear. The
// run opens no window and never waits for a person inside a call: the question goes out with
// operationAsked() and the run waits in its Asking phase until answer() brings the answer.
//
// A run that begins with a reset (Anew) journals the statuses it reset just before its first
// settled recipient, when the reset takes effect; one that ends before has them put back by the
// engine. Either way the document, the journal replayed after a crash included, shows the reset
// only together with what the run sent after it.
//
// Use: prepare(), then start() (or reset()); finished() comes once the run is over, the document
// saved and the journal closed; result() then holds the summary. Main thread only; the event loop
// must turn while the run goes on.
class SendingRun : public QObject
{
    Q_OBJECT

public:
    // Idle → Checking (the secrets come in) → Sending ⇄ Asking → Finishing → Finished; the Reset
    // command: Idle → Resetting → Finished.
    enum class Phase { Idle, Checking, Asking, Sending, Finishing, Resetting, Finished };
    Q_ENUM(Phase)
    using Operation = SendingListener::Operation;

    // Where the run gets what varies. The settings and secrets must outlive the run.
    struct Services
    {
        SettingsFile* settings = nullptr; // the SMTP account and the sending options
        SecretStore* secrets = nullptr;
        // Makes a transport, one per connection of the run; empty: SMTP with the stored account.
        // Tests put a fake server here.
        std::function<std::unique_ptr<MessageTransport>()> transport;
        // The clock; null: the event loop's timers. Must outlive the run.
        SendingClock* clock = nullptr;
    };

    // The journal's entries are on the disk at most this long after they were written; the sync
    // costs a disk round trip, and one per message would set the pace of a fast server.
    static constexpr std::chrono::milliseconds JournalSyncInterval{50};

    // documentPath: where the document is saved and its journal kept; empty: neither (an
    // untitled document).
    SendingRun(DataProvider& document, QString documentPath, Services services, QObject* parent = nullptr);
    // A run may be destroyed at any moment: one still going stops like a cancelled one and the
    // document is saved, but nothing more is heard of it.
    ~SendingRun() override;

    // Replays the journal an interrupted run left beside the document (DocumentRecovery). The
    // window and the command line do this when they open the document; call it before start()
    // where that may not have happened.
    DocumentRecovery::Result recover();
    // Reads the SMTP account and starts reading its secrets (ready() once they are in; at once
    // from a store that answers at once). False when the account has no server.
    bool prepare();
    bool isReady() const { return m_secretsReady; }
    const SmtpSettings& smtpSettings() const { return m_smtpStore.current(); }
    // The start values the stored options give (speed, throttling, connections and rate limit),
    // read now: the start sheet always shows what the options hold.
    SendingStartValues startValues() const;
    // The check before sending: what blocks the run and what to look at.
    SendingPreflight check();

    // Saves the document after every recipients settled recipients; 0: only at the end.
    void setSaveEvery(int recipients) { m_saveEvery = recipients; }
    // With a share above 0 (below 1), an intermediate save also waits until the run has gone on
    // since the last one for (1 − share) / share times as long as that save took: a save costs
    // in proportion to the whole document, and however large it is, saves then take at most that
    // share of the run. 0: after exactly every N.
    void setSaveTimeShare(double share) { m_saveShare = share; }
    // The engine's waits before the first message and before the summary (1 s each); for the
    // Reset command, how long "Done" stays.
    void setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary);
    // The user's choice on the start sheet (or --without-missing-attachments): a recipient
    // whose personal attachment is not found gets its message without it instead of failing.
    void setSendWithoutMissingPersonalAttachments(bool on) { m_withoutMissingPersonalAttachments = on; }
    // What the run's messages are built with: the unsubscribe settings, the document's folder
    // for relative personal attachment rules and the choice above. For a transport made
    // outside the run (Services::transport).
    OutgoingMessageOptions messageOptions();

    // Starts the run at this pace; returns at once (the run may have finished already when
    // there was nothing to send). Only once per run object.
    void start(const SendingPace& pace);
    // The Reset command: every enabled recipient of every enabled group is not sent; an
    // interrupted run's journal is used up first, so that no later start brings old statuses
    // back. finished() follows after the summary delay. The document is not saved.
    void reset();

    Phase phase() const { return m_phase; }
    // From start() (or reset()) until finished().
    bool isRunning() const { return m_phase != Phase::Idle && m_phase != Phase::Finished; }
    // The engine, from start() on (its phase and counts); null before.
    const MailSenderController* engine() const { return m_engine.get(); }

    // After the end: the summary (absent when nothing was sent: the question was cancelled or
    // there was nothing to send), whether the final save went through, whether a journal write
    // failed (which stopped the run).
    const std::optional<SendingRunResult>& result() const { return m_result; }
    bool saved() const { return m_saved; }
    // The answer to the Continue/Anew question; absent when it was not asked.
    std::optional<Operation> chosenOperation() const { return m_answer; }
    // The question was about a document whose recipients all had the letters.
    bool askedAboutAllSent() const { return m_askedAllSent; }
    // The Reset command: how many statuses it changed.
    int resetChanged() const { return m_resetChanged; }
    bool journalFailed() const { return m_journalFailed; }
    // Where the statuses written to the journal stand: all on the disk, some being put there (by
    // a worker thread), some waiting for the next sync.
    enum class JournalSync { OnDisk, Syncing, Waiting };
    JournalSync journalSync() const;

public Q_SLOTS:
    // The answer to operationAsked(): Continue, Anew or Cancel.
    void answer(SendingRun::Operation operation);
    // The progress window's Cancel, Ctrl-C: the run ends like a cancelled one.
    void cancel();

Q_SIGNALS:
    void phaseChanged(SendingRun::Phase phase);
    void ready();
    // The run (or the reset, attributeMode) begins: a progress window would open now.
    void started(bool attributeMode);
    void promptChanged(const QString& prompt);
    void statusChanged(const QString& status);
    // The status is the message counter ("Delivering message [index of total]"), with its counts.
    void counterChanged(const QString& status, int index, int total);
    // The bar, 0 to 100; only when it really moves.
    void progressChanged(int percent);
    void cancelEnabledChanged(bool enabled);
    void busyChanged(bool busy);
    // "Select sending operation": some recipients were sent already (allSent: all of them, so
    // that only Anew sends). The run waits until answer() is called.
    void operationAsked(bool allSent);
    // "Nothing to send".
    void nothingToSend();
    // One more outcome: index of total.
    void messageCompleted(int index, int total);
    // A recipient has had all its letters in this run and keeps its status for good.
    void recipientSettled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient, int recipientIndex);
    // Statuses changed in bulk: lists should be redrawn.
    void recipientsChanged();
    // A save, a journal write or the replay of a journal went wrong; message says what (with the
    // system's reason) and what became of the run (a journal or an intermediate save that cannot
    // be written stops it as failed, so that a crash cannot send twice).
    void problemOccurred(const QString& message);
    // The run is over, the document saved and the journal closed; result() holds the summary.
    void finished();

private:
    // Hears the engine and hands its reports to the run.
    class EngineListener;
    friend class EngineListener;

    void operationRequested(MailSenderController& engine, bool allSent);
    void engineFoundNothing();
    void settled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient, int recipientIndex);
    void resetTakesEffect(const QList<SendingReset::Change>& changes);
    void runEnded();

    void setPhase(Phase phase);
    void startEngine();
    void secretsRead();
    // Saves the document; a failure goes to error, or without one to problemOccurred().
    bool save(QString* error = nullptr);
    bool intermediateSaveDue();
    // Starts a sync of the journal now, or once JournalSyncInterval has passed since the last
    // one started and it is over; syncJournal() waits for the disk. A failure cancels the run.
    void syncJournalSoon();
    bool syncJournal();
    void journalFailed(const QString& error);
    SendingClock& clock();

    DataProvider& m_document;
    QString m_path;
    std::unique_ptr<EngineListener> m_listener;
    Services m_services;
    PrefetchedSecrets m_secrets;
    SmtpSettingsStore m_smtpStore;
    Phase m_phase = Phase::Idle;
    bool m_secretsReady = false;
    bool m_fetching = false;
    std::optional<SendingPace> m_pace; // waiting for the secrets
    std::optional<StatusJournal> m_journal;
    std::unique_ptr<SendingClock> m_ownClock;
    SendingClock* m_clock = nullptr;
    std::optional<std::chrono::milliseconds> m_journalSyncedAt;
    int m_journalSyncTimer = 0;
    int m_resetTimer = 0;
    std::vector<std::unique_ptr<MessageTransport>> m_transports;
    // The access tokens of an account that signs in with OAuth 2.0, shared by every connection.
    std::unique_ptr<OAuthTokenProvider> m_tokens;
    std::unique_ptr<MailSenderController> m_engine;
    std::chrono::milliseconds m_firstMessageDelay{1000};
    std::chrono::milliseconds m_summaryDelay{1000};
    int m_saveEvery = 100;
    double m_saveShare = 0;
    int m_settledSinceSave = 0;
    std::chrono::milliseconds m_lastSaveEnded{0};
    std::chrono::milliseconds m_lastSaveTook{0};
    bool m_withoutMissingPersonalAttachments = false;
    bool m_running = false;
    bool m_saved = true;
    bool m_journalFailed = false;
    bool m_askedAllSent = false;
    int m_resetChanged = 0;
    std::optional<SendingRunResult> m_result;
    std::optional<Operation> m_answer;
};
