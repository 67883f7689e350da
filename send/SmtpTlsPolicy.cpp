/*
 * Brings certificate fingerprints into the one form that is stored and compared.
 */
#include "send/SmtpTlsPolicy.h"

#include <QCryptographicHash>

QByteArray SmtpTlsPolicy::normalizeFingerprint(const QByteArray& text)
{
    QByteArray hex;
    hex.reserve(text.size());
    for (char c : text) {
        // Only hex digits are kept, with A to F lower-cased, so "AB:cd" gives "abcd".
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))
            hex.append(c);
        else if (c >= 'A' && c <= 'F')
            hex.append(char(c - 'A' + 'a'));
    }
    return hex;
}

QByteArray SmtpTlsPolicy::fingerprintOf(const QSslCertificate& certificate)
{
    return certificate.digest(QCryptographicHash::Sha256).toHex();
}
