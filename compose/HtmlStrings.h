#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// String helpers that take HTML apart: resource references (for rewriting an HTML project's
// links to "cid:" ids), the HTML-to-text flattener and content ids. Used by the letter bodies
// and by the request reader.
namespace HtmlStrings {

struct Range
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    bool operator==(const Range&) const = default;
};

// Orders ranges by start alone: -1, 0 or 1.
int compareValueRanges(const Range& a, const Range& b);

// Ranges of the resource references (file names ending in a picture, script or style
// extension in quotes, in url(...) or as an unquoted attribute value), sorted by start.
// Overlapping ranges (which ordinary markup never gives) are dropped after the first.
QList<Range> rangesOfHtmlResources(const QString& text);
// Text and references alternating: even elements are text, odd ones the references with
// "%20" turned into spaces. Joining gives the text back (with those spaces).
QStringList htmlResourceDecomp(const QString& text);
QString stringByRestoringSpaces(const QString& text);

// The HTML as plain text: tags dropped, line breaks for block tags (at most two in a row),
// character references resolved, scripts and heads hidden, whitespace collapsed and trimmed.
QString flattenHTML(const QString& html);
// True when tag lowercased begins with one of names lowercased and, when longer, the character
// right after the name is not an ASCII letter ("<P" matches "<p>" and "<p class=x>", not "<pre>").
bool startsWithStrings(const QString& tag, const QStringList& names);

// A new content id: a lowercase UUID followed by "@local".
QString cidString();

} // namespace HtmlStrings
