// A whole sending run around the engine, with a fake transport and clock: the journal and the
// saves beside a document, a journal that cannot be written, and an untitled document.
#include "send/SendingRun.h"
#include "model/DataProvider.h"
#include "send/StatusJournal.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/send/SendingFakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

class RunListener : public SendingRunListener
{
public:
    void statusChanged(const QString& status) override { statuses.append(status); }
    void recipientSettled(const GroupPtr&, int, const RecipientPtr& recipient, int) override
    {
        settled.append(recipient->address() + u':' + QChar::fromLatin1(recipient->status()));
    }
    void sendingComplete(const SendingRunResult& result) override { title = result.title(); }
    void problemOccurred(const QString& message) override { problems.append(message); }
    void runEnded() override { ++ended; }

    QStringList statuses;
    QStringList settled;
    QStringList problems;
    QString title;
    int ended = 0;
};

class SendingRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.setValue(u"smtpHost"_s, u"127.0.0.1"_s);
        m_settings.setValue(u"authType"_s, u"NONE"_s);
        m_document.loadData(QString());
        GroupPtr group = DB::group(u"G"_s, u"From"_s, u"from@x.test"_s);
        for (int i = 1; i <= 4; ++i)
            group->recipients().append(DB::recipient(u"r%1@x.test"_s.arg(i)));
        m_document.setGroups({group});
        m_document.setLetters({DB::letter(u"Hello"_s, 0)});
    }

    SendingRun::Services services()
    {
        return {&m_settings, &m_secrets,
                [this]() -> std::unique_ptr<MessageTransport> {
                    auto transport = std::make_unique<FakeTransport>(m_clock);
                    transport->reply = reply;
                    return transport;
                },
                &m_clock};
    }

    QString statusesOnDisk() const
    {
        DataProvider data;
        data.loadData(m_path);
        QString s;
        for (const RecipientPtr& r : data.groups().first()->recipients())
            s += QChar::fromLatin1(r->status());
        return s;
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(u"run.lfd"_s);
    QSettings m_settings{m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat};
    MemorySecretStore m_secrets;
    DataProvider m_document;
    FakeSendingClock m_clock;
    std::function<FakeTransport::Reply(int, const Recipient&)> reply = [](int, const Recipient&) {
        return FakeTransport::Accept;
    };
    RunListener m_listener;
};

} // namespace

TEST_F(SendingRunTest, aJournalThatCannotBeWrittenCancelsTheRunAndTheDocumentKeepsWhatWasSent)
{
    ASSERT_FALSE(m_document.saveData(m_path).failed());
    // Something in the journal's place once the first message is out.
    reply = [this](int, const Recipient&) {
        QDir().mkpath(StatusJournal::pathFor(m_path));
        return FakeTransport::Accept;
    };
    SendingRun run(m_document, m_path, m_listener, services());
    ASSERT_TRUE(run.prepare());
    run.start({100, false, 0, 1, 1});
    m_clock.runUntilIdle();
    EXPECT_FALSE(run.isRunning());
    EXPECT_TRUE(run.journalFailed());
    ASSERT_EQ(m_listener.problems.size(), 1);
    EXPECT_TRUE(m_listener.problems.first().endsWith(u"; the run is cancelled"_s))
        << m_listener.problems.first().toStdString();
    ASSERT_TRUE(run.result());
    EXPECT_TRUE(run.result()->aborted);
    EXPECT_EQ(m_listener.title, u"Sending aborted by user"_s);
    EXPECT_TRUE(run.saved());
    EXPECT_EQ(statusesOnDisk(), u"SUUU"_s);
    EXPECT_EQ(m_listener.ended, 1);
}

TEST_F(SendingRunTest, anUntitledDocumentIsSentWithoutJournalOrSaves)
{
    SendingRun run(m_document, QString(), m_listener, services());
    ASSERT_TRUE(run.prepare());
    run.setSaveEvery(1);
    run.start(run.defaultStartValues());
    ASSERT_NE(run.engine(), nullptr);
    m_clock.runUntilIdle();
    EXPECT_EQ(m_listener.settled,
              (QStringList{u"r1@x.test:S"_s, u"r2@x.test:S"_s, u"r3@x.test:S"_s, u"r4@x.test:S"_s}));
    EXPECT_EQ(m_listener.statuses.last(), u"Finished"_s);
    EXPECT_TRUE(m_listener.problems.isEmpty());
    EXPECT_TRUE(m_document.fileIsModified());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).filter(u".lfd"_s).isEmpty());
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(QString())));
    EXPECT_EQ(m_listener.ended, 1);
}

TEST_F(SendingRunTest, aRunDestroyedHalfwayLeavesTheDocumentAsCancelAndSaved)
{
    // Two letters each; destroyed after r2's first letter: r1 is sent, r2 is put back.
    m_document.setLetters({DB::letter(u"One"_s, 0), DB::letter(u"Two"_s, 0)});
    ASSERT_FALSE(m_document.saveData(m_path).failed());
    reply = [](int i, const Recipient&) { return i == 3 ? FakeTransport::Hold : FakeTransport::Accept; };
    {
        SendingRun run(m_document, m_path, m_listener, services());
        ASSERT_TRUE(run.prepare());
        run.setSaveEvery(0);
        run.start({100, false, 0, 1, 1});
        m_clock.advance(1000);
        ASSERT_EQ(m_document.groups().first()->recipients().at(1)->status(), Recipient::StatusSent);
        ASSERT_TRUE(QFile::exists(StatusJournal::pathFor(m_path)));
    }
    EXPECT_EQ(m_clock.pendingCount(), 0);
    EXPECT_EQ(statusesOnDisk(), u"SUUU"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_path)));
    EXPECT_EQ(m_listener.ended, 0);
}
