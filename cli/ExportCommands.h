#pragma once

#include "cli/CliCommand.h"

// export and encodings: a group's recipients out to CSV or TAB text, and the text encodings
// that import reads.
namespace ExportCommands {

CliCommand exportGroup();
CliCommand encodings();

} // namespace ExportCommands
