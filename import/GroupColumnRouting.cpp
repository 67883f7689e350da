#include "import/GroupColumnRouting.h"

#include "model/GroupNameRule.h"
#include "model/StringUtilities.h"

#include <QSet>

QString GroupColumnRouting::groupName(const QString& text)
{
    return GroupNameRule::fromText(text);
}

ImportRouting GroupColumnRouting::route(const ImportRowList& rows, const ColumnMapping& mapping,
                                        const QString& defaultGroupName)
{
    ImportRouting routing;
    routing.groupAllInOne = false;
    // A group's name by GroupNameRule::key: "friends" and "Friends" go to one group, under the
    // spelling met first.
    QHash<QString, QString> named;
    QHash<QString, QString> names; // the column's text → its group name: most rows repeat a few
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // A row the merge passes over (a heading line, a broken address) must not make a group.
        if (!StringUtilities::isValidAsEmail(mapping.fieldAtColumn(0, rows, row).toLower()))
            continue;
        const QString text = mapping.groupAt(rows, row);
        auto known = names.constFind(text);
        if (known == names.cend()) {
            QString name = groupName(text);
            if (name.isEmpty())
                name = defaultGroupName;
            name = named.value(GroupNameRule::key(name), name);
            known = names.insert(text, name);
        }
        const QString& name = known.value();
        routing.groupDict[row].insert(name);
        if (!named.contains(GroupNameRule::key(name))) {
            named.insert(GroupNameRule::key(name), name);
            routing.groups.append(name);
        }
    }
    return routing;
}

QStringList GroupColumnRouting::missingGroups(const ImportRouting& routing, const QStringList& existing)
{
    QSet<QString> present;
    for (const QString& name : existing)
        present.insert(GroupNameRule::key(name));
    QStringList missing;
    for (const QString& name : routing.groups) {
        if (!present.contains(GroupNameRule::key(name)))
            missing.append(name);
    }
    return missing;
}
