#pragma once

#include "cli/CliCommand.h"

#include <QList>
#include <QStringList>

// Dispatches letterfall-cli's arguments to its sub-commands and prints help.
class CliApplication
{
public:
    CliApplication();

    // arguments without the program name.
    int run(const QStringList& arguments, CliStreams& streams) const;
    const QList<CliCommand>& commands() const { return m_commands; }

private:
    // --version and anything else that starts with a dash in place of a command.
    int runProgramOption(const QStringList& arguments, CliStreams& streams) const;
    void printOverview(QTextStream& stream) const;

    QList<CliCommand> m_commands;
};
