#pragma once

#include "net/OAuthSettings.h"
#include "net/OAuthSignIn.h"

#include <QGroupBox>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SecretStore;

// The OAuth 2.0 part of the SMTP and POP3 settings windows: whether the account signs in with
// OAuth 2.0 instead of a password (the box's check), the provider (Microsoft 365 with its tenant,
// Google, or custom endpoints and scopes), the application (client) ID and client secret, and
// "Sign in…", which runs the sign-in in the browser without blocking the window and then shows
// "Signed in as …". The sign-in itself is OAuthSignIn's; the browser can be replaced (tests).
class OAuthSignInBox : public QGroupBox
{
    Q_OBJECT

public:
    // user: the user name typed in the window, named in "Signed in as …".
    OAuthSignInBox(OAuthSettings::Service service, SecretStore* secrets, QString refreshTokenKey,
                   std::function<QString()> user, QWidget* parent = nullptr);
    ~OAuthSignInBox() override;

    // Fills the controls with the stored sign-in; signedIn: a refresh token is stored.
    void showSettings(const OAuthSettings& stored, bool signedIn);
    // The sign-in as typed (provider None when the box is unchecked).
    OAuthSettings typed() const;
    void setBrowser(OAuthSignIn::Browser browser) { m_browser = std::move(browser); }
    QPushButton* signInButton() const { return m_signIn; }
    QString status() const;

Q_SIGNALS:
    void signInFinished(bool signedIn);

private:
    void providerChanged();
    void startSignIn();
    void setStatus(const QString& text);

    OAuthSettings::Service m_service;
    SecretStore* m_secrets;
    QString m_refreshTokenKey;
    std::function<QString()> m_user;
    OAuthSignIn::Browser m_browser;
    QPointer<OAuthSignIn> m_run;
    QComboBox* m_provider;
    QLineEdit* m_tenant;
    QLineEdit* m_clientId;
    QLineEdit* m_clientSecret;
    QLineEdit* m_authorizationUrl;
    QLineEdit* m_tokenUrl;
    QLineEdit* m_deviceUrl;
    QLineEdit* m_scopes;
    QList<QWidget*> m_customRows;
    QList<QWidget*> m_tenantRow;
    QPushButton* m_signIn;
    QLabel* m_status;
};
