#pragma once

#include "net/ServerSettings.h"

#include <QString>

// The POP3 mailbox the subscription run reads, as loaded from the settings. Before the first
// load: port 110, everything else empty or off.
struct Pop3Settings : ServerSettings
{
    Pop3Settings() : ServerSettings(110) {}

    // TlsNone, TlsSsl (from the first byte) or TlsStartTls (STLS after the greeting).
    int tlsType = TlsNone;
    bool deleteMessages = false;

    // The one-line summary other dialogs show ("host:995 {SSL,REMOVE}").
    QString pop3Info() const;
};
