/*
 * Exercises the vCard importer end to end: raw bytes go through VCardReader::read into a list of
 * VCardContact, and some tests pass that list to AddressBook::fromContacts, or load a folder with
 * AddressBook::load, to check groups and file order. Table rows cover versions, letter case, line
 * ends, folding, charsets, quoted-printable and escapes. Further tests cover UTF-16 input,
 * recovery from damaged cards, group membership and a shared corpus that is skipped when absent.
 * Two helpers flatten every contact's addresses into a set and encode text as UTF-16 with or
 * without a byte order mark.
 */
#include "import/VCardReader.h"
#include "import/AddressBook.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gathers every address of every contact into one set. Tests can then check membership without
// depending on which contact holds an address or in what order. Duplicate addresses collapse to
// one entry.
QSet<QString> allEmails(const QList<VCardContact>& contacts)
{
    QSet<QString> found;
    for (const VCardContact& contact : contacts) {
        for (const QString& address : contact.emails())
            found.insert(address);
    }
    return found;
}

// Encodes text as UTF-16 in the chosen byte order. With mark set, the encoder writes a byte order
// mark first, so the four combinations test detection both with and without a mark.
QByteArray utf16(const QString& text, bool bigEndian, bool mark)
{
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

TEST(VCardReaderTest, ReadsNamesAndPrimaryAddressAcrossVersionsAndSpellings)
{
    // One input per row: a label for the trace, the raw bytes, and the expected first name, last
    // name and primary address of the single contact.
    struct Case
    {
        const char* what;
        QByteArray data;
        QString first;
        QString last;
        QString primary;
    };
    // Each row adds a difficulty. The 2.1 row uses lone CR line ends and lower-case names. The
    // folding row splits a two-byte UTF-8 character across a fold, so the bytes must be rejoined
    // before decoding. Its tab fold turns "J" plus "oo" into "Joo". In the escape row, \; stays
    // inside the last name as "Smith;Jones" and \, becomes a comma. In the row without VERSION, an
    // FN line with no colon must be passed over, not end the card.
    const QList<Case> cases = {
        {"3.0 with TYPE=pref on the second address",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Ann;;;\r\nFN:Ann Doe\r\nEMAIL;TYPE=INTERNET:a@x.org\r\n"
         "EMAIL;TYPE=INTERNET,pref:b@x.org\r\nEND:VCARD\r\n",
         u"Ann"_s, u"Doe"_s, u"b@x.org"_s},
        {"4.0 PREF=1 beats an earlier address",
         "BEGIN:VCARD\nVERSION:4.0\nN:Holmes;Sherlock;;;\nEMAIL;TYPE=home:s@x.org\nEMAIL;PREF=1:d@x.org\nEND:VCARD\n",
         u"Sherlock"_s, u"Holmes"_s, u"d@x.org"_s},
        {"2.1 bare PREF, lower-case names, CR line ends",
         "begin:vcard\rversion:2.1\rn:Geiser;Ian\remail;internet:i@x.org\remail;pref;internet:p@x.org\rend:vcard\r",
         u"Ian"_s, u"Geiser"_s, u"p@x.org"_s},
        {"folding inside the address and inside a UTF-8 sequence",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xC3\r\n \xBCller;J\r\n\too;;;\r\nEMAIL:john.\r\n "
         "doe@ibm.com\r\nEND:VCARD\r\n",
         u"Joo"_s, u"Müller"_s, u"john.doe@ibm.com"_s},
        {"quoted-printable with soft breaks and a CHARSET",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=\r\nM=C3=BC=\r\nller;Jo\r\n"
         "EMAIL;PREF;INTERNET:q@x.org\r\nEND:VCARD\r\n",
         u"Jo"_s, u"Müller"_s, u"q@x.org"_s},
        {"Windows-1252 by CHARSET, CR CR LF line ends",
         "BEGIN:VCARD\r\r\nVERSION:2.1\r\r\nN;CHARSET=windows-1252:Do\xEB;John\r\r\nEMAIL:j@x.org\r\r\nEND:VCARD\r\r\n",
         u"John"_s, u"Doë"_s, u"j@x.org"_s},
        {"undeclared 8-bit text falls back to Windows-1252",
         "BEGIN:VCARD\nVERSION:2.1\nN:Iksi\xF1ski;Piotr\nEMAIL:p@x.org\nEND:VCARD\n", u"Piotr"_s, u"Iksiñski"_s,
         u"p@x.org"_s},
        {"item group prefix and escaped separators",
         "BEGIN:VCARD\nVERSION:3.0\nN:Smith\\;Jones;Al\\, Jr;;;\nitem1.EMAIL;type=INTERNET;type=pref:al@x.org\n"
         "END:VCARD\n",
         u"Al, Jr"_s, u"Smith;Jones"_s, u"al@x.org"_s},
        {"no VERSION and a broken line without colon",
         "BEGIN:VCARD\nFN\nN:Ximian;Hello;;;\nEMAIL;INTERNET:hello@ximian.com\nEND:VCARD\n", u"Hello"_s, u"Ximian"_s,
         u"hello@ximian.com"_s},
    };
    for (const Case& c : cases) {
        // Labels any failure below with the row's description, since every row reports from the
        // same lines.
        SCOPED_TRACE(c.what);
        const QList<VCardContact> contacts = VCardReader::read(c.data);
        // ASSERT returns from the whole test function, so a count other than one stops the
        // remaining rows from being checked at all.
        ASSERT_EQ(contacts.size(), 1);
        EXPECT_EQ(contacts.first().firstName(), c.first);
        EXPECT_EQ(contacts.first().lastName(), c.last);
        EXPECT_EQ(contacts.first().primaryEmail(), c.primary);
    }
}

TEST(VCardReaderTest, ReadsUtf16WithAndWithoutMark)
{
    // The card has no CHARSET, and in the unmarked cases only the bytes themselves show that the
    // text is UTF-16 and in which order. The non-Latin-1 letter in the name checks that the text
    // is decoded correctly, not merely split into lines.
    const QString card = u"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Łukasz;Ewa;;;\r\nEMAIL:ewa@x.org\r\nEND:VCARD\r\n"_s;
    for (bool bigEndian : {true, false}) {
        for (bool mark : {true, false}) {
            const QList<VCardContact> contacts = VCardReader::read(utf16(card, bigEndian, mark));
            // The streamed flags label a failure with the byte order and mark setting; ASSERT ends
            // the test at the first failing combination.
            ASSERT_EQ(contacts.size(), 1) << bigEndian << mark;
            EXPECT_EQ(contacts.first().lastName(), u"Łukasz"_s);
            EXPECT_EQ(contacts.first().primaryEmail(), u"ewa@x.org"_s);
        }
    }
}

TEST(VCardReaderTest, DamagedCardsDoNotCostTheOthers)
{
    const QByteArray data = "BEGIN:VCARD\nVERSION:3.0\nEMAIL:first@x.org\n" // never ends
                            "BEGIN:VCARD\nVERSION:3.0\n\x01\x02garbage\n;;;:\nEMAIL:second@x.org\nEND:VCARD\n"
                            "END:VCARD\n" // stray
                            "BEGIN:VCARD\nVERSION:2.1\nAGENT:\nBEGIN:VCARD\nEMAIL:agent@x.org\nEND:VCARD\n"
                            "EMAIL:third@x.org\nEND:VCARD\n"
                            "BEGIN:VCARD\nEMAIL:fourth@x.org"; // cut off
    const QList<VCardContact> contacts = VCardReader::read(data);
    EXPECT_EQ(allEmails(contacts),
              (QSet<QString>{u"first@x.org"_s, u"second@x.org"_s, u"third@x.org"_s, u"fourth@x.org"_s}));
}

TEST(VCardReaderTest, GroupsFromCategoriesGroupCardsAndVendorExtension)
{
    // Five cards: three people (UID urn:uuid:p1, UID p2, and Cy with no UID) and two group cards.
    // A 4.0 KIND:group card names p2 as urn:uuid:P2 and Ann by mailto. A 3.0 card uses the
    // X-ADDRESSBOOKSERVER properties, with one member that matches no card. Group cards do not
    // count as people, hence three.
    const QByteArray data = "BEGIN:VCARD\nVERSION:3.0\nUID:urn:uuid:p1\nN:One;Ann;;;\nEMAIL:ann@x.org\n"
                            "CATEGORIES:Friends,Work-Team\nEND:VCARD\n"
                            "BEGIN:VCARD\nVERSION:3.0\nUID:p2\nN:Two;Bob;;;\nEMAIL:bob@x.org\nEND:VCARD\n"
                            "BEGIN:VCARD\nVERSION:4.0\nKIND:group\nFN:Club\nMEMBER:urn:uuid:P2\n"
                            "MEMBER:mailto:ann@x.org\nEND:VCARD\n"
                            "BEGIN:VCARD\nVERSION:3.0\nX-ADDRESSBOOKSERVER-KIND:group\nFN:Shared\n"
                            "X-ADDRESSBOOKSERVER-MEMBER:urn:uuid:p2\nX-ADDRESSBOOKSERVER-MEMBER:urn:uuid:gone\n"
                            "END:VCARD\n"
                            "BEGIN:VCARD\nVERSION:3.0\nN:Three;Cy;;;\nEMAIL:cy@x.org\nEND:VCARD\n";
    const AddressBook book = AddressBook::fromContacts(VCardReader::read(data));
    ASSERT_EQ(book.people().size(), 3);
    // The expected order is Ann's categories as written, then the group cards in file order.
    EXPECT_EQ(book.groupNames(), (QStringList{u"Friends"_s, u"Work-Team"_s, u"Club"_s, u"Shared"_s}));
    // Ann is in Club through the mailto member, matched by her address since that member names no
    // UID.
    EXPECT_EQ(book.groupsOfPerson(0), (QStringList{u"Friends"_s, u"Work-Team"_s, u"Club"_s}));
    // Bob is in Club through urn:uuid:P2 against his bare UID p2, so matching ignores the prefix
    // and letter case. The member naming gone matches nobody and adds nothing.
    EXPECT_EQ(book.groupsOfPerson(1), (QStringList{u"Club"_s, u"Shared"_s}));
    // Cy is in no category and no member list, so he gets no group.
    EXPECT_TRUE(book.groupsOfPerson(2).isEmpty());
}

TEST(VCardReaderTest, FolderOfCardsIsReadInNameOrder)
{
    // A folder name per process keeps parallel runs from sharing files. Removing it first clears
    // leftovers from an earlier run that stopped before its cleanup.
    const QString dir = QDir::temp().filePath(u"letterfall-vcard-folder-%1"_s.arg(QCoreApplication::applicationPid()));
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir + u"/sub"_s));
    // b.vcf is written before a.vcf so that creation order and name order differ. notes.txt holds
    // a valid card, but its suffix must keep it out. c.vcf sits in a subfolder and must still be
    // read.
    ASSERT_TRUE(TestFiles::writeAll(dir + u"/b.vcf"_s, "BEGIN:VCARD\nEMAIL:b@x.org\nEND:VCARD\n"));
    ASSERT_TRUE(TestFiles::writeAll(dir + u"/a.vcf"_s, "BEGIN:VCARD\nEMAIL:a@x.org\nEND:VCARD\n"));
    ASSERT_TRUE(TestFiles::writeAll(dir + u"/sub/c.vcf"_s, "BEGIN:VCARD\nEMAIL:c@x.org\nEND:VCARD\n"));
    ASSERT_TRUE(TestFiles::writeAll(dir + u"/notes.txt"_s, "BEGIN:VCARD\nEMAIL:no@x.org\nEND:VCARD\n"));
    QString error;
    const AddressBook book = AddressBook::load(dir, &error);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(book.people().size(), 3);
    EXPECT_EQ(book.people().at(0).primaryEmail(), u"a@x.org"_s);
    EXPECT_EQ(book.people().at(2).primaryEmail(), u"c@x.org"_s);
    // Only the error is checked for a missing folder; the returned book is discarded.
    AddressBook::load(dir + u"/missing"_s, &error);
    EXPECT_FALSE(error.isEmpty());
    // This cleanup runs only if every ASSERT above passed; the removal at the start of the test
    // covers a run that stopped early.
    QDir(dir).removeRecursively();
}

// Every address of the real-world cards, as a person reading the file finds them.
TEST(VCardReaderTest, CorpusCardsKeepEveryAddress)
{
    // An empty path means the shared corpus is absent, and the test is then skipped rather than
    // failed.
    const QString corpus = TestFiles::corpusDir();
    if (corpus.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    // Expected addresses per file. A file missing from this map, like the group file with its
    // empty list, is checked only for yielding a contact. One address holds a semicolon, so
    // escapes must be honoured inside addresses too.
    const QMap<QString, QStringList> expected = {
        {u"cardme-John_Doe_ANDROID.vcf"_s,
         {u"john.doe@company.com"_s, u"jane.doe@company.com"_s, u"bob@company.com"_s, u"henry@company.com"_s}},
        {u"cardme-John_Doe_EVOLUTION.vcf"_s, {u"john.doe@ibm.com"_s}},
        {u"cardme-John_Doe_IPHONE.vcf"_s, {u"john.doe@ibm.com"_s}},
        {u"ccs-apple-group.vcf"_s, {}},
        {u"eds-evil-folding.vcf"_s, {u"Frank_Dawson@Lotus.com"_s, u"semicolon;@points.net"_s}},
        {u"eds-nokia-qp-softbreaks.vcf"_s, {u"ext-Michael.Bruning@nokia.com"_s}},
        {u"ezvcard-gmail-single.vcf"_s, {u"gdartmouth@hotmail.com"_s}},
        {u"ezvcard-outlook-2003.vcf"_s, {u"jdoe@hotmail.com"_s}},
        {u"ezvcard-outlook-2007.vcf"_s, {u"mike.angstadt@gmail.com"_s}},
        {u"ezvcard-thunderbird-mfffab.vcf"_s,
         {u"doe.john@hotmail.com"_s, u"additional-email@company.com"_s, u"additional-email1@company.com"_s,
          u"additional-email2@company.com"_s, u"additional-email3@company.com"_s}},
        {u"kcontacts-testfullvcard-v4.vcf"_s, {u"sherlock.holmes@gmail.com"_s, u"detective@sherlockholmes.com"_s}},
        {u"kcontacts-vcard1-rfc2426.vcf"_s, {u"Frank_Dawson@Lotus.com"_s, u"fdawson@earthlink.net"_s}},
        {u"kcontacts-vcard3-netscape21.vcf"_s, {u"geiseri@yahoo.com"_s}},
        {u"kcontacts-vcard4-evolution-noversion.vcf"_s, {u"hello@ximian.com"_s}},
        {u"roundcube-johndoe-cp1252.vcf"_s, {u"inbox@roundcube.net"_s, u"roundcube@gmail.com"_s}},
        {u"roundcube-thebat-qp-nocharset.vcf"_s, {u"piotr.iksinski@somedomain.com"_s}},
        {u"thunderbird-dos-crcrlf.vcf"_s, {u"example@gmail.com"_s}},
        {u"thunderbird-emptylines.vcf"_s, {u"john.doe@genericemail.com"_s, u"jane.doe@genericemail.com"_s}},
        {u"vcard4android-allfields-v3.vcf"_s, {u"private@example.com"_s, u"work@example.com"_s}},
    };
    const QDir dir(corpus + u"/vcards"_s);
    // Every .vcf in the folder is read, not only the mapped ones, in name order so the traces come
    // out stable.
    const QStringList files = dir.entryList({u"*.vcf"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QList<VCardContact> contacts = VCardReader::read(TestFiles::readAll(dir.filePath(file)));
        // Every file, the group file included, must yield at least one contact.
        EXPECT_FALSE(contacts.isEmpty());
        const QSet<QString> found = allEmails(contacts);
        // Only presence is checked, so extra addresses found in a file are allowed.
        for (const QString& address : expected.value(file))
            EXPECT_TRUE(found.contains(address)) << address.toStdString();
    }
    // Cards with several addresses: the primary one is the preferred (PREF or TYPE=pref), else the first.
    const auto primaryOf = [&](const QString& file) {
        // value(0) returns a default-constructed contact when a file yields none, instead of
        // reading out of range.
        return VCardReader::read(TestFiles::readAll(dir.filePath(file))).value(0).primaryEmail();
    };
    EXPECT_EQ(primaryOf(u"roundcube-johndoe-cp1252.vcf"_s), u"roundcube@gmail.com"_s);
    EXPECT_EQ(primaryOf(u"kcontacts-testfullvcard-v4.vcf"_s), u"detective@sherlockholmes.com"_s);
    EXPECT_EQ(primaryOf(u"vcard4android-allfields-v3.vcf"_s), u"private@example.com"_s);
    // Only that this file yields exactly one contact is checked here.
    EXPECT_EQ(VCardReader::read(TestFiles::readAll(dir.filePath(u"roundcube-utf16be-nobom.vcf"_s))).size(), 1);
    const AddressBook apple =
        AddressBook::fromContacts(VCardReader::read(TestFiles::readAll(dir.filePath(u"ccs-apple-group.vcf"_s))));
    // The group file's card yields exactly one group name.
    EXPECT_EQ(apple.groupNames(), QStringList{u"Shared Group"_s});
}
