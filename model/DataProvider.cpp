#include "model/DataProvider.h"

#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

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
    if (groups.isEmpty())
        return;
    const qsizetype last = index + groups.size() - 1;
    Q_EMIT groupsAboutToBeInserted(index, last);
    m_contents.groups.insert(index, groups.size(), nullptr);
    std::copy(groups.cbegin(), groups.cend(), m_contents.groups.begin() + index);
    Q_EMIT groupsInserted(index, last);
    finishChange();
}

void DataProvider::modifyGroup(const GroupPtr& group, qsizetype index)
{
    m_contents.groups[index] = group;
    Q_EMIT groupReplaced(index);
    finishChange();
}

void DataProvider::removeGroupAtIndex(qsizetype index)
{
    Q_EMIT groupsAboutToBeRemoved(index, index);
    m_contents.groups.removeAt(index);
    Q_EMIT groupsRemoved(index, index);
    finishChange();
}

void DataProvider::removeGroupsAtIndexes(QList<qsizetype> indexes)
{
    const QList<qsizetype> rows = validRows(std::move(indexes), m_contents.groups.size());
    if (rows.isEmpty())
        return;
    // From the back, so that every index still names the group it named at the start.
    const auto runs = runsOf(rows);
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        Q_EMIT groupsAboutToBeRemoved(it->first, it->second);
        m_contents.groups.remove(it->first, it->second - it->first + 1);
        Q_EMIT groupsRemoved(it->first, it->second);
    }
    finishChange();
}

void DataProvider::moveGroups(QList<qsizetype> rows, qsizetype destination)
{
    bool moved = false;
    moveRows(m_contents.groups, std::move(rows), destination,
             [this, &moved](qsizetype first, qsizetype last, qsizetype to, bool before) {
                 if (before) {
                     Q_EMIT groupsAboutToBeMoved(first, last, to);
                 } else {
                     Q_EMIT groupsMoved(first, last, to);
                     moved = true;
                 }
             });
    if (moved)
        finishChange();
}

void DataProvider::reorderGroups(const QList<qsizetype>& order)
{
    Q_ASSERT(isPermutation(order, m_contents.groups));
    Q_EMIT groupsAboutToBeReordered();
    applyOrder(m_contents.groups, order);
    Q_EMIT groupsReordered(order);
    finishChange();
}

// --- Recipients ---

void DataProvider::insertRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index)
{
    insertRecipients(group, index, {recipient});
}

void DataProvider::insertRecipients(const GroupPtr& group, qsizetype index, const QList<RecipientPtr>& recipients)
{
    if (recipients.isEmpty())
        return;
    const qsizetype last = index + recipients.size() - 1;
    Q_EMIT recipientsAboutToBeInserted(group, index, last);
    RecipientList& list = group->recipients();
    list.insert(index, recipients.size(), nullptr);
    std::copy(recipients.cbegin(), recipients.cend(), list.begin() + index);
    Q_EMIT recipientsInserted(group, index, last);
    finishChange();
}

void DataProvider::modifyRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index)
{
    group->recipients()[index] = recipient;
    Q_EMIT recipientReplaced(group, index);
    finishChange();
}

void DataProvider::removeRecipientInGroup(const GroupPtr& group, qsizetype index)
{
    Q_EMIT recipientsAboutToBeRemoved(group, index, index);
    group->recipients().removeAt(index);
    Q_EMIT recipientsRemoved(group, index, index);
    finishChange();
}

void DataProvider::removeRecipients(const GroupPtr& group, QList<qsizetype> rows)
{
    RecipientList& list = group->recipients();
    const QList<qsizetype> valid = validRows(std::move(rows), list.size());
    if (valid.isEmpty())
        return;
    const auto runs = runsOf(valid);
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        Q_EMIT recipientsAboutToBeRemoved(group, it->first, it->second);
        list.remove(it->first, it->second - it->first + 1);
        Q_EMIT recipientsRemoved(group, it->first, it->second);
    }
    finishChange();
}

void DataProvider::moveRecipients(const GroupPtr& group, QList<qsizetype> rows, qsizetype destination)
{
    bool moved = false;
    moveRows(group->recipients(), std::move(rows), destination,
             [this, &group, &moved](qsizetype first, qsizetype last, qsizetype to, bool before) {
                 if (before) {
                     Q_EMIT recipientsAboutToBeMoved(group, first, last, to);
                 } else {
                     Q_EMIT recipientsMoved(group, first, last, to);
                     moved = true;
                 }
             });
    if (moved)
        finishChange();
}

void DataProvider::reorderRecipients(const GroupPtr& group, const QList<qsizetype>& order)
{
    Q_ASSERT(isPermutation(order, group->recipients()));
    Q_EMIT recipientsAboutToBeReordered(group);
    applyOrder(group->recipients(), order);
    Q_EMIT recipientsReordered(group, order);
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
    Q_EMIT lettersAboutToBeInserted(index, index);
    m_contents.letters.insert(index, letter);
    Q_EMIT lettersInserted(index, index);
    finishChange();
}

void DataProvider::modifyLetter(const LetterPtr& letter, qsizetype index)
{
    m_contents.letters[index] = letter;
    Q_EMIT letterReplaced(index);
    finishChange();
}

void DataProvider::removeLetterAtIndex(qsizetype index)
{
    Q_EMIT lettersAboutToBeRemoved(index, index);
    m_contents.letters.removeAt(index);
    Q_EMIT lettersRemoved(index, index);
    finishChange();
}

void DataProvider::reorderLetters(const QList<qsizetype>& order)
{
    Q_ASSERT(isPermutation(order, m_contents.letters));
    Q_EMIT lettersAboutToBeReordered();
    applyOrder(m_contents.letters, order);
    Q_EMIT lettersReordered(order);
    finishChange();
}

// --- Field definitions ---

void DataProvider::insertField(const FieldPtr& field, qsizetype index)
{
    Q_EMIT fieldsAboutToBeInserted(index, index);
    m_contents.fields.insert(index, field);
    Q_EMIT fieldsInserted(index, index);
    finishChange();
}

void DataProvider::modifyField(const FieldPtr& field, qsizetype index)
{
    m_contents.fields[index] = field;
    Q_EMIT fieldReplaced(index);
    finishChange();
}

void DataProvider::removeFieldAtIndex(qsizetype index)
{
    Q_EMIT fieldsAboutToBeRemoved(index, index);
    m_contents.fields.removeAt(index);
    Q_EMIT fieldsRemoved(index, index);
    finishChange();
}

void DataProvider::reorderFields(const QList<qsizetype>& order)
{
    Q_ASSERT(isPermutation(order, m_contents.fields));
    Q_EMIT fieldsAboutToBeReordered();
    applyOrder(m_contents.fields, order);
    Q_EMIT fieldsReordered(order);
    finishChange();
}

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
