#pragma once

#include "cli/CliCommand.h"

// info, dump and create: reading and writing whole documents.
namespace DocumentIoCommands {

CliCommand info();
CliCommand dump();
CliCommand create();

} // namespace DocumentIoCommands
