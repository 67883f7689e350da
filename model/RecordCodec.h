#pragma once

#include "model/FieldValues.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

// The item codec of the document file: bytes, strings, data and string dictionaries, each with
// a 32-bit little-endian length or count before it.
//
// Encoding runs twice per record: a measuring pass that only counts bytes, then the real pass
// straight into the output buffer. Decoding runs over a cursor that knows where its block ends,
// so a damaged length or count can never make it read past the block.
namespace RecordCodec {

class EncodeCursor
{
public:
    // A cursor with a null buffer measures: it moves on but writes nothing.
    explicit EncodeCursor(unsigned char* buffer) : m_pos(buffer), m_measuring(buffer == nullptr) {}

    bool measuring() const { return m_measuring; }
    quint32 count() const { return quint32(m_count); }

    void put(const void* bytes, size_t n);
    void putUInt32(quint32 value);

private:
    unsigned char* m_pos;
    size_t m_count = 0;
    bool m_measuring;
};

class DecodeCursor
{
public:
    DecodeCursor(const unsigned char* begin, size_t length) : m_pos(begin), m_end(begin + length) {}

    // True once any item asked for more bytes than the block holds; every later read yields
    // nothing and the record must be dropped.
    bool failed() const { return m_failed; }
    size_t remaining() const { return size_t(m_end - m_pos); }

    // The next n bytes, or null (and failed) when the block holds fewer.
    const unsigned char* take(size_t n);
    std::optional<quint32> takeUInt32();

private:
    const unsigned char* m_pos;
    const unsigned char* m_end;
    bool m_failed = false;
};

// Shares one QString per distinct dictionary key while a document is read: every recipient
// carries the same few field uids, so they should not each own a copy.
class KeyInterner
{
public:
    QString intern(const unsigned char* utf16Bytes, qsizetype codeUnits);

private:
    QList<QString> m_keys;
};

void encodechar(EncodeCursor& cursor, quint8 value);
void encodestring(EncodeCursor& cursor, const QString& string);
// The same for a Latin-1 or UTF-16 view (a null view is written as an empty string).
void encodestring(EncodeCursor& cursor, QAnyStringView string);
void encodedata(EncodeCursor& cursor, const QByteArray& data);
void encodestringdictionary(EncodeCursor& cursor, const std::optional<FieldValues>& dictionary);

// A byte, sign-extended as the format reads it (every stored value is below 128). 0 on failure.
qint8 decodechar(DecodeCursor& cursor);
// Null for a byte count below 2; otherwise count/2 code units (rounded down), and the cursor
// moves on by the full count.
QString decodestring(DecodeCursor& cursor);
// A string item read in place: its UTF-16 little-endian bytes (any alignment) and code units,
// -1 where decodestring() gives a null string.
struct StringBytes
{
    const unsigned char* bytes = nullptr;
    qsizetype units = -1;
};
StringBytes decodestringbytes(DecodeCursor& cursor);
// Null for a byte count of 0.
QByteArray decodedata(DecodeCursor& cursor);
// nullopt for an entry count of 0; entries whose value or key is stored empty read back as "".
std::optional<FieldValues> decodestringdictionary(DecodeCursor& cursor, KeyInterner* interner = nullptr);

// Block framing: a 32-bit payload length in front of the payload.
inline constexpr size_t blockHeaderSize = 4;
unsigned char* dataaddress(unsigned char* block);
void setdatasize(unsigned char* block, quint32 length);
quint32 getdatasize(const unsigned char* block);
unsigned char extractchar(const unsigned char* payload);

} // namespace RecordCodec
