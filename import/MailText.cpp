/*
 * Converts three mail body formats to plain text through independent free functions that share no
 * state. enrichedToPlainText strips commands and then unfolds line feeds. unwrapFlowed buffers
 * soft-broken lines of one quote depth into a paragraph, writing it out on a hard break, a depth
 * change or the length limit. rtfToPlainText walks the bytes once with a stack of per-group
 * states, gathering runs of \'hh bytes so they are decoded together in the document's code page.
 */
#include "import/MailText.h"

#include "import/CharsetDecoder.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace MailText {

QString enrichedToPlainText(const QString& enriched)
{
    QString text = enriched;
    // "<param>" first, with its argument.
    for (qsizetype start = text.indexOf(u"<param>"_s); start >= 0; start = text.indexOf(u"<param>"_s, start)) {
        const qsizetype close = text.indexOf(u"</param>"_s, start + 7);
        text.remove(start, close < 0 ? 7 : close + 8 - start);
    }
    // Every occurrence is removed, case-sensitively, after the params are gone, so a command
    // inside a param's argument never reaches this step.
    static const QStringList commands = {
        u"<bigger>"_s,     u"</bigger>"_s,     u"<bold>"_s,       u"</bold>"_s,       u"<color>"_s,   u"</color>"_s,
        u"<fixed>"_s,      u"</fixed>"_s,      u"<fontfamily>"_s, u"</fontfamily>"_s, u"<italic>"_s,  u"</italic>"_s,
        u"<smaller>"_s,    u"</smaller>"_s,    u"<underline>"_s,  u"</underline>"_s,  u"<center>"_s,  u"</center>"_s,
        u"<flushleft>"_s,  u"</flushleft>"_s,  u"<flushright>"_s, u"</flushright>"_s, u"<in>"_s,      u"</in>"_s,
        u"<left>"_s,       u"</left>"_s,       u"<nofill>"_s,     u"</nofill>"_s,     u"<out>"_s,     u"</out>"_s,
        u"<paraindent>"_s, u"</paraindent>"_s, u"<right>"_s,      u"</right>"_s,      u"<excerpt>"_s, u"</excerpt>"_s,
        u"<lang>"_s,       u"</lang>"_s,
    };
    for (const QString& command : commands)
        text.remove(command);

    // A single line feed becomes a space, so "a\nb" gives "a b" and "a\n\nb" gives "a\nb".
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n') {
            out.append(c);
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == u'\n') {
            // A pair becomes one line feed and the walk goes on after it, so three line feeds
            // give a line feed and a space, four give two line feeds.
            out.append(u'\n');
            ++i;
            continue;
        }
        out.append(u' ');
    }
    return out;
}

QByteArray unwrapFlowed(const QByteArray& flowed, bool delSp, qsizetype lineLimit)
{
    // paragraph holds the joined text of the logical line being built, and paragraphDepth is its
    // quote depth. A depth of -1 means nothing is buffered, which makes flush a no-op. flush
    // writes depth '>' signs, a space when quoted, the text and a line feed, so depth 2 with "hi"
    // gives ">> hi\n".
    QByteArray out;
    out.reserve(flowed.size());
    QByteArray paragraph;
    int paragraphDepth = -1;
    const auto flush = [&] {
        if (paragraphDepth < 0)
            return;
        out.append(QByteArray(paragraphDepth, '>'));
        if (paragraphDepth > 0)
            out.append(' ');
        out.append(paragraph);
        out.append('\n');
        paragraph.clear();
        paragraphDepth = -1;
    };
    qsizetype start = 0;
    // The condition uses <= so that text not ending in a line feed still has its last line read.
    // After a final line feed the extra pass finds an empty piece and stops at the empty-last
    // check.
    while (start <= flowed.size()) {
        qsizetype end = flowed.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = flowed.size();
        QByteArray line = flowed.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (last && line.isEmpty())
            break;
        // Only an unbroken run of leading '>' counts toward the depth. Then one stuffed space is
        // dropped.
        int depth = 0;
        while (depth < line.size() && line.at(depth) == '>')
            ++depth;
        line.remove(0, depth);
        if (line.startsWith(' '))
            line.remove(0, 1); // space-stuffing
        // The signature separator "-- " ends in a space but is still a hard break.
        const bool signature = line == "-- ";
        const bool soft = !signature && line.endsWith(' ');
        // A change of quote depth ends the buffered paragraph even if its last line was soft.
        if (paragraphDepth >= 0 && depth != paragraphDepth)
            flush();
        if (soft && delSp)
            line.chop(1);
        // With lineLimit 80, a 70-byte paragraph and a 15-byte line total 85, so the paragraph is
        // written first. A single line longer than the limit is still kept whole.
        if (paragraphDepth >= 0 && paragraph.size() + line.size() > lineLimit)
            flush();
        paragraph.append(line);
        paragraphDepth = depth;
        if (!soft)
            flush();
        if (last)
            break;
    }
    // A soft line at the very end of the input is still written out here.
    flush();
    return out;
}

QString rtfToPlainText(const QByteArray& rtf)
{
    struct State
    {
        bool skip = false;
        int unicodeSkip = 1;
    };
    QList<State> stack{State{}};
    QString out;
    QByteArray codePage = "windows-1252";
    QByteArray pendingBytes; // \'hh bytes, decoded together (multi-byte code pages)
    int skipAfterUnicode = 0;
    // Falls back to Latin-1 when CharsetDecoder gives no value. The skip flag is read at flush
    // time, which is before any '}' is handled, so the bytes' own group decides.
    const auto flushBytes = [&] {
        if (pendingBytes.isEmpty())
            return;
        if (!stack.last().skip)
            out += CharsetDecoder::decode(pendingBytes, codePage).value_or(CharsetDecoder::decodeLatin1(pendingBytes));
        pendingBytes.clear();
    };
    const qsizetype size = rtf.size();
    for (qsizetype i = 0; i < size;) {
        const char c = rtf.at(i);
        // Anything except the start of another \' ends a byte run. This lets \'82\'a0 reach the
        // decoder as one two-byte sequence.
        if (c != '\\' || i + 1 >= size || rtf.at(i + 1) != '\'')
            flushBytes();
        if (c == '{') {
            stack.append(stack.last());
            ++i;
            continue;
        }
        if (c == '}') {
            if (stack.size() > 1)
                stack.removeLast();
            ++i;
            continue;
        }
        // Raw line ends carry no meaning in RTF; breaks come only from \par and its kin.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // Plain bytes are taken as Latin-1 characters.
        if (c != '\\') {
            if (skipAfterUnicode > 0)
                --skipAfterUnicode;
            else if (!stack.last().skip)
                out += QChar::fromLatin1(c);
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= size)
            break;
        const char s = rtf.at(i);
        // The pointer always moves past the two hex digits, even when they do not parse, so a
        // malformed escape drops no following text.
        if (s == '\'') {
            const QByteArray hex = rtf.mid(i + 1, 2);
            bool ok = false;
            const int value = hex.toInt(&ok, 16);
            i += 3;
            if (skipAfterUnicode > 0) {
                --skipAfterUnicode;
                continue;
            }
            if (ok)
                pendingBytes.append(char(value));
            continue;
        }
        if (!((s >= 'a' && s <= 'z') || (s >= 'A' && s <= 'Z'))) {
            ++i;
            if (s == '*')
                stack.last().skip = true;
            else if (!stack.last().skip && (s == '\\' || s == '{' || s == '}'))
                out += QChar::fromLatin1(s);
            else if (!stack.last().skip && s == '~')
                out += QChar(0xA0);
            continue;
        }
        // Words are capped at 32 letters. The parameter allows an optional '-' and at most 10
        // digits, which fits in long long. One space after a word is its delimiter and is
        // consumed.
        const qsizetype wordStart = i;
        while (i < size && ((rtf.at(i) >= 'a' && rtf.at(i) <= 'z') || (rtf.at(i) >= 'A' && rtf.at(i) <= 'Z')) &&
               i - wordStart < 32)
            ++i;
        const QByteArray word = rtf.mid(wordStart, i - wordStart);
        bool hasNumber = false;
        long long number = 0;
        bool negative = false;
        if (i < size && rtf.at(i) == '-') {
            negative = true;
            ++i;
        }
        const qsizetype digitsStart = i;
        while (i < size && rtf.at(i) >= '0' && rtf.at(i) <= '9' && i - digitsStart < 10) {
            number = number * 10 + (rtf.at(i) - '0');
            ++i;
        }
        hasNumber = i > digitsStart;
        if (negative)
            number = -number;
        if (i < size && rtf.at(i) == ' ')
            ++i;
        State& state = stack.last();
        static const QList<QByteArray> destinations = {
            "fonttbl",   "colortbl",  "stylesheet", "info",    "pict",      "object",    "header",
            "footer",    "headerl",   "headerr",    "footerl", "footerr",   "listtable", "listoverridetable",
            "themedata", "datastore", "xmlnstbl",   "rsidtbl", "generator", "fldinst",   "filetbl",
            "revtbl"};
        // The skip goes on the top state, so it holds only until the group that opened the
        // destination closes.
        if (destinations.contains(word)) {
            state.skip = true;
        } else if (word == "ansicpg" && hasNumber) {
            // \ansicpg1251 gives "windows-1251". The code page is document-wide, not per group.
            codePage = "windows-" + QByteArray::number(number);
        } else if (word == "uc" && hasNumber) {
            state.unicodeSkip = int(std::clamp<long long>(number, 0, 8));
        } else if (word == "u" && hasNumber) {
            if (!state.skip) {
                const char16_t unit = char16_t(number < 0 ? number + 65536 : number);
                out += QChar(unit);
            }
            skipAfterUnicode = state.unicodeSkip;
        } else if (!state.skip) {
            if (word == "par" || word == "line" || word == "sect" || word == "page")
                out += u'\n';
            else if (word == "tab")
                out += u'\t';
            else if (word == "emdash")
                out += QChar(0x2014);
            else if (word == "endash")
                out += QChar(0x2013);
            else if (word == "bullet")
                out += QChar(0x2022);
        }
    }
    // Bytes still pending at the end of input are decoded here.
    flushBytes();
    return out;
}

} // namespace MailText
