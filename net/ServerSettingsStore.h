#pragma once

#include "net/SecretStore.h"
#include "net/ServerSettings.h"
#include "net/ServerSettingsInput.h"

#include <QString>

#include <functional>

class NotificationCenter;
class QSettings;

// What the SMTP and POP3 settings stores share: the settings keys of host, port and user, the
// password in the secret store (never in the settings file), the shared list of trusted
// certificates, and the notification posted after every load. Each account names its keys and
// reads and writes the keys of its own.
class ServerSettingsStore
{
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

    virtual ~ServerSettingsStore() = default;

    // Trusts exactly this certificate for host:port from now on (empty: back to the system's
    // trust store) and loads the account again. The list is shared by every account. Fails
    // when the settings cannot be written.
    SaveResult setTrustedFingerprint(const QString& host, int port, const QString& fingerprint);

protected:
    struct Keys
    {
        QString host;
        QString port;
        QString defaultPort; // the port before anything was stored, as text
        QString user;
        QString password; // the secret store's key
        QString loadedNotification;
    };

    ServerSettingsStore(QSettings* settings, SecretStore* secrets, NotificationCenter* center, Keys keys);

    // Loads the account anew (and announces it).
    virtual void reload() = 0;

    // Host, port, user, password and trusted certificates with their defaults.
    void readCommon(ServerSettings& into) const;
    // Posts the account's notification, with this store as its sender.
    void announce(const void* sender) const;
    // Stores input that passed its check (trimmed, as the checks saw it): the password first, so
    // that nothing changes when it cannot be kept; then host, port, user, the keys writeOwn
    // writes, and the trusted certificate the input names, and writes the settings file. The
    // result tells which store took the password, or what failed. The account is loaded again
    // only when everything was stored.
    SaveResult saveCommon(const ServerSettingsInput& input, const std::function<void()>& writeOwn);

    QSettings* m_settings;
    SecretStore* m_secrets;
    NotificationCenter* m_center;

private:
    Keys m_keys;
};
