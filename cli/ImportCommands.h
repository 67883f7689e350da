#pragma once

#include "cli/CliCommand.h"

#include <QCommandLineOption>

class ColumnMapping;

// import and scan: recipients in from delimited text or any files.
namespace ImportCommands {

CliCommand importText();
CliCommand scan();

// Applies a --columns list to mapping (see docs/cli-import.md); false with *error when the list
// names a target or column that does not exist.
bool applyColumns(const QString& list, ColumnMapping& mapping, QString* error);
// The --columns option; what the source columns are differs between import and addressbook.
QCommandLineOption columnsOption(const QString& description);

} // namespace ImportCommands
