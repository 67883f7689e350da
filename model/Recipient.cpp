/*
 * Derives display, search, sort and equality values for a recipient from its compact name and
 * address and from its field values. It also moves a recipient to and from the document's binary
 * record through RecordCodec.
 */
#include "model/Recipient.h"

#include "model/RecordCodec.h"
#include "model/RecordComparison.h"

#include <QHashFunctions>
#include <QStringList>

using namespace Qt::StringLiterals;
using namespace RecordCodec;

QString Recipient::description() const
{
    return address();
}

QString Recipient::fullAddress() const
{
    const QString name = this->name();
    const QString address = this->address();
    if (!name.isEmpty() && !address.isEmpty())
        return u"\"%1\" <%2>"_s.arg(name, address);
    if (!name.isEmpty() && address.isNull())
        return {};
    return address;
}

QString Recipient::searchString() const
{
    const QString values = m_hasFields ? m_fields.values().join(u' ') : QString();
    return name() + u' ' + address() + u' ' + values;
}

int Recipient::compareEnabled(const Recipient& other) const
{
    return RecordComparison::compareEnabledKeys(m_enabled ? 1 : 0, other.m_enabled ? 1 : 0);
}

int Recipient::compareName(const Recipient& other) const
{
    return RecordComparison::compareCaseInsensitive(nameView(), other.nameView());
}

int Recipient::compareAddress(const Recipient& other) const
{
    return RecordComparison::compareCaseInsensitive(addressView(), other.addressView());
}

size_t Recipient::hash() const
{
    // Recipients without an address hash by object identity, which matches isEqual, where such a
    // recipient equals only itself.
    if (m_text.addressIsNull())
        return qHash(reinterpret_cast<quintptr>(this));
    return qHash(address());
}

bool Recipient::isEqual(const Recipient& other) const
{
    if (m_text.addressIsNull() || other.m_text.addressIsNull())
        return this == &other;
    // equal compares across encodings, so an address stored as Latin-1 matches the same address
    // stored as UTF-16 in a record whose name needed two bytes.
    return QAnyStringView::equal(addressView(), other.addressView());
}

quint32 Recipient::encodeDataToBuffer(unsigned char* buffer) const
{
    EncodeCursor cursor(buffer);
    // initWithDataFromBuffer reads the fields in exactly the order they are written here.
    encodechar(cursor, Tag);
    encodestring(cursor, nameView());
    encodestring(cursor, addressView());
    encodestringdictionary(cursor, fields());
    encodechar(cursor, quint8(m_status));
    encodechar(cursor, m_enabled ? 1 : 0);
    return cursor.count();
}

RecipientPtr Recipient::initWithDataFromBuffer(DecodeCursor& payload, KeyInterner* interner)
{
    RecipientPtr recipient = create();
    // A short payload sets the cursor's sticky failure, after which later reads give defaults; the
    // single check at the end rejects the whole record. The soft-bounce count is not part of this
    // record and stays 0.
    decodechar(payload); // the tag
    const StringBytes name = decodestringbytes(payload);
    const StringBytes address = decodestringbytes(payload);
    recipient->setNameAndAddress(
        NameAndAddress::fromLittleEndianUtf16(name.bytes, name.units, address.bytes, address.units));
    recipient->setFields(decodestringdictionary(payload, interner));
    recipient->setStatus(char(decodechar(payload)));
    recipient->setEnabled(decodechar(payload) != 0);
    return payload.failed() ? nullptr : recipient;
}
