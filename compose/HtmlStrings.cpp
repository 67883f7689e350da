/*
 * Takes HTML strings apart: it finds the ranges of file references to pictures, scripts and
 * styles, splits the text around them, and flattens HTML to plain text. The four reference
 * patterns are compiled once into a process-wide ResourcePatterns and run over an ASCII copy of
 * the text. Their matches are sorted by start and thinned to disjoint ranges, which
 * htmlResourceDecomp then cuts out of the text. flattenHTML is a separate one-pass scanner built
 * on the tag lists, numericReference, and the reference characters and named references from
 * StringUtilities.
 */
#include "compose/HtmlStrings.h"

#include "model/StringUtilities.h"

#include <regex.h>

#include <algorithm>
#include <array>
#include <mutex>

using namespace Qt::StringLiterals;

namespace HtmlStrings {

namespace {

// Put into the %@ slot of every pattern as alternatives; the patterns are compiled to ignore case,
// so ".PNG" counts as well.
constexpr const char* resourceExtensions = "js|css|bmp|ico|emf|wmf|gif|png|jpg|jpeg|tiff|tif";

// The four reference patterns, compiled once per process: POSIX matching is leftmost-longest,
// which the unquoted-attribute pattern relies on.
class ResourcePatterns
{
public:
    ResourcePatterns()
    {
        const char* templates[4] = {
            R"re('[[:space:]]*([^[:cntrl:]<>"']+\.(%@))([[:space:]]*)')re",
            R"re("[[:space:]]*([^[:cntrl:]<>"']+\.(%@))([[:space:]]*)")re",
            R"re(\([[:space:]]*([^[:cntrl:]<>"'()]+\.(%@))([[:space:]]*)\))re",
            R"re(<[^<>]+=[[:space:]]*([^[:space:]=<>"']+\.(%@))([[:space:]]*|[[:space:]][^<>]+)>)re",
        };
        for (int i = 0; i < 4; ++i) {
            QByteArray pattern(templates[i]);
            pattern.replace("%@", resourceExtensions);
            // A pattern that fails to compile stays marked false; pattern() then returns null and
            // rangesOfHtmlResources skips it.
            m_compiled[i] = regcomp(&m_patterns[i], pattern.constData(), REG_EXTENDED | REG_ICASE) == 0;
        }
    }
    ~ResourcePatterns()
    {
        for (int i = 0; i < 4; ++i) {
            if (m_compiled[i])
                regfree(&m_patterns[i]);
        }
    }
    // Copying is deleted because the destructor releases each compiled regex_t, and a copy would
    // release it a second time.
    ResourcePatterns(const ResourcePatterns&) = delete;
    ResourcePatterns& operator=(const ResourcePatterns&) = delete;

    const regex_t* pattern(int i) const { return m_compiled[i] ? &m_patterns[i] : nullptr; }

private:
    std::array<regex_t, 4> m_patterns{};
    std::array<bool, 4> m_compiled{};
};

const ResourcePatterns& resourcePatterns()
{
    // A function-local static: built on first use with thread-safe initialization, and released at
    // program exit.
    static const ResourcePatterns patterns;
    return patterns;
}

bool isWhitespace(QChar c)
{
    return c.isSpace();
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

const QStringList& lineBreakTags()
{
    static const QStringList tags = {
        u"<BR"_s,         u"<P"_s,           u"</P"_s,      u"<UL"_s,       u"</UL"_s,       u"<OL"_s,    u"</OL"_s,
        u"<DL"_s,         u"</DL"_s,         u"<DIR"_s,     u"</DIR"_s,     u"<DT"_s,        u"<DD"_s,    u"<MENU"_s,
        u"</MENU"_s,      u"<SELECT"_s,      u"</SELECT"_s, u"<OPTGROUP"_s, u"</OPTGROUP"_s, u"<BQ"_s,    u"</BQ"_s,
        u"<BLOCKQUOTE"_s, u"</BLOCKQUOTE"_s, u"<OPTION"_s,  u"<LI"_s,       u"<TR"_s,        u"<TABLE"_s, u"</TABLE"_s,
        u"<CODE"_s,       u"</CODE"_s,       u"<PRE"_s,     u"</PRE"_s,     u"<HR"_s};
    return tags;
}

const QStringList& spaceTags()
{
    static const QStringList tags = {u"<TD"_s, u"<TH"_s, u"<WBR"_s, u"<IMG"_s, u"<SPACER"_s, u"</SPACER"_s};
    return tags;
}

const QStringList& hidingTags()
{
    static const QStringList tags = {u"<HEAD"_s, u"<SCRIPT"_s, u"<APPLET"_s};
    return tags;
}

const QStringList& showingTags()
{
    static const QStringList tags = {u"</HEAD"_s, u"</SCRIPT"_s, u"</APPLET"_s};
    return tags;
}

// The value of a numeric reference's name ("#65", "#x41"): its low 8 bits as an ISO 8859-1
// character, or nothing when those are 0.
QString numericReference(const QString& name)
{
    // Example: "#321" reads decimal 321, whose low byte is 65, giving "A"; "#256" has low byte 0
    // and gives a null string, so flattenHTML keeps the "&" as written.
    const bool hex = name.size() > 1 && name[1] == u'x';
    const int base = hex ? 16 : 10;
    qsizetype i = hex ? 2 : 1;
    quint64 value = 0;
    for (; i < name.size(); ++i) {
        // digitValue gives nothing for letters, so hex a-f and A-F are read separately; the first
        // character that is not a digit of the base ends the number.
        const int digit = QChar(name[i]).digitValue();
        int d = -1;
        if (digit >= 0 && digit < base)
            d = digit;
        else if (hex && name[i] >= u'a' && name[i] <= u'f')
            d = name[i].unicode() - u'a' + 10;
        else if (hex && name[i] >= u'A' && name[i] <= u'F')
            d = name[i].unicode() - u'A' + 10;
        if (d < 0)
            break;
        // Masking to 32 bits keeps the running value from overflowing however many digits follow.
        value = (value * quint64(base) + quint64(d)) & 0xFFFFFFFFull;
    }
    const quint8 low = quint8(value & 0xFF);
    return low == 0 ? QString() : QString(QChar(char16_t(low)));
}

} // namespace

int compareValueRanges(const Range& a, const Range& b)
{
    // Equal starts compare as 0, so the stable sort keeps them in pattern order and the overlap
    // pass keeps the one from the earlier pattern.
    if (a.start < b.start)
        return -1;
    return a.start > b.start ? 1 : 0;
}

QList<Range> rangesOfHtmlResources(const QString& text)
{
    // Every character above U+007F becomes "X", so a byte offset of the matcher is a character
    // offset of the text.
    QByteArray working(text.size(), 'X');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // NUL becomes a space so the C string that regexec reads is not cut short; "X" is allowed
        // in file names by every pattern, so names with non-ASCII letters still match.
        working[i] = c > 0x7F ? 'X' : (c == 0 ? ' ' : char(c));
    }
    QList<Range> ranges;
    const ResourcePatterns& patterns = resourcePatterns();
    for (int p = 0; p < 4; ++p) {
        const regex_t* pattern = patterns.pattern(p);
        if (!pattern)
            continue;
        qsizetype offset = 0;
        while (offset < working.size()) {
            regmatch_t match[4];
            // The search starts at offset inside the same buffer, so match offsets are relative to
            // it and are added back below.
            if (regexec(pattern, working.constData() + offset, 4, match, 0) != 0)
                break;
            if (match[1].rm_so < 0 || match[3].rm_so < 0)
                break;
            // Group 1 is the file name and group 3 starts right after it, so the range covers the
            // name alone. Example: for src="a.png" the double-quoted pattern gives {5, 5}, and the
            // next search starts at 10, on the closing quote.
            ranges.append({offset + match[1].rm_so, qsizetype(match[3].rm_so - match[1].rm_so)});
            const qsizetype advance = match[3].rm_so;
            // At least one character is skipped each round, so the loop always ends.
            offset += advance > 0 ? advance : 1;
        }
    }
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const Range& a, const Range& b) { return compareValueRanges(a, b) < 0; });
    QList<Range> disjoint;
    for (const Range& range : ranges) {
        // Because the ranges are sorted, one that starts before the end of the last kept range
        // overlaps it and is dropped.
        if (disjoint.isEmpty() || range.start >= disjoint.last().end())
            disjoint.append(range);
    }
    return disjoint;
}

QString stringByRestoringSpaces(const QString& text)
{
    QString copy = text;
    // Only "%20" is decoded; every other percent escape stays as it is.
    return copy.replace(u"%20"_s, u" "_s);
}

QStringList htmlResourceDecomp(const QString& text)
{
    QStringList decomp;
    qsizetype pos = 0;
    for (const Range& range : rangesOfHtmlResources(text)) {
        // A reference at the very start yields an empty first element, which keeps text at the
        // even indexes.
        decomp.append(text.mid(pos, range.start - pos));
        decomp.append(stringByRestoringSpaces(text.mid(range.start, range.length)));
        pos = range.end();
    }
    // Trailing text is appended only when there is some, so the list can end on a reference.
    if (pos < text.size())
        decomp.append(text.mid(pos));
    return decomp;
}

bool startsWithStrings(const QString& tag, const QStringList& names)
{
    for (const QString& name : names) {
        if (!tag.startsWith(name, Qt::CaseInsensitive))
            continue;
        // Example: "<P" against "<pre>" fails because "r" is a letter, while "<BR" matches "<BR/>"
        // because "/" is not.
        if (tag.size() == name.size() || !isAsciiLetter(tag[name.size()]))
            return true;
    }
    return false;
}

QString flattenHTML(const QString& html)
{
    QString out;
    out.reserve(html.size());
    // showing is false between a hiding tag and the matching closing tag. breaks counts the
    // newlines written since the last visible non-space character.
    bool showing = true;
    int breaks = 0;
    const qsizetype length = html.size();
    qsizetype i = 0;
    while (i < length) {
        QChar c = html[i];
        qsizetype next = i + 1;
        if (isWhitespace(c)) {
            // Any run of whitespace becomes a single space; it leaves breaks alone, so "<br> <br>"
            // still counts as two.
            while (next < length && isWhitespace(html[next]))
                ++next;
            c = u' ';
        } else if (c == u'&') {
            qsizetype j = i + 1;
            while (j < length && StringUtilities::isRefChr(html[j]))
                ++j;
            const QString name = html.mid(i + 1, j - i - 1);
            const bool hasTerminator = j < length;
            QString value;
            if (name.size() >= 2 && name[0] == u'#')
                value = numericReference(name);
            else
                value = StringUtilities::refDic().value(name);
            // A reference is resolved only when it is known and ends in ";". Otherwise only "&" is
            // written and scanning resumes at the next character, so the rest comes out as plain
            // text: "&#65 " with no semicolon comes out unchanged.
            if (!value.isNull() && hasTerminator && html[j] == u';') {
                if (showing) {
                    out += value;
                    breaks = 0;
                }
                next = j + 1;
            } else if (showing) {
                out += u'&';
                breaks = 0;
            }
            i = next;
            continue;
        } else if (c == u'<' && i + 3 < length && html[i + 1] == u'!' && html[i + 2] == u'-' && html[i + 3] == u'-') {
            // Comments are dropped whether or not text is showing; a comment with no end swallows
            // the rest of the HTML.
            const qsizetype close = html.indexOf(u"-->"_s, i + 4);
            i = close < 0 ? length : close + 3;
            continue;
        } else if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', i);
            // A "<" with no ">" after it takes the rest of the HTML as one tag.
            const qsizetype end = close < 0 ? length : close + 1;
            const QString tag = html.mid(i, end - i);
            if (startsWithStrings(tag, hidingTags()))
                showing = false;
            if (startsWithStrings(tag, showingTags()))
                showing = true;
            // Block tags add a newline only while fewer than two are pending, so "<p><p><p>"
            // yields just two line breaks.
            if (showing && breaks < 2 && startsWithStrings(tag, lineBreakTags())) {
                out += u'\n';
                ++breaks;
            }
            if (showing && startsWithStrings(tag, spaceTags()))
                out += u' ';
            i = end;
            continue;
        }
        if (showing) {
            out += c;
            if (!isWhitespace(c))
                breaks = 0;
        }
        i = next;
    }
    // Trimming removes the spaces and newlines that leading or trailing tags leave at either end.
    return out.trimmed();
}

QString cidString()
{
    // The whole id, the suffix included, is lowercased.
    return (StringUtilities::uniqueString() + u"@local"_s).toLower();
}

} // namespace HtmlStrings
