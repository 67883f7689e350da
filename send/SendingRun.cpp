#include "send/SendingRun.h"

#include "compose/OutgoingMessageBuilder.h"
#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "net/OAuthTokenProvider.h"
#include "net/SmtpSession.h"
#include "send/QtSendingClock.h"
#include "send/SendingCallStack.h"
#include "send/SendingOptions.h"
#include "send/SendingPreflight.h"
#include "send/SendingReset.h"
#include "send/SmtpMessageTransport.h"
#include "send/UnsubscribeSettings.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

class SendingRun::EngineListener : public SendingListener
{
public:
    explicit EngineListener(SendingRun& run) : m_run(run) {}

    void runStarted(bool attributeMode) override { Q_EMIT m_run.started(attributeMode); }
    void promptChanged(const QString& prompt) override { Q_EMIT m_run.promptChanged(prompt); }
    void statusChanged(const QString& status) override { Q_EMIT m_run.statusChanged(status); }
    void counterStatusChanged(const QString& status, int index, int total) override
    {
        Q_EMIT m_run.counterChanged(status, index, total);
    }
    void progressChanged(int percent) override { Q_EMIT m_run.progressChanged(percent); }
    void cancelEnabledChanged(bool enabled) override { Q_EMIT m_run.cancelEnabledChanged(enabled); }
    void busyChanged(bool busy) override { Q_EMIT m_run.busyChanged(busy); }
    void operationRequested(MailSenderController& engine, bool allSent) override
    {
        m_run.operationRequested(engine, allSent);
    }
    void nothingToSend() override { m_run.engineFoundNothing(); }
    void messageCompleted(int index, int total) override { Q_EMIT m_run.messageCompleted(index, total); }
    void recipientSettled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient,
                          int recipientIndex) override
    {
        m_run.settled(group, groupIndex, recipient, recipientIndex);
    }
    void resetTakesEffect(const QList<SendingReset::Change>& changes) override { m_run.resetTakesEffect(changes); }
    void recipientsChanged() override { Q_EMIT m_run.recipientsChanged(); }
    void sendingComplete(const SendingRunResult& result) override
    {
        m_run.m_result = result;
        m_run.setPhase(Phase::Finishing);
    }
    void runEnded() override { m_run.runEnded(); }

private:
    SendingRun& m_run;
};

SendingRun::SendingRun(DataProvider& document, QString documentPath, Services services, QObject* parent)
    : QObject(parent), m_document(document), m_path(std::move(documentPath)),
      m_listener(std::make_unique<EngineListener>(*this)), m_services(std::move(services)),
      m_secrets(m_services.secrets), m_smtpStore(m_services.settings, &m_secrets)
{
}

SendingRun::~SendingRun()
{
    if (m_journalSyncTimer)
        m_clock->cancel(m_journalSyncTimer);
    if (m_resetTimer)
        m_clock->cancel(m_resetTimer);
    // The engine first: it lets go of the transport and the clock's timers, and when the run is
    // still going (its window closed) it leaves the statuses as Cancel would.
    m_engine.reset();
    m_transports.clear();
    // Then the end of a run, without a word to anyone: the statuses go into the document and the
    // journal is removed. Should the save fail, the journal stays for the next opening.
    if (m_running && m_journal) {
        m_journal->sync();
        if (m_document.fileIsModified() && !m_document.saveData(m_path).failed())
            m_journal->remove();
    }
}

void SendingRun::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
}

SendingClock& SendingRun::clock()
{
    if (!m_clock) {
        m_clock = m_services.clock;
        if (!m_clock) {
            m_ownClock = std::make_unique<QtSendingClock>();
            m_clock = m_ownClock.get();
        }
    }
    return *m_clock;
}

DocumentRecovery::Result SendingRun::recover()
{
    return DocumentRecovery::recover(m_document, m_path);
}

bool SendingRun::prepare()
{
    m_smtpStore.loadPreferences();
    if (!m_secretsReady && !m_fetching) {
        m_fetching = true;
        // The keyring answers through its own messages; nothing here waits for it.
        m_secrets.fetch({SmtpSettingsStore::PasswordKey, UnsubscribeSettings::SecretKey,
                         SmtpSettingsStore::ClientSecretKey, SmtpSettingsStore::RefreshTokenKey},
                        this, [this] { secretsRead(); });
    }
    return m_smtpStore.isConfigured();
}

void SendingRun::secretsRead()
{
    m_fetching = false;
    m_secretsReady = true;
    m_smtpStore.loadPreferences();
    Q_EMIT ready();
    if (m_pace)
        startEngine();
}

SendingStartValues SendingRun::startValues() const
{
    if (!m_services.settings)
        return {};
    return SendingStartValues::fromOptions(SendingOptionsStore::read(*m_services.settings));
}

SendingPreflight SendingRun::check()
{
    // The one-click secret is looked at too: read already when the run has its secrets, else
    // from the store (the check comes before the run starts).
    return SendingPreflight::check(m_document, m_services.settings,
                                   m_secretsReady ? static_cast<SecretStore*>(&m_secrets) : m_services.secrets);
}

OutgoingMessageOptions SendingRun::messageOptions()
{
    OutgoingMessageOptions options;
    if (m_services.settings)
        UnsubscribeSettings::apply(options, *m_services.settings, &m_secrets);
    else
        options.listUnsubscribeAddress = OutgoingMessageBuilder::listUnsubscribeAddressSetting();
    options.documentFolder = SendingPreflight::documentFolder(m_document);
    options.sendWithoutMissingPersonalAttachments = m_withoutMissingPersonalAttachments;
    return options;
}

void SendingRun::setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary)
{
    m_firstMessageDelay = firstMessage;
    m_summaryDelay = summary;
}

void SendingRun::start(const SendingPace& pace)
{
    if (m_phase != Phase::Idle)
        return;
    const SendingCallStack::Scope step;
    m_pace = pace;
    setPhase(Phase::Checking);
    if (!m_secretsReady && !m_fetching)
        prepare();
    if (m_secretsReady)
        startEngine();
}

void SendingRun::startEngine()
{
    const SendingPace pace = *std::exchange(m_pace, std::nullopt);
    // Each connection has a transport of its own: its own SMTP session, TLS and login.
    const int connections = std::clamp(pace.connections, 1, MailSenderController::MaxConnections);
    QList<FieldPtr> fields;
    OutgoingMessageOptions options;
    if (!m_services.transport) {
        fields = m_document.customFields();
        BuiltInFields::addMissing(fields);
        options = messageOptions();
    }
    QList<MessageTransport*> transports;
    for (int i = 0; i < connections; ++i) {
        if (m_services.transport)
            m_transports.push_back(m_services.transport());
        else
            m_transports.push_back(std::make_unique<SmtpMessageTransport>(&m_smtpStore.current(), fields, options));
        transports.append(m_transports.back().get());
    }
    const SmtpSettings& account = m_smtpStore.current();
    if (account.oauth.isEnabled()) {
        m_tokens =
            std::make_unique<OAuthTokenProvider>(account.oauth.endpoints(OAuthSettings::Service::Smtp), &m_secrets,
                                                 SmtpSettingsStore::RefreshTokenKey, tr("the SMTP account"));
        for (const auto& transport : m_transports) {
            if (auto* smtp = dynamic_cast<SmtpMessageTransport*>(transport.get()))
                smtp->sender().setTokenProvider(m_tokens.get());
        }
    }
    if (!m_path.isEmpty())
        m_journal.emplace(m_path);
    m_engine = std::make_unique<MailSenderController>(m_document, transports, clock(), *m_listener);
    m_engine->setStepDelays(m_firstMessageDelay, m_summaryDelay);
    m_running = true;
    setPhase(Phase::Sending);
    m_engine->startSending(pace);
}

void SendingRun::operationRequested(MailSenderController& engine, bool allSent)
{
    Q_UNUSED(engine);
    m_askedAllSent = allSent;
    setPhase(Phase::Asking);
    Q_EMIT operationAsked(allSent);
}

void SendingRun::answer(Operation operation)
{
    if (m_phase != Phase::Asking || !m_engine)
        return;
    const SendingCallStack::Scope step;
    m_answer = operation;
    setPhase(Phase::Sending);
    m_engine->answerOperation(operation);
}

void SendingRun::cancel()
{
    const SendingCallStack::Scope step;
    if (m_phase == Phase::Checking) {
        // The secrets were still being read: nothing was sent.
        m_pace.reset();
        setPhase(Phase::Finished);
        Q_EMIT finished();
        return;
    }
    if (m_engine)
        m_engine->cancelPressed();
}

void SendingRun::reset()
{
    if (m_phase != Phase::Idle)
        return;
    const SendingCallStack::Scope step;
    setPhase(Phase::Resetting);
    Q_EMIT started(true);
    Q_EMIT busyChanged(true);
    Q_EMIT statusChanged(QCoreApplication::translate("SendingRun", "Working ..."));
    Q_EMIT cancelEnabledChanged(false);
    Q_EMIT promptChanged(QCoreApplication::translate("SendingRun", "Resetting attributes:"));
    // The statuses of an interrupted run go into the document first: its journal would
    // otherwise bring them back at the next opening, after the reset.
    const DocumentRecovery::Result recovery = recover();
    if (recovery.found && (!recovery.ok || !recovery.keptAs.isEmpty()))
        Q_EMIT problemOccurred(recovery.describe());
    m_resetChanged = SendingReset::resetStatuses(m_document, [this](int done, int total) {
                         if (total > 0)
                             Q_EMIT progressChanged(done * 100 / total);
                     }).changed;
    Q_EMIT progressChanged(100);
    Q_EMIT recipientsChanged();
    Q_EMIT busyChanged(false);
    Q_EMIT statusChanged(QCoreApplication::translate("SendingRun", "Done"));
    // "Done" stays a moment so that it can be read.
    m_resetTimer = clock().schedule(m_summaryDelay, [this] {
        const SendingCallStack::Scope inStep;
        m_resetTimer = 0;
        setPhase(Phase::Finished);
        Q_EMIT finished();
    });
}

bool SendingRun::save(QString* error)
{
    // Should the save fail, the journal is what holds the statuses. A journal that cannot be
    // synced stops the run, and then the document is all the more worth saving.
    if (m_journal && !m_journalFailed)
        syncJournal();
    const DocumentResult result = m_document.saveData(m_path);
    if (result.failed()) {
        if (error)
            *error = result.message;
        else
            Q_EMIT problemOccurred(result.message);
        return false;
    }
    return true;
}

void SendingRun::resetTakesEffect(const QList<SendingReset::Change>& changes)
{
    // Written ahead before the run's first status: replayed after a crash, the statuses the
    // reset changed go before what the run did after it.
    if (m_journal && !m_journalFailed) {
        const QList<GroupPtr>& groups = m_document.groups();
        QList<StatusJournal::Entry> entries;
        entries.reserve(changes.size());
        for (const SendingReset::Change& change : changes) {
            const RecipientPtr& recipient = groups.at(change.groupIndex)->recipients().at(change.recipientIndex);
            entries.append({change.groupIndex, change.recipientIndex, recipient->address(), Recipient::StatusNotSent});
        }
        QString error;
        if (!m_journal->append(entries, &error))
            journalFailed(error);
    }
}

void SendingRun::settled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient, int recipientIndex)
{
    if (m_journal && !m_journalFailed) {
        QString error;
        if (!m_journal->append(groupIndex, recipientIndex, recipient->address(), recipient->status(), &error)) {
            journalFailed(error);
            return;
        }
        syncJournalSoon();
        if (m_journalFailed)
            return;
    }
    if (!m_journalFailed) {
        // The engine marks the document modified only with its batched change notices; after an
        // intermediate save the last few statuses would otherwise miss the final save. Views
        // repaint the recipient's row.
        m_document.announceRecipientStatuses(group, recipientIndex, recipientIndex);
        if (m_journal && m_saveEvery > 0 && ++m_settledSinceSave >= m_saveEvery && intermediateSaveDue()) {
            m_settledSinceSave = 0;
            // Between two recipients every status in memory is settled: the document can be
            // saved as it stands, and then the journal holds nothing it does not.
            const std::chrono::milliseconds started = m_clock->now();
            QString error;
            if (!save(&error)) {
                // A disk that cannot take the document will not take the rest of the run's
                // statuses for long either: the run stops while the journal still holds them.
                const QString problem = QCoreApplication::translate("SendingRun", "%1; the run is stopped").arg(error);
                Q_EMIT problemOccurred(problem);
                m_engine->stopForProblem(problem);
                Q_EMIT recipientSettled(group, groupIndex, recipient, recipientIndex);
                return;
            }
            m_journal->remove();
            m_lastSaveEnded = m_clock->now();
            m_lastSaveTook = m_lastSaveEnded - started;
        }
    }
    Q_EMIT recipientSettled(group, groupIndex, recipient, recipientIndex);
}

bool SendingRun::intermediateSaveDue()
{
    if (m_saveShare <= 0 || m_saveShare >= 1 || m_lastSaveTook <= std::chrono::milliseconds(0))
        return true;
    const double wait = double(m_lastSaveTook.count()) * (1 - m_saveShare) / m_saveShare;
    return double((m_clock->now() - m_lastSaveEnded).count()) >= wait;
}

void SendingRun::syncJournalSoon()
{
    if (!m_journal->hasUnsyncedEntries())
        return;
    const std::chrono::milliseconds now = m_clock->now();
    std::chrono::milliseconds wait{0};
    if (m_journal->isSyncing()) {
        // The disk is slower than the interval: look again shortly.
        wait = JournalSyncInterval / 10;
    } else if (m_journalSyncedAt && now - *m_journalSyncedAt < JournalSyncInterval) {
        wait = *m_journalSyncedAt + JournalSyncInterval - now;
    } else {
        // The sync runs beside the run: the next message need not wait for the disk.
        QString error;
        if (!m_journal->startSync(&error)) {
            journalFailed(error);
            return;
        }
        m_journalSyncedAt = now;
        return;
    }
    if (m_journalSyncTimer)
        return;
    m_journalSyncTimer = m_clock->schedule(wait, [this] {
        const SendingCallStack::Scope step;
        m_journalSyncTimer = 0;
        if (m_journal && !m_journalFailed)
            syncJournalSoon();
    });
}

SendingRun::JournalSync SendingRun::journalSync() const
{
    if (m_journal && m_journal->hasUnsyncedEntries())
        return JournalSync::Waiting;
    if (m_journal && m_journal->isSyncing())
        return JournalSync::Syncing;
    return JournalSync::OnDisk;
}

bool SendingRun::syncJournal()
{
    if (m_journalFailed)
        return false;
    QString error;
    if (!m_journal->sync(&error)) {
        journalFailed(error);
        return false;
    }
    m_journalSyncedAt = m_clock->now();
    return true;
}

void SendingRun::journalFailed(const QString& error)
{
    // Without the journal a crash could send twice: the run stops at once, as failed (the user
    // did nothing), and the document is saved with what was sent.
    m_journalFailed = true;
    const QString problem = QCoreApplication::translate("SendingRun", "%1; the run is stopped").arg(error);
    Q_EMIT problemOccurred(problem);
    m_engine->stopForProblem(problem);
}

void SendingRun::engineFoundNothing()
{
    Q_EMIT nothingToSend();
}

void SendingRun::runEnded()
{
    // Every status of the run goes into the document now; the journal is then redundant. Both
    // happen before anyone hears of the end, so that a summary on the screen never stands for
    // statuses that are not yet saved.
    setPhase(Phase::Finishing);
    if (m_journal) {
        if (m_document.fileIsModified()) {
            m_saved = save();
            if (m_saved)
                m_journal->remove();
        } else {
            m_journal->remove();
        }
    }
    m_running = false;
    setPhase(Phase::Finished);
    Q_EMIT finished();
}
