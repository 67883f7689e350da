/*
 * Answers questions about one vCard property: parameter lookups, its preference rank, and its
 * value in unescaped and split forms. text, components and listValues all start from rawValue; the
 * splitters cut at unescaped separators first and unescape each part afterwards.
 */
#include "import/VCardProperty.h"

using namespace Qt::StringLiterals;

QString VCardProperty::parameter(const QString& wanted) const
{
    for (const auto& [key, value] : parameters) {
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool VCardProperty::hasType(const QString& type) const
{
    // The key is compared exactly with "TYPE", so parameter names must already be in capitals;
    // only the value ignores case.
    for (const auto& [key, value] : parameters) {
        if (key == u"TYPE" && value.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool VCardProperty::isPreferred() const
{
    return preference() < 100;
}

int VCardProperty::preference() const
{
    for (const auto& [key, value] : parameters) {
        // Only the first PREF parameter counts. A value that is no integer or lies outside 1–99
        // counts as 1; e.g. PREF=0 or PREF=x gives 1, and PREF=3 gives 3.
        if (key == u"PREF") {
            bool ok = false;
            const int n = value.toInt(&ok);
            return ok && n >= 1 && n < 100 ? n : 1;
        }
    }
    return hasType(u"pref"_s) ? 1 : 100;
}

QString VCardProperty::unescape(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash as the last character has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 >= text.size()) {
            result.append(c);
            continue;
        }
        const QChar next = text.at(++i);
        if (next == u'n' || next == u'N')
            result.append(u'\n');
        else if (next == u',' || next == u';' || next == u'\\' || next == u':')
            result.append(next);
        else {
            // Not an escape this program knows (2.1 files use backslashes freely): keep both.
            result.append(c);
            result.append(next);
        }
    }
    return result;
}

QStringList VCardProperty::splitUnescaped(const QString& text, QChar separator)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An escaped character is copied with its backslash and never tested as a separator. E.g.
        // "a\;b;c" splits into "a;b" and "c".
        if (c == u'\\' && i + 1 < text.size()) {
            current.append(c);
            current.append(text.at(++i));
        } else if (c == separator) {
            parts.append(unescape(current));
            current.clear();
        } else {
            current.append(c);
        }
    }
    // The last part is always appended, so empty text gives one empty part.
    parts.append(unescape(current));
    return parts;
}

QString VCardProperty::text() const
{
    return unescape(rawValue);
}

QStringList VCardProperty::components() const
{
    return splitUnescaped(rawValue, u';');
}

QStringList VCardProperty::listValues() const
{
    QStringList values;
    for (const QString& part : splitUnescaped(rawValue, u',')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            values.append(trimmed);
    }
    return values;
}
