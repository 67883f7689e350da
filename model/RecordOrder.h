#pragma once

#include "model/Group.h"

#include <QList>

#include <algorithm>
#include <numeric>

// The orders the lists sort by, computed without touching the lists: each function returns the
// permutation for the store's reorder functions (order[i] is the old row of the record that goes
// to row i). Every order is stable: records that compare equal keep their order.
namespace RecordOrder {

// Enabled records first.
template <typename Ptr> QList<qsizetype> byEnabled(const QList<Ptr>& list)
{
    QList<qsizetype> order(list.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_partition(order.begin(), order.end(), [&list](qsizetype row) { return list.at(row)->enabled(); });
    return order;
}

// By one of the records' comparison functions (compareName, compareSubject ...).
template <typename Ptr, typename Record>
QList<qsizetype> stableOrder(const QList<Ptr>& list, int (Record::*compare)(const Record&) const)
{
    QList<qsizetype> order(list.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&list, compare](qsizetype a, qsizetype b) { return ((*list.at(a)).*compare)(*list.at(b)) < 0; });
    return order;
}

// Recipients by address or by name, ignoring case, as Recipient::compareAddress and
// compareName order them; fast for a million recipients.
enum class RecipientText { Address, Name };
QList<qsizetype> recipientsBy(const RecipientList& list, RecipientText text);

} // namespace RecordOrder
