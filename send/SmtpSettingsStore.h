#pragma once

#include "net/SecretStore.h"
#include "net/ServerSettingsStore.h"
#include "send/SmtpSettings.h"
#include "send/SmtpSettingsInput.h"

#include <QString>

class NotificationCenter;
class QSettings;

// Owns the SMTP account: loads the settings keys into the values the delivery code reads at the
// moment of use (posting "BXSMTPSettingsLoaded" each time), and stores checked input. The
// password goes to the secret store, never into the settings file.
class SmtpSettingsStore : public ServerSettingsStore
{
public:
    static const QString LoadedNotification; // "BXSMTPSettingsLoaded"
    static const QString PasswordKey;        // the secret store's key for the password

    SmtpSettingsStore(QSettings* settings, SecretStore* secrets, NotificationCenter* center);

    const SmtpSettings& current() const { return m_current; }

    // Reads the keys with their defaults, then posts the notification.
    void loadPreferences();
    bool isConfigured() const { return m_current.isConfigured(); }
    // Whether the settings hold an SMTP account, without loading it (no secret store needed).
    static bool isConfiguredIn(const QSettings& settings);

    // Stores input that passed SmtpSettingsCheck (trimmed, as the checks saw it) and loads it.
    // The result tells which store took the password, or what could not be stored.
    SaveResult save(const SmtpSettingsInput& input);

protected:
    void reload() override { loadPreferences(); }

private:
    SmtpSettings m_current;
};
