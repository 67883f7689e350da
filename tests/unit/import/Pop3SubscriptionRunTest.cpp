#include "import/Pop3SubscriptionRun.h"
#include "model/DataProvider.h"
#include "model/NotificationCenter.h"

#include <QCoreApplication>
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
    NotificationCenter center;
    DataProvider document{center};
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
