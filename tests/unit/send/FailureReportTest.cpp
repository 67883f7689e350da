/*
 * Checks that FailureReport counts a 451 refusal, but not a 550 refusal or a connection lost
 * without a reply, as likely to succeed on Continue. It also checks that the CSV has a header and
 * one CRLF-ended row per failure, in input order.
 */
#include "send/FailureReport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FailureReportTest, TemporaryRefusalsAreLikelyOnContinueAndTheCsvQuotesWhatItMust)
{
    SendingRunResult::Failure busy{u"Members"_s,
                                   u"Berg, Ann"_s,
                                   u"ann@example.org"_s,
                                   {{451, {u"4.3.0 Try again later"_s}}, u"The server refused the recipient"_s}};
    SendingRunResult::Failure unknown{u"Members"_s,
                                      u"Bob \"B\""_s,
                                      u"bob@example.org"_s,
                                      {{550, {u"5.1.1 User unknown"_s}}, u"The server refused the recipient"_s}};
    // No name and no reply code, so those fields come out empty.
    SendingRunResult::Failure dropped{u"Members"_s, {}, u"cy@example.org"_s, {{}, u"The connection was lost"_s}};
    EXPECT_TRUE(FailureReport::likelyOnContinue(busy.outcome));
    EXPECT_FALSE(FailureReport::likelyOnContinue(unknown.outcome));
    EXPECT_FALSE(FailureReport::likelyOnContinue(dropped.outcome));

    const QByteArray csv = FailureReport::csv({busy, unknown, dropped});
    // A name with a comma is wrapped in quotes, and quotes inside a name are doubled. Empty fields
    // stay unquoted, so the dropped row shows ",,,".
    EXPECT_EQ(csv, "Group,Name,Address,Reply code,Server reply,Reason,Likely to succeed on Continue\r\n"
                   "Members,\"Berg, Ann\",ann@example.org,451,4.3.0 Try again later,The server refused the "
                   "recipient,yes\r\n"
                   "Members,\"Bob \"\"B\"\"\",bob@example.org,550,5.1.1 User unknown,The server refused the "
                   "recipient,no\r\n"
                   "Members,,cy@example.org,,,The connection was lost,no\r\n");
}
