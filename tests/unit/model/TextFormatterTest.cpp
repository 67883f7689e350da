/*
 * Checks TextFormatter's factories against the text they must accept or refuse, both for stored
 * values and while the user types. A table of cases, one per formatter and text, runs through a
 * parameterised test that requires isStringValid and isValid to agree. The remaining tests cover
 * case conversion, typing email addresses and host names, the descriptions shown to users, the
 * union of allowed characters, and how formatString and removeIllegalCharacters repair text.
 */
#include "model/TextFormatter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Factory = std::function<std::shared_ptr<TextFormatter>()>;

struct ValidityCase
{
    const char* formatter;
    Factory make;
    QString text;
    bool valid;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case by
// formatter, text and expected result.
void PrintTo(const ValidityCase& c, std::ostream* os)
{
    *os << c.formatter << " \"" << c.text.toStdString() << "\" -> " << c.valid;
}

class FormatterValidity : public testing::TestWithParam<ValidityCase>
{
};

TEST_P(FormatterValidity, lengthAndCharacters)
{
    const ValidityCase& c = GetParam();
    const auto formatter = c.make();
    EXPECT_EQ(formatter->isStringValid(c.text), c.valid);
    // Every case checks both entry points, so a formatter whose two checks disagree fails here.
    EXPECT_EQ(formatter->isValid(c.text), c.valid);
}

// Each static factory converts to the same std::function type, so the table can hold them side by
// side.
const Factory port = &TextFormatter::portFormatter;
const Factory id = &TextFormatter::idFormatter;
const Factory groupName = &TextFormatter::groupNameFormatter;
const Factory safeText = &TextFormatter::safeTextFormatter;
const Factory safeMacro = &TextFormatter::safeTextFormatterMacro;
const Factory fieldName = &TextFormatter::alphaNumShortFormatter;
// At most three digits, as the 999 and 1000 cases show.
const Factory threeDigits = [] { return TextFormatter::numFormatter(3); };
const Factory unlimitedDigits = [] {
    // Character sets with no length limit: even 5000 digits pass, while a space is refused.
    return TextFormatter::textFormatterWithAllowedChars({CharacterSet::fromCharacters(u"0123456789")});
};

// Length limits are probed at the edge: 20 and 21 for ids, 42 and 43 for group names, 22 and 23
// for field names, and 129 for safe text. Group names take letters of any script, including a
// combining accent and a letter beyond the Basic Multilingual Plane, but not an emoji or a lone
// surrogate. Safe text refuses percent, double quotes, angle brackets, braces and tabs, while the
// macro formatter lets braces through.
const ValidityCase validityCases[] = {
    {"port", port, u"25"_s, true},
    {"port", port, u"65535"_s, true},
    {"port", port, u"100000"_s, false},
    {"port", port, u"25a"_s, false},
    {"port", port, u"-1"_s, false},
    {"num(3)", threeDigits, u"999"_s, true},
    {"num(3)", threeDigits, u"1000"_s, false},
    {"unlimited", unlimitedDigits, QString(5000, u'7'), true},
    {"unlimited", unlimitedDigits, u"12 3"_s, false},
    {"id", id, u"FIRSTNAME2"_s, true},
    {"id", id, u"FIRST-NAME"_s, false},
    {"id", id, u"FIRST_NAME"_s, false},
    {"id", id, QString(20, u'A'), true},
    {"id", id, QString(21, u'A'), false},
    {"group", groupName, u"Friends 2024"_s, true},
    {"group", groupName, u"Fr\u00fcnde \u65e5\u672c cafe\u0301"_s, true},
    {"group", groupName, u"\U00020000 team"_s, true},  // CJK Ext. B, a letter
    {"group", groupName, u"team \U0001F600"_s, false}, // a symbol
    {"group", groupName, u"team \xd840"_s, false},     // lone surrogate
    {"group", groupName, u"Friends-Family"_s, true},   // as imported: savable unchanged
    {"group", groupName, u"Friends_Family"_s, true},   // what formatString puts for a refused character
    {"group", groupName, u"Friends/Family"_s, false},
    {"group", groupName, QString(42, u'g'), true},
    {"group", groupName, QString(43, u'g'), false},
    {"fieldName", fieldName, QString(22, u'f'), true},
    {"fieldName", fieldName, QString(23, u'f'), false},
    {"safe", safeText, u"O'Brien, Jane (CEO) #1 & co. ^`~!@$*_-=+[];:?/\\|"_s, true},
    {"safe", safeText, u"50%"_s, false},
    {"safe", safeText, u"say \"hi\""_s, false},
    {"safe", safeText, u"<b>"_s, false},
    {"safe", safeText, u"{NAME}"_s, false},
    {"safe", safeText, u"tab\there"_s, false},
    {"safe", safeText, QString(129, u's'), false},
    {"macro", safeMacro, u"Hello {FIRSTNAME}!"_s, true},
    {"macro", safeMacro, u"50%"_s, false},
};

INSTANTIATE_TEST_SUITE_P(TextFormatter, FormatterValidity, testing::ValuesIn(validityCases));

TEST(TextFormatter, noLimitAndNoSets)
{
    // A limit of 0 with no character sets accepts text of any length and reports no allowed
    // characters.
    const auto anything = TextFormatter::textFormatterWithMaxLength(0);
    EXPECT_TRUE(anything->isStringValid(QString(100000, u'%')));
    EXPECT_TRUE(anything->allValidCharacters().isEmpty());
    // With only a limit, characters are not checked, and three characters fit a limit of three.
    EXPECT_TRUE(TextFormatter::textFormatterWithMaxLength(3)->isStringValid(u"<%>"_s));
}

TEST(TextFormatter, idFormatterTakesLowerCaseWhileTyping)
{
    const auto formatter = TextFormatter::idFormatter();
    EXPECT_EQ(formatter->casedString(u"firstName"_s), u"FIRSTNAME"_s);
    // Partial checks accept lower case because casedString raises it, but they still refuse a
    // hyphen and a length over 20.
    EXPECT_TRUE(formatter->isPartialStringValid(u"firstname"_s));
    EXPECT_FALSE(formatter->isStringValid(u"firstname"_s)); // the stored value must be in capitals
    EXPECT_FALSE(formatter->isPartialStringValid(u"first-name"_s));
    EXPECT_FALSE(formatter->isPartialStringValid(QString(21, u'a')));
}

TEST(TextFormatter, caseConversion)
{
    const auto keep = TextFormatter::textFormatterWithMaxLength(0);
    const auto upper =
        TextFormatter::textFormatterWithMaxLengthAllowedCharsCharCase(0, {}, TextFormatter::CharCase::Upper);
    EXPECT_EQ(keep->casedString(u"MiXed"_s), u"MiXed"_s);
    // Upper-casing uses the full Unicode mapping, so the sharp s becomes two letters and the text
    // grows by one.
    EXPECT_EQ(upper->casedString(u"stra\u00dfe"_s), u"STRASSE"_s);
    EXPECT_EQ(TextFormatter::emailFormatter()->casedString(u"Jane@Example.COM"_s), u"jane@example.com"_s);
}

TEST(TextFormatter, emailAddressTypedCharacterByCharacter)
{
    const auto formatter = TextFormatter::emailFormatter();
    const QString typed = u"Jane.Doe-1@Mail.Example.COM"_s;
    for (qsizetype n = 0; n <= typed.size(); ++n)
        EXPECT_TRUE(formatter->isPartialStringValid(typed.left(n))) << typed.left(n).toStdString();
    EXPECT_FALSE(formatter->isPartialStringValid(u"jane "_s));
    EXPECT_FALSE(formatter->isPartialStringValid(u"jane@example@"_s));
    // A space, a second at sign, or more than 96 characters in all (5 + 92 = 97) is refused even
    // while typing.
    EXPECT_FALSE(formatter->isPartialStringValid(u"jane@"_s + QString(92, u'e')));

    EXPECT_TRUE(formatter->isValid(u"jane.doe-1@mail.example.com"_s));
    // A complete address needs a dot in the domain and a last label of at least two letters.
    EXPECT_FALSE(formatter->isValid(u"jane@example"_s));
    EXPECT_FALSE(formatter->isValid(u"jane@example.c"_s));
    EXPECT_FALSE(formatter->isValid(u"jane@"_s + QString(88, u'e') + u".com"_s)); // 97 characters
    // 5 + 87 + 4 = 96 characters is the longest address accepted.
    EXPECT_TRUE(formatter->isValid(u"jane@"_s + QString(87, u'e') + u".com"_s));  // 96
    EXPECT_EQ(formatter->description(), u"contains an invalid email address"_s);
}

TEST(TextFormatter, hostName)
{
    const auto formatter = TextFormatter::hostFormatter();
    // A trailing dot is fine while typing but not in a finished host name, and a dotted IPv4
    // address counts as a host.
    EXPECT_TRUE(formatter->isPartialStringValid(u"Mail."_s));
    EXPECT_FALSE(formatter->isValid(u"mail."_s));
    EXPECT_TRUE(formatter->isValid(u"mail.example.com"_s));
    EXPECT_TRUE(formatter->isValid(u"127.0.0.1"_s));
    EXPECT_FALSE(formatter->isPartialStringValid(u"mail .example.com"_s));
    EXPECT_EQ(formatter->description(), u"contains an invalid host name"_s);
}

TEST(TextFormatter, descriptionNamesTheLimit)
{
    // Each description quotes its formatter's own length limit.
    EXPECT_EQ(TextFormatter::safeTextShortFormatter()->description(),
              u"contains illegal characters or length is more than 64"_s);
    EXPECT_EQ(TextFormatter::groupNameFormatter()->description(),
              u"contains illegal characters or length is more than 42"_s);
}

TEST(TextFormatter, stringForObjectValueTakesOnlyStrings)
{
    // Only a QVariant holding a string gives its text; an integer or an empty variant gives an
    // empty string.
    EXPECT_EQ(TextFormatter::stringForObjectValue(QVariant(u"Jane"_s)), u"Jane"_s);
    EXPECT_EQ(TextFormatter::stringForObjectValue(QVariant(42)), u""_s);
    EXPECT_EQ(TextFormatter::stringForObjectValue(QVariant()), u""_s);
}

TEST(TextFormatter, allValidCharactersIsTheUnion)
{
    const CharacterSet all = TextFormatter::groupNameFormatter()->allValidCharacters();
    EXPECT_TRUE(all.contains(U'\u00e9') && all.contains(U' ') && all.contains(U'7'));
    EXPECT_TRUE(all.contains(U'-') && all.contains(U'_'));
    EXPECT_FALSE(all.contains(U'!') || all.contains(U'/'));
    // The allowed set is exactly the union of the formatter's sets: letters and digits plus space,
    // hyphen and underscore.
    EXPECT_EQ(all, CharacterSet::alphanumerics().united(CharacterSet::fromCharacters(u" -_")));
}

TEST(TextFormatter, formatStringMakesAGroupName)
{
    const auto formatter = TextFormatter::groupNameFormatter();
    const std::pair<QString, QString> cases[] = {
        {u"  Friends-Family!\n"_s, u"Friends-Family_"_s},
        {u"Q3 2024 Caf\u00e9 Team"_s, u"Q3 2024 Caf\u00e9 Team"_s},
        {u"a\U0001F600b"_s, u"a_b"_s}, // a surrogate pair is one character
        // cut to 42, and the space left at the end of the cut goes too
        {QString(41, u'x') + u" tail"_s, QString(41, u'x')},
    };
    // formatString trims surrounding whitespace, puts an underscore for each refused character (an
    // emoji's two code units count as one), then cuts to the limit and trims again. For example,
    // 41 x's and " tail" are cut to 41 x's and a space, and then the space goes.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(formatter->formatString(text), expected) << text.toStdString();
    // The cut never leaves half of a surrogate pair.
    EXPECT_EQ(TextFormatter::alphaNumFormatter(3)->formatString(u"ab\U00020000"_s), u"ab"_s);
}

TEST(TextFormatter, formatStringWithoutLimitOrSets)
{
    // Trimming leaves six characters, and the limit of five cuts off the last. With no sets, the
    // percent sign and the quote stay.
    EXPECT_EQ(TextFormatter::textFormatterWithMaxLength(5)->formatString(u" a%b\"cd "_s), u"a%b\"c"_s);
    const auto digits = TextFormatter::textFormatterWithAllowedChars({CharacterSet::fromCharacters(u"0123456789")});
    // A refused hyphen becomes an underscore even though the underscore is not in the digit set.
    EXPECT_EQ(digits->formatString(u"12-34"_s), u"12_34"_s);
}

TEST(TextFormatter, removeIllegalCharacters)
{
    // Illegal characters are dropped rather than replaced, and the line break goes with them.
    EXPECT_EQ(TextFormatter::safeTextFormatter()->removeIllegalCharacters(u"Jane <jane@example.com> 100%\r\n"_s),
              u"Jane jane@example.com 100"_s);
    // Ids take only capitals and digits, so the lower-case letters go as well as the hyphen and
    // the underscore.
    EXPECT_EQ(TextFormatter::idFormatter()->removeIllegalCharacters(u"first-name_2"_s), u"2"_s);
    // Without sets nothing is removed, and the length limit is not applied here.
    EXPECT_EQ(TextFormatter::textFormatterWithMaxLength(2)->removeIllegalCharacters(u"<%>"_s), u"<%>"_s);
}

} // namespace
