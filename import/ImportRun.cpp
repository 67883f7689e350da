#include "import/ImportRun.h"

#include "import/AddressScanner.h"
#include "model/DataProvider.h"
#include "model/StringUtilities.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Removes the temporary copy of a remote file however the scan ends.
class TemporaryFileGuard
{
public:
    explicit TemporaryFileGuard(QString path) : m_path(std::move(path)) {}
    ~TemporaryFileGuard() { QFile::remove(m_path); }
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

private:
    QString m_path;
};

} // namespace

ImportRun::ImportRun(DataProvider& document, QObject* parent)
    : QObject(parent), m_document(document), m_progress(u"Importing"_s, u" from [%1]"_s)
{
}

ImportRun::~ImportRun()
{
    if (m_thread) {
        m_progress.cancel();
        // The worker may be waiting for a group insertion queued to this thread: keep serving
        // those until it has seen the cancel and ended.
        while (!m_thread->wait(QDeadlineTimer(20)))
            QCoreApplication::processEvents();
    }
}

bool ImportRun::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void ImportRun::wait()
{
    if (m_thread)
        m_thread->wait();
}

bool ImportRun::start(ImportRequest request)
{
    if (isRunning())
        return false;
    m_thread.reset();
    m_progress.clearCancel();
    m_result = {};
    m_thread.reset(QThread::create([this, request = std::move(request)]() mutable { m_result = work(request); }));
    connect(m_thread.get(), &QThread::finished, this, &ImportRun::finished);
    m_thread->start();
    return true;
}

ImportResult ImportRun::run(ImportRequest request)
{
    m_progress.clearCancel();
    m_result = work(request);
    Q_EMIT finished();
    return m_result;
}

void ImportRun::scanLocations(const ImportRequest& request, AddressScanner& scanner, ImportResult& result)
{
    const auto cancelled = [this] { return m_progress.needToTerminate(); };
    for (const QString& location : request.locations) {
        if (m_progress.needToTerminate())
            break;
        if (SourceLoader::isRemote(location)) {
            m_progress.setProgressCaption(QString(), location);
            const SourceData data = SourceLoader::load(location, request.limits, cancelled);
            if (!data.ok()) {
                result.error = data.error;
                continue;
            }
            if (data.bytes.isEmpty())
                continue; // an empty download finds nothing
            const QString path = QDir(QDir::tempPath()).filePath(StringUtilities::uniqueString());
            QFile copy(path);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                result.error = u"Cannot create the temporary file “%1”: %2"_s.arg(path, copy.errorString());
                continue;
            }
            TemporaryFileGuard guard(path);
            const bool written = copy.write(data.bytes) == data.bytes.size() && copy.flush();
            copy.close();
            if (!written) {
                result.error = u"Cannot write the temporary file “%1”: %2"_s.arg(path, copy.errorString());
                continue;
            }
            if (QFileInfo(path).isFile())
                scanner.getEmailsFromFile(path, true);
            continue;
        }
        const QFileInfo info(location);
        if (info.isDir()) {
            result.directory = true;
            scanner.getEmailsFromDirectory(location);
        } else if (!info.exists()) {
            result.error = u"“%1” does not exist"_s.arg(location);
        } else {
            m_progress.setProgressCaption(QString(), location);
            if (!scanner.getEmailsFromFile(location, true))
                result.error = scanner.unreadableFiles().constLast();
        }
    }
}

ImportResult ImportRun::work(ImportRequest& request)
{
    ImportResult result;
    result.anyFiles = request.source == ImportRequest::Source::AnyFiles;
    ImportMerge merge(m_document, request.operation, m_progress);
    merge.setFileName(request.sourceName);
    // New groups reach the store on this object's thread, so its observers see them there.
    merge.setGroupInserter([this](const GroupPtr& group, qsizetype index) {
        if (QThread::currentThread() == thread())
            m_document.insertGroup(group, index);
        else
            QMetaObject::invokeMethod(
                this, [&] { m_document.insertGroup(group, index); }, Qt::BlockingQueuedConnection);
    });

    if (request.source == ImportRequest::Source::Rows) {
        merge.importPreFormatted(request.group, std::move(request.rows), request.mapping, std::move(request.routing));
    } else {
        AddressScanner scanner(&m_progress);
        m_progress.resetProgress(QString(), request.sourceName);
        scanLocations(request, scanner, result);
        m_progress.completeProgress();
        const QStringList& skipped = scanner.unreadableFiles();
        if (result.directory) {
            for (const QString& reason : skipped)
                result.warnings.append(reason);
        }
        if (!scanner.array().isEmpty() && !m_progress.needToTerminate()) {
            GroupPtr group = request.group;
            const bool adds =
                request.operation == ImportOperation::Import || request.operation == ImportOperation::Subscribe;
            if (!group && adds && !request.createGroupName.isEmpty()) {
                group = Group::create();
                group->setName(request.createGroupName);
                group->setFromName(request.routing.newGroupName);
                group->setFromAddress(request.routing.newGroupAddress);
                merge.setGroupInserter({}); // not used further
                if (QThread::currentThread() == thread())
                    m_document.insertGroup(group, m_document.groups().size());
                else
                    QMetaObject::invokeMethod(
                        this, [&] { m_document.insertGroup(group, m_document.groups().size()); },
                        Qt::BlockingQueuedConnection);
            }
            if (group)
                merge.mergeWithRecipientList(group, scanner.takeAddresses());
        }
    }
    result.numberOfImportedEmails = merge.numberOfImportedEmails();
    if (m_progress.needToTerminate())
        result.outcome = ImportResult::Outcome::Cancelled;
    else if (result.numberOfImportedEmails > 0)
        result.outcome = ImportResult::Outcome::Success;
    else
        result.outcome = ImportResult::Outcome::NothingToImport;
    return result;
}
