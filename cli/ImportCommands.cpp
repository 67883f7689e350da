/*
 * Implements the import and scan subcommands, which merge recipients into a group of a document,
 * and the column-list parser applyColumns that import uses. Each command first turns its arguments
 * into a plain options struct, ImportTextOptions or ScanOptions, each holding the TargetOptions
 * built by targetOf. Usage errors are therefore reported before any document is opened. The run
 * step opens the document, builds an ImportRequest and points it through aim at an existing group
 * or a group to create. It then hands the request to runImport, which runs ImportRun, prints
 * warnings and the result, and saves only when the document changed. import also parses the
 * delimited text itself, can route rows by a group column, and can stop at a preview.
 */
#include "cli/ImportCommands.h"

#include "cli/CliCommandLine.h"
#include "cli/CliDocumentSession.h"
#include "cli/CliOptions.h"
#include "cli/CliWording.h"
#include "import/DelimitedTextParser.h"
#include "import/GroupColumnRouting.h"
#include "import/ImportRun.h"
#include "import/SourceLoader.h"
#include "import/TextEncodings.h"
#include "model/StringUtilities.h"

#include <QCoreApplication>
#include <optional>

using namespace Qt::StringLiterals;

namespace ImportCommands {

namespace {

// What import and scan share: the document, the group and what happens to it.
struct TargetOptions
{
    QString document;
    QString groupName;
    // Stays Import when --op is not given.
    ImportOperation operation = ImportOperation::Import;
    // Set by either the long option or its alias.
    bool createGroups = false;
    QString fromAddress; // trimmed
    QString fromName;    // trimmed; null when none was given
    // Set by --import-suppressed and passed on as request.importSuppressed.
    bool importSuppressed = false;
};

struct ImportTextOptions
{
    TargetOptions target;
    QString file;
    // The raw --columns text, applied by applyColumns once the mapping has been built.
    QString columns;
    bool preview = false;
    // detectEncoding stays true unless --encoding names an encoding.
    DelimitedTextOptions text;
};

struct ScanOptions
{
    TargetOptions target;
    // The positional arguments after DOC.
    QStringList locations;
};

QCommandLineOption groupOption()
{
    return CliOptions::group(QCoreApplication::translate("ImportCommands", "the group the recipients go to"));
}

QCommandLineOption createGroupsOption()
{
    return CliOptions::createGroups(
        u"create-missing-groups"_s,
        QCoreApplication::translate("ImportCommands",
                                    "create the group NAME and the groups a group column names when the document "
                                    "lacks them (with --op import or subscribe), with this sender"));
}

// The same list serves both the import and scan lines, so targetOf reads the same options from
// either.
QList<QCommandLineOption> targetOptions()
{
    return {groupOption(),
            CliOptions::operation(),
            createGroupsOption(),
            CliOptions::createGroupsAlias(),
            CliOptions::fromAddress(),
            CliOptions::fromName(),
            CliOptions::importSuppressed()};
}

// The match is exact and case-sensitive: "Import" gives nullopt.
std::optional<ImportOperation> parseOperation(const QString& text)
{
    static const QList<std::pair<QString, ImportOperation>> names = {
        {u"import"_s, ImportOperation::Import},
        {u"subscribe"_s, ImportOperation::Subscribe},
        {u"unsubscribe"_s, ImportOperation::Unsubscribe},
        {u"remove"_s, ImportOperation::Remove},
    };
    for (const auto& [name, value] : names) {
        if (name == text)
            return value;
    }
    return std::nullopt;
}

// The target options of a parsed line, or nullopt after printing why they do not fit.
std::optional<TargetOptions> targetOf(const CliCommandLine& line, CliStreams& streams)
{
    TargetOptions target;
    target.document = line.argumentValue(CliOptions::Document);
    target.groupName = line.value(groupOption());
    // An empty value counts as missing, the same as an absent option.
    if (target.groupName.isEmpty()) {
        line.usageError(streams, QCoreApplication::translate("ImportCommands", "DOC and --group NAME are required"));
        return std::nullopt;
    }
    // Without --op, the default Import is kept.
    if (line.isSet(CliOptions::operation())) {
        const std::optional<ImportOperation> operation = parseOperation(line.value(CliOptions::operation()));
        if (!operation) {
            line.fail(streams, QCoreApplication::translate("ImportCommands",
                                                           "--op must be import, subscribe, unsubscribe or remove"));
            return std::nullopt;
        }
        target.operation = *operation;
    }
    target.createGroups = line.isSet(createGroupsOption()) || line.isSet(CliOptions::createGroupsAlias());
    target.importSuppressed = line.isSet(CliOptions::importSuppressed());
    target.fromAddress = line.value(CliOptions::fromAddress()).trimmed();
    const QString fromName = line.value(CliOptions::fromName()).trimmed();
    // A blank or whitespace-only name becomes null, the field's marker for none.
    target.fromName = fromName.isEmpty() ? QString() : fromName;
    // Checked only when groups may be created, since this address becomes the sender of new
    // groups. For example, --create-missing-groups without --from-address leaves an empty string
    // and fails here.
    if (target.createGroups && !StringUtilities::isValidAsEmail(target.fromAddress)) {
        line.fail(streams, QCoreApplication::translate("ImportCommands",
                                                       "--create-missing-groups needs a valid --from-address"));
        return std::nullopt;
    }
    return target;
}

bool addsRecipients(ImportOperation operation)
{
    return operation == ImportOperation::Import || operation == ImportOperation::Subscribe;
}

// Points the request at the target group, or at the group to create; false after printing why
// neither is possible.
bool aim(ImportRequest& request, const TargetOptions& target, CliDocumentSession& session)
{
    request.operation = target.operation;
    request.importSuppressed = target.importSuppressed;
    // The lookup is by name; a null result means the document has no such group.
    request.group = session.group(target.groupName);
    if (!request.group) {
        // Only import and subscribe may create a group. With unsubscribe or remove, an absent
        // group is an error even when --create-missing-groups is given.
        if (!target.createGroups || !addsRecipients(target.operation)) {
            session.fail(QCoreApplication::translate("ImportCommands", "the document has no group named “%1”")
                             .arg(target.groupName));
            return false;
        }
        // request.group stays null, and createGroupName tells the run which group to create.
        request.createGroupName = target.groupName;
    }
    // The sender for any group created, whether it is created by name here or later through the
    // group column.
    request.routing.newGroupAddress = target.fromAddress;
    request.routing.newGroupName = target.fromName;
    return true;
}

// Sends each row to the group its group column names. A group the document lacks is created
// only when --create-missing-groups says so (as for --group): a typing error in the column would
// otherwise make groups nobody asked for.
bool routeByGroupColumn(ImportRequest& request, const ImportRowList& rows, const TargetOptions& target,
                        CliDocumentSession& session)
{
    // Built from the rows and the mapping, with target.groupName taking rows whose group column is
    // empty. The sender that aim set is copied across because route returns a fresh routing.
    ImportRouting routing = GroupColumnRouting::route(rows, request.mapping, target.groupName);
    routing.newGroupAddress = request.routing.newGroupAddress;
    routing.newGroupName = request.routing.newGroupName;
    // Checked only when creation is off and the operation adds recipients; for unsubscribe and
    // remove, unknown group names are not refused here.
    if (!target.createGroups && addsRecipients(target.operation)) {
        QStringList existing;
        for (const GroupPtr& group : session.document().groups())
            existing.append(group->name());
        // For example, rows naming "VIP" and "Staff" in a document that has only "Staff" give the
        // list ["VIP"], and the command fails.
        const QStringList missing = GroupColumnRouting::missingGroups(routing, existing);
        if (!missing.isEmpty()) {
            session.fail(QCoreApplication::translate(
                             "ImportCommands",
                             "the group column names groups the document does not have: “%1” (--create-missing-groups "
                             "creates them)")
                             .arg(missing.join(u"”, “"_s)));
            return false;
        }
    }
    // Replaces the routing that aim set, so this step has to run after aim.
    request.routing = std::move(routing);
    return true;
}

// Runs the import, prints its result and saves the document when something changed.
int runImport(CliDocumentSession& session, ImportRequest request)
{
    ImportRun run(session.document());
    session.showProgress(run.progress());
    // run returns only when the import is done, so no event loop is needed here.
    const ImportResult result = run.run(std::move(request));
    session.endProgress();
    for (const QString& warning : result.warnings)
        session.streams().err << QCoreApplication::translate("ImportCommands", "warning: skipped %1\n").arg(warning);
    // The error fails the command only when no address was imported. With some addresses imported,
    // it becomes a warning and the partial result is still saved.
    if (!result.error.isEmpty() && result.numberOfImportedEmails == 0)
        return session.fail(result.error);
    if (!result.error.isEmpty())
        session.streams().err << QCoreApplication::translate("ImportCommands", "warning: %1\n").arg(result.error);
    // result.directory picks the wording for the source: "the files" when it is set, otherwise
    // "the file".
    session.streams().out << CliWording::importResult(
                                 result, result.directory ? QCoreApplication::translate("ImportCommands", "the files")
                                                          : QCoreApplication::translate("ImportCommands", "the file"))
                          << u'\n';
    // Saves only when something changed, so a run that added nothing leaves the file untouched and
    // still exits 0. A failed save gives exit 2.
    if (session.document().fileIsModified() && !session.save())
        return CliExit::usageOrIoError;
    return CliExit::success;
}

// --- import ---

QCommandLineOption fileOption()
{
    return QCommandLineOption(
        u"file"_s,
        QCoreApplication::translate("ImportCommands", "the delimited text: a local file or an http:// or https:// URL"),
        u"PATH|URL"_s);
}

QCommandLineOption delimiterOption(const QString& name, const QString& what)
{
    return QCommandLineOption(name,
                              QCoreApplication::translate("ImportCommands", "fields are separated by %1").arg(what));
}

// The order matters: parseImportText reads these flags by index 0 to 3 as tab, semicolon, comma
// and space.
QList<QCommandLineOption> delimiterOptions()
{
    return {delimiterOption(u"tab"_s, QCoreApplication::translate("ImportCommands",
                                                                  "tabs (the default when no delimiter is given)")),
            delimiterOption(u"semicolon"_s, QCoreApplication::translate("ImportCommands", "semicolons")),
            delimiterOption(u"comma"_s, QCoreApplication::translate("ImportCommands", "commas")),
            delimiterOption(u"space"_s, QCoreApplication::translate("ImportCommands", "spaces"))};
}

QCommandLineOption consecutiveOption()
{
    return QCommandLineOption(u"consecutive"_s,
                              QCoreApplication::translate("ImportCommands", "a run of delimiters ends one field only"));
}

QCommandLineOption qualifierOption()
{
    return QCommandLineOption(
        u"qualifier"_s,
        QCoreApplication::translate(
            "ImportCommands", "the text qualifier around fields (default: none); csv reads standard CSV (RFC 4180): "
                              "quotes optional per field, doubled quotes, delimiters and line breaks inside quotes"),
        u"none|quote|apostrophe|csv"_s);
}

QCommandLineOption encodingOption()
{
    return QCommandLineOption(
        u"encoding"_s,
        QCoreApplication::translate(
            "ImportCommands", "the text's encoding: a standard name or alias (UTF-8, ISO-8859-1, latin1, windows-1252; "
                              "any case) or a display name, as “letterfall-cli encodings” lists them (default: "
                              "detected, UTF-16 by its byte-order mark, else UTF-8)"),
        u"NAME"_s);
}

QCommandLineOption columnsOption()
{
    // Passes import's own description to the public columnsOption.
    return ImportCommands::columnsOption(QCoreApplication::translate(
        "ImportCommands",
        "which source column feeds \"Email address\", \"Recipient name\" and the custom fields: “5,3,7” or "
        "“email=5,name=3,City=7” (1 is the first column, “-” takes nothing); default: in order. “group=4” sends each "
        "row to the group its 4th column names (rows with it empty go to --group)"));
}

QCommandLineOption previewOption()
{
    return CliOptions::preview(QCoreApplication::translate(
        "ImportCommands", "print the parsed rows under their column titles and change nothing"));
}

CliCommandLine importLine()
{
    CliCommandLine line(u"import"_s,
                        QCoreApplication::translate(
                            "ImportCommands",
                            "Reads a delimited text file (local, or over http:// or https://) and merges its rows into "
                            "the group NAME of DOC. See docs/cli-import.md."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.add(fileOption());
    line.add(delimiterOptions());
    line.add({consecutiveOption(), qualifierOption(), encodingOption(), columnsOption()});
    line.add(targetOptions());
    line.add(previewOption());
    line.synopsis(
        u"DOC --group NAME --file PATH|URL [--tab] [--semicolon] [--comma] [--space] [--consecutive] "
        "[--qualifier none|quote|apostrophe|csv] [--encoding NAME] [--columns LIST] "
        "[--op import|subscribe|unsubscribe|remove] [--create-missing-groups --from-address A [--from-name N]] "
        "[--import-suppressed] [--preview]"_s);
    line.epilogue(QCoreApplication::translate(
        "ImportCommands", "Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error."));
    return line;
}

std::optional<ImportTextOptions> parseImportText(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = importLine();
    if (!line.parse(arguments, streams))
        return std::nullopt;
    ImportTextOptions options;
    // The target checks come first, so a missing group is reported before a missing --file.
    const std::optional<TargetOptions> target = targetOf(line, streams);
    if (!target)
        return std::nullopt;
    options.target = *target;
    options.file = line.value(fileOption());
    if (options.file.isEmpty()) {
        line.usageError(streams, QCoreApplication::translate("ImportCommands", "--file PATH|URL is required"));
        return std::nullopt;
    }
    options.columns = line.value(columnsOption());
    options.preview = line.isSet(previewOption());

    DelimitedTextOptions& text = options.text;
    // Detection is the default; only a named --encoding turns it off.
    text.detectEncoding = true;
    const QList<QCommandLineOption> delimiters = delimiterOptions();
    // The delimiter fields are set only when at least one flag is given; with none, text keeps its
    // own defaults, which the help text describes as tab. Several delimiters can be combined:
    // --comma --semicolon sets both.
    if (std::any_of(delimiters.cbegin(), delimiters.cend(), [&](const auto& o) { return line.isSet(o); })) {
        text.tab = line.isSet(delimiters.at(0));
        text.semicolon = line.isSet(delimiters.at(1));
        text.comma = line.isSet(delimiters.at(2));
        text.space = line.isSet(delimiters.at(3));
    }
    text.consecutive = line.isSet(consecutiveOption());
    if (line.isSet(qualifierOption())) {
        // choice checks the value against the four words and returns nullopt on a mismatch.
        const std::optional<QString> qualifier =
            line.choice(qualifierOption(), {u"none"_s, u"quote"_s, u"apostrophe"_s, u"csv"_s}, streams);
        if (!qualifier)
            return std::nullopt;
        // Any accepted word other than the three named here maps to None, which covers "none".
        text.qualifier = *qualifier == u"quote"_s        ? DelimitedTextOptions::Qualifier::Quote
                         : *qualifier == u"apostrophe"_s ? DelimitedTextOptions::Qualifier::Apostrophe
                         : *qualifier == u"csv"_s        ? DelimitedTextOptions::Qualifier::Csv
                                                         : DelimitedTextOptions::Qualifier::None;
    }
    if (line.isSet(encodingOption())) {
        const QString name = line.value(encodingOption());
        // resolve accepts a standard name, an alias or a display name; what it returns is the name
        // stored.
        const std::optional<QString> encoding = TextEncodings::resolve(name);
        if (!encoding) {
            line.fail(streams, QCoreApplication::translate(
                                   "ImportCommands", "unknown encoding “%1”; “letterfall-cli encodings” lists them")
                                   .arg(name));
            return std::nullopt;
        }
        text.encoding = *encoding;
        text.detectEncoding = false;
    }
    return options;
}

// Prints the rows under the preview's column titles.
void printPreview(const ColumnMapping& mapping, const ImportRowList& rows, CliStreams& streams)
{
    QStringList titles;
    for (const ColumnMapping::Column& column : mapping.columns())
        titles.append(column.title);
    // A group column exists only when groupIdentifier is 0 or more; its title and cells are then
    // appended after the mapped positions.
    const bool grouped = mapping.groupIdentifier() >= 0;
    if (grouped)
        titles.append(ColumnMapping::groupTitle());
    streams.out << titles.join(u'\t') << u'\n';
    for (const ImportRow& row : rows) {
        QStringList cells;
        // Each cell is this row's value for the source column that the mapping position takes.
        for (int p = 0; p < mapping.columnCount(); ++p)
            cells.append(mapping.fieldAtColumn(p, row));
        if (grouped)
            cells.append(mapping.groupAt(row));
        streams.out << cells.join(u'\t') << u'\n';
    }
}

int runImportText(const ImportTextOptions& options, CliStreams& streams)
{
    CliDocumentSession session(u"import"_s, streams);
    // The second argument is true when groups may be created or when only a preview is wanted.
    if (!session.open(options.target.document, options.target.createGroups || options.preview))
        return CliExit::usageOrIoError;
    // Takes a local path or a URL; a load failure ends the command through the session.
    SourceData source = SourceLoader::load(options.file);
    if (!source.ok())
        return session.fail(source.error);
    // A copy, because options is const and parsing can update it; text.encoding then names the
    // encoding tried in the message below.
    DelimitedTextOptions text = options.text; // detection settles the encoding
    // The rows hold what is needed: the merge's peak need not hold the file too.
    ParsedText parsed = DelimitedTextParser::parseBytes(std::move(source.bytes), text);
    if (!parsed.decoded)
        return session.fail(
            QCoreApplication::translate("ImportCommands", "“%1” is not valid %2 text; choose another with --encoding")
                .arg(options.file, text.encoding));
    // What the fields cannot hold is left out: said before anything is imported.
    if (const QString dropped = parsed.droppedText(); !dropped.isEmpty())
        streams.err << QCoreApplication::translate("ImportCommands", "warning: %1\n").arg(dropped);

    ImportRequest request;
    request.source = ImportRequest::Source::Rows;
    request.sourceName = options.file;
    // Sized by the widest row and the document's custom fields. The columns follow in order until
    // applyColumns replaces them.
    request.mapping.build(parsed.widestRow, session.document().customFields());
    QString error;
    if (!options.columns.isEmpty() && !applyColumns(options.columns, request.mapping, &error))
        return session.fail(error);
    // The preview returns before aim, so it works even for a group the document lacks, and it
    // never saves.
    if (options.preview) {
        printPreview(request.mapping, parsed.rows, streams);
        return CliExit::success;
    }
    if (!aim(request, options.target, session))
        return CliExit::usageOrIoError;
    // Routing is needed only when --columns set a group column.
    if (request.mapping.groupIdentifier() >= 0 && !routeByGroupColumn(request, parsed.rows, options.target, session))
        return CliExit::usageOrIoError;
    // The rows are moved in last, after routing has read them.
    request.rows = std::move(parsed.rows);
    return runImport(session, std::move(request));
}

// --- scan ---

CliCommandLine scanLine()
{
    CliCommandLine line(
        u"scan"_s, QCoreApplication::translate(
                       "ImportCommands",
                       "Scans files of any format (8-bit text, UTF-16, HTML, binaries), every file below the folders "
                       "given, and files over http:// or https:// for e-mail addresses, and applies the operation "
                       "to the group NAME of DOC. Files that cannot be opened are skipped with a warning."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.argument(u"PATH|URL"_s, QCoreApplication::translate("ImportCommands", "the files, folders and URLs to scan"),
                  CliCommandLine::Arity::OneOrMore);
    line.add(targetOptions());
    line.synopsis(u"DOC --group NAME PATH|URL... [--op import|subscribe|unsubscribe|remove] "
                  "[--create-missing-groups --from-address A [--from-name N]] [--import-suppressed]"_s);
    line.epilogue(QCoreApplication::translate(
        "ImportCommands", "Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error."));
    return line;
}

std::optional<ScanOptions> parseScan(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = scanLine();
    if (!line.parse(arguments, streams))
        return std::nullopt;
    const std::optional<TargetOptions> target = targetOf(line, streams);
    if (!target)
        return std::nullopt;
    // mid(1) drops DOC, the first positional argument; the line declares one or more locations
    // after it.
    return ScanOptions{*target, line.positional().mid(1)};
}

int runScan(const ScanOptions& options, CliStreams& streams)
{
    CliDocumentSession session(u"scan"_s, streams);
    if (!session.open(options.target.document, options.target.createGroups))
        return CliExit::usageOrIoError;
    ImportRequest request;
    request.source = ImportRequest::Source::AnyFiles;
    request.locations = options.locations;
    // A single location names the source in messages; with several, the name stays null.
    request.sourceName = options.locations.size() == 1 ? options.locations.first() : QString();
    if (!aim(request, options.target, session))
        return CliExit::usageOrIoError;
    return runImport(session, std::move(request));
}

} // namespace

QCommandLineOption columnsOption(const QString& description)
{
    return QCommandLineOption(u"columns"_s, description, u"LIST"_s);
}

bool applyColumns(const QString& list, ColumnMapping& mapping, QString* error)
{
    // The group column is no position of the preview: it stands beside them.
    constexpr int GroupPosition = -2;
    // Clears every position and the group column first, so only targets named in the list take a
    // column.
    const QStringList items = list.split(u',');
    for (int p = 0; p < mapping.columnCount(); ++p)
        mapping.setIdentifier(p, -1);
    mapping.setGroupIdentifier(-1);
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString item = items.at(index).trimmed();
        int position = int(index);
        QString number = item;
        // lastIndexOf lets a target name contain "=": in "a=b=3" the target is "a=b" and the
        // column is 3.
        const qsizetype equals = item.lastIndexOf(u'=');
        if (equals >= 0) {
            const QString target = item.left(equals).trimmed();
            number = item.mid(equals + 1).trimmed();
            position = -1;
            // email and name match case-insensitively, by keyword or by title; the group column
            // matches its title only.
            if (target.compare(u"email"_s, Qt::CaseInsensitive) == 0 ||
                target.compare(ColumnMapping::emailTitle(), Qt::CaseInsensitive) == 0)
                position = 0;
            else if (target.compare(u"name"_s, Qt::CaseInsensitive) == 0 ||
                     target.compare(ColumnMapping::nameTitle(), Qt::CaseInsensitive) == 0)
                position = 1;
            else if (target.compare(ColumnMapping::groupTitle(), Qt::CaseInsensitive) == 0)
                position = GroupPosition;
            // Custom fields, from position 2 on, match their title exactly and case-sensitively;
            // the ignore title is never a target.
            for (int p = 2; p < mapping.columnCount() && position == -1; ++p) {
                if (mapping.columns().at(p).title == target && target != ColumnMapping::ignoreTitle())
                    position = p;
            }
            if (position == -1) {
                *error =
                    QCoreApplication::translate(
                        "ImportCommands", "--columns: no target “%1” (use email, name, group or a custom field's name)")
                        .arg(target);
                return false;
            }
        } else if (position >= mapping.columnCount()) {
            *error = QCoreApplication::translate("ImportCommands", "--columns: more columns than targets (%1)")
                         .arg(mapping.columnCount());
            return false;
        }
        // Empty or "-" leaves the target cleared, so "5,,7" gives the name no column.
        if (number == u"-"_s || number.isEmpty())
            continue; // this target takes nothing
        bool ok = false;
        // Columns are 1-based on the command line and 0-based in the mapping: "email=5" stores 4.
        // A later item for the same target overwrites an earlier one.
        const int column = number.toInt(&ok);
        if (!ok || column < 1) {
            *error = QCoreApplication::translate("ImportCommands",
                                                 "--columns: “%1” is not a column number (1 is the first column)")
                         .arg(number);
            return false;
        }
        if (position == GroupPosition)
            mapping.setGroupIdentifier(column - 1);
        else
            mapping.setIdentifier(position, column - 1);
    }
    return true;
}

CliCommand importText()
{
    return {u"import"_s,
            QCoreApplication::translate("ImportCommands", "Import recipients from delimited text (CSV, TAB, ...)"),
            importLine().helpText(), [](const QStringList& arguments, CliStreams& streams) {
                // Parsing and running are separate steps, so the options struct is complete before
                // any document is opened.
                const std::optional<ImportTextOptions> options = parseImportText(arguments, streams);
                return options ? runImportText(*options, streams) : CliExit::usageOrIoError;
            }};
}

CliCommand scan()
{
    return {u"scan"_s,
            QCoreApplication::translate("ImportCommands", "Import the e-mail addresses found in any files or folders"),
            scanLine().helpText(), [](const QStringList& arguments, CliStreams& streams) {
                // As for import, every usage error ends with usageOrIoError before the document is
                // opened.
                const std::optional<ScanOptions> options = parseScan(arguments, streams);
                return options ? runScan(*options, streams) : CliExit::usageOrIoError;
            }};
}

} // namespace ImportCommands
