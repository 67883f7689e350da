/*
 * Builds a TLS policy for one server from its pinned fingerprint and any extra authorities, sets a
 * socket up with it, and judges the certificate presented. A pin overrides the system's verdict in
 * both directions. Fingerprints are compared as lower-case hex SHA-256 of the DER form. The static
 * helpers bring user text into that form, check it, and format it in colon pairs for display.
 */
#include "net/TlsPolicy.h"

#include "net/ServerSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStringList>

TlsPolicy TlsPolicy::forServer(const ServerSettings& settings, const QList<QSslCertificate>& extraCaCertificates)
{
    TlsPolicy policy;
    // The stored text is used as is and compared byte for byte with fingerprintOf's lower-case
    // hex, so it must already be normalized.
    policy.trustedFingerprint = settings.trustedFingerprint().toLatin1();
    policy.extraCaCertificates = extraCaCertificates;
    return policy;
}

void TlsPolicy::configure(QSslSocket* socket, const QString& host) const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    // VerifyPeer makes the handshake fail with errors when the certificate is untrusted, rather
    // than continuing silently.
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCaCertificates.isEmpty())
        configuration.addCaCertificates(extraCaCertificates);
    socket->setSslConfiguration(configuration);
    // The certificate is checked against the configured host name, not the address the socket
    // resolved.
    socket->setPeerVerifyName(host);
}

QByteArray TlsPolicy::normalizeFingerprint(const QByteArray& text)
{
    QByteArray hex;
    hex.reserve(text.size());
    // Any other character is dropped silently, colons, spaces and letters beyond f alike; for
    // example, "0A-fF" becomes "0aff". The length is not checked.
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))
            hex.append(c);
        else if (c >= 'A' && c <= 'F')
            hex.append(char(c - 'A' + 'a'));
    }
    return hex;
}

bool TlsPolicy::isFingerprintText(const QString& text)
{
    QString hex = text;
    hex.remove(u':');
    // 64 hex digits is the 32 bytes of SHA-256; colons are removed wherever they stand, so any
    // grouping passes.
    if (hex.size() != 64)
        return false;
    for (QChar c : std::as_const(hex)) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

QByteArray TlsPolicy::fingerprintOf(const QSslCertificate& certificate)
{
    // No certificate (no handshake yet) has no fingerprint, not the hash of nothing.
    if (certificate.isNull())
        return {};
    return certificate.digest(QCryptographicHash::Sha256).toHex();
}

bool TlsPolicy::acceptsDespiteErrors(const QSslCertificate& presented) const
{
    // With no pin nothing is accepted here, so the system's refusal stands.
    return !trustedFingerprint.isEmpty() && fingerprintOf(presented) == trustedFingerprint;
}

bool TlsPolicy::refusesPinnedMismatch(const QSslCertificate& presented) const
{
    // A null certificate has an empty fingerprint, so with a pin set it is refused here and never
    // accepted above.
    return !trustedFingerprint.isEmpty() && fingerprintOf(presented) != trustedFingerprint;
}

QString TlsPolicy::reasonsOf(const QList<QSslError>& errors)
{
    QStringList reasons;
    for (const QSslError& error : errors)
        reasons.append(error.errorString());
    // Several certificates in a chain can raise the same text; only the first of each is kept, in
    // order.
    reasons.removeDuplicates();
    return reasons.join(QStringLiteral("; "));
}

QString TlsPolicy::displayFingerprint(const QSslCertificate& certificate)
{
    const QString hex = QString::fromLatin1(fingerprintOf(certificate)).toUpper();
    QStringList pairs;
    // "ABCD01" becomes "AB:CD:01"; a null certificate gives an empty string.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        pairs.append(hex.mid(i, 2));
    return pairs.join(u':');
}

QString TlsPolicy::describeFailure(const QString& host, int port, const QSslCertificate& presented, const QString& why)
{
    return QCoreApplication::translate("TlsPolicy",
                                       "The certificate of %1:%2 could not be verified (%3). Its SHA-256 fingerprint "
                                       "is %4.")
        .arg(host)
        .arg(port)
        .arg(why, displayFingerprint(presented));
}
