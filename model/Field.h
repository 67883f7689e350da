#pragma once

#include <QString>

#include <memory>

namespace RecordCodec {
class DecodeCursor;
}

class Field;
using FieldPtr = std::shared_ptr<Field>;

// The definition of one merge field: a custom field whose values recipients keep under its uid,
// or one of the five built-in fields that stand for group and recipient properties.
class Field
{
public:
    static constexpr unsigned char Tag = 'F';
    static constexpr char TypeCustom = 0;
    static constexpr char TypeGroup = 'G';
    static constexpr char TypeRecipient = 'R';

    // A new definition: custom, enabled, a fresh uid and the next creation rank.
    Field();
    static FieldPtr create() { return std::make_shared<Field>(); }

    char type() const { return m_type; }
    void setType(char type) { m_type = type; }
    bool isBuiltIn() const { return m_type != TypeCustom; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& defa() const { return m_defa; }
    void setDefa(const QString& defa) { m_defa = defa; }
    const QString& alias() const { return m_alias; }
    void setAlias(const QString& alias) { m_alias = alias; }
    const QString& uid() const { return m_uid; }
    void setUid(const QString& uid) { m_uid = uid; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Creation rank: 0 to 24 for the first 25 definitions of a program run, 25 for every later
    // one. Orders the built-in fields in sorts; never stored.
    quint16 sequence() const { return m_sequence; }

    QString description() const;
    QString searchString() const;

    int compareEnabled(const Field& other) const;
    int compareName(const Field& other) const;
    int compareAlias(const Field& other) const;
    int compareDefa(const Field& other) const;

    quint32 encodeDataToBuffer(unsigned char* buffer) const;
    static FieldPtr initWithDataFromBuffer(RecordCodec::DecodeCursor& payload);

private:
    QString sortKey(const QString& value) const;

    char m_type = TypeCustom;
    QString m_name;
    QString m_defa;
    QString m_alias;
    QString m_uid;
    bool m_enabled = true;
    quint16 m_sequence = 0;
};
