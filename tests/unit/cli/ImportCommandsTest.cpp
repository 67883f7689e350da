// letterfall-cli import, scan, export and encodings, run in-process.
#include "cli/ImportCommands.h"
#include "cli/CliApplication.h"
#include "import/ColumnMapping.h"
#include "model/DocumentFile.h"
#include "tests/support/TestFiles.h"
#include "tests/unit/cli/CliRunner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh temporary directory. read() loads a document from that directory.
class ImportCommandsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions returning void.
    // After a failed read, the contents are still returned.
    DocumentContents read(const QString& name) const
    {
        DocumentContents contents;
        EXPECT_TRUE(DocumentFile::read(path(name), contents).ok());
        return contents;
    }
};

} // namespace

// Import creates the group and counts every row, a repeat import changes nothing, and export
// writes UTF-16.
TEST_F(ImportCommandsTest, ImportsCreatesTheGroupSavesAndExports)
{
    // Four rows: a header, two good addresses, and "x;bad", whose second column is not an address.
    ASSERT_TRUE(
        TestFiles::writeAll(path(u"in.csv"_s), "Name;Email\nAnn;ann@example.com\nBob;BOB@example.org\nx;bad\n"));
    const QString doc = path(u"doc.lfd"_s);
    // --create-groups, the option's former name, still works.
    CliRun run =
        runCli({u"import"_s, doc, u"--group"_s, u"Friends"_s, u"--file"_s, path(u"in.csv"_s), u"--semicolon"_s,
                u"--columns"_s, u"email=2,name=1"_s, u"--create-groups"_s, u"--from-address"_s, u"me@example.com"_s});
    // Refused rows do not fail the run. The status stays 0, and the first output line says rows
    // were refused.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Every row is counted: the header row is said, and the row without an address refused.
    const QString counts =
        u"Rows read: 4\nAdded: %1\nUpdated: 0\nUnchanged: %2\nRefused: 1\nSkipped: 1 (header row: 1, "
        "on the suppression list: 0)\n\nRefused rows:\nRow 4: “bad” is not a valid e-mail address\n"_s;
    EXPECT_EQ(run.out, u"Importing completed, but rows were refused\n"_s + counts.arg(2).arg(0));
    DocumentContents contents = read(u"doc.lfd"_s);
    ASSERT_EQ(contents.groups.size(), 1);
    EXPECT_EQ(contents.groups.first()->fromAddress(), u"me@example.com"_s);
    ASSERT_EQ(contents.groups.first()->recipients().size(), 2);
    EXPECT_EQ(contents.groups.first()->recipients().at(1)->address(), u"bob@example.org"_s);

    // The same again changes nothing and says so.
    run = runCli({u"import"_s, doc, u"--group"_s, u"Friends"_s, u"--file"_s, path(u"in.csv"_s), u"--semicolon"_s,
                  u"--columns"_s, u"2,1"_s});
    // Both good rows now match what the group holds. They count as Unchanged (0 added, 2
    // unchanged), and the first line changes.
    EXPECT_EQ(run.out, u"Nothing was imported: rows were refused\n"_s + counts.arg(0).arg(2));

    run = runCli({u"export"_s, doc, u"--group"_s, u"Friends"_s, u"--tab"_s, path(u"out.txt"_s)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Exporting completed successfully\nThe total number of exported recipients is: 2\n"_s);
    const QByteArray bytes = TestFiles::readAll(path(u"out.txt"_s));
    // The --tab export starts with the big-endian UTF-16 byte order mark FE FF.
    EXPECT_TRUE(bytes.startsWith("\xFE\xFF"));
    QString text;
    // Decodes the rest by hand as big-endian UTF-16, two bytes per code unit, starting after the
    // mark.
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t((uchar(bytes.at(i)) << 8) | uchar(bytes.at(i + 1)))));
    // Address, then a tab, then the name, with one line per recipient in import order.
    EXPECT_EQ(text, u"ann@example.com\tAnn\nbob@example.org\tBob\n"_s);
}

// Standard CSV in and out: quoted fields with commas and line breaks keep their records.
TEST_F(ImportCommandsTest, StandardCsvImportAndExport)
{
    // Three records. The third name holds a CR LF inside quotes, so it stays one record across two
    // lines.
    ASSERT_TRUE(TestFiles::writeAll(path(u"in.csv"_s),
                                    "\"Smith, Ann\",ann@example.com\r\n"
                                    "Bob,\"bob@example.org\"\r\n\"Line\r\nbreak\",c@example.net\r\n"));
    const QString doc = path(u"doc.lfd"_s);
    // --qualifier csv reads quotes the standard CSV way, and --create-missing-groups makes the
    // group G.
    CliRun run = runCli({u"import"_s, doc, u"--group"_s, u"G"_s, u"--file"_s, path(u"in.csv"_s), u"--comma"_s,
                         u"--qualifier"_s, u"csv"_s, u"--columns"_s, u"2,1"_s, u"--create-missing-groups"_s,
                         u"--from-address"_s, u"me@example.com"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Rows read is 3, so the quoted line break did not split a record.
    EXPECT_EQ(run.out, u"Importing completed successfully\nRows read: 3\nAdded: 3\nUpdated: 0\nUnchanged: 0\nRefused: "
                       "0\nSkipped: 0 (header row: 0, on the suppression list: 0)\n"_s);

    run = runCli({u"export"_s, doc, u"--group"_s, u"G"_s, u"--rfc4180"_s, u"--bom"_s, path(u"out.csv"_s)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The RFC 4180 export begins with the UTF-8 byte order mark, quotes the name holding a comma,
    // and ends lines with CR LF. The line break inside a name comes out as a space.
    EXPECT_EQ(TestFiles::readAll(path(u"out.csv"_s)),
              QByteArray("\xEF\xBB\xBF"
                         "ann@example.com,\"Smith, Ann\"\r\nbob@example.org,Bob\r\nc@example.net,Line break\r\n"));

    run = runCli({u"export"_s, doc, u"--group"_s, u"G"_s, u"--tab"_s, u"--bom"_s, path(u"out.txt"_s)});
    // --bom is refused with --tab, with status 2.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"--bom goes with --rfc4180 only"_s)) << run.err.toStdString();
}

// none.lfd does not exist, yet --preview succeeds. It prints the headings of the default mapping,
// with the unmapped third column shown as "(Ignore field)".
TEST_F(ImportCommandsTest, PreviewPrintsRowsUnderTheirColumns)
{
    ASSERT_TRUE(TestFiles::writeAll(path(u"in.txt"_s), "a@x.com\tAnn\tmore\n"));
    const CliRun run = runCli(
        {u"import"_s, path(u"none.lfd"_s), u"--group"_s, u"G"_s, u"--file"_s, path(u"in.txt"_s), u"--preview"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Email address\tRecipient name\t(Ignore field)\na@x.com\tAnn\tmore\n"_s);
}

TEST_F(ImportCommandsTest, ScansFoldersAndRefusesMissingGroups)
{
    ASSERT_TRUE(TestFiles::writeAll(path(u"a.html"_s), "<a>x@example.com</a>"));
    const QString doc = path(u"doc.lfd"_s);
    // The document does not exist and no group creation was asked for, so the scan of the folder
    // is refused with a hint to run create.
    CliRun run = runCli({u"scan"_s, doc, u"--group"_s, u"G"_s, dir.path()});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"does not exist; “letterfall-cli create "_s)) << run.err.toStdString();
    run = runCli({u"scan"_s, doc, u"--group"_s, u"G"_s, u"--create-missing-groups"_s, u"--from-address"_s,
                  u"me@example.com"_s, path(u"a.html"_s)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Importing completed successfully\nThe total number of processed addresses is: 1\n"_s);
    // The document now exists but holds no group named Other, so status is 2.
    run = runCli({u"scan"_s, doc, u"--group"_s, u"Other"_s, path(u"a.html"_s)});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"no group named “Other”"_s)) << run.err.toStdString();
    // Export does not create folders: a missing folder gives "Cannot create" and status 2.
    run = runCli({u"export"_s, doc, u"--group"_s, u"G"_s, u"--csv"_s, path(u"no/such/dir/out.txt"_s)});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"Cannot create"_s)) << run.err.toStdString();
}

// A named pipe given to scan is skipped with a warning at once instead of waiting for a writer.
TEST_F(ImportCommandsTest, ScanSkipsAPipeWithAWarning)
{
    ASSERT_TRUE(TestFiles::writeAll(path(u"a.txt"_s), "x@example.com"));
    // Opening a FIFO for reading blocks until a writer opens it, so the scan has to skip it rather
    // than read it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"pipe"_s)).constData(), 0600), 0);
    // The pipe comes first in the list, so the scan must go on to a.txt after skipping it.
    const CliRun run = runCli({u"scan"_s, path(u"doc.lfd"_s), u"--group"_s, u"G"_s, u"--create-missing-groups"_s,
                               u"--from-address"_s, u"me@example.com"_s, path(u"pipe"_s), path(u"a.txt"_s)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The warning is the only text on stderr, and the address in a.txt is still counted.
    EXPECT_EQ(run.err, u"warning: skipped “%1”: not a regular file or a folder\n"_s.arg(path(u"pipe"_s)));
    EXPECT_EQ(run.out, u"Importing completed successfully\nThe total number of processed addresses is: 1\n"_s);
}

TEST(ImportCommands, ColumnsListForms)
{
    FieldPtr city = Field::create();
    city->setName(u"City"_s);
    city->setUid(u"C"_s);
    ColumnMapping mapping;
    // Four input columns, with the user field City among the targets.
    mapping.build(4, {city});
    // Each cell holds its own 1-based column number, so every result shows which input column was
    // read.
    const ImportRow row{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QString error;
    // Positional form: the first target takes column 4, "-" leaves the second empty, and the third
    // takes column 1.
    ASSERT_TRUE(ImportCommands::applyColumns(u"4,-,1"_s, mapping, &error)) << error.toStdString();
    EXPECT_EQ(mapping.fieldAtColumn(0, row), u"4"_s);
    EXPECT_EQ(mapping.fieldAtColumn(1, row), u""_s);
    EXPECT_EQ(mapping.fieldAtColumn(2, row), u"1"_s);
    // Named form, with a space allowed after the comma: email=3 feeds target 0 and City=2 feeds
    // target 2.
    ASSERT_TRUE(ImportCommands::applyColumns(u"City=2, email=3"_s, mapping, &error));
    EXPECT_EQ(mapping.fieldAtColumn(0, row), u"3"_s);
    EXPECT_EQ(mapping.fieldAtColumn(2, row), u"2"_s);
    // Refused: a name that no field has, column 0 (numbers start at 1), and five entries for four
    // columns.
    EXPECT_FALSE(ImportCommands::applyColumns(u"Town=2"_s, mapping, &error));
    EXPECT_FALSE(ImportCommands::applyColumns(u"email=0"_s, mapping, &error));
    EXPECT_FALSE(ImportCommands::applyColumns(u"1,2,3,4,5"_s, mapping, &error));
}

TEST(ImportCommands, EncodingsListsDisplayAndStandardNames)
{
    const CliRun run = runCli({u"encodings"_s});
    ASSERT_EQ(run.status, 0);
    // Each line is the display name and the standard name, separated by a tab, with UTF-8 listed
    // first.
    EXPECT_TRUE(run.out.startsWith(u"Unicode (UTF-8)\tUTF-8\n"_s));
    EXPECT_TRUE(run.out.contains(u"\nJapanese (Shift_JIS)\tShift_JIS\n"_s));
    EXPECT_TRUE(run.out.contains(u"\nWestern (ISO Latin 1)\tISO-8859-1\n"_s));
}

// --encoding takes display names and the standard names and aliases ICU knows, in any case.
TEST_F(ImportCommandsTest, EncodingByStandardNameOrAliasInAnyCase)
{
    // A single line holding two bytes above 0x7F. The expected names in the cases show what each
    // encoding makes of them, and UTF-8 refuses them.
    ASSERT_TRUE(TestFiles::writeAll(path(u"in.txt"_s), "ann@x.org\tZ\xFCrich \x8A\n"));
    struct Case
    {
        QString encoding;
        QString name; // empty: refused with inErr
        QString inErr;
    };
    const QList<Case> cases = {
        {u"ISO-8859-1"_s, u"Zürich"_s, {}},
        {u"latin1"_s, u"Zürich"_s, {}},
        {u"iso_8859-1"_s, u"Zürich"_s, {}},
        {u"western (iso latin 1)"_s, u"Zürich"_s, {}},
        {u"windows-1252"_s, u"Zürich Š"_s, {}},
        {u"CP1252"_s, u"Zürich Š"_s, {}},
        {u"Western (Windows Latin 1)"_s, u"Zürich Š"_s, {}},
        {u"utf-8"_s, {}, u"is not valid Unicode (UTF-8) text"_s},
        {u"klingon"_s, {}, u"unknown encoding “klingon”"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding.toStdString());
        const CliRun run = runCli({u"import"_s, path(u"doc.lfd"_s), u"--group"_s, u"G"_s, u"--file"_s,
                                   path(u"in.txt"_s), u"--encoding"_s, c.encoding, u"--preview"_s});
        // A refused encoding gives status 2 and the expected message.
        if (c.name.isEmpty()) {
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.err.contains(c.inErr)) << run.err.toStdString();
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // Only a prefix of the row is compared, so for the Latin 1 names the text after "Zürich "
        // is not checked.
        EXPECT_TRUE(run.out.contains(u"ann@x.org\t"_s + c.name)) << run.out.toStdString();
    }
}

// "group=3": each row goes to the group its third column names; groups the document lacks are
// refused unless --create-missing-groups is given.
TEST_F(ImportCommandsTest, GroupColumnRoutesRowsAndCreatesGroupsOnlyWhenAsked)
{
    // The third column names the group. Bob's "Band/Brass" holds a character that group names
    // refuse, and Cy's column is empty.
    ASSERT_TRUE(TestFiles::writeAll(path(u"in.txt"_s), "ann@x.com\tAnn\tChoir\nbob@x.com\tBob\tBand/Brass\n"
                                                       "cy@x.com\tCy\t\n"));
    const QString doc = path(u"doc.lfd"_s);
    // The shared import arguments; options are appended below as each run needs them.
    const QStringList import{u"import"_s,    doc,
                             u"--group"_s,   u"Main"_s,
                             u"--file"_s,    path(u"in.txt"_s),
                             u"--columns"_s, u"email=1,name=2,group=3"_s};
    // With group=3, preview adds a Group column and leaves the unmapped third target empty.
    CliRun run = runCli({u"import"_s, doc, u"--group"_s, u"Main"_s, u"--file"_s, path(u"in.txt"_s), u"--preview"_s,
                         u"--columns"_s, u"1,2,group=3"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Email address\tRecipient name\t(Ignore field)\tGroup\nann@x.com\tAnn\t\tChoir\n"
                       "bob@x.com\tBob\t\tBand/Brass\ncy@x.com\tCy\t\t\n"_s);

    // QStringList(import) copies the const list so that options can be appended.
    run = runCli(QStringList(import) << u"--create-missing-groups"_s << u"--from-address"_s << u"me@x.com"_s);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    DocumentContents contents = read(u"doc.lfd"_s);
    ASSERT_EQ(contents.groups.size(), 3);
    EXPECT_EQ(contents.groups.at(0)->name(), u"Main"_s);
    EXPECT_EQ(contents.groups.at(0)->recipients().size(), 1); // Cy, whose column is empty
    EXPECT_EQ(contents.groups.at(1)->name(), u"Choir"_s);
    // The slash becomes an underscore to make a legal group name.
    EXPECT_EQ(contents.groups.at(2)->name(), u"Band_Brass"_s);
    // Groups created by the import take the --from-address.
    EXPECT_EQ(contents.groups.at(2)->fromAddress(), u"me@x.com"_s);

    ASSERT_TRUE(TestFiles::writeAll(path(u"more.txt"_s), "dan@x.com\tDan\tChoir\neve@x.com\tEve\tStrings\n"));
    // Without --create-missing-groups, "Strings" is missing from the document. The whole import is
    // refused, including Dan's row for the existing Choir.
    run = runCli({u"import"_s, doc, u"--group"_s, u"Main"_s, u"--file"_s, path(u"more.txt"_s), u"--columns"_s,
                  u"email=1,name=2,group=3"_s});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"“Strings”"_s)) << run.err.toStdString();
    EXPECT_EQ(read(u"doc.lfd"_s).groups.at(1)->recipients().size(), 1); // nothing was imported
}

// A contacts export whose "Group Membership" column names the group.
TEST_F(ImportCommandsTest, CorpusGroupMembershipColumn)
{
    // The test needs the shared corpus next to the checkout and is skipped when TestFiles finds
    // none.
    const QString corpus = TestFiles::corpusDir();
    if (corpus.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    const QString doc = path(u"doc.lfd"_s);
    // The column numbers follow that file's layout: email in 29, name in 1, group in 27.
    const CliRun run =
        runCli({u"import"_s, doc, u"--group"_s, u"Main"_s, u"--file"_s, corpus + u"/csv/roundcube-gmail.csv"_s,
                u"--comma"_s, u"--qualifier"_s, u"csv"_s, u"--columns"_s, u"email=29,name=1,group=27"_s,
                u"--create-missing-groups"_s, u"--from-address"_s, u"me@x.com"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const DocumentContents contents = read(u"doc.lfd"_s);
    // The heading line ("Group Membership") makes no group.
    ASSERT_EQ(contents.groups.size(), 2);
    // The membership value comes out with underscores where group names refuse characters.
    EXPECT_EQ(contents.groups.at(1)->name(), u"_ My Contacts ___ Test"_s);
    ASSERT_EQ(contents.groups.at(1)->recipients().size(), 1);
    EXPECT_EQ(contents.groups.at(1)->recipients().first()->address(), u"home@aaa.pl"_s);
}
