#pragma once

#include "net/ServerSettings.h"

#include <QString>

// The SMTP account as the delivery code reads it at the moment of use. Before the first load it
// holds port 25 and reconnection on, everything else empty or 0.
struct SmtpSettings : ServerSettings
{
    SmtpSettings() : ServerSettings(25) {}

    QString authType;
    int tlsType = TlsNone;
    bool reconnect = true;

    QString tlsTypeStr() const { return tlsTypeStringValue(tlsType); }
    // 1 "SSL", 2 "TLS", anything else "NONE".
    static QString tlsTypeStringValue(int tlsType);
};
