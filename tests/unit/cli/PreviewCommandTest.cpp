// letterfall-cli preview and the letter "content"/"derived" JSON keys, run in-process.
#include "cli/CliApplication.h"
#include "compose/DocumentJson.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/PersonalAttachments.h"
#include "model/DataProvider.h"
#include "model/DocumentFile.h"
#include "tests/support/TestFiles.h"
#include "tests/unit/cli/CliRunner.h"
#include "tests/unit/compose/MessageInspector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The content-type table keeps the user's file in the application's data folder: keep tests out
// of the real one (this runs before main).
const bool testPaths = (QStandardPaths::setTestModeEnabled(true), true);

const char* documentJson = R"json({
  "groups": [
    {"name": "Club Members", "fromName": "The Club", "fromAddress": "club@example.org", "recipients": [
      {"name": "Ann", "address": "ann@example.net"},
      {"name": "Off", "address": "off@example.net", "enabled": false},
      {"name": "Bob", "address": "bob@example.net"}]},
    {"name": "Disabled", "fromName": "X", "fromAddress": "x@example.org", "enabled": false, "recipients": [
      {"name": "Zed", "address": "zed@example.net"}]}
  ],
  "letters": [
    {"subject": "Plain for {RECIPIENTNAME}", "content": {"text": "Hello {RECIPIENTNAME}\nFrom the club"}},
    {"subject": "Rich", "content": {"html": "<p>Hi <b>{RECIPIENTNAME}</b> <img src=\"dot.png\"></p>",
      "files": [{"name": "dot.png", "picture": true,
                 "data": "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="},
                {"name": "terms.txt", "data": "VGVybXM="}]}},
    {"subject": "Project", "content": {"files": [
      {"name": "index.html", "data": "PGh0bWw+PGJvZHk+PGltZyBzcmM9ImRvdC5wbmciPk5ld3M8L2JvZHk+PC9odG1sPg=="},
      {"name": "dot.png", "data": "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="}]}},
    {"subject": "Disabled letter", "content": {"text": "never"}, "enabled": false}
  ]
})json";

class PreviewCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installLetterBodies();
        // Each test gets a fresh doc.lfd, built from the JSON above by the real create command, in
        // its own temporary folder. A failed ASSERT here stops the test before its body runs.
        ASSERT_TRUE(TestFiles::writeAll(path(u"doc.json"_s), documentJson));
        const CliRun create = runCli({u"create"_s, path(u"doc.lfd"_s), u"--from-json"_s, path(u"doc.json"_s)});
        ASSERT_EQ(create.status, 0) << create.err.toStdString();
    }
    // Every file a test touches lives under the fixture's temporary folder, which is removed when
    // the fixture is destroyed.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// Sending order goes recipient by recipient, and each recipient gets every enabled letter in turn.
// So Ann's three letters are files 1 to 3 and Bob's are 4 to 6.
TEST_F(PreviewCommandTest, WritesOneEmlPerMessageInSendingOrder)
{
    const CliRun run = runCli({u"preview"_s, path(u"doc.lfd"_s), u"--out"_s, path(u"out"_s)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Name order is sending order here, because every file name starts with a zero-padded
    // five-digit sequence number.
    const QStringList files = QDir(path(u"out"_s)).entryList(QDir::Files, QDir::Name);
    // Enabled groups, enabled recipients, enabled letters: 2 recipients × 3 letters.
    ASSERT_EQ(files.size(), 6) << files.join(u' ').toStdString();
    // The name is made of the sequence number, the group name, the recipient's address and the
    // merged subject. Spaces in the group name and subject become underscores.
    EXPECT_EQ(files[0], u"00001-Club_Members-ann@example.net-Plain_for_Ann.eml"_s);
    // Index 3 is the fourth file: Bob's first letter, after Ann's three.
    EXPECT_EQ(files[3], u"00004-Club_Members-bob@example.net-Plain_for_Bob.eml"_s);
    const QByteArray first = TestFiles::readAll(QDir(path(u"out"_s)).filePath(files[0]));
    // The .eml files use CRLF line ends. The sender and recipient display names are quoted.
    EXPECT_TRUE(first.startsWith("From: \"The Club\" <club@example.org>\r\nTo: \"Ann\" <ann@example.net>\r\n"));
    EXPECT_TRUE(first.contains("Subject: Plain for Ann\r\n"));
    EXPECT_TRUE(first.contains("Hello Ann\r\n"));
    // The rich letter carries a plain file (terms.txt) and an inline picture. It needs a mixed
    // container for the file and a related one for the picture.
    const QByteArray rich = TestFiles::readAll(QDir(path(u"out"_s)).filePath(files[1]));
    EXPECT_TRUE(rich.contains("Content-Type: multipart/mixed"));
    EXPECT_TRUE(rich.contains("multipart/related"));
    const QByteArray project = TestFiles::readAll(QDir(path(u"out"_s)).filePath(files[2]));
    EXPECT_TRUE(project.contains("multipart/related"));
    // The project's HTML no longer contains the reference to dot.png exactly as written in the
    // document.
    EXPECT_FALSE(project.contains("src=\"dot.png\""));
}

// Every message of a campaign, the test campaign above and one of hostile values, as mail
// programs will see it: GMime and Python's email package parse it without defects, and no line
// is longer than 998 octets.
TEST_F(PreviewCommandTest, EveryPreviewParsesCleanlyWithinTheLineLimit)
{
    // Each line of 1500 octets is longer than the 998-octet limit, so the composer has to fold or
    // encode it rather than copy it.
    const QByteArray longRun(1500, 'a');
    // This is a project page with a macro inside an href attribute. It also has a data URL of 3000
    // characters, which is one unbroken token far over the line limit.
    const QByteArray project = QByteArray("<html><body><a href=\"https://x.org/?n={NOTE}\">{RECIPIENTNAME}</a>"
                                          "<img src=\"data:image/png;base64,") +
                               QByteArray(3000, 'A') + "\"></body></html>";
    // The hostile campaign uses a sender name with &, < and >. One recipient name has a NUL,
    // quotes and a CR LF followed by a Bcc line. A field value would break out of an HTML
    // attribute, and there is a Japanese name. The four letters test long and non-ASCII subjects
    // and bodies. The Japanese body is 7 characters repeated 150 times: 1050 characters, 3150
    // octets in UTF-8.
    const QByteArray hostile =
        R"json({
      "groups": [{"name": "Hostile", "fromName": "Tom & Jerry <tj@x.org>", "fromAddress": "club@example.org",
        "recipients": [
          {"name": "Bo\u0000b \"Q\" \r\nBcc: evil@x.com", "address": "bob@example.net",
           "fields": {"K": "Tom & Jerry <tj@x.org> \" onclick=\"x"}},
          {"name": "山田 太郎", "address": "taro@example.jp", "fields": {"K": "東京"}}]}],
      "fields": [{"name": "Note", "alias": "NOTE", "uid": "K"}],
      "letters": [
        {"subject": "Long )json" +
        longRun + R"json( {NOTE}", "content": {"text": "See https://example.org/)json" + longRun +
        R"json(\n{NOTE}"}},
        {"subject": "日本語", "content": {"text": ")json" +
        u"こんにちは世界"_s.repeated(150).toUtf8() + R"json("}},
        {"subject": "Rich", "content": {"html": "<p><a href=\"https://x.org/?n={NOTE}\">{NOTE}</a> )json" +
        longRun + R"json(</p>"}},
        {"subject": "Project", "content": {"files": [{"name": "index.html", "data": ")json" +
        project.toBase64() + R"json("}]}}
      ]})json";
    // The hostile document goes through the same create command as the fixture's document. Create
    // must accept these values rather than reject them.
    ASSERT_TRUE(TestFiles::writeAll(path(u"hostile.json"_s), hostile));
    const CliRun create = runCli({u"create"_s, path(u"hostile.lfd"_s), u"--from-json"_s, path(u"hostile.json"_s)});
    ASSERT_EQ(create.status, 0) << create.err.toStdString();

    QList<QByteArray> messages;
    QStringList names;
    // The fixture's document comes first, so messages 0 to 5 are doc's. Messages 6 to 13 are the
    // hostile document's, each in name order.
    for (const QString& doc : {u"doc"_s, u"hostile"_s}) {
        const QString out = path(doc + u"-out"_s);
        const CliRun run = runCli({u"preview"_s, path(doc + u".lfd"_s), u"--out"_s, out});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        for (const QString& file : QDir(out).entryList(QDir::Files, QDir::Name)) {
            messages.append(TestFiles::readAll(QDir(out).filePath(file)));
            names.append(file);
        }
    }
    // The fixture gives 2 enabled recipients × 3 enabled letters. The hostile document gives 2
    // recipients × 4 letters.
    ASSERT_EQ(messages.size(), 6 + 8);
    // All messages are handed over in one call and come back as one view per message, in the same
    // order. Index i of views matches index i of messages.
    const QList<MessageInspector::PythonView> views = MessageInspector::pythonViews(messages);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        QStringList warnings;
        // Any problem GMime notes while parsing the message is collected into warnings.
        MessageInspector::gmimeShape(messages[i], &warnings);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        ASSERT_TRUE(views[i].ok) << views[i].error.toStdString();
        const QJsonObject view = views[i].message;
        EXPECT_TRUE(view.value(u"defects"_s).toArray().isEmpty())
            << QJsonDocument(view.value(u"defects"_s).toArray()).toJson().toStdString();
        EXPECT_TRUE(view.value(u"lines_ok"_s).toBool());
        EXPECT_TRUE(view.value(u"crlf"_s).toBool());
        // The CR LF in the recipient name must not have produced a Bcc header. The To header must
        // hold exactly one address.
        EXPECT_FALSE(view.value(u"headers"_s).toObject().contains(u"Bcc"_s));
        EXPECT_EQ(view.value(u"addresses"_s).toObject().value(u"To"_s).toArray().size(), 1);
    }
    // The merged value is text in the HTML part, as written in the plain one.
    const QByteArray& rich = messages.at(6 + 2);
    EXPECT_TRUE(rich.contains("Tom &amp; Jerry &lt;tj@x.org&gt;")) << rich.left(3000).toStdString();
}

TEST_F(PreviewCommandTest, WritesAnMboxWithGroupLimitAndListUnsubscribe)
{
    // The --group option keeps to one group. --limit 2 stops after two messages, which are Ann's
    // first two letters. --list-unsubscribe adds a mailto header to each message.
    const CliRun run = runCli({u"preview"_s, path(u"doc.lfd"_s), u"--mbox"_s, path(u"all.mbox"_s), u"--group"_s,
                               u"Club Members"_s, u"--limit"_s, u"2"_s, u"--list-unsubscribe"_s, u"off@example.org"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray mbox = TestFiles::readAll(path(u"all.mbox"_s));
    // Two messages give two "From " separator lines. Only the second is preceded by a newline.
    EXPECT_EQ(mbox.count("\nFrom club@example.org "), 1); // the second entry; the first starts the file
    EXPECT_TRUE(mbox.startsWith("From club@example.org "));
    // The plain letter has a line starting with "From the club". Unstuffed, that line would read
    // as a new mbox entry.
    EXPECT_TRUE(mbox.contains("\n From the club\n")); // space-stuffed by format=flowed, so no separator
    // The header appears once per message: two messages, two headers.
    EXPECT_EQ(mbox.count("List-Unsubscribe: <mailto:off@example.org?subject=unsubscribe>\n"), 2);
    // Unlike the .eml files, the mbox uses LF line ends only.
    EXPECT_FALSE(mbox.contains('\r'));
}

// A file without the built-in field definitions (as another program may write it) is opened
// the way the desktop program and send open it: the definitions are added, so dump and info show
// them and preview merges {RECIPIENTNAME} and {GROUPNAME} as a run would.
TEST_F(PreviewCommandTest, EveryCommandSeesWhatOpeningTheDocumentAdds)
{
    // The document is built and written directly, bypassing the create command. The file on disk
    // then holds only the one custom field the JSON gives.
    DocumentContents contents;
    QString error;
    ASSERT_TRUE(DocumentJson::fromJson(QJsonDocument::fromJson(R"({
        "groups": [{"name": "Club", "fromAddress": "club@example.org",
                    "recipients": [{"name": "Ann", "address": "ann@example.net"}]}],
        "letters": [{"subject": "For {RECIPIENTNAME} of {GROUPNAME}", "content": {"text": "Dear {RECIPIENTNAME} in {CITY}"}}],
        "fields": [{"name": "City", "alias": "CITY", "uid": "K", "defa": "Nowhere"}]})")
                                           .object(),
                                       contents, &error))
        << error.toStdString();
    // Before opening, only the custom field City (uid K) is in the contents.
    ASSERT_EQ(contents.fields.size(), 1);
    const QString bare = path(u"bare.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(bare, contents).ok());

    const CliRun dump = runCli({u"dump"_s, bare});
    ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
    const QJsonArray fields = QJsonDocument::fromJson(dump.out.toUtf8()).object().value(u"fields"_s).toArray();
    // Opening adds the built-in definitions in front of the custom one: 5 built-in plus K makes 6.
    // group.name comes first and K comes last.
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(fields[0].toObject().value(u"uid"_s).toString(), u"group.name"_s);
    EXPECT_EQ(fields[5].toObject().value(u"uid"_s).toString(), u"K"_s);

    const CliRun info = runCli({u"info"_s, bare});
    EXPECT_TRUE(info.out.contains(u"Fields: 6\n"_s)) << info.out.toStdString();

    const CliRun preview = runCli({u"preview"_s, bare, u"--mbox"_s, path(u"bare.mbox"_s)});
    ASSERT_EQ(preview.status, 0) << preview.err.toStdString();
    const QByteArray mbox = TestFiles::readAll(path(u"bare.mbox"_s));
    // The subject merges both built-in macros. This mbox uses LF, so the line ends in \n.
    EXPECT_TRUE(mbox.contains("Subject: For Ann of Club\n")) << mbox.toStdString();
    // Ann has no value for K, so {CITY} falls back to the field's default, "Nowhere".
    EXPECT_TRUE(mbox.contains("Dear Ann in Nowhere\n")) << mbox.toStdString();
}

TEST_F(PreviewCommandTest, RefusesBadArguments)
{
    // Each case should be refused: one has no output given, one has both --out and --mbox, one has
    // a negative limit, one names a disabled group and one names a missing document.
    const QList<QStringList> cases = {
        {u"preview"_s, path(u"doc.lfd"_s)},
        {u"preview"_s, path(u"doc.lfd"_s), u"--out"_s, path(u"a"_s), u"--mbox"_s, path(u"b"_s)},
        {u"preview"_s, path(u"doc.lfd"_s), u"--out"_s, path(u"a"_s), u"--limit"_s, u"-3"_s},
        {u"preview"_s, path(u"doc.lfd"_s), u"--out"_s, path(u"a"_s), u"--group"_s, u"Disabled"_s},
        {u"preview"_s, path(u"missing.lfd"_s), u"--out"_s, path(u"a"_s)},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = runCli(arguments);
        // A refusal is exit status 2 with a message on the error stream, whichever argument is
        // wrong.
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST_F(PreviewCommandTest, DumpShowsDerivedBodiesAndCreateOfADumpIsByteIdentical)
{
    const CliRun dump = runCli({u"dump"_s, path(u"doc.lfd"_s)});
    ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
    const QJsonArray letters = QJsonDocument::fromJson(dump.out.toUtf8()).object().value(u"letters"_s).toArray();
    // Dump lists all four letters, including the disabled one.
    ASSERT_EQ(letters.size(), 4);
    // Dump derives the type from the content kind: 0 for text, 1 for html and 2 for files only.
    EXPECT_EQ(letters[0].toObject().value(u"type"_s).toInt(), 0);
    EXPECT_EQ(letters[1].toObject().value(u"type"_s).toInt(), 1);
    EXPECT_EQ(letters[2].toObject().value(u"type"_s).toInt(), 2);
    const QJsonObject rich = letters[1].toObject().value(u"derived"_s).toObject();
    // The derived plain text of the HTML letter drops the tags and the picture. It keeps the
    // trailing space that stood before the img tag: "Hi {RECIPIENTNAME} ".
    EXPECT_EQ(rich.value(u"plainText"_s).toString(), u"Hi {RECIPIENTNAME} "_s);
    const QJsonArray attachments = rich.value(u"attachments"_s).toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0].toObject().value(u"name"_s).toString(), u"dot.png"_s);
    // The picture file gets a content id, and the derived HTML points to it as cid:<id>. terms.txt
    // is not a picture and has no cid.
    const QString cid = attachments[0].toObject().value(u"cid"_s).toString();
    EXPECT_TRUE(rich.value(u"html"_s).toString().contains(u"cid:"_s + cid));
    EXPECT_TRUE(attachments[1].toObject().value(u"cid"_s).isNull());

    // The dump, with its derived keys, is fed back to create. The new file must equal doc.lfd byte
    // for byte, so the derived keys do not change what create writes.
    ASSERT_TRUE(TestFiles::writeAll(path(u"dump.json"_s), dump.out.toUtf8()));
    const CliRun create = runCli({u"create"_s, path(u"copy.lfd"_s), u"--from-json"_s, path(u"dump.json"_s)});
    ASSERT_EQ(create.status, 0) << create.err.toStdString();
    EXPECT_EQ(TestFiles::readAll(path(u"copy.lfd"_s)), TestFiles::readAll(path(u"doc.lfd"_s)));
}

TEST_F(PreviewCommandTest, CreateRefusesMalformedContent)
{
    // Each case should be refused: text and html together; file data that is not base64; a file
    // without a name; empty content; a body key next to content.
    const QList<QByteArray> cases = {
        R"({"letters": [{"content": {"text": "a", "html": "b"}}]})",
        R"({"letters": [{"content": {"html": "b", "files": [{"name": "x.png", "data": "!!!"}]}}]})",
        R"({"letters": [{"content": {"files": [{"data": "AAAA"}]}}]})",
        R"({"letters": [{"content": {}}]})",
        R"({"letters": [{"body": "AAAA", "content": {"text": "a"}}]})",
    };
    for (const QByteArray& json : cases) {
        ASSERT_TRUE(TestFiles::writeAll(path(u"bad.json"_s), json));
        const CliRun run = runCli({u"create"_s, path(u"bad.lfd"_s), u"--from-json"_s, path(u"bad.json"_s)});
        EXPECT_EQ(run.status, 2) << json.toStdString();
        // The error names the offending letter by its index in the JSON array.
        EXPECT_TRUE(run.err.contains(u"letters[0]"_s)) << run.err.toStdString();
    }
}

} // namespace

namespace {

// The first letter of doc.lfd given the rule "invoices/{RECIPIENTNAME}.pdf"; Ann has her file,
// Bob has none.
QByteArray givePersonalFiles(const QString& folder)
{
    // The document is opened and saved through DataProvider, as the desktop program does. The CLI
    // run later reads the changed file.
    const QString doc = QDir(folder).filePath(u"doc.lfd"_s);
    DataProvider data;
    EXPECT_FALSE(data.loadData(doc).failed());
    const LetterPtr letter = data.letters().first();
    // The pattern is added to the first letter's existing body, which is the plain one. Only that
    // letter asks for a personal file.
    letter->setBody(PersonalAttachments::withPatterns(letter->body(), {u"invoices/{RECIPIENTNAME}.pdf"_s}));
    EXPECT_FALSE(data.saveData(doc).failed());
    QDir(folder).mkpath(u"invoices"_s);
    // Besides the PDF header, the bytes include 3000 non-ASCII bytes that the message cannot carry
    // raw. The bytes are returned so the attached part's size can be checked against them.
    const QByteArray pdf = QByteArray("%PDF-1.4 Ann\n") + QByteArray(3000, '\xE9');
    EXPECT_TRUE(TestFiles::writeAll(QDir(folder).filePath(u"invoices/Ann.pdf"_s), pdf));
    return pdf;
}

} // namespace

TEST_F(PreviewCommandTest, AttachesEachRecipientsOwnFileAndNamesTheMissingOnes)
{
    const QByteArray pdf = givePersonalFiles(m_dir.path());
    const QString missing = path(u"invoices/Bob.pdf"_s);

    // As a run sends it: Bob's first letter is refused for the missing file, the rest written.
    const CliRun run = runCli({u"preview"_s, path(u"doc.lfd"_s), u"--out"_s, path(u"out"_s)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList files = QDir(path(u"out"_s)).entryList(QDir::Files, QDir::Name);
    // Without the missing-attachment option, Bob's plain letter is not written: 6 − 1 = 5 files.
    ASSERT_EQ(files.size(), 5) << files.join(u' ').toStdString();
    EXPECT_FALSE(files.join(u' ').contains(u"bob@example.net-Plain"_s));
    EXPECT_TRUE(run.err.startsWith(u"warning: not written: "_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
    // files[0] is Ann's plain letter, the only one of hers with the rule.
    const QList<MessageInspector::PythonView> views =
        MessageInspector::pythonViews({TestFiles::readAll(QDir(path(u"out"_s)).filePath(files[0]))});
    ASSERT_TRUE(views.first().ok) << views.first().error.toStdString();
    QStringList attached;
    for (const QJsonValue& part : views.first().message.value(u"parts"_s).toArray())
        if (!part[u"filename"_s].toString().isEmpty())
            attached.append(u"%1 %2"_s.arg(part[u"filename"_s].toString()).arg(part[u"size"_s].toInt()));
    // Exactly one part has a file name. Its size is the PDF's full byte count, so the attachment
    // arrives whole.
    EXPECT_EQ(attached, QStringList{u"Ann.pdf %1"_s.arg(pdf.size())});

    // Chosen: Bob's letter is written without it, and the file looked for is named.
    const CliRun without =
        runCli({u"preview"_s, path(u"doc.lfd"_s), u"--out"_s, path(u"without"_s), u"--without-missing-attachments"_s});
    ASSERT_EQ(without.status, 0) << without.err.toStdString();
    files = QDir(path(u"without"_s)).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 6);
    // The error stream holds exactly this one warning line: Ann's file is found, and only Bob's is
    // missing.
    EXPECT_EQ(
        without.err,
        u"warning: written without it: Personal attachment missing for Bob <bob@example.net>: %1\n"_s.arg(missing));
    // files[3] is Bob's plain letter, the one whose personal file is missing.
    const QByteArray bobs = TestFiles::readAll(QDir(path(u"without"_s)).filePath(files[3]));
    EXPECT_TRUE(bobs.contains("Hello Bob\r\n"));
    EXPECT_FALSE(bobs.contains("Content-Disposition: attachment"));
}
