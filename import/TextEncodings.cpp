/*
 * Builds, once and on first use, a catalogue of the ICU converters that have a MIME or IANA name,
 * and answers lookups, detection and decoding against it. Each converter appears under one display
 * name: a translated description where descriptiveNames has one, otherwise its standard name.
 * detect tries byte-order marks first, then strict UTF-8 on a sample, then ICU's charset detector
 * filtered through resolve. decode sends UTF-8 and UTF-16 to Qt's decoders and every other
 * encoding to an ICU converter that stops at the first invalid byte.
 */
#include "import/TextEncodings.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TextEncodings {

namespace {

// One catalogue row: converterName is what ucnv_open is given to decode, and standardName is what
// standardNameOf returns.
struct Entry
{
    QString displayName;
    QByteArray converterName; // ICU's name
    QString standardName;     // MIME or IANA
};

// entries keeps ICU's order. Both hashes map to indexes into entries and hold only rows that add
// kept, so a lookup hit can index entries directly.
struct Catalogue
{
    QList<Entry> entries;
    QHash<QString, qsizetype> byDisplayName;
    QHash<QByteArray, qsizetype> byConverter;
    // The names of the two encodings every catalogue has, as this catalogue shows them.
    QString utf8;
    QString utf16;
};

// Descriptive names for the encodings people meet most, keyed by their standard name.
// The names are marked for translation here and translated when the catalogue is built.
const QHash<QString, const char*>& descriptiveNames()
{
    // Function-local static, initialised once. The values stay untranslated source texts until
    // describe passes them through the translator.
    static const QHash<QString, const char*> names = {
        {u"UTF-8"_s, QT_TRANSLATE_NOOP("TextEncodings", "Unicode (UTF-8)")},
        {u"UTF-16"_s, QT_TRANSLATE_NOOP("TextEncodings", "Unicode (UTF-16)")},
        {u"UTF-16BE"_s, QT_TRANSLATE_NOOP("TextEncodings", "Unicode (UTF-16BE)")},
        {u"UTF-16LE"_s, QT_TRANSLATE_NOOP("TextEncodings", "Unicode (UTF-16LE)")},
        {u"UTF-32"_s, QT_TRANSLATE_NOOP("TextEncodings", "Unicode (UTF-32)")},
        {u"US-ASCII"_s, QT_TRANSLATE_NOOP("TextEncodings", "Western (ASCII)")},
        {u"ISO-8859-1"_s, QT_TRANSLATE_NOOP("TextEncodings", "Western (ISO Latin 1)")},
        {u"ISO-8859-15"_s, QT_TRANSLATE_NOOP("TextEncodings", "Western (ISO Latin 9)")},
        {u"windows-1252"_s, QT_TRANSLATE_NOOP("TextEncodings", "Western (Windows Latin 1)")},
        {u"macintosh"_s, QT_TRANSLATE_NOOP("TextEncodings", "Western (Mac OS Roman)")},
        {u"ISO-8859-2"_s, QT_TRANSLATE_NOOP("TextEncodings", "Central European (ISO Latin 2)")},
        {u"windows-1250"_s, QT_TRANSLATE_NOOP("TextEncodings", "Central European (Windows Latin 2)")},
        {u"ISO-8859-5"_s, QT_TRANSLATE_NOOP("TextEncodings", "Cyrillic (ISO 8859-5)")},
        {u"windows-1251"_s, QT_TRANSLATE_NOOP("TextEncodings", "Cyrillic (Windows)")},
        {u"KOI8-R"_s, QT_TRANSLATE_NOOP("TextEncodings", "Cyrillic (KOI8-R)")},
        {u"KOI8-U"_s, QT_TRANSLATE_NOOP("TextEncodings", "Ukrainian (KOI8-U)")},
        {u"ISO-8859-7"_s, QT_TRANSLATE_NOOP("TextEncodings", "Greek (ISO 8859-7)")},
        {u"windows-1253"_s, QT_TRANSLATE_NOOP("TextEncodings", "Greek (Windows)")},
        {u"ISO-8859-9"_s, QT_TRANSLATE_NOOP("TextEncodings", "Turkish (ISO Latin 5)")},
        {u"windows-1254"_s, QT_TRANSLATE_NOOP("TextEncodings", "Turkish (Windows Latin 5)")},
        {u"ISO-8859-8"_s, QT_TRANSLATE_NOOP("TextEncodings", "Hebrew (ISO 8859-8)")},
        {u"windows-1255"_s, QT_TRANSLATE_NOOP("TextEncodings", "Hebrew (Windows)")},
        {u"ISO-8859-6"_s, QT_TRANSLATE_NOOP("TextEncodings", "Arabic (ISO 8859-6)")},
        {u"windows-1256"_s, QT_TRANSLATE_NOOP("TextEncodings", "Arabic (Windows)")},
        {u"windows-1257"_s, QT_TRANSLATE_NOOP("TextEncodings", "Baltic (Windows)")},
        {u"windows-1258"_s, QT_TRANSLATE_NOOP("TextEncodings", "Vietnamese (Windows)")},
        {u"TIS-620"_s, QT_TRANSLATE_NOOP("TextEncodings", "Thai (TIS 620)")},
        {u"Shift_JIS"_s, QT_TRANSLATE_NOOP("TextEncodings", "Japanese (Shift_JIS)")},
        {u"EUC-JP"_s, QT_TRANSLATE_NOOP("TextEncodings", "Japanese (EUC)")},
        {u"ISO-2022-JP"_s, QT_TRANSLATE_NOOP("TextEncodings", "Japanese (ISO 2022-JP)")},
        {u"GB2312"_s, QT_TRANSLATE_NOOP("TextEncodings", "Chinese Simplified (GB 2312)")},
        {u"GBK"_s, QT_TRANSLATE_NOOP("TextEncodings", "Chinese Simplified (GBK)")},
        {u"GB18030"_s, QT_TRANSLATE_NOOP("TextEncodings", "Chinese Simplified (GB 18030)")},
        {u"Big5"_s, QT_TRANSLATE_NOOP("TextEncodings", "Chinese Traditional (Big 5)")},
        {u"EUC-KR"_s, QT_TRANSLATE_NOOP("TextEncodings", "Korean (EUC)")},
    };
    return names;
}

// The name shown for the encoding with this standard name: its description where there is one.
QString describe(const QString& standard)
{
    // value() yields nullptr for a standard name with no entry, and then the standard name itself
    // is shown.
    const char* description = descriptiveNames().value(standard);
    return description ? QCoreApplication::translate("TextEncodings", description) : standard;
}

QString standardName(const char* converter)
{
    // MIME is asked first, so a converter with both names shows its MIME one. An empty name counts
    // as none.
    for (const char* standard : {"MIME", "IANA"}) {
        UErrorCode status = U_ZERO_ERROR;
        const char* name = ucnv_getStandardName(converter, standard, &status);
        if (U_SUCCESS(status) && name && *name)
            return QString::fromLatin1(name);
    }
    return {};
}

void add(Catalogue& catalogue, const QString& displayName, const QByteArray& converter, const QString& standard)
{
    // The first converter to claim a display name wins. Later converters with the same standard
    // name are dropped and get no byConverter entry either.
    if (displayName.isEmpty() || catalogue.byDisplayName.contains(displayName))
        return;
    catalogue.byDisplayName.insert(displayName, catalogue.entries.size());
    catalogue.byConverter.insert(converter, catalogue.entries.size());
    catalogue.entries.append({displayName, converter, standard});
}

const Catalogue& catalogue()
{
    // Built once, on the first call. Because describe runs here, display names are translated with
    // the translator installed at that moment and stay that way afterwards.
    static const Catalogue built = [] {
        Catalogue c;
        const int32_t count = ucnv_countAvailable();
        for (int32_t i = 0; i < count; ++i) {
            const char* converter = ucnv_getAvailableName(i);
            const QString standard = standardName(converter);
            if (standard.isEmpty())
                continue; // no name a user would recognise
            add(c, describe(standard), QByteArray(converter), standard);
        }
        // ICU always has these; keep them even if its tables were trimmed.
        c.utf8 = describe(u"UTF-8"_s);
        c.utf16 = describe(u"UTF-16"_s);
        add(c, c.utf8, "UTF-8", u"UTF-8"_s);
        add(c, c.utf16, "UTF-16", u"UTF-16"_s);
        return c;
    }();
    return built;
}

std::optional<QString> decodeWithQt(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    // Stateless means an incomplete sequence at the end of bytes is reported as an error rather
    // than held back, so a truncated final character makes decoding fail.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeUtf16(const QByteArray& bytes)
{
    // An odd byte count cannot be UTF-16; e.g. 5 bytes are rejected before decoding.
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // Without a byte-order mark the bytes are read big-endian. FF FE switches to little-endian,
    // and either mark is cut off before decoding.
    QStringConverter::Encoding encoding = QStringConverter::Utf16BE;
    QByteArrayView view(bytes);
    if (view.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        view = view.sliced(2);
    } else if (view.startsWith("\xFE\xFF")) {
        view = view.sliced(2);
    }
    return decodeWithQt(view, encoding);
}

std::optional<QString> decodeWithIcu(const QByteArray& bytes, const QByteArray& converterName)
{
    std::optional<QString> text = decodeWithConverter(bytes, converterName);
    // A leading U+FEFF in the decoded text is taken as a byte-order mark and removed, so decode
    // never returns one; decodeWithConverter keeps it.
    if (text && text->startsWith(QChar(0xFEFF)))
        text->remove(0, 1);
    return text;
}

} // namespace

std::optional<QString> decodeWithConverter(const QByteArray& bytes, const QByteArray& converterName)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, void (*)(UConverter*)> converter(ucnv_open(converterName.constData(), &status),
                                                                 ucnv_close);
    if (U_FAILURE(status) || !converter)
        return std::nullopt;
    // The STOP callback turns the first invalid or unmappable byte into a failing status instead
    // of a substitution character, and that failure is what yields nullopt.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Every byte gives at most two UTF-16 code units in the converters ICU has; the rest is room
    // for what a flush may add.
    QString text(bytes.size() * 2 + 16, Qt::Uninitialized);
    UChar* target = reinterpret_cast<UChar*>(text.data());
    UChar* const targetStart = target;
    const char* source = bytes.constData();
    // flush=true tells ICU this is all the input, so a sequence cut at the end fails instead of
    // waiting for more bytes. A target that is too small also ends in a failing status.
    ucnv_toUnicode(converter.get(), &target, targetStart + text.size(), &source, source + bytes.size(), nullptr, true,
                   &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // target has advanced past the last unit written. E.g. 10 ASCII bytes allocate 36 units and
    // keep 10.
    text.truncate(target - targetStart);
    return text;
}

QStringList displayNames()
{
    QStringList names;
    for (const Entry& entry : catalogue().entries)
        names.append(entry.displayName);
    return names;
}

bool contains(const QString& displayName)
{
    return catalogue().byDisplayName.contains(displayName);
}

std::optional<QString> resolve(const QString& name)
{
    const Catalogue& c = catalogue();
    // The tries run in order: exact display name, then display name ignoring case, then an ICU
    // alias. E.g. "unicode (utf-8)" matches at the second step, and "utf8" only at the third.
    if (c.byDisplayName.contains(name))
        return name;
    for (const Entry& entry : c.entries) {
        if (entry.displayName.compare(name, Qt::CaseInsensitive) == 0)
            return entry.displayName;
    }
    // ICU knows every standard name and alias of its converters and compares them ignoring
    // case, dashes and underscores ("latin1", "ISO_8859-1", "utf8"); opening one tells which
    // converter it names.
    const QByteArray latin1 = name.trimmed().toLatin1();
    // Names that are empty after trimming, or that hold characters outside Latin-1 (which toLatin1
    // would alter), are refused before asking ICU.
    if (latin1.isEmpty() || QString::fromLatin1(latin1) != name.trimmed())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // Alias number 0 is ICU's own name for the converter the alias belongs to. This is the same
    // form catalogue() stored in byConverter.
    const char* converter = ucnv_getAlias(latin1.constData(), 0, &status);
    if (U_FAILURE(status) || !converter)
        return std::nullopt;
    const auto found = c.byConverter.constFind(QByteArray(converter));
    // A known alias whose converter was left out of the catalogue (no standard name, or its
    // display name already taken) resolves to nothing.
    if (found == c.byConverter.cend())
        return std::nullopt;
    return c.entries.at(*found).displayName;
}

QString standardNameOf(const QString& displayName)
{
    const Catalogue& c = catalogue();
    const auto found = c.byDisplayName.constFind(displayName);
    return found == c.byDisplayName.cend() ? QString() : c.entries.at(*found).standardName;
}

QString utf8DisplayName()
{
    return catalogue().utf8;
}

QString utf16DisplayName()
{
    return catalogue().utf16;
}

QString detect(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE"))
        return utf16DisplayName();
    // The start of the file decides; a character cut at the sample's end is no error.
    constexpr qsizetype sampleSize = 256 * 1024;
    QByteArrayView sample(bytes.constData(), std::min(bytes.size(), sampleSize));
    if (sample.startsWith("\xEF\xBB\xBF"))
        return utf8DisplayName();
    // Trimming happens only when the sample is a cut of the file; a file that fits is checked
    // whole. E.g. for a sample ending E2 82, the loop drops 82 (a 10xxxxxx byte), stops at E2, and
    // the lead-byte check drops E2 too. A complete final sequence such as E2 82 AC loses all three
    // bytes, which shortens the sample by one character.
    if (bytes.size() > sampleSize) {
        // Back to the start of a UTF-8 sequence, so a cut one does not count against UTF-8.
        qsizetype end = sample.size();
        for (int back = 0; back < 3 && end > 0 && (uchar(sample.at(end - 1)) & 0xC0) == 0x80; ++back)
            --end;
        if (end > 0 && uchar(sample.at(end - 1)) >= 0xC0)
            --end;
        sample = sample.first(end);
    }
    // The strict decode succeeds only if every byte of the sample is valid UTF-8. Pure ASCII text
    // passes here and is reported as UTF-8.
    if (decodeWithQt(sample, QStringConverter::Utf8))
        return utf8DisplayName();

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, void (*)(UCharsetDetector*)> detector(ucsdet_open(&status), ucsdet_close);
    // Any failure in ICU's detector falls back to UTF-8 rather than to no answer.
    if (U_FAILURE(status))
        return utf8DisplayName();
    ucsdet_setText(detector.get(), sample.constData(), int32_t(sample.size()), &status);
    int32_t count = 0;
    // ICU returns the matches with the best confidence first. The loop takes the first one whose
    // name resolve knows; a failing name lookup ends the search with the UTF-8 fallback.
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status))
        return utf8DisplayName();
    for (int32_t i = 0; i < count; ++i) {
        const char* name = ucsdet_getName(matches[i], &status);
        if (U_FAILURE(status) || !name)
            break;
        QString found = QString::fromLatin1(name);
        // ICU names ISO-8859-1 for Western text without bytes 80 to 9F; Windows-1252 reads the
        // same bytes alike and also the quotes and the euro sign such files usually hold.
        if (found.compare(u"ISO-8859-1"_s, Qt::CaseInsensitive) == 0)
            found = u"windows-1252"_s;
        if (const std::optional<QString> display = resolve(found))
            return *display;
    }
    return utf8DisplayName();
}

std::optional<QString> decode(const QByteArray& bytes, const QString& displayName)
{
    // The display name is compared with the catalogue's own UTF-8 and UTF-16 display names, so
    // these two take Qt's decoders even though ICU converters for them are also listed.
    if (displayName == utf8DisplayName()) {
        QByteArrayView view(bytes);
        // The UTF-8 byte-order mark EF BB BF is skipped, so it never appears as U+FEFF in the
        // text.
        if (view.startsWith("\xEF\xBB\xBF"))
            view = view.sliced(3);
        return decodeWithQt(view, QStringConverter::Utf8);
    }
    if (displayName == utf16DisplayName())
        return decodeUtf16(bytes);
    const Catalogue& c = catalogue();
    const auto found = c.byDisplayName.constFind(displayName);
    // A display name outside the catalogue gives nullopt, the same result as undecodable bytes.
    if (found == c.byDisplayName.constEnd())
        return std::nullopt;
    return decodeWithIcu(bytes, c.entries.at(*found).converterName);
}

} // namespace TextEncodings
