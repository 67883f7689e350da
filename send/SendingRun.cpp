#include "send/SendingRun.h"

#include "compose/OutgoingMessageBuilder.h"
#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "send/QtSendingClock.h"
#include "send/SendingOptions.h"
#include "send/SendingPreflight.h"
#include "send/SmtpMessageTransport.h"
#include "send/UnsubscribeSettings.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

SendingRun::SendingRun(DataProvider& document, QString documentPath, SendingRunListener& listener, Services services)
    : m_document(document), m_path(std::move(documentPath)), m_listener(listener), m_services(std::move(services)),
      m_smtpStore(m_services.settings, m_services.secrets, &m_center)
{
}

SendingRun::~SendingRun()
{
    if (m_journalSyncTimer)
        m_clock->cancel(m_journalSyncTimer);
    // The engine first: it lets go of the transport and the clock's timers, and when the run is
    // still going (its window closed) it leaves the statuses as Cancel would.
    m_engine.reset();
    m_transports.clear();
    // Then the end of a run, without a word to the listener: the statuses go into the document
    // and the journal is removed. Should the save fail, the journal stays for the next opening.
    if (m_running && m_journal) {
        m_journal->sync();
        if (m_document.fileIsModified() && !m_document.saveData(m_path).failed())
            m_journal->remove();
    }
}

StatusJournal::Recovery SendingRun::recover()
{
    if (m_path.isEmpty())
        return {};
    return StatusJournal::recover(m_document, m_path);
}

bool SendingRun::prepare()
{
    m_smtpStore.loadPreferences();
    const SendingOptions options = SendingOptionsStore::read(*m_services.settings);
    m_defaults = {double(options.speedValue), options.throttleEnable, options.throttleUnits, options.throttleCount,
                  options.throttleDelay,      options.connections,    options.rateCount,     options.rateUnit};
    return m_smtpStore.isConfigured();
}

OutgoingMessageOptions SendingRun::messageOptions() const
{
    OutgoingMessageOptions options;
    if (m_services.settings)
        UnsubscribeSettings::apply(options, *m_services.settings, m_services.secrets);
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

void SendingRun::start(const SendingStartValues& values)
{
    if (m_engine)
        return;
    // Each connection has a transport of its own: its own SMTP session, TLS and login.
    const int connections = std::clamp(values.connections, 1, MailSenderController::MaxConnections);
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
    m_clock = m_services.clock;
    if (!m_clock) {
        m_ownClock = std::make_unique<QtSendingClock>();
        m_clock = m_ownClock.get();
    }
    if (!m_path.isEmpty())
        m_journal.emplace(m_path);
    SendingListener& self = *this;
    m_engine = std::make_unique<MailSenderController>(m_document, transports, *m_clock, self);
    m_engine->setStepDelays(m_firstMessageDelay, m_summaryDelay);
    m_running = true;
    m_engine->startSending(values);
}

void SendingRun::cancel()
{
    if (m_engine)
        m_engine->cancelPressed();
}

bool SendingRun::save()
{
    // Should the save fail, the journal is what holds the statuses. A journal that cannot be
    // synced cancels the run, and then the document is all the more worth saving.
    if (m_journal && !m_journalFailed)
        syncJournal();
    const DocumentResult result = m_document.saveData(m_path);
    if (result.failed()) {
        m_listener.problemOccurred(result.message);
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
    m_listener.resetTakesEffect(changes);
}

void SendingRun::recipientSettled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient,
                                  int recipientIndex)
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
            if (save())
                m_journal->remove();
            m_lastSaveEnded = m_clock->now();
            m_lastSaveTook = m_lastSaveEnded - started;
        }
    }
    m_listener.recipientSettled(group, groupIndex, recipient, recipientIndex);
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
    // Without the journal a crash could send twice: the run stops the way Cancel does.
    m_journalFailed = true;
    m_listener.problemOccurred(QCoreApplication::translate("SendingRun", "%1; the run is cancelled").arg(error));
    m_engine->cancelPressed();
}

void SendingRun::runEnded()
{
    // Every status of the run goes into the document now; the journal is then redundant.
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
    m_listener.runEnded();
}

void SendingRun::sendingComplete(const SendingRunResult& result)
{
    m_result = result;
    m_listener.sendingComplete(result);
}

void SendingRun::runStarted(bool attributeMode)
{
    m_listener.runStarted(attributeMode);
}

void SendingRun::promptChanged(const QString& prompt)
{
    m_listener.promptChanged(prompt);
}

void SendingRun::statusChanged(const QString& status)
{
    m_listener.statusChanged(status);
}

void SendingRun::counterStatusChanged(const QString& status, int index, int total)
{
    m_listener.counterStatusChanged(status, index, total);
}

void SendingRun::progressChanged(int percent)
{
    m_listener.progressChanged(percent);
}

void SendingRun::cancelEnabledChanged(bool enabled)
{
    m_listener.cancelEnabledChanged(enabled);
}

void SendingRun::busyChanged(bool busy)
{
    m_listener.busyChanged(busy);
}

SendingListener::Operation SendingRun::askOperation()
{
    m_answer = m_listener.askOperation();
    return *m_answer;
}

void SendingRun::nothingToSend()
{
    m_listener.nothingToSend();
}

void SendingRun::messageCompleted(int index, int total)
{
    m_listener.messageCompleted(index, total);
}

void SendingRun::recipientsChanged()
{
    m_listener.recipientsChanged();
}
