/*
 * Tests the StringUtilities helpers one by one through Google Test: e-mail and host validation in
 * full and in part, the allowed e-mail characters, excerpts, macro and setter names, uuids, hex
 * parsing, quoting, the vertical-tab mark, character clean-up, decoding bytes into text and the
 * character-reference tables. The validation suites are parameterised, so each text is reported as
 * its own case, with TextCase giving its name in the output. Each test is independent of the
 * others.
 */
#include "model/StringUtilities.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <limits>

using namespace Qt::StringLiterals;
using namespace StringUtilities;

namespace {

// One input text and whether the function under test must accept it.
struct TextCase
{
    QString text;
    bool expected;
};

// Google Test calls this to print a parameter, so a failing case shows its text and expected
// answer instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << c.text.toStdString() << "\" -> " << c.expected;
}

class EmailValidation : public testing::TestWithParam<TextCase>
{
};

TEST_P(EmailValidation, matchesWholeAddressOnly)
{
    EXPECT_EQ(isValidAsEmail(GetParam().text), GetParam().expected);
}

// The cases show that the ending must be letters only, between 2 and 63 long, or an xn-- label
// with content. "--" is refused inside other labels. The last four cases test the 64-character
// local part and the 254-character total: 64 + 1 + 185 + 4 = 254, while 186 b's make 255.
INSTANTIATE_TEST_SUITE_P(
    StringUtilities, EmailValidation,
    testing::Values(
        TextCase{u"john.doe@example.com"_s, true}, TextCase{u"JOHN.DOE@EXAMPLE.COM"_s, true},
        TextCase{u"a_b-c.d@mail.sub-domain.example.co.uk"_s, true}, TextCase{u"x@y.museum"_s, true}, // 6-letter ending
        TextCase{u"x@y.c"_s, false},                                                                 // 1 letter
        TextCase{u"x@y.abcdefg"_s, true},                                                            // 7 letters
        TextCase{u"x@y.photography"_s, true}, TextCase{u"x@y.international"_s, true},
        TextCase{u"x@y."_s + QString(63, u'a'), true}, TextCase{u"x@y."_s + QString(64, u'a'), false},
        TextCase{u"x@y.xn--p1ai"_s, true},            // IDNA ending
        TextCase{u"x@xn--bcher-kva.example"_s, true}, // IDNA label
        TextCase{u"x@a.xn--bcher-kva.com"_s, true}, TextCase{u"x@y.xn--"_s, false}, TextCase{u"x@ab--cd.com"_s, false},
        TextCase{u"x@y.xn--"_s + QString(60, u'a'), false}, // 64 long
        TextCase{u"x@y.c0m"_s, false},                      // digit in the ending
        TextCase{u"a..b@example.com"_s, false}, TextCase{u"ab@example..com"_s, false},
        TextCase{u".ab@example.com"_s, false}, TextCase{u"ab.@example.com"_s, false},
        TextCase{u"-ab@example.com"_s, false}, TextCase{u"ab_@example.com"_s, false},
        TextCase{u"ab@example.com."_s, false}, TextCase{u"ab@ex_ample.com"_s, false}, // "_" only in the local part
        TextCase{u"a+b@example.com"_s, false}, TextCase{u"a b@example.com"_s, false},
        TextCase{u" ab@example.com"_s, false}, TextCase{u"ab@cd@example.com"_s, false},
        TextCase{u"example.com"_s, false}, TextCase{u""_s, false}, TextCase{u"jos\u00e9@example.com"_s, false},
        TextCase{u"\u0131@example.com"_s, false}, // dotless i, upper case is "I"
        TextCase{u"ab@example.com\u0000x@y"_s, false},
        // RFC 5321: 64 octets before the "@", 254 in all.
        TextCase{QString(64, u'a') + u"@example.com"_s, true}, TextCase{QString(65, u'a') + u"@example.com"_s, false},
        TextCase{QString(64, u'a') + u'@' + QString(185, u'b') + u".com"_s, true}, // 254
        TextCase{QString(64, u'a') + u'@' + QString(186, u'b') + u".com"_s, false}));

class EmailPartialValidation : public testing::TestWithParam<TextCase>
{
};

TEST_P(EmailPartialValidation, acceptsWhatCanStillBecomeAnAddress)
{
    EXPECT_EQ(isValidAsEmailPartial(GetParam().text), GetParam().expected);
}

// Text that could still grow into an address passes, such as a trailing dot or "@". Text that no
// further typing can repair fails, such as a leading dot, a space, ".@" or a second "@".
INSTANTIATE_TEST_SUITE_P(StringUtilities, EmailPartialValidation,
                         testing::Values(TextCase{u""_s, true}, TextCase{u"abc123"_s, true}, TextCase{u"abc."_s, true},
                                         TextCase{u"abc@"_s, true}, TextCase{u"abc@example."_s, true},
                                         TextCase{u"abc@example.co"_s, true}, TextCase{u".abc"_s, false},
                                         TextCase{u"ab c"_s, false}, TextCase{u"abc.@"_s, false},
                                         TextCase{u"abc@@"_s, false}, TextCase{u"abc@d@"_s, false}));

// Each tuple holds the text, whether it is a complete host, and whether it is acceptable while
// still being typed.
class HostValidation : public testing::TestWithParam<std::tuple<QString, bool, bool>>
{
};

TEST_P(HostValidation, completeAndPartial)
{
    const auto& [text, valid, validPartially] = GetParam();
    EXPECT_EQ(isValidHost(text), valid) << text.toStdString();
    EXPECT_EQ(isValidHostPartial(text), validPartially) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(StringUtilities, HostValidation,
                         testing::Values(std::tuple(u"192.168.0.1"_s, true, true),
                                         std::tuple(u"localhost"_s, true, true),
                                         std::tuple(u"SMTP_1.Mail-Host.example.com"_s, true, true),
                                         std::tuple(u"mail."_s, false, true), std::tuple(u""_s, false, true),
                                         std::tuple(u"mail example.com"_s, false, false),
                                         std::tuple(u"mail..example.com"_s, false, false),
                                         std::tuple(u"user@mail.example.com"_s, false, false),
                                         std::tuple(u"m\u00fcller.example.com"_s, false, false)));

TEST(StringUtilities, validEmailCharIsExactlyLettersDigitsAndFourMarks)
{
    QByteArray accepted;
    for (int byte = 0; byte < 256; ++byte) {
        if (validemailchar(static_cast<unsigned char>(byte)))
            accepted += static_cast<char>(byte);
    }
    // The expected bytes are in byte order and amount to 66: "-", ".", ten digits, "@", 26
    // capitals, "_" and 26 small letters.
    EXPECT_EQ(accepted, QByteArray("-.0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz"));
}

TEST(StringUtilities, excerptsKeepTheStartAndNeverSplitACharacter)
{
    EXPECT_EQ(excerpt(u"short"_s, 48), u"short"_s);
    EXPECT_EQ(excerpt(QString(48, u'a'), 48), QString(48, u'a'));
    // The ellipsis counts toward the limit: 49 characters become 47 plus "…", which is 48.
    EXPECT_EQ(excerpt(QString(49, u'a'), 48), QString(47, u'a') + u'…');
    // An emoji (two code units) where the cut would fall goes whole.
    EXPECT_EQ(excerpt(u"abc\U0001F600def"_s, 5), u"abc…"_s);
}

TEST(StringUtilities, macrosAndSetters)
{
    EXPECT_EQ(stringAsMacroID(u"FIRSTNAME"_s), u"{FIRSTNAME}"_s);
    EXPECT_EQ(stringAsSetter(u"fromAddress"_s), u"setFromAddress:"_s);
    EXPECT_EQ(stringAsSetter(u"defa"_s), u"setDefa:"_s);
    // An empty name gives a null setter, not an empty one.
    EXPECT_TRUE(stringAsSetter(u""_s).isNull());

    EXPECT_EQ(stringWithCapitalizedFirstLetter(u""_s), u""_s);
    EXPECT_EQ(stringWithCapitalizedFirstLetter(u"address book"_s), u"Address book"_s);
    // Title case, not upper case: the digraph dž becomes Dž, not DŽ.
    EXPECT_EQ(stringWithCapitalizedFirstLetter(u"\u01c6em"_s), u"\u01c5em"_s);
    // A letter outside the BMP is capitalised whole (Deseret small long i).
    EXPECT_EQ(stringWithCapitalizedFirstLetter(u"\U00010428x"_s), u"\U00010400x"_s);
}

TEST(StringUtilities, uniqueStringIsUpperCaseCanonicalUuid)
{
    // Only upper-case hex digits in 8-4-4-4-12 groups are accepted.
    static const QRegularExpression canonical(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
    const QString first = uniqueString();
    EXPECT_TRUE(canonical.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, uniqueString());
}

TEST(StringUtilities, intValueOfHex)
{
    // Leading whitespace and a 0x or 0X prefix are skipped, and parsing stops at the first non-hex
    // character. A value past 32 bits gives the quint32 maximum. No digits, or a leading sign,
    // gives 0.
    const std::pair<QString, quint32> cases[] = {
        {u"1F"_s, 31},
        {u"0x41"_s, 65},
        {u"0X41"_s, 65},
        {u" \t\n1fzz"_s, 31},
        {u"ff"_s, 255},
        {u"FFFFFFFF"_s, 4294967295u},
        {u"100000000"_s, std::numeric_limits<quint32>::max()},
        {u"0x123456789ABCDEF0123"_s, std::numeric_limits<quint32>::max()},
        {u"0x"_s, 0},
        {u"0xg"_s, 0},
        {u"-1"_s, 0},
        {u"g1"_s, 0},
        {u""_s, 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(intValueOfHex(text), expected) << text.toStdString();
}

TEST(StringUtilities, removingQuotes)
{
    // Quotes are removed only when, after trimming spaces, the text starts and ends with the quote
    // character. A lone quote is both ends and still stays.
    const std::pair<QString, QString> cases[] = {
        {u"\"Jane Doe\""_s, u"Jane Doe"_s},
        {u"  \"Jane Doe\" "_s, u"Jane Doe"_s},
        {u"\"\""_s, u""_s},
        {u"\""_s, u"\""_s},
        {u" \" "_s, u" \" "_s},
        {u"\"Jane"_s, u"\"Jane"_s},
        {u"Jane\""_s, u"Jane\""_s},
        {u"\t\"Jane\""_s, u"\t\"Jane\""_s}, // only spaces are trimmed
        {u"'Jane'"_s, u"'Jane'"_s},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(stringByRemovingQuotes(text, u'"'), expected) << text.toStdString();
        // isQuoted must be true exactly for the texts that removing quotes changes.
        EXPECT_EQ(isQuoted(text, u'"'), expected != text) << text.toStdString();
    }
    EXPECT_TRUE(isQuoted(u"'Jane'"_s, u'\''));
}

TEST(StringUtilities, quotedStringCannotBreakOutOfTheQuotes)
{
    EXPECT_EQ(quotedstring(u"Jane Doe"_s), u"\"Jane Doe\""_s);
    // Quotes and backslashes in the value are escaped, and CR and LF each become a space. A value
    // therefore cannot end the quoted string or start a new line.
    EXPECT_EQ(quotedstring(u"x\" <evil@example.com>, \"y"_s), u"\"x\\\" <evil@example.com>, \\\"y\""_s);
    EXPECT_EQ(quotedstring(u"a\\b"_s), u"\"a\\\\b\""_s);
    EXPECT_EQ(quotedstring(u"a\r\nBcc: b"_s), u"\"a  Bcc: b\""_s);
}

TEST(StringUtilities, verticalTabMark)
{
    const QString marked = stringByAppendingVerticalTab(u"report.pdf"_s);
    EXPECT_EQ(marked, u"report.pdf\v"_s);
    EXPECT_TRUE(hasVerticalTab(marked));
    EXPECT_FALSE(hasVerticalTab(u"report.pdf"_s));
    EXPECT_EQ(stringByRemovingVerticalTab(u"\v\vreport.pdf\v\v"_s), u"report.pdf"_s);
    // Only runs of vertical tabs at the ends are removed; one in the middle stays.
    EXPECT_EQ(stringByRemovingVerticalTab(u"a\vb"_s), u"a\vb"_s);
    EXPECT_EQ(stringByRemovingVerticalTab(u"\v\v"_s), u""_s);
}

TEST(StringUtilities, replacingNonAsciiAndRemovingControlCharacters)
{
    // Each non-ASCII code point, including a two-unit emoji, becomes a single "_". DEL is ASCII
    // and stays.
    EXPECT_EQ(stringByReplacingNonASCIICharactersWithCharacter(u"Zo\u00eb \U0001F600!\u007f"_s, u'_'),
              u"Zo_ _!\u007f"_s);
    // Cc (tab, NUL, DEL) and Cf (soft hyphen, zero-width space, BOM, tag character) go; letters stay.
    EXPECT_EQ(stringByRemovingControlCharacters(u"a\tb\u0000c\u007fd\u00ade\u200bf\ufeffg\U000E0041h\u00e9"_s),
              u"abcdefgh\u00e9"_s);
}

TEST(StringUtilities, initWithData)
{
    const QString text = u"Gr\u00fc\u00dfe \U0001F600"_s;
    QByteArray utf16be("\xFE\xFF");
    QByteArray utf16le("\xFF\xFE");
    // Iterating over QChar yields UTF-16 code units, so the emoji is written as its two surrogates
    // in each byte order.
    for (const QChar c : text) {
        utf16be += static_cast<char>(c.unicode() >> 8);
        utf16be += static_cast<char>(c.unicode() & 0xFF);
        utf16le += static_cast<char>(c.unicode() & 0xFF);
        utf16le += static_cast<char>(c.unicode() >> 8);
    }
    // A FE FF or FF FE mark selects the UTF-16 byte order. Other input is read as UTF-8, and a
    // UTF-8 mark is dropped.
    EXPECT_EQ(initWithData(utf16be), text);
    EXPECT_EQ(initWithData(utf16le), text);
    EXPECT_EQ(initWithData(text.toUtf8()), text);
    EXPECT_EQ(initWithData("\xEF\xBB\xBF" + text.toUtf8()), text);
    EXPECT_EQ(initWithData(QByteArray()), u""_s);

    // Broken UTF-8, odd UTF-16 lengths and unpaired surrogates all give no string rather than
    // partial text.
    const QByteArray invalid[] = {
        QByteArray("ab\xC3(cd"),                   // broken UTF-8 sequence
        QByteArray("ab\xC3"),                      // cut off at the end
        QByteArray("\xED\xA0\x80"),                // surrogate encoded in UTF-8
        QByteArray("\xFE\xFF\x00\x41\x00", 5),     // odd UTF-16 length
        QByteArray("\xFF\xFE\x00\xD8\x41\x00", 6), // unpaired high surrogate
        QByteArray("\xFE\xFF\xDC\x00", 4),         // unpaired low surrogate
    };
    for (const QByteArray& bytes : invalid)
        EXPECT_EQ(initWithData(bytes), std::nullopt) << bytes.toHex().toStdString();
}

TEST(StringUtilities, characterTables)
{
    EXPECT_TRUE(isRefChr(u'#'));
    EXPECT_TRUE(isRefChr(u'7'));
    EXPECT_TRUE(isLetterChr(u'q') && isLetterChr(u'Z'));
    EXPECT_FALSE(isLetterChr(u'#') || isLetterChr(u'5') || isLetterChr(u'\u00e9') || isRefChr(u'\u00e9'));

    const QHash<QString, QString>& entities = refDic();
    EXPECT_EQ(entities.size(), 100);
    EXPECT_EQ(entities.value(u"lt"_s), u"<"_s);
    EXPECT_EQ(entities.value(u"quot"_s), u"\""_s);
    EXPECT_EQ(entities.value(u"nbsp"_s), u"\u00a0"_s);
    EXPECT_EQ(entities.value(u"shy"_s), u"\u00ad"_s);
    EXPECT_EQ(entities.value(u"times"_s), u"\u00d7"_s);
    EXPECT_EQ(entities.value(u"szlig"_s), u"\u00df"_s);
    EXPECT_EQ(entities.value(u"divide"_s), u"\u00f7"_s);
    EXPECT_EQ(entities.value(u"yuml"_s), u"\u00ff"_s);
    // The range 0xA0 to 0xFF holds 96 code points, so 96 distinct first characters there means
    // every one is covered. That leaves at most four of the 100 entries, lt and quot among them,
    // below that range.
    QSet<char16_t> latin1;
    for (const QString& value : entities) {
        if (value.front().unicode() >= 0xA0)
            latin1.insert(value.front().unicode());
    }
    EXPECT_EQ(latin1.size(), 96);
}

} // namespace
