#pragma once

#include "cli/CliCommand.h"

// bounces: reads delivery reports and other returned mail without any document.
namespace BounceCommands {

CliCommand bounces();

} // namespace BounceCommands
