// A whole sending run around the engine, with a fake transport and clock: the journal and the
// saves beside a document, when the journal reaches the disk, a journal that cannot be written,
// and an untitled document.
#include "send/SendingRun.h"
#include "model/DataProvider.h"
#include "model/SettingsFile.h"
#include "send/DocumentRecovery.h"
#include "send/StatusJournal.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/send/SendingFakes.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

// Follows a run's signals as a front end would, and answers its question at once.
class RunListener
{
public:
    void follow(SendingRun& run)
    {
        QObject::connect(&run, &SendingRun::statusChanged, &run, [this](const QString& s) { statuses.append(s); });
        QObject::connect(&run, &SendingRun::operationAsked, &run, [this, &run](bool) { run.answer(answer); });
        QObject::connect(&run, &SendingRun::recipientSettled, &run,
                         [this](const GroupPtr&, int, const RecipientPtr& recipient, int) {
                             settled.append(recipient->address() + u':' + QChar::fromLatin1(recipient->status()));
                         });
        QObject::connect(&run, &SendingRun::problemOccurred, &run, [this](const QString& m) { problems.append(m); });
        QObject::connect(&run, &SendingRun::finished, &run, [this, &run] {
            if (run.result())
                title = run.result()->title();
            ++ended;
        });
    }

    QStringList statuses;
    QStringList settled;
    QStringList problems;
    QString title;
    int ended = 0;
    SendingListener::Operation answer = SendingListener::Continue;
};

// A fake clock whose time the test can also move without running timers: work that takes
// time (a save, a message) without anything else happening meanwhile.
class SteppingClock : public FakeSendingClock
{
public:
    std::chrono::milliseconds now() const override
    {
        return FakeSendingClock::now() + std::chrono::milliseconds(spent);
    }
    qint64 spent = 0;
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
        return {&m_settingsFile, &m_secrets,
                [this]() -> std::unique_ptr<MessageTransport> {
                    auto transport = std::make_unique<FakeTransport>(m_clock);
                    transport->reply = reply;
                    m_transport = transport.get();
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

    int sentOnDisk() const { return int(statusesOnDisk().count(u'S')); }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(u"run.lfd"_s);
    QSettings m_settings{m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat}; // the file as written
    SettingsFile m_settingsFile{m_dir.filePath(u"settings.ini"_s)};
    MemorySecretStore m_secrets;
    DataProvider m_document;
    SteppingClock m_clock;
    std::function<FakeTransport::Reply(int, const Recipient&)> reply = [](int, const Recipient&) {
        return FakeTransport::Accept;
    };
    RunListener m_listener;
    FakeTransport* m_transport = nullptr; // the run's, once started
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
    SendingRun run(m_document, m_path, services());
    m_listener.follow(run);
    ASSERT_TRUE(run.prepare());
    run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
    m_clock.runUntilIdle();
    EXPECT_FALSE(run.isRunning());
    EXPECT_TRUE(run.journalFailed());
    ASSERT_EQ(m_listener.problems.size(), 1);
    EXPECT_TRUE(m_listener.problems.first().endsWith(u"; the run is stopped"_s))
        << m_listener.problems.first().toStdString();
    // Stopped as failed, not as if the user had cancelled, and the counts agree: the message the
    // server took is counted where its recipient is.
    ASSERT_TRUE(run.result());
    EXPECT_FALSE(run.result()->aborted);
    EXPECT_TRUE(run.result()->failed);
    EXPECT_EQ(run.result()->problem, m_listener.problems.first());
    EXPECT_EQ(m_listener.title, u"Sending failed"_s);
    EXPECT_EQ(run.result()->index, 1);
    EXPECT_EQ(run.result()->counts.sent, 1);
    EXPECT_TRUE(run.saved());
    EXPECT_EQ(statusesOnDisk(), u"SUUU"_s);
    EXPECT_EQ(m_listener.ended, 1);
}

TEST_F(SendingRunTest, aFullDiskStopsTheRunWithTheSystemsReason)
{
    if (!QFile::exists(u"/dev/full"_s))
        GTEST_SKIP() << "no /dev/full here";
    ASSERT_FALSE(m_document.saveData(m_path).failed());
    // The journal on a full disk: its first line cannot be written.
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, StatusJournal::pathFor(m_path)));
    SendingRun run(m_document, m_path, services());
    m_listener.follow(run);
    ASSERT_TRUE(run.prepare());
    run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
    m_clock.runUntilIdle();
    ASSERT_EQ(m_listener.problems.size(), 1);
    EXPECT_TRUE(m_listener.problems.first().endsWith(u": No space left on device; the run is stopped"_s))
        << m_listener.problems.first().toStdString();
    EXPECT_EQ(m_transport->sent.size(), 1);
    ASSERT_TRUE(run.result());
    EXPECT_EQ(m_listener.title, u"Sending failed"_s);
    EXPECT_EQ(run.result()->index, run.result()->counts.sent);
    EXPECT_EQ(statusesOnDisk(), u"SUUU"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_path)));
}

TEST_F(SendingRunTest, aDocumentThatCannotBeSavedStopsTheRunAndTheJournalKeepsItsStatuses)
{
    ASSERT_FALSE(m_document.saveData(m_path).failed());
    // The document's folder moves away while the journal is open: the journal still takes its
    // lines, the intermediate save after the second recipient cannot be written.
    const QString moved = m_dir.path() + u"-moved"_s;
    reply = [this, moved](int i, const Recipient&) {
        if (i == 1)
            QDir().rename(m_dir.path(), moved);
        return FakeTransport::Accept;
    };
    SendingRun run(m_document, m_path, services());
    run.setSaveEvery(2);
    m_listener.follow(run);
    ASSERT_TRUE(run.prepare());
    run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
    m_clock.runUntilIdle();
    QDir().rename(moved, m_dir.path());
    ASSERT_FALSE(m_listener.problems.isEmpty());
    EXPECT_TRUE(m_listener.problems.first().endsWith(u"No such file or directory; the run is stopped"_s))
        << m_listener.problems.first().toStdString();
    EXPECT_EQ(m_transport->sent.size(), 2);
    ASSERT_TRUE(run.result());
    EXPECT_EQ(m_listener.title, u"Sending failed"_s);
    EXPECT_FALSE(run.saved());
    // The journal holds both statuses for the next opening.
    DataProvider reopened;
    ASSERT_FALSE(reopened.loadData(m_path).failed());
    const DocumentRecovery::Result recovery = DocumentRecovery::recover(reopened, m_path);
    EXPECT_TRUE(recovery.ok) << recovery.error.toStdString();
    EXPECT_EQ(statusesOnDisk(), u"SSUU"_s);
}

TEST_F(SendingRunTest, anUntitledDocumentIsSentWithoutJournalOrSaves)
{
    SendingRun run(m_document, QString(), services());
    m_listener.follow(run);
    ASSERT_TRUE(run.prepare());
    run.setSaveEvery(1);
    run.start(run.startValues().pace());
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
        SendingRun run(m_document, m_path, services());
        m_listener.follow(run);
        ASSERT_TRUE(run.prepare());
        run.setSaveEvery(0);
        run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
        m_clock.advance(1000);
        ASSERT_EQ(m_document.groups().first()->recipients().at(1)->status(), Recipient::StatusSent);
        ASSERT_TRUE(QFile::exists(StatusJournal::pathFor(m_path)));
    }
    EXPECT_EQ(m_clock.pendingCount(), 0);
    EXPECT_EQ(statusesOnDisk(), u"SUUU"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_path)));
    EXPECT_EQ(m_listener.ended, 0);
}

TEST_F(SendingRunTest, theJournalSyncStartsAtOnceOrWhenTheIntervalSinceTheLastOneIsOver)
{
    ASSERT_FALSE(m_document.saveData(m_path).failed());
    reply = [](int, const Recipient&) { return FakeTransport::Hold; };
    SendingRun run(m_document, m_path, services());
    m_listener.follow(run);
    ASSERT_TRUE(run.prepare());
    run.setSaveEvery(0);
    run.setStepDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
    m_clock.advance(0);
    ASSERT_NE(m_transport, nullptr);
    const qint64 interval = SendingRun::JournalSyncInterval.count();
    using Sync = SendingRun::JournalSync;
    // The sync runs on a worker thread; this waits for it in real time.
    const auto synced = [&run] {
        QDeadlineTimer deadline(10'000);
        while (run.journalSync() == Sync::Syncing && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        return run.journalSync();
    };

    // r1 to r4 settle one by one, each with its message held until the test answers it.
    m_transport->answerHeld(FakeTransport::Accept); // the first status: its sync starts at once
    EXPECT_NE(run.journalSync(), Sync::Waiting);
    EXPECT_EQ(synced(), Sync::OnDisk);
    m_clock.advance(10);
    m_transport->answerHeld(FakeTransport::Accept); // 10 ms after the last sync started: waits
    EXPECT_EQ(run.journalSync(), Sync::Waiting);
    m_clock.advance(interval - 11);
    EXPECT_EQ(run.journalSync(), Sync::Waiting);
    m_clock.advance(1); // the interval since the first sync is over
    EXPECT_NE(run.journalSync(), Sync::Waiting);
    EXPECT_EQ(synced(), Sync::OnDisk);
    m_clock.advance(interval + 1);
    m_transport->answerHeld(FakeTransport::Refuse); // long after the last sync: at once
    EXPECT_NE(run.journalSync(), Sync::Waiting);
    EXPECT_EQ(synced(), Sync::OnDisk);
    m_clock.advance(1);
    m_transport->answerHeld(FakeTransport::Accept);
    EXPECT_EQ(run.journalSync(), Sync::Waiting);
    EXPECT_TRUE(QFile::exists(StatusJournal::pathFor(m_path)));

    m_clock.runUntilIdle();
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(run.journalSync(), Sync::OnDisk);
    EXPECT_EQ(statusesOnDisk(), u"SSFS"_s);
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_path)));
}

TEST_F(SendingRunTest, withATimeShareIntermediateSavesWaitInProportionToTheLastSave)
{
    // 30 recipients, a save after every 2; each message takes 20 ms, each save 40 ms. With a
    // share of a tenth, the run goes on for 9 × 40 ms after a save before the next one.
    const struct
    {
        double share;
        QList<int> saved; // sent recipients in the document on the disk, as the run went
    } cases[] = {
        {0, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}},
        {0.1, {0, 2, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        QList<RecipientPtr> recipients;
        for (int i = 1; i <= 30; ++i)
            recipients.append(DB::recipient(u"r%1@x.test"_s.arg(i)));
        m_document.groups().first()->recipients() = recipients;
        ASSERT_FALSE(m_document.saveData(m_path).failed());
        m_document.setRecentFilesHook([this] { m_clock.spent += 40; });
        QList<int> saved;
        reply = [&](int, const Recipient&) {
            m_clock.spent += 20;
            if (saved.isEmpty() || saved.last() != sentOnDisk())
                saved.append(sentOnDisk());
            return FakeTransport::Accept;
        };
        SendingRun run(m_document, m_path, services());
        m_listener.follow(run);
        ASSERT_TRUE(run.prepare());
        run.setSaveEvery(2);
        run.setSaveTimeShare(c.share);
        run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
        m_clock.runUntilIdle();
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(sentOnDisk(), 30);
        m_document.setRecentFilesHook({});
    }
}

TEST_F(SendingRunTest, anAnewResetReachesTheJournalWithTheFirstStatusOrIsUndone)
{
    // r1 was sent and r2 refused in an earlier run; the user starts anew.
    const QList<RecipientPtr>& recipients = m_document.groups().first()->recipients();
    recipients.at(0)->setStatus(Recipient::StatusSent);
    recipients.at(1)->setStatus(Recipient::StatusFailed);
    ASSERT_FALSE(m_document.saveData(m_path).failed());
    m_listener.answer = SendingListener::Anew;
    const QString journalPath = StatusJournal::pathFor(m_path);

    // Refused at the login: nothing was sent anew, so nothing changes, on the disk neither.
    reply = [](int, const Recipient&) { return FakeTransport::Deny; };
    {
        SendingRun run(m_document, m_path, services());
        m_listener.follow(run);
        ASSERT_TRUE(run.prepare());
        run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
        m_clock.runUntilIdle();
        ASSERT_TRUE(run.result());
        EXPECT_TRUE(run.result()->connectionFailed);
        EXPECT_TRUE(run.result()->resetUndone);
    }
    EXPECT_EQ(statusesOnDisk(), u"SFUU"_s);
    EXPECT_FALSE(QFile::exists(journalPath));

    // The server takes r1 and holds r2: the reset is written ahead just before r1's status, so
    // the document and journal a crash would leave now come back as the run stands.
    reply = [](int i, const Recipient&) { return i == 0 ? FakeTransport::Accept : FakeTransport::Hold; };
    SendingRun run(m_document, m_path, services());
    m_listener.follow(run);
    ASSERT_TRUE(run.prepare());
    run.setSaveEvery(0);
    run.start(SendingStartValues{100, false, 0, 1, 1}.pace());
    m_clock.runUntilIdle();
    QFile journal(journalPath);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    QStringList entries;
    for (const QByteArray& line : journal.readAll().split('\n').mid(1))
        if (!line.isEmpty())
            entries.append(QString::fromUtf8(line.split('\t').mid(0, 3).join(' ')));
    EXPECT_EQ(entries, (QStringList{u"U 0 0"_s, u"U 0 1"_s, u"S 0 0"_s}));
    const QString crashed = m_dir.filePath(u"crashed.lfd"_s);
    ASSERT_TRUE(QFile::copy(m_path, crashed));
    ASSERT_TRUE(QFile::copy(journalPath, StatusJournal::pathFor(crashed)));
    DataProvider reopened;
    ASSERT_FALSE(reopened.loadData(crashed).failed());
    const DocumentRecovery::Result recovery = DocumentRecovery::recover(reopened, crashed);
    EXPECT_TRUE(recovery.ok);
    EXPECT_EQ(recovery.replay.applied, 3);
    QString replayed;
    for (const RecipientPtr& r : reopened.groups().first()->recipients())
        replayed += QChar::fromLatin1(r->status());
    EXPECT_EQ(replayed, u"SUUU"_s);

    // The login then refused on r2: the reset stays, with r1 sent anew.
    m_transport->answerHeld(FakeTransport::Deny);
    m_clock.runUntilIdle();
    EXPECT_FALSE(run.isRunning());
    EXPECT_FALSE(run.result()->resetUndone);
    EXPECT_EQ(statusesOnDisk(), u"SUUU"_s);
    EXPECT_FALSE(QFile::exists(journalPath));
}
