#pragma once

#include "net/ClientProbe.h"
#include "net/SmtpClient.h"
#include "net/SmtpClientDelegate.h"
#include "net/SmtpOutcome.h"
#include "net/SmtpSettings.h"

#include <QStringList>

class OAuthTokenProvider;
class SecretStore;

// Tries an SMTP account without sending anything: connects, negotiates TLS as the settings say,
// authenticates and says goodbye with QUIT, reporting every line exchanged (credentials hidden)
// and each phase as it begins. The settings dialog's Test Connection and tools use it.
class SmtpConnectionProbe : public ClientProbe<SmtpClient, SmtpClientDelegate>
{
    Q_OBJECT

public:
    explicit SmtpConnectionProbe(const SmtpSettings& settings, QObject* parent = nullptr);
    ~SmtpConnectionProbe() override;

    void start() override;
    // Closes the connection; finished() follows with Cancelled.
    void cancel() override;
    // Where an account that signs in with OAuth 2.0 keeps its refresh token; must outlive the
    // probe. The access token it buys lives in the probe only.
    void setSecretStore(SecretStore* secrets) { m_secrets = secrets; }

    // Every line sent ("C: ") and received ("S: "), and the reason of a failure ("-- ").
    const QStringList& transcript() const { return m_transcript; }
    // Why the probe failed (empty after success).
    const SmtpOutcome& failure() const { return m_failure; }

Q_SIGNALS:
    void transcriptLine(const QString& line);

private:
    const ServerSettings& account() const override { return m_settings; }
    QString failureText() const override { return m_failure.describe(); }
    QString describeOwn(Phase phase) const override;

    void connectionEstablished(SmtpClient* client) override;
    void serviceInitialized(SmtpClient* client) override;
    void authenticationCompleted(SmtpClient* client) override;
    // STARTTLS refused.
    void messageNotSent(SmtpClient* client) override { fail(client); }
    void connectionTerminated(SmtpClient* client) override { fail(client); }
    void quitCompleted(SmtpClient* client) override { ended(client); }

    void quit();
    void keepFailure(SmtpClient& client) override { m_failure = client.lastOutcome(); }
    void dropClient() override;

    void logInWithToken(SmtpClient* client);

    SmtpSettings m_settings;
    SecretStore* m_secrets = nullptr;
    OAuthTokenProvider* m_tokens = nullptr;
    QStringList m_transcript;
    SmtpOutcome m_failure;
};
