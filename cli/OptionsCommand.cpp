/*
 * Implements the options command, with the parts show, set and unsubscribe-secret. The sending
 * options go through a SendingOptionsStore over the SettingsFile. The List-Unsubscribe address,
 * the one-click URL and its token secret go through UnsubscribeSettings and a SecretStore.
 * options() takes factories for both stores, falls back to the real settings file and the system
 * secret store, and makes a fresh pair on each run. set checks every given value on a copy of the
 * current options before saving, then stores the unsubscribe settings and prints the result.
 */
#include "cli/OptionsCommand.h"

#include "cli/CliCommandLine.h"
#include "cli/CliOptions.h"

#include "model/SettingsFile.h"
#include "model/StringUtilities.h"
#include "net/SystemSecretStore.h"
#include "send/MailSenderController.h"
#include "send/SendingOptions.h"
#include "send/SendingRateLimit.h"
#include "send/SendingStartValues.h"
#include "send/UnsubscribeSettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace OptionsCommand {

namespace {

// Example from the help formula: N = 70 gives (100 - 70) / 10 = 3 seconds between messages; set()
// checks the range.
QCommandLineOption speedOption()
{
    return QCommandLineOption(
        u"speed"_s,
        QCoreApplication::translate("OptionsCommand", "0 to 100; the delay between messages is (100 - N) / 10 seconds"),
        u"N"_s);
}

// The shared throttle option of CliOptions, with this command's help suffix;
// CliOptions::parseThrottle reads its syntax.
QCommandLineOption throttleOption()
{
    return CliOptions::throttle(QCoreApplication::translate("OptionsCommand", "not given: unchanged"));
}

// set() checks the upper bound against MailSenderController::MaxConnections, which this help text
// gives as 16.
QCommandLineOption connectionsOption()
{
    return QCommandLineOption(
        u"connections"_s, QCoreApplication::translate("OptionsCommand", "parallel SMTP connections of a run, 1 to 16"),
        u"N"_s);
}

// SendingRateLimit::parse reads the value, except for the literal off.
QCommandLineOption rateOption()
{
    return QCommandLineOption(
        u"rate"_s,
        QCoreApplication::translate("OptionsCommand",
                                    "at most N messages per second (s), minute (m) or hour (h) over all connections, "
                                    "e.g. 100/s; \"off\": no limit"),
        u"N/s|m|h|off"_s);
}

QCommandLineOption subscribeOption()
{
    return QCommandLineOption(
        u"subscribe"_s,
        QCoreApplication::translate(
            "OptionsCommand", "keywords of subscribe requests separated by \";\", e.g. \"subscribe; add me; opt-in\""),
        u"KEYWORDS"_s);
}

QCommandLineOption unsubscribeOption()
{
    return QCommandLineOption(u"unsubscribe"_s,
                              QCoreApplication::translate("OptionsCommand", "the same for unsubscribe requests"),
                              u"KEYWORDS"_s);
}

// A flag without a value. set() applies it before every other option, so those change the defaults
// rather than the stored values.
QCommandLineOption defaultsOption()
{
    return QCommandLineOption(
        u"defaults"_s,
        QCoreApplication::translate("OptionsCommand", "start from the default options before applying the others"));
}

// Stored through UnsubscribeSettings, not SendingOptions; an empty or blank value switches the
// header off.
QCommandLineOption listUnsubscribeOption()
{
    return QCommandLineOption(u"list-unsubscribe"_s,
                              QCoreApplication::translate(
                                  "OptionsCommand",
                                  "every message gets \"List-Unsubscribe: <mailto:ADDRESS?subject=unsubscribe>\" (\"\" "
                                  "switches it off)"),
                              u"ADDRESS"_s);
}

QCommandLineOption oneClickUrlOption()
{
    return QCommandLineOption(
        u"one-click-url"_s,
        QCoreApplication::translate("OptionsCommand",
                                    "one-click unsubscribe (RFC 8058): an https URL with macros, e.g. "
                                    "https://example.org/u?a={RECIPIENTADDRESS}&t={UNSUBSCRIBETOKEN} (\"\" switches it "
                                    "off); a secret for the tokens is made the first time"),
        u"URL"_s);
}

// The three command lines serve both parsing in the handlers and the help text built by help().
CliCommandLine showLine()
{
    return CliCommandLine(
        QCoreApplication::translate("OptionsCommand", "options show"),
        QCoreApplication::translate(
            "OptionsCommand",
            "Prints the options of the options window: what a run proposes for speed and throttling "
            "(also the defaults of \"letterfall-cli send\"), the keywords that recognise subscription "
            "requests and the unsubscribe headers. \"letterfall-cli options\" alone does the same."));
}

CliCommandLine setLine()
{
    CliCommandLine line(
        QCoreApplication::translate("OptionsCommand", "options set"),
        QCoreApplication::translate("OptionsCommand",
                                    "Changes the options: those not given keep their values. Nothing is stored "
                                    "when a check fails."));
    line.add({speedOption(), throttleOption(), connectionsOption(), rateOption(), subscribeOption(),
              unsubscribeOption(), defaultsOption(), listUnsubscribeOption(), oneClickUrlOption()});
    return line;
}

CliCommandLine secretLine()
{
    return CliCommandLine(QCoreApplication::translate("OptionsCommand", "options unsubscribe-secret"),
                          QCoreApplication::translate(
                              "OptionsCommand",
                              "Prints the secret of the one-click unsubscribe tokens, which the web end needs to check "
                              "them."));
}

// The help of the whole command is the help texts of the three parts, one after another, separated
// by a newline.
QString help()
{
    return showLine().helpText() + u'\n' + setLine().helpText() + u'\n' + secretLine().helpText();
}

// QT_TRANSLATE_NOOP only marks the names for translation; print() translates them in the same
// context. The array is indexed by SendingOptions::throttleUnits.
const char* const UnitNames[] = {QT_TRANSLATE_NOOP("OptionsCommand", "seconds"),
                                 QT_TRANSLATE_NOOP("OptionsCommand", "minutes"),
                                 QT_TRANSLATE_NOOP("OptionsCommand", "hours")};

// Writes one line per sending option; printUnsubscribe() prints the unsubscribe headers
// separately.
void print(const SendingOptions& o, QTextStream& out)
{
    // Example, with SpeedMaximum at 100 as the help states: speed 70 gives a delay of 3 s, and
    // speed 100 gives 0, which prints as no delay.
    const double delay = (SendingStartValues::SpeedMaximum - o.speedValue) / 10.0;
    out << QCoreApplication::translate("OptionsCommand", "Speed: ") << o.speedValue
        << (delay > 0 ? QCoreApplication::translate("OptionsCommand", " (%1 s between messages)").arg(delay)
                      : QCoreApplication::translate("OptionsCommand", " (no delay between messages)"))
        << u'\n';
    out << QCoreApplication::translate("OptionsCommand", "Throttling: ");
    // Count, pause and unit are shown only when throttling is on. A throttleUnits outside 0 to 2
    // falls back to index 0 instead of reading past UnitNames.
    if (o.throttleEnable)
        out << QCoreApplication::translate("OptionsCommand", "pause %1 %2 after every %3 messages")
                   .arg(o.throttleDelay)
                   .arg(QCoreApplication::translate(
                       "OptionsCommand", UnitNames[o.throttleUnits >= 0 && o.throttleUnits < 3 ? o.throttleUnits : 0]))
                   .arg(o.throttleCount);
    else
        out << u"off"_s;
    out << u'\n';
    out << QCoreApplication::translate("OptionsCommand", "Connections: ") << o.connections << u'\n';
    // A rateCount of zero or less prints as off. Otherwise the stored integer unit is cast back to
    // SendingRateLimit::Unit and that class describes the limit.
    out << QCoreApplication::translate("OptionsCommand", "Rate limit: ")
        << (o.rateCount > 0 ? SendingRateLimit(o.rateCount, SendingRateLimit::Unit(o.rateUnit)).describe() : u"off"_s)
        << u'\n';
    out << QCoreApplication::translate("OptionsCommand", "Subscribe keywords: ") << o.pop3Subscribe << u'\n';
    out << QCoreApplication::translate("OptionsCommand", "Unsubscribe keywords: ") << o.pop3Unsubscribe << u'\n';
}

// Fills a fresh OutgoingMessageOptions through UnsubscribeSettings::apply from the settings and
// the secret store, and shows an empty address or URL as off.
void printUnsubscribe(SettingsFile& settings, SecretStore& secrets, QTextStream& out)
{
    OutgoingMessageOptions o;
    UnsubscribeSettings::apply(o, settings, &secrets);
    out << QCoreApplication::translate("OptionsCommand", "List-Unsubscribe address: ")
        << (o.listUnsubscribeAddress.isEmpty() ? u"off"_s : o.listUnsubscribeAddress) << u'\n';
    out << QCoreApplication::translate("OptionsCommand", "One-click unsubscribe URL: ")
        << (o.listUnsubscribeUrl.isEmpty() ? u"off"_s : o.listUnsubscribeUrl);
    // A URL that is set but has no secret found gets a hint, since the secret is made when
    // --one-click-url is set.
    if (!o.listUnsubscribeUrl.isEmpty() && o.unsubscribeSecret.isEmpty())
        out << QCoreApplication::translate("OptionsCommand",
                                           " (no secret: run “letterfall-cli options set --one-click-url” again)");
    out << u'\n';
}

// Each check that fails in set() and the command handler ends here: the message gets the command
// prefix, and the exit status is CliExit::usageOrIoError.
int fail(QTextStream& err, const QString& message)
{
    err << QCoreApplication::translate("OptionsCommand", "letterfall-cli options: ") << message << u'\n';
    return CliExit::usageOrIoError;
}

// Returns false only when CliOptions rejects the text. For off only throttleEnable changes, so the
// stored count, pause and unit are kept. A text such as 100:5m replaces all four fields.
bool parseThrottle(const QString& text, SendingOptions* o)
{
    const std::optional<CliOptions::Throttle> t = CliOptions::parseThrottle(text);
    if (!t)
        return false;
    o->throttleEnable = t->enable;
    if (text != u"off") {
        o->throttleCount = t->count;
        o->throttleDelay = t->delay;
        o->throttleUnits = t->units;
    }
    return true;
}

// The steps run in order: parse, load the stored options, apply --defaults, check each given
// option, save the sending options, and only then write the unsubscribe settings. A check that
// fails before the save returns with nothing written.
int set(const QStringList& arguments, SettingsFile& settings, SecretStore& secrets, CliStreams& streams)
{
    CliCommandLine line = setLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    // std::optional tells a given empty value, which switches the feature off, apart from an
    // option that was not given.
    std::optional<QString> unsubscribeAddress;
    std::optional<QString> oneClickUrl;
    SendingOptionsStore store(&settings);
    store.load();
    // o is a copy, so nothing reaches the store until save(o).
    SendingOptions o = store.current();
    if (line.isSet(defaultsOption()))
        o = SendingOptions();
    if (line.isSet(speedOption())) {
        bool ok = false;
        // toInt fails on text such as 50.5 or fast and leaves ok false; the accepted range is
        // SpeedMinimum to SpeedMaximum.
        const int speed = line.value(speedOption()).toInt(&ok);
        if (!ok || speed < SendingStartValues::SpeedMinimum || speed > SendingStartValues::SpeedMaximum)
            return fail(streams.err,
                        QCoreApplication::translate("OptionsCommand", "--speed takes a number from 0 to 100"));
        o.speedValue = speed;
    }
    // parseThrottle writes into o only after a successful parse.
    if (line.isSet(throttleOption()) && !parseThrottle(line.value(throttleOption()), &o))
        return fail(streams.err,
                    QCoreApplication::translate("OptionsCommand",
                                                "--throttle takes COUNT:PAUSE with s, m or h (e.g. 100:5m), or off"));
    if (line.isSet(connectionsOption())) {
        bool ok = false;
        const int connections = line.value(connectionsOption()).toInt(&ok);
        // The bounds are checked before any assignment, so for example 0 is refused and o keeps
        // its connection count.
        if (!ok || connections < 1 || connections > MailSenderController::MaxConnections)
            return fail(streams.err,
                        QCoreApplication::translate("OptionsCommand", "--connections takes a number from 1 to 16"));
        o.connections = connections;
    }
    if (line.isSet(rateOption())) {
        SendingRateLimit rate;
        // For off no parsing happens, and the default-constructed rate supplies the count and
        // unit. Any other text must parse, for example 100/s.
        if (line.value(rateOption()) != u"off" && !SendingRateLimit::parse(line.value(rateOption()), &rate))
            return fail(streams.err, QCoreApplication::translate(
                                         "OptionsCommand",
                                         "--rate takes N/s, N/m or N/h (messages per second, minute or hour), e.g. "
                                         "100/s, or off"));
        o.rateCount = rate.count();
        o.rateUnit = int(rate.unit());
    }
    if (line.isSet(listUnsubscribeOption())) {
        const QString value = line.value(listUnsubscribeOption());
        // A blank value skips the e-mail check and switches the header off; the untrimmed value is
        // what gets passed to UnsubscribeSettings::setAddress.
        if (!value.trimmed().isEmpty() && !StringUtilities::isValidAsEmail(value.trimmed()))
            return fail(streams.err, QCoreApplication::translate(
                                         "OptionsCommand", "--list-unsubscribe: “%1” is not a valid e-mail address")
                                         .arg(value));
        unsubscribeAddress = value;
    }
    if (line.isSet(oneClickUrlOption())) {
        const QString value = line.value(oneClickUrlOption());
        // unsubscribeUrlProblem gives a null string when the URL is acceptable; the check is
        // skipped for a blank value, which switches one-click off.
        if (const QString problem = OutgoingMessageBuilder::unsubscribeUrlProblem(value.trimmed());
            !value.trimmed().isEmpty() && !problem.isNull())
            return fail(streams.err, u"--one-click-url: %1"_s.arg(problem));
        oneClickUrl = value;
    }
    // Keyword lists are taken as given, with no trimming or checks here; save() reports any
    // problem with them.
    if (line.isSet(subscribeOption()))
        o.pop3Subscribe = line.value(subscribeOption());
    if (line.isSet(unsubscribeOption()))
        o.pop3Unsubscribe = line.value(unsubscribeOption());
    // save() reports a problem with isValid() false. A problem without a field name is printed as
    // a plain failure; one with a field name names that field.
    const SendingOptionsProblem problem = store.save(o);
    if (!problem.isValid() && problem.field.isEmpty())
        return fail(streams.err, problem.message);
    if (!problem.isValid()) {
        streams.err << QCoreApplication::translate("OptionsCommand", "Error in field \"%1\": %2\n")
                           .arg(problem.field, problem.message);
        return CliExit::usageOrIoError;
    }
    // Each unsubscribe setting is written only when its option was given, and only after the
    // sending options were saved.
    if (unsubscribeAddress) {
        if (const QString error = UnsubscribeSettings::setAddress(settings, *unsubscribeAddress); !error.isNull())
            return fail(streams.err, error);
    }
    if (oneClickUrl) {
        // setUrl also gets the secret store, where the token secret is made on first use, as the
        // option's help says.
        if (const QString error = UnsubscribeSettings::setUrl(settings, secrets, *oneClickUrl); !error.isNull())
            return fail(streams.err, error);
    }
    streams.out << QCoreApplication::translate("OptionsCommand", "Options saved.\n");
    print(store.current(), streams.out);
    printUnsubscribe(settings, secrets, streams.out);
    return CliExit::success;
}

} // namespace

// Null factories are replaced by ones that make the real SettingsFile and SystemSecretStore;
// callers may pass their own.
CliCommand options(std::function<std::unique_ptr<SettingsFile>()> settings,
                   std::function<std::unique_ptr<SecretStore>()> secrets)
{
    if (!settings)
        settings = [] { return std::make_unique<SettingsFile>(); };
    if (!secrets)
        secrets = []() -> std::unique_ptr<SecretStore> { return std::make_unique<SystemSecretStore>(); };
    return {u"options"_s,
            QCoreApplication::translate("OptionsCommand", "show or change the sending and subscription options"),
            help(), [settings, secrets](const QStringList& arguments, CliStreams& streams) {
                // The handler captures both factories by value and calls them once per run, so
                // each run opens the stores afresh.
                const std::unique_ptr<SettingsFile> store = settings();
                const std::unique_ptr<SecretStore> secretStore = secrets();
                // value(0) gives an empty string when there are no arguments, and the first branch
                // treats that as show. mid(1) passes the rest to the part's own parser, so
                // "options set --speed 80" parses "--speed 80".
                const QString sub = arguments.value(0);
                if (arguments.isEmpty() || sub == u"show") {
                    CliCommandLine line = showLine();
                    if (!line.parse(arguments.mid(1), streams))
                        return CliExit::usageOrIoError;
                    print(SendingOptionsStore::read(*store), streams.out);
                    printUnsubscribe(*store, *secretStore, streams.out);
                    return CliExit::success;
                }
                if (sub == u"unsubscribe-secret") {
                    CliCommandLine line = secretLine();
                    if (!line.parse(arguments.mid(1), streams))
                        return CliExit::usageOrIoError;
                    // nullopt until a secret has been made, which setting --one-click-url does.
                    const std::optional<QString> secret = UnsubscribeSettings::secret(*secretStore);
                    if (!secret)
                        return fail(streams.err, QCoreApplication::translate(
                                                     "OptionsCommand",
                                                     "there is no one-click secret yet: set --one-click-url first"));
                    streams.out << *secret << u'\n';
                    return CliExit::success;
                }
                if (sub == u"set")
                    return set(arguments.mid(1), *store, *secretStore, streams);
                // Any other first argument ends here as an unknown part, including an option such
                // as --speed given without set.
                streams.err << QCoreApplication::translate(
                                   "OptionsCommand",
                                   "letterfall-cli options: unknown part “%1”; say show, set or unsubscribe-secret\n"
                                   "Run “letterfall-cli options --help” for their options.\n")
                                   .arg(sub);
                return CliExit::usageOrIoError;
            }};
}

} // namespace OptionsCommand
