// letterfall-cli send as its own process against the test Postfix: a campaign read back over
// Dovecot's POP3 in the order the server took it, and a run killed with SIGKILL and continued.
#include "CampaignDocument.h"
#include "MailServerEnvironment.h"

#include "send/StatusJournal.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

struct Arrived
{
    QString key;       // "R1-2 L3"
    QString messageId; // without brackets
    QByteArray data;
};

class SendPostfixTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_env = MailServerEnvironment::load();
        if (!m_env)
            GTEST_SKIP() << "The test mail servers are not running (they need root; run through ctest).";
        const auto r =
            cli({u"settings"_s, u"smtp"_s, u"--host"_s, u"127.0.0.1"_s, u"--port"_s, m_env->value(u"SMTP_PORT"_s),
                 u"--tls"_s, u"none"_s, u"--auth"_s, u"NONE"_s, u"--reconnect"_s, u"off"_s});
        ASSERT_EQ(r.first, 0) << r.second.toStdString();
    }

    // Runs letterfall-cli with its settings in the test's own home folder.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, m_home.path());
        env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        return env;
    }

    std::pair<int, QString> cli(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QString::fromUtf8(LETTERFALL_CLI_PATH), arguments);
        process.closeWriteChannel();
        process.waitForFinished(120'000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
    }

    // Message ids in the order Postfix took them, from the log since offset.
    QStringList acceptedIds(qint64 offset) const
    {
        QStringList ids;
        static const QRegularExpression re(u"cleanup\\[\\d+\\]: \\w+: message-id=<([^>]+)>"_s);
        auto it = re.globalMatch(QString::fromUtf8(m_env->postfixLog(offset)));
        while (it.hasNext())
            ids.append(it.next().captured(1));
        return ids;
    }

    // Fetches count messages carrying marker and tells them apart by their subject.
    QList<Arrived> fetch(const QString& marker, int count) const
    {
        QList<Arrived> arrived;
        static const QRegularExpression subject(u"^Subject: \\S+ (R\\d+-\\d+ L\\d+)\\r$"_s,
                                                QRegularExpression::MultilineOption);
        static const QRegularExpression id(u"^Message-ID: <([^>]+)>\\r$"_s,
                                           QRegularExpression::MultilineOption |
                                               QRegularExpression::CaseInsensitiveOption);
        for (int i = 0; i < count; ++i) {
            const std::optional<QByteArray> message = m_env->fetchMessage(marker.toUtf8());
            if (!message)
                break;
            const QString text = QString::fromUtf8(*message);
            arrived.append({subject.match(text).captured(1), id.match(text).captured(1), *message});
        }
        return arrived;
    }

    // Kills a run started with options once a few recipients are settled, continues it and
    // checks that nobody marked sent got anything again.
    void killAndContinue(const QStringList& options);

    std::optional<MailServerEnvironment> m_env;
    QTemporaryDir m_home;
    QString m_doc = m_home.filePath(u"campaign.lfd"_s);
};

} // namespace

TEST_F(SendPostfixTest, aCampaignArrivesMergedAndInOrder)
{
    const QString marker = QUuid::createUuid().toString(QUuid::Id128);
    CampaignDocument::write(m_doc, 2, 2, 3, m_env->value(u"ADDRESS"_s), marker);
    const qint64 offset = m_env->postfixLogSize();
    const auto r = cli({u"send"_s, m_doc, u"--yes"_s});
    ASSERT_EQ(r.first, 0) << r.second.toStdString();
    EXPECT_TRUE(r.second.contains(u"Sending completed successfully\nTotal messages sent: 12\nNumber of recipients: 4\n"
                                  u"Successful recipients: 4\nUnprocessed recipients: 0\nFaulty recipients: 0\n"_s))
        << r.second.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, true), u"SSSS"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));

    const QList<Arrived> arrived = fetch(marker, 12);
    ASSERT_EQ(arrived.size(), 12);
    QHash<QString, QString> keyById;
    for (const Arrived& a : arrived) {
        keyById.insert(a.messageId, a.key);
        const QStringList parts = a.key.split(u' ');
        ASSERT_EQ(parts.size(), 2);
        const QString group = u"G"_s + parts.at(0).mid(1, 1);
        const QByteArray body = u"Dear %1 of %2, letter %3."_s.arg(parts.at(0), group, parts.at(1).mid(1)).toUtf8();
        EXPECT_TRUE(a.data.contains(body)) << a.data.toStdString();
        EXPECT_TRUE(a.data.contains("From: \"Sender " + group.mid(1).toUtf8() + "\" <sender")) << a.data.toStdString();
        EXPECT_TRUE(a.data.contains("To: \"" + parts.at(0).toUtf8() + "\" <")) << a.data.toStdString();
    }
    QStringList order;
    for (const QString& id : acceptedIds(offset))
        if (keyById.contains(id))
            order.append(keyById.value(id));
    QStringList expected;
    for (int g = 1; g <= 2; ++g)
        for (int r2 = 1; r2 <= 2; ++r2)
            for (int l = 1; l <= 3; ++l)
                expected.append(u"R%1-%2 L%3"_s.arg(g).arg(r2).arg(l));
    EXPECT_EQ(order, expected);
}

TEST_F(SendPostfixTest, aCampaignOverSeveralConnectionsArrivesOnceWithEachRecipientsLettersInOrder)
{
    const QString marker = QUuid::createUuid().toString(QUuid::Id128);
    CampaignDocument::write(m_doc, 2, 5, 2, m_env->value(u"ADDRESS"_s), marker);
    const qint64 offset = m_env->postfixLogSize();
    const auto r = cli({u"send"_s, m_doc, u"--yes"_s, u"--connections"_s, u"4"_s});
    ASSERT_EQ(r.first, 0) << r.second.toStdString();
    EXPECT_TRUE(r.second.contains(u"Total messages sent: 20\nNumber of recipients: 10\nSuccessful recipients: 10\n"_s))
        << r.second.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, true), QString(10, u'S'));

    const QList<Arrived> arrived = fetch(marker, 20);
    ASSERT_EQ(arrived.size(), 20);
    QHash<QString, QString> keyById;
    QSet<QString> keys;
    for (const Arrived& a : arrived) {
        keyById.insert(a.messageId, a.key);
        keys.insert(a.key);
    }
    EXPECT_EQ(keys.size(), 20); // nobody got a letter twice
    // Postfix took each recipient's first letter before its second.
    QStringList order;
    for (const QString& id : acceptedIds(offset))
        if (keyById.contains(id))
            order.append(keyById.value(id));
    ASSERT_EQ(order.size(), 20);
    for (const QString& key : std::as_const(order))
        if (key.endsWith(u"L2"_s))
            EXPECT_LT(order.indexOf(key.chopped(1) + u'1'), order.indexOf(key)) << key.toStdString();
}

TEST_F(SendPostfixTest, aRunKilledInTheMiddleIsContinuedWithoutSendingTwice)
{
    killAndContinue({u"--delay"_s, u"0.1"_s});
}

TEST_F(SendPostfixTest, aRunOverSeveralConnectionsKilledInTheMiddleIsContinuedWithoutSendingTwice)
{
    killAndContinue({u"--connections"_s, u"4"_s, u"--rate"_s, u"20/s"_s});
}

void SendPostfixTest::killAndContinue(const QStringList& options)
{
    const QString marker = QUuid::createUuid().toString(QUuid::Id128);
    const int recipients = 12;
    CampaignDocument::write(m_doc, 1, recipients, 2, m_env->value(u"ADDRESS"_s), marker);
    const QString journal = StatusJournal::pathFor(m_doc);
    const qint64 start = m_env->postfixLogSize();

    QProcess first;
    first.setProcessEnvironment(environment());
    first.start(QString::fromUtf8(LETTERFALL_CLI_PATH),
                QStringList{u"send"_s, m_doc, u"--yes"_s, u"--save-every"_s, u"2"_s} + options);
    ASSERT_TRUE(first.waitForStarted());
    // Kill it once a few recipients are settled, somewhere between two saves.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QFile file(journal);
        if (file.open(QIODevice::ReadOnly) && file.readAll().count('\n') >= 2)
            break;
        ASSERT_LT(waited.elapsed(), 60'000) << "the run wrote no journal";
        ASSERT_NE(first.state(), QProcess::NotRunning) << first.readAllStandardError().toStdString();
        QThread::msleep(5);
    }
    ::kill(pid_t(first.processId()), SIGKILL);
    first.waitForFinished();
    const QString afterKill = CampaignDocument::statuses(m_doc, true);
    ASSERT_TRUE(afterKill.contains(u'S')) << afterKill.toStdString();
    ASSERT_TRUE(afterKill.contains(u'U')) << afterKill.toStdString();
    // Give the first run's last accepted message time to show in the log before the split.
    QThread::msleep(300);
    const qint64 split = m_env->postfixLogSize();

    const auto r = cli({u"send"_s, m_doc, u"--continue"_s, u"--yes"_s});
    ASSERT_EQ(r.first, 0) << r.second.toStdString();
    EXPECT_TRUE(r.second.contains(u"recovered"_s)) << r.second.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, true), QString(recipients, u'S'));
    EXPECT_FALSE(QFile::exists(journal));

    const QStringList secondIds = acceptedIds(split);
    const QList<Arrived> arrived = fetch(marker, int(acceptedIds(start).size()));
    QHash<QString, int> count;
    QSet<QString> secondRunRecipients;
    for (const Arrived& a : arrived) {
        count[a.key] += 1;
        if (secondIds.contains(a.messageId))
            secondRunRecipients.insert(a.key.section(u' ', 0, 0));
    }
    for (int i = 1; i <= recipients; ++i) {
        for (int l = 1; l <= 2; ++l)
            EXPECT_GE(count.value(u"R1-%1 L%2"_s.arg(i).arg(l)), 1) << i << " " << l;
        if (afterKill.at(i - 1) == u'S')
            EXPECT_FALSE(secondRunRecipients.contains(u"R1-%1"_s.arg(i))) << "sent again to R1-" << i;
    }
}
