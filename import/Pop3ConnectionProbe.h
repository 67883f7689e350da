#pragma once

#include "import/Pop3ClientDelegate.h"
#include "import/Pop3Settings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>

class Pop3Client;

// Tries a POP3 mailbox without reading or deleting anything: connects, negotiates TLS as the
// settings say, logs in, counts the messages and says goodbye with QUIT, reporting each phase
// as it begins. It runs on the calling thread's event loop and returns from start() at once, so
// a window stays responsive and can cancel it; finished() tells the end.
class Pop3ConnectionProbe : public QObject, private Pop3ClientDelegate
{
    Q_OBJECT

public:
    enum class Phase { Idle, Connecting, Encrypting, Authenticating, Counting, Quitting, Succeeded, Failed, Cancelled };
    Q_ENUM(Phase)

    explicit Pop3ConnectionProbe(const Pop3Settings& settings, QObject* parent = nullptr);
    ~Pop3ConnectionProbe() override;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }

    // Returns at once; finished() tells the end.
    void start();
    // Drops the connection; finished() follows with Cancelled.
    void cancel();

    const Pop3Settings& settings() const { return m_settings; }
    Phase phase() const { return m_phase; }
    bool isRunning() const;
    // The number of messages in the mailbox, once counted.
    int total() const { return m_total; }
    // Why the probe failed, in words for the user (empty after success).
    QString failure() const { return m_failure; }
    // The certificate the server presented when it was refused (null otherwise): what the user
    // may choose to trust.
    const QSslCertificate& refusedCertificate() const { return m_refusedCertificate; }
    // What the user is told about a phase ("Connecting to host:port ...").
    QString describe(Phase phase) const;

Q_SIGNALS:
    void phaseChanged(Pop3ConnectionProbe::Phase phase);
    void finished(bool ok);

private:
    void connectionEstablished(Pop3Client* client) override;
    void serviceInitialized(Pop3Client* client) override;
    void authenticationCompleted(Pop3Client* client) override;
    void authenticationFailed(Pop3Client* client) override;
    void folderPrefetchCompleted(Pop3Client* client, int count) override;
    void messagePrefetchCompleted(Pop3Client* client, int number, const QByteArray& message, bool truncated) override;
    void connectionLost(Pop3Client* client) override;
    void connectionTimedOut(Pop3Client* client) override;
    void connectionTerminated(Pop3Client* client) override;
    void requestCancelled(Pop3Client* client) override;

    void setPhase(Phase phase);
    // The session's end after QUIT is the success it waited for; any other end is a failure.
    void ended(Pop3Client* client);
    void fail(Pop3Client* client, const QString& reason = {});
    void dropClient();
    void finish(Phase phase);

    Pop3Settings m_settings;
    QPointer<Pop3Client> m_client;
    Phase m_phase = Phase::Idle;
    int m_timeoutMs = 30'000;
    QList<QSslCertificate> m_extraCa;
    int m_total = 0;
    QString m_failure;
    QSslCertificate m_refusedCertificate;
};
