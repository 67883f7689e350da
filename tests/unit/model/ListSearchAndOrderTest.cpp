// The fast paths of sorting and Find must give exactly what the records' own comparison and
// QStringMatcher give, including for letters outside ASCII that fold onto ASCII ones.
#include "model/RecordOrder.h"
#include "model/TextFinder.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <QStringMatcher>

using namespace Qt::StringLiterals;

namespace {

// Near-identical texts that differ only in case, in length or in one character, plus null, empty
// and non-ASCII letters. Both the fast paths and the reference comparison meet every one of them.
const QStringList texts = {
    u"person12345@example.org"_s,
    u"PERSON12345@example.org"_s,
    u"person12345@example.or"_s,
    u"person1234@example.org"_s,
    u"Zoe@x.org"_s,
    u"zoë@x.org"_s,
    u"\u212Aelvin@x.org"_s, // the Kelvin sign folds to "k"
    u"kelvin@x.org"_s,
    u""_s,
    QString(),
    u"a"_s,
    u"A"_s,
    u"ab"_s,
    u"abcdefghijklmnopq"_s,
    u"ABCDEFGHIJKLMNOPr"_s,
    u"abcdefghijklmnop"_s,
    u"\U0001F600@x.org"_s,
    u"\u00C9mile@x.org"_s,
    u"emile@x.org"_s,
};

} // namespace

TEST(RecordOrder, RecipientsSortAsTheirComparisonDoesAndStably)
{
    RecipientList list;
    // Every text is added twice, so equal keys occur and only a stable order gives the expected
    // indexes.
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : texts)
            list.append(DocumentBuilder::recipient(text, text));
    }
    for (const auto which : {RecordOrder::RecipientText::Address, RecordOrder::RecipientText::Name}) {
        QList<qsizetype> expected(list.size());
        std::iota(expected.begin(), expected.end(), qsizetype(0));
        // The reference sorts indexes with std::stable_sort using the records' own compareAddress
        // or compareName. recipientsBy must return the same permutation.
        std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) {
            const Recipient& x = *list.at(a);
            const Recipient& y = *list.at(b);
            return (which == RecordOrder::RecipientText::Address ? x.compareAddress(y) : x.compareName(y)) < 0;
        });
        EXPECT_EQ(RecordOrder::recipientsBy(list, which), expected);
    }
}

TEST(RecordOrder, EnabledFirstKeepingTheOrder)
{
    RecipientList list;
    // Odd indexes are enabled. They come first, 1 then 3, followed by 0, 2 and 4, each group
    // keeping its original order.
    for (int i = 0; i < 5; ++i) {
        list.append(DocumentBuilder::recipient(u"r%1@x.org"_s.arg(i)));
        list.last()->setEnabled(i % 2 == 1);
    }
    EXPECT_EQ(RecordOrder::byEnabled(list), (QList<qsizetype>{1, 3, 0, 2, 4}));
}

TEST(TextFinder, AnswersAsTheCaseInsensitiveMatcher)
{
    const QStringList patterns = {u"person1"_s, u"EXAMPLE.ORG"_s, u"kel"_s,        u"K"_s,  u"zo"_s,
                                  u"zoë"_s,     u"ÉMILE"_s,       u"emile"_s,      u"@x"_s, u"nothing"_s,
                                  u"q"_s,       u"pr"_s,          u"\U0001F600"_s, u"org"_s};
    // Every pattern is tried on every text. The finder must agree with a case-insensitive
    // QStringMatcher, including the Kelvin sign and accented letters.
    for (const QString& pattern : patterns) {
        const TextFinder finder(pattern);
        const QStringMatcher matcher(pattern, Qt::CaseInsensitive);
        for (const QString& text : texts) {
            EXPECT_EQ(finder.containedIn(text), matcher.indexIn(text) >= 0)
                << pattern.toStdString() << " in " << text.toStdString();
        }
    }
    // A null pattern is found in any text.
    EXPECT_TRUE(TextFinder(QString()).containedIn(u"anything"_s));
}
