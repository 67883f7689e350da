// Field definitions' creation ranks and the sorts that depend on them. Runs in a process of its
// own: the rank counter starts at 0 with the program and is never reset.
#include "model/DataProvider.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace DocumentBuilder;

namespace {

// Takes the list by value, so sorting never reorders the caller's list; std::stable_sort keeps
// fields that compare equal in the order they were given.
QStringList namesSortedBy(QList<FieldPtr> fields, int (Field::*compare)(const Field&) const)
{
    // Calls the member comparator through the pointer; a negative result means a sorts before b.
    std::stable_sort(fields.begin(), fields.end(),
                     [&](const FieldPtr& a, const FieldPtr& b) { return ((*a).*compare)(*b) < 0; });
    QStringList names;
    for (const FieldPtr& f : fields)
        names.append(f->name());
    return names;
}

} // namespace

TEST(FieldSequence, RanksFollowCreationAndSortsKeepBuiltInFieldsFirst)
{
    DataProvider store;
    // Loading with an empty path yields a document with the five built-in fields; as the first
    // definitions of the process, they take ranks 0 to 4.
    store.loadData(QString());
    ASSERT_EQ(store.customFields().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store.customFields().at(i)->sequence(), i) << "the first document's built-in fields rank 0 to 4";

    QList<FieldPtr> fields = store.customFields();
    // Created after the built-ins, zeta, Alpha and beta take ranks 5, 6 and 7.
    fields.append(customField(u"zeta"_s, u"Z"_s, u"b"_s));
    fields.append(customField(u"Alpha"_s, u"a"_s));
    fields.append(customField(u"beta"_s, u"B"_s, u"A"_s));
    EXPECT_EQ(fields.at(5)->sequence(), 5);

    const QStringList builtIns = {u"Group name"_s, u"From name"_s, u"From address"_s, u"Recipient address"_s,
                                  u"Recipient name"_s};
    EXPECT_EQ(namesSortedBy(fields, &Field::compareName), builtIns + QStringList({u"Alpha"_s, u"beta"_s, u"zeta"_s}));
    EXPECT_EQ(namesSortedBy(fields, &Field::compareAlias), builtIns + QStringList({u"Alpha"_s, u"beta"_s, u"zeta"_s}));
    // An absent default sorts as a single space, before any letter.
    EXPECT_EQ(namesSortedBy(fields, &Field::compareDefa), builtIns + QStringList({u"Alpha"_s, u"beta"_s, u"zeta"_s}));

    fields.at(6)->setEnabled(false); // Alpha
    // Each temporary Field takes the next rank, so the empty loop spends ranks until one reports
    // 23, and the next two definitions get 24 and 25.
    while (Field().sequence() < 23) {
    }
    FieldPtr rank24 = customField(u"rank24"_s, u"R24"_s);
    rank24->setType(Field::TypeGroup);
    FieldPtr rank25 = customField(u"rank25"_s, u"R25"_s);
    rank25->setType(Field::TypeRecipient);
    EXPECT_EQ(rank24->sequence(), 24);
    EXPECT_EQ(rank25->sequence(), 25);
    EXPECT_EQ(Field().sequence(), 25) << "every later definition ranks 25";
    EXPECT_EQ(Field().sequence(), 25);

    // Appended as rank25 then rank24; because the sort is stable, rank24 coming first shows that
    // compareEnabled itself orders them.
    fields.append({rank25, rank24});
    EXPECT_EQ(namesSortedBy(fields, &Field::compareEnabled),
              builtIns + QStringList({u"zeta"_s, u"beta"_s, u"rank24"_s, u"Alpha"_s, u"rank25"_s}));
}
