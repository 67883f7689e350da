#pragma once

#include "model/Field.h"
#include "model/Group.h"
#include "model/Letter.h"
#include "model/SuppressionList.h"

#include <QByteArray>
#include <QList>

#include <memory>

// A block of the file that this version does not read (a kind it does not know, or a recipient
// before any group), kept byte for byte so that saving writes it back instead of dropping it.
struct KeptBlock
{
    // The record read just before it, after which it is written again; none when it stood at
    // the start of the file. When that record is no longer in the document the block goes to
    // the end of the file.
    std::weak_ptr<const void> after;
    bool atStart = false;
    QByteArray bytes; // the whole block, its length included
};

// Everything a document file holds: the groups (each with its recipients), the letters and the
// field definitions, in display order, the suppression list, and the blocks kept unread.
struct DocumentContents
{
    QList<GroupPtr> groups;
    QList<LetterPtr> letters;
    QList<FieldPtr> fields;
    SuppressionList suppressions;
    QList<KeptBlock> keptBlocks;
};
