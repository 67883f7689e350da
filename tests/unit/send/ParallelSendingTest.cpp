// The sending engine over several connections (fake transports that answer after a set time)
// and with a rate limit, on a fake clock: one queue in order, each recipient settled once,
// failing connections, refusals, cancel and continue, throttling and pacing.
#include "tests/support/send/SendingFakes.h"

#include "model/DataProvider.h"
#include "send/MailSenderController.h"
#include "send/SendingStartValues.h"
#include "tests/support/DocumentBuilder.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

class ParallelSendingTest : public ::testing::Test
{
protected:
    static constexpr int Connections = 4;

    ParallelSendingTest()
    {
        QList<MessageTransport*> list;
        for (int i = 0; i < Connections; ++i)
            list.append(&m_transports.emplace_back(m_clock));
        m_engine = std::make_unique<MailSenderController>(m_data, list, m_clock, m_listener);
    }

    // One group of recipients "r<j>@x.test" per group name, letters "L<k>".
    void makeDocument(int groups, int recipients, int letters)
    {
        QList<GroupPtr> list;
        for (int g = 1; g <= groups; ++g) {
            GroupPtr group = DB::group(u"G%1"_s.arg(g), u"From"_s, u"from@x.test"_s);
            for (int r = 1; r <= recipients; ++r)
                group->recipients().append(DB::recipient(u"g%1r%2@x.test"_s.arg(g).arg(r), u"R%1"_s.arg(r)));
            list.append(group);
        }
        m_data.setGroups(list);
        QList<LetterPtr> letterList;
        for (int l = 1; l <= letters; ++l)
            letterList.append(DB::letter(u"L%1"_s.arg(l), 0));
        m_data.setLetters(letterList);
    }

    static SendingStartValues values(int connections, int rateCount = 0, int rateUnit = 0,
                                     double speed = SendingStartValues::SpeedMaximum)
    {
        SendingStartValues v{speed, false, 0, 1, 1};
        v.connections = connections;
        v.rateCount = rateCount;
        v.rateUnit = rateUnit;
        return v;
    }

    void setAll(qint64 latency, std::function<FakeTransport::Reply(int, const Recipient&)> reply = {})
    {
        for (FakeTransport& t : m_transports) {
            t.latency = latency;
            if (reply)
                t.reply = reply;
        }
    }

    // Every message handed over, "time message" sorted by time (then by connection).
    QStringList timeline() const
    {
        QList<std::pair<qint64, QString>> all;
        for (const FakeTransport& t : m_transports)
            for (qsizetype i = 0; i < t.sent.size(); ++i)
                all.append({t.sentAt.at(i), t.sent.at(i)});
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList lines;
        for (const auto& [time, message] : all)
            lines.append(QString::number(time) + u' ' + message);
        return lines;
    }

    QList<qint64> handOverTimes() const
    {
        QList<qint64> times;
        for (const QString& line : timeline())
            times.append(line.section(u' ', 0, 0).toLongLong());
        return times;
    }

    QStringList allSent() const
    {
        QStringList sent;
        for (const FakeTransport& t : m_transports)
            sent += t.sent;
        sent.sort();
        return sent;
    }

    QString statusesOf() const
    {
        QString s;
        for (const GroupPtr& group : m_data.groups())
            for (const RecipientPtr& r : group->recipients())
                s += QChar::fromLatin1(r->status());
        return s;
    }

    void clearRecords()
    {
        for (FakeTransport& t : m_transports) {
            t.sent.clear();
            t.sentAt.clear();
            t.closedBefore.clear();
            t.closeCount = 0;
        }
        m_listener.settled.clear();
        m_listener.statuses.clear();
        m_listener.result.reset();
        m_listener.asked = 0;
    }

    DataProvider m_data;
    FakeSendingClock m_clock;
    std::deque<FakeTransport> m_transports;
    RecordingListener m_listener;
    std::unique_ptr<MailSenderController> m_engine;
};

QStringList expectedMessages(int groups, int recipients, int letters)
{
    QStringList all;
    for (int g = 1; g <= groups; ++g)
        for (int r = 1; r <= recipients; ++r)
            for (int l = 1; l <= letters; ++l)
                all.append(u"G%1/g%1r%2@x.test/L%3"_s.arg(g).arg(r).arg(l));
    all.sort();
    return all;
}

} // namespace

TEST_F(ParallelSendingTest, connectionsShareOneQueueInOrderAndSettleEachRecipientOnce)
{
    makeDocument(2, 5, 2);
    setAll(100);
    m_engine->startSending(values(Connections).pace());
    const qint64 elapsed = m_clock.runUntilIdle();

    EXPECT_EQ(allSent(), expectedMessages(2, 5, 2)); // every message once
    // Recipients go out in document order, four at a time, each with its letters in order over
    // one connection: 10 recipients of two 100 ms messages take three rounds of 200 ms.
    const QStringList lines = timeline();
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{u"1000 G1/g1r1@x.test/L1"_s, u"1000 G1/g1r2@x.test/L1"_s,
                                            u"1000 G1/g1r3@x.test/L1"_s, u"1000 G1/g1r4@x.test/L1"_s}));
    EXPECT_EQ(lines.mid(8, 4), (QStringList{u"1200 G1/g1r5@x.test/L1"_s, u"1200 G2/g2r1@x.test/L1"_s,
                                            u"1200 G2/g2r2@x.test/L1"_s, u"1200 G2/g2r3@x.test/L1"_s}));
    EXPECT_EQ(elapsed, 1000 + 600 + 1000);
    for (const FakeTransport& t : m_transports) {
        ASSERT_FALSE(t.sent.isEmpty());
        for (qsizetype i = 0; i + 1 < t.sent.size(); i += 2) // L1 and then L2 of one recipient
            EXPECT_EQ(t.sent.at(i).chopped(1) + u'2', t.sent.at(i + 1));
    }
    QStringList settled = m_listener.settled;
    EXPECT_EQ(settled.size(), 10);
    settled.removeDuplicates();
    EXPECT_EQ(settled.size(), 10);
    EXPECT_EQ(statusesOf(), u"SSSSSSSSSS"_s);
    ASSERT_TRUE(m_listener.result);
    EXPECT_EQ(m_listener.result->title(), u"Sending completed successfully"_s);
    EXPECT_EQ(m_listener.result->index, 20);
    EXPECT_EQ(m_listener.result->connections, 4);
    EXPECT_DOUBLE_EQ(m_listener.result->seconds, 0.6);
    EXPECT_EQ(m_listener.result->lines().last(), u"Messages per second: 33.3 over 4 connection(s)"_s);
    EXPECT_EQ(m_listener.statuses.mid(m_listener.statuses.size() - 3),
              (QStringList{u"Delivering message [20 of 20]"_s, u"Finalizing ..."_s, u"Finished"_s}));
}

TEST_F(ParallelSendingTest, theCounterFollowsTheBarWhenOutcomesComeInBursts)
{
    // Four connections answer at the same moment: the bar moves four times within a millisecond,
    // and the counter beneath it must say the same, not what it said a second ago.
    makeDocument(1, 20, 1);
    setAll(100);
    m_engine->startSending(values(Connections).pace());
    m_clock.runUntilIdle();
    const QRegularExpression counter(u"^Delivering message \\[(\\d+) of 20\\]$"_s);
    QSet<int> told;
    for (qsizetype i = 0; i < m_listener.statuses.size(); ++i) {
        const QRegularExpressionMatch match = counter.match(m_listener.statuses.at(i));
        if (!match.hasMatch())
            continue;
        const int index = match.captured(1).toInt();
        EXPECT_EQ(m_listener.barAtStatus.at(i), index * 100 / 20) << m_listener.statuses.at(i).toStdString();
        told.insert(index);
    }
    for (int index = 1; index <= 20; ++index)
        EXPECT_TRUE(told.contains(index)) << "no counter for the bar at " << index * 5 << " %";
    EXPECT_TRUE(m_listener.prompts.contains(u"Sending 20 message(s) to 20 recipient(s)"_s))
        << m_listener.prompts.join(u" | "_s).toStdString();
}

TEST_F(ParallelSendingTest, theRateLimitSpacesMessagesEvenlyAndTheStrictestLimitWins)
{
    const struct
    {
        const char* name;
        SendingStartValues values;
        qint64 spacing;
        bool paced; // the progress says the rate limit holds the run
    } cases[] = {
        {"10/s, four connections", values(4, 10, 0), 100, true},
        {"10/s, one connection", values(1, 10, 0), 100, true},
        {"120/m", values(4, 120, 1), 500, true},
        {"3600/h", values(4, 3600, 2), 1000, true},
        {"a delay of 0.5 s is stricter than 10/s", values(4, 10, 0, 95), 500, false},
        {"2/s is stricter than a delay of 0.1 s", values(4, 2, 0, 99), 500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeDocument(1, 12, 1);
        clearRecords();
        setAll(5);
        m_engine->startSending(c.values.pace());
        m_clock.runUntilIdle();
        const QList<qint64> times = handOverTimes();
        ASSERT_EQ(times.size(), 12);
        for (qsizetype i = 1; i < times.size(); ++i)
            EXPECT_EQ(times.at(i) - times.at(i - 1), c.spacing) << i;
        const bool paced = std::any_of(m_listener.statuses.cbegin(), m_listener.statuses.cend(),
                                       [](const QString& s) { return s.contains(u"at the rate limit"_s); });
        EXPECT_EQ(paced, c.paced);
        ASSERT_TRUE(m_listener.result);
        EXPECT_EQ(m_listener.result->counts.sent, 12);
        EXPECT_TRUE(m_listener.result->reportsRate());
    }
    EXPECT_TRUE(
        m_listener.statuses.contains(u"Delivering message [4 of 12] at the rate limit (2 messages per second)"_s))
        << m_listener.statuses.join(u'\n').toStdString();
}

TEST_F(ParallelSendingTest, aFailingConnectionHandsItsRecipientToAnotherOrIsRetired)
{
    const struct
    {
        const char* name;
        bool onlyFirst; // the second connection fails once, or always
        int extra;      // messages handed over more than once
    } cases[] = {
        {"fails once, is retried and carries on", true, 1},
        {"fails twice, is retired", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough for the retry a second later to find recipients left.
        makeDocument(1, 40, 1);
        clearRecords();
        setAll(100, [](int, const Recipient&) { return FakeTransport::Accept; });
        m_transports[1].reply = [c](int i, const Recipient&) {
            return i == 0 || !c.onlyFirst ? FakeTransport::Fail : FakeTransport::Accept;
        };
        m_engine->startSending(values(Connections).pace());
        m_clock.runUntilIdle();
        if (c.onlyFirst)
            EXPECT_GT(m_transports[1].sent.size(), 2);
        else
            EXPECT_EQ(m_transports[1].sent.size(), MailSenderController::ConnectionAttempts);
        EXPECT_EQ(m_transports[1].sentAt.at(1) - m_transports[1].sentAt.at(0),
                  100 + MailSenderController::ConnectionRetryDelay.count());
        QStringList sent = allSent();
        EXPECT_EQ(sent.size(), 40 + c.extra);
        sent.removeDuplicates();
        EXPECT_EQ(sent, expectedMessages(1, 40, 1));
        EXPECT_EQ(m_listener.settled.size(), 40);
        EXPECT_EQ(statusesOf(), QString(40, u'S'));
        ASSERT_TRUE(m_listener.result);
        EXPECT_FALSE(m_listener.result->failed);
        EXPECT_EQ(m_listener.result->index, 40);
    }

    // With no connection left the run fails, and nobody is marked.
    makeDocument(1, 12, 1);
    clearRecords();
    setAll(100, [](int, const Recipient&) { return FakeTransport::Fail; });
    m_engine->startSending(values(Connections).pace());
    m_clock.runUntilIdle();
    for (const FakeTransport& t : m_transports)
        EXPECT_EQ(t.sent.size(), MailSenderController::ConnectionAttempts);
    EXPECT_EQ(statusesOf(), QString(12, u'U'));
    ASSERT_TRUE(m_listener.result);
    EXPECT_TRUE(m_listener.result->failed);
    EXPECT_TRUE(m_listener.result->connectionFailed);
    EXPECT_EQ(m_listener.statuses.last(), u"Failed"_s);

    // A refused login is not tried again on any connection: each would be refused the same
    // way, and a burst of failed logins can get the account locked.
    makeDocument(1, 12, 1);
    clearRecords();
    setAll(100, [](int, const Recipient&) { return FakeTransport::Deny; });
    m_engine->startSending(values(Connections).pace());
    m_clock.runUntilIdle();
    int attempts = 0;
    for (const FakeTransport& t : m_transports)
        attempts += int(t.sent.size());
    EXPECT_LE(attempts, Connections);
    EXPECT_EQ(statusesOf(), QString(12, u'U'));
    ASSERT_TRUE(m_listener.result);
    EXPECT_TRUE(m_listener.result->connectionFailed);
    EXPECT_EQ(m_listener.result->connectionFailure.reply.code, 535);
}

TEST_F(ParallelSendingTest, aResetUndoneKeepsTheRefusalOfARecipientItDidNotFinish)
{
    // All sent before, and the user starts anew; every connection then fails before anybody has
    // both letters. The statuses come back, except the first recipient's: its first letter was
    // refused in this run, and a refusal shows as it would with one connection.
    makeDocument(1, 8, 2);
    for (const RecipientPtr& r : m_data.groups().first()->recipients())
        r->setStatus(Recipient::StatusSent);
    clearRecords();
    setAll(100, [](int, const Recipient&) { return FakeTransport::Fail; });
    m_transports[0].reply = [](int i, const Recipient&) {
        return i == 0 ? FakeTransport::Refuse : FakeTransport::Fail;
    };
    m_listener.answer = SendingListener::Anew;
    m_engine->startSending(values(Connections).pace());
    m_clock.runUntilIdle();
    EXPECT_TRUE(m_listener.settled.isEmpty());
    EXPECT_EQ(statusesOf(), u"F"_s + QString(7, u'S'));
    ASSERT_TRUE(m_listener.result);
    EXPECT_TRUE(m_listener.result->connectionFailed);
    EXPECT_TRUE(m_listener.result->resetUndone);
}

TEST_F(ParallelSendingTest, refusalsInARowCountOverAllConnections)
{
    // Refusals from one connection end the run only when no other connection's acceptance
    // comes between them.
    for (const bool allRefuse : {true, false}) {
        SCOPED_TRACE(allRefuse);
        makeDocument(1, 60, 1);
        clearRecords();
        setAll(100, [](int, const Recipient&) { return FakeTransport::Accept; });
        for (int i = 0; i < Connections; ++i)
            if (allRefuse || i == 0)
                m_transports[i].reply = [](int, const Recipient&) { return FakeTransport::Refuse; };
        m_engine->startSending(values(Connections).pace());
        m_clock.runUntilIdle();
        ASSERT_TRUE(m_listener.result);
        EXPECT_EQ(m_listener.result->failed, allRefuse);
        const QString statuses = statusesOf();
        if (allRefuse) {
            // The 33rd refusal ends the run; the three messages still out leave their
            // recipients as they were.
            EXPECT_EQ(statuses.count(u'F'), 33);
            EXPECT_EQ(statuses.count(u'S'), 0);
            EXPECT_EQ(m_listener.result->index, 32);
            EXPECT_EQ(m_listener.result->failures.size(), 33);
        } else {
            EXPECT_EQ(statuses.count(u'F'), 15);
            EXPECT_EQ(statuses.count(u'S'), 45);
        }
    }
}

TEST_F(ParallelSendingTest, cancelLeavesRecipientsWithLettersOutstandingToBeContinued)
{
    const struct
    {
        qint64 cancelAt;
        const char* after; // statuses after the cancel
        int continued;     // messages the next run sends
    } cases[] = {
        // Every connection has had the first letter answered and waits for the second.
        {1150, "UUUUUUUU", 16},
        // Four recipients had both letters; four more wait for their first.
        {1250, "SSSSUUUU", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        makeDocument(1, 8, 2);
        clearRecords();
        setAll(100);
        m_engine->startSending(values(Connections).pace());
        m_clock.advance(c.cancelAt);
        m_engine->cancelPressed();
        m_clock.runUntilIdle();
        EXPECT_EQ(statusesOf(), QString::fromLatin1(c.after));
        ASSERT_TRUE(m_listener.result);
        EXPECT_TRUE(m_listener.result->aborted);
        for (const FakeTransport& t : m_transports)
            EXPECT_GE(t.closeCount, 1);

        QStringList done;
        for (const RecipientPtr& r : m_data.groups().first()->recipients())
            if (r->status() == Recipient::StatusSent)
                done.append(u'/' + r->address() + u'/');
        clearRecords();
        m_listener.answer = SendingListener::Continue;
        m_engine->startSending(values(Connections).pace());
        m_clock.runUntilIdle();
        EXPECT_EQ(statusesOf(), u"SSSSSSSS"_s);
        const QStringList second = allSent();
        EXPECT_EQ(second.size(), c.continued);
        // Nobody who had all the letters gets one again.
        for (const QString& message : second)
            for (const QString& address : std::as_const(done))
                EXPECT_FALSE(message.contains(address)) << message.toStdString();
    }
}

TEST_F(ParallelSendingTest, throttlingPausesTheWholeRunOnceTheMessagesOutAreAnswered)
{
    makeDocument(1, 12, 1);
    setAll(100);
    SendingStartValues v = values(Connections);
    v.throttleEnable = true;
    v.throttleCount = 6;
    v.throttleDelay = 2;
    m_engine->startSending(v.pace());
    m_clock.runUntilIdle();
    // Four at once, two more as the first answers come; the pause of two seconds starts when the
    // last of the six is answered, with every connection closed.
    EXPECT_EQ(handOverTimes(), (QList<qint64>{1000, 1000, 1000, 1000, 1100, 1100, 3200, 3200, 3200, 3200, 3300, 3300}));
    for (const FakeTransport& t : m_transports)
        EXPECT_GE(t.closeCount, 2); // the pause and the end
    EXPECT_EQ(statusesOf(), QString(12, u'S'));
    EXPECT_TRUE(m_listener.statuses.contains(u"Paused for throttling [100%]"_s));
}
