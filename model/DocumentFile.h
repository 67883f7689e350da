#pragma once

#include "model/DocumentContents.h"
#include "model/DocumentResult.h"

#include <QString>

// The document file: a flat run of length-prefixed record blocks (each group followed by its
// recipients, then the letters, the field definitions and the suppression list), no header. docs/document-format.md
// describes the bytes.
namespace DocumentFile {

// Appends the file's records to contents. A file that cannot be opened or read is Failed and
// leaves contents alone; a block that runs past its own length or the end of the file ends
// reading there (Damaged), keeping what came before. A block of a kind this version does not
// know, and a recipient before any group, is kept unread in contents.keptBlocks (and counted in
// the result, with a notice for the user).
DocumentResult read(const QString& path, DocumentContents& contents);

// Writes contents to a temporary file beside path and renames it over path once it is complete
// and synced: a failed save leaves the previous file as it was. Kept blocks are written back
// unchanged after the record they followed when read (at the end when that record is gone).
DocumentResult write(const QString& path, const DocumentContents& contents);

} // namespace DocumentFile
