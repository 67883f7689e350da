#pragma once

#include "send/SendingCounts.h"

#include <QList>

#include <functional>

class DataProvider;

// Resetting the delivery statuses (the Reset command, letterfall-cli reset, Anew): every enabled
// recipient of every enabled group that is marked sent or failed becomes not sent; the document
// is marked modified only when a status changed.
namespace SendingReset {

// One status the reset changed: the recipient's position (group and recipient, counting
// disabled ones) and the status it had.
struct Change
{
    int groupIndex = 0;
    int recipientIndex = 0;
    char before = 0;
};

struct Result
{
    int changed = 0;      // statuses set back to not sent
    SendingCounts counts; // the counts afterwards: every counted recipient unsent
};

// progress(done, total) after each recipient of the document is passed, disabled groups in one
// step; total counts every recipient, enabled or not. changes, when given, receives every status
// changed, in document order.
Result resetStatuses(DataProvider& document, const std::function<void(int done, int total)>& progress = {},
                     QList<Change>* changes = nullptr);

} // namespace SendingReset
