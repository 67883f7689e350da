#include "cli/ImportCommands.h"

#include "cli/CliDocumentSession.h"
#include "import/DelimitedTextParser.h"
#include "import/ImportRun.h"
#include "import/SourceLoader.h"
#include "import/TextEncodings.h"
#include "model/StringUtilities.h"

#include <QEventLoop>

using namespace Qt::StringLiterals;

namespace ImportCommands {

namespace {

bool parseOperation(const QString& text, ImportOperation* operation)
{
    static const QList<std::pair<QString, ImportOperation>> names = {
        {u"import"_s, ImportOperation::Import},
        {u"subscribe"_s, ImportOperation::Subscribe},
        {u"unsubscribe"_s, ImportOperation::Unsubscribe},
        {u"remove"_s, ImportOperation::Remove},
    };
    for (const auto& [name, value] : names) {
        if (name == text) {
            *operation = value;
            return true;
        }
    }
    return false;
}

// The options shared by import and scan.
struct CommonOptions
{
    QString document;
    QString groupName;
    ImportOperation operation = ImportOperation::Import;
    bool createGroups = false;
    QString fromAddress;
    QString fromName;
};

// Takes an option of the common set at arguments[i] (advancing i past its value). Returns 1 when
// taken, 0 when not one of them, -1 on a missing or bad value (with *error).
int takeCommonOption(const QStringList& arguments, qsizetype& i, CommonOptions& options, QString* error)
{
    const QString& argument = arguments.at(i);
    const auto value = [&](QString* out) {
        if (i + 1 >= arguments.size()) {
            *error = u"%1 needs a value"_s.arg(argument);
            return -1;
        }
        *out = arguments.at(++i);
        return 1;
    };
    if (argument == u"--group"_s)
        return value(&options.groupName);
    if (argument == u"--from-address"_s)
        return value(&options.fromAddress);
    if (argument == u"--from-name"_s)
        return value(&options.fromName);
    if (argument == u"--create-groups"_s) {
        options.createGroups = true;
        return 1;
    }
    if (argument == u"--op"_s) {
        QString name;
        if (value(&name) < 0)
            return -1;
        if (!parseOperation(name, &options.operation)) {
            *error = u"--op must be import, subscribe, unsubscribe or remove"_s;
            return -1;
        }
        return 1;
    }
    return 0;
}

bool checkCommon(const CommonOptions& options, QString* error)
{
    if (options.document.isEmpty() || options.groupName.isEmpty()) {
        *error = u"DOC and --group NAME are required"_s;
        return false;
    }
    if (options.createGroups && !StringUtilities::isValidAsEmail(options.fromAddress.trimmed())) {
        *error = u"--create-groups needs a valid --from-address"_s;
        return false;
    }
    return true;
}

bool addsRecipients(ImportOperation operation)
{
    return operation == ImportOperation::Import || operation == ImportOperation::Subscribe;
}

// Runs the import on its worker while the event loop delivers progress and group insertions,
// prints the result and saves the document when something changed.
int runImport(CliDocumentSession& session, ImportRequest request)
{
    ImportRun run(session.document());
    session.showProgress(run.progress());
    QEventLoop loop;
    QObject::connect(&run, &ImportRun::finished, &loop, &QEventLoop::quit);
    run.start(std::move(request));
    loop.exec();
    session.endProgress();
    const ImportResult result = run.result();
    for (const QString& warning : result.warnings)
        session.streams().err << u"warning: skipped %1\n"_s.arg(warning);
    if (!result.error.isEmpty() && result.numberOfImportedEmails == 0)
        return session.fail(result.error);
    if (!result.error.isEmpty())
        session.streams().err << u"warning: %1\n"_s.arg(result.error);
    session.streams().out << result.title() << u'\n' << result.message() << u'\n';
    if (result.numberOfImportedEmails != 0 && !session.save())
        return CliExit::usageOrIoError;
    return CliExit::success;
}

int runImportText(const QStringList& arguments, CliStreams& streams)
{
    CliDocumentSession session(u"import"_s, streams);
    CommonOptions common;
    QString file;
    QString columns;
    bool preview = false;
    DelimitedTextOptions options;
    options.detectEncoding = true;
    bool delimiterGiven = false;
    bool tab = false, semicolon = false, comma = false, space = false;
    QString error;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const int taken = takeCommonOption(arguments, i, common, &error);
        if (taken < 0)
            return session.fail(error);
        if (taken > 0)
            continue;
        const bool hasValue = i + 1 < arguments.size();
        if (argument == u"--file"_s && hasValue) {
            file = arguments.at(++i);
        } else if (argument == u"--tab"_s) {
            tab = delimiterGiven = true;
        } else if (argument == u"--semicolon"_s) {
            semicolon = delimiterGiven = true;
        } else if (argument == u"--comma"_s) {
            comma = delimiterGiven = true;
        } else if (argument == u"--space"_s) {
            space = delimiterGiven = true;
        } else if (argument == u"--consecutive"_s) {
            options.consecutive = true;
        } else if (argument == u"--qualifier"_s && hasValue) {
            const QString q = arguments.at(++i);
            if (q == u"none"_s)
                options.qualifier = DelimitedTextOptions::Qualifier::None;
            else if (q == u"quote"_s)
                options.qualifier = DelimitedTextOptions::Qualifier::Quote;
            else if (q == u"apostrophe"_s)
                options.qualifier = DelimitedTextOptions::Qualifier::Apostrophe;
            else
                return session.fail(u"--qualifier must be none, quote or apostrophe"_s);
        } else if (argument == u"--encoding"_s && hasValue) {
            options.encoding = arguments.at(++i);
            options.detectEncoding = false;
            if (!TextEncodings::contains(options.encoding))
                return session.fail(
                    u"unknown encoding “%1”; “letterfall-cli encodings” lists them"_s.arg(options.encoding));
        } else if (argument == u"--columns"_s && hasValue) {
            columns = arguments.at(++i);
        } else if (argument == u"--preview"_s) {
            preview = true;
        } else if (!argument.startsWith(u'-') && common.document.isEmpty()) {
            common.document = argument;
        } else {
            return session.fail(u"unexpected argument “%1”; see “letterfall-cli import --help”"_s.arg(argument));
        }
    }
    if (!checkCommon(common, &error))
        return session.fail(error);
    if (file.isEmpty())
        return session.fail(u"--file PATH|URL is required"_s);
    if (delimiterGiven) {
        options.tab = tab;
        options.semicolon = semicolon;
        options.comma = comma;
        options.space = space;
    }
    if (!session.open(common.document, common.createGroups || preview))
        return CliExit::usageOrIoError;

    const SourceData source = SourceLoader::load(file);
    if (!source.ok())
        return session.fail(source.error);
    ParsedText parsed = DelimitedTextParser::parseBytes(source.bytes, options);
    if (!parsed.decoded)
        return session.fail(u"“%1” is not valid %2 text; choose another with --encoding"_s.arg(file, options.encoding));

    ImportRequest request;
    request.source = ImportRequest::Source::Rows;
    request.operation = common.operation;
    request.sourceName = file;
    request.mapping.build(parsed.widestRow, session.document().customFields());
    if (!columns.isEmpty() && !applyColumns(columns, request.mapping, &error))
        return session.fail(error);

    if (preview) {
        QStringList titles;
        for (const ColumnMapping::Column& column : request.mapping.columns())
            titles.append(column.title);
        streams.out << titles.join(u'\t') << u'\n';
        for (const ImportRow& row : std::as_const(parsed.rows)) {
            QStringList cells;
            for (int p = 0; p < request.mapping.columnCount(); ++p)
                cells.append(request.mapping.fieldAtColumn(p, row));
            streams.out << cells.join(u'\t') << u'\n';
        }
        return CliExit::success;
    }

    request.group = session.group(common.groupName);
    if (!request.group) {
        if (!common.createGroups || !addsRecipients(common.operation))
            return session.fail(u"the document has no group named “%1”"_s.arg(common.groupName));
        // Every row names the group, so the merge creates it as it creates any missing group.
        request.routing.groupAllInOne = false;
        for (const ImportRow& row : std::as_const(parsed.rows))
            request.routing.groupDict.insert(row, {common.groupName});
        request.routing.groups = {common.groupName};
    }
    request.routing.newGroupAddress = common.fromAddress.trimmed();
    request.routing.newGroupName = common.fromName.trimmed().isEmpty() ? QString() : common.fromName.trimmed();
    request.rows = std::move(parsed.rows);
    return runImport(session, std::move(request));
}

int runScan(const QStringList& arguments, CliStreams& streams)
{
    CliDocumentSession session(u"scan"_s, streams);
    CommonOptions common;
    QStringList locations;
    QString error;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const int taken = takeCommonOption(arguments, i, common, &error);
        if (taken < 0)
            return session.fail(error);
        if (taken > 0)
            continue;
        if (argument.startsWith(u'-'))
            return session.fail(u"unexpected argument “%1”; see “letterfall-cli scan --help”"_s.arg(argument));
        if (common.document.isEmpty())
            common.document = argument;
        else
            locations.append(argument);
    }
    if (!checkCommon(common, &error))
        return session.fail(error);
    if (locations.isEmpty())
        return session.fail(u"name at least one file, folder or URL to scan"_s);
    if (!session.open(common.document, common.createGroups))
        return CliExit::usageOrIoError;

    ImportRequest request;
    request.source = ImportRequest::Source::AnyFiles;
    request.operation = common.operation;
    request.locations = locations;
    request.sourceName = locations.size() == 1 ? locations.first() : QString();
    request.group = session.group(common.groupName);
    if (!request.group) {
        if (!common.createGroups || !addsRecipients(common.operation))
            return session.fail(u"the document has no group named “%1”"_s.arg(common.groupName));
        request.createGroupName = common.groupName;
    }
    request.routing.newGroupAddress = common.fromAddress.trimmed();
    request.routing.newGroupName = common.fromName.trimmed().isEmpty() ? QString() : common.fromName.trimmed();
    return runImport(session, std::move(request));
}

} // namespace

bool applyColumns(const QString& list, ColumnMapping& mapping, QString* error)
{
    const QStringList items = list.split(u',');
    for (int p = 0; p < mapping.columnCount(); ++p)
        mapping.setIdentifier(p, -1);
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString item = items.at(index).trimmed();
        int position = int(index);
        QString number = item;
        const qsizetype equals = item.lastIndexOf(u'=');
        if (equals >= 0) {
            const QString target = item.left(equals).trimmed();
            number = item.mid(equals + 1).trimmed();
            position = -1;
            if (target.compare(u"email"_s, Qt::CaseInsensitive) == 0 ||
                target.compare(ColumnMapping::emailTitle(), Qt::CaseInsensitive) == 0)
                position = 0;
            else if (target.compare(u"name"_s, Qt::CaseInsensitive) == 0 ||
                     target.compare(ColumnMapping::nameTitle(), Qt::CaseInsensitive) == 0)
                position = 1;
            for (int p = 2; p < mapping.columnCount() && position < 0; ++p) {
                if (mapping.columns().at(p).title == target && target != ColumnMapping::ignoreTitle())
                    position = p;
            }
            if (position < 0) {
                *error = u"--columns: no target “%1” (use email, name or a custom field's name)"_s.arg(target);
                return false;
            }
        } else if (position >= mapping.columnCount()) {
            *error = u"--columns: more columns than targets (%1)"_s.arg(mapping.columnCount());
            return false;
        }
        if (number == u"-"_s || number.isEmpty())
            continue; // this target takes nothing
        bool ok = false;
        const int column = number.toInt(&ok);
        if (!ok || column < 1) {
            *error = u"--columns: “%1” is not a column number (1 is the first column)"_s.arg(number);
            return false;
        }
        mapping.setIdentifier(position, column - 1);
    }
    return true;
}

CliCommand importText()
{
    return {u"import"_s, u"Import recipients from delimited text (CSV, TAB, ...)"_s,
            u"Usage: letterfall-cli import DOC --group NAME --file PATH|URL [--tab] [--semicolon] [--comma]\n"
            "         [--space] [--consecutive] [--qualifier none|quote|apostrophe] [--encoding NAME]\n"
            "         [--columns LIST] [--op import|subscribe|unsubscribe|remove]\n"
            "         [--create-groups --from-address A [--from-name N]] [--preview]\n\n"
            "Reads a delimited text file (local, or over http:// or https://) and merges its rows into\n"
            "the group NAME of DOC. Delimiters: the ones given (tab when none is). The encoding is\n"
            "detected (UTF-16 by its byte-order mark, else UTF-8) unless --encoding names one of\n"
            "“letterfall-cli encodings”. --columns lines source columns up with \"Email address\",\n"
            "\"Recipient name\" and the custom fields: “5,3,7” or “email=5,name=3,City=7” (1 is the\n"
            "first column, “-” takes nothing); without it column 1 is the address, column 2 the name\n"
            "and the next ones the custom fields in order. --preview prints the parsed rows under\n"
            "their column titles and changes nothing. --create-groups creates the group NAME when the\n"
            "document has none (import and subscribe). See docs/cli-import.md.\n"
            "Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error.\n"_s,
            runImportText};
}

CliCommand scan()
{
    return {u"scan"_s, u"Import the e-mail addresses found in any files or folders"_s,
            u"Usage: letterfall-cli scan DOC --group NAME PATH|URL... [--op import|subscribe|unsubscribe|remove]\n"
            "         [--create-groups --from-address A [--from-name N]]\n\n"
            "Scans files of any format (8-bit text, UTF-16, HTML, binaries), every file below the folders\n"
            "given, and files over http:// or https:// for e-mail addresses, and applies the operation\n"
            "to the group NAME of DOC. Files that cannot be opened are skipped with a warning.\n"
            "Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error.\n"_s,
            runScan};
}

} // namespace ImportCommands
