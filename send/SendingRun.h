#pragma once

#include "compose/OutgoingMessageBuilder.h"
#include "model/Field.h"
#include "model/NotificationCenter.h"
#include "send/MailSenderController.h"
#include "send/SendingRunListener.h"
#include "send/SmtpSettingsStore.h"
#include "send/StatusJournal.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DataProvider;
class MessageTransport;
class QSettings;
class SecretStore;
class SendingClock;

// One sending run of an open document, everything around the engine included: the SMTP account
// and its password, the transport and the clock, the status journal (each settled recipient is
// written ahead before the next message goes out and reaches the disk within JournalSyncInterval),
// saves of the document after every N settled recipients and at the end, and cancelling. Front ends only choose the
// start values, answer the Continue/Anew question and show what the listener hears; the run opens no window.
//
// A run that begins with a reset (Anew) journals the statuses it reset just before its first
// settled recipient, when the reset takes effect; one that ends before has them put back by the
// engine. Either way the document, the journal replayed after a crash included, shows the reset
// only together with what the run sent after it.
//
// Use: recover() and prepare(), then start(); the listener hears runEnded() once the run is over and the
// document saved. Main thread only; the event loop must turn while the run goes on.
class SendingRun : private SendingListener
{
public:
    // Where the run gets what varies. The settings and secrets must outlive the run.
    struct Services
    {
        QSettings* settings = nullptr; // the SMTP account and the sending options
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
    SendingRun(DataProvider& document, QString documentPath, SendingRunListener& listener, Services services);
    // A run may be destroyed at any moment: one still going stops like a cancelled one and the
    // document is saved, but the listener hears nothing more.
    ~SendingRun() override;

    // Replays the journal an interrupted run left beside the document, saves the document and
    // removes the journal (StatusJournal::recover); nothing without a journal or a path. Call
    // before start().
    StatusJournal::Recovery recover();
    // Reads the SMTP account with its password and the sending options. False when the account
    // is not complete.
    bool prepare();
    const SmtpSettings& smtpSettings() const { return m_smtpStore.current(); }
    // The start values the options give (speed, throttling, connections and rate limit), valid
    // after prepare().
    SendingStartValues defaultStartValues() const { return m_defaults; }

    // Saves the document after every recipients settled recipients; 0: only at the end.
    void setSaveEvery(int recipients) { m_saveEvery = recipients; }
    // With a share above 0 (below 1), an intermediate save also waits until the run has gone on
    // since the last one for (1 − share) / share times as long as that save took: a save costs
    // in proportion to the whole document, and however large it is, saves then take at most that
    // share of the run. 0: after exactly every N.
    void setSaveTimeShare(double share) { m_saveShare = share; }
    // The engine's waits before the first message and before the summary (1 s each).
    void setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary);
    // The user's choice on the start sheet (or --without-missing-attachments): a recipient
    // whose personal attachment is not found gets its message without it instead of failing.
    void setSendWithoutMissingPersonalAttachments(bool on) { m_withoutMissingPersonalAttachments = on; }
    // What the run's messages are built with: the unsubscribe settings, the document's folder
    // for relative personal attachment rules and the choice above. For a transport made
    // outside the run (Services::transport).
    OutgoingMessageOptions messageOptions() const;

    // Starts the run; returns at once (or when the run ended before its first message).
    void start(const SendingStartValues& values);
    // The progress window's Cancel, Ctrl-C: the run ends like a cancelled one.
    void cancel();
    bool isRunning() const { return m_running; }
    // The engine, from start() on (its phase and counts); null before.
    const MailSenderController* engine() const { return m_engine.get(); }

    // After the end: the summary (absent when nothing was sent: the question was cancelled or
    // there was nothing to send), whether the final save went through, whether a journal write
    // failed (which cancelled the run).
    const std::optional<SendingRunResult>& result() const { return m_result; }
    bool saved() const { return m_saved; }
    // The answer to the Continue/Anew question; absent when it was not asked.
    std::optional<Operation> answer() const { return m_answer; }
    bool journalFailed() const { return m_journalFailed; }
    // Where the statuses written to the journal stand: all on the disk, some being put there (by
    // a worker thread), some waiting for the next sync.
    enum class JournalSync { OnDisk, Syncing, Waiting };
    JournalSync journalSync() const;

private:
    // SendingListener: the engine's reports, passed on with the run's own work around them.
    void runStarted(bool attributeMode) override;
    void promptChanged(const QString& prompt) override;
    void statusChanged(const QString& status) override;
    void counterStatusChanged(const QString& status, int index, int total) override;
    void progressChanged(int percent) override;
    void cancelEnabledChanged(bool enabled) override;
    void busyChanged(bool busy) override;
    Operation askOperation() override;
    void nothingToSend() override;
    void messageCompleted(int index, int total) override;
    void recipientSettled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient,
                          int recipientIndex) override;
    void resetTakesEffect(const QList<SendingReset::Change>& changes) override;
    void recipientsChanged() override;
    void sendingComplete(const SendingRunResult& result) override;
    void runEnded() override;

    bool save();
    bool intermediateSaveDue();
    // Starts a sync of the journal now, or once JournalSyncInterval has passed since the last
    // one started and it is over; syncJournal() waits for the disk. A failure cancels the run.
    void syncJournalSoon();
    bool syncJournal();
    void journalFailed(const QString& error);

    DataProvider& m_document;
    QString m_path;
    SendingRunListener& m_listener;
    Services m_services;
    NotificationCenter m_center;
    SmtpSettingsStore m_smtpStore;
    SendingStartValues m_defaults;
    std::optional<StatusJournal> m_journal;
    std::unique_ptr<SendingClock> m_ownClock;
    SendingClock* m_clock = nullptr;
    std::optional<std::chrono::milliseconds> m_journalSyncedAt;
    int m_journalSyncTimer = 0;
    std::vector<std::unique_ptr<MessageTransport>> m_transports;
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
    std::optional<SendingRunResult> m_result;
    std::optional<Operation> m_answer;
};
