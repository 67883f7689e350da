#pragma once

#include "cli/CliCommand.h"

class ColumnMapping;

// import, scan, export and encodings: recipients in from delimited text or any files, and out
// to CSV or TAB text.
namespace ImportCommands {

CliCommand importText();
CliCommand scan();
CliCommand exportGroup();
CliCommand encodings();

// Applies a --columns list to mapping (see docs/cli-import.md); false with *error when the list
// names a target or column that does not exist.
bool applyColumns(const QString& list, ColumnMapping& mapping, QString* error);

} // namespace ImportCommands
