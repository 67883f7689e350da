// Subscription requests read from a real Dovecot POP3 mailbox (plain and TLS) and applied to a
// document; failures of the session change nothing.
#include "MailServerEnvironment.h"

#include "cli/SubscriptionCommands.h"
#include "import/BounceClassifier.h"
#include "import/Pop3Reader.h"
#include "import/Pop3SubscriptionRun.h"
#include "model/DataProvider.h"
#include "model/DocumentFile.h"
#include "model/SettingsFile.h"
#include "net/Pop3SettingsStore.h"
#include "net/SecretStore.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a minimal plain-text message with CRLF line ends and a blank line between the headers and
// the body. The To header is always the list address, so only the sender, subject and body tell
// the messages apart.
QByteArray mail(const QByteArray& from, const QByteArray& subject, const QByteArray& body)
{
    return "From: " + from + "\r\nTo: list@example.test\r\nSubject: " + subject +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body + "\r\n";
}

// The crafted requests: fields in braces, a group name, a lower-case key, "Please unsubscribe
// me", a mailer-daemon bounce naming several addresses, and one ordinary mail.
QList<QByteArray> craftedMessages()
{
    // The tests below expect four requests from these five messages. Zed's ordinary mail is not a
    // request, and its sender is never added.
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

// A fixture for a real mailbox. It empties the requests maildir and builds a small document: Main
// holds bob, carol and dave, Other holds carol, and a City field is reachable by the alias CITY.
// Tests deliver files into the maildir, run the POP3 import, and check both the document and the
// files left on the server.
class Pop3SubscriptionTest : public ::testing::Test
{
protected:
    // GTEST_SKIP inside SetUp stops the test body from running, so a machine without the
    // root-started mail servers skips these tests instead of failing them.
    void SetUp() override
    {
        m_env = MailServerEnvironment::load();
        // The optional is checked before value() is called, so an environment that did not load is
        // never dereferenced.
        if (!m_env || m_env->value(u"REQUESTS_MAILDIR"_s).isEmpty())
            GTEST_SKIP() << "the test mail servers are not running (they need root)";
        m_maildir = m_env->value(u"REQUESTS_MAILDIR"_s);
        // Each test starts with only its own messages. Otherwise messagesInMailbox() would also
        // count mail left by an earlier test.
        clearMailbox();

        m_main = Group::create();
        m_main->setName(u"Main"_s);
        // Carol is placed in both groups so that one hard bounce can be seen to disable her in
        // each of them.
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
        // This is the only custom field, so {CITY} in a request body maps to it through the alias,
        // while the lower-case {country} names no field.
        m_city->setAlias(u"CITY"_s);
        m_document.customFields().append(m_city);
    }

    // Only new and cur are emptied. Files in tmp are not removed.
    void clearMailbox()
    {
        for (const QString& sub : {u"new"_s, u"cur"_s}) {
            QDir dir(m_maildir + u'/' + sub);
            for (const QString& file : dir.entryList(QDir::Files))
                dir.remove(file);
        }
    }

    // Follows the maildir delivery order. The message is written to tmp, given the mailbox user's
    // owner and mode 0600, and only then renamed into new, so the server never sees a half-written
    // file. The timestamp plus a random UUID keeps names unique when several messages arrive in
    // the same second. A failed ASSERT here returns from this helper only, and the calling test
    // goes on.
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

    // A message the server has already handed out may have moved from new to cur. Counting both
    // directories keeps the total independent of that move.
    int messagesInMailbox() const
    {
        int count = 0;
        for (const QString& sub : {u"new"_s, u"cur"_s})
            count += int(QDir(m_maildir + u'/' + sub).entryList(QDir::Files).size());
        return count;
    }

    // Builds the run request against the test server. With groupAllInOne false, a request that
    // names an unknown group creates that group with newGroupAddress as its sender, as the first
    // test checks for Newsletter. The tls flag chooses both the port and the TLS mode, and the
    // test CA certificates are always passed along. The 10-second timeout bounds each run.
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

    // Returns the first group with this exact name, or nullptr. The tests use that nullptr to show
    // that a group was not created.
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

    // Empty when the mail server environment could not be loaded. SetUp then skips before the
    // member is used.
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
    // The first run reads all five messages without deleting any.
    const Pop3SubscriptionResult first = run.run(request(false, false));
    ASSERT_FALSE(first.failed) << first.error.toStdString();
    EXPECT_EQ(first.requests, 4);

    // Newsletter exists only because Ann's {GROUPNAME} named it and groupAllInOne is false.
    const GroupPtr newsletter = group(u"Newsletter"_s);
    ASSERT_TRUE(newsletter);
    EXPECT_EQ(newsletter->fromAddress(), u"list@example.test"_s);
    // The address is stored in lower case, and the display name comes without its quotes.
    const RecipientPtr ann = find(newsletter, u"ann@example.org"_s);
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->name(), u"Ann Smith"_s);
    ASSERT_TRUE(ann->fields().has_value());
    // Field values are keyed by the field's uid, not by its alias.
    EXPECT_EQ(ann->fields()->value(m_city->uid()), u"Paris"_s);
    const RecipientPtr eve = find(m_main, u"eve@example.org"_s);
    ASSERT_TRUE(eve);
    EXPECT_EQ(eve->fields()->value(m_city->uid()), u"Rome"_s);
    // Bob asked to unsubscribe, and carol's "user unknown" is a hard bounce. Both are disabled,
    // carol in each of her groups.
    EXPECT_FALSE(find(m_main, u"bob@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_main, u"carol@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_other, u"carol@example.org"_s)->enabled());
    // A full mailbox is a soft bounce: counted, not disabled.
    EXPECT_TRUE(find(m_main, u"dave@example.org"_s)->enabled());
    EXPECT_EQ(find(m_main, u"dave@example.org"_s)->softBounces(), 1);
    // The ordinary mail from Zed adds nobody.
    EXPECT_FALSE(find(m_main, u"zed@example.org"_s));
    // ann + eve added, bob and carol disabled in Main, carol in Other.
    EXPECT_EQ(first.import.numberOfImportedEmails, 5);
    // The title reports success because something was imported.
    EXPECT_EQ(first.title(), u"Importing completed successfully"_s);
    // deleteMessages is false, so every message stays on the server.
    EXPECT_EQ(messagesInMailbox(), 5);

    // The same five messages are read again. They still count as four requests, but they change
    // nothing, so nothing is imported and the title says so.
    const Pop3SubscriptionResult second = run.run(request(false, false));
    ASSERT_FALSE(second.failed);
    EXPECT_EQ(second.requests, 4);
    EXPECT_EQ(second.import.numberOfImportedEmails, 0);
    EXPECT_EQ(second.title(), u"Nothing to import"_s);
    EXPECT_EQ(messagesInMailbox(), 5);
    // The same report read again counts again: the third soft bounce in a row disables dave.
    EXPECT_EQ(find(m_main, u"dave@example.org"_s)->softBounces(), 2);
    // A third run brings dave to his third soft bounce, and that one disables him.
    run.run(request(false, false));
    EXPECT_FALSE(find(m_main, u"dave@example.org"_s)->enabled());
}

TEST_F(Pop3SubscriptionTest, TlsMailboxWithDeletionRemovesOnlyTheRequests)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    Pop3SubscriptionRequest r = request(true, true);
    // With unsubscribeRemove set, bob (unsubscribed) and carol (bounced) are taken out of their
    // groups rather than disabled, as the expectations below show.
    r.unsubscribeRemove = true;
    r.groupAllInOne = true; // the unknown group "Newsletter" goes to Main
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult result = run.run(r);
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    // With groupAllInOne set, no Newsletter group is created, and Ann lands in the default group.
    EXPECT_FALSE(group(u"Newsletter"_s));
    EXPECT_TRUE(find(m_main, u"ann@example.org"_s));
    EXPECT_FALSE(find(m_main, u"bob@example.org"_s));
    EXPECT_FALSE(find(m_other, u"carol@example.org"_s));
    // The run deleted nothing; once the document is saved, the requests go.
    EXPECT_EQ(messagesInMailbox(), 5);
    QString error;
    // The deletion is a separate step that uses the same request. It removes only the messages the
    // run handled as requests.
    ASSERT_TRUE(run.deleteReadMessages(r, &error)) << error.toStdString();
    // Only the ordinary mail is left on the server.
    EXPECT_EQ(messagesInMailbox(), 1);
    // A new run finds only Zed's ordinary mail, so there are no requests.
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
    // This is the plain POP3 port from request(false, ...), upgraded with STLS. It still carries
    // the extra CA certificates for the certificate check.
    r.settings.tlsType = ServerSettings::TlsStartTls;
    // The connection test: logs in over STLS, counts and quits.
    {
        // The probe is scoped, so it is finished before the real run starts. It reports AllRead
        // with a total of five when login and counting succeed.
        Pop3Reader probe(r.settings, r.keywords);
        probe.setExtraCaCertificates(r.extraCaCertificates);
        ASSERT_EQ(probe.probe(), Pop3Reader::AllRead) << probe.lastError().toStdString();
        EXPECT_EQ(probe.total(), 5);
    }
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult result = run.run(r);
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    EXPECT_EQ(result.requests, 4);
    // Only "more than zero" is checked here. The exact counts are covered by the first test.
    EXPECT_GT(result.import.numberOfImportedEmails, 0);
    // Without the test authority the server's certificate is refused, and nothing is applied.
    r.extraCaCertificates.clear();
    // A fresh run on the already changed document. Without the CA the certificate check must fail
    // before anything is read, and the failure must come with an error text.
    Pop3SubscriptionRun refused(m_document);
    const Pop3SubscriptionResult failed = refused.run(r);
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.error.isEmpty());
}

TEST_F(Pop3SubscriptionTest, CorpusBouncesDisableOnlyTheirFailedRecipients)
{
    // The unit tests get the corpus through LETTERFALL_CORPUS; these through the build.
    if (qEnvironmentVariableIsEmpty("LETTERFALL_CORPUS"))
        qputenv("LETTERFALL_CORPUS", LETTERFALL_CORPUS_DIR);
    // An empty result means there is no corpus, so the test skips instead of failing.
    const QString corpus = TestFiles::corpusDir();
    if (corpus.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    const QDir dir(corpus + u"/bounces"_s);
    // The files are sorted by name, so the delivery order is the same on every machine.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        deliver(TestFiles::readAll(dir.filePath(file)));
    // These three addresses go into Other. Only two of them are the failed recipients of corpus
    // reports.
    for (const QString& address :
         {u"userunknown@bouncehammer.jp"_s, u"kijitora@example.org"_s, u"shironeko@mx.example.jp"_s}) {
        auto recipient = Recipient::create();
        recipient->setAddress(address);
        m_other->recipients().append(recipient);
    }
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult result = run.run(request(true, false));
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    // Only a lower bound is checked, because the number of files in the corpus is not fixed by
    // this test.
    EXPECT_GE(result.requests, 25);
    EXPECT_FALSE(find(m_other, u"userunknown@bouncehammer.jp"_s)->enabled());
    EXPECT_FALSE(find(m_other, u"kijitora@example.org"_s)->enabled());
    // The sender of the returned message is only quoted by its report.
    EXPECT_TRUE(find(m_other, u"shironeko@mx.example.jp"_s)->enabled());
    // Bob in Main must stay enabled, since corpus bounces may disable only their own failed
    // recipients.
    EXPECT_TRUE(find(m_main, u"bob@example.org"_s)->enabled());
    // request(true, false) does not delete, so every corpus file is still in the mailbox.
    EXPECT_EQ(messagesInMailbox(), int(files.size()));
}

TEST_F(Pop3SubscriptionTest, SessionFailuresChangeNothing)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    const QStringList before = snapshot();
    // Each case is a label for the trace plus a change made to an otherwise working request.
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
             // Pins are keyed by "host:port", the same key form the working pin below uses.
             r.settings.trustedFingerprints.insert(u"127.0.0.1:"_s + QString::number(r.settings.port),
                                                   QString(64, u'0'));
         }},
    };
    // Every case uses a TLS request with deletion enabled. A failed session must therefore leave
    // both the document and all five messages alone.
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case label to any failure raised inside this iteration.
        SCOPED_TRACE(c.what);
        Pop3SubscriptionRequest r = request(true, true);
        c.change(r);
        Pop3SubscriptionRun run(m_document);
        const Pop3SubscriptionResult result = run.run(r);
        EXPECT_TRUE(result.failed);
        // The same failure title and a zero record count are expected whatever stage of the
        // session failed.
        EXPECT_EQ(result.title(), u"POP3 server connection failed"_s);
        EXPECT_EQ(result.message(), u"The total number of processed records is: 0"_s);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(messagesInMailbox(), 5);
    }
    // The pinned fingerprint of the server replaces the missing authority.
    Pop3SubscriptionRequest pinned = request(true, false);
    pinned.extraCaCertificates.clear();
    // With the test CA removed, only the server's real fingerprint pinned for this host and port
    // can make the connection succeed.
    pinned.settings.trustedFingerprints.insert(u"127.0.0.1:"_s + QString::number(pinned.settings.port),
                                               m_env->value(u"SERVER_FINGERPRINT"_s));
    Pop3SubscriptionRun run(m_document);
    EXPECT_FALSE(run.run(pinned).failed);
}

// A server that answers the first message and goes away while sending the second: the request
// already read is dropped and no message is deleted nor left to delete.
TEST(Pop3SubscriptionFaults, ServerGoneMidRunChangesNothing)
{
    // Listens on an ephemeral localhost port. The client is pointed at serverPort() below.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QList<QByteArray> commands;
    // A scripted POP3 server. It sends a greeting, records every command line, and answers only
    // the commands it knows. Any other command, including QUIT, gets no reply at all.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        socket->write("+OK ready\r\n");
        // The socket is the context object, so this slot is disconnected together with the socket.
        // The commands list is captured by reference and outlives the run.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &commands] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                commands.append(line);
                if (line.startsWith("USER") || line.startsWith("PASS") || line.startsWith("DELE")) {
                    socket->write("+OK\r\n");
                } else if (line == "STAT") {
                    // Two messages, 400 octets in total, so the client expects two retrievals.
                    socket->write("+OK 2 400\r\n");
                } else if (line == "UIDL") {
                    // A multi-line answer, ended by a line holding only a dot.
                    socket->write("+OK\r\n1 a\r\n2 b\r\n.\r\n");
                } else if (line == "RETR 1") {
                    // The first message is complete and ends with the dot line, so it parses as a
                    // subscribe request from Ann.
                    socket->write("+OK\r\nFrom: ann@example.org\r\nSubject: subscribe\r\n\r\nhi\r\n.\r\n");
                } else if (line == "RETR 2") {
                    // The second message is cut off in the middle of a header, flushed, and the
                    // connection is closed, so the client never sees the dot line.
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
    // Deletion is enabled on purpose. The run must still send no DELE, because the session did not
    // end cleanly.
    r.settings.deleteMessages = true;
    // Bounds the wait if the client ends up waiting for a reply the script never sends.
    r.timeoutMs = 5'000;
    Pop3SubscriptionRun run(document);
    const Pop3SubscriptionResult result = run.run(r);
    EXPECT_TRUE(result.failed);
    // Ann's request was fully read, yet she is not added, because the whole run failed.
    EXPECT_TRUE(main->recipients().isEmpty());
    EXPECT_FALSE(commands.contains("DELE 1"));
    EXPECT_FALSE(commands.contains("QUIT"));
    // No message is left for a later deleteReadMessages call either.
    EXPECT_TRUE(result.messagesToDelete.isEmpty());
}

// letterfall-cli subscribe against the TLS mailbox: the result texts, and the document saved.
TEST_F(Pop3SubscriptionTest, CommandLineRunSavesTheDocument)
{
    for (const QByteArray& message : craftedMessages())
        deliver(message);
    QTemporaryDir dir;
    const QString doc = dir.filePath(u"doc.lfd"_s);
    // Writes the fixture's groups and fields to a file, because the command line tool works on a
    // saved document.
    DocumentContents contents;
    contents.groups = m_document.groups();
    contents.fields = m_document.customFields();
    ASSERT_TRUE(DocumentFile::write(doc, contents).ok());

    // The map is shared with every MemorySecretStore made below, so changing it later changes what
    // the CLI reads as the POP3 password.
    QMap<QString, QString> secrets;
    SubscriptionCommands::Environment env;
    const QString settingsPath = dir.filePath(u"settings.ini"_s);
    // Each call creates a SettingsFile on the same settings.ini, so the tool sees what was saved
    // below.
    env.settings.settings = [settingsPath] { return std::make_unique<SettingsFile>(settingsPath); };
    env.settings.secrets = [&secrets]() -> std::unique_ptr<SecretStore> {
        return std::make_unique<MemorySecretStore>(&secrets);
    };
    env.extraCaCertificates = m_env->caCertificates();
    {
        // The POP3 settings are saved through Pop3SettingsStore, the way a user's saved settings
        // would be. The port is given as text, as in the settings input.
        auto settings = env.settings.settings();
        auto store = env.settings.secrets();
        Pop3SettingsStore pop3(settings.get(), store.get());
        Pop3SettingsInput input;
        input.host = u"127.0.0.1"_s;
        input.port = QString::number(m_env->port(u"POP3S_PORT"_s));
        input.tlsType = ServerSettings::TlsSsl;
        input.user = m_env->value(u"REQUESTS_USER"_s);
        input.password = m_env->value(u"REQUESTS_PASSWORD"_s);
        ASSERT_TRUE(pop3.save(input).ok);
    }
    // The streams write into the two QStrings. They are flushed before returning, so the texts are
    // complete when the test checks them.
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
    EXPECT_TRUE(out.startsWith(u"Importing completed successfully\nThe total number of processed records is: 5\n"_s))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"\nPut on the suppression list: bob@example.org, carol@example.org\n"_s))
        << out.toStdString();
    // The bounce report is tab-separated: address, groups, kind, class, an empty column, then the
    // reason. Carol's row lists both of her groups.
    EXPECT_TRUE(out.contains(u"\nBounce report:\ncarol@example.org\tMain, Other\tbounce\thard\t\tuser-unknown\t"_s))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"\ndave@example.org\tMain\tbounce\tsoft\t\tmailbox-full\t"_s)) << out.toStdString();
    DocumentContents saved;
    ASSERT_TRUE(DocumentFile::read(doc, saved).ok());
    QStringList names;
    for (const GroupPtr& g : saved.groups)
        names.append(g->name());
    // The created Newsletter group comes after the existing groups.
    EXPECT_EQ(names, (QStringList{u"Main"_s, u"Other"_s, u"Newsletter"_s}));
    // Other is left empty, because carol's hard bounce removed her there.
    EXPECT_EQ(saved.groups.at(1)->recipients().size(), 0);

    // A wrong password: the failure texts, exit status 2, the file untouched.
    secrets.insert(u"pop3Password"_s, u"wrong"_s);
    const QByteArray before = TestFiles::readAll(doc);
    out.clear();
    err.clear();
    // Exit status 2 marks a connection failure. The failure texts go to the error stream, not the
    // output stream.
    status = runCli({doc, u"--group"_s, u"Main"_s}, &out, &err);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(err.startsWith(u"POP3 server connection failed\nThe total number of processed records is: 0\n"_s))
        << err.toStdString();
    // The document file must be byte for byte what it was before the failed run.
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
    // Sorted, so the comparison does not depend on the order of the suppression entries.
    const auto listed = [this] {
        QStringList lines;
        for (const SuppressionEntry& e : m_document.suppressions().entries())
            lines.append(e.address + u' ' + SuppressionEntry::reasonText(e.reason));
        lines.sort();
        return lines;
    };
    // The daemon's own address and the subscribers are not on it.
    EXPECT_EQ(listed(), (QStringList{u"bob@example.org unsubscribed by request"_s, u"carol@example.org bounced"_s}));

    // The mailbox is emptied, so the second run sees only the two new messages.
    clearMailbox();
    // Eve asks to subscribe carol, a bounced address. Because the request does not come from carol
    // herself, it is skipped and counted in skippedSuppressed.
    deliver(mail("Eve <eve@example.org>", "subscribe", "{RECIPIENTADDRESS}=carol@example.org"));
    // Bob writes himself from a differently cased address. That lifts his own unsubscription and
    // enables him again.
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
    // Bob's entry is gone, and carol's bounce entry stays.
    EXPECT_EQ(listed(), (QStringList{u"carol@example.org bounced"_s}));

    QTemporaryDir dir;
    const QString doc = dir.filePath(u"doc.lfd"_s);
    // The suppression list is saved and loaded with the document.
    ASSERT_TRUE(m_document.saveData(doc).ok());
    DataProvider reopened;
    ASSERT_TRUE(reopened.loadData(doc).ok());
    EXPECT_EQ(reopened.suppressions().size(), 1);
    // The lookup ignores the case of the address: the upper-case CAROL finds the entry stored for
    // carol.
    EXPECT_TRUE(reopened.suppressions().contains(u"CAROL@example.org"_s));
}

namespace {

// The list's own mail as it goes out: the owner is its sender, every report quotes her.
QByteArray listMail(const QByteArray& to)
{
    return "From: Olivia Owner <owner@example.test>\r\nTo: " + to +
           "\r\nSubject: Our newsletter\r\nMIME-Version: 1.0\r\nContent-Type: text/plain\r\n\r\n"
           "Write to owner@example.test to leave the list.\r\n";
}

} // namespace

// Real delivery reports made by the test Postfix (an unknown local user, a domain that refuses
// mail) in the mailbox with subscribe and unsubscribe requests and a plain-text bounce: the
// reports read as what they are, the failed recipients disabled and suppressed, the list owner
// (the group's sender, also a recipient, quoted by every message) untouched, and the handled
// messages deleted only after the document was saved.
TEST_F(Pop3SubscriptionTest, RealDeliveryReportsDisableOnlyTheFailedRecipients)
{
    const QString config = m_env->value(u"POSTFIX_CONFIG"_s);
    if (config.isEmpty() || !QFile::exists(u"/usr/sbin/sendmail"_s))
        GTEST_SKIP() << "the test Postfix has no refused domain, or there is no sendmail";
    // The requests address is the envelope sender given with -f, so the delivery reports come back
    // into the requests mailbox.
    const QByteArray requests = m_env->value(u"REQUESTS_ADDRESS"_s).toUtf8();
    const QByteArray refused = "bouncer@" + m_env->value(u"REFUSED_DOMAIN"_s).toUtf8();
    const QByteArray unknown = "nosuchuser@" + m_env->value(u"DOMAIN"_s).toUtf8();

    // Through sendmail, so that Postfix takes both messages and reports on them later (its SMTP
    // server would refuse both recipients at once).
    for (const QByteArray& recipient : {refused, unknown}) {
        // Uses the test Postfix's own configuration through -C. Each message goes to exactly one
        // failing recipient.
        QProcess sendmail;
        sendmail.start(u"/usr/sbin/sendmail"_s,
                       {u"-C"_s, config, u"-f"_s, QString::fromUtf8(requests), QString::fromUtf8(recipient)});
        ASSERT_TRUE(sendmail.waitForStarted());
        sendmail.write(listMail(recipient));
        sendmail.closeWriteChannel();
        ASSERT_TRUE(sendmail.waitForFinished(20'000));
        ASSERT_EQ(sendmail.exitCode(), 0) << sendmail.readAllStandardError().toStdString();
    }

    // Polls every 50 ms for up to 30 seconds, because Postfix writes the reports some time after
    // taking the messages.
    QDeadlineTimer deadline(30'000);
    while (messagesInMailbox() < 2 && !deadline.hasExpired())
        QThread::msleep(50);
    ASSERT_EQ(messagesInMailbox(), 2) << "Postfix sent no delivery reports";

    // Each report alone: kind, recipient, class and reason, never the owner.
    struct Expected
    {
        QByteArray recipient;
        BounceRecipient::Reason reason;
    };
    const QList<Expected> expected = {{refused, BounceRecipient::Reason::Blocked},
                                      {unknown, BounceRecipient::Reason::UserUnknown}};
    // Each report is classified on its own, straight from the maildir, with no POP3 run.
    QList<BounceClassification> read;
    for (const QString& file : QDir(m_maildir + u"/new"_s).entryList(QDir::Files))
        read.append(BounceClassifier::classify(TestFiles::readAll(m_maildir + u"/new/"_s + file)));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.recipient.toStdString());
        // The report is found by its first recipient. It must name exactly that one recipient, so
        // the quoted owner is never counted.
        const auto it = std::find_if(read.cbegin(), read.cend(), [&](const BounceClassification& c) {
            return !c.recipients.isEmpty() && c.recipients.first().address == QString::fromUtf8(e.recipient);
        });
        ASSERT_NE(it, read.cend());
        EXPECT_EQ(it->kind, BounceClassification::Kind::Bounce);
        EXPECT_EQ(it->recipients.size(), 1);
        EXPECT_EQ(it->recipients.first().bounceClass, BounceRecipient::Class::Hard);
        EXPECT_EQ(it->recipients.first().reason, e.reason);
        EXPECT_EQ(it->format, u"rfc3464"_s);
    }

    // Then the mailbox as a new user has it.
    deliver(mail("Ann <ann@example.org>", "subscribe", "please"));
    deliver(mail("Eve <eve@example.org>", "Add me", "thanks"));
    // Bob's unsubscribe quotes the owner's address. That quote must not touch the owner.
    deliver(mail("Bob <bob@example.org>", "unsubscribe", "> From: owner@example.test\r\n> Our newsletter"));
    // Zoe is not a recipient, yet her unsubscribe request still puts her on the suppression list.
    deliver(mail("Zoe <zoe@example.org>", "Please unsubscribe me", "I never joined."));
    // A qmail-style plain-text bounce for dave. Its copy of the message quotes the owner as
    // sender.
    deliver("From: MAILER-DAEMON@mx.example.org\r\nTo: owner@example.test\r\nSubject: failure notice\r\n\r\n"
            "Hi. This is the qmail-send program at mx.example.org.\r\n"
            "I'm afraid I wasn't able to deliver your message to the following addresses.\r\n"
            "This is a permanent error; I've given up. Sorry it didn't work out.\r\n\r\n"
            "<dave@example.org>:\r\nRemote host said: 550 5.1.1 <dave@example.org>... User unknown\r\n\r\n"
            "--- Below this line is a copy of the message.\r\n\r\n"
            "From: Olivia Owner <owner@example.test>\r\nTo: dave@example.org\r\nSubject: Our newsletter\r\n\r\nHi\r\n");
    deliver(mail("Zed <zed@example.org>", "Hello", "Lunch tomorrow?"));
    // Eight messages: two Postfix reports and six delivered by hand.
    ASSERT_EQ(messagesInMailbox(), 8);

    // The owner is both Main's sender and a recipient in Main. The run must leave her enabled and
    // off the suppression list.
    m_main->setFromAddress(u"owner@example.test"_s);
    for (const QString& address : {u"owner@example.test"_s, QString::fromUtf8(refused), QString::fromUtf8(unknown)}) {
        auto r = Recipient::create();
        r->setAddress(address);
        m_main->recipients().append(r);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.lfd"_s);
    // The document is saved before the run. Afterwards saveCurrentData writes the changes, and
    // only after that are messages deleted.
    ASSERT_TRUE(m_document.saveData(path).ok());

    Pop3SubscriptionRequest r = request(true, true);
    Pop3SubscriptionRun run(m_document);
    const Pop3SubscriptionResult result = run.run(r);
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    // The owner is quoted by every message but named as failed by none, so she stays enabled.
    EXPECT_TRUE(find(m_main, u"owner@example.test"_s)->enabled());
    EXPECT_FALSE(find(m_main, QString::fromUtf8(refused))->enabled());
    EXPECT_FALSE(find(m_main, QString::fromUtf8(unknown))->enabled());
    EXPECT_FALSE(find(m_main, u"dave@example.org"_s)->enabled());
    EXPECT_FALSE(find(m_main, u"bob@example.org"_s)->enabled());
    EXPECT_TRUE(find(m_main, u"ann@example.org"_s)->enabled());
    EXPECT_TRUE(find(m_main, u"eve@example.org"_s)->enabled());
    // Carol in Other is named by none of these messages.
    EXPECT_TRUE(find(m_other, u"carol@example.org"_s)->enabled());
    EXPECT_EQ(m_document.suppressions().find(u"owner@example.test"_s), nullptr);
    for (const QString& address : {QString::fromUtf8(refused), QString::fromUtf8(unknown), u"dave@example.org"_s,
                                   u"bob@example.org"_s, u"zoe@example.org"_s})
        EXPECT_NE(m_document.suppressions().find(address), nullptr) << address.toStdString();
    // Five suppressed addresses: the refused and unknown recipients, dave, bob and zoe.
    EXPECT_EQ(result.suppressed.size(), 5);
    // Three bounce rows, one for each failed recipient: the two Postfix reports and dave's
    // plain-text bounce.
    ASSERT_EQ(result.bounces.rows.size(), 3);
    for (const BounceReport::Row& row : result.bounces.rows)
        EXPECT_EQ(row.outcome, BounceReport::Outcome::Disabled) << row.address.toStdString();

    // Nothing leaves the mailbox before the document holding the changes is saved; then every
    // handled message goes and only the ordinary mail stays.
    EXPECT_EQ(messagesInMailbox(), 8);
    ASSERT_TRUE(m_document.saveCurrentData().ok());
    QString error;
    // Deleting after the save leaves only Zed's ordinary mail.
    ASSERT_TRUE(run.deleteReadMessages(r, &error)) << error.toStdString();
    EXPECT_EQ(messagesInMailbox(), 1);
}
