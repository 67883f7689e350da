/*
 * Writes and reads the document's binary record fields in little-endian order: one-byte chars,
 * 32-bit counts, UTF-16 strings prefixed by their byte count, raw data and string dictionaries.
 * EncodeCursor either copies into the buffer or, when measuring, only counts bytes, so the same
 * encode calls can size a record and then fill it. DecodeCursor fails stickily: once a read runs
 * past the end, every later read returns nothing. The decode functions turn that failure into
 * empty or default values, which callers check once at the end. KeyInterner shares the QStrings of
 * field keys that repeat across records.
 */
#include "model/RecordCodec.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace RecordCodec {

void EncodeCursor::put(const void* bytes, size_t n)
{
    // In measuring mode nothing is written and bytes may be null, but the count still grows, so
    // measuring and writing return the same total.
    if (!m_measuring && n > 0) {
        std::memcpy(m_pos, bytes, n);
        m_pos += n;
    }
    m_count += n;
}

void EncodeCursor::putUInt32(quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    put(&le, sizeof le);
}

const unsigned char* DecodeCursor::take(size_t n)
{
    // Once the cursor has failed, every further take fails, even a take of zero bytes.
    if (m_failed || n > remaining()) {
        m_failed = true;
        return nullptr;
    }
    const unsigned char* at = m_pos;
    m_pos += n;
    return at;
}

std::optional<quint32> DecodeCursor::takeUInt32()
{
    const unsigned char* at = take(4);
    if (!at)
        return std::nullopt;
    return qFromLittleEndian<quint32>(at);
}

QString KeyInterner::intern(const unsigned char* utf16Bytes, qsizetype codeUnits)
{
    const size_t byteCount = size_t(codeUnits) * 2;
    // memcmp compares the file's bytes with QString's in-memory UTF-16, which match only on a
    // little-endian host; decodestringdictionary calls the interner only there.
    for (const QString& key : std::as_const(m_keys)) {
        if (key.size() == codeUnits && std::memcmp(key.constData(), utf16Bytes, byteCount) == 0)
            return key;
    }
    QString key(codeUnits, Qt::Uninitialized);
    std::memcpy(key.data(), utf16Bytes, byteCount);
    // A document has at most a few dozen field uids; past that, stop growing the table so that
    // a damaged or unusual file cannot make every lookup slow.
    if (m_keys.size() < 64)
        m_keys.append(key);
    return key;
}

namespace {

// Reads a string item's bytes; returns the code-unit count and the bytes, or -1 for absent.
qsizetype takeStringBytes(DecodeCursor& cursor, const unsigned char** bytes)
{
    const std::optional<quint32> count = cursor.takeUInt32();
    if (!count)
        return -1;
    // The count is in bytes, so 6 bytes give 3 code units. A count of 0 or 1 reads as absent, and
    // an odd count drops its last byte.
    const unsigned char* at = cursor.take(*count);
    if (!at || *count < 2)
        return -1;
    *bytes = at;
    return qsizetype(*count / 2);
}

QString stringFromBytes(const unsigned char* bytes, qsizetype codeUnits)
{
    QString s(codeUnits, Qt::Uninitialized);
    std::memcpy(s.data(), bytes, size_t(codeUnits) * 2);
    // On a big-endian host each unit is byte-swapped after the copy.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        for (QChar& c : s)
            c = QChar(qFromLittleEndian(c.unicode()));
    }
    return s;
}

} // namespace

void encodechar(EncodeCursor& cursor, quint8 value)
{
    cursor.put(&value, 1);
}

namespace {

void encodeUtf16(EncodeCursor& cursor, QStringView string)
{
    const size_t bytes = size_t(string.size()) * 2;
    // "Ann" is written as the count 6, followed by 6 bytes.
    cursor.putUInt32(quint32(bytes));
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        cursor.put(string.constData(), bytes);
    } else {
        for (QChar c : string) {
            const quint16 le = qToLittleEndian(c.unicode());
            cursor.put(&le, 2);
        }
    }
}

} // namespace

void encodestring(EncodeCursor& cursor, const QString& string)
{
    encodeUtf16(cursor, string);
}

void encodestring(EncodeCursor& cursor, QAnyStringView string)
{
    string.visit([&cursor](auto text) {
        using View = decltype(text);
        if constexpr (std::is_same_v<View, QStringView>) {
            encodeUtf16(cursor, text);
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            const size_t bytes = size_t(text.size()) * 2;
            cursor.putUInt32(quint32(bytes));
            // Measuring needs only the length, so the widening loop is skipped.
            if (cursor.measuring()) {
                cursor.put(nullptr, bytes);
                return;
            }
            // Each character one little-endian code unit, written in runs through a small buffer.
            const auto* from = reinterpret_cast<const uchar*>(text.data());
            uchar units[512];
            for (qsizetype done = 0; done < text.size();) {
                // Runs of at most 256 characters fill the 512-byte buffer, so 600 characters go
                // out as 256, 256 and 88.
                const qsizetype run = std::min<qsizetype>(text.size() - done, qsizetype(sizeof units / 2));
                for (qsizetype i = 0; i < run; ++i) {
                    units[2 * i] = from[done + i];
                    units[2 * i + 1] = 0;
                }
                cursor.put(units, size_t(run) * 2);
                done += run;
            }
        } else {
            // UTF-8 views are decoded into a QString first.
            encodeUtf16(cursor, text.toString());
        }
    });
}

void encodedata(EncodeCursor& cursor, const QByteArray& data)
{
    cursor.putUInt32(quint32(data.size()));
    cursor.put(data.constData(), size_t(data.size()));
}

void encodestringdictionary(EncodeCursor& cursor, const std::optional<FieldValues>& dictionary)
{
    if (!dictionary) {
        // An absent dictionary is written as count 0, and decodestringdictionary reads count 0 as
        // absent, so an empty dictionary also comes back absent.
        cursor.putUInt32(0);
        return;
    }
    cursor.putUInt32(quint32(dictionary->size()));
    for (const FieldValues::Entry& entry : dictionary->entries()) {
        encodestring(cursor, entry.second); // value first, then key
        encodestring(cursor, entry.first);
    }
}

qint8 decodechar(DecodeCursor& cursor)
{
    const unsigned char* at = cursor.take(1);
    // A failed read gives 0.
    return at ? qint8(*at) : qint8(0);
}

QString decodestring(DecodeCursor& cursor)
{
    const unsigned char* bytes = nullptr;
    const qsizetype units = takeStringBytes(cursor, &bytes);
    if (units < 0)
        return {};
    return stringFromBytes(bytes, units);
}

StringBytes decodestringbytes(DecodeCursor& cursor)
{
    StringBytes string;
    string.units = takeStringBytes(cursor, &string.bytes);
    return string;
}

QByteArray decodedata(DecodeCursor& cursor)
{
    const std::optional<quint32> count = cursor.takeUInt32();
    // A zero length and a failed read both give an empty array.
    if (!count || *count == 0)
        return {};
    const unsigned char* at = cursor.take(*count);
    if (!at)
        return {};
    return QByteArray(reinterpret_cast<const char*>(at), qsizetype(*count));
}

std::optional<FieldValues> decodestringdictionary(DecodeCursor& cursor, KeyInterner* interner)
{
    const std::optional<quint32> count = cursor.takeUInt32();
    if (!count || *count == 0)
        return std::nullopt;
    FieldValues values;
    // Each entry takes at least 8 bytes, so a damaged count cannot make us reserve more than
    // the block could hold.
    values.reserve(qsizetype(std::min<size_t>(*count, cursor.remaining() / 8)));
    for (quint32 i = 0; i < *count; ++i) {
        const unsigned char* valueBytes = nullptr;
        const qsizetype valueUnits = takeStringBytes(cursor, &valueBytes);
        const unsigned char* keyBytes = nullptr;
        const qsizetype keyUnits = takeStringBytes(cursor, &keyBytes);
        // A failure anywhere drops the whole dictionary rather than returning the entries read so
        // far.
        if (cursor.failed())
            return std::nullopt;
        // Unlike decodestring, this turns an absent value or key into an empty, non-null string.
        const QString value = valueUnits < 0 ? QString(u""_qs) : stringFromBytes(valueBytes, valueUnits);
        QString key;
        // Keys go through the interner only on little-endian hosts, where its byte comparison
        // holds.
        if (keyUnits < 0)
            key = QString(u""_qs);
        else if (interner && Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
            key = interner->intern(keyBytes, keyUnits);
        else
            key = stringFromBytes(keyBytes, keyUnits);
        values.appendOrInsert(key, value);
    }
    return values;
}

unsigned char* dataaddress(unsigned char* block)
{
    // The payload starts after a block header of blockHeaderSize bytes, whose first four bytes
    // hold the little-endian length written by setdatasize.
    return block + blockHeaderSize;
}

void setdatasize(unsigned char* block, quint32 length)
{
    qToLittleEndian(length, block);
}

quint32 getdatasize(const unsigned char* block)
{
    return qFromLittleEndian<quint32>(block);
}

unsigned char extractchar(const unsigned char* payload)
{
    // The first payload byte is the record's tag, such as Recipient::Tag.
    return payload[0];
}

} // namespace RecordCodec
