#pragma once

#include "net/SmtpSettingsInput.h"
#include "net/ui/ServerSettingsDialog.h"

#include <QList>

class QCheckBox;
class QLabel;
class OAuthSignInBox;
class QRadioButton;
class SmtpSettingsStore;

// The SMTP account window: host, port with its hint, encryption, authentication, user,
// password and reconnection. OK runs the settings checks of the core in their order and stores
// only what passed; Test Connection tries the account as typed without sending anything.
class SmtpSettingsDialog : public ServerSettingsDialog
{
    Q_OBJECT

public:
    explicit SmtpSettingsDialog(SmtpSettingsStore& store, QWidget* parent = nullptr);
    ~SmtpSettingsDialog() override;

    // The mechanism of the pressed button: "PLAIN", "LOGIN", "CRAM-MD5", else "NONE".
    QString authType() const;
    void setAuthType(const QString& name);
    // The settings as typed.
    SmtpSettingsInput input() const;
    OAuthSignInBox* oauthBox() const { return m_oauth; }

public Q_SLOTS:
    void testConnection() override;

private:
    void load();
    void authPressed(QRadioButton* button);

    std::optional<ServerSettingsProblem> firstProblem(bool forceAcceptPort) const override;
    ServerSettingsStore::SaveResult save() override;
    QString saveFailedTitle() const override;
    QString portWarning(const QString& port, int tlsType) const override;
    void plaintextAuthConfirmed() override { m_allowPlaintextAuth = true; }

    SmtpSettingsStore& m_store;
    QList<QRadioButton*> m_authButtons; // NONE, PLAIN, LOGIN, CRAM-MD5
    QCheckBox* m_reconnect;
    OAuthSignInBox* m_oauth;
    // The user answered "Send Unencrypted" for the typed host in this showing of the window.
    bool m_allowPlaintextAuth = false;
};
