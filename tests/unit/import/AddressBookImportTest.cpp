/*
 * Tests importing a vCard address book into a document's groups: the list of selectable groups,
 * the preview columns, and an import run. The fixture holds a document with one group called Main,
 * an address book read from three cards, and an ImportGroups refreshed from that book. Each test
 * changes check states or import settings, runs an ImportRun, and reads back the addresses in each
 * group by name.
 */
#include "import/AddressBookImport.h"
#include "import/VCardReader.h"
#include "model/DataProvider.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The first card has two categories and a mixed-case address, the second has none, and the third
// has an invalid preferred address followed by a valid one.
const QByteArray Book = "BEGIN:VCARD\nVERSION:3.0\nN:One;Ann;;;\nEMAIL:Ann@X.org\nORG:Acme\n"
                        "CATEGORIES:Friends,Work-Team\nEND:VCARD\n"
                        "BEGIN:VCARD\nVERSION:3.0\nN:Two;Bob;;;\nEMAIL:bob@x.org\nEND:VCARD\n"
                        "BEGIN:VCARD\nVERSION:3.0\nN:Three;Cy;;;\nEMAIL;TYPE=pref:not-an-address\n"
                        "EMAIL:cy@x.org\nCATEGORIES:Friends\nEND:VCARD\n";

struct Fixture
{
    DataProvider document;
    GroupPtr main = Group::create();
    // book is declared before importGroups, so it is already built when the constructor body
    // refreshes the group list from it.
    AddressBook book = AddressBook::fromContacts(VCardReader::read(Book));
    ImportGroups importGroups;

    Fixture()
    {
        main->setName(u"Main"_s);
        document.groups().append(main);
        importGroups.refresh(book);
    }

    // Collects addresses from every group carrying that name, in document order, so groups with
    // the same name are read together.
    QStringList addresses(const QString& groupName) const
    {
        QStringList list;
        for (const GroupPtr& group : document.groups()) {
            if (group->name() != groupName)
                continue;
            for (const RecipientPtr& recipient : group->recipients())
                list.append(recipient->address());
        }
        return list;
    }
};

} // namespace

TEST(AddressBookImport, GroupListPutsPeopleWithoutGroupsFirst)
{
    Fixture f;
    // Three entries: the entry for people without groups, listed first, then the two category
    // names.
    ASSERT_EQ(f.importGroups.count(), 3);
    EXPECT_EQ(f.importGroups.groupAtIndex(0), u"(not belonging to any groups)"_s);
    EXPECT_EQ(f.importGroups.groupAtIndex(2), u"Work-Team"_s);
    EXPECT_EQ(f.importGroups.entryAtIndex(2).name, u"Work-Team"_s);
    // All entries start checked; inverting index 1 unchecks Friends, leaving the no-groups entry
    // as a null string plus Work-Team.
    f.importGroups.invertCheckedAtIndex(1);
    EXPECT_EQ(f.importGroups.checkedGroups(), (QStringList{QString(), u"Work-Team"_s}));
    EXPECT_TRUE(AddressBook::fromContacts({}).groupNames().isEmpty());
}

TEST(AddressBookImport, GroupsAsInTheAddressBookAreCreatedWithTheGivenSender)
{
    Fixture f;
    AddressBookImport::Settings settings;
    settings.defaultGroup = f.main;
    settings.groupAllInOne = false;
    settings.newGroupAddress = u"list@me.org"_s;
    settings.newGroupName = u"Me"_s;
    ImportRun run(f.document);
    const ImportResult result = run.run(AddressBookImport::request(f.book, f.importGroups, f.document, settings));

    // Cy's primary address is invalid: Cy is left out although another address is valid.
    EXPECT_EQ(result.numberOfImportedEmails, 3);
    EXPECT_EQ(f.addresses(u"Main"_s), QStringList{u"bob@x.org"_s});
    EXPECT_EQ(f.addresses(u"Friends"_s), QStringList{u"ann@x.org"_s});
    EXPECT_EQ(f.addresses(u"Work-Team"_s), QStringList{u"ann@x.org"_s});
    // Main plus one new group per category, each new group taking the sender address and name from
    // the settings.
    ASSERT_EQ(f.document.groups().size(), 3);
    EXPECT_EQ(f.document.groups().at(1)->fromAddress(), u"list@me.org"_s);
    EXPECT_EQ(f.document.groups().at(2)->fromName(), u"Me"_s);
    // The display name is given name then family name.
    EXPECT_EQ(f.main->recipients().first()->name(), u"Bob Two"_s);
}

TEST(AddressBookImport, OnlyTheEntryWithoutGroupsImportsExactlyThePeopleWithoutGroups)
{
    Fixture f;
    // Unchecking both categories leaves only the no-groups entry, so only the card without
    // categories is imported and no group is created.
    f.importGroups.setChecked(false, 1);
    f.importGroups.setChecked(false, 2);
    AddressBookImport::Settings settings;
    settings.defaultGroup = f.main;
    settings.onlySelectedGroups = true;
    ImportRun run(f.document);
    run.run(AddressBookImport::request(f.book, f.importGroups, f.document, settings));
    EXPECT_EQ(f.addresses(u"Main"_s), QStringList{u"bob@x.org"_s});
    EXPECT_EQ(f.document.groups().size(), 1);
}

TEST(AddressBookImport, ColumnsNobodyFillsAreDropped)
{
    const AddressBook book = AddressBook::fromContacts(VCardReader::read(
        "BEGIN:VCARD\nN:Smith;;;;\nEMAIL:s@x.org\nTEL:123\nEND:VCARD\nBEGIN:VCARD\nFN:Acme Inc\nN:;;;;\n"
        "EMAIL:a@x.org\nEND:VCARD\n"));
    ImportGroups groups;
    groups.refresh(book);
    const AddressBookPreview::Result preview = AddressBookPreview::reloadABPreview(book, groups, {});
    // The phone, last name and display name columns stay because at least one card fills them;
    // without FN the full name is taken from the family name.
    EXPECT_EQ(preview.columnTitles,
              (QStringList{u"E-mail"_s, u"Full name"_s, u"Last name"_s, u"Display name"_s, u"Phone"_s}));
    ASSERT_EQ(preview.rows.size(), 2);
    EXPECT_EQ(preview.rows.at(0), (ImportRow{u"s@x.org"_s, u"Smith"_s, u"Smith"_s, u""_s, u"123"_s}));
    EXPECT_EQ(preview.rows.at(1), (ImportRow{u"a@x.org"_s, u"Acme Inc"_s, u""_s, u"Acme Inc"_s, u""_s}));
    // With no categories in the book, not even the no-groups entry is listed.
    EXPECT_EQ(groups.count(), 0);
}

// Two cards that read the same in every column but sit in different groups each reach their own
// groups.
TEST(AddressBookImport, IdenticalPeopleKeepTheirOwnGroups)
{
    Fixture f;
    f.book = AddressBook::fromContacts(VCardReader::read(
        "BEGIN:VCARD\nVERSION:3.0\nN:Four;Dan;;;\nEMAIL:dan@x.org\nCATEGORIES:Friends\nEND:VCARD\n"
        "BEGIN:VCARD\nVERSION:3.0\nN:Four;Dan;;;\nEMAIL:dan@x.org\nCATEGORIES:Work-Team\nEND:VCARD\n"));
    // The fixture's group list is refreshed after the book is replaced, so the checks match the
    // new categories.
    f.importGroups.refresh(f.book);
    AddressBookImport::Settings settings;
    settings.defaultGroup = f.main;
    settings.groupAllInOne = false;
    ImportRun run(f.document);
    run.run(AddressBookImport::request(f.book, f.importGroups, f.document, settings));
    EXPECT_EQ(f.addresses(u"Friends"_s), QStringList{u"dan@x.org"_s});
    EXPECT_EQ(f.addresses(u"Work-Team"_s), QStringList{u"dan@x.org"_s});
    // Both cards have a category, so Main receives nobody.
    EXPECT_TRUE(f.addresses(u"Main"_s).isEmpty());
}
