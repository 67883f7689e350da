/*
 * Splits a form row's key into its plain property name and its custom field uid.
 */
#include "model/ui/FormRow.h"

using namespace Qt::StringLiterals;

QString FormRow::fieldName() const
{
    return isKeyField() ? key.left(key.size() - 1) : key;
}

QString FormRow::compoundUid() const
{
    const QString name = fieldName();
    const qsizetype dot = name.indexOf(u'.');
    // Example: "fields.ab*" yields "ab".
    if (dot < 0 || name.left(dot) != u"fields"_s)
        return {};
    return name.mid(dot + 1);
}
