#pragma once

#include "cli/CliCommand.h"

#include <functional>
#include <memory>

class QSettings;

// options: shows and changes the options of the desktop program's options window (default speed
// and throttling of a run, subscription keywords) with the same checks and words.
namespace OptionsCommand {

CliCommand options(std::function<std::unique_ptr<QSettings>()> settings = {});

} // namespace OptionsCommand
