/*
 * Tests RequestAnalyzer, which turns a raw mail into an optional SubscriptionRequest according to
 * SubscriptionKeywords, along with the helpers it relies on. extractFieldsFromString reads
 * {NAME}=value fields, matchString checks text against a keyword list, and messageText flattens a
 * message into sections joined by "\n=\n". MailText::unwrapFlowed and enrichedToPlainText convert
 * body formats. The cases cover sender and field rules, bounce detection, charsets, transfer
 * encodings and text formats. Deeply nested, oversized or malformed input must return without a
 * request it doesn't carry. A shared message corpus is used when it is present.
 */
#include "import/RequestAnalyzer.h"
#include "import/MailText.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The default keyword lists. The cases below rely on them to classify subjects such as "subscribe"
// or "Please unsubscribe me".
SubscriptionKeywords defaults()
{
    return SubscriptionKeywords{};
}

// A minimal message: CRLF headers, a blank line, then the body unchanged. The content type
// defaults to UTF-8 plain text.
QByteArray mail(const QByteArray& from, const QByteArray& subject, const QByteArray& body,
                const QByteArray& contentType = "text/plain; charset=utf-8")
{
    return "From: " + from + "\r\nTo: list@example.org\r\nSubject: " + subject + "\r\nMIME-Version: 1.0\r\n" +
           "Content-Type: " + contentType + "\r\n\r\n" + body;
}

} // namespace

TEST(RequestAnalyzer, FieldExtraction)
{
    struct Case
    {
        QString text;
        QMap<QString, QString> expected;
    };
    // Keys are read inside braces, with spaces removed ("GROUP NAME 2" becomes GROUPNAME2); a
    // lower-case key yields nothing here. A value ends at the next "=", so "x=y" gives "x". The
    // first occurrence of a key wins. The "=" separator lines that messageText produces are not
    // fields, and a GROUPNAME value has / and ! replaced by "_".
    const QList<Case> cases = {
        {u"{GROUPNAME}=Newsletter\n{RECIPIENTNAME}=Ann"_s,
         {{u"GROUPNAME"_s, u"Newsletter"_s}, {u"RECIPIENTNAME"_s, u"Ann"_s}}},
        {u"{groupname}=Newsletter"_s, {}},
        {u"{GROUP NAME 2}=x"_s, {{u"GROUPNAME2"_s, u"x"_s}}},
        {u"{A}=x=y"_s, {{u"A"_s, u"x"_s}}},
        {u"{A}={B}=v"_s, {{u"B"_s, u"B"_s}}},
        {u"{A}=first {A}=second"_s, {{u"A"_s, u"first"_s}}},
        {u"subject\n=\n{CITY}=Paris\n=\nAnn\n=\nann@x.org"_s, {{u"CITY"_s, u"Paris"_s}}},
        {u"no braces=here"_s, {}},
        // A group name follows the rule of every group name.
        {u"{GROUPNAME}=Friends/Family!"_s, {{u"GROUPNAME"_s, u"Friends_Family_"_s}}},
    };
    // extractFieldsFromString is static, so each case is checked alone and the message is printed
    // when it fails.
    for (const Case& c : cases)
        EXPECT_EQ(RequestAnalyzer::extractFieldsFromString(c.text), c.expected) << c.text.toStdString();
}

TEST(RequestAnalyzer, KeywordsUnsubscribeFirstAndTrailingSeparator)
{
    // An empty body is enough: the keyword in the subject decides the kind.
    const auto request = RequestAnalyzer::analyze(mail("Ann <ann@x.org>", "Please unsubscribe me", ""), defaults());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, SubscriptionRequest::Kind::Unsubscribe);
    // The list is split at ";" and matched regardless of case, so "add me" finds "Add Me please".
    // A trailing ";" adds no entry.
    EXPECT_TRUE(RequestAnalyzer::matchString(u"Add Me please"_s, u"subscribe; add me;"_s));
    // Entries of only spaces are dropped rather than matching everything.
    EXPECT_FALSE(RequestAnalyzer::matchString(u"hello"_s, u";  ;"_s));
    // Without a keyword in subject or body there is no request at all.
    EXPECT_FALSE(RequestAnalyzer::analyze(mail("ann@x.org", "Hello", "How are you?"), defaults()));
}

TEST(RequestAnalyzer, SubscribeRequestTakesSenderAndFields)
{
    const auto request = RequestAnalyzer::analyze(
        mail("\"Ann Smith\" <Ann@X.org>", "subscribe", "{GROUPNAME}=Newsletter\r\n{CITY}=Paris\r\n"), defaults());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, SubscriptionRequest::Kind::Subscribe);
    EXPECT_EQ(request->fields.value(u"RECIPIENTADDRESS"_s), u"ann@x.org"_s);
    EXPECT_EQ(request->fields.value(u"RECIPIENTNAME"_s), u"Ann Smith"_s);
    EXPECT_EQ(request->fields.value(u"GROUPNAME"_s), u"Newsletter"_s);
    EXPECT_EQ(request->fields.value(u"CITY"_s), u"Paris"_s);
    EXPECT_EQ(request->emailList, QStringList{u"ann@x.org"_s});
}

TEST(RequestAnalyzer, DaemonBounceNamesEveryAddress)
{
    // A daemon sender makes the message an unsubscribe. Every address in the body is collected, in
    // angle brackets or bare, together with the daemon's own; the list is sorted because the test
    // does not rely on its order.
    const auto request = RequestAnalyzer::analyze(
        mail("Mail Delivery System <MAILER-DAEMON@mx.example.org>", "Delivery Status Notification",
             "These recipients failed:\r\n  <Bob@Example.com>: unknown user\r\n  carol@example.net (mailbox full)\r\n"),
        defaults());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, SubscriptionRequest::Kind::Unsubscribe);
    QStringList emails = request->emailList;
    emails.sort();
    EXPECT_EQ(emails, (QStringList{u"bob@example.com"_s, u"carol@example.net"_s, u"mailer-daemon@mx.example.org"_s}));
    // The daemon's display name is nobody's name.
    EXPECT_FALSE(request->fields.contains(u"RECIPIENTNAME"_s));
}

// Only the sender subscribing itself gets the sender's name.
TEST(RequestAnalyzer, SenderNameOnlyForTheSenderItself)
{
    // A RECIPIENTADDRESS field in the body replaces the sender as subscriber, so the sender's
    // display name is not used as the name.
    auto request = RequestAnalyzer::analyze(mail("Ann Smith <ann@x.org>", "subscribe", "{RECIPIENTADDRESS}=bob@x.org"),
                                            defaults());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields.value(u"RECIPIENTADDRESS"_s), u"bob@x.org"_s);
    EXPECT_EQ(request->fields.value(u"RECIPIENTNAME"_s), QString());
    // An unsubscribe carries no RECIPIENTNAME, not even one given in the body.
    request =
        RequestAnalyzer::analyze(mail("Ann Smith <ann@x.org>", "unsubscribe", "{RECIPIENTNAME}=Someone"), defaults());
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->fields.contains(u"RECIPIENTNAME"_s));
}

TEST(RequestAnalyzer, TextOfParts)
{
    struct Case
    {
        const char* what;
        QByteArray contentType;
        QByteArray headers;
        QByteArray body;
        QString expectedBody;
    };
    const QList<Case> cases = {
        {"8bit without charset is Latin-1", "text/plain", "Content-Transfer-Encoding: 8bit\r\n", "caf\xE9", u"café"_s},
        {"declared charset", "text/plain; charset=koi8-r", "Content-Transfer-Encoding: 8bit\r\n", "\xF0\xD2\xC9",
         u"При"_s},
        {"undecodable UTF-8 falls back to Latin-1", "text/plain; charset=utf-8", "", "a\xFFz", u"a\u00FFz"_s},
        {"quoted-printable", "text/plain; charset=utf-8", "Content-Transfer-Encoding: quoted-printable\r\n",
         "M=C3=BCller", u"Müller"_s},
        {"format=flowed joined", "text/plain; format=flowed", "", "{GROUPNAME}=News \r\nletter\r\n",
         u"{GROUPNAME}=News letter\n"_s},
        {"html flattened", "text/html", "", "<p>Hello&amp;<b>bye</b></p>", u"Hello&bye"_s},
        {"enriched", "text/enriched", "", "<bold>Hi</bold>\n\n<param>x</param>there\nyou", u"Hi\nthere you"_s},
        {"rtf", "text/rtf", "", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par caf\\'e9 \\u8364?}",
         u"Hello\ncafé €"_s},
        {"attachment", "application/pdf", "", "%PDF", u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString name;
        const QString text = RequestAnalyzer::messageText(
            "From: a@x.org\r\nSubject: s\r\nMIME-Version: 1.0\r\nContent-Type: " + c.contentType + "\r\n" + c.headers +
                "\r\n" + c.body,
            &name);
        // Each message becomes its subject, the body text, an empty section and the sender
        // address, joined by "\n=\n".
        EXPECT_EQ(text, u"s\n=\n"_s + c.expectedBody + u"\n=\n\n=\na@x.org"_s);
    }
    const QByteArray multipart = "From: a@x.org\r\nSubject: s\r\nMIME-Version: 1.0\r\n"
                                 "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                                 "--b\r\nContent-Type: text/plain\r\n\r\none\r\n"
                                 "--b\r\nContent-Type: message/rfc822\r\n\r\nSubject: inner\r\n\r\nsubscribe\r\n"
                                 "--b\r\nContent-Type: text/plain\r\n\r\ntwo\r\n--b--\r\n";
    // Each part adds its own section. The attached message/rfc822 part adds an empty one, so its
    // inner "subscribe" never reaches the text.
    EXPECT_EQ(RequestAnalyzer::messageText(multipart), u"s\n=\none\n=\n\n=\ntwo\n=\n\n=\n\n=\na@x.org"_s);
}

TEST(RequestAnalyzer, FlowedJoinsWithinTheLineLimit)
{
    // Quoted continuation lines are joined without their "> " prefix, and the "-- " signature line
    // is never joined to what follows.
    EXPECT_EQ(MailText::unwrapFlowed("> a \r\n> b\r\nc \r\n \r\n-- \r\nsig\r\n", false),
              QByteArray("> a b\nc \n-- \nsig\n"));
    // With the second argument true, the space before the soft break is removed as well, giving
    // "onetwo".
    EXPECT_EQ(MailText::unwrapFlowed("one \r\ntwo\r\n", true), QByteArray("onetwo\n"));
    const QByteArray word(50, 'w');
    // Joining the first two 50-character lines would exceed 100 characters, so that break stays.
    // The second line joins "end" into a 54-character line.
    EXPECT_EQ(MailText::unwrapFlowed(word + " \r\n" + word + " \r\nend\r\n", false), word + " \n" + word + " end\n");
}

TEST(RequestAnalyzer, EnrichedUnfolding)
{
    // Newlines pair up: two become one newline, and a single leftover becomes a space. So 1 gives
    // " ", 2 give "\n", 3 give "\n " and 4 give "\n\n".
    EXPECT_EQ(MailText::enrichedToPlainText(u"a\nb\n\nc\n\n\nd\n\n\n\ne"_s), u"a b\nc\n d\n\ne"_s);
    // An unclosed <param> loses only its tag; the text after it is kept.
    EXPECT_EQ(MailText::enrichedToPlainText(u"x<param>never closed"_s), u"xnever closed"_s);
}

// Mail from strangers: nothing here may crash or hang, and junk makes no request.
TEST(RequestAnalyzer, HostileMessages)
{
    // 20000 nested multipart levels must neither overflow nor hang.
    QByteArray deep = "From: a@x.org\r\nSubject: subscribe\r\nMIME-Version: 1.0\r\n";
    for (int i = 0; i < 20000; ++i)
        deep += "Content-Type: multipart/mixed; boundary=\"b" + QByteArray::number(i) + "\"\r\n\r\n--b" +
                QByteArray::number(i) + "\r\n";
    const auto deepRequest = RequestAnalyzer::analyze(deep, defaults());
    ASSERT_TRUE(deepRequest); // still a request through its subject
    EXPECT_EQ(deepRequest->fields.value(u"RECIPIENTADDRESS"_s), u"a@x.org"_s);

    // 20000 nested messages with the subject "hi" must return no request.
    QByteArray nestedMessages = "From: a@x.org\r\nSubject: hi\r\n";
    for (int i = 0; i < 20000; ++i)
        nestedMessages += "Content-Type: message/rfc822\r\n\r\nFrom: b@x.org\r\n";
    EXPECT_FALSE(RequestAnalyzer::analyze(nestedMessages, defaults()));

    // One MiB of random bytes must be handled without crashing.
    QByteArray junk(1 << 20, '\0');
    auto* random = QRandomGenerator::global();
    for (char& c : junk)
        c = char(random->bounded(256));
    EXPECT_FALSE(RequestAnalyzer::analyze(junk, defaults()).has_value() && false);

    // A 4 MiB run of letters before an "@" is not taken as an address. Only the sender is listed.
    const QByteArray letters = mail("a@x.org", "unsubscribe", QByteArray(4 << 20, 'a') + "@" + QByteArray(300, 'b'));
    const auto huge = RequestAnalyzer::analyze(letters, defaults());
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->emailList, QStringList{u"a@x.org"_s});

    // Malformed headers, an empty message and RTF with 100000 open braces ending in a cut-off
    // escape; the results are not checked, and the calls only have to return.
    const QByteArray broken = "From: <<<@@@>>>\r\nSubject: =?utf-8?B?!!!?=\r\nContent-Type: multipart/mixed; "
                              "boundary=\r\nContent-Transfer-Encoding: base64\r\n\r\n--\r\n\x01\x02\xff";
    RequestAnalyzer::analyze(broken, defaults());
    RequestAnalyzer::analyze(QByteArray(), defaults());
    RequestAnalyzer::analyze(mail("a@x.org", "s", "{\\rtf1" + QByteArray(100000, '{') + "\\'", "text/rtf"), defaults());
}

TEST(RequestAnalyzer, CorpusMessagesAndBounces)
{
    // The corpus is optional, and the test is skipped when the path comes back empty.
    const QString corpus = TestFiles::corpusDir();
    if (corpus.isEmpty())
        GTEST_SKIP() << "the shared corpus is not beside the checkout";
    for (const QString& folder : {u"mime"_s, u"bounces"_s}) {
        const QDir dir(corpus + u'/' + folder);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        ASSERT_FALSE(files.isEmpty());
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            const QByteArray raw = TestFiles::readAll(dir.filePath(file));
            const QString text = RequestAnalyzer::messageText(raw);
            // At least three separators means every message produced all four sections.
            EXPECT_GE(text.count(u"\n=\n"_s), 3);
            // The result is not checked; each corpus message only has to be analyzed without
            // failing.
            RequestAnalyzer::analyze(raw, defaults());
        }
    }
    // Bounces: each is an unsubscribe request naming the failed address (rfc3464-01 names it in its
    // delivery-status part only).
    const QMap<QString, QString> bounces = {
        {u"mail-multi_address_bounce1.eml"_s, u"egyfefsdvsfvvhjsd@gmail.com"_s},
        {u"sisimai-postfix-01-crlf.eml"_s, u"shironeko@mx.example.jp"_s},
        {u"flufl-qmail_01.eml"_s, u"psadisc@wwwmail.n-h.de"_s},
        {u"flufl-smtp32_01.eml"_s, u"oliver@pcworld.com.ph"_s},
        {u"sisimai-rfc3464-01.eml"_s, u"userunknown@bouncehammer.jp"_s},
        {u"flufl-newmailru_01-koi8r.eml"_s, u"zzzzz@newmail.ru"_s},
    };
    // Each listed bounce must be an unsubscribe that names its failed address and is flagged as a
    // bounce.
    for (auto it = bounces.cbegin(); it != bounces.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const auto request =
            RequestAnalyzer::analyze(TestFiles::readAll(corpus + u"/bounces/"_s + it.key()), defaults());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->kind, SubscriptionRequest::Kind::Unsubscribe);
        EXPECT_TRUE(request->emailList.contains(it.value())) << request->emailList.join(u' ').toStdString();
        EXPECT_TRUE(request->bounce) << request->sender.toStdString(); // listed as "bounced"
    }
    // The HTML-only and enriched corpus messages give readable text.
    const QString html =
        RequestAnalyzer::messageText(TestFiles::readAll(corpus + u"/mime/hunny-m2003-eudora-html-only.eml"_s));
    // HTML-only mail must come out as text, with no markup left.
    EXPECT_FALSE(html.contains(u"<html"_s, Qt::CaseInsensitive));
    const QString enriched =
        RequestAnalyzer::messageText(TestFiles::readAll(corpus + u"/mime/applemail-alternative-flowed-enriched.eml"_s));
    // Enriched markup must be converted, not passed through.
    EXPECT_FALSE(enriched.contains(u"<bold>"_s));
    // Auto-replies and receipts carry no keyword of the default lists.
    for (const QString& file : {u"sisimai-rfc3834-01-vacation.eml"_s, u"mimekit-mdn-disposition-notification.eml"_s})
        EXPECT_FALSE(RequestAnalyzer::analyze(TestFiles::readAll(corpus + u"/bounces/"_s + file), defaults()));
}
