#include "model/DataProvider.h"

#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// The rows, sorted, without duplicates and without those outside 0..count - 1.
QList<qsizetype> validRows(QList<qsizetype> rows, qsizetype count)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([count](qsizetype row) { return row < 0 || row >= count; });
    return rows;
}

// Adjacent rows as [first, last] pairs, in ascending order.
QList<std::pair<qsizetype, qsizetype>> runsOf(const QList<qsizetype>& sortedRows)
{
    QList<std::pair<qsizetype, qsizetype>> runs;
    for (const qsizetype row : sortedRows) {
        if (!runs.isEmpty() && runs.last().second + 1 == row)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    return runs;
}

// Moves list[first..last] before list[destination] (destination counted before the move).
template <typename T> void moveBlock(QList<T>& list, qsizetype first, qsizetype last, qsizetype destination)
{
    auto begin = list.begin();
    if (destination < first)
        std::rotate(begin + destination, begin + first, begin + last + 1);
    else
        std::rotate(begin + first, begin + last + 1, begin + destination);
}

// Moves the rows, each adjacent run as one step, so that they stand in their order before the
// row that stood at destination. announce(first, last, destination, before) is called around
// each step: views see one beginMoveRows/endMoveRows per run.
template <typename T, typename Announce>
void moveRows(QList<T>& list, QList<qsizetype> rows, qsizetype destination, Announce announce)
{
    destination = std::clamp<qsizetype>(destination, 0, list.size());
    rows = validRows(std::move(rows), list.size());
    // A run that spans the destination is two runs: the part above it and the part below.
    QList<qsizetype> split;
    for (const auto& [first, last] : runsOf(rows)) {
        for (qsizetype row = first; row <= last; ++row)
            split.append(row);
    }
    QList<std::pair<qsizetype, qsizetype>> above, below;
    for (const auto& [first, last] : runsOf(split)) {
        if (last < destination)
            above.append({first, last});
        else if (first >= destination)
            below.append({first, last});
        else {
            above.append({first, destination - 1});
            below.append({destination, last});
        }
    }
    // Runs above the destination, nearest first, each to just before the block built so far.
    qsizetype blockStart = destination;
    for (auto it = above.crbegin(); it != above.crend(); ++it) {
        const auto [first, last] = *it;
        if (last + 1 != blockStart) {
            announce(first, last, blockStart, true);
            moveBlock(list, first, last, blockStart);
            announce(first, last, blockStart, false);
        }
        blockStart -= last - first + 1;
    }
    // Runs below it, nearest first, each to just after the block.
    qsizetype blockEnd = destination;
    for (const auto& [first, last] : std::as_const(below)) {
        if (first != blockEnd) {
            announce(first, last, blockEnd, true);
            moveBlock(list, first, last, blockEnd);
            announce(first, last, blockEnd, false);
        }
        blockEnd += last - first + 1;
    }
}

template <typename T> bool isPermutation(const QList<qsizetype>& order, const QList<T>& list)
{
    if (order.size() != list.size())
        return false;
    QList<bool> seen(order.size(), false);
    for (const qsizetype row : order) {
        if (row < 0 || row >= order.size() || seen.at(row))
            return false;
        seen[row] = true;
    }
    return true;
}

template <typename T> void applyOrder(QList<T>& list, const QList<qsizetype>& order)
{
    QList<T> reordered;
    reordered.reserve(list.size());
    for (const qsizetype row : order)
        reordered.append(std::move(list[row]));
    list = std::move(reordered);
}

// The signals that announce the changes to one of the document's lists, with what names the
// list in them: nothing for the document's own lists, the group for a group's recipients (Key
// is then const GroupPtr&). Lists that are not moved by rows have no move signals.
template <typename... Key> struct ListSignals
{
    void (DataProvider::*aboutToBeInserted)(Key..., qsizetype, qsizetype);
    void (DataProvider::*inserted)(Key..., qsizetype, qsizetype);
    void (DataProvider::*replaced)(Key..., qsizetype);
    void (DataProvider::*aboutToBeRemoved)(Key..., qsizetype, qsizetype);
    void (DataProvider::*removed)(Key..., qsizetype, qsizetype);
    void (DataProvider::*aboutToBeReordered)(Key...);
    void (DataProvider::*reordered)(Key..., const QList<qsizetype>&);
    void (DataProvider::*aboutToBeMoved)(Key..., qsizetype, qsizetype, qsizetype) = nullptr;
    void (DataProvider::*moved)(Key..., qsizetype, qsizetype, qsizetype) = nullptr;
};

const ListSignals<> groupSignals{
    .aboutToBeInserted = &DataProvider::groupsAboutToBeInserted,
    .inserted = &DataProvider::groupsInserted,
    .replaced = &DataProvider::groupReplaced,
    .aboutToBeRemoved = &DataProvider::groupsAboutToBeRemoved,
    .removed = &DataProvider::groupsRemoved,
    .aboutToBeReordered = &DataProvider::groupsAboutToBeReordered,
    .reordered = &DataProvider::groupsReordered,
    .aboutToBeMoved = &DataProvider::groupsAboutToBeMoved,
    .moved = &DataProvider::groupsMoved,
};

const ListSignals<const GroupPtr&> recipientSignals{
    .aboutToBeInserted = &DataProvider::recipientsAboutToBeInserted,
    .inserted = &DataProvider::recipientsInserted,
    .replaced = &DataProvider::recipientReplaced,
    .aboutToBeRemoved = &DataProvider::recipientsAboutToBeRemoved,
    .removed = &DataProvider::recipientsRemoved,
    .aboutToBeReordered = &DataProvider::recipientsAboutToBeReordered,
    .reordered = &DataProvider::recipientsReordered,
    .aboutToBeMoved = &DataProvider::recipientsAboutToBeMoved,
    .moved = &DataProvider::recipientsMoved,
};

const ListSignals<> letterSignals{
    .aboutToBeInserted = &DataProvider::lettersAboutToBeInserted,
    .inserted = &DataProvider::lettersInserted,
    .replaced = &DataProvider::letterReplaced,
    .aboutToBeRemoved = &DataProvider::lettersAboutToBeRemoved,
    .removed = &DataProvider::lettersRemoved,
    .aboutToBeReordered = &DataProvider::lettersAboutToBeReordered,
    .reordered = &DataProvider::lettersReordered,
};

const ListSignals<> fieldSignals{
    .aboutToBeInserted = &DataProvider::fieldsAboutToBeInserted,
    .inserted = &DataProvider::fieldsInserted,
    .replaced = &DataProvider::fieldReplaced,
    .aboutToBeRemoved = &DataProvider::fieldsAboutToBeRemoved,
    .removed = &DataProvider::fieldsRemoved,
    .aboutToBeReordered = &DataProvider::fieldsAboutToBeReordered,
    .reordered = &DataProvider::fieldsReordered,
};

// Edits one of the document's lists, announcing each step with the list's signals: one before
// it, where a view must prepare, and one after it. Marking the document changed is the
// caller's, once per edit.
template <typename T, typename... Key> class AnnouncedList
{
public:
    AnnouncedList(DataProvider& store, QList<T>& list, const ListSignals<Key...>& signals, Key... key)
        : m_store(store), m_list(list), m_signals(signals), m_key(key...)
    {
    }

    // Inserts the items at index, index + 1, ...; false when there are none.
    bool insert(qsizetype index, const QList<T>& items)
    {
        if (items.isEmpty())
            return false;
        const qsizetype last = index + items.size() - 1;
        announce(m_signals.aboutToBeInserted, index, last);
        m_list.insert(index, items.size(), T());
        std::copy(items.cbegin(), items.cend(), m_list.begin() + index);
        announce(m_signals.inserted, index, last);
        return true;
    }

    void replace(qsizetype index, const T& item)
    {
        m_list[index] = item;
        announce(m_signals.replaced, index);
    }

    void removeRun(qsizetype first, qsizetype last)
    {
        announce(m_signals.aboutToBeRemoved, first, last);
        m_list.remove(first, last - first + 1);
        announce(m_signals.removed, first, last);
    }

    // Removes the rows (any order; rows outside the list are ignored) by adjacent runs, from the
    // back, so that every row still names the element it named at the start. False when none was
    // in the list.
    bool remove(QList<qsizetype> rows)
    {
        const QList<qsizetype> valid = validRows(std::move(rows), m_list.size());
        const auto runs = runsOf(valid);
        for (auto it = runs.crbegin(); it != runs.crend(); ++it)
            removeRun(it->first, it->second);
        return !runs.isEmpty();
    }

    // moveRows(), announced; false when nothing moved.
    bool move(QList<qsizetype> rows, qsizetype destination)
    {
        bool moved = false;
        moveRows(m_list, std::move(rows), destination,
                 [this, &moved](qsizetype first, qsizetype last, qsizetype to, bool before) {
                     if (before) {
                         announce(m_signals.aboutToBeMoved, first, last, to);
                     } else {
                         announce(m_signals.moved, first, last, to);
                         moved = true;
                     }
                 });
        return moved;
    }

    // order[i] is the old row of the element now at row i.
    void reorder(const QList<qsizetype>& order)
    {
        Q_ASSERT(isPermutation(order, m_list));
        announce(m_signals.aboutToBeReordered);
        applyOrder(m_list, order);
        announce(m_signals.reordered, order);
    }

private:
    // Emits the signal for this list.
    template <typename Signal, typename... Args> void announce(Signal signal, const Args&... args)
    {
        std::apply([&](const auto&... key) { std::invoke(signal, m_store, key..., args...); }, m_key);
    }

    DataProvider& m_store;
    QList<T>& m_list;
    const ListSignals<Key...>& m_signals;
    std::tuple<Key...> m_key;
};

template <typename T, typename... Key>
AnnouncedList<T, Key...> announced(DataProvider& store, QList<T>& list, const ListSignals<Key...>& signals,
                                   std::type_identity_t<Key>... key)
{
    return AnnouncedList<T, Key...>(store, list, signals, key...);
}

} // namespace

// Empty until the first loadData(): the built-in definitions made then are the first field
// definitions of the run, which gives them the ranks 0 to 4.
DataProvider::DataProvider(QObject* parent) : QObject(parent) {}

DocumentResult DataProvider::loadData(const QString& path)
{
    const bool hasFile = !path.isEmpty() && QFileInfo::exists(path);
    DocumentContents loaded;
    DocumentResult result;
    if (hasFile) {
        // Read into a fresh set first: a file that cannot be read leaves the open document be.
        result = DocumentFile::read(path, loaded);
        if (result.failed())
            return result;
    }

    m_nameOfFile = hasFile ? path : QString();
    if (m_recentFilesHook)
        m_recentFilesHook();

    Q_EMIT documentAboutToBeReset();
    // Empty the recipient lists first, so that a group still held elsewhere (a view, the
    // clipboard) keeps no recipients of the closed document.
    for (const GroupPtr& group : std::as_const(m_contents.groups))
        group->recipients().clear();
    m_contents = std::move(loaded);
    m_documentId = QUuid::createUuid();
    addPermanentFields();
    m_fileIsModified.store(false);
    Q_EMIT documentReset();
    return result;
}

DocumentResult DataProvider::saveData(const QString& path)
{
    const DocumentResult result = DocumentFile::write(path, m_contents);
    if (result.failed())
        return result;
    m_nameOfFile = path;
    if (m_recentFilesHook)
        m_recentFilesHook();
    m_fileIsModified.store(false);
    return result;
}

DocumentResult DataProvider::saveCurrentData()
{
    if (m_nameOfFile.isEmpty())
        return DocumentResult::failure(QCoreApplication::translate(
            "DataProvider", "The document has not been saved yet: choose a file name with Save As."));
    return saveData(m_nameOfFile);
}

void DataProvider::addPermanentFields()
{
    BuiltInFields::addMissing(m_contents.fields);
}

void DataProvider::finishChange()
{
    m_fileIsModified.store(true);
    Q_EMIT changed();
}

// --- Groups ---

void DataProvider::insertGroup(const GroupPtr& group, qsizetype index)
{
    insertGroups(index, {group});
}

void DataProvider::insertGroups(qsizetype index, const QList<GroupPtr>& groups)
{
    if (announced(*this, m_contents.groups, groupSignals).insert(index, groups))
        finishChange();
}

void DataProvider::modifyGroup(const GroupPtr& group, qsizetype index)
{
    announced(*this, m_contents.groups, groupSignals).replace(index, group);
    finishChange();
}

void DataProvider::removeGroupAtIndex(qsizetype index)
{
    announced(*this, m_contents.groups, groupSignals).removeRun(index, index);
    finishChange();
}

void DataProvider::removeGroupsAtIndexes(QList<qsizetype> indexes)
{
    if (announced(*this, m_contents.groups, groupSignals).remove(std::move(indexes)))
        finishChange();
}

void DataProvider::moveGroups(QList<qsizetype> rows, qsizetype destination)
{
    if (announced(*this, m_contents.groups, groupSignals).move(std::move(rows), destination))
        finishChange();
}

void DataProvider::reorderGroups(const QList<qsizetype>& order)
{
    announced(*this, m_contents.groups, groupSignals).reorder(order);
    finishChange();
}

// --- Recipients ---

void DataProvider::insertRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index)
{
    insertRecipients(group, index, {recipient});
}

void DataProvider::insertRecipients(const GroupPtr& group, qsizetype index, const QList<RecipientPtr>& recipients)
{
    if (announced(*this, group->recipients(), recipientSignals, group).insert(index, recipients))
        finishChange();
}

void DataProvider::modifyRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index)
{
    announced(*this, group->recipients(), recipientSignals, group).replace(index, recipient);
    finishChange();
}

void DataProvider::removeRecipientInGroup(const GroupPtr& group, qsizetype index)
{
    announced(*this, group->recipients(), recipientSignals, group).removeRun(index, index);
    finishChange();
}

void DataProvider::removeRecipients(const GroupPtr& group, QList<qsizetype> rows)
{
    if (announced(*this, group->recipients(), recipientSignals, group).remove(std::move(rows)))
        finishChange();
}

void DataProvider::moveRecipients(const GroupPtr& group, QList<qsizetype> rows, qsizetype destination)
{
    if (announced(*this, group->recipients(), recipientSignals, group).move(std::move(rows), destination))
        finishChange();
}

void DataProvider::reorderRecipients(const GroupPtr& group, const QList<qsizetype>& order)
{
    announced(*this, group->recipients(), recipientSignals, group).reorder(order);
    finishChange();
}

void DataProvider::resetRecipients(const GroupPtr& group, RecipientList recipients)
{
    Q_EMIT recipientsAboutToBeReset(group);
    group->setRecipients(std::move(recipients));
    Q_EMIT recipientsReset(group);
    finishChange();
}

void DataProvider::announceRecipientStatuses(const GroupPtr& group, qsizetype first, qsizetype last)
{
    Q_EMIT recipientStatusesChanged(group, first, last);
    finishChange();
}

// --- Letters ---

void DataProvider::insertLetter(const LetterPtr& letter, qsizetype index)
{
    announced(*this, m_contents.letters, letterSignals).insert(index, {letter});
    finishChange();
}

void DataProvider::modifyLetter(const LetterPtr& letter, qsizetype index)
{
    announced(*this, m_contents.letters, letterSignals).replace(index, letter);
    finishChange();
}

void DataProvider::removeLetterAtIndex(qsizetype index)
{
    announced(*this, m_contents.letters, letterSignals).removeRun(index, index);
    finishChange();
}

void DataProvider::reorderLetters(const QList<qsizetype>& order)
{
    announced(*this, m_contents.letters, letterSignals).reorder(order);
    finishChange();
}

// --- Field definitions ---

void DataProvider::insertField(const FieldPtr& field, qsizetype index)
{
    announced(*this, m_contents.fields, fieldSignals).insert(index, {field});
    finishChange();
}

void DataProvider::modifyField(const FieldPtr& field, qsizetype index)
{
    announced(*this, m_contents.fields, fieldSignals).replace(index, field);
    finishChange();
}

void DataProvider::removeFieldAtIndex(qsizetype index)
{
    announced(*this, m_contents.fields, fieldSignals).removeRun(index, index);
    finishChange();
}

void DataProvider::reorderFields(const QList<qsizetype>& order)
{
    announced(*this, m_contents.fields, fieldSignals).reorder(order);
    finishChange();
}

// --- Suppression list ---

void DataProvider::suppress(const QList<SuppressionEntry>& entries)
{
    if (entries.isEmpty())
        return;
    for (const SuppressionEntry& entry : entries)
        m_contents.suppressions.add(entry);
    Q_EMIT suppressionsChanged();
    finishChange();
}

qsizetype DataProvider::liftSuppressions(const QStringList& addresses)
{
    const qsizetype lifted = m_contents.suppressions.remove(addresses);
    if (lifted > 0) {
        Q_EMIT suppressionsChanged();
        finishChange();
    }
    return lifted;
}
