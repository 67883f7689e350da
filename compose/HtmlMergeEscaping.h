#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Merged values are text: in an HTML part each one is escaped for the place where its macro
// stands, so that "Tom & Jerry <tj@x.org>" shows as written and a value can never open a tag,
// end an attribute or add one.
namespace HtmlMergeEscaping {

enum class Place {
    Text,            // element content (and anything that is not inside a tag)
    QuotedAttribute, // inside a quoted attribute value: href="…{MACRO}…"
    InTag,           // elsewhere inside a tag: an unquoted value, or where a name would be
};

// The place of each position in html; positions must be ascending.
QList<Place> placesOf(QStringView html, const QList<qsizetype>& positions);
// The value escaped for the place: "&", "<" and ">" always; quotes inside attributes; in an
// unquoted attribute also white space, "=" and "`", which would end or extend it.
QString escaped(QStringView value, Place place);

} // namespace HtmlMergeEscaping
