#pragma once

#include "cli/CliCommand.h"

#include <functional>
#include <memory>

class SettingsFile;
class SecretStore;

// settings smtp / settings show: the SMTP account from the command line, checked with the same
// rules and words as the settings dialog, stored where the desktop program reads it.
namespace SettingsCommands {

// What the commands work on; the defaults are the user's settings, keyring and standard input.
struct Environment
{
    std::function<std::unique_ptr<SettingsFile>()> settings;
    std::function<std::unique_ptr<SecretStore>()> secrets;
    std::function<QByteArray()> readStandardInput;
};

Environment defaultEnvironment();
// A password given on standard input: its first line, without the line end.
QString readPassword(const Environment& env);
CliCommand settings(Environment environment = defaultEnvironment());

} // namespace SettingsCommands
