#pragma once

#include "send/SendingListener.h"
#include "send/SendingPace.h"
#include "send/SendingRunResult.h"
#include "send/ui/SendingProgressDialog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

#include <chrono>
#include <optional>

#include <functional>
#include <memory>

class MainController;
class Pop3SettingsStore;
class SettingsFile;
class SecretStore;
class SendingClock;
class SendingOptionsStore;
class SendingRun;
class SmtpSettingsStore;

// The window side of sending: owns the SMTP account and the options as the application loads
// them at start, and opens the SMTP settings, options and sending windows on the main window.
class SendingCommands : public QObject
{
    Q_OBJECT

public:
    explicit SendingCommands(MainController& controller);
    ~SendingCommands() override;

    // Replaces the settings file and the secret store (tests use temporary ones); reloads.
    void useStores(std::unique_ptr<SettingsFile> settings, std::unique_ptr<SecretStore> secrets);

    SmtpSettingsStore& smtp();
    SendingOptionsStore& options();
    bool isConfigured() const;

    // Opens the SMTP settings window; true when it ended with OK.
    bool openSmtpSettings();
    // The POP3 mailbox window (over owner, else the main window); whether OK stored new settings.
    bool openPop3Settings(QWidget* owner = nullptr);
    // Opens the options window with the page of this identifier in front (empty: the first).
    void openOptions(const QString& page = {});
    // The start sheet (with the stored options' values), then the run once the SMTP account is
    // complete. The sheet waits for the person; the run does not: this returns once it started.
    void startSending();
    // A run without the start sheet, at the stored options' pace, continuing where an earlier
    // run stopped (the hidden --send-now of tests that drive the program from outside).
    void startUnattended();
    // The Reset command through a run: returns at once, the progress window closes by itself.
    void resetAttributes();
    // Send a Test Message: the selected letter (or the first) merged for the selected recipient
    // (or the first of the selected group, or of the document) to an address the user types.
    void sendTestMessage();
    // The address the last test message went to (the next one is offered it).
    const QString& testAddress() const { return m_testAddress; }
    // A run or reset is under way (from the start sheet's Start until its summary is up).
    bool isRunning() const { return bool(m_run); }
    // Asked before the application quits: during a run the user decides whether to stop it;
    // stopping cancels the run cleanly and saves the statuses so far.
    bool mayQuit();
    SendingProgressDialog* progressDialog() const { return m_progress; }
    // The run under way, if any.
    SendingRun* run() const { return m_run.get(); }

    // For tests: authorities trusted besides the system's, and shorter waits of the engine.
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }
    void setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary);
    // For tests: the runs' clock (null: the event loop's timers). Must outlive the runs.
    void setClock(SendingClock* clock) { m_clock = clock; }

    void setHelpOpener(std::function<void(const QString&)> opener) { m_openHelp = std::move(opener); }

Q_SIGNALS:
    // The SMTP account, the POP3 mailbox or the options were loaded anew (what can be done may
    // have changed: Start needs a server).
    void accountsLoaded();

private:
    void ensureLoaded();

    MainController& m_controller;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<SmtpSettingsStore> m_smtp;
    std::unique_ptr<SendingOptionsStore> m_options;
    std::unique_ptr<Pop3SettingsStore> m_pop3;
    std::function<void(const QString&)> m_openHelp;
    std::unique_ptr<SendingRun> m_run;
    QPointer<SendingProgressDialog> m_progress;
    // The pace the start sheet confirmed (kept when the run starts again after a certificate was
    // trusted).
    SendingPace m_pace;
    // The start sheet's choice for the run (kept when it starts again after a certificate was trusted).
    bool m_withoutMissingPersonalAttachments = false;
    QList<QSslCertificate> m_extraCa;
    SendingClock* m_clock = nullptr;
    // The address the last test message went to, offered again.
    QString m_testAddress;
    std::optional<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> m_stepDelays;

    // A run over the open document with the application's stores.
    std::unique_ptr<SendingRun> makeRun();
    // Opens the progress window and starts the run (made already, or a new one) at m_pace;
    // answer, when given, answers the Continue/Anew question without asking.
    void startRun(std::optional<SendingListener::Operation> answer = std::nullopt);
    // After the run's finished(), from the event loop: the summary, the problems, the question
    // about an untrusted certificate.
    void runEnded();
    // The summary of a run, window-modal without waiting.
    void showSummary(const SendingRunResult& result);
    // The run failed on a certificate the system does not trust: asks whether to trust it for
    // this server and, if so, pins it and starts the run again.
    // answer: the first run's answer to the Continue/Anew question, if it was asked.
    void offerCertificateTrust(const SendingRunResult& result, std::optional<SendingListener::Operation> answer,
                               const QString& host, int port);
    void refreshRecipients();
};
