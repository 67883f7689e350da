/*
 * Tests OAuthTokenProvider against TokenEndpoint, a minimal HTTP server on the loopback address
 * whose script decides each answer and which records every posted form. The requestToken helper
 * spins the event loop until the provider's callback runs or ten seconds pass, then returns the
 * token or the problem text. The tests cover caching the access token, storing a rotated refresh
 * token in MemorySecretStore, renewing after invalidate, and the phases reached when no sign-in is
 * stored, the server rejects it, or the server is briefly unavailable.
 */
#include "tests/support/MemorySecretStore.h"

#include "net/OAuthTokenProvider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A token endpoint on 127.0.0.1: each POST gets the answer the script gives for its form.
class TokenEndpoint
{
public:
    using Script = std::function<QByteArray(const QUrlQuery& form)>;

    explicit TokenEndpoint(Script script) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // A request may arrive in pieces, so bytes are gathered per socket, and the handler
            // waits until the headers and the Content-Length bytes of body are all there.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_buffer[socket] += socket->readAll();
                const QByteArray& request = m_buffer[socket];
                const qsizetype end = request.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // The header is found in a lower-cased copy, whose offsets match the original. 15
                // is the length of "content-length:", and the value is read up to the line end.
                const qsizetype lengthAt = request.toLower().indexOf("content-length:");
                const int length = lengthAt < 0 ? 0 : request.mid(lengthAt + 15, 12).trimmed().split('\r')[0].toInt();
                if (request.size() < end + 4 + length)
                    return;
                // The body is the urlencoded form, and recording it lets the tests check what the
                // provider posted.
                const QUrlQuery form(QString::fromLatin1(request.mid(end + 4, length)));
                forms.append(form);
                const QByteArray answer = m_script(form);
                // An answer that starts with a brace is sent as 200 OK. Otherwise the text before
                // the first brace is the status, such as 400 Bad Request, and the JSON from that
                // brace on is the body.
                const QByteArray status = answer.startsWith('{') ? "200 OK" : answer.left(answer.indexOf('{'));
                const QByteArray body = answer.mid(answer.indexOf('{'));
                // Connection: close and the disconnect end each exchange, so every request uses a
                // new connection.
                socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    // The server listens on a free port chosen at construction, and this URL points the provider
    // at it.
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/token"_s.arg(m_server.serverPort())); }
    QList<QUrlQuery> forms;

private:
    QTcpServer m_server;
    Script m_script;
    QHash<QTcpSocket*, QByteArray> m_buffer;
};

struct Answer
{
    QString token;
    QString problem;
    bool came = false;
};

Answer requestToken(OAuthTokenProvider& provider)
{
    Answer answer;
    QObject context;
    // The callback fills the answer. The context object is passed to the provider and lives until
    // this function returns.
    provider.requestToken(&context, [&answer](const QString& token, const QString& problem) {
        answer = {token, problem, true};
    });
    // The loop waits at most ten seconds in 50 ms steps, so a missing answer fails the test
    // instead of hanging it.
    QDeadlineTimer guard(10'000);
    while (!answer.came && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return answer;
}

OAuthSettings::Endpoints endpointsAt(const QUrl& token, const QString& secret = {})
{
    OAuthSettings::Endpoints endpoints;
    endpoints.token = token;
    endpoints.clientId = u"app-id"_s;
    endpoints.clientSecret = secret;
    return endpoints;
}

} // namespace

// The refresh token buys an access token that is handed out from memory until near its expiry;
// a refused one is renewed; a rotated refresh token replaces the stored one.
TEST(OAuthTokenProvider, RefreshesOnceAndAgainWhenTheServerRefusesTheToken)
{
    int issued = 0;
    TokenEndpoint endpoint([&issued](const QUrlQuery&) {
        ++issued;
        return R"({"access_token":"access-)" + QByteArray::number(issued) +
               R"(","expires_in":3600,"token_type":"Bearer","refresh_token":"refresh-)" + QByteArray::number(issued) +
               R"("})";
    });
    MemorySecretStore secrets;
    secrets.write(u"key"_s, u"refresh-0"_s);
    // A client secret is given here so the test can check that it is posted.
    OAuthTokenProvider provider(endpointsAt(endpoint.url(), u"shh"_s), &secrets, u"key"_s, u"the SMTP account"_s);

    EXPECT_EQ(requestToken(provider).token, u"access-1"_s);
    EXPECT_EQ(provider.phase(), OAuthTokenProvider::Phase::Ready);
    // The second request is served from memory, so the endpoint has still seen only one form.
    EXPECT_EQ(requestToken(provider).token, u"access-1"_s);
    ASSERT_EQ(endpoint.forms.size(), 1);
    const QUrlQuery& form = endpoint.forms[0];
    EXPECT_EQ(form.queryItemValue(u"grant_type"_s), u"refresh_token"_s);
    EXPECT_EQ(form.queryItemValue(u"refresh_token"_s), u"refresh-0"_s);
    EXPECT_EQ(form.queryItemValue(u"client_id"_s), u"app-id"_s);
    EXPECT_EQ(form.queryItemValue(u"client_secret"_s), u"shh"_s);
    // The new refresh token in the answer replaced the stored one.
    EXPECT_EQ(secrets.secrets.value(u"key"_s), u"refresh-1"_s);

    provider.invalidate(u"an older token"_s); // not the current one: kept
    EXPECT_EQ(requestToken(provider).token, u"access-1"_s);
    provider.invalidate(u"access-1"_s);
    // Invalidating the current token forces a refresh, which posts the rotated refresh token.
    EXPECT_EQ(requestToken(provider).token, u"access-2"_s);
    EXPECT_EQ(endpoint.forms[1].queryItemValue(u"refresh_token"_s), u"refresh-1"_s);

    // The margin before expiry is a minute for an hour-long token and 600 ms, a fifth of the
    // lifetime, for a three-second one.
    EXPECT_EQ(OAuthTokenProvider::refreshMarginMs(3600), 60'000);
    EXPECT_EQ(OAuthTokenProvider::refreshMarginMs(3), 600);
}

// Without a stored sign-in, or with one the provider refused, only signing in again helps; other
// failures say what happened and are tried again at the next request.
TEST(OAuthTokenProvider, ARevokedOrMissingSignInAsksToSignInAgain)
{
    QByteArray answer = R"(400 Bad Request{"error":"invalid_grant","error_description":"AADSTS70008: expired"})";
    TokenEndpoint endpoint([&answer](const QUrlQuery&) { return answer; });
    MemorySecretStore secrets;
    {
        OAuthTokenProvider provider(endpointsAt(endpoint.url()), &secrets, u"key"_s, u"the SMTP account"_s);
        // With nothing stored under the key, the provider asks to sign in again without contacting
        // the endpoint.
        const Answer none = requestToken(provider);
        EXPECT_TRUE(none.token.isEmpty());
        EXPECT_TRUE(none.problem.startsWith(u"Sign in again"_s)) << none.problem.toStdString();
        EXPECT_EQ(provider.phase(), OAuthTokenProvider::Phase::SignInNeeded);
        EXPECT_TRUE(endpoint.forms.isEmpty());
    }
    secrets.write(u"key"_s, u"revoked"_s);
    OAuthTokenProvider provider(endpointsAt(endpoint.url()), &secrets, u"key"_s, u"the SMTP account"_s);
    const Answer revoked = requestToken(provider);
    EXPECT_TRUE(revoked.token.isEmpty());
    EXPECT_TRUE(revoked.problem.startsWith(u"Sign in again"_s));
    // The problem quotes the server's error description but not the stored refresh token.
    EXPECT_TRUE(revoked.problem.contains(u"AADSTS70008"_s));
    EXPECT_FALSE(revoked.problem.contains(u"revoked\""_s));
    EXPECT_EQ(provider.phase(), OAuthTokenProvider::Phase::SignInNeeded);

    answer = R"(503 Service Unavailable{"error":"temporarily_unavailable"})";
    // The next request tries the server again, and a server error leads to Failed, not
    // SignInNeeded.
    const Answer busy = requestToken(provider);
    EXPECT_TRUE(busy.problem.contains(u"could not be renewed"_s)) << busy.problem.toStdString();
    EXPECT_EQ(provider.phase(), OAuthTokenProvider::Phase::Failed);
    // expires_in may arrive as a string, and an answer without a refresh_token still gives a
    // token.
    answer = R"({"access_token":"fine","expires_in":"60"})";
    EXPECT_EQ(requestToken(provider).token, u"fine"_s);
}
