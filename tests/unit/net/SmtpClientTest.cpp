/*
 * Checks SmtpClient's encoding of message data and its client name, and SmtpOutcome's wording,
 * then drives a real client against a local QTcpServer to test how replies are bounded in time and
 * in length. The static helpers dotStuffed and wireData are compared with fixed examples and with
 * each other; wireData returns a list of pieces whose join must equal dotStuffed. The socket tests
 * pump the Qt event loop by hand, under a ten-second guard, until the Ending delegate records
 * which callback ended the session.
 */
#include "net/SmtpClient.h"
#include "net/SmtpClientDelegate.h"
#include "net/SmtpOutcome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

TEST(SmtpClient, dotStuffsAndEndsEveryLineWithCrLf)
{
    // Each case turns bare CR and bare LF into CRLF, doubles a leading dot on every line, adds a
    // final line end if missing and appends the terminator line. Traced: "x CRLF . CRLF .y LF ..z"
    // becomes x, "..", "..y" and "...z", each ended by CRLF, then ".\r\n". Empty input gives the
    // terminator alone, with no blank line before it.
    const struct
    {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"", ".\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n.\r\n"},
        {"a\nb", "a\r\nb\r\n.\r\n"},
        {"a\rb\r", "a\r\nb\r\n.\r\n"},
        {".\r\n", "..\r\n.\r\n"},
        {"x\r\n.\r\n.y\n..z", "x\r\n..\r\n..y\r\n...z\r\n.\r\n"},
        {"a.b\r\n \r\n. ", "a.b\r\n \r\n.. \r\n.\r\n"},
        {"\r\n\r\n", "\r\n\r\n.\r\n"},
        {"a\r\n.b\r\n..c", "a\r\n..b\r\n...c\r\n.\r\n"},
        {".\r\n.", "..\r\n..\r\n.\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SmtpClient::dotStuffed(c.in), c.out) << c.in.toStdString();
        // The pieces from wireData, once joined, must be the same bytes that dotStuffed returns.
        EXPECT_EQ(SmtpClient::wireData(c.in).join(), c.out) << c.in.toStdString();
    }
}

TEST(SmtpClient, wireDataSharesMessagesThatNeedNoStuffing)
{
    // No line starts with a dot and every line end is already CRLF; only the last line lacks one,
    // so the second piece carries that CRLF together with the terminator.
    const QByteArray built = "From: a@b.test\r\n\r\nline one\r\na . not at a line start\r\nlast";
    const QList<QByteArray> pieces = SmtpClient::wireData(built);
    ASSERT_EQ(pieces.size(), 2);
    // Comparing constData pointers checks that the first piece shares the input's buffer instead
    // of holding a copy.
    EXPECT_EQ(pieces[0].constData(), built.constData());
    EXPECT_EQ(pieces[1], "\r\n.\r\n");
    // Each of these has a leading dot, a bare LF or a bare CR, so wireData must build new bytes
    // instead of sharing the input.
    for (const QByteArray& needsStuffing : {QByteArray("a\r\n.b\r\n"), QByteArray(".a\r\n"), QByteArray("a\nb\r\n"),
                                            QByteArray("a\r\rb\r\n"), QByteArray("a\r")}) {
        const QList<QByteArray> copy = SmtpClient::wireData(needsStuffing);
        EXPECT_NE(copy[0].constData(), needsStuffing.constData()) << needsStuffing.toStdString();
        EXPECT_EQ(copy.join(), SmtpClient::dotStuffed(needsStuffing));
    }
    // Whatever the mix of dots and line ends, the pieces are the dot-stuffed data.
    quint32 seed = 99;
    // A fixed seed and a linear congruential step make the 20000 texts identical on every run, so
    // a text printed by a failing assertion can be reproduced.
    for (int i = 0; i < 20000; ++i) {
        QByteArray text;
        seed = seed * 1103515245u + 12345u;
        // The high bits of the state choose 0 to 11 fragments, each one of five: a letter, a dot,
        // CRLF, bare CR or bare LF. Dots therefore land at line starts, and CR/LF pairs form
        // across fragment boundaries.
        for (int k = int((seed >> 16) % 12); k > 0; --k) {
            seed = seed * 1103515245u + 12345u;
            text += QList<QByteArray>{"a", ".", "\r\n", "\r", "\n"}[(seed >> 16) % 5];
        }
        ASSERT_EQ(SmtpClient::wireData(text).join(), SmtpClient::dotStuffed(text)) << text.toStdString();
    }
}

TEST(SmtpClient, clientNameIsAFullyQualifiedNameOrAnAddressLiteral)
{
    // Accepts either a dotted name with at least two labels or a bracketed address literal,
    // optionally prefixed "IPv6:". The null QHostAddress in the list checks that an unknown local
    // address still yields one of these shapes.
    const QRegularExpression shape(uR"(^([A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+|\[(IPv6:)?[0-9A-Fa-f:.]+\])$)"_s);
    for (const QHostAddress& address : {QHostAddress(u"192.0.2.7"_s), QHostAddress(u"2001:db8::1"_s), QHostAddress()}) {
        const QString name = SmtpClient::defaultClientName(address);
        EXPECT_TRUE(shape.match(name).hasMatch()) << name.toStdString();
    }
}

TEST(SmtpOutcome, describesTheReasonWithTheServersReply)
{
    // The outcome is built from a reply (code plus text lines) and a reason. describe() adds the
    // reply in parentheses only when there is one, and a multi-line reply is joined with " / ".
    SmtpOutcome outcome{{550, {u"5.1.1 <x@example.org>: Recipient address rejected"_s}}, u"Refused"_s};
    EXPECT_EQ(outcome.describe(), u"Refused (server replied: 550 5.1.1 <x@example.org>: Recipient address rejected)"_s);
    const SmtpOutcome noReply{{}, u"Gone"_s};
    EXPECT_EQ(noReply.describe(), u"Gone"_s);
    SmtpReply multi{250, {u"first"_s, u"second"_s}};
    EXPECT_EQ(multi.toString(), u"250 first / second"_s);
}

namespace {

// A server on 127.0.0.1 that greets with what write() sends, by the test's clock.
struct GreetingServer
{
    QTcpServer server;
    // Set on each new connection. It stays null until the client has connected, which the second
    // block waits for and the trickle timer checks.
    QTcpSocket* socket = nullptr;
    GreetingServer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] { socket = server.nextPendingConnection(); });
    }
};

// Records which delegate callback fired last; the wait loops stop as soon as it is non-empty.
struct Ending : SmtpClientDelegate
{
    QString how;
    void connectionTimedOut(SmtpClient*) override { how = u"timed out"_s; }
    void connectionTerminated(SmtpClient*) override { how = u"terminated"_s; }
    void connectionLost(SmtpClient*) override { how = u"lost"_s; }
    void serviceInitialized(SmtpClient*) override { how = u"greeted"_s; }
};

} // namespace

// The idle deadline covers a whole reply: a greeting trickled a line at a time, each within the
// deadline but never ending, times out; and a reply of endless continuation lines is cut off.
TEST(SmtpClient, aReplyMustEndWithinTheDeadlineAndItsLines)
{
    {
        GreetingServer server;
        Ending ending;
        SmtpClient client(u"127.0.0.1"_s, server.server.serverPort(), &ending);
        // With a 600 ms timeout and a continuation line every 100 ms, each gap is well inside the
        // deadline. The "220-" lines never finish the greeting, though, so only a deadline on the
        // whole reply can fire.
        client.setTimeout(600);
        client.connectInBackground();
        QTimer trickle;
        QObject::connect(&trickle, &QTimer::timeout, [&] {
            if (server.socket)
                server.socket->write("220-still greeting\r\n");
        });
        trickle.start(100);
        // Caps the wait so a client that never reports cannot hang the test; processEvents blocks
        // for at most 50 ms per round.
        QDeadlineTimer guard(10'000);
        while (ending.how.isEmpty() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(ending.how, u"timed out"_s);
        EXPECT_TRUE(client.lastOutcome().reason.contains(u"No answer"_s)) << client.lastOutcome().reason.toStdString();
    }
    {
        GreetingServer server;
        Ending ending;
        SmtpClient client(u"127.0.0.1"_s, server.server.serverPort(), &ending);
        // A long timeout rules out the deadline as the cause, so only the limit on reply length
        // can end this session.
        client.setTimeout(10'000);
        client.connectInBackground();
        QDeadlineTimer guard(10'000);
        // The connection is made asynchronously, so the server-side socket must exist before
        // anything can be written to it.
        while (!server.socket && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(server.socket);
        QByteArray lines;
        // 5000 continuation lines go out in a single write, and none of them is a final line.
        for (int i = 0; i < 5000; ++i)
            lines += "220-line " + QByteArray::number(i) + "\r\n";
        server.socket->write(lines);
        while (ending.how.isEmpty() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(ending.how, u"terminated"_s);
        EXPECT_TRUE(client.lastOutcome().reason.contains(u"overlong reply"_s))
            << client.lastOutcome().reason.toStdString();
    }
}
