#pragma once

#include "model/Group.h"
#include "model/SuppressionEntry.h"

#include <QList>

#include <optional>

class DataProvider;

// The changes one import run makes to the document: computed by the merge on the worker thread
// from a snapshot, and applied on the document's thread in one step.
//
// The step is short however large the run: the worker has already made the new recipients and
// the groups to create, and put each changed group's recipients in their final order. When a
// group's list is still the one the snapshot saw, applying sets the changed values on the
// recipients and puts the new list in place; when the document's thread has changed the list
// meanwhile, the changes are carried over onto the list as it now is (edits and removals of the
// recipients still there, new addresses the group does not hold by then) and sorted the way the
// merge sorts.
class ImportChanges
{
public:
    // New values of one of the document's recipients.
    struct Edit
    {
        RecipientPtr recipient;
        QString name;
        std::optional<FieldValues> fields;
        bool enabled = true;
    };

    struct GroupChange
    {
        // The document's group, or (created) a new group holding its name and sender, inserted
        // at the end of the document's groups.
        GroupPtr group;
        bool created = false;
        RecipientList before; // the list the changes were computed from
        RecipientList after;  // the list once they are made: the old ones sorted, then the new ones
        QList<Edit> edits;
        QList<RecipientPtr> added;
        QList<RecipientPtr> removed;
    };

    QList<GroupChange> groups;
    // Addresses taken off the suppression list (a subscribe request from the address itself),
    // then entries added to it (an unsubscribe request or a bounce that disabled or removed them).
    QStringList liftedSuppressions;
    QList<SuppressionEntry> newSuppressions;

    bool isEmpty() const { return groups.isEmpty() && liftedSuppressions.isEmpty() && newSuppressions.isEmpty(); }
    // Applies every change and announces it through the store. Call on the document's thread.
    void apply(DataProvider& document);

private:
    // The group's list as it now is with the changes carried over.
    static RecipientList carryOver(const GroupPtr& group, GroupChange& change);
};
