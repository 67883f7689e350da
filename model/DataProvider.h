#pragma once

#include "model/DocumentContents.h"
#include "model/DocumentResult.h"
#include "model/NotificationCenter.h"
#include "model/RecordProperties.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// The open document: its groups (each owning its recipients), letters and field definitions,
// its path and its modified flag. Every single-record change goes through here and is announced
// by two notifications, one before and one after the change; bulk changes edit the lists
// directly and call setToModified().
//
// Used from one thread only (the main thread in the application); import workers read a snapshot
// and hand their changes back to this thread (ImportSnapshot, ImportChanges).
class DataProvider
{
public:
    explicit DataProvider(NotificationCenter& center = NotificationCenter::defaultCenter());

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
    bool fileIsModified() const { return m_fileIsModified.load(); }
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
    void insertGroup(const GroupPtr& group, qsizetype index);
    void modifyGroup(const GroupPtr& group, qsizetype index);
    void removeGroupAtIndex(qsizetype index);
    // Removes the groups that stood at these indexes, highest first.
    void removeGroupsAtIndexes(QList<qsizetype> indexes);
    void insertRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index);
    void modifyRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index);
    void removeRecipientInGroup(const GroupPtr& group, qsizetype index);
    void insertLetter(const LetterPtr& letter, qsizetype index);
    void modifyLetter(const LetterPtr& letter, qsizetype index);
    void removeLetterAtIndex(qsizetype index);
    void insertField(const FieldPtr& field, qsizetype index);
    void modifyField(const FieldPtr& field, qsizetype index);
    void removeFieldAtIndex(qsizetype index);

    // The first record of list whose property key equals value (ignoring case if asked);
    // a record whose property is absent never matches.
    template <typename Ptr>
    static Ptr findData(const QString& value, QStringView key, const QList<Ptr>& list, bool caseInsensitive);

    void postNotificationName(const QString& name, const QVariantMap& userInfo);
    NotificationCenter& notificationCenter() { return m_center; }

private:
    template <typename Change>
    void performEdit(QStringView name, QStringView before, QStringView after, QVariantMap userInfo, Change change);

    NotificationCenter& m_center;
    DocumentContents m_contents;
    QString m_nameOfFile;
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
