#pragma once

#include "import/BounceReport.h"
#include "import/ImportChanges.h"
#include "import/ImportResult.h"
#include "import/ImportSnapshot.h"
#include "import/RunProgress.h"
#include "import/SubscriptionKeywords.h"
#include "import/SubscriptionRequest.h"
#include "import/WorkerHandOver.h"
#include "model/Group.h"
#include "net/Pop3Settings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSslCertificate>

class DataProvider;
class Pop3Reader;
class SecretStore;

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
    // Subscribe requests for addresses on the suppression list are carried out too (they are
    // skipped otherwise, unless the address itself sent the request).
    bool importSuppressed = false;
    Pop3Settings settings;
    SubscriptionKeywords keywords;
    // Filled by the run when it starts, from the document: addresses no report or unsubscribe
    // request may withdraw (every group's sender and the mailbox's own address, lowercase), and
    // the soft bounces counted so far (SuppressionList::key of the address → count).
    QSet<QString> protectedAddresses;
    QHash<QString, int> softBounces;
    // Test servers' own authority; the system's decides otherwise.
    QList<QSslCertificate> extraCaCertificates;
    int timeoutMs = 60'000;
    // Where the refresh token of a mailbox that signs in with OAuth 2.0 is kept.
    SecretStore* secrets = nullptr;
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
    // The requests' messages to delete from the mailbox once the document is saved (unique ids;
    // empty unless the settings ask for deletion and the changes were applied).
    QList<QByteArray> messagesToDelete;
    // Why the requests cannot be deleted although the settings ask for it; empty otherwise.
    QString deletionWarning;
    // The addresses the run put on the suppression list, as the entries spell them.
    QStringList suppressed;
    // A row for every address a delivery report named.
    BounceReport bounces;

    QString title() const; // "POP3 server connection failed" on failure
    // "The total number of processed records is: N", then the addresses put on the suppression
    // list and how many delivery reports were read.
    QString message() const;
};

// The subscription run (subscribePOP3): reads the requests from the POP3 mailbox, then works out
// the subscribe requests (each to the group it names, or the default group) and the unsubscribe
// requests (to the group they name, or every group) through the import merge, all on a worker
// thread with progress and cancel; the changes are applied to the document on the thread this
// object lives on, in one step, and finished() follows. A failed session changes nothing. The
// run deletes no message: the caller does so with deleteReadMessages() after saving.
//
// As with the import run, the worker only reads a snapshot taken at start, and cancel is all or
// nothing: a run cancelled before its changes are applied applies none of them. The object may
// be destroyed at any moment; it aborts the session, waits for the worker (which never waits for
// this thread) and drops what it made.
//
// The suppression list: a subscribe request from the suppressed address itself takes it off the
// list; one for another suppressed address is skipped (unless importSuppressed). Every address
// that an unsubscribe request disabled or removed in a group goes on the list, and so does the
// sender of an unsubscribe request that no group holds (a later import must not add it).
//
// Delivery reports (BounceClassifier) act only on the addresses they name as failed: a hard
// bounce disables (or removes) the address in every group and lists it as "bounced"; a soft one
// is counted, and the count reaching the limit (SubscriptionKeywords) acts as a hard bounce (mail that reaches the
// address ends the count: Recipient::setStatus); a complaint unsubscribes and lists the
// address; a delay changes nothing. No report and no unsubscribe request ever withdraws a
// group's own sender or the mailbox's address.
class Pop3SubscriptionRun : public QObject
{
    Q_OBJECT

public:
    explicit Pop3SubscriptionRun(DataProvider& document, QObject* parent = nullptr);
    ~Pop3SubscriptionRun() override;

    RunProgress& progress() { return m_progress; }
    // Starts the worker; false when a run is going.
    bool start(Pop3SubscriptionRequest request);
    // start(), then turns this thread's event loop until the result is applied.
    Pop3SubscriptionResult run(Pop3SubscriptionRequest request);
    // Ends the POP3 session as aborted, or stops the merge at its next step.
    void cancel();
    // From start() until the result is applied and finished() emitted.
    bool isRunning() const { return m_phase == Phase::Working; }
    // Waits for the worker to end; its result is applied when this thread's event loop next runs.
    void wait();
    Pop3SubscriptionResult result() const { return m_result; }

    // Deletes the last run's request messages from the mailbox in a session of its own, on the
    // calling thread. Call it only after the document holding their effect has been saved, so
    // that a failed save loses no request. True when nothing was to delete; otherwise *error
    // says why not.
    bool deleteReadMessages(const Pop3SubscriptionRequest& request, QString* error);

    // Works out and applies requests already read, on the calling thread (the analysis-to-document
    // step on its own, for tests).
    Pop3SubscriptionResult apply(const QList<SubscriptionRequest>& requests, const Pop3SubscriptionRequest& request);

Q_SIGNALS:
    void finished();

private:
    enum class Phase { Idle, Working, Finished };

    struct Outcome
    {
        Pop3SubscriptionResult result;
        ImportChanges changes;
        // New soft-bounce counts by SuppressionList::key (0: the count ends).
        QHash<QString, int> softBounces;
    };

    // What the delivery reports among the requests ask for, worked out on the worker.
    struct DeliveryPlan
    {
        struct Item
        {
            BounceClassification::Kind kind;
            QDateTime date;
            QString subject;
            BounceRecipient recipient;
            bool hasRecipient;
        };
        QList<Item> items;               // one per address named, or per report naming none
        QStringList withdrawals;         // to disable or remove in every group, each once
        QSet<QString> complaints;        // keys of withdrawals that complaints asked for
        QSet<QString> escalated;         // keys of withdrawals that soft bounces reached the limit for
        QHash<QString, int> softTotals;  // key → soft bounces counted with this run's
        QHash<QString, int> softBounces; // key → the count to keep (0: ended)
        QHash<QString, QStringList> groupsOf;
    };
    static DeliveryPlan planDelivery(const QList<SubscriptionRequest>& requests, const Pop3SubscriptionRequest& request,
                                     const ImportSnapshot& snapshot);
    static BounceReport reportOf(const DeliveryPlan& plan, const QSet<QString>& withdrawn,
                                 const Pop3SubscriptionRequest& request);
    // Fills the request's protected addresses and soft-bounce counts from the document.
    void prepare(Pop3SubscriptionRequest& request) const;
    // Sets the soft-bounce counts of every recipient with one of these addresses.
    void applySoftBounces(const QHash<QString, int>& counts);

    Outcome work(const Pop3SubscriptionRequest& request, ImportSnapshot snapshot);
    static Outcome plan(const QList<SubscriptionRequest>& requests, const Pop3SubscriptionRequest& request,
                        ImportSnapshot snapshot, RunProgress& progress);
    Pop3SubscriptionResult conclude(Outcome outcome);
    // conclude(), then keeps the result and emits finished().
    void finish(Outcome outcome);
    // The suppression entries for the addresses the unsubscribe requests withdrew (case folded),
    // each once, as the first request naming it gives the reason.
    static QList<SuppressionEntry> withdrawals(const QList<SubscriptionRequest>& requests,
                                               const QSet<QString>& withdrawn, bool removed, const QDateTime& date);

    DataProvider& m_document;
    RunProgress m_progress;
    Phase m_phase = Phase::Idle;
    WorkerHandOver<Outcome> m_worker{this};
    Pop3SubscriptionResult m_result;
    // Taken by the worker while it sets and clears m_reader, and by cancel() to reach it.
    QMutex m_readerLock;
    Pop3Reader* m_reader = nullptr;
};
