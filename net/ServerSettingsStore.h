#pragma once

#include "model/Setting.h"
#include "net/SecretStore.h"
#include "net/ServerSettings.h"
#include "net/ServerSettingsInput.h"

#include <QObject>
#include <QString>

#include <functional>

class SettingsFile;

// What the SMTP and POP3 settings stores share: the settings keys of host, port and user, the
// password in the secret store (never in the settings file), the shared list of trusted
// certificates, and the signal after every load. Each account names its keys and reads and
// writes the keys of its own.
class ServerSettingsStore : public QObject
{
    Q_OBJECT

public:
    struct SaveResult
    {
        bool ok = false;
        // Which store took the password, in words for the user ("the system keyring", ...).
        QString storeDescription;
        // What failed, as a clause for the user: "the password could not be stored: …" or
        // "the settings could not be written to …: …".
        QString error;
    };

    // The settings the account is kept in (null when there are none).
    SettingsFile* settings() const { return m_settings; }
    // The secret store's key of the refresh token an OAuth 2.0 sign-in leaves for the account.
    const QString& refreshTokenKey() const { return m_keys.oauth.refreshToken; }
    const QString& clientSecretKey() const { return m_keys.oauth.clientSecret; }
    SecretStore* secrets() const { return m_secrets; }

Q_SIGNALS:
    // The account was loaded anew (after every load, on the thread that loaded it).
    void loaded();

protected:
    // The OAuth 2.0 sign-in's settings, and the secret store's keys of its client secret and of
    // the refresh token a sign-in leaves.
    struct OAuthKeys
    {
        const Setting<QString>& provider;
        const Setting<QString>& tenant;
        const Setting<QString>& clientId;
        const Setting<QString>& authorizationUrl;
        const Setting<QString>& tokenUrl;
        const Setting<QString>& deviceUrl;
        const Setting<QString>& scopes;
        QString clientSecret;
        QString refreshToken;
    };
    // The account's settings (model/StoredSettings.h), the secret store's key of its password
    // and its OAuth 2.0 sign-in.
    struct Keys
    {
        const Setting<QString>& host;
        const Setting<int>& port; // as text
        const Setting<QString>& user;
        QString password;
        OAuthKeys oauth;
    };

    ServerSettingsStore(SettingsFile* settings, SecretStore* secrets, Keys keys);

    // Host, port, user, password and trusted certificates with their defaults.
    void readCommon(ServerSettings& into) const;
    // Tells that the account was loaded.
    void announce() { Q_EMIT loaded(); }
    // Stores input that passed its check (trimmed, as the checks saw it): the password first, so
    // that nothing changes when it cannot be kept; then host, port, user, the keys writeOwn
    // writes, and the trusted certificate the input names, and writes the settings file. The
    // result tells which store took the password, or what failed.
    SaveResult saveCommon(const ServerSettingsInput& input, const std::function<void()>& writeOwn);
    // Trusts exactly this certificate for host:port from now on (empty: back to the system's
    // trust store), in the list every account shares, and writes the settings file.
    SaveResult pinCertificate(const QString& host, int port, const QString& fingerprint);

    SettingsFile* m_settings;
    SecretStore* m_secrets;

private:
    void writeOAuth(const OAuthSettings& input);

    Keys m_keys;
};
