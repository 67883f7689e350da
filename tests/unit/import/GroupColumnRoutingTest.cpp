#include "import/GroupColumnRouting.h"
#include "import/ImportRun.h"
#include "model/DataProvider.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GroupColumnRouting, ColumnTextBecomesAGroupNameByTheEditorsRule)
{
    const struct
    {
        QString text;
        QString name;
    } cases[] = {
        {u"Choir"_s, u"Choir"_s},
        {u"  Choir  "_s, u"Choir"_s},
        {u"Work-Team_2"_s, u"Work-Team_2"_s},
        {u"Band & Co."_s, u"Band _ Co_"_s},
        {u"<script>"_s, u"_script_"_s},
        {u"   "_s, u""_s},
        {QString(50, u'x'), QString(42, u'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupColumnRouting::groupName(c.text), c.name) << c.text.toStdString();
}

// Ann's group exists (Fay names it in capitals: the same group), Bob's is new (twice, once written
// differently but the same after the rule, once more in another letter case), Cy's column is
// empty, Dan's row is shorter than the column: both go to the default group.
TEST(GroupColumnRouting, RowsGoToTheirGroupsThroughTheRun)
{
    DataProvider document;
    GroupPtr main = Group::create();
    main->setName(u"Main"_s);
    GroupPtr choir = Group::create();
    choir->setName(u"Choir"_s);
    document.groups() = {main, choir};

    ImportRequest request;
    request.group = main;
    request.rows = {{u"Email"_s, u"Name"_s, u"Group"_s}, // a heading line makes no group
                    {u"ann@x.com"_s, u"Ann"_s, u"Choir"_s},
                    {u"bob@x.com"_s, u"Bob"_s, u"Band & Co"_s},
                    {u"eve@x.com"_s, u"Eve"_s, u" Band ! Co "_s},
                    {u"fay@x.com"_s, u"Fay"_s, u"CHOIR"_s},
                    {u"gus@x.com"_s, u"Gus"_s, u"band _ co"_s},
                    {u"cy@x.com"_s, u"Cy"_s, u""_s},
                    {u"dan@x.com"_s}};
    request.mapping.build(3, {});
    request.mapping.setIdentifier(2, -1); // the group column feeds no field
    request.mapping.setGroupIdentifier(2);
    request.routing = GroupColumnRouting::route(request.rows, request.mapping, main->name());
    request.routing.newGroupAddress = u"band@x.com"_s;
    request.routing.newGroupName = u"The Band"_s;
    EXPECT_EQ(request.routing.groups, (QStringList{u"Choir"_s, u"Band _ Co"_s, u"Main"_s}));
    // The column's first spelling names the group; the run finds the existing one regardless.
    const ImportRowList capitalsFirst{{u"fay@x.com"_s, u"Fay"_s, u"CHOIR"_s}, {u"ann@x.com"_s, u"Ann"_s, u"Choir"_s}};
    EXPECT_EQ(GroupColumnRouting::route(capitalsFirst, request.mapping, main->name()).groups, QStringList{u"CHOIR"_s});
    EXPECT_EQ(GroupColumnRouting::missingGroups(request.routing, {u"Main"_s, u"Choir"_s}), QStringList{u"Band _ Co"_s});
    EXPECT_EQ(GroupColumnRouting::missingGroups(request.routing, {u"main"_s, u"BAND _ CO"_s}), QStringList{u"Choir"_s});

    ImportRun run(document);
    const ImportResult result = run.run(request);
    EXPECT_EQ(result.numberOfImportedEmails, 7);
    ASSERT_EQ(document.groups().size(), 3);
    const auto addresses = [](const GroupPtr& group) {
        QStringList list;
        for (const RecipientPtr& r : group->recipients())
            list.append(r->address());
        list.sort();
        return list;
    };
    EXPECT_EQ(addresses(main), (QStringList{u"cy@x.com"_s, u"dan@x.com"_s}));
    EXPECT_EQ(addresses(choir), (QStringList{u"ann@x.com"_s, u"fay@x.com"_s}));
    EXPECT_EQ(choir->name(), u"Choir"_s);
    const GroupPtr band = document.groups().at(2);
    EXPECT_EQ(band->name(), u"Band _ Co"_s);
    EXPECT_EQ(band->fromAddress(), u"band@x.com"_s);
    EXPECT_EQ(band->fromName(), u"The Band"_s);
    EXPECT_EQ(addresses(band), (QStringList{u"bob@x.com"_s, u"eve@x.com"_s, u"gus@x.com"_s}));

    // Removing by the same rows touches the groups that exist and creates none.
    request.operation = ImportOperation::Remove;
    request.routing.groups.append(u"Nowhere"_s);
    request.rows.append({u"zed@x.com"_s, u"Zed"_s, u"Nowhere"_s});
    request.routing.groupDict.insert(request.rows.size() - 1, {u"Nowhere"_s});
    ImportRun remove(document);
    EXPECT_EQ(remove.run(request).numberOfImportedEmails, 7);
    EXPECT_EQ(document.groups().size(), 3);
    EXPECT_TRUE(addresses(band).isEmpty());
}

// A column that names an existing group in other letters fills that group and makes no second one.
TEST(GroupColumnRouting, ExistingGroupRegardlessOfLetterCase)
{
    DataProvider document;
    GroupPtr choir = Group::create();
    choir->setName(u"Choir"_s);
    document.groups() = {choir};
    ImportRequest request;
    request.group = choir;
    request.rows = {{u"fay@x.com"_s, u"Fay"_s, u"CHOIR"_s}, {u"gus@x.com"_s, u"Gus"_s, u"choir"_s}};
    request.mapping.build(3, {});
    request.mapping.setIdentifier(2, -1);
    request.mapping.setGroupIdentifier(2);
    request.routing = GroupColumnRouting::route(request.rows, request.mapping, choir->name());
    EXPECT_TRUE(GroupColumnRouting::missingGroups(request.routing, {u"Choir"_s}).isEmpty());
    ImportRun run(document);
    EXPECT_EQ(run.run(request).numberOfImportedEmails, 2);
    ASSERT_EQ(document.groups().size(), 1);
    EXPECT_EQ(choir->name(), u"Choir"_s);
    EXPECT_EQ(choir->recipients().size(), 2);
}
