#pragma once

#include "net/OAuthSettings.h"

#include <QString>

// A mail server account as the user typed it (settings dialog or command line), before
// checking: the parts every account has.
struct ServerSettingsInput
{
    QString host;
    QString port; // the digits as typed
    QString user;
    QString password;
    // SHA-256 of a certificate to trust for host:port; empty keeps what is stored for that
    // server, "-" removes it.
    QString trustedFingerprint;
    // OAuth 2.0 in place of the password when its provider is set (then no password is needed).
    OAuthSettings oauth;
};
