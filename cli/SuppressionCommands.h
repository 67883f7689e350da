#pragma once

#include "cli/CliCommand.h"

// suppressed: lists the document's suppression list and takes addresses off it.
namespace SuppressionCommands {

CliCommand suppressed();

} // namespace SuppressionCommands
