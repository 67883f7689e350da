// The document store: loading and saving, built-in fields, change signals, lookups.
#include "model/DataProvider.h"
#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <numeric>

using namespace Qt::StringLiterals;
using namespace DocumentBuilder;

namespace {

// Lists the uid of each field in order, so field lists compare as plain strings and print readably
// on failure.
QStringList uids(const QList<FieldPtr>& fields)
{
    QStringList result;
    for (const FieldPtr& f : fields)
        result.append(f->uid());
    return result;
}

// The built-in field uids in the order a new document gets them. Several tests compare against
// this order.
const QStringList builtInUids = {u"group.name"_s, u"group.fromname"_s, u"group.fromaddress"_s, u"recipient.address"_s,
                                 u"recipient.name"_s};

// A fresh store and temporary folder for each test, with every change signal of the store logged
// as text from construction on.
class DataProviderTest : public ::testing::Test
{
protected:
    // Because signals are connected in the constructor, even a test's first loadData is logged.
    // Tests clear the log before the edits they check.
    DataProviderTest() { record(); }

    DataProvider store;
    QTemporaryDir dir;
    // Each entry is the signal name followed by its arguments, separated by spaces; for example,
    // "recipientsInserted G 0 0" means group G, rows 0 to 0.
    QStringList log; // "signal arguments", the group by name

    // Logs every change signal of the store with its arguments.
    void record()
    {
        // Connects one signal to the logger. The generic lambda accepts any argument list, and the
        // fold expression turns each argument into text through the text overloads below, chosen
        // by overload resolution.
        const auto rows = [this](const char* name, auto signal) {
            QObject::connect(&store, signal, [this, name](auto... args) {
                // name is captured as a raw pointer and must outlive the connection. Every call
                // passes a string literal, which does.
                QStringList parts{QString::fromLatin1(name)};
                (parts.append(text(args)), ...);
                log.append(parts.join(u' '));
            });
        };
        // With these connected, an unexpected extra signal shows up as a surplus entry in the
        // exact log comparisons.
        rows("changed", &DataProvider::changed);
        rows("documentAboutToBeReset", &DataProvider::documentAboutToBeReset);
        rows("documentReset", &DataProvider::documentReset);
        rows("groupsAboutToBeInserted", &DataProvider::groupsAboutToBeInserted);
        rows("groupsInserted", &DataProvider::groupsInserted);
        rows("groupReplaced", &DataProvider::groupReplaced);
        rows("groupsAboutToBeRemoved", &DataProvider::groupsAboutToBeRemoved);
        rows("groupsRemoved", &DataProvider::groupsRemoved);
        rows("groupsAboutToBeMoved", &DataProvider::groupsAboutToBeMoved);
        rows("groupsMoved", &DataProvider::groupsMoved);
        rows("groupsAboutToBeReordered", &DataProvider::groupsAboutToBeReordered);
        rows("groupsReordered", &DataProvider::groupsReordered);
        rows("recipientsAboutToBeInserted", &DataProvider::recipientsAboutToBeInserted);
        rows("recipientsInserted", &DataProvider::recipientsInserted);
        rows("recipientReplaced", &DataProvider::recipientReplaced);
        rows("recipientsAboutToBeRemoved", &DataProvider::recipientsAboutToBeRemoved);
        rows("recipientsRemoved", &DataProvider::recipientsRemoved);
        rows("recipientsAboutToBeMoved", &DataProvider::recipientsAboutToBeMoved);
        rows("recipientsMoved", &DataProvider::recipientsMoved);
        rows("recipientsAboutToBeReordered", &DataProvider::recipientsAboutToBeReordered);
        rows("recipientsReordered", &DataProvider::recipientsReordered);
        rows("recipientsAboutToBeReset", &DataProvider::recipientsAboutToBeReset);
        rows("recipientsReset", &DataProvider::recipientsReset);
        rows("recipientStatusesChanged", &DataProvider::recipientStatusesChanged);
        rows("lettersAboutToBeInserted", &DataProvider::lettersAboutToBeInserted);
        rows("lettersInserted", &DataProvider::lettersInserted);
        rows("letterReplaced", &DataProvider::letterReplaced);
        rows("lettersAboutToBeRemoved", &DataProvider::lettersAboutToBeRemoved);
        rows("lettersRemoved", &DataProvider::lettersRemoved);
        rows("lettersAboutToBeReordered", &DataProvider::lettersAboutToBeReordered);
        rows("lettersReordered", &DataProvider::lettersReordered);
        rows("fieldsAboutToBeInserted", &DataProvider::fieldsAboutToBeInserted);
        rows("fieldsInserted", &DataProvider::fieldsInserted);
        rows("fieldReplaced", &DataProvider::fieldReplaced);
        rows("fieldsAboutToBeRemoved", &DataProvider::fieldsAboutToBeRemoved);
        rows("fieldsRemoved", &DataProvider::fieldsRemoved);
        rows("fieldsAboutToBeReordered", &DataProvider::fieldsAboutToBeReordered);
        rows("fieldsReordered", &DataProvider::fieldsReordered);
    }
    // Row numbers print as numbers, groups by name, and an order as a comma-joined list such as
    // 2,0,1.
    static QString text(qsizetype value) { return QString::number(value); }
    static QString text(const GroupPtr& group) { return group->name(); }
    static QString text(const QList<qsizetype>& order)
    {
        QStringList rows;
        for (const qsizetype row : order)
            rows.append(QString::number(row));
        return rows.join(u',');
    }

    // Saves a document holding only the given fields to one fixed path, overwritten on each call,
    // and returns that path for loadData. A failed write is reported as a test failure, but the
    // path is still returned.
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

// A null path, an empty path and a missing file each give a fresh document. A group and the
// modified flag are set first each time to show they are discarded.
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
        // After a fresh document the file name is null, not just empty.
        EXPECT_TRUE(store.nameOfFile().isNull());
        EXPECT_FALSE(store.fileIsModified());
    }
    EXPECT_FALSE(log.contains(u"changed"_s)) << "loading is a reset, not an edit";
}

// full receives the built-in fields in table order. partial keeps the custom field first and lacks
// group.fromname and recipient.name.
TEST_F(DataProviderTest, MissingBuiltInFieldsGoToTheHeadInTableOrder)
{
    FieldPtr custom = customField(u"City"_s, u"CITY"_s);
    QList<FieldPtr> partial;
    DocumentContents full;
    BuiltInFields::addMissing(full.fields);
    partial = {custom, full.fields.at(0), full.fields.at(2), full.fields.at(3)}; // lacks fromname and name

    ASSERT_TRUE(store.loadData(writeFields(partial)).ok());
    // The two missing fields go to the head in table order, group.fromname before recipient.name.
    // The fields the file had keep their order behind them.
    EXPECT_EQ(uids(store.customFields()),
              QStringList({u"group.fromname"_s, u"recipient.name"_s, custom->uid(), u"group.name"_s,
                           u"group.fromaddress"_s, u"recipient.address"_s}));

    ASSERT_TRUE(store.loadData(writeFields({custom})).ok());
    // With only the custom field, all five built-ins go in front of it.
    EXPECT_EQ(uids(store.customFields()), builtInUids + QStringList({custom->uid()}));

    // All six fields are present in a new order, with the custom field among the built-ins.
    QList<FieldPtr> shuffled = {full.fields.at(4), custom,           full.fields.at(1), full.fields.at(0),
                                full.fields.at(3), full.fields.at(2)};
    ASSERT_TRUE(store.loadData(writeFields(shuffled)).ok());
    EXPECT_EQ(uids(store.customFields()), uids(shuffled)) << "all present: nothing added, nothing moved";
}

TEST_F(DataProviderTest, EveryEditIsAnnouncedAroundTheChangeThenMarksModified)
{
    store.loadData(QString());
    const GroupPtr g = group(u"G"_s);
    const RecipientPtr r = recipient(u"a@b.cd"_s);
    const LetterPtr l = letter(u"L"_s);
    const FieldPtr f = customField(u"F"_s, u"F"_s);

    // Starts true so the check at the end also fails if the after-signal never ran.
    bool modifiedDuringAfter = true;
    // These extra handlers fire only during the first case's insert. They check what the list
    // holds when each signal is emitted.
    QObject::connect(&store, &DataProvider::groupsAboutToBeInserted, [&] {
        EXPECT_TRUE(store.groups().isEmpty()) << "the signal before the change sees the list unchanged";
    });
    QObject::connect(&store, &DataProvider::groupsInserted, [&](qsizetype first) {
        EXPECT_EQ(store.groups().at(first), g) << "the signal after it sees the list changed";
        // Read inside the after-signal of the first edit; the save just before that edit had
        // cleared the flag.
        modifiedDuringAfter = store.fileIsModified();
    });

    // The edits run in order on one store, and each relies on the ones before. The recipient goes
    // into g once g is inserted. The field goes in at 5, behind the five built-ins. g is removed
    // last.
    const struct
    {
        std::function<void()> edit;
        QStringList announced;
    } cases[] = {
        {[&] { store.insertGroup(g, 0); }, {u"groupsAboutToBeInserted 0 0"_s, u"groupsInserted 0 0"_s}},
        {[&] { store.modifyGroup(g, 0); }, {u"groupReplaced 0"_s}},
        {[&] { store.insertRecipient(r, g, 0); },
         {u"recipientsAboutToBeInserted G 0 0"_s, u"recipientsInserted G 0 0"_s}},
        {[&] { store.modifyRecipient(r, g, 0); }, {u"recipientReplaced G 0"_s}},
        {[&] { store.announceRecipientStatuses(g, 0, 0); }, {u"recipientStatusesChanged G 0 0"_s}},
        {[&] { store.removeRecipientInGroup(g, 0); },
         {u"recipientsAboutToBeRemoved G 0 0"_s, u"recipientsRemoved G 0 0"_s}},
        {[&] { store.insertLetter(l, 0); }, {u"lettersAboutToBeInserted 0 0"_s, u"lettersInserted 0 0"_s}},
        {[&] { store.modifyLetter(l, 0); }, {u"letterReplaced 0"_s}},
        {[&] { store.removeLetterAtIndex(0); }, {u"lettersAboutToBeRemoved 0 0"_s, u"lettersRemoved 0 0"_s}},
        {[&] { store.insertField(f, 5); }, {u"fieldsAboutToBeInserted 5 5"_s, u"fieldsInserted 5 5"_s}},
        {[&] { store.modifyField(f, 5); }, {u"fieldReplaced 5"_s}},
        {[&] {
             // Puts the field at 5 in front of the five built-ins. The removal at 0 that follows
             // takes it out again, leaving the built-ins in their original order, as checked after
             // the loop.
             store.reorderFields({5, 0, 1, 2, 3, 4});
         },
         {u"fieldsAboutToBeReordered"_s, u"fieldsReordered 5,0,1,2,3,4"_s}},
        {[&] { store.removeFieldAtIndex(0); }, {u"fieldsAboutToBeRemoved 0 0"_s, u"fieldsRemoved 0 0"_s}},
        {[&] { store.resetRecipients(g, {r}); }, {u"recipientsAboutToBeReset G"_s, u"recipientsReset G"_s}},
        {[&] { store.removeGroupAtIndex(0); }, {u"groupsAboutToBeRemoved 0 0"_s, u"groupsRemoved 0 0"_s}},
    };
    const QString scratch = dir.filePath(u"scratch.lfd"_s);
    for (const auto& c : cases) {
        ASSERT_TRUE(store.saveData(scratch).ok()); // clears the modified flag
        log.clear();
        c.edit();
        // Each edit emits its own signals, then exactly one changed, in that order.
        EXPECT_EQ(log, c.announced + QStringList{u"changed"_s});
        EXPECT_TRUE(store.fileIsModified());
    }
    EXPECT_FALSE(modifiedDuringAfter) << "the flag is set after the signal after the change";
    EXPECT_EQ(uids(store.customFields()), builtInUids) << "the reordered list";
    // resetRecipients left g holding only r, even though the earlier removal had emptied it, and
    // removing g from the store left its recipients alone.
    EXPECT_EQ(g->recipients(), RecipientList{r});

    log.clear();
    // Setting the flag directly emits nothing; only edits made through the store emit changed.
    store.setToModified();
    EXPECT_TRUE(log.isEmpty());
}

// Loading over an edited document emits exactly the two reset signals and no changed, and it
// clears the modified flag.
TEST_F(DataProviderTest, LoadingIsOneResetAndMarksNothing)
{
    store.loadData(QString());
    store.insertGroup(group(u"G"_s), 0);
    log.clear();
    store.loadData(QString());
    EXPECT_EQ(log, QStringList({u"documentAboutToBeReset"_s, u"documentReset"_s}));
    EXPECT_FALSE(store.fileIsModified());
}

TEST_F(DataProviderTest, BatchInsertsAndRemovalsAreAnnouncedByRuns)
{
    store.loadData(QString());
    // Appending through groups() directly emits no signals, so the setup stays out of the log.
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        store.groups().append(group(name));
    log.clear();
    // Rows 1 and 3 are not adjacent, so B and D go as two separate runs.
    store.removeGroupsAtIndexes({1, 3});
    QStringList names;
    for (const GroupPtr& g : store.groups())
        names.append(g->name());
    EXPECT_EQ(names, QStringList({u"A"_s, u"C"_s, u"E"_s}));
    EXPECT_EQ(log, QStringList({u"groupsAboutToBeRemoved 3 3"_s, u"groupsRemoved 3 3"_s,
                                u"groupsAboutToBeRemoved 1 1"_s, u"groupsRemoved 1 1"_s, u"changed"_s}))
        << "from the highest down, so every index names the group it named at the start";

    log.clear();
    // One run of two groups at row 1, so X lands at 1 and Y at 2.
    store.insertGroups(1, {group(u"X"_s), group(u"Y"_s)});
    EXPECT_EQ(log, QStringList({u"groupsAboutToBeInserted 1 2"_s, u"groupsInserted 1 2"_s, u"changed"_s}));
    EXPECT_EQ(store.groups().at(2)->name(), u"Y"_s);

    const GroupPtr g = store.groups().first();
    for (int i = 0; i < 6; ++i)
        g->recipients().append(recipient(u"r%1@x.org"_s.arg(i)));
    log.clear();
    // The row list is unsorted, repeats 2 and names row 9 beyond the six rows. Sorted, with the
    // duplicate and the out-of-range row dropped, row 5 goes alone first and rows 1–2 go as one
    // run.
    store.removeRecipients(g, {5, 1, 2, 9, 2});
    EXPECT_EQ(log, QStringList({u"recipientsAboutToBeRemoved A 5 5"_s, u"recipientsRemoved A 5 5"_s,
                                u"recipientsAboutToBeRemoved A 1 2"_s, u"recipientsRemoved A 1 2"_s, u"changed"_s}))
        << "adjacent rows go as one run; rows outside the list are ignored";
    ASSERT_EQ(g->recipients().size(), 3);
    // With r1, r2 and r5 removed, the list is r0, r3, r4, so row 1 holds r3.
    EXPECT_EQ(g->recipients().at(1)->address(), u"r3@x.org"_s);
}

// Moves are announced as moves of adjacent runs; replaying them as an item model would (with
// beginMoveRows' meaning of the destination) must give the store's new order, which is the
// rows taken out and put back, in their order, before the row that stood at the destination.
TEST_F(DataProviderTest, MovesAreAnnouncedAsRunsAViewCanReplay)
{
    // Rows may be unsorted, include the destination, or lie out of range (9), and the destination
    // may lie past the end (99). The destination counts rows before the move.
    const struct
    {
        QList<qsizetype> rows;
        qsizetype destination;
    } cases[] = {
        {{0}, 3},       {{4}, 0},          {{1, 2}, 5},    {{3, 4}, 1},       {{0, 2, 5}, 3},
        {{1, 3, 4}, 4}, {{2, 3, 4}, 3},    {{0, 5}, 6},    {{5, 0}, 0},       {{2}, 2},
        {{2}, 3},       {{0, 1, 2, 3}, 0}, {{1, 4, 9}, 6}, {{0, 1, 4, 5}, 3}, {{3}, 99},
    };
    for (const auto& c : cases) {
        const GroupPtr g = group(u"G"_s);
        QStringList shadow;
        for (int i = 0; i < 6; ++i) {
            g->recipients().append(recipient(u"%1"_s.arg(i)));
            shadow.append(u"%1"_s.arg(i));
        }
        // Builds the expected order independently: keep the unmoved rows, then insert the moved
        // ones as one block where the destination row now stands. For example, rows {1, 2} to 5
        // keep 0,3,4,5 with insertAt 5−2 = 3, giving 0,3,4,1,2,5.
        QStringList expected;
        QStringList moved;
        QList<qsizetype> rows = c.rows;
        std::sort(rows.begin(), rows.end());
        // A destination past the end is clamped to the end, so {3} to 99 moves row 3 to the last
        // place.
        const qsizetype destination = std::min<qsizetype>(c.destination, 6);
        qsizetype insertAt = destination;
        for (int i = 0; i < 6; ++i) {
            if (rows.contains(i)) {
                moved.append(shadow.at(i));
                if (i < destination)
                    --insertAt;
            } else {
                expected.append(shadow.at(i));
            }
        }
        for (qsizetype i = 0; i < moved.size(); ++i)
            expected.insert(insertAt + i, moved.at(i));

        // Replays each announced move on shadow, using beginMoveRows' meaning of to. A destination
        // after the block is counted before the block's removal, so the insertion point drops by
        // the block size.
        auto connection = QObject::connect(&store, &DataProvider::recipientsAboutToBeMoved,
                                           [&](const GroupPtr&, qsizetype first, qsizetype last, qsizetype to) {
                                               // ASSERT here returns only from the lambda, so a bad
                                               // announcement is reported and that replay is
                                               // skipped, while later cases still run.
                                               ASSERT_TRUE(to < first || to > last + 1)
                                                   << "a move that changes nothing is not announced";
                                               const QStringList block = shadow.mid(first, last - first + 1);
                                               shadow.remove(first, last - first + 1);
                                               // For example, rows 1..2 announced to 5 give a block
                                               // of 2 and at = 3, the row the block takes once it
                                               // has been removed.
                                               const qsizetype at = to > last ? to - block.size() : to;
                                               for (qsizetype i = 0; i < block.size(); ++i)
                                                   shadow.insert(at + i, block.at(i));
                                           });
        // The unsorted rows and the unclamped destination go to the store as given, so it must
        // sort and clamp on its own.
        store.moveRecipients(g, c.rows, c.destination);
        // The lambda captures this iteration's shadow by reference, so the connection must not
        // outlive the iteration.
        QObject::disconnect(connection);
        QStringList actual;
        for (const RecipientPtr& r : g->recipients())
            actual.append(r->address());
        EXPECT_EQ(actual, expected) << "rows " << QString::number(c.rows.size()).toStdString() << " to "
                                    << c.destination;
        EXPECT_EQ(shadow, expected) << "replayed";
    }
}

TEST_F(DataProviderTest, ReorderingPassesTheOrderToTheViews)
{
    store.loadData(QString());
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
        store.groups().append(group(name));
    log.clear();
    // Each position of the new order names the old row that goes there: {2, 0, 1} puts old C
    // first. The same list is passed on in groupsReordered.
    store.reorderGroups({2, 0, 1});
    EXPECT_EQ(log, QStringList({u"groupsAboutToBeReordered"_s, u"groupsReordered 2,0,1"_s, u"changed"_s}));
    EXPECT_EQ(store.groups().first()->name(), u"C"_s);
    EXPECT_TRUE(store.fileIsModified());
}

TEST_F(DataProviderTest, FindData)
{
    // The first group has a null name; the other two differ only in letter case.
    const QList<GroupPtr> groups = {group(QString()), group(u"Club"_s, u"first"_s), group(u"club"_s, u"second"_s)};
    // With the last argument true, case is ignored: CLUB matches both groups, and the earlier one
    // is returned.
    EXPECT_EQ(DataProvider::findData(u"CLUB"_s, u"name", groups, true), groups.at(1)) << "the earlier match wins";
    EXPECT_EQ(DataProvider::findData(u"club"_s, u"name", groups, false), groups.at(2));
    EXPECT_EQ(DataProvider::findData(u"CLUB"_s, u"name", groups, false), nullptr);
    // A null query does not match the group whose name is null.
    EXPECT_EQ(DataProvider::findData(QString(), u"name", groups, false), nullptr) << "absent never matches";
    // An empty query matches nothing, even with case ignored.
    EXPECT_EQ(DataProvider::findData(u""_s, u"name", groups, true), nullptr);
}

TEST_F(DataProviderTest, SaveSetsThePathAndTellsTheRecentFilesList)
{
    store.loadData(QString());
    QStringList told;
    // The hook records nameOfFile, so getting first and then second shows it runs on each save,
    // after the new path is set.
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

    // Opening a folder fails and leaves the document as it was: the sample's two groups plus the
    // unsaved one, the same path and the modified flag still set.
    const DocumentResult open = store.loadData(dir.path()); // a folder
    EXPECT_TRUE(open.failed());
    EXPECT_EQ(store.groups().size(), 3);
    EXPECT_EQ(store.nameOfFile(), path);
    EXPECT_TRUE(store.fileIsModified());

    // A save into a folder that does not exist fails without adopting the new path or clearing the
    // flag.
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
    // Cutting three bytes off the end leaves a damaged file. Loading it reports the damage in a
    // message that mentions something missing, yet keeps the sample's two groups and adopts the
    // path.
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
    // The test keeps its own pointer to the group. After loading, that group object is emptied of
    // recipients, not merely dropped from the store.
    store.groups().append(held);
    store.loadData(QString());
    EXPECT_TRUE(held->recipients().isEmpty());
}
