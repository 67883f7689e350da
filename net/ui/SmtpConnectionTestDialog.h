#pragma once

#include "net/SmtpSettings.h"

#include <QDialog>
#include <QList>
#include <QSslCertificate>

class SecretStore;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SmtpConnectionProbe;

// Test Connection: tries an SMTP account (connect, encryption, authentication, QUIT) and shows
// every line of the exchange as it happens; nothing is sent. When the server's certificate is
// not trusted, offers to trust exactly that one for this server and tries again.
class SmtpConnectionTestDialog : public QDialog
{
    Q_OBJECT

public:
    SmtpConnectionTestDialog(const SmtpSettings& settings, QWidget* parent = nullptr);
    ~SmtpConnectionTestDialog() override;

    void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    // Where an account that signs in with OAuth 2.0 keeps its refresh token.
    void setSecretStore(SecretStore* secrets);
    SmtpConnectionProbe* probe() const { return m_probe; }
    QString statusText() const;
    QString transcriptText() const;

public Q_SLOTS:
    // Starts (again); also called when the window is first shown.
    void startTest();
    void trustCertificate();

Q_SIGNALS:
    void certificateTrusted(const QString& host, int port, const QString& fingerprint);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void probeFinished(bool ok);
    void makeProbe();

    SmtpSettings m_settings;
    SecretStore* m_secrets = nullptr;
    QList<QSslCertificate> m_extraCa;
    SmtpConnectionProbe* m_probe = nullptr;
    QLabel* m_status;
    QPlainTextEdit* m_transcript;
    QPushButton* m_trust;
    QPushButton* m_again;
    bool m_started = false;
};
