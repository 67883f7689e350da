// "Sign in…" in the SMTP and POP3 settings windows, driven as a user would: the browser is a
// stand-in that follows the authorization address to an authorization server in this process
// and then the redirect to the window's loopback address; the window shows "Signed in as …",
// the refresh token goes to the secret store, and OK stores the sign-in without any token in the
// settings file.
#include "tests/support/MemorySecretStore.h"

#include "import/ui/Pop3SettingsDialog.h"
#include "model/SettingsFile.h"
#include "net/Pop3SettingsStore.h"
#include "net/SmtpSettingsStore.h"
#include "net/ui/OAuthSignInBox.h"
#include "send/ui/SmtpSettingsDialog.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An authorization server on 127.0.0.1 that signs the user in at once: /authorize answers with
// the redirect (code and state), /token gives tokens for a code whose PKCE verifier matches.
class AuthorizationServer
{
public:
    AuthorizationServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString url() const { return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()); }
    int tokensIssued = 0;

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_buffers[socket];
        request += socket->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const qsizetype lengthAt = request.toLower().indexOf("content-length:");
        const int length = lengthAt < 0 ? 0 : request.mid(lengthAt + 15).split('\r').value(0).trimmed().toInt();
        if (request.size() < end + 4 + length)
            return;
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        const QUrl target(QString::fromLatin1(line.value(1)));
        QByteArray reply;
        if (target.path() == u"/authorize") {
            const QUrlQuery query(target);
            m_challenge = query.queryItemValue(u"code_challenge"_s).toLatin1();
            QUrl back(query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
            back.setQuery(u"code=the-code&state="_s + query.queryItemValue(u"state"_s));
            reply = "HTTP/1.1 302 Found\r\nLocation: " + back.toEncoded() + "\r\nContent-Length: 0\r\n\r\n";
        } else {
            const QUrlQuery form(QString::fromLatin1(request.mid(end + 4, length)));
            const QByteArray verifier = form.queryItemValue(u"code_verifier"_s).toLatin1();
            const bool pkce =
                QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) == m_challenge;
            const QByteArray body =
                pkce && form.queryItemValue(u"code"_s) == u"the-code"
                    ? R"({"access_token":"AT-window","refresh_token":"RT-window","expires_in":3600,"token_type":"Bearer"})"
                    : R"({"error":"invalid_grant"})";
            tokensIssued += pkce ? 1 : 0;
            reply = "HTTP/1.1 " + QByteArray(pkce ? "200 OK" : "400 Bad Request") +
                    "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\n\r\n" + body;
        }
        request.clear();
        socket->write(reply);
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QByteArray m_challenge;
};

} // namespace

class OAuthSignInWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<QSettings>(m_dir->filePath(u"settings.ini"_s), QSettings::IniFormat);
        m_settingsFile = std::make_unique<SettingsFile>(m_dir->filePath(u"settings.ini"_s));
        m_secrets.secrets.clear();
    }

    void signInFromTheSmtpWindow()
    {
        SmtpSettingsStore store(m_settingsFile.get(), &m_secrets);
        store.loadPreferences();
        SmtpSettingsDialog dialog(store);
        dialog.findChild<QLineEdit*>(u"hostLineEdit"_s)->setText(u"smtp.example.org"_s);
        dialog.findChild<QLineEdit*>(u"portLineEdit"_s)->setText(u"587"_s);
        dialog.setTlsType(ServerSettings::TlsStartTls);
        dialog.findChild<QLineEdit*>(u"userLineEdit"_s)->setText(u"ann@example.org"_s);
        signIn(dialog.oauthBox(), SmtpSettingsStore::RefreshTokenKey);

        dialog.okPressed();
        QVERIFY(dialog.okWasPressed());
        QCOMPARE(m_settings->value(u"smtpOAuthProvider"_s).toString(), u"custom"_s);
        QCOMPARE(m_settings->value(u"smtpOAuthClientId"_s).toString(), u"window-app"_s);
        m_settings->sync();
        QFile file(m_settings->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(!stored.contains("RT-window"));
        QVERIFY(!stored.contains("AT-window"));
        QCOMPARE(m_secrets.secrets.value(SmtpSettingsStore::RefreshTokenKey), u"RT-window"_s);

        // Opened again, the window says who is signed in.
        SmtpSettingsDialog again(store);
        QCOMPARE(again.oauthBox()->status(), u"Signed in as ann@example.org"_s);
        QVERIFY(again.oauthBox()->isChecked());
    }

    void signInFromThePop3Window()
    {
        Pop3SettingsStore store(m_settingsFile.get(), &m_secrets);
        store.load();
        Pop3SettingsDialog dialog(store);
        dialog.findChild<QLineEdit*>(u"userLineEdit"_s)->setText(u"ann@example.org"_s);
        signIn(dialog.oauthBox(), Pop3SettingsStore::RefreshTokenKey);
    }

private:
    // Fills the box with the in-process server as a custom provider and presses "Sign in…".
    void signIn(OAuthSignInBox* box, const QString& key)
    {
        QVERIFY(box);
        AuthorizationServer server;
        box->setChecked(true);
        auto* provider = box->findChild<QComboBox*>(u"providerComboBox"_s);
        provider->setCurrentIndex(provider->findData(int(OAuthSettings::Provider::Custom)));
        box->findChild<QLineEdit*>(u"clientIdLineEdit"_s)->setText(u"window-app"_s);
        box->findChild<QLineEdit*>(u"authorizationUrlLineEdit"_s)->setText(server.url() + u"/authorize"_s);
        box->findChild<QLineEdit*>(u"tokenUrlLineEdit"_s)->setText(server.url() + u"/token"_s);
        box->findChild<QLineEdit*>(u"scopesLineEdit"_s)->setText(u"mail offline_access"_s);
        QNetworkAccessManager browser;
        box->setBrowser([&browser](const QUrl& url) {
            // The stand-in browser: the authorization address, then wherever it redirects to.
            QNetworkReply* reply = browser.get(QNetworkRequest(url));
            QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        });
        QPushButton* button = box->findChild<QPushButton*>(u"signInPushButton"_s);
        QCOMPARE(button->accessibleName(), u"Sign in…"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        // The window goes on while the browser works.
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(box->status(), u"Signed in as ann@example.org"_s, 10'000);
        QVERIFY(button->isEnabled());
        QCOMPARE(server.tokensIssued, 1);
        QCOMPARE(m_secrets.secrets.value(key), u"RT-window"_s);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings; // the file as written
    std::unique_ptr<SettingsFile> m_settingsFile;
    MemorySecretStore m_secrets;
};

QTEST_MAIN(OAuthSignInWindowTest)
#include "OAuthSignInWindowTest.moc"
