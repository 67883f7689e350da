#include "import/Pop3SubscriptionRun.h"
#include "model/DataProvider.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

SubscriptionRequest subscribe(const QString& address, const QMap<QString, QString>& more = {})
{
    SubscriptionRequest r;
    r.kind = SubscriptionRequest::Kind::Subscribe;
    r.sender = address; // as the analyzer reads a request someone sends for their own address
    r.emailList = {address};
    r.fields = more;
    r.fields.insert(u"RECIPIENTADDRESS"_s, address);
    r.fields.insert(u"RECIPIENTNAME"_s, u""_s);
    return r;
}

SubscriptionRequest unsubscribe(const QStringList& addresses, const QString& group = {})
{
    SubscriptionRequest r;
    r.kind = SubscriptionRequest::Kind::Unsubscribe;
    r.emailList = addresses;
    r.fields.insert(u"RECIPIENTNAME"_s, u""_s);
    if (!group.isEmpty())
        r.fields.insert(u"GROUPNAME"_s, group);
    return r;
}

struct Fixture
{
    DataProvider document;
    GroupPtr main = Group::create();
    GroupPtr other = Group::create();

    Fixture()
    {
        main->setName(u"Main"_s);
        other->setName(u"Other"_s);
        for (const GroupPtr& g : {main, other}) {
            auto r = Recipient::create();
            r->setAddress(u"ann@x.org"_s);
            g->recipients().append(r);
        }
        main->recipients().first()->setEnabled(false);
        document.groups() = {main, other};
    }

    Pop3SubscriptionRequest request() const
    {
        Pop3SubscriptionRequest r;
        r.defaultGroup = main;
        r.settings.host = u"pop.example.org"_s;
        return r;
    }
};

} // namespace

TEST(Pop3SubscriptionRun, ReEnablesAndCountsOnce)
{
    Fixture f;
    Pop3SubscriptionRun run(f.document);
    const Pop3SubscriptionResult result = run.apply({subscribe(u"ann@x.org"_s)}, f.request());
    EXPECT_EQ(result.import.numberOfImportedEmails, 1);
    EXPECT_TRUE(f.main->recipients().first()->enabled());
}

TEST(Pop3SubscriptionRun, SubscribeThenUnsubscribeEveryRun)
{
    Fixture f;
    Pop3SubscriptionRun run(f.document);
    const QList<SubscriptionRequest> requests = {subscribe(u"ann@x.org"_s), unsubscribe({u"ann@x.org"_s})};
    for (int pass = 0; pass < 2; ++pass) {
        const Pop3SubscriptionResult result = run.apply(requests, f.request());
        // Enabled in Main, then disabled in Main and in Other (Other only on the first pass).
        EXPECT_EQ(result.import.numberOfImportedEmails, pass == 0 ? 3 : 2) << pass;
        EXPECT_FALSE(f.main->recipients().first()->enabled());
        EXPECT_FALSE(f.other->recipients().first()->enabled());
    }
}

TEST(Pop3SubscriptionRun, NamedGroupsAndUnknownGroups)
{
    Fixture f;
    Pop3SubscriptionRun run(f.document);
    Pop3SubscriptionRequest request = f.request();
    // An unknown group under unsubscribe reaches nothing; a named group only itself.
    Pop3SubscriptionResult result =
        run.apply({unsubscribe({u"ann@x.org"_s}, u"Nowhere"_s), unsubscribe({u"ann@x.org"_s}, u"Other"_s)}, request);
    EXPECT_EQ(result.import.numberOfImportedEmails, 1);
    EXPECT_FALSE(f.other->recipients().first()->enabled());
    // One-group choice: a request naming an unknown group goes to Main; naming Other reaches it.
    result = run.apply({subscribe(u"bob@x.org"_s, {{u"GROUPNAME"_s, u"Nowhere"_s}}),
                        subscribe(u"cy@x.org"_s, {{u"GROUPNAME"_s, u"Other"_s}})},
                       request);
    EXPECT_EQ(f.document.groups().size(), 2);
    EXPECT_EQ(f.main->recipients().last()->address(), u"bob@x.org"_s);
    EXPECT_EQ(f.other->recipients().last()->address(), u"cy@x.org"_s);
    // Group creation: the unknown group is made with the given sender.
    request.groupAllInOne = false;
    request.newGroupAddress = u"list@x.org"_s;
    run.apply({subscribe(u"dan@x.org"_s, {{u"GROUPNAME"_s, u"Nowhere"_s}})}, request);
    ASSERT_EQ(f.document.groups().size(), 3);
    EXPECT_EQ(f.document.groups().last()->name(), u"Nowhere"_s);
    EXPECT_EQ(f.document.groups().last()->fromAddress(), u"list@x.org"_s);
}

// A bounce or unsubscribe request renames nobody and changes no field, even when the request
// carries a name (as requests read by older versions did).
TEST(Pop3SubscriptionRun, UnsubscribeRenamesNobody)
{
    Fixture f;
    f.other->recipients().first()->setName(u"Ann"_s);
    SubscriptionRequest bounce = unsubscribe({u"ann@x.org"_s});
    bounce.fields.insert(u"RECIPIENTNAME"_s, u"Mail Delivery System"_s);
    Pop3SubscriptionRun run(f.document);
    const Pop3SubscriptionResult result = run.apply({bounce}, f.request());
    EXPECT_EQ(result.import.numberOfImportedEmails, 1);
    EXPECT_FALSE(f.other->recipients().first()->enabled());
    EXPECT_EQ(f.other->recipients().first()->name(), u"Ann"_s);
    EXPECT_EQ(f.main->recipients().first()->name(), QString());
}

// Cancel while the server keeps silent: the session ends as aborted at once, not at its time-out.
TEST(Pop3SubscriptionRun, CancelAbortsAWaitingSession)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> sockets;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        sockets.append(server.nextPendingConnection());
        sockets.last()->write("+OK hello\r\n"); // and nothing more
    });
    Fixture f;
    Pop3SubscriptionRequest request = f.request();
    request.settings.host = u"127.0.0.1"_s;
    request.settings.plaintextAuthHosts = {u"127.0.0.1"_s}; // a test server without TLS
    request.settings.port = server.serverPort();
    request.timeoutMs = 60'000;
    Pop3SubscriptionRun run(f.document);
    QTimer::singleShot(300, [&] { run.cancel(); });
    const Pop3SubscriptionResult result = run.run(request);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.import.outcome, ImportResult::Outcome::Cancelled);
    EXPECT_EQ(result.title(), u"Importing aborted by user"_s);
    EXPECT_FALSE(f.main->recipients().first()->enabled());
}

namespace {

// A POP3 mailbox on 127.0.0.1 holding count subscribe requests, each naming one of three groups
// the document lacks, so that the run creates groups.
class ScriptedMailbox
{
public:
    explicit ScriptedMailbox(int count) : m_count(count)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                socket->write("+OK ready\r\n");
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    // Every command the mailbox was sent.
    QList<QByteArray> commands;
    // Messages that arrived at the front of the mailbox, moving every request's number on.
    int arrived = 0;

private:
    void answer(QTcpSocket* socket)
    {
        while (socket->canReadLine()) {
            const QByteArray line = socket->readLine().trimmed();
            commands.append(line);
            if (line == "UIDL") {
                QByteArray listing = "+OK\r\n";
                for (int i = 1; i <= arrived; ++i)
                    listing += QByteArray::number(i) + " new" + QByteArray::number(i) + "\r\n";
                for (int i = 1; i <= m_count; ++i)
                    listing += QByteArray::number(arrived + i) + " id" + QByteArray::number(i) + "\r\n";
                socket->write(listing + ".\r\n");
            } else if (line.startsWith("STAT")) {
                socket->write("+OK " + QByteArray::number(m_count) + " 100\r\n");
            } else if (line.startsWith("RETR")) {
                const QByteArray n = line.mid(5);
                socket->write("+OK\r\nFrom: Person " + n + " <p" + n + "@x.org>\r\nSubject: subscribe\r\n\r\n" +
                              "{GROUPNAME}=Group " + QByteArray::number(n.toInt() % 3) + "\r\n.\r\n");
            } else if (line.startsWith("QUIT")) {
                socket->write("+OK bye\r\n");
                socket->disconnectFromHost();
            } else {
                socket->write("+OK\r\n");
            }
        }
    }

    QTcpServer m_server;
    int m_count;
};

} // namespace

// The run as a window uses it: destroyed or cancelled while it reads the mailbox, works out the
// requests or creates the groups they name. Nothing waits, nothing of it reaches the document.
TEST(Pop3SubscriptionRun, CancelledOrDestroyedAtAnyStepAppliesNothing)
{
    ScriptedMailbox mailbox(300);
    const QStringList steps{u"Downloading messages"_s, u"Analyzing subscribe requests"_s, u"Sorting recipient list"_s,
                            u"Modifying recipient list"_s};
    for (const bool destroy : {true, false}) {
        for (const QString& step : steps) {
            Fixture f;
            for (int i = 0; i < 20'000; ++i) {
                auto r = Recipient::create();
                r->setAddress(u"r%1@x.org"_s.arg(i));
                f.main->recipients().append(r);
            }
            const RecipientList before = f.main->recipients();
            Pop3SubscriptionRequest request = f.request();
            request.settings.host = u"127.0.0.1"_s;
            request.settings.plaintextAuthHosts = {u"127.0.0.1"_s}; // a test server without TLS
            request.settings.port = mailbox.port();
            request.groupAllInOne = false;
            request.newGroupAddress = u"list@x.org"_s;
            auto run = std::make_unique<Pop3SubscriptionRun>(f.document);
            bool finished = false;
            bool stopped = false;
            QObject::connect(run.get(), &Pop3SubscriptionRun::finished, [&] { finished = true; });
            QObject::connect(&run->progress(), &RunProgress::captionChanged, run.get(), [&](const QString& caption) {
                if (stopped || !caption.startsWith(step))
                    return;
                stopped = true;
                if (destroy)
                    run.reset();
                else
                    run->cancel();
            });
            ASSERT_TRUE(run->start(request));
            while (run && !finished)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (!destroy && run->result().import.outcome != ImportResult::Outcome::Cancelled)
                continue; // done before the caption arrived: applied whole
            EXPECT_TRUE(stopped) << step.toStdString();
            EXPECT_EQ(f.document.groups().size(), 2) << step.toStdString();
            EXPECT_FALSE(f.document.fileIsModified());
            EXPECT_TRUE(
                std::equal(f.main->recipients().cbegin(), f.main->recipients().cend(), before.cbegin(), before.cend()));
            if (!destroy)
                EXPECT_EQ(run->result().import.numberOfImportedEmails, 0);
        }
    }

    // Left alone, the same run creates the three groups.
    Fixture f;
    Pop3SubscriptionRequest request = f.request();
    request.settings.host = u"127.0.0.1"_s;
    request.settings.plaintextAuthHosts = {u"127.0.0.1"_s}; // a test server without TLS
    request.settings.port = mailbox.port();
    request.groupAllInOne = false;
    request.newGroupAddress = u"list@x.org"_s;
    Pop3SubscriptionRun run(f.document);
    const Pop3SubscriptionResult result = run.run(request);
    EXPECT_EQ(result.import.numberOfImportedEmails, 300);
    EXPECT_EQ(f.document.groups().size(), 5);
}

// The run itself deletes nothing: the requests leave the mailbox in a later session, named by
// their unique ids, once the caller has saved the document.
TEST(Pop3SubscriptionRun, DeletesOnlyWhenAskedAfterTheRunByUniqueId)
{
    ScriptedMailbox mailbox(3);
    Fixture f;
    Pop3SubscriptionRequest request = f.request();
    request.settings.host = u"127.0.0.1"_s;
    request.settings.plaintextAuthHosts = {u"127.0.0.1"_s}; // a test server without TLS
    request.settings.port = mailbox.port();
    request.settings.deleteMessages = true;
    Pop3SubscriptionRun run(f.document);
    const Pop3SubscriptionResult result = run.run(request);
    ASSERT_FALSE(result.failed) << result.error.toStdString();
    EXPECT_EQ(result.import.numberOfImportedEmails, 3);
    EXPECT_EQ(result.messagesToDelete, (QList<QByteArray>{"id1", "id2", "id3"}));
    for (const QByteArray& command : std::as_const(mailbox.commands))
        EXPECT_FALSE(command.startsWith("DELE")) << command.toStdString();
    // Two messages arrived meanwhile in front of the requests.
    mailbox.arrived = 2;
    mailbox.commands.clear();
    QString error;
    ASSERT_TRUE(run.deleteReadMessages(request, &error)) << error.toStdString();
    EXPECT_EQ(mailbox.commands, (QList<QByteArray>{"USER", "PASS", "UIDL", "DELE 3", "DELE 4", "DELE 5", "QUIT"}));
    // Done once: a second call has nothing left to delete and opens no session.
    mailbox.commands.clear();
    EXPECT_TRUE(run.deleteReadMessages(request, &error));
    EXPECT_TRUE(mailbox.commands.isEmpty());
}
