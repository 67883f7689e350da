#pragma once

#include "model/Field.h"
#include "model/Group.h"
#include "model/SuppressionList.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DataProvider;

// One recipient as the import merge reads and changes it: a copy of the values, so that the
// worker never reads a recipient the document's thread may be editing. The name and address
// are the recipient's compact text (shared with it until either changes), so that a merge of
// hundreds of thousands of rows holds little more than the recipients it makes.
struct MergeRecipient
{
    NameAndAddress text; // name and address
    std::optional<FieldValues> fields;
    // The document's recipient: its position in the snapshot's list; -1 for one the merge adds.
    qint32 source = -1;
    bool enabled = true;
    bool changed = false; // name, fields or enabled differ from the document's recipient

    QString address() const { return text.address(); }
    QAnyStringView addressView() const { return text.addressView(); }
};
// Every member moves by a plain copy of its bytes, so the long lists of them grow and sort fast.
Q_DECLARE_TYPEINFO(MergeRecipient, Q_RELOCATABLE_TYPE);

// What an import worker may know of the document, copied on the document's thread when the run
// starts: every group's name and, for the groups the run may change, its recipients' values.
// Groups and recipients are kept as handles for the apply step; the worker never reads them.
struct ImportSnapshot
{
    struct Group
    {
        GroupPtr group;
        QString name;
        // The group's list when the snapshot was taken (shared with the group, not copied): the
        // apply step compares it with the list it finds.
        RecipientList recipients;
        bool hasValues = false;
        QList<MergeRecipient> values; // parallel to recipients when hasValues
    };

    QList<Group> groups;
    // Copies of the document's user field definitions, in the document's order.
    QList<FieldPtr> userFields;
    // The document's suppression list (shared with it until either changes).
    SuppressionList suppressions;

    // Takes the values of the groups for which withValues answers true (all when it is empty).
    static ImportSnapshot take(const DataProvider& document,
                               const std::function<bool(const ::Group& group)>& withValues = {});
};
