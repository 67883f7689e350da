#pragma once

#include "net/ServerSettingsInput.h"

#include <QString>

// The SMTP settings as the user typed them (settings dialog or command line), before checking.
struct SmtpSettingsInput : ServerSettingsInput
{
    QString authType = QStringLiteral("PLAIN");
    int tlsType = 0;
    bool reconnect = true;
    // The user confirmed that PLAIN or LOGIN may send the password unencrypted to this host
    // (now, or before: the stored confirmation counts).
    bool allowPlaintextAuth = false;
};
