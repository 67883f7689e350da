#pragma once

#include "import/Pop3Settings.h"
#include "import/Pop3SettingsInput.h"
#include "import/SubscriptionKeywords.h"
#include "net/SecretStore.h"
#include "net/ServerSettingsStore.h"

#include <QString>

class NotificationCenter;
class QSettings;

// Owns the POP3 mailbox settings: loads the keys into the values the POP3 reader reads at the
// moment of use (posting "BXPOP3SettingsLoaded" each time) and stores checked input. The
// password goes to the same secret store as the SMTP password, never into the settings file;
// trusted certificates share the SMTP account's setting, by host and port.
class Pop3SettingsStore : public ServerSettingsStore
{
public:
    static const QString LoadedNotification; // "BXPOP3SettingsLoaded"
    static const QString PasswordKey;        // the secret store's key for the password

    // center may be null: nothing is announced.
    Pop3SettingsStore(QSettings* settings, SecretStore* secrets, NotificationCenter* center);

    const Pop3Settings& current() const { return m_current; }
    bool isConfigured() const { return m_current.isConfigured(); }
    QString pop3Info() const { return m_current.pop3Info(); }

    void load();
    // The keyword lists that make a mail in this mailbox a request (kept by the options window).
    SubscriptionKeywords keywords() const;
    // Stores input that passed Pop3SettingsCheck (trimmed) and loads it. The result tells which
    // store took the password, or what could not be stored.
    SaveResult save(const Pop3SettingsInput& input);

protected:
    void reload() override { load(); }

private:
    Pop3Settings m_current;
};
