#pragma once

#include "cli/CliCommand.h"
#include "cli/SettingsCommands.h"

// settings pop3: the POP3 mailbox of the subscription run from the command line, checked with the
// same rules and words as the POP3 settings dialog; the password goes to the secret store.
namespace Pop3SettingsCommand {

// Its --help, generated from the options it parses.
QString help();
int run(const QStringList& arguments, const SettingsCommands::Environment& environment, CliStreams& streams);

} // namespace Pop3SettingsCommand
