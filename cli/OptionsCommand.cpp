#include "cli/OptionsCommand.h"

#include "model/StringUtilities.h"
#include "net/SystemSecretStore.h"
#include "send/MailSenderController.h"
#include "send/SendingOptions.h"
#include "send/UnsubscribeSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace OptionsCommand {

namespace {

const QString Help = uR"(Usage:
  letterfall-cli options [show]
  letterfall-cli options set [--speed N] [--throttle COUNT:PAUSE{s|m|h} | --throttle off]
                             [--subscribe KEYWORDS] [--unsubscribe KEYWORDS] [--defaults]
                             [--list-unsubscribe ADDRESS] [--one-click-url URL]
  letterfall-cli options unsubscribe-secret

The options of the options window: what a run proposes for speed and throttling (also the
defaults of "letterfall-cli send"), and the keywords that recognise subscription requests.
  --speed N        0 to 100; the delay between messages is (100 - N) / 10 seconds
  --throttle C:P   pause P seconds (s), minutes (m) or hours (h) after every C messages;
                   "off" (or a count or pause of 0) switches throttling off
  --subscribe K    keywords separated by ";", e.g. "subscribe; add me; opt-in"
  --unsubscribe K  the same for unsubscribe requests
  --defaults       start from the default options before applying the others
  --list-unsubscribe ADDRESS
                   every message gets "List-Unsubscribe: <mailto:ADDRESS?subject=unsubscribe>"
                   ("" switches it off)
  --one-click-url URL
                   one-click unsubscribe (RFC 8058): an https URL with macros, e.g.
                   https://example.org/u?a={RECIPIENTADDRESS}&t={UNSUBSCRIBETOKEN}
                   ("" switches it off); a secret for the tokens is made the first time
unsubscribe-secret prints that secret, which the web end needs to check the tokens.
Options not given keep their values. Nothing is stored when a check fails.
)"_s;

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

// "C:P" with P ending in s, m or h (seconds without a unit), or "off".
bool parseThrottle(const QString& text, SendingOptions* o)
{
    if (text == u"off") {
        o->throttleEnable = false;
        return true;
    }
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0 || text.size() < colon + 2)
        return false;
    QString pause = text.mid(colon + 1);
    int units = 0;
    if (pause.endsWith(u's') || pause.endsWith(u'm') || pause.endsWith(u'h')) {
        units = pause.endsWith(u'm') ? 1 : pause.endsWith(u'h') ? 2 : 0;
        pause.chop(1);
    }
    bool okCount = false, okPause = false;
    const int count = text.left(colon).toInt(&okCount);
    const int delay = pause.toInt(&okPause);
    // The options window's fields take at most 6 and 4 digits.
    if (!okCount || !okPause || count < 0 || delay < 0 || count > 999999 || delay > 9999)
        return false;
    o->throttleEnable = true;
    o->throttleCount = count;
    o->throttleDelay = delay;
    o->throttleUnits = units;
    return true;
}

int set(const QStringList& arguments, QSettings& settings, SecretStore& secrets, CliStreams& streams)
{
    std::optional<QString> unsubscribeAddress;
    std::optional<QString> oneClickUrl;
    SendingOptionsStore store(&settings, nullptr);
    store.load();
    SendingOptions o = store.current();
    if (arguments.contains(u"--defaults"_s))
        o = SendingOptions();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == u"--defaults")
            continue;
        if (option != u"--speed" && option != u"--throttle" && option != u"--subscribe" && option != u"--unsubscribe" &&
            option != u"--list-unsubscribe" && option != u"--one-click-url")
            return fail(streams.err, u"unknown option “%1”"_s.arg(option));
        if (i + 1 >= arguments.size())
            return fail(streams.err, u"%1 needs a value"_s.arg(option));
        const QString value = arguments.at(++i);
        if (option == u"--speed") {
            bool ok = false;
            const int speed = value.toInt(&ok);
            if (!ok || speed < MailSenderController::SpeedMinimum || speed > MailSenderController::SpeedMaximum)
                return fail(streams.err, u"--speed takes a number from 0 to 100"_s);
            o.speedValue = speed;
        } else if (option == u"--throttle") {
            if (!parseThrottle(value, &o))
                return fail(streams.err, u"--throttle takes COUNT:PAUSE with s, m or h (e.g. 100:5m), or off"_s);
        } else if (option == u"--list-unsubscribe") {
            if (!value.trimmed().isEmpty() && !StringUtilities::isValidAsEmail(value.trimmed()))
                return fail(streams.err, u"--list-unsubscribe: “%1” is not a valid e-mail address"_s.arg(value));
            unsubscribeAddress = value;
        } else if (option == u"--one-click-url") {
            if (const QString problem = OutgoingMessageBuilder::unsubscribeUrlProblem(value.trimmed());
                !value.trimmed().isEmpty() && !problem.isNull())
                return fail(streams.err, u"--one-click-url: %1"_s.arg(problem));
            oneClickUrl = value;
        } else if (option == u"--subscribe") {
            o.pop3Subscribe = value;
        } else {
            o.pop3Unsubscribe = value;
        }
    }
    const SendingOptionsProblem problem = store.save(o);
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
    return {u"options"_s, u"show or change the sending and subscription options"_s, Help,
            [settings, secrets](const QStringList& arguments, CliStreams& streams) {
                const std::unique_ptr<QSettings> store = settings();
                const std::unique_ptr<SecretStore> secretStore = secrets();
                const QString sub = arguments.value(0);
                if (arguments.isEmpty() || (sub == u"show" && arguments.size() == 1)) {
                    print(SendingOptionsStore::read(*store), streams.out);
                    printUnsubscribe(*store, *secretStore, streams.out);
                    return CliExit::success;
                }
                if (sub == u"unsubscribe-secret" && arguments.size() == 1) {
                    const std::optional<QString> secret = UnsubscribeSettings::secret(*secretStore);
                    if (!secret)
                        return fail(streams.err, u"there is no one-click secret yet: set --one-click-url first"_s);
                    streams.out << *secret << u'\n';
                    return CliExit::success;
                }
                if (sub == u"set")
                    return set(arguments.mid(1), *store, *secretStore, streams);
                streams.err << Help;
                return CliExit::usageOrIoError;
            }};
}

} // namespace OptionsCommand
