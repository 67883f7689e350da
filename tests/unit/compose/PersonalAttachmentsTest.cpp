/*
 * Tests turning per-recipient file patterns into attachment files, carrying those patterns inside
 * a letter body, and building messages that attach the files. The fixture fills a temporary folder
 * with a document tree and a home tree, points HOME at the home tree so "~" patterns land there,
 * and adds a custom field keyed MEMBERNO plus one group. Its resolve helper runs one pattern for
 * one member number against the document folder. The message fixture derives from it and builds
 * messages with OutgoingMessageBuilder. Expected parts are compared byte for byte with what Attach
 * writes for the same file.
 */
#include "compose/PersonalAttachments.h"
#include "compose/Attach.h"
#include "compose/ComposedLetter.h"
#include "compose/GMimeSupport.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/StyledText.h"
#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestFiles.h"
#include "tests/unit/compose/MessageInspector.h"
#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimeZone>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using NamedFile = LetterBodyCodec::NamedFile;
using State = PersonalAttachmentFile::State;

namespace {

// Gives each State a fixed name so that EXPECT_STREQ failures print readable text instead of enum
// numbers; "?" covers any value outside the listed enumerators.
const char* stateName(State state)
{
    switch (state) {
    case State::Found:
        return "Found";
    case State::Missing:
        return "Missing";
    case State::Unreadable:
        return "Unreadable";
    case State::UnsafePath:
        return "UnsafePath";
    case State::Empty:
        return "Empty";
    }
    return "?";
}

// A document folder and a home folder with members' files in them.
class PersonalAttachmentsTest : public ::testing::Test
{
protected:
    // folder.pdf is made as a directory, so a pattern that lands on it is Unreadable rather than
    // Found.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // HOME is saved so TearDown can put it back for the other tests in the same process.
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(path(u"home"_s)));
        for (const QString& folder : {u"doc/invoices/folder.pdf"_s, u"doc/tickets"_s, u"home/club/invoices"_s})
            ASSERT_TRUE(QDir().mkpath(path(folder)));
        // Each file holds its own relative name as content, so sizes differ from file to file and
        // the size checks compare against real values.
        for (const QString& name : {u"doc/invoices/17.pdf"_s, u"doc/secret.pdf"_s, u"doc/tickets/17-b.pdf"_s,
                                    u"doc/tickets/17-a.pdf"_s, u"doc/tickets/170-x.pdf"_s, u"doc/tickets/.17-0.pdf"_s,
                                    u"home/club/invoices/17.pdf"_s, u"doc/invoices/locked.pdf"_s})
            ASSERT_TRUE(TestFiles::writeAll(path(name), name.toUtf8()));
        // Taking every permission away makes locked.pdf unreadable for any user but root; the
        // pattern test skips that case under root.
        QFile::setPermissions(path(u"doc/invoices/locked.pdf"_s), {});

        // The custom field is appended after the built-in ones; its key MEMBERNO is the
        // placeholder all patterns here use.
        BuiltInFields::addMissing(m_fields);
        m_memberNo = DocumentBuilder::customField(u"Member number"_s, u"MEMBERNO"_s);
        m_fields.append(m_memberNo);
        m_group = DocumentBuilder::group(u"Club"_s, u"Club"_s, u"club@example.org"_s);
    }
    void TearDown() override
    {
        // Gives the owner read and write back on locked.pdf before the temporary folder goes away.
        QFile::setPermissions(path(u"doc/invoices/locked.pdf"_s), QFile::ReadOwner | QFile::WriteOwner);
        qputenv("HOME", m_oldHome);
    }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // The recipient's only custom value is the member number, stored under the custom field's uid,
    // so {MEMBERNO} expands to it.
    RecipientPtr member(const QString& number) const
    {
        RecipientPtr recipient = DocumentBuilder::recipient(u"ann@example.net"_s, u"Ann"_s);
        FieldValues values;
        values.insert(m_memberNo->uid(), number);
        recipient->setFields(values);
        return recipient;
    }

    // A fresh resolver per call, rooted at the doc folder; QList::value(0) yields a
    // default-constructed entry if nothing comes back.
    PersonalAttachmentFile resolve(const QString& pattern, const QString& number) const
    {
        const QList<PersonalAttachmentFile> files =
            PersonalAttachments(m_fields, path(u"doc"_s)).resolve(*m_group, *member(number), {pattern});
        return files.value(0);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QList<FieldPtr> m_fields;
    FieldPtr m_memberNo;
    GroupPtr m_group;
};

TEST_F(PersonalAttachmentsTest, PatternsResolvePerRecipient)
{
    struct Case
    {
        QString pattern;
        QString value;
        State state;
        QString path; // relative to the test folder; empty: not checked
    };
    // An absolute pattern must give the same file as the relative one, so the document folder is
    // not prefixed to it.
    const QString absolute = path(u"doc/invoices/{MEMBERNO}.pdf"_s);
    // Worked examples: with value 9, "tickets/{MEMBERNO}-*.pdf" reports the path
    // doc/tickets/9-*.pdf, the value filled in and the "*" kept. "*0.pdf" is Missing because the
    // only name ending in 0.pdf is the hidden .17-0.pdf. "{UNKNOWN}" is left in the path
    // literally. A value with a slash or dots, or a null value inside a path, is UnsafePath, while
    // a null value as the whole pattern is Empty.
    const Case cases[] = {
        {u"invoices/{MEMBERNO}.pdf"_s, u"17"_s, State::Found, u"doc/invoices/17.pdf"_s},
        {u"invoices/{memberno}.pdf"_s, u"17"_s, State::Found, u"doc/invoices/17.pdf"_s},
        {u"~/club/invoices/{MEMBERNO}.pdf"_s, u"17"_s, State::Found, u"home/club/invoices/17.pdf"_s},
        {absolute, u"17"_s, State::Found, u"doc/invoices/17.pdf"_s},
        {u"./invoices/../invoices/{MEMBERNO}.pdf"_s, u"17"_s, State::Found, u"doc/invoices/17.pdf"_s},
        // "*": the first match by name; hidden files only for a name that starts with a dot.
        {u"tickets/{MEMBERNO}*"_s, u"17"_s, State::Found, u"doc/tickets/17-a.pdf"_s},
        {u"tickets/{MEMBERNO}-*.pdf"_s, u"17"_s, State::Found, u"doc/tickets/17-a.pdf"_s},
        {u"tickets/.{MEMBERNO}-*"_s, u"17"_s, State::Found, u"doc/tickets/.17-0.pdf"_s},
        {u"tickets/*"_s, u"17"_s, State::Found, u"doc/tickets/17-a.pdf"_s},
        {u"tickets/*-b.pdf"_s, u"17"_s, State::Found, u"doc/tickets/17-b.pdf"_s},
        {u"tickets/*{MEMBERNO}-?.pdf"_s, u"17"_s, State::Missing, {}},
        {u"tickets/1*{MEMBERNO}*.pdf"_s, u"0"_s, State::Found, u"doc/tickets/170-x.pdf"_s},
        {u"tickets/*x.pdf"_s, u"17"_s, State::Found, u"doc/tickets/170-x.pdf"_s},
        {u"tickets/*0.pdf"_s, u"17"_s, State::Missing, {}},
        {u"tickets/{MEMBERNO}-*.pdf"_s, u"9"_s, State::Missing, u"doc/tickets/9-*.pdf"_s},
        {u"nowhere/{MEMBERNO}-*.pdf"_s, u"17"_s, State::Missing, {}},
        // A "*" in a value is no pattern.
        {u"tickets/{MEMBERNO}-a.pdf"_s, u"*"_s, State::Missing, u"doc/tickets/*-a.pdf"_s},
        {u"tickets/{MEMBERNO}*"_s, u"*"_s, State::Missing, {}},
        {u"invoices/{MEMBERNO}.pdf"_s, u"18"_s, State::Missing, u"doc/invoices/18.pdf"_s},
        {u"{UNKNOWN}/{MEMBERNO}.pdf"_s, u"17"_s, State::Missing, u"doc/{UNKNOWN}/17.pdf"_s},
        // A value is a name, never path syntax.
        {u"invoices/{MEMBERNO}.pdf"_s, u"../secret"_s, State::UnsafePath, {}},
        {u"invoices/{MEMBERNO}.pdf"_s, u"../../doc/secret"_s, State::UnsafePath, {}},
        {u"invoices/{MEMBERNO}/../secret.pdf"_s, u".."_s, State::UnsafePath, {}},
        {u"invoices/{MEMBERNO}{MEMBERNO}/secret.pdf"_s, u"."_s, State::UnsafePath, {}},
        {u"{MEMBERNO}/secret.pdf"_s, u"/"_s, State::UnsafePath, {}},
        {u"{MEMBERNO}/secret.pdf"_s, QString(), State::UnsafePath, {}},
        {u"invoices/{MEMBERNO}/../../secret.pdf"_s, u"17"_s, State::UnsafePath, {}},
        {u"invoices/{MEMBERNO}.pdf"_s, u"17\0"_s, State::UnsafePath, {}},
        {u"{MEMBERNO}"_s, QString(), State::Empty, {}},
        {u"invoices/{MEMBERNO}"_s, u"folder.pdf"_s, State::Unreadable, u"doc/invoices/folder.pdf"_s},
        {u"/dev/null"_s, QString(), State::Unreadable, {}},
        {u"invoices/{MEMBERNO}.pdf"_s, u"locked"_s, State::Unreadable, u"doc/invoices/locked.pdf"_s},
    };
    // The "17\0" value keeps its NUL character, because the _s literal takes the full array
    // length, so that value is three characters long.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString() + " with " + c.value.toStdString());
        if (c.value == u"locked"_s && geteuid() == 0)
            continue; // root reads any file
        const PersonalAttachmentFile file = resolve(c.pattern, c.value);
        // The pattern comes back exactly as given, whatever state it resolved to.
        EXPECT_EQ(file.pattern, c.pattern);
        EXPECT_STREQ(stateName(file.state), stateName(c.state)) << file.problem.toStdString();
        if (!c.path.isEmpty())
            EXPECT_EQ(file.path, path(c.path));
        // A problem text is present exactly when the state is not Found.
        EXPECT_EQ(file.problem.isNull(), c.state == State::Found) << file.problem.toStdString();
        // Size is the file's real size only for Found; every other state reports -1.
        if (c.state == State::Found)
            EXPECT_EQ(file.size, QFileInfo(path(c.path)).size());
        else
            EXPECT_EQ(file.size, -1);
    }
}

// One resolver serves a whole run and lists a folder once; files added, removed or renamed
// during the run are still seen.
TEST_F(PersonalAttachmentsTest, AFolderListedOnceSeesFilesAddedAndRemovedLater)
{
    // One resolver is kept across every call here, so its folder listing can outlive a single
    // resolve.
    const PersonalAttachments resolver(m_fields, path(u"doc"_s));
    const QString folder = path(u"doc/tickets"_s);
    const auto first = [&](const QString& number) {
        const QList<PersonalAttachmentFile> files =
            resolver.resolve(*m_group, *member(number), {u"tickets/{MEMBERNO}-*.pdf"_s});
        // Yields the file name of the first match for that member, or an empty string when the
        // first result is not found.
        return files.value(0).found() ? QFileInfo(files.value(0).path).fileName() : QString();
    };
    // A folder last changed long ago, so its listing is kept.
    const auto age = [&] {
        // Both access and modification times are set to the same fixed time far in the past.
        const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
        // AT_FDCWD with an absolute path and flags 0 sets the times on the folder itself.
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), old, 0), 0);
    };
    age();
    EXPECT_EQ(first(u"17"_s), u"17-a.pdf"_s);
    EXPECT_EQ(first(u"18"_s), QString());

    // Removing one file and writing another changes the folder again, and the next answers follow
    // its new contents.
    ASSERT_TRUE(QFile::remove(path(u"doc/tickets/17-a.pdf"_s)));
    ASSERT_TRUE(TestFiles::writeAll(path(u"doc/tickets/18-z.pdf"_s), "new"));
    EXPECT_EQ(first(u"17"_s), u"17-b.pdf"_s);
    EXPECT_EQ(first(u"18"_s), u"18-z.pdf"_s);

    // After aging the folder once more, the rename changes its modification time, and 17-0.pdf is
    // what the next call reports.
    age();
    EXPECT_EQ(first(u"17"_s), u"17-b.pdf"_s);
    ASSERT_TRUE(QFile::rename(path(u"doc/tickets/17-b.pdf"_s), path(u"doc/tickets/17-0.pdf"_s)));
    EXPECT_EQ(first(u"17"_s), u"17-0.pdf"_s);
}

// A Missing problem quotes the full path that was looked for; an UnsafePath problem quotes the
// offending value instead.
TEST_F(PersonalAttachmentsTest, ProblemsNameThePathLookedFor)
{
    const PersonalAttachmentFile missing = resolve(u"invoices/{MEMBERNO}.pdf"_s, u"18"_s);
    EXPECT_TRUE(missing.problem.contains(path(u"doc/invoices/18.pdf"_s))) << missing.problem.toStdString();
    const PersonalAttachmentFile unsafe = resolve(u"invoices/{MEMBERNO}.pdf"_s, u"../secret"_s);
    EXPECT_TRUE(unsafe.problem.contains(u"../secret"_s)) << unsafe.problem.toStdString();
}

TEST_F(PersonalAttachmentsTest, ContentIsReadWhenAskedAndAFileGoneSinceIsMissing)
{
    PersonalAttachmentFile file = resolve(u"invoices/{MEMBERNO}.pdf"_s, u"17"_s);
    ASSERT_TRUE(file.found());
    // The file is rewritten after it was resolved; reading returns the new bytes and updates size
    // from 19, the length of the original content, to 100000.
    ASSERT_TRUE(TestFiles::writeAll(path(u"doc/invoices/17.pdf"_s), QByteArray(100000, 'x')));
    EXPECT_EQ(PersonalAttachments::readContents(file), QByteArray(100000, 'x'));
    EXPECT_EQ(file.size, 100000);

    ASSERT_TRUE(QFile::remove(path(u"doc/invoices/17.pdf"_s)));
    // A Found entry is built by hand for a path already removed; reading it returns nothing and
    // turns the entry to Missing with a problem text.
    file = {};
    file.state = State::Found;
    file.path = path(u"doc/invoices/17.pdf"_s);
    EXPECT_TRUE(PersonalAttachments::readContents(file).isEmpty());
    EXPECT_STREQ(stateName(file.state), "Missing");
    EXPECT_FALSE(file.problem.isEmpty());

    // Over the size a message may carry (sparse: nothing is written), the file is not read.
    ASSERT_TRUE(TestFiles::writeAll(path(u"doc/invoices/17.pdf"_s), "x"));
    // 64 * 1024 * 1024 is 67108864 bytes, which the problem text shows as "64.0 MB".
    ASSERT_TRUE(QFile::resize(path(u"doc/invoices/17.pdf"_s), 64 * 1024 * 1024));
    // Resolving still reports Found for the oversized file; the size limit only takes effect when
    // the contents are read.
    file = resolve(u"invoices/{MEMBERNO}.pdf"_s, u"17"_s);
    ASSERT_TRUE(file.found());
    EXPECT_TRUE(PersonalAttachments::readContents(file).isEmpty());
    EXPECT_STREQ(stateName(file.state), "Unreadable");
    EXPECT_TRUE(file.problem.contains(u"64.0 MB, more than the 10 MB a message may carry"_s))
        << file.problem.toStdString();
}

// Patterns are stored inside letter body bytes, and readers that ignore them must still see the
// same text and files.
TEST(PersonalAttachmentRulesTest, RulesTravelInTheBodyAndEarlierReadersPassThemBy)
{
    installLetterBodies();
    const QByteArray body = LetterBodyCodec::fromHtml(
        u"<p>Dear {RECIPIENTNAME}, <img src=\"logo.png\"></p>"_s,
        {NamedFile{u"logo.png"_s, "\x89PNG fake", true}, NamedFile{u"terms.pdf"_s, "%PDF terms", false}});
    // Takes 60 characters from the first "--=_letterfall" boundary in the body, so one rule looks
    // like a part boundary and must still come back intact.
    const QString boundaryLine = QString::fromLatin1(body.mid(body.indexOf("--=_letterfall"), 60));
    // Non-ASCII text, leading and trailing spaces, and the boundary-like line all come back from
    // patterns unchanged, with no trimming.
    const QStringList rules = {u"invoices/{MEMBERNO}.pdf"_s, u"~/Bescheinigungen/{NAME} = Teilnahme ü.pdf"_s,
                               u"  trailing space.pdf  "_s, boundaryLine, u"tickets/{MEMBERNO}-*.pdf"_s};

    const QByteArray withRules = PersonalAttachments::withPatterns(body, rules);
    EXPECT_NE(withRules, body);
    EXPECT_EQ(PersonalAttachments::patterns(withRules), rules);
    EXPECT_TRUE(PersonalAttachments::patterns(body).isEmpty());
    // The same body and rules, however they were put together, give the same bytes; without
    // the rules the bytes are the body's own again.
    std::unique_ptr<QTextDocument> document = LetterBodyCodec::read(body);
    ASSERT_TRUE(document);
    // Writing the parsed document with the rules gives exactly the bytes withPatterns produced.
    EXPECT_EQ(LetterBodyCodec::write(*document, rules), withRules);
    EXPECT_EQ(PersonalAttachments::withPatterns(withRules, rules), withRules);
    // An empty rule list strips stored rules and restores the plain body bytes.
    EXPECT_EQ(PersonalAttachments::withPatterns(withRules, {}), body);
    EXPECT_EQ(PersonalAttachments::withPatterns(body, {}), body);
    const QStringList other = {u"certificates/{RECIPIENTADDRESS}.pdf"_s};
    // New rules replace the stored ones rather than being added to them.
    EXPECT_EQ(PersonalAttachments::patterns(PersonalAttachments::withPatterns(withRules, other)), other);

    // The reading path that knows nothing of rules sees the same text and files.
    const std::unique_ptr<QTextDocument> read = LetterBodyCodec::read(withRules);
    ASSERT_TRUE(read);
    EXPECT_EQ(StyledText::plainTextWithoutAttachments(*read), StyledText::plainTextWithoutAttachments(*document));
    const QList<StyledText::Attachment> files = StyledText::attachments(*read);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].file.contents, QByteArray("\x89PNG fake"));
    EXPECT_EQ(files[1].file.contents, QByteArray("%PDF terms"));
    // Writing the document read back, without rules, gives the original body, so the rules never
    // become part of the document.
    EXPECT_EQ(LetterBodyCodec::write(*read), body);

    // Rules that cannot be stored one per line are left out.
    EXPECT_EQ(PersonalAttachments::patterns(
                  PersonalAttachments::withPatterns(body, {u""_s, u"  "_s, u"a\nb.pdf"_s, u"c\r.pdf"_s, u"ok.pdf"_s})),
              QStringList{u"ok.pdf"_s});
    // Bytes that are no body stay as they are.
    EXPECT_EQ(PersonalAttachments::withPatterns("not a body", rules), QByteArray("not a body"));
    EXPECT_TRUE(PersonalAttachments::patterns("not a body").isEmpty());
}

TEST(PersonalAttachmentRulesTest, RulesSurviveTheDocumentFileAndReachTheComposedLetter)
{
    installLetterBodies();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList rules = {u"invoices/{MEMBERNO}.pdf"_s, u"~/club/{RECIPIENTADDRESS}.pdf"_s};
    DocumentContents contents = DocumentBuilder::sample();
    // Rich-text type is set so the body is taken as letter body bytes carrying the rules.
    contents.letters[0]->setType(Letter::TypeRichText);
    contents.letters[0]->setBody(PersonalAttachments::withPatterns(LetterBodyCodec::fromPlainText(u"Hi"_s), rules));
    const QString file = dir.filePath(u"club.letterfall"_s);
    ASSERT_FALSE(DocumentFile::write(file, contents).failed());

    DocumentContents loaded;
    ASSERT_TRUE(DocumentFile::read(file, loaded).ok());
    ASSERT_FALSE(loaded.letters.isEmpty());
    // The loaded letter's representation must be a ComposedLetter for the rules to be read from
    // it.
    const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(loaded.letters[0]->representation());
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->personalAttachmentPatterns(), rules);
    EXPECT_EQ(composed->plainText(), u"Hi"_s);
    // The rules are not counted among the letter's own attachments.
    EXPECT_TRUE(composed->attachments().isEmpty());
}

// The bytes a file's part is written as into a message.
QByteArray partBytes(const Attach& attach)
{
    // The part is serialized as its own message tree, the same form the message tests search for
    // inside whole messages.
    return GMimeSupport::serializeMessageTree(GMIME_OBJECT(attach.part()));
}

TEST(AttachTest, PartsAreWrittenAsGMimeWritesThemAndAOneMessageFileAsALettersOwn)
{
    // Sizes sit around 57 and 114 bytes, the amounts one and two full 76-character base64 lines
    // hold, plus empty and larger inputs.
    for (const qsizetype size : {0, 1, 2, 3, 56, 57, 58, 114, 115, 4000}) {
        SCOPED_TRACE(size);
        QByteArray data(size, Qt::Uninitialized);
        for (char& c : data)
            c = char(QRandomGenerator::global()->bounded(256));
        // An empty content id gives a plain attachment; a content id gives an embedded part.
        const Attach attached(AttachedFile{u"Rechnung 17.pdf"_s, data}, QString());
        const Attach embedded(AttachedFile{u"logo.png"_s, data}, u"logo@x"_s);
        for (const Attach* attach : {&attached, &embedded}) {
            EXPECT_EQ(partBytes(*attach), GMimeSupport::serialize(GMIME_OBJECT(attach->part()), true));
            EXPECT_EQ(GMimeSupport::decodedContent(attach->part()), data);
        }
        // A file attached as the only file of one message is written with the same bytes as a
        // plain attachment.
        EXPECT_EQ(partBytes(*Attach::forOneMessage(AttachedFile{u"Rechnung 17.pdf"_s, data})), partBytes(attached));
    }
}

class PersonalAttachmentMessageTest : public PersonalAttachmentsTest
{
protected:
    void SetUp() override
    {
        PersonalAttachmentsTest::SetUp();
        installLetterBodies();
        // Personal attachment rules in built messages resolve against the fixture's doc folder.
        m_options.documentFolder = path(u"doc"_s);
        // A fixed date with an offset of 3600 seconds, one hour east of UTC, goes into every built
        // message.
        m_options.date = QDateTime(QDate(2026, 3, 1), QTime(9, 30), QTimeZone(3600));
    }

    // The HTML body, with any files, is encoded first, and the rules are added on top of it.
    LetterPtr letter(const QStringList& rules, const QList<NamedFile>& files = {}) const
    {
        return DocumentBuilder::letter(
            u"Your invoice"_s, Letter::TypeRichText,
            PersonalAttachments::withPatterns(LetterBodyCodec::fromHtml(u"<p>Dear <b>{RECIPIENTNAME}</b></p>"_s, files),
                                              rules));
    }
    OutgoingMessage build(const Letter& letter, const QString& number) const
    {
        return OutgoingMessageBuilder(m_fields, m_options).build(*m_group, *member(number), letter);
    }

    OutgoingMessageOptions m_options;
};

TEST_F(PersonalAttachmentMessageTest, EachMessageCarriesItsRecipientsFileAsReadWhenBuilt)
{
    const NamedFile terms{u"terms.pdf"_s, "%PDF terms", false};
    const LetterPtr invoice = letter({u"invoices/{MEMBERNO}.pdf"_s}, {terms});
    const QString file = path(u"doc/invoices/17.pdf"_s);
    // The file is rewritten before each build, so the second message must carry the larger second
    // content, not the first.
    const QList<QByteArray> contents = {"%PDF first", QByteArray(70000, 'y') + "%PDF second"};
    QList<QByteArray> messages;
    for (const QByteArray& content : contents) {
        ASSERT_TRUE(TestFiles::writeAll(file, content));
        const OutgoingMessage message = build(*invoice, u"17"_s);
        ASSERT_TRUE(message.problem.isNull()) << message.problem.toStdString();
        // The very part the same file gets as one of the letter's own attachments.
        EXPECT_TRUE(message.bytes.contains(partBytes(Attach(AttachedFile{u"17.pdf"_s, content}, QString()))));
        // The letter's own terms.pdf comes before the personal file, which is the last part.
        EXPECT_EQ(MessageInspector::gmimeShape(message.bytes),
                  u"multipart/mixed[multipart/alternative[text/plain,text/html],application/pdf,application/pdf]"_s);
        messages.append(message.bytes);
    }
    // All messages are inspected in one call; each view reports whether parsing worked, any
    // defects, and a list of parts.
    const QList<MessageInspector::PythonView> views = MessageInspector::pythonViews(messages);
    for (qsizetype i = 0; i < views.size(); ++i) {
        ASSERT_TRUE(views[i].ok) << views[i].error.toStdString();
        EXPECT_TRUE(views[i].message.value(u"defects"_s).toArray().isEmpty());
        const QJsonObject personal = views[i].message.value(u"parts"_s).toArray().last().toObject();
        EXPECT_EQ(personal.value(u"type"_s).toString(), u"application/pdf"_s);
        EXPECT_EQ(personal.value(u"filename"_s).toString(), u"17.pdf"_s);
        EXPECT_EQ(personal.value(u"disposition"_s).toString(), u"attachment"_s);
        EXPECT_EQ(personal.value(u"cte"_s).toString(), u"base64"_s);
        // The decoded size of the personal part equals the bytes written for that message.
        EXPECT_EQ(personal.value(u"size"_s).toInt(), contents[i].size());
    }
}

TEST_F(PersonalAttachmentMessageTest, AFileThatCannotBeAttachedRefusesTheMessageUnlessAllowed)
{
    const QStringList rules = {u"tickets/{MEMBERNO}-*.pdf"_s, u"invoices/{MEMBERNO}.pdf"_s};
    const LetterPtr invoice = letter(rules);
    struct Case
    {
        QString number;
        QString rule;
        QString shown;
    };
    // Member 18 has no ticket, so the problem names the tickets folder; member 17 finds a ticket
    // but the invoice is removed; "../secret" is unsafe and quoted as given.
    const Case cases[] = {
        {u"18"_s, rules[0], path(u"doc/tickets"_s)},
        {u"17"_s, QString(), QString()},
        {u"../secret"_s, rules[0], u"../secret"_s},
    };
    ASSERT_TRUE(QFile::remove(path(u"doc/invoices/17.pdf"_s)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        const OutgoingMessage refused = build(*invoice, c.number);
        if (c.rule.isNull()) {
            // The ticket is found; the invoice is gone.
            EXPECT_TRUE(refused.problem.contains(rules[1])) << refused.problem.toStdString();
            EXPECT_TRUE(refused.problem.contains(path(u"doc/invoices/17.pdf"_s))) << refused.problem.toStdString();
        } else {
            EXPECT_TRUE(refused.problem.contains(c.rule)) << refused.problem.toStdString();
            EXPECT_TRUE(refused.problem.contains(c.shown)) << refused.problem.toStdString();
        }
        // A refused message carries no bytes at all.
        EXPECT_TRUE(refused.bytes.isEmpty());
    }

    // With missing files allowed, member 18 gets no attachment, and the message stays a bare
    // alternative with no mixed wrapper.
    m_options.sendWithoutMissingPersonalAttachments = true;
    EXPECT_EQ(MessageInspector::gmimeShape(build(*invoice, u"18"_s).bytes),
              u"multipart/alternative[text/plain,text/html]"_s);
    // Member 17 carries only the ticket, and 17-a.pdf is chosen over 17-b.pdf as the first match
    // by name.
    const OutgoingMessage partly = build(*invoice, u"17"_s);
    EXPECT_TRUE(partly.problem.isNull());
    EXPECT_EQ(MessageInspector::gmimeShape(partly.bytes),
              u"multipart/mixed[multipart/alternative[text/plain,text/html],application/pdf]"_s);
    EXPECT_TRUE(partly.bytes.contains("filename=17-a.pdf"));
}

} // namespace
