// Subscription requests read from a real Dovecot POP3 mailbox (plain and TLS) and applied to a
// document; failures of the session change nothing.
#include "MailServerEnvironment.h"

#include "cli/SubscriptionCommands.h"
#include "import/Pop3Reader.h"
#include "import/Pop3SettingsStore.h"
#include "import/Pop3SubscriptionRun.h"
#include "model/DataProvider.h"
#include "model/DocumentFile.h"
#include "net/SecretStore.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray mail(const QByteArray& from, const QByteArray& subject, const QByteArray& body)
{
    return "From: " + from + "\r\nTo: list@example.test\r\nSubject: " + subject +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body + "\r\n";
}

// The crafted requests: fields in braces, a group name, a lower-case key, "Please unsubscribe
// me", a mailer-daemon bounce naming several addresses, and one ordinary mail.
QList<QByteArray> craftedMessages()
{
    return {
        mail("\"Ann Smith\" <Ann@Example.org>", "subscribe",
             "{GROUPNAME}=Newsletter\r\n{CITY}=Paris\r\n{country}=France"),
        mail("Eve <eve@example.org>", "Add me", "{CITY}=Rome"),
        mail("Bob <bob@example.org>", "Please unsubscribe me", "thanks"),
        mail("Mail Delivery System <MAILER-DAEMON@mx.example.org>", "Undelivered Mail Returned to Sender",
             "<carol@example.org>: user unknown\r\n<dave@example.org>: mailbox full"),
        mail("Zed <zed@example.org>", "Hello", "Lunch tomorrow?"),
    };
}

class Pop3SubscriptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_env = MailServerEnvironment::load();
        if (!m_env || m_env->value(u"REQUESTS_MAILDIR"_s).isEmpty())
            GTEST_SKIP() << "the test mail servers are not running (they need root)";
        m_maildir = m_env->value(u"REQUESTS_MAILDIR"_s);
        clearMailbox();

        m_main = Group::create();
        m_main->setName(u"Main"_s);
        for (const QString& address : {u"bob@example.org"_s, u"carol@example.org"_s, u"dave@example.org"_s}) {
            auto r = Recipient::create();
            r->setAddress(address);
            m_main->recipients().append(r);
        }
        m_other = Group::create();
        m_other->setName(u"Other"_s);
        auto carol = Recipient::create();
        carol->setAddress(u"carol@example.org"_s);
        m_other->recipients().append(carol);
        m_document.groups() = {m_main, m_other};
        m_city = Field::create();
        m_city->setName(u"City"_s);
        m_city->setAlias(u"CITY"_s);
        m_document.customFields().append(m_city);
    }

    void clearMailbox()
    {
        for (const QString& sub : {u"new"_s, u"cur"_s}) {
            QDir dir(m_maildir + u'/' + sub);
            for (const QString& file : dir.entryList(QDir::Files))
                dir.remove(file);
        }
    }

    void deliver(const QByteArray& message)
    {
        const QString name = u"%1.M%2.letterfall"_s.arg(QDateTime::currentSecsSinceEpoch())
                                 .arg(QUuid::createUuid().toString(QUuid::Id128));
        const QString temporary = m_maildir + u"/tmp/"_s + name;
        ASSERT_TRUE(TestFiles::writeAll(temporary, message));
        ASSERT_EQ(::chown(QFile::encodeName(temporary).constData(), m_env->value(u"MAILBOX_UID"_s).toUInt(),
                          m_env->value(u"MAILBOX_GID"_s).toUInt()),
                  0);
        ::chmod(QFile::encodeName(temporary).constData(), 0600);
        ASSERT_TRUE(QFile::rename(temporary, m_maildir + u"/new/"_s + name));
    }

    int messagesInMailbox() const
    {
        int count = 0;
        for (const QString& sub : {u"new"_s, u"cur"_s})
            count += int(QDir(m_maildir + u'/' + sub).entryList(QDir::Files).size());
        return count;
    }

    Pop3SubscriptionRequest request(bool tls, bool deleteMessages) const
    {
        Pop3SubscriptionRequest r;
        r.defaultGroup = m_main;
        r.groupAllInOne = false;
        r.newGroupAddress = u"list@example.test"_s;
        r.settings.host = u"127.0.0.1"_s;
        r.settings.plaintextAuthHosts = {u"127.0.0.1"_s}; // a test server without TLS
        r.settings.port = m_env->port(tls ? u"POP3S_PORT"_s : u"POP3_PORT"_s);
        r.settings.tlsType = tls ? ServerSettings::TlsSsl : ServerSettings::TlsNone;
        r.settings.user = m_env->value(u"REQUESTS_USER"_s);
        r.settings.password = m_env->value(u"REQUESTS_PASSWORD"_s);
        r.settings.deleteMessages = deleteMessages;
        r.extraCaCertificates = m_env->caCertificates();
        r.timeoutMs = 10'000;
        return r;
    }

    RecipientPtr find(const GroupPtr& group, const QString& address) const
    {
        for (const RecipientPtr& r : group->recipients()) {
            if (r->address() == address)
                return r;
        }
        return nullptr;
    }

    GroupPtr group(const QString& name) const
    {
        for (const GroupPtr& g : m_document.groups()) {
            if (g->name() == name)
                return g;
        }
        return nullptr;
    }

    // Addresses with their enabled marks, group by group: what a failed run must leave alone.
    QStringList snapshot() const
    {
        QStringList lines;
        for (const GroupPtr& g : m_document.groups()) {
            for (const RecipientPtr& r : g->recipients())
                lines.append(g->name() + u':' + r->address() + (r->enabled() ? u"+"_s : u"-"_s));
        }
        return lines;
    }

    std::optional<MailServerEnvironment> m_env;
    QString m_maildir;
    DataProvider m_document;
    GroupPtr m_main;
    GroupPtr m_other;
    FieldPtr m_city;
};

} // namespace

TEST_F(Pop3SubscriptionTest, PlainMailboxWithoutDeletionAppliesRequestsAndASecondRunChangesNothing)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult first = run.run(request(false, false));
    ASSERT_FALSE(first.failed) << first.error.toStdString();
    EXPECT_EQ(first.requests, 4);

    const GroupPtr newsletter = group(u"Newsletter"_s);
    ASSERT_TRUE(newsletter);
    EXPECT_EQ(newsletter->fromAddress(), u"list@example.test"_s);
    const RecipientPtr ann = find(newsletter, u"ann@example.org"_s);
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->name(), u"Ann Smith"_s);
    ASSERT_TRUE(ann->fields().has_value());
    EXPECT_EQ(ann->fields()->value(m_city->uid()), u"Paris"_s);
    const RecipientPtr eve = find(m_main, u"eve@example.org"_s);
    ASSERT_TRUE(eve);
    EXPECT_EQ(eve->fields()->value(m_city->uid()), u"Rome"_s);
    EXPECT_FALSE(find(m_main, u"bob@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_main, u"carol@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_main, u"dave@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_other, u"carol@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_main, u"zed@example.org"_s));
    // ann + eve added, bob, carol, dave disabled in Main, carol in Other.
    EXPECT_EQ(first.import.numberOfImportedEmails, 6);
    EXPECT_EQ(first.title(), u"Importing completed successfully"_s);
    EXPECT_EQ(messagesInMailbox(), 5);

    const Pop3SubscriptionResult second = run.run(request(false, false));
    ASSERT_FALSE(second.failed);
    EXPECT_EQ(second.requests, 4);
    EXPECT_EQ(second.import.numberOfImportedEmails, 0);
    EXPECT_EQ(second.title(), u"Nothing to import"_s);
    EXPECT_EQ(messagesInMailbox(), 5);
}

TEST_F(Pop3SubscriptionTest, TlsMailboxWithDeletionRemovesOnlyTheRequests)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    Pop3SubscriptionRequest r = request(true, true);
    r.unsubscribeRemove = true;
    r.groupAllInOne = true; // the unknown group "Newsletter" goes to Main
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult result = run.run(r);
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    EXPECT_FALSE(group(u"Newsletter"_s));
    EXPECT_TRUE(find(m_main, u"ann@example.org"_s));
    EXPECT_FALSE(find(m_main, u"bob@example.org"_s));
    EXPECT_FALSE(find(m_other, u"carol@example.org"_s));
    // The run deleted nothing; once the document is saved, the requests go.
    EXPECT_EQ(messagesInMailbox(), 5);
    QString error;
    ASSERT_TRUE(run.deleteReadMessages(r, &error)) << error.toStdString();
    // Only the ordinary mail is left on the server.
    EXPECT_EQ(messagesInMailbox(), 1);
    const Pop3SubscriptionResult again = run.run(request(true, true));
    EXPECT_EQ(again.requests, 0);
}

// STARTTLS on the plain POP3 port: the same certificate checks as TLS from the start, then the
// requests as usual.
TEST_F(Pop3SubscriptionTest, StartTlsOnThePlainPort)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    Pop3SubscriptionRequest r = request(false, false);
    r.settings.tlsType = ServerSettings::TlsStartTls;
    // The connection test: logs in over STLS, counts and quits.
    {
        Pop3Reader probe(r.settings, r.keywords);
        probe.setExtraCaCertificates(r.extraCaCertificates);
        ASSERT_EQ(probe.probe(), Pop3Reader::AllRead) << probe.lastError().toStdString();
        EXPECT_EQ(probe.total(), 5);
    }
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult result = run.run(r);
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    EXPECT_EQ(result.requests, 4);
    EXPECT_GT(result.import.numberOfImportedEmails, 0);
    // Without the test authority the server's certificate is refused, and nothing is applied.
    r.extraCaCertificates.clear();
    Pop3SubscriptionRun refused(m_document);
    const Pop3SubscriptionResult failed = refused.run(r);
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.error.isEmpty());
}

TEST_F(Pop3SubscriptionTest, CorpusBouncesDisableTheirRecipientsEverywhere)
{
    // The unit tests get the corpus through LETTERFALL_CORPUS; these through the build.
    if (qEnvironmentVariableIsEmpty("LETTERFALL_CORPUS"))
        qputenv("LETTERFALL_CORPUS", LETTERFALL_CORPUS_DIR);
    const QString corpus = TestFiles::corpusDir();
    if (corpus.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    const QDir dir(corpus + u"/bounces"_s);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        deliver(TestFiles::readAll(dir.filePath(file)));
    for (const QString& address : {u"userunknown@bouncehammer.jp"_s, u"shironeko@mx.example.jp"_s}) {
        auto recipient = Recipient::create();
        recipient->setAddress(address);
        m_other->recipients().append(recipient);
    }
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult result = run.run(request(true, false));
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    EXPECT_GE(result.requests, 25);
    EXPECT_FALSE(find(m_other, u"userunknown@bouncehammer.jp"_s)->enabled());
    EXPECT_FALSE(find(m_other, u"shironeko@mx.example.jp"_s)->enabled());
    EXPECT_TRUE(find(m_main, u"bob@example.org"_s)->enabled());
    EXPECT_EQ(messagesInMailbox(), int(files.size()));
}

TEST_F(Pop3SubscriptionTest, SessionFailuresChangeNothing)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    const QStringList before = snapshot();
    struct Case
    {
        const char* what;
        std::function<void(Pop3SubscriptionRequest&)> change;
    };
    const QList<Case> cases = {
        {"wrong password", [](auto& r) { r.settings.password = u"wrong"_s; }},
        {"TLS against the plain port",
         [this](auto& r) {
             r.settings.tlsType = ServerSettings::TlsSsl;
             r.settings.port = m_env->port(u"POP3_PORT"_s);
         }},
        {"certificate not trusted", [](auto& r) { r.extraCaCertificates.clear(); }},
        {"another certificate pinned",
         [](auto& r) {
             r.settings.trustedFingerprints.insert(u"127.0.0.1:"_s + QString::number(r.settings.port),
                                                   QString(64, u'0'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pop3SubscriptionRequest r = request(true, true);
        c.change(r);
        Pop3SubscriptionRun run(m_document);
        const Pop3SubscriptionResult result = run.run(r);
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.title(), u"POP3 server connection failed"_s);
        EXPECT_EQ(result.message(), u"The total number of processed records is: 0"_s);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(messagesInMailbox(), 5);
    }
    // The pinned fingerprint of the server replaces the missing authority.
    Pop3SubscriptionRequest pinned = request(true, false);
    pinned.extraCaCertificates.clear();
    pinned.settings.trustedFingerprints.insert(u"127.0.0.1:"_s + QString::number(pinned.settings.port),
                                               m_env->value(u"SERVER_FINGERPRINT"_s));
    Pop3SubscriptionRun run(m_document);
    EXPECT_FALSE(run.run(pinned).failed);
}

// A server that answers the first message and goes away while sending the second: the request
// already read is dropped and no message is deleted nor left to delete.
TEST(Pop3SubscriptionFaults, ServerGoneMidRunChangesNothing)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QList<QByteArray> commands;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        socket->write("+OK ready\r\n");
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &commands] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                commands.append(line);
                if (line.startsWith("USER") || line.startsWith("PASS") || line.startsWith("DELE")) {
                    socket->write("+OK\r\n");
                } else if (line == "STAT") {
                    socket->write("+OK 2 400\r\n");
                } else if (line == "UIDL") {
                    socket->write("+OK\r\n1 a\r\n2 b\r\n.\r\n");
                } else if (line == "RETR 1") {
                    socket->write("+OK\r\nFrom: ann@example.org\r\nSubject: subscribe\r\n\r\nhi\r\n.\r\n");
                } else if (line == "RETR 2") {
                    socket->write("+OK\r\nFrom: bob@example.org\r\nSubj");
                    socket->flush();
                    socket->disconnectFromHost();
                }
            }
        });
    });
    DataProvider document;
    GroupPtr main = Group::create();
    main->setName(u"Main"_s);
    document.groups().append(main);
    Pop3SubscriptionRequest r;
    r.defaultGroup = main;
    r.settings.host = u"127.0.0.1"_s;
    r.settings.plaintextAuthHosts = {u"127.0.0.1"_s}; // a test server without TLS
    r.settings.port = server.serverPort();
    r.settings.user = u"u"_s;
    r.settings.password = u"p"_s;
    r.settings.deleteMessages = true;
    r.timeoutMs = 5'000;
    Pop3SubscriptionRun run(document);
    const Pop3SubscriptionResult result = run.run(r);
    EXPECT_TRUE(result.failed);
    EXPECT_TRUE(main->recipients().isEmpty());
    EXPECT_FALSE(commands.contains("DELE 1"));
    EXPECT_FALSE(commands.contains("QUIT"));
    EXPECT_TRUE(result.messagesToDelete.isEmpty());
}

// letterfall-cli subscribe against the TLS mailbox: the result texts, and the document saved.
TEST_F(Pop3SubscriptionTest, CommandLineRunSavesTheDocument)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    QTemporaryDir dir;
    const QString doc = dir.filePath(u"doc.lfd"_s);
    DocumentContents contents;
    contents.groups = m_document.groups();
    contents.fields = m_document.customFields();
    ASSERT_TRUE(DocumentFile::write(doc, contents).ok());

    QMap<QString, QString> secrets;
    SubscriptionCommands::Environment env;
    const QString settingsPath = dir.filePath(u"settings.ini"_s);
    env.settings.settings = [settingsPath] { return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat); };
    env.settings.secrets = [&secrets]() -> std::unique_ptr<SecretStore> {
        return std::make_unique<MemorySecretStore>(&secrets);
    };
    env.extraCaCertificates = m_env->caCertificates();
    {
        auto settings = env.settings.settings();
        auto store = env.settings.secrets();
        Pop3SettingsStore pop3(settings.get(), store.get(), nullptr);
        Pop3SettingsInput input;
        input.host = u"127.0.0.1"_s;
        input.port = QString::number(m_env->port(u"POP3S_PORT"_s));
        input.tlsType = ServerSettings::TlsSsl;
        input.user = m_env->value(u"REQUESTS_USER"_s);
        input.password = m_env->value(u"REQUESTS_PASSWORD"_s);
        ASSERT_TRUE(pop3.save(input).ok);
    }
    const auto runCli = [&](const QStringList& arguments, QString* out, QString* err) {
        QTextStream o(out), e(err);
        CliStreams streams{o, e};
        const int status = SubscriptionCommands::subscribe(env).run(arguments, streams);
        o.flush();
        e.flush();
        return status;
    };
    QString out, err;
    int status = runCli({doc, u"--group"_s, u"Main"_s, u"--create-groups"_s, u"--from-address"_s,
                         u"list@example.test"_s, u"--unsubscribe"_s, u"remove"_s},
                        &out, &err);
    ASSERT_EQ(status, 0) << err.toStdString();
    EXPECT_EQ(out, u"Importing completed successfully\nThe total number of processed records is: 6\n"_s);
    DocumentContents saved;
    ASSERT_TRUE(DocumentFile::read(doc, saved).ok());
    QStringList names;
    for (const GroupPtr& g : saved.groups)
        names.append(g->name());
    EXPECT_EQ(names, (QStringList{u"Main"_s, u"Other"_s, u"Newsletter"_s}));
    EXPECT_EQ(saved.groups.at(1)->recipients().size(), 0);

    // A wrong password: the failure texts, exit status 2, the file untouched.
    secrets.insert(u"pop3Password"_s, u"wrong"_s);
    const QByteArray before = TestFiles::readAll(doc);
    out.clear();
    err.clear();
    status = runCli({doc, u"--group"_s, u"Main"_s}, &out, &err);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(err.startsWith(u"POP3 server connection failed\nThe total number of processed records is: 0\n"_s))
        << err.toStdString();
    EXPECT_EQ(TestFiles::readAll(doc), before);
}

// The suppression list over a real mailbox: the unsubscribe request and the bounce list what
// they withdrew; later, someone else's subscribe request for a bounced address is skipped, while
// the unsubscribed address that writes itself comes back. The list is saved with the document.
TEST_F(Pop3SubscriptionTest, RequestsAndBouncesFillTheSuppressionListAndOnlyTheAddressItselfLiftsIt)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    Pop3SubscriptionRun run(m_document);
    Pop3SubscriptionResult result = run.run(request(false, false));
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    const auto listed = [this] {
        QStringList lines;
        for (const SuppressionEntry& e : m_document.suppressions().entries())
            lines.append(e.address + u' ' + SuppressionEntry::reasonText(e.reason));
        lines.sort();
        return lines;
    };
    // The daemon's own address and the subscribers are not on it.
    EXPECT_EQ(listed(), (QStringList{u"bob@example.org unsubscribed by request"_s, u"carol@example.org bounced"_s,
                                     u"dave@example.org bounced"_s}));

    clearMailbox();
    deliver(mail("Eve <eve@example.org>", "subscribe", "{RECIPIENTADDRESS}=carol@example.org"));
    deliver(mail("Bob <Bob@example.org>", "subscribe", "I am back"));
    result = run.run(request(false, false));
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    EXPECT_EQ(result.import.skippedSuppressed, 1);
    EXPECT_EQ(result.import.numberOfImportedEmails, 1);
    EXPECT_TRUE(result.message().endsWith(u"1 address on the suppression list was skipped (it unsubscribed, was "
                                          "removed by request or bounced)."_s))
        << result.message().toStdString();
    EXPECT_TRUE(find(m_main, u"bob@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_main, u"carol@example.org"_s)->enabled());
    EXPECT_EQ(listed(), (QStringList{u"carol@example.org bounced"_s, u"dave@example.org bounced"_s}));

    QTemporaryDir dir;
    const QString doc = dir.filePath(u"doc.lfd"_s);
    ASSERT_TRUE(m_document.saveData(doc).ok());
    DataProvider reopened;
    ASSERT_TRUE(reopened.loadData(doc).ok());
    EXPECT_EQ(reopened.suppressions().size(), 2);
    EXPECT_TRUE(reopened.suppressions().contains(u"DAVE@example.org"_s));
}
