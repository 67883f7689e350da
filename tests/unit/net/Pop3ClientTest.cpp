/*
 * Drives a Pop3Client against a local scripted POP3 server and checks the commands it sent, the
 * delegate events it raised, and the messages and errors it reported. ScriptedServer greets each
 * connection, records every command line and writes back whatever its script returns; markers in
 * an answer make it close, pause or stream without end. Recorder is the delegate that walks the
 * session from login through STAT, then a RETR and DELE for each message, to QUIT. Each test
 * builds a server, a Recorder and a client on the server's port, starts the connection, and pumps
 * events until the Recorder reports an ending.
 */
#include "net/Pop3Client.h"
#include "net/Pop3ClientDelegate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A POP3 server on 127.0.0.1 that answers each command line with what the script gives.
class ScriptedServer
{
public:
    using Script = std::function<QByteArray(const QByteArray& command)>;

    explicit ScriptedServer(Script script) : m_script(std::move(script))
    {
        // listen without a port lets the system pick a free one, and port() reads it back for the
        // client.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The greeting goes out on connect, before any command, so the client's first read is
            // the +OK banner.
            socket->write("+OK ready\r\n");
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine()) {
                    // Each command is trimmed of its CRLF before it is recorded and scripted, so
                    // scripts and expected command lists compare bare lines such as "RETR 1".
                    const QByteArray line = socket->readLine().trimmed();
                    commands.append(line);
                    const QByteArray answer = m_script(line);
                    // CLOSE drops the connection and returns without answering any further lines
                    // already buffered.
                    if (answer == "CLOSE") {
                        socket->disconnectFromHost();
                        return;
                    }
                    // "<stream>" ends an answer that never ends: message lines follow without
                    // pause until the client goes away.
                    if (answer.endsWith("<stream>")) {
                        // chopped(8) removes the eight-character marker. The timer, owned by the
                        // socket, then writes one 8192-byte line (8190 'x' plus CRLF) every 20 ms,
                        // so the reply never ends but data keeps arriving.
                        socket->write(answer.chopped(8));
                        auto* ticker = new QTimer(socket);
                        QObject::connect(ticker, &QTimer::timeout, socket,
                                         [socket] { socket->write(QByteArray(8 * 1024 - 2, 'x') + "\r\n"); });
                        ticker->start(20);
                        continue;
                    }
                    // "<pause>" splits an answer in two writes, the second a moment later.
                    const qsizetype pause = answer.indexOf("<pause>");
                    if (pause < 0) {
                        // An empty answer writes nothing, which is how a silent server is
                        // scripted.
                        socket->write(answer);
                        continue;
                    }
                    socket->write(answer.left(pause));
                    // The rest starts past the seven marker characters. With the socket as
                    // context, the delayed write is dropped if the socket is destroyed first.
                    QTimer::singleShot(300, socket, [socket, rest = answer.mid(pause + 7)] { socket->write(rest); });
                }
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    // Trimmed command lines in arrival order, read by the tests after the session ends.
    QList<QByteArray> commands;

private:
    QTcpServer m_server;
    Script m_script;
};

// Logs in, counts, fetches every message (deleting each) and quits; records what it saw.
class Recorder : public Pop3ClientDelegate
{
public:
    void connectionEstablished(Pop3Client*) override { events.append("connected"); }
    // Login starts only once the client has handled the greeting. An empty token picks USER/PASS
    // with u and p; otherwise a token login is used.
    void serviceInitialized(Pop3Client* c) override
    {
        if (token.isEmpty())
            c->authenticate(u"u"_s, u"p"_s);
        else
            c->authenticateWithToken(u"u@example.org"_s, token);
    }
    // A successful login goes straight to STAT, whose count arrives in folderPrefetchCompleted.
    void authenticationCompleted(Pop3Client* c) override { c->countMessages(); }
    void authenticationFailed(Pop3Client*) override { end("auth failed"); }
    void folderPrefetchCompleted(Pop3Client* c, int count) override
    {
        total = count;
        next(c);
    }
    void messagePrefetchCompleted(Pop3Client* c, int number, const QByteArray& message, bool truncated) override
    {
        messages.append(message);
        this->truncated.append(truncated);
        // The DELE is queued before the next RETR or QUIT, which is the order the first test
        // checks in the server's command list.
        c->deleteMessage(number);
        next(c);
    }
    void connectionLost(Pop3Client*) override { end("lost"); }
    void connectionTimedOut(Pop3Client*) override { end("timed out"); }
    void connectionTerminated(Pop3Client*) override { end("terminated"); }
    void requestCancelled(Pop3Client*) override { end("cancelled"); }

    // Message numbers run from 1 to total. With total 0, as after "+OK 0 0", the first call quits
    // at once.
    void next(Pop3Client* c)
    {
        if (fetched < total)
            c->fetchMessage(++fetched);
        else
            c->quit();
    }
    // Each ending callback records its word and raises done, which stops runUntilDone.
    void end(const char* how)
    {
        events.append(how);
        done = true;
    }

    QString token;
    QList<QByteArray> events;
    QList<QByteArray> messages;
    QList<bool> truncated;
    int total = 0;
    int fetched = 0;
    bool done = false;
};

// Pumps the event loop until the Recorder reports an ending. Each pass waits at most 100 ms for
// events, so the done flag is checked again promptly.
void runUntilDone(Recorder& recorder)
{
    QTimer guard;
    guard.start(20'000);
    while (!recorder.done && guard.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

} // namespace

// Three messages: dot-stuffing is undone in the first, the second is cut to the 1 MiB cap, and the
// third is a single 300,000-byte line. The session must still end with QUIT and report all three
// as deleted.
TEST(Pop3Client, FetchesUnstuffsTruncatesDeletesAndQuits)
{
    // Each line is 3002 bytes, so 2000 lines plus the 16-byte header make 6,004,016 bytes, far
    // over the 1,048,576-byte limit set below.
    const QByteArray big = QByteArray(3000, 'x') + "\r\n";
    QByteArray bigMessage = "Subject: big\r\n\r\n";
    for (int i = 0; i < 2000; ++i)
        bigMessage += big; // about 6 MB, kept to 1 MiB
    ScriptedServer server([&](const QByteArray& c) -> QByteArray {
        if (c == "STAT")
            return "+OK 3 100\r\n";
        if (c == "RETR 1")
            return "+OK\r\nSubject: a\r\n\r\n..dot\r\n.\r\n";
        if (c == "RETR 2")
            return "+OK\r\n" + bigMessage + ".\r\n";
        if (c == "RETR 3") // one line of binary junk without any line end, then the end
            return "+OK\r\n" + QByteArray(300'000, '\x01') + "\r\n.\r\n";
        if (c == "QUIT")
            return "+OK bye\r\n";
        // USER, PASS and DELE get a bare +OK.
        return "+OK\r\n";
    });
    Recorder recorder;
    Pop3Client client(u"127.0.0.1"_s, server.port(), &recorder);
    client.setPlaintextAuthAllowed(true);
    client.setMaxMessageBytes(1024 * 1024);
    client.connectInBackground();
    runUntilDone(recorder);
    // "terminated" is the ending after a QUIT the server acknowledged; no other event may appear
    // between it and "connected".
    EXPECT_EQ(recorder.events, (QList<QByteArray>{"connected", "terminated"}));
    ASSERT_EQ(recorder.messages.size(), 3);
    EXPECT_EQ(recorder.messages.at(0), QByteArray("Subject: a\r\n\r\n.dot\r\n"));
    EXPECT_FALSE(recorder.truncated.at(0));
    EXPECT_TRUE(recorder.truncated.at(1));
    // Truncation keeps the start of the message and stays within the cap.
    EXPECT_LE(recorder.messages.at(1).size(), 1024 * 1024);
    EXPECT_TRUE(recorder.messages.at(1).startsWith("Subject: big\r\n"));
    // Every DELE went out before the next RETR, and the session ended with QUIT.
    EXPECT_EQ(server.commands, (QList<QByteArray>{"USER u", "PASS p", "STAT", "RETR 1", "DELE 1", "RETR 2", "DELE 2",
                                                  "RETR 3", "DELE 3", "QUIT"}));
    EXPECT_EQ(client.deletedMessages(), (QList<int>{1, 2, 3}));
}

// An overlong line is kept in pieces; when its tail after a piece is a lone ".", that is still
// text of the message, not its end.
TEST(Pop3Client, OverlongLineTailIsNotTheEnd)
{
    // One byte more than MaxLineLength forces the client to split the line. The pause then makes
    // ".\r\n" arrive in a separate read right after the split piece, where it must not be taken as
    // the terminator.
    const QByteArray head(Pop3Client::MaxLineLength + 1, 'y');
    ScriptedServer server([&](const QByteArray& c) -> QByteArray {
        if (c == "STAT")
            return "+OK 1 100\r\n";
        if (c == "RETR 1")
            return "+OK\r\nSubject: a\r\n\r\n" + head + "<pause>.\r\nafter\r\n.\r\n";
        if (c == "QUIT")
            return "+OK bye\r\n";
        return "+OK\r\n";
    });
    Recorder recorder;
    Pop3Client client(u"127.0.0.1"_s, server.port(), &recorder);
    client.setPlaintextAuthAllowed(true);
    client.connectInBackground();
    runUntilDone(recorder);
    EXPECT_EQ(recorder.events, (QList<QByteArray>{"connected", "terminated"}));
    ASSERT_EQ(recorder.messages.size(), 1);
    // The lone dot and the line after it belong to the message body.
    EXPECT_TRUE(recorder.messages.at(0).endsWith(".\r\nafter\r\n"));
    EXPECT_EQ(server.commands.last(), QByteArray("QUIT"));
}

// Each script breaks the session at login or at STAT. The client must raise a single ending after
// "connected" and leave an error text.
TEST(Pop3Client, FailuresEndTheSession)
{
    struct Case
    {
        const char* what;
        ScriptedServer::Script script;
        QByteArray event;
    };
    const QList<Case> cases = {
        {"refused password",
         [](const QByteArray& c) -> QByteArray {
             return c.startsWith("PASS") ? "-ERR [AUTH] Authentication failed.\r\n" : "+OK\r\n";
         },
         "auth failed"},
        {"not a POP3 reply",
         [](const QByteArray& c) -> QByteArray { return c == "STAT" ? "220 smtp here\r\n" : "+OK\r\n"; }, "terminated"},
        {"endless reply line",
         [](const QByteArray& c) -> QByteArray { return c == "STAT" ? "+OK " + QByteArray(200'000, '9') : "+OK\r\n"; },
         "terminated"},
        {"server goes away", [](const QByteArray& c) -> QByteArray { return c == "STAT" ? "CLOSE" : "+OK\r\n"; },
         "lost"},
    };
    // Each case gets its own server, recorder and client, all destroyed at the end of the
    // iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedServer server(c.script);
        Recorder recorder;
        Pop3Client client(u"127.0.0.1"_s, server.port(), &recorder);
        client.setPlaintextAuthAllowed(true);
        client.connectInBackground();
        runUntilDone(recorder);
        ASSERT_EQ(recorder.events.size(), 2);
        EXPECT_EQ(recorder.events.last(), c.event);
        EXPECT_FALSE(client.lastError().isEmpty());
    }
}

// A server that answers a command and then never finishes, or goes quiet halfway, ends the
// session; the message says which bound was met, not "no answer".
TEST(Pop3Client, EndlessOrStalledRepliesAreCutOff)
{
    struct Case
    {
        const char* what;
        QByteArray retrAnswer;
        qsizetype maxReplyBytes;
        QByteArray event;
        QString errorPart;
    };
    // Size cap: 65536 bytes is reached after eight 8192-byte lines, about 160 ms, before the 600
    // ms deadline. Deadline: under the default cap the stream runs on, and data every 20 ms keeps
    // the 300 ms idle timeout from firing, so the 600 ms command deadline, reported as 0.6
    // seconds, ends it. Halfway: nothing follows the header line, so the 300 ms idle timeout
    // fires.
    const Case cases[] = {
        {"endless reply, size cap", "+OK\r\n<stream>", 64 * 1024, "terminated",
         u"to RETR 1 is larger than the limit of 65536 bytes"_s},
        {"endless reply, deadline", "+OK\r\n<stream>", Pop3Client::MaxReplyBytes, "timed out",
         u"to RETR 1 was not complete within the limit of 0.6 seconds"_s},
        {"reply stops halfway", "+OK\r\nSubject: a\r\n", Pop3Client::MaxReplyBytes, "timed out",
         u"to RETR 1 stopped halfway"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda captures the case by reference; the server lives only within this iteration,
        // so the reference stays valid.
        ScriptedServer server([&](const QByteArray& command) -> QByteArray {
            if (command == "STAT")
                return "+OK 1 100\r\n";
            if (command == "RETR 1")
                return c.retrAnswer;
            return "+OK\r\n";
        });
        Recorder recorder;
        Pop3Client client(u"127.0.0.1"_s, server.port(), &recorder);
        client.setPlaintextAuthAllowed(true);
        client.setTimeout(300);
        client.setCommandDeadline(600);
        client.setMaxReplyBytes(c.maxReplyBytes);
        client.connectInBackground();
        runUntilDone(recorder);
        EXPECT_EQ(recorder.events, (QList<QByteArray>{"connected", c.event}));
        EXPECT_TRUE(client.lastError().contains(c.errorPart)) << client.lastError().toStdString();
    }
}

// Without encryption the login sends the password as it is: only where the user confirmed it.
TEST(Pop3Client, NoPasswordInClearTextWithoutConsent)
{
    ScriptedServer server([](const QByteArray& c) -> QByteArray { return c == "QUIT" ? "+OK bye\r\n" : "+OK\r\n"; });
    Recorder recorder;
    Pop3Client client(u"127.0.0.1"_s, server.port(), &recorder);
    // Without setPlaintextAuthAllowed the client refuses to log in over this unencrypted
    // connection before sending anything, so the server records no command.
    client.connectInBackground();
    runUntilDone(recorder);
    EXPECT_EQ(recorder.events, (QList<QByteArray>{"connected", "auth failed"}));
    EXPECT_TRUE(client.lastError().contains(u"unencrypted"_s)) << client.lastError().toStdString();
    EXPECT_TRUE(server.commands.isEmpty());
}

TEST(Pop3Client, SilentServerTimesOut)
{
    // Every command gets an empty answer, so nothing follows the greeting, and the client's 300 ms
    // idle timeout ends the session.
    ScriptedServer server([](const QByteArray&) -> QByteArray { return {}; });
    Recorder recorder;
    Pop3Client client(u"127.0.0.1"_s, server.port(), &recorder);
    client.setPlaintextAuthAllowed(true);
    client.setTimeout(300);
    client.connectInBackground();
    runUntilDone(recorder);
    EXPECT_EQ(recorder.events.last(), QByteArray("timed out"));
}

// With a token: CAPA names the mechanisms, AUTH carries the token with the command, and a refused
// token is answered once (its status said in words) and ends in a refused login, not a broken
// session.
TEST(Pop3Client, LogsInWithATokenByTheOfferedMechanism)
{
    // OAUTHBEARER wins when both token mechanisms are offered. A refused CAPA falls back to
    // XOAUTH2. The last case refuses the token.
    const struct
    {
        QByteArray capa;
        QByteArray mechanism;
        bool refuse;
    } cases[] = {
        {"+OK\r\nUSER\r\nSASL PLAIN XOAUTH2 OAUTHBEARER\r\n.\r\n", "OAUTHBEARER", false},
        {"+OK\r\nUSER\r\nSASL XOAUTH2\r\n.\r\n", "XOAUTH2", false},
        {"-ERR no CAPA\r\n", "XOAUTH2", false},
        {"+OK\r\nSASL OAUTHBEARER\r\n.\r\n", "OAUTHBEARER", true},
    };
    for (const auto& c : cases) {
        ScriptedServer server([&](const QByteArray& line) -> QByteArray {
            if (line == "CAPA")
                return c.capa;
            // A refused token gets a "+ " challenge carrying a base64 JSON status. The client's
            // answer to that challenge then gets -ERR.
            if (line.startsWith("AUTH "))
                return c.refuse ? "+ " + QByteArray(R"({"status":"invalid_token"})").toBase64() + "\r\n"
                                : "+OK Logged in.\r\n";
            // This is the line the client sends in answer to the refusal challenge.
            if (line == "AQ==")
                return "-ERR [AUTH] Authentication failed.\r\n";
            if (line == "STAT")
                return "+OK 0 0\r\n";
            return "+OK\r\n";
        });
        Recorder recorder;
        recorder.token = u"SECRET-TOKEN"_s;
        Pop3Client client(u"127.0.0.1"_s, server.port(), &recorder);
        // Token mechanisms count as sending the credential in clear, so consent is needed on this
        // unencrypted connection too.
        client.setPlaintextAuthAllowed(true);
        client.connectInBackground();
        runUntilDone(recorder);
        ASSERT_GE(server.commands.size(), 2) << c.capa.toStdString();
        EXPECT_EQ(server.commands[0], QByteArray("CAPA"));
        EXPECT_TRUE(server.commands[1].startsWith("AUTH " + c.mechanism + ' ')) << server.commands[1].toStdString();
        // mid skips "AUTH ", the mechanism name and the following space, leaving the base64
        // initial response; for OAUTHBEARER that is 6 + 11 = 17 bytes.
        EXPECT_TRUE(QByteArray::fromBase64(server.commands[1].mid(6 + c.mechanism.size()))
                        .contains("auth=Bearer SECRET-TOKEN\x01\x01"));
        if (c.refuse) {
            EXPECT_EQ(recorder.events, (QList<QByteArray>{"connected", "auth failed"}));
            EXPECT_TRUE(client.tokenRefused());
            EXPECT_TRUE(client.lastError().contains(u"expired or was revoked"_s)) << client.lastError().toStdString();
            // The error text must not carry the token.
            EXPECT_FALSE(client.lastError().contains(u"SECRET"_s));
        } else {
            EXPECT_EQ(recorder.events, (QList<QByteArray>{"connected", "terminated"}));
            // STAT reports 0 messages, so the Recorder quits straight away.
            EXPECT_EQ(server.commands.mid(2), (QList<QByteArray>{"STAT", "QUIT"}));
        }
    }
}
