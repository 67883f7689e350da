/*
 * Runs BounceClassifier::classify over every message of a shared corpus and checks each result
 * against a table row. A row gives the expected Kind, the addresses the result must list in order
 * and, for the first recipient, its class, reason and sometimes its status. describe() renders a
 * result as text, which every failing expectation prints. The test skips when
 * TestFiles::corpusDir() is empty, and it fails if the folder holds a different number of files
 * than the table has rows.
 */
#include "import/BounceClassifier.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = BounceClassification::Kind;
using Class = BounceRecipient::Class;
using Reason = BounceRecipient::Reason;

namespace {

// One expected classification. The class and reason defaults only matter for rows that list
// addresses, and every such row sets both.
struct CorpusBounce
{
    const char* file;
    Kind kind;
    // Every address the message must name, in order; the first with this class and reason.
    QStringList addresses;
    Class bounceClass = Class::Soft;
    Reason reason = Reason::Other;
    // When empty, the status is not compared.
    QString status = {};
};

// Gives the kind name, followed by one address/class/status/reason group for each recipient, so
// that a failure shows everything the classifier found.
std::string describe(const BounceClassification& c)
{
    QString text = BounceClassification::kindName(c.kind);
    for (const BounceRecipient& r : c.recipients)
        text += u" %1/%2/%3/%4"_s.arg(r.address, BounceRecipient::className(r.bounceClass), r.status,
                                      BounceRecipient::reasonName(r.reason));
    return text.toStdString();
}

} // namespace

// Every message of the real-world bounce corpus, each with what it is and whom it names: the
// standard reports by their fields, the older formats by their prose, auto-replies and read
// receipts as what they are; no message names its own sender or the returned message's sender.
TEST(BounceClassifier, CorpusMessagesAreReadByTheirFormats)
{
    // The corpus lives outside the checkout, so its absence skips the test rather than failing it.
    const QString dir = TestFiles::corpusDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    // Rows marked Kind::Other or Kind::AutoReply, and the bounce with no readable recipient,
    // expect an empty address list.
    const CorpusBounce cases[] = {
        {"flufl-aol_01.eml", Kind::Bounce, {u"screenname@aol.com"_s}, Class::Soft, Reason::Blocked},
        {"flufl-dsn_05-delayed.eml", Kind::Delay, {u"pkocmid@atlas.cz"_s}, Class::Soft, Reason::Other, u"4.4.1"_s},
        {"flufl-dumbass_01.eml", Kind::Bounce, {}},
        {"flufl-groupwise_01.eml", Kind::Bounce, {u"thoff@mainex1.asu.edu"_s}, Class::Hard, Reason::UserUnknown},
        {"flufl-microsoft_01.eml", Kind::Bounce, {u"djbennett@ikon.com"_s}, Class::Hard, Reason::UserUnknown},
        {"flufl-newmailru_01-koi8r.eml", Kind::Bounce, {u"zzzzz@newmail.ru"_s}, Class::Soft, Reason::MailboxFull},
        {"flufl-qmail_01.eml", Kind::Bounce, {u"psadisc@wwwmail.n-h.de"_s}, Class::Hard, Reason::Other},
        {"flufl-simple_03-warning.eml", Kind::Delay, {u"jacobus@geo.co.za"_s}, Class::Soft, Reason::Other},
        {"flufl-smtp32_01.eml", Kind::Bounce, {u"oliver@pcworld.com.ph"_s}, Class::Soft, Reason::Expired},
        {"mail-multi_address_bounce1.eml",
         Kind::Bounce,
         {u"bbbbvhvbbvkjbhfbvbvjhb@gmail.com"_s, u"bscdbcjhasbcjhbdscbhbsdhcbj@gmail.com"_s,
          u"egyfefsdvsfvvhjsd@gmail.com"_s, u"kfhejkfbsjkjsbhds@gmail.com"_s,
          u"qfvhgsvhgsduiohncdhcvhsdfvsfygusd@gmail.com"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"mimekit-bounce-office365-proofpoint.eml",
         Kind::Bounce,
         {u"netec.test@netecgc.com"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"mimekit-mdn-disposition-notification.eml", Kind::Other, {}},
        {"sisimai-amazonses-01.eml", Kind::Bounce, {u"shironeko@example.co.jp"_s}, Class::Hard, Reason::UserUnknown},
        {"sisimai-amazonses-09-sns-json.eml",
         Kind::Bounce,
         {u"bounce@simulator.amazonses.com"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-arf-01.eml", Kind::Complaint, {u"redacted@example.net"_s}, Class::Hard, Reason::Other},
        {"sisimai-courier-01.eml",
         Kind::Bounce,
         {u"kijitora@example.co.jp"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-domino-01.eml", Kind::Bounce, {u"kijitora@example.jp"_s}, Class::Hard, Reason::UserUnknown},
        {"sisimai-exchange2003-01-crlf.eml",
         Kind::Bounce,
         {u"kijitora@example.jp"_s},
         Class::Hard,
         Reason::UserUnknown},
        {"sisimai-exchange2007-06-fr.eml",
         Kind::Bounce,
         {u"transports@agglo-saumur.fr"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-exim-01.eml", Kind::Bounce, {u"kijitora@example.ed.jp"_s}, Class::Hard, Reason::Blocked, u"5.7.0"_s},
        {"sisimai-exim-38-delay.eml", Kind::Delay, {u"kijitora@example.co.jp"_s}, Class::Soft, Reason::Other},
        {"sisimai-ezweb-01-iso2022jp.eml",
         Kind::Bounce,
         {u"this-message-rejected-by-the-domain-filter@ezweb.ne.jp"_s},
         Class::Soft,
         Reason::Blocked},
        {"sisimai-gmail-01.eml",
         Kind::Bounce,
         {u"userunknown@example.jp"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-is-not-bounce-01.eml", Kind::Other, {}},
        {"sisimai-is-not-bounce-02.eml", Kind::Other, {}},
        {"sisimai-mailru-01.eml",
         Kind::Bounce,
         {u"kijitora@example.jp"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-office365-05.eml",
         Kind::Bounce,
         {u"kijitora@example.jp"_s},
         Class::Hard,
         Reason::Blocked,
         u"5.1.8"_s},
        {"sisimai-opensmtpd-01.eml",
         Kind::Bounce,
         {u"apdugoaidugoaidugoaeiudggadi@gmail.com"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-outlook-07-hotmail.eml",
         Kind::Bounce,
         {u"kijitora@example.com"_s},
         Class::Soft,
         Reason::Expired,
         u"4.4.7"_s},
        // The report's Original-Recipient is the address the mail was sent to.
        {"sisimai-postfix-01-crlf.eml",
         Kind::Bounce,
         {u"kijitora@example.org"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-qmail-02.eml",
         Kind::Bounce,
         {u"userunknown@example.jp"_s, u"filtered@example.jp"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-rfc3464-01.eml",
         Kind::Bounce,
         {u"userunknown@bouncehammer.jp"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
        {"sisimai-rfc3464-57-gmail.eml",
         Kind::Bounce,
         {u"otsu-sakaba-hunter-neko-nyaaaaaaan@ezweb.ne.jp"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.0.0"_s},
        {"sisimai-rfc3834-01-vacation.eml", Kind::AutoReply, {}},
        {"sisimai-rfc3834-04-ooo-cp1252.eml", Kind::AutoReply, {}},
        {"sisimai-rfc3834-06-autoresponse.eml", Kind::AutoReply, {}},
        {"sisimai-sendmail-55-delay.eml", Kind::Delay, {u"nyaan@example.jp"_s}, Class::Soft, Reason::Other, u"4.5.0"_s},
        {"sisimai-yahoo-03.eml",
         Kind::Bounce,
         {u"kijitora@example.jp"_s},
         Class::Hard,
         Reason::UserUnknown,
         u"5.1.1"_s},
    };
    // Every file of the folder has its row, so a file added there is not silently left out.
    const QStringList files = QDir(dir + u"/bounces"_s).entryList(QDir::Files);
    // Equal counts, together with the contains check for each row, mean the table and the folder
    // name the same files, since no file appears in two rows.
    ASSERT_EQ(files.size(), qsizetype(std::size(cases)));
    for (const CorpusBounce& c : cases) {
        // Attaches the file name to every failure in this iteration.
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(files.contains(QString::fromLatin1(c.file)));
        // Classified with no protected addresses.
        const BounceClassification result =
            BounceClassifier::classify(TestFiles::readAll(dir + u"/bounces/"_s + QString::fromLatin1(c.file)));
        EXPECT_EQ(result.kind, c.kind) << describe(result);
        QStringList named;
        for (const BounceRecipient& r : result.recipients)
            named.append(r.address);
        // Both lists are joined into one string, so a mismatch prints them in full and in order.
        EXPECT_EQ(named.join(u' ').toStdString(), c.addresses.join(u' ').toStdString()) << describe(result);
        // With no address expected or none found, only the kind and the address list are compared;
        // the list check above already fails when just one side is empty.
        if (c.addresses.isEmpty() || result.recipients.isEmpty())
            continue;
        const BounceRecipient& first = result.recipients.first();
        EXPECT_EQ(first.bounceClass, c.bounceClass) << describe(result);
        EXPECT_EQ(first.reason, c.reason) << describe(result);
        // The status is compared only for rows that give one.
        if (!c.status.isEmpty())
            EXPECT_EQ(first.status, c.status) << describe(result);
    }
}
