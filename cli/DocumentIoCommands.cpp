/*
 * Implements three subcommands that read or write a whole document: info prints a summary, dump
 * prints the contents as JSON, and create builds a document from JSON. Each command pairs a
 * CliCommandLine builder with a run function that returns a CliExit code. The builder is used both
 * to parse the arguments and to render the help text. info and dump open the document through
 * CliDocumentSession for reading only, and they return damagedInput when the session reports
 * damage but could still read. create never opens an existing document: it reads bounded JSON,
 * turns it into records, hands them to a fresh DataProvider and saves that to the path.
 */
#include "cli/DocumentIoCommands.h"

#include "cli/CliCommandLine.h"
#include "cli/CliDocumentSession.h"
#include "cli/CliOptions.h"
#include "compose/DocumentJson.h"
#include "model/BoundedFile.h"
#include "model/DataProvider.h"
#include "send/StatusJournal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace DocumentIoCommands {

namespace {

// The JSON form of a document read by create: far more than any real document, far less than
// the memory it would take to hold and parse without end.
constexpr qint64 MaxJsonBytes = qint64(256) * 1024 * 1024;

// Quotes a string for the listing. A null string marks an absent value and shows as the translated
// "(none)", so it stays distinct from an empty string, which shows as two quotes.
QString display(const QString& s)
{
    return s.isNull() ? QCoreApplication::translate("DocumentIoCommands", "(none)") : u"\"%1\""_s.arg(s);
}

// Names a letter type for info. An unrecognised code falls through to its number, so it is still
// listed rather than hidden.
QString letterType(char type)
{
    switch (type) {
    case Letter::TypePlainText:
        return QCoreApplication::translate("DocumentIoCommands", "plain text");
    case Letter::TypeRichText:
        return QCoreApplication::translate("DocumentIoCommands", "rich text");
    case Letter::TypeHtmlProject:
        return QCoreApplication::translate("DocumentIoCommands", "HTML project");
    default:
        return QCoreApplication::translate("DocumentIoCommands", "type %1").arg(int(type));
    }
}

// An unrecognised code is cast through quint8 before printing, so a char above 127 prints in the
// range 0 to 255 rather than as a negative number where char is signed.
QString fieldType(char type)
{
    switch (type) {
    case Field::TypeCustom:
        return QCoreApplication::translate("DocumentIoCommands", "custom");
    case Field::TypeGroup:
        return QCoreApplication::translate("DocumentIoCommands", "built-in group field");
    case Field::TypeRecipient:
        return QCoreApplication::translate("DocumentIoCommands", "built-in recipient field");
    default:
        return QCoreApplication::translate("DocumentIoCommands", "type %1").arg(int(quint8(type)));
    }
}

// Called by both runInfo and info(), so the same description parses the arguments and renders the
// help text.
CliCommandLine infoLine()
{
    CliCommandLine line(
        u"info"_s,
        QCoreApplication::translate("DocumentIoCommands",
                                    "Shows the groups of DOC with their recipient counts (all, enabled, sent, failed), "
                                    "its letters (type, subject, enabled) and its field definitions."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.epilogue(QCoreApplication::translate(
        "DocumentIoCommands", "Exit status: 0 success, 1 the file is damaged (what could be read is shown), 2 error."));
    return line;
}

CliCommandLine dumpLine()
{
    CliCommandLine line(
        u"dump"_s,
        QCoreApplication::translate("DocumentIoCommands",
                                    "Prints the whole document as JSON on standard output (schema in docs/cli.md)."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.epilogue(QCoreApplication::translate(
        "DocumentIoCommands",
        "Exit status: 0 success, 1 the file is damaged (what could be read is printed), 2 error."));
    return line;
}

// Rebuilt on each call: createLine and runCreate each pass their own copy, both carrying the name
// "from-json".
QCommandLineOption fromJsonOption()
{
    return QCommandLineOption(
        u"from-json"_s,
        QCoreApplication::translate(
            "DocumentIoCommands",
            "the JSON to write, in the schema that “dump” prints; - reads it from standard input"),
        u"FILE|-"_s);
}

CliCommandLine createLine()
{
    CliCommandLine line(u"create"_s, QCoreApplication::translate(
                                         "DocumentIoCommands",
                                         "Writes DOC from JSON in the schema that “dump” prints. Unknown keys are "
                                         "ignored; missing built-in field definitions are added. An existing DOC is "
                                         "replaced only once the new one is complete."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.add(fromJsonOption());
    // Written out by hand because the parser registers --from-json as an ordinary option;
    // runCreate is where it is made mandatory.
    line.synopsis(u"DOC --from-json FILE|-"_s);
    line.epilogue(QCoreApplication::translate("DocumentIoCommands", "Exit status: 0 success, 2 error."));
    return line;
}

int runInfo(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = infoLine();
    // A failed parse ends the command with usageOrIoError before the document is touched.
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    CliDocumentSession session(line.command(), streams);
    if (!session.openToRead(line.argumentValue(CliOptions::Document)))
        return CliExit::usageOrIoError;
    // A run that was interrupted left its statuses in a journal beside the document: the counts
    // below include them (in memory only: info changes nothing), and the output says so.
    const QString journalPath = StatusJournal::pathFor(line.argumentValue(CliOptions::Document));
    const bool journalWaiting = QFileInfo::exists(journalPath);
    // Stays default-constructed when no journal exists, so its ok, applied and error are read only
    // under journalWaiting.
    StatusJournal::Replay replay;
    if (journalWaiting)
        replay = StatusJournal::replay(session.document(), journalPath);
    // Bound after the replay, so the recipient statuses counted below include what the replay
    // applied.
    const DocumentContents& contents = session.document().contents();

    QTextStream& out = streams.out;
    out << QCoreApplication::translate("DocumentIoCommands", "Document: %1\n")
               .arg(line.argumentValue(CliOptions::Document));
    // Three cases. With no journal, nothing is printed. With a readable journal, replay.applied is
    // reported and also picks the plural through %n. With an unreadable journal, replay.error is
    // shown with a warning that the counts come from before that run.
    if (journalWaiting && replay.ok)
        out << QCoreApplication::translate("DocumentIoCommands",
                                           "Interrupted run: %n status(es) from its journal “%1” are counted below but "
                                           "not yet saved in the document; the next send or reset saves them\n",
                                           nullptr, replay.applied)
                   .arg(journalPath);
    else if (journalWaiting)
        out << QCoreApplication::translate("DocumentIoCommands",
                                           "Interrupted run: its journal “%1” could not be read (%2); the counts "
                                           "below are from before that run\n")
                   .arg(journalPath, replay.error);
    out << QCoreApplication::translate("DocumentIoCommands", "Groups: %1\n").arg(contents.groups.size());
    for (const GroupPtr& group : std::as_const(contents.groups)) {
        // A recipient can count in enabled and also in one of sent or failed; any other status
        // counts only in the total. For example, 5 recipients of which 3 are enabled, 2 sent and 1
        // failed print "recipients: 5 (enabled 3, sent 2, failed 1)".
        qsizetype enabled = 0, sent = 0, failed = 0;
        for (const RecipientPtr& recipient : group->recipients()) {
            enabled += recipient->enabled() ? 1 : 0;
            sent += recipient->status() == Recipient::StatusSent ? 1 : 0;
            failed += recipient->status() == Recipient::StatusFailed ? 1 : 0;
        }
        // Disabled groups get a suffix. The sender name and address go through display, so absent
        // ones read (none).
        out << u"  %1%2  from %3 %4\n"_s.arg(
            display(group->name()),
            group->enabled() ? QString() : QCoreApplication::translate("DocumentIoCommands", " (disabled)"),
            display(group->fromName()), display(group->fromAddress()));
        out << QCoreApplication::translate("DocumentIoCommands",
                                           "    recipients: %1 (enabled %2, sent %3, failed %4)\n")
                   .arg(group->recipients().size())
                   .arg(enabled)
                   .arg(sent)
                   .arg(failed);
    }
    out << QCoreApplication::translate("DocumentIoCommands", "Letters: %1\n").arg(contents.letters.size());
    for (const LetterPtr& letter : std::as_const(contents.letters)) {
        out << u"  [%1] %2%3\n"_s.arg(
            letterType(letter->type()), display(letter->subject()),
            letter->enabled() ? QString() : QCoreApplication::translate("DocumentIoCommands", " (disabled)"));
    }
    out << QCoreApplication::translate("DocumentIoCommands", "Fields: %1\n").arg(contents.fields.size());
    for (const FieldPtr& field : std::as_const(contents.fields)) {
        // The default part appears only when defa() is non-null, so an empty but non-null default
        // prints as ", default """. The alias is printed raw inside the braces.
        out << u"  %1 {%2}  %3, uid %4%5%6\n"_s.arg(
            display(field->name()), field->alias(), fieldType(field->type()), field->uid(),
            field->defa().isNull()
                ? QString()
                : QCoreApplication::translate("DocumentIoCommands", ", default ") + display(field->defa()),
            field->enabled() ? QString() : QCoreApplication::translate("DocumentIoCommands", " (disabled)"));
    }
    // Suppressed addresses are only counted here, and the line is printed only when there is at
    // least one.
    if (!contents.suppressions.isEmpty())
        out << QCoreApplication::translate("DocumentIoCommands",
                                           "Suppressed addresses: %1 (“letterfall-cli suppressed” lists them)\n")
                   .arg(contents.suppressions.size());
    // A damaged file still produces the whole listing above; only the exit status 1 tells a script
    // that part of it may be missing.
    return session.damaged() ? CliExit::damagedInput : CliExit::success;
}

int runDump(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = dumpLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    CliDocumentSession session(line.command(), streams);
    if (!session.openToRead(line.argumentValue(CliOptions::Document)))
        return CliExit::usageOrIoError;
    // Converts the contents as opened, without the journal replay that info applies, so the dumped
    // statuses are the ones saved in the file.
    const QJsonObject json = DocumentJson::toJson(session.document().contents());
    // The whole JSON text is built in memory and written indented through the UTF-8 decoding into
    // a QString.
    streams.out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return session.damaged() ? CliExit::damagedInput : CliExit::success;
}

int runCreate(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = createLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    // The parser treats --from-json as optional, so its absence is caught here as a usage error.
    if (!line.isSet(fromJsonOption()))
        return line.usageError(streams,
                               QCoreApplication::translate("DocumentIoCommands", "--from-json FILE|- is required"));
    const QString documentPath = line.argumentValue(CliOptions::Document);
    const QString jsonPath = line.value(fromJsonOption());

    // source only labels the input in messages; the comparison with "-" is what selects the
    // standard-input reader below.
    const QString source =
        jsonPath == u"-"_s ? QCoreApplication::translate("DocumentIoCommands", "standard input") : jsonPath;
    // Standard input is a stream by nature; a file must be a regular one. Either way the JSON
    // form of a document is read up to its limit.
    BoundedFile::Result input = jsonPath == u"-"_s ? BoundedFile::readStream(STDIN_FILENO, source, MaxJsonBytes)
                                                   : BoundedFile::read(jsonPath, MaxJsonBytes);
    // A read failure stops the command here with exit 2, before any parsing, and prints the
    // reader's own message.
    if (!input.ok()) {
        streams.err
            << QCoreApplication::translate("DocumentIoCommands", "letterfall-cli create: %1\n").arg(input.error);
        return CliExit::usageOrIoError;
    }
    // Moved out of the result so the bytes are not held twice while they are parsed.
    const QByteArray bytes = std::move(input.bytes);
    QJsonObject json;
    QString reason;
    // Two stages. parse checks that the bytes form a JSON document and gives a reason when they do
    // not. fromJson checks the shape, builds the records and gives an error naming the element.
    // Either failure exits 2 with nothing written.
    if (!DocumentJson::parse(bytes, &json, &reason)) {
        streams.err << QCoreApplication::translate("DocumentIoCommands",
                                                   "letterfall-cli create: %1 is not a document in JSON: %2\n")
                           .arg(source, reason);
        return CliExit::usageOrIoError;
    }
    DocumentContents contents;
    QString error;
    if (!DocumentJson::fromJson(json, contents, &error)) {
        streams.err
            << QCoreApplication::translate("DocumentIoCommands", "letterfall-cli create: %1: %2\n").arg(source, error);
        return CliExit::usageOrIoError;
    }
    // Through the document store, which adds the missing built-in definitions as opening does.
    DataProvider document;
    // These calls move the lists into the store, leaving contents.groups, letters and fields
    // moved-from. contents.suppressions is not moved and is still read below.
    document.setGroups(std::move(contents.groups));
    document.setLetters(std::move(contents.letters));
    document.setCustomFields(std::move(contents.fields));
    // Runs after setCustomFields, so the built-in definitions are added beside the custom ones
    // taken from the JSON.
    document.addPermanentFields();
    document.suppress(contents.suppressions.entries());
    // The only step that writes to documentPath; every earlier failure returns before touching it.
    const DocumentResult result = document.saveData(documentPath);
    if (result.failed()) {
        streams.err
            << QCoreApplication::translate("DocumentIoCommands", "letterfall-cli create: %1\n").arg(result.message);
        return CliExit::usageOrIoError;
    }
    return CliExit::success;
}

} // namespace

// Each CliCommand bundles the name, a one-line summary, the help rendered from the same
// CliCommandLine that the run function parses with, and the run function itself.
CliCommand info()
{
    return {u"info"_s,
            QCoreApplication::translate("DocumentIoCommands", "Show a document's groups, letters and fields"),
            infoLine().helpText(), runInfo};
}

CliCommand dump()
{
    return {u"dump"_s, QCoreApplication::translate("DocumentIoCommands", "Print a document as JSON"),
            dumpLine().helpText(), runDump};
}

CliCommand create()
{
    return {u"create"_s, QCoreApplication::translate("DocumentIoCommands", "Write a document from JSON"),
            createLine().helpText(), runCreate};
}

} // namespace DocumentIoCommands
