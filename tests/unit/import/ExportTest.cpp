/*
 * Tests that RecipientExporter writes a group's recipients to a file in three forms: quoted CSV or
 * TAB as big-endian UTF-16 after a byte-order mark, or standard CSV as UTF-8. A shared fixture
 * builds a two-recipient group and an output path in a temporary directory. Each test exports,
 * then checks the result's outcome, counts and message, and the file's exact bytes. Some tests
 * also parse the file back through DelimitedTextParser. One test runs the same export through
 * ExportRun on a worker.
 */
#include "import/DelimitedTextParser.h"
#include "import/ExportRun.h"
#include "import/RecipientExporter.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Builds the expected bytes of a UTF-16 export: the mark FE FF, then each UTF-16 code unit high
// byte first. For example "a@" (0x0061 0x0040) gives FE FF 00 61 00 40.
QByteArray utf16be(const QString& text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

// Ann is enabled and has a name holding a comma and quotes, so CSV quoting shows in the output.
// Bob is disabled and has no name, so options that leave out disabled recipients drop his line.
struct ExportFixture
{
    GroupPtr group = Group::create();
    QList<FieldPtr> fields;
    QTemporaryDir dir;

    // With the city, the field list holds a group-type field ahead of "City". The expected outputs
    // have a single extra column, so the group-type field writes no column. Only Ann gets a City
    // value, which leaves Bob's column empty.
    ExportFixture(bool withCity = true)
    {
        RecipientPtr ann = Recipient::create();
        ann->setAddress(u"ann@x.com"_s);
        ann->setName(u"Ann, \"A\""_s);
        RecipientPtr bob = Recipient::create();
        bob->setAddress(u"bob@x.com"_s);
        bob->setEnabled(false);
        if (withCity) {
            FieldPtr city = Field::create();
            city->setName(u"City"_s);
            city->setUid(u"C1"_s);
            FieldPtr builtIn = Field::create();
            builtIn->setType(Field::TypeGroup);
            fields = {builtIn, city};
            FieldValues values;
            values.insert(u"C1"_s, u"Paris"_s);
            ann->setFields(values);
        }
        group->setRecipients({ann, bob});
    }
    // The file lives inside the fixture's temporary directory and goes away with it.
    QString path() const { return dir.filePath(u"out.txt"_s); }
};

} // namespace

TEST(RecipientExporter, WritesTheFileFormat)
{
    // As the cases and the empty-export test show, the four option flags read positionally: the
    // first selects CSV, the second TAB, the third enabled and the fourth disabled recipients.
    struct Case
    {
        const char* name;
        bool withCity;
        ExportOptions options;
        QString text;
        int count;
    };
    // CSV quotes every value, empty ones included, and doubles inner quotes, so Ann, "A" becomes
    // "Ann, ""A""". TAB writes values as they are. Lines end with a bare LF in both forms.
    const Case cases[] = {
        {"CSV both",
         true,
         {true, false, true, true},
         u"\"ann@x.com\",\"Ann, \"\"A\"\"\",\"Paris\"\n\"bob@x.com\",\"\",\"\"\n"_s,
         2},
        {"TAB enabled only", true, {false, true, true, false}, u"ann@x.com\tAnn, \"A\"\tParis\n"_s, 1},
        {"CSV without user fields",
         false,
         {true, false, true, true},
         u"\"ann@x.com\",\"Ann, \"\"A\"\"\"\n\"bob@x.com\",\"\"\n"_s,
         2},
    };
    for (const Case& c : cases) {
        ExportFixture f(c.withCity);
        const ExportResult result = RecipientExporter::exportGroup(*f.group, f.fields, c.options, f.path());
        EXPECT_EQ(result.outcome, ExportResult::Outcome::Success) << c.name;
        EXPECT_EQ(result.numberOfExportedEmails, c.count) << c.name;
        // Compares raw bytes, so the byte-order mark and byte order are checked as well as the
        // text.
        EXPECT_EQ(TestFiles::readAll(f.path()), utf16be(c.text)) << c.name;
    }
}

// Standard CSV quotes only what needs it, doubles quotes and reads back through the standard
// CSV reader as the same values.
TEST(RecipientExporter, WritesStandardCsvInUtf8)
{
    // Runs once without and once with the UTF-8 mark EF BB BF at the start of the file.
    for (const bool mark : {false, true}) {
        ExportFixture f;
        // The leading space and the line break both force quoting of Bob's name in standard CSV.
        f.group->recipients().at(1)->setName(u" Bob\nJr"_s);
        ExportOptions options;
        options.standardCsv = true;
        options.byteOrderMark = mark;
        const ExportResult result = RecipientExporter::exportGroup(*f.group, f.fields, options, f.path());
        EXPECT_EQ(result.numberOfExportedEmails, 2);
        // Only Ann's and Bob's names need quotes, records end with CRLF, and Bob's empty City is
        // nothing after the last comma. Default options include the disabled Bob, so the count is
        // 2.
        const QByteArray expected = QByteArray(mark ? "\xEF\xBB\xBF" : "") +
                                    "ann@x.com,\"Ann, \"\"A\"\"\",Paris\r\nbob@x.com,\" Bob\nJr\",\r\n";
        const QByteArray bytes = TestFiles::readAll(f.path());
        EXPECT_EQ(bytes, expected) << mark;

        DelimitedTextOptions read;
        read.tab = false;
        read.comma = true;
        read.qualifier = DelimitedTextOptions::Qualifier::Csv;
        // The expected rows show the parser returning Bob's quoted name as "Bob Jr".
        const ParsedText parsed = DelimitedTextParser::parseBytes(bytes, read);
        EXPECT_EQ(parsed.rows,
                  (ImportRowList{{u"ann@x.com"_s, u"Ann, \"A\""_s, u"Paris"_s}, {u"bob@x.com"_s, u"Bob Jr"_s, u""_s}}));
    }
}

// Neither enabled nor disabled recipients are selected, yet the file is still created and holds
// the two-byte mark.
TEST(RecipientExporter, NothingEligibleLeavesOnlyTheMark)
{
    ExportFixture f;
    const ExportResult result =
        RecipientExporter::exportGroup(*f.group, f.fields, {false, true, false, false}, f.path());
    EXPECT_EQ(result.outcome, ExportResult::Outcome::NothingToExport);
    EXPECT_EQ(result.title(), u"Nothing to export"_s);
    EXPECT_EQ(TestFiles::readAll(f.path()), QByteArray("\xFE\xFF", 2));
}

// The parent directory "missing" does not exist, so the file cannot be opened. The error text must
// name the path, and the temporary directory must stay empty afterwards.
TEST(RecipientExporter, ReportsAFileThatCannotBeCreatedAndLeavesNothing)
{
    ExportFixture f;
    const QString path = f.dir.filePath(u"missing/out.txt"_s);
    const ExportResult result = RecipientExporter::exportGroup(*f.group, f.fields, {}, path);
    EXPECT_EQ(result.outcome, ExportResult::Outcome::Failed);
    EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

// After wait() returns, processEvents() delivers the finished signal if it was queued from the
// worker thread, so the flag is checked only once it could have been set.
TEST(ExportRun, RunsOnAWorkerAndReportsTheResult)
{
    ExportFixture f;
    ExportRun run;
    bool finished = false;
    QObject::connect(&run, &ExportRun::finished, [&] { finished = true; });
    ASSERT_TRUE(run.start(f.group, f.fields, {true, false, true, true}, f.path()));
    run.wait();
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished);
    EXPECT_EQ(run.result().outcome, ExportResult::Outcome::Success);
    EXPECT_EQ(run.result().message(), u"The total number of exported recipients is: 2"_s);
}

// Values that hold the format's own characters read back whole: CSV doubles the quotes, TAB turns
// a tab or line break into a space and counts the values it changed. A header row names the
// columns in every format.
TEST(RecipientExporter, WritesValuesOtherProgramsReadBack)
{
    ExportFixture f;
    // Bob's name holds a tab and a line feed, and his City holds CR LF, so the CSV and TAB outputs
    // below differ.
    f.group->recipients().at(0)->setName(u"Jürgen \"Jo\" Schmidt"_s);
    f.group->recipients().at(1)->setName(u"Doris\tDe\nVries"_s);
    FieldValues values;
    values.insert(u"C1"_s, u"Köln\r\nSüd"_s);
    f.group->recipients().at(1)->setFields(values);

    // The header row uses "Email address", "Recipient name" and the field's own name. Quoted CSV
    // keeps tabs and line breaks inside quotes unchanged, so changedValues stays 0.
    ExportOptions csv{true, false, true, true};
    csv.headerRow = true;
    ExportResult result = RecipientExporter::exportGroup(*f.group, f.fields, csv, f.path());
    EXPECT_EQ(result.numberOfExportedEmails, 2);
    EXPECT_EQ(result.changedValues, 0);
    EXPECT_EQ(TestFiles::readAll(f.path()), utf16be(u"\"Email address\",\"Recipient name\",\"City\"\n"
                                                    "\"ann@x.com\",\"Jürgen \"\"Jo\"\" Schmidt\",\"Paris\"\n"
                                                    "\"bob@x.com\",\"Doris\tDe\nVries\",\"Köln\r\nSüd\"\n"_s));
    DelimitedTextOptions read;
    read.tab = false;
    read.comma = true;
    read.qualifier = DelimitedTextOptions::Qualifier::Csv;
    read.detectEncoding = true; // UTF-16 by its byte-order mark
    const ParsedText parsed = DelimitedTextParser::parseBytes(TestFiles::readAll(f.path()), read);
    // Three rows, the header and two recipients, show that the line breaks inside quotes did not
    // split records.
    ASSERT_EQ(parsed.rows.size(), 3);
    EXPECT_EQ(parsed.rows.at(1).value(1), u"Jürgen \"Jo\" Schmidt"_s);
    EXPECT_EQ(parsed.rows.at(2).value(0), u"bob@x.com"_s);

    // TAB turns each tab, CR or LF into one space, so "Köln\r\nSüd" becomes "Köln  Süd" with two
    // spaces. changedValues counts values, not characters: Bob's name and Bob's City make 2.
    ExportOptions tab{false, true, true, true};
    tab.headerRow = true;
    result = RecipientExporter::exportGroup(*f.group, f.fields, tab, f.path());
    EXPECT_EQ(result.changedValues, 2);
    EXPECT_EQ(TestFiles::readAll(f.path()), utf16be(u"Email address\tRecipient name\tCity\n"
                                                    "ann@x.com\tJürgen \"Jo\" Schmidt\tParis\n"
                                                    "bob@x.com\tDoris De Vries\tKöln  Süd\n"_s));
    // The second line of the message appears here with 2 changes. The ExportRun test, with 0
    // changes, expects a single line.
    EXPECT_EQ(result.message(), u"The total number of exported recipients is: 2\n"
                                "Values whose tabs or line breaks were written as spaces: 2"_s);

    // The standard CSV header is written unquoted and ends with CRLF like the records.
    ExportOptions standard;
    standard.standardCsv = true;
    standard.headerRow = true;
    result = RecipientExporter::exportGroup(*f.group, f.fields, standard, f.path());
    EXPECT_TRUE(TestFiles::readAll(f.path()).startsWith("Email address,Recipient name,City\r\nann@x.com,"));
}
