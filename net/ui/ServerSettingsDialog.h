#pragma once

#include "net/ServerSettingsProblem.h"
#include "net/ServerSettingsStore.h"
#include "net/ui/ServerAccountForm.h"

#include <QDialog>
#include <QList>
#include <QSslCertificate>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

// What the settings windows of the mail server accounts (SMTP, POP3) share: the account form
// (host, port with its hint, encryption, user and password), the buttons Help, Test Connection,
// Cancel and OK, and OK's course: the account's checks in their order, a warning's question
// (switch the encryption, keep the settings, or go back), and storing only what passed. Each
// window places the pieces, adds its own controls and runs its own connection test.
class ServerSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The port hint blinks in steps of this many milliseconds, ten times.
    static constexpr int BlinkIntervalMs = ServerAccountForm::BlinkIntervalMs;

    ~ServerSettingsDialog() override;

    bool okWasPressed() const { return m_okWasPressed; }
    // ServerSettings::TlsNone, TlsSsl or TlsStartTls; other values are ignored by setTlsType.
    int tlsType() const;
    void setTlsType(int type);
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
    virtual void testConnection() = 0;

protected:
    enum class WarningAnswer { Switched, Kept, GoBack };

    // hostPlaceholder shows in the empty host field; helpAnchor is the page Help opens.
    ServerSettingsDialog(const QString& hostPlaceholder, const QString& helpAnchor, QWidget* parent);

    // Adds the buttons below what the window placed; call at the end of the constructor.
    void addButtons();
    // Shows a warning with its three buttons and does what the answer says: switch the
    // encryption, or keep the settings (which confirms what the warning was about).
    WarningAnswer askAbout(const ServerSettingsProblem& problem);

    // The first problem of the settings as typed (forceAcceptPort: an unusual port is fine).
    virtual std::optional<ServerSettingsProblem> firstProblem(bool forceAcceptPort) const = 0;
    // Stores the settings as typed, which passed the checks.
    virtual ServerSettingsStore::SaveResult save() = 0;
    // The title of the message that the settings could not be stored.
    virtual QString saveFailedTitle() const = 0;
    // The hint beside the port for this port and encryption, empty when they fit.
    virtual QString portWarning(const QString& port, int tlsType) const = 0;
    // The user kept sending the password in clear text to the typed host.
    virtual void plaintextAuthConfirmed() {}

    QVBoxLayout* m_layout;
    ServerAccountForm* m_form;
    QPushButton* m_testButton = nullptr;
    bool m_isLoading = false;
    // The user kept an unusual port for its encryption in this showing of the window.
    bool m_forceAcceptPort = false;
    bool m_okWasPressed = false;
    QList<QSslCertificate> m_extraCa;

private:
    void encryptionClicked();

    QString m_helpAnchor;
    std::function<void(const QString&)> m_openHelp;
};
