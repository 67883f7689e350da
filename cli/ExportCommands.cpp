/*
 * Implements the export and encodings subcommands. export checks its options, opens the document
 * for reading through CliDocumentSession and finds the group. It then drives an ExportRun inside a
 * local QEventLoop until the run signals finished, and prints the result's title and message. Each
 * option builder is called afresh wherever it is needed: in exportLine for parsing and help, and
 * in runExport for lookups. encodings lists TextEncodings' display names beside their standard
 * names.
 */
#include "cli/ExportCommands.h"

#include "cli/CliCommandLine.h"
#include "cli/CliDocumentSession.h"
#include "cli/CliOptions.h"
#include "import/ExportRun.h"
#include "import/TextEncodings.h"

#include <QCoreApplication>
#include <QEventLoop>

using namespace Qt::StringLiterals;

namespace ExportCommands {

namespace {

QCommandLineOption groupOption()
{
    return CliOptions::group(QCoreApplication::translate("ExportCommands", "the group whose recipients are written"));
}

QCommandLineOption csvOption()
{
    return QCommandLineOption(u"csv"_s, QCoreApplication::translate("ExportCommands", "comma-separated values"));
}

QCommandLineOption tabOption()
{
    return QCommandLineOption(u"tab"_s, QCoreApplication::translate("ExportCommands", "tab-separated values"));
}

// The format itself is carried out by ExportRun; this flag only sets options.standardCsv.
QCommandLineOption standardCsvOption()
{
    return QCommandLineOption(
        u"rfc4180"_s, QCoreApplication::translate("ExportCommands",
                                                  "standard CSV (RFC 4180) in UTF-8 for spreadsheet programs: values "
                                                  "quoted only where needed, quotes doubled, CR LF line ends"));
}

// Accepted only together with --rfc4180; runExport rejects it on its own.
QCommandLineOption byteOrderMarkOption()
{
    return QCommandLineOption(
        u"bom"_s,
        QCoreApplication::translate("ExportCommands", "with --rfc4180: start the file with the UTF-8 byte-order mark"));
}

QCommandLineOption headerOption()
{
    return QCommandLineOption(
        u"header"_s, QCoreApplication::translate("ExportCommands", "start with a header row naming the columns"));
}

QCommandLineOption enabledOption()
{
    return QCommandLineOption(u"enabled"_s,
                              QCoreApplication::translate("ExportCommands", "write the enabled recipients"));
}

QCommandLineOption disabledOption()
{
    return QCommandLineOption(u"disabled"_s,
                              QCoreApplication::translate("ExportCommands", "write the disabled recipients"));
}

CliCommandLine exportLine()
{
    CliCommandLine line(
        u"export"_s,
        QCoreApplication::translate("ExportCommands",
                                    "Writes the recipients of group NAME to OUT in UTF-16 (big-endian, with "
                                    "byte-order mark), or in UTF-8 with --rfc4180: address, name and the custom "
                                    "field values, one line each (--header: after a line naming the columns). "
                                    "CSV doubles quotes inside values; TAB writes a tab or line break inside a value "
                                    "as a space and says how many values it changed. "
                                    "--enabled and --disabled choose which recipients go out (both when neither is "
                                    "given). OUT is replaced only once complete."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.argument(u"OUT"_s, QCoreApplication::translate("ExportCommands", "the text file to write"));
    line.add({groupOption(), csvOption(), tabOption(), standardCsvOption(), byteOrderMarkOption(), headerOption(),
              enabledOption(), disabledOption()});
    // States the exclusive choice among the formats, which the parser does not enforce; runExport
    // checks it.
    line.synopsis(u"DOC --group NAME (--csv | --tab | --rfc4180 [--bom]) [--header] OUT [--enabled] [--disabled]"_s);
    line.epilogue(
        QCoreApplication::translate("ExportCommands", "Exit status: 0 success, 1 the document is damaged, 2 error."));
    return line;
}

int runExport(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = exportLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    const bool csv = line.isSet(csvOption());
    const bool tab = line.isSet(tabOption());
    const bool standardCsv = line.isSet(standardCsvOption());
    // The checks run in order: group, then the number of formats, then --bom. All of them come
    // before the document is opened, so a usage error never reads the file.
    if (!line.isSet(groupOption()))
        return line.usageError(streams, QCoreApplication::translate("ExportCommands", "--group NAME is required"));
    // Adding the booleans rejects both no format and several formats: --csv --tab adds up to 2 and
    // is refused.
    if (int(csv) + int(tab) + int(standardCsv) != 1)
        return line.usageError(
            streams, QCoreApplication::translate("ExportCommands", "give exactly one of --csv, --tab and --rfc4180"));
    if (line.isSet(byteOrderMarkOption()) && !standardCsv)
        return line.usageError(streams,
                               QCoreApplication::translate("ExportCommands", "--bom goes with --rfc4180 only"));

    CliDocumentSession session(line.command(), streams);
    // Export only reads: a damaged document gives what could be read, after a warning.
    if (!session.openToRead(line.argumentValue(CliOptions::Document)))
        return CliExit::usageOrIoError;
    const QString groupName = line.value(groupOption());
    // An absent group goes through session.fail, which supplies the exit code.
    const GroupPtr group = session.group(groupName);
    if (!group)
        return session.fail(
            QCoreApplication::translate("ExportCommands", "the document has no group named “%1”").arg(groupName));

    const bool enabled = line.isSet(enabledOption());
    const bool disabled = line.isSet(disabledOption());
    ExportOptions options;
    options.csv = csv;
    options.tab = tab;
    options.standardCsv = standardCsv;
    options.byteOrderMark = line.isSet(byteOrderMarkOption());
    options.headerRow = line.isSet(headerOption());
    // With neither flag, both kinds are written. A single flag selects only its own kind. Both
    // flags together also select both kinds. For example, --disabled alone gives enabled=false and
    // disabled=true.
    options.enabled = enabled || !disabled;
    options.disabled = disabled || !enabled;
    ExportRun run;
    // showProgress before start and endProgress after the loop bracket the whole run.
    session.showProgress(run.progress());
    QEventLoop loop;
    // Connected before start, so the finished signal ends exec once the run completes.
    QObject::connect(&run, &ExportRun::finished, &loop, &QEventLoop::quit);
    run.start(group, session.document().customFields(), options, line.argumentValue(u"OUT"_s));
    loop.exec();
    session.endProgress();
    const ExportResult result = run.result();
    // Only the Failed outcome is an error; every other outcome prints its title and message on
    // standard output.
    if (result.outcome == ExportResult::Outcome::Failed)
        return session.fail(result.error);
    streams.out << result.title() << u'\n' << result.message() << u'\n';
    // Even a successful export returns 1 when the document was damaged, because only what could be
    // read was written.
    return session.damaged() ? CliExit::damagedInput : CliExit::success;
}

CliCommandLine encodingsLine()
{
    return CliCommandLine(
        u"encodings"_s,
        QCoreApplication::translate(
            "ExportCommands",
            "Lists the encodings for “import --encoding”, one a line: the display name and the standard "
            "name, separated by a tab. --encoding takes either, or any alias of the "
            "standard name, in any case."));
}

// Each output line pairs a display name with its standard name, separated by a tab, so both forms
// that --encoding accepts are shown.
int runEncodings(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = encodingsLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    for (const QString& name : TextEncodings::displayNames())
        streams.out << name << u'\t' << TextEncodings::standardNameOf(name) << u'\n';
    return CliExit::success;
}

} // namespace

// Named exportGroup because export is a C++ keyword.
CliCommand exportGroup()
{
    return {u"export"_s,
            QCoreApplication::translate("ExportCommands",
                                        "Export a group's recipients to CSV or TAB text, or standard CSV"),
            exportLine().helpText(), runExport};
}

CliCommand encodings()
{
    return {u"encodings"_s, QCoreApplication::translate("ExportCommands", "List the text encodings import can read"),
            encodingsLine().helpText(), runEncodings};
}

} // namespace ExportCommands
