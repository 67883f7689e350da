#pragma once

#include <QMap>
#include <QString>

// The POP3 mailbox the subscription run reads, as loaded from the settings. Before the first
// load: port 110, everything else empty or off.
struct Pop3Settings
{
    QString host;
    int port = 110;
    QString user;
    QString password;
    bool ssl = false;
    bool deleteMessages = false;
    // Certificates the user chose to trust, by "host:port" (shared with the SMTP account).
    QMap<QString, QString> trustedFingerprints;

    bool isConfigured() const { return !host.isEmpty(); }
    // The one-line summary other dialogs show ("host:995 {SSL,REMOVE}").
    QString pop3Info() const;
    // The certificate pinned for this host and port, empty when none.
    QString trustedFingerprint() const;
};
