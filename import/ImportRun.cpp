/*
 * Runs one import. start() takes a snapshot of the document on the calling thread and gives work()
 * the request and snapshot through a WorkerHandOver. The worker's Outcome comes back to finish(),
 * where conclude() applies the changes unless the run was cancelled; run() does the same steps on
 * the calling thread. work() reads only the snapshot: it feeds an ImportMerge from either the row
 * store or an AddressScanner over local and remote locations. m_progress is shared with the worker
 * and carries the cancel flag that each step checks.
 */
#include "import/ImportRun.h"

#include "import/AddressScanner.h"
#include "model/DataProvider.h"
#include "model/StringUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Removes the temporary copy of a remote file however the scan ends.
class TemporaryFileGuard
{
public:
    explicit TemporaryFileGuard(QString path) : m_path(std::move(path)) {}
    // Runs when the guard leaves scope in scanLocations, after the copy has been scanned.
    ~TemporaryFileGuard() { QFile::remove(m_path); }
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

private:
    QString m_path;
};

} // namespace

ImportRun::ImportRun(DataProvider& document, QObject* parent)
    : QObject(parent), m_document(document), m_progress(tr("Importing"), tr(" from [%1]"))
{
}

ImportRun::~ImportRun()
{
    // The worker waits for nothing from this thread, so it ends at its next cancel check; what
    // it made is dropped with m_worker.
    m_progress.cancel();
    // The worker's job holds this and m_progress, so it must end before the members are destroyed.
    m_worker.wait();
}

void ImportRun::wait()
{
    m_worker.wait();
}

ImportSnapshot ImportRun::snapshotFor(const DataProvider& document, const ImportRequest& request)
{
    // The values of the groups the run may change: its own and those the rows are routed to.
    const QSet<QString> routed(request.routing.groups.cbegin(), request.routing.groups.cend());
    const Group* own = request.group.get();
    return ImportSnapshot::take(document, [&](const Group& group) {
        // Its own group is matched by identity and routed groups by name; a group with a null name
        // is never taken as routed.
        return &group == own || (!group.name().isNull() && routed.contains(group.name()));
    });
}

bool ImportRun::start(ImportRequest request)
{
    // A second start is refused only while Working; after Idle or Finished a new run may begin.
    if (isRunning())
        return false;
    // A cancel left over from an earlier run would stop this one at its first check and make
    // conclude() drop its changes.
    m_progress.clearCancel();
    m_result = {};
    m_phase = Phase::Working;
    // Taken here, before the worker starts, so the worker sees only this copy.
    ImportSnapshot snapshot = snapshotFor(m_document, request);
    m_worker.start(
        [this, request = std::move(request), snapshot = std::move(snapshot)]() mutable {
            return work(request, std::move(snapshot), m_progress);
        },
        [this](Outcome outcome) { finish(std::move(outcome)); });
    return true;
}

void ImportRun::finish(Outcome outcome)
{
    // The result is applied and stored before the phase changes and finished() is emitted, so a
    // slot sees isRunning() false and the full result().
    m_result = conclude(std::move(outcome));
    m_phase = Phase::Finished;
    Q_EMIT finished();
}

ImportResult ImportRun::run(ImportRequest request)
{
    m_progress.clearCancel();
    m_phase = Phase::Working;
    ImportSnapshot snapshot = snapshotFor(m_document, request);
    finish(work(request, std::move(snapshot), m_progress));
    return m_result;
}

ImportResult ImportRun::conclude(Outcome outcome)
{
    ImportResult result = std::move(outcome.result);
    // Checked again after the worker is done: a cancel that arrived after work() returned still
    // discards every change and sets the count to 0.
    if (m_progress.needToTerminate()) {
        result.outcome = ImportResult::Outcome::Cancelled;
        result.numberOfImportedEmails = 0;
        return result;
    }
    outcome.changes.apply(m_document);
    return result;
}

void ImportRun::scanLocations(const ImportRequest& request, AddressScanner& scanner, RunProgress& progress,
                              ImportResult& result)
{
    // Passed to the loader so a download can stop midway.
    const auto cancelled = [&progress] { return progress.needToTerminate(); };
    for (const QString& location : request.locations) {
        if (progress.needToTerminate())
            break;
        if (SourceLoader::isRemote(location)) {
            progress.setProgressCaption(QString(), location);
            const SourceData data = SourceLoader::load(location, request.limits, cancelled);
            if (!data.ok()) {
                // Each failing location overwrites the error, so only the last one is kept, and
                // the loop goes on with the rest.
                result.error = data.error;
                continue;
            }
            if (data.bytes.isEmpty())
                continue; // an empty download finds nothing
            const QString path = writeScanCopy(data.bytes, &result.error);
            if (path.isEmpty())
                continue;
            TemporaryFileGuard guard(path);
            if (QFileInfo(path).isFile())
                scanner.getEmailsFromFile(path, true);
            continue;
        }
        const QFileInfo info(location);
        if (info.isDir()) {
            result.directory = true;
            scanner.getEmailsFromDirectory(location);
        } else if (!info.exists()) {
            result.error = tr("“%1” does not exist").arg(location);
        } else if (!info.isFile()) {
            result.warnings.append(AddressScanner::notAFileReason(location)); // a pipe or a device
        } else {
            progress.setProgressCaption(QString(), location);
            if (!scanner.getEmailsFromFile(location, true))
                result.error = scanner.unreadableFiles().constLast();
        }
    }
}

QString ImportRun::writeScanCopy(const QByteArray& bytes, QString* error)
{
    // NewOnly makes the open fail when the name already exists, so no existing file is
    // overwritten.
    const QString path = QDir(QDir::tempPath()).filePath(StringUtilities::uniqueString());
    QFile copy(path);
    // Created with the owner's rights only, so no other user can read it for a moment either.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        if (error)
            *error = tr("Cannot create the temporary file “%1”: %2").arg(path, copy.errorString());
        return {};
    }
    // A short write or a failed flush both count as failure, and the partial copy is removed.
    const bool written = copy.write(bytes) == bytes.size() && copy.flush();
    copy.close();
    if (!written) {
        if (error)
            *error = tr("Cannot write the temporary file “%1”: %2").arg(path, copy.errorString());
        QFile::remove(path);
        return {};
    }
    return path;
}

ImportRun::Outcome ImportRun::work(ImportRequest& request, ImportSnapshot snapshot, RunProgress& progress)
{
    Outcome outcome;
    ImportResult& result = outcome.result;
    result.anyFiles = request.source == ImportRequest::Source::AnyFiles;
    ImportMerge merge(std::move(snapshot), request.operation, progress);
    merge.setFileName(request.sourceName);
    merge.setImportSuppressed(request.importSuppressed);

    const bool adds = request.operation == ImportOperation::Import || request.operation == ImportOperation::Subscribe;
    // Called only where a group is needed: for scanned files, only after addresses were found, so
    // an empty scan creates no group. Unsubscribe and remove never create one.
    const auto groupOrCreated = [&] {
        if (request.group || !adds || request.createGroupName.isEmpty())
            return request.group;
        return merge.createGroup(request.createGroupName, request.routing.newGroupName,
                                 request.routing.newGroupAddress);
    };
    if (request.source == ImportRequest::Source::Rows) {
        merge.importPreFormatted(groupOrCreated(), std::move(request.rows), request.mapping,
                                 std::move(request.routing));
    } else {
        AddressScanner scanner(&progress);
        progress.resetProgress(QString(), request.sourceName);
        scanLocations(request, scanner, progress, result);
        progress.completeProgress();
        const QStringList& skipped = scanner.unreadableFiles();
        // Unreadable files become warnings only for directory scans; a single file's failure is
        // already result.error.
        if (result.directory) {
            for (const QString& reason : skipped)
                result.warnings.append(reason);
        }
        if (!scanner.array().isEmpty() && !progress.needToTerminate()) {
            const GroupPtr group = groupOrCreated();
            // Null when there is no group and none to create; the addresses are then not merged.
            if (group)
                merge.mergeWithRecipientList(group, scanner.takeAddresses());
        }
    }
    result.numberOfImportedEmails = merge.numberOfImportedEmails();
    result.skippedSuppressed = merge.skippedSuppressed();
    // Only row sources get row counts, so message() shows the processed count for scanned files.
    if (request.source == ImportRequest::Source::Rows)
        result.rows = merge.rowCounts();
    // Cancel wins over any count, so a cancelled run is never reported as a success.
    if (progress.needToTerminate())
        result.outcome = ImportResult::Outcome::Cancelled;
    else if (result.numberOfImportedEmails > 0)
        result.outcome = ImportResult::Outcome::Success;
    else
        result.outcome = ImportResult::Outcome::NothingToImport;
    outcome.changes = merge.takeChanges();
    // The user's own list of addresses to unsubscribe or remove: they must not come back through
    // a later import either, as after a request by mail.
    if (!progress.needToTerminate() &&
        (request.operation == ImportOperation::Unsubscribe || request.operation == ImportOperation::Remove)) {
        // Entries are stamped with the UTC time at which the worker reached this step.
        outcome.changes.newSuppressions =
            merge.withdrawals(request.operation == ImportOperation::Remove ? SuppressionEntry::Reason::Removed
                                                                           : SuppressionEntry::Reason::Unsubscribed,
                              QDateTime::currentDateTimeUtc());
        result.newlySuppressed = int(outcome.changes.newSuppressions.size());
    }
    return outcome;
}
