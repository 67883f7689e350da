/*
 * Maps a property name to the matching getter or setter of a Group, Recipient, Letter or Field by
 * testing the key against fixed names in turn. value() returns a null QString for a key that the
 * record type lacks. setValue() returns false for such a key and leaves the record untouched, so a
 * caller can tell an unknown key from a write that happened.
 */
#include "model/RecordProperties.h"

namespace RecordProperties {

QString value(const Group& group, QStringView key)
{
    if (key == u"name")
        return group.name();
    if (key == u"fromName")
        return group.fromName();
    if (key == u"fromAddress")
        return group.fromAddress();
    // Also reached for a name that belongs to another record type, such as "address" asked of a
    // Group.
    return {};
}

QString value(const Recipient& recipient, QStringView key)
{
    if (key == u"name")
        return recipient.name();
    if (key == u"address")
        return recipient.address();
    return {};
}

QString value(const Letter& letter, QStringView key)
{
    if (key == u"subject")
        return letter.subject();
    return {};
}

QString value(const Field& field, QStringView key)
{
    if (key == u"uid")
        return field.uid();
    if (key == u"name")
        return field.name();
    if (key == u"alias")
        return field.alias();
    if (key == u"defa")
        return field.defa();
    return {};
}

bool setValue(Group& group, QStringView key, const QString& value)
{
    if (key == u"name")
        group.setName(value);
    else if (key == u"fromName")
        group.setFromName(value);
    else if (key == u"fromAddress")
        group.setFromAddress(value);
    else
        return false;
    // Reached only after one of the setters above has run.
    return true;
}

bool setValue(Recipient& recipient, QStringView key, const QString& value)
{
    if (key == u"name")
        recipient.setName(value);
    else if (key == u"address")
        recipient.setAddress(value);
    else
        return false;
    return true;
}

bool setValue(Field& field, QStringView key, const QString& value)
{
    if (key == u"uid")
        field.setUid(value);
    else if (key == u"name")
        field.setName(value);
    else if (key == u"alias")
        field.setAlias(value);
    else if (key == u"defa")
        field.setDefa(value);
    else
        return false;
    return true;
}

} // namespace RecordProperties
