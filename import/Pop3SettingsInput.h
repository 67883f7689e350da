#pragma once

#include <QString>

// The POP3 settings as the user typed them (dialog or command line), before checking.
struct Pop3SettingsInput
{
    QString host;
    QString port; // the digits as typed
    QString user;
    QString password;
    bool ssl = false;
    bool deleteMessages = false;
    // SHA-256 of a certificate to trust for host:port; empty keeps what is stored, "-" removes it.
    QString trustedFingerprint;
};
