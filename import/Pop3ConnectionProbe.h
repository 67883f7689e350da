#pragma once

#include "import/Pop3ClientDelegate.h"
#include "import/Pop3Settings.h"
#include "net/ConnectionProbe.h"

#include <QPointer>

class Pop3Client;

// Tries a POP3 mailbox without reading or deleting anything: connects, negotiates TLS as the
// settings say, logs in, counts the messages and says goodbye with QUIT, reporting each phase
// as it begins. The POP3 settings window's Test Connection uses it.
class Pop3ConnectionProbe : public ConnectionProbe, private Pop3ClientDelegate
{
    Q_OBJECT

public:
    explicit Pop3ConnectionProbe(const Pop3Settings& settings, QObject* parent = nullptr);
    ~Pop3ConnectionProbe() override;

    void start() override;
    void cancel() override;

    const Pop3Settings& settings() const { return m_settings; }
    // The number of messages in the mailbox, once counted.
    int total() const { return m_total; }
    // Why the probe failed, in words for the user (empty after success).
    QString failure() const { return m_failure; }
    QString describe(Phase phase) const override;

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

    // The session's end after QUIT is the success it waited for; any other end is a failure.
    void ended(Pop3Client* client);
    void fail(Pop3Client* client, const QString& reason = {});
    void dropClient();

    Pop3Settings m_settings;
    QPointer<Pop3Client> m_client;
    int m_total = 0;
    QString m_failure;
};
