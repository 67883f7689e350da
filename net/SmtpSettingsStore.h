#pragma once

#include "net/AccountStore.h"
#include "net/SecretStore.h"
#include "net/SmtpSettings.h"
#include "net/SmtpSettingsInput.h"

#include <QString>

class SettingsFile;

// Owns the SMTP account: loads the settings keys into the values the delivery code reads at the
// moment of use (telling by loaded() each time), and stores checked input. The
// password goes to the secret store, never into the settings file.
class SmtpSettingsStore : public AccountStore<SmtpSettings, SmtpSettingsInput>
{
public:
    static const QString PasswordKey; // the secret store's key for the password
    // The secret store's keys of the OAuth 2.0 client secret and of the refresh token a sign-in
    // leaves.
    static const QString ClientSecretKey;
    static const QString RefreshTokenKey;

    SmtpSettingsStore(SettingsFile* settings, SecretStore* secrets);

    // Reads the keys with their defaults, then tells that the account was loaded.
    void loadPreferences() { load(); }
    // Whether the settings hold an SMTP account, without loading it (no secret store needed).
    static bool isConfiguredIn(const SettingsFile& settings);

private:
    void readOwn(SmtpSettings& into) const override;
    void writeOwn(const SmtpSettingsInput& input) override;
};
