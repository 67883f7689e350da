// Address and host checks under a UTF-8 process locale. In a fresh process, because the patterns
// are compiled once, under the locale of their first use.
#include "model/StringUtilities.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace Qt::StringLiterals;

TEST(EmailValidationLocale, nonAsciiLettersAreRefusedUnderUtf8Locale)
{
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        GTEST_SKIP() << "no C.UTF-8 locale";
    // With REG_ICASE, glibc matches the dotless i (upper case "I") against [a-z] in a UTF-8 locale.
    for (const QString& text : {u"\u0131@example.com"_s, u"ab@example.\u0131o"_s, u"jos\u00e9@example.com"_s})
        EXPECT_FALSE(StringUtilities::isValidAsEmail(text)) << text.toStdString();
    EXPECT_FALSE(StringUtilities::isValidHost(u"\u0131o.example.com"_s));
    EXPECT_TRUE(StringUtilities::isValidAsEmail(u"ab@example.com"_s));
    EXPECT_TRUE(StringUtilities::isValidHost(u"mail.example.com"_s));
}
