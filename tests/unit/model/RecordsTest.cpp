// Records: defaults, display strings, sort rules, equality and the clipboard archive.
#include "model/BuiltInFields.h"
#include "model/RecordArchive.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace DocumentBuilder;

// A default Recipient has status 'U' and no field dictionary; all four records start enabled. A
// Field's uid is 36 upper-case characters, and two fields get different uids.
TEST(Records, Defaults)
{
    const Recipient r;
    EXPECT_EQ(r.status(), 'U');
    EXPECT_TRUE(r.enabled());
    EXPECT_FALSE(r.fields().has_value());
    const Group g;
    EXPECT_TRUE(g.recipients().isEmpty());
    EXPECT_TRUE(g.enabled());
    const Letter l;
    EXPECT_EQ(l.type(), Letter::TypeRichText);
    EXPECT_TRUE(l.enabled());
    const Field a, b;
    EXPECT_EQ(a.type(), Field::TypeCustom);
    EXPECT_TRUE(a.enabled());
    EXPECT_EQ(a.uid().size(), 36);
    EXPECT_EQ(a.uid(), a.uid().toUpper());
    EXPECT_NE(a.uid(), b.uid());
}

TEST(Records, FullAddress)
{
    struct Case
    {
        QString name, address, expected;
    };
    // The name is quoted only when both parts are present. An empty address gives an empty result,
    // while an absent address gives a null one, whatever the name. Groups follow the same rule
    // with their sender name and address.
    const QList<Case> cases = {
        {u"Bob"_s, u"bob@x.org"_s, u"\"Bob\" <bob@x.org>"_s},
        {QString(), u"bob@x.org"_s, u"bob@x.org"_s},
        {u""_s, u"bob@x.org"_s, u"bob@x.org"_s},
        {u"Bob"_s, u""_s, u""_s},
        {u"Bob"_s, QString(), QString()},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + c.address.toStdString());
        const RecipientPtr r = recipient(c.address, c.name);
        EXPECT_EQ(r->fullAddress(), c.expected);
        EXPECT_EQ(r->fullAddress().isNull(), c.expected.isNull());
        const GroupPtr g = group(u"G"_s, c.name, c.address);
        EXPECT_EQ(g->fullAddress(), c.expected);
        EXPECT_EQ(g->fullAddress().isNull(), c.expected.isNull());
    }
}

TEST(Records, SearchStrings)
{
    // Parts are joined with single spaces and a missing part leaves its slot empty. The recipient
    // with no name therefore starts with a space, and the group with no sender name shows two
    // spaces.
    EXPECT_EQ(recipient(u"a@b.cd"_s)->searchString(), u" a@b.cd "_s);
    RecipientPtr r = recipient(u"a@b.cd"_s, u"Ann"_s);
    FieldValues values;
    values.insert(u"K1"_s, u"one"_s);
    values.insert(u"K2"_s, u"two"_s);
    r->setFields(values);
    EXPECT_EQ(r->searchString(), u"Ann a@b.cd one two"_s);
    EXPECT_EQ(group(u"G"_s, QString(), u"f@x.yz"_s)->searchString(), u"G  f@x.yz"_s);
    EXPECT_EQ(customField(u"City"_s, u"CITY"_s)->searchString(), u"City CITY "_s);
    EXPECT_EQ(letter(u"Hi"_s)->searchString(), u"Hi "_s);
}

TEST(Records, Equality)
{
    const RecipientPtr a = recipient(u"x@y.zz"_s, u"A"_s);
    const RecipientPtr b = recipient(u"x@y.zz"_s, u"B"_s);
    const RecipientPtr upper = recipient(u"X@y.zz"_s);
    // Recipients are equal by address alone, compared with case, and equal records hash alike.
    EXPECT_TRUE(a->isEqual(*b));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->isEqual(*upper));
    const RecipientPtr none1 = recipient(QString()), none2 = recipient(QString());
    // Two recipients without an address are not equal, though each equals itself.
    EXPECT_FALSE(none1->isEqual(*none2));
    EXPECT_TRUE(none1->isEqual(*none1));
    // Groups compare by name alone, also with case.
    EXPECT_TRUE(group(u"G"_s)->isEqual(*group(u"G"_s, u"other"_s)));
    EXPECT_FALSE(group(u"G"_s)->isEqual(*group(u"g"_s)));
}

TEST(Records, EnabledComparison)
{
    const RecipientPtr on = recipient(u"a@b.cd"_s), off = recipient(u"a@b.cd"_s);
    off->setEnabled(false);
    // Sorting by this value puts enabled records ahead of disabled ones.
    EXPECT_EQ(on->compareEnabled(*off), -1) << "enabled records come first";
    EXPECT_EQ(off->compareEnabled(*on), 1);
    EXPECT_EQ(on->compareEnabled(*on), 0);
}

TEST(Records, NameComparisonsIgnoreCaseAndTreatAbsentAsEmpty)
{
    EXPECT_EQ(recipient(u"a@b.cd"_s, u"alice"_s)->compareName(*recipient(u"a@b.cd"_s, u"ALICE"_s)), 0);
    // The missing name sorts as empty, so it comes before "a".
    EXPECT_EQ(recipient(u"a@b.cd"_s)->compareName(*recipient(u"a@b.cd"_s, u"a"_s)), -1);
    EXPECT_EQ(recipient(u"B@b.cd"_s)->compareAddress(*recipient(u"a@b.cd"_s)), 1);
    EXPECT_EQ(letter(u"abc"_s)->compareSubject(*letter(u"ABD"_s)), -1);
}
