/*
 * Turns vCard data into contacts. read() first makes the bytes UTF-8 (UTF-16 is converted and a
 * UTF-8 mark is dropped), then splits them at every kind of line end, then joins folded lines and
 * quoted-printable soft breaks into logical lines before any text is decoded. It then walks the
 * logical lines between BEGIN:VCARD and END:VCARD, skipping a card nested after an empty AGENT,
 * and hands each property line to parseLine. parseLine splits off the group, name and parameters,
 * undoes quoted-printable, and decodes the value by its charset with fallbacks. readFile refuses
 * existing paths that are not regular files, loads the rest through SourceLoader up to MaxFileSize
 * and passes the bytes to read().
 */
#include "import/VCardReader.h"

#include "import/CharsetDecoder.h"
#include "import/SourceLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// Each lone CR, lone LF or CR LF ends one line, so "A\r\r\nB" gives "A", "" and "B", and read()
// drops the empty one. A line end at the very end of the data adds no trailing empty line.
QList<QByteArray> physicalLines(const QByteArray& data)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = data.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(data.mid(start, i - start));
        // CR LF counts as one line end, not two.
        if (c == '\r' && i + 1 < size && data.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(data.mid(start));
    return lines;
}

// Position of the colon that ends the name and parameters, outside double quotes; -1 when none.
qsizetype valueColon(const QByteArray& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted)
            return i;
    }
    return -1;
}

// Looks only at the name and parameters before the value's colon, case-insensitively, so both
// ENCODING=QUOTED-PRINTABLE and the bare 2.1 form match, while a value that merely contains the
// word does not. With no colon the whole line is searched.
bool isQuotedPrintableLine(const QByteArray& line)
{
    const qsizetype colon = valueColon(line);
    const QByteArray head = colon < 0 ? line : line.left(colon);
    return head.toUpper().contains("QUOTED-PRINTABLE");
}

// Quote characters are kept in the parts, and a separator inside quotes does not split. The result
// always has at least one part: "a;;b" gives "a", "" and "b", and empty text gives one empty part.
QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator)
{
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);
    return parts;
}

QString paramText(const QByteArray& bytes)
{
    QByteArray value = bytes.trimmed();
    // Only a value that both starts and ends with a quote loses its quotes; a lone quote stays.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    // Parameter bytes carry no charset of their own, so valid UTF-8 is taken as such and anything
    // else as Latin-1.
    return CharsetDecoder::isValidUtf8(value) ? QString::fromUtf8(value) : QString::fromLatin1(value);
}

QString decodeValue(const QByteArray& bytes, const QString& charset)
{
    // Tried in order, each only when the one before gave no text: the declared CHARSET, UTF-8,
    // Windows-1252, and finally Latin-1, which maps every byte.
    if (!charset.isEmpty()) {
        if (auto text = CharsetDecoder::decode(bytes, charset.toLatin1()))
            return *text;
    }
    if (auto text = CharsetDecoder::decode(bytes, "utf-8"))
        return *text;
    // Undeclared 8-bit text of old 2.1 writers is most often Windows-1252.
    if (auto text = CharsetDecoder::decode(bytes, "windows-1252"))
        return *text;
    return CharsetDecoder::decodeLatin1(bytes);
}

std::optional<VCardProperty> parseLine(const QByteArray& line)
{
    const qsizetype colon = valueColon(line);
    // A line with no colon, or one that starts with the colon and so has no name, is not a
    // property and read() skips it.
    if (colon <= 0)
        return std::nullopt;
    // splitOutsideQuotes always returns at least one part, so head.first() always exists.
    const QList<QByteArray> head = splitOutsideQuotes(line.left(colon), ';');
    QByteArray name = head.first().trimmed();
    VCardProperty property;
    // The last dot separates the group, so "a.b.EMAIL" gives group "a.b" and name "EMAIL".
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) {
        property.group = QString::fromLatin1(name.left(dot));
        name = name.mid(dot + 1);
    }
    if (name.isEmpty())
        return std::nullopt;
    // Only letters, digits, '-' and '_' are accepted in a name; any other character rejects the
    // whole line.
    for (char c : name) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok)
            return std::nullopt;
    }
    property.name = QString::fromLatin1(name).toUpper();

    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray parameter = head.at(i).trimmed();
        if (parameter.isEmpty())
            continue;
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0) {
            // vCard 2.1: a bare value names its parameter by itself.
            const QByteArray upper = parameter.toUpper();
            // An encoding word becomes an ENCODING parameter in upper case; any other bare word,
            // such as HOME, becomes a TYPE value.
            if (upper == "QUOTED-PRINTABLE" || upper == "BASE64" || upper == "8BIT" || upper == "7BIT" || upper == "B")
                property.parameters.append({u"ENCODING"_s, QString::fromLatin1(upper)});
            else
                property.parameters.append({u"TYPE"_s, paramText(parameter)});
            continue;
        }
        const QString key = QString::fromLatin1(parameter.left(equals).trimmed()).toUpper();
        const QByteArray values = parameter.mid(equals + 1);
        // Each TYPE value becomes a parameter of its own: TYPE=work,"home,pref" gives TYPE work,
        // home and pref, and empty parts are dropped. Other keys keep their whole value as one
        // parameter.
        if (key == u"TYPE") {
            for (const QByteArray& value : splitOutsideQuotes(values, ',')) {
                // TYPE="home,pref" (4.0 quoting of a list)
                for (const QString& part : paramText(value).split(u','))
                    if (!part.trimmed().isEmpty())
                        property.parameters.append({key, part.trimmed()});
            }
        } else {
            property.parameters.append({key, paramText(values)});
        }
    }

    QByteArray value = line.mid(colon + 1);
    const QString encoding = property.parameter(u"ENCODING"_s).toUpper();
    // Quoted-printable is undone into bytes first, so a multi-byte character split over several
    // =XX escapes is decoded whole by the charset step.
    if (encoding == u"QUOTED-PRINTABLE") {
        value = VCardReader::decodeQuotedPrintable(value);
    } else if (encoding == u"B" || encoding == u"BASE64") {
        property.binary = true;
        return property;
    }
    property.rawValue = decodeValue(value, property.parameter(u"CHARSET"_s));
    return property;
}

} // namespace

// A UTF-8 mark is dropped and the rest returned as is. UTF-16 is recognised by a big- or
// little-endian mark, which is removed, or, without a mark, by probing at most the first 256 bytes
// rounded down to an even count. Any other data is returned unchanged.
QByteArray VCardReader::normalizedBytes(const QByteArray& data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        return data.mid(3);
    QStringConverter::Encoding utf16 = QStringConverter::Utf8;
    QByteArray body = data;
    if (data.startsWith("\xFE\xFF")) {
        utf16 = QStringConverter::Utf16BE;
        body = data.mid(2);
    } else if (data.startsWith("\xFF\xFE")) {
        utf16 = QStringConverter::Utf16LE;
        body = data.mid(2);
    } else if (data.size() >= 4) {
        // Without a mark: ASCII text in UTF-16 has a zero in every other byte.
        int evenZeros = 0;
        int oddZeros = 0;
        // Example: "BEGIN" in big-endian UTF-16 is 00 42 00 45 00 47 00 49 00 4E. A probe of 10
        // bytes finds 5 even zeros, more than 10/4 = 2, and no odd ones, so the data is taken as
        // big-endian.
        const qsizetype probe = std::min<qsizetype>(data.size() & ~qsizetype(1), 256);
        for (qsizetype i = 0; i < probe; ++i) {
            if (data.at(i) == 0)
                (i % 2 == 0 ? evenZeros : oddZeros)++;
        }
        // Zeros at both even and odd positions rule UTF-16 out, so such data goes on as UTF-8.
        if (evenZeros > probe / 4 && oddZeros == 0)
            utf16 = QStringConverter::Utf16BE;
        else if (oddZeros > probe / 4 && evenZeros == 0)
            utf16 = QStringConverter::Utf16LE;
    }
    if (utf16 == QStringConverter::Utf8)
        return data;
    // Converted through QString so that the returned bytes are UTF-8, as on every other path.
    QStringDecoder decoder(utf16);
    const QString text = decoder.decode(body);
    return text.toUtf8();
}

// Copies every byte except "=" escapes. "=" and two hex digits (either case) give one byte, so
// "caf=C3=A9" gives the UTF-8 bytes of "café". "=" before CR, LF or CR LF removes both as a soft
// break. The output is never longer than the input, hence the reserve.
QByteArray VCardReader::decodeQuotedPrintable(const QByteArray& encoded)
{
    QByteArray decoded;
    decoded.reserve(encoded.size());
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c != '=') {
            decoded.append(c);
            continue;
        }
        if (i + 1 < encoded.size() && (encoded.at(i + 1) == '\n' || encoded.at(i + 1) == '\r')) {
            ++i;
            if (encoded.at(i) == '\r' && i + 1 < encoded.size() && encoded.at(i + 1) == '\n')
                ++i;
            continue;
        }
        const int high = i + 1 < encoded.size() ? hex(encoded.at(i + 1)) : -1;
        const int low = i + 2 < encoded.size() ? hex(encoded.at(i + 2)) : -1;
        // An "=" not followed by two hex digits is kept literally, and the characters after it are
        // read normally; a lone "=" as the last byte is dropped.
        if (high < 0 || low < 0) {
            if (i + 1 == encoded.size())
                break; // a soft break at the very end
            decoded.append(c);
            continue;
        }
        decoded.append(char(high * 16 + low));
        i += 2;
    }
    return decoded;
}

QList<VCardContact> VCardReader::read(const QByteArray& data)
{
    const QList<QByteArray> lines = physicalLines(normalizedBytes(data));

    // Unfold: a line beginning with a space or tab continues the one before; a quoted-printable
    // value ending in "=" continues on the next line whatever it begins with.
    QList<QByteArray> logical;
    for (const QByteArray& line : lines) {
        // Empty lines, including those that CR CR LF leaves, are dropped. A continuation line that
        // comes before any other line becomes a line of its own.
        if (line.isEmpty())
            continue;
        if (!logical.isEmpty()) {
            QByteArray& last = logical.last();
            if (line.at(0) == ' ' || line.at(0) == '\t') {
                // Exactly one leading space or tab is the fold marker and is removed; any further
                // whitespace belongs to the value.
                last.append(line.constData() + 1, line.size() - 1);
                continue;
            }
            // The "=" is removed and the next line is appended whole, since a soft break stands
            // for no whitespace.
            if (last.endsWith('=') && isQuotedPrintableLine(last)) {
                last.chop(1);
                last.append(line);
                continue;
            }
        }
        logical.append(line);
    }

    QList<VCardContact> contacts;
    std::optional<VCardContact> current;
    // nestedDepth counts the BEGIN lines of an AGENT card still open. previousWasAgent is set by
    // an AGENT property with an empty value, whose card follows on the next line.
    int nestedDepth = 0;
    bool previousWasAgent = false;
    for (const QByteArray& line : logical) {
        // BEGIN and END are matched case-insensitively, with surrounding whitespace ignored.
        const QByteArray upper = line.trimmed().toUpper();
        if (upper == "BEGIN:VCARD") {
            if (current && previousWasAgent) {
                // A 2.1 AGENT card inside this one: not a contact of the book.
                ++nestedDepth;
                continue;
            }
            if (current)
                contacts.append(std::move(*current)); // the card before never ended
            current = VCardContact();
            nestedDepth = 0;
            previousWasAgent = false;
            continue;
        }
        if (upper == "END:VCARD") {
            if (nestedDepth > 0) {
                --nestedDepth;
                continue;
            }
            // An END with no open card is ignored.
            if (current)
                contacts.append(std::move(*current));
            current.reset();
            continue;
        }
        // Lines outside a card, and every line of a nested card, are skipped. previousWasAgent
        // stays set while nested, so a BEGIN within the nested card deepens it further.
        if (!current || nestedDepth > 0)
            continue;
        std::optional<VCardProperty> property = parseLine(line);
        // Reset even when the line cannot be parsed, so only the line right after the AGENT opens
        // a nested card.
        previousWasAgent = false;
        if (!property)
            continue;
        // VERSION is kept on the contact and is also added as a property.
        if (property->name == u"VERSION")
            current->setVersion(property->text().trimmed());
        previousWasAgent = property->name == u"AGENT" && property->rawValue.trimmed().isEmpty();
        current->addProperty(std::move(*property));
    }
    // A card still open at the end of the data is kept.
    if (current)
        contacts.append(std::move(*current));
    return contacts;
}

QList<VCardContact> VCardReader::readFile(const QString& path, QString* error)
{
    // As the address scan: opening a named pipe waits for a writer and a device may never end,
    // so only regular files are read, and those in blocks up to the limit.
    const QFileInfo info(path);
    // A path that does not exist passes here and is reported by SourceLoader. error may be null,
    // and then only the empty list signals the failure.
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = QCoreApplication::translate("VCardReader", "“%1” is not a regular file or a folder").arg(path);
        return {};
    }
    SourceData data = SourceLoader::readLocalFile(path, MaxFileSize);
    if (!data.ok()) {
        if (error)
            *error = data.error;
        return {};
    }
    return read(data.bytes);
}
