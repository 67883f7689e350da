#pragma once

#include "net/ClientProbe.h"
#include "net/Pop3Client.h"
#include "net/Pop3ClientDelegate.h"
#include "net/Pop3Settings.h"

// Tries a POP3 mailbox without reading or deleting anything: connects, negotiates TLS as the
// settings say, logs in, counts the messages and says goodbye with QUIT, reporting each phase
// as it begins. The POP3 settings window's Test Connection uses it.
class Pop3ConnectionProbe : public ClientProbe<Pop3Client, Pop3ClientDelegate>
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

private:
    const ServerSettings& account() const override { return m_settings; }
    QString failureText() const override { return m_failure; }
    QString describeOwn(Phase phase) const override;

    void connectionEstablished(Pop3Client* client) override;
    void serviceInitialized(Pop3Client* client) override;
    void authenticationCompleted(Pop3Client* client) override;
    void folderPrefetchCompleted(Pop3Client* client, int count) override;
    void messagePrefetchCompleted(Pop3Client* client, int number, const QByteArray& message, bool truncated) override;
    // The session's end after QUIT is the success the test waited for.
    void connectionTerminated(Pop3Client* client) override { ended(client); }

    // The test fails for a reason of its own.
    void failFor(Pop3Client* client, const QString& reason);
    void keepFailure(Pop3Client& client) override;
    void dropClient() override;

    Pop3Settings m_settings;
    int m_total = 0;
    QString m_failure;
};
