#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class MainController;
class SendingCommands;

// The commands around the document: import, export and sending with the checks made before
// them, the settings dialogs, help and About.
class ServiceCommands : public QObject
{
    Q_OBJECT

public:
    explicit ServiceCommands(MainController& controller);

    void importData();
    void exportData();
    void startSending();
    void sendTestMessage();
    void resetAttributes();
    void openPreferences();
    void openOptions();
    void openPop3Settings();
    // The document's suppression list, to look at and take addresses off.
    void openSuppressionList();
    void openHelp();
    // The help pages at one of their anchors ("PAGE_MESSAGE_EDITOR").
    void openHelpAt(const QString& anchor);
    void about();

    SendingCommands* sending() const { return m_sending; }

    // Whether the SMTP account is set up (tests may answer it themselves).
    void setSmtpConfiguredCheck(std::function<bool()> check) { m_smtpConfigured = std::move(check); }
    // Opens a URL with the desktop (tests replace it).
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { m_openUrl = std::move(opener); }

    // The installed help page (share/letterfall/help/index.html) at an anchor; empty when the
    // pages are missing.
    static QUrl helpPageUrl(const QString& anchor = {});

private:
    void exploreToGroup();
    // Tells what the SMTP account window needs before anything can be sent.
    void askForSmtpAccount();

    MainController& m_controller;
    SendingCommands* m_sending;
    std::function<bool()> m_smtpConfigured;
    std::function<bool(const QUrl&)> m_openUrl;
};
