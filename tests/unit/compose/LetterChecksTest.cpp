/*
 * Tests LetterChecks and StyledText on small documents. It checks which macros match no field
 * alias, which files an HTML project page refers to but lacks, which formatting kinds a document
 * uses and how plainCopy removes them, and how a second file of the same name gets numbered. The
 * field helper makes a definition that has nothing but an alias.
 */
#include "compose/LetterChecks.h"
#include "compose/LetterBodyCodec.h"
#include "compose/StyledText.h"
#include "model/Letter.h"
#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

FieldPtr field(const QString& alias)
{
    auto definition = Field::create();
    definition->setAlias(alias);
    return definition;
}

} // namespace

// {RecipientName} and {city} match their aliases whatever the letter case. {DEADLINE} appears in
// both texts but is listed once, and names are listed in the order first seen. The CSS rule "{
// color: red }" is not reported.
TEST(LetterChecks, UnknownMacrosAreListedOnceIgnoringTheCaseOfKnownOnes)
{
    const QList<FieldPtr> fields{field(u"RECIPIENTNAME"_s), field(u"CITY"_s)};
    const QStringList unknown = LetterChecks::unknownMacros(
        {u"Hi {RecipientName} from {city}, {DEADLINE}"_s, u"{DEADLINE} and {Venue}; css { color: red }"_s}, fields);
    EXPECT_EQ(unknown, (QStringList{u"{DEADLINE}"_s, u"{Venue}"_s}));
}

// img/logo.gif matches logo.gif despite its folder. Photo.JPG differs from photo.jpg only in
// letter case and is still reported. bg.png appears only in a style url and has no file.
TEST(LetterChecks, ProjectPageReferencesAreMatchedByFileNameExactly)
{
    const std::unique_ptr<QTextDocument> body = LetterBodyCodec::read(LetterBodyCodec::fromFiles(
        {{u"index.html"_s, "<img src=\"img/logo.gif\"><img src=\"Photo.JPG\"><a style=\"background:url(bg.png)\">",
          false},
         {u"logo.gif"_s, "GIF89a", false},
         {u"photo.jpg"_s, "JPEG", false}}));
    ASSERT_TRUE(body);
    const LetterChecks::MissingResources missing = LetterChecks::missingHtmlResources(Letter::TypeHtmlProject, *body);
    EXPECT_EQ(missing.bodyFileName, u"index.html"_s);
    // Letter case counts here although sending embeds Photo.JPG: the user is told.
    EXPECT_EQ(missing.names, (QStringList{u"Photo.JPG"_s, u"bg.png"_s}));
    // For a rich-text letter, no missing resources are reported from the same document.
    EXPECT_TRUE(LetterChecks::missingHtmlResources(Letter::TypeRichText, *body).names.isEmpty());
    // The result holds the stored file names, "photo.jpg" in lower case, not the "Photo.JPG"
    // spelling used in the page.
    EXPECT_EQ(LetterChecks::extractFileNamesForTypes(*body, {u"gif"_s, u"jpg"_s}),
              (QStringList{u"logo.gif"_s, u"photo.jpg"_s}));
}

// The document holds a bold centred paragraph, a list item, a link, a 1 by 2 table and a
// non-picture attachment. formattingKinds names six kinds in a fixed order.
TEST(StyledTextPlainCopy, KeepsTextAndFilesAndDropsEveryFormat)
{
    QTextDocument document;
    document.setHtml(u"<p align=center><b>Title</b></p><ul><li>one</li></ul><p><a href=\"x\">link</a></p>"_s);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertTable(1, 2);
    cursor.insertText(u"a"_s);
    cursor.movePosition(QTextCursor::NextCell);
    cursor.insertText(u"b"_s);
    cursor.movePosition(QTextCursor::End);
    // false marks the file as not a picture. Its name carries the \v mark that non-picture files
    // keep.
    StyledText::insertAttachment(cursor, {u"notes.txt\v"_s, "notes"}, false, u"cid:1"_s);
    EXPECT_EQ(StyledText::formattingKinds(document),
              (QStringList{u"fonts and styles"_s, u"colours"_s, u"links"_s, u"lists"_s, u"tables"_s,
                           u"alignment and spacing"_s}));

    // The copy keeps each paragraph, list item and table cell as its own line, and the attachment
    // as U+FFFC with its name and contents unchanged.
    const std::unique_ptr<QTextDocument> plain = StyledText::plainCopy(document);
    EXPECT_TRUE(StyledText::formattingKinds(*plain).isEmpty());
    EXPECT_EQ(plain->toPlainText(), u"Title\none\nlink\na\nb\n\uFFFC"_s);
    const QList<StyledText::Attachment> files = StyledText::attachments(*plain);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].file.preferredName, u"notes.txt\v"_s);
    EXPECT_EQ(files[0].file.contents, "notes");
}

// "logo.png" (contents "one") and "logo (2).png" are already in the document. The same name with
// the same contents is left as it is. Other contents skip the taken number 2 and get "logo
// (3).png". A free name without an extension is returned unchanged.
TEST(StyledTextFileNames, AnotherFileOfTheSameNameGetsANumber)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    StyledText::insertAttachment(cursor, {u"logo.png"_s, "one"}, true, u"cid:1"_s);
    StyledText::insertAttachment(cursor, {u"logo (2).png"_s, "two"}, true, u"cid:2"_s);
    EXPECT_EQ(StyledText::unusedFileName(document, u"logo.png"_s, "one"), u"logo.png"_s); // the same file
    EXPECT_EQ(StyledText::unusedFileName(document, u"logo.png"_s, "three"), u"logo (3).png"_s);
    EXPECT_EQ(StyledText::unusedFileName(document, u"README"_s, "x"), u"README"_s);
}
