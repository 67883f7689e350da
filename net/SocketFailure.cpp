/*
 * Turns a Qt socket error into a failure kind and a translated sentence naming the host and, for
 * most kinds, the port, with Qt's own error text added where it says more.
 */
#include "net/SocketFailure.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

SocketFailure SocketFailure::of(QAbstractSocket::SocketError error, const QString& host, quint16 port,
                                const QString& errorString)
{
    switch (error) {
    // All three TLS-layer errors count as a failed handshake.
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return {Kind::TlsHandshake,
                QCoreApplication::translate("SocketFailure", "The TLS handshake with %1:%2 failed: %3")
                    .arg(host)
                    .arg(port)
                    .arg(errorString)};
    // Neither the port nor Qt's text is given: the server closing the connection is the whole
    // story.
    case QAbstractSocket::RemoteHostClosedError:
        return {Kind::ClosedByServer,
                QCoreApplication::translate("SocketFailure", "The server %1 closed the connection").arg(host)};
    case QAbstractSocket::SocketTimeoutError:
        return {Kind::TimedOut,
                QCoreApplication::translate("SocketFailure", "The connection to %1:%2 timed out").arg(host).arg(port)};
    // A refused connection and an unknown host usually mean wrong settings, so the user is pointed
    // at the host, the port and the encryption; the kind stays Other.
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
        return {Kind::Other,
                QCoreApplication::translate("SocketFailure", "Connection to %1:%2 failed: %3. Check the host name, the "
                                                             "port and the encryption in the account's settings.")
                    .arg(host)
                    .arg(port)
                    .arg(errorString)};
    // Every other error gets the plain sentence with Qt's text.
    default:
        return {Kind::Other, QCoreApplication::translate("SocketFailure", "Connection to %1:%2 failed: %3")
                                 .arg(host)
                                 .arg(port)
                                 .arg(errorString)};
    }
}
