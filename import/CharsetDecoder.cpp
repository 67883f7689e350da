/*
 * Decodes bytes by charset name. A few common names are handled here, and any other name goes to
 * TextEncodings after a check on its characters. Every path gives either the whole text or
 * nullopt.
 */
#include "import/CharsetDecoder.h"

#include "import/TextEncodings.h"

#include <QStringDecoder>

namespace CharsetDecoder {

namespace {

std::optional<QString> decodeWithQt(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    // With Stateless the decode stands alone, and hasError reports any invalid sequence, so a bad
    // byte gives nullopt instead of replacement characters.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

bool isValidUtf8(const QByteArray& bytes)
{
    return decodeWithQt(bytes, QStringConverter::Utf8).has_value();
}

QString decodeLatin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

std::optional<QString> decode(const QByteArray& bytes, const QByteArray& charset)
{
    // Names compare trimmed and lowercased, so " UTF-8 " matches utf-8; an empty name gives
    // nullopt.
    const QByteArray name = charset.trimmed().toLower();
    if (name.isEmpty())
        return std::nullopt;
    if (name == "utf-8" || name == "utf8")
        return decodeWithQt(bytes, QStringConverter::Utf8);
    if (name == "us-ascii" || name == "ascii") {
        for (char c : bytes) {
            // Any byte above 0x7f rejects the whole text. Every other byte maps one to one, so
            // Latin-1 decoding reads it correctly.
            if (static_cast<unsigned char>(c) > 0x7f)
                return std::nullopt;
        }
        return QString::fromLatin1(bytes);
    }
    if (name == "iso-8859-1" || name == "latin1" || name == "iso8859-1")
        return decodeLatin1(bytes);
    // Names must stay plain: ICU also accepts option suffixes after a comma.
    for (char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
        if (!plain)
            return std::nullopt;
    }
    return TextEncodings::decodeWithConverter(bytes, name);
}

} // namespace CharsetDecoder
