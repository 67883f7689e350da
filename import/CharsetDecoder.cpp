#include "import/CharsetDecoder.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace CharsetDecoder {

namespace {

std::optional<QString> decodeWithQt(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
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
    const QByteArray name = charset.trimmed().toLower();
    if (name.isEmpty())
        return std::nullopt;
    if (name == "utf-8" || name == "utf8")
        return decodeWithQt(bytes, QStringConverter::Utf8);
    if (name == "us-ascii" || name == "ascii") {
        for (char c : bytes) {
            if (static_cast<unsigned char>(c) > 0x7f)
                return std::nullopt;
        }
        return QString::fromLatin1(bytes);
    }
    if (name == "iso-8859-1" || name == "latin1" || name == "iso8859-1")
        return decodeLatin1(bytes);
    // Names must stay plain: ICU also accepts option suffixes after a comma.
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.'
                           || c == ':';
        if (!plain)
            return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, void (*)(UConverter*)> converter(ucnv_open(name.constData(), &status), ucnv_close);
    if (U_FAILURE(status) || !converter)
        return std::nullopt;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // At most two UTF-16 units per byte, plus room for a flush.
    QString text(bytes.size() * 2 + 16, Qt::Uninitialized);
    UChar* target = reinterpret_cast<UChar*>(text.data());
    UChar* const targetStart = target;
    const char* source = bytes.constData();
    ucnv_toUnicode(converter.get(), &target, targetStart + text.size(), &source, source + bytes.size(), nullptr,
                   true, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.truncate(target - targetStart);
    return text;
}

} // namespace CharsetDecoder
