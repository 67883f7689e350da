/*
 * Copies, on the document's thread, what an import worker may read: each group's handle, name and
 * recipient list, and for the groups withValues picks, a MergeRecipient per recipient. It then
 * copies the custom user fields and the suppression list.
 */
#include "import/ImportSnapshot.h"

#include "model/DataProvider.h"

ImportSnapshot ImportSnapshot::take(const DataProvider& document,
                                    const std::function<bool(const ::Group& group)>& withValues)
{
    ImportSnapshot snapshot;
    snapshot.groups.reserve(document.groups().size());
    for (const GroupPtr& group : document.groups()) {
        Group entry;
        entry.group = group;
        entry.name = group->name();
        entry.recipients = std::as_const(*group).recipients();
        // An empty withValues gives every group its values.
        entry.hasValues = !withValues || withValues(*group);
        if (entry.hasValues) {
            entry.values.reserve(entry.recipients.size());
            for (qsizetype k = 0; k < entry.recipients.size(); ++k) {
                const Recipient& recipient = *entry.recipients.at(k);
                // source k ties each value to its position in entry.recipients, and changed starts
                // false.
                entry.values.append(MergeRecipient{recipient.nameAndAddress(), recipient.fields(), qint32(k),
                                                   recipient.enabled(), false});
            }
        }
        snapshot.groups.append(std::move(entry));
    }
    for (const FieldPtr& field : document.customFields()) {
        // Null entries and non-custom fields are left out; each kept field is a fresh copy.
        if (field && field->type() == Field::TypeCustom)
            snapshot.userFields.append(std::make_shared<Field>(*field));
    }
    snapshot.suppressions = document.suppressions();
    return snapshot;
}
