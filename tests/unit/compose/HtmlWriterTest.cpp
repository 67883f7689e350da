/*
 * Tests that HtmlWriter turns a QTextDocument into an HTML fragment with every format written
 * inline as a style attribute. The first test builds a rich document with character, paragraph,
 * list and table formats; the second inserts plain text and two attachments through StyledText.
 * Output is checked piece by piece with contains, so only the order inside each expected piece
 * matters.
 */
#include "compose/HtmlWriter.h"
#include "compose/StyledText.h"
#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

TEST(HtmlWriterTest, WritesEveryStyleInlineWithoutDocumentElements)
{
    QTextDocument document;
    // A fixed default font makes the default family and size appear exactly in the expected
    // pieces.
    document.setDefaultFont(QFont(u"DejaVu Sans"_s, 11));
    document.setHtml(u"<h1>Title</h1>"
                     "<p>a <b>bold</b> <i>italic</i> <u>under</u> <s>struck</s> "
                     "<span style='color:#ff0000; background-color:#00ff00'>coloured</span> "
                     "<span style='font-size:20pt; font-family:Courier'>big</span> x<sup>2</sup> "
                     "<a href='https://example.org/?a=1&amp;b=2'>link</a> &lt;not a tag&gt;</p>"
                     "<p align=center>centred</p><p align=right>right</p><p style='margin-left:30px'>indented</p>"
                     "<ol><li>one</li><li>two</li></ol><ul><li>dot</li></ul>"
                     "<table border=1 cellpadding=3><tr><td colspan=2 bgcolor='#eeeeee'>head</td></tr>"
                     "<tr><td>c1</td><td>c2</td></tr></table>"_s);
    const QString html = HtmlWriter(document).write();
    // Each piece must occur somewhere in the output. Paragraphs are expected as div elements with
    // their alignment or margin inline.
    const QString expected[] = {
        u"font-family:'DejaVu Sans';font-size:11pt;"_s,
        u"font-size:22pt;font-weight:bold;"_s, // the heading: twice the default, as Qt shows it
        u"<span style=\"font-weight:bold;\">bold</span>"_s,
        u"<span style=\"font-style:italic;\">italic</span>"_s,
        u"<span style=\"text-decoration:underline;\">under</span>"_s,
        u"<span style=\"text-decoration:line-through;\">struck</span>"_s,
        u"color:#ff0000;background-color:#00ff00;"_s,
        u"font-family:'Courier';font-size:20pt;"_s,
        u"vertical-align:super;"_s,
        u"<a href=\"https://example.org/?a=1&amp;b=2\">"_s,
        u"&lt;not a tag&gt;"_s,
        u"<div style=\"text-align:center;"_s,
        u"<div style=\"text-align:right;"_s,
        u"margin-left:30px;"_s,
        u"<ol style=\"list-style-type:decimal;"_s,
        u"<li"_s,
        u"<ul style=\"list-style-type:disc;"_s,
        u"<table cellspacing=\"0\" cellpadding=\"3\" style=\"font-family:'DejaVu Sans';font-size:11pt;border-collapse:collapse;"_s,
        u"<td colspan=\"2\""_s,
        u"background-color:#eeeeee;"_s,
    };
    for (const QString& piece : expected)
        EXPECT_TRUE(html.contains(piece)) << piece.toStdString() << "\n" << html.toStdString();
    // The output is a fragment: no document, head, body, style or p elements, checked regardless
    // of case.
    for (const QString& element :
         {u"<!DOCTYPE"_s, u"<html"_s, u"<head"_s, u"<body"_s, u"<p>"_s, u"<p "_s, u"<?xml"_s, u"<style"_s})
        EXPECT_FALSE(html.contains(element, Qt::CaseInsensitive)) << element.toStdString();
}

TEST(HtmlWriterTest, PicturesAreFileUrlsAndIconsAreObjects)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // Two spaces and a tab: the expected text keeps one space and then &nbsp;, writes the tab as
    // four &nbsp;, and escapes & and quotes.
    cursor.insertText(u"see  two\tspaces & \"quotes\" "_s);
    // The expected output shows the true call written as an img and the false call as an object.
    // Only the file name, without its folder or the trailing \v, goes into the file URL.
    StyledText::insertAttachment(cursor, {u"folder/photo 1.png"_s, "png"}, true, u"cid:a"_s);
    StyledText::insertAttachment(cursor, {u"manual.pdf\v"_s, "pdf"}, false, u"cid:b"_s);
    const QString html = HtmlWriter(document).write();
    EXPECT_TRUE(html.contains(u"see &nbsp;two&nbsp;&nbsp;&nbsp;&nbsp;spaces &amp; &quot;quotes&quot; "_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<img src=\"file:///photo 1.png\""_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<object data=\"file:///manual.pdf\"></object>"_s)) << html.toStdString();
}

} // namespace
