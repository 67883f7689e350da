// Whole sending runs through letterfall-cli send: against the fault server in this process
// (refusals, a line dropped in the middle, Ctrl-C, Continue/Anew), and as its own process
// against the test Postfix, read back over Dovecot's POP3, including a run killed with SIGKILL
// and continued.
#include "CampaignDocument.h"
#include "FaultSmtpServer.h"
#include "MailServerEnvironment.h"

#include "cli/SendCommands.h"
#include "model/SettingsFile.h"
#include "net/SecretStore.h"
#include "net/SmtpSettingsStore.h"
#include "send/StatusJournal.h"
#include "tests/support/MemorySecretStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

class SendFaultsTest : public ::testing::Test
{
protected:
    struct Run
    {
        int status;
        QString out;
        QString err;
    };

    void SetUp() override
    {
        m_port = m_server.listen();
        QSettings settings(m_settingsPath, QSettings::IniFormat);
        settings.setValue(u"smtpHost"_s, u"127.0.0.1"_s);
        settings.setValue(u"smtpPort"_s, QString::number(m_port));
        settings.setValue(u"authType"_s, u"NONE"_s);
        settings.setValue(u"tlsType"_s, 0);
        settings.setValue(u"pipeLine"_s, 1);
    }

    Run send(const QStringList& arguments)
    {
        SendCommands::Environment env;
        const QString path = m_settingsPath;
        env.settings.settings = [path] { return std::make_unique<SettingsFile>(path); };
        env.settings.secrets = [this]() -> std::unique_ptr<SecretStore> {
            return std::make_unique<MemorySecretStore>(&m_secrets);
        };
        Run r{-1, {}, {}};
        QTextStream out(&r.out), err(&r.err);
        CliStreams streams{out, err};
        r.status = SendCommands::send(env).run(arguments, streams);
        out.flush();
        err.flush();
        return r;
    }

    // Runs action once the server has taken count messages.
    void when(int count, std::function<void()> action)
    {
        auto* timer = new QTimer(&m_server);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, count, action] {
            if (m_server.messages().size() >= count) {
                timer->stop();
                action();
            }
        });
        timer->start(1);
    }

    QTemporaryDir m_dir;
    QString m_settingsPath = m_dir.filePath(u"settings.ini"_s);
    QString m_doc = m_dir.filePath(u"campaign.lfd"_s);
    FaultSmtpServer m_server;
    quint16 m_port = 0;
    QMap<QString, QString> m_secrets;
};

} // namespace

TEST_F(SendFaultsTest, refusedRecipientsAreListedWithTheServersReply)
{
    CampaignDocument::write(m_doc, 1, 3, 1, {}, u"t"_s);
    m_server.script().refusedRecipients = {u"r1-2@example.test"_s};
    const Run r = send({m_doc});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Sending completed with 1 failed\nMessages delivered in this run: 2\n"
                                 u"Messages refused in this run: 1\nMessages not tried in this run: 0\n"
                                 u"Number of recipients: 3\n"
                                 u"Successful recipients: 2\nUnprocessed recipients: 0\nFaulty recipients: 1\n"_s))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"Failed: R1-2 <r1-2@example.test> (G1): "_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"550"_s)) << r.out.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, false), u"SFS"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
}

TEST_F(SendFaultsTest, aLineDroppedInTheMiddleKeepsEveryStatusTrue)
{
    CampaignDocument::write(m_doc, 2, 3, 1, {}, u"t"_s);
    // Decided by the server itself, so the third message cannot slip through before the drop.
    m_server.script().dropInDataAfter = 2;
    const Run r = send({m_doc});
    EXPECT_EQ(r.status, SendCommands::exitFailed) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Sending failed\n"_s)) << r.out.toStdString();
    // The two the server took are sent; the one on the dropped line and the rest are not.
    EXPECT_EQ(CampaignDocument::statuses(m_doc, false), u"SSUUUU"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
}

TEST_F(SendFaultsTest, aMessageTheServerCannotTakeFailsOnlyItsRecipient)
{
    // The line dropped on one message (or a 421 at the end of its data), with one connection:
    // the message goes once more over a new connection, then its recipient fails with the reason
    // and everyone after it gets the letter; Continue does not stop there again.
    const struct
    {
        const char* name;
        bool terminate;
        const char* reason;
    } cases[] = {{"line dropped", false, "closed the connection"}, {"421", true, "421"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultSmtpServer server;
        QSettings(m_settingsPath, QSettings::IniFormat).setValue(u"smtpPort"_s, QString::number(server.listen()));
        (c.terminate ? server.script().terminatedRecipients
                     : server.script().droppedRecipients) = {u"r1-2@example.test"_s};
        CampaignDocument::write(m_doc, 1, 4, 1, {}, u"t"_s);
        const Run r = send({m_doc});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(u"Sending completed with 1 failed\n"_s)) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(u"Faulty recipients: 1\n"_s)) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(u"Failed: R1-2 <r1-2@example.test> (G1): "_s)) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(c.reason))) << r.out.toStdString();
        EXPECT_EQ(CampaignDocument::statuses(m_doc, false), u"SFSS"_s);
        EXPECT_EQ(server.commandCount(u"RCPT TO:<r1-2@example.test>"_s), 2);
        EXPECT_EQ(server.deliveredTo(),
                  QStringList({u"r1-1@example.test"_s, u"r1-3@example.test"_s, u"r1-4@example.test"_s}));
        EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
    }
}

TEST_F(SendFaultsTest, ctrlCCancelsLikeTheCancelButton)
{
    CampaignDocument::write(m_doc, 1, 6, 1, {}, u"t"_s);
    // The server holding the third message means the replies to the first two were read: the
    // third goes only after them. Its own reply may be overtaken by the cancel, which then leaves
    // that recipient unsent, so it is not checked.
    when(3, [] { std::raise(SIGINT); });
    const Run r = send({m_doc, u"--delay"_s, u"0.3"_s});
    EXPECT_EQ(r.status, SendCommands::exitCancelled) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Sending aborted by user\n"_s)) << r.out.toStdString();
    const QString statuses = CampaignDocument::statuses(m_doc, false);
    EXPECT_TRUE(statuses.startsWith(u"SS"_s)) << statuses.toStdString();
    EXPECT_TRUE(statuses.endsWith(u"UUU"_s)) << statuses.toStdString();
}

TEST_F(SendFaultsTest, continueAndAnewAreAskedForWithoutATerminal)
{
    CampaignDocument::write(m_doc, 1, 3, 1, {}, u"t"_s, u"SFU"_s);
    Run r = send({m_doc});
    EXPECT_EQ(r.status, CliExit::usageOrIoError);
    EXPECT_TRUE(r.err.contains(u"--continue or --anew"_s)) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 0);

    r = send({m_doc, u"--continue"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 2);
    EXPECT_EQ(CampaignDocument::statuses(m_doc, false), u"SSS"_s);

    // All sent: only --anew sends to everybody again; --continue says so and sends nothing.
    r = send({m_doc});
    EXPECT_EQ(r.status, CliExit::usageOrIoError);
    EXPECT_TRUE(r.err.contains(u"every recipient was sent already: say --anew"_s)) << r.err.toStdString();
    r = send({m_doc, u"--continue"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Every recipient was sent already; nothing was sent"_s)) << r.out.toStdString();
    EXPECT_EQ(m_server.messages().size(), 2);
    r = send({m_doc, u"--anew"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 5);

    CampaignDocument::write(m_doc, 1, 3, 1, {}, u"t"_s, u"SFU"_s);
    r = send({m_doc, u"--anew"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 8);
}

TEST_F(SendFaultsTest, anewStoppedAtTheLoginOrWithoutAServerKeepsEveryStatus)
{
    // --anew resets before connecting; when the run then ends without sending anybody, every
    // status is as before, in DOC and without a journal, and the summary says so.
    for (const bool serverThere : {true, false}) {
        SCOPED_TRACE(serverThere ? "login refused" : "no server");
        CampaignDocument::write(m_doc, 1, 3, 1, {}, u"t"_s, u"SFU"_s);
        if (serverThere) {
            m_server.script().refuseAuth = true;
            SettingsFile settings(m_settingsPath);
            MemorySecretStore secrets(&m_secrets);
            SmtpSettingsStore store(&settings, &secrets);
            SmtpSettingsInput account;
            account.host = u"127.0.0.1"_s;
            account.port = QString::number(m_port);
            account.authType = u"CRAM-MD5"_s;
            account.user = u"ann"_s;
            account.password = u"wrong"_s;
            ASSERT_TRUE(store.save(account).ok);
        } else {
            // A port nobody listens on any more.
            QTcpServer gone;
            ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
            const quint16 port = gone.serverPort();
            gone.close();
            QSettings settings(m_settingsPath, QSettings::IniFormat);
            settings.setValue(u"authType"_s, u"NONE"_s);
            settings.setValue(u"smtpPort"_s, QString::number(port));
        }
        const Run r = send({m_doc, u"--anew"_s});
        EXPECT_EQ(r.status, SendCommands::exitFailed) << r.err.toStdString();
        EXPECT_TRUE(
            r.out.startsWith(u"Sending failed\nMessages delivered in this run: 0\nMessages refused in this run: 0\n"
                             u"Messages not tried in this run: 3\nNumber of recipients: 3\n"
                             u"Successful recipients: 1\n  of them sent in an earlier run: 1\n"
                             u"Unprocessed recipients: 1\nFaulty recipients: 1\nServer: "_s))
            << r.out.toStdString();
        if (serverThere)
            EXPECT_TRUE(r.out.contains(u"535"_s)) << r.out.toStdString();
        EXPECT_EQ(CampaignDocument::statuses(m_doc, false), u"SFU"_s);
        EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
    }
    EXPECT_TRUE(m_server.messages().isEmpty());
}

TEST_F(SendFaultsTest, severalConnectionsSettleEveryRecipientOnce)
{
    // Four connections kept open, three addresses refused on whichever connection carries them
    // and, in the second case, one connection dropped in the middle of a message: every recipient
    // ends with its own status, and the server took each of the others exactly once.
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "a connection dropped" : "refusals only");
        QSettings(m_settingsPath, QSettings::IniFormat).setValue(u"pipeLine"_s, 0);
        FaultSmtpServer server;
        const quint16 port = server.listen();
        QSettings(m_settingsPath, QSettings::IniFormat).setValue(u"smtpPort"_s, QString::number(port));
        CampaignDocument::write(m_doc, 2, 10, 1, {}, u"t"_s);
        server.script().refusedRecipients = {u"r1-3@example.test"_s, u"r2-5@example.test"_s, u"r2-9@example.test"_s};
        if (drop)
            server.script().dropOnceInDataAfter = 6;
        const Run r = send({m_doc, u"--connections"_s, u"4"_s});
        EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
        EXPECT_EQ(CampaignDocument::statuses(m_doc, false), u"SSFSSSSSSSSSSSFSSSFS"_s);
        QStringList expected;
        for (int g = 1; g <= 2; ++g)
            for (int i = 1; i <= 10; ++i)
                expected.append(u"r%1-%2@example.test"_s.arg(g).arg(i));
        for (const QString& refused : std::as_const(server.script().refusedRecipients))
            expected.removeOne(refused);
        expected.sort();
        QStringList delivered = server.deliveredTo();
        delivered.sort();
        EXPECT_EQ(delivered, expected);
        EXPECT_EQ(server.maxOpenConnections(), 4);
        // The message on the dropped line went again over another connection.
        EXPECT_EQ(server.commandCount(u"DATA"_s), drop ? 18 : 17);
        EXPECT_TRUE(r.out.contains(u"Faulty recipients: 3\n"_s)) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(u"over 4 connection(s)"_s)) << r.out.toStdString();
        EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
    }
}

TEST_F(SendFaultsTest, severalConnectionsCancelledAndContinuedSendNobodyTwice)
{
    CampaignDocument::write(m_doc, 1, 30, 1, {}, u"t"_s);
    when(8, [] { std::raise(SIGINT); });
    // Slow enough that a cancel handled late on a busy machine still leaves recipients to send.
    Run r = send({m_doc, u"--connections"_s, u"4"_s, u"--rate"_s, u"5/s"_s});
    EXPECT_EQ(r.status, SendCommands::exitCancelled) << r.err.toStdString();
    const QString afterCancel = CampaignDocument::statuses(m_doc, false);
    // The server took eight; a message whose reply the cancel overtook (one per connection at
    // most) stays unsent and may go again on Continue, as docs/cli.md says for several connections.
    EXPECT_GE(afterCancel.count(u'S'), 8 - 4) << afterCancel.toStdString();
    EXPECT_GE(afterCancel.count(u'U'), 10) << afterCancel.toStdString();
    EXPECT_EQ(afterCancel.count(u'F'), 0) << afterCancel.toStdString();
    const QStringList first = m_server.deliveredTo();

    r = send({m_doc, u"--continue"_s, u"--connections"_s, u"4"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, false), QString(30, u'S'));
    const QStringList second = m_server.deliveredTo().mid(first.size());
    for (int i = 1; i <= 30; ++i) {
        const QString address = u"r1-%1@example.test"_s.arg(i);
        EXPECT_GE(first.count(address) + second.count(address), 1) << i;
        if (afterCancel.at(i - 1) == u'S')
            EXPECT_EQ(second.count(address), 0) << "sent again to " << address.toStdString();
    }
}
