#pragma once

#include "model/DocumentContents.h"
#include "model/DocumentResult.h"
#include "model/RecordProperties.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

// The open document: its groups (each owning its recipients), letters and field definitions,
// its path and its modified flag.
//
// Every change made through the store is announced by typed signals, in the shape item models
// need: a signal before the change where a view must prepare (rows about to be inserted,
// removed, moved or reordered, a list about to be replaced) and one after it. Row ranges are
// inclusive, like QAbstractItemModel's. Signals are emitted on the calling thread and must be
// delivered directly, so the store and everyone who listens to it live on one thread (the main
// thread in the application); a worker computes its result on a snapshot and hands it to that
// thread, which applies it here in one step (ImportSnapshot, ImportChanges):
//
//   - new groups:            insertGroups(index, groups)
//   - a group's new list:    resetRecipients(group, recipients)   (one "reset of this group's
//                            recipients", however many were added, merged or removed)
//   - changed statuses:      announceRecipientStatuses(group, first, last) after setting them
//
// After every announced change changed() is emitted, once, with the document marked modified.
// loadData() replaces everything and is announced as documentAboutToBeReset()/documentReset().
// Code that edits the lists directly (reading a file, building a test document) announces
// nothing; views shown over such a list must be reset by their owner.
class DataProvider : public QObject
{
    Q_OBJECT

public:
    explicit DataProvider(QObject* parent = nullptr);

    // --- Loading and saving ---
    // No path, "" or a path naming no file: a new, empty document. A file that cannot be read
    // changes nothing and is Failed; a damaged one loads what could be read and is Damaged.
    DocumentResult loadData(const QString& path);
    // Writes the document to path and makes path the document's. A failed save changes nothing.
    DocumentResult saveData(const QString& path);
    // saveData() with the document's path; Failed when the document has none yet.
    DocumentResult saveCurrentData();
    void addPermanentFields();

    // Called after every successful load and save, once the path is set (the recent-files list).
    void setRecentFilesHook(std::function<void()> hook) { m_recentFilesHook = std::move(hook); }

    const QString& nameOfFile() const { return m_nameOfFile; }
    // Names the document as it is open now: every load (a new document included) gets a new one.
    // Records copied or dragged carry it, so a paste can tell the document's own records from
    // new arrivals.
    const QUuid& documentId() const { return m_documentId; }
    bool fileIsModified() const { return m_fileIsModified.load(); }
    // Marks the document modified without announcing anything.
    void setToModified() { m_fileIsModified.store(true); }

    // --- Lists ---
    QList<GroupPtr>& groups() { return m_contents.groups; }
    const QList<GroupPtr>& groups() const { return m_contents.groups; }
    QList<LetterPtr>& letters() { return m_contents.letters; }
    const QList<LetterPtr>& letters() const { return m_contents.letters; }
    QList<FieldPtr>& customFields() { return m_contents.fields; }
    const QList<FieldPtr>& customFields() const { return m_contents.fields; }
    void setGroups(QList<GroupPtr> groups) { m_contents.groups = std::move(groups); }
    void setLetters(QList<LetterPtr> letters) { m_contents.letters = std::move(letters); }
    void setCustomFields(QList<FieldPtr> fields) { m_contents.fields = std::move(fields); }
    const DocumentContents& contents() const { return m_contents; }

    // --- Editing operations (indexes are valid by contract) ---
    // "modify" replaces the element at index by the record given; callers usually pass the very
    // record that is there after changing it, so that the change is announced.
    void insertGroup(const GroupPtr& group, qsizetype index);
    // Inserts groups at index, index + 1, ... as one change.
    void insertGroups(qsizetype index, const QList<GroupPtr>& groups);
    void modifyGroup(const GroupPtr& group, qsizetype index);
    void removeGroupAtIndex(qsizetype index);
    // Removes the groups that stood at these indexes, highest first.
    void removeGroupsAtIndexes(QList<qsizetype> indexes);
    // Moves the groups at rows (any order, need not be adjacent) to stand, in their order, before
    // the group that stood at destination (the number of groups: at the end). Announced as moves
    // of adjacent runs.
    void moveGroups(QList<qsizetype> rows, qsizetype destination);
    // Puts the groups in a new order: order[i] is the old row of the group now at row i.
    void reorderGroups(const QList<qsizetype>& order);

    void insertRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index);
    void insertRecipients(const GroupPtr& group, qsizetype index, const QList<RecipientPtr>& recipients);
    void modifyRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index);
    void removeRecipientInGroup(const GroupPtr& group, qsizetype index);
    // Removes the group's recipients at these rows (rows outside the list are ignored).
    void removeRecipients(const GroupPtr& group, QList<qsizetype> rows);
    void moveRecipients(const GroupPtr& group, QList<qsizetype> rows, qsizetype destination);
    void reorderRecipients(const GroupPtr& group, const QList<qsizetype>& order);
    // Replaces the group's whole recipient list (an import merge's result) as one change.
    void resetRecipients(const GroupPtr& group, RecipientList recipients);
    // The statuses of the group's recipients first..last were set directly (a sending run, a
    // replayed journal, a reset of the sending attributes): tells the views, marks modified.
    void announceRecipientStatuses(const GroupPtr& group, qsizetype first, qsizetype last);

    void insertLetter(const LetterPtr& letter, qsizetype index);
    void modifyLetter(const LetterPtr& letter, qsizetype index);
    void removeLetterAtIndex(qsizetype index);
    void reorderLetters(const QList<qsizetype>& order);
    void insertField(const FieldPtr& field, qsizetype index);
    void modifyField(const FieldPtr& field, qsizetype index);
    void removeFieldAtIndex(qsizetype index);
    void reorderFields(const QList<qsizetype>& order);

    // --- Suppression list ---
    const SuppressionList& suppressions() const { return m_contents.suppressions; }
    // Adds the entries (or updates those of addresses listed already) as one change.
    void suppress(const QList<SuppressionEntry>& entries);
    // Takes these addresses off the list as one change; returns how many were on it (nothing is
    // announced when none was).
    qsizetype liftSuppressions(const QStringList& addresses);

    // The first record of list whose property key equals value (ignoring case if asked);
    // a record whose property is absent never matches.
    template <typename Ptr>
    static Ptr findData(const QString& value, QStringView key, const QList<Ptr>& list, bool caseInsensitive);

Q_SIGNALS:
    // After every announced change (status bars, command enabling).
    void changed();
    void documentAboutToBeReset();
    void documentReset();

    void groupsAboutToBeInserted(qsizetype first, qsizetype last);
    void groupsInserted(qsizetype first, qsizetype last);
    void groupReplaced(qsizetype index);
    void groupsAboutToBeRemoved(qsizetype first, qsizetype last);
    void groupsRemoved(qsizetype first, qsizetype last);
    // destination as in QAbstractItemModel::beginMoveRows: the row before which the rows go,
    // counted before the move.
    void groupsAboutToBeMoved(qsizetype first, qsizetype last, qsizetype destination);
    void groupsMoved(qsizetype first, qsizetype last, qsizetype destination);
    void groupsAboutToBeReordered();
    // order[i]: the old row of the group now at row i.
    void groupsReordered(const QList<qsizetype>& order);

    void recipientsAboutToBeInserted(const GroupPtr& group, qsizetype first, qsizetype last);
    void recipientsInserted(const GroupPtr& group, qsizetype first, qsizetype last);
    void recipientReplaced(const GroupPtr& group, qsizetype index);
    void recipientsAboutToBeRemoved(const GroupPtr& group, qsizetype first, qsizetype last);
    void recipientsRemoved(const GroupPtr& group, qsizetype first, qsizetype last);
    void recipientsAboutToBeMoved(const GroupPtr& group, qsizetype first, qsizetype last, qsizetype destination);
    void recipientsMoved(const GroupPtr& group, qsizetype first, qsizetype last, qsizetype destination);
    void recipientsAboutToBeReordered(const GroupPtr& group);
    void recipientsReordered(const GroupPtr& group, const QList<qsizetype>& order);
    void recipientsAboutToBeReset(const GroupPtr& group);
    void recipientsReset(const GroupPtr& group);
    void recipientStatusesChanged(const GroupPtr& group, qsizetype first, qsizetype last);

    void lettersAboutToBeInserted(qsizetype first, qsizetype last);
    void lettersInserted(qsizetype first, qsizetype last);
    void letterReplaced(qsizetype index);
    void lettersAboutToBeRemoved(qsizetype first, qsizetype last);
    void lettersRemoved(qsizetype first, qsizetype last);
    void lettersAboutToBeReordered();
    void lettersReordered(const QList<qsizetype>& order);

    void fieldsAboutToBeInserted(qsizetype first, qsizetype last);
    void fieldsInserted(qsizetype first, qsizetype last);
    void fieldReplaced(qsizetype index);
    void fieldsAboutToBeRemoved(qsizetype first, qsizetype last);
    void fieldsRemoved(qsizetype first, qsizetype last);
    void fieldsAboutToBeReordered();
    void fieldsReordered(const QList<qsizetype>& order);

    // The suppression list changed (entries added, updated or lifted); views read it again.
    void suppressionsChanged();

private:
    void finishChange();

    DocumentContents m_contents;
    QString m_nameOfFile;
    QUuid m_documentId = QUuid::createUuid();
    std::atomic<bool> m_fileIsModified{false};
    std::function<void()> m_recentFilesHook;
};

template <typename Ptr>
Ptr DataProvider::findData(const QString& value, QStringView key, const QList<Ptr>& list, bool caseInsensitive)
{
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const Ptr& record : list) {
        const QString property = RecordProperties::value(*record, key);
        if (!property.isNull() && QString::compare(property, value, cs) == 0)
            return record;
    }
    return nullptr;
}
