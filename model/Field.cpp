#include "model/Field.h"

#include "model/RecordCodec.h"
#include "model/RecordComparison.h"
#include "model/StringUtilities.h"

#include <atomic>

using namespace Qt::StringLiterals;
using namespace RecordCodec;

namespace {

// Process-wide and never reset: the first 25 definitions created in a run take the ranks 0 to
// 24 in creation order, every later one takes 25.
std::atomic<unsigned> sequenceCounter{0};

quint16 nextSequence()
{
    unsigned current = sequenceCounter.load();
    while (current <= 24 && !sequenceCounter.compare_exchange_weak(current, current + 1)) {
    }
    return quint16(current & 0xFFFF);
}

} // namespace

Field::Field() : m_uid(StringUtilities::uniqueString()), m_sequence(nextSequence()) {}

QString Field::description() const
{
    return m_name;
}

QString Field::searchString() const
{
    return m_name + u' ' + m_alias + u' ' + m_defa;
}

int Field::compareEnabled(const Field& other) const
{
    // A built-in definition's key is 25 - sequence as a signed byte: the built-in fields come
    // before every custom one, in the order they were created.
    const auto key = [](const Field& f) { return f.isBuiltIn() ? int(qint8(25 - f.m_sequence)) : int(f.m_enabled); };
    return RecordComparison::compareEnabledKeys(key(*this), key(other));
}

QString Field::sortKey(const QString& value) const
{
    // A built-in definition sorts by a control character made from its rank, ahead of any text.
    if (isBuiltIn())
        return QString(QChar(char16_t(m_sequence + 1)));
    return value;
}

int Field::compareName(const Field& other) const
{
    return RecordComparison::compareCaseInsensitive(sortKey(m_name), other.sortKey(other.m_name));
}

int Field::compareAlias(const Field& other) const
{
    return RecordComparison::compareCaseInsensitive(sortKey(m_alias), other.sortKey(other.m_alias));
}

int Field::compareDefa(const Field& other) const
{
    const auto defa = [](const Field& f) { return f.m_defa.isNull() ? u" "_s : f.m_defa; };
    return RecordComparison::compareCaseInsensitive(sortKey(defa(*this)), other.sortKey(defa(other)));
}

quint32 Field::encodeDataToBuffer(unsigned char* buffer) const
{
    EncodeCursor cursor(buffer);
    encodechar(cursor, Tag);
    encodechar(cursor, quint8(m_type));
    encodestring(cursor, m_name);
    encodestring(cursor, m_defa);
    encodestring(cursor, m_alias);
    encodestring(cursor, m_uid);
    encodechar(cursor, m_enabled ? 1 : 0);
    return cursor.count();
}

FieldPtr Field::initWithDataFromBuffer(DecodeCursor& payload)
{
    FieldPtr field = create();
    decodechar(payload);
    field->setType(char(decodechar(payload)));
    field->setName(decodestring(payload));
    field->setDefa(decodestring(payload));
    field->setAlias(decodestring(payload));
    field->setUid(decodestring(payload));
    field->setEnabled(decodechar(payload) != 0);
    return payload.failed() ? nullptr : field;
}
