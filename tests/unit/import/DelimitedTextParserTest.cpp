/*
 * Tests DelimitedTextParser splitting under the None, Quote, Apostrophe and Csv qualifiers, and
 * its widest-row report. It also covers encoding detection and decoding through TextEncodings, the
 * report of dropped characters, and the check that large UTF-8 input parsed in pieces matches the
 * whole decoded text. The last tests cover the headers and column moves of ColumnMapping and the
 * ImportPreviewModel that shows the moves. options() builds each case's settings positionally, and
 * userFields and titles feed and read the mapping tests.
 */
#include "import/DelimitedTextParser.h"
#include "import/ColumnMapping.h"
#include "import/ImportPreviewModel.h"
#include "import/TextEncodings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Q = DelimitedTextOptions::Qualifier;

namespace {

// Flags in the order tab, semicolon, comma; consecutive defaults to false and the qualifier to
// None, and the encoding settings keep their defaults.
DelimitedTextOptions options(bool tab, bool semicolon, bool comma, bool consecutive = false, Q qualifier = Q::None)
{
    DelimitedTextOptions o;
    o.tab = tab;
    o.semicolon = semicolon;
    o.comma = comma;
    o.consecutive = consecutive;
    o.qualifier = qualifier;
    return o;
}

// One named text with its options and the exact rows it must split into.
struct SplitCase
{
    const char* name;
    QString text;
    DelimitedTextOptions options;
    ImportRowList rows;
};

} // namespace

TEST(DelimitedTextParser, SplitsAsTheRulesSay)
{
    const QString q = u"\""_s;
    const QString long200(200, u'x');
    // As expected here, consecutive merges a run of delimiters, but a leading run still yields one
    // empty first field and a trailing run one empty last field, while ";;" without it gives three
    // fields (n delimiters, n+1 fields). In Quote mode a doubled qualifier inside a field is kept
    // as two characters, and a line whose first field is unquoted stays one field with its comma.
    // Tabs that are not delimiters, angle brackets, %, braces and the emoji are dropped, and
    // letters of any script are kept.
    const SplitCase cases[] = {
        {"semicolon", u"a;b"_s, options(false, true, false), {{u"a"_s, u"b"_s}}},
        {"no delimiter", u"a;b"_s, options(false, false, false), {{u"a;b"_s}}},
        {"empty middle", u"a,,b"_s, options(false, false, true), {{u"a"_s, u""_s, u"b"_s}}},
        {"consecutive", u"a,,b"_s, options(false, false, true, true), {{u"a"_s, u"b"_s}}},
        {"consecutive leading", u",,a"_s, options(false, false, true, true), {{u""_s, u"a"_s}}},
        {"trailing delimiter", u"a,b,"_s, options(false, false, true), {{u"a"_s, u"b"_s, u""_s}}},
        {"one comma", u","_s, options(false, false, true), {{u""_s, u""_s}}},
        {"consecutive at end", u"a,,"_s, options(false, false, true, true), {{u"a"_s, u""_s}}},
        {"quoted with comma",
         q + u"a,b"_s + q + u","_s + q + u"c"_s + q,
         options(false, false, true, false, Q::Quote),
         {{u"a,b"_s, u"c"_s}}},
        {"unquoted first field runs on",
         u"x,"_s + q + u"c"_s + q,
         options(false, false, true, false, Q::Quote),
         {{u"x,\"c"_s}}},
        {"spaces around quotes", u"  \"John\"  "_s, options(false, false, true, false, Q::Quote), {{u"John"_s}}},
        {"doubled quotes", u"\"\"John\"\""_s, options(false, false, true, false, Q::Quote), {{u"John"_s}}},
        {"doubled qualifier inside stays",
         u"\"a\"\"b\""_s,
         options(false, false, true, false, Q::Quote),
         {{u"a\"\"b"_s}}},
        {"apostrophe", u"'a,b','c'"_s, options(false, false, true, false, Q::Apostrophe), {{u"a,b"_s, u"c"_s}}},
        {"tab splits, angle brackets dropped", u"<a>\tb%{}"_s, options(true, false, false), {{u"a"_s, u"b"_s}}},
        {"tab dropped when not a delimiter", u"a\tb"_s, options(false, false, true), {{u"ab"_s}}},
        {"200 characters cut to 128", long200, options(true, false, false), {{QString(128, u'x')}}},
        {"CR", u"a,b\rc\r"_s, options(false, false, true), {{u"a"_s, u"b"_s}, {u"c"_s}}},
        {"LF", u"a,b\nc\n"_s, options(false, false, true), {{u"a"_s, u"b"_s}, {u"c"_s}}},
        {"CRLF and blank lines", u"a,b\r\n\r\n\nc"_s, options(false, false, true), {{u"a"_s, u"b"_s}, {u"c"_s}}},
        {"delimiters only", u";;"_s, options(false, true, false), {{u""_s, u""_s, u""_s}}},
        {"letters of any script", u"Zoë;日本;😀x"_s, options(false, true, false), {{u"Zoë"_s, u"日本"_s, u"x"_s}}},
    };
    // Each case parses on its own, and its name is printed on a mismatch.
    for (const SplitCase& c : cases) {
        const ParsedText parsed = DelimitedTextParser::parseText(c.text, c.options);
        EXPECT_EQ(parsed.rows, c.rows) << c.name;
    }
}

TEST(DelimitedTextParser, ReportsTheWidestRow)
{
    // The rows have 2, 4 and 1 fields, and widestRow is the largest of these, 4.
    const ParsedText parsed = DelimitedTextParser::parseText(u"a,b\nc,d,e,f\ng"_s, options(false, false, true));
    EXPECT_EQ(parsed.widestRow, 4);
}

TEST(DelimitedTextParser, DetectsAndDecodesEncodings)
{
    // UTF-16 little-endian with a byte-order mark: detected, decoded, the mark not in the text.
    QByteArray utf16le("\xFF\xFE", 2);
    // Each ASCII byte followed by a zero byte is one little-endian UTF-16 code unit after the FF
    // FE mark.
    for (const char c : QByteArray("a@b.com,Ann\n"))
        utf16le.append(c).append('\0');
    DelimitedTextOptions o = options(false, false, true);
    o.detectEncoding = true;
    ParsedText parsed = DelimitedTextParser::parseBytes(utf16le, o);
    // parseBytes stores the detected encoding's display name in the options and clears
    // detectEncoding, which is why each later detection below sets it to true again first.
    EXPECT_EQ(o.encoding, TextEncodings::utf16DisplayName());
    EXPECT_FALSE(o.detectEncoding);
    EXPECT_EQ(parsed.rows, (ImportRowList{{u"a@b.com"_s, u"Ann"_s}}));

    // Big-endian with its mark.
    QByteArray utf16be("\xFE\xFF", 2);
    for (const char c : QByteArray("x,y"))
        utf16be.append('\0').append(c);
    o.detectEncoding = true;
    EXPECT_EQ(DelimitedTextParser::parseBytes(utf16be, o).rows, (ImportRowList{{u"x"_s, u"y"_s}}));

    // Anything else is UTF-8; bytes that are not UTF-8 give no rows at all.
    o.detectEncoding = true;
    parsed = DelimitedTextParser::parseBytes(QByteArray("Zo\xC3\xAB,b"), o);
    EXPECT_EQ(o.encoding, TextEncodings::utf8DisplayName());
    EXPECT_EQ(parsed.rows, (ImportRowList{{u"Zoë"_s, u"b"_s}}));
    // After the previous parse, o holds UTF-8 with detection off, so the lone 0xEB byte is decoded
    // as UTF-8 and fails; the result has decoded false and no rows rather than a partial parse.
    parsed = DelimitedTextParser::parseBytes(QByteArray("Zo\xEB,b"), o);
    EXPECT_FALSE(parsed.decoded);
    EXPECT_TRUE(parsed.rows.isEmpty());

    // A file that is not UTF-8 is recognised by ICU's charset detector: a spreadsheet's Windows-1252
    // export (umlauts, the euro sign, low and high quotes) is preselected as such, not left to the
    // user to find in the list.
    const QByteArray cp1252 = "email;name;note\r\n"
                              "j.mueller@example.de;J\xFCrgen M\xFCller;\x84Vorstand\x93, 5 \x80\r\n"
                              "d.schaefer@example.de;Doris Sch\xE4"
                              "fer;Gr\xFC\xDF"
                              "e aus K\xF6ln\r\n"
                              "f.lefevre@example.fr;Fran\xE7oise Lef\xE8vre;d\xE9j\xE0 vu\r\n";
    DelimitedTextOptions semicolons = options(false, true, false);
    semicolons.detectEncoding = true;
    parsed = DelimitedTextParser::parseBytes(cp1252, semicolons);
    EXPECT_EQ(semicolons.encoding, u"Western (Windows Latin 1)"_s);
    // One header row plus three data rows; cell 1 of row 1 shows the 0xFC bytes decoded as ü.
    ASSERT_EQ(parsed.rows.size(), 4);
    EXPECT_EQ(parsed.rows.at(1).value(1), u"Jürgen Müller"_s);
    // Pure ASCII text is reported as UTF-8.
    EXPECT_EQ(TextEncodings::detect("plain ASCII, nothing else"), TextEncodings::utf8DisplayName());

    // The same bytes in an 8-bit encoding picked by the user.
    o.encoding = u"Western (ISO Latin 1)"_s;
    ASSERT_TRUE(TextEncodings::contains(o.encoding));
    EXPECT_EQ(DelimitedTextParser::parseBytes(QByteArray("Zo\xEB,b"), o).rows, (ImportRowList{{u"Zoë"_s, u"b"_s}}));
}

// Characters a field cannot hold (the euro sign, low and high quotes) are left out, and the parse
// says which rows lose what, for the preview and the command line to tell before the import.
TEST(DelimitedTextParser, SaysWhichRowsLoseWhichCharacters)
{
    // Row 1 loses „, “ and € (3), and row 3 loses € twice (2), giving droppedCount 5. droppedText
    // names each character once per row, with rows counted from 1.
    const QString text = u"a@x.de,Jürgen „Jo“ Müller,5 €\nb@x.de,Bob,ok\nc@x.de,Cy,10 € or 12 €\n"_s;
    // SCOPED_TRACE prints the qualifier's number when either pass fails.
    for (const auto qualifier : {DelimitedTextOptions::Qualifier::None, DelimitedTextOptions::Qualifier::Csv}) {
        SCOPED_TRACE(int(qualifier));
        const ParsedText parsed = DelimitedTextParser::parseText(text, options(false, false, true, false, qualifier));
        ASSERT_EQ(parsed.rows.size(), 3);
        EXPECT_EQ(parsed.rows.at(0).value(1), u"Jürgen Jo Müller"_s);
        EXPECT_EQ(parsed.droppedCount, 5);
        EXPECT_EQ(parsed.droppedText(), u"Characters the recipient fields cannot hold are left out (5 in all); "
                                        "change them in the file first to keep them:\n"
                                        "Row 1 loses: „ “ €\nRow 3 loses: €"_s);
    }
    // When nothing is dropped, droppedText is empty rather than a header with no rows.
    EXPECT_TRUE(DelimitedTextParser::parseText(u"a@x.de,Ann\n"_s, options(false, false, true)).droppedText().isEmpty());
}

// Large UTF-8 input is decoded in pieces: rows, non-ASCII letters, repeated values, a line
// longer than a piece and a byte-order mark inside the text come out as from the whole decoded
// text, and one bad byte far into the file still gives no rows.
TEST(DelimitedTextParser, LargeUtf8ParsesAsTheWholeText)
{
    QByteArray bytes("\xEF\xBB\xBF");
    // The input grows past 3 MiB of records that end in CRLF, except every third one (i divisible
    // by 3), which ends in LF. At i equal to 20000, a line of 1.5 MiB and a line that begins with
    // a byte-order mark are inserted.
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i) {
        bytes += "\"user" + QByteArray::number(i) + "@example.com\", Zo\xC3\xAB \xF0\x9F\x98\x80,same," +
                 QByteArray::number(i % 7) + (i % 3 ? "\r\n" : "\n");
        if (i == 20000)
            bytes += QByteArray(1500 * 1024, 'w') + ",long\n\xEF\xBB\xBFmark,x\n";
    }
    // The reference text is decoded by Qt from the bytes after the 3-byte mark.
    const QString text = QString::fromUtf8(bytes.sliced(3));
    const DelimitedTextOptions o = options(false, false, true, false, Q::Quote);
    // utf8 is a mutable copy because parseBytes writes into the options it gets, while o stays
    // unchanged for parseText.
    DelimitedTextOptions utf8 = o;
    const ParsedText pieces = DelimitedTextParser::parseBytes(bytes, utf8);
    const ParsedText whole = DelimitedTextParser::parseText(text, o);
    ASSERT_GT(whole.rows.size(), 30000);
    EXPECT_TRUE(pieces.decoded);
    EXPECT_EQ(pieces.widestRow, whole.widestRow);
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both lists of more than
    // 30000 rows.
    EXPECT_TRUE(pieces.rows == whole.rows);

    // 0xFF never occurs in valid UTF-8. One such byte halfway through must fail the whole parse,
    // so no rows from the pieces before it are kept.
    bytes[bytes.size() / 2] = char(0xFF);
    const ParsedText bad = DelimitedTextParser::parseBytes(bytes, utf8);
    EXPECT_FALSE(bad.decoded);
    EXPECT_TRUE(bad.rows.isEmpty());
}

TEST(TextEncodings, OffersUtf8Utf16AndManyMoreUnderUniqueNames)
{
    const QStringList names = TextEncodings::displayNames();
    EXPECT_TRUE(names.contains(TextEncodings::utf8DisplayName()));
    EXPECT_TRUE(names.contains(TextEncodings::utf16DisplayName()));
    EXPECT_TRUE(names.contains(u"Japanese (Shift_JIS)"_s));
    EXPECT_GT(names.size(), 50);
    // Turning the names into a set and comparing sizes checks that no display name appears twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(TextEncodings::decode(QByteArray("\x93\xfa\x96\x7b"), u"Japanese (Shift_JIS)"_s), u"日本"_s);
    // decode returns an empty optional for a name it does not know, rather than an empty string.
    EXPECT_FALSE(TextEncodings::decode(QByteArray("abc"), u"No such encoding"_s).has_value());
}

namespace {

// The built-in recipient field comes first, then one user field per name with the uid "uid-"
// followed by that name.
QList<FieldPtr> userFields(const QStringList& names)
{
    QList<FieldPtr> fields;
    // A built-in field among them is never a column.
    FieldPtr builtIn = Field::create();
    builtIn->setType(Field::TypeRecipient);
    builtIn->setName(u"Recipient address"_s);
    fields.append(builtIn);
    for (const QString& name : names) {
        FieldPtr field = Field::create();
        field->setName(name);
        field->setUid(u"uid-"_s + name);
        fields.append(field);
    }
    return fields;
}

// Column titles in the mapping's order.
QStringList titles(const ColumnMapping& mapping)
{
    QStringList result;
    for (const ColumnMapping::Column& column : mapping.columns())
        result.append(column.title);
    return result;
}

} // namespace

TEST(ColumnMapping, BuildsHeadersForFewAndManyFields)
{
    ColumnMapping mapping;
    // Two data columns but three user fields give five columns, the two fixed ones plus one per
    // user field, and the fixed columns carry empty identifiers.
    mapping.build(2, userFields({u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(titles(mapping), (QStringList{u"Email address"_s, u"Recipient name"_s, u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(mapping.identifiersForFields(), (QStringList{u""_s, u""_s, u"uid-A"_s, u"uid-B"_s, u"uid-C"_s}));

    // Six data columns with one user field leave three columns titled "(Ignore field)", yet
    // identifiersForFields has only 3 entries, one per fixed or user column and none for the
    // ignored columns.
    mapping.build(6, userFields({u"City"_s}));
    EXPECT_EQ(titles(mapping), (QStringList{u"Email address"_s, u"Recipient name"_s, u"City"_s, u"(Ignore field)"_s,
                                            u"(Ignore field)"_s, u"(Ignore field)"_s}));
    EXPECT_EQ(mapping.identifiersForFields().size(), 3);
    // Column 2 lies past the end of this two-cell row, so fieldAtColumn gives an empty string.
    EXPECT_EQ(mapping.fieldAtColumn(2, {u"a"_s, u"b"_s}), u""_s); // the row is shorter
}

TEST(ColumnMapping, MovingDataSwapsIdentifiersAndKeepsTitles)
{
    ColumnMapping mapping;
    mapping.build(4, {});
    const ImportRow row{u"Ann"_s, u"x"_s, u"y"_s, u"ann@example.com"_s};
    // The first column cannot move left and the last cannot move right.
    EXPECT_FALSE(mapping.canMoveLeft(0));
    EXPECT_FALSE(mapping.canMoveRight(3));
    // Column 3's data to position 0, step by step.
    EXPECT_TRUE(mapping.moveLeft(3));
    EXPECT_TRUE(mapping.moveLeft(2));
    EXPECT_TRUE(mapping.moveLeft(1));
    // After the three swaps, the email column reads cell 3, and each earlier cell moves one column
    // right, so column 1 now shows cell 0 (Ann). Titles stay where they were.
    EXPECT_EQ(mapping.emailCell(), 3);
    EXPECT_EQ(mapping.fieldAtColumn(0, row), u"ann@example.com"_s);
    EXPECT_EQ(mapping.fieldAtColumn(1, row), u"Ann"_s);
    EXPECT_EQ(mapping.columns().at(0).title, u"Email address"_s);

    ImportPreviewModel model;
    // The model is given one row, four columns and no user fields. moveRight(0) swaps the data of
    // columns 0 and 1 but leaves header 0 as the email title.
    model.setRows({row}, 4, {});
    model.moveRight(0);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), u"Email address"_s);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), u"x"_s);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"Ann"_s);
}
