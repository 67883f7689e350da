/*
 * Keeps one account's OAuth 2.0 access token in memory and renews it with the refresh_token grant
 * at the token endpoint. requestToken answers at once while the token is still before
 * m_refreshAfter. Otherwise the caller joins m_waiters, and a refresh starts only when none is in
 * flight, so concurrent connections share one request. refreshFinished reads the reply through
 * OAuthTokenReply, sets the phase to Ready, SignInNeeded or Failed, and answerWaiters hands every
 * queued caller the same outcome. invalidate drops the token so the next request refreshes.
 */
#include "net/OAuthTokenProvider.h"

#include "net/OAuthTokenReply.h"
#include "net/SecretStore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int RefreshTimeoutMs = 30'000;

} // namespace

OAuthTokenProvider::OAuthTokenProvider(OAuthSettings::Endpoints endpoints, SecretStore* secrets,
                                       QString refreshTokenKey, QString account, QObject* parent)
    : QObject(parent), m_endpoints(std::move(endpoints)), m_secrets(secrets),
      m_refreshTokenKey(std::move(refreshTokenKey)), m_account(std::move(account)),
      m_network(new QNetworkAccessManager(this))
{
}

OAuthTokenProvider::~OAuthTokenProvider() = default;

qint64 OAuthTokenProvider::refreshMarginMs(qint64 lifetimeSeconds)
{
    // A fifth of the lifetime, capped at a minute and never negative. For example, 3600 s gives
    // min(60000, 720000) = 60000 ms, 100 s gives 20000 ms, and -5 s gives 0.
    return std::min<qint64>(60'000, std::max<qint64>(lifetimeSeconds, 0) * 1000 / 5);
}

void OAuthTokenProvider::setPhase(Phase phase)
{
    // Repeated phases emit nothing, so listeners see only real changes.
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
}

void OAuthTokenProvider::requestToken(QObject* context, Done done)
{
    if (!m_accessToken.isEmpty() && QDateTime::currentDateTimeUtc() < m_refreshAfter) {
        done(m_accessToken, {});
        return;
    }
    // The waiter holds its context through a QPointer, so a caller destroyed meanwhile is skipped
    // rather than called.
    m_waiters.append({context, std::move(done)});
    // While a refresh is running, new callers only queue; a Failed or SignInNeeded phase tries
    // again here.
    if (m_phase != Phase::Refreshing)
        refresh();
}

void OAuthTokenProvider::invalidate(const QString& token)
{
    // Only the token actually in memory is dropped; an invalidate for an older token leaves a
    // newer one in place.
    if (token == m_accessToken)
        m_accessToken.clear();
}

void OAuthTokenProvider::refresh()
{
    // A missing store and a missing key both read as empty, so both lead to SignInNeeded without a
    // network request.
    const QString refreshToken = m_secrets ? m_secrets->read(m_refreshTokenKey).value_or(QString()) : QString();
    if (refreshToken.isEmpty()) {
        m_problem = tr("Sign in again: %1 is not signed in with OAuth 2.0 (no sign-in is stored). Choose \"Sign in…\" "
                       "in its settings, or run letterfall-cli settings with --oauth.")
                        .arg(m_account);
        setPhase(Phase::SignInNeeded);
        // Waiters are answered synchronously here, so a caller's done can run inside its own
        // requestToken call.
        answerWaiters();
        return;
    }
    setPhase(Phase::Refreshing);
    QUrlQuery form;
    form.addQueryItem(u"grant_type"_s, u"refresh_token"_s);
    form.addQueryItem(u"refresh_token"_s, refreshToken);
    form.addQueryItem(u"client_id"_s, m_endpoints.clientId);
    if (!m_endpoints.clientSecret.isEmpty())
        form.addQueryItem(u"client_secret"_s, m_endpoints.clientSecret);
    QNetworkRequest request(m_endpoints.token);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    // When the 30 s transfer timeout expires, the reply finishes with no HTTP status, and parse
    // turns that into network_error, which leads to Failed.
    request.setTransferTimeout(RefreshTimeoutMs);
    QNetworkReply* reply = m_network->post(request, form.toString(QUrl::FullyEncoded).toLatin1());
    connect(reply, &QNetworkReply::finished, this, [this, reply] { refreshFinished(reply); });
}

void OAuthTokenProvider::refreshFinished(QNetworkReply* reply)
{
    // The reply is deleted only after this handler returns, so its attribute and body are still
    // readable below.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const OAuthTokenReply answer = OAuthTokenReply::parse(status, reply->readAll(), reply->errorString());
    if (answer.ok()) {
        m_accessToken = answer.accessToken;
        // A missing or zero expires_in is treated as an hour. With 3600 s, m_refreshAfter becomes
        // now + 3600000 − 60000 ms, that is 59 minutes ahead.
        const qint64 lifetime = answer.expiresIn.count() > 0 ? answer.expiresIn.count() : 3600;
        m_refreshAfter = QDateTime::currentDateTimeUtc().addMSecs(lifetime * 1000 - refreshMarginMs(lifetime));
        m_problem.clear();
        // A provider that rotates refresh tokens sends the new one; the old one may stop working.
        if (!answer.refreshToken.isEmpty() && m_secrets) {
            const SecretStore::WriteResult stored = m_secrets->write(m_refreshTokenKey, answer.refreshToken);
            // A failed write leaves the phase Ready; the problem is visible through problem() but
            // not to waiters, who get only the token.
            if (!stored.ok)
                m_problem = tr("The renewed sign-in of %1 could not be stored: %2").arg(m_account, stored.error);
        }
        setPhase(Phase::Ready);
    } else if (answer.grantRefused() || answer.error == u"invalid_client" || answer.error == u"unauthorized_client") {
        m_accessToken.clear();
        m_problem = tr("Sign in again: the sign-in of %1 has expired or was revoked (%2). Choose \"Sign in…\" in its "
                       "settings, or run letterfall-cli settings with --oauth.")
                        .arg(m_account, answer.describeError());
        setPhase(Phase::SignInNeeded);
    } else {
        m_accessToken.clear();
        m_problem = tr("The access token of %1 could not be renewed at %2: %3")
                        .arg(m_account, m_endpoints.token.host(), answer.describeError());
        setPhase(Phase::Failed);
    }
    answerWaiters();
}

void OAuthTokenProvider::answerWaiters()
{
    // The list is swapped out before any callback runs, so a callback that requests again queues
    // into a fresh list.
    const QList<Waiter> waiters = std::exchange(m_waiters, {});
    // The token is handed out only in Ready, and the problem only when no token is given.
    const QString token = m_phase == Phase::Ready ? m_accessToken : QString();
    const QString problem = token.isEmpty() ? m_problem : QString();
    for (const Waiter& waiter : waiters) {
        if (waiter.context)
            waiter.done(token, problem);
    }
}
