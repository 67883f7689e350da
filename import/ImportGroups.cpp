/*
 * Keeps the address-book groups offered for import. Each entry holds its recipient-group name made
 * by GroupNameRule and a check mark. m_d maps each group to that name. refresh rebuilds both from
 * the book and puts the entry for people without groups first. checkedGroups and setOfGroupNames
 * turn the marks and a person's groups into recipient-group names. Index accessors use at() and
 * need a valid index, while setChecked and invertCheckedAtIndex ignore one out of range.
 */
#include "import/ImportGroups.h"

#include "model/GroupNameRule.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString ImportGroups::noGroupName()
{
    return QCoreApplication::translate("ImportGroups", "(not belonging to any groups)");
}

void ImportGroups::refresh(const AddressBook& book)
{
    m_groups.clear();
    m_d.clear();
    for (const QString& group : book.groupNames()) {
        ImportGroup entry;
        entry.group = group;
        entry.name = GroupNameRule::fromText(group);
        m_d.insert(group, entry.name);
        m_groups.append(entry);
    }
    // The no-group entry is added only when the book has groups, so an empty book gives an empty
    // list.
    if (!m_groups.isEmpty())
        m_groups.prepend(ImportGroup{QString(), noGroupName(), true});
}

QString ImportGroups::groupAtIndex(qsizetype index) const
{
    const ImportGroup& entry = m_groups.at(index);
    return entry.group.isNull() ? entry.name : entry.group;
}

bool ImportGroups::checkedAtIndex(qsizetype index) const
{
    return m_groups.at(index).checked;
}

void ImportGroups::setChecked(bool checked, qsizetype index)
{
    if (index >= 0 && index < m_groups.size())
        m_groups[index].checked = checked;
}

void ImportGroups::invertCheckedAtIndex(qsizetype index)
{
    if (index >= 0 && index < m_groups.size())
        m_groups[index].checked = !m_groups[index].checked;
}

bool ImportGroups::anyChecked() const
{
    for (const ImportGroup& entry : m_groups) {
        if (entry.checked)
            return true;
    }
    return false;
}

bool ImportGroups::checkOnly(const QStringList& names, QString* unknown)
{
    for (ImportGroup& entry : m_groups)
        entry.checked = false;
    for (const QString& name : names) {
        bool found = false;
        for (qsizetype i = 0; i < m_groups.size(); ++i) {
            // One name may check several entries. A name matching none returns at once, leaving
            // earlier names' marks set and the rest cleared.
            if (groupAtIndex(i) == name || m_groups.at(i).name == name) {
                m_groups[i].checked = true;
                found = true;
            }
        }
        if (!found) {
            *unknown = name;
            return false;
        }
    }
    return true;
}

QStringList ImportGroups::displayNames() const
{
    QStringList names;
    for (qsizetype i = 0; i < m_groups.size(); ++i)
        names.append(groupAtIndex(i));
    return names;
}

QStringList ImportGroups::checkedGroups() const
{
    QStringList groups;
    for (const ImportGroup& entry : m_groups) {
        if (entry.checked)
            groups.append(entry.group);
    }
    return groups;
}

QString ImportGroups::nameForGroup(const QString& group, const QString& defaultName) const
{
    // The no-group entry is never in m_d, so its null group, like any unknown group or an empty
    // rule-made name, yields defaultName.
    const QString name = m_d.value(group);
    return name.isEmpty() ? defaultName : name;
}

QSet<QString> ImportGroups::setOfGroupNames(const QStringList& personGroups, QStringList& groups,
                                            const QString& defaultGroup) const
{
    QSet<QString> names;
    // A person without groups goes to defaultGroup alone. Groups mapping to one name give it once,
    // since names is a set.
    if (personGroups.isEmpty())
        names.insert(defaultGroup);
    for (const QString& group : personGroups)
        names.insert(nameForGroup(group, defaultGroup));
    // Names new to groups are appended in the set's iteration order, which QSet leaves
    // unspecified.
    for (const QString& name : names) {
        if (!groups.contains(name))
            groups.append(name);
    }
    return names;
}
