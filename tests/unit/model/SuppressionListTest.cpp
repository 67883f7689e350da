// The suppression list: lookups, its blocks in the document file (and what an older reader makes
// of them), and changes through the store.
#include "model/DataProvider.h"
#include "model/DocumentFile.h"
#include "model/RecordCodec.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace DocumentBuilder;
using Reason = SuppressionEntry::Reason;

namespace {

// Builds entries and reads back lists and files to check three things: addresses match without
// regard to case and are listed once, every entry survives a write and a read, and the list's
// records are laid out so that a reader knowing only the older tags steps over them. entry()
// parses its date as ISO 8601, so a trailing Z gives a UTC time. describe() flattens a list into
// "address date reason" lines for the expectations. readAsOlderVersion walks the length-prefixed
// records by hand, and the last test drives the same list through DataProvider and its signals.
SuppressionEntry entry(const QString& address, Reason reason, const QString& date = u"2026-12-13T23:01:34Z"_s)
{
    return {address, QDateTime::fromString(date, Qt::ISODate), reason};
}

QStringList describe(const SuppressionList& list)
{
    QStringList lines;
    for (const SuppressionEntry& e : list.entries())
        lines.append(u"%1 %2 %3"_s.arg(e.address, e.date.toString(Qt::ISODate), QChar(char16_t(e.reason))));
    return lines;
}

// Reads a file the way a reader that knows only groups, recipients, letters and field
// definitions does: any other tag is skipped by its length.
struct OlderReading
{
    QStringList groups; // "name:address,address"
    int letters = 0;
    int fields = 0;
    int skipped = 0;
    // True only when the records fill the file exactly, with no record that stopped the walk and
    // no stray bytes left at the end.
    bool complete = false;
};

OlderReading readAsOlderVersion(const QByteArray& file)
{
    OlderReading reading;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    qsizetype at = 0;
    // Each record is a 4-byte length followed by that many payload bytes, and the first payload
    // byte is the tag. If fewer than 4 bytes remain, the walk ends and complete stays false.
    while (at + 4 <= file.size()) {
        const quint32 length = RecordCodec::getdatasize(bytes + at);
        // A zero length would never advance, and a length past the end means a cut file, so both
        // stop the walk early with complete false.
        if (length == 0 || at + 4 + qsizetype(length) > file.size())
            return reading;
        const unsigned char* payload = bytes + at + 4;
        RecordCodec::DecodeCursor cursor(payload, length);
        switch (payload[0]) {
        case Group::Tag:
            reading.groups.append(Group::initWithDataFromBuffer(cursor)->name() + u':');
            break;
        case Recipient::Tag: {
            const RecipientPtr r = Recipient::initWithDataFromBuffer(cursor);
            // Each recipient record is expected to follow its group's record. A colon still at the
            // end means this is the group's first address, so no comma goes in.
            if (!reading.groups.last().endsWith(u':'))
                reading.groups.last() += u',';
            reading.groups.last() += r->address();
            break;
        }
        case Letter::Tag:
            ++reading.letters;
            break;
        case Field::Tag:
            ++reading.fields;
            break;
        default:
            ++reading.skipped;
            break;
        }
        // Unknown tags are stepped over by the same length, which is what lets an older reader get
        // past the suppression records.
        at += 4 + qsizetype(length);
    }
    reading.complete = at == file.size();
    return reading;
}

class SuppressionListTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name = u"doc.lfd"_s) const { return dir.filePath(name); }
};

} // namespace

TEST_F(SuppressionListTest, AddressesAreComparedIgnoringCaseAndListedOnce)
{
    SuppressionList list;
    list.add(entry(u"Ann@Example.org"_s, Reason::Unsubscribed));
    list.add(entry(u"bob@example.org"_s, Reason::Bounced));
    list.add(entry(u""_s, Reason::Bounced)); // nothing to suppress
    // Both sides are compared without case, so a different capitalisation matches but a different
    // domain does not.
    EXPECT_TRUE(list.contains(u"ann@example.ORG"_s));
    EXPECT_FALSE(list.contains(u"ann@example.com"_s));
    // Again: the newer date and reason, in the old place.
    list.add(entry(u"ANN@example.org"_s, Reason::Removed, u"2027-01-02T03:04:05Z"_s));
    // The empty address added nothing. Adding Ann again replaced her spelling, date and reason,
    // but her entry stayed first.
    EXPECT_EQ(describe(list),
              (QStringList{u"ANN@example.org 2027-01-02T03:04:05Z R"_s, u"bob@example.org 2026-12-13T23:01:34Z B"_s}));
    // remove returns how many entries it took out, and an address not on the list is ignored.
    EXPECT_EQ(list.remove({u"BOB@EXAMPLE.ORG"_s, u"nobody@example.org"_s}), 1);
    EXPECT_FALSE(list.contains(u"bob@example.org"_s));
    EXPECT_TRUE(list.find(u"ann@example.org"_s));
    EXPECT_EQ(list.remove({u"ann@example.org"_s}), 1);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(SuppressionListTest, FileRoundTripKeepsEveryEntryAndTheBlockHasItsDocumentedBytes)
{
    DocumentContents contents = sample();
    contents.suppressions.add(entry(u"a@example.org"_s, Reason::Unsubscribed));
    contents.suppressions.add(entry(u"b@example.org"_s, Reason::Removed, u"2026-01-01T00:00:00+02:00"_s));
    // A null date must survive the round trip as null.
    contents.suppressions.add({u"c@example.org"_s, QDateTime(), Reason::Bounced});
    ASSERT_TRUE(DocumentFile::write(path(), contents).ok());

    DocumentContents back;
    const DocumentResult result = DocumentFile::read(path(), back);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.keptBlocks, 0); // this version knows the blocks: no notice
    // The +02:00 date comes back as the same instant in UTC, which is two hours earlier and on the
    // day before.
    EXPECT_EQ(describe(back.suppressions),
              (QStringList{u"a@example.org 2026-12-13T23:01:34Z U"_s, u"b@example.org 2025-12-31T22:00:00Z R"_s,
                           u"c@example.org  B"_s}));
    EXPECT_EQ(back.groups.size(), contents.groups.size());
    const QByteArray bytes = TestFiles::readAll(path());
    // Writing what was read gives the same bytes, so the read lost nothing and the write is
    // repeatable.
    ASSERT_TRUE(DocumentFile::write(path(u"again.lfd"_s), back).ok());
    EXPECT_EQ(TestFiles::readAll(path(u"again.lfd"_s)), bytes);

    // The worked example of docs/document-format.md: the first entry's block ends the other
    // records and is 80 bytes.
    DocumentContents one;
    one.suppressions.add(entry(u"a@example.org"_s, Reason::Unsubscribed));
    ASSERT_TRUE(DocumentFile::write(path(u"one.lfd"_s), one).ok());
    const QByteArray block = TestFiles::readAll(path(u"one.lfd"_s));
    ASSERT_EQ(block.size(), 80);
    EXPECT_EQ(block.left(9), QByteArray("\x4c\x00\x00\x00S\x1a\x00\x00\x00", 9));
    EXPECT_EQ(block.mid(35, 4), QByteArray("\x28\x00\x00\x00", 4));
    // The reason is the block's last byte, written as its character.
    EXPECT_EQ(block.back(), 'U');
}

TEST_F(SuppressionListTest, AReaderThatDoesNotKnowTheListSkipsItAndReadsEverythingElse)
{
    DocumentContents contents;
    GroupPtr a = group(u"A"_s);
    a->recipients().append(recipient(u"x@a.aa"_s));
    a->recipients().append(recipient(u"y@a.aa"_s));
    contents.groups = {a, group(u"B"_s)};
    contents.letters = {letter(u"Hello"_s)};
    contents.fields = {customField(u"City"_s, u"CITY"_s)};
    for (const QString& address : {u"gone@a.aa"_s, u"bounced@a.aa"_s})
        contents.suppressions.add(entry(address, Reason::Bounced));
    ASSERT_TRUE(DocumentFile::write(path(), contents).ok());

    // The older reader must walk to the exact end of the file and see the groups with their
    // recipients, the letter and the field unchanged.
    const OlderReading older = readAsOlderVersion(TestFiles::readAll(path()));
    EXPECT_TRUE(older.complete);
    EXPECT_EQ(older.groups, (QStringList{u"A:x@a.aa,y@a.aa"_s, u"B:"_s}));
    EXPECT_EQ(older.letters, 1);
    EXPECT_EQ(older.fields, 1);
    // With two suppressed addresses, the file carries two records the older reader does not know,
    // and each is skipped by its length.
    EXPECT_EQ(older.skipped, 2);
}

TEST_F(SuppressionListTest, AnEntryWithAReasonOfALaterVersionIsKeptAsItIs)
{
    DocumentContents contents;
    contents.groups = {group(u"A"_s)};
    contents.suppressions.add(entry(u"later@a.aa"_s, Reason::Bounced));
    ASSERT_TRUE(DocumentFile::write(path(), contents).ok());
    QByteArray bytes = TestFiles::readAll(path());
    // The suppression block is written last, so the file's final byte is its reason.
    bytes[bytes.size() - 1] = 'Q'; // a reason this version does not know
    ASSERT_TRUE(TestFiles::writeAll(path(), bytes));

    DocumentContents back;
    const DocumentResult result = DocumentFile::read(path(), back);
    EXPECT_TRUE(result.ok());
    // The block with the unknown reason is counted as kept but not loaded into the list, and
    // writing the document back reproduces it byte for byte.
    EXPECT_EQ(result.keptBlocks, 1);
    EXPECT_TRUE(back.suppressions.isEmpty());
    ASSERT_TRUE(DocumentFile::write(path(u"again.lfd"_s), back).ok());
    EXPECT_EQ(TestFiles::readAll(path(u"again.lfd"_s)), bytes);

    // A block cut short is damage, as for any record.
    const qsizetype payload = 1 + 4 + 2 * 10 + 4 + 2 * 20 + 1;
    // The block is the last record, so its 4-byte length starts that many bytes before the end.
    const qsizetype start = bytes.size() - 4 - payload;
    // The length's first byte equals 70, which checks the arithmetic before the file is altered.
    ASSERT_EQ(quint8(bytes[start]), payload);
    bytes.chop(1);
    bytes[start] = char(payload - 1); // the length fits the file, but the reason byte is missing
    ASSERT_TRUE(TestFiles::writeAll(path(), bytes));
    DocumentContents damaged;
    // The cut record makes the read report damage, yet the group read before it is still there.
    EXPECT_TRUE(DocumentFile::read(path(), damaged).damaged());
    EXPECT_EQ(damaged.groups.size(), 1);
}

TEST_F(SuppressionListTest, TheStoreAnnouncesChangesMarksTheDocumentModifiedAndSavesThem)
{
    DataProvider store;
    // An empty path starts a new, empty document.
    store.loadData(QString());
    int listChanged = 0;
    int changed = 0;
    QObject::connect(&store, &DataProvider::suppressionsChanged, [&] { ++listChanged; });
    QObject::connect(&store, &DataProvider::changed, [&] { ++changed; });
    // Two entries given in one call are announced with one signal of each kind.
    store.suppress({entry(u"a@a.aa"_s, Reason::Unsubscribed), entry(u"b@a.aa"_s, Reason::Removed)});
    EXPECT_EQ(listChanged, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(store.fileIsModified());
    // Saving clears the modified mark, which the following checks rely on.
    ASSERT_TRUE(store.saveData(path()).ok());

    EXPECT_EQ(store.liftSuppressions({u"nobody@a.aa"_s}), 0);
    EXPECT_EQ(listChanged, 1); // nothing to announce
    // Lifting an address that is not listed leaves the saved document unmodified.
    EXPECT_FALSE(store.fileIsModified());
    // Lifting also matches without case and returns the number of entries lifted.
    EXPECT_EQ(store.liftSuppressions({u"A@A.AA"_s}), 1);
    EXPECT_EQ(listChanged, 2);
    EXPECT_TRUE(store.fileIsModified());

    DataProvider reopened;
    ASSERT_TRUE(reopened.loadData(path()).ok());
    // The file holds what was saved, so the address lifted after saving is still there on
    // reopening.
    EXPECT_EQ(describe(reopened.suppressions()),
              (QStringList{u"a@a.aa 2026-12-13T23:01:34Z U"_s, u"b@a.aa 2026-12-13T23:01:34Z R"_s}));
    ASSERT_TRUE(reopened.loadData(QString()).ok());
    EXPECT_TRUE(reopened.suppressions().isEmpty()); // a new document starts without the old list
}
