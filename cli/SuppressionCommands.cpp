/*
 * Implements the suppressed command. With no options it prints DOC's suppression list as
 * tab-separated lines. With --remove it takes addresses off the list, and as "suppressed add" it
 * puts addresses on it. The command's lambda picks one of these three paths from the first
 * argument and the --remove values. Each path runs its own CliDocumentSession: list only opens to
 * read, while add and remove open, change the document and save. Both changing paths check every
 * address before anything is changed, so one bad address leaves the file as it was. They print
 * their confirmation lines only after the save succeeded.
 */
#include "cli/SuppressionCommands.h"

#include "cli/CliCommandLine.h"
#include "cli/CliDocumentSession.h"
#include "cli/CliOptions.h"
#include "model/DataProvider.h"
#include "model/StringUtilities.h"
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace SuppressionCommands {

namespace {

// Built by a function so that suppressedLine and the lookup of its values in suppressed() use the
// same definition of the option.
QCommandLineOption removeOption()
{
    return QCommandLineOption(
        u"remove"_s,
        QCoreApplication::translate("SuppressionCommands",
                                    "take ADDR off the suppression list (may be given several times); imports add it "
                                    "again from then on"),
        u"ADDR"_s);
}

CliCommandLine suppressedLine()
{
    CliCommandLine line(
        u"suppressed"_s,
        QCoreApplication::translate(
            "SuppressionCommands",
            "Lists the addresses on the suppression list of DOC, one a line: the address, the date "
            "(UTC) and why it is there (unsubscribed by request, removed by request, bounced), separated "
            "by tabs. Imports skip these addresses unless given --import-suppressed."));
    // DOC is the only positional argument here; every address comes through --remove.
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.add(removeOption());
    line.synopsis(u"DOC [--remove ADDR]..."_s);
    line.epilogue(QCoreApplication::translate(
        "SuppressionCommands",
        "With --remove nothing is listed; the document is saved (atomically) once every address given "
        "was taken off. An address that is not on the list changes nothing and is an error. Exit status: "
        "0 success, 1 the document is damaged, 2 error."));
    return line;
}

// A separate command line, reached when the first argument is "add"; its help text is joined to
// suppressedLine's in the command's help.
CliCommandLine addLine()
{
    CliCommandLine line(u"suppressed add"_s,
                        QCoreApplication::translate(
                            "SuppressionCommands",
                            "Puts each ADDRESS on the suppression list of DOC (reason \"added by hand\", dated now): "
                            "imports skip it from then on. The recipients already in the groups are not changed."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    // OneOrMore makes the parser refuse "suppressed add DOC" with no address, so add never gets an
    // empty list.
    line.argument(u"ADDRESS"_s, QCoreApplication::translate("SuppressionCommands", "the addresses to suppress"),
                  CliCommandLine::Arity::OneOrMore);
    line.epilogue(QCoreApplication::translate(
        "SuppressionCommands", "An address that is not a valid e-mail address changes nothing and is an error; one "
                               "on the list already gets the new date and reason. The document is saved "
                               "(atomically). Exit status: 0 success, 2 error."));
    return line;
}

// Returns the exit status: usage or I/O error when an address is refused, the document cannot be
// opened or the save fails; success once saved.
int add(const QString& path, const QStringList& addresses, CliStreams& streams)
{
    CliDocumentSession session(u"suppressed"_s, streams);
    for (const QString& address : addresses) {
        // Every address is checked, trimmed, before the document is opened, so a refusal touches
        // no file.
        if (!StringUtilities::isValidAsEmail(address.trimmed()))
            return session.fail(
                QCoreApplication::translate("SuppressionCommands", "“%1” is not an e-mail address; nothing was changed")
                    .arg(address));
    }
    // Opened only after all addresses passed.
    if (!session.open(path, false))
        return CliExit::usageOrIoError;
    QList<SuppressionEntry> entries;
    // One timestamp for every entry of this run.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& address : addresses)
        entries.append({address.trimmed().toLower(), now, SuppressionEntry::Reason::Added});
    session.document().suppress(entries);
    if (!session.save())
        return CliExit::usageOrIoError;
    // The confirmation lines come after the save, so they are printed only for a change that was
    // written; they show the stored, lower-cased form.
    for (const SuppressionEntry& entry : std::as_const(entries))
        streams.out << QCoreApplication::translate("SuppressionCommands", "Put “%1” on the suppression list\n")
                           .arg(entry.address);
    return CliExit::success;
}

// Prints one line per entry: address, date, reason text.
int list(const QString& path, CliStreams& streams)
{
    CliDocumentSession session(u"suppressed"_s, streams);
    if (!session.openToRead(path))
        return CliExit::usageOrIoError;
    for (const SuppressionEntry& entry : session.document().suppressions().entries()) {
        // A missing or invalid date is printed as "-" so every line keeps its three tab-separated
        // columns.
        const QString date = entry.date.isValid() ? entry.date.toString(Qt::ISODate) : u"-"_s;
        streams.out << entry.address << u'\t' << date << u'\t' << SuppressionEntry::reasonText(entry.reason) << u'\n';
    }
    // A damaged document is still listed; only the exit status (1) tells the caller it was
    // damaged.
    return session.damaged() ? CliExit::damagedInput : CliExit::success;
}

// Takes all addresses off or none: the whole list is checked before liftSuppressions runs.
int remove(const QString& path, const QStringList& addresses, CliStreams& streams)
{
    CliDocumentSession session(u"suppressed"_s, streams);
    if (!session.open(path, false))
        return CliExit::usageOrIoError;
    DataProvider& document = session.document();
    for (const QString& address : addresses) {
        // Looked up as typed, without trimming or lower-casing.
        if (!document.suppressions().contains(address))
            return session.fail(
                QCoreApplication::translate("SuppressionCommands",
                                            "“%1” is not on the suppression list of “%2”; nothing was changed")
                    .arg(address, path));
    }
    document.liftSuppressions(addresses);
    if (!session.save())
        return CliExit::usageOrIoError;
    // Printed only after the save succeeded.
    for (const QString& address : addresses)
        streams.out << QCoreApplication::translate("SuppressionCommands", "Removed “%1” from the suppression list\n")
                           .arg(address);
    return CliExit::success;
}

} // namespace

CliCommand suppressed()
{
    return {u"suppressed"_s,
            QCoreApplication::translate(
                "SuppressionCommands",
                "List the suppressed addresses (unsubscribed, removed, bounced), add or remove some"),
            suppressedLine().helpText() + u'\n' + addLine().helpText(),
            [](const QStringList& arguments, CliStreams& streams) {
                // "add" as first argument selects the add line; its parse sees the arguments after
                // it.
                if (arguments.value(0) == u"add") {
                    CliCommandLine line = addLine();
                    if (!line.parse(arguments.mid(1), streams))
                        return CliExit::usageOrIoError;
                    // The first positional value is DOC, so mid(1) leaves the addresses.
                    return add(line.argumentValue(CliOptions::Document), line.positional().mid(1), streams);
                }
                CliCommandLine line = suppressedLine();
                if (!line.parse(arguments, streams))
                    return CliExit::usageOrIoError;
                const QString path = line.argumentValue(CliOptions::Document);
                const QStringList addresses = line.values(removeOption());
                // No --remove value means listing; any --remove value means removing, and nothing
                // is listed.
                return addresses.isEmpty() ? list(path, streams) : remove(path, addresses, streams);
            }};
}

} // namespace SuppressionCommands
