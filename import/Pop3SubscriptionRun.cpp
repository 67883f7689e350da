/*
 * Runs one subscription pass over a POP3 mailbox. start takes a snapshot of the document and runs
 * work on m_worker: work reads requests with Pop3Reader, and plan turns them into merge changes,
 * suppressions and a bounce report. finish, the completion callback, passes the Outcome to
 * conclude, which applies it to the document unless the run was cancelled. run wraps start in a
 * local event loop, and apply plans and concludes requests that were already read, with no reader.
 * cancel may be called while the worker reads: it flags m_progress and aborts whichever reader is
 * registered under m_readerLock. Deleting the read messages is a separate later call that uses the
 * ids kept in m_result.
 */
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
    // A failed connection shows its own title whatever the import part holds.
    return failed ? QCoreApplication::translate("Pop3SubscriptionResult", "POP3 server connection failed")
                  : import.title();
}

QString Pop3SubscriptionResult::message() const
{
    // On failure, the import's own message is replaced by the processed count alone.
    if (failed)
        return QCoreApplication::translate("Pop3SubscriptionResult", "The total number of processed records is: %1")
            .arg(import.numberOfImportedEmails);
    QString text = import.message();
    // A cancelled run names no suppressed addresses.
    if (!suppressed.isEmpty() && import.outcome != ImportResult::Outcome::Cancelled) {
        // Named one by one, a few at most: the suppression list window shows them all.
        constexpr qsizetype shown = 10;
        QString names = suppressed.mid(0, shown).join(u", "_s);
        // With 13 names, the first 10 are joined and "and 3 more" is added.
        if (suppressed.size() > shown)
            names = QCoreApplication::translate("Pop3SubscriptionResult", "%1 and %2 more")
                        .arg(names)
                        .arg(suppressed.size() - shown);
        text +=
            u'\n' + QCoreApplication::translate("Pop3SubscriptionResult", "Put on the suppression list: %1").arg(names);
    }
    // The count is of report rows, including rows for reports that named no address.
    if (!bounces.isEmpty())
        text += u'\n' + QCoreApplication::translate("Pop3SubscriptionResult",
                                                    "%n address(es) in delivery reports: see the bounce report.",
                                                    nullptr, int(bounces.rows.size()));
    return text;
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
    // The worker's lambdas hold this, so the destructor must not return before the worker ends.
    m_worker.wait();
}

void Pop3SubscriptionRun::wait()
{
    m_worker.wait();
}

void Pop3SubscriptionRun::cancel()
{
    // The flag is set before taking the lock. If the reader is not registered yet, work sees the
    // flag before it calls receive. If the reader is already gone, the later needToTerminate
    // checks see it.
    m_progress.cancel();
    QMutexLocker locker(&m_readerLock);
    if (m_reader)
        m_reader->abort();
}

bool Pop3SubscriptionRun::start(Pop3SubscriptionRequest request)
{
    // Only one run at a time; refusing leaves m_result from the previous run untouched.
    if (isRunning())
        return false;
    // Otherwise a cancel from the previous run would end this one at once.
    m_progress.clearCancel();
    m_result = {};
    m_phase = Phase::Working;
    // prepare reads the live document, so it runs here before the worker starts; the worker only
    // gets the filled request and the snapshot.
    prepare(request);
    // Unsubscribe requests may reach every group.
    ImportSnapshot snapshot = ImportSnapshot::take(m_document);
    m_worker.start([this, request = std::move(request),
                    snapshot = std::move(snapshot)]() mutable { return work(request, std::move(snapshot)); },
                   [this](Outcome outcome) { finish(std::move(outcome)); });
    return true;
}

void Pop3SubscriptionRun::finish(Outcome outcome)
{
    // conclude is what touches m_document. m_phase becomes Finished only after the result is
    // stored, so readers of the result see it complete.
    m_result = conclude(std::move(outcome));
    m_phase = Phase::Finished;
    Q_EMIT finished();
}

Pop3SubscriptionResult Pop3SubscriptionRun::run(Pop3SubscriptionRequest request)
{
    QEventLoop loop;
    // Connected before start, so the finished signal cannot be missed.
    connect(this, &Pop3SubscriptionRun::finished, &loop, &QEventLoop::quit);
    // If a run is already going, the caller gets the previous m_result without waiting.
    if (!start(std::move(request)))
        return m_result;
    loop.exec();
    return m_result;
}

Pop3SubscriptionResult Pop3SubscriptionRun::apply(const QList<SubscriptionRequest>& requests,
                                                  const Pop3SubscriptionRequest& request)
{
    m_progress.clearCancel();
    // Copied because prepare rewrites the protected addresses and soft-bounce counts.
    Pop3SubscriptionRequest prepared = request;
    prepare(prepared);
    return conclude(plan(requests, prepared, ImportSnapshot::take(m_document), m_progress));
}

void Pop3SubscriptionRun::prepare(Pop3SubscriptionRequest& request) const
{
    // Both sets are rebuilt from the document, whatever the caller put in them.
    request.protectedAddresses.clear();
    request.softBounces.clear();
    // A login that looks like an address is the mailbox's own address. It is kept out of
    // unsubscribe rows, bounce withdrawals and new suppressions.
    if (request.settings.user.contains(u'@'))
        request.protectedAddresses.insert(request.settings.user.trimmed().toLower());
    for (const GroupPtr& group : m_document.groups()) {
        if (!group->fromAddress().isEmpty())
            request.protectedAddresses.insert(group->fromAddress().trimmed().toLower());
        for (const RecipientPtr& recipient : group->recipients()) {
            // insert overwrites, so for now the last recipient with a nonzero count wins.
            // Recipients with a count of 0 are skipped here.
            if (recipient->softBounces() > 0)
                request.softBounces.insert(SuppressionList::key(recipient->address()), recipient->softBounces());
        }
    }
    if (request.softBounces.isEmpty())
        return;
    // Every recipient of an address carries its count; mail that reached the address in one
    // group (that recipient's count ended) ends the run of soft bounces for the address.
    for (const GroupPtr& group : m_document.groups()) {
        for (const RecipientPtr& recipient : group->recipients()) {
            // Example: an address with count 3 in group A and 0 in group B is first stored as 3.
            // Here it drops to 0, and it is then removed below.
            const auto it = request.softBounces.find(SuppressionList::key(recipient->address()));
            if (it != request.softBounces.end())
                *it = std::min(*it, recipient->softBounces());
        }
    }
    request.softBounces.removeIf([](const auto& entry) { return entry.value() == 0; });
}

void Pop3SubscriptionRun::applySoftBounces(const QHash<QString, int>& counts)
{
    // With no counts, the document is not marked modified.
    if (counts.isEmpty())
        return;
    for (const GroupPtr& group : m_document.groups()) {
        for (const RecipientPtr& recipient : group->recipients()) {
            const auto it = counts.constFind(SuppressionList::key(recipient->address()));
            // Only differing counts are written.
            if (it != counts.cend() && recipient->softBounces() != *it)
                recipient->setSoftBounces(*it);
        }
    }
    // The count shows in no view: the document only has to be saved.
    m_document.setToModified();
}

Pop3SubscriptionResult Pop3SubscriptionRun::conclude(Outcome outcome)
{
    Pop3SubscriptionResult result = std::move(outcome.result);
    // Checked again after the worker ended: a cancel that comes after planning still throws away
    // the whole outcome.
    if (m_progress.needToTerminate()) {
        // Nothing applied: every request stays in the mailbox for the next run.
        result.messagesToDelete.clear();
        // A failed run keeps its failed state and title rather than becoming a plain cancel.
        if (!result.failed) {
            result.import.outcome = ImportResult::Outcome::Cancelled;
            result.import.numberOfImportedEmails = 0;
        }
        return result;
    }
    // Merge changes are applied before the soft-bounce counts, so the counts reach the recipients
    // the changes leave in place.
    outcome.changes.apply(m_document);
    applySoftBounces(outcome.softBounces);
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
        // The scope makes sure m_reader is cleared before the reader is destroyed at the closing
        // brace.
        Pop3Reader reader(request.settings, request.keywords);
        reader.setExtraCaCertificates(request.extraCaCertificates);
        reader.setTimeout(request.timeoutMs);
        reader.setSecretStore(request.secrets);
        reader.setProtectedAddresses(request.protectedAddresses);
        // Direct, so the progress moves in the reading thread as each message arrives.
        connect(
            &reader, &Pop3Reader::receivedMessage, &reader,
            [this](int current, int total) { m_progress.setProgress(current, total, 1); }, Qt::DirectConnection);
        {
            // Registered under the lock so cancel can abort a receive in progress.
            QMutexLocker locker(&m_readerLock);
            m_reader = &reader;
        }
        // A cancel that came before registration skips the session entirely.
        if (!m_progress.needToTerminate())
            status = reader.receive(requests);
        else
            status = Pop3Reader::Aborted;
        {
            QMutexLocker locker(&m_readerLock);
            // Cleared under the lock before the reader dies, so cancel never calls abort on a
            // destroyed reader.
            m_reader = nullptr;
        }
        result.error = reader.lastError();
        // The ids are taken now and dropped below unless every message was read.
        result.messagesToDelete = reader.requestIds();
        if (request.settings.deleteMessages && reader.uidlMissing())
            result.deletionWarning =
                tr("The server cannot identify its messages (no UIDL), so the requests were left in the mailbox");
    }
    m_progress.completeProgress();
    // Only a complete read may lead to deleting messages.
    if (status != Pop3Reader::AllRead)
        result.messagesToDelete.clear();
    // A failed session plans nothing; the outcome carries no changes.
    if (status == Pop3Reader::Failed) {
        result.failed = true;
        result.import.outcome = ImportResult::Outcome::Cancelled;
        return outcome;
    }
    if (status == Pop3Reader::Aborted || m_progress.needToTerminate()) {
        // An abort also sets the flag, so conclude discards the outcome.
        m_progress.cancel();
        result.import.outcome = ImportResult::Outcome::Cancelled;
        return outcome;
    }
    // plan builds a new result, so the reader's error, ids and deletion warning are carried over
    // into it.
    Outcome planned = plan(requests, request, std::move(snapshot), m_progress);
    planned.result.error = std::move(result.error);
    planned.result.messagesToDelete = std::move(result.messagesToDelete);
    planned.result.deletionWarning = std::move(result.deletionWarning);
    return planned;
}

bool Pop3SubscriptionRun::deleteReadMessages(const Pop3SubscriptionRequest& request, QString* error)
{
    // No ids counts as success, and no connection is made.
    if (m_result.messagesToDelete.isEmpty())
        return true;
    Pop3Reader reader(request.settings, request.keywords);
    reader.setExtraCaCertificates(request.extraCaCertificates);
    reader.setTimeout(request.timeoutMs);
    if (reader.deleteMessages(m_result.messagesToDelete) == Pop3Reader::AllRead) {
        // Cleared only on success, so after a failure the same ids can be tried again.
        m_result.messagesToDelete.clear();
        return true;
    }
    // error may be null when the caller wants only the bool.
    if (error)
        *error = tr("The requests could not be deleted from the mailbox: %1").arg(reader.lastError());
    return false;
}

QList<SuppressionEntry> Pop3SubscriptionRun::withdrawals(const QList<SubscriptionRequest>& requests,
                                                         const QSet<QString>& withdrawn, bool removed,
                                                         const QDateTime& date)
{
    QList<SuppressionEntry> entries;
    QSet<QString> listed;
    // Bounce requests override this reason with Bounced below.
    const auto reason = removed ? SuppressionEntry::Reason::Removed : SuppressionEntry::Reason::Unsubscribed;
    for (const SubscriptionRequest& r : requests) {
        // Reports are turned into withdrawals by planDelivery instead.
        if (r.kind != SubscriptionRequest::Kind::Unsubscribe || r.report)
            continue;
        // Whoever asks to be unsubscribed is remembered even when no group holds the address
        // yet: a later import must not add it.
        const QString own = r.bounce ? QString() : r.fields.value(u"RECIPIENTADDRESS"_s, r.sender).toLower();
        for (const QString& address : r.emailList) {
            const QString key = SuppressionList::key(address);
            // Other addresses no group held are left off: a message quotes many.
            if ((!withdrawn.contains(key) && address != own) || listed.contains(key))
                continue;
            listed.insert(key);
            entries.append({address, date, r.bounce ? SuppressionEntry::Reason::Bounced : reason});
        }
    }
    return entries;
}

Pop3SubscriptionRun::DeliveryPlan Pop3SubscriptionRun::planDelivery(const QList<SubscriptionRequest>& requests,
                                                                    const Pop3SubscriptionRequest& request,
                                                                    const ImportSnapshot& snapshot)
{
    DeliveryPlan plan;
    QSet<QString> withdrawing;
    // Keeps the first spelling of each key and the order in which keys first appear.
    const auto withdraw = [&](const QString& address) {
        const QString key = SuppressionList::key(address);
        if (!withdrawing.contains(key)) {
            withdrawing.insert(key);
            plan.withdrawals.append(address);
        }
    };
    // softSeen counts soft bounces per key in this run; softOrder keeps the first spelling of each
    // key.
    QHash<QString, int> softSeen;
    QStringList softOrder;
    for (const SubscriptionRequest& r : requests) {
        if (!r.report)
            continue;
        const BounceClassification& report = *r.report;
        DeliveryPlan::Item item{report.kind, report.date, report.subject, {}, false};
        // A report naming nobody still becomes one item, which later gives a Delayed or
        // NotUnderstood row.
        if (report.recipients.isEmpty()) {
            plan.items.append(item);
            continue;
        }
        for (const BounceRecipient& recipient : report.recipients) {
            // The classifier passes over these already; a report made elsewhere may not have.
            if (request.protectedAddresses.contains(recipient.address.toLower()))
                continue;
            item.recipient = recipient;
            item.hasRecipient = true;
            plan.items.append(item);
            const QString key = SuppressionList::key(recipient.address);
            if (report.kind == BounceClassification::Kind::Complaint) {
                withdraw(recipient.address);
                plan.complaints.insert(key);
            } else if (report.kind == BounceClassification::Kind::Bounce) {
                if (recipient.bounceClass == BounceRecipient::Class::Hard) {
                    withdraw(recipient.address);
                } else if (softSeen[key]++ == 0) {
                    softOrder.append(recipient.address);
                }
            }
        }
    }
    // Soft bounces add to the count the document holds; reaching the limit acts as hard.
    for (const QString& address : std::as_const(softOrder)) {
        const QString key = SuppressionList::key(address);
        // An address withdrawn for a hard bounce or a complaint is not counted as well.
        if (withdrawing.contains(key))
            continue;
        const int total = request.softBounces.value(key) + softSeen.value(key);
        plan.softTotals.insert(key, total);
        if (request.keywords.softBounceLimit > 0 && total >= request.keywords.softBounceLimit) {
            withdraw(address);
            plan.escalated.insert(key);
        } else {
            plan.softBounces.insert(key, total);
        }
    }
    // A withdrawn address starts afresh should it ever be enabled again.
    for (const QString& key : std::as_const(withdrawing)) {
        // A count of 0 is written back, so applySoftBounces resets the recipient's count.
        if (request.softBounces.contains(key) || softSeen.contains(key))
            plan.softBounces.insert(key, 0);
    }
    QSet<QString> named;
    for (const DeliveryPlan::Item& item : std::as_const(plan.items)) {
        if (item.hasRecipient)
            named.insert(SuppressionList::key(item.recipient.address));
    }
    if (!named.isEmpty()) {
        // Group membership is taken from the snapshot as it was before the merge, so the report
        // shows the groups that held the address.
        for (const ImportSnapshot::Group& group : snapshot.groups) {
            for (const MergeRecipient& recipient : group.values) {
                const QString key = SuppressionList::key(recipient.address());
                // Each group name is listed once per address.
                if (named.contains(key) && !plan.groupsOf.value(key).contains(group.name))
                    plan.groupsOf[key].append(group.name);
            }
        }
    }
    return plan;
}

BounceReport Pop3SubscriptionRun::reportOf(const DeliveryPlan& plan, const QSet<QString>& withdrawn,
                                           const Pop3SubscriptionRequest& request)
{
    using Outcome = BounceReport::Outcome;
    BounceReport report;
    // The choice between removal and disabling selects the "Removed" and "Disabled" outcomes.
    const bool remove = request.unsubscribeRemove;
    for (const DeliveryPlan::Item& item : plan.items) {
        BounceReport::Row row;
        row.kind = item.kind;
        row.date = item.date;
        row.subject = item.subject;
        if (!item.hasRecipient) {
            // Rows without an address are either delays or reports that could not be understood.
            row.outcome = item.kind == BounceClassification::Kind::Delay ? Outcome::Delayed : Outcome::NotUnderstood;
            report.rows.append(row);
            continue;
        }
        const BounceRecipient& recipient = item.recipient;
        const QString key = SuppressionList::key(recipient.address);
        row.address = recipient.address;
        row.groups = plan.groupsOf.value(key);
        // Complaints carry no bounce class.
        row.hasClass = item.kind != BounceClassification::Kind::Complaint;
        row.bounceClass = recipient.bounceClass;
        row.status = recipient.status;
        row.reason = recipient.reason;
        row.softLimit = request.keywords.softBounceLimit;
        row.softCount = plan.softTotals.value(key);
        // held means some group in the snapshot contained the address.
        const bool held = !row.groups.isEmpty();
        // The order matters. A withdrawal that was planned but that the merge did not carry out
        // reads as NotHeld. An escalated address reports the soft-limit outcome even though it is
        // also withdrawn.
        if (item.kind == BounceClassification::Kind::Delay)
            row.outcome = Outcome::Delayed;
        else if (item.kind == BounceClassification::Kind::Complaint)
            row.outcome = withdrawn.contains(key) ? Outcome::Unsubscribed : Outcome::NotHeld;
        else if (!held || (plan.withdrawals.contains(recipient.address) && !withdrawn.contains(key)))
            row.outcome = Outcome::NotHeld;
        else if (plan.escalated.contains(key))
            row.outcome = remove ? Outcome::RemovedAfterSoft : Outcome::DisabledAfterSoft;
        else if (withdrawn.contains(key))
            row.outcome = remove ? Outcome::Removed : Outcome::Disabled;
        else
            row.outcome = Outcome::Counted;
        report.rows.append(row);
    }
    return report;
}

Pop3SubscriptionRun::Outcome Pop3SubscriptionRun::plan(const QList<SubscriptionRequest>& requests,
                                                       const Pop3SubscriptionRequest& request, ImportSnapshot snapshot,
                                                       RunProgress& progress)
{
    Outcome outcome;
    Pop3SubscriptionResult& result = outcome.result;
    // The count includes every request, reports too.
    result.requests = int(requests.size());
    const QString host = request.settings.host;
    const GroupPtr& defaultGroup = request.defaultGroup;
    QString defaultName;
    // The default group's name is found by pointer; it stays empty if the snapshot does not hold
    // that group.
    for (const ImportSnapshot::Group& group : std::as_const(snapshot.groups)) {
        if (group.group == defaultGroup)
            defaultName = group.name;
    }
    // Copied, and the delivery plan built, before the snapshot is moved into the merge.
    const QList<FieldPtr> userFields = snapshot.userFields;
    const DeliveryPlan delivery = planDelivery(requests, request, snapshot);
    ImportMerge merge(std::move(snapshot), ImportOperation::Subscribe, progress);
    merge.setFileName(host);
    merge.setImportSuppressed(request.importSuppressed);
    QStringList lifted;

    // Requests naming an unknown group go to the selected group under the one-group choice; those
    // naming an existing group still reach it.
    ImportRouting base;
    base.groupAllInOne = false;
    // groupAllInOne is always off here; the request's one-group choice only sends requests for
    // unknown groups to the default group.
    base.pop3NonExistentToDefa = request.groupAllInOne;
    base.newGroupAddress = request.newGroupAddress;
    base.newGroupName = request.newGroupName;

    // Row layout: address, empty name, one empty value per user field, then a unique string. The
    // routing index is the row's position, so it is inserted before the append.
    const auto appendRow = [&](ImportRowList& rows, ImportRouting& routing, const QString& address,
                               const QSet<QString>& targets) {
        ImportRow row{address, QString()};
        for (qsizetype i = 0; i < userFields.size(); ++i)
            row.append(QString());
        row.append(StringUtilities::uniqueString());
        routing.groupDict.insert(rows.size(), targets);
        rows.append(row);
    };
    const auto userValues = [&](const SubscriptionRequest& r, ImportRow& row) {
        for (const FieldPtr& field : userFields)
            row.append(r.fields.value(field->alias()));
        row.append(StringUtilities::uniqueString());
    };
    // At least 1, so an empty request list still gives a positive total. handled counts both
    // passes against it.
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
            // The first two columns are the address and the name.
            ImportRow row{r.fields.value(u"RECIPIENTADDRESS"_s), r.fields.value(u"RECIPIENTNAME"_s)};
            // Whoever asks to come back may: only someone else's request cannot undo a withdrawal.
            const QString& address = row.at(0);
            // A suppression is lifted only when the sender asks for their own address. For
            // example, "A@x" subscribing "a@x" lifts it, but subscribing "b@x" does not. An
            // address is recorded only if the merge actually lifted it.
            if (!r.sender.isEmpty() && address.compare(r.sender, Qt::CaseInsensitive) == 0 &&
                merge.liftSuppression(address))
                lifted.append(address);
            userValues(r, row);
            // Without GROUPNAME, the default group's name is used, which may be empty.
            const QString groupName = r.fields.contains(u"GROUPNAME"_s) ? r.fields.value(u"GROUPNAME"_s) : defaultName;
            if (!routing.groups.contains(groupName))
                routing.groups.append(groupName);
            routing.groupDict.insert(rows.size(), {groupName});
            // widest is the longest row, and the column mapping is built from it.
            widest = std::max(widest, int(row.size()));
            rows.append(row);
            progress.setProgress(++handled, total, 5);
        }
        // Each pass imports only if it produced rows and nothing was cancelled.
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
        // Read after the subscribe pass, so the group names are the merge's names at that point.
        routing.groups = merge.groupNames();
        routing.groups.removeDuplicates();
        const QSet<QString> everyGroup(routing.groups.cbegin(), routing.groups.cend());
        for (const SubscriptionRequest& r : requests) {
            if (progress.needToTerminate())
                break;
            if (r.kind != SubscriptionRequest::Kind::Unsubscribe || r.report)
                continue;
            // Without GROUPNAME, the request reaches every group.
            const QSet<QString> targets =
                r.fields.contains(u"GROUPNAME"_s) ? QSet<QString>{r.fields.value(u"GROUPNAME"_s)} : everyGroup;
            // An unsubscribe request only disables or removes: it renames nobody and changes no
            // field, whatever the message says. It never reaches a group's own sender, whom a
            // reply to the group's mail quotes.
            for (const QString& address : r.emailList) {
                // Protected addresses are compared lowercased.
                if (!request.protectedAddresses.contains(address.toLower()))
                    appendRow(rows, routing, address, targets);
            }
            progress.setProgress(++handled, total, 5);
        }
        // Hard bounces, soft ones past the limit and complaints: in every group.
        for (const QString& address : delivery.withdrawals)
            appendRow(rows, routing, address, everyGroup);
        // Rows may come only from delivery withdrawals, even when the mailbox held no unsubscribe
        // request.
        if (!progress.needToTerminate() && !rows.isEmpty()) {
            ColumnMapping mapping;
            mapping.build(int(2 + userFields.size()), userFields);
            progress.completeProgress();
            // Removal or disabling applies to request rows and bounce rows alike.
            merge.setOperation(request.unsubscribeRemove ? ImportOperation::Remove : ImportOperation::Unsubscribe);
            merge.importPreFormatted(defaultGroup, rows, mapping, routing);
        }
    }
    progress.completeProgress();

    const int changes = merge.numberOfImportedEmails();
    result.import.numberOfImportedEmails = changes;
    result.import.skippedSuppressed = merge.skippedSuppressed();
    // Changes count as success only if the merge made at least one.
    if (progress.needToTerminate())
        result.import.outcome = ImportResult::Outcome::Cancelled;
    else if (changes > 0)
        result.import.outcome = ImportResult::Outcome::Success;
    else
        result.import.outcome = ImportResult::Outcome::NothingToImport;
    // Taken even when cancelled; conclude then drops them.
    outcome.changes = merge.takeChanges();
    if (!progress.needToTerminate()) {
        outcome.changes.liftedSuppressions = std::move(lifted);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QList<SuppressionEntry> entries =
            withdrawals(requests, merge.withdrawnAddresses(), request.unsubscribeRemove, now);
        QSet<QString> listed;
        for (const SuppressionEntry& entry : std::as_const(entries))
            listed.insert(SuppressionList::key(entry.address));
        for (const QString& address : delivery.withdrawals) {
            const QString key = SuppressionList::key(address);
            // Only addresses the merge actually withdrew are listed. Complaints are listed as
            // Unsubscribed, and all others as Bounced.
            if (merge.withdrawnAddresses().contains(key) && !listed.contains(key)) {
                listed.insert(key);
                entries.append({address, now,
                                delivery.complaints.contains(key) ? SuppressionEntry::Reason::Unsubscribed
                                                                  : SuppressionEntry::Reason::Bounced});
            }
        }
        // Catches protected addresses that were added through a request's own address.
        entries.removeIf([&](const SuppressionEntry& entry) {
            return request.protectedAddresses.contains(entry.address.toLower());
        });
        for (const SuppressionEntry& entry : std::as_const(entries))
            result.suppressed.append(entry.address);
        result.import.newlySuppressed = int(entries.size());
        outcome.changes.newSuppressions = std::move(entries);
        outcome.softBounces = delivery.softBounces;
        // The report reads the merge's withdrawn set, so an outcome shows what was done rather
        // than what was planned.
        result.bounces = reportOf(delivery, merge.withdrawnAddresses(), request);
    }
    return outcome;
}
