#pragma once

#include <QList>
#include <QStringList>

// The import row store: ordered rows, each an ordered list of fields.
using ImportRow = QStringList;
using ImportRowList = QList<ImportRow>;
