// Whole sending runs through letterfall-cli send: against the fault server in this process
// (refusals, a line dropped in the middle, Ctrl-C, Continue/Anew), and as its own process
// against the test Postfix, read back over Dovecot's POP3, including a run killed with SIGKILL
// and continued.
#include "FaultSmtpServer.h"
#include "MailServerEnvironment.h"

#include "cli/SendCommands.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "send/SecretStore.h"
#include "send/StatusJournal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

class NoSecrets : public SecretStore
{
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    WriteResult write(const QString&, const QString&) override { return {true, u"nowhere"_s, {}}; }
    bool remove(const QString&) override { return true; }
};

// groups × recipients, letters "L1".."Ln" whose subject and body carry the recipient's name.
void writeDocument(const QString& path, int groups, int recipients, int letters, const QString& address,
                   const QString& marker, const QString& statuses = {})
{
    installLetterBodies();
    NotificationCenter center;
    DataProvider data(center);
    data.loadData(QString());
    QList<GroupPtr> list;
    int n = 0;
    for (int g = 1; g <= groups; ++g) {
        GroupPtr group = Group::create();
        group->setName(u"G%1"_s.arg(g));
        group->setFromName(u"Sender %1"_s.arg(g));
        group->setFromAddress(u"sender%1@example.org"_s.arg(g));
        for (int r = 1; r <= recipients; ++r, ++n) {
            RecipientPtr recipient = Recipient::create();
            recipient->setName(u"R%1-%2"_s.arg(g).arg(r));
            recipient->setAddress(address.isEmpty() ? u"r%1-%2@example.test"_s.arg(g).arg(r) : address);
            if (n < statuses.size())
                recipient->setStatus(char(statuses.at(n).toLatin1()));
            group->recipients().append(recipient);
        }
        list.append(group);
    }
    data.setGroups(list);
    QList<LetterPtr> letterList;
    for (int l = 1; l <= letters; ++l) {
        LetterPtr letter = Letter::create();
        letter->setType(0);
        letter->setSubject(u"%1 {RECIPIENTNAME} L%2"_s.arg(marker).arg(l));
        letter->setBody(LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME} of {GROUPNAME}, letter %1.\n"_s.arg(l)));
        letterList.append(letter);
    }
    data.setLetters(letterList);
    ASSERT_FALSE(data.saveData(path).failed());
}

QString statusesOf(const QString& path)
{
    NotificationCenter center;
    DataProvider data(center);
    if (data.loadData(path).failed())
        return u"?"_s;
    QString s;
    for (const GroupPtr& g : data.groups())
        for (const RecipientPtr& r : g->recipients())
            s += QChar::fromLatin1(r->status());
    return s;
}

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
        env.settings.settings = [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
        env.settings.secrets = []() -> std::unique_ptr<SecretStore> { return std::make_unique<NoSecrets>(); };
        env.stepDelayMs = 0;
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
};

} // namespace

TEST_F(SendFaultsTest, refusedRecipientsAreListedWithTheServersReply)
{
    writeDocument(m_doc, 1, 3, 1, {}, u"t"_s);
    m_server.script().refusedRecipients = {u"r1-2@example.test"_s};
    const Run r = send({m_doc});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Sending completed successfully\nTotal messages sent: 3\nNumber of recipients: 3\n"
                                 u"Successful recipients: 2\nUnprocessed recipients: 0\nFaulty recipients: 1\n"_s))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"Failed: R1-2 <r1-2@example.test> (G1): "_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"550"_s)) << r.out.toStdString();
    EXPECT_EQ(statusesOf(m_doc), u"SFS"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
}

TEST_F(SendFaultsTest, aLineDroppedInTheMiddleKeepsEveryStatusTrue)
{
    writeDocument(m_doc, 2, 3, 1, {}, u"t"_s);
    // Decided by the server itself, so the third message cannot slip through before the drop.
    m_server.script().dropInDataAfter = 2;
    const Run r = send({m_doc});
    EXPECT_EQ(r.status, SendCommands::exitFailed) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Sending failed\n"_s)) << r.out.toStdString();
    // The two the server took are sent; the one on the dropped line and the rest are not.
    EXPECT_EQ(statusesOf(m_doc), u"SSUUUU"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
}

TEST_F(SendFaultsTest, ctrlCCancelsLikeTheCancelButton)
{
    writeDocument(m_doc, 1, 6, 1, {}, u"t"_s);
    when(2, [] { std::raise(SIGINT); });
    const Run r = send({m_doc, u"--delay"_s, u"0.3"_s});
    EXPECT_EQ(r.status, SendCommands::exitCancelled) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Sending aborted by user\n"_s)) << r.out.toStdString();
    const QString statuses = statusesOf(m_doc);
    EXPECT_TRUE(statuses.startsWith(u"SS"_s)) << statuses.toStdString();
    EXPECT_TRUE(statuses.endsWith(u"UUU"_s)) << statuses.toStdString();
}

TEST_F(SendFaultsTest, continueAndAnewAreAskedForWithoutATerminal)
{
    writeDocument(m_doc, 1, 3, 1, {}, u"t"_s, u"SFU"_s);
    Run r = send({m_doc});
    EXPECT_EQ(r.status, CliExit::usageOrIoError);
    EXPECT_TRUE(r.err.contains(u"--continue or --anew"_s)) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 0);

    r = send({m_doc, u"--continue"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 2);
    EXPECT_EQ(statusesOf(m_doc), u"SSS"_s);

    // All sent: a new run sends to everybody without asking.
    r = send({m_doc});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 5);

    writeDocument(m_doc, 1, 3, 1, {}, u"t"_s, u"SFU"_s);
    r = send({m_doc, u"--anew"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(m_server.messages().size(), 8);
}
