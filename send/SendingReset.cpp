/*
 * Sets enabled recipients in enabled groups from sent or failed back to not sent, and returns the
 * resulting counts. A first pass over the document finds the progress total and the number of
 * enabled letters. A second pass resets statuses, optionally records each change, and makes one
 * announcement per group that changed.
 */
#include "send/SendingReset.h"

#include "model/DataProvider.h"

namespace SendingReset {

Result resetStatuses(DataProvider& document, const std::function<void(int done, int total)>& progress,
                     QList<Change>* changes)
{
    Result result;
    int total = 0;
    for (const GroupPtr& group : document.groups())
        total += int(group->recipients().size());
    for (const LetterPtr& letter : document.letters())
        result.counts.messages += letter->enabled() ? 1 : 0;
    int done = 0;
    // Disabled groups advance the index too, so Change positions match the document's own group
    // list.
    int groupIndex = -1;
    for (const GroupPtr& group : document.groups()) {
        ++groupIndex;
        if (!group->enabled()) {
            done += int(group->recipients().size());
            if (progress)
                progress(done, total);
            continue;
        }
        // One announcement covers the first to the last changed row, including any unchanged rows
        // in between.
        qsizetype firstChanged = -1, lastChanged = -1;
        for (qsizetype row = 0; row < group->recipients().size(); ++row) {
            const RecipientPtr& recipient = group->recipients().at(row);
            if (recipient->enabled()) {
                ++result.counts.count;
                if (recipient->status() == Recipient::StatusFailed || recipient->status() == Recipient::StatusSent) {
                    // The change is recorded before setStatus(), so before holds the old status.
                    if (changes)
                        changes->append({groupIndex, int(row), recipient->status()});
                    recipient->setStatus(Recipient::StatusNotSent);
                    ++result.changed;
                    if (firstChanged < 0)
                        firstChanged = row;
                    lastChanged = row;
                }
            }
            ++done;
            if (progress)
                progress(done, total);
        }
        // Marks the document modified and repaints the rows in the views.
        if (firstChanged >= 0)
            document.announceRecipientStatuses(group, firstChanged, lastChanged);
    }
    result.counts.unsent = result.counts.count;
    // For example, 40 counted recipients and 3 enabled letters give a total of 120 messages, all
    // of them unsent.
    result.counts.total = result.counts.count * result.counts.messages;
    return result;
}

} // namespace SendingReset
