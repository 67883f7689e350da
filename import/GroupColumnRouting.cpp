#include "import/GroupColumnRouting.h"

#include "model/StringUtilities.h"
#include "model/TextFormatter.h"

#include <QSet>

QString GroupColumnRouting::groupName(const QString& text)
{
    static const auto formatter = TextFormatter::groupNameFormatter();
    return formatter->formatString(text);
}

ImportRouting GroupColumnRouting::route(const ImportRowList& rows, const ColumnMapping& mapping,
                                        const QString& defaultGroupName)
{
    ImportRouting routing;
    routing.groupAllInOne = false;
    QSet<QString> named;
    QHash<QString, QString> names; // the column's text → its group name: most rows repeat a few
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // A row the merge passes over (a heading line, a broken address) must not make a group.
        if (!StringUtilities::isValidAsEmail(mapping.fieldAtColumn(0, rows, row).toLower()))
            continue;
        const QString text = mapping.groupAt(rows, row);
        auto known = names.constFind(text);
        if (known == names.cend()) {
            QString name = groupName(text);
            known = names.insert(text, name.isEmpty() ? defaultGroupName : name);
        }
        const QString& name = known.value();
        routing.groupDict[row].insert(name);
        if (!named.contains(name)) {
            named.insert(name);
            routing.groups.append(name);
        }
    }
    return routing;
}

QStringList GroupColumnRouting::missingGroups(const ImportRouting& routing, const QStringList& existing)
{
    const QSet<QString> present(existing.cbegin(), existing.cend());
    QStringList missing;
    for (const QString& name : routing.groups) {
        if (!present.contains(name))
            missing.append(name);
    }
    return missing;
}
