// letterfall-cli send as its own process against the test Postfix: a campaign read back over
// Dovecot's POP3 in the order the server took it, a run killed with SIGKILL and continued, and
// every recipient's own personal attachment checked on arrival.
#include "CampaignDocument.h"
#include "MailServerEnvironment.h"

#include "compose/GMimeSupport.h"
#include "compose/GObjectRef.h"
#include "compose/PersonalAttachments.h"
#include "model/DataProvider.h"
#include "send/StatusJournal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// One message as fetched back from the mailbox. The key and id are taken out of its headers, and
// the raw bytes are kept for content checks.
struct Arrived
{
    QString key;       // "R1-2 L3"
    QString messageId; // without brackets
    // The full raw message as fetched, with headers.
    QByteArray data;
};

// A fixture that runs the real command line tool as a child process, with its settings under a
// temporary home. Mail goes through the test Postfix, and results are checked against Postfix's
// log and the POP3 mailbox.
class SendPostfixTest : public ::testing::Test
{
protected:
    // Configures SMTP through the tool itself: localhost, the test port, no TLS, no
    // authentication, no reconnecting. The settings land under the temporary home, because cli()
    // uses environment().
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
        // Starts from the system environment and overrides HOME and XDG_CONFIG_HOME, so the tool
        // never reads or writes the user's real settings. The offscreen platform means no display
        // is needed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, m_home.path());
        env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        return env;
    }

    std::pair<int, QString> cli(const QStringList& arguments) const
    {
        // Waits up to two minutes. A crashed or killed process is reported as -1 instead of its
        // exit code. The returned text is all of stdout followed by all of stderr, not
        // interleaved.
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
        // Reads Postfix's log from the given offset and collects each cleanup message-id in log
        // order, which is the order in which the server took the messages.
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
        // Returns up to count messages. It stops early when fetchMessage finds no more, so callers
        // check the size.
        QList<Arrived> arrived;
        // The key is the last two words of the subject, as in "R1-2 L3". The \r before $ is there
        // because lines end in CRLF, and in multiline mode $ matches just before the \n.
        static const QRegularExpression subject(u"^Subject: \\S+ (R\\d+-\\d+ L\\d+)\\r$"_s,
                                                QRegularExpression::MultilineOption);
        // Header names are case-insensitive in mail, so "Message-Id" is accepted too. A message
        // without the header gets an empty id.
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

    // The attachments of a message as GMime reads it: file name and decoded bytes.
    static QList<std::pair<QString, QByteArray>> attachmentsOf(const QByteArray& message)
    {
        // A message GMime cannot parse yields an empty list. The GObjectRef wrappers hold the
        // stream, parser and message for the length of the call.
        GMimeSupport::ensureInitialized();
        GObjectRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(message.constData(), size_t(message.size())));
        GObjectRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
        GObjectRef<GMimeMessage> parsed(g_mime_parser_construct_message(parser.get(), nullptr));
        QList<std::pair<QString, QByteArray>> found;
        if (!parsed)
            return found;
        // The callback is a capture-less lambda, so it can be passed as a C function pointer. The
        // result list travels through the user-data pointer. Only parts that carry a file name
        // count as attachments.
        g_mime_message_foreach(
            parsed.get(),
            [](GMimeObject*, GMimeObject* part, gpointer list) {
                if (!GMIME_IS_PART(part) || !g_mime_part_get_filename(GMIME_PART(part)))
                    return;
                static_cast<QList<std::pair<QString, QByteArray>>*>(list)->append(
                    {QString::fromUtf8(g_mime_part_get_filename(GMIME_PART(part))),
                     GMimeSupport::decodedContent(GMIME_PART(part))});
            },
            &found);
        return found;
    }

    std::optional<MailServerEnvironment> m_env;
    QTemporaryDir m_home;
    // Initialised from m_home, which works because m_home is declared first and so is constructed
    // first.
    QString m_doc = m_home.filePath(u"campaign.lfd"_s);
};

} // namespace

TEST_F(SendPostfixTest, aCampaignArrivesMergedAndInOrder)
{
    const QString marker = QUuid::createUuid().toString(QUuid::Id128);
    // 2 groups × 2 recipients × 3 letters gives the 12 messages and 4 recipients that the expected
    // keys below count.
    CampaignDocument::write(m_doc, 2, 2, 3, m_env->value(u"ADDRESS"_s), marker);
    // The log size before sending, so acceptedIds sees only this run's messages.
    const qint64 offset = m_env->postfixLogSize();
    const auto r = cli({u"send"_s, m_doc, u"--yes"_s});
    ASSERT_EQ(r.first, 0) << r.second.toStdString();
    EXPECT_TRUE(r.second.contains(u"Sending completed successfully\nMessages delivered in this run: 12\n"
                                  u"Messages refused in this run: 0\nMessages not tried in this run: 0\n"
                                  u"Number of recipients: 4\n"
                                  u"Successful recipients: 4\nUnprocessed recipients: 0\nFaulty recipients: 0\n"_s))
        << r.second.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, true), u"SSSS"_s);
    // A run that completes leaves no status journal behind.
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));

    const QList<Arrived> arrived = fetch(marker, 12);
    ASSERT_EQ(arrived.size(), 12);
    QHash<QString, QString> keyById;
    for (const Arrived& a : arrived) {
        keyById.insert(a.messageId, a.key);
        const QStringList parts = a.key.split(u' ');
        ASSERT_EQ(parts.size(), 2);
        // The digit after R is the group, so "R1-2" belongs to G1. Only one digit is taken.
        const QString group = u"G"_s + parts.at(0).mid(1, 1);
        // For the key "R1-2 L3" the expected body is "Dear R1-2 of G1, letter 3.".
        const QByteArray body = u"Dear %1 of %2, letter %3."_s.arg(parts.at(0), group, parts.at(1).mid(1)).toUtf8();
        EXPECT_TRUE(a.data.contains(body)) << a.data.toStdString();
        EXPECT_TRUE(a.data.contains("From: \"Sender " + group.mid(1).toUtf8() + "\" <sender")) << a.data.toStdString();
        EXPECT_TRUE(a.data.contains("To: \"" + parts.at(0).toUtf8() + "\" <")) << a.data.toStdString();
    }
    // Log ids that belong to other tests' messages are skipped.
    QStringList order;
    for (const QString& id : acceptedIds(offset))
        if (keyById.contains(id))
            order.append(keyById.value(id));
    // The expected order is group by group, recipient by recipient, and letter by letter.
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
    // 2 groups × 5 recipients × 2 letters: 20 messages for 10 recipients, spread over four
    // connections.
    CampaignDocument::write(m_doc, 2, 5, 2, m_env->value(u"ADDRESS"_s), marker);
    const qint64 offset = m_env->postfixLogSize();
    const auto r = cli({u"send"_s, m_doc, u"--yes"_s, u"--connections"_s, u"4"_s});
    ASSERT_EQ(r.first, 0) << r.second.toStdString();
    EXPECT_TRUE(r.second.contains(u"Messages delivered in this run: 20\nMessages refused in this run: 0\n"
                                  u"Messages not tried in this run: 0\nNumber of recipients: 10\n"
                                  u"Successful recipients: 10\n"_s))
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
    // For "R2-3 L2", chopped(1) + '1' gives "R2-3 L1", and that letter must come earlier in the
    // log.
    for (const QString& key : std::as_const(order))
        if (key.endsWith(u"L2"_s))
            EXPECT_LT(order.indexOf(key.chopped(1) + u'1'), order.indexOf(key)) << key.toStdString();
}

TEST_F(SendPostfixTest, aRunKilledInTheMiddleIsContinuedWithoutSendingTwice)
{
    // The delay between messages keeps the run going long enough to be killed in the middle.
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
    // One group of 12 recipients with 2 letters each. Saving every 2 recipients leaves journal
    // entries between saves.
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
    // Waits for at least two lines in the journal. It gives up after a minute, or as soon as the
    // run exits on its own.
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
    // The kill must land mid-run: some recipients already sent, some still unsent.
    ASSERT_TRUE(afterKill.contains(u'S')) << afterKill.toStdString();
    ASSERT_TRUE(afterKill.contains(u'U')) << afterKill.toStdString();
    // Give the first run's last accepted message time to show in the log before the split.
    QThread::msleep(300);
    const qint64 split = m_env->postfixLogSize();

    const auto r = cli({u"send"_s, m_doc, u"--continue"_s, u"--yes"_s});
    ASSERT_EQ(r.first, 0) << r.second.toStdString();
    // The continued run reports that it recovered the killed run's state.
    EXPECT_TRUE(r.second.contains(u"recovered"_s)) << r.second.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, true), QString(recipients, u'S'));
    EXPECT_FALSE(QFile::exists(journal));

    // Ids accepted after the split belong to the second run only.
    const QStringList secondIds = acceptedIds(split);
    // Fetches as many messages as both runs had accepted together.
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

TEST_F(SendPostfixTest, eachRecipientGetsItsOwnPersonalFileAndOneWhoseFileIsMissingOnlyWhenChosen)
{
    const QString marker = QUuid::createUuid().toString(QUuid::Id128);
    CampaignDocument::write(m_doc, 1, 3, 1, m_env->value(u"ADDRESS"_s), marker);
    {
        // The letter's rule, relative to the document's folder; R1-3 has no file.
        DataProvider data;
        ASSERT_FALSE(data.loadData(m_doc).failed());
        const LetterPtr letter = data.letters().first();
        // The pattern is relative to the document's folder, which is the temporary home, so the
        // files live in its invoices folder.
        letter->setBody(PersonalAttachments::withPatterns(letter->body(), {u"invoices/{RECIPIENTNAME}.pdf"_s}));
        ASSERT_FALSE(data.saveData(m_doc).failed());
    }
    ASSERT_TRUE(QDir(m_home.path()).mkpath(u"invoices"_s));
    QHash<QString, QByteArray> files;
    for (const QString& name : {u"R1-1"_s, u"R1-2"_s}) {
        // Different bytes of every value, a line end and a NUL among them.
        QByteArray bytes = "%PDF-1.4 " + name.toUtf8() + "\r\n";
        for (int i = 0; i < 40'000; ++i)
            bytes += char((i * (name.back().unicode() + 7)) % 256);
        QFile file(m_home.filePath(u"invoices/%1.pdf"_s.arg(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        files.insert(name, bytes);
    }
    // The absolute path that the warning and the failure line must name.
    const QString missing = QDir(m_home.path()).absoluteFilePath(u"invoices/R1-3.pdf"_s);

    // The check names the missing file; the run sends the two others and fails R1-3 with it.
    const auto checked = cli({u"send"_s, m_doc, u"--check"_s});
    EXPECT_EQ(checked.first, 0) << checked.second.toStdString();
    EXPECT_TRUE(checked.second.contains(
        u"warning: Personal attachment missing for R1-3 <%1>: %2\n"_s.arg(m_env->value(u"ADDRESS"_s), missing)))
        << checked.second.toStdString();
    const auto first = cli({u"send"_s, m_doc, u"--yes"_s});
    EXPECT_TRUE(first.second.contains(u"Successful recipients: 2\n"_s)) << first.second.toStdString();
    EXPECT_TRUE(first.second.contains(u"Failed: R1-3 <%1> (G1): "_s.arg(m_env->value(u"ADDRESS"_s))))
        << first.second.toStdString();
    // The rest of R1-3's failure line, which must name the missing file.
    const QString failedLine = first.second.section(u"Failed: R1-3"_s, 1).section(u'\n', 0, 0);
    EXPECT_TRUE(failedLine.contains(missing)) << failedLine.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, true), u"SSF"_s);

    const QList<Arrived> arrived = fetch(marker, 2);
    ASSERT_EQ(arrived.size(), 2);
    QSet<QString> keys;
    for (const Arrived& a : arrived) {
        keys.insert(a.key);
        const QString name = a.key.section(u' ', 0, 0);
        const auto attachments = attachmentsOf(a.data);
        // Each of the two arrived messages must carry exactly one attachment, named after its
        // recipient, whose decoded bytes equal that recipient's file.
        ASSERT_EQ(attachments.size(), 1) << a.key.toStdString();
        EXPECT_EQ(attachments.first().first, name + u".pdf"_s);
        EXPECT_TRUE(attachments.first().second == files.value(name)) << "not " << name.toStdString() << "'s file";
    }
    EXPECT_EQ(keys, (QSet<QString>{u"R1-1 L1"_s, u"R1-2 L1"_s}));

    // Chosen: R1-3 gets its letter without the file.
    const auto second = cli({u"send"_s, m_doc, u"--continue"_s, u"--without-missing-attachments"_s, u"--yes"_s});
    EXPECT_EQ(second.first, 0) << second.second.toStdString();
    EXPECT_EQ(CampaignDocument::statuses(m_doc, true), u"SSS"_s);
    const QList<Arrived> last = fetch(marker, 1);
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last.first().key, u"R1-3 L1"_s);
    EXPECT_TRUE(attachmentsOf(last.first().data).isEmpty());
    EXPECT_TRUE(last.first().data.contains("Dear R1-3 of G1, letter 1.")) << last.first().data.toStdString();
}
