#include "import/ImportMerge.h"

#include "import/RunProgress.h"
#include "model/DataProvider.h"
#include "model/StringUtilities.h"

#include <QMutexLocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool equalIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

ImportMerge::ImportMerge(DataProvider& document, ImportOperation operation, RunProgress& progress)
    : m_document(document), m_operation(operation), m_progress(progress)
{
    m_insertGroup = [this](const GroupPtr& group, qsizetype index) { m_document.insertGroup(group, index); };
}

void ImportMerge::sortRecipients(const GroupPtr& group)
{
    RecipientList& list = group->recipients();
    std::stable_sort(list.begin(), list.end(),
                     [](const RecipientPtr& a, const RecipientPtr& b) { return a->compareAddress(*b) < 0; });
}

void ImportMerge::buildIndex(const GroupPtr& group)
{
    m_progress.resetProgress(u"Indexing recipient list"_s, m_fileName);
    m_index.build(group->recipients());
    m_progress.completeProgress();
}

RecipientPtr ImportMerge::appendNewRecipient(const GroupPtr& group, const QString& address)
{
    RecipientPtr recipient = Recipient::create(); // enabled, not yet sent to
    recipient->setAddress(address);
    group->recipients().append(recipient);
    return recipient;
}

void ImportMerge::removeScheduled(const GroupPtr& group)
{
    if (m_scheduledForRemoval.isEmpty())
        return;
    if (m_progress.needToTerminate()) {
        m_scheduledForRemoval.clear(); // a cancelled run drops what it had not yet removed
        return;
    }
    m_progress.resetProgress(u"Removing recipients from recipient list"_s, m_fileName);
    // Every recipient equal to a scheduled one goes: equal addresses, exactly; a recipient
    // without an address is equal only to itself.
    QSet<QString> addresses;
    QSet<const Recipient*> withoutAddress;
    for (const RecipientPtr& recipient : std::as_const(m_scheduledForRemoval)) {
        if (recipient->address().isNull())
            withoutAddress.insert(recipient.get());
        else
            addresses.insert(recipient->address());
    }
    {
        QMutexLocker locker(&m_progress.plock());
        group->recipients().removeIf([&](const RecipientPtr& r) {
            return r->address().isNull() ? withoutAddress.contains(r.get()) : addresses.contains(r->address());
        });
    }
    m_scheduledForRemoval.clear();
    m_progress.completeProgress();
}

void ImportMerge::mergeWithRecipientList(const GroupPtr& group, QStringList addresses)
{
    m_progress.resetProgress(u"Sorting recipient list"_s, m_fileName);
    std::stable_sort(addresses.begin(), addresses.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    m_progress.setProgress(50, 100, 1);
    sortRecipients(group);
    m_progress.completeProgress();

    buildIndex(group);

    m_progress.resetProgress(u"Modifying recipient list"_s, m_fileName);
    const qsizetype total = addresses.size();
    QString previous = u""_s;
    for (qsizetype i = 0; i < total && !m_progress.needToTerminate(); ++i) {
        const QString& address = addresses.at(i);
        if (!equalIgnoringCase(address, previous)) {
            QMutexLocker locker(&m_progress.plock());
            const qsizetype position = m_index.find(address);
            if (position < 0) {
                if (m_operation == ImportOperation::Import || m_operation == ImportOperation::Subscribe) {
                    appendNewRecipient(group, address);
                    ++m_numberOfImportedEmails;
                }
            } else {
                const RecipientPtr& recipient = group->recipients().at(position);
                switch (m_operation) {
                case ImportOperation::Import:
                    break;
                case ImportOperation::Subscribe:
                    if (!recipient->enabled()) {
                        recipient->setEnabled(true);
                        ++m_numberOfImportedEmails;
                    }
                    break;
                case ImportOperation::Unsubscribe:
                    if (recipient->enabled()) {
                        recipient->setEnabled(false);
                        ++m_numberOfImportedEmails;
                    }
                    break;
                case ImportOperation::Remove:
                    m_scheduledForRemoval.append(recipient);
                    ++m_numberOfImportedEmails;
                    break;
                }
            }
        }
        previous = address;
        m_progress.setProgress(double(i + 1), double(total), 10);
    }
    m_progress.completeProgress();
    removeScheduled(group);
}

void ImportMerge::performImportPreFormatted(const GroupPtr& group, ImportRowList& rows, const ColumnMapping& mapping,
                                            const ImportRouting& routing)
{
    const int emailCell = mapping.emailCell();
    m_progress.resetProgress(u"Sorting recipient list"_s, m_fileName);
    sortRecipients(group);
    m_progress.setProgress(50, 100, 1);
    const auto emailOf = [emailCell](const ImportRow& row) {
        return emailCell >= 0 && emailCell < row.size() && !row.at(emailCell).isNull() ? QStringView(row.at(emailCell))
                                                                                       : QStringView(u"");
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const ImportRow& a, const ImportRow& b) {
        return emailOf(a).compare(emailOf(b), Qt::CaseInsensitive) < 0;
    });
    m_progress.completeProgress();

    buildIndex(group);

    m_progress.resetProgress(u"Modifying recipient list"_s, m_fileName);
    const bool routed = !routing.groupAllInOne && !routing.groupDict.isEmpty();
    const QStringList& identifiers = mapping.identifiersForFields();
    const qsizetype total = rows.size();
    RecipientPtr remembered;
    for (qsizetype i = 0; i < total && !m_progress.needToTerminate(); ++i) {
        const ImportRow& row = rows.at(i);
        if (routed && !routing.groupDict.value(row).contains(group->name()))
            continue;
        const QString address = mapping.fieldAtColumn(0, row).toLower();
        const QString name = mapping.fieldAtColumn(1, row);
        if (StringUtilities::isValidAsEmail(address)) {
            QMutexLocker locker(&m_progress.plock());
            bool changed = false;
            RecipientPtr recipient;
            if (remembered && equalIgnoringCase(remembered->address(), address)) {
                recipient = remembered;
            } else {
                const qsizetype position = m_index.find(address);
                if (position >= 0) {
                    recipient = group->recipients().at(position);
                    remembered = recipient;
                } else if (m_operation == ImportOperation::Import || m_operation == ImportOperation::Subscribe) {
                    recipient = appendNewRecipient(group, address);
                    remembered = recipient;
                    changed = true;
                }
            }
            if (recipient) {
                switch (m_operation) {
                case ImportOperation::Import:
                    break;
                case ImportOperation::Subscribe:
                    if (!recipient->enabled()) {
                        recipient->setEnabled(true);
                        changed = true;
                    }
                    break;
                case ImportOperation::Unsubscribe:
                    if (recipient->enabled()) {
                        recipient->setEnabled(false);
                        changed = true;
                    }
                    break;
                case ImportOperation::Remove:
                    m_scheduledForRemoval.append(recipient);
                    changed = true;
                    break;
                }
                if (!name.isEmpty() && name != recipient->name()) {
                    recipient->setName(name);
                    changed = true;
                }
                FieldValues copy = recipient->fields().value_or(FieldValues());
                bool fieldsChanged = false;
                for (qsizetype p = 0; p < identifiers.size(); ++p) {
                    const QString& uid = identifiers.at(p);
                    if (uid.isEmpty())
                        continue;
                    const QString value = mapping.fieldAtColumn(int(p), row);
                    if (!value.isEmpty() && value != copy.value(uid)) {
                        copy.insert(uid, value);
                        fieldsChanged = true;
                        changed = true;
                    }
                }
                if (copy.isEmpty())
                    recipient->setFields(std::nullopt);
                else if (fieldsChanged)
                    recipient->setFields(std::move(copy));
                if (changed)
                    ++m_numberOfImportedEmails;
            }
        }
        m_progress.setProgress(double(i + 1), double(total), 10);
    }
    m_progress.completeProgress();
    removeScheduled(group);
}

void ImportMerge::importPreFormatted(const GroupPtr& defaultGroup, ImportRowList rows, const ColumnMapping& mapping,
                                     ImportRouting routing)
{
    if (routing.groupAllInOne || routing.groupDict.isEmpty()) {
        if (defaultGroup)
            performImportPreFormatted(defaultGroup, rows, mapping, routing);
        return;
    }
    const bool adds = m_operation == ImportOperation::Import || m_operation == ImportOperation::Subscribe;
    const QStringList names = routing.groups;
    for (const QString& name : names) {
        if (m_progress.needToTerminate())
            break;
        GroupPtr group = DataProvider::findData(name, u"name", m_document.groups(), false);
        if (!group && routing.pop3NonExistentToDefa && defaultGroup) {
            group = defaultGroup;
            const QSet<QString> defaultOnly{defaultGroup->name()};
            for (auto it = routing.groupDict.begin(); it != routing.groupDict.end(); ++it) {
                if (it.value().contains(name))
                    it.value() = defaultOnly;
            }
        } else if (!group && !routing.pop3NonExistentToDefa && adds) {
            group = Group::create();
            group->setName(name);
            group->setFromName(routing.newGroupName);
            group->setFromAddress(routing.newGroupAddress);
            m_insertGroup(group, m_document.groups().size());
            m_createdGroups.append(group);
        }
        if (group)
            performImportPreFormatted(group, rows, mapping, routing);
    }
}
