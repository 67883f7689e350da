#pragma once

#include "net/ConnectionProbe.h"
#include "send/SmtpClientDelegate.h"
#include "send/SmtpOutcome.h"
#include "send/SmtpSettings.h"

#include <QPointer>
#include <QStringList>

class SmtpClient;

// Tries an SMTP account without sending anything: connects, negotiates TLS as the settings say,
// authenticates and says goodbye with QUIT, reporting every line exchanged (credentials hidden)
// and each phase as it begins. The settings dialog's Test Connection and tools use it.
class SmtpConnectionProbe : public ConnectionProbe, private SmtpClientDelegate
{
    Q_OBJECT

public:
    explicit SmtpConnectionProbe(const SmtpSettings& settings, QObject* parent = nullptr);
    ~SmtpConnectionProbe() override;

    void start() override;
    // Closes the connection; finished() follows with Cancelled.
    void cancel() override;

    // Every line sent ("C: ") and received ("S: "), and the reason of a failure ("-- ").
    const QStringList& transcript() const { return m_transcript; }
    // Why the probe failed (empty after success).
    const SmtpOutcome& failure() const { return m_failure; }
    QString describe(Phase phase) const override;

Q_SIGNALS:
    void transcriptLine(const QString& line);

private:
    void connectionEstablished(SmtpClient* client) override;
    void serviceInitialized(SmtpClient* client) override;
    void authenticationCompleted(SmtpClient* client) override;
    void authenticationFailed(SmtpClient* client) override;
    void messageNotSent(SmtpClient* client) override;
    void connectionLost(SmtpClient* client) override;
    void connectionTimedOut(SmtpClient* client) override;
    void connectionTerminated(SmtpClient* client) override;
    void requestCancelled(SmtpClient* client) override;
    void quitCompleted(SmtpClient* client) override;

    void quit();
    void fail(SmtpClient* client);

    SmtpSettings m_settings;
    QPointer<SmtpClient> m_client;
    QStringList m_transcript;
    SmtpOutcome m_failure;
};
