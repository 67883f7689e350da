#pragma once

#include "net/ServerSettingsInput.h"

#include <QString>

// The SMTP settings as the user typed them (settings dialog or command line), before checking.
struct SmtpSettingsInput : ServerSettingsInput
{
    QString authType = QStringLiteral("PLAIN");
    int tlsType = 0;
    bool reconnect = true;
};
