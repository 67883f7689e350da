#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

class QSslSocket;
struct ServerSettings;

// How the mail clients (SMTP and POP3) judge a server's certificate. By default the system's trust store
// decides. A pinned SHA-256 fingerprint (the user chose to trust that one certificate, as with
// a self-signed office server) replaces that judgement: that certificate alone is accepted.
struct TlsPolicy
{
    // Lower-case hex without separators; empty when nothing is pinned.
    QByteArray trustedFingerprint;
    // Added to the system's authorities (tests use a CA of their own).
    QList<QSslCertificate> extraCaCertificates;

    // The policy for a connection to the account's server: the certificate the user pinned for
    // its host and port, and authorities added to the system's.
    static TlsPolicy forServer(const ServerSettings& settings, const QList<QSslCertificate>& extraCaCertificates = {});

    // "AB:cd:01 ..." → "abcd01...": the form stored and compared.
    static QByteArray normalizeFingerprint(const QByteArray& text);
    // Whether text is a SHA-256 fingerprint as users copy it: 64 hexadecimal digits in either
    // case, colons between them allowed.
    static bool isFingerprintText(const QString& text);
    // Lower-case hex SHA-256 of the certificate's DER form.
    static QByteArray fingerprintOf(const QSslCertificate& certificate);
    // The same as people compare it with what their provider shows: "AB:CD:01:…".
    static QString displayFingerprint(const QSslCertificate& certificate);

    // Sets a socket up to verify host's certificate: TLS 1.2 or later, the system's authorities
    // and the extra ones.
    void configure(QSslSocket* socket, const QString& host) const;
    // The system refused the certificate: accept it anyway only when it is the pinned one.
    bool acceptsDespiteErrors(const QSslCertificate& presented) const;
    // The system accepted the certificate, but another one is pinned for this server.
    bool refusesPinnedMismatch(const QSslCertificate& presented) const;
    // The handshake errors as one reason ("a; b"), each said once.
    static QString reasonsOf(const QList<QSslError>& errors);
    // What the user is told, with the fingerprint they may choose to trust.
    static QString describeFailure(const QString& host, int port, const QSslCertificate& presented, const QString& why);
};
