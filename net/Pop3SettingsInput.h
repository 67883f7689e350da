#pragma once

#include "net/ServerSettings.h"
#include "net/ServerSettingsInput.h"

// The POP3 settings as the user typed them (dialog or command line), before checking.
struct Pop3SettingsInput : ServerSettingsInput
{
    int tlsType = ServerSettings::TlsNone; // TlsNone, TlsSsl or TlsStartTls
    bool deleteMessages = false;
    // The user confirmed that the password may go unencrypted to this host.
    bool allowPlaintextAuth = false;
};
