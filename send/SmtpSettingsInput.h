#pragma once

#include <QString>

// The SMTP settings as the user typed them (settings dialog or command line), before checking.
struct SmtpSettingsInput
{
    QString host;
    QString port; // the digits as typed
    QString authType = QStringLiteral("PLAIN");
    QString user;
    QString password;
    int tlsType = 0;
    bool reconnect = true;
    // Lower-case hex SHA-256 of a certificate to trust for host:port; empty keeps what is stored
    // for that server, "-" removes it.
    QString trustedFingerprint;
};
