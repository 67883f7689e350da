/*
 * Works out import, subscribe, unsubscribe and remove operations on working copies of the
 * snapshot's recipient groups, leaving the document alone until takeChanges() hands the result
 * over. Each merge into a group sorts its recipients by address ignoring case, builds an address
 * index over those positions, walks the incoming addresses or rows in address order to update
 * matched recipients or append new ones, and removes scheduled recipients last. Row outcomes,
 * suppression skips and withdrawals accumulate across every merge made with the same object.
 * takeChanges() compares each group's final list with its original recipients and then empties the
 * group list.
 */
#include "import/ImportMerge.h"

#include "import/RunProgress.h"
#include "model/GroupNameRule.h"
#include "model/RecordComparison.h"
#include "model/StringUtilities.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

bool equalIgnoringCase(QAnyStringView a, QAnyStringView b)
{
    return RecordComparison::compareCaseInsensitive(a, b) == 0;
}

// Only these two operations may append recipients; the same test decides whether space is
// reserved, whether suppressed addresses are passed over and whether a missing routed group gets
// created.
bool addsRecipients(ImportOperation operation)
{
    return operation == ImportOperation::Import || operation == ImportOperation::Subscribe;
}

// Compares UTF-8 texts as QString::compare(Qt::CaseInsensitive) compares their UTF-16 forms.
// Addresses are ASCII, compared byte by byte with ASCII letters folded; from the first byte
// outside ASCII (whose folding may even give an ASCII letter) both texts are decoded and Qt
// compares them.
int compareUtf8CaseInsensitive(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const uchar x = uchar(a[i]);
        const uchar y = uchar(b[i]);
        // A byte with its high bit set in either text ends the byte loop; the bytes before matched
        // up to ASCII case, so comparing the whole decoded texts gives the order.
        if ((x | y) >= 0x80)
            return QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseInsensitive);
        if (x == y)
            continue;
        // Adding 32 maps 'A'..'Z' onto 'a'..'z', so 'B' (66) and 'b' (98) compare equal and the
        // loop moves on.
        const uchar lx = x >= 'A' && x <= 'Z' ? uchar(x + 32) : x;
        const uchar ly = y >= 'A' && y <= 'Z' ? uchar(y + 32) : y;
        if (lx != ly)
            return lx < ly ? -1 : 1;
    }
    // Every shared byte matched, so the shorter text sorts first: "ab" comes before "abc", and
    // equal lengths give 0.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace

// Each snapshot group becomes a WorkGroup whose original recipients go to before and whose merge
// values go to recipients; removed starts empty, and created and passedOverSuppressed start false.
ImportMerge::ImportMerge(ImportSnapshot snapshot, ImportOperation operation, RunProgress& progress)
    : m_operation(operation), m_progress(progress), m_suppressions(std::move(snapshot.suppressions))
{
    for (ImportSnapshot::Group& group : snapshot.groups)
        m_groups.push_back(WorkGroup{std::move(group.group),
                                     std::move(group.name),
                                     false,
                                     group.hasValues,
                                     std::move(group.recipients),
                                     std::move(group.values),
                                     {},
                                     false});
}

// The first entry holding this handle decides: a group whose snapshot carried no values yields
// null just as an unknown group does, and every merge entry point then leaves it untouched.
ImportMerge::WorkGroup* ImportMerge::work(const GroupPtr& group)
{
    for (WorkGroup& candidate : m_groups) {
        if (candidate.group == group)
            return candidate.hasValues ? &candidate : nullptr;
    }
    return nullptr;
}

// Entries with a null name never match; since m_groups holds the document's groups first and
// created ones after, a document group wins over a created one with the same name.
GroupPtr ImportMerge::findGroup(const QString& name) const
{
    for (const WorkGroup& candidate : m_groups) {
        if (!candidate.name.isNull() && GroupNameRule::sameName(candidate.name, name))
            return candidate.group;
    }
    return nullptr;
}

QString ImportMerge::ownName(const GroupPtr& group) const
{
    for (const WorkGroup& candidate : m_groups) {
        if (candidate.group == group)
            return candidate.name;
    }
    return {};
}

QStringList ImportMerge::groupNames() const
{
    QStringList names;
    for (const WorkGroup& candidate : m_groups)
        names.append(candidate.name);
    return names;
}

GroupPtr ImportMerge::createGroup(const QString& name, const QString& fromName, const QString& fromAddress)
{
    // Not in the document yet, so this thread may fill it in.
    GroupPtr group = Group::create();
    group->setName(name);
    group->setFromName(fromName);
    group->setFromAddress(fromAddress);
    WorkGroup created;
    created.group = group;
    created.name = name;
    created.created = true;
    created.hasValues = true;
    m_groups.push_back(std::move(created));
    m_createdGroups.append(group);
    return group;
}

void ImportMerge::sortRecipients(WorkGroup& group)
{
    // A stable sort keeps recipients whose addresses differ only in case in their previous
    // relative order.
    std::stable_sort(group.recipients.begin(), group.recipients.end(),
                     [](const MergeRecipient& a, const MergeRecipient& b) {
                         return RecordComparison::compareCaseInsensitive(a.addressView(), b.addressView()) < 0;
                     });
}

// The index refers to positions in the sorted list, so it must be built after sortRecipients() and
// before any lookup; recipients appended later are not part of it.
void ImportMerge::buildIndex(const WorkGroup& group)
{
    m_progress.resetProgress(QCoreApplication::translate("ImportMerge", "Indexing recipient list"), m_fileName);
    const QList<MergeRecipient>& recipients = group.recipients;
    m_index.build(recipients.size(), [&](qsizetype k) { return recipients.at(k).address(); });
    m_progress.completeProgress();
}

qsizetype ImportMerge::appendNewRecipient(WorkGroup& group, const QString& address, const QString& name)
{
    MergeRecipient recipient; // enabled, not yet sent to
    recipient.text = NameAndAddress(name, address);
    group.recipients.append(std::move(recipient));
    // The new recipient is last, so its position is the size minus one; takeChanges() turns each
    // entry with a negative source into a new Recipient.
    return group.recipients.size() - 1;
}

bool ImportMerge::liftSuppression(const QString& address)
{
    // True when the list removed at least one entry for the address.
    return m_suppressions.remove({address}) > 0;
}

bool ImportMerge::skipsSuppressed(const QString& address, WorkGroup& group)
{
    // Nothing is skipped when suppressed imports are allowed, the list is empty, the operation
    // only disables or removes, or the address is not listed.
    if (m_importSuppressed || m_suppressions.isEmpty() || !addsRecipients(m_operation) ||
        !m_suppressions.contains(address))
        return false;
    // A set keyed by the folded address, so an address named by many rows or groups counts once in
    // skippedSuppressed().
    m_skippedSuppressed.insert(SuppressionList::key(address));
    group.passedOverSuppressed = true;
    return true;
}

QList<SuppressionEntry> ImportMerge::withdrawals(SuppressionEntry::Reason reason, const QDateTime& date) const
{
    QList<SuppressionEntry> entries;
    entries.reserve(m_withdrawnInOrder.size());
    // Every entry shares the given date and reason; the order is the order in which
    // applyOperation() first met each address.
    for (const QString& address : m_withdrawnInOrder)
        entries.append({address, date, reason});
    return entries;
}

bool ImportMerge::applyOperation(WorkGroup& group, qsizetype position)
{
    MergeRecipient& recipient = group.recipients[position];
    // The withdrawal is noted before the switch, so an unsubscribe that meets an already disabled
    // recipient still records its address even though it returns false.
    if ((m_operation == ImportOperation::Unsubscribe || m_operation == ImportOperation::Remove) &&
        !recipient.addressView().isEmpty()) {
        const QString address = recipient.address();
        const QString key = SuppressionList::key(address);
        // Keyed by the folded address, so "A@x" and "a@x" are recorded once, spelled as first
        // found.
        if (!m_withdrawn.contains(key)) {
            m_withdrawn.insert(key);
            m_withdrawnInOrder.append(address);
        }
    }
    switch (m_operation) {
    case ImportOperation::Import:
        return false;
    case ImportOperation::Subscribe:
        if (recipient.enabled)
            return false;
        recipient.enabled = true;
        recipient.changed = true;
        return true;
    case ImportOperation::Unsubscribe:
        if (!recipient.enabled)
            return false;
        recipient.enabled = false;
        recipient.changed = true;
        return true;
    case ImportOperation::Remove:
        // Removal is deferred so positions stay valid while the merge loop still uses them;
        // scheduling the same position twice does no harm because removeScheduled() collects them
        // into sets.
        m_scheduledForRemoval.append(position);
        return true;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

void ImportMerge::removeScheduled(WorkGroup& group)
{
    if (m_scheduledForRemoval.isEmpty())
        return;
    // When the run is being stopped, the scheduled positions are dropped and the group keeps every
    // recipient.
    if (m_progress.needToTerminate()) {
        m_scheduledForRemoval.clear();
        return;
    }
    m_progress.resetProgress(QCoreApplication::translate("ImportMerge", "Removing recipients from recipient list"),
                             m_fileName);
    // Every recipient equal to a scheduled one goes: equal addresses, exactly; a recipient
    // without an address is equal only to itself.
    QSet<QString> addresses;
    QSet<qsizetype> withoutAddress;
    for (const qsizetype position : std::as_const(m_scheduledForRemoval)) {
        const QString address = group.recipients.at(position).address();
        // A null address cannot be matched by text, so such a recipient is tracked by its position
        // alone.
        if (address.isNull())
            withoutAddress.insert(position);
        else
            addresses.insert(address);
    }
    QList<MergeRecipient> kept;
    kept.reserve(group.recipients.size());
    for (qsizetype k = 0; k < group.recipients.size(); ++k) {
        MergeRecipient& recipient = group.recipients[k];
        const bool goes =
            recipient.text.addressIsNull() ? withoutAddress.contains(k) : addresses.contains(recipient.address());
        if (!goes)
            kept.append(std::move(recipient));
        else if (recipient.source >= 0)
            group.removed.append(group.before.at(recipient.source));
    }
    group.recipients = std::move(kept);
    // The positions referred to the list before the rebuild and would now point elsewhere; the
    // next merge rebuilds the index through buildIndex().
    m_scheduledForRemoval.clear();
    m_progress.completeProgress();
}

void ImportMerge::mergeWithRecipientList(const GroupPtr& target, QStringList addresses)
{
    WorkGroup* group = work(target);
    if (!group)
        return;
    m_progress.resetProgress(QCoreApplication::translate("ImportMerge", "Sorting recipient list"), m_fileName);
    // Sorting ignoring case makes addresses that differ only in case adjacent, so comparing each
    // with the previous one drops the repeats.
    std::stable_sort(addresses.begin(), addresses.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    m_progress.setProgress(50, 100, 1);
    // Sorting the group also puts its positions in the order the index needs.
    sortRecipients(*group);
    m_progress.completeProgress();

    buildIndex(*group);

    m_progress.resetProgress(QCoreApplication::translate("ImportMerge", "Modifying recipient list"), m_fileName);
    const qsizetype total = addresses.size();
    // Unsubscribe and remove never append, so reserving for them would only waste memory.
    if (addsRecipients(m_operation))
        group->recipients.reserve(group->recipients.size() + total);
    QString previous = u""_s;
    for (qsizetype i = 0; i < total && !m_progress.needToTerminate(); ++i) {
        const QString& address = addresses.at(i);
        // Example: "a@x", "A@x", "b@x" sorted; the second equals the previous one ignoring case
        // and is skipped, so each distinct address is looked up once.
        if (!equalIgnoringCase(address, previous) && !skipsSuppressed(address, *group)) {
            const qsizetype position = m_index.find(address);
            // An address absent from the group is appended under import or subscribe and ignored
            // under unsubscribe or remove.
            if (position < 0) {
                if (addsRecipients(m_operation)) {
                    appendNewRecipient(*group, address);
                    ++m_numberOfImportedEmails;
                }
            } else if (applyOperation(*group, position)) {
                ++m_numberOfImportedEmails;
            }
        }
        // Updated for skipped addresses too, so a run of repeats is compared against its own first
        // entry.
        previous = address;
        m_progress.setProgress(double(i + 1), double(total), 10);
    }
    m_progress.completeProgress();
    // Scheduled removals run after the whole list has been walked, so the positions used in the
    // loop stay valid.
    removeScheduled(*group);
}

void ImportMerge::classifyRows(const ImportRowList& rows, const ColumnMapping& mapping)
{
    // Only the first five refusals get a message; rowCounts() still counts them all.
    constexpr int shownRefusals = 5;
    m_rowOutcomes = QList<RowOutcome>(rows.size(), RowOutcome::None);
    m_firstRefusals.clear();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString cell = mapping.fieldAtColumn(0, rows, row);
        // A valid row stays None here; the merges raise it later through noteRow().
        if (StringUtilities::isValidAsEmail(cell.toLower()))
            continue;
        const QString address = cell.trimmed();
        // A first row without any address names the columns.
        if (row == 0) {
            const ImportRow first = rows.at(0);
            // Row 0 counts as a header only when none of its fields holds an '@'; otherwise it is
            // refused like any other invalid row.
            if (std::none_of(first.cbegin(), first.cend(), [](const QString& field) { return field.contains(u'@'); })) {
                m_rowOutcomes[row] = RowOutcome::Header;
                continue;
            }
        }
        m_rowOutcomes[row] = RowOutcome::Refused;
        if (m_firstRefusals.size() < shownRefusals)
            m_firstRefusals.append(
                address.isEmpty()
                    ? QCoreApplication::translate("ImportMerge", "Row %1: the “Email address” column is empty")
                          .arg(row + 1)
                    : QCoreApplication::translate("ImportMerge", "Row %1: “%2” is not a valid e-mail address")
                          .arg(row + 1)
                          .arg(address.left(80)));
    }
}

void ImportMerge::noteRow(qsizetype row, RowOutcome outcome)
{
    // Outcomes only rise in enum order, so a row Unchanged in one group and Added in another ends
    // as Added; Refused and Header outrank every merge result, and rows out of range are ignored.
    if (row >= 0 && row < m_rowOutcomes.size() && m_rowOutcomes.at(row) < outcome)
        m_rowOutcomes[row] = outcome;
}

ImportRowCounts ImportMerge::rowCounts() const
{
    ImportRowCounts counts;
    // Every row is counted as read, including refused and header rows.
    counts.read = int(m_rowOutcomes.size());
    for (const RowOutcome outcome : m_rowOutcomes) {
        switch (outcome) {
        case RowOutcome::None: // routed to no group that takes it
        case RowOutcome::Unchanged:
            ++counts.unchanged;
            break;
        case RowOutcome::Suppressed:
            ++counts.suppressed;
            break;
        case RowOutcome::Updated:
            ++counts.updated;
            break;
        case RowOutcome::Added:
            ++counts.added;
            break;
        case RowOutcome::Refused:
            ++counts.refused;
            break;
        case RowOutcome::Header:
            ++counts.header;
            break;
        }
    }
    counts.firstRefusals = m_firstRefusals;
    return counts;
}

QList<quint32> ImportMerge::rowOrder(const ImportRowList& rows, int emailCell)
{
    QList<quint32> order(rows.size());
    // Starts from 0..n-1 so the stable sort leaves rows with equal addresses in source order.
    std::iota(order.begin(), order.end(), quint32(0));
    std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        // Sorting compares the raw UTF-8 fields, so ASCII addresses are ordered without decoding
        // each row.
        return compareUtf8CaseInsensitive(rows.fieldUtf8(a, emailCell), rows.fieldUtf8(b, emailCell)) < 0;
    });
    return order;
}

void ImportMerge::performImportPreFormatted(const GroupPtr& target, const RowSource& source,
                                            const ColumnMapping& mapping, const ImportRouting& routing)
{
    const ImportRowList& rows = source.rows;
    const QList<quint32>& order = source.order;
    WorkGroup* group = work(target);
    if (!group)
        return;
    m_progress.resetProgress(QCoreApplication::translate("ImportMerge", "Sorting recipient list"), m_fileName);
    sortRecipients(*group);
    m_progress.completeProgress();

    buildIndex(*group);

    m_progress.resetProgress(QCoreApplication::translate("ImportMerge", "Modifying recipient list"), m_fileName);
    // Routed means each row goes only to the groups its routing entry names.
    const bool routed = !routing.groupAllInOne && !routing.groupDict.isEmpty();
    const QStringList& identifiers = mapping.identifiersForFields();
    const qsizetype total = order.size();
    // A routed group takes only some rows, so space for all of them is reserved only when
    // unrouted.
    if (!routed && addsRecipients(m_operation))
        group->recipients.reserve(group->recipients.size() + total);
    qsizetype remembered = -1;
    for (qsizetype i = 0; i < total && !m_progress.needToTerminate(); ++i) {
        const qsizetype row = order.at(i);
        // A row without an entry or whose entry lacks this group's name belongs elsewhere.
        if (routed && (!source.groups.at(row) || !source.groups.at(row)->contains(group->name)))
            continue;
        // The address is lowercased before validation, lookup and appending, so the group stores
        // the lowercased form.
        const QString address = mapping.fieldAtColumn(0, rows, row).toLower();
        const QString name = mapping.fieldAtColumn(1, rows, row);
        if (!StringUtilities::isValidAsEmail(address)) {
            // Counted by classifyRows().
        } else if (skipsSuppressed(address, *group)) {
            noteRow(row, RowOutcome::Suppressed);
        } else {
            bool added = false;
            bool changed = false;
            qsizetype position = -1;
            // Rows come in address order, so equal addresses are usually adjacent; the remembered
            // position serves them without a lookup, including a recipient appended just before,
            // which the index does not hold.
            if (remembered >= 0 && equalIgnoringCase(group->recipients.at(remembered).addressView(), address)) {
                position = remembered;
            } else {
                position = m_index.find(address);
                if (position >= 0) {
                    remembered = position;
                } else if (addsRecipients(m_operation)) {
                    // Made with its name: the name check below then finds nothing to change.
                    position = appendNewRecipient(*group, address, name.isEmpty() ? QString() : name);
                    remembered = position;
                    changed = true;
                    added = true;
                }
            }
            // Still negative only when unsubscribe or remove meets an address the group lacks; the
            // row is then noted as Unchanged.
            if (position >= 0) {
                if (applyOperation(*group, position))
                    changed = true;
                MergeRecipient& recipient = group->recipients[position];
                // An empty name cell never clears the stored name; a differing non-empty one
                // replaces it.
                if (!name.isEmpty() && !QAnyStringView::equal(name, recipient.text.nameView())) {
                    recipient.text = recipient.text.withName(name);
                    recipient.changed = true;
                    changed = true;
                }
                // Works on a copy so the stored fields are replaced only when a cell actually
                // changed something.
                FieldValues copy = recipient.fields.value_or(FieldValues());
                bool fieldsChanged = false;
                for (qsizetype p = 0; p < identifiers.size(); ++p) {
                    const QString& uid = identifiers.at(p);
                    // Columns with an empty identifier feed no field.
                    if (uid.isEmpty())
                        continue;
                    const QString value = mapping.fieldAtColumn(int(p), rows, row);
                    // An empty cell never clears a field; a non-empty one that differs overwrites
                    // it, e.g. "Paris" over "Lyon".
                    if (!value.isEmpty() && value != copy.value(uid)) {
                        copy.insert(uid, value);
                        fieldsChanged = true;
                        changed = true;
                    }
                }
                // A stored but empty field map is dropped and the recipient marked, without
                // counting the row as changed.
                if (copy.isEmpty()) {
                    if (recipient.fields) {
                        recipient.fields.reset();
                        recipient.changed = true;
                    }
                } else if (fieldsChanged) {
                    recipient.fields = std::move(copy);
                    recipient.changed = true;
                }
                // Counted once per row and group, however many parts of the recipient changed.
                if (changed)
                    ++m_numberOfImportedEmails;
            }
            noteRow(row, added ? RowOutcome::Added : changed ? RowOutcome::Updated : RowOutcome::Unchanged);
        }
        m_progress.setProgress(double(i + 1), double(total), 10);
    }
    m_progress.completeProgress();
    removeScheduled(*group);
}

void ImportMerge::importPreFormatted(const GroupPtr& defaultGroup, ImportRowList rows, const ColumnMapping& mapping,
                                     ImportRouting routing)
{
    classifyRows(rows, mapping);
    m_progress.resetProgress(QCoreApplication::translate("ImportMerge", "Sorting recipient list"), m_fileName);
    // Rows are classified and sorted once and the same order serves every routed group.
    RowSource source{rows, rowOrder(rows, mapping.emailCell()), {}};
    m_progress.completeProgress();
    // Unrouted rows all go to the default group; without one nothing is merged.
    if (routing.groupAllInOne || routing.groupDict.isEmpty()) {
        if (defaultGroup)
            performImportPreFormatted(defaultGroup, source, mapping, routing);
        return;
    }
    // Each row's entry is looked up once. The entries are changed in place below, never added or
    // removed, so the pointers stay valid; the hash is made this call's own first, so that the
    // change does not detach it from under them.
    routing.groupDict.detach();
    source.groups.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const auto entry = routing.groupDict.constFind(r);
        // Null for a row with no routing entry, which performImportPreFormatted() then skips.
        source.groups.append(entry == routing.groupDict.constEnd() ? nullptr : &entry.value());
    }
    // Unlike the WorkGroup pointers held elsewhere, defaultWork is read only; the deque keeps it
    // valid while createGroup() appends.
    const WorkGroup* defaultWork = defaultGroup ? work(defaultGroup) : nullptr;
    // Copied so the loop's list stays fixed while the routing entries change.
    const QStringList names = routing.groups;
    for (const QString& name : names) {
        if (m_progress.needToTerminate())
            break;
        GroupPtr group = findGroup(name);
        const QString own = ownName(group);
        // Example: rows name "news" while the group is known as "News"; their entries are renamed
        // so the name test in performImportPreFormatted() matches.
        if (group && own != name) {
            // The same group in another letter case: its rows go to the group under its own name.
            for (auto it = routing.groupDict.begin(); it != routing.groupDict.end(); ++it) {
                if (it.value().remove(name))
                    it.value().insert(own);
            }
        }
        // A row naming a missing group is redirected to the default group alone, its other group
        // names dropped, and the default group is merged again for it.
        if (!group && routing.pop3NonExistentToDefa && defaultWork) {
            group = defaultGroup;
            const QSet<QString> defaultOnly{defaultWork->name};
            for (auto it = routing.groupDict.begin(); it != routing.groupDict.end(); ++it) {
                if (it.value().contains(name))
                    it.value() = defaultOnly;
            }
        } else if (!group && !routing.pop3NonExistentToDefa && addsRecipients(m_operation)) {
            group = createGroup(name, routing.newGroupName, routing.newGroupAddress);
        }
        if (group)
            performImportPreFormatted(group, source, mapping, routing);
    }
}

ImportChanges ImportMerge::takeChanges()
{
    ImportChanges changes;
    for (WorkGroup& group : m_groups) {
        // Groups whose snapshot carried no values were never merged and produce no change.
        if (!group.hasValues)
            continue;
        if (group.created && group.passedOverSuppressed && group.recipients.isEmpty())
            continue;
        ImportChanges::GroupChange change;
        change.group = group.group;
        change.created = group.created;
        change.before = group.before;
        change.removed = std::move(group.removed);
        change.after.reserve(group.recipients.size());
        for (MergeRecipient& value : group.recipients) {
            // A negative source marks a recipient appended by the merge; it becomes a new
            // Recipient listed both as added and in the final order.
            if (value.source < 0) {
                RecipientPtr recipient = Recipient::create(); // enabled, not yet sent to
                recipient->setNameAndAddress(std::move(value.text));
                recipient->setFields(std::move(value.fields));
                recipient->setEnabled(value.enabled);
                change.added.append(recipient);
                change.after.append(std::move(recipient));
                continue;
            }
            const RecipientPtr& recipient = group.before.at(value.source);
            // Unchanged recipients keep their document object and appear only in the final order.
            if (value.changed)
                change.edits.append({recipient, value.text.name(), std::move(value.fields), value.enabled});
            change.after.append(recipient);
        }
        const bool reordered =
            !std::equal(change.after.cbegin(), change.after.cend(), change.before.cbegin(), change.before.cend());
        if (change.created || reordered || !change.edits.isEmpty())
            changes.groups.append(std::move(change));
    }
    // Clearing the groups spends the merge: later calls find no groups to merge or report.
    m_groups.clear();
    return changes;
}
