// The exact bytes of flowed text and of whole messages. Parsers accept many spellings of the
// same message; these tables pin the one this program writes, so that a faster writer cannot
// change a byte unnoticed.
#include "compose/GMimeSupport.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/MimeMessageAssembler.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/TextPartEncoding.h"
#include "model/BuiltInFields.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Wrapping breaks at a space and keeps that space at the end of the broken line. The space may
// stand past the width: 72 x's, a space and "y" give a 73-character first line. A word longer than
// the width stays whole. Lines beginning with a space, ">" or "From " get one extra leading space,
// continuation lines included, but "From" alone and "from" do not. Line ends become LF, and hard
// lines lose their trailing spaces.
TEST(MessageBytesTest, FlowedWrapping)
{
    struct Case
    {
        const char* name;
        QString text;
        int width;
        QByteArray wrapped;
    };
    const QString x = u"x"_s;
    // The phrase repeated fills 70 characters, so a following word cannot fit within 72 and starts
    // a continuation line, which shows whether stuffing is applied there.
    const QString words = u"word "_s.repeated(14); // 70 characters, the last a space
    const Case cases[] = {
        {"exactly 72", x.repeated(35) + u' ' + u"y"_s.repeated(36), 72,
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\n"},
        {"73, the space 72nd", x.repeated(71) + u" y"_s, 72, x.repeated(71).toLatin1() + " \ny\n"},
        {"73, the space 73rd", x.repeated(72) + u" y"_s, 72, x.repeated(72).toLatin1() + " \ny\n"},
        {"no space before the width", x.repeated(80) + u" tail words"_s, 72,
         x.repeated(80).toLatin1() + " \ntail words\n"},
        {"one long word", x.repeated(90), 72, x.repeated(90).toLatin1() + '\n'},
        {"leading space, quote, From", u" indented\n>quoted\nFrom here\nFrom\nfrom x\n"_s, 72,
         "  indented\n >quoted\n From here\nFrom\nfrom x\n"},
        {"continuations that need stuffing",
         words + u"From the start\n"_s + words + u">quoted\n"_s + x.repeated(71) + u"  two spaces"_s, 72,
         words.toLatin1() + "\n From the start\n" + words.toLatin1() + "\n >quoted\n" + x.repeated(71).toLatin1() +
             " \n  two spaces\n"},
        {"leading space and no room", u' ' + x.repeated(80) + u" y"_s, 72, "  " + x.repeated(80).toLatin1() + " \ny\n"},
        {"CR LF, lone CR, CR CR LF, LF CR", u"a\r\nb\rc\r\r\nd\n\re"_s, 72, "a\nb\nc\n\nd\n\ne\n"},
        {"trailing spaces", u"hard   \nlast  "_s, 72, "hard\nlast\n"},
        {"trailing spaces of a long line", words + u"abcdef   \nx"_s, 72, words.toLatin1() + "\nabcdef\nx\n"},
        {"only spaces", u"   \n   "_s, 72, "\n"},
        {"empty last line", u"a\n"_s, 72, "a\n"},
        {"two empty last lines", u"a\n\n"_s, 72, "a\n\n"},
        {"empty", u""_s, 72, ""},
        {"only a line end", u"\n"_s, 72, "\n"},
        {"tab and spaces", u"a\tb  c   d"_s, 4, "a\tb \n  c  \n  d\n"},
        {"narrow", u"one two three four five"_s, 7, "one \ntwo \nthree \nfour \nfive\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextPartEncoding::wrapFlowed(c.text, c.width), c.wrapped);
        // Appended with CR LF: the same lines after what out already holds.
        QByteArray out = "head:";
        // true selects CR LF line ends. The expected bytes are the LF table with every "\n"
        // replaced, appended after the existing "head:".
        TextPartEncoding::appendFlowed(out, c.text, true, c.width);
        EXPECT_EQ(out, "head:" + QByteArray(c.wrapped).replace("\n", "\r\n"));
    }
}

// Generated boundaries begin with "=-" followed by 20 to 24 letters, digits, "+" or "/". Replacing
// each one with BOUNDARY makes bytes from different runs comparable.
QByteArray withoutBoundaries(const QByteArray& bytes)
{
    static const QRegularExpression boundary(u"=-[A-Za-z0-9+/]{20,24}"_s);
    return QString::fromLatin1(bytes).replace(boundary, u"BOUNDARY"_s).toLatin1();
}

// messageContent builds a GMime tree, and appendMessageContent writes directly after existing
// bytes. Both must give the same bytes.
TEST(MessageBytesTest, TextContent)
{
    struct Case
    {
        const char* name;
        QString text;
        QString html;
        QByteArray bytes;
    };
    const QString text = u"Hello,\nsecond line  \n>q"_s;
    // Text alone makes a single flowed text/plain part. Adding HTML makes multipart/alternative
    // with the plain part first. Null text gives a bare quoted-printable text/plain header with no
    // body, while empty text keeps the flowed header.
    const Case cases[] = {
        {"plain", text, QString(),
         "Content-Type: text/plain; charset=us-ascii; format=flowed\r\n\r\nHello,\r\nsecond line\r\n >q\r\n"},
        {"plain and HTML", text, u"<b>x {  }</b>\r\nsecond"_s,
         "Content-Type: multipart/alternative; boundary=\"BOUNDARY\"\r\n\r\n"
         "--BOUNDARY\r\nContent-Type: text/plain; charset=us-ascii; format=flowed\r\n\r\nHello,\r\nsecond line\r\n "
         ">q\r\n\r\n"
         "--BOUNDARY\r\nContent-Type: text/html; charset=us-ascii; format=flowed\r\n\r\n<b>x {  }</b>\r\nsecond\r\n\r\n"
         "--BOUNDARY--\r\n"},
        {"no text", QString(), QString(),
         "Content-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"},
        {"empty text", u""_s, QString(), "Content-Type: text/plain; charset=us-ascii; format=flowed\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GObjectRef<GMimeObject> tree = MimeMessageAssembler::messageContent(c.text, c.html, {}, 0, 0);
        EXPECT_EQ(withoutBoundaries(GMimeSupport::serializeMessageTree(tree.get())), c.bytes);
        QByteArray out = "head:";
        MimeMessageAssembler::appendMessageContent(out, c.text, c.html, {}, 0, 0);
        EXPECT_EQ(withoutBoundaries(out), "head:" + c.bytes);
    }
}

// A full message is built with a fixed date and an unsubscribe address, so every header line can
// be compared byte for byte.
TEST(MessageBytesTest, PlainLetter)
{
    installLetterBodies();
    QList<FieldPtr> fields;
    for (const auto& definition : BuiltInFields::all)
        fields.append(BuiltInFields::makeField(definition));
    const GroupPtr group = Group::create();
    group->setFromName(u"Sender \"The\" Name"_s);
    group->setFromAddress(u"sender@example.org"_s);
    const RecipientPtr recipient = Recipient::create();
    recipient->setName(u"Ann Smith"_s);
    recipient->setAddress(u"ann@example.net"_s);
    OutgoingMessageOptions options;
    options.date = QDateTime(QDate(2026, 3, 1), QTime(9, 30), QTimeZone(3600));
    options.listUnsubscribeAddress = u"lists@example.org"_s;
    const LetterPtr letter = Letter::create();
    letter->setType(Letter::TypePlainText);
    // The merged subject is long enough to be folded at a space onto a continuation line. The
    // double space inside it is kept.
    letter->setSubject(u"A subject for {RECIPIENTNAME} that is long enough to be folded  at a space somewhere"_s);
    letter->setBody(LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME},\n\n"_s +
                                                   u"this is a line of words. "_s.repeated(4) +
                                                   u"\n> quoted\nFrom {FROMNAME}   \n"_s));

    const OutgoingMessageBuilder builder(fields, options);
    OutgoingMessage message = builder.build(*group, *recipient, *letter);
    // The Message-ID differs between runs, so it is replaced with "ID" before the comparison.
    message.bytes.replace(message.messageId.toLatin1(), "ID");
    // Quotes in the display name are escaped with backslashes. In the body, the long line is
    // wrapped with a trailing space, the "> quoted" and "From " lines get a leading space, and
    // trailing spaces are dropped.
    EXPECT_EQ(message.bytes, "From: \"Sender \\\"The\\\" Name\" <sender@example.org>\r\n"
                             "To: \"Ann Smith\" <ann@example.net>\r\n"
                             "Subject: A subject for Ann Smith that is long enough to be folded  at a space\r\n"
                             " somewhere\r\n"
                             "Date: Sun, 01 Mar 2026 09:30:00 +0100\r\n"
                             "Message-ID: <ID>\r\n"
                             "List-Unsubscribe: <mailto:lists@example.org?subject=unsubscribe>\r\n"
                             "MIME-Version: 1.0\r\n"
                             "Content-Type: text/plain; charset=us-ascii; format=flowed\r\n"
                             "\r\n"
                             "Dear Ann Smith,\r\n"
                             "\r\n"
                             "this is a line of words. this is a line of words. this is a line of \r\n"
                             "words. this is a line of words.\r\n"
                             " > quoted\r\n"
                             " From Sender \"The\" Name\r\n");

    // The same builder for other senders: a name left out, then an empty one.
    const GroupPtr other = Group::create();
    other->setFromAddress(u"other@example.org"_s);
    // Without a from name, the From header holds only the address, and the envelope sender is that
    // address.
    const OutgoingMessage withoutName = builder.build(*other, *recipient, *letter);
    EXPECT_TRUE(withoutName.bytes.startsWith("From: other@example.org\r\nTo: "))
        << withoutName.bytes.left(80).toStdString();
    EXPECT_EQ(withoutName.envelopeFrom, u"other@example.org"_s);
    other->setFromName(u""_s);
    // An empty from name, unlike a missing one, gives an empty quoted display name.
    EXPECT_TRUE(builder.build(*other, *recipient, *letter).bytes.startsWith("From: \"\" <other@example.org>\r\n"));
    // Building for the first group again restores its From line, so earlier builds leave nothing
    // behind in the builder.
    EXPECT_TRUE(builder.build(*group, *recipient, *letter)
                    .bytes.startsWith("From: \"Sender \\\"The\\\" Name\" <sender@example.org>\r\n"));
}

} // namespace
