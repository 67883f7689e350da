// A recipient's name and address in one block: null and empty kept apart, Latin-1 and wider
// texts, long values, the document file's bytes, sharing between copies; and the comparisons and
// searches that read the texts in place giving what they give for QStrings.
#include "model/NameAndAddress.h"
#include "model/RecordComparison.h"
#include "model/TextFinder.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <QtEndian>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

void expectSame(const QString& actual, const QString& expected)
{
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(actual.isNull(), expected.isNull());
}

// The texts as the document file stores them: UTF-16 little-endian, after an odd number of
// bytes so that the code units are not aligned.
std::vector<unsigned char> fileBytes(const QString& text)
{
    std::vector<unsigned char> bytes(1 + size_t(text.size()) * 2);
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + 1 + 2 * i);
    return bytes;
}

} // namespace

TEST(NameAndAddress, KeepsEveryTextAsGiven)
{
    const QString longLatin1 = QString(100000, u'é') + u"x"_s;
    const QString longWide = QString(70000, QChar(0x4E2D)) + u"\U0001F600"_s; // with a surrogate pair
    struct Case
    {
        QString name, address;
    };
    const QList<Case> cases = {
        {QString(), QString()},
        {u""_s, QString()},
        {QString(), u""_s},
        {u""_s, u""_s},
        {QString(), u"ann@example.com"_s},
        {u"Zoë Ünïcode"_s, u"zoe@example.com"_s},  // Latin-1: one byte a character
        {u"Łukasz"_s, u"lukasz@example.com"_s},    // the name makes both texts wide
        {u"Ann"_s, u"\u00FF\u0100@example.com"_s}, // just past Latin-1 in the address
        {u"\U0001F600 smile"_s, QString()},        // surrogate pair
        {longLatin1, longWide},
        {longWide, u""_s},
        {u"mu \u00B5"_s, u"a@b.cd"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.left(20).toStdString() + " / " + c.address.left(20).toStdString());
        const NameAndAddress text(c.name, c.address);
        expectSame(text.name(), c.name);
        expectSame(text.address(), c.address);
        EXPECT_EQ(text.nameIsNull(), c.name.isNull());
        EXPECT_EQ(text.addressIsNull(), c.address.isNull());
        EXPECT_EQ(text.nameView().isNull(), c.name.isNull());
        EXPECT_TRUE(QAnyStringView::equal(text.addressView(), c.address));

        const std::vector<unsigned char> name = fileBytes(c.name);
        const std::vector<unsigned char> address = fileBytes(c.address);
        const NameAndAddress read =
            NameAndAddress::fromLittleEndianUtf16(name.data() + 1, c.name.isNull() ? -1 : c.name.size(),
                                                  address.data() + 1, c.address.isNull() ? -1 : c.address.size());
        expectSame(read.name(), c.name);
        expectSame(read.address(), c.address);

        // Replacing one text keeps the other, null or not.
        const NameAndAddress renamed = text.withName(u"Bob Ünïcode"_s);
        expectSame(renamed.name(), u"Bob Ünïcode"_s);
        expectSame(renamed.address(), c.address);
        expectSame(text.withAddress(QString()).name(), c.name);
        expectSame(text.withName(QString()).address(), c.address);
    }
}

TEST(NameAndAddress, CopiesShareAndOutliveTheOriginal)
{
    NameAndAddress copy;
    {
        NameAndAddress original(u"Ann"_s, u"ann@example.com"_s);
        copy = original;
        EXPECT_EQ(copy.addressView().data(), original.addressView().data());
        NameAndAddress moved(std::move(original));
        EXPECT_TRUE(original.addressIsNull());
        expectSame(moved.name(), u"Ann"_s);
        moved = NameAndAddress();
    }
    expectSame(copy.name(), u"Ann"_s);
    expectSame(copy.address(), u"ann@example.com"_s);
    // A UTF-8 view is decoded, not taken for Latin-1.
    expectSame(NameAndAddress(QUtf8StringView("Zo\xc3\xab"), QAnyStringView()).name(), u"Zoë"_s);
}

TEST(NameAndAddress, ComparisonInPlaceMatchesQString)
{
    // Latin-1 texts are folded as Qt folds UTF-16 ones: the micro sign folds to the Greek letter
    // (after every other Latin-1 letter), y with diaeresis to itself, sharp s to itself.
    const QStringList texts = {
        u""_s,         u"a"_s,          u"A"_s,      u"ab"_s, u"\u00B5"_s,        u"\u039C"_s,
        u"\u00FF"_s,   u"\u0178"_s,     u"\u00DF"_s, u"ss"_s, u"\u00C9t\u00E9"_s, u"\u00E9T\u00C9"_s,
        u"zo\u00EB"_s, u"Zo\u00CB x"_s, u"\u4E2D"_s};
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            SCOPED_TRACE(a.toStdString() + " <> " + b.toStdString());
            const int expected = QString::compare(a, b, Qt::CaseInsensitive);
            const int sign = expected < 0 ? -1 : (expected > 0 ? 1 : 0);
            const NameAndAddress x(a, a);
            const NameAndAddress y(b, u"\u4E2D"_s); // y's name is stored wide
            const NameAndAddress z(b, b);
            EXPECT_EQ(RecordComparison::compareCaseInsensitive(x.nameView(), y.nameView()), sign);
            EXPECT_EQ(RecordComparison::compareCaseInsensitive(x.nameView(), z.nameView()), sign);
            EXPECT_EQ(RecordComparison::compareCaseInsensitive(x.addressView(), b), sign);
        }
    }
}

TEST(NameAndAddress, SearchInLatin1Text)
{
    struct Case
    {
        QString pattern, text;
        bool found;
    };
    const QList<Case> cases = {
        {u"ZOE"_s, u"Zoe Ann"_s, true},
        {u"zoe"_s, u"Zoë"_s, false},
        {u"zoë"_s, u"ZOË Ünïcode"_s, true},
        {u"ünï"_s, u"ZOË ÜNÏcode"_s, true},
        {u"code"_s, u"ZOË ÜNÏcode"_s, true},
        {u"x"_s, u""_s, false},
        {u""_s, u""_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString() + " in " + c.text.toStdString());
        const TextFinder finder(c.pattern);
        EXPECT_EQ(finder.containedIn(c.text), c.found);
        EXPECT_EQ(finder.containedIn(NameAndAddress(c.text, QString()).nameView()), c.found);
    }
}
