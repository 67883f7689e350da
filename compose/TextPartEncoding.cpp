#include "compose/TextPartEncoding.h"

#include "compose/GMimeSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace TextPartEncoding {

namespace {

// iconv from UTF-8; nullopt when a character could not be converted.
std::optional<QByteArray> convert(const QByteArray& utf8, const char* charset, bool lossy)
{
    iconv_t cd = g_mime_iconv_open(charset, "UTF-8");
    if (cd == (iconv_t)-1)
        return std::nullopt;
    QByteArray out;
    out.resize(utf8.size() * 4 + 16);
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    bool lost = false;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != (size_t)-1)
            break;
        if (errno == E2BIG) {
            const qsizetype used = outPtr - out.data();
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = size_t(out.size() - used);
            continue;
        }
        lost = true;
        if (!lossy)
            break;
        // Skip one UTF-8 sequence that the charset cannot hold.
        unsigned char lead = static_cast<unsigned char>(*in);
        size_t skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        skip = std::min(skip, inLeft);
        in += skip;
        inLeft -= skip;
    }
    // Flush a stateful encoding (iso-2022-jp returns to ASCII at the end).
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    g_mime_iconv_close(cd);
    if (lost && !lossy)
        return std::nullopt;
    out.resize(outPtr - out.data());
    return out;
}

} // namespace

bool isPlainAscii(QStringView text)
{
    // Blocks without an early exit inside, so that the compiler can test many characters at once.
    constexpr qsizetype block = 64;
    const char16_t* p = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (; i + block <= size; i += block) {
        bool wide = false;
        for (qsizetype k = 0; k < block; ++k)
            wide |= p[i + k] > 0x7E;
        if (wide)
            return false;
    }
    for (; i < size; ++i) {
        if (p[i] > 0x7E)
            return false;
    }
    return true;
}

QByteArray chooseCharset(const QString& text)
{
    GMimeSupport::ensureInitialized();
    const QByteArray utf8 = text.toUtf8();
    const char* best = g_mime_charset_best(utf8.constData(), size_t(utf8.size()));
    if (!best)
        return "us-ascii";
    const QByteArray name = QByteArray(best).toLower();
    if (name != "utf-8")
        return name;
    if (convert(utf8, "iso-2022-jp", false))
        return "iso-2022-jp";
    return "utf-8";
}

QByteArray encode(const QString& text, const QByteArray& charset)
{
    if (charset == "utf-8")
        return text.toUtf8();
    if (charset == "us-ascii")
        return text.toLatin1();
    return convert(text.toUtf8(), charset.constData(), true).value_or(text.toUtf8());
}

namespace {

// Writes one output line into out at used (the array is kept larger than what is used, so
// that most lines need no resize): space-stuffed when it starts with " ", ">" or "From ".
qsizetype emitLine(QByteArray& out, qsizetype& used, const char* line, qsizetype length, bool crlf)
{
    const bool stuff =
        length > 0 && (line[0] == ' ' || line[0] == '>' || (length >= 5 && memcmp(line, "From ", 5) == 0));
    const qsizetype need = length + 3;
    if (used + need > out.size())
        out.resize(std::max(out.size() * 2, used + need));
    char* to = out.data() + used;
    if (stuff)
        *to++ = ' ';
    memcpy(to, line, size_t(length));
    to += length;
    if (crlf)
        *to++ = '\r';
    *to++ = '\n';
    used = to - out.data();
    return stuff ? length + 1 : length;
}

} // namespace

void appendFlowed(QByteArray& out, QStringView asciiText, bool crlf, int width, qsizetype* longestLine)
{
    qsizetype longest = 0;
    // Made Latin-1 in one vectorised pass ("?" stands for a wider character, as it would line by
    // line, and can neither end nor stuff a line); then each line is found, trimmed, cut and
    // copied in one pass.
    width = std::max(width, 1);
    const QByteArray latin1 = asciiText.toLatin1();
    const char* const begin = latin1.constData();
    const qsizetype size = latin1.size();
    // The next LF and CR at or after a position, each searched for anew only once passed
    // (-1: there is none left).
    qsizetype nextLf = -2;
    qsizetype nextCr = -2;
    auto find = [&](char c, qsizetype from) {
        const void* at = memchr(begin + from, c, size_t(size - from));
        return at ? static_cast<const char*>(at) - begin : qsizetype(-1);
    };
    auto lineEndFrom = [&](qsizetype from) {
        if (nextLf != -1 && nextLf < from)
            nextLf = find('\n', from);
        if (nextCr != -1 && nextCr < from)
            nextCr = find('\r', from);
        if (nextLf < 0)
            return nextCr < 0 ? size : nextCr;
        return nextCr < 0 ? nextLf : std::min(nextLf, nextCr);
    };
    qsizetype used = out.size();
    out.resize(used + size + size / 16 + 16);
    qsizetype from = 0;
    for (;;) {
        const qsizetype eol = lineEndFrom(from);
        const bool lastLine = eol == size;
        // A trailing space would mark the hard break as soft.
        const char* line = begin + from;
        const char* lineEnd = begin + eol;
        while (lineEnd > line && lineEnd[-1] == ' ')
            --lineEnd;
        while (lineEnd - line > width) {
            // The last space that keeps the line, space included, within the width; else the
            // first space after it (a word longer than the width stays whole).
            qsizetype cut = width - 1;
            while (cut >= 0 && line[cut] != ' ')
                --cut;
            if (cut <= 0) {
                const void* space = memchr(line + width, ' ', size_t(lineEnd - line - width));
                if (!space)
                    break;
                cut = static_cast<const char*>(space) - line;
            }
            longest = std::max(longest, emitLine(out, used, line, cut + 1, crlf));
            line += cut + 1;
        }
        if (!lastLine || line != lineEnd)
            longest = std::max(longest, emitLine(out, used, line, lineEnd - line, crlf));
        if (lastLine)
            break;
        // CR LF, a lone CR and a lone LF each end one line.
        from = eol + 1;
        if (begin[eol] == '\r' && from < size && begin[from] == '\n')
            ++from;
    }
    out.truncate(used);
    if (longestLine)
        *longestLine = longest;
}

bool fitsLineLimit(QByteArrayView bytes, qsizetype limit)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* line = begin; line < end;) {
        const void* lf = memchr(line, '\n', size_t(end - line));
        const char* lineEnd = lf ? static_cast<const char*>(lf) : end;
        qsizetype length = lineEnd - line;
        if (lf && length > 0 && lineEnd[-1] == '\r')
            --length;
        if (length > limit)
            return false;
        line = lineEnd + 1;
    }
    return true;
}

QByteArray wrapFlowed(QStringView asciiText, int width, qsizetype* longestLine)
{
    QByteArray out;
    appendFlowed(out, asciiText, false, width, longestLine);
    return out;
}

} // namespace TextPartEncoding
