// letterfall-cli bounces classify: one JSON line per message of .eml and mbox files, read
// without any document; a file that cannot be read is an error, the others still printed.
#include "tests/support/TestFiles.h"
#include "tests/unit/cli/CliRunner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(BounceCommands, ClassifyPrintsOneJsonLinePerMessage)
{
    QTemporaryDir dir;
    const QString eml = dir.filePath(u"report.eml"_s);
    // One delivery-status report naming two recipients; only ann, whose action is failed, appears
    // in the output, so the delivered bob is left out.
    ASSERT_TRUE(TestFiles::writeAll(
        eml, "From: MAILER-DAEMON@mx.example.net\r\nTo: list@example.org\r\nSubject: Undelivered Mail\r\n"
             "MIME-Version: 1.0\r\nContent-Type: multipart/report; report-type=delivery-status; boundary=B\r\n\r\n"
             "--B\r\nContent-Type: text/plain\r\n\r\nSorry.\r\n--B\r\nContent-Type: message/delivery-status\r\n\r\n"
             "Reporting-MTA: dns; mx.example.net\r\n\r\nFinal-Recipient: rfc822; ann@example.org\r\n"
             "Action: failed\r\nStatus: 5.1.1\r\nDiagnostic-Code: smtp; 550 5.1.1 user unknown\r\n\r\n"
             "Final-Recipient: rfc822; bob@example.org\r\nAction: delivered\r\nStatus: 2.0.0\r\n\r\n--B--\r\n"));
    const QString mbox = dir.filePath(u"mail.mbox"_s);
    // Two messages split at their "From " lines; the first is marked auto-replied, and the body
    // line "From here on" must not start a third message, which the two mbox lines of the output
    // check.
    ASSERT_TRUE(TestFiles::writeAll(mbox, "From someone Mon Dec 14 10:00:00 2026\n"
                                          "From: Ann <ann@example.org>\nSubject: Out of office\n"
                                          "Auto-Submitted: auto-replied\n\nBack Monday.\n\n"
                                          "From someone Mon Dec 14 10:01:00 2026\n"
                                          "From: Bob <bob@example.org>\nSubject: Hello\n\nFrom here on, hello.\n"));
    CliRun run = runCli({u"bounces"_s, u"classify"_s, eml, mbox});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Status 5.1.1 comes out as a hard bounce with reason user-unknown; each mbox message gives
    // its own line naming the same file.
    const QString expected =
        u"{\"file\":\"%1\",\"kind\":\"bounce\",\"recipients\":[{\"address\":\"ann@example.org\",\"class\":\"hard\","
        "\"status\":\"5.1.1\",\"reason\":\"user-unknown\"}]}\n"
        "{\"file\":\"%2\",\"kind\":\"autoreply\",\"recipients\":[]}\n"
        "{\"file\":\"%2\",\"kind\":\"other\",\"recipients\":[]}\n"_s.arg(eml, mbox);
    EXPECT_EQ(run.out, expected);

    // The missing file ends in status 2 with its name in the error, yet the readable report after
    // it is still printed as its one line.
    run = runCli({u"bounces"_s, u"classify"_s, dir.filePath(u"missing.eml"_s), eml});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(u"missing.eml"_s)) << run.err.toStdString();
    EXPECT_EQ(run.out.count(u'\n'), 1);

    // An unknown subcommand also exits with 2.
    run = runCli({u"bounces"_s, u"sort"_s});
    EXPECT_EQ(run.status, 2);
}
