#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>

// How the SMTP client judges a server's certificate. By default the system's trust store
// decides. A pinned SHA-256 fingerprint (the user chose to trust that one certificate, as with
// a self-signed office server) replaces that judgement: that certificate alone is accepted.
struct SmtpTlsPolicy
{
    // Lower-case hex without separators; empty when nothing is pinned.
    QByteArray trustedFingerprint;
    // Added to the system's authorities (tests use a CA of their own).
    QList<QSslCertificate> extraCaCertificates;

    // "AB:cd:01 ..." → "abcd01...": the form stored and compared.
    static QByteArray normalizeFingerprint(const QByteArray& text);
    // Lower-case hex SHA-256 of the certificate's DER form.
    static QByteArray fingerprintOf(const QSslCertificate& certificate);
};
