#pragma once

#include "net/OAuthSettings.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;
class QTimer;
class SecretStore;

// Signs an account in with OAuth 2.0 and keeps the refresh token in the secret store; the desktop
// windows, the command line and the tests drive the same run. Two ways:
// - in the browser: the authorization code flow with PKCE (RFC 7636) and a redirect to a loopback
//   address on 127.0.0.1 (RFC 8252), by Qt Network Authorization; the browser is opened through a
//   replaceable hook (QDesktopServices by default). Where the browser runs on another machine,
//   the address it was redirected to can be pasted back (finishWithRedirect).
// - on another device: the device authorization grant (RFC 8628), where the provider has it.
// No id, secret or token is built in; tokens never leave the secret store and this object.
class OAuthSignIn : public QObject
{
    Q_OBJECT

public:
    enum class Phase { Idle, WaitingForBrowser, WaitingForDevice, RequestingToken, SignedIn, Failed, Cancelled };
    Q_ENUM(Phase)

    using Browser = std::function<void(const QUrl& url)>;

    OAuthSignIn(OAuthSettings::Endpoints endpoints, SecretStore* secrets, QString refreshTokenKey,
                QObject* parent = nullptr);
    ~OAuthSignIn() override;

    // What opens the authorization address; QDesktopServices::openUrl by default.
    void setBrowser(Browser browser) { m_browser = std::move(browser); }
    // How long the user may take (default ten minutes).
    void setTimeout(int milliseconds);

    Phase phase() const { return m_phase; }
    // Why the sign-in failed, in words for the user.
    QString problem() const { return m_problem; }
    bool hasDeviceGrant() const { return m_endpoints.device.isValid() && !m_endpoints.device.isEmpty(); }

    // The authorization code flow: listens on 127.0.0.1, opens the browser.
    void startInBrowser();
    // The address the browser was redirected to, pasted by the user (it holds the code).
    bool finishWithRedirect(const QUrl& redirected);
    // The device grant: deviceCodeReady tells what the user enters where; then polls.
    void startOnDevice();
    void cancel();

Q_SIGNALS:
    void phaseChanged(OAuthSignIn::Phase phase);
    // The address the browser was sent to, for a user who opens it elsewhere.
    void authorizationUrlReady(const QUrl& url);
    void deviceCodeReady(const QString& userCode, const QUrl& verificationUrl);
    // SignedIn, Failed or Cancelled.
    void finished(bool signedIn);

private:
    void setPhase(Phase phase);
    void fail(const QString& problem);
    void keepRefreshToken(const QString& refreshToken);
    void pollDevice();
    void devicePolled(QNetworkReply* reply);

    OAuthSettings::Endpoints m_endpoints;
    SecretStore* m_secrets;
    QString m_refreshTokenKey;
    Browser m_browser;
    Phase m_phase = Phase::Idle;
    QString m_problem;
    QNetworkAccessManager* m_network;
    QOAuth2AuthorizationCodeFlow* m_flow = nullptr;
    QOAuthHttpServerReplyHandler* m_replyHandler = nullptr;
    QByteArray m_verifier;
    QTimer* m_deadline;
    QTimer* m_poll;
    QString m_deviceCode;
    int m_pollIntervalMs = 5000;
};
