#pragma once

#include "cli/CliCommand.h"

// preview: every message a sending run would send, written to .eml files or one mbox.
namespace PreviewCommand {

CliCommand preview();

} // namespace PreviewCommand
