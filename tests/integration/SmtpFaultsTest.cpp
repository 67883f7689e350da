// SMTP delivery against our fault server: the outcomes that real servers give only by accident.
#include "FaultSmtpServer.h"
#include "SenderRecorder.h"

#include "compose/OutgoingMessageBuilder.h"
#include "net/CertificatePins.h"
#include "net/SmtpClient.h"
#include "net/SmtpSession.h"
#include "net/SmtpSettings.h"
#include "net/TlsPolicy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SmtpFaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.host = u"127.0.0.1"_s;
        m_settings.port = m_server.listen();
        m_settings.authType = u"NONE"_s;
        m_settings.tlsType = 0;
        m_settings.reconnect = true;
        m_settings.user = u"user"_s;
        m_settings.password = u"secret"_s;
    }

    void deliver(SmtpSession& sender, const QString& to = u"someone@example.test"_s)
    {
        sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {to}, "Subject: hello\r\n\r\nbody\r\n"});
    }

    FaultSmtpServer m_server;
    SmtpSettings m_settings;
    SenderRecorder m_recorder;
};

} // namespace

TEST_F(SmtpFaultsTest, refusedRecipientIsNotDeliveredAndTheNextMessageIs)
{
    m_server.script().refusedRecipients = {u"nobody@example.test"_s};
    for (bool pipelining : {false, true}) {
        if (pipelining)
            m_server.script().extensions.append(u"PIPELINING"_s);
        for (bool reconnect : {true, false}) {
            SCOPED_TRACE(pipelining ? "pipelining" : "one command at a time");
            m_settings.reconnect = reconnect;
            m_recorder.events.clear();
            SmtpSession sender(&m_recorder, &m_settings);
            deliver(sender, u"nobody@example.test"_s);
            ASSERT_TRUE(m_recorder.waitForEvents(1));
            EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Refused);
            EXPECT_EQ(m_recorder.events[0].detail.reply.code, 550);
            EXPECT_TRUE(m_recorder.events[0].detail.reason.contains(u"nobody@example.test"_s));

            deliver(sender);
            ASSERT_TRUE(m_recorder.waitForEvents(2));
            EXPECT_EQ(m_recorder.events[1].kind, SenderRecorder::Event::Delivered);
        }
    }
    // One command at a time and without reconnection, the second message went over the same
    // connection after RSET. Pipelined, this server still answered DATA with 354 after refusing
    // the only recipient: the client closed that connection rather than send the content, and
    // the next message connected anew.
    EXPECT_EQ(m_server.connectionCount(), 3 + 4);
    EXPECT_EQ(m_server.commandCount(u"RSET"_s), 1);
    EXPECT_EQ(m_server.messages().size(), 4);
}

TEST_F(SmtpFaultsTest, pipeliningServerGetsEachTransactionInOneWrite)
{
    m_server.script().extensions.append(u"PIPELINING"_s);
    m_settings.reconnect = false;
    SmtpSession sender(&m_recorder, &m_settings);
    for (int n = 1; n <= 2; ++n) {
        deliver(sender);
        ASSERT_TRUE(m_recorder.waitForEvents(n));
        EXPECT_EQ(m_recorder.events.last().kind, SenderRecorder::Event::Delivered);
    }
    const QStringList commands = m_server.commands();
    const QList<int> reads = m_server.commandReads();
    const qsizetype rset = commands.indexOf(u"RSET"_s);
    ASSERT_GT(rset, 0);
    ASSERT_EQ(commands.size(), rset + 4) << commands.join(u" | "_s).toStdString();
    EXPECT_TRUE(commands[rset - 3].startsWith(u"MAIL FROM:<sender@example.org> SIZE="_s));
    EXPECT_EQ(reads[rset - 3], reads[rset - 1]) << "MAIL, RCPT and DATA of the first message";
    EXPECT_EQ(commands.mid(rset, 4).join(u' ').left(15), u"RSET MAIL FROM:"_s);
    EXPECT_EQ(commands.last(), u"DATA"_s);
    EXPECT_EQ(reads[rset], reads[rset + 3]) << "RSET, MAIL, RCPT and DATA of the second message";
    ASSERT_EQ(m_server.messages().size(), 2);
    EXPECT_EQ(m_server.messages()[1], "Subject: hello\r\n\r\nbody\r\n.\r\n");
}

TEST_F(SmtpFaultsTest, dropDuringDataFailsOnce)
{
    m_server.script().dropInData = true;
    SmtpSession sender(&m_recorder, &m_settings);
    deliver(sender);
    ASSERT_TRUE(m_recorder.waitForEvents(1));
    SenderRecorder::settle(300);
    ASSERT_EQ(m_recorder.events.size(), 1);
    EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Failed);
    EXPECT_EQ(m_recorder.events[0].detail.reply.code, 354); // the last thing the server said
    EXPECT_TRUE(sender.hasFailed());
}

TEST_F(SmtpFaultsTest, silentServerTimesOut)
{
    m_server.script().silent = true;
    SmtpSession sender(&m_recorder, &m_settings);
    sender.setClientTimeout(300);
    deliver(sender);
    ASSERT_TRUE(m_recorder.waitForEvents(1, 5'000));
    SenderRecorder::settle(400);
    ASSERT_EQ(m_recorder.events.size(), 1);
    EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Failed);
    EXPECT_TRUE(m_recorder.events[0].detail.reason.contains(u"No answer"_s))
        << m_recorder.events[0].detail.reason.toStdString();
}

TEST_F(SmtpFaultsTest, refusedStartTlsIsNotDeliveredAndTheNextMessageTriesAgain)
{
    m_settings.tlsType = SmtpSettings::TlsStartTls;
    m_settings.authType = u"PLAIN"_s;
    for (bool reconnect : {true, false}) {
        m_settings.reconnect = reconnect;
        m_recorder.events.clear();
        const int before = m_server.commandCount(u"STARTTLS"_s);
        SmtpSession sender(&m_recorder, &m_settings);
        deliver(sender);
        ASSERT_TRUE(m_recorder.waitForEvents(1));
        EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Refused);
        EXPECT_EQ(m_recorder.events[0].detail.reply.code, 454);
        deliver(sender);
        ASSERT_TRUE(m_recorder.waitForEvents(2));
        EXPECT_EQ(m_recorder.events[1].kind, SenderRecorder::Event::Refused);
        EXPECT_EQ(m_server.commandCount(u"STARTTLS"_s) - before, 2);
    }
    // Nothing ever went out in the clear: no AUTH, no MAIL.
    EXPECT_EQ(m_server.commandCount(u"AUTH"_s), 0);
    EXPECT_EQ(m_server.commandCount(u"MAIL"_s), 0);
}

TEST_F(SmtpFaultsTest, refusedAuthFailsWithTheReply)
{
    m_server.script().refuseAuth = true;
    m_settings.plaintextAuthHosts = {u"127.0.0.1"_s};
    for (const QString& mechanism : {u"PLAIN"_s, u"LOGIN"_s}) {
        m_settings.authType = mechanism;
        m_recorder.events.clear();
        SmtpSession sender(&m_recorder, &m_settings);
        deliver(sender);
        ASSERT_TRUE(m_recorder.waitForEvents(1));
        SenderRecorder::settle(100);
        ASSERT_EQ(m_recorder.events.size(), 1);
        EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Failed);
        EXPECT_EQ(m_recorder.events[0].detail.reply.code, 535);
    }
}

TEST_F(SmtpFaultsTest, passwordGoesUnencryptedOnlyWhereTheUserConfirmedIt)
{
    const struct
    {
        const char* mechanism;
        bool confirmed;
        bool sent;
    } cases[] = {{"PLAIN", false, false},
                 {"LOGIN", false, false},
                 {"CRAM-MD5", false, true},
                 {"PLAIN", true, true},
                 {"LOGIN", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mechanism) + (c.confirmed ? " confirmed" : " not confirmed"));
        m_settings.authType = QString::fromLatin1(c.mechanism);
        m_settings.plaintextAuthHosts = c.confirmed ? QStringList{u"127.0.0.1"_s} : QStringList();
        m_recorder.events.clear();
        const QString auth = u"AUTH "_s + m_settings.authType;
        const int before = m_server.commandCount(auth);
        SmtpSession sender(&m_recorder, &m_settings);
        deliver(sender);
        ASSERT_TRUE(m_recorder.waitForEvents(1));
        if (c.sent) {
            EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Delivered);
            EXPECT_EQ(m_server.commandCount(auth), before + 1);
        } else {
            EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Failed);
            EXPECT_TRUE(m_recorder.events[0].detail.reason.contains(u"unencrypted"_s))
                << m_recorder.events[0].detail.reason.toStdString();
            EXPECT_EQ(m_server.commandCount(auth), before);
        }
    }
    EXPECT_EQ(m_server.commandCount(u"MAIL"_s), 3);
}

TEST_F(SmtpFaultsTest, linesInjectedAfterTheStartTlsReadyAreDiscarded)
{
    if (!m_server.enableTls())
        GTEST_SKIP() << "No openssl command to make the fault server's certificate.";
    // A capability forged in the clear after the 220, as someone on the way could add it: read as
    // part of the encrypted session it would make the client pipeline.
    m_server.script().afterStartTlsReady = "250-fault.test\r\n250-PIPELINING\r\n";
    m_settings.tlsType = SmtpSettings::TlsStartTls;
    m_settings.authType = u"PLAIN"_s;
    m_settings.trustedFingerprints.insert(CertificatePins::serverKey(m_settings.host, m_settings.port),
                                          QString::fromLatin1(TlsPolicy::fingerprintOf(m_server.certificate())));
    QStringList transcript; // outlives the sender, which still logs its QUIT when destroyed
    SmtpSession sender(&m_recorder, &m_settings);
    sender.setTranscript([&transcript](const QString& line) { transcript.append(line); });
    deliver(sender);
    ASSERT_TRUE(m_recorder.waitForEvents(1));
    ASSERT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Delivered)
        << m_recorder.events[0].detail.describe().toStdString() << "\n"
        << transcript.join(u'\n').toStdString();

    // One command at a time after the handshake: MAIL FROM and DATA arrived in reads of their own.
    const QStringList commands = m_server.commands();
    const qsizetype mail = commands.indexOf(u"MAIL FROM:<sender@example.org> SIZE=24"_s);
    const qsizetype data = commands.indexOf(u"DATA"_s);
    ASSERT_GE(mail, 0) << commands.join(u'\n').toStdString();
    ASSERT_GT(data, mail);
    EXPECT_NE(m_server.commandReads().at(mail), m_server.commandReads().at(data));
    EXPECT_FALSE(transcript.contains(u"S: 250-PIPELINING"_s));
    EXPECT_TRUE(transcript.contains(u"-- 32 bytes received in the clear after the server agreed to STARTTLS were "
                                    u"discarded"_s))
        << transcript.join(u'\n').toStdString();
}

TEST_F(SmtpFaultsTest, ownCloseDuringAMessageReportsNothing)
{
    m_server.script().silent = true;
    SmtpSession sender(&m_recorder, &m_settings);
    sender.setClientTimeout(200);
    deliver(sender);
    SenderRecorder::settle(50);
    sender.closeConnection();
    SenderRecorder::settle(500);
    EXPECT_TRUE(m_recorder.events.isEmpty());
}

TEST_F(SmtpFaultsTest, reconnectingForEachMessageReportsNoStaleFailure)
{
    // Each hand-over closes the last connection; its cancellation must not count against the
    // new message.
    SmtpSession sender(&m_recorder, &m_settings);
    for (int i = 0; i < 5; ++i) {
        deliver(sender);
        ASSERT_TRUE(m_recorder.waitForEvents(i + 1));
    }
    SenderRecorder::settle(200);
    ASSERT_EQ(m_recorder.events.size(), 5);
    for (const auto& event : m_recorder.events)
        EXPECT_EQ(event.kind, SenderRecorder::Event::Delivered);
    EXPECT_EQ(m_server.connectionCount(), 5);
    EXPECT_GE(m_server.commandCount(u"QUIT"_s), 4);
}

TEST_F(SmtpFaultsTest, refusedEhloFallsBackToHelo)
{
    m_server.script().refuseEhlo = true;
    SmtpSession sender(&m_recorder, &m_settings);
    deliver(sender);
    ASSERT_TRUE(m_recorder.waitForEvents(1));
    EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Delivered);
    EXPECT_EQ(m_server.commandCount(u"HELO "_s), 1);
    // Without EHLO nothing was announced, so no SIZE parameter.
    EXPECT_EQ(m_server.commandCount(u"MAIL FROM:<sender@example.org>"_s), 1);
    EXPECT_FALSE(m_server.commands().join(u'\n').contains(u"SIZE="_s));
}

TEST_F(SmtpFaultsTest, sessionEndingRepliesFailTheConnection)
{
    struct Case
    {
        const char* name;
        std::function<void(FaultSmtpServer::Script&)> setUp;
        int code;
    };
    const Case cases[] = {
        {"greeting 554", [](FaultSmtpServer::Script& s) { s.greetingCode = 554; }, 554},
        {"421 at MAIL", [](FaultSmtpServer::Script& s) { s.terminateAtMail = true; }, 421},
    };
    for (const Case& c : cases) {
        FaultSmtpServer server;
        c.setUp(server.script());
        SmtpSettings settings = m_settings;
        settings.port = server.listen();
        SenderRecorder recorder;
        SmtpSession sender(&recorder, &settings);
        sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {u"a@example.test"_s}, "x\r\n"});
        ASSERT_TRUE(recorder.waitForEvents(1)) << c.name;
        SenderRecorder::settle(200);
        ASSERT_EQ(recorder.events.size(), 1) << c.name;
        EXPECT_EQ(recorder.events[0].kind, SenderRecorder::Event::Failed) << c.name;
        EXPECT_EQ(recorder.events[0].detail.reply.code, c.code) << c.name;
    }
}

TEST_F(SmtpFaultsTest, messageGoesDotStuffedWithSizeAndInOnePiece)
{
    SmtpSession sender(&m_recorder, &m_settings);
    const QByteArray data = "Subject: dots\n\n.leading\n..two\n.\nlast line without end";
    sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {u"a@example.test"_s}, data});
    ASSERT_TRUE(m_recorder.waitForEvents(1));
    ASSERT_EQ(m_server.messages().size(), 1);
    EXPECT_EQ(m_server.messages()[0],
              "Subject: dots\r\n\r\n..leading\r\n...two\r\n..\r\nlast line without end\r\n.\r\n");
    EXPECT_EQ(m_server.commandCount(u"MAIL FROM:<sender@example.org> SIZE="_s), 1);
    // The data and its final "." went out together: a "." written on its own would wait for a
    // delayed acknowledgement before the server saw it.
    EXPECT_EQ(m_server.dataReads(), QList<int>{1});
    EXPECT_EQ(m_server.commandCount(u"EHLO "_s), 1);
}

TEST_F(SmtpFaultsTest, addressesThatWouldInjectCommandsAreRefusedLocally)
{
    SmtpSession sender(&m_recorder, &m_settings);
    sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {u"a@example.test>\r\nRCPT TO:<b@example.test"_s}, "x\r\n"});
    ASSERT_TRUE(m_recorder.waitForEvents(1));
    EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Refused);
    EXPECT_EQ(m_server.commandCount(u"RCPT"_s), 0);
}

TEST_F(SmtpFaultsTest, unusableAddressesAreRefusedAsTheyStandWithoutAConnection)
{
    SmtpSession sender(&m_recorder, &m_settings);
    const OutgoingMessageBuilder builder({});
    const GroupPtr group = Group::create();
    group->setName(u"G"_s);
    group->setFromAddress(u"sender@example.org"_s);
    const RecipientPtr recipient = Recipient::create();
    recipient->setAddress(u"jo hn@example.test"_s);
    const LetterPtr letter = Letter::create();
    letter->setType(Letter::TypePlainText);

    sender.deliverTo(builder, *group, *recipient, *letter);
    ASSERT_TRUE(m_recorder.waitForEvents(1));
    EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Refused);
    EXPECT_TRUE(m_recorder.events[0].detail.reason.contains(u"“jo hn@example.test” holds a space"_s))
        << m_recorder.events[0].detail.reason.toStdString();

    recipient->setAddress(u"john@example.test"_s);
    group->setFromAddress(QString());
    sender.deliverTo(builder, *group, *recipient, *letter);
    ASSERT_TRUE(m_recorder.waitForEvents(2));
    EXPECT_EQ(m_recorder.events[1].kind, SenderRecorder::Event::Refused);
    EXPECT_EQ(m_recorder.events[1].detail.reason, u"The group “G” has no sender address"_s);
    EXPECT_EQ(m_server.connectionCount(), 0);

    group->setFromAddress(u"sender@example.org"_s);
    sender.deliverTo(builder, *group, *recipient, *letter);
    ASSERT_TRUE(m_recorder.waitForEvents(3));
    EXPECT_EQ(m_recorder.events[2].kind, SenderRecorder::Event::Delivered);
    EXPECT_EQ(m_server.commandCount(u"RCPT TO:<john@example.test>"_s), 1);
    EXPECT_EQ(m_server.commandCount(u"RCPT"_s), 1);
}

namespace {

// Hands the next message over from inside the outcome callback, as the sending engine does
// when there is no delay between messages.
class ChainingRecorder : public SenderRecorder
{
public:
    void messageDelivered(const QString& status, const SmtpOutcome& detail) override
    {
        SenderRecorder::messageDelivered(status, detail);
        if (sender && events.size() < total)
            sender->deliver(SmtpEnvelope{u"sender@example.org"_s, {u"a@example.test"_s}, "x\r\n"});
    }

    SmtpSession* sender = nullptr;
    int total = 0;
};

} // namespace

TEST_F(SmtpFaultsTest, nextMessageHandedOverFromTheOutcomeCallback)
{
    for (bool reconnect : {true, false}) {
        m_settings.reconnect = reconnect;
        ChainingRecorder recorder;
        SmtpSession sender(&recorder, &m_settings);
        recorder.sender = &sender;
        recorder.total = 4;
        sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {u"a@example.test"_s}, "x\r\n"});
        ASSERT_TRUE(recorder.waitForEvents(4));
        SenderRecorder::settle(100);
        ASSERT_EQ(recorder.events.size(), 4);
        for (const auto& event : recorder.events)
            EXPECT_EQ(event.kind, SenderRecorder::Event::Delivered) << event.detail.describe().toStdString();
    }
    EXPECT_EQ(m_server.messages().size(), 8);
    EXPECT_EQ(m_server.connectionCount(), 4 + 1);
}

TEST_F(SmtpFaultsTest, idleConnectionClosedByTheServerBetweenMessagesFailsNothing)
{
    m_server.script().closeAfterMessage = true;
    m_settings.reconnect = false;
    SmtpSession sender(&m_recorder, &m_settings);
    deliver(sender);
    ASSERT_TRUE(m_recorder.waitForEvents(1));
    SenderRecorder::settle(300); // the server hangs up while we wait for the next message
    EXPECT_EQ(m_recorder.events.size(), 1);
    deliver(sender);
    ASSERT_TRUE(m_recorder.waitForEvents(2));
    EXPECT_EQ(m_recorder.events[0].kind, SenderRecorder::Event::Delivered);
    EXPECT_EQ(m_recorder.events[1].kind, SenderRecorder::Event::Delivered);
    EXPECT_EQ(m_server.connectionCount(), 2);
}
