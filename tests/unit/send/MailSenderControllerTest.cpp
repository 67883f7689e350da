// The sending engine with a fake transport and clock: order, counts, statuses, throttling,
// delay, refusals, cancel and the texts the front ends show.
#include "tests/support/send/SendingFakes.h"

#include "model/DataProvider.h"
#include "send/MailSenderController.h"
#include "send/SendingStartValues.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

class MailSenderControllerTest : public ::testing::Test
{
protected:
    MailSenderControllerTest()
    {
        m_listener.now = [this] { return m_clock.nowMs(); };
    }

    // groups × recipients each, letters; addresses "g<i>r<j>@x.test", subjects "L<k>".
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

    RecipientPtr recipient(int g, int r) { return m_data.groups().at(g)->recipients().at(r); }

    // Starts a run at full speed and lets it run to its end.
    void run(SendingStartValues values = fast())
    {
        m_engine.startSending(values.pace());
        m_clock.runUntilIdle();
    }

    static SendingStartValues fast() { return {double(SendingStartValues::SpeedMaximum), false, 0, 1, 1}; }

    QString statusesOf() const
    {
        QString s;
        for (const GroupPtr& group : m_data.groups())
            for (const RecipientPtr& r : group->recipients())
                s += QChar::fromLatin1(r->status());
        return s;
    }

    DataProvider m_data;
    FakeSendingClock m_clock;
    FakeTransport m_transport{m_clock};
    RecordingListener m_listener;
    MailSenderController m_engine{m_data, m_transport, m_clock, m_listener};
};

} // namespace

TEST_F(MailSenderControllerTest, sendsLettersInnermostGroupByGroup)
{
    makeDocument(2, 2, 3);
    run();
    EXPECT_EQ(m_engine.counts().messages, 3);
    ASSERT_EQ(m_transport.sent.size(), 12);
    QStringList expected;
    for (int g = 1; g <= 2; ++g)
        for (int r = 1; r <= 2; ++r)
            for (int l = 1; l <= 3; ++l)
                expected.append(u"G%1/g%1r%2@x.test/L%3"_s.arg(g).arg(r).arg(l));
    EXPECT_EQ(m_transport.sent, expected);
    // Each message but the first was announced while the one before it was under way.
    EXPECT_EQ(m_transport.announced, expected.mid(1));
    EXPECT_EQ(statusesOf(), u"SSSS"_s);
    ASSERT_TRUE(m_listener.result);
    EXPECT_EQ(m_listener.result->title(), u"Sending completed successfully"_s);
    EXPECT_EQ(m_listener.result->message(), u"Messages delivered in this run: 12\rMessages refused in this run: 0\r"
                                            u"Messages not tried in this run: 0\rNumber of recipients: 4\r"
                                            u"Successful recipients: 4\rUnprocessed recipients: 0\r"
                                            u"Faulty recipients: 0"_s);
    EXPECT_EQ(m_listener.statuses.first(), u"Initializing ..."_s);
    EXPECT_TRUE(m_listener.statuses.contains(u"Connecting ..."_s));
    EXPECT_EQ(m_listener.statuses.mid(m_listener.statuses.size() - 3),
              (QStringList{u"Delivering message [12 of 12]"_s, u"Finalizing ..."_s, u"Finished"_s}));
    EXPECT_EQ(m_listener.settled.size(), 4);
    EXPECT_EQ(m_listener.ended, 1);
    EXPECT_FALSE(m_engine.isSending());
    // One second before the first message and one before the summary, nothing else.
    EXPECT_EQ(m_clock.nowMs(), 2000);
    EXPECT_EQ(m_listener.prompts.first(), u"Preparing to send:"_s);
    // The prompt says what is being sent, not a colon followed by nothing.
    EXPECT_TRUE(m_listener.prompts.contains(u"Sending 12 message(s) to 4 recipient(s)"_s));
}

TEST_F(MailSenderControllerTest, disabledItemsAreSkippedAndNotCounted)
{
    makeDocument(3, 2, 3);
    m_data.groups().at(1)->setEnabled(false);
    recipient(0, 1)->setEnabled(false);
    m_data.letters().at(1)->setEnabled(false);
    run();
    EXPECT_EQ(m_engine.counts().count, 3);
    EXPECT_EQ(m_engine.counts().messages, 2);
    EXPECT_EQ(m_transport.sent, (QStringList{u"G1/g1r1@x.test/L1"_s, u"G1/g1r1@x.test/L3"_s, u"G3/g3r1@x.test/L1"_s,
                                             u"G3/g3r1@x.test/L3"_s, u"G3/g3r2@x.test/L1"_s, u"G3/g3r2@x.test/L3"_s}));
    EXPECT_EQ(statusesOf(), u"SUUUSS"_s);
}

TEST_F(MailSenderControllerTest, continueAnewAllSentAndNoneSent)
{
    struct Case
    {
        const char* statuses;
        SendingListener::Operation answer;
        int asked;
        int messages;
        const char* after;
    };
    const Case cases[] = {
        {"SFUU", SendingListener::Continue, 1, 3, "SSSS"}, // only the three not sent
        {"SFUU", SendingListener::Anew, 1, 4, "SSSS"},
        {"SFUU", SendingListener::Cancel, 1, 0, "SFUU"},
        // All sent: the question is asked too; only Anew sends to everyone again.
        {"SSSS", SendingListener::Cancel, 1, 0, "SSSS"},
        {"SSSS", SendingListener::Continue, 1, 0, "SSSS"},
        {"SSSS", SendingListener::Anew, 1, 4, "SSSS"},
        {"FFUU", SendingListener::Cancel, 0, 4, "SSSS"}, // none sent: all without asking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statuses);
        makeDocument(2, 2, 1);
        for (int i = 0; i < 4; ++i)
            recipient(i / 2, i % 2)->setStatus(c.statuses[i]);
        m_transport.sent.clear();
        m_transport.announced.clear();
        m_listener.asked = 0;
        m_listener.allSent = false;
        m_listener.answer = c.answer;
        run();
        EXPECT_EQ(m_listener.asked, c.asked);
        EXPECT_EQ(m_listener.allSent, c.asked > 0 && QByteArray(c.statuses) == "SSSS");
        EXPECT_EQ(m_transport.sent.size(), c.messages);
        EXPECT_EQ(m_transport.announced, m_transport.sent.mid(1)); // sent recipients skipped alike
        EXPECT_EQ(statusesOf(), QString::fromLatin1(c.after));
        EXPECT_FALSE(m_engine.isSending());
    }
}

// The question waits: nothing goes out, however long, until the answer comes.
TEST_F(MailSenderControllerTest, theRunWaitsInItsQuestionUntilTheAnswerComes)
{
    makeDocument(1, 3, 1);
    recipient(0, 0)->setStatus(Recipient::StatusSent);
    m_listener.answerLater = true;
    m_engine.startSending(fast().pace());
    m_clock.advance(60'000);
    EXPECT_EQ(m_engine.phase(), MailSenderController::Phase::Asking);
    EXPECT_TRUE(m_transport.sent.isEmpty());
    m_engine.answerOperation(SendingListener::Continue);
    m_clock.runUntilIdle();
    EXPECT_EQ(m_transport.sent.size(), 2);
    EXPECT_EQ(statusesOf(), u"SSS"_s);
    EXPECT_EQ(m_listener.ended, 1);
}

TEST_F(MailSenderControllerTest, aResetBeforeTheRunIsUndoneUnlessARecipientSettled)
{
    // Anew (or a run of recipients all sent) resets before connecting. A run that ends before
    // its first recipient had all its letters sent nobody anew: every status is back. Once one
    // settled, the reset is for good and the listener heard it just before.
    using R = FakeTransport;
    struct Case
    {
        const char* name;
        const char* before;
        int letters;
        std::function<R::Reply(int)> reply;
        bool cancel; // Cancel while the first message is out
        const char* after;
        int messages;
    };
    const Case cases[] = {
        {"login refused", "SFUU", 1, [](int) { return R::Deny; }, false, "SFUU", 1},
        // Each message goes twice; the third recipient lost in a row shows the server down.
        {"connection lost", "SFUU", 1, [](int) { return R::Fail; }, false, "SFUU", 6},
        {"cancelled while connecting", "SFUU", 1, [](int) { return R::Hold; }, true, "SFUU", 1},
        {"first letter out, then the login refused", "SFUU", 2, [](int i) { return i == 0 ? R::Accept : R::Deny; },
         false, "SFUU", 2},
        {"all sent before", "SSSS", 1, [](int) { return R::Deny; }, false, "SSSS", 1},
        {"every letter disabled", "SFUU", 0, [](int) { return R::Accept; }, false, "SFUU", 0},
        {"the first recipient settled", "SFUU", 1, [](int i) { return i == 0 ? R::Accept : R::Deny; }, false, "SUUU",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeDocument(2, 2, std::max(1, c.letters));
        if (c.letters == 0)
            m_data.letters().first()->setEnabled(false);
        for (int i = 0; i < 4; ++i)
            recipient(i / 2, i % 2)->setStatus(c.before[i]);
        m_transport.sent.clear();
        m_listener = RecordingListener();
        m_listener.answer = SendingListener::Anew;
        m_transport.reply = [&c](int i, const Recipient&) { return c.reply(i); };
        m_engine.startSending(fast().pace());
        m_clock.runUntilIdle();
        if (c.cancel) {
            m_engine.cancelPressed();
            m_clock.runUntilIdle();
        }
        EXPECT_FALSE(m_engine.isSending());
        EXPECT_EQ(m_transport.sent.size(), c.messages);
        EXPECT_EQ(statusesOf(), QString::fromLatin1(c.after));
        const bool undone = QByteArray(c.after) == c.before;
        if (c.letters > 0) {
            ASSERT_TRUE(m_listener.result);
            EXPECT_EQ(m_listener.result->resetUndone, undone);
            // The summary counts the statuses as they are now.
            EXPECT_EQ(m_listener.result->counts.sent, int(QByteArray(c.after).count('S')));
        } else {
            EXPECT_EQ(m_listener.nothing, 1);
        }
        if (undone) {
            EXPECT_EQ(m_listener.resetHeardAfter, -1);
        } else {
            EXPECT_EQ(m_listener.resetHeardAfter, 0);
            ASSERT_EQ(m_listener.resetChanges.size(), 2);
            EXPECT_EQ(m_listener.resetChanges.at(1).groupIndex, 0);
            EXPECT_EQ(m_listener.resetChanges.at(1).recipientIndex, 1);
            EXPECT_EQ(m_listener.resetChanges.at(1).before, Recipient::StatusFailed);
        }
    }
}

TEST_F(MailSenderControllerTest, nothingToSend)
{
    makeDocument(1, 2, 1);
    m_data.letters().first()->setEnabled(false);
    run();
    EXPECT_EQ(m_listener.nothing, 1);
    EXPECT_TRUE(m_transport.sent.isEmpty());
    EXPECT_EQ(m_listener.ended, 1);
    EXPECT_FALSE(m_listener.result);
}

TEST_F(MailSenderControllerTest, throttlingPausesWithTheConnectionClosed)
{
    makeDocument(1, 2, 2);
    m_engine.startSending(SendingStartValues{double(SendingStartValues::SpeedMaximum), true, 1, 2, 1}.pace());
    EXPECT_EQ(m_engine.throttlingPause(), std::chrono::minutes(1));
    const qint64 elapsed = m_clock.runUntilIdle();
    ASSERT_EQ(m_transport.sent.size(), 4);
    // Two messages, a minute with the connection closed, two messages.
    EXPECT_EQ(m_transport.sentAt.at(1), m_transport.sentAt.at(0));
    EXPECT_EQ(m_transport.sentAt.at(2) - m_transport.sentAt.at(1), 60'000);
    EXPECT_EQ(m_transport.closedBefore.first(), 2);
    EXPECT_EQ(elapsed, 62'000);
    // Nothing is announced across the pause: it would be built a minute before it is sent.
    EXPECT_EQ(m_transport.announced, (QStringList{m_transport.sent.at(1), m_transport.sent.at(3)}));
    QStringList pause;
    for (const QString& s : m_listener.statuses)
        if (s.startsWith(u"Paused for throttling"))
            pause.append(s);
    ASSERT_EQ(pause.size(), 61);
    EXPECT_EQ(pause.first(), u"Paused for throttling [0%]"_s);
    EXPECT_EQ(pause.at(1), u"Paused for throttling [2%]"_s); // 1/60 rounds to 2
    EXPECT_EQ(pause.at(30), u"Paused for throttling [50%]"_s);
    EXPECT_EQ(pause.last(), u"Paused for throttling [100%]"_s);
}

TEST_F(MailSenderControllerTest, aCountOrPauseOfZeroSwitchesThrottlingOff)
{
    for (const SendingStartValues& v :
         {SendingStartValues{100, true, 2, 0, 5}, SendingStartValues{100, true, 2, 5, 0}}) {
        makeDocument(1, 3, 1);
        m_engine.startSending(v.pace());
        EXPECT_FALSE(m_engine.throttlingEnabled());
        EXPECT_EQ(m_engine.throttlingCount(), 1);
        EXPECT_EQ(m_engine.throttlingPause(), std::chrono::seconds(1));
        EXPECT_FALSE(v.pace().throttle);
        EXPECT_EQ(m_clock.runUntilIdle(), 2000);
    }
}

TEST_F(MailSenderControllerTest, theSpeedSetsTheDelayAfterEachOutcome)
{
    makeDocument(1, 3, 1);
    run({double(SendingStartValues::SpeedMaximum - 5), false, 0, 1, 1});
    EXPECT_EQ(m_engine.delay(), std::chrono::milliseconds(500));
    ASSERT_EQ(m_transport.sentAt.size(), 3);
    EXPECT_EQ(m_transport.sentAt.at(1) - m_transport.sentAt.at(0), 500);
    EXPECT_EQ(m_transport.sentAt.at(2) - m_transport.sentAt.at(1), 500);
    EXPECT_TRUE(m_transport.announced.isEmpty());
}

TEST_F(MailSenderControllerTest, thirtyThreeRefusalsInARowFailTheRun)
{
    makeDocument(1, 40, 1);
    m_transport.reply = [](int, const Recipient&) { return FakeTransport::Refuse; };
    run();
    EXPECT_EQ(m_transport.sent.size(), 33);
    ASSERT_TRUE(m_listener.result);
    EXPECT_TRUE(m_listener.result->failed);
    EXPECT_EQ(m_listener.result->title(), u"Sending failed"_s);
    EXPECT_EQ(m_listener.result->counts.failed, 33);
    EXPECT_EQ(m_listener.result->counts.unsent, 7);
    EXPECT_EQ(m_listener.result->index, 32); // the 33rd ends the run before it is counted
    EXPECT_EQ(m_listener.statuses.last(), u"Failed"_s);
    ASSERT_EQ(m_listener.result->failures.size(), 33);
    EXPECT_EQ(m_listener.result->failures.first().outcome.reply.code, 550);
}

TEST_F(MailSenderControllerTest, refusalsAreKeptAndTheRunGoesOn)
{
    makeDocument(1, 3, 1);
    m_transport.reply = [](int i, const Recipient&) { return i == 1 ? FakeTransport::Refuse : FakeTransport::Accept; };
    run();
    EXPECT_EQ(statusesOf(), u"SFS"_s);
    ASSERT_TRUE(m_listener.result);
    EXPECT_FALSE(m_listener.result->failed);
    ASSERT_EQ(m_listener.result->failures.size(), 1);
    EXPECT_EQ(m_listener.result->failures.first().address, u"g1r2@x.test"_s);
    EXPECT_TRUE(m_listener.result->failures.first().outcome.describe().contains(u"no such user"_s));
    EXPECT_EQ(m_listener.statuses.at(m_listener.statuses.size() - 3), u"Delivering message [3 of 3]"_s);
}

// Mail the server took ends a recipient's run of soft bounces; a refusal leaves the count.
TEST_F(MailSenderControllerTest, aDeliveryEndsTheSoftBounceCount)
{
    makeDocument(1, 2, 1);
    recipient(0, 0)->setSoftBounces(2);
    recipient(0, 1)->setSoftBounces(2);
    m_transport.reply = [](int i, const Recipient&) { return i == 1 ? FakeTransport::Refuse : FakeTransport::Accept; };
    run();
    EXPECT_EQ(statusesOf(), u"SF"_s);
    EXPECT_EQ(recipient(0, 0)->softBounces(), 0);
    EXPECT_EQ(recipient(0, 1)->softBounces(), 2);
}

TEST_F(MailSenderControllerTest, noneSentAndSomeFailedCountsAsFailed)
{
    makeDocument(1, 2, 1);
    m_transport.reply = [](int, const Recipient&) { return FakeTransport::Refuse; };
    run();
    ASSERT_TRUE(m_listener.result);
    EXPECT_TRUE(m_listener.result->failed);
    EXPECT_EQ(m_listener.result->index, 2);
}

TEST_F(MailSenderControllerTest, cancelDuringAMessageADelayAndAPause)
{
    enum When { DuringMessage, DuringDelay, DuringPause };
    for (When when : {DuringMessage, DuringDelay, DuringPause}) {
        SCOPED_TRACE(int(when));
        makeDocument(1, 4, 1);
        m_transport.sent.clear();
        m_listener.result.reset();
        m_transport.reply = [when](int i, const Recipient&) {
            return when == DuringMessage && i == 1 ? FakeTransport::Hold : FakeTransport::Accept;
        };
        const bool throttle = when == DuringPause;
        const double speed = when == DuringDelay ? 50 : 100;
        m_engine.startSending(SendingStartValues{speed, throttle, 0, 2, 30}.pace());
        m_clock.advance(when == DuringMessage ? 1000 : when == DuringDelay ? 6000 : 10'000);
        ASSERT_EQ(m_transport.sent.size(), 2);
        m_engine.cancelPressed();
        m_clock.runUntilIdle();
        EXPECT_EQ(m_transport.sent.size(), 2); // the pending timer did nothing more
        EXPECT_EQ(statusesOf(), when == DuringMessage ? u"SUUU"_s : u"SSUU"_s);
        ASSERT_TRUE(m_listener.result);
        EXPECT_EQ(m_listener.result->title(), u"Sending aborted by user"_s);
        EXPECT_EQ(m_listener.statuses.last(), u"Aborted"_s);
        EXPECT_EQ(m_listener.prompts.at(m_listener.prompts.indexOf(u"Aborting sending:"_s)), u"Aborting sending:"_s);
        EXPECT_GE(m_transport.closeCount, 1);
        EXPECT_FALSE(m_engine.isSending());
    }
}

TEST_F(MailSenderControllerTest, aStopBetweenARecipientsLettersLeavesItToBeContinued)
{
    // Marked sent after its first letter, the recipient would be skipped by Continue and never
    // get the rest; it keeps its status from before the run instead.
    makeDocument(1, 2, 3);
    m_transport.reply = [](int i, const Recipient&) { return i == 4 ? FakeTransport::Hold : FakeTransport::Accept; };
    m_engine.startSending(fast().pace());
    m_clock.advance(1000);
    ASSERT_EQ(m_transport.sent.size(), 5);
    EXPECT_EQ(recipient(0, 1)->status(), Recipient::StatusSent);
    m_engine.cancelPressed();
    m_clock.runUntilIdle();
    EXPECT_EQ(statusesOf(), u"SU"_s);
    EXPECT_EQ(m_listener.settled, (QStringList{u"g1r1@x.test:S"_s}));

    m_transport.sent.clear();
    m_transport.reply = [](int, const Recipient&) { return FakeTransport::Accept; };
    m_listener.answer = SendingListener::Continue;
    run();
    EXPECT_EQ(m_transport.sent, (QStringList{u"G1/g1r2@x.test/L1"_s, u"G1/g1r2@x.test/L2"_s, u"G1/g1r2@x.test/L3"_s}));
}

TEST_F(MailSenderControllerTest, theStatusTextChangesWhenTheBarMovesOrOnceASecond)
{
    makeDocument(1, 500, 1);
    // Each answer takes 100 ms: 500 messages in 50 seconds, the bar moving every fifth.
    m_transport.reply = [](int, const Recipient&) { return FakeTransport::Hold; };
    m_engine.startSending(fast().pace());
    m_clock.advance(1000);
    for (int i = 0; i < 500 && m_engine.isSending(); ++i) {
        m_clock.advance(100);
        m_transport.answerHeld(FakeTransport::Accept);
    }
    m_clock.runUntilIdle();
    QList<qint64> times;
    QList<int> bars;
    for (qsizetype i = 0; i < m_listener.statuses.size(); ++i) {
        if (m_listener.statuses.at(i).startsWith(u"Delivering message")) {
            times.append(m_listener.statusTimes.at(i));
            bars.append(m_listener.barAtStatus.at(i));
        }
    }
    // Never more often than the bar moves (100 times) and once a second between (50 seconds),
    // so that a long run does not flood a log or a screen reader.
    ASSERT_GE(times.size(), 100);
    EXPECT_LE(times.size(), 151);
    for (qsizetype i = 1; i + 1 < times.size(); ++i) // the last one is the final "500 of 500"
        EXPECT_TRUE(times.at(i) - times.at(i - 1) > 1000 || bars.at(i) != bars.at(i - 1)) << i;
    EXPECT_TRUE(m_listener.statuses.contains(u"Delivering message [500 of 500]"_s));
}

TEST_F(MailSenderControllerTest, outcomesAreAnnouncedFirstAndThenEveryTwelfth)
{
    makeDocument(1, 30, 1);
    int announced = 0;
    QObject::connect(&m_data, &DataProvider::recipientReplaced, [&] { ++announced; });
    run();
    // Outcomes 1, 13 and 25.
    EXPECT_EQ(announced, 3);
}

TEST_F(MailSenderControllerTest, resetMarksTheDocumentModifiedOnlyWhenAStatusChanged)
{
    makeDocument(1, 3, 1);
    m_engine.resetSendingAttributes();
    m_clock.runUntilIdle();
    EXPECT_FALSE(m_data.fileIsModified());
    EXPECT_EQ(m_listener.ended, 1);
    EXPECT_EQ(m_listener.statuses, (QStringList{u"Working ..."_s, u"Done"_s}));

    recipient(0, 2)->setStatus(Recipient::StatusFailed);
    recipient(0, 0)->setStatus(Recipient::StatusSent);
    m_engine.resetSendingAttributes();
    m_clock.runUntilIdle();
    EXPECT_TRUE(m_data.fileIsModified());
    EXPECT_EQ(statusesOf(), u"UUU"_s);
    EXPECT_TRUE(m_listener.prompts.contains(u"Resetting attributes:"_s));
}

namespace {

// Replies by message index from a pattern of 'A' (accept), 'R' (refuse), 'L' (refused before
// the server, without a reply) and 'F' (fail the connection); messages past its end are accepted.
std::function<FakeTransport::Reply(int, const Recipient&)> replies(const QString& pattern)
{
    return [pattern](int i, const Recipient&) {
        const QChar c = i < pattern.size() ? pattern.at(i) : u'A';
        return c == u'R'   ? FakeTransport::Refuse
               : c == u'L' ? FakeTransport::Local
               : c == u'F' ? FakeTransport::Fail
                           : FakeTransport::Accept;
    };
}

} // namespace

TEST_F(MailSenderControllerTest, onlyRefusalsInARowFailTheRun)
{
    const QString streak(MailSenderController::MaxConsecutiveErrors, u'R');
    const struct
    {
        const char* name;
        int recipients;
        int letters;
        QString pattern;
        int messages; // handed to the transport
        bool failed;
        int index; // outcomes counted
    } cases[] = {
        // An accepted message between two streaks of 32 starts the count again.
        {"streak, accepted, streak", 70, 1, streak + u'A' + streak, 70, false, 70},
        // The 33rd refusal in a row after an acceptance ends the run.
        {"streak, accepted, longer streak", 70, 1, streak + u'A' + streak + u'R', 66, true, 65},
        // The streak counts messages, not recipients: 17 recipients with two letters each.
        {"streak across letters", 20, 2, QString(40, u'R'), 33, true, 32},
        // Messages refused before they reached the server (a personal attachment missing) say
        // nothing about it: they neither count nor break a streak of the server's refusals.
        {"local refusals", 70, 1, QString(60, u'L'), 70, false, 70},
        {"local refusals inside a streak", 70, 1, streak + QString(10, u'L') + u'R', 43, true, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeDocument(1, c.recipients, c.letters);
        m_transport.sent.clear();
        m_listener.result.reset();
        m_transport.reply = replies(c.pattern);
        run();
        EXPECT_EQ(m_transport.sent.size(), c.messages);
        ASSERT_TRUE(m_listener.result);
        EXPECT_EQ(m_listener.result->failed, c.failed);
        EXPECT_EQ(m_listener.result->index, c.index);
        // What the run did adds up: every message handed over was delivered or refused (the one
        // that ended a streak too), the rest were not tried.
        EXPECT_EQ(m_listener.result->delivered + m_listener.result->refused, c.messages);
        EXPECT_EQ(m_listener.result->notTried(), c.recipients * c.letters - c.messages);
        EXPECT_EQ(m_listener.statuses.last(), c.failed ? u"Failed"_s : u"Finished"_s);
    }
}

TEST_F(MailSenderControllerTest, aMessageTheConnectionFailsOnGoesOnceMoreThenFailsItsRecipient)
{
    // 'F' fails the connection (a drop, a 421). The message goes again over a new connection
    // after a wait; failing again it fails its recipient with the reason and the run goes on.
    // Only messages lost in a row, with nothing the server answered between, end the run: then
    // the server is down and the lost recipients get their status back for Continue.
    const struct
    {
        const char* name;
        const char* before;
        const char* pattern;
        const char* after;
        int messages;
        bool failed;
    } cases[] = {
        {"fails once, goes again", "UUU", "AF", "SSS", 4, false},
        {"fails twice, its recipient fails", "UUU", "AFF", "SFS", 4, false},
        {"lost up to the limit in a row", "UUUU", "FFFF", "FFSS", 6, false},
        {"a delivery between lost messages", "UUUUUU", "FFAFFAFF", "FSFSFS", 9, false},
        {"a refusal between lost messages", "UUUUU", "FFRFFFF", "FFFFS", 8, false},
        {"server down", "UFUU", "FFFFFF", "UFUU", 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = int(qstrlen(c.before));
        makeDocument(1, count, 1);
        for (int i = 0; i < count; ++i)
            recipient(0, i)->setStatus(c.before[i]);
        m_transport.sent.clear();
        m_transport.sentAt.clear();
        m_listener.result.reset();
        m_transport.reply = replies(QString::fromLatin1(c.pattern));
        run();
        EXPECT_EQ(statusesOf(), QString::fromLatin1(c.after));
        EXPECT_EQ(m_transport.sent.size(), c.messages);
        ASSERT_TRUE(m_listener.result);
        EXPECT_EQ(m_listener.result->failed, c.failed);
        EXPECT_EQ(m_listener.result->connectionFailed, c.failed);
        EXPECT_EQ(m_listener.statuses.last(), c.failed ? u"Failed"_s : u"Finished"_s);
        // Messages lost to a server that is down do not count as sent either.
        EXPECT_EQ(m_listener.result->index, c.failed ? 0 : count);
        // Each message that failed goes again only after the wait, over a new connection.
        for (int i = 1; i < qMin(int(qstrlen(c.pattern)), int(m_transport.sentAt.size())); ++i)
            if (c.pattern[i - 1] == 'F')
                EXPECT_GE(m_transport.sentAt.at(i) - m_transport.sentAt.at(i - 1),
                          MailSenderController::ConnectionRetryDelay.count());
        // A recipient failed for a lost message is in the summary with the connection's reason.
        int listed = 0;
        for (int i = 0; i < count; ++i)
            listed += c.after[i] == 'F' ? 1 : 0;
        ASSERT_EQ(m_listener.result->failures.size(), c.failed ? 1 : listed);
        if (listed > 0)
            EXPECT_EQ(m_listener.result->failures.first().outcome.reply.code, 550);
    }
}

TEST_F(MailSenderControllerTest, mixedOutcomesSettleEachRecipientInOrderWithItsOwnStatus)
{
    // Two letters each; a recipient's status is the outcome of its last letter, and a refusal
    // changes neither the order nor the letters the next recipients get.
    makeDocument(2, 3, 2);
    recipient(1, 1)->setEnabled(false);
    //                         g1r1 g1r2 g1r3 g2r1 g2r3
    m_transport.reply = replies(u"AA"
                                u"RA"
                                u"AR"
                                u"RR"
                                u"RA"_s);
    run();
    QStringList expected;
    for (const char* who : {"G1/g1r1", "G1/g1r2", "G1/g1r3", "G2/g2r1", "G2/g2r3"})
        for (int l = 1; l <= 2; ++l)
            expected.append(u"%1@x.test/L%2"_s.arg(QString::fromLatin1(who)).arg(l));
    EXPECT_EQ(m_transport.sent, expected);
    EXPECT_EQ(m_listener.settled, (QStringList{u"g1r1@x.test:S"_s, u"g1r2@x.test:S"_s, u"g1r3@x.test:F"_s,
                                               u"g2r1@x.test:F"_s, u"g2r3@x.test:S"_s}));
    EXPECT_EQ(m_listener.settledAt, (QStringList{u"0/0"_s, u"0/1"_s, u"0/2"_s, u"1/0"_s, u"1/2"_s}));
    EXPECT_EQ(statusesOf(), u"SSFFUS"_s);
    ASSERT_TRUE(m_listener.result);
    EXPECT_FALSE(m_listener.result->failed);
    EXPECT_EQ(m_listener.result->index, 10);
    EXPECT_EQ(m_listener.result->counts.sent, 3);
    EXPECT_EQ(m_listener.result->counts.failed, 2);
    // Only the recipients left failed are listed, in document order; g1r2's first refusal is
    // forgotten once its last letter went through.
    QStringList failures;
    for (const SendingRunResult::Failure& f : m_listener.result->failures)
        failures.append(f.address);
    EXPECT_EQ(failures, (QStringList{u"g1r3@x.test"_s, u"g2r1@x.test"_s}));
    EXPECT_EQ(m_listener.statuses.at(m_listener.statuses.size() - 3), u"Delivering message [10 of 10]"_s);
}

TEST_F(MailSenderControllerTest, continueAfterAMixedRunSendsEveryLetterToTheOthersOnly)
{
    makeDocument(1, 4, 2);
    m_transport.reply = replies(u"AARRAAAR"_s);
    run();
    ASSERT_EQ(statusesOf(), u"SFSF"_s);

    m_transport.sent.clear();
    m_listener.settled.clear();
    m_listener.settledAt.clear();
    m_listener.asked = 0;
    m_listener.answer = SendingListener::Continue;
    m_transport.reply = replies(QString());
    run();
    EXPECT_EQ(m_listener.asked, 1);
    EXPECT_EQ(m_transport.sent, (QStringList{u"G1/g1r2@x.test/L1"_s, u"G1/g1r2@x.test/L2"_s, u"G1/g1r4@x.test/L1"_s,
                                             u"G1/g1r4@x.test/L2"_s}));
    EXPECT_EQ(m_listener.settledAt, (QStringList{u"0/1"_s, u"0/3"_s}));
    EXPECT_EQ(statusesOf(), u"SSSS"_s);
    ASSERT_TRUE(m_listener.result);
    EXPECT_EQ(m_listener.result->index, 4);
    EXPECT_EQ(m_listener.result->counts.sent, 4);
}

TEST_F(MailSenderControllerTest, throttlingCountsMessagesWhateverTheirOutcome)
{
    const struct
    {
        int recipients;
        int letters;
        int count;
        QString pattern;
        QList<int> closedBefore; // the last one is the end of the run
    } cases[] = {
        {5, 1, 2, u"ARRAA"_s, {2, 4, 5}},
        {3, 2, 4, u"RARAAR"_s, {4, 6}},
        {3, 2, 1, u"RRRRRR"_s, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        makeDocument(1, c.recipients, c.letters);
        m_transport.sent.clear();
        m_transport.sentAt.clear();
        m_transport.closedBefore.clear();
        m_transport.reply = replies(c.pattern);
        m_engine.startSending(SendingStartValues{double(SendingStartValues::SpeedMaximum), true, 0, c.count, 3}.pace());
        m_clock.runUntilIdle();
        EXPECT_EQ(m_transport.sent.size(), c.recipients * c.letters);
        EXPECT_EQ(m_transport.closedBefore, c.closedBefore);
        // Three seconds with the connection closed before each message after a pause.
        for (int before : c.closedBefore)
            if (before < m_transport.sentAt.size())
                EXPECT_EQ(m_transport.sentAt.at(before) - m_transport.sentAt.at(before - 1), 3000);
    }
}

TEST_F(MailSenderControllerTest, aRunWaitsUntilAResetIsOver)
{
    // The reset's window closes a second after it is done; a run started in that second would
    // be ended by it halfway.
    makeDocument(1, 2, 1);
    m_engine.resetSendingAttributes();
    EXPECT_EQ(m_engine.phase(), MailSenderController::Phase::Resetting);
    m_engine.startSending(fast().pace());
    EXPECT_EQ(m_engine.phase(), MailSenderController::Phase::Resetting);
    m_clock.runUntilIdle();
    EXPECT_EQ(m_engine.phase(), MailSenderController::Phase::Idle);
    EXPECT_TRUE(m_transport.sent.isEmpty());
    EXPECT_EQ(m_listener.ended, 1);

    m_engine.startSending(fast().pace());
    EXPECT_EQ(m_engine.phase(), MailSenderController::Phase::Waiting);
    m_clock.runUntilIdle();
    EXPECT_EQ(statusesOf(), u"SS"_s);
    EXPECT_EQ(m_listener.ended, 2);
}
