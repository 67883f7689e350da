// letterfall-cli and the suppression list: imports that skip and report, --import-suppressed,
// the suppressed command, and dump/create keeping the list.
#include "cli/CliApplication.h"
#include "model/DocumentFile.h"
#include "tests/support/TestFiles.h"
#include "tests/unit/cli/CliRunner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Reason = SuppressionEntry::Reason;

namespace {

class SuppressionCommandsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // dir is declared before doc, so it is built first and doc's initializer can use it.
    QString doc = dir.filePath(u"doc.lfd"_s);

    void SetUp() override
    {
        DocumentContents contents;
        GroupPtr group = Group::create();
        group->setName(u"Club"_s);
        contents.groups = {group};
        const QDateTime date = QDateTime::fromString(u"2026-03-04T05:06:07Z"_s, Qt::ISODate);
        contents.suppressions.add({u"ann@example.org"_s, date, Reason::Unsubscribed});
        contents.suppressions.add({u"Bob@Example.org"_s, date, Reason::Bounced});
        ASSERT_TRUE(DocumentFile::write(doc, contents).ok());
        ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"in.txt"_s),
                                        "ann@example.org\tAnn\nbob@example.org\tBob\ncy@example.org\tCy\n"));
    }

    // Addresses in the first group, in document order.
    QStringList members() const
    {
        DocumentContents contents;
        EXPECT_TRUE(DocumentFile::read(doc, contents).ok());
        QStringList addresses;
        for (const RecipientPtr& r : contents.groups.first()->recipients())
            addresses.append(r->address());
        return addresses;
    }

    // Imports in.txt into Club; more is appended after the fixed arguments.
    CliRun import(const QStringList& more = {})
    {
        return runCli(QStringList{u"import"_s, doc, u"--group"_s, u"Club"_s, u"--file"_s, dir.filePath(u"in.txt"_s)} +
                      more);
    }
};

} // namespace

TEST_F(SuppressionCommandsTest, ImportSkipsSuppressedAddressesAndSaysSoUnlessAskedToImportThem)
{
    CliRun run = import();
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              u"Importing completed successfully\nRows read: 3\nAdded: 1\nUpdated: 0\nUnchanged: 0\nRefused: "
              u"0\nSkipped: 2 (header row: 0, on the "
              "suppression list: 2)\n2 addresses "
              "on the suppression list were skipped (they unsubscribed, were removed by request or bounced).\n"_s);
    // Only cy, who is not on the list, was added.
    EXPECT_EQ(members(), QStringList{u"cy@example.org"_s});

    run = import({u"--import-suppressed"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // With --import-suppressed, ann and bob are added and cy, already a member, counts as
    // unchanged.
    EXPECT_EQ(run.out, u"Importing completed successfully\nRows read: 3\nAdded: 2\nUpdated: 0\nUnchanged: 1\nRefused: "
                       u"0\nSkipped: 0 (header row: 0, on the "
                       "suppression list: 0)\n"_s);
    // New members follow the existing cy.
    EXPECT_EQ(members(), (QStringList{u"cy@example.org"_s, u"ann@example.org"_s, u"bob@example.org"_s}));
    EXPECT_TRUE(runCli({u"import"_s, u"--help"_s}).out.contains(u"--import-suppressed"_s));
}

// The command line's unsubscribe by a file of addresses lists them as the window's does.
TEST_F(SuppressionCommandsTest, UnsubscribeFromAFilePutsTheAddressesOnTheList)
{
    // All three addresses become members of Club first.
    ASSERT_EQ(import({u"--import-suppressed"_s}).status, 0);
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"in.txt"_s), "CY@example.org\nnobody@example.org\n"));
    CliRun run = import({u"--op"_s, u"unsubscribe"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // One row counts as updated and one as unchanged, and the closing line says a single address
    // went on the list.
    EXPECT_EQ(run.out, u"Importing completed successfully\nRows read: 2\nAdded: 0\nUpdated: 1\nUnchanged: 1\nRefused: "
                       u"0\nSkipped: 0 (header row: 0, on the "
                       "suppression list: 0)\n1 address "
                       "was put on the suppression list: no later import brings it back.\n"_s);
    run = runCli({u"suppressed"_s, doc});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Three lines: the two fixture entries plus cy, listed last in lower case with the reason
    // "unsubscribed by request".
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.last().startsWith(u"cy@example.org\t"_s));
    EXPECT_TRUE(lines.last().endsWith(u"\tunsubscribed by request"_s));
}

TEST_F(SuppressionCommandsTest, SuppressedListsAndRemovesAllOrNothing)
{
    CliRun run = runCli({u"suppressed"_s, doc});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // One line per entry: address, ISO date and reason text, separated by tabs, in the order they
    // were added.
    EXPECT_EQ(run.out, u"ann@example.org\t2026-03-04T05:06:07Z\tunsubscribed by request\n"
                       "Bob@Example.org\t2026-03-04T05:06:07Z\tbounced\n"_s);

    // One address not on the list: nothing changes.
    const QByteArray before = TestFiles::readAll(doc);
    // bob is on the list but zed is not, so neither removal happens.
    run = runCli({u"suppressed"_s, doc, u"--remove"_s, u"bob@example.org"_s, u"--remove"_s, u"zed@example.org"_s});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"“zed@example.org” is not on the suppression list"_s)) << run.err.toStdString();
    EXPECT_EQ(TestFiles::readAll(doc), before);

    // Removal matches regardless of case; the message echoes the spelling the user gave.
    run = runCli({u"suppressed"_s, doc, u"--remove"_s, u"BOB@example.org"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Removed “BOB@example.org” from the suppression list\n"_s);
    EXPECT_EQ(runCli({u"suppressed"_s, doc}).out,
              u"ann@example.org\t2026-03-04T05:06:07Z\tunsubscribed by request\n"_s);
    // From now on bob comes in with an import; ann still does not.
    EXPECT_TRUE(import().out.contains(u"1 address on the suppression list was skipped"_s));
    // bob and cy are added in file order.
    EXPECT_EQ(members(), (QStringList{u"bob@example.org"_s, u"cy@example.org"_s}));

    // A document that does not exist gives status 2.
    EXPECT_EQ(runCli({u"suppressed"_s, dir.filePath(u"missing.lfd"_s)}).status, 2);
}

TEST_F(SuppressionCommandsTest, DumpAndCreateKeepTheList)
{
    const CliRun dump = runCli({u"dump"_s, doc});
    ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
    // The dump includes the suppression list with each reason as text.
    EXPECT_TRUE(dump.out.contains(u"\"reason\": \"bounced\""_s)) << dump.out.toStdString();
    const QString json = dir.filePath(u"doc.json"_s);
    ASSERT_TRUE(TestFiles::writeAll(json, dump.out.toUtf8()));
    const QString copy = dir.filePath(u"copy.lfd"_s);
    const CliRun create = runCli({u"create"_s, copy, u"--from-json"_s, json});
    ASSERT_EQ(create.status, 0) << create.err.toStdString();
    // Dump, then create from that JSON, then dump again gives identical output, so the list
    // survives the round trip.
    EXPECT_EQ(runCli({u"dump"_s, copy}).out, dump.out);
    // info reports how many addresses are suppressed.
    EXPECT_TRUE(runCli({u"info"_s, copy})
                    .out.endsWith(u"Suppressed addresses: 2 (“letterfall-cli suppressed” lists them)\n"_s));

    // Each bad entry (unknown reason, unreadable date, missing address) is refused, and the error
    // names its index in the suppressed array.
    const struct
    {
        QByteArray suppressed;
        QString error;
    } refused[] = {
        {R"([{"address": "a@example.org", "reason": "tired"}])", u"suppressed[0]: “reason” must be"_s},
        {R"([{"address": "a@example.org", "date": "yesterday", "reason": "bounced"}])",
         u"suppressed[0]: “date” must be an ISO 8601 date"_s},
        {R"([{"reason": "bounced"}])", u"suppressed[0]: “address” is missing"_s},
    };
    for (const auto& c : refused) {
        // Wraps the entry in a minimal document with no groups.
        ASSERT_TRUE(TestFiles::writeAll(json, R"({"groups": [], "suppressed": )" + c.suppressed + "}"));
        const CliRun run = runCli({u"create"_s, dir.filePath(u"bad.lfd"_s), u"--from-json"_s, json});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
    }
}

TEST_F(SuppressionCommandsTest, AddPutsTypedAddressesOnTheListAndRefusesOthers)
{
    CliRun run = runCli({u"suppressed"_s, u"add"_s, doc, u"Cy@Example.org"_s, u"ann@example.org"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    DocumentContents contents;
    ASSERT_TRUE(DocumentFile::read(doc, contents).ok());
    ASSERT_NE(contents.suppressions.find(u"cy@example.org"_s), nullptr);
    EXPECT_EQ(contents.suppressions.find(u"cy@example.org"_s)->reason, Reason::Added);
    EXPECT_EQ(contents.suppressions.find(u"ann@example.org"_s)->reason, Reason::Added);
    EXPECT_EQ(contents.suppressions.size(), 3);
    // The import now skips cy as well.
    run = import();
    EXPECT_EQ(run.status, 0);
    // Every row in in.txt is now suppressed, so Club stays empty.
    EXPECT_TRUE(members().isEmpty());

    const QByteArray before = TestFiles::readAll(doc);
    // One invalid address makes the whole add fail, and the file stays byte for byte the same.
    run = runCli({u"suppressed"_s, u"add"_s, doc, u"dan@example.org"_s, u"not an address"_s});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"“not an address” is not an e-mail address"_s)) << run.err.toStdString();
    EXPECT_EQ(TestFiles::readAll(doc), before);
}
