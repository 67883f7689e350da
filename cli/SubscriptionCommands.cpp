#include "cli/SubscriptionCommands.h"

#include "cli/CliDocumentSession.h"
#include "import/AddressBookImport.h"
#include "import/Pop3SettingsStore.h"
#include "import/Pop3SubscriptionRun.h"
#include "model/NotificationCenter.h"
#include "model/StringUtilities.h"

#include <QEventLoop>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace SubscriptionCommands {

namespace {

const QString SubscribeHelp = uR"help(Usage:
  letterfall-cli subscribe DOC --group NAME [--one-group | --create-groups --from-address A
                           [--from-name N]] [--unsubscribe disable|remove]
                           [--subscribe-keywords TEXT] [--unsubscribe-keywords TEXT]

Reads every message of the POP3 mailbox (see "letterfall-cli settings pop3") and applies the
subscribe and unsubscribe requests and bounces among them to the document DOC:
  a subscribe request adds or re-enables its sender (or the address it names as
  {RECIPIENTADDRESS}=...) in the group it names as {GROUPNAME}=..., else in --group; an
  unsubscribe request disables (or with --unsubscribe remove, removes) every address it mentions
  in the group it names, else in every group.
  --one-group        requests naming a group DOC lacks go to --group (the default)
  --create-groups    such groups are created, with --from-address and --from-name as sender
  --subscribe-keywords, --unsubscribe-keywords
                     keyword lists separated by ";" (default: the options' lists)
Messages that were requests are deleted from the server when the POP3 settings say so. The
document is saved (atomically) when something changed.
)help"_s;

const QString AddressBookHelp = uR"help(Usage:
  letterfall-cli addressbook DOC --group NAME [--book PATH] [--only-groups "A;B"]
                             [--one-group | --create-groups --from-address A [--from-name N]]
                             [--op import|subscribe|unsubscribe|remove] [--preview]

Applies the people of the vCard address book that have a valid e-mail address to the document
DOC: all into --group (--one-group, the default) or into groups named after their address-book
groups (--create-groups; missing groups are created for import and subscribe).
  --book PATH       a .vcf file or a folder of them (default: the settings' addressBookPath,
                    else ~/Contacts)
  --only-groups     only the people of these address-book groups, separated by ";"; the name
                    "(not belonging to any groups)" stands for the people without groups
  --preview         print the groups and the rows that would be applied; change nothing
)help"_s;

struct Options
{
    QString document;
    QString groupName;
    bool createGroups = false;
    bool oneGroup = false;
    QString fromAddress;
    QString fromName;
};

// One option of the shared set at arguments[i]: 1 taken, 0 not one of them, -1 bad (*error).
int takeShared(const QStringList& arguments, qsizetype& i, Options& options, QString* error)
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
    if (argument == u"--group")
        return value(&options.groupName);
    if (argument == u"--from-address")
        return value(&options.fromAddress);
    if (argument == u"--from-name")
        return value(&options.fromName);
    if (argument == u"--create-groups") {
        options.createGroups = true;
        return 1;
    }
    if (argument == u"--one-group") {
        options.oneGroup = true;
        return 1;
    }
    if (!argument.startsWith(u"--") && options.document.isEmpty()) {
        options.document = argument;
        return 1;
    }
    return 0;
}

bool checkShared(const Options& options, QString* error)
{
    if (options.document.isEmpty() || options.groupName.isEmpty()) {
        *error = u"DOC and --group NAME are required"_s;
        return false;
    }
    if (options.createGroups && options.oneGroup) {
        *error = u"--one-group and --create-groups exclude each other"_s;
        return false;
    }
    if (options.createGroups) {
        const QString address = options.fromAddress.trimmed();
        if (address.isEmpty()) {
            *error = u"Error in field \"From Address\": This mandatory field can not be left empty!"_s;
            return false;
        }
        if (!StringUtilities::isValidAsEmail(address)) {
            *error = u"Error in field \"From Address\": Invalid email address entered!"_s;
            return false;
        }
    }
    return true;
}

QString fromName(const Options& options)
{
    const QString name = options.fromName.trimmed();
    return name.isEmpty() ? QString() : name;
}

int runSubscribe(const QStringList& arguments, const Environment& env, CliStreams& streams)
{
    CliDocumentSession session(u"subscribe"_s, streams);
    Options options;
    bool remove = false;
    std::optional<QString> subscribeKeywords;
    std::optional<QString> unsubscribeKeywords;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString error;
        const int taken = takeShared(arguments, i, options, &error);
        if (taken < 0)
            return session.fail(error);
        if (taken > 0)
            continue;
        const QString& argument = arguments.at(i);
        if (i + 1 >= arguments.size())
            return session.fail(u"unknown option “%1” (or it needs a value)"_s.arg(argument));
        const QString value = arguments.at(++i);
        if (argument == u"--unsubscribe") {
            if (value != u"disable" && value != u"remove")
                return session.fail(u"--unsubscribe must be disable or remove"_s);
            remove = value == u"remove";
        } else if (argument == u"--subscribe-keywords") {
            subscribeKeywords = value;
        } else if (argument == u"--unsubscribe-keywords") {
            unsubscribeKeywords = value;
        } else {
            return session.fail(u"unknown option “%1”"_s.arg(argument));
        }
    }
    QString error;
    if (!checkShared(options, &error))
        return session.fail(error);

    const std::unique_ptr<QSettings> settings = env.settings.settings();
    const std::unique_ptr<SecretStore> secrets = env.settings.secrets();
    NotificationCenter center;
    Pop3SettingsStore store(settings.get(), secrets.get(), &center);
    store.load();
    if (!store.isConfigured())
        return session.fail(u"Error in field \"POP3 Settings\": You must set POP3 settings before you can continue!\n\n"
                            u"Set them with “letterfall-cli settings pop3”."_s);

    if (!session.open(options.document, false))
        return CliExit::usageOrIoError;
    const GroupPtr group = session.group(options.groupName);
    if (!group)
        return session.fail(u"the document has no group “%1”"_s.arg(options.groupName));

    Pop3SubscriptionRequest request;
    request.defaultGroup = group;
    request.groupAllInOne = !options.createGroups;
    request.newGroupAddress = options.fromAddress.trimmed();
    request.newGroupName = fromName(options);
    request.unsubscribeRemove = remove;
    request.settings = store.current();
    request.keywords = SubscriptionKeywords::load(*settings);
    if (subscribeKeywords)
        request.keywords.subscribe = *subscribeKeywords;
    if (unsubscribeKeywords)
        request.keywords.unsubscribe = *unsubscribeKeywords;
    request.extraCaCertificates = env.extraCaCertificates;

    Pop3SubscriptionRun run(session.document());
    session.showProgress(run.progress());
    const Pop3SubscriptionResult result = run.run(request);
    session.endProgress();
    if (result.failed) {
        streams.err << result.title() << u'\n' << result.message() << u'\n';
        if (!result.error.isEmpty())
            streams.err << result.error << u'\n';
        return CliExit::usageOrIoError;
    }
    streams.out << result.title() << u'\n' << result.message() << u'\n';
    if (result.import.numberOfImportedEmails != 0 && !session.save())
        return CliExit::usageOrIoError;
    return CliExit::success;
}

bool parseOperation(const QString& name, ImportOperation* operation)
{
    if (name == u"import")
        *operation = ImportOperation::Import;
    else if (name == u"subscribe")
        *operation = ImportOperation::Subscribe;
    else if (name == u"unsubscribe")
        *operation = ImportOperation::Unsubscribe;
    else if (name == u"remove")
        *operation = ImportOperation::Remove;
    else
        return false;
    return true;
}

int runAddressBook(const QStringList& arguments, const Environment& env, CliStreams& streams)
{
    CliDocumentSession session(u"addressbook"_s, streams);
    Options options;
    QString bookPath;
    std::optional<QString> onlyGroups;
    bool preview = false;
    ImportOperation operation = ImportOperation::Import;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString error;
        const int taken = takeShared(arguments, i, options, &error);
        if (taken < 0)
            return session.fail(error);
        if (taken > 0)
            continue;
        const QString& argument = arguments.at(i);
        if (argument == u"--preview") {
            preview = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return session.fail(u"unknown option “%1” (or it needs a value)"_s.arg(argument));
        const QString value = arguments.at(++i);
        if (argument == u"--book") {
            bookPath = value;
        } else if (argument == u"--only-groups") {
            onlyGroups = value;
        } else if (argument == u"--op") {
            if (!parseOperation(value, &operation))
                return session.fail(u"--op must be import, subscribe, unsubscribe or remove"_s);
        } else {
            return session.fail(u"unknown option “%1”"_s.arg(argument));
        }
    }
    QString error;
    if (!checkShared(options, &error))
        return session.fail(error);
    if (bookPath.isEmpty()) {
        const std::unique_ptr<QSettings> settings = env.settings.settings();
        bookPath = AddressBook::configuredPath(*settings);
    }
    const AddressBook book = AddressBook::load(bookPath, &error);
    if (!error.isEmpty())
        return session.fail(error);
    for (const QString& warning : book.warnings())
        streams.err << u"warning: skipped %1\n"_s.arg(warning);

    ImportGroups importGroups;
    importGroups.refresh(book);
    if (onlyGroups) {
        QStringList wanted;
        for (const QString& name : onlyGroups->split(u';')) {
            if (!name.trimmed().isEmpty())
                wanted.append(name.trimmed());
        }
        if (wanted.isEmpty())
            return session.fail(u"--only-groups names no group"_s);
        for (qsizetype i = 0; i < importGroups.count(); ++i)
            importGroups.setChecked(false, i);
        for (const QString& name : wanted) {
            bool found = false;
            for (qsizetype i = 0; i < importGroups.count(); ++i) {
                if (importGroups.groupAtIndex(i) == name) {
                    importGroups.setChecked(true, i);
                    found = true;
                }
            }
            if (!found) {
                QStringList known;
                for (qsizetype i = 0; i < importGroups.count(); ++i)
                    known.append(u"“"_s + importGroups.groupAtIndex(i) + u"”"_s);
                return session.fail(u"the address book has no group “%1” (it has: %2)"_s.arg(
                    name, known.isEmpty() ? u"no groups"_s : known.join(u", "_s)));
            }
        }
    }

    if (!session.open(options.document, false))
        return CliExit::usageOrIoError;
    const GroupPtr group = session.group(options.groupName);
    if (!group)
        return session.fail(u"the document has no group “%1”"_s.arg(options.groupName));

    AddressBookImport::Settings settings;
    settings.operation = operation;
    settings.defaultGroup = group;
    settings.onlySelectedGroups = onlyGroups.has_value();
    settings.groupAllInOne = !options.createGroups;
    settings.newGroupAddress = options.fromAddress.trimmed();
    settings.newGroupName = fromName(options);
    AddressBookPreview::Result rows;
    ImportRequest request = AddressBookImport::request(book, importGroups, session.document(), settings, &rows);

    if (preview) {
        streams.out << u"Groups:"_s;
        for (qsizetype i = 0; i < importGroups.count(); ++i)
            streams.out << u"\n  "_s << importGroups.groupAtIndex(i) << u" → "_s << importGroups.entryAtIndex(i).name
                        << (importGroups.checkedAtIndex(i) ? QString() : u" (not chosen)"_s);
        streams.out << u"\n\n"_s << rows.columnTitles.join(u'\t');
        if (!settings.groupAllInOne)
            streams.out << u"\tGroups"_s;
        streams.out << u'\n';
        for (const ImportRow& row : std::as_const(rows.rows)) {
            streams.out << row.join(u'\t');
            if (!settings.groupAllInOne) {
                QStringList names = rows.routing.groupDict.value(row).values();
                names.sort();
                streams.out << u'\t' << names.join(u';');
            }
            streams.out << u'\n';
        }
        return CliExit::success;
    }

    ImportRun run(session.document());
    session.showProgress(run.progress());
    QEventLoop loop;
    QObject::connect(&run, &ImportRun::finished, &loop, &QEventLoop::quit);
    run.start(std::move(request));
    loop.exec();
    session.endProgress();
    const ImportResult result = run.result();
    streams.out << result.title() << u'\n' << result.message() << u'\n';
    if (result.numberOfImportedEmails != 0 && !session.save())
        return CliExit::usageOrIoError;
    return CliExit::success;
}

} // namespace

CliCommand subscribe(Environment environment)
{
    return {u"subscribe"_s, u"apply subscribe/unsubscribe requests and bounces from the POP3 mailbox"_s, SubscribeHelp,
            [env = std::move(environment)](const QStringList& arguments, CliStreams& streams) {
                return runSubscribe(arguments, env, streams);
            }};
}

CliCommand addressBook(Environment environment)
{
    return {u"addressbook"_s, u"import people and groups from the vCard address book"_s, AddressBookHelp,
            [env = std::move(environment)](const QStringList& arguments, CliStreams& streams) {
                return runAddressBook(arguments, env, streams);
            }};
}

} // namespace SubscriptionCommands
