#include "cli/OptionsCommand.h"

#include "cli/CliCommandLine.h"
#include "cli/CliOptions.h"

#include "model/StringUtilities.h"
#include "net/SystemSecretStore.h"
#include "send/MailSenderController.h"
#include "send/SendingOptions.h"
#include "send/SendingRateLimit.h"
#include "send/UnsubscribeSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace OptionsCommand {

namespace {

QCommandLineOption speedOption()
{
    return QCommandLineOption(u"speed"_s, u"0 to 100; the delay between messages is (100 - N) / 10 seconds"_s, u"N"_s);
}

QCommandLineOption throttleOption()
{
    return CliOptions::throttle(u"not given: unchanged"_s);
}

QCommandLineOption connectionsOption()
{
    return QCommandLineOption(u"connections"_s, u"parallel SMTP connections of a run, 1 to 16"_s, u"N"_s);
}

QCommandLineOption rateOption()
{
    return QCommandLineOption(u"rate"_s,
                              u"at most N messages per second (s), minute (m) or hour (h) over all connections, "
                              "e.g. 100/s; \"off\": no limit"_s,
                              u"N/s|m|h|off"_s);
}

QCommandLineOption subscribeOption()
{
    return QCommandLineOption(
        u"subscribe"_s, u"keywords of subscribe requests separated by \";\", e.g. \"subscribe; add me; opt-in\""_s,
        u"KEYWORDS"_s);
}

QCommandLineOption unsubscribeOption()
{
    return QCommandLineOption(u"unsubscribe"_s, u"the same for unsubscribe requests"_s, u"KEYWORDS"_s);
}

QCommandLineOption defaultsOption()
{
    return QCommandLineOption(u"defaults"_s, u"start from the default options before applying the others"_s);
}

QCommandLineOption listUnsubscribeOption()
{
    return QCommandLineOption(u"list-unsubscribe"_s,
                              u"every message gets \"List-Unsubscribe: <mailto:ADDRESS?subject=unsubscribe>\" (\"\" "
                              "switches it off)"_s,
                              u"ADDRESS"_s);
}

QCommandLineOption oneClickUrlOption()
{
    return QCommandLineOption(u"one-click-url"_s,
                              u"one-click unsubscribe (RFC 8058): an https URL with macros, e.g. "
                              "https://example.org/u?a={RECIPIENTADDRESS}&t={UNSUBSCRIBETOKEN} (\"\" switches it "
                              "off); a secret for the tokens is made the first time"_s,
                              u"URL"_s);
}

CliCommandLine showLine()
{
    return CliCommandLine(u"options show"_s,
                          u"Prints the options of the options window: what a run proposes for speed and throttling "
                          "(also the defaults of \"letterfall-cli send\"), the keywords that recognise subscription "
                          "requests and the unsubscribe headers. \"letterfall-cli options\" alone does the same."_s);
}

CliCommandLine setLine()
{
    CliCommandLine line(u"options set"_s, u"Changes the options: those not given keep their values. Nothing is stored "
                                          "when a check fails."_s);
    line.add({speedOption(), throttleOption(), connectionsOption(), rateOption(), subscribeOption(),
              unsubscribeOption(), defaultsOption(), listUnsubscribeOption(), oneClickUrlOption()});
    return line;
}

CliCommandLine secretLine()
{
    return CliCommandLine(u"options unsubscribe-secret"_s,
                          u"Prints the secret of the one-click unsubscribe tokens, which the web end needs to check "
                          "them."_s);
}

QString help()
{
    return showLine().helpText() + u'\n' + setLine().helpText() + u'\n' + secretLine().helpText();
}

const QStringList UnitNames{u"seconds"_s, u"minutes"_s, u"hours"_s};

void print(const SendingOptions& o, QTextStream& out)
{
    const double delay = (MailSenderController::SpeedMaximum - o.speedValue) / 10.0;
    out << u"Speed: "_s << o.speedValue
        << (delay > 0 ? u" (%1 s between messages)"_s.arg(delay) : u" (no delay between messages)"_s) << u'\n';
    out << u"Throttling: "_s;
    if (o.throttleEnable)
        out << u"pause %1 %2 after every %3 messages"_s.arg(o.throttleDelay)
                   .arg(UnitNames.value(o.throttleUnits, UnitNames[0]))
                   .arg(o.throttleCount);
    else
        out << u"off"_s;
    out << u'\n';
    out << u"Connections: "_s << o.connections << u'\n';
    out << u"Rate limit: "_s
        << (o.rateCount > 0 ? SendingRateLimit(o.rateCount, SendingRateLimit::Unit(o.rateUnit)).describe() : u"off"_s)
        << u'\n';
    out << u"Subscribe keywords: "_s << o.pop3Subscribe << u'\n';
    out << u"Unsubscribe keywords: "_s << o.pop3Unsubscribe << u'\n';
}

void printUnsubscribe(QSettings& settings, SecretStore& secrets, QTextStream& out)
{
    OutgoingMessageOptions o;
    UnsubscribeSettings::apply(o, settings, &secrets);
    out << u"List-Unsubscribe address: "_s << (o.listUnsubscribeAddress.isEmpty() ? u"off"_s : o.listUnsubscribeAddress)
        << u'\n';
    out << u"One-click unsubscribe URL: "_s << (o.listUnsubscribeUrl.isEmpty() ? u"off"_s : o.listUnsubscribeUrl);
    if (!o.listUnsubscribeUrl.isEmpty() && o.unsubscribeSecret.isEmpty())
        out << u" (no secret: run “letterfall-cli options set --one-click-url” again)"_s;
    out << u'\n';
}

int fail(QTextStream& err, const QString& message)
{
    err << u"letterfall-cli options: "_s << message << u'\n';
    return CliExit::usageOrIoError;
}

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

int set(const QStringList& arguments, QSettings& settings, SecretStore& secrets, CliStreams& streams)
{
    CliCommandLine line = setLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    std::optional<QString> unsubscribeAddress;
    std::optional<QString> oneClickUrl;
    SendingOptionsStore store(&settings, nullptr);
    store.load();
    SendingOptions o = store.current();
    if (line.isSet(defaultsOption()))
        o = SendingOptions();
    if (line.isSet(speedOption())) {
        bool ok = false;
        const int speed = line.value(speedOption()).toInt(&ok);
        if (!ok || speed < MailSenderController::SpeedMinimum || speed > MailSenderController::SpeedMaximum)
            return fail(streams.err, u"--speed takes a number from 0 to 100"_s);
        o.speedValue = speed;
    }
    if (line.isSet(throttleOption()) && !parseThrottle(line.value(throttleOption()), &o))
        return fail(streams.err, u"--throttle takes COUNT:PAUSE with s, m or h (e.g. 100:5m), or off"_s);
    if (line.isSet(connectionsOption())) {
        bool ok = false;
        const int connections = line.value(connectionsOption()).toInt(&ok);
        if (!ok || connections < 1 || connections > MailSenderController::MaxConnections)
            return fail(streams.err, u"--connections takes a number from 1 to 16"_s);
        o.connections = connections;
    }
    if (line.isSet(rateOption())) {
        SendingRateLimit rate;
        if (line.value(rateOption()) != u"off" && !SendingRateLimit::parse(line.value(rateOption()), &rate))
            return fail(streams.err, u"--rate takes N/s, N/m or N/h (messages per second, minute or hour), e.g. "
                                     "100/s, or off"_s);
        o.rateCount = rate.count();
        o.rateUnit = int(rate.unit());
    }
    if (line.isSet(listUnsubscribeOption())) {
        const QString value = line.value(listUnsubscribeOption());
        if (!value.trimmed().isEmpty() && !StringUtilities::isValidAsEmail(value.trimmed()))
            return fail(streams.err, u"--list-unsubscribe: “%1” is not a valid e-mail address"_s.arg(value));
        unsubscribeAddress = value;
    }
    if (line.isSet(oneClickUrlOption())) {
        const QString value = line.value(oneClickUrlOption());
        if (const QString problem = OutgoingMessageBuilder::unsubscribeUrlProblem(value.trimmed());
            !value.trimmed().isEmpty() && !problem.isNull())
            return fail(streams.err, u"--one-click-url: %1"_s.arg(problem));
        oneClickUrl = value;
    }
    if (line.isSet(subscribeOption()))
        o.pop3Subscribe = line.value(subscribeOption());
    if (line.isSet(unsubscribeOption()))
        o.pop3Unsubscribe = line.value(unsubscribeOption());
    const SendingOptionsProblem problem = store.save(o);
    if (!problem.isValid() && problem.field.isEmpty())
        return fail(streams.err, problem.message);
    if (!problem.isValid()) {
        streams.err << u"Error in field \"%1\": %2\n"_s.arg(problem.field, problem.message);
        return CliExit::usageOrIoError;
    }
    if (unsubscribeAddress) {
        if (const QString error = UnsubscribeSettings::setAddress(settings, *unsubscribeAddress); !error.isNull())
            return fail(streams.err, error);
    }
    if (oneClickUrl) {
        if (const QString error = UnsubscribeSettings::setUrl(settings, secrets, *oneClickUrl); !error.isNull())
            return fail(streams.err, error);
    }
    streams.out << u"Options saved.\n"_s;
    print(store.current(), streams.out);
    printUnsubscribe(settings, secrets, streams.out);
    return CliExit::success;
}

} // namespace

CliCommand options(std::function<std::unique_ptr<QSettings>()> settings,
                   std::function<std::unique_ptr<SecretStore>()> secrets)
{
    if (!settings)
        settings = [] { return std::make_unique<QSettings>(); };
    if (!secrets)
        secrets = []() -> std::unique_ptr<SecretStore> { return std::make_unique<SystemSecretStore>(); };
    return {u"options"_s, u"show or change the sending and subscription options"_s, help(),
            [settings, secrets](const QStringList& arguments, CliStreams& streams) {
                const std::unique_ptr<QSettings> store = settings();
                const std::unique_ptr<SecretStore> secretStore = secrets();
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
                    const std::optional<QString> secret = UnsubscribeSettings::secret(*secretStore);
                    if (!secret)
                        return fail(streams.err, u"there is no one-click secret yet: set --one-click-url first"_s);
                    streams.out << *secret << u'\n';
                    return CliExit::success;
                }
                if (sub == u"set")
                    return set(arguments.mid(1), *store, *secretStore, streams);
                streams.err << u"letterfall-cli options: unknown part “%1”; say show, set or unsubscribe-secret\n"
                               "Run “letterfall-cli options --help” for their options.\n"_s.arg(sub);
                return CliExit::usageOrIoError;
            }};
}

} // namespace OptionsCommand
