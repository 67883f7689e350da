#pragma once

#include "cli/CliCommand.h"

// suppressed: lists the document's suppression list, puts addresses on it and takes them off.
namespace SuppressionCommands {

CliCommand suppressed();

} // namespace SuppressionCommands
