#include "model/StringUtilities.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUuid>

#include <regex.h>

#include <array>
#include <atomic>
#include <limits>
#include <mutex>

using namespace Qt::StringLiterals;

namespace StringUtilities {

namespace {

// A POSIX pattern compiled on first use and kept for the program's life. The import worker
// thread validates addresses too, so compiling is guarded; a failed compile is not remembered
// and is tried again on the next call.
struct LazyPattern
{
    std::mutex mutex;
    std::atomic<bool> ready{false};
    regex_t regex{};
};

bool compileOnce(LazyPattern& pattern, const QString& barePattern)
{
    if (pattern.ready.load(std::memory_order_acquire))
        return true;
    const std::lock_guard lock(pattern.mutex);
    if (pattern.ready.load(std::memory_order_relaxed))
        return true;
    const QByteArray anchored = "^" + barePattern.toLatin1() + "$";
    if (regcomp(&pattern.regex, anchored.constData(), REG_EXTENDED | REG_ICASE | REG_NOSUB) != 0)
        return false;
    pattern.ready.store(true, std::memory_order_release);
    return true;
}

bool matchesWhole(LazyPattern& pattern, const QString& barePattern, const QString& text)
{
    // Both patterns can only ever match ASCII letters, digits and "_.@-", so every other
    // character is refused before the regex engine sees it. This keeps the answer the same under
    // every process locale: with a UTF-8 locale and REG_ICASE, glibc lets [a-z] match multibyte
    // letters whose upper case is ASCII (U+0131 dotless i matches as "I"), and a NUL would end the
    // string early for regexec and let trailing junk through.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || !validemailchar(static_cast<unsigned char>(c.unicode())))
            return false;
    }
    if (!compileOnce(pattern, barePattern))
        return false;
    // regexec is safe to call concurrently on one compiled pattern.
    return regexec(&pattern.regex, text.toLatin1().constData(), 0, nullptr, 0) == 0;
}

QString hostPattern()
{
    return u"[a-z0-9]+([_.-][a-z0-9]+)*"_s;
}

LazyPattern s_singleEmail;
LazyPattern s_singleHost;

constexpr QChar verticalTab = u'\v';

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The code point that starts at index i; a lone surrogate stands for itself. Advances i.
char32_t nextCodePoint(const QString& text, qsizetype& i)
{
    const QChar c = text.at(i++);
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i++));
    return c.unicode();
}

bool isAsciiLetter(char16_t u)
{
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// Decodes UTF-16 after its byte-order mark; nullopt for an odd byte count or an unpaired
// surrogate, which the decoder itself would let through.
std::optional<QString> decodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // The mark is already cut off; a second one would be text.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return std::nullopt;
    }
    return text;
}

} // namespace

// --- Validation ---

QString emailPattern()
{
    // Domain labels are runs of letters and digits joined by single hyphens, or IDNA labels
    // ("xn--" and their punycode). The top-level label is 2 to 63 letters or an IDNA label:
    // ".museum", ".photography" and ".xn--p1ai" are real endings.
    return u"[a-z0-9]+([_.-][a-z0-9]+)*@"
           "(xn--)?[a-z0-9]+(-[a-z0-9]+)*(\\.(xn--)?[a-z0-9]+(-[a-z0-9]+)*)*"
           "\\.([a-z]{2,63}|xn--[a-z0-9]+(-[a-z0-9]+)*)"_s;
}

bool isValidAsEmail(const QString& text)
{
    if (!addressLengthProblem(text).isNull())
        return false;
    // No label may be longer than 63 characters; the pattern bounds only the all-letter ending.
    const qsizetype lastDot = text.lastIndexOf(u'.');
    if (lastDot >= 0 && text.size() - lastDot - 1 > 63)
        return false;
    return matchesWhole(s_singleEmail, emailPattern(), text);
}

QString addressLengthProblem(const QString& address)
{
    // The pattern takes ASCII only, but a value may hold anything: count octets as they would go out.
    const qsizetype at = address.lastIndexOf(u'@');
    if (address.toUtf8().size() > MaxAddressLength)
        return QCoreApplication::translate("StringUtilities", "is longer than an e-mail address may be (%1 characters)")
            .arg(MaxAddressLength);
    if (at > 0 && address.left(at).toUtf8().size() > MaxLocalPartLength)
        return QCoreApplication::translate("StringUtilities",
                                           "has more than %1 characters before the “@”, more than an address may have")
            .arg(MaxLocalPartLength);
    return {};
}

bool isValidAsEmailPartial(const QString& text)
{
    // Complete the text in the simplest way that could still work and check the result.
    return isValidAsEmail(text + (text.contains(u'@') ? u"x.xx"_s : u"user@example.com"_s));
}

bool isValidHost(const QString& text)
{
    return matchesWhole(s_singleHost, hostPattern(), text);
}

bool isValidHostPartial(const QString& text)
{
    return isValidHost(text + u"x.xx"_s);
}

bool validemailchar(unsigned char byte)
{
    return isAsciiLetter(byte) || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '@' ||
           byte == '_';
}

// --- Macros, setters, identifiers ---

QString stringAsMacroID(const QString& alias)
{
    return u'{' + alias + u'}';
}

QString excerpt(const QString& text, qsizetype maxLength)
{
    if (text.size() <= maxLength || maxLength < 2)
        return text;
    qsizetype keep = maxLength - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + u'…';
}

QString stringWithCapitalizedFirstLetter(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Title-case the first code point, so that a letter outside the BMP is not split.
    qsizetype rest = 0;
    const char32_t first = QChar::toTitleCase(nextCodePoint(text, rest));
    return QString::fromUcs4(&first, 1) + text.sliced(rest);
}

QString stringAsSetter(const QString& key)
{
    if (key.isEmpty())
        return {};
    return u"set"_s + stringWithCapitalizedFirstLetter(key) + u':';
}

QString uniqueString()
{
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull())
        return {};
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

quint32 intValueOfHex(const QString& text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text.at(i).isSpace())
        ++i;
    if (i + 2 < size && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X') &&
        hexDigitValue(text.at(i + 2)) >= 0)
        i += 2;
    constexpr quint64 largest = std::numeric_limits<quint32>::max();
    quint64 value = 0;
    for (; i < size; ++i) {
        const int digit = hexDigitValue(text.at(i));
        if (digit < 0)
            break;
        // Keep reading the digits after an overflow but stop accumulating.
        if (value <= largest)
            value = value * 16 + static_cast<quint64>(digit);
    }
    return value > largest ? static_cast<quint32>(largest) : static_cast<quint32>(value);
}

// --- Quoting ---

QString quotedstring(const QString& text)
{
    // The result goes into address headers as an RFC 5322 quoted-string, so a quotation mark or
    // backslash inside the name is escaped and a line break becomes a space: otherwise a name
    // such as  x" <a@b>, "y  would add a recipient, and a line break would end the header.
    QString result;
    result.reserve(text.size() + 2);
    result += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            result += u'\\';
        result += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
    }
    result += u'"';
    return result;
}

namespace {

QStringView trimmedSpaces(const QString& text)
{
    QStringView view(text);
    while (!view.isEmpty() && view.front() == u' ')
        view = view.sliced(1);
    while (!view.isEmpty() && view.back() == u' ')
        view.chop(1);
    return view;
}

} // namespace

bool isQuoted(const QString& text, QChar quote)
{
    const QStringView view = trimmedSpaces(text);
    return view.size() >= 2 && view.front() == quote && view.back() == quote;
}

QString stringByRemovingQuotes(const QString& text, QChar quote)
{
    if (!isQuoted(text, quote))
        return text;
    const QStringView view = trimmedSpaces(text);
    return view.sliced(1, view.size() - 2).toString();
}

// --- Attachment marks ---

QString stringByAppendingVerticalTab(const QString& text)
{
    return text + verticalTab;
}

QString stringByRemovingVerticalTab(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == verticalTab)
        ++begin;
    while (end > begin && text.at(end - 1) == verticalTab)
        --end;
    return text.sliced(begin, end - begin);
}

bool hasVerticalTab(const QString& text)
{
    return text.contains(verticalTab);
}

// --- Other conversions ---

QString stringByReplacingNonASCIICharactersWithCharacter(const QString& text, QChar replacement)
{
    // One replacement per character as the user sees it: a surrogate pair is one character.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        result += c < 0x80 ? QChar(static_cast<char16_t>(c)) : replacement;
    }
    return result;
}

QString stringByRemovingControlCharacters(const QString& text)
{
    // By code point: some format characters (the tag characters U+E0001 and up, the musical
    // symbol controls) lie outside the BMP.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        const QChar::Category category = QChar::category(nextCodePoint(text, i));
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            result += QStringView(text).sliced(start, i - start);
    }
    return result;
}

std::optional<QString> initWithData(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16BE);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16LE);
    // Stateless, so that a sequence cut off at the end counts as an error. A UTF-8 byte-order
    // mark is dropped by the decoder, as it is for UTF-16.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// --- Shared tables ---

bool isRefChr(QChar c)
{
    const char16_t u = c.unicode();
    return isAsciiLetter(u) || (u >= u'0' && u <= u'9') || u == u'#';
}

bool isLetterChr(QChar c)
{
    return isAsciiLetter(c.unicode());
}

const QHash<QString, QString>& refDic()
{
    // The HTML 4.01 names of U+00A0 to U+00FF, in code order.
    static constexpr std::array<const char*, 96> latin1Names = {
        "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
        "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
        "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
        "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
        "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
        "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
        "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
        "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
        "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
    // Built once, thread-safely, on first use.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> entries{{u"lt"_s, u"<"_s}, {u"gt"_s, u">"_s}, {u"amp"_s, u"&"_s}, {u"quot"_s, u"\""_s}};
        char16_t code = 0xA0;
        for (const char* name : latin1Names)
            entries.insert(QString::fromLatin1(name), QString(QChar(code++)));
        return entries;
    }();
    return table;
}

} // namespace StringUtilities
