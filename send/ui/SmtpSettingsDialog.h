#pragma once

#include "net/ServerSettingsProblem.h"
#include "send/SmtpSettingsInput.h"
#include "send/ui/ServerAccountForm.h"

#include <QDialog>
#include <QList>
#include <QSslCertificate>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SmtpSettingsStore;

// The SMTP account window: host, port with its hint, encryption, authentication, user,
// password and reconnection. OK runs the settings checks of the core in their order and stores
// only what passed; Test Connection tries the account as typed without sending anything.
class SmtpSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The port hint blinks in steps of this many milliseconds, ten times.
    static constexpr int BlinkIntervalMs = ServerAccountForm::BlinkIntervalMs;

    explicit SmtpSettingsDialog(SmtpSettingsStore& store, QWidget* parent = nullptr);
    ~SmtpSettingsDialog() override;

    bool okWasPressed() const { return m_okWasPressed; }

    // The mechanism of the pressed button: "PLAIN", "LOGIN", "CRAM-MD5", else "NONE".
    QString authType() const;
    void setAuthType(const QString& name);
    // 1 SSL, 2 STARTTLS, else 0; other values are ignored by setTlsType.
    int tlsType() const;
    void setTlsType(int type);
    // The settings as typed.
    SmtpSettingsInput input() const;

    // The hint beside the port ("Standard SSL port is 465"), empty when none shows.
    QString portHint() const;
    bool isBlinking() const;
    int blinkCount() const;

    // Opens the help at an anchor ("PAGE_SMTP_SETTINGS").
    void setHelpOpener(std::function<void(const QString&)> opener) { m_openHelp = std::move(opener); }
    // Authorities the connection test trusts besides the system's (tests use their own CA).
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }

public Q_SLOTS:
    void okPressed();
    void testConnection();

private:
    void load();
    void authPressed(QRadioButton* button);
    void tlsPressed(QRadioButton* button);
    enum class WarningAnswer { Switched, Kept, GoBack };

    // Shows a warning with its three buttons and does what the answer says: switch the
    // encryption, or keep the settings (which confirms what the warning was about).
    WarningAnswer askAbout(const ServerSettingsProblem& problem);

    SmtpSettingsStore& m_store;
    // Host, port, encryption, user and password, as in the POP3 window.
    ServerAccountForm* m_form = nullptr;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLabel* m_userLabel;
    QLabel* m_passwordLabel;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QList<QRadioButton*> m_authButtons; // NONE, PLAIN, LOGIN, CRAM-MD5
    QList<QRadioButton*> m_tlsButtons;  // none, SSL, STARTTLS
    QCheckBox* m_reconnect;
    QPushButton* m_ok;

    bool m_isLoading = false;
    bool m_forceAcceptPort = false;
    // The user answered "Send Unencrypted" for the typed host in this showing of the window.
    bool m_allowPlaintextAuth = false;
    bool m_okWasPressed = false;
    std::function<void(const QString&)> m_openHelp;
    QList<QSslCertificate> m_extraCa;
};
