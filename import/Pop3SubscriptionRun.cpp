#include "import/Pop3SubscriptionRun.h"

#include "import/ImportMerge.h"
#include "import/Pop3Reader.h"
#include "model/DataProvider.h"
#include "model/StringUtilities.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSet>

using namespace Qt::StringLiterals;

QString Pop3SubscriptionResult::title() const
{
    return failed ? QCoreApplication::translate("Pop3SubscriptionResult", "POP3 server connection failed")
                  : import.title();
}

QString Pop3SubscriptionResult::message() const
{
    if (failed)
        return QCoreApplication::translate("Pop3SubscriptionResult", "The total number of processed records is: %1")
            .arg(import.numberOfImportedEmails);
    return import.message();
}

Pop3SubscriptionRun::Pop3SubscriptionRun(DataProvider& document, QObject* parent)
    : QObject(parent), m_document(document), m_progress(tr("Importing"), tr(" from [%1]"))
{
}

Pop3SubscriptionRun::~Pop3SubscriptionRun()
{
    // The worker waits for nothing from this thread: the aborted session or the merge's next
    // cancel check ends it; what it made is dropped with m_worker.
    cancel();
    m_worker.wait();
}

void Pop3SubscriptionRun::wait()
{
    m_worker.wait();
}

void Pop3SubscriptionRun::cancel()
{
    m_progress.cancel();
    QMutexLocker locker(&m_readerLock);
    if (m_reader)
        m_reader->abort();
}

bool Pop3SubscriptionRun::start(Pop3SubscriptionRequest request)
{
    if (isRunning())
        return false;
    m_progress.clearCancel();
    m_result = {};
    m_phase = Phase::Working;
    // Unsubscribe requests may reach every group.
    ImportSnapshot snapshot = ImportSnapshot::take(m_document);
    m_worker.start([this, request = std::move(request),
                    snapshot = std::move(snapshot)]() mutable { return work(request, std::move(snapshot)); },
                   [this](Outcome outcome) { finish(std::move(outcome)); });
    return true;
}

void Pop3SubscriptionRun::finish(Outcome outcome)
{
    m_result = conclude(std::move(outcome));
    m_phase = Phase::Finished;
    Q_EMIT finished();
}

Pop3SubscriptionResult Pop3SubscriptionRun::run(Pop3SubscriptionRequest request)
{
    QEventLoop loop;
    connect(this, &Pop3SubscriptionRun::finished, &loop, &QEventLoop::quit);
    if (!start(std::move(request)))
        return m_result;
    loop.exec();
    return m_result;
}

Pop3SubscriptionResult Pop3SubscriptionRun::apply(const QList<SubscriptionRequest>& requests,
                                                  const Pop3SubscriptionRequest& request)
{
    m_progress.clearCancel();
    return conclude(plan(requests, request, ImportSnapshot::take(m_document), m_progress));
}

Pop3SubscriptionResult Pop3SubscriptionRun::conclude(Outcome outcome)
{
    Pop3SubscriptionResult result = std::move(outcome.result);
    if (m_progress.needToTerminate()) {
        // Nothing applied: every request stays in the mailbox for the next run.
        result.messagesToDelete.clear();
        if (!result.failed) {
            result.import.outcome = ImportResult::Outcome::Cancelled;
            result.import.numberOfImportedEmails = 0;
        }
        return result;
    }
    outcome.changes.apply(m_document);
    return result;
}

Pop3SubscriptionRun::Outcome Pop3SubscriptionRun::work(const Pop3SubscriptionRequest& request, ImportSnapshot snapshot)
{
    Outcome outcome;
    Pop3SubscriptionResult& result = outcome.result;
    const QString host = request.settings.host;
    m_progress.resetProgress(tr("Downloading messages"), host);
    QList<SubscriptionRequest> requests;
    int status = Pop3Reader::None;
    {
        Pop3Reader reader(request.settings, request.keywords);
        reader.setExtraCaCertificates(request.extraCaCertificates);
        reader.setTimeout(request.timeoutMs);
        connect(
            &reader, &Pop3Reader::receivedMessage, &reader,
            [this](int current, int total) { m_progress.setProgress(current, total, 1); }, Qt::DirectConnection);
        {
            QMutexLocker locker(&m_readerLock);
            m_reader = &reader;
        }
        if (!m_progress.needToTerminate())
            status = reader.receive(requests);
        else
            status = Pop3Reader::Aborted;
        {
            QMutexLocker locker(&m_readerLock);
            m_reader = nullptr;
        }
        result.error = reader.lastError();
        result.messagesToDelete = reader.requestIds();
        if (request.settings.deleteMessages && reader.uidlMissing())
            result.deletionWarning =
                tr("The server cannot identify its messages (no UIDL), so the requests were left in the mailbox");
    }
    m_progress.completeProgress();
    if (status != Pop3Reader::AllRead)
        result.messagesToDelete.clear();
    if (status == Pop3Reader::Failed) {
        result.failed = true;
        result.import.outcome = ImportResult::Outcome::Cancelled;
        return outcome;
    }
    if (status == Pop3Reader::Aborted || m_progress.needToTerminate()) {
        m_progress.cancel();
        result.import.outcome = ImportResult::Outcome::Cancelled;
        return outcome;
    }
    Outcome planned = plan(requests, request, std::move(snapshot), m_progress);
    planned.result.error = std::move(result.error);
    planned.result.messagesToDelete = std::move(result.messagesToDelete);
    planned.result.deletionWarning = std::move(result.deletionWarning);
    return planned;
}

bool Pop3SubscriptionRun::deleteReadMessages(const Pop3SubscriptionRequest& request, QString* error)
{
    if (m_result.messagesToDelete.isEmpty())
        return true;
    Pop3Reader reader(request.settings, request.keywords);
    reader.setExtraCaCertificates(request.extraCaCertificates);
    reader.setTimeout(request.timeoutMs);
    if (reader.deleteMessages(m_result.messagesToDelete) == Pop3Reader::AllRead) {
        m_result.messagesToDelete.clear();
        return true;
    }
    if (error)
        *error = tr("The requests could not be deleted from the mailbox: %1").arg(reader.lastError());
    return false;
}

QList<SuppressionEntry> Pop3SubscriptionRun::withdrawals(const QList<SubscriptionRequest>& requests,
                                                         const QSet<QString>& withdrawn, bool removed,
                                                         const QDateTime& date)
{
    QList<SuppressionEntry> entries;
    if (withdrawn.isEmpty())
        return entries;
    QSet<QString> listed;
    const auto reason = removed ? SuppressionEntry::Reason::Removed : SuppressionEntry::Reason::Unsubscribed;
    for (const SubscriptionRequest& r : requests) {
        if (r.kind != SubscriptionRequest::Kind::Unsubscribe)
            continue;
        for (const QString& address : r.emailList) {
            const QString key = SuppressionList::key(address);
            // Addresses no group held are left off: a bounce names its own sender and relays too.
            if (!withdrawn.contains(key) || listed.contains(key))
                continue;
            listed.insert(key);
            entries.append({address, date, r.bounce ? SuppressionEntry::Reason::Bounced : reason});
        }
    }
    return entries;
}

Pop3SubscriptionRun::Outcome Pop3SubscriptionRun::plan(const QList<SubscriptionRequest>& requests,
                                                       const Pop3SubscriptionRequest& request, ImportSnapshot snapshot,
                                                       RunProgress& progress)
{
    Outcome outcome;
    Pop3SubscriptionResult& result = outcome.result;
    result.requests = int(requests.size());
    const QString host = request.settings.host;
    const GroupPtr& defaultGroup = request.defaultGroup;
    QString defaultName;
    for (const ImportSnapshot::Group& group : std::as_const(snapshot.groups)) {
        if (group.group == defaultGroup)
            defaultName = group.name;
    }
    const QList<FieldPtr> userFields = snapshot.userFields;
    ImportMerge merge(std::move(snapshot), ImportOperation::Subscribe, progress);
    merge.setFileName(host);
    merge.setImportSuppressed(request.importSuppressed);
    QStringList lifted;

    // Requests naming an unknown group go to the selected group under the one-group choice; those
    // naming an existing group still reach it.
    ImportRouting base;
    base.groupAllInOne = false;
    base.pop3NonExistentToDefa = request.groupAllInOne;
    base.newGroupAddress = request.newGroupAddress;
    base.newGroupName = request.newGroupName;

    const auto userValues = [&](const SubscriptionRequest& r, ImportRow& row) {
        for (const FieldPtr& field : userFields)
            row.append(r.fields.value(field->alias()));
        row.append(StringUtilities::uniqueString());
    };
    const double total = std::max<qsizetype>(1, requests.size());
    int handled = 0;

    // Subscribe requests, each to one group.
    if (!progress.needToTerminate()) {
        progress.resetProgress(tr("Analyzing subscribe requests"), host);
        ImportRowList rows;
        ImportRouting routing = base;
        int widest = 0;
        for (const SubscriptionRequest& r : requests) {
            if (progress.needToTerminate())
                break;
            if (r.kind != SubscriptionRequest::Kind::Subscribe)
                continue;
            ImportRow row{r.fields.value(u"RECIPIENTADDRESS"_s), r.fields.value(u"RECIPIENTNAME"_s)};
            // Whoever asks to come back may: only someone else's request cannot undo a withdrawal.
            const QString& address = row.at(0);
            if (!r.sender.isEmpty() && address.compare(r.sender, Qt::CaseInsensitive) == 0 &&
                merge.liftSuppression(address))
                lifted.append(address);
            userValues(r, row);
            const QString groupName = r.fields.contains(u"GROUPNAME"_s) ? r.fields.value(u"GROUPNAME"_s) : defaultName;
            if (!routing.groups.contains(groupName))
                routing.groups.append(groupName);
            routing.groupDict.insert(rows.size(), {groupName});
            widest = std::max(widest, int(row.size()));
            rows.append(row);
            progress.setProgress(++handled, total, 5);
        }
        if (!progress.needToTerminate() && !rows.isEmpty()) {
            ColumnMapping mapping;
            mapping.build(widest, userFields);
            progress.completeProgress();
            merge.setOperation(ImportOperation::Subscribe);
            merge.importPreFormatted(defaultGroup, rows, mapping, routing);
        }
    }

    // Unsubscribe requests: every address they mention, in the group they name or in all.
    if (!progress.needToTerminate()) {
        progress.resetProgress(tr("Analyzing unsubscribe requests"), host);
        ImportRowList rows;
        ImportRouting routing = base;
        routing.groups = merge.groupNames();
        routing.groups.removeDuplicates();
        const QSet<QString> everyGroup(routing.groups.cbegin(), routing.groups.cend());
        for (const SubscriptionRequest& r : requests) {
            if (progress.needToTerminate())
                break;
            if (r.kind != SubscriptionRequest::Kind::Unsubscribe)
                continue;
            const QSet<QString> targets =
                r.fields.contains(u"GROUPNAME"_s) ? QSet<QString>{r.fields.value(u"GROUPNAME"_s)} : everyGroup;
            // An unsubscribe request only disables or removes: it renames nobody and changes no
            // field, whatever the message says (a bounce mentions every address it failed for).
            for (const QString& address : r.emailList) {
                ImportRow row{address, QString()};
                for (qsizetype i = 0; i < userFields.size(); ++i)
                    row.append(QString());
                row.append(StringUtilities::uniqueString());
                routing.groupDict.insert(rows.size(), targets);
                rows.append(row);
            }
            progress.setProgress(++handled, total, 5);
        }
        if (!progress.needToTerminate() && !rows.isEmpty()) {
            ColumnMapping mapping;
            mapping.build(int(2 + userFields.size()), userFields);
            progress.completeProgress();
            merge.setOperation(request.unsubscribeRemove ? ImportOperation::Remove : ImportOperation::Unsubscribe);
            merge.importPreFormatted(defaultGroup, rows, mapping, routing);
        }
    }
    progress.completeProgress();

    const int changes = merge.numberOfImportedEmails();
    result.import.numberOfImportedEmails = changes;
    result.import.skippedSuppressed = merge.skippedSuppressed();
    if (progress.needToTerminate())
        result.import.outcome = ImportResult::Outcome::Cancelled;
    else if (changes > 0)
        result.import.outcome = ImportResult::Outcome::Success;
    else
        result.import.outcome = ImportResult::Outcome::NothingToImport;
    outcome.changes = merge.takeChanges();
    if (!progress.needToTerminate()) {
        outcome.changes.liftedSuppressions = std::move(lifted);
        outcome.changes.newSuppressions = withdrawals(requests, merge.withdrawnAddresses(), request.unsubscribeRemove,
                                                      QDateTime::currentDateTimeUtc());
    }
    return outcome;
}
