// letterfall-cli info, dump and create, run in-process.
#include "cli/CliApplication.h"
#include "compose/PersonalAttachments.h"
#include "model/DocumentFile.h"
#include "send/StatusJournal.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestFiles.h"
#include "tests/unit/cli/CliRunner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh temporary directory, and path() names a file inside it. Tests never share
// files, and QTemporaryDir removes the directory when the fixture is destroyed.
class DocumentIoCommandsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

// Round trip through the command line. A document written by DocumentFile is dumped to JSON, and
// create turns that JSON into a new file. The new file must equal the first byte for byte, so dump
// has to carry everything that write puts on disk.
TEST_F(DocumentIoCommandsTest, CreateFromDumpReproducesTheFileByteForByte)
{
    const QString original = path(u"original.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(original, DocumentBuilder::sample()).ok());

    // The dump is trusted only after status 0; on failure, its stderr is printed with the
    // assertion.
    const CliRun dump = runCli({u"dump"_s, original});
    ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
    const QString json = path(u"doc.json"_s);
    // The dumped text is saved as UTF-8 because create takes its JSON through --from-json FILE.
    ASSERT_TRUE(TestFiles::writeAll(json, dump.out.toUtf8()));

    const QString copy = path(u"copy.lfd"_s);
    const CliRun create = runCli({u"create"_s, copy, u"--from-json"_s, json});
    ASSERT_EQ(create.status, 0) << create.err.toStdString();
    // Comparing raw bytes checks order and encoding as well, not only the values read back.
    EXPECT_EQ(TestFiles::readAll(copy), TestFiles::readAll(original));
}

TEST_F(DocumentIoCommandsTest, DumpShowsAbsentStringsAsNullAndBodiesAsBase64)
{
    const QString doc = path(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(doc, DocumentBuilder::sample()).ok());
    const CliRun dump = runCli({u"dump"_s, doc});
    const QJsonObject json = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    // recipients[1] of groups[0] is the sample recipient whose name and fields are absent. The
    // asserts below require absent strings to appear as JSON null, not as an empty string.
    const QJsonObject eve = json[u"groups"_s][0][u"recipients"_s][1].toObject();
    EXPECT_TRUE(eve[u"name"_s].isNull());
    EXPECT_TRUE(eve[u"fields"_s].isNull());
    // A status is printed as a single letter; this recipient is also disabled.
    EXPECT_EQ(eve[u"status"_s].toString(), u"F"_s);
    EXPECT_FALSE(eve[u"enabled"_s].toBool());
    // Letter bodies are bytes, so dump prints them base64-encoded. The expected value is computed
    // from the raw text, and a letter with no body gets null.
    EXPECT_EQ(json[u"letters"_s][0][u"body"_s].toString(), QString::fromLatin1(QByteArray("body bytes").toBase64()));
    EXPECT_TRUE(json[u"letters"_s][1][u"body"_s].isNull());
    // The field type comes out as a JSON number.
    EXPECT_EQ(json[u"fields"_s][0][u"type"_s].toInt(), 71);
}

// create accepts partial JSON. Keys it does not know ("comment", "extra") are passed over, and
// whatever is left out gets a default.
TEST_F(DocumentIoCommandsTest, CreateFillsInWhatTheJsonLeavesOut)
{
    const QString json = path(u"in.json"_s);
    // The input has one user field with uid "K", and one recipient with only an address and a
    // value for K.
    ASSERT_TRUE(TestFiles::writeAll(json, R"({"comment": "ignored",
        "groups": [{"name": "Club", "extra": 1, "recipients": [{"address": "a@b.cd", "fields": {"K": ""}}]}],
        "fields": [{"name": "City", "alias": "CITY", "uid": "K"}]})"));
    const QString doc = path(u"out.lfd"_s);
    const CliRun create = runCli({u"create"_s, doc, u"--from-json"_s, json});
    ASSERT_EQ(create.status, 0) << create.err.toStdString();

    DocumentContents back;
    ASSERT_TRUE(DocumentFile::read(doc, back).ok());
    // One field from the JSON plus the built-in definitions gives six. The built-ins take indexes
    // 0 to 4, so the user field lands at index 5.
    ASSERT_EQ(back.fields.size(), 6);
    EXPECT_EQ(back.fields.at(0)->uid(), u"group.name"_s) << "built-in definitions are added at the head";
    EXPECT_EQ(back.fields.at(5)->uid(), u"K"_s);
    const RecipientPtr r = back.groups.at(0)->recipients().at(0);
    // A recipient given without status or enabled comes back as not sent and enabled.
    EXPECT_EQ(r->status(), Recipient::StatusNotSent);
    EXPECT_TRUE(r->enabled());
    // The value given as "" is kept under the field's uid.
    EXPECT_EQ(r->fields()->value(u"K"_s), u""_s);
}

// Every bad input must end with exit status 2 and name the problem on stderr. It must also leave
// no output file behind.
TEST_F(DocumentIoCommandsTest, CreateRefusesInvalidJsonAndAddressesTheRecordEditorRefuses)
{
    // The length is passed explicitly so the NUL byte is kept. Built from the literal alone, the
    // array would stop at the NUL and be empty.
    const QByteArray nul("\0", 1);
    // Each pair holds the raw file content and a piece of the expected error text. Errors point at
    // the bad element with a JSON path such as groups[0].recipients[0], and only part of the
    // message is compared.
    const std::pair<QByteArray, QString> cases[] = {
        // A raw NUL (or any raw control character) inside a string is not JSON.
        {R"({"groups": [{"name": "Bo)" + nul + R"(b"}]})", u"raw control character (U+0000) inside a string"_s},
        {"{\"groups\": [{\"name\": \"a\tb\"}]}", u"raw control character (U+0009)"_s},
        {R"({"groups": [{"name": "G", "recipients": [{"address": "jo hn@x.org"}]}]})",
         u"groups[0].recipients[0]: “address” contains an invalid email address: “jo hn@x.org”"_s},
        {R"({"groups": [{"name": "G", "recipients": [{"address": "a@b.cc\r\nBcc: evil@x.com"}]}]})",
         u"contains an invalid email address"_s},
        {R"({"groups": [{"name": "G", "recipients": [{"address": "a@b.c"}]}]})", u"invalid email address"_s},
        {R"({"groups": [{"name": "G", "recipients": [{"name": "No address"}]}]})",
         u"groups[0].recipients[0]: “address” is missing"_s},
        {R"({"groups": [{"name": "G", "fromAddress": "me@x.org\nBcc: y@z.org"}]})",
         u"groups[0]: “fromAddress” contains an invalid email address"_s},
        {R"({"groups": [{"name": "G"}, {"name": "H"}, {"name": "G"}]})",
         u"groups[2]: “name” “G” is the name of groups[0] already: group names must be unique"_s},
        // Group names follow the record editor's rule, and letter case makes no other name.
        {R"({"groups": [{"name": "Friends/Family!"}]})",
         u"groups[0]: “name” “Friends/Family!” contains illegal characters or length is more than 42"_s},
        {R"({"groups": [{"name": "Club"}, {"name": "CLUB"}]})",
         u"groups[1]: “name” “CLUB” is the name of groups[0] already"_s},
    };
    // All cases reuse the same file names, so SCOPED_TRACE prints the input that failed.
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json.toStdString());
        // in.json is overwritten for each case. out.lfd must be absent after every case, so one
        // case that wrote it would also fail every later case.
        ASSERT_TRUE(TestFiles::writeAll(path(u"in.json"_s), json));
        const CliRun create = runCli({u"create"_s, path(u"out.lfd"_s), u"--from-json"_s, path(u"in.json"_s)});
        EXPECT_EQ(create.status, 2);
        EXPECT_TRUE(create.err.contains(message)) << create.err.toStdString();
        EXPECT_FALSE(QFile::exists(path(u"out.lfd"_s)));
    }
    // Escaped, the same characters are JSON; valid addresses in capitals and long endings pass.
    ASSERT_TRUE(TestFiles::writeAll(
        path(u"in.json"_s), R"({"groups": [{"name": "Bob", "fromName": "Bo\u0000b", "fromAddress": "Me@X.museum",
        "recipients": [{"address": "Ann@Example.photography"}]}]})"));
    const CliRun create = runCli({u"create"_s, path(u"out.lfd"_s), u"--from-json"_s, path(u"in.json"_s)});
    ASSERT_EQ(create.status, 0) << create.err.toStdString();
    DocumentContents back;
    ASSERT_TRUE(DocumentFile::read(path(u"out.lfd"_s), back).ok());
    EXPECT_EQ(back.groups.at(0)->recipients().at(0)->address(), u"Ann@Example.photography"_s);
}

// A block the reader does not know is appended to a valid file. info must warn about it but
// succeed, and a command that saves must write the block back.
TEST_F(DocumentIoCommandsTest, BlocksOfUnknownKindAreToldAndSurviveASave)
{
    const QString doc = path(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(doc, DocumentBuilder::sample()).ok());
    // The length is explicit because the bytes contain zeros; without it, construction would stop
    // at the first one.
    const QByteArray unknown("\x05\x00\x00\x00Xabcd", 9);
    // The block goes after the written sample, so the known blocks stay exactly as they were.
    ASSERT_TRUE(TestFiles::writeAll(doc, TestFiles::readAll(doc) + unknown));

    const CliRun info = runCli({u"info"_s, doc});
    // An unknown block is a warning, not an error, so the exit status is still 0.
    EXPECT_EQ(info.status, 0);
    EXPECT_TRUE(info.err.contains(u"warning: “"_s + doc + u"” holds 1 block(s) of a kind this version does not know"_s))
        << info.err.toStdString();
    // reset saves the document: the block is written back, not dropped.
    const CliRun reset = runCli({u"reset"_s, doc});
    ASSERT_EQ(reset.status, 0) << reset.err.toStdString();
    EXPECT_TRUE(reset.err.contains(u"kept and written back unchanged"_s)) << reset.err.toStdString();
    // The saved file must end with the very same bytes: the block is neither dropped nor
    // rewritten.
    EXPECT_TRUE(TestFiles::readAll(doc).endsWith(unknown));
}

TEST_F(DocumentIoCommandsTest, InfoCountsRecipientsPerGroup)
{
    const QString doc = path(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(doc, DocumentBuilder::sample()).ok());
    const CliRun info = runCli({u"info"_s, doc});
    EXPECT_EQ(info.status, 0);
    // The counts come from the sample document: two recipients, one enabled, one sent and one
    // failed.
    EXPECT_TRUE(info.out.contains(u"recipients: 2 (enabled 1, sent 1, failed 1)"_s)) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(u"\"Empty group\" (disabled)"_s));
    EXPECT_TRUE(info.out.contains(u"[plain text] \"Hello {RECIPIENTNAME}"_s));
    EXPECT_TRUE(info.out.contains(u"Fields: 7"_s));
    // A clean document produces nothing on stderr.
    EXPECT_TRUE(info.err.isEmpty());
}

// info applies a journal left beside the document to the counts it prints, without saving
// anything.
TEST_F(DocumentIoCommandsTest, InfoCountsWhatAnInterruptedRunLeftInItsJournalAndChangesNothing)
{
    const QString doc = path(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(doc, DocumentBuilder::sample()).ok());
    const QByteArray before = TestFiles::readAll(doc);
    {
        // The inner block ends the journal object's life before the command-line application reads
        // the journal.
        StatusJournal journal(doc);
        // Records status 'S' for eve. The asserts below show this turns the sample's failed
        // recipient into a sent one.
        ASSERT_TRUE(journal.append(0, 1, u"eve@example.net"_s, 'S'));
    }
    const CliRun info = runCli({u"info"_s, doc});
    EXPECT_EQ(info.status, 0);
    EXPECT_TRUE(info.out.contains(u"Interrupted run: 1 status(es) from its journal “"_s + StatusJournal::pathFor(doc)))
        << info.out.toStdString();
    // With the journal applied, the counts move from sent 1, failed 1 to sent 2, failed 0.
    EXPECT_TRUE(info.out.contains(u"recipients: 2 (enabled 1, sent 2, failed 0)"_s)) << info.out.toStdString();
    // info only reads: the document and the journal stay for the command that saves them.
    EXPECT_EQ(TestFiles::readAll(doc), before);
    // The journal must still exist, because only a saving command consumes it.
    EXPECT_TRUE(QFile::exists(StatusJournal::pathFor(doc)));

    // A journal that is not one is named, and the counts are the document's.
    ASSERT_TRUE(TestFiles::writeAll(StatusJournal::pathFor(doc), QByteArray("not a journal\n")));
    const CliRun damaged = runCli({u"info"_s, doc});
    // A damaged journal is reported on stdout and then ignored, so the counts fall back to the
    // document's own.
    EXPECT_TRUE(damaged.out.contains(u"could not be read"_s)) << damaged.out.toStdString();
    EXPECT_TRUE(damaged.out.contains(u"recipients: 2 (enabled 1, sent 1, failed 1)"_s));
}

// A table of argument lists, each with its expected exit status and a piece of stderr. Damaged
// documents give 1; missing, foreign or unparsable input and usage mistakes give 2; --help gives
// 0.
TEST_F(DocumentIoCommandsTest, ExitStatusesAndErrors)
{
    const QString doc = path(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(doc, DocumentBuilder::sample()).ok());
    const QByteArray bytes = TestFiles::readAll(doc);
    const QString damaged = path(u"damaged.lfd"_s);
    // Cutting off the last five bytes damages the document near its end. info still reports the
    // document, with a warning and status 1.
    ASSERT_TRUE(TestFiles::writeAll(damaged, bytes.left(bytes.size() - 5)));
    const QString badJson = path(u"bad.json"_s);
    // Valid JSON with a wrongly typed value, unlike notJson, which is not JSON at all.
    ASSERT_TRUE(TestFiles::writeAll(badJson, R"({"groups": [{"name": 5}]})"));
    const QString notJson = path(u"not.json"_s);
    ASSERT_TRUE(TestFiles::writeAll(notJson, "{ nope"));
    // Files that are no document at all, and a document cut short inside its first block.
    const QString schema = path(u"schema.json"_s);
    // JSON with leading whitespace. info must still recognise it as JSON and suggest running
    // create.
    ASSERT_TRUE(TestFiles::writeAll(schema, "\n  {\"groups\": []}\n"));
    const QString csv = path(u"people.csv"_s);
    ASSERT_TRUE(TestFiles::writeAll(csv, "Ann;ann@x.org\n"));
    const QString cut = path(u"cut.lfd"_s);
    // Only the first nine bytes remain, so the document ends inside its first block; this is
    // reported as damaged at byte 0.
    ASSERT_TRUE(TestFiles::writeAll(cut, bytes.left(9)));

    struct Case
    {
        QStringList arguments;
        int status;
        QString inErr; // empty: stderr must be empty
    };
    // The empty path QString() still gets a message naming “”. Commands given a CSV or JSON file
    // are refused before they do anything else.
    const QList<Case> cases = {
        {{u"info"_s, damaged}, 1, u"warning: "_s},
        {{u"dump"_s, damaged}, 1, u"damaged"_s},
        {{u"info"_s, path(u"missing.lfd"_s)}, 2, u"missing.lfd” does not exist"_s},
        {{u"info"_s, schema},
         2,
         u"schema.json” is not a Letterfall document but JSON; to make a document of it, run "
         u"“letterfall-cli create DOC.lfd --from-json "_s},
        {{u"dump"_s, csv}, 2, u"people.csv” is not a Letterfall document\n"_s},
        {{u"send"_s, csv, u"--yes"_s}, 2, u"people.csv” is not a Letterfall document\n"_s},
        {{u"info"_s, QString()}, 2, u"“” is not a Letterfall document"_s},
        {{u"info"_s, cut}, 1, u"cut.lfd” is damaged at byte 0"_s},
        {{u"info"_s}, 2, u"Usage: letterfall-cli info DOC"_s},
        {{u"frobnicate"_s}, 2, u"unknown command “frobnicate”"_s},
        {{}, 2, u"Usage: letterfall-cli COMMAND"_s},
        {{u"create"_s, path(u"x.lfd"_s), u"--from-json"_s, badJson}, 2, u"groups[0]: “name” must be a string"_s},
        {{u"create"_s, path(u"x.lfd"_s), u"--from-json"_s, notJson}, 2, u"not a document in JSON"_s},
        {{u"create"_s, path(u"x.lfd"_s)}, 2, u"Usage: letterfall-cli create"_s},
        {{u"create"_s, path(u"no/dir/x.lfd"_s), u"--from-json"_s, path(u"missing.json"_s)}, 2, u"missing.json"_s},
        {{u"export"_s, damaged, u"--group"_s, u"Friends"_s, u"--csv"_s, path(u"out.csv"_s)}, 1, u"warning: "_s},
        {{u"export"_s, doc, u"--group"_s, u"Friends"_s, u"--csv"_s, u"--tab"_s, path(u"out.csv"_s)},
         2,
         u"give exactly one of --csv, --tab and --rfc4180"_s},
        {{u"export"_s, doc, u"--csv"_s}, 2, u"OUT is missing"_s},
        {{u"encodings"_s, u"x"_s}, 2, u"unexpected argument “x”"_s},
        {{u"info"_s, u"--help"_s}, 0, QString()},
        {{u"--help"_s}, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, c.status);
        // An empty inErr means the run must print nothing at all on stderr, as for --help.
        if (c.inErr.isEmpty())
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.contains(c.inErr)) << run.err.toStdString();
    }
    // create is tried on x.lfd with both bad JSON files, and neither attempt may leave the file
    // behind.
    EXPECT_FALSE(QFile::exists(path(u"x.lfd"_s))) << "nothing is written from bad JSON";
}

TEST_F(DocumentIoCommandsTest, CreateAndDumpCarryPersonalAttachmentRules)
{
    // The expected patterns, in the order the JSON lists them.
    const QStringList rules = {u"invoices/{MEMBERNO}.pdf"_s, u"~/tickets/{MEMBERNO}-*.pdf"_s};
    ASSERT_TRUE(TestFiles::writeAll(path(u"in.json"_s), R"({"letters": [
        {"subject": "Your invoice", "content": {"text": "Dear {RECIPIENTNAME}"},
         "personalAttachments": ["invoices/{MEMBERNO}.pdf", "~/tickets/{MEMBERNO}-*.pdf"]},
        {"subject": "No rules", "content": {"text": "Hello"}}]})"));
    const QString doc = path(u"doc.lfd"_s);
    const CliRun create = runCli({u"create"_s, doc, u"--from-json"_s, path(u"in.json"_s)});
    ASSERT_EQ(create.status, 0) << create.err.toStdString();
    DocumentContents back;
    ASSERT_TRUE(DocumentFile::read(doc, back).ok());
    ASSERT_EQ(back.letters.size(), 2);
    // create stores the rules inside the letter body, so they are read back from the body.
    EXPECT_EQ(PersonalAttachments::patterns(back.letters.at(0)->body()), rules);

    const CliRun dump = runCli({u"dump"_s, doc});
    ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    EXPECT_EQ(json[u"letters"_s][0][u"personalAttachments"_s].toArray().toVariantList(), QVariant(rules).toList());
    // A letter without rules gets no personalAttachments key at all, rather than an empty array.
    EXPECT_FALSE(json[u"letters"_s][1].toObject().contains(u"personalAttachments"_s));
    ASSERT_TRUE(TestFiles::writeAll(path(u"dump.json"_s), dump.out.toUtf8()));
    const CliRun again = runCli({u"create"_s, path(u"again.lfd"_s), u"--from-json"_s, path(u"dump.json"_s)});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    // Dumping and creating again must reproduce the file byte for byte, as for documents without
    // rules.
    EXPECT_EQ(TestFiles::readAll(path(u"again.lfd"_s)), TestFiles::readAll(doc));

    // Refused inputs: rules on a letter without content to hold them, an element that is not a
    // string, a pattern holding a line break, and a value that is not an array.
    const std::pair<QByteArray, QString> refused[] = {
        {R"({"letters": [{"personalAttachments": ["a/{X}.pdf"]}]})",
         u"letters[0]: “personalAttachments” are kept in the body"_s},
        {R"({"letters": [{"content": {"text": "x"}, "personalAttachments": ["a.pdf", 7]}]})",
         u"letters[0].personalAttachments[1] must be a path pattern"_s},
        {R"({"letters": [{"content": {"text": "x"}, "personalAttachments": ["a\nb.pdf"]}]})",
         u"letters[0].personalAttachments[0] must be a path pattern"_s},
        {R"({"letters": [{"content": {"text": "x"}, "personalAttachments": "a.pdf"}]})",
         u"letters[0]: “personalAttachments” must be an array"_s},
    };
    // As above, each refusal must give status 2, the message, and no bad.lfd.
    for (const auto& [input, message] : refused) {
        SCOPED_TRACE(input.toStdString());
        ASSERT_TRUE(TestFiles::writeAll(path(u"bad.json"_s), input));
        const CliRun bad = runCli({u"create"_s, path(u"bad.lfd"_s), u"--from-json"_s, path(u"bad.json"_s)});
        EXPECT_EQ(bad.status, 2);
        EXPECT_TRUE(bad.err.contains(message)) << bad.err.toStdString();
        EXPECT_FALSE(QFile::exists(path(u"bad.lfd"_s)));
    }
}
