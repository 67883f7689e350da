#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// Where a command writes: standard output for results, standard error for errors and warnings.
struct CliStreams
{
    QTextStream& out;
    QTextStream& err;
};

// Exit statuses shared by every command.
namespace CliExit {
inline constexpr int success = 0;
inline constexpr int damagedInput = 1; // the input was damaged, but something was read
inline constexpr int usageOrIoError = 2;
} // namespace CliExit

// One sub-command of letterfall-cli: its name, a one-line summary for the overview, its full
// help text (CliCommandLine::helpText() of the declaration its run parses with), and what it
// does with its arguments (the words after its name).
struct CliCommand
{
    QString name;
    QString summary;
    QString help;
    std::function<int(const QStringList& arguments, CliStreams& streams)> run;
};
