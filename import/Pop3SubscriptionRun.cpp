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
    return failed ? u"POP3 server connection failed"_s : import.title();
}

QString Pop3SubscriptionResult::message() const
{
    if (failed)
        return u"The total number of processed records is: %1"_s.arg(import.numberOfImportedEmails);
    return import.message();
}

Pop3SubscriptionRun::Pop3SubscriptionRun(DataProvider& document, QObject* parent)
    : QObject(parent), m_document(document), m_progress(u"Importing"_s, u" from [%1]"_s)
{
}

Pop3SubscriptionRun::~Pop3SubscriptionRun()
{
    if (m_thread) {
        cancel();
        m_thread->wait();
    }
}

bool Pop3SubscriptionRun::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void Pop3SubscriptionRun::wait()
{
    if (m_thread)
        m_thread->wait();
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
    m_thread.reset();
    m_progress.clearCancel();
    m_result = {};
    m_thread.reset(QThread::create([this, request = std::move(request)] { m_result = work(request); }));
    connect(m_thread.get(), &QThread::finished, this, &Pop3SubscriptionRun::finished);
    m_thread->start();
    return true;
}

Pop3SubscriptionResult Pop3SubscriptionRun::run(Pop3SubscriptionRequest request)
{
    QEventLoop loop;
    connect(this, &Pop3SubscriptionRun::finished, &loop, &QEventLoop::quit);
    if (!start(std::move(request)))
        return m_result;
    loop.exec();
    wait();
    return m_result;
}

void Pop3SubscriptionRun::insertGroup(const GroupPtr& group, qsizetype index)
{
    if (QThread::currentThread() == thread())
        m_document.insertGroup(group, index);
    else
        QMetaObject::invokeMethod(
            this, [&] { m_document.insertGroup(group, index); }, Qt::BlockingQueuedConnection);
}

Pop3SubscriptionResult Pop3SubscriptionRun::work(const Pop3SubscriptionRequest& request)
{
    Pop3SubscriptionResult result;
    const QString host = request.settings.host;
    m_progress.resetProgress(u"Downloading messages"_s, host);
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
    }
    m_progress.completeProgress();
    if (status == Pop3Reader::Failed) {
        result.failed = true;
        result.import.outcome = ImportResult::Outcome::Cancelled;
        return result;
    }
    if (status == Pop3Reader::Aborted || m_progress.needToTerminate()) {
        m_progress.cancel();
        result.import.outcome = ImportResult::Outcome::Cancelled;
        return result;
    }
    result.error.clear();
    return apply(requests, request);
}

Pop3SubscriptionResult Pop3SubscriptionRun::apply(const QList<SubscriptionRequest>& requests,
                                                  const Pop3SubscriptionRequest& request)
{
    Pop3SubscriptionResult result;
    result.requests = int(requests.size());
    const QString host = request.settings.host;
    const GroupPtr& defaultGroup = request.defaultGroup;
    const auto inserter = [this](const GroupPtr& group, qsizetype index) { insertGroup(group, index); };

    // Requests naming an unknown group go to the selected group under the one-group choice; those
    // naming an existing group still reach it.
    ImportRouting base;
    base.groupAllInOne = false;
    base.pop3NonExistentToDefa = request.groupAllInOne;
    base.newGroupAddress = request.newGroupAddress;
    base.newGroupName = request.newGroupName;

    QList<FieldPtr> userFields;
    for (const FieldPtr& field : m_document.customFields()) {
        if (field && field->type() == Field::TypeCustom)
            userFields.append(field);
    }
    const auto userValues = [&](const SubscriptionRequest& r, ImportRow& row) {
        for (const FieldPtr& field : userFields)
            row.append(r.fields.value(field->alias()));
        row.append(StringUtilities::uniqueString());
    };
    const double total = std::max<qsizetype>(1, requests.size());
    int handled = 0;
    int changes = 0;

    // Subscribe requests, each to one group.
    if (!m_progress.needToTerminate()) {
        m_progress.resetProgress(u"Analyzing subscribe requests"_s, host);
        ImportRowList rows;
        ImportRouting routing = base;
        int widest = 0;
        for (const SubscriptionRequest& r : requests) {
            if (m_progress.needToTerminate())
                break;
            if (r.kind != SubscriptionRequest::Kind::Subscribe)
                continue;
            ImportRow row{r.fields.value(u"RECIPIENTADDRESS"_s), r.fields.value(u"RECIPIENTNAME"_s)};
            userValues(r, row);
            const QString groupName =
                r.fields.contains(u"GROUPNAME"_s) ? r.fields.value(u"GROUPNAME"_s) : defaultGroup->name();
            if (!routing.groups.contains(groupName))
                routing.groups.append(groupName);
            routing.groupDict.insert(row, {groupName});
            widest = std::max(widest, int(row.size()));
            rows.append(row);
            m_progress.setProgress(++handled, total, 5);
        }
        if (!m_progress.needToTerminate() && !rows.isEmpty()) {
            ColumnMapping mapping;
            mapping.build(widest, userFields);
            m_progress.completeProgress();
            ImportMerge merge(m_document, ImportOperation::Subscribe, m_progress);
            merge.setFileName(host);
            merge.setGroupInserter(inserter);
            merge.importPreFormatted(defaultGroup, rows, mapping, routing);
            changes += merge.numberOfImportedEmails();
        }
    }

    // Unsubscribe requests: every address they mention, in the group they name or in all.
    if (!m_progress.needToTerminate()) {
        m_progress.resetProgress(u"Analyzing unsubscribe requests"_s, host);
        ImportRowList rows;
        ImportRouting routing = base;
        for (const GroupPtr& group : m_document.groups())
            routing.groups.append(group->name());
        routing.groups.removeDuplicates();
        const QSet<QString> everyGroup(routing.groups.cbegin(), routing.groups.cend());
        for (const SubscriptionRequest& r : requests) {
            if (m_progress.needToTerminate())
                break;
            if (r.kind != SubscriptionRequest::Kind::Unsubscribe)
                continue;
            const QSet<QString> targets =
                r.fields.contains(u"GROUPNAME"_s) ? QSet<QString>{r.fields.value(u"GROUPNAME"_s)} : everyGroup;
            for (const QString& address : r.emailList) {
                ImportRow row{address, r.fields.value(u"RECIPIENTNAME"_s)};
                userValues(r, row);
                routing.groupDict.insert(row, targets);
                rows.append(row);
            }
            m_progress.setProgress(++handled, total, 5);
        }
        if (!m_progress.needToTerminate() && !rows.isEmpty()) {
            ColumnMapping mapping;
            mapping.build(int(2 + userFields.size()), userFields);
            m_progress.completeProgress();
            ImportMerge merge(m_document,
                              request.unsubscribeRemove ? ImportOperation::Remove : ImportOperation::Unsubscribe,
                              m_progress);
            merge.setFileName(host);
            merge.setGroupInserter(inserter);
            merge.importPreFormatted(defaultGroup, rows, mapping, routing);
            changes += merge.numberOfImportedEmails();
        }
    }
    m_progress.completeProgress();

    result.import.numberOfImportedEmails = changes;
    if (m_progress.needToTerminate())
        result.import.outcome = ImportResult::Outcome::Cancelled;
    else if (changes > 0)
        result.import.outcome = ImportResult::Outcome::Success;
    else
        result.import.outcome = ImportResult::Outcome::NothingToImport;
    return result;
}
