#pragma once

#include "import/SubscriptionKeywords.h"
#include "import/SubscriptionRequest.h"
#include "net/Pop3ClientDelegate.h"
#include "net/Pop3Settings.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QString>

#include <atomic>
#include <memory>

class OAuthTokenProvider;
class Pop3Client;
class SecretStore;

// The POP3 sessions of the subscription run. receive() logs in to the mailbox, fetches every
// message and keeps those that are requests; it deletes nothing, but when the settings ask for
// deletion it notes the requests' unique ids (UIDL). Once the document holding their effect has
// been saved, deleteMessages() removes exactly those messages in a second session: messages
// that arrived or went meanwhile change the numbers, not the ids. Each call runs its whole
// session on the calling thread, servicing its events until done; abort() may be called from
// any other thread meanwhile.
class Pop3Reader : public QObject, private Pop3ClientDelegate
{
    Q_OBJECT

public:
    enum Status { None = 0, AllRead = 1, Failed = 2, Aborted = 3 };

    Pop3Reader(Pop3Settings settings, SubscriptionKeywords keywords, QObject* parent = nullptr);
    ~Pop3Reader() override;

    // Authorities added to the system's (tests use a CA of their own).
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // Addresses no delivery report may name as failed (every group's sender, the mailbox's own
    // address), lowercase.
    void setProtectedAddresses(QSet<QString> addresses) { m_protected = std::move(addresses); }
    // Where the refresh token of a mailbox that signs in with OAuth 2.0 is kept (and a renewed
    // one goes); must outlive the reader. The access token lives in the reader only.
    void setSecretStore(SecretStore* secrets) { m_secrets = secrets; }

    // Runs a session, appending the requests found; returns AllRead, Failed or Aborted. Each
    // message is first read as a delivery report (BounceClassifier): bounces, delays and
    // complaints are appended as reports, automatic replies are passed over, and only the rest
    // is matched against the keywords. Reports that name nobody are appended too (for the
    // bounce report) but are not deleted from the server.
    int receive(QList<SubscriptionRequest>& requests);
    // The unique ids of the requests the last receive() read, when the settings ask for their
    // deletion (empty when the server has no UIDL; uidlMissing() then says so).
    const QList<QByteArray>& requestIds() const { return m_requestIds; }
    bool uidlMissing() const { return m_uidlMissing; }
    // Runs a session deleting the messages with these unique ids; returns AllRead, Failed or
    // Aborted. Nothing is deleted unless the session ends with QUIT.
    int deleteMessages(const QList<QByteArray>& uniqueIds);
    // The connection test: logs in, counts the messages (total() afterwards) and quits; returns
    // AllRead, Failed or Aborted.
    int probe();
    // Thread-safe: the session ends as aborted.
    void abort();

    int status() const { return m_status; }
    bool hasDone() const { return m_hasDone; }
    int current() const { return m_current; }
    int total() const { return m_total; }
    // Why the session failed, in words for the user; empty after success.
    QString lastError() const { return m_lastError; }
    // Numbers (from 1) of the messages marked deleted in the last session.
    const QList<int>& deleteRequested() const { return m_deleteRequested; }

Q_SIGNALS:
    // After the count is known and after each message (the delegate's receivedMessage:outOf:).
    void receivedMessage(int current, int total);
    // When the session ends in failure or abort (and after the end that follows QUIT).
    void receivingFinished(int status);

private:
    void connectionEstablished(Pop3Client* client) override;
    void serviceInitialized(Pop3Client* client) override;
    void authenticationCompleted(Pop3Client* client) override;
    void authenticationFailed(Pop3Client* client) override;
    void folderPrefetchCompleted(Pop3Client* client, int count) override;
    void uniqueIdsCompleted(Pop3Client* client, const QHash<int, QByteArray>& ids) override;
    void messagePrefetchCompleted(Pop3Client* client, int number, const QByteArray& message, bool truncated) override;
    void connectionLost(Pop3Client* client) override;
    void connectionTimedOut(Pop3Client* client) override;
    void connectionTerminated(Pop3Client* client) override;
    void requestCancelled(Pop3Client* client) override;

    enum class Mode { Read, Delete, Probe };

    int runSession(Mode mode);
    void setStatus(int status);
    void download();
    void progress();
    void finish(bool success);
    void closeConnection();
    void failWith(Pop3Client* client);
    void logInWithToken(Pop3Client* client);

    Pop3Settings m_settings;
    SubscriptionKeywords m_keywords;
    QList<QSslCertificate> m_extraCa;
    QSet<QString> m_protected;
    int m_timeoutMs = 60'000;
    std::unique_ptr<Pop3Client> m_pop3;
    QList<SubscriptionRequest>* m_requests = nullptr;
    bool m_hasDone = false;
    int m_status = None;
    int m_current = 0;
    int m_total = 0;
    QString m_lastError;
    QList<int> m_deleteRequested;
    Mode m_mode = Mode::Read;
    QHash<int, QByteArray> m_uniqueIds;
    QList<QByteArray> m_requestIds;
    QList<QByteArray> m_idsToDelete;
    bool m_uidlMissing = false;
    std::atomic<bool> m_abortRequested{false};
    SecretStore* m_secrets = nullptr;
    OAuthTokenProvider* m_tokens = nullptr;
    QString m_token;
    bool m_tokenRetried = false;
};
