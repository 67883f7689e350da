#include "compose/TextPartEncoding.h"

#include "compose/GMimeSupport.h"

#include <QStringList>

#include <cerrno>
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

bool isPlainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7E)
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

QByteArray wrapFlowed(const QString& asciiText, int width)
{
    QString text = asciiText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QByteArray out;
    out.reserve(text.size() + text.size() / 32 + 8);
    auto emit = [&out](QStringView line) {
        if (line.startsWith(u' ') || line.startsWith(u'>') || line.startsWith(QLatin1String("From ")))
            out.append(' ');
        out.append(line.toLatin1());
        out.append('\n');
    };
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line(lines[n]);
        // A trailing space would mark the hard break as soft.
        while (line.endsWith(u' '))
            line.chop(1);
        while (line.size() > width) {
            // The last space that keeps the line, space included, within the width.
            qsizetype cut = line.lastIndexOf(u' ', width - 1);
            if (cut <= 0)
                cut = line.indexOf(u' ', width);
            if (cut <= 0)
                break;
            emit(line.first(cut + 1));
            line = line.sliced(cut + 1);
        }
        if (n + 1 < lines.size() || !line.isEmpty())
            emit(line);
    }
    return out;
}

} // namespace TextPartEncoding
