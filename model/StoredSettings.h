#pragma once

#include "model/Setting.h"

#include <QStringList>

// Every setting kept in the settings file, in one place: its key, its type and its default.
// The keys are those every earlier version wrote, so that their settings load unchanged;
// passwords and the one-click secret are never among them (they live in the secret store).
// Numbers marked "as text" are read back by their leading digits, as they always were.
namespace StoredSettings {

using namespace Qt::StringLiterals;

// The application: open the last document at start, its path, the recent documents.
inline const Setting<bool> AutoOpen{SettingKey::AutoOpen, u"autoOpen"_s, true};
inline const Setting<QString> NameOfFile{SettingKey::NameOfFile, u"nameOfFile"_s, u""_s};
inline const Setting<QStringList> RecentFiles{SettingKey::RecentFiles, u"mruMenu"_s, {}};

// The import wizard: 1 when it last subscribed, the source it last read (its number), the
// address book's file, whether rows went into one group (1) and the new groups' sender.
inline const Setting<int> SubscribeMode{SettingKey::SubscribeMode, u"subscribeMode"_s, 0};
inline const Setting<int> ImportSource{SettingKey::ImportSource, u"importSource"_s, 0};
inline const Setting<QString> AddressBookPath{SettingKey::AddressBookPath, u"addressBookPath"_s, {}};
inline const Setting<int> AllInOneGroupImport{SettingKey::AllInOneGroupImport, u"putAllABInOneGroupImport"_s, 0};
inline const Setting<int> AllInOneGroupSubscribe{SettingKey::AllInOneGroupSubscribe, u"putAllABInOneGroupSubscribe"_s,
                                                 0};
inline const Setting<QString> NewGroupAddress{SettingKey::NewGroupAddress, u"newGroupAddress"_s, {}};
inline const Setting<QString> NewGroupName{SettingKey::NewGroupName, u"newGroupName"_s, {}};
// 1: an unsubscribe request removes the recipient rather than switching it off.
inline const Setting<int> UnsubscribeRemoves{SettingKey::UnsubscribeRemoves, u"unsubscribeRemove"_s, 0};
// How many soft bounces in a row the mailbox run counts as a hard one (0: never; 0 to 100).
inline const Setting<int> SoftBounceLimit{SettingKey::SoftBounceLimit, u"pop3SoftBounceLimit"_s, 3};

// The options (as text): the start sheet's speed (100: no delay) and throttling (units 0
// seconds, 1 minutes, 2 hours; enabled 1), parallel connections and the rate limit.
inline const Setting<int> SpeedValue{SettingKey::SpeedValue, u"speedValue"_s, 100};
inline const Setting<int> ThrottleCount{SettingKey::ThrottleCount, u"throttleCount"_s, 1};
inline const Setting<int> ThrottleDelay{SettingKey::ThrottleDelay, u"throttleDelay"_s, 1};
inline const Setting<int> ThrottleUnits{SettingKey::ThrottleUnits, u"throttleUnits"_s, 0};
inline const Setting<int> ThrottleEnable{SettingKey::ThrottleEnable, u"throttleEnable"_s, 0};
inline const Setting<int> SmtpConnections{SettingKey::SmtpConnections, u"smtpConnections"_s, 1};
inline const Setting<int> RateLimitCount{SettingKey::RateLimitCount, u"rateLimitCount"_s, 0};
inline const Setting<int> RateLimitUnits{SettingKey::RateLimitUnits, u"rateLimitUnits"_s, 0};
// The keywords, separated by ";", that make a mail in the POP3 mailbox a request.
inline const Setting<QString> SubscribeKeywords{SettingKey::SubscribeKeywords, u"pop3Subscribe"_s,
                                                u"subscribe; add me; opt-in"_s};
inline const Setting<QString> UnsubscribeKeywords{
    SettingKey::UnsubscribeKeywords, u"pop3Unsubscribe"_s,
    u"unsubscribe; remove me; opt-out; daemon; postmaster; bounce; undelivered; returned; invalid"_s};
// The List-Unsubscribe mailto address and one-click URL template (empty: none).
inline const Setting<QString> ListUnsubscribeAddress{
    SettingKey::ListUnsubscribeAddress, u"listUnsubscribeAddress"_s, {}};
inline const Setting<QString> ListUnsubscribeUrl{SettingKey::ListUnsubscribeUrl, u"listUnsubscribeUrl"_s, {}};

// The SMTP account: port, encryption (0 none, 1 SSL, 2 STARTTLS) and reconnection for every
// message (1) as text; the hosts the user allowed a password in clear text; "authPassword",
// where old versions kept the password, is only ever removed.
inline const Setting<QString> SmtpHost{SettingKey::SmtpHost, u"smtpHost"_s, {}};
inline const Setting<int> SmtpPort{SettingKey::SmtpPort, u"smtpPort"_s, 25};
inline const Setting<QString> SmtpUser{SettingKey::SmtpUser, u"authUser"_s, {}};
inline const Setting<QString> SmtpAuthType{SettingKey::SmtpAuthType, u"authType"_s, u"PLAIN"_s};
inline const Setting<int> SmtpTlsType{SettingKey::SmtpTlsType, u"tlsType"_s, 0};
inline const Setting<int> SmtpReconnect{SettingKey::SmtpReconnect, u"pipeLine"_s, 1};
inline const Setting<QStringList> SmtpPlaintextAuthHosts{
    SettingKey::SmtpPlaintextAuthHosts, u"smtpPlaintextAuthHosts"_s, {}};
inline const Setting<QString> LegacySmtpPassword{SettingKey::LegacySmtpPassword, u"authPassword"_s, {}};

// The POP3 mailbox: port, encryption (0 none, 1 SSL, 2 STARTTLS) and deletion of handled
// requests (1) as text.
inline const Setting<QString> Pop3Host{SettingKey::Pop3Host, u"pop3Host"_s, {}};
inline const Setting<int> Pop3Port{SettingKey::Pop3Port, u"pop3Port"_s, 110};
inline const Setting<QString> Pop3User{SettingKey::Pop3User, u"pop3User"_s, {}};
inline const Setting<int> Pop3TlsType{SettingKey::Pop3TlsType, u"pop3SSL"_s, 0};
inline const Setting<int> Pop3Delete{SettingKey::Pop3Delete, u"pop3Delete"_s, 0};
// The hosts the user allowed the mailbox's password in clear text.
inline const Setting<QStringList> Pop3PlaintextAuthHosts{
    SettingKey::Pop3PlaintextAuthHosts, u"pop3PlaintextAuthHosts"_s, {}};

// The certificates the user chose to trust, of every account: "host:port=fingerprint" entries.
inline const Setting<QStringList> TrustedCertificates{
    SettingKey::TrustedCertificates, u"smtpTrustedCertificates"_s, {}};

// OAuth 2.0 sign-in of each account: the provider ("" signs in with the password; "microsoft",
// "google" or "custom"), Microsoft's tenant ("common", "organizations" or a tenant id), the
// application (client) id the user registered, and a custom provider's endpoints and scopes
// (space-separated). The client secret and the refresh token live in the secret store.
inline const Setting<QString> SmtpOAuthProvider{SettingKey::SmtpOAuthProvider, u"smtpOAuthProvider"_s, {}};
inline const Setting<QString> SmtpOAuthTenant{SettingKey::SmtpOAuthTenant, u"smtpOAuthTenant"_s, u"common"_s};
inline const Setting<QString> SmtpOAuthClientId{SettingKey::SmtpOAuthClientId, u"smtpOAuthClientId"_s, {}};
inline const Setting<QString> SmtpOAuthAuthorizationUrl{
    SettingKey::SmtpOAuthAuthorizationUrl, u"smtpOAuthAuthorizationUrl"_s, {}};
inline const Setting<QString> SmtpOAuthTokenUrl{SettingKey::SmtpOAuthTokenUrl, u"smtpOAuthTokenUrl"_s, {}};
inline const Setting<QString> SmtpOAuthDeviceUrl{SettingKey::SmtpOAuthDeviceUrl, u"smtpOAuthDeviceUrl"_s, {}};
inline const Setting<QString> SmtpOAuthScopes{SettingKey::SmtpOAuthScopes, u"smtpOAuthScopes"_s, {}};
inline const Setting<QString> Pop3OAuthProvider{SettingKey::Pop3OAuthProvider, u"pop3OAuthProvider"_s, {}};
inline const Setting<QString> Pop3OAuthTenant{SettingKey::Pop3OAuthTenant, u"pop3OAuthTenant"_s, u"common"_s};
inline const Setting<QString> Pop3OAuthClientId{SettingKey::Pop3OAuthClientId, u"pop3OAuthClientId"_s, {}};
inline const Setting<QString> Pop3OAuthAuthorizationUrl{
    SettingKey::Pop3OAuthAuthorizationUrl, u"pop3OAuthAuthorizationUrl"_s, {}};
inline const Setting<QString> Pop3OAuthTokenUrl{SettingKey::Pop3OAuthTokenUrl, u"pop3OAuthTokenUrl"_s, {}};
inline const Setting<QString> Pop3OAuthDeviceUrl{SettingKey::Pop3OAuthDeviceUrl, u"pop3OAuthDeviceUrl"_s, {}};
inline const Setting<QString> Pop3OAuthScopes{SettingKey::Pop3OAuthScopes, u"pop3OAuthScopes"_s, {}};

// The key of every setting above.
QStringList allKeys();

} // namespace StoredSettings
