#pragma once

#include "send/SecretStore.h"
#include "send/SmtpSettings.h"
#include "send/SmtpSettingsInput.h"

#include <QString>

class NotificationCenter;
class QSettings;

// Owns the SMTP account: loads the settings keys into the values the delivery code reads at the
// moment of use (posting "BXSMTPSettingsLoaded" each time), and stores checked input. The
// password goes to the secret store, never into the settings file.
class SmtpSettingsStore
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
    // The result tells which store took the password.
    SecretStore::WriteResult save(const SmtpSettingsInput& input);
    // Trusts exactly this certificate for host:port from now on (empty: back to the system's
    // trust store).
    void setTrustedFingerprint(const QString& host, int port, const QString& fingerprint);

    // Leading-digit parsing of a number stored as text ("587 " → 587, "x" → fallback).
    static int leadingInt(const QString& text, int fallback);

private:
    QSettings* m_settings;
    SecretStore* m_secrets;
    NotificationCenter* m_center;
    SmtpSettings m_current;
};
