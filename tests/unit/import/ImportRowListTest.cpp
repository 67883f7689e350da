// The compact row store: rows read back exactly as they went in, and the merge's order by
// address on its UTF-8 text is the one QString's case-insensitive comparison gives.
#include "import/ImportRowList.h"
#include "import/ImportMerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

TEST(ImportRowList, RowsReadBackAsTheyWentIn)
{
    const QList<ImportRow> source{
        {u"ann@x.com"_s, u"Ann"_s, u""_s},                      // an empty field keeps its place
        {u""_s},                                                // a row of one empty field is a row
        {u"Zoë Ünïcode"_s, u"日本語"_s, u"\U0001F600 smile"_s}, // two- to four-byte UTF-8
        {u"a,b"_s, u"\"quoted\""_s, u"x"_s, u"y"_s, u"z"_s},    // rows differ in width
    };
    ImportRowList rows;
    for (const ImportRow& row : source)
        rows.append(row);
    // The same rows built field by field; closing a row without fields adds none.
    ImportRowList built;
    built.endRow();
    for (const ImportRow& row : source) {
        for (const QString& value : row)
            built.appendField(value);
        built.endRow();
        built.endRow();
    }

    ASSERT_EQ(rows.size(), source.size());
    EXPECT_EQ(built, rows);
    qsizetype r = 0;
    for (const ImportRow& row : rows) {
        EXPECT_EQ(row, source.at(r));
        EXPECT_EQ(rows.fieldCount(r), source.at(r).size());
        for (qsizetype c = 0; c < source.at(r).size(); ++c)
            EXPECT_EQ(rows.field(r, c), source.at(r).at(c));
        // Past the row's end (or before it) a field reads as empty.
        EXPECT_EQ(rows.field(r, source.at(r).size()), u""_s);
        EXPECT_EQ(rows.field(r, -1), u""_s);
        ++r;
    }
    EXPECT_EQ(r, source.size());
    EXPECT_NE(rows, (ImportRowList{{u"ann@x.com"_s, u"Ann"_s}}));
    // Fields move between rows, not only text: the same text split otherwise is another list.
    EXPECT_NE((ImportRowList{{u"a"_s, u"b"_s}}), (ImportRowList{{u"a"_s}, {u"b"_s}}));
    EXPECT_NE((ImportRowList{{u"ab"_s}}), (ImportRowList{{u"a"_s, u"b"_s}}));
}

TEST(ImportRowList, OrderByAddressIsQtsCaseInsensitiveOrder)
{
    // ASCII letters in both cases, digits and punctuation between the cases' ranges, prefixes,
    // equal addresses in other cases (their source order stays), and characters outside ASCII,
    // including the Kelvin sign, whose folding is an ASCII "k".
    const QStringList addresses{
        u"bob@x.com"_s, u"Ann@x.com"_s,   u"ann@x.com"_s,        u"ann@x.co"_s,       u"_x@x.com"_s,
        u"[x@x.com"_s,  u"ANN@X.COM"_s,   u"zed@x.com"_s,        u"\u212Aim@x.com"_s, u"kim@x.com"_s,
        u"Kim@x.com"_s, u"émile@x.com"_s, u"Émile@x.com"_s,      u"e@x.com"_s,        u""_s,
        u"9@x.com"_s,   u"~@x.com"_s,     u"\U0001F600@x.com"_s,
    };
    ImportRowList rows;
    for (const QString& address : addresses)
        rows.append({u"name"_s, address});

    QList<quint32> expected(addresses.size());
    std::iota(expected.begin(), expected.end(), quint32(0));
    std::stable_sort(expected.begin(), expected.end(), [&](quint32 a, quint32 b) {
        return QString::compare(addresses.at(a), addresses.at(b), Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(ImportMerge::rowOrder(rows, 1), expected);
    // A missing address column reads as empty everywhere: the source order stays.
    QList<quint32> unchanged(addresses.size());
    std::iota(unchanged.begin(), unchanged.end(), quint32(0));
    EXPECT_EQ(ImportMerge::rowOrder(rows, 5), unchanged);
}
