#pragma once

#include "net/ServerSettings.h"

#include <QString>
#include <QStringList>

// The POP3 mailbox the subscription run reads, as loaded from the settings. Before the first
// load: port 110, everything else empty or off.
struct Pop3Settings : ServerSettings
{
    Pop3Settings() : ServerSettings(110) {}

    // TlsNone, TlsSsl (from the first byte) or TlsStartTls (STLS after the greeting).
    int tlsType = TlsNone;
    bool deleteMessages = false;
    // Hosts (lower case) to which the user confirmed that the password may go over an unencrypted
    // connection (USER and PASS carry it as it is), as for SMTP.
    QStringList plaintextAuthHosts;

    bool allowsPlaintextAuthTo(const QString& host) const;
    bool allowsPlaintextAuth() const { return allowsPlaintextAuthTo(host); }

    // The one-line summary other dialogs show ("host:995 {SSL,REMOVE}").
    QString pop3Info() const;
};
