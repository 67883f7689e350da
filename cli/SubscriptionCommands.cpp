/*
 * Implements the subscribe and addressbook command-line commands. Each is a CliCommand whose
 * handler parses the arguments into an options struct and then runs it against the environment's
 * settings and secret store. Both commands share the target options: the document, the default
 * group, group creation with a sender address and name, and suppressed import. parseWithTarget
 * reads these through targetOf before each command reads its own options. subscribe checks the
 * POP3 setup, runs a Pop3SubscriptionRun on the document, prints the result and bounce report,
 * saves, and only then deletes read messages from the mailbox. addressbook loads a vCard book,
 * narrows its groups, builds an ImportRequest, and then either prints a preview or runs the import
 * and saves.
 */
#include "cli/SubscriptionCommands.h"

#include "cli/CliCommandLine.h"
#include "cli/CliDocumentSession.h"
#include "cli/CliOptions.h"
#include "cli/CliWording.h"
#include "cli/ImportCommands.h"
#include "import/AddressBookImport.h"
#include "import/ColumnMapping.h"
#include "import/Pop3SubscriptionRun.h"
#include "model/SettingsFile.h"
#include "model/StringUtilities.h"
#include "net/Pop3SettingsStore.h"

#include <QCoreApplication>
#include <optional>

using namespace Qt::StringLiterals;

namespace SubscriptionCommands {

namespace {

// What subscribe and addressbook share: the document, the default group, and where recipients
// of groups the document lacks go.
struct TargetOptions
{
    // Taken from the DOC positional argument; openTargetGroup opens it and reports the failure
    // when it cannot.
    QString document;
    // Never empty once targetOf has returned a value, since an empty group name is a usage error
    // there.
    QString groupName;
    // True when either the command's own create option or the shared alias is set; targetOf
    // refuses it together with --one-group.
    bool createGroups = false; // otherwise --one-group
    // Checked for presence and e-mail validity only when createGroups is set; otherwise it is kept
    // as given, unchecked.
    QString fromAddress;       // trimmed
    QString fromName;          // trimmed; null when none was given
    // Set by --import-suppressed and handed unchanged to the subscription or import request.
    bool importSuppressed = false;
};

// Options of subscribe; an empty optional means the value loaded from the settings stays in the
// request.
struct SubscribeOptions
{
    TargetOptions target;
    bool remove = false;
    // Overrides the subscribe keywords from SubscriptionKeywords::load only when the option was
    // given.
    std::optional<QString> subscribeKeywords;
    std::optional<QString> unsubscribeKeywords;
    // Parsed within 0 to 100; left empty so the settings' own limit applies when the option is
    // absent.
    std::optional<int> softBounceLimit;
    QString bounceReport; // CSV file; empty: none
};

// Options of addressbook, filled by parseAddressBook after the shared target options.
struct AddressBookOptions
{
    TargetOptions target;
    QString bookPath; // empty: the settings' address book
    // Present only when --only-groups named at least one non-blank group; its presence alone sets
    // onlySelectedGroups in the import settings.
    std::optional<QStringList> onlyGroups;
    // Stays Import unless --op picks subscribe, unsubscribe or remove.
    ImportOperation operation = ImportOperation::Import;
    bool preview = false;
    QString columns; // --columns; empty: the address and the name only
};

// Read back by name, so the description here does not matter; each command declares its own.
QCommandLineOption groupOption()
{
    // Used only for lookup, so an option equal by name is enough for line.value to find what the
    // command declared.
    return CliOptions::group(QString());
}

// subscribe: requests go to the groups they name; addressbook: people go to groups named after
// their address-book groups. Either creates the groups the document lacks.
QCommandLineOption createGroupsOption(bool book)
{
    // The first name of the returned option also appears in targetOf's error messages, e.g.
    // "--groups-from-requests needs --from-address ADDRESS…".
    return book
               ? CliOptions::createGroups(
                     u"groups-from-book"_s,
                     QCoreApplication::translate("SubscriptionCommands",
                                                 "people go to groups named after their address-book groups, created "
                                                 "when the document lacks them, with --from-address and --from-name as "
                                                 "sender"))
               : CliOptions::createGroups(
                     u"groups-from-requests"_s,
                     QCoreApplication::translate("SubscriptionCommands",
                                                 "requests go to the groups they name, created when the document lacks "
                                                 "them, with --from-address and --from-name as sender"));
}

// Both commands get the same seven options; only the create option's name and the group's
// description differ by book.
QList<QCommandLineOption> targetOptions(bool book, const QString& groupDescription)
{
    return {CliOptions::group(groupDescription), CliOptions::oneGroup(),    createGroupsOption(book),
            CliOptions::createGroupsAlias(),     CliOptions::fromAddress(), CliOptions::fromName(),
            CliOptions::importSuppressed()};
}

// Checks run in a fixed order. An empty group is a usage error. Combining --one-group with
// creation is a usage error, e.g. "--one-group and --groups-from-book exclude each other". With
// creation on, a missing or malformed --from-address is a plain failure. Each failure is reported
// to streams and yields nullopt.
std::optional<TargetOptions> targetOf(bool book, const CliCommandLine& line, CliStreams& streams)
{
    // Builds the option's display name with its dashes, e.g. "--groups-from-book", for the
    // messages below.
    const QString createName = u"--"_s + createGroupsOption(book).names().constFirst();
    TargetOptions target;
    target.document = line.argumentValue(CliOptions::Document);
    target.groupName = line.value(groupOption());
    if (target.groupName.isEmpty()) {
        line.usageError(streams,
                        QCoreApplication::translate("SubscriptionCommands", "DOC and --group NAME are required"));
        return std::nullopt;
    }
    // The alias counts as the command's own create option, so either spelling turns group creation
    // on.
    target.createGroups = line.isSet(createGroupsOption(book)) || line.isSet(CliOptions::createGroupsAlias());
    target.importSuppressed = line.isSet(CliOptions::importSuppressed());
    if (target.createGroups && line.isSet(CliOptions::oneGroup())) {
        line.usageError(streams,
                        QCoreApplication::translate("SubscriptionCommands", "--one-group and %1 exclude each other")
                            .arg(createName));
        return std::nullopt;
    }
    target.fromAddress = line.value(CliOptions::fromAddress()).trimmed();
    const QString fromName = line.value(CliOptions::fromName()).trimmed();
    // A name of only spaces trims to empty and is stored as a null QString, so "   " behaves like
    // no --from-name at all.
    target.fromName = fromName.isEmpty() ? QString() : fromName;
    if (target.createGroups) {
        if (target.fromAddress.isEmpty()) {
            line.fail(streams, QCoreApplication::translate(
                                   "SubscriptionCommands",
                                   "%1 needs --from-address ADDRESS, the sender of the groups it creates")
                                   .arg(createName));
            return std::nullopt;
        }
        if (!StringUtilities::isValidAsEmail(target.fromAddress)) {
            line.fail(streams, QCoreApplication::translate("SubscriptionCommands",
                                                           "--from-address “%1” is not a valid e-mail address")
                                   .arg(target.fromAddress));
            return std::nullopt;
        }
    }
    return target;
}

// Parses the arguments and the target options; the command's own options are the caller's.
template <typename Options>
std::optional<Options> parseWithTarget(bool book, CliCommandLine& line, const QStringList& arguments,
                                       CliStreams& streams)
{
    // Parsing errors are reported through streams by the command line itself; nothing else is read
    // when it fails.
    if (!line.parse(arguments, streams))
        return std::nullopt;
    const std::optional<TargetOptions> target = targetOf(book, line, streams);
    if (!target)
        return std::nullopt;
    // Default-constructed, so the command's own fields keep their defaults until the caller reads
    // its options.
    Options options;
    options.target = *target;
    return options;
}

// Opens the target's document and finds its default group; null, with the reason told, when
// either fails.
GroupPtr openTargetGroup(CliDocumentSession& session, const TargetOptions& target)
{
    // A failed open returns null without a message from here; the reason is left to the session's
    // open.
    if (!session.open(target.document, false))
        return nullptr;
    // The group must already exist in the document; only groups named by requests or book groups
    // may be created later.
    const GroupPtr group = session.group(target.groupName);
    if (!group)
        session.fail(QCoreApplication::translate("SubscriptionCommands", "the document has no group “%1”")
                         .arg(target.groupName));
    return group;
}

// --- subscribe ---

QCommandLineOption unsubscribeOption()
{
    // Takes a value, but the value is only validated later by line.choice against disable and
    // remove.
    return QCommandLineOption(
        u"unsubscribe"_s,
        QCoreApplication::translate("SubscriptionCommands",
                                    "unsubscribe requests disable the addresses (the default) or remove them"),
        u"disable|remove"_s);
}

QCommandLineOption subscribeKeywordsOption()
{
    return QCommandLineOption(
        u"subscribe-keywords"_s,
        QCoreApplication::translate("SubscriptionCommands",
                                    "keywords of subscribe requests, separated by \";\" (default: the options' list)"),
        u"TEXT"_s);
}

QCommandLineOption unsubscribeKeywordsOption()
{
    return QCommandLineOption(
        u"unsubscribe-keywords"_s,
        QCoreApplication::translate("SubscriptionCommands",
                                    "keywords of unsubscribe requests and bounces, separated by \";\" (default: the "
                                    "options' list)"),
        u"TEXT"_s);
}

QCommandLineOption softBounceLimitOption()
{
    return QCommandLineOption(
        u"soft-bounce-limit"_s,
        QCoreApplication::translate("SubscriptionCommands",
                                    "soft bounces in a row (no mail reached the address between them) after which "
                                    "an address is treated as a hard bounce; 0: never (default: the settings' "
                                    "pop3SoftBounceLimit, else 3)"),
        u"N"_s);
}

QCommandLineOption bounceReportOption()
{
    return QCommandLineOption(
        u"bounce-report"_s,
        QCoreApplication::translate("SubscriptionCommands", "also save the bounce report as CSV to FILE"), u"FILE"_s);
}

// Built afresh both for parsing and for the help text, so both always show the same options.
CliCommandLine subscribeLine()
{
    CliCommandLine line(
        u"subscribe"_s,
        QCoreApplication::translate(
            "SubscriptionCommands",
            "Reads every message of the POP3 mailbox (see \"letterfall-cli settings pop3\") and applies the "
            "subscribe and unsubscribe requests and bounces among them to the document DOC: a subscribe request adds "
            "or "
            "re-enables its sender (or the address it names as {RECIPIENTADDRESS}=...) in the group it names as "
            "{GROUPNAME}=..., else in --group; an unsubscribe request disables (or with --unsubscribe remove, removes) "
            "every address it mentions in the group it names, else in every group. Every address an unsubscribe "
            "request "
            "or a bounce disabled or removed goes on the document's suppression list (\"letterfall-cli suppressed\"), "
            "and later subscribe requests for it are skipped, except one from the address itself, which takes it "
            "off."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.add(targetOptions(
        false, QCoreApplication::translate("SubscriptionCommands", "the group that requests naming no group go to")));
    line.add({unsubscribeOption(), subscribeKeywordsOption(), unsubscribeKeywordsOption(), softBounceLimitOption(),
              bounceReportOption()});
    line.synopsis(u"DOC --group NAME [--one-group | --groups-from-requests --from-address A [--from-name N]] "
                  "[--unsubscribe disable|remove] [--subscribe-keywords TEXT] [--unsubscribe-keywords TEXT] "
                  "[--soft-bounce-limit N] [--bounce-report FILE] [--import-suppressed]"_s);
    line.epilogue(QCoreApplication::translate(
        "SubscriptionCommands",
        "Delivery reports are read by the standards: a hard bounce disables (or removes) the failed address "
        "in every group and suppresses it, a soft bounce is counted, a complaint unsubscribes, a delay and an "
        "automatic reply change nothing; the bounce report (one line per address: address, groups, kind, class, "
        "status, reason, date, outcome, subject, separated by tabs) follows the result. A group's own sender "
        "is never withdrawn. Messages that were requests or reports are deleted from the server when the POP3 "
        "settings say so, once the document is saved; reports that could not be read stay. The "
        "document is saved (atomically) when something changed. Exit status: 0 success (also when nothing "
        "was new), 1 the document is damaged, 2 error (also a failed POP3 session)."));
    return line;
}

// Reads each own option only when it is set, so absent options keep their defaults or stay empty
// optionals. For example, "--soft-bounce-limit 5" stores 5, while 101 makes line.number fail and
// the parse ends with nullopt.
std::optional<SubscribeOptions> parseSubscribe(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = subscribeLine();
    std::optional<SubscribeOptions> options = parseWithTarget<SubscribeOptions>(false, line, arguments, streams);
    if (!options)
        return std::nullopt;
    if (line.isSet(unsubscribeOption())) {
        // Anything other than disable or remove is rejected here; only "remove" sets remove, so
        // "disable" keeps the default false.
        const std::optional<QString> action = line.choice(unsubscribeOption(), {u"disable"_s, u"remove"_s}, streams);
        if (!action)
            return std::nullopt;
        options->remove = *action == u"remove"_s;
    }
    if (line.isSet(subscribeKeywordsOption()))
        options->subscribeKeywords = line.value(subscribeKeywordsOption());
    if (line.isSet(unsubscribeKeywordsOption()))
        options->unsubscribeKeywords = line.value(unsubscribeKeywordsOption());
    if (line.isSet(softBounceLimitOption())) {
        // Bounded to 0 to 100 inclusive, which also makes the later narrowing to int lossless.
        const std::optional<qint64> limit = line.number(softBounceLimitOption(), 0, 100, streams);
        if (!limit)
            return std::nullopt;
        options->softBounceLimit = int(*limit);
    }
    // Read without an isSet check because an empty value already means no CSV report.
    options->bounceReport = line.value(bounceReportOption());
    return options;
}

// The POP3 setup is checked before the document is opened, so an unconfigured mailbox fails
// without touching DOC. The order after a run is: print, save if modified, then delete read
// messages. Deletion therefore never happens while the effects of those messages exist only in
// memory.
int runSubscribe(const SubscribeOptions& options, const Environment& env, CliStreams& streams)
{
    CliDocumentSession session(u"subscribe"_s, streams);
    // Settings and secrets live in this scope for the whole run, since the store and the request
    // are given only their raw pointers.
    const std::unique_ptr<SettingsFile> settings = env.settings.settings();
    const std::unique_ptr<SecretStore> secrets = env.settings.secrets();
    Pop3SettingsStore store(settings.get(), secrets.get());
    // The loaded POP3 settings feed both the completeness check and request.settings.
    store.load();
    // The missing options are joined with spaces into the hint, so several absent values are named
    // in one message.
    if (const QStringList missing = CliWording::missingPop3Options(store.current()); !missing.isEmpty())
        return session.fail(
            QCoreApplication::translate("SubscriptionCommands",
                                        "the POP3 mailbox is not set up yet; give “letterfall-cli settings pop3” %1")
                .arg(missing.join(u" "_s)));

    // The target group is the default for requests that name no group.
    const GroupPtr group = openTargetGroup(session, options.target);
    if (!group)
        return CliExit::usageOrIoError;

    Pop3SubscriptionRequest request;
    request.defaultGroup = group;
    request.secrets = secrets.get();
    // Without group creation, every request goes into the default group.
    request.groupAllInOne = !options.target.createGroups;
    request.newGroupAddress = options.target.fromAddress;
    request.newGroupName = options.target.fromName;
    request.unsubscribeRemove = options.remove;
    request.importSuppressed = options.target.importSuppressed;
    request.settings = store.current();
    // Starts from the keywords and limit stored in the settings; each command-line option given
    // then replaces just its own part.
    request.keywords = SubscriptionKeywords::load(*settings);
    if (options.subscribeKeywords)
        request.keywords.subscribe = *options.subscribeKeywords;
    if (options.unsubscribeKeywords)
        request.keywords.unsubscribe = *options.unsubscribeKeywords;
    if (options.softBounceLimit)
        request.keywords.softBounceLimit = *options.softBounceLimit;
    request.extraCaCertificates = env.extraCaCertificates;

    // The run works on the session's document, so whatever it changes is what session.save writes
    // below.
    Pop3SubscriptionRun run(session.document());
    // Progress is shown only while run.run executes and is ended before any result is printed.
    session.showProgress(run.progress());
    const Pop3SubscriptionResult result = run.run(request);
    session.endProgress();
    // A failed POP3 session prints title, message and, when present, the underlying error, and
    // returns before any save or deletion.
    if (result.failed) {
        streams.err << result.title() << u'\n' << result.message() << u'\n';
        if (!result.error.isEmpty())
            streams.err << result.error << u'\n';
        return CliExit::usageOrIoError;
    }
    // The import summary is worded with "the mailbox" as its source.
    streams.out << CliWording::importResult(result.import,
                                            QCoreApplication::translate("SubscriptionCommands", "the mailbox"))
                << u'\n';
    if (!result.suppressed.isEmpty())
        streams.out << QCoreApplication::translate("SubscriptionCommands", "Put on the suppression list: %1\n")
                           .arg(result.suppressed.join(u", "_s));
    // Cells are simplified so embedded tabs or line breaks become single spaces; each bounce row
    // then stays one tab-separated line.
    if (!result.bounces.isEmpty()) {
        streams.out << QCoreApplication::translate("SubscriptionCommands", "Bounce report:\n");
        for (const BounceReport::Row& row : result.bounces.rows) {
            QStringList cells = BounceReport::cells(row);
            for (QString& cell : cells)
                cell = cell.simplified();
            streams.out << cells.join(u'\t') << u'\n';
        }
    }
    QString reportError;
    // A failing CSV save is only reported at this point; processing goes on, and the final exit
    // status reflects it.
    if (!options.bounceReport.isEmpty() && !result.bounces.saveCsv(options.bounceReport, &reportError))
        streams.err << reportError << u'\n';
    // The requests leave the mailbox only once the document holding their effect is on disk: a
    // failed save must lose none of them.
    if (session.document().fileIsModified() && !session.save()) {
        // The warning is printed only when there were messages that would have been deleted.
        if (!result.messagesToDelete.isEmpty())
            streams.err << QCoreApplication::translate(
                "SubscriptionCommands", "The document was not saved, so no request was deleted from the mailbox.\n");
        return CliExit::usageOrIoError;
    }
    // A deletion warning from the run is printed only after the save has succeeded or when nothing
    // needed saving.
    if (!result.deletionWarning.isEmpty())
        streams.err << result.deletionWarning << u'\n';
    QString error;
    // Read messages are deleted only after the document is on disk or unchanged; a deletion error
    // ends with an error status.
    if (!run.deleteReadMessages(request, &error)) {
        streams.err << error << u'\n';
        return CliExit::usageOrIoError;
    }
    // Success requires both that the deletion and the optional bounce CSV succeeded.
    return reportError.isEmpty() ? CliExit::success : CliExit::usageOrIoError;
}

// --- addressbook ---

QCommandLineOption bookOption()
{
    // Empty when not given; runAddressBook then asks AddressBook::configuredPath for the settings'
    // path.
    return QCommandLineOption(
        u"book"_s,
        QCoreApplication::translate("SubscriptionCommands",
                                    "a .vcf file or a folder of them (default: the settings' addressBookPath, else "
                                    "~/Contacts)"),
        u"PATH"_s);
}

QCommandLineOption onlyGroupsOption()
{
    return QCommandLineOption(
        u"only-groups"_s,
        QCoreApplication::translate(
            "SubscriptionCommands",
            "only the people of these address-book groups, separated by \";\", by their own names "
            "or as --preview shows them (Work/Team or Work_Team); with --groups-from-book they go "
            "to these groups only. The name \"(not belonging to any groups)\" stands for the "
            "people without groups"),
        u"\"A;B\""_s);
}

QCommandLineOption addressBookPreviewOption()
{
    return CliOptions::preview(QCoreApplication::translate(
        "SubscriptionCommands", "print the groups and the rows that would be applied; change nothing"));
}

QCommandLineOption addressBookColumnsOption()
{
    return ImportCommands::columnsOption(QCoreApplication::translate(
        "SubscriptionCommands",
        "which column of the preview feeds \"Email address\", \"Recipient name\" and the custom fields, as "
        "import takes it: “1,2,-,5” or “email=1,name=2,City=5”; default: the e-mail and the full name only, no "
        "custom field"));
}

// Shared by parsing and help text, like subscribeLine; its target options use the book variant,
// --groups-from-book.
CliCommandLine addressBookLine()
{
    CliCommandLine line(
        u"addressbook"_s,
        QCoreApplication::translate(
            "SubscriptionCommands",
            "Applies the people of the vCard address book that have a valid e-mail address to the "
            "document DOC: all into --group (--one-group, the default) or into groups named after their "
            "address-book groups (--groups-from-book; missing groups are created for import and "
            "subscribe)."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.add(targetOptions(true, QCoreApplication::translate(
                                     "SubscriptionCommands",
                                     "the group the people go to (with --groups-from-book: those without address-book "
                                     "groups)")));
    line.add({bookOption(), onlyGroupsOption(), addressBookColumnsOption(), CliOptions::operation(),
              addressBookPreviewOption()});
    line.synopsis(
        u"DOC --group NAME [--book PATH] [--only-groups \"A;B\"] [--columns LIST] [--one-group | --groups-from-book "
        "--from-address A [--from-name N]] [--op import|subscribe|unsubscribe|remove] [--import-suppressed] "
        "[--preview]"_s);
    line.epilogue(QCoreApplication::translate(
        "SubscriptionCommands",
        "Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error."));
    return line;
}

// --only-groups is split on ";" and each name is trimmed, with blanks dropped: "Work; ;Team" gives
// Work and Team. ";;" gives no name and is refused. The --op value maps to its ImportOperation,
// and a value outside the four names ends the parse.
std::optional<AddressBookOptions> parseAddressBook(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = addressBookLine();
    std::optional<AddressBookOptions> options = parseWithTarget<AddressBookOptions>(true, line, arguments, streams);
    if (!options)
        return std::nullopt;
    options->bookPath = line.value(bookOption());
    options->preview = line.isSet(addressBookPreviewOption());
    options->columns = line.value(addressBookColumnsOption());
    if (line.isSet(onlyGroupsOption())) {
        QStringList wanted;
        for (const QString& name : line.value(onlyGroupsOption()).split(u';')) {
            if (!name.trimmed().isEmpty())
                wanted.append(name.trimmed());
        }
        if (wanted.isEmpty()) {
            line.fail(streams, QCoreApplication::translate("SubscriptionCommands", "--only-groups names no group"));
            return std::nullopt;
        }
        options->onlyGroups = wanted;
    }
    if (line.isSet(CliOptions::operation())) {
        const std::optional<QString> name =
            line.choice(CliOptions::operation(), {u"import"_s, u"subscribe"_s, u"unsubscribe"_s, u"remove"_s}, streams);
        if (!name)
            return std::nullopt;
        // Any accepted name other than the three listed maps to Import, which only "import" can
        // reach after choice.
        options->operation = *name == u"subscribe"_s     ? ImportOperation::Subscribe
                             : *name == u"unsubscribe"_s ? ImportOperation::Unsubscribe
                             : *name == u"remove"_s      ? ImportOperation::Remove
                                                         : ImportOperation::Import;
    }
    return options;
}

// Prints three sections. First the book's groups, each as display name → entry name, marking
// unchecked ones as not chosen. Then the rows under their column titles, plus a Groups column when
// people go to their book groups. Last the mapping from import fields to book columns.
void printAddressBookPreview(const ImportGroups& importGroups, const AddressBookPreview::Result& rows,
                             const ColumnMapping& mapping, bool groupAllInOne, CliStreams& streams)
{
    streams.out << QCoreApplication::translate("SubscriptionCommands", "Groups:");
    for (qsizetype i = 0; i < importGroups.count(); ++i)
        streams.out << u"\n  "_s << importGroups.groupAtIndex(i) << u" → "_s << importGroups.entryAtIndex(i).name
                    << (importGroups.checkedAtIndex(i)
                            ? QString()
                            : QCoreApplication::translate("SubscriptionCommands", " (not chosen)"));
    streams.out << u"\n\n"_s << rows.columnTitles.join(u'\t');
    if (!groupAllInOne)
        streams.out << QCoreApplication::translate("SubscriptionCommands", "\tGroups");
    streams.out << u'\n';
    for (qsizetype r = 0; r < rows.rows.size(); ++r) {
        streams.out << rows.rows.at(r).join(u'\t');
        if (!groupAllInOne) {
            // value(r) yields an empty set for a row with no routing entry, so such a row gets an
            // empty Groups cell; the names are sorted so output is stable.
            QStringList names = rows.routing.groupDict.value(r).values();
            names.sort();
            streams.out << u'\t' << names.join(u';');
        }
        streams.out << u'\n';
    }
    streams.out << QCoreApplication::translate("SubscriptionCommands", "\nMapping (change it with --columns):\n");
    for (int p = 0; p < mapping.columnCount(); ++p) {
        const ColumnMapping::Column& column = mapping.columns().at(p);
        // Fields mapped to the ignore title are left out of the mapping section.
        if (column.title == ColumnMapping::ignoreTitle())
            continue;
        // Identifiers are 0-based and shown 1-based: identifier 1 prints "column 2" with the
        // second title. Negative or out-of-range identifiers print "nothing".
        streams.out << u"  "_s << column.title << u" ← "_s
                    << (column.identifier >= 0 && column.identifier < rows.columnTitles.size()
                            ? QCoreApplication::translate("SubscriptionCommands", "column %1 “%2”")
                                  .arg(column.identifier + 1)
                                  .arg(rows.columnTitles.at(column.identifier))
                            : QCoreApplication::translate("SubscriptionCommands", "nothing"))
                    << u'\n';
    }
}

// All address-book checks happen before the document is opened, so a bad path or unknown
// --only-groups name fails without touching DOC. Preview stops after the mapping is final.
// Otherwise the import runs and the document is saved when it changed.
int runAddressBook(const AddressBookOptions& options, const Environment& env, CliStreams& streams)
{
    CliDocumentSession session(u"addressbook"_s, streams);
    QString bookPath = options.bookPath;
    if (bookPath.isEmpty()) {
        const std::unique_ptr<SettingsFile> settings = env.settings.settings();
        // The settings object is needed only to find the path and is released at the end of this
        // block.
        bookPath = AddressBook::configuredPath(*settings);
    }
    QString error;
    const AddressBook book = AddressBook::load(bookPath, &error);
    // Only a non-empty error ends the command; the book's warnings are printed as skipped entries
    // and loading goes on.
    if (!error.isEmpty())
        return session.fail(error);
    for (const QString& warning : book.warnings())
        streams.err << QCoreApplication::translate("SubscriptionCommands", "warning: skipped %1\n").arg(warning);

    ImportGroups importGroups;
    importGroups.refresh(book);
    QString unknown;
    // checkOnly fails on the first name it does not know, which the message names together with
    // every display name the book has.
    if (options.onlyGroups && !importGroups.checkOnly(*options.onlyGroups, &unknown)) {
        QStringList known;
        for (const QString& name : importGroups.displayNames())
            known.append(u"“"_s + name + u"”"_s);
        return session.fail(
            QCoreApplication::translate("SubscriptionCommands", "the address book has no group “%1” (it has: %2)")
                .arg(unknown, known.isEmpty() ? QCoreApplication::translate("SubscriptionCommands", "no groups")
                                              : known.join(u", "_s)));
    }

    const GroupPtr group = openTargetGroup(session, options.target);
    if (!group)
        return CliExit::usageOrIoError;

    AddressBookImport::Settings settings;
    settings.operation = options.operation;
    settings.defaultGroup = group;
    // True whenever --only-groups was given, even though checkOnly has already ticked exactly the
    // named groups.
    settings.onlySelectedGroups = options.onlyGroups.has_value();
    settings.groupAllInOne = !options.target.createGroups;
    settings.newGroupAddress = options.target.fromAddress;
    settings.newGroupName = options.target.fromName;
    AddressBookPreview::Result rows;
    // Also fills rows, the table that the preview prints with the final mapping.
    ImportRequest request = AddressBookImport::request(book, importGroups, session.document(), settings, &rows);
    request.importSuppressed = options.target.importSuppressed;
    // The address book's further columns (first name, phone, …) mean nothing to the document's
    // own fields: they are filled only where --columns says so.
    for (int p = 2; p < request.mapping.columnCount(); ++p)
        request.mapping.setIdentifier(p, -1);
    // Applied after the extra columns are cleared, so --columns decides the mapping alone; a
    // malformed list ends the command with its error.
    if (!options.columns.isEmpty()) {
        if (!ImportCommands::applyColumns(options.columns, request.mapping, &error))
            return session.fail(error);
        // A group column is refused after parsing, because group routing comes only from the
        // book's groups or the default group.
        if (request.mapping.groupIdentifier() >= 0)
            return session.fail(QCoreApplication::translate(
                "SubscriptionCommands",
                "--columns takes no group column here: --groups-from-book sends people to their "
                "address-book groups"));
    }
    // The preview returns before any import run, so the opened document is neither changed nor
    // saved.
    if (options.preview) {
        printAddressBookPreview(importGroups, rows, request.mapping, settings.groupAllInOne, streams);
        return CliExit::success;
    }

    // The import runs on the session's document; its summary names "the address book" as source.
    ImportRun run(session.document());
    session.showProgress(run.progress());
    const ImportResult result = run.run(std::move(request));
    session.endProgress();
    streams.out << CliWording::importResult(result,
                                            QCoreApplication::translate("SubscriptionCommands", "the address book"))
                << u'\n';
    // Only a modified document is saved; an unchanged one leaves the file as it was and still
    // exits with success.
    if (session.document().fileIsModified() && !session.save())
        return CliExit::usageOrIoError;
    return CliExit::success;
}

} // namespace

// The environment is moved into the handler, so each invocation parses and runs against the same
// settings and secret factories.
CliCommand subscribe(Environment environment)
{
    return {u"subscribe"_s,
            QCoreApplication::translate("SubscriptionCommands",
                                        "apply subscribe/unsubscribe requests and bounces from the POP3 mailbox"),
            subscribeLine().helpText(),
            [env = std::move(environment)](const QStringList& arguments, CliStreams& streams) {
                const std::optional<SubscribeOptions> options = parseSubscribe(arguments, streams);
                return options ? runSubscribe(*options, env, streams) : CliExit::usageOrIoError;
            }};
}

// Built like subscribe: parse failures return the usage-or-I/O status without running the import.
CliCommand addressBook(Environment environment)
{
    return {u"addressbook"_s,
            QCoreApplication::translate("SubscriptionCommands", "import people and groups from the vCard address book"),
            addressBookLine().helpText(),
            [env = std::move(environment)](const QStringList& arguments, CliStreams& streams) {
                const std::optional<AddressBookOptions> options = parseAddressBook(arguments, streams);
                return options ? runAddressBook(*options, env, streams) : CliExit::usageOrIoError;
            }};
}

} // namespace SubscriptionCommands
