#pragma once

#include "import/ColumnMapping.h"
#include "import/ImportOperation.h"
#include "import/ImportRows.h"
#include "import/RecipientIndex.h"
#include "model/Group.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

class DataProvider;
class RunProgress;

// Where the rows of a row store go: all to the default group, or each to the groups it names.
struct ImportRouting
{
    bool groupAllInOne = true;
    // The groups each row belongs to; empty when every row goes to the default group.
    QHash<ImportRow, QSet<QString>> groupDict;
    // The group names the rows mention, each once.
    QStringList groups;
    // Rows naming a group the document lacks go to the default group instead.
    bool pop3NonExistentToDefa = false;
    // Sender of the groups the merge creates (under import and subscribe).
    QString newGroupAddress;
    QString newGroupName; // null: none
};

// Applies one operation (import, subscribe, unsubscribe, remove) to recipient groups from an
// address list or from a row store, counting every change. Runs on the import worker: it edits
// the groups' recipient lists directly, each change under the progress lock, and polls the cancel
// flag between steps; only new groups go through the document store (through the inserter, which
// the run points at the main thread).
//
// Afterwards a group's recipients are sorted by address ignoring case, with the recipients the
// merge added after the old ones, themselves in sorted order.
class ImportMerge
{
public:
    using GroupInserter = std::function<void(const GroupPtr& group, qsizetype index)>;

    ImportMerge(DataProvider& document, ImportOperation operation, RunProgress& progress);

    // Replaces the store's insertGroup (called on the worker thread otherwise).
    void setGroupInserter(GroupInserter inserter) { m_insertGroup = std::move(inserter); }
    // The source's name shown in the progress captions.
    void setFileName(const QString& name) { m_fileName = name; }

    // Address list into one group; names and fields are never touched.
    void mergeWithRecipientList(const GroupPtr& group, QStringList addresses);
    // Routes the rows to their groups (creating groups when the operation adds recipients and
    // the routing allows it) and merges them.
    void importPreFormatted(const GroupPtr& defaultGroup, ImportRowList rows, const ColumnMapping& mapping,
                            ImportRouting routing);
    // Merges the rows that belong to group into it; sorts rows by their address field.
    void performImportPreFormatted(const GroupPtr& group, ImportRowList& rows, const ColumnMapping& mapping,
                                   const ImportRouting& routing);

    int numberOfImportedEmails() const { return m_numberOfImportedEmails; }
    // Groups the merge created, in creation order.
    const QList<GroupPtr>& createdGroups() const { return m_createdGroups; }

private:
    void sortRecipients(const GroupPtr& group);
    void buildIndex(const GroupPtr& group);
    RecipientPtr appendNewRecipient(const GroupPtr& group, const QString& address);
    void removeScheduled(const GroupPtr& group);

    DataProvider& m_document;
    ImportOperation m_operation;
    RunProgress& m_progress;
    GroupInserter m_insertGroup;
    QString m_fileName;
    RecipientIndex m_index;
    QList<RecipientPtr> m_scheduledForRemoval;
    QList<GroupPtr> m_createdGroups;
    int m_numberOfImportedEmails = 0;
};
