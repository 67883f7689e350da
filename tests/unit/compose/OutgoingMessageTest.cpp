/*
 * Tests OutgoingMessageBuilder end to end for the fixture's group and recipient, checking the
 * bytes directly and as parsed back by GMime (shape, parser warnings) and by Python's email
 * package (shape, defects, headers, addresses, part details, line lengths, CRLF). The tests cover
 * the MIME tree chosen for each letter type and its files, the narrowest charset, format=flowed
 * wrapping, quoting and line break handling in address headers, and refusal of bad addresses. They
 * also cover removal of control characters, List-Unsubscribe and its token, Date and Message-ID,
 * and MimeMessageAssembler's counts. Python views are fetched in one batch per test and indexed
 * like the list of messages.
 */
#include "compose/GMimeSupport.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/MimeMessageAssembler.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/TextPartEncoding.h"
#include "model/BuiltInFields.h"
#include "tests/unit/compose/MessageInspector.h"
#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using NamedFile = LetterBodyCodec::NamedFile;

namespace {

// An 8×8 magenta PNG encoded in memory; the sharing test compares a fresh call's base64 with built
// messages, so repeated calls must give the same bytes.
QByteArray png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class OutgoingMessageTest : public ::testing::Test
{
protected:
    // Every test starts from the same group, recipient and date; tests change these members before
    // calling build to vary one input.
    void SetUp() override
    {
        installLetterBodies();
        // The built-in fields supply the placeholders the letters use; {RECIPIENTNAME} is expected
        // to come out as the fixture's recipient name.
        for (const auto& definition : BuiltInFields::all)
            m_fields.append(BuiltInFields::makeField(definition));
        m_group = Group::create();
        m_group->setName(u"Friends"_s);
        m_group->setFromName(u"Sender Name"_s);
        m_group->setFromAddress(u"sender@example.org"_s);
        m_recipient = Recipient::create();
        m_recipient->setName(u"Ann Smith"_s);
        m_recipient->setAddress(u"ann@example.net"_s);
        // An offset of 3600 seconds, so the Date header must end in +0100.
        m_options.date = QDateTime(QDate(2026, 3, 1), QTime(9, 30), QTimeZone(3600));
    }

    // The default subject holds a placeholder, so subjects are filled in too unless a test passes
    // its own.
    static LetterPtr letter(char type, const QByteArray& body, const QString& subject = u"Hello {RECIPIENTNAME}"_s)
    {
        LetterPtr letter = Letter::create();
        letter->setType(type);
        letter->setSubject(subject);
        letter->setBody(body);
        return letter;
    }

    OutgoingMessage build(const Letter& letter) const
    {
        // A new builder per call reads the fixture's current fields and options, so changes to
        // m_options take effect on the next build.
        return OutgoingMessageBuilder(m_fields, m_options).build(*m_group, *m_recipient, letter);
    }

    QList<FieldPtr> m_fields;
    GroupPtr m_group;
    RecipientPtr m_recipient;
    OutgoingMessageOptions m_options;
};

// Returns the first part in the script's walk order whose type matches, or an empty object whose
// values read as empty strings in later checks.
QJsonObject partOfType(const QJsonObject& view, const QString& type)
{
    for (const QJsonValue& part : view.value(u"parts"_s).toArray()) {
        if (part.toObject().value(u"type"_s).toString() == type)
            return part.toObject();
    }
    return {};
}

TEST_F(OutgoingMessageTest, TreeFollowsWhatTheLetterHolds)
{
    const QByteArray picture = png();
    const NamedFile logo{u"logo.png"_s, picture, true};
    const NamedFile pdf{u"terms.pdf"_s, "%PDF-1.4 terms", false};
    // index.html references logo.png and style.css, so both are expected as parts of
    // multipart/related, and its {RECIPIENTNAME} gets filled in.
    const QList<NamedFile> projectFiles = {
        {u"index.html"_s, "<html><body><img src=\"logo.png\"><link href=\"style.css\">Hi {RECIPIENTNAME}</body></html>",
         false},
        {u"logo.png"_s, picture, false},
        {u"style.css"_s, "p { color: red }", false},
    };
    struct Case
    {
        const char* name;
        LetterPtr letter;
        QString shape;
    };
    const QString alternative = u"multipart/alternative[text/plain,text/html]"_s;
    // Plain text letters put even an HTML picture in multipart/mixed as an attachment; rich text
    // puts a referenced picture in multipart/related with the alternative first, and files in an
    // outer multipart/mixed; a letter without a body still gives one text/plain part.
    const Case cases[] = {
        {"plain text", letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME}"_s)),
         u"text/plain"_s},
        {"plain text with a file", letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"See file"_s, {pdf})),
         u"multipart/mixed[text/plain,application/pdf]"_s},
        {"plain text with a picture",
         letter(Letter::TypePlainText, LetterBodyCodec::fromHtml(u"<img src=\"logo.png\">x"_s, {logo})),
         u"multipart/mixed[text/plain,image/png]"_s},
        {"rich text", letter(Letter::TypeRichText, LetterBodyCodec::fromHtml(u"<b>Dear</b> {RECIPIENTNAME}"_s, {})),
         alternative},
        {"rich text with an inline picture",
         letter(Letter::TypeRichText, LetterBodyCodec::fromHtml(u"Hi <img src=\"logo.png\">"_s, {logo})),
         u"multipart/related["_s + alternative + u",image/png]"_s},
        {"rich text with a picture and a file",
         letter(Letter::TypeRichText, LetterBodyCodec::fromHtml(u"Hi <img src=\"logo.png\">"_s, {logo, pdf})),
         u"multipart/mixed[multipart/related["_s + alternative + u",image/png],application/pdf]"_s},
        {"rich text with a file only", letter(Letter::TypeRichText, LetterBodyCodec::fromHtml(u"Hi"_s, {pdf})),
         u"multipart/mixed["_s + alternative + u",application/pdf]"_s},
        {"html project, all referenced", letter(Letter::TypeHtmlProject, LetterBodyCodec::fromFiles(projectFiles)),
         u"multipart/related["_s + alternative + u",image/png,text/css]"_s},
        {"html project with a manual",
         letter(Letter::TypeHtmlProject, LetterBodyCodec::fromFiles(projectFiles + QList<NamedFile>{pdf})),
         u"multipart/mixed[multipart/related["_s + alternative + u",image/png,text/css],application/pdf]"_s},
        {"no body", letter(Letter::TypeRichText, QByteArray()), u"text/plain"_s},
    };
    // All messages go to one python3 run; views[i] then belongs to cases[i].
    QList<QByteArray> messages;
    for (const Case& c : cases)
        messages.append(build(*c.letter).bytes);
    const QList<MessageInspector::PythonView> views = MessageInspector::pythonViews(messages);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        QStringList warnings;
        // GMime and Python must agree on the expected shape, with no GMime warnings, no Python
        // defects, only CRLF line ends and no line over 998 octets.
        EXPECT_EQ(MessageInspector::gmimeShape(messages[i], &warnings), cases[i].shape);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        // Stops the case when python3 gave no view, since every later check reads that view.
        ASSERT_TRUE(views[i].ok) << views[i].error.toStdString();
        const QJsonObject& view = views[i].message;
        EXPECT_EQ(view.value(u"shape"_s).toString(), cases[i].shape);
        EXPECT_TRUE(view.value(u"defects"_s).toArray().isEmpty())
            << QJsonDocument(view.value(u"defects"_s).toArray()).toJson().toStdString();
        EXPECT_TRUE(view.value(u"crlf"_s).toBool());
        EXPECT_TRUE(view.value(u"lines_ok"_s).toBool());

        // Every cid reference of the HTML names a part's Content-ID; embedded parts carry no
        // disposition, attached ones are attachments with their file name; files are base64.
        QSet<QString> ids;
        for (const QJsonValue& value : view.value(u"parts"_s).toArray()) {
            const QJsonObject part = value.toObject();
            const QString type = part.value(u"type"_s).toString();
            const bool bodyText = (type == u"text/plain"_s || type == u"text/html"_s) &&
                                  part.value(u"cid"_s).toString().isEmpty() &&
                                  part.value(u"disposition"_s).toString().isEmpty();
            // Skips containers and the body texts, that is text/plain or text/html parts with
            // neither Content-ID nor disposition; everything else, text/css included, counts as a
            // file.
            if (type.startsWith(u"multipart/"_s) || bodyText)
                continue;
            EXPECT_EQ(part.value(u"cte"_s).toString(), u"base64"_s);
            const QString cid = part.value(u"cid"_s).toString();
            if (cid.isEmpty()) {
                EXPECT_EQ(part.value(u"disposition"_s).toString(), u"attachment"_s);
                EXPECT_FALSE(part.value(u"filename"_s).toString().isEmpty());
            } else {
                // Content-ID values must be in angle brackets; ids keeps them without, the form a
                // cid: URL uses.
                EXPECT_TRUE(cid.startsWith(u'<') && cid.endsWith(u'>'));
                ids.insert(cid.mid(1, cid.size() - 2));
            }
        }
        // Text of the first text/html part, empty for shapes without one, in which case no
        // reference is checked.
        const QString html = partOfType(view, u"text/html"_s).value(u"text"_s).toString();
        // Captures up to a quote, apostrophe, closing parenthesis or whitespace: src="cid:abc@x"
        // gives abc@x, which must be one of the collected ids.
        static const QRegularExpression reference(u"cid:([^\"')\\s]+)"_s);
        for (auto it = reference.globalMatch(html); it.hasNext();)
            EXPECT_TRUE(ids.contains(it.next().captured(1))) << html.toStdString();
        // The Python view carries no type parameter of multipart/related, so the raw bytes are
        // searched for it.
        if (cases[i].shape.contains(u"related"_s))
            EXPECT_TRUE(messages[i].contains("type=\"multipart/alternative\""));
        // Only a loose check that the HTML kept some of its text or got the name filled in.
        if (!html.isEmpty())
            EXPECT_TRUE(html.contains(u"Ann Smith"_s) || html.contains(u"Dear"_s) || html.contains(u"Hi"_s));
    }
    // No body: a text/plain part without charset, quoted-printable, empty.
    const QJsonObject empty = partOfType(views.last().message, u"text/plain"_s);
    EXPECT_EQ(empty.value(u"charset"_s).toString(), QString());
    EXPECT_EQ(empty.value(u"cte"_s).toString(), u"quoted-printable"_s);
    EXPECT_TRUE(empty.value(u"text"_s).toString().isEmpty());
}

TEST_F(OutgoingMessageTest, TextPartsUseTheNarrowestCharset)
{
    struct Case
    {
        QString text;
        QString charset;
        QString transfer;
        QString format;
    };
    // Each text is the body and also the subject. ASCII stays us-ascii and flowed with no transfer
    // encoding, and Latin and Cyrillic text get their ISO 8859 charsets. Hebrew with Arabic, which
    // no single one of those holds, and the emoji fall back to utf-8. Japanese is the 7-bit
    // iso-2022-jp with no Content-Transfer-Encoding.
    const Case cases[] = {
        {u"Hello world, plain ASCII"_s, u"us-ascii"_s, QString(), u"flowed"_s},
        {u"Café crème"_s, u"iso-8859-1"_s, u"quoted-printable"_s, QString()},
        {u"Привет, как дела?"_s, u"iso-8859-5"_s, u"quoted-printable"_s, QString()},
        {u"שלום مرحبا"_s, u"utf-8"_s, u"quoted-printable"_s, QString()},
        {u"こんにちは世界"_s, u"iso-2022-jp"_s, QString(), QString()},
        {u"Zürich 😀"_s, u"utf-8"_s, u"quoted-printable"_s, QString()},
    };
    QList<QByteArray> messages;
    for (const Case& c : cases)
        messages.append(build(*letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(c.text), c.text)).bytes);
    const auto views = MessageInspector::pythonViews(messages);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(cases[i].text.toStdString());
        QStringList warnings;
        EXPECT_EQ(MessageInspector::gmimeShape(messages[i], &warnings), u"text/plain"_s);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        ASSERT_TRUE(views[i].ok) << views[i].error.toStdString();
        const QJsonObject view = views[i].message;
        EXPECT_TRUE(view.value(u"defects"_s).toArray().isEmpty());
        const QJsonObject part = partOfType(view, u"text/plain"_s);
        EXPECT_EQ(part.value(u"charset"_s).toString(), cases[i].charset);
        EXPECT_EQ(part.value(u"cte"_s).toString(), cases[i].transfer);
        EXPECT_EQ(part.value(u"format"_s).toString(), cases[i].format);
        // Trimmed since the decoded body may end with a line break the text lacked.
        EXPECT_EQ(part.value(u"text"_s).toString().trimmed(), cases[i].text);
        EXPECT_EQ(view.value(u"headers"_s).toObject().value(u"Subject"_s).toArray().first().toString(), cases[i].text);
    }
}

TEST_F(OutgoingMessageTest, FlowedTextWrapsAt72AndUnwrapsToTheOriginal)
{
    // Forty "word " and "end" make a 203-character paragraph that must wrap over several lines;
    // then come lines that need space-stuffing (starting with "From ", ">" or a space) and a
    // 90-character word with nowhere to break.
    const QString paragraph = u"word "_s.repeated(40) + u"end"_s;
    const QString text = paragraph + u"\nFrom here\n>quoted\n short\n"_s + u"x"_s.repeated(90);
    const QByteArray wrapped = TextPartEncoding::wrapFlowed(text);
    QString unwrapped;
    // By value, so the stuffing space can be removed from the copy.
    for (QByteArray line : wrapped.split('\n')) {
        // Skips empty pieces, such as the one after a trailing line break.
        if (line.isEmpty())
            continue;
        // 73 is 72 characters plus a soft break's trailing space; only the unbreakable
        // 90-character line may go past it, up to 91.
        EXPECT_LE(line.size(), line.size() > 80 ? 91 : 73)
            << line.toStdString(); // a word longer than the width stays whole
        if (line.startsWith(' '))
            line.remove(0, 1); // space-stuffing
        unwrapped += QString::fromLatin1(line);
        // A line not ending in a space ends a paragraph; a trailing space joins it to the next, as
        // flowed text is read.
        if (!line.endsWith(' '))
            unwrapped += u'\n';
    }
    // Every paragraph, the last included, is expected to end with a line break after unwrapping.
    EXPECT_EQ(unwrapped, text + u'\n');
    EXPECT_TRUE(wrapped.contains("\n From here\n >quoted\n  short\n"));
}

TEST_F(OutgoingMessageTest, AddressHeadersQuoteNamesAndNothingStartsANewHeaderLine)
{
    struct Case
    {
        const char* name;
        QString fromName;
        QString toName;
        QString subject;
        QByteArray fromLine;
        QByteArray toLine;
    };
    // An empty fromLine or toLine skips the literal check. A null name gives a bare address, an
    // empty one gives "" before it. In the quote case the From name's quotes and backslash are
    // each escaped with a backslash, while the To name holds quotes, a comma and another address
    // yet must stay one recipient. The line break cases put header-like text after CR LF or LF in
    // both names and the subject. A blank subject must produce no Subject header.
    const Case cases[] = {
        {"names", u"Sender Name"_s, u"Ann Smith"_s, u"Hi"_s, "From: \"Sender Name\" <sender@example.org>",
         "To: \"Ann Smith\" <ann@example.net>"},
        {"no recipient name", u"Sender Name"_s, QString(), u"Hi"_s, {}, "To: ann@example.net"},
        {"empty recipient name", u"Sender Name"_s, u""_s, u"Hi"_s, {}, "To: \"\" <ann@example.net>"},
        {"quote and backslash",
         u"Joe \"Q\" \\ Public"_s,
         u"x\", evil@attacker.example, \"y"_s,
         u"Hi"_s,
         "From: \"Joe \\\"Q\\\" \\\\ Public\" <sender@example.org>",
         {}},
        {"line breaks",
         u"Sender\r\nBcc: victim@example.com"_s,
         u"Ann\nX-Injected: 1"_s,
         u"Sale\r\nBcc: victim@example.com\r\n\r\nbody"_s,
         {},
         {}},
        {"not ASCII", u"Jürgen Müller, GmbH"_s, u"Заказчик \"Один\""_s, u"Grüße an {RECIPIENTNAME}"_s, {}, {}},
        {"blank subject", u"S"_s, u"A"_s, u"   "_s, {}, {}},
    };
    QList<QByteArray> messages;
    for (const Case& c : cases) {
        m_group->setFromName(c.fromName);
        m_recipient->setName(c.toName);
        messages.append(
            build(*letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s), c.subject)).bytes);
    }
    const auto views = MessageInspector::pythonViews(messages);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The header block ends at the first empty line.
        const QByteArray headers = messages[i].left(messages[i].indexOf("\r\n\r\n"));
        if (!c.fromLine.isEmpty())
            EXPECT_TRUE(headers.contains(c.fromLine + "\r\n")) << headers.toStdString();
        if (!c.toLine.isEmpty())
            EXPECT_TRUE(headers.contains(c.toLine + "\r\n")) << headers.toStdString();
        QStringList warnings;
        MessageInspector::gmimeShape(messages[i], &warnings);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        ASSERT_TRUE(views[i].ok) << views[i].error.toStdString();
        const QJsonObject view = views[i].message;
        EXPECT_TRUE(view.value(u"defects"_s).toArray().isEmpty()) << headers.toStdString();
        const QJsonObject parsedHeaders = view.value(u"headers"_s).toObject();
        EXPECT_FALSE(parsedHeaders.contains(u"Bcc"_s));
        EXPECT_FALSE(parsedHeaders.contains(u"X-Injected"_s));
        // Exactly one Subject, or none when the subject is only whitespace.
        EXPECT_EQ(parsedHeaders.value(u"Subject"_s).toArray().size(), c.subject.trimmed().isEmpty() ? 0 : 1);
        const QJsonArray from = view.value(u"addresses"_s).toObject().value(u"From"_s).toArray();
        // From and To must each parse to a single address, whatever the names hold, and keep the
        // given addresses.
        const QJsonArray to = view.value(u"addresses"_s).toObject().value(u"To"_s).toArray();
        ASSERT_EQ(from.size(), 1);
        ASSERT_EQ(to.size(), 1); // a name never adds a recipient
        EXPECT_EQ(from[0].toObject().value(u"address"_s).toString(), u"sender@example.org"_s);
        EXPECT_EQ(to[0].toObject().value(u"address"_s).toString(), u"ann@example.net"_s);
        // Each of CR and LF is expected to turn into one space: "Sender\r\nBcc: …" becomes "Sender
        // Bcc: …", still the display name.
        QString expectedFrom = c.fromName;
        expectedFrom.replace(u"\r\n"_s, u"  "_s);
        if (!expectedFrom.contains(u'\r'))
            EXPECT_EQ(from[0].toObject().value(u"name"_s).toString(), expectedFrom);
        // Null and empty names both read back as no name; a name with a lone LF is not compared.
        if (c.toName.isNull() || c.toName.isEmpty())
            EXPECT_EQ(to[0].toObject().value(u"name"_s).toString(), QString());
        else if (!c.toName.contains(u'\n'))
            EXPECT_EQ(to[0].toObject().value(u"name"_s).toString(), c.toName);
        // Shows the subject's placeholder filled with the recipient's Cyrillic name, quotes kept.
        if (QByteArray(c.name) == "not ASCII")
            EXPECT_EQ(parsedHeaders.value(u"Subject"_s).toArray().first().toString(), u"Grüße an Заказчик \"Один\""_s);
    }
}

TEST_F(OutgoingMessageTest, NoLineOfAnyPartKindIsLongerThan998Octets)
{
    // Runs without a space that wrapping cannot cut: a long link, a line of one octet over the
    // limit, minified HTML, a data: URI, a Japanese paragraph without a line break.
    const QString link = u"https://example.org/track?"_s + QString(1500, u'a');
    const QString minified = u"<div>"_s + u"<span>x</span>"_s.repeated(150) + u"</div>"_s;
    const QByteArray dataUri = "data:image/png;base64," + QByteArray(3000, 'A');
    const QString japanese = u"こんにちは世界"_s.repeated(120);
    struct Case
    {
        const char* name;
        LetterPtr letter;
        QString type;    // the part whose text is compared
        QString charset; // of that part
        QString expected;
    };
    // A null expected skips the text comparison; the html cases check containment instead.
    const Case cases[] = {
        {"plain", letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"See "_s + link)), u"text/plain"_s,
         u"us-ascii"_s, u"See "_s + link},
        // Just over the limit: 999 octets, one more than a line may hold.
        {"plain, 999 octets", letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(QString(999, u'b'))),
         u"text/plain"_s, u"us-ascii"_s, QString(999, u'b')},
        {"html", letter(Letter::TypeRichText, LetterBodyCodec::fromHtml(minified + link, {})), u"text/plain"_s,
         u"us-ascii"_s, QString()},
        {"html project",
         letter(Letter::TypeHtmlProject,
                LetterBodyCodec::fromFiles(
                    {{u"index.html"_s,
                      "<html><body>" + minified.toUtf8() + "<img src=\"" + dataUri + "\"></body></html>", false}})),
         u"text/html"_s, u"us-ascii"_s, QString()},
        {"iso-2022-jp", letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(japanese)), u"text/plain"_s,
         u"iso-2022-jp"_s, japanese},
        {"subject", letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s), link), u"text/plain"_s,
         u"us-ascii"_s, u"Body"_s},
    };
    // Every case also has a 1200-letter recipient name, which has to be split into encoded words
    // to fit.
    m_recipient->setName(QString(1200, u'n')); // a name without spaces, too
    QList<QByteArray> messages;
    for (const Case& c : cases)
        messages.append(build(*c.letter).bytes);
    const auto views = MessageInspector::pythonViews(messages);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The ASSERT stops this case at the first over-long line and prints only its first 80
        // octets.
        for (const QByteArray& line : messages[i].split('\n'))
            ASSERT_LE(line.size(), 999) << line.left(80).toStdString(); // 998 and the CR
        QStringList warnings;
        MessageInspector::gmimeShape(messages[i], &warnings);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        ASSERT_TRUE(views[i].ok) << views[i].error.toStdString();
        const QJsonObject view = views[i].message;
        EXPECT_TRUE(view.value(u"lines_ok"_s).toBool());
        EXPECT_TRUE(view.value(u"defects"_s).toArray().isEmpty())
            << QJsonDocument(view.value(u"defects"_s).toArray()).toJson().toStdString();
        const QJsonObject part = partOfType(view, c.type);
        EXPECT_EQ(part.value(u"charset"_s).toString(), c.charset);
        // The subject case's body is the short "Body", so its format is not checked.
        if (QByteArray(c.name) != "subject")
            EXPECT_EQ(part.value(u"format"_s).toString(), QString()); // not flowed: nothing to unwrap
        const QString text = part.value(u"text"_s).toString();
        if (!c.expected.isNull())
            EXPECT_EQ(text.trimmed(), c.expected);
        if (QByteArray(c.name) == "html")
            EXPECT_TRUE(text.contains(link));
        if (QByteArray(c.name) == "html project")
            EXPECT_TRUE(text.contains(QString::fromLatin1(dataUri)));
        const QJsonObject headers = view.value(u"headers"_s).toObject();
        if (QByteArray(c.name) == "subject")
            EXPECT_EQ(headers.value(u"Subject"_s).toArray().first().toString(), link);
        const QJsonArray to = view.value(u"addresses"_s).toObject().value(u"To"_s).toArray();
        ASSERT_EQ(to.size(), 1);
        // Encoded words; Python keeps the spaces between them in a phrase (RFC 2047 drops them).
        EXPECT_EQ(to[0].toObject().value(u"name"_s).toString().remove(u' '), QString(1200, u'n'));
    }
    // A part whose lines fit stays as it was: flowed us-ascii, iso-2022-jp in 7 bit.
    const QByteArray fits =
        build(*letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"こんにちは"_s))).bytes;
    // Searches the whole message, so neither the header block nor the part may declare a transfer
    // encoding.
    EXPECT_FALSE(fits.contains("Content-Transfer-Encoding"));
}

TEST_F(OutgoingMessageTest, AddressesAreRefusedAsTheyStandNeverMended)
{
    struct Case
    {
        const char* name;
        QString senderAddress;
        QString recipientAddress;
        QString problem; // a part of the reason; null: the message is built
    };
    // A null problem means the message must be built; otherwise problem holds a piece of the
    // expected reason. The line break in the sender shows in the reason as two spaces, and the
    // megabyte case expects only the value's first 47 characters and an ellipsis. 65 characters
    // break the limit of 64 before the @, and 60 + 1 + 190 + 4 = 255 characters break the limit of
    // 254.
    const Case cases[] = {
        {"valid", u"sender@example.org"_s, u"ann@example.net"_s, QString()},
        {"space in the recipient", u"sender@example.org"_s, u"jo hn@x.org"_s, u"“jo hn@x.org” holds a space"_s},
        {"header in the recipient", u"sender@example.org"_s, u"a@b.cc\r\nBcc: evil@x.com"_s, u"line break"_s},
        {"brackets", u"sender@example.org"_s, u"<ann@example.net>"_s, u"angle bracket"_s},
        {"control character", u"sender@example.org"_s, u"ann@exa\u0001mple.net"_s, u"control character"_s},
        {"no recipient address", u"sender@example.org"_s, u""_s, u"The recipient has no e-mail address"_s},
        {"line break in the sender", u"sender@example.org\r\nBcc: evil@x.com"_s, u"ann@example.net"_s,
         u"The sender address “sender@example.org  Bcc: evil@x.com” of the group “Friends” holds"_s},
        {"no sender address", QString(), u"ann@example.net"_s, u"The group “Friends” has no sender address"_s},
        {"empty sender address", u""_s, u"ann@example.net"_s, u"has no sender address"_s},
        // RFC 5321's limits, and a message that quotes the start of the value, not all of it.
        {"local part of 65", u"sender@example.org"_s, QString(65, u'a') + u"@example.net"_s,
         u"has more than 64 characters before the “@”"_s},
        {"a megabyte", u"sender@example.org"_s, QString(1 << 20, u'a') + u"@example.net"_s,
         u"“"_s + QString(47, u'a') + u"…” is longer than an e-mail address may be (254 characters)"_s},
        {"sender of 255", QString(60, u'a') + u'@' + QString(190, u'b') + u".org"_s, u"ann@example.net"_s,
         u"is longer than an e-mail address may be"_s},
    };
    const LetterPtr plain = letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s));
    // One builder for all cases: group and recipient are passed to each build, so the changes
    // below reach it.
    const OutgoingMessageBuilder builder(m_fields, m_options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_group->setFromAddress(c.senderAddress);
        m_recipient->setAddress(c.recipientAddress);
        const OutgoingMessage message = builder.build(*m_group, *m_recipient, *plain);
        if (c.problem.isNull()) {
            EXPECT_TRUE(message.problem.isNull()) << message.problem.toStdString();
            EXPECT_TRUE(message.bytes.contains("To: \"Ann Smith\" <ann@example.net>\r\n"));
            continue;
        }
        // A refused message must name the reason in under 200 characters and carry no bytes.
        EXPECT_TRUE(message.problem.contains(c.problem)) << message.problem.left(200).toStdString();
        EXPECT_LT(message.problem.size(), 200);
        EXPECT_TRUE(message.bytes.isEmpty());
        // Nothing anywhere names an address other than the one given.
        EXPECT_EQ(message.envelopeTo, c.recipientAddress);
        EXPECT_EQ(message.envelopeFrom, c.senderAddress);
    }
}

TEST_F(OutgoingMessageTest, ControlCharactersInHeaderValuesAreRemoved)
{
    m_group->setFromName(u"Club\u0000 News"_s);
    m_recipient->setName(u"Bo\u0000b"_s);
    const QByteArray ascii =
        build(*letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s), u"Hi\u0000 there\u007f\tall"_s))
            .bytes;
    EXPECT_TRUE(ascii.contains("From: \"Club News\" <sender@example.org>\r\n")) << ascii.toStdString();
    EXPECT_TRUE(ascii.contains("To: \"Bob\" <ann@example.net>\r\n")) << ascii.toStdString();
    EXPECT_TRUE(ascii.contains("Subject: Hi there all\r\n")) << ascii.toStdString();
    // The same in names that are encoded: GMime's encoder would stop at the NUL.
    m_recipient->setName(u"Bjørn\u0000 Ås"_s);
    const QByteArray encoded =
        build(*letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s), u"Grüße\u0000 an alle"_s))
            .bytes;
    // Python decodes the encoded words, so the check sees the name and subject as a reader would.
    const auto views = MessageInspector::pythonViews({encoded});
    ASSERT_TRUE(views[0].ok) << views[0].error.toStdString();
    const QJsonObject view = views[0].message;
    EXPECT_EQ(view.value(u"addresses"_s).toObject().value(u"To"_s).toArray()[0].toObject().value(u"name"_s).toString(),
              u"Bjørn Ås"_s);
    EXPECT_EQ(view.value(u"headers"_s).toObject().value(u"Subject"_s).toArray().first().toString(), u"Grüße an alle"_s);
}

TEST_F(OutgoingMessageTest, OneClickUnsubscribeCarriesTheFilledInUrlAndTheTokenOfTheAddress)
{
    m_options.listUnsubscribeAddress = u"lists@example.org"_s;
    // Placeholders are filled whatever their case: {recipientname} is lowercase here.
    m_options.listUnsubscribeUrl =
        u"https://example.org/unsubscribe?a={RECIPIENTADDRESS}&n={recipientname}&t={UNSUBSCRIBETOKEN}"_s;
    m_options.unsubscribeSecret = "s3cret";
    // Mixed case: the URL keeps it, percent-encoded, while the token is the same as for the
    // lowercased address.
    m_recipient->setAddress(u"Ann@Example.net"_s);
    const OutgoingMessage message = build(*letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s)));
    // HMAC-SHA256 of "ann@example.net" under "s3cret", as Python's hmac module computes it.
    const QString token = u"fa56478126bc1cf52869a513542569c126c86561900ee4693d10909c79132d74"_s;
    EXPECT_EQ(OutgoingMessageBuilder::unsubscribeToken("s3cret", u"ann@EXAMPLE.net"_s), token);
    const auto views = MessageInspector::pythonViews({message.bytes});
    ASSERT_TRUE(views[0].ok) << views[0].error.toStdString();
    EXPECT_TRUE(views[0].message.value(u"defects"_s).toArray().isEmpty());
    EXPECT_TRUE(views[0].message.value(u"lines_ok"_s).toBool());
    const QJsonObject headers = views[0].message.value(u"headers"_s).toObject();
    // The https URL comes first, then the mailto form, separated by a comma; @ and the space are
    // percent-encoded.
    EXPECT_EQ(headers.value(u"List-Unsubscribe"_s).toArray().first().toString(),
              u"<https://example.org/unsubscribe?a=Ann%40Example.net&n=Ann%20Smith&t="_s + token +
                  u">, <mailto:lists@example.org?subject=unsubscribe>"_s);
    EXPECT_EQ(headers.value(u"List-Unsubscribe-Post"_s).toArray().first().toString(), u"List-Unsubscribe=One-Click"_s);
    QStringList warnings;
    MessageInspector::gmimeShape(message.bytes, &warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();

    // Templates that could not stand in the header are refused (and never used).
    EXPECT_TRUE(OutgoingMessageBuilder::unsubscribeUrlProblem(m_options.listUnsubscribeUrl).isNull());
    // Refused: plain http, a space, angle brackets and a line break.
    for (const QString& bad : {u"http://example.org/u?t={UNSUBSCRIBETOKEN}"_s, u"https://example.org/u t"_s,
                               u"https://example.org/<u>"_s, u"https://example.org/u\r\nBcc: x@y.z"_s})
        EXPECT_FALSE(OutgoingMessageBuilder::unsubscribeUrlProblem(bad).isNull()) << bad.toStdString();
    // With a refused template only the mailto form is sent, and the one-click header disappears
    // with the URL.
    m_options.listUnsubscribeUrl = u"https://example.org/u t"_s;
    const OutgoingMessage refused = build(*letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s)));
    EXPECT_FALSE(refused.bytes.contains("List-Unsubscribe-Post"));
    EXPECT_TRUE(refused.bytes.contains("List-Unsubscribe: <mailto:lists@example.org?subject=unsubscribe>\r\n"));
}

TEST_F(OutgoingMessageTest, DateMessageIdAndListUnsubscribe)
{
    const LetterPtr plain = letter(Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Body"_s));
    const OutgoingMessage without = build(*plain);
    EXPECT_FALSE(without.bytes.contains("List-Unsubscribe"));
    // The fixture's date with its +0100 offset, in the usual mail date form.
    EXPECT_TRUE(without.bytes.contains("Date: Sun, 01 Mar 2026 09:30:00 +0100\r\n")) << without.bytes.toStdString();
    // The Message-ID's domain is the sender's.
    EXPECT_TRUE(without.messageId.endsWith(u"@example.org"_s));
    EXPECT_TRUE(without.bytes.contains("Message-ID: <" + without.messageId.toLatin1() + ">\r\n"));
    EXPECT_EQ(without.envelopeFrom, u"sender@example.org"_s);
    EXPECT_EQ(without.envelopeTo, u"ann@example.net"_s);

    m_options.listUnsubscribeAddress = u"lists@example.org"_s;
    const OutgoingMessage with = build(*plain);
    EXPECT_TRUE(with.bytes.contains("List-Unsubscribe: <mailto:lists@example.org?subject=unsubscribe>\r\n"));
    EXPECT_NE(with.messageId, without.messageId);
    for (const MessageInspector::PythonView& view : MessageInspector::pythonViews({without.bytes, with.bytes})) {
        ASSERT_TRUE(view.ok) << view.error.toStdString();
        EXPECT_TRUE(view.message.value(u"defects"_s).toArray().isEmpty());
    }
    QStringList warnings;
    EXPECT_EQ(MessageInspector::gmimeShape(with.bytes, &warnings), u"text/plain"_s);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

TEST_F(OutgoingMessageTest, MessagesOfOneLetterShareItsAttachmentPartsAndMergeFreshCopies)
{
    const LetterPtr rich =
        letter(Letter::TypeRichText, LetterBodyCodec::fromHtml(u"Dear {RECIPIENTNAME} <img src=\"logo.png\">"_s,
                                                               {NamedFile{u"logo.png"_s, png(), true}}));
    // Two recipients from one letter: each message gets its own name, both carry the picture.
    const OutgoingMessage first = build(*rich);
    m_recipient->setName(u"Bob"_s);
    const OutgoingMessage second = build(*rich);
    EXPECT_TRUE(first.bytes.contains("Dear Ann Smith"));
    EXPECT_TRUE(second.bytes.contains("Dear Bob"));
    const QByteArray base64 = png().toBase64().left(60);
    EXPECT_TRUE(first.bytes.contains(base64));
    EXPECT_TRUE(second.bytes.contains(base64));
    // The letter's own texts are untouched by sending.
    EXPECT_TRUE(rich->bodyAsPlainTextString().contains(u"{RECIPIENTNAME}"_s));
}

TEST_F(OutgoingMessageTest, CountsDecideOnlyAmongTheRowsWithAnHtmlBody)
{
    // The Attach with a content id stands for the embedded picture, the one without for the
    // attached pdf.
    const QList<AttachPtr> embedded = {std::make_shared<const Attach>(AttachedFile{u"a.png"_s, "png"}, u"id1@local"_s)};
    const QList<AttachPtr> attached = {std::make_shared<const Attach>(AttachedFile{u"b.pdf"_s, "pdf"}, QString())};
    const QList<AttachPtr> both = embedded + attached;
    const QString alternative = u"multipart/alternative[text/plain,text/html]"_s;
    struct Case
    {
        QString html;
        QList<AttachPtr> attachments;
        quint32 embeddedCount;
        quint32 attachedCount;
        QString shape;
    };
    // Without HTML the counts change nothing: no attachments gives text/plain despite 3 and 3, and
    // both files sit flat in multipart/mixed despite 0 and 0. With HTML, 1 and 0 keep only the
    // picture and 0 and 1 only the pdf, while 1 and 1 and also 0 and 0 keep both.
    const Case cases[] = {
        {QString(), {}, 3, 3, u"text/plain"_s},
        {QString(), both, 0, 0, u"multipart/mixed[text/plain,image/png,application/pdf]"_s},
        {u"<b>x</b>"_s, {}, 2, 0, alternative},
        {u"<b>x</b>"_s, both, 1, 0, u"multipart/related["_s + alternative + u",image/png]"_s},
        {u"<b>x</b>"_s, both, 0, 1, u"multipart/mixed["_s + alternative + u",application/pdf]"_s},
        {u"<b>x</b>"_s, both, 1, 1,
         u"multipart/mixed[multipart/related["_s + alternative + u",image/png],application/pdf]"_s},
        {u"<b>x</b>"_s, both, 0, 0,
         u"multipart/mixed[multipart/related["_s + alternative + u",image/png],application/pdf]"_s},
    };
    for (const Case& c : cases) {
        // Calls the assembler directly with plain text "x", so the counts are set apart from any
        // letter.
        const GObjectRef<GMimeObject> tree =
            MimeMessageAssembler::messageContent(u"x"_s, c.html, c.attachments, c.embeddedCount, c.attachedCount);
        // Minimal headers in front, so gmimeShape can parse the tree as a message.
        const QByteArray message =
            "From: a@example.org\r\nMIME-Version: 1.0\r\n" + GMimeSupport::serializeMessageTree(tree.get());
        EXPECT_EQ(MessageInspector::gmimeShape(message), c.shape);
    }
}

} // namespace
