/*
 * Defines the info, dump and create commands, each a CliCommand holding a name, a summary, a help
 * text and its runner. info and dump share readDocument, which checks for a single positional
 * argument, reads the file, and turns a partial read into a warning plus exit status damagedInput.
 * create reads JSON from a file or from standard input, converts it through DocumentJson, adds
 * missing built-in fields and writes the document with DocumentFile. The help texts are the same
 * strings that CliReference parses, so their "Usage:" lines feed the man page and the bash
 * completion.
 */
#include "cli/DocumentCommands.h"

#include "compose/DocumentJson.h"
#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace DocumentCommands {

namespace {

QString display(const QString& s)
{
    // A null string shows as "(none)" and an empty one as "", so the two stay apart.
    return s.isNull() ? u"(none)"_s : u"\"%1\""_s.arg(s);
}

QString letterType(char type)
{
    switch (type) {
    case Letter::TypePlainText:
        return u"plain text"_s;
    case Letter::TypeRichText:
        return u"rich text"_s;
    case Letter::TypeHtmlProject:
        return u"HTML project"_s;
    default:
        // An unknown type prints its number, so the listing still completes.
        return u"type %1"_s.arg(int(type));
    }
}

QString fieldType(char type)
{
    switch (type) {
    case Field::TypeCustom:
        return u"custom"_s;
    case Field::TypeGroup:
        return u"built-in group field"_s;
    case Field::TypeRecipient:
        return u"built-in recipient field"_s;
    default:
        // The quint8 cast shows a byte above 127 as 128 to 255 instead of a negative number.
        return u"type %1"_s.arg(int(quint8(type)));
    }
}

// Reads the document named by the single positional argument. Returns the exit status to end
// with on failure, or -1 to go on (with *damaged set when the file was read only in part).
int readDocument(const QStringList& arguments, const QString& command, CliStreams& streams, DocumentContents& contents,
                 bool* damaged)
{
    // Exactly one argument, and it must not start with "-", so an option given here prints the
    // usage instead.
    if (arguments.size() != 1 || arguments.first().startsWith(u'-')) {
        streams.err << u"Usage: letterfall-cli %1 DOC\n"_s.arg(command);
        return CliExit::usageOrIoError;
    }
    const DocumentResult result = DocumentFile::read(arguments.first(), contents);
    if (result.failed()) {
        streams.err << u"letterfall-cli %1: %2\n"_s.arg(command, result.message);
        return CliExit::usageOrIoError;
    }
    *damaged = result.damaged();
    if (result.damaged())
        streams.err << u"warning: %1\n"_s.arg(result.message);
    // Exit statuses are 0 or more, so -1 is free to mean "go on"; callers test status >= 0.
    return -1;
}

int runInfo(const QStringList& arguments, CliStreams& streams)
{
    DocumentContents contents;
    bool damaged = false;
    if (const int status = readDocument(arguments, u"info"_s, streams, contents, &damaged); status >= 0)
        return status;

    QTextStream& out = streams.out;
    out << u"Document: %1\n"_s.arg(arguments.first());
    out << u"Groups: %1\n"_s.arg(contents.groups.size());
    for (const GroupPtr& group : std::as_const(contents.groups)) {
        // Counted per group: enabled, sent and failed are separate tallies, so one recipient can
        // count in both enabled and sent.
        qsizetype enabled = 0, sent = 0, failed = 0;
        for (const RecipientPtr& recipient : group->recipients()) {
            enabled += recipient->enabled() ? 1 : 0;
            sent += recipient->status() == Recipient::StatusSent ? 1 : 0;
            failed += recipient->status() == Recipient::StatusFailed ? 1 : 0;
        }
        out << u"  %1%2  from %3 %4\n"_s.arg(display(group->name()), group->enabled() ? QString() : u" (disabled)"_s,
                                             display(group->fromName()), display(group->fromAddress()));
        out << u"    recipients: %1 (enabled %2, sent %3, failed %4)\n"_s.arg(group->recipients().size())
                   .arg(enabled)
                   .arg(sent)
                   .arg(failed);
    }
    out << u"Letters: %1\n"_s.arg(contents.letters.size());
    for (const LetterPtr& letter : std::as_const(contents.letters)) {
        out << u"  [%1] %2%3\n"_s.arg(letterType(letter->type()), display(letter->subject()),
                                      letter->enabled() ? QString() : u" (disabled)"_s);
    }
    out << u"Fields: %1\n"_s.arg(contents.fields.size());
    for (const FieldPtr& field : std::as_const(contents.fields)) {
        out << u"  %1 {%2}  %3, uid %4%5%6\n"_s.arg(
            display(field->name()), field->alias(), fieldType(field->type()), field->uid(),
            field->defa().isNull() ? QString() : u", default "_s + display(field->defa()),
            field->enabled() ? QString() : u" (disabled)"_s);
    }
    // What could be read has been printed, but a damaged file still ends with damagedInput.
    return damaged ? CliExit::damagedInput : CliExit::success;
}

int runDump(const QStringList& arguments, CliStreams& streams)
{
    DocumentContents contents;
    bool damaged = false;
    if (const int status = readDocument(arguments, u"dump"_s, streams, contents, &damaged); status >= 0)
        return status;
    // The whole document as indented JSON, in the schema that create reads back.
    streams.out << QString::fromUtf8(QJsonDocument(DocumentJson::toJson(contents)).toJson(QJsonDocument::Indented));
    return damaged ? CliExit::damagedInput : CliExit::success;
}

int runCreate(const QStringList& arguments, CliStreams& streams)
{
    const QString usage = u"Usage: letterfall-cli create DOC --from-json FILE|-\n"_s;
    QString documentPath;
    QString jsonPath;
    // Accepts "--from-json FILE", "--from-json=FILE" and one document path. A second path, an
    // unknown option or a trailing --from-json with no value prints the usage.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--from-json"_s && i + 1 < arguments.size()) {
            jsonPath = arguments.at(++i);
        } else if (argument.startsWith(u"--from-json="_s)) {
            // 12 is the length of "--from-json=".
            jsonPath = argument.mid(12);
        } else if (!argument.startsWith(u'-') && documentPath.isEmpty()) {
            documentPath = argument;
        } else {
            streams.err << usage;
            return CliExit::usageOrIoError;
        }
    }
    if (documentPath.isEmpty() || jsonPath.isEmpty()) {
        streams.err << usage;
        return CliExit::usageOrIoError;
    }

    QFile input;
    // "-" reads standard input; otherwise the comma expression sets the file name before opening
    // it.
    const bool opened = jsonPath == u"-"_s ? input.open(stdin, QIODevice::ReadOnly)
                                           : (input.setFileName(jsonPath), input.open(QIODevice::ReadOnly));
    if (!opened) {
        streams.err << u"letterfall-cli create: cannot read “%1”: %2\n"_s.arg(jsonPath, input.errorString());
        return CliExit::usageOrIoError;
    }
    const QByteArray bytes = input.readAll();
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    const QString source = jsonPath == u"-"_s ? u"standard input"_s : jsonPath;
    // A parse error reports its text and byte offset; valid JSON whose top level is not an object
    // is refused as well.
    if (parseError.error != QJsonParseError::NoError || !json.isObject()) {
        const QString reason = parseError.error != QJsonParseError::NoError
                                   ? u"%1 at offset %2"_s.arg(parseError.errorString()).arg(parseError.offset)
                                   : u"the top level must be an object"_s;
        streams.err << u"letterfall-cli create: %1 is not a document in JSON: %2\n"_s.arg(source, reason);
        return CliExit::usageOrIoError;
    }
    DocumentContents contents;
    QString error;
    if (!DocumentJson::fromJson(json.object(), contents, &error)) {
        streams.err << u"letterfall-cli create: %1: %2\n"_s.arg(source, error);
        return CliExit::usageOrIoError;
    }
    // Built-in fields missing from the JSON are added before writing, so the written document has
    // them.
    BuiltInFields::addMissing(contents.fields);
    const DocumentResult result = DocumentFile::write(documentPath, contents);
    if (result.failed()) {
        streams.err << u"letterfall-cli create: %1\n"_s.arg(result.message);
        return CliExit::usageOrIoError;
    }
    return CliExit::success;
}

} // namespace

CliCommand info()
{
    // The help texts keep the layout helpToRoff reads: the usage line, a blank line, then
    // description lines joined into one paragraph.
    return {u"info"_s, u"Show a document's groups, letters and fields"_s,
            u"Usage: letterfall-cli info DOC\n\n"
            "Shows the groups of DOC with their recipient counts (all, enabled, sent, failed),\n"
            "its letters (type, subject, enabled) and its field definitions.\n"
            "Exit status: 0 success, 1 the file is damaged (what could be read is shown), 2 error.\n"_s,
            runInfo};
}

CliCommand dump()
{
    return {u"dump"_s, u"Print a document as JSON"_s,
            u"Usage: letterfall-cli dump DOC\n\n"
            "Prints the whole document as JSON on standard output (schema in docs/cli.md).\n"
            "Exit status: 0 success, 1 the file is damaged (what could be read is printed), 2 error.\n"_s,
            runDump};
}

CliCommand create()
{
    return {u"create"_s, u"Write a document from JSON"_s,
            u"Usage: letterfall-cli create DOC --from-json FILE|-\n\n"
            "Writes DOC from JSON in the schema that “dump” prints (read from FILE, or from\n"
            "standard input with -). Unknown keys are ignored; missing built-in field\n"
            "definitions are added. An existing DOC is replaced only once the new one is complete.\n"
            "Exit status: 0 success, 2 error.\n"_s,
            runCreate};
}

} // namespace DocumentCommands
