/*
 * Drives SmtpClient's token login against TokenServer, a scripted local SMTP server. It checks
 * which AUTH mechanism is chosen, how a refusal is worded and when a token may be sent at all. A
 * delegate starts the login once the client reports the service ready, and records in result which
 * callback ended the attempt. The test pumps the event loop until that is set or ten seconds pass.
 * The server logs every line the client sends, so tests can count the exchange and decode what
 * went over the wire.
 */
#include "net/SmtpClient.h"
#include "net/SmtpClientDelegate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// An SMTP server on 127.0.0.1 that greets, announces the given AUTH mechanisms and answers each
// AUTH line (and what follows it) with what the script returns.
class TokenServer
{
public:
    using Script = std::function<QByteArray(const QByteArray& line)>;

    TokenServer(QByteArray mechanisms, Script script) : m_mechanisms(std::move(mechanisms)), m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            socket->write("220 test ESMTP\r\n");
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine()) {
                    // chopped(2) drops the CRLF. lines keeps every client line in order, so
                    // lines[0] is the EHLO.
                    const QByteArray line = socket->readLine().chopped(2);
                    lines.append(line);
                    if (line.startsWith("EHLO"))
                        socket->write("250-test\r\n250 AUTH " + m_mechanisms + "\r\n");
                    else
                        socket->write(m_script(line));
                }
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> lines;

private:
    QTcpServer m_server;
    QByteArray m_mechanisms;
    Script m_script;
};

struct TokenLogin : SmtpClientDelegate
{
    QString result;
    // Starts the token login as soon as the client reports the service ready.
    void serviceInitialized(SmtpClient* client) override
    {
        client->authenticateWithToken(u"ann@example.org"_s, u"SECRET-TOKEN"_s);
    }
    void authenticationCompleted(SmtpClient*) override { result = u"ok"_s; }
    void authenticationFailed(SmtpClient*) override { result = u"refused"_s; }
    void connectionLost(SmtpClient*) override { result = u"lost"_s; }
    void connectionTerminated(SmtpClient*) override { result = u"terminated"_s; }
    void connectionTimedOut(SmtpClient*) override { result = u"timed out"_s; }
};

// Chooses either a PLAIN password login or a token login, so the same scripted replies can be
// tested against both.
struct EitherLogin : TokenLogin
{
    bool token = false;
    void serviceInitialized(SmtpClient* client) override
    {
        if (token)
            TokenLogin::serviceInitialized(client);
        else
            client->authenticate(u"ann"_s, u"pw"_s, u"PLAIN"_s);
    }
};

struct LoginRun
{
    QString result;
    SmtpOutcome outcome;
    QStringList transcript;
};

// Turns TLS off and allows clear-text authentication, so the token may cross the local unencrypted
// connection, and collects every transcript line for the checks.
LoginRun logIn(TokenServer& server)
{
    TokenLogin login;
    SmtpClient client(u"127.0.0.1"_s, server.port(), &login);
    client.setTlsNeeded(false);
    client.setPlaintextAuthAllowed(true);
    LoginRun run;
    client.setTranscript([&run](const QString& line) { run.transcript.append(line); });
    client.connectInBackground();
    QDeadlineTimer guard(10'000);
    while (login.result.isEmpty() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    run.result = login.result;
    run.outcome = client.lastOutcome();
    return run;
}

// Builds a 334 challenge carrying the base64 of the given JSON, which is how the scripted server
// reports why a token failed.
QByteArray failureChallenge(const QByteArray& json)
{
    return "334 " + json.toBase64() + "\r\n";
}

} // namespace

// The mechanism follows what the server offers; the transcript names it and never the token.
TEST(SmtpTokenLogin, UsesTheOfferedMechanismAndLogsNoToken)
{
    for (const QByteArray& offered : {QByteArray("PLAIN LOGIN XOAUTH2"), QByteArray("PLAIN OAUTHBEARER XOAUTH2")}) {
        TokenServer server(offered, [](const QByteArray&) -> QByteArray { return "235 2.7.0 Accepted\r\n"; });
        const LoginRun run = logIn(server);
        EXPECT_EQ(run.result, u"ok"_s);
        const QByteArray mechanism = offered.contains("OAUTHBEARER") ? "OAUTHBEARER" : "XOAUTH2";
        // Two lines: the EHLO and one AUTH line that already carries the initial response, so no
        // further round trip took place.
        ASSERT_EQ(server.lines.size(), 2);
        EXPECT_TRUE(server.lines[1].startsWith("AUTH " + mechanism + ' '));
        // mid(6 + size) skips "AUTH ", the mechanism and one space. For XOAUTH2 that is 5 + 7 + 1
        // = 13 characters, which leaves only the base64 payload.
        EXPECT_TRUE(
            QByteArray::fromBase64(server.lines[1].mid(6 + mechanism.size())).contains("auth=Bearer SECRET-TOKEN"));
        EXPECT_TRUE(run.transcript.contains(u"C: AUTH "_s + QString::fromLatin1(mechanism)));
        EXPECT_FALSE(run.transcript.join(u'\n').contains(u"SECRET-TOKEN"_s));
        // Neither the raw token nor its base64 form may appear in the transcript.
        EXPECT_FALSE(
            run.transcript.join(u'\n').contains(QString::fromLatin1(server.lines[1].mid(6 + mechanism.size()))));
    }
}

// A refused token: the status challenge is answered, the reason says why in words, and the
// outcome marks the token as refused (a fresh one may pass).
TEST(SmtpTokenLogin, ARefusedTokenIsReportedInWords)
{
    for (const QByteArray& offered : {QByteArray("XOAUTH2"), QByteArray("OAUTHBEARER")}) {
        // The AUTH line gets the failure challenge, and whatever the client sends after it gets
        // 535.
        TokenServer server(offered, [](const QByteArray& line) -> QByteArray {
            if (line.startsWith("AUTH"))
                return failureChallenge(R"({"status":"invalid_token","scope":"mail"})");
            return "535 5.7.8 Authentication credentials invalid\r\n";
        });
        const LoginRun run = logIn(server);
        EXPECT_EQ(run.result, u"refused"_s);
        ASSERT_EQ(server.lines.size(), 3);
        // The third line is the client's answer to the challenge: the fixed response shown for
        // OAUTHBEARER, an empty line for XOAUTH2.
        EXPECT_EQ(server.lines[2], offered == "OAUTHBEARER" ? QByteArray("AQ==") : QByteArray());
        EXPECT_TRUE(run.outcome.tokenRefused);
        EXPECT_TRUE(run.outcome.reason.contains(u"expired or was revoked"_s)) << run.outcome.reason.toStdString();
        // The reported reply is the final 535, not the 334 challenge before it.
        EXPECT_EQ(run.outcome.reply.code, 535);
    }
}

// The providers' ways of saying "no password here" (or "no SMTP AUTH for this account") get a
// message that says what to do; a password login and a token login hear different advice.
TEST(SmtpTokenLogin, ProvidersRefusalsSayWhatToDo)
{
    // Per row: the server's reply, whether a token or a password login is tried, a phrase the
    // reason must contain, and whether the outcome must mark the token as refused.
    const struct
    {
        QByteArray reply;
        bool token;
        QString saysPart;
        bool tokenRefused;
    } cases[] = {
        {"535 5.7.139 Authentication unsuccessful, basic authentication is disabled.", false, u"choose OAuth 2.0"_s,
         false},
        {"550 5.7.30 Basic authentication is not supported for Client Submission.", false, u"choose OAuth 2.0"_s,
         false},
        {"534-5.7.9 Application-specific password required.\r\n534 5.7.9 Learn more", false, u"app password"_s, false},
        {"535 5.7.139 Authentication unsuccessful, SmtpClientAuthentication is disabled for the Tenant.", true,
         u"enable authenticated SMTP"_s, false},
        {"535 5.7.3 Authentication unsuccessful", true, u"refused the authentication"_s, true},
        // A plain refused password says what to check; the refusals above must not (it would
        // contradict their advice, or speak of a password where a token was refused).
        {"535 5.7.8 Authentication failed", false, u"Check the user name and password"_s, false},
    };
    for (const auto& c : cases) {
        // Every line after EHLO, the AUTH line included, gets the row's reply; a multi-line reply
        // already carries its inner CRLF.
        TokenServer server("PLAIN LOGIN XOAUTH2", [&c](const QByteArray&) { return c.reply + "\r\n"; });
        EitherLogin login;
        login.token = c.token;
        SmtpClient client(u"127.0.0.1"_s, server.port(), &login);
        client.setTlsNeeded(false);
        client.setPlaintextAuthAllowed(true);
        client.connectInBackground();
        QDeadlineTimer guard(10'000);
        while (login.result.isEmpty() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(login.result, u"refused"_s);
        EXPECT_TRUE(client.lastOutcome().reason.contains(c.saysPart)) << client.lastOutcome().reason.toStdString();
        EXPECT_EQ(client.lastOutcome().tokenRefused, c.tokenRefused) << c.reply.toStdString();
        // The generic user name and password advice must appear in the row that expects it and in
        // no other.
        EXPECT_EQ(client.lastOutcome().reason.contains(u"Check the user name and password"_s),
                  c.saysPart.startsWith(u"Check"_s))
            << client.lastOutcome().reason.toStdString();
    }
}

// Like a password, a token goes over an unencrypted connection only where the user confirmed it.
TEST(SmtpTokenLogin, NoTokenInClearTextWithoutConsent)
{
    // Unlike logIn(), this client does not allow clear-text authentication, so it must refuse on
    // its own.
    TokenServer server("XOAUTH2", [](const QByteArray&) -> QByteArray { return "235 ok\r\n"; });
    TokenLogin login;
    SmtpClient client(u"127.0.0.1"_s, server.port(), &login);
    client.setTlsNeeded(false);
    client.connectInBackground();
    QDeadlineTimer guard(10'000);
    while (login.result.isEmpty() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The refusal arrives through authenticationFailed even though the server never saw an AUTH
    // line.
    EXPECT_EQ(login.result, u"refused"_s);
    EXPECT_TRUE(client.lastOutcome().reason.contains(u"unencrypted"_s));
    EXPECT_EQ(server.lines.size(), 1); // EHLO only
}
