/*
 * Builds field definitions from the built-in table and checks or completes a document's field list
 * against it, matching fields by uid only.
 */
#include "model/BuiltInFields.h"

#include <algorithm>

namespace BuiltInFields {

FieldPtr makeField(const Definition& definition)
{
    FieldPtr field = Field::create();
    field->setType(definition.type);
    field->setUid(QString::fromUtf16(definition.uid));
    field->setName(QString::fromUtf16(definition.name));
    field->setAlias(QString::fromUtf16(definition.alias));
    return field;
}

bool isBuiltInUid(const QString& uid)
{
    for (const Definition& definition : all) {
        if (uid == QStringView(definition.uid))
            return true;
    }
    return false;
}

void addMissing(QList<FieldPtr>& fields)
{
    // Example: if fields holds only recipient.name, the four other definitions are inserted at
    // positions 0 to 3 in table order, and recipient.name ends up fifth.
    qsizetype inserted = 0;
    for (const Definition& definition : all) {
        const QStringView uid(definition.uid);
        const bool present =
            std::any_of(fields.cbegin(), fields.cend(), [&](const FieldPtr& field) { return field->uid() == uid; });
        if (!present)
            fields.insert(inserted++, makeField(definition));
    }
}

} // namespace BuiltInFields
