#pragma once

#include "net/AccountStore.h"
#include "net/Pop3Settings.h"
#include "net/Pop3SettingsInput.h"
#include "net/SecretStore.h"

#include <QString>

class SettingsFile;

// Owns the POP3 mailbox settings: loads the keys into the values the POP3 reader reads at the
// moment of use (telling by loaded() each time) and stores checked input. The
// password goes to the same secret store as the SMTP password, never into the settings file;
// trusted certificates share the SMTP account's setting, by host and port.
class Pop3SettingsStore : public AccountStore<Pop3Settings, Pop3SettingsInput>
{
public:
    static const QString PasswordKey; // the secret store's key for the password
    // The secret store's keys of the OAuth 2.0 client secret and of the refresh token a sign-in
    // leaves.
    static const QString ClientSecretKey;
    static const QString RefreshTokenKey;

    Pop3SettingsStore(SettingsFile* settings, SecretStore* secrets);

    QString pop3Info() const { return current().pop3Info(); }

private:
    void readOwn(Pop3Settings& into) const override;
    void writeOwn(const Pop3SettingsInput& input) override;
};
