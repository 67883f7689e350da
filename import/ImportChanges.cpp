/*
 * Applies an import's precomputed changes on the document's thread. Suppressions come first, then
 * each group change. A change either inserts its created group, joins a same-named group made
 * meanwhile, or replaces the group's recipients. When the group still holds exactly the records
 * the changes were computed from, the edits are set and the prepared after list is put in place.
 * Otherwise carryOver rebuilds the list from the group as it now is. Each group still in the
 * document gets a single insertGroup or resetRecipients call.
 */
#include "import/ImportChanges.h"

#include "model/DataProvider.h"
#include "model/RecordComparison.h"

#include <QSet>

#include <algorithm>

namespace {

bool sameList(const RecipientList& current, const RecipientList& before)
{
    if (current.size() != before.size())
        return false;
    // Pointers only: a list the document's thread merely detached still holds the same records.
    return current.constData() == before.constData() || std::equal(current.cbegin(), current.cend(), before.cbegin());
}

void setValues(const ImportChanges::Edit& edit)
{
    Recipient& recipient = *edit.recipient;
    recipient.setName(edit.name);
    recipient.setFields(edit.fields);
    recipient.setEnabled(edit.enabled);
}

} // namespace

RecipientList ImportChanges::carryOver(const GroupPtr& group, GroupChange& change)
{
    RecipientList current = group->recipients();
    const QSet<const Recipient*> present = [&] {
        QSet<const Recipient*> set;
        set.reserve(current.size());
        for (const RecipientPtr& recipient : std::as_const(current))
            set.insert(recipient.get());
        return set;
    }();
    // Edits reach only recipients the group still holds; one removed meanwhile is left untouched.
    for (const Edit& edit : std::as_const(change.edits)) {
        if (present.contains(edit.recipient.get()))
            setValues(edit);
    }
    if (!change.removed.isEmpty()) {
        QSet<const Recipient*> removed;
        for (const RecipientPtr& recipient : std::as_const(change.removed))
            removed.insert(recipient.get());
        // Removals match by record identity, not by address.
        current.removeIf([&](const RecipientPtr& r) { return removed.contains(r.get()); });
    }
    // Stable, so recipients whose addresses compare equal keep their current order.
    std::stable_sort(current.begin(), current.end(),
                     [](const RecipientPtr& a, const RecipientPtr& b) { return a->compareAddress(*b) < 0; });
    QSet<QString> addresses;
    addresses.reserve(current.size());
    for (const RecipientPtr& recipient : std::as_const(current))
        addresses.insert(recipient->address().toCaseFolded());
    for (const RecipientPtr& recipient : std::as_const(change.added)) {
        if (!addresses.contains(recipient->address().toCaseFolded()))
            current.append(recipient);
    }
    return current;
}

void ImportChanges::apply(DataProvider& document)
{
    // An empty change set returns before setToModified, leaving the document unmodified.
    if (isEmpty())
        return;
    document.liftSuppressions(liftedSuppressions);
    document.suppress(newSuppressions);
    // Cleared so that a second apply does not repeat the suppression changes.
    liftedSuppressions.clear();
    newSuppressions.clear();
    for (GroupChange& change : groups) {
        if (change.created) {
            // A group of that name made meanwhile takes the recipients instead of a second one.
            const GroupPtr existing = DataProvider::findData(change.group->name(), u"name", document.groups(), false);
            if (!existing) {
                change.group->setRecipients(std::move(change.after));
                document.insertGroup(change.group, document.groups().size());
                continue;
            }
            // created stays set, so this group goes through carryOver. Only the added recipients
            // whose addresses it lacks join its list, and the cleared edits touch nothing.
            change.group = existing;
            change.before.clear();
            change.edits.clear();
        } else if (!document.groups().contains(change.group)) {
            continue; // removed meanwhile: its changes went with it
        }
        // However many recipients changed, the views hear of one reset of the group's list.
        const GroupPtr& group = change.group;
        // The fast path skips rebuilding: the list is unchanged since the snapshot, so the
        // worker's sorted after list is used as it is.
        if (!change.created && sameList(std::as_const(*group).recipients(), change.before)) {
            for (const Edit& edit : std::as_const(change.edits))
                setValues(edit);
            document.resetRecipients(group, std::move(change.after));
        } else {
            document.resetRecipients(group, carryOver(group, change));
        }
    }
    // Emptied so that isEmpty holds afterwards and a repeated apply returns at once.
    groups.clear();
    document.setToModified();
}
