// The document store: loading and saving, built-in fields, editing notifications, lookups.
#include "model/DataProvider.h"
#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"
#include "model/ModelNotifications.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <thread>

using namespace Qt::StringLiterals;
using namespace DocumentBuilder;
namespace N = ModelNotifications;

namespace {

QStringList uids(const QList<FieldPtr>& fields)
{
    QStringList result;
    for (const FieldPtr& f : fields)
        result.append(f->uid());
    return result;
}

const QStringList builtInUids = {u"group.name"_s, u"group.fromname"_s, u"group.fromaddress"_s, u"recipient.address"_s,
                                 u"recipient.name"_s};

class DataProviderTest : public ::testing::Test
{
protected:
    NotificationCenter center;
    DataProvider store{center};
    QTemporaryDir dir;
    QStringList log; // "name operation index"
    NotificationCenter::Subscription subscription = center.addObserver(QString(), [this](const Notification& n) {
        log.append(u"%1 %2 %3"_s.arg(n.name, n.userInfo.value(N::keyOperation.toString()).toString(),
                                     n.userInfo.value(N::keyIndex.toString()).toString()));
    });

    QString writeFields(const QList<FieldPtr>& fields)
    {
        DocumentContents contents;
        contents.fields = fields;
        const QString path = dir.filePath(u"fields.lfd"_s);
        EXPECT_TRUE(DocumentFile::write(path, contents).ok());
        return path;
    }
};

} // namespace

TEST_F(DataProviderTest, NewDocumentFromNoPathEmptyPathOrMissingFile)
{
    for (const QString& path : {QString(), u""_s, dir.filePath(u"missing.lfd"_s)}) {
        store.groups().append(group(u"old"_s));
        store.setToModified();
        const DocumentResult result = store.loadData(path);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(uids(store.customFields()), builtInUids);
        EXPECT_TRUE(store.groups().isEmpty());
        EXPECT_TRUE(store.letters().isEmpty());
        EXPECT_TRUE(store.nameOfFile().isNull());
        EXPECT_FALSE(store.fileIsModified());
    }
    EXPECT_TRUE(log.isEmpty()) << "loading posts nothing";
}

TEST_F(DataProviderTest, MissingBuiltInFieldsGoToTheHeadInTableOrder)
{
    FieldPtr custom = customField(u"City"_s, u"CITY"_s);
    QList<FieldPtr> partial;
    DocumentContents full;
    BuiltInFields::addMissing(full.fields);
    partial = {custom, full.fields.at(0), full.fields.at(2), full.fields.at(3)}; // lacks fromname and name

    ASSERT_TRUE(store.loadData(writeFields(partial)).ok());
    EXPECT_EQ(uids(store.customFields()),
              QStringList({u"group.fromname"_s, u"recipient.name"_s, custom->uid(), u"group.name"_s,
                           u"group.fromaddress"_s, u"recipient.address"_s}));

    ASSERT_TRUE(store.loadData(writeFields({custom})).ok());
    EXPECT_EQ(uids(store.customFields()), builtInUids + QStringList({custom->uid()}));

    QList<FieldPtr> shuffled = {full.fields.at(4), custom,           full.fields.at(1), full.fields.at(0),
                                full.fields.at(3), full.fields.at(2)};
    ASSERT_TRUE(store.loadData(writeFields(shuffled)).ok());
    EXPECT_EQ(uids(store.customFields()), uids(shuffled)) << "all present: nothing added, nothing moved";
}

TEST_F(DataProviderTest, EveryEditPostsBeforeAndAfterThenMarksModified)
{
    store.loadData(QString());
    const GroupPtr g = group(u"G"_s);
    const RecipientPtr r = recipient(u"a@b.cd"_s);
    const LetterPtr l = letter(u"L"_s);
    const FieldPtr f = customField(u"F"_s, u"F"_s);

    bool modifiedDuringAfter = true;
    auto probe = center.addObserver(N::groupsModifications.toString(), [&](const Notification& n) {
        if (n.userInfo.value(N::keyOperation.toString()).toString() == N::inserted.toString())
            modifiedDuringAfter = store.fileIsModified();
        if (n.userInfo.value(N::keyOperation.toString()).toString() == N::inserting.toString()) {
            EXPECT_TRUE(store.groups().isEmpty()) << "observers of the first notification see the list unchanged";
        }
    });

    const QList<std::function<void()>> edits = {
        [&] { store.insertGroup(g, 0); },
        [&] { store.modifyGroup(g, 0); },
        [&] { store.insertRecipient(r, g, 0); },
        [&] { store.modifyRecipient(r, g, 0); },
        [&] { store.removeRecipientInGroup(g, 0); },
        [&] { store.insertLetter(l, 0); },
        [&] { store.modifyLetter(l, 0); },
        [&] { store.removeLetterAtIndex(0); },
        [&] { store.insertField(f, 5); },
        [&] { store.modifyField(f, 5); },
        [&] { store.removeFieldAtIndex(5); },
        [&] { store.removeGroupAtIndex(0); },
    };
    const QString scratch = dir.filePath(u"scratch.lfd"_s);
    for (const auto& edit : edits) {
        ASSERT_TRUE(store.saveData(scratch).ok()); // clears the modified flag
        log.clear();
        edit();
        ASSERT_EQ(log.size(), 2);
        EXPECT_TRUE(log.at(0).contains(u"ing "_s)) << log.at(0).toStdString();
        EXPECT_TRUE(log.at(1).contains(u"ed "_s)) << log.at(1).toStdString();
        EXPECT_TRUE(store.fileIsModified());
    }
    EXPECT_FALSE(modifiedDuringAfter) << "the flag is set after the second notification";

    log.clear();
    store.setToModified();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(DataProviderTest, NotificationsCarryTheDesignedKeys)
{
    store.loadData(QString());
    const GroupPtr g = group(u"G"_s);
    const RecipientPtr r = recipient(u"a@b.cd"_s);
    QList<QVariantMap> infos;
    auto capture = center.addObserver(QString(), [&](const Notification& n) {
        infos.append(n.userInfo);
        EXPECT_EQ(n.sender, &store);
    });
    store.insertGroup(g, 0);
    store.insertRecipient(r, g, 0);
    store.removeRecipientInGroup(g, 0);
    store.removeGroupAtIndex(0);
    ASSERT_EQ(infos.size(), 8);
    EXPECT_EQ(infos.at(0).value(u"group"_s).value<GroupPtr>(), g);
    EXPECT_EQ(infos.at(0).value(u"index"_s).toInt(), 0);
    EXPECT_EQ(infos.at(2).value(u"recipient"_s).value<RecipientPtr>(), r);
    EXPECT_EQ(infos.at(2).value(u"group"_s).value<GroupPtr>(), g);
    EXPECT_EQ(QStringList(infos.at(4).keys()), QStringList({u"group"_s, u"index"_s, u"operation"_s}));
    EXPECT_EQ(QStringList(infos.at(6).keys()), QStringList({u"index"_s, u"operation"_s})) << "removals carry no record";
}

TEST_F(DataProviderTest, RemoveGroupsAtIndexesGoesFromTheHighestDown)
{
    store.loadData(QString());
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        store.groups().append(group(name));
    log.clear();
    store.removeGroupsAtIndexes({1, 3});
    QStringList names;
    for (const GroupPtr& g : store.groups())
        names.append(g->name());
    EXPECT_EQ(names, QStringList({u"A"_s, u"C"_s, u"E"_s}));
    EXPECT_EQ(log, QStringList({u"BXGroupsModifications removing 3"_s, u"BXGroupsModifications removed 3"_s,
                                u"BXGroupsModifications removing 1"_s, u"BXGroupsModifications removed 1"_s}));
}

TEST_F(DataProviderTest, FindData)
{
    const QList<GroupPtr> groups = {group(QString()), group(u"Club"_s, u"first"_s), group(u"club"_s, u"second"_s)};
    EXPECT_EQ(DataProvider::findData(u"CLUB"_s, u"name", groups, true), groups.at(1)) << "the earlier match wins";
    EXPECT_EQ(DataProvider::findData(u"club"_s, u"name", groups, false), groups.at(2));
    EXPECT_EQ(DataProvider::findData(u"CLUB"_s, u"name", groups, false), nullptr);
    EXPECT_EQ(DataProvider::findData(QString(), u"name", groups, false), nullptr) << "absent never matches";
    EXPECT_EQ(DataProvider::findData(u""_s, u"name", groups, true), nullptr);
}

TEST_F(DataProviderTest, SaveSetsThePathAndTellsTheRecentFilesList)
{
    store.loadData(QString());
    QStringList told;
    store.setRecentFilesHook([&] { told.append(store.nameOfFile()); });
    const QString first = dir.filePath(u"one.lfd"_s), second = dir.filePath(u"two.lfd"_s);
    ASSERT_TRUE(store.saveData(first).ok());
    store.insertGroup(group(u"G"_s), 0);
    ASSERT_TRUE(store.saveData(second).ok());
    EXPECT_EQ(store.nameOfFile(), second);
    EXPECT_FALSE(store.fileIsModified());
    EXPECT_EQ(told, QStringList({first, second}));
}

TEST_F(DataProviderTest, FailedOpenOrSaveChangesNothing)
{
    const QString path = dir.filePath(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(path, sample()).ok());
    ASSERT_TRUE(store.loadData(path).ok());
    store.insertGroup(group(u"unsaved"_s), 0);

    const DocumentResult open = store.loadData(dir.path()); // a folder
    EXPECT_TRUE(open.failed());
    EXPECT_EQ(store.groups().size(), 3);
    EXPECT_EQ(store.nameOfFile(), path);
    EXPECT_TRUE(store.fileIsModified());

    const DocumentResult save = store.saveData(dir.filePath(u"no/such/folder.lfd"_s));
    EXPECT_TRUE(save.failed());
    EXPECT_EQ(store.nameOfFile(), path);
    EXPECT_TRUE(store.fileIsModified());
}

TEST_F(DataProviderTest, DamagedFileLoadsWhatCanBeReadAndSaysSo)
{
    const QString path = dir.filePath(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(path, sample()).ok());
    QByteArray bytes = TestFiles::readAll(path);
    ASSERT_TRUE(TestFiles::writeAll(path, bytes.left(bytes.size() - 3)));
    const DocumentResult result = store.loadData(path);
    EXPECT_TRUE(result.damaged());
    EXPECT_TRUE(result.message.contains(u"missing"_s));
    EXPECT_EQ(store.groups().size(), 2);
    EXPECT_EQ(store.nameOfFile(), path);
}

TEST_F(DataProviderTest, LoadEmptiesGroupsStillHeldElsewhere)
{
    store.loadData(QString());
    const GroupPtr held = group(u"G"_s);
    held->recipients().append(recipient(u"a@b.cd"_s));
    store.groups().append(held);
    store.loadData(QString());
    EXPECT_TRUE(held->recipients().isEmpty());
}

TEST_F(DataProviderTest, GroupsInsertedFromAWorkerThreadReachObservers)
{
    store.loadData(QString());
    std::atomic<int> seen{0};
    auto counter = center.addObserver(N::groupsModifications.toString(), [&](const Notification&) { ++seen; });
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            store.insertGroup(group(u"G%1"_s.arg(i)), i);
    });
    // Meanwhile the main thread subscribes and unsubscribes, as views do.
    for (int i = 0; i < 100; ++i)
        auto temporary = center.addObserver(QString(), [](const Notification&) {});
    worker.join();
    EXPECT_EQ(seen.load(), 200);
    EXPECT_EQ(store.groups().size(), 100);
}
