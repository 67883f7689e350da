// The document file: exact bytes, round trips, and damaged or unwritable files.
#include "model/DocumentFile.h"
#include "model/BuiltInFields.h"
#include "model/RecordCodec.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace DocumentBuilder;

namespace {

// Each test gets its own fixture and therefore a fresh temporary folder. The helpers send every
// save and load through real files in that folder, so DocumentFile is exercised through actual
// file I/O rather than in-memory buffers.
class DocumentFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // All paths live inside the test's own folder. The default name "doc.lfd" is the target that
    // FailedSaveTest protects.
    QString path(const QString& name = u"doc.lfd"_s) const { return dir.filePath(name); }

    // Saves to written.lfd and returns the bytes on disk. The file is left behind, which is why
    // expectOriginalIntactAndNoLeftovers expects written.lfd in the listing. A failed save is only
    // an EXPECT, so the test goes on with whatever bytes the file holds.
    QByteArray written(const DocumentContents& contents)
    {
        const QString file = path(u"written.lfd"_s);
        EXPECT_TRUE(DocumentFile::write(file, contents).ok());
        return TestFiles::readAll(file);
    }

    // Stores hand-made or damaged bytes as input.lfd and loads them, so tests can feed layouts
    // that DocumentFile::write would never produce.
    DocumentResult readBytes(const QByteArray& bytes, DocumentContents& contents)
    {
        const QString file = path(u"input.lfd"_s);
        EXPECT_TRUE(TestFiles::writeAll(file, bytes));
        return DocumentFile::read(file, contents);
    }
};

// Prefixes the payload with a 4-byte length that counts only the payload, not the prefix. For
// example, block("Zjunk") is 9 bytes whose prefix holds 5.
QByteArray block(const QByteArray& payload)
{
    QByteArray b(4, '\0');
    RecordCodec::setdatasize(reinterpret_cast<unsigned char*>(b.data()), quint32(payload.size()));
    return b + payload;
}

// Gives the four bytes setdatasize writes for v. The expected bytes in the first test show the
// order: 16 becomes 10 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    RecordCodec::setdatasize(reinterpret_cast<unsigned char*>(b.data()), v);
    return b;
}

// Writes a byte count, twice the number of code units, then the units as they lie in memory. For
// example, "A" gives 02 00 00 00 41 00 in the expected bytes below.
QByteArray utf16(const QString& s)
{
    return le32(quint32(s.size() * 2)) + QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// Builds a group payload: tag G, the name, two zero-length strings and a final 0x01 byte. A
// one-letter name makes 1 + 6 + 4 + 4 + 1 = 16 payload bytes.
QByteArray groupBlock(const QString& name)
{
    return block("G" + utf16(name) + le32(0) + le32(0) + "\x01");
}

// Builds a recipient payload: tag R, a zero-length name, the address, a zero count, status 'U' and
// a final 0x01. The "dictionary count past the block" case below shows that the count in third
// place is the one read as the dictionary size.
QByteArray recipientBlock(const QString& address)
{
    return block("R" + le32(0) + utf16(address) + le32(0) + "U\x01");
}

} // namespace

TEST_F(DocumentFileTest, GroupIsWrittenAsTheTwentyBytesOfTheWorkedExample)
{
    DocumentContents doc;
    doc.groups.append(group(u"A"_s));
    // The length 0x10 is the 16 payload bytes worked out at groupBlock. It is followed by 'G', the
    // count 2 with "A" in UTF-16, two empty strings and the 01 byte.
    const QByteArray expected = QByteArray::fromHex("10000000"
                                                    "47"
                                                    "020000004100"
                                                    "00000000"
                                                    "00000000"
                                                    "01");
    EXPECT_EQ(written(doc), expected);
}

TEST_F(DocumentFileTest, NewDocumentIsExactlyFiveBuiltInFieldBlocks)
{
    DocumentContents doc;
    // Adds the built-in fields to the empty field list, so the document holds those fields and
    // nothing else.
    BuiltInFields::addMissing(doc.fields);
    const QByteArray bytes = written(doc);

    DocumentContents back;
    ASSERT_TRUE(readBytes(bytes, back).ok());
    ASSERT_EQ(back.fields.size(), 5);
    EXPECT_TRUE(back.groups.isEmpty());
    EXPECT_TRUE(back.letters.isEmpty());
    // Walks the blocks by their length prefixes: the next offset is offset + 4 + length. Ending
    // exactly at bytes.size() proves there are no stray bytes between or after the five blocks.
    qsizetype offset = 0;
    for (int i = 0; i < 5; ++i) {
        const quint32 length =
            RecordCodec::getdatasize(reinterpret_cast<const unsigned char*>(bytes.constData()) + offset);
        EXPECT_EQ(bytes.at(offset + 4), 'F');
        offset += 4 + length;
        // The fields must read back in the order of BuiltInFields::all, matched by uid.
        EXPECT_EQ(back.fields.at(i)->uid(), QString::fromUtf16(BuiltInFields::all[size_t(i)].uid));
    }
    EXPECT_EQ(offset, bytes.size());
}

TEST_F(DocumentFileTest, RoundTripKeepsEveryRecordAndRewritesTheSameBytes)
{
    const DocumentContents doc = sample();
    const QByteArray first = written(doc);

    DocumentContents back;
    ASSERT_TRUE(readBytes(first, back).ok());
    ASSERT_EQ(back.groups.size(), 2);
    const GroupPtr& friends = back.groups.at(0);
    EXPECT_EQ(friends->name(), u"Friends"_s);
    EXPECT_EQ(friends->fromName(), u"Ann Sender"_s);
    EXPECT_EQ(friends->fromAddress(), u"ann@example.org"_s);
    ASSERT_EQ(friends->recipients().size(), 2);
    const RecipientPtr& bob = friends->recipients().at(0);
    EXPECT_EQ(bob->name(), u"Bob Brown"_s);
    EXPECT_EQ(bob->status(), Recipient::StatusSent);
    ASSERT_TRUE(bob->fields().has_value());
    // Dictionary values are looked up by the uid of the source document's field, so this also
    // checks that field uids survive the save.
    EXPECT_EQ(bob->fields()->value(doc.fields.at(5)->uid()), u"Zürich"_s);
    // An empty value stays an empty value under its key.
    const QString emptyValue = bob->fields()->value(doc.fields.at(6)->uid());
    EXPECT_FALSE(emptyValue.isNull());
    EXPECT_TRUE(emptyValue.isEmpty());
    const RecipientPtr& eve = friends->recipients().at(1);
    // A recipient saved without a name reads back with a null name, not an empty one.
    EXPECT_TRUE(eve->name().isNull());
    EXPECT_FALSE(eve->fields().has_value()) << "no dictionary must read back as none, not an empty one";
    EXPECT_FALSE(eve->enabled());
    EXPECT_EQ(eve->status(), Recipient::StatusFailed);
    EXPECT_FALSE(back.groups.at(1)->enabled());
    ASSERT_EQ(back.letters.size(), 2);
    EXPECT_EQ(back.letters.at(0)->subject(), u"Hello {RECIPIENTNAME} \U0001F600"_s) << "surrogate pairs survive";
    EXPECT_EQ(back.letters.at(0)->type(), Letter::TypePlainText);
    EXPECT_EQ(back.letters.at(0)->body(), QByteArray("body bytes"));
    // A letter with no body reads back null, not as an empty byte array.
    EXPECT_TRUE(back.letters.at(1)->body().isNull());
    ASSERT_EQ(back.fields.size(), 7);
    EXPECT_EQ(back.fields.at(5)->defa(), u"Nowhere"_s);
    EXPECT_EQ(back.fields.at(5)->uid(), doc.fields.at(5)->uid());

    // Saving what was read must give the first file's bytes exactly, so no record, flag or text
    // was dropped or altered on the way.
    EXPECT_EQ(written(back), first);
}

// Here an empty string and an absent one produce the same bytes, and both read back null. Only
// dictionary values, as in the round-trip test, keep empty apart from absent.
TEST_F(DocumentFileTest, EmptyAndAbsentStringsAreWrittenAlikeAndReadBackAbsent)
{
    DocumentContents withEmpty, withAbsent;
    withEmpty.groups.append(group(u""_s, u""_s, u""_s));
    withAbsent.groups.append(group(QString()));
    const QByteArray bytes = written(withEmpty);
    EXPECT_EQ(bytes, written(withAbsent));

    DocumentContents back;
    ASSERT_TRUE(readBytes(bytes, back).ok());
    EXPECT_TRUE(back.groups.at(0)->name().isNull());
    EXPECT_TRUE(back.groups.at(0)->fromName().isNull());
}

TEST_F(DocumentFileTest, RecordLargerThanTheBufferIsWrittenAndReadWhole)
{
    DocumentContents doc;
    QByteArray body(300000, '\0');
    // i * 31 cast to char gives a pattern that does not repeat on a short period, so a shifted or
    // misplaced chunk of the body would not compare equal.
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i * 31);
    doc.groups.append(group(u"G"_s));
    doc.groups.at(0)->recipients().append(recipient(u"a@b.cd"_s));
    doc.letters.append(letter(u"big"_s, Letter::TypeRichText, body));
    // A small letter after the big one checks that reading resumes at the right offset once the
    // long record has been consumed.
    doc.letters.append(letter(u"after"_s));

    DocumentContents back;
    ASSERT_TRUE(readBytes(written(doc), back).ok());
    ASSERT_EQ(back.letters.size(), 2);
    EXPECT_EQ(back.letters.at(0)->body(), body);
    EXPECT_EQ(back.letters.at(1)->subject(), u"after"_s);
}

// Each case pairs a byte layout with the groups and letters it must yield and whether the read is
// reported as damaged.
struct LayoutCase
{
    const char* name;
    QByteArray bytes;
    // One entry per group, in file order. The addresses are comma-joined after the colon, so a
    // group with no recipients shows as "A:".
    QStringList groupsWithRecipients; // "Group:addr,addr"
    int letters;
    bool damaged;
};

TEST_F(DocumentFileTest, BlockLayouts)
{
    // A letter payload: the L tag, a 0x01 byte, two empty strings and a final 0x01.
    const QByteArray letterBlock = block("L\x01" + le32(0) + le32(0) + "\x01");
    // The tag 'Z' is no record kind this reader knows; the case using it is not damaged.
    const QByteArray unknownBlock = block("Zjunk");
    const QList<LayoutCase> cases = {
        {"letter between recipients keeps both in the group",
         groupBlock(u"A"_s) + recipientBlock(u"x@a.aa"_s) + letterBlock + recipientBlock(u"y@a.aa"_s),
         {u"A:x@a.aa,y@a.aa"_s},
         1,
         false},
        {"recipient before any group is kept aside",
         recipientBlock(u"lost@a.aa"_s) + groupBlock(u"A"_s) + recipientBlock(u"kept@a.aa"_s),
         {u"A:kept@a.aa"_s},
         0,
         false},
        {"unknown tag is kept aside",
         groupBlock(u"A"_s) + unknownBlock + recipientBlock(u"x@a.aa"_s),
         {u"A:x@a.aa"_s},
         0,
         false},
        {"zero length ends reading", groupBlock(u"A"_s) + le32(0) + groupBlock(u"B"_s), {u"A:"_s}, 0, true},
        {"length past the end of the file drops the block",
         groupBlock(u"A"_s) + le32(1000) + "Gshort",
         {u"A:"_s},
         0,
         true},
        {"string count past the block drops the block",
         groupBlock(u"A"_s) + block("R" + le32(0x7fffffff) + "ab") + recipientBlock(u"x@a.aa"_s),
         {u"A:"_s},
         0,
         true},
        {"dictionary count past the block drops the block",
         groupBlock(u"A"_s) + block("R" + le32(0) + le32(0) + le32(0xffffffff) + "U\x01"),
         {u"A:"_s},
         0,
         true},
        {"end inside a length", groupBlock(u"A"_s) + QByteArray("\x05\x00", 2), {u"A:"_s}, 0, true},
    };
    // The last four cases show that reading stops at the first malformed or short block. A
    // well-formed block after it is not read, yet the result counts as damaged, not failed.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentContents back;
        const DocumentResult result = readBytes(c.bytes, back);
        EXPECT_EQ(result.damaged(), c.damaged);
        // Damage never becomes failure: the contents keep every record read before the damage.
        EXPECT_FALSE(result.failed());
        QStringList groups;
        for (const GroupPtr& g : back.groups) {
            QStringList addresses;
            for (const RecipientPtr& r : g->recipients())
                addresses.append(r->address());
            groups.append(g->name() + u':' + addresses.join(u','));
        }
        EXPECT_EQ(groups, c.groupsWithRecipients);
        EXPECT_EQ(back.letters.size(), c.letters);
    }
}

TEST_F(DocumentFileTest, BlocksThisVersionDoesNotKnowAreWrittenBackUnchanged)
{
    // One flipped tag byte ("R" became "r") must not lose a recipient for good on the next save.
    QByteArray flipped = recipientBlock(u"flipped@a.aa"_s);
    // Byte 4 is the tag, right after the 4-byte length, so this turns the R tag into an r tag.
    flipped[4] = 'r';
    const QByteArray future = block("Xsomething a later version writes");
    const QByteArray orphan = recipientBlock(u"orphan@a.aa"_s);
    const QByteArray original = orphan + groupBlock(u"A"_s) + recipientBlock(u"x@a.aa"_s) + flipped +
                                recipientBlock(u"y@a.aa"_s) + groupBlock(u"B"_s) + future;
    DocumentContents back;
    const DocumentResult result = readBytes(original, back);
    EXPECT_TRUE(result.ok());
    // The three kept blocks are the orphan recipient ahead of any group, the flipped-tag block and
    // the X block.
    EXPECT_EQ(result.keptBlocks, 3);
    EXPECT_TRUE(result.keptBlocksNotice.contains(u"3 block(s) of a kind this version does not know"_s))
        << result.keptBlocksNotice.toStdString();
    ASSERT_EQ(back.groups.size(), 2);
    EXPECT_EQ(back.groups.at(0)->recipients().size(), 2);
    // With nothing changed, the kept blocks go back in their places and the file is
    // byte-identical.
    EXPECT_EQ(written(back), original);

    // The record a kept block followed is deleted: the block goes to the end, not away.
    back.groups.at(0)->recipients().removeFirst();
    EXPECT_EQ(written(back),
              orphan + groupBlock(u"A"_s) + recipientBlock(u"y@a.aa"_s) + groupBlock(u"B"_s) + future + flipped);
    // A file without such blocks says nothing.
    DocumentContents plain;
    EXPECT_EQ(readBytes(groupBlock(u"A"_s), plain).keptBlocks, 0);
}

TEST_F(DocumentFileTest, OddStringByteCountYieldsRoundedDownUnitsAndSkipsTheFullCount)
{
    // name: 3 bytes ("A" and a stray byte), then the rest of the record must still line up.
    const QByteArray payload = "G" + le32(3) + QByteArray("A\0!", 3) + utf16(u"From"_s) + le32(0) + "\x01";
    DocumentContents back;
    ASSERT_TRUE(readBytes(block(payload), back).ok());
    ASSERT_EQ(back.groups.size(), 1);
    EXPECT_EQ(back.groups.at(0)->name(), u"A"_s);
    EXPECT_EQ(back.groups.at(0)->fromName(), u"From"_s);
}

TEST_F(DocumentFileTest, TruncationAtEveryOffsetKeepsCompleteRecordsAndReportsDamage)
{
    const QByteArray full = written(sample());
    // Offsets where a block ends: a file cut exactly there is a shorter, healthy file.
    QList<qsizetype> boundaries;
    for (qsizetype at = 0; at < full.size();) {
        boundaries.append(at);
        at += 4 + RecordCodec::getdatasize(reinterpret_cast<const unsigned char*>(full.constData()) + at);
    }
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        DocumentContents back;
        const DocumentResult result = readBytes(full.left(cut), back);
        ASSERT_FALSE(result.failed());
        // A cut at a boundary, including 0 for an empty file, is a shorter healthy file; any other
        // cut ends inside a block.
        EXPECT_EQ(result.damaged(), !boundaries.contains(cut));
        // One block per record is counted: groups, letters, fields and each group's recipients.
        // The sample therefore holds no kept blocks.
        qsizetype records = back.groups.size() + back.letters.size() + back.fields.size();
        for (const GroupPtr& g : back.groups)
            records += g->recipients().size();
        // Counts the blocks that end by cut, since every start above 0 is where the previous block
        // ends. For example, if the first block ends at 20 and cut is 25, one record must be read
        // and the result is damaged.
        const qsizetype complete =
            std::count_if(boundaries.cbegin(), boundaries.cend(), [&](qsizetype b) { return b > 0 && b <= cut; });
        EXPECT_EQ(records, complete);
    }
}

// A missing path and a folder both fail the read, and the sample contents passed in keep their two
// groups.
TEST_F(DocumentFileTest, UnreadableFileIsAFailureAndLeavesTheContentsAlone)
{
    DocumentContents contents = sample();
    const DocumentResult missing = DocumentFile::read(path(u"missing.lfd"_s), contents);
    EXPECT_TRUE(missing.failed());
    EXPECT_TRUE(missing.message.contains(u"missing.lfd"_s));
    EXPECT_TRUE(missing.message.contains(u"No such file"_s)) << missing.message.toStdString();
    EXPECT_TRUE(DocumentFile::read(dir.path(), contents).failed()) << "a folder is not a document";
    EXPECT_EQ(contents.groups.size(), 2);
}

// The fixture stores the sample as doc.lfd and builds a much larger document. Its 20000 added
// addresses are 19 to 23 characters, so the UTF-16 text alone is over 760000 bytes, far past the
// limits used below.
class FailedSaveTest : public DocumentFileTest
{
protected:
    void SetUp() override
    {
        original = written(sample());
        ASSERT_TRUE(TestFiles::writeAll(path(), original));
        bigger = sample();
        for (int i = 0; i < 20000; ++i)
            bigger.groups.at(0)->recipients().append(recipient(u"person%1@example.com"_s.arg(i)));
    }

    // Hidden files are listed too, so a temporary file left by a failed save would show up.
    // written.lfd is expected because SetUp wrote it.
    void expectOriginalIntactAndNoLeftovers()
    {
        EXPECT_EQ(TestFiles::readAll(path()), original);
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList({u"doc.lfd"_s, u"written.lfd"_s}));
    }

    QByteArray original;
    DocumentContents bigger;
};

TEST_F(FailedSaveTest, WriteErrorInTheMiddleLeavesTheOldFileByteIdentical)
{
    // A file-size limit makes write() fail part way, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 200000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const DocumentResult result = DocumentFile::write(path(), bigger);
    // The old limit is restored before any check runs, so later tests write without it.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.message.contains(path())) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(u"too large"_s)) << result.message.toStdString();
    expectOriginalIntactAndNoLeftovers();
}

TEST_F(FailedSaveTest, RenameRefusedLeavesNoTemporaryFile)
{
    // The target is a non-empty folder, which a rename cannot replace, so the save fails at its
    // last step.
    const QString folderTarget = path(u"folder.lfd"_s);
    ASSERT_TRUE(QDir().mkpath(folderTarget + u"/inside"_s));
    const DocumentResult result = DocumentFile::write(folderTarget, bigger);
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.message.contains(folderTarget));
    QDir(folderTarget).removeRecursively();
    expectOriginalIntactAndNoLeftovers();
}

TEST_F(FailedSaveTest, ReadOnlyFolderReportsTheReason)
{
    // Root ignores the folder's missing write permission, so the failure could not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into read-only folders";
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const DocumentResult result = DocumentFile::write(path(), bigger);
    // Write permission is restored before the checks, so the listing works and the temporary
    // folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.message.contains(u"Permission denied"_s)) << result.message.toStdString();
    expectOriginalIntactAndNoLeftovers();
}

TEST_F(DocumentFileTest, FullFilesystemLeavesTheOldFileByteIdentical)
{
    // A real full disk: a small tmpfs, where we may mount one (root); skipped elsewhere.
    const QString mountPoint = path(u"small-fs"_s);
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QByteArray mountPath = QFile::encodeName(mountPoint);
    // Mounting tmpfs needs privileges. 256k is far below the size of the larger document.
    if (::mount("tmpfs", mountPath.constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a small filesystem here";
    const QString doc = mountPoint + u"/doc.lfd"_s;
    const QByteArray original = written(sample());
    ASSERT_TRUE(TestFiles::writeAll(doc, original));
    DocumentContents bigger = sample();
    for (int i = 0; i < 20000; ++i)
        bigger.groups.at(0)->recipients().append(recipient(u"person%1@example.com"_s.arg(i)));

    const DocumentResult result = DocumentFile::write(doc, bigger);
    // Everything is read before detaching, because afterwards the path shows the empty folder
    // under the mount.
    const QByteArray after = TestFiles::readAll(doc);
    const QStringList left = QDir(mountPoint).entryList(QDir::Files | QDir::Hidden);
    ::umount2(mountPath.constData(), MNT_DETACH);

    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.message.contains(u"No space left on device"_s)) << result.message.toStdString();
    EXPECT_EQ(after, original);
    EXPECT_EQ(left, QStringList({u"doc.lfd"_s}));
}

TEST_F(FailedSaveTest, MissingFolderIsReported)
{
    // The save fails because the intermediate folders do not exist; this test does not check for
    // leftovers.
    const DocumentResult result = DocumentFile::write(path(u"no/such/doc.lfd"_s), bigger);
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.message.contains(u"No such file or directory"_s)) << result.message.toStdString();
}

TEST_F(DocumentFileTest, SaveKeepsTheModeOfTheFileItReplaces)
{
    ASSERT_TRUE(TestFiles::writeAll(path(), "old"));
    // These permissions are mode 0640. The new file must carry them over rather than get the
    // default permissions for new files.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(DocumentFile::write(path(), sample()).ok());
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}
