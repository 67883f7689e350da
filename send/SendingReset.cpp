#include "send/SendingReset.h"

#include "model/DataProvider.h"

namespace SendingReset {

Result resetStatuses(DataProvider& document, const std::function<void(int done, int total)>& progress)
{
    Result result;
    int total = 0;
    for (const GroupPtr& group : document.groups())
        total += int(group->recipients().size());
    for (const LetterPtr& letter : document.letters())
        result.counts.messages += letter->enabled() ? 1 : 0;
    int done = 0;
    for (const GroupPtr& group : document.groups()) {
        if (!group->enabled()) {
            done += int(group->recipients().size());
            if (progress)
                progress(done, total);
            continue;
        }
        for (const RecipientPtr& recipient : group->recipients()) {
            if (recipient->enabled()) {
                ++result.counts.count;
                if (recipient->status() == Recipient::StatusFailed || recipient->status() == Recipient::StatusSent) {
                    recipient->setStatus(Recipient::StatusNotSent);
                    if (result.changed++ == 0)
                        document.setToModified();
                }
            }
            ++done;
            if (progress)
                progress(done, total);
        }
    }
    result.counts.unsent = result.counts.count;
    result.counts.total = result.counts.count * result.counts.messages;
    return result;
}

} // namespace SendingReset
