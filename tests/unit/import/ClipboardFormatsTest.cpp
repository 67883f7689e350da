/*
 * Tests copying and pasting recipients and groups through QMimeData. RecipientClipboard writes
 * recipients in a private type, as plain text, as vCards and as an address list, and reads back
 * from whichever offered format ClipboardTypes::bestPasteType ranks highest, including other
 * programs' formats and dropped .vcf files. GroupClipboard keeps the copied groups inside the
 * object, so read() hands back those same objects, and only for data written by that object's
 * latest write. The helpers build recipients and groups, extract addresses or names in list order,
 * and wrap raw bytes in a QMimeData.
 */
#include "import/ClipboardTypes.h"
#include "import/GroupClipboard.h"
#include "import/RecipientClipboard.h"
#include "import/VCardReader.h"
#include "model/StringUtilities.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QMimeData>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The name is left empty unless one is given.
RecipientPtr recipient(const QString& address, const QString& name = {})
{
    RecipientPtr r = Recipient::create();
    r->setAddress(address);
    r->setName(name);
    return r;
}

GroupPtr group(const QString& name)
{
    GroupPtr g = Group::create();
    g->setName(name);
    return g;
}

// Keeps list order, so comparisons check order as well as content.
QStringList addresses(const QList<RecipientPtr>& recipients)
{
    QStringList result;
    for (const RecipientPtr& r : recipients)
        result.append(r->address());
    return result;
}

QStringList names(const QList<RecipientPtr>& recipients)
{
    QStringList result;
    for (const RecipientPtr& r : recipients)
        result.append(r->name());
    return result;
}

// Returned as a unique_ptr because QMimeData is a QObject and cannot be copied. Callers pass
// .get().
std::unique_ptr<QMimeData> mimeWith(const QString& type, const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(type, bytes);
    return data;
}

} // namespace

TEST(ClipboardFormatsTest, CopiedRecipientsAreWrittenInEveryRepresentation)
{
    const QList<RecipientPtr> copied = {recipient(u"ann.lee@example.org"_s, u"Ann Lee"_s),
                                        recipient(u"bob@example.org"_s)};
    QMimeData data;
    RecipientClipboard::write(&data, copied);

    // The first three formats written follow the order of recipientCopyTypes.
    EXPECT_EQ(data.formats().mid(0, 3), ClipboardTypes::recipientCopyTypes().mid(0, 3));
    // One address per line, each followed by a newline.
    EXPECT_EQ(data.text(), u"ann.lee@example.org\nbob@example.org\n"_s);
    // A recipient without a name gets the local part of the address as its name, as bob shows in
    // both the card and the address list.
    EXPECT_EQ(QString::fromUtf8(data.data(ClipboardTypes::VCard)),
              u"BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nFN:Ann Lee\nEMAIL;type=INTERNET:ann.lee@example.org\n"
              "END:VCARD\n"
              "BEGIN:VCARD\nVERSION:3.0\nN:;bob;;;\nFN:bob\nEMAIL;type=INTERNET:bob@example.org\nEND:VCARD\n"_s);
    EXPECT_EQ(QString::fromUtf8(data.data(ClipboardTypes::AddressList)),
              u"Ann Lee <ann.lee@example.org>, bob <bob@example.org>"_s);

    // Private type first: whole recipients come back, status and enabled flag included.
    copied.first()->setStatus(Recipient::StatusSent);
    copied.first()->setEnabled(false);
    QMimeData again;
    RecipientClipboard::write(&again, copied);
    // With the private type present, read uses it and returns new objects with the same data.
    const QList<RecipientPtr> read = RecipientClipboard::read(&again);
    ASSERT_EQ(addresses(read), (QStringList{u"ann.lee@example.org"_s, u"bob@example.org"_s}));
    EXPECT_EQ(read.first()->status(), Recipient::StatusSent);
    EXPECT_FALSE(read.first()->enabled());
    EXPECT_NE(read.first(), copied.first()); // a copy, not the object itself
}

TEST(ClipboardFormatsTest, NamesInCardsAndAddressLists)
{
    struct Case
    {
        QString name;
        QString card;    // N and FN lines
        QString mailbox; // the address list entry
    };
    // Each case gives the exact N and FN lines of the card and the exact address-list entry for
    // the name.
    const QList<Case> cases = {
        {u"Mary Ann Lee"_s, u"N:Ann;Mary;;;\nFN:Mary Ann Lee\n"_s, u"Mary Ann Lee <m@x.org>"_s},
        {u"Cher"_s, u"N:;Cher;;;\nFN:Cher\n"_s, u"Cher <m@x.org>"_s},
        // Separators in a name are escaped (cards) or quoted (address lists), so that the
        // name stays one value.
        {u"Lee, Ann"_s, u"N:Ann;Lee\\,;;;\nFN:Lee\\, Ann\n"_s, u"\"Lee, Ann\" <m@x.org>"_s},
        {u"A;B C"_s, u"N:C;A\\;B;;;\nFN:A\\;B C\n"_s, u"\"A;B C\" <m@x.org>"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QList<RecipientPtr> one = {recipient(u"m@x.org"_s, c.name)};
        // Checked as a substring, because each card also has BEGIN, VERSION, EMAIL and END lines.
        EXPECT_TRUE(RecipientClipboard::vCards(one).contains(c.card)) << RecipientClipboard::vCards(one).toStdString();
        const QString list = RecipientClipboard::addressList(one);
        EXPECT_EQ(list, c.mailbox);
        // Both read back to the same name.
        EXPECT_EQ(names(RecipientClipboard::readAddressList(list)), QStringList{c.name});
        const QList<RecipientPtr> fromCard = RecipientClipboard::readVCards(RecipientClipboard::vCards(one).toUtf8());
        ASSERT_EQ(addresses(fromCard), QStringList{u"m@x.org"_s});
    }
}

TEST(ClipboardFormatsTest, BestPasteTypeFollowsThePreferenceOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The upper-case extension checks that a dropped file is recognised as a card regardless of
    // extension case.
    const QString card = dir.filePath(u"ann.VCF"_s);
    ASSERT_TRUE(TestFiles::writeAll(card, "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEMAIL:ann@x.org\nEND:VCARD\n"));

    struct Case
    {
        const char* what;
        QStringList formats;
        QList<QUrl> urls;
        QString recipients;
        QString groups;
    };
    const QString text = ClipboardTypes::PlainText;
    const QList<Case> cases = {
        {"nothing", {}, {}, {}, {}},
        {"plain text only", {text}, {}, text, text},
        {"our recipients beat everything",
         {text, u"text/vcard"_s, ClipboardTypes::Recipients},
         {},
         ClipboardTypes::Recipients,
         ClipboardTypes::Recipients},
        {"groups only for the group list", {ClipboardTypes::Groups, text}, {}, text, ClipboardTypes::Groups},
        {"address list before cards",
         {u"text/x-vcard"_s, ClipboardTypes::AddressList},
         {},
         ClipboardTypes::AddressList,
         ClipboardTypes::AddressList},
        {"cards before text", {text, u"text/directory"_s}, {}, u"text/directory"_s, u"text/directory"_s},
        {"a local .vcf file before cards",
         {u"text/vcard"_s},
         {QUrl::fromLocalFile(card)},
         ClipboardTypes::UriList,
         ClipboardTypes::UriList},
        {"other files and web links fall through to text",
         {text},
         {QUrl::fromLocalFile(dir.filePath(u"notes.txt"_s)), QUrl(u"https://example.org/a.vcf"_s)},
         text,
         text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        for (const QString& format : c.formats)
            data.setData(format, format == text ? QByteArray("x@y.org") : QByteArray("data"));
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        // Recipient lists and group lists have separate preference orders; the Groups type appears
        // only in the group order.
        EXPECT_EQ(ClipboardTypes::bestPasteType(&data, ClipboardTypes::recipientPasteTypes()), c.recipients);
        EXPECT_EQ(ClipboardTypes::bestPasteType(&data, ClipboardTypes::groupPasteTypes()), c.groups);
        // isGroupInPasteboard depends only on whether the Groups type is present.
        EXPECT_EQ(ClipboardTypes::isGroupInPasteboard(&data), c.formats.contains(ClipboardTypes::Groups));
    }
    // Null mime data gives an empty type, not a crash.
    EXPECT_EQ(ClipboardTypes::bestPasteType(nullptr, ClipboardTypes::groupPasteTypes()), QString());
}

TEST(ClipboardFormatsTest, CopiedGroupsArePastedOnceAsTheSameObjects)
{
    GroupClipboard clipboard;
    const GroupPtr friends = group(u"Friends"_s);
    friends->recipients().append(recipient(u"a@x.org"_s));
    const GroupPtr work = group(u"Work"_s);
    QMimeData data;
    // Friends is passed twice. The plain text lists all three entries, and copiedGroups keeps all
    // three.
    clipboard.write(&data, {friends, work, friends});
    EXPECT_EQ(data.text(), u"Friends\nWork\nFriends\n"_s);
    EXPECT_EQ(clipboard.copiedGroups().size(), 3);

    const QList<GroupPtr> pasted = clipboard.read(&data);
    ASSERT_EQ(pasted.size(), 2); // equal groups (by name) once
    // Pointer equality: paste hands back the copied objects themselves, recipients included.
    EXPECT_EQ(pasted.at(0), friends);
    EXPECT_EQ(pasted.at(1), work);
    EXPECT_EQ(pasted.at(0)->recipients().size(), 1);

    // The type is still offered, but the copy is used up.
    EXPECT_TRUE(ClipboardTypes::isGroupInPasteboard(&data));
    EXPECT_TRUE(clipboard.read(&data).isEmpty());
}

TEST(ClipboardFormatsTest, GroupPositionsOfAnEarlierCopyPickNothing)
{
    GroupClipboard clipboard;
    QMimeData first;
    clipboard.write(&first, {group(u"A"_s), group(u"B"_s)});
    QMimeData drag; // a later copy (a drag) replaces the copied groups
    clipboard.write(&drag, {group(u"C"_s)});
    // Data from a copy that a later write replaced gives nothing.
    EXPECT_TRUE(clipboard.read(&first).isEmpty());

    // Another clipboard object (another list) never reads this one's positions.
    GroupClipboard other;
    QMimeData mine;
    clipboard.write(&mine, {group(u"D"_s)});
    QMimeData empty;
    // other now holds an empty copy, so data written by clipboard gives it nothing.
    other.write(&empty, {}); // leaves other with an empty copy
    EXPECT_TRUE(other.read(&mine).isEmpty());

    // Damaged data and recipients on the clipboard give no groups.
    clipboard.write(&first, {group(u"E"_s)});
    // Bytes under the Groups type that do not parse give no groups.
    EXPECT_TRUE(clipboard.read(mimeWith(ClipboardTypes::Groups, "garbage").get()).isEmpty());
    QMimeData recipients;
    RecipientClipboard::write(&recipients, {recipient(u"a@x.org"_s)});
    EXPECT_TRUE(clipboard.read(&recipients).isEmpty());
}

TEST(ClipboardFormatsTest, RecipientsReadFromWhatOtherProgramsOffer)
{
    // The cards mix CRLF and LF line ends and the case of BEGIN and END, use versions 2.1, 3.0 and
    // 4.0, and put blank and space-only lines between cards. A name comes from N as given then
    // family name, so "N:Doe;John" gives "John Doe".
    const QByteArray twoCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEMAIL;TYPE=INTERNET:ann@x.org\r\n"
                                "EMAIL;TYPE=INTERNET,pref:ann.lee@x.org\r\nend:vcard\r\n\r\n  \n"
                                "begin:vcard\nversion:2.1\nn:Doe;John\nemail:john@x.org\nEnd:VCard\n"
                                "BEGIN:VCARD\nVERSION:4.0\nKIND:group\nFN:Club\nEMAIL:club@x.org\nEND:VCARD\n"
                                "BEGIN:VCARD\nVERSION:3.0\nN:Nomail;Ned;;;\nEND:VCARD\n"
                                "BEGIN:VCARD\nEMAIL:after-the-last-end@x.org\n";
    QStringEncoder utf16(QStringConverter::Utf16LE);
    struct Case
    {
        const char* what;
        QString type;
        QByteArray bytes;
        QStringList addresses;
        QStringList names;
    };
    const QList<Case> cases = {
        {"vCard: preferred address, group cards, cards without address and text after the last end skipped",
         u"text/vcard"_s,
         twoCards,
         {u"ann.lee@x.org"_s, u"john@x.org"_s},
         {u"Ann Lee"_s, u"John Doe"_s}},
        {"legacy vCard type",
         u"text/x-vcard"_s,
         twoCards,
         {u"ann.lee@x.org"_s, u"john@x.org"_s},
         {u"Ann Lee"_s, u"John Doe"_s}},
        {"text/directory",
         u"text/directory"_s,
         twoCards,
         {u"ann.lee@x.org"_s, u"john@x.org"_s},
         {u"Ann Lee"_s, u"John Doe"_s}},
        {"XML vCard is not read", u"text/vcard"_s, "  <?xml version=\"1.0\"?><vcards/>" + twoCards, {}, {}},
        {"address list: quoted names, groups, comments, bare and invalid entries, repeats",
         ClipboardTypes::AddressList,
         "\"Lee, Ann\" <ann@x.org>, bob@x.org, Club: carl@x.org, Dee <dee@x.org>;, broken@, "
         "=?UTF-8?Q?J=C3=BCrgen?= <j@x.org>, Ann <ann@x.org>",
         {u"ann@x.org"_s, u"bob@x.org"_s, u"carl@x.org"_s, u"dee@x.org"_s, u"j@x.org"_s},
         {u"Lee, Ann"_s, QString(), QString(), u"Dee"_s, u"Jürgen"_s}},
        {"address list one a line, UTF-16 as Gecko hands it out",
         ClipboardTypes::AddressList,
         utf16.encode(u"Zoë Smith <zoe@x.org>\r\nmax@x.org\n"_s),
         {u"zoe@x.org"_s, u"max@x.org"_s},
         {u"Zoë Smith"_s, QString()}},
        {"plain text scanned: repeats once, lowercase, no names",
         ClipboardTypes::PlainText,
         "Write to Ann <Ann@X.org> or bob@x.org\nann@x.org again; nobody@ is no address\n",
         {u"ann@x.org"_s, u"bob@x.org"_s},
         {QString(), QString()}},
        {"plain text without addresses", ClipboardTypes::PlainText, "no addresses here\n", {}, {}},
        {"damaged archive", ClipboardTypes::Recipients, "garbage", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto data = mimeWith(c.type, c.bytes);
        const QList<RecipientPtr> read = RecipientClipboard::read(data.get());
        EXPECT_EQ(addresses(read), c.addresses);
        EXPECT_EQ(names(read), c.names);
    }
}

TEST(ClipboardFormatsTest, PlainTextScanLeavesNoTemporaryFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // TMPDIR is pointed at an empty directory so that any temporary file left behind would show up
    // in it. Only EXPECT checks follow, so the old value is always restored at the end.
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    EXPECT_EQ(addresses(RecipientClipboard::readPlainText(u"one@x.org two@x.org"_s)),
              (QStringList{u"one@x.org"_s, u"two@x.org"_s}));
    EXPECT_TRUE(RecipientClipboard::readPlainText(u"nothing"_s).isEmpty());
    EXPECT_TRUE(RecipientClipboard::readPlainText(QString()).isEmpty());
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    if (saved.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", saved);
}

TEST(ClipboardFormatsTest, LocalVCardFilesFromAFileManager)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"a.vcf"_s),
                                    "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEMAIL:ann@x.org\nEND:VCARD\n"
                                    "BEGIN:VCARD\nVERSION:3.0\nN:Doe;Bo;;;\nEMAIL:bo@x.org\nEND:VCARD\n"));
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"b.vcf"_s),
                                    "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEMAIL:ann@x.org\nEND:VCARD\n"));
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"c.txt"_s), "cee@x.org"));
    QMimeData data;
    // c.txt holds an address but is not a card file, and gone.vcf does not exist; both give
    // nothing. Ann appears in a.vcf and b.vcf but is returned once, in URL order.
    data.setUrls({QUrl::fromLocalFile(dir.filePath(u"a.vcf"_s)), QUrl::fromLocalFile(dir.filePath(u"c.txt"_s)),
                  QUrl::fromLocalFile(dir.filePath(u"b.vcf"_s)), QUrl::fromLocalFile(dir.filePath(u"gone.vcf"_s))});
    const QList<RecipientPtr> read = RecipientClipboard::read(&data);
    EXPECT_EQ(addresses(read), (QStringList{u"ann@x.org"_s, u"bo@x.org"_s}));
    EXPECT_EQ(names(read), (QStringList{u"Ann Lee"_s, u"Bo Doe"_s}));
}

TEST(ClipboardFormatsTest, PasteIntoGroupInsertsOnlyNewAddressesAtTheIndex)
{
    Group target;
    // One target serves all cases, so each case starts from the previous one's result.
    target.setRecipients({recipient(u"a@x.org"_s), recipient(u"b@x.org"_s)});
    struct Case
    {
        const char* what;
        QByteArray text;
        qsizetype index;
        qsizetype inserted;
        QStringList after;
    };
    const QList<Case> cases = {
        {"between, a present address skipped",
         "b@x.org\nc@x.org\nd@x.org\nc@x.org",
         1,
         2,
         {u"a@x.org"_s, u"c@x.org"_s, u"d@x.org"_s, u"b@x.org"_s}},
        {"index past the end appends",
         "e@x.org",
         99,
         1,
         {u"a@x.org"_s, u"c@x.org"_s, u"d@x.org"_s, u"b@x.org"_s, u"e@x.org"_s}},
        {"all present: nothing",
         "a@x.org e@x.org",
         0,
         0,
         {u"a@x.org"_s, u"c@x.org"_s, u"d@x.org"_s, u"b@x.org"_s, u"e@x.org"_s}},
        {"no address: nothing", "hello", 0, 0, {u"a@x.org"_s, u"c@x.org"_s, u"d@x.org"_s, u"b@x.org"_s, u"e@x.org"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        data.setText(QString::fromUtf8(c.text));
        // The return value is the number of recipients actually inserted.
        EXPECT_EQ(RecipientClipboard::pasteIntoGroup(&data, target, c.index), c.inserted);
        EXPECT_EQ(addresses(target.recipients()), c.after);
    }
}

TEST(ClipboardFormatsTest, CorpusVCardsPastedGiveTheirAddresses)
{
    const QString corpus = TestFiles::corpusDir();
    if (corpus.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    const QDir dir(corpus + u"/vcards"_s);
    const QStringList files = dir.entryList({u"*.vcf"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    int withAddresses = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        QString error;
        QSet<QString> expected;
        // The expected set holds each non-group contact's primary address, trimmed, that
        // isValidAsEmail accepts, as VCardReader reads it.
        for (const VCardContact& contact : VCardReader::readFile(path, &error)) {
            const QString address = contact.primaryEmail().trimmed();
            if (!contact.isGroup() && StringUtilities::isValidAsEmail(address))
                expected.insert(address);
        }
        // As cards on the clipboard, and as the file dragged from a file manager.
        const auto asText = mimeWith(u"text/vcard"_s, TestFiles::readAll(path));
        const QStringList fromText = addresses(RecipientClipboard::read(asText.get()));
        // Compared as sets, so neither order nor repeats affect the result.
        EXPECT_EQ(QSet<QString>(fromText.cbegin(), fromText.cend()), expected);
        QMimeData asFile;
        asFile.setUrls({QUrl::fromLocalFile(path)});
        const QStringList fromFile = addresses(RecipientClipboard::read(&asFile));
        EXPECT_EQ(QSet<QString>(fromFile.cbegin(), fromFile.cend()), expected);
        if (!expected.isEmpty())
            ++withAddresses;
    }
    // At least half the files must give addresses, so the test cannot pass on empty sets
    // everywhere.
    EXPECT_GE(withAddresses, files.size() / 2);
}
