#pragma once

#include "net/ServerSettings.h"

#include <QString>
#include <QStringList>

// The SMTP account as the delivery code reads it at the moment of use. Before the first load it
// holds port 25 and reconnection on, everything else empty or 0.
struct SmtpSettings : ServerSettings
{
    SmtpSettings() : ServerSettings(25) {}

    QString authType;
    int tlsType = TlsNone;
    bool reconnect = true;
    // Hosts (lower case) to which the user confirmed that PLAIN or LOGIN may send the password
    // over an unencrypted connection.
    QStringList plaintextAuthHosts;

    // Whether the password may go in the clear to host (PLAIN or LOGIN without encryption).
    bool allowsPlaintextAuthTo(const QString& host) const;
    bool allowsPlaintextAuth() const { return allowsPlaintextAuthTo(host); }
    // PLAIN and LOGIN carry the password itself (base64 is no protection); CRAM-MD5 does not.
    static bool sendsPasswordInClear(const QString& authType);

    QString tlsTypeStr() const { return tlsTypeStringValue(tlsType); }
    // 1 "SSL", 2 "TLS", anything else "NONE".
    static QString tlsTypeStringValue(int tlsType);
};
