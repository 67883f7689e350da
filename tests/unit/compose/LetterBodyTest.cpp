/*
 * Tests how letter bodies are stored and turned into what gets sent. LetterBodyCodec builds a
 * serialized body from HTML, plain text or a set of files, and read turns it back into a
 * QTextDocument whose files StyledText lists. compose installs the body handlers, sets the body on
 * a new Letter and casts its representation to ComposedLetter, which reports plain text, HTML and
 * attachments. The helpers make small PNG pictures, list attachment names with a "+cid" mark on
 * embedded ones, and look up content ids by file name. The cases cover round trips, damaged input,
 * how each letter type splits files into embedded and attached ones, content-id references, and
 * HTML projects holding UTF-16 or undecodable files.
 */
#include "compose/ComposedLetter.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/StyledText.h"
#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using NamedFile = LetterBodyCodec::NamedFile;

namespace {

// Encodes a 4 by 3 picture filled with one colour as PNG bytes in memory, so each colour gives
// distinct contents that later comparisons can tell apart.
QByteArray png(QColor colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// installLetterBodies runs before every letter is created. The result is null when the letter has
// no representation or when it is not a ComposedLetter, which is what the empty-body test expects.
std::shared_ptr<const ComposedLetter> compose(char type, const QByteArray& body)
{
    installLetterBodies();
    LetterPtr letter = Letter::create();
    letter->setType(type);
    letter->setBody(body);
    return std::dynamic_pointer_cast<const ComposedLetter>(letter->representation());
}

// Gives one list that checks both the order of the attachments and whether each is embedded. For
// example, an embedded logo.png followed by an attached terms.pdf gives {"logo.png+cid",
// "terms.pdf"}.
QStringList names(const ComposedLetter& letter)
{
    QStringList list;
    for (const AttachPtr& attach : letter.attachments())
        list.append(attach->attachment().fileName() + (attach->isEmbedded() ? u"+cid"_s : u""_s));
    return list;
}

// Returns the content id of the first attachment whose file name matches exactly, or a null
// QString when none matches.
QString idOf(const ComposedLetter& letter, const QString& name)
{
    for (const AttachPtr& attach : letter.attachments()) {
        if (attach->attachment().fileName() == name)
            return attach->cid();
    }
    return QString();
}

// A picture and a non-picture file go through fromHtml, read and write. Both files must come back
// in input order with their contents and their picture flag.
TEST(LetterBodyTest, ContainerKeepsTextFilesAndTheirKindAcrossWriteAndRead)
{
    const QByteArray picture = png(Qt::blue);
    const QByteArray body = LetterBodyCodec::fromHtml(
        u"<p>Dear <b>{RECIPIENTNAME}</b>,</p><p><img src=\"logo.png\"> and our price list</p>"_s,
        {NamedFile{u"logo.png"_s, picture, true}, NamedFile{u"prices.pdf"_s, "%PDF-1.4 fake", false}});
    // The version header must be the very first line. The damaged-body test shows that another
    // version number, or another header placed before it, makes read fail.
    ASSERT_TRUE(body.startsWith("X-Letterfall-Body: 1\n")) << body.left(80).toStdString();

    QString error;
    const auto document = LetterBodyCodec::read(body, &error);
    ASSERT_TRUE(document) << error.toStdString();
    const QList<StyledText::Attachment> files = StyledText::attachments(*document);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].file.preferredName, u"logo.png"_s);
    EXPECT_TRUE(files[0].picture);
    EXPECT_EQ(files[0].file.contents, picture);
    EXPECT_EQ(files[1].file.preferredName, u"prices.pdf\v"_s); // an icon regains its mark
    EXPECT_FALSE(files[1].picture);
    EXPECT_EQ(files[1].file.contents, QByteArray("%PDF-1.4 fake"));
    // The bold macro comes out as bare text and the paragraph end as a newline. The inline picture
    // adds nothing to the text, which leaves " and our" on the second line.
    EXPECT_TRUE(StyledText::plainTextWithoutAttachments(*document).startsWith(u"Dear {RECIPIENTNAME},\n and our"_s));

    // Writing what was read gives the same bytes: saving an unchanged letter changes nothing.
    EXPECT_EQ(LetterBodyCodec::write(*document), body);
}

// Every damaged body must fail in two places: read returns null with a message, and the composed
// rich-text letter still exists but carries a read error, null plain text and no attachments.
TEST(LetterBodyTest, DamagedBodiesGiveNoStyledTextAndSaySo)
{
    const QByteArray good = LetterBodyCodec::fromPlainText(u"Hello"_s, {NamedFile{u"a.png"_s, png(Qt::red), true}});
    QByteArray newer = good;
    newer.replace("X-Letterfall-Body: 1", "X-Letterfall-Body: 7");
    QByteArray notFirst = "Subject: x\n" + good;
    QByteArray badUtf8 = "X-Letterfall-Body: 1\nContent-Type: multipart/related; boundary=b\n\n--b\n"
                         "Content-Type: text/html; charset=utf-8\n\n\xff\xfe\xfd<p>x\n--b--\n";
    QByteArray notHtml = "X-Letterfall-Body: 1\nContent-Type: multipart/related; boundary=b\n\n--b\n"
                         "Content-Type: image/png\n\nxxx\n--b--\n";
    // The variants are: random bytes, a newer version, a header line placed in front, invalid
    // UTF-8 in the HTML part, a container whose only part is a picture, a header with no parts at
    // all, and 2000 zero bytes.
    const QList<QByteArray> damaged = {
        QByteArray("\x01\x02\x03garbage", 10),
        newer,
        notFirst,
        badUtf8,
        notHtml,
        QByteArray("X-Letterfall-Body: 1\n\n"),
        QByteArray(2000, '\0'),
    };
    for (const QByteArray& body : damaged) {
        QString error;
        EXPECT_EQ(LetterBodyCodec::read(body, &error), nullptr) << body.left(60).toStdString();
        EXPECT_FALSE(error.isEmpty());
        // Unlike an empty body, a damaged one still yields a ComposedLetter, so the error can be
        // shown on the letter itself.
        const auto letter = compose(Letter::TypeRichText, body);
        ASSERT_TRUE(letter);
        EXPECT_FALSE(letter->readError().isEmpty());
        // The plain text must be null, not merely empty. The "(empty)" text that other cases
        // produce must not appear here.
        EXPECT_TRUE(letter->plainText().isNull());
        EXPECT_TRUE(letter->attachments().isEmpty());
    }
    // A truncated body whose text part survives still reads (GMime repairs the missing end);
    // what matters is that no cut point crashes.
    for (qsizetype cut = 0; cut < good.size(); cut += 7)
        LetterBodyCodec::read(good.left(cut));
}

// An empty body gives no representation at all, instead of a letter with a read error.
TEST(LetterBodyTest, NoBodyMeansNoRepresentation)
{
    EXPECT_EQ(compose(Letter::TypeRichText, QByteArray()), nullptr);
}

TEST(LetterBodyTest, TextTypesSplitFilesIntoEmbeddedAndAttached)
{
    const QByteArray logo = png(Qt::green);
    // Each case states the expected plain text, whether HTML exists, the attachment names with
    // their "+cid" marks, and the embedded and attached counts.
    struct Case
    {
        const char* name;
        char type;
        QByteArray body;
        QString plainText;
        bool hasHtml;
        QStringList files;
        quint32 embedded;
        quint32 attached;
    };
    // The plain-text type never has HTML, so even a referenced picture becomes an ordinary
    // attachment. Rich text holding nothing but a picture yields no HTML and the text "(empty)",
    // so its picture is attached rather than embedded. The same picture listed twice gives a
    // single attachment.
    const Case cases[] = {
        {"plain text with a picture",
         Letter::TypePlainText,
         LetterBodyCodec::fromHtml(u"<p>Hi <img src=\"logo.png\"></p>"_s, {NamedFile{u"logo.png"_s, logo, true}}),
         u"Hi "_s,
         false,
         {u"logo.png"_s},
         0,
         1},
        {"plain text without files",
         Letter::TypePlainText,
         LetterBodyCodec::fromPlainText(u"Just text"_s),
         u"Just text"_s,
         false,
         {},
         0,
         0},
        {"rich text with an inline picture",
         Letter::TypeRichText,
         LetterBodyCodec::fromHtml(u"<p>Hi <img src=\"logo.png\"></p>"_s, {NamedFile{u"logo.png"_s, logo, true}}),
         u"Hi "_s,
         true,
         {u"logo.png+cid"_s},
         1,
         0},
        {"rich text with a picture and an icon file",
         Letter::TypeRichText,
         LetterBodyCodec::fromHtml(u"<p>Hi <img src=\"logo.png\"></p>"_s,
                                   {NamedFile{u"logo.png"_s, logo, true}, NamedFile{u"terms.pdf"_s, "pdf", false}}),
         u"Hi "_s,
         true,
         {u"logo.png+cid"_s, u"terms.pdf"_s},
         1,
         1},
        {"rich text holding only a picture",
         Letter::TypeRichText,
         LetterBodyCodec::fromHtml(u"<img src=\"logo.png\">"_s, {NamedFile{u"logo.png"_s, logo, true}}),
         u"(empty)"_s,
         false,
         {u"logo.png"_s},
         0,
         1},
        {"the same picture twice",
         Letter::TypeRichText,
         LetterBodyCodec::fromHtml(u"<p><img src=\"logo.png\">a<img src=\"logo.png\"></p>"_s,
                                   {NamedFile{u"logo.png"_s, logo, true}, NamedFile{u"logo.png"_s, logo, true}}),
         u"a"_s,
         true,
         {u"logo.png+cid"_s},
         1,
         0},
        {"rich text without files",
         Letter::TypeRichText,
         LetterBodyCodec::fromHtml(u"<p>Plain <i>styled</i></p>"_s, {}),
         u"Plain styled"_s,
         true,
         {},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto letter = compose(c.type, c.body);
        ASSERT_TRUE(letter);
        EXPECT_EQ(letter->plainText(), c.plainText);
        EXPECT_EQ(!letter->html().isNull(), c.hasHtml);
        EXPECT_EQ(names(*letter), c.files);
        EXPECT_EQ(letter->embeddedCount(), c.embedded);
        EXPECT_EQ(letter->attachedCount(), c.attached);
        // This holds for every case. Where the HTML is null, contains finds nothing, so these
        // checks pass trivially.
        EXPECT_FALSE(letter->html().contains(u"file:///"_s, Qt::CaseInsensitive));
        EXPECT_FALSE(letter->html().contains(u"<object"_s, Qt::CaseInsensitive));
    }
}

// The content id has the UUID form (36 hex digits and hyphens) followed by "@local". The HTML, the
// attachment and the GMime part must all carry that same id.
TEST(LetterBodyTest, InlinePictureIsReferredToByItsContentId)
{
    const auto letter =
        compose(Letter::TypeRichText, LetterBodyCodec::fromHtml(u"<p>Hi <img src=\"logo.png\"></p>"_s,
                                                                {NamedFile{u"logo.png"_s, png(Qt::green), true}}));
    ASSERT_TRUE(letter && letter->attachments().size() == 1);
    const QString id = letter->attachments().first()->cid();
    static const QRegularExpression form(u"^[0-9a-f-]{36}@local$"_s);
    EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
    EXPECT_TRUE(letter->html().contains(u"src=\"cid:"_s + id + u'"')) << letter->html().toStdString();
    EXPECT_EQ(QByteArray(g_mime_part_get_content_id(letter->attachments().first()->part())), id.toUtf8());
    // The e-mail HTML carries none of the document wrapper.
    for (const QString& element : {u"<!DOCTYPE"_s, u"<html"_s, u"<head"_s, u"<body"_s, u"<p>"_s, u"<p "_s, u"<?xml"_s})
        EXPECT_FALSE(letter->html().contains(element, Qt::CaseInsensitive)) << element.toStdString();
}

// The page refers to img/Logo.GIF, which differs from logo.gif in folder and letter case. It also
// refers to my%20photo.jpg, the encoded form of "my photo.jpg", and to other%20file.gif, which has
// no file. The stylesheet in turn refers to bg.png. withManual adds a PDF that nothing refers to.
QList<NamedFile> project(bool withManual)
{
    QList<NamedFile> files = {
        {u"index.html"_s,
         "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
         "<body><h1>News</h1><img src=\"img/Logo.GIF\"><img src=\"my%20photo.jpg\">"
         "<img src=\"other%20file.gif\"><script>hidden()</script><p>See you</p></body></html>",
         false},
        {u"logo.gif"_s, "GIF89a", false},
        {u"style.css"_s, "body { background: url(bg.png) }", false},
        {u"bg.png"_s, png(Qt::yellow), false},
        {u"my photo.jpg"_s, "\xff\xd8\xff", false},
    };
    if (withManual)
        files.append({u"manual.pdf"_s, "%PDF", false});
    return files;
}

TEST(LetterBodyTest, HtmlProjectRewritesReferencesToContentIds)
{
    for (const bool withManual : {false, true}) {
        SCOPED_TRACE(withManual ? "with an unreferenced manual.pdf" : "every file referenced");
        const auto letter = compose(Letter::TypeHtmlProject, LetterBodyCodec::fromFiles(project(withManual)));
        ASSERT_TRUE(letter);
        QStringList expected = {u"logo.gif+cid"_s, u"bg.png+cid"_s, u"my photo.jpg+cid"_s};
        if (withManual)
            expected.append(u"manual.pdf"_s);
        expected.append(u"style.css+cid"_s);
        EXPECT_EQ(names(*letter), expected);
        EXPECT_EQ(letter->embeddedCount(), 4u);
        EXPECT_EQ(letter->attachedCount(), withManual ? 1u : 0u);

        const QString& html = letter->html();
        // A folder prefix and different letter case still link img/Logo.GIF to logo.gif. The
        // percent-encoded reference is decoded before it is matched to "my photo.jpg".
        EXPECT_TRUE(html.contains(u"src=\"cid:"_s + idOf(*letter, u"logo.gif"_s) + u'"'));
        EXPECT_TRUE(html.contains(u"src=\"cid:"_s + idOf(*letter, u"my photo.jpg"_s) + u'"'));
        EXPECT_TRUE(html.contains(u"href=\"cid:"_s + idOf(*letter, u"style.css"_s) + u'"'));
        EXPECT_TRUE(html.contains(u"src=\"other file.gif\""_s)); // not ours: written back with a space
        // The script's text does not reach the plain text: "News" and its three picture spaces are
        // followed only by "See you".
        EXPECT_EQ(letter->plainText(), u"News   \nSee you"_s);   // each picture leaves a space

        // References inside the stylesheet are rewritten too. Its url(bg.png) becomes url(cid:<id
        // of bg.png>) in the attached contents.
        const AttachPtr css = letter->attachments()[expected.indexOf(u"style.css+cid"_s)];
        EXPECT_EQ(css->attachment().contents,
                  "body { background: url(cid:" + idOf(*letter, u"bg.png"_s).toUtf8() + ") }");
    }
}

// index.htm and style.css are UTF-16LE with a byte-order mark, and the stylesheet holds a
// non-ASCII "é". broken.js holds a byte sequence that is not valid UTF-8.
TEST(LetterBodyTest, HtmlProjectFilesInUtf16AndUndecodableOnes)
{
    QStringEncoder utf16(QStringConverter::Utf16LE);
    const QByteArray index =
        QByteArray("\xff\xfe", 2) + QByteArray(utf16.encode(u"<p>Grüße <img src=\"a.png\"></p>"_s));
    const QByteArray styleUtf16 =
        QByteArray("\xff\xfe", 2) + QByteArray(utf16.encode(u"/* é */ p { background: url(a.png) }"_s));
    const auto letter =
        compose(Letter::TypeHtmlProject, LetterBodyCodec::fromFiles({{u"index.htm"_s, index, false},
                                                                     {u"a.png"_s, png(Qt::black), false},
                                                                     {u"style.css"_s, styleUtf16, false},
                                                                     {u"broken.js"_s, "\xc3\x28 bad utf-8", false}}));
    ASSERT_TRUE(letter);
    // The UTF-16 page is decoded before its text is taken, so "Grüße" arrives intact and its
    // picture reference is still rewritten to a content id.
    EXPECT_EQ(letter->plainText(), u"Grüße"_s);
    EXPECT_TRUE(letter->html().contains(u"cid:"_s + idOf(*letter, u"a.png"_s)));
    for (const AttachPtr& attach : letter->attachments()) {
        if (attach->attachment().fileName() == u"style.css"_s) // not ASCII: written back as UTF-16 with a mark
            EXPECT_TRUE(attach->attachment().contents.startsWith("\xff\xfe"));
        if (attach->attachment().fileName() == u"broken.js"_s) // unreadable: goes out as stored
            EXPECT_EQ(attach->attachment().contents, QByteArray("\xc3\x28 bad utf-8"));
    }
}

// With no .html or .htm file, the project has no HTML, its text is "(empty)", and both files are
// attached rather than embedded.
TEST(LetterBodyTest, HtmlProjectWithoutHtmlFileGoesOutAsPlainText)
{
    const auto letter =
        compose(Letter::TypeHtmlProject,
                LetterBodyCodec::fromFiles({{u"a.png"_s, png(Qt::black), false}, {u"b.css"_s, "p{}", false}}));
    ASSERT_TRUE(letter);
    EXPECT_TRUE(letter->html().isNull());
    EXPECT_EQ(letter->plainText(), u"(empty)"_s);
    EXPECT_EQ(letter->attachedCount(), 2u);
}

} // namespace
