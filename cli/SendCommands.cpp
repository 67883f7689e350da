#include "cli/SendCommands.h"

#include "cli/CliDocumentSession.h"
#include "cli/CliInterrupt.h"
#include "cli/CliSendListener.h"
#include "model/BuiltInFields.h"
#include "model/NotificationCenter.h"
#include "send/MailSenderController.h"
#include "send/QtSendingClock.h"
#include "send/SendingOptions.h"
#include "send/SmtpMessageTransport.h"
#include "send/SmtpSettingsStore.h"
#include "send/StatusJournal.h"

#include <QEventLoop>
#include <QSettings>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace SendCommands {

namespace {

const QString SendHelp = uR"(Usage:
  letterfall-cli send DOC [--continue | --anew] [--speed N | --delay SECONDS]
                          [--throttle COUNT:PAUSE{s|m|h}] [--save-every N] [--yes]

Sends every enabled letter to every enabled recipient of every enabled group of DOC over the
stored SMTP account (letterfall-cli settings smtp), and writes each recipient's status back
into DOC.
  --continue        when some recipients were sent already, send only to the others
  --anew            when some recipients were sent already, reset every status and send to all
                    (on a terminal you are asked; otherwise one of the two is required)
  --speed N         0 to 100; the delay between messages is (100 - N) / 10 seconds
                    (default: the options' speed, 100 = no delay)
  --delay SECONDS   the delay between messages directly (0.1 s steps)
  --throttle C:P    pause P seconds (s), minutes (m) or hours (h) after every C messages, with
                    the connection closed; 0:0 switches throttling off (default: the options)
  --save-every N    save DOC after every N recipients (default 100; 0: only at the end); every
                    status is also written ahead to DOC.journal at once, so nothing is lost
  --yes             do not ask before sending on a terminal
Ctrl-C cancels the run like the Cancel button. Exit status: 0 finished (or nothing to send),
1 failed, 130 cancelled, 2 usage or file errors.
)"_s;

const QString ResetHelp = uR"(Usage:
  letterfall-cli reset DOC

Resets the delivery status of every enabled recipient of every enabled group to "not sent" and
saves DOC when something changed.
)"_s;

struct SendOptions
{
    QString document;
    std::optional<SendingListener::Operation> answer;
    std::optional<double> speed;
    std::optional<double> delay;
    std::optional<SendingStartValues> throttle;
    int saveEvery = 100;
    bool yes = false;
};

// "C:P" with P ending in s, m or h.
bool parseThrottle(const QString& text, SendingStartValues* values)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0 || text.size() < colon + 2)
        return false;
    bool okCount = false, okPause = false;
    const int count = text.left(colon).toInt(&okCount);
    QString pause = text.mid(colon + 1);
    int units = 0;
    const QChar unit = pause.back();
    if (unit == u's' || unit == u'm' || unit == u'h') {
        units = unit == u'm' ? 1 : unit == u'h' ? 2 : 0;
        pause.chop(1);
    }
    const int delay = pause.toInt(&okPause);
    if (!okCount || !okPause || count < 0 || delay < 0 || count > 999999 || delay > 9999)
        return false;
    values->throttleEnable = count > 0 && delay > 0;
    values->throttleCount = count;
    values->throttleDelay = delay;
    values->throttleUnits = units;
    return true;
}

int usage(CliStreams& streams, const QString& command, const QString& message)
{
    streams.err << u"letterfall-cli %1: %2\n"_s.arg(command, message);
    return CliExit::usageOrIoError;
}

std::optional<SendOptions> parseSend(const QStringList& arguments, CliStreams& streams)
{
    SendOptions o;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        if (a == u"--continue" || a == u"--anew") {
            const auto answer = a == u"--continue" ? SendingListener::Continue : SendingListener::Anew;
            if (o.answer && *o.answer != answer) {
                usage(streams, u"send"_s, u"--continue and --anew exclude each other"_s);
                return std::nullopt;
            }
            o.answer = answer;
        } else if (a == u"--yes" || a == u"-y") {
            o.yes = true;
        } else if (a == u"--speed" || a == u"--delay" || a == u"--throttle" || a == u"--save-every") {
            const std::optional<QString> v = value();
            if (!v) {
                usage(streams, u"send"_s, u"%1 needs a value"_s.arg(a));
                return std::nullopt;
            }
            bool ok = false;
            if (a == u"--speed") {
                const int speed = v->toInt(&ok);
                if (!ok || speed < MailSenderController::SpeedMinimum || speed > MailSenderController::SpeedMaximum) {
                    usage(streams, u"send"_s, u"--speed takes a number from 0 to 100"_s);
                    return std::nullopt;
                }
                o.speed = speed;
            } else if (a == u"--delay") {
                const double delay = v->toDouble(&ok);
                if (!ok || delay < 0 || delay > 86400) {
                    usage(streams, u"send"_s, u"--delay takes a number of seconds"_s);
                    return std::nullopt;
                }
                o.delay = delay;
            } else if (a == u"--save-every") {
                o.saveEvery = v->toInt(&ok);
                if (!ok || o.saveEvery < 0) {
                    usage(streams, u"send"_s, u"--save-every takes a number (0: only at the end)"_s);
                    return std::nullopt;
                }
            } else {
                SendingStartValues t;
                if (!parseThrottle(*v, &t)) {
                    usage(streams, u"send"_s, u"--throttle takes COUNT:PAUSE with s, m or h, e.g. 100:5m"_s);
                    return std::nullopt;
                }
                o.throttle = t;
            }
        } else if (a.startsWith(u'-')) {
            usage(streams, u"send"_s, u"unknown option “%1”"_s.arg(a));
            return std::nullopt;
        } else if (o.document.isEmpty()) {
            o.document = a;
        } else {
            usage(streams, u"send"_s, u"only one document, please"_s);
            return std::nullopt;
        }
    }
    if (o.speed && o.delay) {
        usage(streams, u"send"_s, u"--speed and --delay exclude each other"_s);
        return std::nullopt;
    }
    if (o.document.isEmpty()) {
        usage(streams, u"send"_s, u"which document? (letterfall-cli send --help)"_s);
        return std::nullopt;
    }
    return o;
}

// Replays what an interrupted run wrote ahead, saves the document and removes the journal.
bool recover(CliDocumentSession& session, StatusJournal& journal, const QString& command)
{
    if (!journal.exists())
        return true;
    const StatusJournal::Replay replay = StatusJournal::replay(session.document(), journal.path());
    if (!replay.ok) {
        session.fail(replay.error);
        return false;
    }
    session.streams().err << u"letterfall-cli %1: recovered %2 status(es) of an interrupted run from “%3”\n"_s.arg(
        command, QString::number(replay.applied), journal.path());
    if (replay.skipped > 0)
        session.streams().err
            << u"letterfall-cli %1: %2 journal line(s) did not match the document and were ignored\n"_s.arg(
                   command, QString::number(replay.skipped));
    if (!session.save())
        return false;
    QString error;
    if (!journal.remove(&error)) {
        session.fail(error);
        return false;
    }
    return true;
}

int runSend(const QStringList& arguments, const Environment& env, CliStreams& streams)
{
    const std::optional<SendOptions> o = parseSend(arguments, streams);
    if (!o)
        return CliExit::usageOrIoError;

    CliDocumentSession session(u"send"_s, streams);
    if (!session.open(o->document, false))
        return CliExit::usageOrIoError;
    StatusJournal journal(o->document);
    if (!recover(session, journal, u"send"_s))
        return CliExit::usageOrIoError;

    const std::unique_ptr<QSettings> settings = env.settings.settings();
    const std::unique_ptr<SecretStore> secrets = env.settings.secrets();
    NotificationCenter center;
    SmtpSettingsStore smtpStore(settings.get(), secrets.get(), &center);
    smtpStore.loadPreferences();
    if (!smtpStore.isConfigured())
        return session.fail(u"the SMTP settings are not complete; set them with “letterfall-cli settings smtp”"_s);

    // Start values: the options' defaults, then the flags.
    const SendingOptions options = SendingOptionsStore::read(*settings);
    SendingStartValues values{double(options.speedValue), options.throttleEnable, options.throttleUnits,
                              options.throttleCount, options.throttleDelay};
    if (o->speed)
        values.sliderValue = *o->speed;
    if (o->delay)
        values.sliderValue = MailSenderController::SpeedMaximum - *o->delay * 10.0;
    if (o->throttle) {
        values.throttleEnable = o->throttle->throttleEnable;
        values.throttleCount = o->throttle->throttleCount;
        values.throttleDelay = o->throttle->throttleDelay;
        values.throttleUnits = o->throttle->throttleUnits;
    }

    if (env.stdinIsTerminal && env.stderrIsTerminal && !o->yes && env.readLine) {
        streams.err << u"Send “%1” through %2? [y/N] "_s.arg(o->document,
                                                             SendingOptionsStore::smtpInfo(smtpStore.current()));
        streams.err.flush();
        const std::optional<QString> line = env.readLine();
        const QString answer = line ? line->trimmed().toLower() : QString();
        if (answer != u"y" && answer != u"yes") {
            streams.err << u"Nothing sent.\n"_s;
            return exitCancelled;
        }
    }

    QList<FieldPtr> fields = session.document().customFields();
    BuiltInFields::addMissing(fields);
    OutgoingMessageOptions messageOptions;
    messageOptions.listUnsubscribeAddress = OutgoingMessageBuilder::listUnsubscribeAddressSetting();
    std::unique_ptr<MessageTransport> transport =
        env.transport ? env.transport()
                      : std::make_unique<SmtpMessageTransport>(&smtpStore.current(), fields, messageOptions);
    QtSendingClock clock;
    CliSendListener listener(streams, session, journal, o->saveEvery);
    listener.setAnswer(o->answer);
    listener.setTerminal(env.stderrIsTerminal);
    if (env.stdinIsTerminal && env.readLine)
        listener.setAsk(env.readLine);
    MailSenderController engine(session.document(), *transport, clock, listener);
    engine.setStepDelays(std::chrono::milliseconds(env.stepDelayMs), std::chrono::milliseconds(env.stepDelayMs));
    listener.setCancel([&engine] { engine.cancelPressed(); });

    QEventLoop loop;
    bool ended = false;
    listener.setOnEnded([&] {
        ended = true;
        loop.quit();
    });
    CliInterrupt interrupt([&engine] { engine.cancelPressed(); });
    engine.startSending(values);
    if (!ended)
        loop.exec();

    // Every status of the run goes into the document now; the journal is then redundant.
    bool saved = true;
    if (session.document().fileIsModified()) {
        saved = session.save();
        if (saved)
            journal.remove();
    } else {
        journal.remove();
    }

    if (listener.questionUnanswered())
        return session.fail(u"some recipients were sent already: say --continue or --anew"_s);
    if (listener.questionCancelled()) {
        streams.err << u"Nothing sent.\n"_s;
        return exitCancelled;
    }
    if (listener.nothingWasToSend()) {
        streams.out << u"Nothing to send\nThere are no available recipients and messages!\n"_s;
        return saved ? CliExit::success : CliExit::usageOrIoError;
    }
    if (!listener.result())
        return session.fail(u"the run ended without a result"_s);
    const SendingRunResult& result = *listener.result();
    streams.out << result.title() << u'\n';
    for (const QString& line : result.lines())
        streams.out << line << u'\n';
    if (result.connectionFailed || (result.failed && result.connectionFailure.reply.isValid()))
        streams.out << u"Server: "_s << result.connectionFailure.describe() << u'\n';
    for (const SendingRunResult::Failure& f : result.failures) {
        const QString who = f.name.isEmpty() ? f.address : u"%1 <%2>"_s.arg(f.name, f.address);
        streams.out << u"Failed: %1 (%2): %3\n"_s.arg(who, f.group, f.outcome.describe());
    }
    streams.out.flush();
    if (!saved)
        return CliExit::usageOrIoError;
    if (result.aborted || interrupt.wasInterrupted())
        return exitCancelled;
    if (result.failed || listener.journalFailed())
        return exitFailed;
    return CliExit::success;
}

int runReset(const QStringList& arguments, const Environment& env, CliStreams& streams)
{
    Q_UNUSED(env);
    if (arguments.size() != 1 || arguments.first().startsWith(u'-'))
        return usage(streams, u"reset"_s, u"usage: letterfall-cli reset DOC"_s);
    CliDocumentSession session(u"reset"_s, streams);
    if (!session.open(arguments.first(), false))
        return CliExit::usageOrIoError;
    StatusJournal journal(arguments.first());
    if (!recover(session, journal, u"reset"_s))
        return CliExit::usageOrIoError;

    struct NoTransport : MessageTransport
    {
        void setObserver(DeliveryObserver*) override {}
        void deliver(const Group&, const Recipient&, const Letter&) override {}
        void closeConnection() override {}
    } transport;
    QtSendingClock clock;
    SendingListener listener;
    MailSenderController engine(session.document(), transport, clock, listener);
    engine.setStepDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    int changed = 0;
    for (const GroupPtr& group : session.document().groups())
        if (group->enabled())
            for (const RecipientPtr& r : group->recipients())
                changed += r->enabled() && r->status() != Recipient::StatusNotSent ? 1 : 0;
    engine.resetSendingAttributes();
    if (session.document().fileIsModified() && !session.save())
        return CliExit::usageOrIoError;
    streams.out << u"Reset %1 status(es).\n"_s.arg(changed);
    return CliExit::success;
}

} // namespace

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

CliCommand send(Environment environment)
{
    return {u"send"_s, u"send the document's letters to its recipients"_s, SendHelp,
            [environment](const QStringList& arguments, CliStreams& streams) {
                return runSend(arguments, environment, streams);
            }};
}

CliCommand reset(Environment environment)
{
    return {u"reset"_s, u"reset every recipient's delivery status"_s, ResetHelp,
            [environment](const QStringList& arguments, CliStreams& streams) {
                return runReset(arguments, environment, streams);
            }};
}

} // namespace SendCommands
