/*
 * Tests the HtmlStrings helpers against tables of exact expected results: flattenHTML turning HTML
 * into plain text, startsWithStrings matching tag prefixes, htmlResourceDecomp splitting text
 * around resource references, and cidString making content ids.
 */
#include "compose/HtmlStrings.h"

#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using HtmlStrings::flattenHTML;

namespace {

TEST(HtmlStringsTest, FlattensHtmlToText)
{
    // Script and head content are dropped, and runs of breaks collapse to one blank line. A cell
    // start becomes a space, and whitespace runs shrink to one space with the ends trimmed.
    // Unknown entities and entities with no closing ";" stay as written.
    const std::pair<QString, QString> cases[] = {
        {u"<p>Hello&nbsp;<b>World</b></p><script>var x = 1;</script>&amp;&#65;&#x42;&bogus;"_s,
         u"Hello\u00A0World\n&AB&bogus;"_s},
        {u"a<br><br><br>b"_s, u"a\n\nb"_s},
        {u"a<td>b"_s, u"a b"_s},
        {u"a<!-- hidden <b> -->b"_s, u"ab"_s},
        {u"   many    spaces \t here  "_s, u"many spaces here"_s},
        {u"&#321;"_s, u"A"_s},
        {u"&#256;"_s, u"&#256;"_s},
        {u"<head><title>T</title></head>Body"_s, u"Body"_s},
        {u"<script>a<script>b</script>c"_s, u"c"_s},
        {u"a<unknown attr=1>b"_s, u"ab"_s},
        {u"a<pre>b"_s, u"a\nb"_s},
        {u"a &lt;tag&gt; &quot;q&quot;"_s, u"a <tag> \"q\""_s},
        {u"Fish &amp chips"_s, u"Fish &amp chips"_s}, // no terminating ";"
        {u"end &"_s, u"end &"_s},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(flattenHTML(html), text) << html.toStdString();
}

TEST(HtmlStringsTest, TagNameTest)
{
    // The prefix matches regardless of case and only when the tag name ends there: "<pre>" starts
    // with "<p" but fails, while "<p", "<p>" and "<P class=x>" pass.
    const QStringList p = {u"<P"_s};
    EXPECT_TRUE(HtmlStrings::startsWithStrings(u"<p>"_s, p));
    EXPECT_TRUE(HtmlStrings::startsWithStrings(u"<P class=x>"_s, p));
    EXPECT_TRUE(HtmlStrings::startsWithStrings(u"<p"_s, p));
    EXPECT_FALSE(HtmlStrings::startsWithStrings(u"<pre>"_s, p));
    EXPECT_TRUE(HtmlStrings::startsWithStrings(u"<BR/>"_s, {u"<br"_s}));
}

TEST(HtmlStringsTest, DecomposesResourceReferences)
{
    struct Case
    {
        QString text;
        QStringList decomp;
    };
    // Pieces alternate between text and references: text before, the reference, then the text
    // after. Percent escapes in a reference are decoded, an unquoted src ends at the first space,
    // text with no reference is one piece, and an empty input gives no pieces.
    const Case cases[] = {
        {u"<img src=\"img/Logo.GIF\"> text"_s, {u"<img src=\""_s, u"img/Logo.GIF"_s, u"\"> text"_s}},
        {u"<img src='my%20logo.gif'>"_s, {u"<img src='"_s, u"my logo.gif"_s, u"'>"_s}},
        {u"body { background: url( bg.png ) }"_s, {u"body { background: url( "_s, u"bg.png"_s, u" ) }"_s}},
        {u"<img src=pic.jpeg width=3>"_s, {u"<img src="_s, u"pic.jpeg"_s, u" width=3>"_s}},
        {u"<link href=\"style.css\">é<script src=\"a.js\">"_s,
         {u"<link href=\""_s, u"style.css"_s, u"\">é<script src=\""_s, u"a.js"_s, u"\">"_s}},
        {u"no references at all, only \"a.txt\""_s, {u"no references at all, only \"a.txt\""_s}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlStrings::htmlResourceDecomp(c.text), c.decomp) << c.text.toStdString();
}

TEST(HtmlStringsTest, ContentIdsAreNewLowercaseUuidsAtLocal)
{
    const QString a = HtmlStrings::cidString();
    const QString b = HtmlStrings::cidString();
    // Two calls in a row give different ids.
    EXPECT_NE(a, b);
    // Lower-case hexadecimal in the usual UUID grouping, followed by "@local".
    static const QRegularExpression form(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}@local$"_s);
    EXPECT_TRUE(form.match(a).hasMatch()) << a.toStdString();
}

} // namespace
