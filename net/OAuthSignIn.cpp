/*
 * Runs an OAuth 2.0 sign-in and stores the refresh token it yields in the secret store under one
 * key. The browser path uses Qt's authorization code flow with a loopback listener, and adds PKCE
 * through the parameter hook. The device path posts to the device endpoint and then polls the
 * token endpoint with a single-shot timer. Both paths may start only from Idle and end through
 * setPhase(), which stops the deadline and the polling, closes the listener and emits finished()
 * once. fail() and cancel() do nothing after the end, so the first outcome stands.
 */
#include "net/OAuthSignIn.h"

#include "net/OAuthTokenReply.h"
#include "net/SecretStore.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int DefaultTimeoutMs = 10 * 60'000;

// RFC 7636 4.1: 32 random octets, base64url: 43 characters.
QByteArray newVerifier()
{
    QByteArray octets(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(octets.begin(), octets.end());
    // 32 octets give 43 base64url characters once the padding is dropped, within RFC 7636's
    // allowed length of 43 to 128.
    return octets.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

OAuthSignIn::OAuthSignIn(OAuthSettings::Endpoints endpoints, SecretStore* secrets, QString refreshTokenKey,
                         QObject* parent)
    : QObject(parent), m_endpoints(std::move(endpoints)), m_secrets(secrets),
      m_refreshTokenKey(std::move(refreshTokenKey)), m_browser([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_network(new QNetworkAccessManager(this)), m_deadline(new QTimer(this)), m_poll(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    // Ten minutes by default for the user to finish in the browser or on the other device. The
    // timer runs once and is stopped at any end.
    m_deadline->setInterval(DefaultTimeoutMs);
    connect(m_deadline, &QTimer::timeout, this,
            [this] { fail(tr("The sign-in was not completed in time. Start it again.")); });
    // Single-shot so that each answer restarts the poll, which lets slow_down lengthen the
    // interval.
    m_poll->setSingleShot(true);
    connect(m_poll, &QTimer::timeout, this, &OAuthSignIn::pollDevice);
}

OAuthSignIn::~OAuthSignIn() = default;

void OAuthSignIn::setTimeout(int milliseconds)
{
    m_deadline->setInterval(milliseconds);
}

void OAuthSignIn::setPhase(Phase phase)
{
    // Setting the same phase again emits nothing, so finished() cannot fire twice for one end.
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
    if (phase == Phase::SignedIn || phase == Phase::Failed || phase == Phase::Cancelled) {
        m_deadline->stop();
        m_poll->stop();
        if (m_replyHandler)
            m_replyHandler->close();
        Q_EMIT finished(phase == Phase::SignedIn);
    }
}

void OAuthSignIn::fail(const QString& problem)
{
    if (m_phase == Phase::SignedIn || m_phase == Phase::Failed || m_phase == Phase::Cancelled)
        return;
    // The problem is stored before the phase changes, so listeners of finished() can already read
    // it.
    m_problem = problem;
    setPhase(Phase::Failed);
}

void OAuthSignIn::cancel()
{
    if (m_phase == Phase::SignedIn || m_phase == Phase::Failed || m_phase == Phase::Cancelled)
        return;
    m_problem = tr("The sign-in was cancelled.");
    setPhase(Phase::Cancelled);
}

void OAuthSignIn::keepRefreshToken(const QString& refreshToken)
{
    if (refreshToken.isEmpty()) {
        fail(tr("The provider signed you in but gave no refresh token, so Letterfall could not keep the sign-in. "
                "Make sure the scopes ask for offline access (Microsoft: offline_access) and sign in again."));
        return;
    }
    // The token is kept only if the store accepts it. A store failure fails the whole sign-in, so
    // the user is never told they are signed in without it.
    const SecretStore::WriteResult stored = m_secrets->write(m_refreshTokenKey, refreshToken);
    if (!stored.ok) {
        fail(tr("The sign-in could not be kept: %1").arg(stored.error));
        return;
    }
    setPhase(Phase::SignedIn);
}

void OAuthSignIn::startInBrowser()
{
    if (m_phase != Phase::Idle)
        return;
    // Port 0 lets the system pick a free local port for the redirect.
    m_replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, this);
    if (!m_replyHandler->isListening()) {
        fail(tr("No local port could be opened for the sign-in's answer."));
        return;
    }
    m_flow = new QOAuth2AuthorizationCodeFlow(m_network, this);
    m_flow->setAuthorizationUrl(m_endpoints.authorization);
    m_flow->setAccessTokenUrl(m_endpoints.token);
    m_flow->setClientIdentifier(m_endpoints.clientId);
    if (!m_endpoints.clientSecret.isEmpty())
        m_flow->setClientIdentifierSharedKey(m_endpoints.clientSecret);
    m_flow->setScope(m_endpoints.scopes);
    m_flow->setReplyHandler(m_replyHandler);
    m_verifier = newVerifier();
    // The S256 method: the challenge is base64url of SHA-256 of the verifier, without padding,
    // which the token endpoint checks against the verifier sent later.
    const QByteArray challenge = QCryptographicHash::hash(m_verifier, QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // Qt Network Authorization 6.4 has no PKCE of its own: the challenge goes with the
    // authorization request, the verifier with the token request.
    m_flow->setModifyParametersFunction(
        [this, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->insert(u"code_challenge"_s, QString::fromLatin1(challenge));
                parameters->insert(u"code_challenge_method"_s, u"S256"_s);
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->insert(u"code_verifier"_s, QString::fromLatin1(m_verifier));
                // The code arrives percent-encoded from the redirect's query (Google's hold "/").
                const QString code = parameters->value(u"code"_s).toString();
                // replace() swaps the flow's code for its decoded form, so "a%2Fb" is sent as
                // "a/b" and is not encoded a second time.
                parameters->replace(u"code"_s, QUrl::fromPercentEncoding(code.toUtf8()));
            }
        });
    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl& url) {
        // The address is published before the browser opens, so a window can still show it if the
        // browser does not come up.
        Q_EMIT authorizationUrlReady(url);
        m_browser(url);
    });
    connect(m_flow, &QAbstractOAuth2::authorizationCallbackReceived, this, [this](const QVariantMap& data) {
        if (data.contains(u"error"_s))
            fail(tr("The provider refused the sign-in: %1")
                     .arg(OAuthTokenReply{
                         {}, {}, {}, data.value(u"error"_s).toString(), data.value(u"error_description"_s).toString()}
                              .describeError()));
        else
            setPhase(Phase::RequestingToken);
    });
    connect(m_flow, &QAbstractOAuth::granted, this, [this] { keepRefreshToken(m_flow->refreshToken()); });
    connect(m_flow, &QAbstractOAuth2::error, this,
            [this](const QString& error, const QString& description, const QUrl&) {
                fail(tr("The provider refused the sign-in: %1")
                         .arg(OAuthTokenReply{{}, {}, {}, error, description}.describeError()));
            });
    connect(m_flow, &QAbstractOAuth::requestFailed, this,
            [this](QAbstractOAuth::Error) { fail(tr("The provider's token endpoint could not be reached.")); });
    // The phase and the deadline are set before grant(), because grant() leads to
    // authorizeWithBrowser.
    setPhase(Phase::WaitingForBrowser);
    m_deadline->start();
    m_flow->grant();
}

bool OAuthSignIn::finishWithRedirect(const QUrl& redirected)
{
    // Accepted only while a browser sign-in is waiting. Anything else returns false, so the caller
    // can tell that the address was not taken.
    if (m_phase != Phase::WaitingForBrowser || !m_replyHandler)
        return false;
    const QUrlQuery query(redirected);
    // An address with neither a code nor an error is not a redirect answer.
    if (!query.hasQueryItem(u"code"_s) && !query.hasQueryItem(u"error"_s))
        return false;
    QVariantMap values;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        values.insert(name, value);
    // As if the browser had reached the loopback address: the flow checks the state.
    Q_EMIT m_replyHandler->callbackReceived(values);
    return true;
}

void OAuthSignIn::startOnDevice()
{
    if (m_phase != Phase::Idle)
        return;
    if (!hasDeviceGrant()) {
        fail(tr("This provider does not sign in on another device: sign in in the browser."));
        return;
    }
    // The deadline also covers the device path, from the first request through all the polling.
    setPhase(Phase::WaitingForDevice);
    m_deadline->start();
    QUrlQuery form;
    form.addQueryItem(u"client_id"_s, m_endpoints.clientId);
    form.addQueryItem(u"scope"_s, m_endpoints.scopes);
    QNetworkRequest request(m_endpoints.device);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    QNetworkReply* reply = m_network->post(request, form.toString(QUrl::FullyEncoded).toLatin1());
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater() only schedules the deletion, so the reply can still be read in this
        // handler.
        reply->deleteLater();
        const QJsonObject json = QJsonDocument::fromJson(reply->readAll()).object();
        m_deviceCode = json.value(u"device_code"_s).toString();
        const QString userCode = json.value(u"user_code"_s).toString();
        // Some providers name it verification_url.
        QUrl verification(json.value(u"verification_uri"_s).toString());
        if (verification.isEmpty())
            verification = QUrl(json.value(u"verification_url"_s).toString());
        if (m_deviceCode.isEmpty() || userCode.isEmpty() || verification.isEmpty()) {
            fail(tr("The provider did not start the sign-in on another device: %1")
                     .arg(OAuthTokenReply::parse(0, {}, reply->errorString()).describeError()));
            return;
        }
        // The interval arrives in seconds: it defaults to 5 s and is never below 1 s, so a missing
        // value gives 5000 ms and 0 gives 1000 ms.
        m_pollIntervalMs = std::max(1, json.value(u"interval"_s).toInt(5)) * 1000;
        Q_EMIT deviceCodeReady(userCode, verification);
        m_poll->start(m_pollIntervalMs);
    });
}

void OAuthSignIn::pollDevice()
{
    QUrlQuery form;
    // The device-code grant of RFC 8628, asking whether the user has finished on the other device.
    form.addQueryItem(u"grant_type"_s, u"urn:ietf:params:oauth:grant-type:device_code"_s);
    form.addQueryItem(u"device_code"_s, m_deviceCode);
    form.addQueryItem(u"client_id"_s, m_endpoints.clientId);
    if (!m_endpoints.clientSecret.isEmpty())
        form.addQueryItem(u"client_secret"_s, m_endpoints.clientSecret);
    QNetworkRequest request(m_endpoints.token);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    QNetworkReply* reply = m_network->post(request, form.toString(QUrl::FullyEncoded).toLatin1());
    connect(reply, &QNetworkReply::finished, this, [this, reply] { devicePolled(reply); });
}

void OAuthSignIn::devicePolled(QNetworkReply* reply)
{
    reply->deleteLater();
    // Answers that arrive after a cancellation or a failure are dropped.
    if (m_phase != Phase::WaitingForDevice)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const OAuthTokenReply answer = OAuthTokenReply::parse(status, reply->readAll(), reply->errorString());
    if (answer.ok()) {
        keepRefreshToken(answer.refreshToken);
        return;
    }
    if (answer.error == u"authorization_pending" || answer.error == u"slow_down") {
        if (answer.error == u"slow_down")
            m_pollIntervalMs += 5000;
        m_poll->start(m_pollIntervalMs);
        return;
    }
    // Any other error, such as a refusal or an expired code, ends the sign-in.
    fail(tr("The sign-in on another device did not succeed: %1").arg(answer.describeError()));
}
