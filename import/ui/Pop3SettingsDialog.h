#pragma once

#include "import/Pop3SettingsInput.h"
#include "net/ServerSettingsProblem.h"
#include "send/ui/ServerAccountForm.h"

#include <QDialog>
#include <QList>
#include <QSslCertificate>

#include <functional>

class Pop3ConnectionProbe;
class Pop3SettingsStore;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The POP3 mailbox window: host, port with its hint, encryption (none, SSL/TLS, STARTTLS), user,
// password and whether handled requests are deleted, with the summary other windows show (as
// typed) and the keywords that make a mail a request. OK runs the core's checks in their order
// and stores only what passed. Test Connection logs in with the settings as typed, counts the
// messages and quits, while the window stays usable and can cancel it; when the server's
// certificate is not trusted, the user may trust exactly that one for this host and port.
class Pop3SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The port hint blinks in steps of this many milliseconds, ten times.
    static constexpr int BlinkIntervalMs = ServerAccountForm::BlinkIntervalMs;

    explicit Pop3SettingsDialog(Pop3SettingsStore& store, QWidget* parent = nullptr);
    ~Pop3SettingsDialog() override;

    bool okWasPressed() const { return m_okWasPressed; }
    // ServerSettings::TlsNone, TlsSsl or TlsStartTls.
    int tlsType() const;
    void setTlsType(int type);
    Pop3SettingsInput input() const;
    // The hint beside the port ("Standard SSL port is 995"), empty when none shows.
    QString portHint() const;
    bool isBlinking() const;

    // Opens the help at an anchor ("PAGE_POP3_SETTINGS").
    void setHelpOpener(std::function<void(const QString&)> opener) { m_openHelp = std::move(opener); }
    // Authorities the connection test trusts besides the system's (tests use their own CA).
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }
    // What the last connection test found, in words for the user.
    QString lastTestResult() const { return m_lastTestResult; }
    // The connection test under way or last run; null before the first.
    Pop3ConnectionProbe* probe() const { return m_probe; }

public Q_SLOTS:
    void okPressed();
    // Starts the connection test; its end shows in the window (testFinished() follows).
    void testConnection();
    void cancelTest();
    // Asks whether to trust the certificate the last test refused; when the user does, it is
    // pinned for this host and port and the test runs again.
    void trustCertificate();

Q_SIGNALS:
    void testFinished(bool ok);

private:
    void load();
    void tlsPressed();
    void updateSummary();
    void probePhaseChanged();
    void probeFinished(bool ok);

    Pop3SettingsStore& m_store;
    // Host, port, encryption, user and password, as in the SMTP window.
    ServerAccountForm* m_form = nullptr;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_delete;
    QLabel* m_summary;
    QLabel* m_keywords;
    QLabel* m_testStatus;
    QPushButton* m_testButton;
    QPushButton* m_cancelTestButton;
    QPushButton* m_trustButton;
    Pop3ConnectionProbe* m_probe = nullptr;

    bool m_isLoading = false;
    bool m_forceAcceptPort = false;
    bool m_allowPlaintextAuth = false; // confirmed for the host typed, until the dialog is loaded again
    bool m_okWasPressed = false;
    QString m_lastTestResult;
    std::function<void(const QString&)> m_openHelp;
    QList<QSslCertificate> m_extraCa;
};
