#include "net/SocketFailure.h"

using namespace Qt::StringLiterals;

SocketFailure SocketFailure::of(QAbstractSocket::SocketError error, const QString& host, quint16 port,
                                const QString& errorString)
{
    switch (error) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return {Kind::TlsHandshake, u"The TLS handshake with %1:%2 failed: %3"_s.arg(host).arg(port).arg(errorString)};
    case QAbstractSocket::RemoteHostClosedError:
        return {Kind::ClosedByServer, u"The server %1 closed the connection"_s.arg(host)};
    case QAbstractSocket::SocketTimeoutError:
        return {Kind::TimedOut, u"The connection to %1:%2 timed out"_s.arg(host).arg(port)};
    default:
        return {Kind::Other, u"Connection to %1:%2 failed: %3"_s.arg(host).arg(port).arg(errorString)};
    }
}
