/*
 * Tests the Csv qualifier mode of DelimitedTextParser. A table of short texts with their expected
 * rows covers quoting, line ends inside and outside quotes, delimiter choices and dropped
 * characters. Further tests cover the cut of a long quoted field, a large UTF-8 input with a mark
 * and quoted breaks, and corpus exports checked cell by cell. csv() builds the options for each
 * case that names none of its own.
 */
#include "import/DelimitedTextParser.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tab is always off and the qualifier always Csv; the defaults give comma-only splitting in which
// a run of delimiters still yields empty fields.
DelimitedTextOptions csv(bool comma = true, bool semicolon = false, bool consecutive = false)
{
    DelimitedTextOptions o;
    o.tab = false;
    o.comma = comma;
    o.semicolon = semicolon;
    o.consecutive = consecutive;
    o.qualifier = DelimitedTextOptions::Qualifier::Csv;
    return o;
}

// The default member initializer gives every case with only three values comma-only Csv options.
struct QuotingCase
{
    const char* name;
    QString text;
    ImportRowList rows;
    DelimitedTextOptions options = csv();
};

} // namespace

TEST(CsvRecordReader, QuotingCases)
{
    // As the table expects, a quoted LF or CRLF becomes one space inside the field. With no
    // delimiter chosen, the quotes are still removed but the commas stay, so "a,b",c becomes the
    // single field a,b,c.
    const QuotingCase cases[] = {
        {"plain fields", u"a,b,c"_s, {{u"a"_s, u"b"_s, u"c"_s}}},
        {"quotes optional per field", u"\"a\",b,\"c\""_s, {{u"a"_s, u"b"_s, u"c"_s}}},
        {"mixed line keeps every field", u"x,\"c\",y"_s, {{u"x"_s, u"c"_s, u"y"_s}}},
        {"delimiter inside quotes", u"\"a,b\",c"_s, {{u"a,b"_s, u"c"_s}}},
        {"doubled quote unescaped", u"\"say \"\"hi\"\"\",b"_s, {{u"say \"hi\""_s, u"b"_s}}},
        {"only a doubled quote", u"\"\"\"\""_s, {{u"\""_s}}},
        {"empty quoted field", u"\"\",b"_s, {{u""_s, u"b"_s}}},
        {"LF inside quotes keeps the record", u"\"a\nb\",c\nd"_s, {{u"a b"_s, u"c"_s}, {u"d"_s}}},
        {"CRLF inside quotes is one space", u"\"a\r\nb\",c\r\nd\r\n"_s, {{u"a b"_s, u"c"_s}, {u"d"_s}}},
        {"CR only line ends", u"a,b\rc,d\r"_s, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {"blank lines give no record", u"a\n\n\r\nb"_s, {{u"a"_s}, {u"b"_s}}},
        {"trailing delimiter gives an empty field", u"a,b,"_s, {{u"a"_s, u"b"_s, u""_s}}},
        {"spaces around a quoted field", u"  \"John\"  ,x"_s, {{u"John"_s, u"x"_s}}},
        {"quote inside an unquoted field stays", u"ab\"c,d"_s, {{u"ab\"c"_s, u"d"_s}}},
        {"unclosed quote runs to the end", u"\"a,b\nc"_s, {{u"a,b c"_s}}},
        {"disallowed characters dropped", u"\"<a@b.c>\",x%"_s, {{u"a@b.c"_s, u"x"_s}}},
        {"semicolon delimiter", u"\"a;b\";c"_s, {{u"a;b"_s, u"c"_s}}, csv(false, true)},
        {"consecutive delimiters", u"a,,\"b\""_s, {{u"a"_s, u"b"_s}}, csv(true, false, true)},
        {"no delimiter chosen", u"\"a,b\",c"_s, {{u"a,b,c"_s}}, csv(false)},
    };
    for (const QuotingCase& c : cases) {
        const ParsedText parsed = DelimitedTextParser::parseText(c.text, c.options);
        EXPECT_EQ(parsed.rows, c.rows) << c.name;
    }
}

TEST(CsvRecordReader, LongQuotedFieldIsCutAndWidestRowCounted)
{
    // The 200 x's sit inside quotes, so the cut to maxFieldLength applies to quoted fields too;
    // widestRow is 3 from the first row even though the second has one field.
    const QString text = u"\""_s + QString(200, u'x') + u"\",b,c\nd"_s;
    const ParsedText parsed = DelimitedTextParser::parseText(text, csv());
    ASSERT_EQ(parsed.rows.size(), 2);
    EXPECT_EQ(parsed.rows.at(0).at(0), QString(DelimitedTextParser::maxFieldLength, u'x'));
    EXPECT_EQ(parsed.widestRow, 3);
}

// A UTF-8 file is decoded whole, so a quoted line break is never split between pieces.
TEST(CsvRecordReader, Utf8BytesWithMarkAndQuotedBreaks)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (int i = 0; i < 40000; ++i)
        bytes += "\"n" + QByteArray::number(i) + "@x.invalid\",\"line one\nline two\"\n";
    DelimitedTextOptions o = csv();
    o.detectEncoding = true;
    const ParsedText parsed = DelimitedTextParser::parseBytes(bytes, o);
    ASSERT_EQ(parsed.rows.size(), 40000);
    EXPECT_EQ(parsed.rows.at(0), (ImportRow{u"n0@x.invalid"_s, u"line one line two"_s}));
    EXPECT_EQ(parsed.rows.at(39999).at(1), u"line one line two"_s);
}

TEST(CsvRecordReader, CorpusExports)
{
    const QString dir = TestFiles::corpusDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    struct Case
    {
        const char* file;
        qsizetype rows;
        qsizetype row, column;
        QString value;
    };
    // Column numbers are zero-based, and value(column) gives an empty string for a column a row
    // lacks.
    const Case cases[] = {
        // Quoted line breaks, tabs and doubled quotes inside one record.
        {"thunderbird-export-crlf-embedded.csv", 3, 2, 24, u"\"worker\""_s},
        {"thunderbird-export-crlf-embedded.csv", 3, 2, 32, u"custom, 1"_s},
        {"thunderbird-export-crlf-embedded.csv", 3, 2, 33, u"custom 2"_s},
        {"thunderbird-export-crlf-embedded.csv", 3, 2, 35, u"custom 4"_s},
        {"horde-wab.csv", 2, 1, 28, u"It's multiline memo."_s},
        {"horde-wab.csv", 2, 1, 5, u"firman@php.net"_s},
        {"horde-yahoo.csv", 2, 1, 4, u"firman@php.net"_s},
        {"thunderbird-quote.csv", 2, 1, 2, u"Acer America"_s},
    };
    for (const Case& c : cases) {
        // The options are rebuilt for each file because parseBytes writes the detected encoding
        // back and clears detectEncoding, which would otherwise carry one file's encoding into the
        // next.
        DelimitedTextOptions o = csv();
        o.detectEncoding = true;
        const ParsedText parsed =
            DelimitedTextParser::parseBytes(TestFiles::readAll(dir + u"/csv/"_s + QString::fromLatin1(c.file)), o);
        ASSERT_TRUE(parsed.decoded) << c.file;
        EXPECT_EQ(parsed.rows.size(), c.rows) << c.file;
        ASSERT_GT(parsed.rows.size(), c.row) << c.file;
        EXPECT_EQ(parsed.rows.at(c.row).value(c.column), c.value) << c.file << " column " << c.column;
    }
}
