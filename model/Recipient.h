#pragma once

#include "model/FieldValues.h"
#include "model/NameAndAddress.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <optional>

namespace RecordCodec {
class DecodeCursor;
class KeyInterner;
} // namespace RecordCodec

class Recipient;
using RecipientPtr = std::shared_ptr<Recipient>;

// One addressee: name, address, values for the custom fields, delivery status and whether it
// takes part in sending.
class Recipient
{
public:
    static constexpr char StatusNotSent = 'U';
    static constexpr char StatusSent = 'S';
    static constexpr char StatusFailed = 'F';
    static constexpr unsigned char Tag = 'R';

    Recipient() = default;
    static RecipientPtr create() { return std::make_shared<Recipient>(); }
    RecipientPtr clone() const { return std::make_shared<Recipient>(*this); }

    // Copies out of the compact text (see NameAndAddress); nameView() and addressView() read in
    // place.
    QString name() const { return m_text.name(); }
    void setName(const QString& name) { m_text = m_text.withName(name); }
    QString address() const { return m_text.address(); }
    void setAddress(const QString& address) { m_text = m_text.withAddress(address); }
    QAnyStringView nameView() const { return m_text.nameView(); }
    QAnyStringView addressView() const { return m_text.addressView(); }
    // Name and address together, shared on copy.
    const NameAndAddress& nameAndAddress() const { return m_text; }
    void setNameAndAddress(NameAndAddress text) { m_text = std::move(text); }
    // Absent (nullopt) and empty are different: a recipient without any values has none.
    // A copy: the values are shared until either side changes them.
    std::optional<FieldValues> fields() const
    {
        return m_hasFields ? std::optional<FieldValues>(m_fields) : std::nullopt;
    }
    void setFields(std::optional<FieldValues> fields)
    {
        m_hasFields = fields.has_value();
        m_fields = fields ? std::move(*fields) : FieldValues();
    }
    char status() const { return m_status; }
    // Mail that reached the recipient ends a run of soft bounces.
    void setStatus(char status)
    {
        m_status = status;
        if (status == StatusSent)
            m_softBounces = 0;
    }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Soft bounces (mailbox full, server busy, …) since the last mail that reached the address;
    // kept in the document as a block of its own (SoftBounceCount).
    int softBounces() const { return m_softBounces; }
    void setSoftBounces(int count) { m_softBounces = quint8(std::clamp(count, 0, 255)); }

    QString description() const;
    QString fullAddress() const;
    QString searchString() const;

    int compareEnabled(const Recipient& other) const;
    int compareName(const Recipient& other) const;
    int compareAddress(const Recipient& other) const;

    // Recipients are equal when their addresses are equal, exactly (letter case counts);
    // a recipient without an address is equal only to itself.
    size_t hash() const;
    bool isEqual(const Recipient& other) const;

    quint32 encodeDataToBuffer(unsigned char* buffer) const;
    // Null when the payload is shorter than its fields need.
    static RecipientPtr initWithDataFromBuffer(RecordCodec::DecodeCursor& payload,
                                               RecordCodec::KeyInterner* interner = nullptr);

private:
    // 24 bytes: a large document holds hundreds of thousands of these.
    NameAndAddress m_text;
    FieldValues m_fields;
    char m_status = StatusNotSent;
    bool m_enabled = true;
    bool m_hasFields = false;
    quint8 m_softBounces = 0;
};
