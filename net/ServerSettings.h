#pragma once

#include "net/OAuthSettings.h"

#include <QMap>
#include <QString>

struct ServerSettingsInput;

// What every mail server account holds (the SMTP account, the POP3 mailbox) as loaded from the
// settings: where the server is, who logs in, and the certificates the user chose to trust.
struct ServerSettings
{
    // How a connection is encrypted: not at all, TLS from the start ("SSL"), or STARTTLS after
    // the greeting ("TLS"). The POP3 mailbox knows the first two.
    enum TlsType { TlsNone = 0, TlsSsl = 1, TlsStartTls = 2 };

    QString host;
    int port = 0;
    QString user;
    QString password;
    // Certificates the user chose to trust, by "host:port": lower-case hex SHA-256.
    QMap<QString, QString> trustedFingerprints;
    // Signing in with OAuth 2.0 in place of the password, when its provider is set.
    OAuthSettings oauth;

    bool isConfigured() const { return !host.isEmpty(); }
    // The certificate pinned for this host and port, empty when none.
    QString trustedFingerprint() const;
    // Host, port, user, password and OAuth sign-in as they would be stored from what the user typed (trimmed,
    // the port's leading digits): the account a connection test tries.
    void takeTyped(const ServerSettingsInput& typed);

protected:
    explicit ServerSettings(int defaultPort) : port(defaultPort) {}
};
