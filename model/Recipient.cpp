#include "model/Recipient.h"

#include "model/RecordCodec.h"
#include "model/RecordComparison.h"

#include <QHashFunctions>
#include <QStringList>

using namespace Qt::StringLiterals;
using namespace RecordCodec;

QString Recipient::description() const
{
    return m_address;
}

QString Recipient::fullAddress() const
{
    if (!m_name.isEmpty() && !m_address.isEmpty())
        return u"\"%1\" <%2>"_s.arg(m_name, m_address);
    if (!m_name.isEmpty() && m_address.isNull())
        return {};
    return m_address;
}

QString Recipient::searchString() const
{
    const QString values = m_fields ? m_fields->values().join(u' ') : QString();
    return m_name + u' ' + m_address + u' ' + values;
}

int Recipient::compareEnabled(const Recipient& other) const
{
    return RecordComparison::compareEnabledKeys(m_enabled ? 1 : 0, other.m_enabled ? 1 : 0);
}

int Recipient::compareName(const Recipient& other) const
{
    return RecordComparison::compareCaseInsensitive(m_name, other.m_name);
}

int Recipient::compareAddress(const Recipient& other) const
{
    return RecordComparison::compareCaseInsensitive(m_address, other.m_address);
}

size_t Recipient::hash() const
{
    if (m_address.isNull())
        return qHash(reinterpret_cast<quintptr>(this));
    return qHash(m_address);
}

bool Recipient::isEqual(const Recipient& other) const
{
    if (m_address.isNull() || other.m_address.isNull())
        return this == &other;
    return m_address == other.m_address;
}

quint32 Recipient::encodeDataToBuffer(unsigned char* buffer) const
{
    EncodeCursor cursor(buffer);
    encodechar(cursor, Tag);
    encodestring(cursor, m_name);
    encodestring(cursor, m_address);
    encodestringdictionary(cursor, m_fields);
    encodechar(cursor, quint8(m_status));
    encodechar(cursor, m_enabled ? 1 : 0);
    return cursor.count();
}

RecipientPtr Recipient::initWithDataFromBuffer(DecodeCursor& payload, KeyInterner* interner)
{
    RecipientPtr recipient = create();
    decodechar(payload); // the tag
    recipient->setName(decodestring(payload));
    recipient->setAddress(decodestring(payload));
    recipient->setFields(decodestringdictionary(payload, interner));
    recipient->setStatus(char(decodechar(payload)));
    recipient->setEnabled(decodechar(payload) != 0);
    return payload.failed() ? nullptr : recipient;
}
