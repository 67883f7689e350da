#pragma once

#include <QMap>
#include <QString>

// The SMTP account as the delivery code reads it at the moment of use. Before the first load it
// holds port 25 and reconnection on, everything else empty or 0.
struct SmtpSettings
{
    enum TlsType { TlsNone = 0, TlsSsl = 1, TlsStartTls = 2 };

    QString host;
    int port = 25;
    QString user;
    QString password;
    QString authType;
    int tlsType = TlsNone;
    bool reconnect = true;
    // Certificates the user chose to trust, by "host:port": lower-case hex SHA-256.
    QMap<QString, QString> trustedFingerprints;

    bool isConfigured() const { return !host.isEmpty(); }
    QString tlsTypeStr() const { return tlsTypeStringValue(tlsType); }
    // The certificate pinned for this host and port, empty when none.
    QString trustedFingerprint() const;
    // 1 "SSL", 2 "TLS", anything else "NONE".
    static QString tlsTypeStringValue(int tlsType);
    static QString serverKey(const QString& host, int port);
};
