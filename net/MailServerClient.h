#pragma once

#include "net/SocketFailure.h"
#include "net/TlsPolicy.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

class LineReader;
class QSslSocket;

// What a client of a mail server is, whatever its protocol: the server's host and port, the
// time-out of every wait, how the server's certificate is judged (the system's trust store, or
// exactly the one certificate the user pinned for the server), which certificate was refused and
// why, the STARTTLS upgrade, and the words of the failures every protocol meets. Each protocol
// adds only its own state machine.
class MailServerClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 60'000;

    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    // Connect, read and write time-outs, each restarted by any progress (default 60 s).
    void setTimeout(int milliseconds);
    void setTlsPolicy(const TlsPolicy& policy);
    // The certificate the server presented when it was refused (null otherwise): the one a user
    // may choose to trust for this server.
    QSslCertificate refusedCertificate() const { return m_refusedCertificate; }

protected:
    MailServerClient(const QString& host, quint16 port, QObject* parent);

    // A socket able to encrypt, set up to judge this server's certificate: when the system
    // refuses it, it is accepted all the same only when it is the pinned one; otherwise the
    // handshake fails and failureOf() says why, with the certificate's fingerprint.
    QSslSocket* newSecureSocket();
    // A new connection: no certificate has been judged yet.
    void forgetCertificate();
    // What a socket error means, in words for the user; a refused certificate says why it was.
    SocketFailure failureOf(QAbstractSocket::SocketError error, const QAbstractSocket& socket) const;
    // The handshake succeeded: true when the certificate must still be refused, because another
    // one is pinned for this server (the user trusted one certificate, not anyone's).
    bool refusesPinnedMismatch(QSslSocket* socket);
    const QString& certificateRefusal() const { return m_certificateRefusal; }
    // STARTTLS agreed: whatever came in the clear after the server's yes came before the
    // encryption, where anyone on the way could have put it (a forged capability, a reply to a
    // command not sent yet), so none of it is read as part of the encrypted session. Drops it
    // and starts the handshake; returns how many bytes were dropped.
    qsizetype startTlsDiscarding(QSslSocket* socket, LineReader& reader);

    // "No answer from host:port within N seconds".
    QString noAnswerText() const;
    // "The server host closed the connection".
    QString closedText() const;

    QString m_host;
    quint16 m_port;
    int m_timeoutMs = DefaultTimeoutMs;
    TlsPolicy m_tlsPolicy;

private:
    void judgeErrors(QSslSocket* socket, const QList<QSslError>& errors);

    QSslCertificate m_refusedCertificate;
    bool m_certificateRefused = false;
    QString m_certificateRefusal;
};
