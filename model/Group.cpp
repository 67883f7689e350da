/*
 * Implements a group's display, search and sort helpers, its identity by name and its binary
 * record. The record holds tag, name, sender name, sender address and an enabled byte, read back
 * in the same order; the recipients are not in it.
 */
#include "model/Group.h"

#include "model/RecordCodec.h"
#include "model/RecordComparison.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;
using namespace RecordCodec;

QString Group::description() const
{
    return m_name;
}

QString Group::fullAddress() const
{
    if (!m_fromName.isEmpty() && !m_fromAddress.isEmpty())
        return u"\"%1\" <%2>"_s.arg(m_fromName, m_fromAddress);
    // A name with a null address gives an empty string; every other case returns the address
    // alone, even an empty one.
    if (!m_fromName.isEmpty() && m_fromAddress.isNull())
        return {};
    return m_fromAddress;
}

QString Group::searchString() const
{
    return m_name + u' ' + m_fromName + u' ' + m_fromAddress;
}

int Group::compareEnabled(const Group& other) const
{
    return RecordComparison::compareEnabledKeys(m_enabled ? 1 : 0, other.m_enabled ? 1 : 0);
}

int Group::compareName(const Group& other) const
{
    return RecordComparison::compareCaseInsensitive(m_name, other.m_name);
}

size_t Group::hash() const
{
    // An unnamed group hashes by its own address, matching isEqual, which makes it equal only to
    // itself.
    if (m_name.isNull())
        return qHash(reinterpret_cast<quintptr>(this));
    return qHash(m_name);
}

bool Group::isEqual(const Group& other) const
{
    if (m_name.isNull() || other.m_name.isNull())
        return this == &other;
    return m_name == other.m_name;
}

quint32 Group::encodeDataToBuffer(unsigned char* buffer) const
{
    EncodeCursor cursor(buffer);
    encodechar(cursor, Tag);
    encodestring(cursor, m_name);
    encodestring(cursor, m_fromName);
    encodestring(cursor, m_fromAddress);
    encodechar(cursor, m_enabled ? 1 : 0);
    return cursor.count();
}

GroupPtr Group::initWithDataFromBuffer(DecodeCursor& payload)
{
    GroupPtr group = create();
    // Skips the tag byte.
    decodechar(payload);
    group->setName(decodestring(payload));
    group->setFromName(decodestring(payload));
    group->setFromAddress(decodestring(payload));
    group->setEnabled(decodechar(payload) != 0);
    return payload.failed() ? nullptr : group;
}
