#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class MainController;
class NotificationCenter;
class Pop3SettingsStore;
class QSettings;
class SecretStore;
class SendingOptionsStore;
class SmtpSettingsStore;

// The window side of sending: owns the SMTP account and the options as the application loads
// them at start, and opens the SMTP settings, options and sending windows on the main window.
class SendingCommands : public QObject
{
    Q_OBJECT

public:
    SendingCommands(MainController& controller, NotificationCenter& center);
    ~SendingCommands() override;

    // Replaces the settings file and the secret store (tests use temporary ones); reloads.
    void useStores(std::unique_ptr<QSettings> settings, std::unique_ptr<SecretStore> secrets);

    SmtpSettingsStore& smtp();
    SendingOptionsStore& options();
    bool isConfigured() const;

    // Opens the SMTP settings window; true when it ended with OK.
    bool openSmtpSettings();
    // Opens the options window with the page of this identifier in front (empty: the first).
    void openOptions(const QString& page = {});
    // The start of a run once the SMTP account is complete.
    void startSending();
    void resetAttributes();

    void setHelpOpener(std::function<void(const QString&)> opener) { m_openHelp = std::move(opener); }
    void setComingNotice(std::function<void(const QString&)> notice) { m_coming = std::move(notice); }

private:
    void ensureLoaded();

    MainController& m_controller;
    NotificationCenter& m_center;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<SmtpSettingsStore> m_smtp;
    std::unique_ptr<SendingOptionsStore> m_options;
    std::unique_ptr<Pop3SettingsStore> m_pop3;
    std::function<void(const QString&)> m_openHelp;
    std::function<void(const QString&)> m_coming;
};
