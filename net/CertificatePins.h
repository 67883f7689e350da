#pragma once

#include <QMap>
#include <QString>

class SettingsFile;

// The certificates the user chose to trust, one per server: "host:port" → lower-case hex
// SHA-256. The SMTP account and the POP3 mailbox share one list in the settings (key
// "smtpTrustedCertificates", entries "host:port=fingerprint"), so a server that offers both
// services is trusted once per port.
namespace CertificatePins {

// "Mail.Example.org", 465 → "mail.example.org:465"
QString serverKey(const QString& host, int port);
QMap<QString, QString> read(const SettingsFile& settings);
// Trusts exactly the certificate with this fingerprint (any spelling normalizeFingerprint
// accepts) for host:port from now on; an empty fingerprint goes back to the system's trust
// store. Returns the whole list as written.
QMap<QString, QString> pin(SettingsFile& settings, const QString& host, int port, const QString& fingerprint);

} // namespace CertificatePins
