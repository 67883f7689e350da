#include "cli/Pop3SettingsCommand.h"

#include "import/Pop3SettingsCheck.h"
#include "import/Pop3SettingsStore.h"
#include "model/NotificationCenter.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace Pop3SettingsCommand {

const QString Help = uR"(Usage:
  letterfall-cli settings pop3 [--host H] [--port P] [--ssl on|off] [--user U] [--password-stdin]
                               [--delete on|off] [--trust-fingerprint SHA256|-] [--keep-encryption]

Without options it prints the POP3 mailbox the subscribe command reads (never the password).
Options change it: those not given keep their stored values. The settings are checked as in the
POP3 settings dialog; nothing is stored when a check fails.
  --password-stdin     read the password from standard input (one line); it goes to the same
                       place as the SMTP password (the system keyring, or a private file)
  --delete on          delete the messages that were requests from the server
  --trust-fingerprint  trust exactly the server certificate with this SHA-256 fingerprint;
                       "-" goes back to the system's trust store
  --keep-encryption    keep port 995 without SSL or port 110 with SSL instead of being warned
)"_s;

namespace {

bool parseOnOff(const QString& text, bool* value)
{
    if (text == u"on")
        *value = true;
    else if (text == u"off")
        *value = false;
    else
        return false;
    return true;
}

int show(Pop3SettingsStore& store, CliStreams& streams)
{
    const Pop3Settings& s = store.current();
    const QString fingerprint = s.trustedFingerprint();
    streams.out << u"Summary: "_s << s.pop3Info() << u'\n' << u"Host: "_s << s.host << u'\n' << u"Port: "_s << s.port
                << u'\n' << u"SSL: "_s << (s.ssl ? u"on"_s : u"off"_s) << u'\n' << u"User: "_s << s.user << u'\n'
                << u"Password: "_s << (s.password.isEmpty() ? u"not set"_s : u"set"_s) << u'\n'
                << u"Delete handled messages: "_s << (s.deleteMessages ? u"on"_s : u"off"_s) << u'\n'
                << u"Trusted certificate: "_s
                << (fingerprint.isEmpty() ? u"none (the system's trust store decides)"_s : fingerprint) << u'\n';
    return CliExit::success;
}

} // namespace

int run(const QStringList& arguments, const SettingsCommands::Environment& env, CliStreams& streams)
{
    const std::unique_ptr<QSettings> settings = env.settings();
    const std::unique_ptr<SecretStore> secrets = env.secrets();
    NotificationCenter center;
    Pop3SettingsStore store(settings.get(), secrets.get(), &center);
    store.load();
    if (arguments.isEmpty())
        return show(store, streams);

    const Pop3Settings& current = store.current();
    Pop3SettingsInput input;
    input.host = current.host;
    input.port = QString::number(current.port);
    input.user = current.user;
    input.password = current.password;
    input.ssl = current.ssl;
    input.deleteMessages = current.deleteMessages;
    bool passwordOnStdin = false;
    bool keepEncryption = false;
    const auto usage = [&](const QString& message) {
        streams.err << u"letterfall-cli settings pop3: "_s << message << u'\n';
        return CliExit::usageOrIoError;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == u"--password-stdin") {
            passwordOnStdin = true;
            continue;
        }
        if (option == u"--keep-encryption") {
            keepEncryption = true;
            continue;
        }
        static const QStringList withValue = {u"--host"_s, u"--port"_s,   u"--ssl"_s,
                                              u"--user"_s, u"--delete"_s, u"--trust-fingerprint"_s};
        if (!withValue.contains(option))
            return usage(u"unknown option “%1”"_s.arg(option));
        if (i + 1 >= arguments.size())
            return usage(u"%1 needs a value"_s.arg(option));
        const QString value = arguments.at(++i);
        if (option == u"--host") {
            input.host = value;
        } else if (option == u"--port") {
            input.port = value;
        } else if (option == u"--user") {
            input.user = value;
        } else if (option == u"--trust-fingerprint") {
            input.trustedFingerprint = value;
        } else if (option == u"--ssl") {
            if (!parseOnOff(value, &input.ssl))
                return usage(u"--ssl must be on or off"_s);
        } else if (option == u"--delete") {
            if (!parseOnOff(value, &input.deleteMessages))
                return usage(u"--delete must be on or off"_s);
        }
    }
    if (passwordOnStdin) {
        input.password = SettingsCommands::readPassword(env);
    }
    if (const auto problem = Pop3SettingsCheck::firstProblem(input, keepEncryption)) {
        streams.err << problem->title << u": "_s << problem->message << u'\n';
        if (problem->isWarning)
            streams.err << u"Give --ssl %1 to %2 it, or --keep-encryption to leave it as it is.\n"_s.arg(
                problem->suggestedSsl ? u"on"_s : u"off"_s, problem->suggestedSsl ? u"enable"_s : u"disable"_s);
        return CliExit::usageOrIoError;
    }
    const SecretStore::WriteResult result = store.save(input);
    if (!result.ok) {
        streams.err << u"letterfall-cli settings pop3: the password could not be stored: %1\n"_s.arg(result.error);
        return CliExit::usageOrIoError;
    }
    streams.out << u"POP3 settings saved: "_s << store.pop3Info() << u'.';
    if (!store.current().password.isEmpty())
        streams.out << u" The password is kept in %1."_s.arg(result.storeDescription);
    streams.out << u'\n';
    return CliExit::success;
}

} // namespace Pop3SettingsCommand
