#pragma once

#include "import/AddressBook.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// One entry of the address-book group list: an address-book group (a null name for the entry
// of people without groups), its name made acceptable as a recipient-group name, and whether
// it is chosen.
struct ImportGroup
{
    QString group; // null: the entry of people without groups
    QString name;
    bool checked = true;
};

// The address-book groups offered for import, with their checked marks. The wizard keeps one
// for the life of the program, so marks survive from one opening to the next.
class ImportGroups
{
public:
    // "(not belonging to any groups)"
    static QString noGroupName();

    // Rebuilds the entries from the book: every group in its order, checked; when there is at
    // least one, the entry without a group first.
    void refresh(const AddressBook& book);

    qsizetype count() const { return m_groups.size(); }
    const ImportGroup& entryAtIndex(qsizetype index) const { return m_groups.at(index); }
    // The address-book group's own name, or the entry's name for the entry without a group.
    QString groupAtIndex(qsizetype index) const;
    bool checkedAtIndex(qsizetype index) const;
    void setChecked(bool checked, qsizetype index);
    void invertCheckedAtIndex(qsizetype index);
    bool anyChecked() const;
    // Checks exactly the entries whose display name (groupAtIndex) or recipient-group name is
    // one of names, and no other;
    // false, with the first name that no entry has in *unknown, when one is missing (the marks
    // are then unspecified).
    bool checkOnly(const QStringList& names, QString* unknown);
    // Every entry's display name, in list order.
    QStringList displayNames() const;

    // The checked entries' groups in list order; a null string stands for "no group".
    QStringList checkedGroups() const;
    // The entry name of that group when non-empty, else defaultName.
    QString nameForGroup(const QString& group, const QString& defaultName) const;
    // The recipient groups a person with these address-book groups goes to; every name also
    // joins the collection groups (each once).
    QSet<QString> setOfGroupNames(const QStringList& personGroups, QStringList& groups,
                                  const QString& defaultGroup) const;

private:
    QList<ImportGroup> m_groups;
    QMap<QString, QString> m_d;
};
