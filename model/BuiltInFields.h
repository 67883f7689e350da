#pragma once

#include "model/Field.h"

#include <QList>
#include <QString>

#include <array>

// The five field definitions every document has. Their values are not kept in a recipient's
// dictionary; they stand for group and recipient properties.
namespace BuiltInFields {

struct Definition
{
    const char16_t* uid;
    char type;
    const char16_t* name;
    const char16_t* alias;
};

inline constexpr std::array<Definition, 5> all{{
    {u"group.name", Field::TypeGroup, u"Group name", u"GROUPNAME"},
    {u"group.fromname", Field::TypeGroup, u"From name", u"FROMNAME"},
    {u"group.fromaddress", Field::TypeGroup, u"From address", u"FROMADDRESS"},
    {u"recipient.address", Field::TypeRecipient, u"Recipient address", u"RECIPIENTADDRESS"},
    {u"recipient.name", Field::TypeRecipient, u"Recipient name", u"RECIPIENTNAME"},
}};

inline constexpr const char16_t* groupName = u"group.name";
inline constexpr const char16_t* groupFromName = u"group.fromname";
inline constexpr const char16_t* groupFromAddress = u"group.fromaddress";
inline constexpr const char16_t* recipientAddress = u"recipient.address";
inline constexpr const char16_t* recipientName = u"recipient.name";

// A new definition with the built-in type, uid, name and alias; no default, enabled.
FieldPtr makeField(const Definition& definition);
bool isBuiltInUid(const QString& uid);
// Inserts the missing built-in definitions at the head of fields, in table order; definitions
// already present stay where they are.
void addMissing(QList<FieldPtr>& fields);

} // namespace BuiltInFields
