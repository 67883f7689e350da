#pragma once

#include <QDialog>
#include <QSslCertificate>

// Shows a server certificate that the system does not trust (issued to, issued by, validity,
// SHA-256 fingerprint) and asks whether to trust exactly this certificate for this server.
// Accepted means yes; the caller stores the pin.
class CertificateTrustDialog : public QDialog
{
    Q_OBJECT

public:
    CertificateTrustDialog(const QString& host, int port, const QSslCertificate& certificate, const QString& reason,
                           QWidget* parent = nullptr);

    // Lower-case hex SHA-256 of the certificate: what is pinned when the user trusts it.
    QString pin() const { return m_pin; }

private:
    QString m_pin;
};
