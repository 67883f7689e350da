#pragma once

#include "import/ImportResult.h"
#include "import/Pop3Settings.h"
#include "import/RunProgress.h"
#include "import/SubscriptionKeywords.h"
#include "import/SubscriptionRequest.h"
#include "model/Group.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QThread>

#include <memory>

class DataProvider;
class Pop3Reader;

// What one subscription run needs, taken when it starts.
struct Pop3SubscriptionRequest
{
    // The wizard's group: requests naming no group go there.
    GroupPtr defaultGroup;
    // Requests naming a group the document lacks go to the default group (otherwise that group
    // is created with the sender below).
    bool groupAllInOne = true;
    QString newGroupAddress;
    QString newGroupName; // null: none
    // Unsubscribe requests remove recipients instead of disabling them.
    bool unsubscribeRemove = false;
    Pop3Settings settings;
    SubscriptionKeywords keywords;
    // Test servers' own authority; the system's decides otherwise.
    QList<QSslCertificate> extraCaCertificates;
    int timeoutMs = 60'000;
};

// The outcome of a subscription run, with the texts the front ends show.
struct Pop3SubscriptionResult
{
    ImportResult import;
    // The POP3 session failed: nothing was applied.
    bool failed = false;
    // Why, in words for the user.
    QString error;
    int requests = 0;

    QString title() const;   // "POP3 server connection failed" on failure
    QString message() const; // "The total number of processed records is: N"
};

// The subscription run (subscribePOP3): reads the requests from the POP3 mailbox, then applies
// the subscribe requests (each to the group it names, or the default group) and the unsubscribe
// requests (to the group they name, or every group) through the import merge. Runs on a worker
// thread with progress and cancel, like the import run; a failed session changes nothing.
class Pop3SubscriptionRun : public QObject
{
    Q_OBJECT

public:
    explicit Pop3SubscriptionRun(DataProvider& document, QObject* parent = nullptr);
    ~Pop3SubscriptionRun() override;

    RunProgress& progress() { return m_progress; }
    // Starts the worker; false when a run is going.
    bool start(Pop3SubscriptionRequest request);
    // Runs on a worker thread and waits for it, servicing this thread's events meanwhile (group
    // insertions are done here).
    Pop3SubscriptionResult run(Pop3SubscriptionRequest request);
    // Ends the POP3 session as aborted, or stops the merge at its next step.
    void cancel();
    bool isRunning() const;
    void wait();
    Pop3SubscriptionResult result() const { return m_result; }

    // The merge of requests already read (public for tests of the analysis-to-document step).
    Pop3SubscriptionResult apply(const QList<SubscriptionRequest>& requests, const Pop3SubscriptionRequest& request);

Q_SIGNALS:
    void finished();

private:
    Pop3SubscriptionResult work(const Pop3SubscriptionRequest& request);
    void insertGroup(const GroupPtr& group, qsizetype index);

    DataProvider& m_document;
    RunProgress m_progress;
    std::unique_ptr<QThread> m_thread;
    Pop3SubscriptionResult m_result;
    QMutex m_readerLock;
    Pop3Reader* m_reader = nullptr;
};
