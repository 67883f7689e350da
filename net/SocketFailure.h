#pragma once

#include <QAbstractSocket>
#include <QString>

// What a mail client's socket error means: the kind of failure, which decides what the client
// reports, and the sentence the user reads.
struct SocketFailure
{
    enum class Kind {
        TlsHandshake, // the TLS handshake failed (a certificate refusal says more, when known)
        ClosedByServer,
        TimedOut,
        Other,
    };

    Kind kind = Kind::Other;
    QString reason;

    static SocketFailure of(QAbstractSocket::SocketError error, const QString& host, quint16 port,
                            const QString& errorString);
};
