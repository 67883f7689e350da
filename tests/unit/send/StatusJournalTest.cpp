// The write-ahead status journal: what it writes, what a replay applies and what it refuses.
#include "send/StatusJournal.h"
#include "model/DataProvider.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <QFile>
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
