#pragma once

#include <QObject>

// Every setting the program keeps in its settings file, by name: what a change announces. The
// keys, types and defaults are declared with them in model/StoredSettings.h.
enum class SettingKey {
    // The application
    AutoOpen,
    NameOfFile,
    RecentFiles,
    // The import wizard and its subscription pages
    SubscribeMode,
    ImportSource,
    AddressBookPath,
    AllInOneGroupImport,
    AllInOneGroupSubscribe,
    NewGroupAddress,
    NewGroupName,
    UnsubscribeRemoves,
    SoftBounceLimit,
    // The options
    SpeedValue,
    ThrottleCount,
    ThrottleDelay,
    ThrottleUnits,
    ThrottleEnable,
    SmtpConnections,
    RateLimitCount,
    RateLimitUnits,
    SubscribeKeywords,
    UnsubscribeKeywords,
    ListUnsubscribeAddress,
    ListUnsubscribeUrl,
    // The SMTP account
    SmtpHost,
    SmtpPort,
    SmtpUser,
    SmtpAuthType,
    SmtpTlsType,
    SmtpReconnect,
    SmtpPlaintextAuthHosts,
    LegacySmtpPassword,
    // The POP3 mailbox
    Pop3Host,
    Pop3Port,
    Pop3User,
    Pop3TlsType,
    Pop3Delete,
    Pop3PlaintextAuthHosts,
    // Every account
    TrustedCertificates,
    // OAuth 2.0 sign-in of the SMTP account and of the POP3 mailbox
    SmtpOAuthProvider,
    SmtpOAuthTenant,
    SmtpOAuthClientId,
    SmtpOAuthAuthorizationUrl,
    SmtpOAuthTokenUrl,
    SmtpOAuthDeviceUrl,
    SmtpOAuthScopes,
    Pop3OAuthProvider,
    Pop3OAuthTenant,
    Pop3OAuthClientId,
    Pop3OAuthAuthorizationUrl,
    Pop3OAuthTokenUrl,
    Pop3OAuthDeviceUrl,
    Pop3OAuthScopes,
};

// Tells that a setting was written, by its key, whoever wrote it and on whichever thread: a
// window showing the value can show it anew.
class SettingsChanges : public QObject
{
    Q_OBJECT

public:
    static SettingsChanges& instance();

    void announce(SettingKey key);

Q_SIGNALS:
    void changed(SettingKey key);

private:
    SettingsChanges() = default;
};
