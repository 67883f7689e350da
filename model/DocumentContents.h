#pragma once

#include "model/Field.h"
#include "model/Group.h"
#include "model/Letter.h"

#include <QList>

// Everything a document file holds: the groups (each with its recipients), the letters and the
// field definitions, in display order.
struct DocumentContents
{
    QList<GroupPtr> groups;
    QList<LetterPtr> letters;
    QList<FieldPtr> fields;
};
