/*
 * Parses real address-book exports from a shared corpus through DelimitedTextParser and checks row
 * counts, one chosen cell per case, the detected encodings and one merge into a document. Each
 * case is a CorpusCase that parseCorpus turns into DelimitedTextOptions before reading the file
 * from the corpus's csv folder. Every test skips when TestFiles::corpusDir() is empty. The merge
 * test builds a ColumnMapping from the widest row, shifts it, and applies the merge's changes to a
 * DataProvider before it checks recipients.
 */
#include "import/DelimitedTextParser.h"
#include "import/ImportMerge.h"
#include "import/RunProgress.h"
#include "model/DataProvider.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Q = DelimitedTextOptions::Qualifier;

namespace {

// One corpus file with the delimiter flags and qualifier to parse it with; rows is the expected
// row count, and row and column pick the zero-based cell that must equal value.
struct CorpusCase
{
    const char* file;
    bool tab, semicolon, comma;
    Q qualifier;
    QString encoding; // empty: detected
    qsizetype rows;
    qsizetype row, column;
    QString value;
};

// Detection is switched on only when the case names no encoding, otherwise the named encoding is
// set; parseBytes leaves the encoding it used in options.encoding.
ParsedText parseCorpus(const QString& dir, const CorpusCase& c, QString* usedEncoding = nullptr)
{
    DelimitedTextOptions options;
    options.tab = c.tab;
    options.semicolon = c.semicolon;
    options.comma = c.comma;
    options.qualifier = c.qualifier;
    options.detectEncoding = c.encoding.isEmpty();
    if (!c.encoding.isEmpty())
        options.encoding = c.encoding;
    const ParsedText parsed =
        DelimitedTextParser::parseBytes(TestFiles::readAll(dir + u"/csv/"_s + QString::fromLatin1(c.file)), options);
    // usedEncoding is optional, so tests that only check rows pass nothing.
    if (usedEncoding)
        *usedEncoding = options.encoding;
    return parsed;
}

} // namespace

TEST(CorpusCsv, RealExportsGiveTheRightRows)
{
    const QString dir = TestFiles::corpusDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    const CorpusCase cases[] = {
        {"thunderbird-semicolon.csv", false, true, false, Q::None, {}, 3, 1, 3, u"john@doe.invalid"_s},
        {"thunderbird-utf16le-bom.csv", false, false, true, Q::None, {}, 2, 1, 4, u"johndoe@host.invalid"_s},
        {"thunderbird-shiftjis.csv", false, false, true, Q::None, u"Japanese (Shift_JIS)"_s, 2, 1, 0, u"権兵衛"_s},
        {"horde-cr-only.csv", false, false, true, Q::Quote, {}, 4, 1, 3, u"I'm multiline"_s},
        {"horde-cr-only.csv", false, false, true, Q::Quote, {}, 4, 2, 0, u"Field"_s},
        {"horde-gmail-legacy.csv", false, false, true, Q::None, {}, 3, 2, 1, u"jeniffer@example.com"_s},
        {"roundcube-all-utf8bom.csv", false, false, true, Q::None, {}, 2, 0, 0, u"Display Name"_s},
        {"thunderbird-tab-comma-mixed.csv", true, false, false, Q::None, {}, 4, 2, 4, u"3@host.invalid"_s},
        {"horde-bug6311-outlook2007.csv", false, false, true, Q::Quote, {}, 5, 1, 1, u"John"_s},
        // Line breaks inside quotes end the row, as every line end does.
        {"thunderbird-export-tab.txt", true, false, false, Q::None, {}, 5, 3, 0, u"3\""_s},
    };
    // ASSERT_TRUE on decoded stops at the first file that fails to decode, and ASSERT_GT keeps
    // at(c.row) in range; value(c.column) yields an empty string for a missing column, so a short
    // row fails the comparison instead of crashing.
    for (const CorpusCase& c : cases) {
        const ParsedText parsed = parseCorpus(dir, c);
        ASSERT_TRUE(parsed.decoded) << c.file;
        EXPECT_EQ(parsed.rows.size(), c.rows) << c.file;
        ASSERT_GT(parsed.rows.size(), c.row) << c.file;
        EXPECT_EQ(parsed.rows.at(c.row).value(c.column), c.value) << c.file;
    }
}

TEST(CorpusCsv, EncodingsAreDetected)
{
    const QString dir = TestFiles::corpusDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    QString used;
    // Row, column and value are zero or empty because only the encoding is checked here.
    parseCorpus(dir, {"thunderbird-utf16le-bom.csv", false, false, true, Q::None, {}, 0, 0, 0, {}}, &used);
    EXPECT_EQ(used, TextEncodings::utf16DisplayName());
    // Shift_JIS has no mark and is no UTF-8: ICU's charset detector recognises it.
    const ParsedText sjis =
        parseCorpus(dir, {"thunderbird-shiftjis.csv", false, false, true, Q::None, {}, 0, 0, 0, {}}, &used);
    EXPECT_EQ(used, u"Japanese (Shift_JIS)"_s);
    EXPECT_TRUE(sjis.decoded);
    EXPECT_FALSE(sjis.rows.isEmpty());
}

TEST(CorpusCsv, GoogleExportMergesWithTheAddressColumnMoved)
{
    const QString dir = TestFiles::corpusDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    const ParsedText parsed =
        parseCorpus(dir, {"horde-gmail-legacy.csv", false, false, true, Q::None, {}, 0, 0, 0, {}});
    DataProvider document;
    GroupPtr group = Group::create();
    document.groups().append(group);
    ColumnMapping mapping;
    mapping.build(parsed.widestRow, {});
    mapping.moveRight(0); // column 2 (E-mail) is the address, column 1 (Name) the name
    RunProgress progress(u"Importing"_s, u" from [%1]"_s);
    // The merge reads a snapshot of the document and only produces changes, so the recipients
    // appear in the group only after takeChanges().apply(document); the checks must come after
    // that call.
    ImportMerge merge(ImportSnapshot::take(document), ImportOperation::Import, progress);
    merge.importPreFormatted(group, parsed.rows, mapping, {});
    merge.takeChanges().apply(document);
    EXPECT_EQ(merge.numberOfImportedEmails(), 2); // the header row is no address
    ASSERT_EQ(group->recipients().size(), 2);
    EXPECT_EQ(group->recipients().at(0)->address(), u"jeniffer@example.com"_s);
    EXPECT_EQ(group->recipients().at(1)->name(), u"John Doe"_s);
}
