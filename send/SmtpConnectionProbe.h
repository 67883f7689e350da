#pragma once

#include "send/SmtpClientDelegate.h"
#include "send/SmtpOutcome.h"
#include "send/SmtpSettings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QStringList>

class SmtpClient;

// Tries an SMTP account without sending anything: connects, negotiates TLS as the settings say,
// authenticates and says goodbye with QUIT, reporting every line exchanged (credentials hidden)
// and each phase as it begins. The settings dialog's Test Connection and tools use it.
class SmtpConnectionProbe : public QObject, private SmtpClientDelegate
{
    Q_OBJECT

public:
    enum class Phase { Idle, Connecting, Encrypting, Authenticating, Quitting, Succeeded, Failed, Cancelled };
    Q_ENUM(Phase)

    explicit SmtpConnectionProbe(const SmtpSettings& settings, QObject* parent = nullptr);
    ~SmtpConnectionProbe() override;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }

    // Returns at once; finished() tells the end.
    void start();
    // Closes the connection; finished() follows with Cancelled.
    void cancel();

    Phase phase() const { return m_phase; }
    bool isRunning() const;
    // Every line sent ("C: ") and received ("S: "), and the reason of a failure ("-- ").
    const QStringList& transcript() const { return m_transcript; }
    // Why the probe failed (empty after success).
    const SmtpOutcome& failure() const { return m_failure; }
    // The certificate the server presented when it was refused (null otherwise): what the user
    // may choose to trust.
    const QSslCertificate& refusedCertificate() const { return m_refusedCertificate; }
    // What the user is told about a phase ("Connecting to host:port ...").
    QString describe(Phase phase) const;

Q_SIGNALS:
    void phaseChanged(SmtpConnectionProbe::Phase phase);
    void transcriptLine(const QString& line);
    void finished(bool ok);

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

    void setPhase(Phase phase);
    void quit();
    void fail(SmtpClient* client);
    void finish(Phase phase);

    SmtpSettings m_settings;
    QPointer<SmtpClient> m_client;
    Phase m_phase = Phase::Idle;
    int m_timeoutMs = 30'000;
    QList<QSslCertificate> m_extraCa;
    QStringList m_transcript;
    SmtpOutcome m_failure;
    QSslCertificate m_refusedCertificate;
};
