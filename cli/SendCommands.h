#pragma once

#include "cli/CliCommand.h"
#include "cli/SettingsCommands.h"

#include <functional>
#include <memory>
#include <optional>

class MessageTransport;

// send and reset: a whole sending run of a document without a window, and resetting every
// delivery status, with the statuses written back safely (see docs/cli.md).
namespace SendCommands {

inline constexpr int exitFailed = 1;
inline constexpr int exitCancelled = 130;

struct Environment
{
    SettingsCommands::Environment settings;
    bool stdinIsTerminal = false;
    bool stderrIsTerminal = false;
    // One line typed on the terminal, absent at the end of input.
    std::function<std::optional<QString>()> readLine;
    // The transport a run sends through; empty: SMTP with the stored settings. Tests put a
    // fake server here.
    std::function<std::unique_ptr<MessageTransport>()> transport;
};

Environment defaultEnvironment();
CliCommand send(Environment environment = defaultEnvironment());
CliCommand reset();

} // namespace SendCommands
