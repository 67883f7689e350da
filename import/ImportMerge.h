#pragma once

#include "import/ColumnMapping.h"
#include "import/ImportChanges.h"
#include "import/ImportOperation.h"
#include "import/ImportResult.h"
#include "import/ImportRows.h"
#include "import/ImportSnapshot.h"
#include "import/RecipientIndex.h"
#include "model/Group.h"
#include "model/SuppressionEntry.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <deque>

class RunProgress;

// Where the rows of a row store go: all to the default group, or each to the groups it names.
struct ImportRouting
{
    bool groupAllInOne = true;
    // The groups each row belongs to, by the row's index in the row store; empty when every row
    // goes to the default group.
    QHash<qsizetype, QSet<QString>> groupDict;
    // The group names the rows mention, each once.
    QStringList groups;
    // Rows naming a group the document lacks go to the default group instead.
    bool pop3NonExistentToDefa = false;
    // Sender of the groups the merge creates (under import and subscribe).
    QString newGroupAddress;
    QString newGroupName; // null: none
};

// Decides what one or more operations (import, subscribe, unsubscribe, remove) do to recipient
// groups, from an address list or from a row store, counting every change. It works on a
// snapshot of the document and never touches the document itself, so it can run on a worker
// thread while the document's thread goes on; takeChanges() hands over what the document's
// thread then applies in one step (ImportChanges). Several merges in a row (the subscription
// run's subscribe and unsubscribe phases) see each other's results.
//
// Groups are named by the document's GroupPtr handles (or those createGroup() returns); the
// merge compares them but reads nothing through them.
//
// Afterwards a group's recipients are sorted by address ignoring case, with the recipients the
// merge added after the old ones, themselves in sorted order.
//
// Addresses on the document's suppression list (the snapshot's) are passed over by the
// operations that add recipients, import and subscribe, unless importSuppressed is set; they
// are counted once each however many rows or groups name them.
class ImportMerge
{
public:
    ImportMerge(ImportSnapshot snapshot, ImportOperation operation, RunProgress& progress);

    void setOperation(ImportOperation operation) { m_operation = operation; }
    void setImportSuppressed(bool importSuppressed) { m_importSuppressed = importSuppressed; }
    // Takes address off the suppression list the merge goes by (a subscribe request from the
    // address itself); false when it was not on it.
    bool liftSuppression(const QString& address);
    // The source's name shown in the progress captions.
    void setFileName(const QString& name) { m_fileName = name; }

    // The group of that name regardless of letter case (GroupNameRule): the document's, then those
    // this merge created; or null.
    GroupPtr findGroup(const QString& name) const;
    // The name the merge knows the group by; empty for a group it does not know.
    QString ownName(const GroupPtr& group) const;
    // Every group's name: the document's in order, then the created ones.
    QStringList groupNames() const;
    // A new group, added at the end of the document's groups when the changes are applied.
    GroupPtr createGroup(const QString& name, const QString& fromName, const QString& fromAddress);

    // Address list into one group; names and fields are never touched.
    void mergeWithRecipientList(const GroupPtr& group, QStringList addresses);
    // Routes the rows to their groups (creating groups when the operation adds recipients and
    // the routing allows it) and merges them.
    void importPreFormatted(const GroupPtr& defaultGroup, ImportRowList rows, const ColumnMapping& mapping,
                            ImportRouting routing);
    // The rows' indexes sorted by their address field ignoring case, rows of equal addresses in
    // their order in the source.
    static QList<quint32> rowOrder(const ImportRowList& rows, int emailCell);

    int numberOfImportedEmails() const { return m_numberOfImportedEmails; }
    // What became of each row of the last importPreFormatted(), counted once each.
    ImportRowCounts rowCounts() const;
    // Suppressed addresses passed over so far.
    int skippedSuppressed() const { return int(m_skippedSuppressed.size()); }
    // The addresses (case folded) an unsubscribe or remove operation found in a group, so far:
    // each recipient with one of them is disabled or removed now.
    const QSet<QString>& withdrawnAddresses() const { return m_withdrawn; }
    // The suppression entries for withdrawnAddresses(): each address once, as the first recipient
    // found with it spells it, in the order found.
    QList<SuppressionEntry> withdrawals(SuppressionEntry::Reason reason, const QDateTime& date) const;
    // Groups the merge created, in creation order.
    const QList<GroupPtr>& createdGroups() const { return m_createdGroups; }

    // What the merges so far change in the document; the merge is spent afterwards. A group the
    // merge created that is still empty while suppressed addresses were passed over for it is
    // left out: it was made only for them.
    ImportChanges takeChanges();

private:
    struct WorkGroup
    {
        GroupPtr group;
        QString name;
        bool created = false;
        bool hasValues = false;
        RecipientList before;
        QList<MergeRecipient> recipients;
        QList<RecipientPtr> removed;
        // Suppressed addresses were passed over for this group.
        bool passedOverSuppressed = false;
    };

    // The rows of one importPreFormatted(): the merge takes them by address (order) and, when
    // they are routed, reads each one's groups (groups, by row; null: none).
    struct RowSource
    {
        const ImportRowList& rows;
        QList<quint32> order;
        QList<const QSet<QString>*> groups;
    };

    // What a row did, in the order a row taken by several groups counts by the most it did.
    enum class RowOutcome : quint8 { None, Suppressed, Unchanged, Updated, Added, Refused, Header };
    // Marks the rows without a valid address (refused, or the header row) before the merge.
    void classifyRows(const ImportRowList& rows, const ColumnMapping& mapping);
    void noteRow(qsizetype row, RowOutcome outcome);

    // Merges the rows that belong to group into it.
    void performImportPreFormatted(const GroupPtr& group, const RowSource& source, const ColumnMapping& mapping,
                                   const ImportRouting& routing);
    WorkGroup* work(const GroupPtr& group);
    void sortRecipients(WorkGroup& group);
    void buildIndex(const WorkGroup& group);
    qsizetype appendNewRecipient(WorkGroup& group, const QString& address, const QString& name = QString());
    // Applies the operation to an existing recipient; true when that is a change.
    bool applyOperation(WorkGroup& group, qsizetype position);
    void removeScheduled(WorkGroup& group);
    // True when the operation adds recipients and address is suppressed: the row is passed over
    // (and group notes it).
    bool skipsSuppressed(const QString& address, WorkGroup& group);

    ImportOperation m_operation;
    RunProgress& m_progress;
    QString m_fileName;
    // Stable addresses: the routing keeps pointers while it creates groups.
    std::deque<WorkGroup> m_groups;
    RecipientIndex m_index;
    QList<qsizetype> m_scheduledForRemoval;
    QList<GroupPtr> m_createdGroups;
    int m_numberOfImportedEmails = 0;
    SuppressionList m_suppressions;
    bool m_importSuppressed = false;
    QSet<QString> m_skippedSuppressed;
    QSet<QString> m_withdrawn;
    QStringList m_withdrawnInOrder; // m_withdrawn as the recipients spell them
    QList<RowOutcome> m_rowOutcomes;
    QStringList m_firstRefusals;
};
