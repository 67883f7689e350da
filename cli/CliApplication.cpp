/*
 * Builds letterfall-cli's list of sub-commands and dispatches the argument list to them. The
 * constructor fixes the order of the commands, which is also the order in which the overview lists
 * them. run looks at the first word only. With no word, the overview goes to standard error with
 * status 2. A help word prints the overview to standard output. A leading dash goes to
 * runProgramOption. Otherwise the matching command gets the remaining words, unless they contain
 * --help or -h, in which case its prepared help text is printed instead.
 */
#include "cli/CliApplication.h"

#include "cli/BounceCommands.h"
#include "cli/DocumentIoCommands.h"
#include "cli/ExportCommands.h"
#include "cli/ImportCommands.h"
#include "cli/OptionsCommand.h"
#include "cli/PreviewCommand.h"
#include "cli/SendCommands.h"
#include "cli/SettingsCommands.h"
#include "cli/SubscriptionCommands.h"
#include "cli/SuppressionCommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

CliApplication::CliApplication()
{
    m_commands.append(DocumentIoCommands::info());
    m_commands.append(DocumentIoCommands::dump());
    m_commands.append(DocumentIoCommands::create());
    m_commands.append(ImportCommands::importText());
    m_commands.append(ImportCommands::scan());
    m_commands.append(ExportCommands::exportGroup());
    m_commands.append(ExportCommands::encodings());
    m_commands.append(PreviewCommand::preview());
    m_commands.append(SettingsCommands::settings());
    m_commands.append(OptionsCommand::options());
    m_commands.append(SendCommands::send());
    m_commands.append(SendCommands::reset());
    m_commands.append(SubscriptionCommands::subscribe());
    m_commands.append(SubscriptionCommands::addressBook());
    m_commands.append(SuppressionCommands::suppressed());
    m_commands.append(BounceCommands::bounces());
}

int CliApplication::run(const QStringList& arguments, CliStreams& streams) const
{
    if (arguments.isEmpty()) {
        printOverview(streams.err);
        return CliExit::usageOrIoError;
    }
    const QString& name = arguments.first();
    // The bare word help counts as a request for the overview, just like the two option spellings.
    if (name == u"--help"_s || name == u"-h"_s || name == u"help"_s) {
        printOverview(streams.out);
        return CliExit::success;
    }
    if (name.startsWith(u'-'))
        return runProgramOption(arguments, streams);
    // The search is linear in constructor order, so if two commands shared a name, the first would
    // win.
    for (const CliCommand& command : m_commands) {
        if (command.name != name)
            continue;
        const QStringList rest = arguments.mid(1);
        // The help words are looked for anywhere in the rest, so a command given --help is never
        // run, whatever else its words say.
        if (rest.contains(u"--help"_s) || rest.contains(u"-h"_s)) {
            streams.out << command.help;
            return CliExit::success;
        }
        return command.run(rest, streams);
    }
    streams.err << QCoreApplication::translate(
                       "CliApplication",
                       "letterfall-cli: unknown command “%1”. Run “letterfall-cli --help” for the list.\n")
                       .arg(name);
    return CliExit::usageOrIoError;
}

int CliApplication::runProgramOption(const QStringList& arguments, CliStreams& streams) const
{
    // Options of the program itself come before any command; the parser's own version option
    // keeps "-v" and "--version" spelled as in every other Qt program. showVersion() would end
    // the process, so the version is printed here, where tests can read it.
    QCommandLineParser parser;
    const QCommandLineOption version = parser.addVersionOption();
    // QCommandLineParser takes the first element as the program's name, so one is prefixed. For
    // example, -v parses and sets the version option, while --verbose fails to parse and is
    // reported as an unknown command.
    if (!parser.parse(QStringList{u"letterfall-cli"_s} + arguments) || !parser.isSet(version)) {
        streams.err << QCoreApplication::translate(
                           "CliApplication",
                           "letterfall-cli: unknown command “%1”. Run “letterfall-cli --help” for the list.\n")
                           .arg(arguments.first());
        return CliExit::usageOrIoError;
    }
    // A version request followed by more words, such as --version x, is rejected rather than
    // ignored.
    if (arguments.size() > 1) {
        streams.err << QCoreApplication::translate("CliApplication", "letterfall-cli: %1 takes no arguments.\n")
                           .arg(arguments.first());
        return CliExit::usageOrIoError;
    }
    streams.out << u"letterfall-cli "_s << QCoreApplication::applicationVersion() << u'\n';
    return CliExit::success;
}

void CliApplication::printOverview(QTextStream& stream) const
{
    stream << QCoreApplication::translate("CliApplication", "Usage: letterfall-cli COMMAND [ARGUMENTS]\n\nCommands:\n");
    for (const CliCommand& command : m_commands)
        stream << u"  "_s << command.name.leftJustified(12) << command.summary << u'\n';
    stream << QCoreApplication::translate("CliApplication",
                                          "\nRun “letterfall-cli COMMAND --help” for a command's arguments, "
                                          "“letterfall-cli --version” for the version.\n");
}
