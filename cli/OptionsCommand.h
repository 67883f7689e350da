#pragma once

#include "cli/CliCommand.h"

#include <functional>
#include <memory>

class SettingsFile;
class SecretStore;

// options: shows and changes the options of the desktop program's options window (default speed
// and throttling of a run, subscription keywords) with the same checks and words, and the
// unsubscribe headers (the mailto address and the one-click URL with its secret).
namespace OptionsCommand {

// The defaults are the user's settings and keyring.
CliCommand options(std::function<std::unique_ptr<SettingsFile>()> settings = {},
                   std::function<std::unique_ptr<SecretStore>()> secrets = {});

} // namespace OptionsCommand
