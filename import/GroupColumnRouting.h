#pragma once

#include "import/ColumnMapping.h"
#include "import/ImportMerge.h"
#include "import/ImportRows.h"

#include <QString>
#include <QStringList>

// Sends each row of a delimited text to the recipient group its group column names. The text
// becomes a group name by the same rule as a name typed in the group editor (characters a name
// may not hold become "_", the length is cut), so an imported name can be saved unchanged; a row
// whose column is empty, or names nothing once the rule is applied, goes to the default group.
// Groups the document lacks are created by the merge under import and subscribe, with the
// routing's sender, and passed over under unsubscribe and remove. Rows without a valid address
// change nothing, so they name no group either: a heading line makes no group.
class GroupColumnRouting
{
public:
    // The group name a group column's text stands for; "" when it names none.
    static QString groupName(const QString& text);
    // Every row routed by the mapping's group column (all to defaultGroupName when it has none);
    // groups lists the names in the order the rows first mention them.
    static ImportRouting route(const ImportRowList& rows, const ColumnMapping& mapping,
                               const QString& defaultGroupName);
    // The routed names that are not among existing, in routing order.
    static QStringList missingGroups(const ImportRouting& routing, const QStringList& existing);
};
