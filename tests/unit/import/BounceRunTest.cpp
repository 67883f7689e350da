// What delivery reports do to the document in a mailbox run: hard bounces withdraw and suppress,
// soft ones count until the limit, complaints unsubscribe, delays change nothing, and the list's
// own sender is never touched.
#include "import/BounceClassifier.h"
#include "import/Pop3SubscriptionRun.h"
#include "model/DataProvider.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A Postfix-style delivery status report for one recipient, quoting the list owner's message.
QByteArray dsn(const QByteArray& recipient, const QByteArray& action, const QByteArray& status,
               const QByteArray& diagnostic)
{
    return "From: MAILER-DAEMON@mx.example.net (Mail Delivery System)\r\n"
           "To: owner@list.example\r\nSubject: Undelivered Mail Returned to Sender\r\n"
           "Date: Mon, 14 Dec 2026 10:00:00 +0000\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/report; report-type=delivery-status; boundary=\"B\"\r\n\r\n"
           "--B\r\nContent-Type: text/plain\r\n\r\nI could not deliver your message to " +
           recipient +
           ".\r\n\r\n--B\r\nContent-Type: message/delivery-status\r\n\r\nReporting-MTA: dns; mx.example.net\r\n\r\n"
           "Final-Recipient: rfc822; " +
           recipient + "\r\nAction: " + action + "\r\nStatus: " + status + "\r\nDiagnostic-Code: smtp; " + diagnostic +
           "\r\n\r\n--B\r\nContent-Type: message/rfc822\r\n\r\nFrom: Olivia <owner@list.example>\r\nTo: " + recipient +
           "\r\nSubject: News\r\n\r\nHello owner@list.example\r\n--B--\r\n";
}

// Wraps a classification in an Unsubscribe request flagged as a bounce, the form
// Pop3SubscriptionRun::apply receives. protectedAddresses goes straight to classify and is empty
// by default.
SubscriptionRequest report(const QByteArray& raw, const QSet<QString>& protectedAddresses = {})
{
    SubscriptionRequest r;
    r.kind = SubscriptionRequest::Kind::Unsubscribe;
    r.bounce = true;
    r.report = BounceClassifier::classify(raw, protectedAddresses);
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
        main->setFromAddress(u"owner@list.example"_s);
        other->setName(u"Other"_s);
        for (const QString& address : {u"owner@list.example"_s, u"ann@x.org"_s, u"bob@x.org"_s}) {
            auto r = Recipient::create();
            r->setAddress(address);
            main->recipients().append(r);
        }
        auto ann = Recipient::create();
        ann->setAddress(u"ann@x.org"_s);
        other->recipients().append(ann);
        document.groups() = {main, other};
    }

    // Returns the first recipient whose address matches exactly, or nullptr.
    RecipientPtr find(const GroupPtr& group, const QString& address) const
    {
        for (const RecipientPtr& r : group->recipients()) {
            if (r->address() == address)
                return r;
        }
        return nullptr;
    }

    Pop3SubscriptionRequest request() const
    {
        Pop3SubscriptionRequest r;
        r.defaultGroup = main;
        r.settings.host = u"pop.example.org"_s;
        return r;
    }

    // Each call builds a new run over the same document, so only what the document stores lasts
    // from one call to the next, such as soft-bounce counts and suppressions.
    Pop3SubscriptionResult run(const QList<SubscriptionRequest>& requests)
    {
        Pop3SubscriptionRun run(document);
        return run.apply(requests, request());
    }
};

} // namespace

TEST(BounceRun, HardBouncesWithdrawEverywhereAndSuppressButNeverTheListOwner)
{
    Fixture f;
    // A hard bounce for ann, a hard bounce naming the list's own sender, and a delay for bob.
    const Pop3SubscriptionResult result =
        f.run({report(dsn("ann@x.org", "failed", "5.1.1", "550 5.1.1 user unknown")),
               // A report naming the group's own sender changes nothing even when it says so.
               report(dsn("owner@list.example", "failed", "5.1.1", "550 5.1.1 user unknown")),
               report(dsn("bob@x.org", "delayed", "4.4.1", "no answer from host"))});
    // Both of ann's recipient objects are disabled, in Main and in Other.
    EXPECT_FALSE(f.find(f.main, u"ann@x.org"_s)->enabled());
    EXPECT_FALSE(f.find(f.other, u"ann@x.org"_s)->enabled());
    EXPECT_TRUE(f.find(f.main, u"owner@list.example"_s)->enabled());
    EXPECT_TRUE(f.find(f.main, u"bob@x.org"_s)->enabled());
    // Only ann is suppressed: not the owner, and not bob for a delay.
    ASSERT_EQ(f.document.suppressions().size(), 1);
    const SuppressionEntry& entry = f.document.suppressions().entries().first();
    EXPECT_EQ(entry.address, u"ann@x.org"_s);
    EXPECT_EQ(entry.reason, SuppressionEntry::Reason::Bounced);
    EXPECT_TRUE(entry.date.isValid());
    EXPECT_EQ(result.suppressed, QStringList{u"ann@x.org"_s});
    EXPECT_TRUE(result.message().contains(u"ann@x.org"_s));

    // The report: ann disabled in both groups, bob's delay changed nothing.
    ASSERT_EQ(result.bounces.rows.size(), 2);
    const BounceReport::Row& ann = result.bounces.rows.at(0);
    EXPECT_EQ(ann.address, u"ann@x.org"_s);
    EXPECT_EQ(ann.groups, (QStringList{u"Main"_s, u"Other"_s}));
    EXPECT_EQ(ann.outcome, BounceReport::Outcome::Disabled);
    // Columns 3 to 5 of the cells are Class, Status and Reason, in the order of the CSV header
    // below.
    EXPECT_EQ(BounceReport::cells(ann).mid(3, 3), (QStringList{u"hard"_s, u"5.1.1"_s, u"user-unknown"_s}));
    EXPECT_EQ(result.bounces.rows.at(1).outcome, BounceReport::Outcome::Delayed);
    EXPECT_TRUE(result.bounces.toCsv().startsWith("Address,Group,Kind,Class,Status,Reason,Date,Outcome,Subject\r\n"));
    // The group cell is quoted because "Main, Other" contains a comma.
    EXPECT_TRUE(result.bounces.toCsv().contains("ann@x.org,\"Main, Other\",bounce,hard,5.1.1,user-unknown,"
                                                "2026-12-14T10:00:00Z,disabled,"));
}

TEST(BounceRun, SoftBouncesCountUntilTheLimitAndMailThatArrivesEndsTheCount)
{
    Fixture f;
    // Builds a new 4.2.2 mailbox-full report on each call.
    const auto full = [] { return report(dsn("ann@x.org", "failed", "4.2.2", "452 4.2.2 mailbox full")); };
    const RecipientPtr ann = f.find(f.main, u"ann@x.org"_s);

    // Two runs, one soft bounce each: counted, nobody disabled.
    f.run({full()});
    Pop3SubscriptionResult second = f.run({full()});
    EXPECT_EQ(ann->softBounces(), 2);
    // The count is kept on the Other group's ann object as well.
    EXPECT_EQ(f.find(f.other, u"ann@x.org"_s)->softBounces(), 2);
    EXPECT_TRUE(ann->enabled());
    ASSERT_EQ(second.bounces.rows.size(), 1);
    EXPECT_EQ(second.bounces.rows.first().outcome, BounceReport::Outcome::Counted);
    // The limit is three: the second bounce reads "2 of 3".
    EXPECT_EQ(BounceReport::outcomeText(second.bounces.rows.first()), u"soft bounce 2 of 3"_s);
    EXPECT_TRUE(f.document.suppressions().isEmpty());

    // The sending engine marks her sent: the count starts again.
    ann->setStatus(Recipient::StatusSent);
    EXPECT_EQ(ann->softBounces(), 0);
    // Two more runs bring the count back to 2, still below the limit.
    f.run({full()});
    f.run({full()});
    EXPECT_TRUE(ann->enabled());

    // The third in a row acts as a hard bounce.
    const Pop3SubscriptionResult third = f.run({full()});
    EXPECT_FALSE(f.find(f.main, u"ann@x.org"_s)->enabled());
    EXPECT_FALSE(f.find(f.other, u"ann@x.org"_s)->enabled());
    ASSERT_EQ(third.bounces.rows.size(), 1);
    EXPECT_EQ(third.bounces.rows.first().outcome, BounceReport::Outcome::DisabledAfterSoft);
    ASSERT_NE(f.document.suppressions().find(u"ann@x.org"_s), nullptr);
    EXPECT_EQ(f.document.suppressions().find(u"ann@x.org"_s)->reason, SuppressionEntry::Reason::Bounced);

    // Three soft bounces in one run reach the limit as well.
    Fixture g;
    // Different 4.x statuses within one run all count toward the same limit.
    g.run({report(dsn("bob@x.org", "failed", "4.2.2", "mailbox full")),
           report(dsn("bob@x.org", "failed", "4.4.7", "expired")),
           report(dsn("bob@x.org", "failed", "4.7.0", "try later"))});
    EXPECT_FALSE(g.find(g.main, u"bob@x.org"_s)->enabled());
}

TEST(BounceRun, TheCountIsKeptInTheDocumentFile)
{
    Fixture f;
    // Only Main's ann gets a count, so the checks below can tell each recipient's stored value
    // apart.
    f.find(f.main, u"ann@x.org"_s)->setSoftBounces(2);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.lfd"_s);
    ASSERT_TRUE(f.document.saveData(path).ok());
    DataProvider reread;
    ASSERT_TRUE(reread.loadData(path).ok());
    ASSERT_EQ(reread.groups().size(), 2);
    const RecipientList& recipients = reread.groups().first()->recipients();
    ASSERT_EQ(recipients.size(), 3);
    // Index 0 is the owner and index 1 is ann, in the order the fixture added them.
    EXPECT_EQ(recipients.at(0)->softBounces(), 0);
    EXPECT_EQ(recipients.at(1)->softBounces(), 2);
    // Other's ann is a separate object whose count was never set, so it reads back as 0.
    EXPECT_EQ(reread.groups().at(1)->recipients().first()->softBounces(), 0);
    EXPECT_TRUE(reread.contents().keptBlocks.isEmpty());
}

TEST(BounceRun, ComplaintsUnsubscribeAndRequestsFromStrangersAreRemembered)
{
    Fixture f;
    const QByteArray arf =
        "From: feedback@isp.example\r\nTo: owner@list.example\r\nSubject: Abuse report\r\nMIME-Version: 1.0\r\n"
        "Content-Type: multipart/report; report-type=feedback-report; boundary=\"F\"\r\n\r\n"
        "--F\r\nContent-Type: text/plain\r\n\r\nA complaint.\r\n"
        "--F\r\nContent-Type: message/feedback-report\r\n\r\nFeedback-Type: abuse\r\nVersion: 1\r\n\r\n"
        "--F\r\nContent-Type: message/rfc822\r\n\r\nFrom: owner@list.example\r\nTo: bob@x.org\r\nSubject: News\r\n\r\n"
        "Hi\r\n--F--\r\n";
    SubscriptionRequest stranger;
    stranger.kind = SubscriptionRequest::Kind::Unsubscribe;
    stranger.sender = u"carl@y.org"_s;
    // The request quotes the list's mail, owner's address and all.
    stranger.emailList = {u"carl@y.org"_s, u"owner@list.example"_s};
    stranger.fields.insert(u"RECIPIENTADDRESS"_s, u"carl@y.org"_s);
    // Only the complaint goes through report(); the stranger's request is a plain unsubscribe with
    // no bounce flag.
    const Pop3SubscriptionResult result = f.run({report(arf), stranger});
    EXPECT_FALSE(f.find(f.main, u"bob@x.org"_s)->enabled());
    EXPECT_TRUE(f.find(f.main, u"owner@list.example"_s)->enabled());
    ASSERT_NE(f.document.suppressions().find(u"bob@x.org"_s), nullptr);
    // A complaint suppresses with reason Unsubscribed rather than Bounced.
    EXPECT_EQ(f.document.suppressions().find(u"bob@x.org"_s)->reason, SuppressionEntry::Reason::Unsubscribed);
    // No group holds carl, yet a later import must not add him.
    ASSERT_NE(f.document.suppressions().find(u"carl@y.org"_s), nullptr);
    // The owner's address quoted in carl's request is not suppressed.
    EXPECT_EQ(f.document.suppressions().find(u"owner@list.example"_s), nullptr);
    // Two new suppressions: bob from the complaint and carl from his request.
    EXPECT_EQ(result.import.newlySuppressed, 2);
    // Only the complaint gets a row in the bounce report; carl's request does not.
    ASSERT_EQ(result.bounces.rows.size(), 1);
    EXPECT_EQ(result.bounces.rows.first().outcome, BounceReport::Outcome::Unsubscribed);
}
