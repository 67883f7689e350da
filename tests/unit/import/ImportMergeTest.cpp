/*
 * Tests ImportMerge, which reads an ImportSnapshot of a DataProvider and works out additions,
 * enablings, disablings, removals, name and field updates and new groups for one operation. The
 * merge counts the recipients affected as it goes. takeChanges() hands the collected changes back,
 * and apply() writes them to the document. Until then the document is untouched; applying resets
 * each group's list once and carries the changes over lists edited meanwhile. The file also tests
 * RecipientIndex lookups. A fixture supplies a document with one group "Main" and a RunProgress;
 * cancelling that RunProgress makes a merge change nothing.
 */
#include "import/ImportMerge.h"
#include "import/RecipientIndex.h"
#include "import/RunProgress.h"
#include "model/DataProvider.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Defaults give an enabled recipient with an empty name.
RecipientPtr recipient(const QString& address, bool enabled = true, const QString& name = {})
{
    RecipientPtr r = Recipient::create();
    r->setAddress(address);
    r->setEnabled(enabled);
    r->setName(name);
    return r;
}

struct Fixture
{
    DataProvider document;
    // Every merge in a test shares this progress object, so cancelling it before a merge starts
    // affects that merge.
    RunProgress progress{u"Importing"_s, u" from [%1]"_s};
    GroupPtr group = Group::create();

    Fixture(QList<RecipientPtr> recipients = {})
    {
        group->setName(u"Main"_s);
        group->setRecipients(std::move(recipients));
        document.groups().append(group);
    }

    // Moves the merge's collected changes out and applies them to the document, which is the only
    // point where the document changes.
    void apply(ImportMerge& merge) { merge.takeChanges().apply(document); }

    QStringList addresses() const
    {
        QStringList result;
        for (const RecipientPtr& r : group->recipients())
            result.append(r->address());
        return result;
    }
};

// Judging by the tests, the mapping puts the address in column 0, the name in column 1 and the
// given fields after that, in order.
ColumnMapping mappingFor(int widest, const QList<FieldPtr>& fields = {})
{
    ColumnMapping mapping;
    mapping.build(widest, fields);
    return mapping;
}

} // namespace

TEST(ImportMerge, AddressListCountsEveryOperation)
{
    struct Case
    {
        ImportOperation operation;
        int count;
        QStringList after;
        QList<bool> enabled;
    };
    // The group holds on@x.com (enabled) and off@x.com (disabled); the list brings each twice (once
    // in capitals) and new@x.com.
    const QStringList list{u"ON@x.com"_s,  u"on@x.com"_s,  u"off@x.com"_s,
                           u"new@x.com"_s, u"new@x.com"_s, u"off@x.com"_s};
    const Case cases[] = {
        {ImportOperation::Import, 1, {u"off@x.com"_s, u"on@x.com"_s, u"new@x.com"_s}, {false, true, true}},
        {ImportOperation::Subscribe, 2, {u"off@x.com"_s, u"on@x.com"_s, u"new@x.com"_s}, {true, true, true}},
        {ImportOperation::Unsubscribe, 1, {u"off@x.com"_s, u"on@x.com"_s}, {false, false}},
        {ImportOperation::Remove, 2, {}, {}},
    };
    for (const Case& c : cases) {
        Fixture f({recipient(u"on@x.com"_s), recipient(u"off@x.com"_s, false)});
        ImportMerge merge(ImportSnapshot::take(f.document), c.operation, f.progress);
        merge.mergeWithRecipientList(f.group, list);
        f.apply(merge);
        EXPECT_EQ(merge.numberOfImportedEmails(), c.count) << int(c.operation);
        EXPECT_EQ(f.addresses(), c.after) << int(c.operation);
        QList<bool> enabled;
        for (const RecipientPtr& r : f.group->recipients())
            enabled.append(r->enabled());
        EXPECT_EQ(enabled, c.enabled) << int(c.operation);
    }
}

TEST(ImportMerge, RowsUpdateNamesAndFieldsAndCountOncePerRow)
{
    FieldPtr city = Field::create();
    city->setName(u"City"_s);
    city->setUid(u"C1"_s);
    Fixture f({recipient(u"Old@x.com"_s, true, u"Old name"_s), recipient(u"zed@x.com"_s, false)});
    const ColumnMapping mapping = mappingFor(3, {city});
    ImportRowList rows{
        {u"new@x.com"_s, u"Ann"_s, u"Paris"_s}, {u"new@x.com"_s, u"Ann"_s, u"Paris"_s}, // same again: nothing more
        {u"NEW@x.com"_s, u"Anne"_s, u""_s},    // another name: a second change, city kept
        {u"old@X.com"_s, u""_s, u""_s},        // exists, empty name: nothing
        {u"not an address"_s, u"X"_s, u"Y"_s}, // passed over
        {u"zed@x.com"_s, u""_s, u"Rome"_s},    // a field value only
    };
    ImportMerge merge(ImportSnapshot::take(f.document), ImportOperation::Import, f.progress);
    // The empty routing sends every row to the group passed in.
    merge.importPreFormatted(f.group, rows, mapping, {});
    f.apply(merge);
    EXPECT_EQ(merge.numberOfImportedEmails(), 3);
    // Old ones sorted ignoring case, existing spelling kept, then the new one.
    EXPECT_EQ(f.addresses(), (QStringList{u"Old@x.com"_s, u"zed@x.com"_s, u"new@x.com"_s}));
    const RecipientPtr added = f.group->recipients().at(2);
    EXPECT_EQ(added->name(), u"Anne"_s);
    EXPECT_EQ(added->fields()->value(u"C1"_s), u"Paris"_s);
    EXPECT_EQ(f.group->recipients().at(0)->name(), u"Old name"_s);
    EXPECT_FALSE(f.group->recipients().at(0)->fields().has_value());
    EXPECT_EQ(f.group->recipients().at(1)->fields()->value(u"C1"_s), u"Rome"_s);
    EXPECT_FALSE(f.group->recipients().at(1)->enabled()); // import never enables
}

TEST(ImportMerge, RowOperationsOnExistingAndMissingAddresses)
{
    struct Case
    {
        ImportOperation operation;
        int count;
        qsizetype remaining;
    };
    // Rows: a missing address twice, an existing enabled one twice.
    const ImportRowList rows{{u"gone@x.com"_s}, {u"gone@x.com"_s}, {u"here@x.com"_s}, {u"here@x.com"_s}};
    const Case cases[] = {
        {ImportOperation::Unsubscribe, 1, 1}, // missing ones count nothing
        {ImportOperation::Remove, 2, 0},      // removed once, counted per row
        {ImportOperation::Subscribe, 1, 2},   // enabled already: only the new one counts
    };
    for (const Case& c : cases) {
        Fixture f({recipient(u"here@x.com"_s)});
        ImportMerge merge(ImportSnapshot::take(f.document), c.operation, f.progress);
        // A one-column mapping: each row holds only an address.
        merge.importPreFormatted(f.group, rows, mappingFor(1), {});
        f.apply(merge);
        EXPECT_EQ(merge.numberOfImportedEmails(), c.count) << int(c.operation);
        EXPECT_EQ(f.group->recipients().size(), c.remaining) << int(c.operation);
    }
}

TEST(ImportMerge, TakesAddressesFromTheColumnMovedToPositionZero)
{
    Fixture f;
    ColumnMapping mapping = mappingFor(4);
    mapping.moveLeft(3);
    mapping.moveLeft(2);
    mapping.moveLeft(1);
    ImportMerge merge(ImportSnapshot::take(f.document), ImportOperation::Import, f.progress);
    merge.importPreFormatted(
        f.group, {{u"Ann"_s, u"-"_s, u"-"_s, u"b@x.com"_s}, {u"Bob"_s, u"-"_s, u"-"_s, u"a@x.com"_s}}, mapping, {});
    f.apply(merge);
    EXPECT_EQ(f.addresses(), (QStringList{u"a@x.com"_s, u"b@x.com"_s}));
    EXPECT_EQ(f.group->recipients().at(1)->name(), u"Ann"_s);
}

// With groupAllInOne off, groupDict sends each row index to named groups. Bob goes to "New" and
// "other", and "other" matches "Other" ignoring case, so only "New" is created and groupsInserted
// fires once. The count of 4 is one per recipient added to a group: Ann and Bob to Other, Bob to
// New, Cy to Main. The new group takes its sender from newGroupAddress and newGroupName.
TEST(ImportMerge, RoutesRowsAndCreatesGroupsThroughTheStore)
{
    Fixture f;
    GroupPtr other = Group::create();
    other->setName(u"Other"_s);
    f.document.groups().append(other);
    QStringList inserted;
    QObject::connect(&f.document, &DataProvider::groupsInserted, [&] { inserted.append(u"x"_s); });
    const ImportRow ann{u"ann@x.com"_s, u"Ann"_s};
    const ImportRow bob{u"bob@x.com"_s, u"Bob"_s};
    const ImportRow cy{u"cy@x.com"_s, u"Cy"_s};
    ImportRouting routing;
    routing.groupAllInOne = false;
    routing.groupDict = {{0, {u"Other"_s}}, {1, {u"New"_s, u"other"_s}}, {2, {u"Main"_s}}};
    routing.groups = {u"Other"_s, u"New"_s, u"other"_s, u"Main"_s};
    routing.newGroupAddress = u"from@x.com"_s;
    routing.newGroupName = u"Sender"_s;

    ImportMerge merge(ImportSnapshot::take(f.document), ImportOperation::Import, f.progress);
    merge.importPreFormatted(f.group, {ann, bob, cy}, mappingFor(2), routing);
    f.apply(merge);
    // "New" only: "other" is "Other" (group names do not differ by letter case alone).
    ASSERT_EQ(f.document.groups().size(), 3);
    EXPECT_EQ(inserted.size(), 1);
    const GroupPtr created = f.document.groups().at(2);
    EXPECT_EQ(created->name(), u"New"_s);
    EXPECT_EQ(created->fromAddress(), u"from@x.com"_s);
    EXPECT_EQ(created->fromName(), u"Sender"_s);
    EXPECT_EQ(created->recipients().size(), 1);
    EXPECT_EQ(other->recipients().size(), 2);
    EXPECT_EQ(f.addresses(), (QStringList{u"cy@x.com"_s}));
    EXPECT_EQ(merge.numberOfImportedEmails(), 4);

    // Unsubscribe never creates groups; unknown names are passed over.
    ImportMerge unsubscribe(ImportSnapshot::take(f.document), ImportOperation::Unsubscribe, f.progress);
    routing.groups = {u"Nowhere"_s};
    routing.groupDict = {{0, {u"Nowhere"_s}}};
    unsubscribe.importPreFormatted(f.group, {ann}, mappingFor(2), routing);
    f.apply(unsubscribe);
    EXPECT_EQ(f.document.groups().size(), 3);

    // Unknown names sent to the default group instead.
    ImportMerge toDefault(ImportSnapshot::take(f.document), ImportOperation::Import, f.progress);
    // With this flag set, rows whose group does not exist go to the group passed in, so Ann is
    // imported into Main.
    routing.pop3NonExistentToDefa = true;
    toDefault.importPreFormatted(f.group, {ann}, mappingFor(2), routing);
    f.apply(toDefault);
    EXPECT_EQ(f.document.groups().size(), 3);
    EXPECT_TRUE(f.addresses().contains(u"ann@x.com"_s));
}

// The list is in address order, so the two "a" entries sit at positions 1 and 2. find() searches
// only the range for the first character, ignoring case, and returns the first match, here 1. The
// index reflects the list as it was at build() time.
TEST(RecipientIndex, FindsOnlyWithinTheFirstCharacterRange)
{
    RecipientList list{recipient(u""_s), recipient(u"Ann@x.com"_s), recipient(u"ann@x.com"_s),
                       recipient(u"bob@x.com"_s), recipient(u"émile@x.com"_s)};
    RecipientIndex index;
    index.build(list);
    EXPECT_EQ(index.find(u"ANN@X.COM"_s), 1);
    EXPECT_EQ(index.find(u"bob@x.com"_s), 3);
    EXPECT_EQ(index.find(u""_s), -1);
    EXPECT_EQ(index.find(u"émile@x.com"_s), -1); // outside the tables' reach
    EXPECT_EQ(index.find(u"carl@x.com"_s), -1);
    list.append(recipient(u"carl@x.com"_s)); // appended after the build: not found
    EXPECT_EQ(index.find(u"carl@x.com"_s), -1);
    EXPECT_EQ(index.count('a'), 2u);
    EXPECT_EQ(index.firstPosition('a'), 1u);
}

// The cancel happens before the merge runs, so the count is 0 and the recipient stays.
TEST(ImportMerge, ACancelledMergeChangesNothing)
{
    Fixture f({recipient(u"a@x.com"_s)});
    f.progress.cancel();
    ImportMerge merge(ImportSnapshot::take(f.document), ImportOperation::Remove, f.progress);
    merge.mergeWithRecipientList(f.group, {u"a@x.com"_s});
    f.apply(merge);
    EXPECT_EQ(merge.numberOfImportedEmails(), 0);
    EXPECT_EQ(f.group->recipients().size(), 1);
}

TEST(ImportMerge, LeavesTheDocumentAloneUntilTheChangesAreApplied)
{
    Fixture f({recipient(u"b@x.com"_s, false, u"Bee"_s), recipient(u"a@x.com"_s)});
    const RecipientList before = f.group->recipients();
    QStringList announced;
    QObject::connect(&f.document, &DataProvider::recipientsAboutToBeReset,
                     [&](const GroupPtr& group) { announced.append(u"about to reset "_s + group->name()); });
    QObject::connect(&f.document, &DataProvider::recipientsReset,
                     [&](const GroupPtr& group) { announced.append(u"reset "_s + group->name()); });
    ImportMerge merge(ImportSnapshot::take(f.document), ImportOperation::Subscribe, f.progress);
    merge.importPreFormatted(f.group, {{u"b@x.com"_s, u"Bea"_s}, {u"c@x.com"_s, u"Cy"_s}}, mappingFor(2), {});
    EXPECT_EQ(merge.numberOfImportedEmails(), 2);
    EXPECT_EQ(f.addresses(), (QStringList{u"b@x.com"_s, u"a@x.com"_s}));
    EXPECT_EQ(f.group->recipients().constFirst()->name(), u"Bee"_s);
    EXPECT_FALSE(f.group->recipients().constFirst()->enabled());
    EXPECT_FALSE(f.document.fileIsModified());
    EXPECT_TRUE(announced.isEmpty());

    f.apply(merge);
    EXPECT_EQ(f.addresses(), (QStringList{u"a@x.com"_s, u"b@x.com"_s, u"c@x.com"_s}));
    // The same records, changed in place.
    EXPECT_EQ(f.group->recipients().at(1), before.at(0));
    EXPECT_EQ(before.at(0)->name(), u"Bea"_s);
    EXPECT_TRUE(before.at(0)->enabled());
    EXPECT_TRUE(f.document.fileIsModified());
    EXPECT_EQ(announced, (QStringList{u"about to reset "_s + f.group->name(), u"reset "_s + f.group->name()}))
        << "one reset of the group's list";
}

// The document's thread may change the lists while a worker merges; the changes then go onto
// the lists as they are by the time they are applied.
TEST(ImportMerge, ChangesAreCarriedOverListsChangedMeanwhile)
{
    Fixture f({recipient(u"b@x.com"_s), recipient(u"gone@x.com"_s), recipient(u"a@x.com"_s)});
    GroupPtr dropped = Group::create();
    dropped->setName(u"Dropped"_s);
    f.document.groups().append(dropped);
    const ImportRow ann{u"a@x.com"_s, u"Ann"_s};
    const ImportRow gone{u"gone@x.com"_s, u"Gone"_s};
    const ImportRow dan{u"dan@x.com"_s, u"Dan"_s};
    const ImportRow eve{u"eve@x.com"_s, u"Eve"_s};
    ImportRouting routing;
    routing.groupAllInOne = false;
    routing.groups = {u"Main"_s, u"Dropped"_s, u"New"_s};
    routing.groupDict = {{0, {u"Main"_s}}, {1, {u"Main"_s}}, {2, {u"Main"_s, u"Dropped"_s}}, {3, {u"New"_s}}};
    ImportMerge merge(ImportSnapshot::take(f.document), ImportOperation::Import, f.progress);
    merge.importPreFormatted(f.group, {ann, gone, dan, eve}, mappingFor(2), routing);

    // Meanwhile: one recipient removed, two added (one of them an address the merge adds too), the
    // group "Dropped" removed and a group "New" made.
    const RecipientPtr removed = f.group->recipients().at(1);
    f.document.removeRecipientInGroup(f.group, 1);
    f.document.insertRecipient(recipient(u"DAN@x.com"_s), f.group, 0);
    f.document.insertRecipient(recipient(u"c@x.com"_s), f.group, 0);
    // Index 1 is "Dropped", since "Main" is at 0.
    f.document.removeGroupAtIndex(1);
    GroupPtr made = Group::create();
    made->setName(u"New"_s);
    f.document.insertGroup(made, 1);

    f.apply(merge);
    EXPECT_EQ(f.addresses(), (QStringList{u"a@x.com"_s, u"b@x.com"_s, u"c@x.com"_s, u"DAN@x.com"_s}));
    EXPECT_EQ(f.group->recipients().constFirst()->name(), u"Ann"_s);
    EXPECT_EQ(removed->name(), QString()); // no longer in the group: left alone
    EXPECT_TRUE(dropped->recipients().isEmpty());
    ASSERT_EQ(f.document.groups().size(), 2); // no second "New"
    ASSERT_EQ(made->recipients().size(), 1);
    EXPECT_EQ(made->recipients().constFirst()->address(), u"eve@x.com"_s);
}
