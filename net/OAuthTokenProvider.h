#pragma once

#include "net/OAuthSettings.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class SecretStore;

// Hands the SMTP and POP3 clients an OAuth 2.0 access token for an account that signed in: the
// access token lives in memory only and is refreshed with the refresh token from the secret
// store before it expires, and once more when a server refuses it (invalidate). A rotated refresh
// token goes back to the secret store. When the provider refuses the refresh token (revoked,
// expired) or none is stored, the phase becomes SignInNeeded and every request hears the "Sign
// in again" message: only a new sign-in helps. One provider serves every connection of a run,
// so that a refresh happens once for all of them.
class OAuthTokenProvider : public QObject
{
    Q_OBJECT

public:
    enum class Phase { Idle, Refreshing, Ready, SignInNeeded, Failed };
    Q_ENUM(Phase)

    // token: the access token, or empty with problem saying why there is none.
    using Done = std::function<void(const QString& token, const QString& problem)>;

    // secrets must outlive the provider. account: how the sign-in is named in messages ("the
    // SMTP account").
    OAuthTokenProvider(OAuthSettings::Endpoints endpoints, SecretStore* secrets, QString refreshTokenKey,
                       QString account, QObject* parent = nullptr);
    ~OAuthTokenProvider() override;

    Phase phase() const { return m_phase; }
    QString problem() const { return m_problem; }

    // done gets a token that stays valid a while yet, at once when one is in memory, otherwise
    // after a refresh; only while context lives.
    void requestToken(QObject* context, Done done);
    // The server refused token: it is not handed out again (a newer one is kept).
    void invalidate(const QString& token);

    // How long before its expiry an access token is refreshed: a fifth of its lifetime, at most
    // a minute (a token handed out must still be valid when the server checks it).
    static qint64 refreshMarginMs(qint64 lifetimeSeconds);

Q_SIGNALS:
    void phaseChanged(OAuthTokenProvider::Phase phase);

private:
    struct Waiter
    {
        QPointer<QObject> context;
        Done done;
    };

    void refresh();
    void refreshFinished(QNetworkReply* reply);
    void setPhase(Phase phase);
    void answerWaiters();

    OAuthSettings::Endpoints m_endpoints;
    SecretStore* m_secrets;
    QString m_refreshTokenKey;
    QString m_account;
    QNetworkAccessManager* m_network;
    Phase m_phase = Phase::Idle;
    QString m_problem;
    QString m_accessToken;
    QDateTime m_refreshAfter;
    QList<Waiter> m_waiters;
};
