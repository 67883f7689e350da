/*
 * Builds the send and reset commands: each parses its arguments, opens DOC through a
 * CliDocumentSession and works on the document that session holds. send checks the SMTP settings
 * and the run's preflight, lays the flags over the stored start values and may ask on a terminal.
 * It then drives a SendingRun inside a QEventLoop, which a CliSendListener quits when the run
 * ends, and turns the outcome into an exit status. reset clears the delivery statuses through
 * SendingReset and saves only when something changed. Environment supplies terminal detection,
 * line input, settings and an optional transport, so each of them can be replaced.
 */
#include "cli/SendCommands.h"

#include "cli/CliCommandLine.h"
#include "cli/CliDocumentSession.h"
#include "cli/CliInterrupt.h"
#include "cli/CliOptions.h"
#include "cli/CliSendListener.h"
#include "cli/CliWording.h"
#include "model/SettingsFile.h"
#include "net/TlsPolicy.h"
#include "send/SendingOptions.h"
#include "send/SendingPreflight.h"
#include "send/SendingRateLimit.h"
#include "send/SendingReset.h"
#include "send/SendingRun.h"

#include <QEventLoop>

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace SendCommands {

namespace {

// Used when --save-every is absent. runSend then also sets a save time share of 0.1, which the
// help text describes as saving less often when a save would take more than a tenth of the run.
constexpr int DefaultSaveEvery = 100;

// Each option factory returns a fresh object on every call. sendLine registers one copy and
// parseSend asks with new copies that carry the same names, so a name has to stay the same in both
// places.
QCommandLineOption continueOption()
{
    return QCommandLineOption(
        u"continue"_s,
        QCoreApplication::translate("SendCommands", "when some recipients were sent already, send only to the others"));
}

QCommandLineOption anewOption()
{
    return QCommandLineOption(
        u"anew"_s, QCoreApplication::translate(
                       "SendCommands", "when some recipients were sent already, reset every status and send to "
                                       "all (on a terminal you are asked; otherwise one of the two is required)"));
}

// By the help text's formula, --speed 80 gives (100 - 80) / 10 = 2 seconds between messages. The
// value goes into sliderValue, and values.pace() turns it into a delay.
QCommandLineOption speedOption()
{
    return QCommandLineOption(
        u"speed"_s,
        QCoreApplication::translate("SendCommands",
                                    "0 to 100; the delay between messages is (100 - N) / 10 seconds (default: the "
                                    "options' speed, 100 = no delay)"),
        u"N"_s);
}

QCommandLineOption delayOption()
{
    return QCommandLineOption(
        u"delay"_s, QCoreApplication::translate("SendCommands", "the delay between messages directly (0.1 s steps)"),
        u"SECONDS"_s);
}

QCommandLineOption throttleOption()
{
    return CliOptions::throttle(QCoreApplication::translate("SendCommands", "default: the options"));
}

QCommandLineOption connectionsOption()
{
    return QCommandLineOption(
        u"connections"_s,
        QCoreApplication::translate("SendCommands",
                                    "send over N parallel SMTP connections, 1 to 16, sharing one queue in the usual "
                                    "order (default: the options, 1)"),
        u"N"_s);
}

QCommandLineOption rateOption()
{
    return QCommandLineOption(
        u"rate"_s,
        QCoreApplication::translate("SendCommands",
                                    "at most N messages per second (s), minute (m) or hour (h) over all connections, "
                                    "spread evenly, e.g. 100/s or 500/h; \"off\": no limit (default: the options)"),
        u"N/s|m|h"_s);
}

QCommandLineOption saveEveryOption()
{
    return QCommandLineOption(
        u"save-every"_s,
        QCoreApplication::translate("SendCommands",
                                    "save DOC after every N recipients (0: only at the end; default: every 100, less "
                                    "often when saving a large DOC would take more than a tenth of the run); every "
                                    "status is also written ahead to DOC.journal at once, so nothing is lost"),
        u"N"_s);
}

QCommandLineOption yesOption()
{
    // Two names, so both -y and --yes set it.
    return QCommandLineOption({u"y"_s, u"yes"_s},
                              QCoreApplication::translate("SendCommands", "do not ask before sending on a terminal"));
}

QCommandLineOption checkOption()
{
    return QCommandLineOption(u"check"_s, QCoreApplication::translate(
                                              "SendCommands",
                                              "only check DOC before a run and list what blocks it (exit status 1) and "
                                              "what to look at; nothing is sent or changed"));
}

QCommandLineOption withoutMissingAttachmentsOption()
{
    return QCommandLineOption(
        u"without-missing-attachments"_s,
        QCoreApplication::translate("SendCommands",
                                    "send a message whose personal attachment is missing (or cannot be read) without "
                                    "it; by default its recipient is not sent and is marked failed with the reason"));
}

QCommandLineOption withoutOneClickUnsubscribeOption()
{
    return QCommandLineOption(
        u"without-one-click-unsubscribe"_s,
        QCoreApplication::translate("SendCommands",
                                    "send although the one-click unsubscribe secret cannot be read: the messages go "
                                    "without the one-click List-Unsubscribe header; by default nothing is sent then"));
}

// The synopsis shows two forms: a sending run with its tuning flags, or DOC --check alone.
CliCommandLine sendLine()
{
    CliCommandLine line(
        u"send"_s,
        QCoreApplication::translate("SendCommands",
                                    "Sends every enabled letter to every enabled recipient of every enabled group of "
                                    "DOC over the stored SMTP account (letterfall-cli settings smtp), and writes each "
                                    "recipient's status back into DOC."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.add({continueOption(), anewOption(), speedOption(), delayOption(), throttleOption(), connectionsOption(),
              rateOption(), saveEveryOption(), withoutMissingAttachmentsOption(), withoutOneClickUnsubscribeOption(),
              yesOption(), checkOption()});
    line.synopsis(u"DOC [--continue | --anew] [--speed N | --delay SECONDS] [--throttle COUNT:PAUSE{s|m|h}|off] "
                  "[--connections N] [--rate N/{s|m|h}] [--save-every N] [--without-missing-attachments] "
                  "[--without-one-click-unsubscribe] [--yes] "
                  "| DOC --check"_s);
    line.epilogue(QCoreApplication::translate(
        "SendCommands",
        "Ctrl-C cancels the run like the Cancel button. Exit status: 0 finished (or nothing to send), "
        "1 failed (also when the check before the run finds what blocks it), 130 cancelled, 2 usage or file errors."));
    return line;
}

CliCommandLine resetLine()
{
    CliCommandLine line(u"reset"_s, QCoreApplication::translate(
                                        "SendCommands",
                                        "Resets the delivery status of every enabled recipient of every enabled group "
                                        "to \"not sent\" and saves DOC when something changed."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    return line;
}

// An empty optional means the options' stored value is kept. An empty answer leaves the choice
// between continuing and starting anew to the listener.
struct SendOptions
{
    QString document;
    std::optional<SendingListener::Operation> answer;
    std::optional<double> speed;
    std::optional<double> delay;
    std::optional<SendingStartValues> throttle;
    std::optional<int> saveEvery;
    std::optional<int> connections;
    std::optional<SendingRateLimit> rate;
    bool yes = false;
    bool check = false;
    bool withoutMissingAttachments = false;
    bool withoutOneClickUnsubscribe = false;
};

// Copies only the four throttle fields and leaves the rest of values untouched. Returns false for
// any text that CliOptions::parseThrottle rejects.
bool parseThrottle(const QString& text, SendingStartValues* values)
{
    const std::optional<CliOptions::Throttle> t = CliOptions::parseThrottle(text);
    if (!t)
        return false;
    values->throttleEnable = t->enable;
    values->throttleCount = t->count;
    values->throttleDelay = t->delay;
    values->throttleUnits = t->units;
    return true;
}

// Every failed check reports on streams before returning nullopt, and runSend turns nullopt into
// the usage status. Checks run in order, so only the first error is shown.
std::optional<SendOptions> parseSend(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = sendLine();
    if (!line.parse(arguments, streams))
        return std::nullopt;
    SendOptions o;
    o.document = line.argumentValue(CliOptions::Document);
    // Both answers at once would give the listener two opposite instructions, so the pair is a
    // usage error.
    if (line.isSet(continueOption()) && line.isSet(anewOption())) {
        line.usageError(streams,
                        QCoreApplication::translate("SendCommands", "--continue and --anew exclude each other"));
        return std::nullopt;
    }
    if (line.isSet(continueOption()))
        o.answer = SendingListener::Continue;
    if (line.isSet(anewOption()))
        o.answer = SendingListener::Anew;
    o.yes = line.isSet(yesOption());
    o.check = line.isSet(checkOption());
    o.withoutMissingAttachments = line.isSet(withoutMissingAttachmentsOption());
    o.withoutOneClickUnsubscribe = line.isSet(withoutOneClickUnsubscribeOption());
    if (line.isSet(speedOption()) && line.isSet(delayOption())) {
        line.usageError(streams, QCoreApplication::translate("SendCommands", "--speed and --delay exclude each other"));
        return std::nullopt;
    }
    bool ok = false;
    if (line.isSet(speedOption())) {
        // toInt rejects fractions, so "50.5" fails like any text outside the range.
        const int speed = line.value(speedOption()).toInt(&ok);
        if (!ok || speed < SendingStartValues::SpeedMinimum || speed > SendingStartValues::SpeedMaximum) {
            line.fail(streams, QCoreApplication::translate("SendCommands", "--speed takes a number from 0 to 100"));
            return std::nullopt;
        }
        o.speed = speed;
    }
    if (line.isSet(delayOption())) {
        const double delay = line.value(delayOption()).toDouble(&ok);
        // Fractions are allowed here. The upper bound is 86400 seconds, one day.
        if (!ok || delay < 0 || delay > 86400) {
            line.fail(streams, QCoreApplication::translate("SendCommands", "--delay takes a number of seconds"));
            return std::nullopt;
        }
        o.delay = delay;
    }
    if (line.isSet(saveEveryOption())) {
        // Zero is valid and means saving only at the end; negative numbers and non-numbers are
        // refused.
        o.saveEvery = line.value(saveEveryOption()).toInt(&ok);
        if (!ok || *o.saveEvery < 0) {
            line.fail(streams,
                      QCoreApplication::translate("SendCommands", "--save-every takes a number (0: only at the end)"));
            return std::nullopt;
        }
    }
    if (line.isSet(connectionsOption())) {
        const int connections = line.value(connectionsOption()).toInt(&ok);
        // The upper bound comes from MailSenderController::MaxConnections.
        if (!ok || connections < 1 || connections > MailSenderController::MaxConnections) {
            line.fail(streams,
                      QCoreApplication::translate("SendCommands", "--connections takes a number from 1 to 16"));
            return std::nullopt;
        }
        o.connections = connections;
    }
    if (line.isSet(rateOption())) {
        SendingRateLimit rate;
        // Only the exact lowercase word off skips parsing. It leaves a default-constructed
        // SendingRateLimit, which the help text calls no limit; any other text must parse as
        // N/unit.
        if (line.value(rateOption()) != u"off" && !SendingRateLimit::parse(line.value(rateOption()), &rate)) {
            line.fail(streams, QCoreApplication::translate(
                                   "SendCommands",
                                   "--rate takes N/s, N/m or N/h (messages per second, minute or hour), e.g. 100/s, "
                                   "or off"));
            return std::nullopt;
        }
        o.rate = rate;
    }
    if (line.isSet(throttleOption())) {
        SendingStartValues t;
        if (!parseThrottle(line.value(throttleOption()), &t)) {
            line.fail(streams, QCoreApplication::translate(
                                   "SendCommands", "--throttle takes COUNT:PAUSE with s, m or h, e.g. 100:5m, or off"));
            return std::nullopt;
        }
        o.throttle = t;
    }
    return o;
}

// reset takes only DOC, so it returns just the document path.
std::optional<QString> parseReset(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = resetLine();
    if (!line.parse(arguments, streams))
        return std::nullopt;
    return line.argumentValue(CliOptions::Document);
}

// send --check: what the check before a run finds, every personal attachment line included;
// 1 when something blocks the run.
int printPreflight(const SendingPreflight& preflight, CliStreams& streams)
{
    for (const QString& text : preflight.blocking())
        streams.out << QCoreApplication::translate("SendCommands", "blocks the run: ") << text << u'\n';
    for (const QString& text : preflight.warnings(-1))
        streams.out << QCoreApplication::translate("SendCommands", "warning: ") << text << u'\n';
    if (preflight.isClean())
        streams.out << QCoreApplication::translate("SendCommands", "Nothing found that would stop the run.\n");
    // The status depends only on blocks(); warnings alone still give success.
    return preflight.blocks() ? 1 : CliExit::success;
}

int runSend(const QStringList& arguments, const Environment& env, CliStreams& streams)
{
    // Parsing comes before opening the document, so a usage error never touches DOC.
    const std::optional<SendOptions> o = parseSend(arguments, streams);
    if (!o)
        return CliExit::usageOrIoError;

    // Opening replays an interrupted run's journal first.
    CliDocumentSession session(u"send"_s, streams);
    if (!session.open(o->document, false))
        return CliExit::usageOrIoError;
    // The settings file and the secret store stay owned here and reach the run as raw pointers, so
    // they must live until runSend returns.
    const std::unique_ptr<SettingsFile> settings = env.settings.settings();
    const std::unique_ptr<SecretStore> secrets = env.settings.secrets();
    SendingRun run(session.document(), o->document, {settings.get(), secrets.get(), env.transport, nullptr});
    CliSendListener listener(streams);
    // --check returns here, before prepare() and before any prompt, so the run is never started.
    if (o->check)
        return printPreflight(run.check(), streams);
    // prepare() reports whether the account is configured. When the run is not ready yet, a local
    // event loop waits until it emits ready, so run.smtpSettings() below sees complete settings.
    const bool configured = run.prepare();
    if (!run.isReady()) {
        QEventLoop secretsRead;
        QObject::connect(&run, &SendingRun::ready, &secretsRead, &QEventLoop::quit);
        secretsRead.exec();
    }
    // Fails when prepare() said unconfigured or any SMTP option is still missing. The missing
    // options are joined with spaces into the hint, e.g. "--host HOST".
    if (const QStringList missing = CliWording::missingSmtpOptions(run.smtpSettings());
        !configured || !missing.isEmpty())
        return session.fail(
            QCoreApplication::translate("SendCommands",
                                        "the SMTP settings are not complete; give “letterfall-cli settings smtp” %1")
                .arg(missing.join(u" "_s)));

    // The check the start sheet makes: what blocks stops the run before anything is sent; the
    // warnings are shown and taken as accepted (on a terminal the question below follows them).
    const SendingPreflight preflight = run.check();
    for (const QString& text : preflight.blocking())
        streams.err << QCoreApplication::translate("SendCommands", "letterfall-cli send: blocks the run: ") << text
                    << u'\n';
    for (const QString& text : preflight.warnings())
        streams.err << QCoreApplication::translate("SendCommands", "letterfall-cli send: warning: ") << text << u'\n';
    // %n picks the plural form for the count. Either way the run goes on; the flag only decides
    // whether those messages go without the attachment or their recipients are marked failed.
    if (preflight.missingPersonalAttachments() > 0)
        streams.err << (o->withoutMissingAttachments
                            ? QCoreApplication::translate(
                                  "SendCommands",
                                  "letterfall-cli send: %n message(s) go without their missing personal "
                                  "attachment (--without-missing-attachments)\n",
                                  nullptr, preflight.missingPersonalAttachments())
                            : QCoreApplication::translate(
                                  "SendCommands",
                                  "letterfall-cli send: %n message(s) whose personal attachment is missing will not "
                                  "be sent and their recipients marked failed; --without-missing-attachments sends "
                                  "them without it\n",
                                  nullptr, preflight.missingPersonalAttachments()));
    // Blocking problems are all printed first, then the run is refused with exitFailed, and
    // nothing has been sent.
    if (preflight.blocks())
        return session.fail(QCoreApplication::translate(
                                "SendCommands", "nothing was sent; correct what blocks the run in “%1” and send again")
                                .arg(o->document),
                            exitFailed);
    // Messages without the one-click header the user set up go out only on the user's word.
    if (preflight.oneClickUnsubscribeUnavailable() && !o->withoutOneClickUnsubscribe)
        return session.fail(QCoreApplication::translate("SendCommands",
                                                        "nothing was sent; make the one-click unsubscribe secret "
                                                        "readable, or give --without-one-click-unsubscribe to send "
                                                        "without the one-click header"),
                            exitFailed);

    // Start values: the options' defaults, then the flags; --delay is the engine's own unit.
    SendingStartValues values = run.startValues();
    // Only flags that were given replace the stored values; the rest keep the options' defaults.
    if (o->speed)
        values.sliderValue = *o->speed;
    if (o->throttle) {
        values.throttleEnable = o->throttle->throttleEnable;
        values.throttleCount = o->throttle->throttleCount;
        values.throttleDelay = o->throttle->throttleDelay;
        values.throttleUnits = o->throttle->throttleUnits;
    }
    if (o->connections)
        values.connections = *o->connections;
    // The rate unit is stored as an int in the start values.
    if (o->rate) {
        values.rateCount = o->rate->count();
        values.rateUnit = int(o->rate->unit());
    }
    // --delay replaces only the delay of the computed pace, after speed has been applied. lround
    // rounds to tenths of a second: 2.34 becomes 23 tenths, which is 2300 ms, and 0.05 rounds half
    // away from zero to 100 ms.
    SendingPace pace = values.pace();
    if (o->delay)
        pace.delay = std::chrono::milliseconds(std::lround(*o->delay * 10.0) * 100);

    // The question is asked only when both stdin and stderr are terminals, --yes is absent and a
    // reader exists. Scripts skip it.
    if (env.stdinIsTerminal && env.stderrIsTerminal && !o->yes && env.readLine) {
        streams.err << QCoreApplication::translate("SendCommands", "Send “%1” through %2? [y/N] ")
                           .arg(o->document, CliWording::smtpAccount(run.smtpSettings()));
        streams.err.flush();
        const std::optional<QString> line = env.readLine();
        // The answer is trimmed and lowercased, so "Y " is accepted. End of input gives an empty
        // answer, which counts as no and ends with 130 before the listener is set up.
        const QString answer = line ? line->trimmed().toLower() : QString();
        if (answer != u"y" && answer != u"yes") {
            streams.err << QCoreApplication::translate("SendCommands", "Nothing sent.\n");
            return exitCancelled;
        }
    }

    // An answer given on the command line goes to the listener. Without a terminal on stdin no ask
    // function is set, and the help text then requires --continue or --anew; that case comes back
    // through questionUnanswered below.
    listener.setAnswer(o->answer);
    listener.setTerminal(env.stderrIsTerminal);
    if (env.stdinIsTerminal && env.readLine)
        listener.setAsk(env.readLine);
    // Each save writes the whole document: by default they are kept to a tenth of the run, so
    // that a large document does not spend its run saving. The journal holds every status
    // in between.
    run.setSaveEvery(o->saveEvery.value_or(DefaultSaveEvery));
    // An explicit --save-every, even 100, leaves the time share unset.
    if (!o->saveEvery)
        run.setSaveTimeShare(0.1);
    // The second before the first message and before the summary lets a progress window show
    // its states; a terminal or a script has nothing to see there.
    run.setStepDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    run.setSendWithoutMissingPersonalAttachments(o->withoutMissingAttachments);

    // Continuing counts the recipients sent before among the successful ones; the summary says
    // how many of them this run did not send.
    int sentBefore = 0;
    for (const GroupPtr& group : session.document().groups()) {
        if (!group->enabled())
            continue;
        for (const RecipientPtr& recipient : group->recipients())
            sentBefore += recipient->enabled() && recipient->status() == Recipient::StatusSent ? 1 : 0;
    }

    // The listener follows the run before start(), so no end signal is missed. Ctrl-C cancels the
    // run through CliInterrupt instead of killing the process.
    QEventLoop loop;
    listener.setOnEnded([&loop] { loop.quit(); });
    listener.follow(run);
    CliInterrupt interrupt([&run] { run.cancel(); });
    run.start(pace);
    // start() may end the run at once, for example when a question goes unanswered. exec() would
    // then wait for an end that has already happened, so it is skipped.
    if (run.isRunning())
        loop.exec();

    // Outcomes are tested in this order: unanswered question, question cancelled, all sent
    // already, nothing to send, then a real result.
    if (listener.questionUnanswered())
        return session.fail(
            run.askedAboutAllSent()
                ? QCoreApplication::translate("SendCommands",
                                              "every recipient was sent already: say --anew to send to all again")
                : QCoreApplication::translate("SendCommands", "some recipients were sent already: say --continue or "
                                                              "--anew"));
    if (listener.questionCancelled()) {
        streams.err << QCoreApplication::translate("SendCommands", "Nothing sent.\n");
        return exitCancelled;
    }
    if (listener.allSentAlready()) {
        streams.out << QCoreApplication::translate(
            "SendCommands", "Every recipient was sent already; nothing was sent (--anew sends to all again).\n");
        // Even with nothing sent, the run may have written DOC, and a failed save turns this into
        // the I/O status.
        return run.saved() ? CliExit::success : CliExit::usageOrIoError;
    }
    if (listener.nothingWasToSend()) {
        streams.out << QCoreApplication::translate(
            "SendCommands", "Nothing to send\nThere are no available recipients and messages!\n");
        return run.saved() ? CliExit::success : CliExit::usageOrIoError;
    }
    if (!run.result())
        return session.fail(QCoreApplication::translate("SendCommands", "the run ended without a result"));
    const SendingRunResult& result = *run.result();
    streams.out << result.title() << u'\n';
    // The successful recipients count those sent before the run when it continued; when it ended
    // before its reset (--anew) took effect, the statuses are back and every one of them is.
    for (const SendingRunResult::Line kind : result.lineKinds()) {
        streams.out << result.line(kind) << u'\n';
        if (kind == SendingRunResult::Line::Successful && (listener.continued() || result.resetUndone))
            streams.out << QCoreApplication::translate("SendCommands", "  of them sent in an earlier run: %1\n")
                               .arg(result.resetUndone ? result.counts.sent : sentBefore);
    }
    // A stop reason takes precedence over the server line. The server's reply is shown for a
    // connection failure, or for a failed run whose connection failure holds a valid reply.
    if (!result.problem.isEmpty())
        streams.out << QCoreApplication::translate("SendCommands", "Stopped: %1\n").arg(result.problem);
    else if (result.connectionFailed || (result.failed && result.connectionFailure.reply.isValid()))
        streams.out << QCoreApplication::translate("SendCommands", "Server: ") << result.connectionFailure.describe()
                    << u'\n';
    // When the connection failed on an untrusted certificate, the exact settings command that
    // trusts it is printed with its fingerprint.
    if (result.connectionFailed && !result.connectionFailure.untrustedCertificate.isNull())
        streams.out << QCoreApplication::translate(
                           "SendCommands",
                           "To trust exactly this certificate for this server: letterfall-cli settings smtp "
                           "--trust-fingerprint %1\n")
                           .arg(TlsPolicy::displayFingerprint(result.connectionFailure.untrustedCertificate));
    for (const SendingRunResult::Failure& f : result.failures) {
        // A recipient with a name prints as "Name <address>"; one without a name prints as the
        // bare address.
        const QString who = f.name.isEmpty() ? f.address : u"%1 <%2>"_s.arg(f.name, f.address);
        streams.out << QCoreApplication::translate("SendCommands", "Failed: %1 (%2): %3\n")
                           .arg(who, f.group, f.outcome.describe());
    }
    streams.out.flush();
    // A failed save wins over every other status, even for a cancelled or failed run. Cancellation
    // comes next (130 for an aborted run or Ctrl-C), then recipient or journal failures (1).
    if (!run.saved())
        return CliExit::usageOrIoError;
    if (result.aborted || interrupt.wasInterrupted())
        return exitCancelled;
    if (result.failed || run.journalFailed())
        return exitFailed;
    return CliExit::success;
}

// Opens DOC, resets the statuses and saves only when the document reports a change.
int runReset(const QStringList& arguments, CliStreams& streams)
{
    const std::optional<QString> document = parseReset(arguments, streams);
    if (!document)
        return CliExit::usageOrIoError;
    CliDocumentSession session(u"reset"_s, streams);
    if (!session.open(*document, false))
        return CliExit::usageOrIoError;
    const SendingReset::Result reset = SendingReset::resetStatuses(session.document());
    // With no status changed the file is not written, yet the command still prints "Reset 0
    // status(es)." and succeeds.
    if (session.document().fileIsModified() && !session.save())
        return CliExit::usageOrIoError;
    streams.out << QCoreApplication::translate("SendCommands", "Reset %1 status(es).\n").arg(reset.changed);
    return CliExit::success;
}

} // namespace

// isatty returns 1 only for a terminal. readLine returns nullopt at end of input or on a stream
// error; getline drops the newline, and the bytes are decoded with the local 8-bit encoding.
Environment defaultEnvironment()
{
    Environment env;
    env.settings = SettingsCommands::defaultEnvironment();
    env.stdinIsTerminal = ::isatty(STDIN_FILENO) == 1;
    env.stderrIsTerminal = ::isatty(STDERR_FILENO) == 1;
    env.readLine = []() -> std::optional<QString> {
        std::string line;
        if (!std::getline(std::cin, line))
            return std::nullopt;
        return QString::fromLocal8Bit(line.c_str());
    };
    return env;
}

// The lambda captures the environment by value, so the command keeps its own copy for every later
// call.
CliCommand send(Environment environment)
{
    return {u"send"_s, QCoreApplication::translate("SendCommands", "send the document's letters to its recipients"),
            sendLine().helpText(), [environment](const QStringList& arguments, CliStreams& streams) {
                return runSend(arguments, environment, streams);
            }};
}

// reset needs no environment, so runReset serves directly as the handler.
CliCommand reset()
{
    return {u"reset"_s, QCoreApplication::translate("SendCommands", "reset every recipient's delivery status"),
            resetLine().helpText(), runReset};
}

} // namespace SendCommands
