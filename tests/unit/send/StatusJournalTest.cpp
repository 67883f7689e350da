// The write-ahead status journal: what it writes, what a replay applies and what it refuses, and
// the recovery every opening of a document makes with it.
#include "send/StatusJournal.h"
#include "model/DataProvider.h"
#include "send/DocumentRecovery.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

class StatusJournalTest : public ::testing::Test
{
protected:
    StatusJournalTest()
    {
        GroupPtr a = DB::group(u"A"_s);
        a->recipients() = {DB::recipient(u"a1@x.test"_s), DB::recipient(u"a2@x.test"_s)};
        GroupPtr b = DB::group(u"B"_s);
        b->recipients() = {DB::recipient(u"b 1;%\t@x.test"_s)};
        m_data.setGroups({a, b});
    }

    QString statuses() const
    {
        QString s;
        for (const GroupPtr& g : m_data.groups())
            for (const RecipientPtr& r : g->recipients())
                s += QChar::fromLatin1(r->status());
        return s;
    }

    QTemporaryDir m_dir;
    QString m_doc = m_dir.filePath(u"campaign.lfd"_s);
    DataProvider m_data;
};

} // namespace

TEST_F(StatusJournalTest, replayAppliesMatchingEntriesAndIgnoresTheRest)
{
    StatusJournal journal(m_doc);
    EXPECT_EQ(journal.path(), m_doc + u".journal"_s);
    ASSERT_TRUE(journal.append(0, 1, u"a2@x.test"_s, 'S'));
    ASSERT_TRUE(journal.append(1, 0, u"b 1;%\t@x.test"_s, 'F'));
    ASSERT_TRUE(journal.append(0, 0, u"someone-else@x.test"_s, 'S')); // the document changed since
    ASSERT_TRUE(journal.append(5, 0, u"a1@x.test"_s, 'S'));           // no such group
    {
        // A crash in the middle of writing a line.
        QFile file(journal.path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("S\t0\t0");
    }
    const StatusJournal::Replay replay = StatusJournal::replay(m_data, journal.path());
    EXPECT_TRUE(replay.ok);
    EXPECT_EQ(replay.applied, 2);
    EXPECT_EQ(replay.skipped, 3);
    EXPECT_EQ(statuses(), u"USF"_s);
    EXPECT_TRUE(m_data.fileIsModified());

    ASSERT_TRUE(journal.remove());
    EXPECT_FALSE(journal.exists());
    // Nothing to replay: nothing changes.
    EXPECT_EQ(StatusJournal::replay(m_data, journal.path()).applied, 0);
}

TEST_F(StatusJournalTest, aFileThatIsNoJournalIsRefused)
{
    QFile file(StatusJournal::pathFor(m_doc));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("S\t0\t0\ta1@x.test\n");
    file.close();
    const StatusJournal::Replay replay = StatusJournal::replay(m_data, file.fileName());
    EXPECT_FALSE(replay.ok);
    EXPECT_FALSE(replay.error.isEmpty());
    EXPECT_EQ(statuses(), u"UUU"_s);
}

// Sorted or edited between the crash and the opening: each line still finds its recipient by
// address in its group, and a recipient two lines name is one recipient.
TEST_F(StatusJournalTest, anEmptyOrCutJournalIsRemovedAndTheNextRunWritesAWholeOne)
{
    // A full disk when the run began leaves a journal without its first line. It holds no status:
    // the next opening removes it and says so instead of refusing the document, and a run that
    // finds it appends only after writing the header.
    const QString journalPath = StatusJournal::pathFor(m_doc);
    ASSERT_FALSE(m_data.saveData(m_doc).failed());
    for (const QByteArray& contents : {QByteArray(), QByteArray("letterfall-stat")}) {
        SCOPED_TRACE(contents.constData());
        {
            QFile file(journalPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const DocumentRecovery::Result recovery = DocumentRecovery::recover(m_data, m_doc);
        EXPECT_TRUE(recovery.found);
        EXPECT_TRUE(recovery.ok) << recovery.error.toStdString();
        EXPECT_TRUE(recovery.keptAs.isEmpty());
        EXPECT_TRUE(recovery.describe().contains(u"empty status journal"_s)) << recovery.describe().toStdString();
        EXPECT_FALSE(QFile::exists(journalPath));
    }
    {
        QFile file(journalPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    {
        StatusJournal journal(m_doc);
        ASSERT_TRUE(journal.append(0, 1, u"a2@x.test"_s, 'S'));
    }
    const StatusJournal::Replay replay = StatusJournal::replay(m_data, journalPath);
    EXPECT_TRUE(replay.ok) << replay.error.toStdString();
    EXPECT_EQ(replay.applied, 1);
    EXPECT_EQ(statuses(), u"USU"_s);
}

TEST_F(StatusJournalTest, aWriteThatFailsNamesTheSystemsReasonAndLeavesNoEmptyJournal)
{
    // /dev/full answers every write with ENOSPC, as a full disk does.
    if (!QFile::exists(u"/dev/full"_s))
        GTEST_SKIP() << "no /dev/full here";
    const QString journalPath = StatusJournal::pathFor(m_doc);
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, journalPath));
    StatusJournal journal(m_doc);
    QString error;
    EXPECT_FALSE(journal.append(0, 0, u"a1@x.test"_s, 'S', &error));
    EXPECT_TRUE(error.endsWith(u": No space left on device"_s)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(journalPath).isSymLink());
}

TEST_F(StatusJournalTest, linesFollowTheirRecipientsWhenTheListWasSortedSince)
{
    GroupPtr a = m_data.groups().first();
    a->recipients().append(DB::recipient(u"a3@x.test"_s));
    StatusJournal journal(m_doc);
    ASSERT_TRUE(journal.append(0, 0, u"a1@x.test"_s, 'U'));
    ASSERT_TRUE(journal.append(0, 0, u"a1@x.test"_s, 'S'));
    ASSERT_TRUE(journal.append(0, 2, u"a3@x.test"_s, 'F'));
    ASSERT_TRUE(journal.append(1, 0, u"a2@x.test"_s, 'S')); // not in that group: another recipient
    // Reversed, with a newcomer in front: a3 a2 a1 → new a3 a2 a1.
    a->recipients() = {DB::recipient(u"new@x.test"_s), a->recipients().at(2), a->recipients().at(1),
                       a->recipients().at(0)};
    const StatusJournal::Replay replay = StatusJournal::replay(m_data, journal.path());
    EXPECT_EQ(replay.applied, 3);
    EXPECT_EQ(replay.skipped, 1);
    EXPECT_EQ(replay.recipients, 2);
    EXPECT_EQ(statuses(), u"UFUSU"_s);
}

TEST_F(StatusJournalTest, recoverySavesAndRemovesTheJournalOrKeepsWhatItCouldNotApply)
{
    ASSERT_FALSE(m_data.saveData(m_doc).failed());
    const QString journalPath = StatusJournal::pathFor(m_doc);
    struct Case
    {
        const char* name;
        QByteArray journal;
        bool ok;
        int recipients;
        const char* statusesOnDisk;
        bool keptAside;
    };
    const Case cases[] = {
        {"all applied", "letterfall-status-journal 1\nS\t0\t1\ta2%40x.test\n", true, 1, "USU", false},
        {"a line for nobody", "letterfall-status-journal 1\nS\t0\t0\ta1%40x.test\nS\t0\t0\tgone%40x.test\n", true, 1,
         "SUU", true},
        {"no journal at all", "S\t0\t0\ta1%40x.test\n", false, 0, "UUU", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const GroupPtr& g : m_data.groups())
            for (const RecipientPtr& r : g->recipients())
                r->setStatus(Recipient::StatusNotSent);
        ASSERT_FALSE(m_data.saveData(m_doc).failed());
        QFile file(journalPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.journal);
        file.close();

        DataProvider opened;
        ASSERT_FALSE(opened.loadData(m_doc).failed());
        const DocumentRecovery::Result result = DocumentRecovery::recover(opened, m_doc);
        EXPECT_TRUE(result.found);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.replay.recipients, c.recipients);
        EXPECT_FALSE(QFile::exists(journalPath));
        // Never dropped: what could not be applied stays beside the document, and is said.
        EXPECT_EQ(!result.keptAs.isEmpty(), c.keptAside);
        if (c.keptAside) {
            EXPECT_TRUE(QFile::exists(result.keptAs));
            EXPECT_TRUE(result.describe().contains(result.keptAs)) << result.describe().toStdString();
            QFile::remove(result.keptAs);
        }
        DataProvider reread;
        ASSERT_FALSE(reread.loadData(m_doc).failed());
        QString onDisk;
        for (const GroupPtr& g : reread.groups())
            for (const RecipientPtr& r : g->recipients())
                onDisk += QChar::fromLatin1(r->status());
        EXPECT_EQ(onDisk, QString::fromLatin1(c.statusesOnDisk));
        // Nothing is left to recover the next time.
        EXPECT_FALSE(DocumentRecovery::recover(opened, m_doc).found);
    }
}
