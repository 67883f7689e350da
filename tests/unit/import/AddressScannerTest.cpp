/*
 * Tests AddressScanner, which pulls email addresses out of raw bytes, single files and directory
 * trees. The helper scan() runs a fresh scanner over a byte array and returns array(). The file
 * and directory tests call getEmailsFromFile or getEmailsFromDirectory and then check array(),
 * unreadableFiles(), filesScanned() and, when a RunProgress is given, its percent. Two tests check
 * the scanner against references: its splitting against StringUtilities::validemailchar plus
 * addressInRun, and isAddress against StringUtilities::isValidAsEmail.
 */
#include "import/AddressScanner.h"
#include "import/RunProgress.h"
#include "model/StringUtilities.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Turns ASCII text into UTF-16 by pairing each byte with a zero byte, the zero first when
// bigEndian, with the matching byte-order mark in front when mark is set. For example, "ab"
// little-endian with a mark gives FF FE 61 00 62 00.
QByteArray wide(const QByteArray& text, bool bigEndian, bool mark)
{
    QByteArray bytes;
    if (mark)
        bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const char c : text) {
        if (bigEndian)
            bytes.append('\0').append(c);
        else
            bytes.append(c).append('\0');
    }
    return bytes;
}

// Uses a new scanner for each call, so no found addresses carry over from one case to the next.
QStringList scan(const QByteArray& bytes)
{
    AddressScanner scanner;
    scanner.scanBytes(bytes);
    return scanner.array();
}

} // namespace

TEST(AddressScanner, FindsAddressesInEightBitAndUtf16Text)
{
    const QByteArray text("Write to Ann.Lee@Example.COM or <bob@x.org>; not a@b.c, x@y");
    const QStringList expected{u"ann.lee@example.com"_s, u"bob@x.org"_s};
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // The little-endian case without a mark puts an address at offset zero, with no zero byte
    // before its first character.
    const Case cases[] = {
        {"8-bit", text},
        {"UTF-16 LE with mark", wide(text, false, true)},
        {"UTF-16 LE without mark", wide(text, false, false)},
        {"UTF-16 BE with mark", wide(text, true, true)},
        {"UTF-16 BE without mark", wide(text, true, false)},
        {"LE address at the very start", wide("ann.lee@example.com bob@x.org", false, false)},
        {"embedded in binary", QByteArray("\x01\x02\xFF", 3) + "ann.lee@example.com" + QByteArray("\0\0", 2) +
                                   "bob@x.org" + QByteArray("\x80", 1)},
    };
    // The case name is streamed so that a failure shows which encoding broke.
    for (const Case& c : cases)
        EXPECT_EQ(scan(c.bytes), expected) << c.name;
}

TEST(AddressScanner, LeavesTheDotsOfTheSurroundingTextOut)
{
    EXPECT_EQ(scan("Write to bob@x.org. Or see ...Ann@Example.com... and .eve@y.net.\n"),
              (QStringList{u"bob@x.org"_s, u"ann@example.com"_s, u"eve@y.net"_s}));
    // Dots inside stay what they are: still no address.
    EXPECT_EQ(scan("a..b@x.org bob@x..org bob@x.org.c"), QStringList{});
}

// Lengths count the run of address characters between separators, before any address is taken from
// it.
TEST(AddressScanner, KeepsRunsOfFiveToNinetySixCharacters)
{
    EXPECT_EQ(scan("a@bc"), QStringList{}); // four characters
    // 90 letters plus the six characters of "@x.com" make exactly 96, the longest run that is
    // kept.
    const QByteArray local96 = QByteArray(96 - 6, 'a') + "@x.com";
    ASSERT_EQ(local96.size(), 96);
    EXPECT_EQ(scan(" " + local96 + " "), QStringList{QString::fromLatin1(local96)});
    EXPECT_EQ(scan(" a" + local96 + " "), QStringList{}); // 97 characters: nothing, not a part
    // A 506-character run is far past the limit and is dropped whole.
    EXPECT_EQ(scan(QByteArray(500, 'a') + "@x.com"), QStringList{});
    // A repeated address is reported once for each time it occurs.
    EXPECT_EQ(scan("x@y.com x@y.com"), (QStringList{u"x@y.com"_s, u"x@y.com"_s}));
}

// Runs of every length, with and without "@", land across the scanner's block boundaries: what
// it finds must be what splitting the whole text at once gives.
TEST(AddressScanner, FindsTheSameAcrossBlockBoundaries)
{
    // A linear congruential generator with a fixed seed gives the same input on every run. next(n)
    // takes the high bits of the state and returns a value in [0, n).
    quint32 seed = 777;
    auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    auto word = [&next](quint32 longest) {
        QByteArray w;
        // A word is 1 to longest characters long.
        const quint32 size = 1 + next(longest);
        for (quint32 k = 0; k < size; ++k)
            w.append("abcXY19a.-_"[next(k == 0 || k + 1 == size ? 7 : 11)]);
        return w;
    };
    // Address-like runs of every length up to past the limit, some with a second "@", and
    // plain words, each followed by a separator.
    QByteArray bytes;
    // At least 2 MiB, so that runs fall on many of the scanner's block boundaries.
    while (bytes.size() < 2 * 1024 * 1024) {
        bytes += word(70);
        // Three words in four get a domain. The top-level part is a slice of 1 to 7 letters from
        // an offset of 0 to 7; for example, offset 3 and length 3 give "deo".
        if (next(4) != 0) {
            bytes += '@' + word(30) + '.' + QByteArray("comdeorgmuseumx").mid(int(next(8)), int(1 + next(7)));
            // About one address in twenty gets a second '@', so runs that addressInRun has to
            // handle show up as well.
            if (next(20) == 0)
                bytes += '@' + word(5);
        }
        bytes.append(" ,\n<"[next(4)]);
    }
    QStringList expected;
    qsizetype start = 0;
    // The reference splits at each byte that validemailchar rejects, lowercases the run, keeps
    // runs of 5 to 96 characters and asks addressInRun for the address. Past the end a space is
    // read, so the last run closes like the others.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const unsigned char c = i < bytes.size() ? static_cast<unsigned char>(bytes.at(i)) : ' ';
        if (StringUtilities::validemailchar(c))
            continue;
        const QByteArray run = bytes.mid(start, i - start).toLower();
        if (run.size() >= 5 && run.size() <= 96) {
            const QByteArrayView address = AddressScanner::addressInRun(run.constData(), int(run.size()));
            if (!address.isEmpty())
                expected.append(QString::fromLatin1(address));
        }
        start = i + 1;
    }
    // Makes sure the generator produced enough addresses for the comparison to mean something.
    ASSERT_GT(expected.size(), 1000);
    EXPECT_EQ(scan(bytes), expected);
}

TEST(AddressScanner, WalksDirectoriesFollowingLinksWithoutLooping)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"a/b"_s));
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"top.txt"_s), "top@x.com"));
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"a/b/deep.html"_s), "<a href=\"mailto:deep@x.com\">"));
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"a/wide.txt"_s), wide("wide@x.com", false, true)));
    // A link back up the tree and a dangling one.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(u"a/b/loop"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"nothing"_s), dir.filePath(u"a/dangling"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"top.txt"_s), dir.filePath(u"a/linked.txt"_s)));

    RunProgress progress(u"Importing"_s, u" from [%1]"_s);
    AddressScanner scanner(&progress);
    scanner.getEmailsFromDirectory(dir.path());
    QStringList found = scanner.array();
    // Sorted, because the test does not rely on the order in which the walk visits files.
    found.sort();
    EXPECT_EQ(found, (QStringList{u"deep@x.com"_s, u"top@x.com"_s, u"top@x.com"_s, u"wide@x.com"_s}));
    // The walk must leave the progress at 100 percent.
    EXPECT_EQ(progress.percent(), 100.0);
}

TEST(AddressScanner, CountsFilesThatCannotBeOpened)
{
    // Root ignores permission bits, so the locked file would be read and the test would prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString locked = dir.filePath(u"locked.txt"_s);
    ASSERT_TRUE(TestFiles::writeAll(locked, "hidden@x.com"));
    // An empty permission set, so opening the file fails.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"open.txt"_s), "open@x.com"));
    AddressScanner scanner;
    scanner.getEmailsFromDirectory(dir.path());
    EXPECT_EQ(scanner.array(), QStringList{u"open@x.com"_s});
    // The locked file gives no addresses and is counted once as unreadable.
    EXPECT_EQ(scanner.unreadableFiles().size(), 1);
}

// A named pipe would block the scan until a writer comes, a device might never end: both are
// skipped with a reason, whether named directly or met in a folder.
TEST(AddressScanner, SkipsPipesAndDevices)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"pipe"_s);
    // Creates a named pipe, readable and writable by the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"open.txt"_s), "open@x.com"));

    AddressScanner named;
    EXPECT_FALSE(named.getEmailsFromFile(pipe, true));
    EXPECT_FALSE(named.getEmailsFromFile(u"/dev/zero"_s, true));
    // Each skipped entry is recorded as the reason text from notAFileReason, in the order met.
    EXPECT_EQ(named.unreadableFiles(),
              (QStringList{AddressScanner::notAFileReason(pipe), AddressScanner::notAFileReason(u"/dev/zero"_s)}));
    // Skipped entries are not counted as scanned files.
    EXPECT_EQ(named.filesScanned(), 0);

    AddressScanner walker;
    walker.getEmailsFromDirectory(dir.path());
    EXPECT_EQ(walker.array(), QStringList{u"open@x.com"_s});
    // The walk reports the pipe with the same reason and still reads open.txt.
    EXPECT_EQ(walker.unreadableFiles(), QStringList{AddressScanner::notAFileReason(pipe)});
}

TEST(AddressScanner, StopsWhenCancelled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"f.txt"_s), "a@x.com"));
    RunProgress progress(u"Importing"_s, u" from [%1]"_s);
    // Cancelled before the scanner is even built, so the walk must not add any address.
    progress.cancel();
    AddressScanner scanner(&progress);
    scanner.getEmailsFromDirectory(dir.path());
    EXPECT_TRUE(scanner.array().isEmpty());
}

// isAddress must agree with isValidAsEmail on valid and invalid forms alike: dots, hyphens at
// label edges, top-level length and digits, underscores in domains, a second '@', punycode labels.
TEST(AddressScanner, QuickAddressCheckAgreesWithTheEmailPattern)
{
    const QByteArray fixed[] = {"a@b.co",
                                "a.b-c_d@x-y.z.com",
                                "a..b@x.com",
                                "a@x..com",
                                "-a@x.com",
                                "a-@x.com",
                                "a@-x.com",
                                "a@x-.com",
                                "a@x.c",
                                "a@x.abcdefg",
                                "a@x.c0m",
                                "a@x_y.com",
                                "a@b@c.com",
                                "a@com",
                                "@x.com",
                                "a@x.com.",
                                "a@.com",
                                "1@2.3.de",
                                "a_b@c.d.e-f.org",
                                "a@x.photography",
                                "a@xn--bcher-kva.example",
                                "a@x.xn--p1ai",
                                "a@x.xn--",
                                "a@ab--cd.com",
                                "a@x.xn--bcher--kva"};
    for (const QByteArray& text : fixed) {
        EXPECT_EQ(AddressScanner::isAddress(text.constData(), int(text.size())),
                  StringUtilities::isValidAsEmail(QString::fromLatin1(text)))
            << text.constData();
    }
    // And on many random strings over the characters that matter.
    const char alphabet[] = "ab1.-_@";
    quint32 seed = 12345;
    // Runs 20000 strings of 3 to 14 characters over seven characters. ASSERT stops at the first
    // disagreement and prints the string.
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int size = 3 + int((seed >> 16) % 12);
        QByteArray text;
        for (int k = 0; k < size; ++k) {
            seed = seed * 1103515245u + 12345u;
            text.append(alphabet[(seed >> 16) % 7]);
        }
        ASSERT_EQ(AddressScanner::isAddress(text.constData(), int(text.size())),
                  StringUtilities::isValidAsEmail(QString::fromLatin1(text)))
            << text.constData();
    }
}

TEST(AddressScanner, AFileThatFailsToOpenIsCountedAndNotRead)
{
    AddressScanner scanner;
    // A path that cannot be opened gives false, one unreadable entry, no addresses and no scanned
    // file.
    EXPECT_FALSE(scanner.getEmailsFromFile(u"/no/such/dir/file.txt"_s, true));
    EXPECT_EQ(scanner.unreadableFiles().size(), 1);
    EXPECT_TRUE(scanner.array().isEmpty());
    EXPECT_EQ(scanner.filesScanned(), 0);
}
