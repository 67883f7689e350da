/*
 * Holds what every mail protocol client shares: the server's address, the time-out, the TLS
 * policy, and how the server's certificate is judged. newSecureSocket() connects the socket's
 * sslErrors to judgeErrors(), and refusesPinnedMismatch() checks the certificate after a handshake
 * the system accepted. Both record the refused certificate and the reason, and failureOf() then
 * puts that reason in place of the socket's own. forgetCertificate() clears this record for each
 * new connection.
 */
#include "net/MailServerClient.h"

#include "net/LineReader.h"

#include <QSslSocket>

MailServerClient::MailServerClient(const QString& host, quint16 port, QObject* parent)
    : QObject(parent), m_host(host), m_port(port)
{
}

void MailServerClient::setTimeout(int milliseconds)
{
    m_timeoutMs = milliseconds;
}

void MailServerClient::setTlsPolicy(const TlsPolicy& policy)
{
    m_tlsPolicy = policy;
    // The fingerprint is normalized once here, so every later comparison in the policy sees the
    // same form.
    m_tlsPolicy.trustedFingerprint = TlsPolicy::normalizeFingerprint(policy.trustedFingerprint);
}

QSslSocket* MailServerClient::newSecureSocket()
{
    // Parented to the client, so the socket is deleted with it.
    auto* socket = new QSslSocket(this);
    m_tlsPolicy.configure(socket, m_host);
    connect(socket, &QSslSocket::sslErrors, this,
            [this, socket](const QList<QSslError>& errors) { judgeErrors(socket, errors); });
    return socket;
}

void MailServerClient::forgetCertificate()
{
    m_refusedCertificate = QSslCertificate();
    m_certificateRefused = false;
    m_certificateRefusal.clear();
}

void MailServerClient::judgeErrors(QSslSocket* socket, const QList<QSslError>& errors)
{
    if (m_tlsPolicy.acceptsDespiteErrors(socket->peerCertificate())) {
        // Only the errors reported here are ignored, and only because the certificate is the one
        // the policy accepts anyway.
        socket->ignoreSslErrors(errors);
        return;
    }
    // The handshake now fails; the socket's error reports it with this reason.
    m_certificateRefused = true;
    m_refusedCertificate = socket->peerCertificate();
    m_certificateRefusal =
        TlsPolicy::describeFailure(m_host, m_port, m_refusedCertificate, TlsPolicy::reasonsOf(errors));
}

SocketFailure MailServerClient::failureOf(QAbstractSocket::SocketError error, const QAbstractSocket& socket) const
{
    SocketFailure failure = SocketFailure::of(error, m_host, m_port, socket.errorString());
    // A refused certificate was already described, with its fingerprint.
    if (failure.kind == SocketFailure::Kind::TlsHandshake && m_certificateRefused)
        failure.reason = m_certificateRefusal;
    return failure;
}

bool MailServerClient::refusesPinnedMismatch(QSslSocket* socket)
{
    if (!m_tlsPolicy.refusesPinnedMismatch(socket->peerCertificate()))
        return false;
    m_certificateRefused = true;
    m_refusedCertificate = socket->peerCertificate();
    // The handshake itself succeeded, so the reason names the mismatch with the pin, not the
    // system's errors.
    m_certificateRefusal = TlsPolicy::describeFailure(m_host, m_port, m_refusedCertificate,
                                                      tr("it is not the certificate trusted for this server"));
    return true;
}

qsizetype MailServerClient::startTlsDiscarding(QSslSocket* socket, LineReader& reader)
{
    // Both the reader's untaken bytes and any bytes still waiting in the socket are dropped before
    // encryption starts, so no plaintext is later read as if it had been encrypted.
    const qsizetype dropped = reader.discard() + socket->readAll().size();
    socket->startClientEncryption();
    return dropped;
}

QString MailServerClient::noAnswerText() const
{
    // The time-out is shown in seconds, fractions included: 60000 gives "60" and 1500 gives "1.5".
    return tr("No answer from %1:%2 within %3 seconds").arg(m_host).arg(m_port).arg(m_timeoutMs / 1000.0);
}

QString MailServerClient::closedText() const
{
    return tr("The server %1 closed the connection").arg(m_host);
}
