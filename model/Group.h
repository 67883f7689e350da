/*
 * Declares a group: its sender name and address, its enabled flag, and the recipients it holds as
 * shared pointers. Groups are handled through GroupPtr, made by create(). Hashing and equality
 * follow the name, and the binary record is read and written here.
 */
#pragma once

#include "model/Recipient.h"

#include <QList>
#include <QString>

#include <memory>

namespace RecordCodec {
class DecodeCursor;
}

class Group;
using GroupPtr = std::shared_ptr<Group>;
using RecipientList = QList<RecipientPtr>;

// A named list of recipients with its own sender name and address.
class Group
{
public:
    // Written as the first byte of the group's record; the decoder skips it without checking it.
    static constexpr unsigned char Tag = 'G';

    Group() = default;
    static GroupPtr create() { return std::make_shared<Group>(); }

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& fromName() const { return m_fromName; }
    void setFromName(const QString& fromName) { m_fromName = fromName; }
    const QString& fromAddress() const { return m_fromAddress; }
    void setFromAddress(const QString& fromAddress) { m_fromAddress = fromAddress; }
    const RecipientList& recipients() const { return m_recipients; }
    // The mutable reference lets callers edit the list in place; setRecipients replaces the whole
    // list.
    RecipientList& recipients() { return m_recipients; }
    void setRecipients(RecipientList recipients) { m_recipients = std::move(recipients); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    QString description() const;
    QString fullAddress() const;
    QString searchString() const;

    int compareEnabled(const Group& other) const;
    int compareName(const Group& other) const;

    // Groups are equal when their names are equal, exactly; a group without a name is equal
    // only to itself.
    size_t hash() const;
    bool isEqual(const Group& other) const;

    quint32 encodeDataToBuffer(unsigned char* buffer) const;
    static GroupPtr initWithDataFromBuffer(RecordCodec::DecodeCursor& payload);

private:
    QString m_name;
    QString m_fromName;
    QString m_fromAddress;
    // Held in memory only: the group's own record does not include it.
    RecipientList m_recipients;
    // New groups start enabled; the record stores this as one byte, 1 or 0.
    bool m_enabled = true;
};
