#pragma once

#include "model/FieldValues.h"

#include <QString>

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

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& address() const { return m_address; }
    void setAddress(const QString& address) { m_address = address; }
    // Absent (nullopt) and empty are different: a recipient without any values has none.
    const std::optional<FieldValues>& fields() const { return m_fields; }
    std::optional<FieldValues>& fields() { return m_fields; }
    void setFields(std::optional<FieldValues> fields) { m_fields = std::move(fields); }
    char status() const { return m_status; }
    void setStatus(char status) { m_status = status; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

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
    QString m_name;
    QString m_address;
    std::optional<FieldValues> m_fields;
    char m_status = StatusNotSent;
    bool m_enabled = true;
};
