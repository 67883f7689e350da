// Signing in with OAuth 2.0 against real servers: the test authorization server (oauth_server.py,
// started by mailservers.sh) issues short-lived tokens, and the test Postfix (SASL through
// Dovecot's oauth2 password database, which asks that server's introspection endpoint) accepts or
// refuses each of them. XOAUTH2 and OAUTHBEARER, a run that outlives several access tokens, a
// revoked sign-in, and POP3 with a token.
#include "CampaignDocument.h"
#include "MailServerEnvironment.h"

#include "cli/SendCommands.h"
#include "import/Pop3Reader.h"
#include "model/SettingsFile.h"
#include "net/OAuthSignIn.h"
#include "net/OAuthTokenProvider.h"
#include "net/Pop3SettingsStore.h"
#include "net/SmtpClient.h"
#include "net/SmtpClientDelegate.h"
#include "net/SmtpConnectionProbe.h"
#include "net/SmtpSettingsStore.h"
#include "tests/support/MemorySecretStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// What a token looks like at the test server: no output, log or settings file may hold one.
const QRegularExpression TokenShape(u"\\b(at|rt)-[A-Za-z0-9_-]{32}"_s);

struct Tokens
{
    QString access;
    QString refresh;
};

class OAuthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_env = MailServerEnvironment::load();
        if (!m_env)
            GTEST_SKIP() << "The test mail servers are not running (they need root; run through ctest).";
        m_url = m_env->value(u"OAUTH_URL"_s);
    }

    void TearDown() override
    {
        // The runs' messages leave the shared mailbox: other tests read it by marker.
        if (!m_env || m_marker.isEmpty())
            return;
        QDirIterator files(m_env->value(u"MAILDIR"_s), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.read(64 * 1024).contains(m_marker.toUtf8()))
                file.remove();
        }
    }

    QNetworkReply* wait(QNetworkReply* reply)
    {
        QDeadlineTimer guard(10'000);
        while (!reply->isFinished() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return reply;
    }

    QJsonObject post(const QString& path, const QUrlQuery& form)
    {
        QNetworkRequest request(QUrl(m_url + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        std::unique_ptr<QNetworkReply> reply(wait(m_network.post(request, form.toString(QUrl::FullyEncoded).toUtf8())));
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    // The authorization code grant with PKCE, as the program's sign-in runs it, the user
    // consenting at once: the redirect to the loopback address carries the code.
    Tokens signIn(const QByteArray& verifierSent = {})
    {
        const QByteArray verifier = QByteArray::number(QRandomGenerator::global()->generate64(), 36).repeated(4);
        const QByteArray challenge = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        const QString redirect = u"http://127.0.0.1:9/callback"_s;
        QUrlQuery query;
        query.addQueryItem(u"response_type"_s, u"code"_s);
        query.addQueryItem(u"client_id"_s, m_env->value(u"OAUTH_CLIENT_ID"_s));
        query.addQueryItem(u"redirect_uri"_s, redirect);
        query.addQueryItem(u"scope"_s, u"mail"_s);
        query.addQueryItem(u"state"_s, u"st"_s);
        query.addQueryItem(u"code_challenge"_s, QString::fromLatin1(challenge));
        query.addQueryItem(u"code_challenge_method"_s, u"S256"_s);
        QUrl authorize(m_url + u"/authorize"_s);
        authorize.setQuery(query);
        QNetworkRequest request(authorize);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(wait(m_network.get(request)));
        const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
        const QString code = QUrlQuery(location).queryItemValue(u"code"_s);
        QUrlQuery form;
        form.addQueryItem(u"grant_type"_s, u"authorization_code"_s);
        form.addQueryItem(u"code"_s, code);
        form.addQueryItem(u"redirect_uri"_s, redirect);
        form.addQueryItem(u"client_id"_s, m_env->value(u"OAUTH_CLIENT_ID"_s));
        form.addQueryItem(u"code_verifier"_s, QString::fromLatin1(verifierSent.isEmpty() ? verifier : verifierSent));
        const QJsonObject tokens = post(u"/token"_s, form);
        return {tokens.value(u"access_token"_s).toString(), tokens.value(u"refresh_token"_s).toString()};
    }

    QJsonObject stats()
    {
        std::unique_ptr<QNetworkReply> reply(wait(m_network.get(QNetworkRequest(QUrl(m_url + u"/stats"_s)))));
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    // The account signs in with a custom provider: the test server's endpoints.
    void writeOAuthAccount(const QString& path)
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(u"smtpHost"_s, u"127.0.0.1"_s);
        settings.setValue(u"smtpPort"_s, QString::number(m_env->port(u"SMTP_PORT"_s)));
        settings.setValue(u"authUser"_s, m_env->value(u"USER"_s));
        settings.setValue(u"authType"_s, u"PLAIN"_s);
        settings.setValue(u"tlsType"_s, 0);
        settings.setValue(u"pipeLine"_s, 1);
        settings.setValue(u"smtpPlaintextAuthHosts"_s, QStringList{u"127.0.0.1"_s});
        settings.setValue(u"smtpOAuthProvider"_s, u"custom"_s);
        settings.setValue(u"smtpOAuthClientId"_s, m_env->value(u"OAUTH_CLIENT_ID"_s));
        settings.setValue(u"smtpOAuthAuthorizationUrl"_s, m_url + u"/authorize"_s);
        settings.setValue(u"smtpOAuthTokenUrl"_s, m_url + u"/token"_s);
        settings.setValue(u"smtpOAuthScopes"_s, u"mail"_s);
    }

    struct CliRun
    {
        int status = -1;
        QString out;
    };

    CliRun send(const QString& settingsPath, const QStringList& arguments)
    {
        SendCommands::Environment env;
        env.settings.settings = [settingsPath] { return std::make_unique<SettingsFile>(settingsPath); };
        env.settings.secrets = [this]() -> std::unique_ptr<SecretStore> {
            return std::make_unique<MemorySecretStore>(&m_secrets);
        };
        CliRun r;
        QTextStream out(&r.out), err(&r.out);
        CliStreams streams{out, err};
        r.status = SendCommands::send(env).run(arguments, streams);
        out.flush();
        err.flush();
        return r;
    }

    std::optional<MailServerEnvironment> m_env;
    QString m_url;
    QNetworkAccessManager m_network;
    QMap<QString, QString> m_secrets;
    QString m_marker;
};

struct Login : SmtpClientDelegate
{
    QString mechanism;
    QString token;
    QString result;
    void serviceInitialized(SmtpClient* client) override { client->authenticate(u"letterfall"_s, token, mechanism); }
    void authenticationCompleted(SmtpClient*) override { result = u"ok"_s; }
    void authenticationFailed(SmtpClient*) override { result = u"refused"_s; }
    void connectionLost(SmtpClient*) override { result = u"lost"_s; }
    void connectionTerminated(SmtpClient*) override { result = u"terminated"_s; }
    void connectionTimedOut(SmtpClient*) override { result = u"timed out"_s; }
};

} // namespace

// The mail server itself accepts a valid token by either mechanism and refuses an unknown one;
// the refusal's JSON status is said in words; the session log never holds a token. The
// authorization server holds the program to PKCE: another verifier gets no token.
TEST_F(OAuthTest, PostfixTakesATokenByXoauth2AndOauthbearer)
{
    EXPECT_TRUE(signIn("a-verifier-that-does-not-match-the-challenge-at-all-0123456789").access.isEmpty());
    const Tokens tokens = signIn();
    ASSERT_FALSE(tokens.access.isEmpty());
    for (const auto& [mechanism, token, expected] :
         {std::tuple{u"XOAUTH2"_s, tokens.access, u"ok"_s}, std::tuple{u"OAUTHBEARER"_s, tokens.access, u"ok"_s},
          std::tuple{u"XOAUTH2"_s, u"at-not-a-token-the-server-issued-xxxxxx"_s, u"refused"_s},
          std::tuple{u"OAUTHBEARER"_s, u"at-not-a-token-the-server-issued-xxxxxx"_s, u"refused"_s}}) {
        Login login;
        login.mechanism = mechanism;
        login.token = token;
        SmtpClient client(u"127.0.0.1"_s, quint16(m_env->port(u"SMTP_PORT"_s)), &login);
        client.setTlsNeeded(false);
        client.setPlaintextAuthAllowed(true);
        QStringList transcript;
        client.setTranscript([&transcript](const QString& line) { transcript.append(line); });
        client.connectInBackground();
        QDeadlineTimer guard(20'000);
        while (login.result.isEmpty() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(login.result, expected)
            << mechanism.toStdString() << ": " << client.lastOutcome().describe().toStdString();
        EXPECT_TRUE(transcript.contains(u"C: AUTH "_s + mechanism)) << transcript.join(u'\n').toStdString();
        EXPECT_FALSE(transcript.join(u'\n').contains(token));
        if (expected == u"refused") {
            EXPECT_TRUE(client.lastOutcome().tokenRefused);
            EXPECT_TRUE(client.lastOutcome().reason.contains(u"expired or was revoked"_s))
                << client.lastOutcome().reason.toStdString();
        }
    }
}

// A run of a few hundred messages, each over a connection of its own, outlives several access
// tokens (they live two seconds here): every recipient gets the letter, the rotated refresh
// token is kept, and no token reaches the output or the settings file.
TEST_F(OAuthTest, ALongRunCrossesTokenExpiriesAndLosesNobody)
{
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(u"settings.ini"_s);
    const QString doc = dir.filePath(u"campaign.lfd"_s);
    writeOAuthAccount(settingsPath);
    const Tokens tokens = signIn();
    m_secrets.insert(SmtpSettingsStore::RefreshTokenKey, tokens.refresh);
    m_marker = QUuid::createUuid().toString(QUuid::Id128);
    const int recipients = 600;
    CampaignDocument::write(doc, 1, recipients, 1, m_env->value(u"ADDRESS"_s), m_marker);
    const int refreshesBefore = stats().value(u"refresh_token"_s).toInt();
    QElapsedTimer took;
    took.start();

    const CliRun r = send(settingsPath, {doc, u"--yes"_s});
    ASSERT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(doc, true), QString(recipients, u'S'));
    const int refreshes = stats().value(u"refresh_token"_s).toInt() - refreshesBefore;
    // Refreshes come only when an access token nears its expiry (or is refused): at least one
    // expired during the run and was replaced.
    EXPECT_GE(refreshes, 2) << "the run took " << took.elapsed() << " ms";
    EXPECT_NE(m_secrets.value(SmtpSettingsStore::RefreshTokenKey), tokens.refresh);

    EXPECT_FALSE(TokenShape.match(r.out).hasMatch()) << r.out.toStdString();
    QFile settings(settingsPath);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(TokenShape.match(QString::fromUtf8(settings.readAll())).hasMatch());
    QFile log(m_env->value(u"OAUTH_LOG"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(TokenShape.match(QString::fromUtf8(log.readAll())).hasMatch());
}

// The refresh token is revoked in the middle of a run: the server refuses the access token, the
// new one cannot be had, and the run stops with the sign-in message; the recipients not reached
// keep their status, and none is marked failed.
TEST_F(OAuthTest, ARevokedSignInStopsTheRunWithSignInAgain)
{
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(u"settings.ini"_s);
    const QString doc = dir.filePath(u"campaign.lfd"_s);
    writeOAuthAccount(settingsPath);
    const Tokens tokens = signIn();
    m_secrets.insert(SmtpSettingsStore::RefreshTokenKey, tokens.refresh);
    m_marker = QUuid::createUuid().toString(QUuid::Id128);
    const int recipients = 300;
    CampaignDocument::write(doc, 1, recipients, 1, m_env->value(u"ADDRESS"_s), m_marker);

    // Once the run has renewed its sign-in (its first token), that sign-in is revoked.
    QTimer revoke;
    QObject::connect(&revoke, &QTimer::timeout, [&] {
        const QString current = m_secrets.value(SmtpSettingsStore::RefreshTokenKey);
        if (current == tokens.refresh)
            return;
        revoke.stop();
        QUrlQuery form;
        form.addQueryItem(u"token"_s, current);
        QNetworkRequest request(QUrl(m_url + u"/revoke"_s));
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        QNetworkReply* reply = m_network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    });
    revoke.start(20);

    const CliRun r = send(settingsPath, {doc, u"--yes"_s});
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.out.contains(u"Sign in again"_s)) << r.out.toStdString();
    const QString statuses = CampaignDocument::statuses(doc, true);
    EXPECT_LT(statuses.count(u'S'), recipients) << statuses.toStdString();
    EXPECT_FALSE(statuses.contains(u'F')) << statuses.toStdString();
    EXPECT_FALSE(TokenShape.match(r.out).hasMatch()) << r.out.toStdString();
}

// Dovecot's POP3 takes the token too: the mailbox is read after logging in by the mechanism it
// offers, with an access token bought with the stored refresh token.
TEST_F(OAuthTest, Pop3ReadsTheMailboxWithAToken)
{
    MemorySecretStore secrets;
    secrets.write(Pop3SettingsStore::RefreshTokenKey, signIn().refresh);
    Pop3Settings settings;
    settings.host = u"127.0.0.1"_s;
    settings.port = m_env->port(u"POP3_PORT"_s);
    settings.plaintextAuthHosts = {u"127.0.0.1"_s};
    settings.user = m_env->value(u"USER"_s);
    settings.oauth.provider = OAuthSettings::Provider::Custom;
    settings.oauth.clientId = m_env->value(u"OAUTH_CLIENT_ID"_s);
    settings.oauth.authorizationUrl = m_url + u"/authorize"_s;
    settings.oauth.tokenUrl = m_url + u"/token"_s;
    Pop3Reader reader(settings, {});
    reader.setSecretStore(&secrets);
    EXPECT_EQ(reader.probe(), Pop3Reader::AllRead) << reader.lastError().toStdString();

    // Without a stored sign-in the reader asks for one and sends no password.
    MemorySecretStore empty;
    Pop3Reader unsigned_(settings, {});
    unsigned_.setSecretStore(&empty);
    EXPECT_EQ(unsigned_.probe(), Pop3Reader::Failed);
    EXPECT_TRUE(unsigned_.lastError().startsWith(u"Sign in again"_s)) << unsigned_.lastError().toStdString();
}

namespace {

OAuthSettings::Endpoints testEndpoints(const MailServerEnvironment& env)
{
    const QString url = env.value(u"OAUTH_URL"_s);
    OAuthSettings::Endpoints endpoints;
    endpoints.authorization = QUrl(url + u"/authorize"_s);
    endpoints.token = QUrl(url + u"/token"_s);
    endpoints.device = QUrl(url + u"/device"_s);
    endpoints.scopes = u"mail"_s;
    endpoints.clientId = env.value(u"OAUTH_CLIENT_ID"_s);
    return endpoints;
}

bool waitUntilFinished(OAuthSignIn& signIn)
{
    QDeadlineTimer guard(20'000);
    while (signIn.phase() != OAuthSignIn::Phase::SignedIn && signIn.phase() != OAuthSignIn::Phase::Failed &&
           !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return signIn.phase() == OAuthSignIn::Phase::SignedIn;
}

} // namespace

// Signing in as the windows and the command line do: the browser (a stand-in here) follows the
// authorization address to the loopback redirect, or the user pastes the address it was sent to;
// or the user approves the device code. Each way leaves a refresh token that buys access tokens.
TEST_F(OAuthTest, SignInByBrowserByPastedAddressAndByDevice)
{
    QNetworkAccessManager browserNetwork;
    // Follows the authorization address; the redirect goes to the loopback answer, or is kept.
    const auto follow = [&](const QUrl& url, bool toLoopback, QUrl* redirected) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = browserNetwork.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [&browserNetwork, reply, toLoopback, redirected] {
            reply->deleteLater();
            const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
            if (redirected)
                *redirected = location;
            if (toLoopback) {
                QNetworkReply* back = browserNetwork.get(QNetworkRequest(location));
                QObject::connect(back, &QNetworkReply::finished, back, &QObject::deleteLater);
            }
        });
    };
    struct Way
    {
        const char* name;
        bool device;
        bool paste;
    };
    for (const Way way :
         {Way{"browser", false, false}, Way{"pasted address", false, true}, Way{"device", true, false}}) {
        MemorySecretStore secrets;
        OAuthSignIn signIn(testEndpoints(*m_env), &secrets, u"key"_s);
        QUrl redirected;
        signIn.setBrowser([&](const QUrl& url) {
            EXPECT_TRUE(QUrlQuery(url).hasQueryItem(u"code_challenge"_s));
            follow(url, !way.paste, &redirected);
        });
        QObject::connect(&signIn, &OAuthSignIn::deviceCodeReady, &signIn,
                         [&](const QString& userCode, const QUrl& verification) {
                             QUrl approve = verification;
                             approve.setQuery(u"user_code="_s + userCode);
                             QNetworkReply* reply = browserNetwork.get(QNetworkRequest(approve));
                             QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
                         });
        if (way.device) {
            signIn.startOnDevice();
        } else {
            signIn.startInBrowser();
            if (way.paste) {
                QDeadlineTimer guard(10'000);
                while (redirected.isEmpty() && !guard.hasExpired())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                EXPECT_EQ(redirected.host(), u"127.0.0.1"_s);
                EXPECT_FALSE(signIn.finishWithRedirect(QUrl(u"http://127.0.0.1/?nothing=here"_s)));
                EXPECT_TRUE(signIn.finishWithRedirect(redirected));
            }
        }
        ASSERT_TRUE(waitUntilFinished(signIn)) << way.name << ": " << signIn.problem().toStdString();
        ASSERT_TRUE(secrets.secrets.contains(u"key"_s)) << way.name;
        OAuthTokenProvider tokens(testEndpoints(*m_env), &secrets, u"key"_s, u"the SMTP account"_s);
        QString token;
        QObject context;
        tokens.requestToken(&context, [&token](const QString& t, const QString&) { token = t.isEmpty() ? u"-"_s : t; });
        QDeadlineTimer guard(10'000);
        while (token.isEmpty() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_TRUE(token.startsWith(u"at-"_s)) << way.name;
    }
}

// The settings window's Test Connection signs in with the stored sign-in; its session log names
// the mechanism and never a token.
TEST_F(OAuthTest, TestConnectionLogsInWithATokenAndLogsNone)
{
    MemorySecretStore secrets;
    secrets.write(SmtpSettingsStore::RefreshTokenKey, signIn().refresh);
    SmtpSettings settings;
    settings.host = u"127.0.0.1"_s;
    settings.port = m_env->port(u"SMTP_PORT"_s);
    settings.plaintextAuthHosts = {u"127.0.0.1"_s};
    settings.user = m_env->value(u"USER"_s);
    settings.authType = u"PLAIN"_s;
    settings.oauth.provider = OAuthSettings::Provider::Custom;
    settings.oauth.clientId = m_env->value(u"OAUTH_CLIENT_ID"_s);
    settings.oauth.authorizationUrl = m_url + u"/authorize"_s;
    settings.oauth.tokenUrl = m_url + u"/token"_s;
    SmtpConnectionProbe probe(settings);
    probe.setSecretStore(&secrets);
    bool done = false;
    QObject::connect(&probe, &SmtpConnectionProbe::finished, [&done](bool) { done = true; });
    probe.start();
    QDeadlineTimer guard(20'000);
    while (!done && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const QString log = probe.transcript().join(u'\n');
    EXPECT_EQ(probe.phase(), SmtpConnectionProbe::Phase::Succeeded) << log.toStdString();
    EXPECT_TRUE(log.contains(u"C: AUTH OAUTHBEARER"_s)) << log.toStdString();
    EXPECT_FALSE(TokenShape.match(log).hasMatch()) << log.toStdString();
}
