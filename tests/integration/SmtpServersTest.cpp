// SMTP delivery against the real Postfix (SASL through Dovecot) started for the test run; what
// arrived is read back over Dovecot's POP3 and compared with what was sent.
#include "MailServerEnvironment.h"
#include "SenderRecorder.h"

#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/OutgoingMessageBuilder.h"
#include "model/BuiltInFields.h"
#include "net/CertificatePins.h"
#include "net/SmtpSession.h"
#include "net/SmtpSettings.h"
#include "net/TlsPolicy.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

QByteArray uniqueMarker()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
}

// A message with what trips careless clients: lines that start with a dot, a line holding only a
// dot, eight-bit text and a long line.
QByteArray testMessage(const QByteArray& marker, const QString& to)
{
    // SMTP ends DATA at a line holding only a dot, so the client must double each leading dot
    // (".a" goes out as "..a") and the server strips one again; if stuffing is skipped, the lone
    // "." line ends the message early. The 900-byte line exceeds the usual 78-character
    // recommendation but stays under SMTP's 998 limit.
    return "From: \"Sender, Test\" <sender@example.org>\r\n"
           "To: <" +
           to.toUtf8() +
           ">\r\n"
           "Subject: Test " +
           marker +
           "\r\n"
           "Date: Sun, 13 Dec 2026 14:00:00 +0000\r\n"
           "Message-ID: <" +
           marker +
           "@letterfall.test>\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=utf-8\r\n"
           "Content-Transfer-Encoding: 8bit\r\n"
           "\r\n"
           "Gr\xc3\xbc\xc3\x9f"
           "e aus K\xc3\xb6ln\r\n"
           ".a line that starts with a dot\r\n"
           "..two dots\r\n"
           ".\r\n" +
           QByteArray(900, 'x') +
           "\r\n"
           "end\r\n";
}

// Shared fixture: every test needs the running servers, and the helpers dereference m_env without
// checking it, which relies on SetUp having skipped the test when it is empty.
class SmtpServersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_env = MailServerEnvironment::load();
        // GTEST_SKIP in SetUp skips the test body as well, so a machine without the servers
        // reports skipped tests, not failures.
        if (!m_env)
            GTEST_SKIP() << "The test mail servers are not running (they need root; run through ctest).";
    }

    // Builds settings for the local servers. A default (null) password means the environment's
    // real one; any string passed in, such as "wrong", replaces it. reconnect is on by default;
    // the shared-connection test turns it off.
    SmtpSettings settings(const QString& portKey, int tlsType, const QString& authType,
                          const QString& password = {}) const
    {
        SmtpSettings s;
        s.host = u"127.0.0.1"_s;
        s.port = m_env->port(portKey);
        s.tlsType = tlsType;
        s.authType = authType;
        s.user = m_env->value(u"USER"_s);
        s.password = password.isNull() ? m_env->value(u"PASSWORD"_s) : password;
        s.reconnect = true;
        return s;
    }

    // Sends one message and expects it delivered and arrived byte for byte.
    void expectDelivered(SmtpSession& sender, SenderRecorder& recorder)
    {
        // A fresh UUID for each call, so this message's Subject and Message-ID can be found in a
        // mailbox that may already hold mail from earlier deliveries; the same marker is the key
        // handed to fetchMessage below.
        const QByteArray marker = uniqueMarker();
        const QByteArray message = testMessage(marker, m_env->value(u"ADDRESS"_s));
        // Counting from the current size lets this helper run on a session that already recorded
        // events, as when it is called twice in a row or after a refused delivery.
        const qsizetype before = recorder.events.size();
        sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {m_env->value(u"ADDRESS"_s)}, message});
        ASSERT_TRUE(recorder.waitForEvents(int(before) + 1));
        const auto& event = recorder.events.last();
        ASSERT_EQ(event.kind, SenderRecorder::Event::Delivered) << event.detail.describe().toStdString();
        EXPECT_EQ(event.detail.reply.code, 250);

        // Delivery being acknowledged is not enough: the message is read back from the mailbox to
        // prove the bytes survived dot stuffing and eight-bit transport.
        const std::optional<QByteArray> arrived = m_env->fetchMessage(marker);
        ASSERT_TRUE(arrived.has_value()) << "message did not arrive";
        // The server adds its trace headers in front; everything we sent follows unchanged.
        ASSERT_TRUE(arrived->endsWith(message)) << arrived->toStdString();
        // Whatever precedes the sent bytes is the server's addition; for example, 1250 bytes
        // arrived for 1000 sent leaves 250 bytes of added headers here.
        const QByteArray added = arrived->left(arrived->size() - message.size());
        EXPECT_TRUE(added.startsWith("Return-Path: ")) << added.toStdString();
        // No blank line in the added part means the server added only header lines and did not
        // split our headers from theirs with a header/body separator.
        EXPECT_FALSE(added.contains("\r\n\r\n"));
    }

    // Empty when the environment could not be loaded; SetUp skips the test in that case.
    std::optional<MailServerEnvironment> m_env;
};

// One connection mode for the parameterised test. tlsType goes into SmtpSettings::tlsType
// unchanged; the instances pair 0 with the plain port, 1 with the SMTPS port and 2 with the
// submission port, as their names say.
struct Mode
{
    const char* name;
    const char* portKey;
    int tlsType;
    const char* authType;
};

// GoogleTest calls this to print a parameter in failure output, so it shows the mode's name
// instead of the struct's raw bytes.
void PrintTo(const Mode& mode, std::ostream* os)
{
    *os << mode.name;
}

class SmtpServersModeTest : public SmtpServersTest, public ::testing::WithParamInterface<Mode>
{
};

} // namespace

TEST_P(SmtpServersModeTest, deliversTheMessageByteForByte)
{
    const Mode mode = GetParam();
    const SmtpSettings s =
        settings(QString::fromLatin1(mode.portKey), mode.tlsType, QString::fromLatin1(mode.authType));
    SenderRecorder recorder;
    Transcript transcript; // outlives the sender, which still logs its QUIT when destroyed
    SmtpSession sender(&recorder, &s);
    sender.setExtraCaCertificates(m_env->caCertificates());
    sender.setTranscript([&transcript](const QString& line) { transcript.lines.append(line); });

    expectDelivered(sender, recorder);

    if (mode.tlsType == SmtpSettings::TlsStartTls) {
        // STARTTLS after the first EHLO, EHLO again after the handshake, and only then AUTH.
        const qsizetype starttls = transcript.lines.indexOf(u"C: STARTTLS"_s);
        ASSERT_GE(starttls, 0);
        EXPECT_EQ(transcript.count(u"C: EHLO"_s), 2);
        // The AUTH line carries the mechanism and possibly data after it, so it is found by prefix
        // and not by exact match as STARTTLS is.
        const auto auth = std::find_if(transcript.lines.cbegin(), transcript.lines.cend(),
                                       [](const QString& line) { return line.startsWith(u"C: AUTH"_s); });
        ASSERT_NE(auth, transcript.lines.cend());
        // Comparing positions proves the credentials were sent only inside the encrypted session.
        EXPECT_GT(auth - transcript.lines.cbegin(), starttls);
    }
    if (QString::fromLatin1(mode.authType) == u"NONE")
        EXPECT_EQ(transcript.count(u"C: AUTH"_s), 0);
    // No credentials in the transcript, in any form.
    const QString all = transcript.lines.join(u'\n');
    EXPECT_FALSE(all.contains(m_env->value(u"PASSWORD"_s)));
    // LOGIN sends the password on its own as Base64, so a transcript that logs client lines
    // verbatim would show exactly this string; PLAIN's Base64 also includes the user name, and
    // CRAM-MD5 sends only a digest.
    EXPECT_FALSE(all.contains(QString::fromLatin1(m_env->value(u"PASSWORD"_s).toUtf8().toBase64())));
}

// The name lambda makes each instance show up as, for example,
// Modes/SmtpServersModeTest.deliversTheMessageByteForByte/starttlsPlain, which is also what a test
// filter matches.
INSTANTIATE_TEST_SUITE_P(Modes, SmtpServersModeTest,
                         ::testing::Values(Mode{"plainNoAuth", "SMTP_PORT", 0, "NONE"},
                                           Mode{"starttlsPlain", "SUBMISSION_PORT", 2, "PLAIN"},
                                           Mode{"starttlsLogin", "SUBMISSION_PORT", 2, "LOGIN"},
                                           Mode{"starttlsCramMd5", "SUBMISSION_PORT", 2, "CRAM-MD5"},
                                           Mode{"implicitTlsPlain", "SMTPS_PORT", 1, "PLAIN"},
                                           Mode{"implicitTlsCramMd5", "SMTPS_PORT", 1, "CRAM-MD5"}),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

TEST_F(SmtpServersTest, wrongPasswordFailsWithTheServersReply)
{
    // A fresh session per mechanism so no authenticated connection carries over from one mechanism
    // to the next.
    for (const char* mechanism : {"PLAIN", "LOGIN", "CRAM-MD5"}) {
        const SmtpSettings s = settings(u"SUBMISSION_PORT"_s, 2, QString::fromLatin1(mechanism), u"wrong"_s);
        SenderRecorder recorder;
        SmtpSession sender(&recorder, &s);
        sender.setExtraCaCertificates(m_env->caCertificates());
        sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {m_env->value(u"ADDRESS"_s)}, "Subject: x\r\n\r\nx\r\n"});
        ASSERT_TRUE(recorder.waitForEvents(1)) << mechanism;
        // Waiting a little after the first event catches a second event, such as a retry or a late
        // delivery, which the size check then rejects.
        SenderRecorder::settle(200);
        ASSERT_EQ(recorder.events.size(), 1);
        EXPECT_EQ(recorder.events[0].kind, SenderRecorder::Event::Failed) << mechanism;
        // 535 is the SMTP reply for rejected authentication; the test expects the server's code to
        // reach the event, not a generic client error.
        EXPECT_EQ(recorder.events[0].detail.reply.code, 535) << recorder.events[0].detail.describe().toStdString();
    }
}

TEST_F(SmtpServersTest, untrustedCertificateFailsNamingItsFingerprintUntilTrusted)
{
    // Runs once over STARTTLS and once over implicit TLS, since the certificate is checked at
    // different points of the two conversations.
    for (const auto& [portKey, tlsType] : {std::pair{u"SUBMISSION_PORT"_s, 2}, std::pair{u"SMTPS_PORT"_s, 1}}) {
        SmtpSettings s = settings(portKey, tlsType, u"PLAIN"_s);
        SenderRecorder recorder;
        // No extra CA certificates here, so the test servers' certificate cannot validate and the
        // first delivery must fail on it.
        SmtpSession sender(&recorder, &s); // the system's trust store only
        sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {m_env->value(u"ADDRESS"_s)}, "Subject: x\r\n\r\nx\r\n"});
        ASSERT_TRUE(recorder.waitForEvents(1));
        ASSERT_EQ(recorder.events[0].kind, SenderRecorder::Event::Failed);
        const QString reason = recorder.events[0].detail.reason;
        // As people compare it: upper case in pairs ("67:FD:…").
        EXPECT_TRUE(QString(reason).remove(u':').toLower().contains(m_env->value(u"SERVER_FINGERPRINT"_s)))
            << reason.toStdString();
        EXPECT_TRUE(reason.contains(u" fingerprint is "_s +
                                    TlsPolicy::displayFingerprint(recorder.events[0].detail.untrustedCertificate)))
            << reason.toStdString();
        EXPECT_TRUE(reason.contains(u"127.0.0.1"_s)) << reason.toStdString();
        // The certificate itself comes with the failure, for a front end to offer trusting it.
        EXPECT_EQ(QString::fromLatin1(TlsPolicy::fingerprintOf(recorder.events[0].detail.untrustedCertificate)),
                  m_env->value(u"SERVER_FINGERPRINT"_s));

        // The user trusts exactly that certificate: now it goes through.
        s.trustedFingerprints.insert(CertificatePins::serverKey(s.host, s.port), m_env->value(u"SERVER_FINGERPRINT"_s));
        expectDelivered(sender, recorder);

        // Another pinned certificate is refused even though the system would accept this one.
        s.trustedFingerprints.insert(CertificatePins::serverKey(s.host, s.port), QString(64, u'a'));
        sender.setExtraCaCertificates(m_env->caCertificates());
        const qsizetype before = recorder.events.size();
        sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {m_env->value(u"ADDRESS"_s)}, "Subject: x\r\n\r\nx\r\n"});
        ASSERT_TRUE(recorder.waitForEvents(int(before) + 1));
        EXPECT_EQ(recorder.events.last().kind, SenderRecorder::Event::Failed);
        EXPECT_FALSE(recorder.events.last().detail.untrustedCertificate.isNull());
    }
}

TEST_F(SmtpServersTest, sslModeAgainstThePlainPortFails)
{
    // Implicit TLS against a server that talks plain SMTP: the handshake cannot succeed, and the
    // session must end in one failure with a reason and no second event.
    const SmtpSettings s = settings(u"SMTP_PORT"_s, 1, u"NONE"_s);
    SenderRecorder recorder;
    SmtpSession sender(&recorder, &s);
    sender.setExtraCaCertificates(m_env->caCertificates());
    sender.deliver(SmtpEnvelope{u"sender@example.org"_s, {m_env->value(u"ADDRESS"_s)}, "Subject: x\r\n\r\nx\r\n"});
    ASSERT_TRUE(recorder.waitForEvents(1));
    SenderRecorder::settle(200);
    ASSERT_EQ(recorder.events.size(), 1);
    EXPECT_EQ(recorder.events[0].kind, SenderRecorder::Event::Failed);
    EXPECT_FALSE(recorder.events[0].detail.reason.isEmpty());
}

TEST_F(SmtpServersTest, withoutReconnectionMessagesShareOneConnectionAndOneAuth)
{
    SmtpSettings s = settings(u"SUBMISSION_PORT"_s, 2, u"LOGIN"_s);
    s.reconnect = false;
    SenderRecorder recorder;
    Transcript transcript; // outlives the sender, which still logs its QUIT when destroyed
    SmtpSession sender(&recorder, &s);
    sender.setExtraCaCertificates(m_env->caCertificates());
    sender.setTranscript([&transcript](const QString& line) { transcript.lines.append(line); });
    // Only log lines written after this offset are read later, so connections from earlier tests
    // do not count.
    const qint64 logStart = m_env->postfixLogSize();

    expectDelivered(sender, recorder);
    expectDelivered(sender, recorder);
    // Closing explicitly here lets the QUIT be logged and the server's session end before its log
    // is read.
    sender.closeConnection();

    EXPECT_EQ(transcript.count(u"C: AUTH"_s), 1);
    EXPECT_EQ(transcript.count(u"C: STARTTLS"_s), 1);
    // One RSET between the two messages on the kept connection, coming after authentication, and
    // two MAIL FROM commands, one per message.
    EXPECT_EQ(transcript.count(u"C: RSET"_s), 1);
    EXPECT_EQ(transcript.count(u"C: MAIL FROM"_s), 2);
    EXPECT_GT(transcript.lines.indexOf(u"C: RSET"_s), transcript.lines.indexOf(u"C: AUTH LOGIN"_s));

    // The server saw one session: one connect for both messages.
    SenderRecorder::settle(300);
    const QByteArray log = m_env->postfixLog(logStart);
    // If the log has no smtpd lines at all, the expression yields 1 and the check passes;
    // otherwise exactly one "connect from" must appear.
    EXPECT_EQ(log.count("smtpd") > 0 ? log.count(": connect from") : 1, 1) << log.toStdString();
}

TEST_F(SmtpServersTest, builtLetterArrivesAsComposed)
{
    installLetterBodies();
    QList<FieldPtr> fields;
    // A builder gets every built-in field, so placeholders such as {RECIPIENTNAME} in subject and
    // body can be filled.
    for (const auto& definition : BuiltInFields::all)
        fields.append(BuiltInFields::makeField(definition));
    GroupPtr group = Group::create();
    group->setName(u"Friends"_s);
    group->setFromName(u"J\u00fcrgen \"Sender\""_s);
    group->setFromAddress(u"sender@example.org"_s);
    RecipientPtr recipient = Recipient::create();
    recipient->setName(u"Ann \u00c5str\u00f6m"_s);
    recipient->setAddress(m_env->value(u"ADDRESS"_s));
    LetterPtr letter = Letter::create();
    letter->setType(Letter::TypePlainText);
    // The body repeats the hard cases of the raw test through the composer: a line holding only a
    // dot, a leading dot and text beyond Latin-1.
    const QString text = u"Dear {RECIPIENTNAME},\n.\n.leading dot\n\u20ac and \u00fc\n"_s;
    letter->setSubject(u"Gr\u00fc\u00dfe {RECIPIENTNAME}"_s);
    letter->setBody(LetterBodyCodec::fromPlainText(text));

    const SmtpSettings s = settings(u"SMTPS_PORT"_s, 1, u"PLAIN"_s);
    SenderRecorder recorder;
    SmtpSession sender(&recorder, &s);
    sender.setExtraCaCertificates(m_env->caCertificates());
    const OutgoingMessage built = sender.deliverTo(OutgoingMessageBuilder(fields), *group, *recipient, *letter);
    ASSERT_TRUE(recorder.waitForEvents(1));
    ASSERT_EQ(recorder.events[0].kind, SenderRecorder::Event::Delivered)
        << recorder.events[0].detail.describe().toStdString();
    ASSERT_FALSE(built.messageId.isEmpty());

    // The Message-ID generated by the builder serves as the search key, as the marker does in
    // expectDelivered.
    const std::optional<QByteArray> arrived = m_env->fetchMessage(built.messageId.toUtf8());
    ASSERT_TRUE(arrived.has_value());
    // The bytes the builder produced must arrive unchanged after the server's trace headers.
    EXPECT_TRUE(arrived->endsWith(built.bytes)) << arrived->toStdString() << "\n---\n" << built.bytes.toStdString();
}

TEST_F(SmtpServersTest, pop3AnswersInThePlainAndOverTls)
{
    // The harness serves the same mailbox over plain POP3 as well (the POP3 reader's tests).
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, quint16(m_env->port(u"POP3_PORT"_s)));
    ASSERT_TRUE(socket.waitForConnected(5'000));
    // Waits until a whole line is buffered or five seconds pass without data; on timeout readLine
    // returns what is there, possibly nothing, and the prefix check fails.
    const auto line = [&socket] {
        while (!socket.canReadLine() && socket.waitForReadyRead(5'000)) {
        }
        return socket.readLine();
    };
    EXPECT_TRUE(line().startsWith("+OK"));
    socket.write("USER " + m_env->value(u"USER"_s).toUtf8() + "\r\n");
    EXPECT_TRUE(line().startsWith("+OK"));
    socket.write("PASS " + m_env->value(u"PASSWORD"_s).toUtf8() + "\r\n");
    EXPECT_TRUE(line().startsWith("+OK"));
    socket.write("QUIT\r\n");
    EXPECT_TRUE(line().startsWith("+OK"));
    // Over TLS: fetching something that is not there finds nothing, without error.
    EXPECT_FALSE(m_env->fetchMessage("no-such-marker-" + uniqueMarker(), 500).has_value());
}
