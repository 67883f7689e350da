#include "cli/SettingsCommands.h"

#include "cli/Pop3SettingsCommand.h"

#include "model/NotificationCenter.h"
#include "send/SmtpSettingsCheck.h"
#include "send/SmtpSettingsStore.h"
#include "send/SystemSecretStore.h"

#include <QFile>
#include <QSettings>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace SettingsCommands {

namespace {

const QString Help = uR"(Usage:
  letterfall-cli settings smtp [--host H] [--port P] [--tls none|ssl|starttls]
                               [--auth NONE|PLAIN|LOGIN|CRAM-MD5] [--user U] [--password-stdin]
                               [--reconnect on|off] [--trust-fingerprint SHA256|-]
                               [--keep-encryption]
  letterfall-cli settings show

settings smtp changes the SMTP account: options not given keep their stored values. The
settings are checked as in the settings dialog; nothing is stored when a check fails.
  --password-stdin     read the password from standard input (one line); it goes to the
                       system keyring, or where none runs to a file only you can read
  --trust-fingerprint  trust exactly the server certificate with this SHA-256 fingerprint
                       (as shown by a failed connection); "-" goes back to the system's
                       trust store
  --keep-encryption    keep an unusual pair of port and encryption (465 without SSL, 587
                       without TLS) instead of being warned about it
settings show prints the SMTP account (never the password).
)"_s;

bool parseTls(const QString& text, int* tls)
{
    const QString t = text.toLower();
    if (t == u"none")
        *tls = 0;
    else if (t == u"ssl")
        *tls = 1;
    else if (t == u"starttls" || t == u"tls")
        *tls = 2;
    else
        return false;
    return true;
}

int show(const Environment& env, CliStreams& streams)
{
    const std::unique_ptr<QSettings> settings = env.settings();
    const std::unique_ptr<SecretStore> secrets = env.secrets();
    NotificationCenter center;
    SmtpSettingsStore store(settings.get(), secrets.get(), &center);
    store.loadPreferences();
    const SmtpSettings& s = store.current();
    const QString fingerprint = s.trustedFingerprint();
    streams.out << u"Host: "_s << s.host << u'\n' << u"Port: "_s << s.port << u'\n' << u"Encryption: "_s
                << s.tlsTypeStr() << u'\n' << u"Authentication: "_s << s.authType << u'\n' << u"User: "_s << s.user
                << u'\n' << u"Password: "_s << (s.password.isEmpty() ? u"not set"_s : u"set"_s) << u'\n'
                << u"Reconnect for every message: "_s << (s.reconnect ? u"on"_s : u"off"_s) << u'\n'
                << u"Trusted certificate: "_s
                << (fingerprint.isEmpty() ? u"none (the system's trust store decides)"_s : fingerprint) << u'\n'
                << u"Configured: "_s << (s.isConfigured() ? u"yes"_s : u"no"_s) << u'\n';
    return CliExit::success;
}

int smtp(const QStringList& arguments, const Environment& env, CliStreams& streams)
{
    const std::unique_ptr<QSettings> settings = env.settings();
    const std::unique_ptr<SecretStore> secrets = env.secrets();
    NotificationCenter center;
    SmtpSettingsStore store(settings.get(), secrets.get(), &center);
    store.loadPreferences();
    const SmtpSettings& current = store.current();

    SmtpSettingsInput input;
    input.host = current.host;
    input.port = QString::number(current.port);
    input.authType = current.authType;
    input.user = current.user;
    input.password = current.password;
    input.tlsType = current.tlsType;
    input.reconnect = current.reconnect;
    bool passwordOnStdin = false;
    bool keepEncryption = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        std::optional<QString> v;
        if (option == u"--password-stdin") {
            passwordOnStdin = true;
            continue;
        }
        if (option == u"--keep-encryption") {
            keepEncryption = true;
            continue;
        }
        if (option != u"--host" && option != u"--port" && option != u"--tls" && option != u"--auth" &&
            option != u"--user" && option != u"--reconnect" && option != u"--trust-fingerprint") {
            streams.err << u"letterfall-cli settings smtp: unknown option “%1”\n"_s.arg(option);
            return CliExit::usageOrIoError;
        }
        v = value();
        if (!v) {
            streams.err << u"letterfall-cli settings smtp: %1 needs a value\n"_s.arg(option);
            return CliExit::usageOrIoError;
        }
        if (option == u"--host") {
            input.host = *v;
        } else if (option == u"--port") {
            input.port = *v;
        } else if (option == u"--tls") {
            if (!parseTls(*v, &input.tlsType)) {
                streams.err << u"letterfall-cli settings smtp: --tls must be none, ssl or starttls\n"_s;
                return CliExit::usageOrIoError;
            }
        } else if (option == u"--auth") {
            const QString name = v->toUpper();
            if (name != u"NONE" && name != u"PLAIN" && name != u"LOGIN" && name != u"CRAM-MD5") {
                streams.err << u"letterfall-cli settings smtp: --auth must be NONE, PLAIN, LOGIN or CRAM-MD5\n"_s;
                return CliExit::usageOrIoError;
            }
            input.authType = name;
        } else if (option == u"--user") {
            input.user = *v;
        } else if (option == u"--reconnect") {
            if (*v != u"on" && *v != u"off") {
                streams.err << u"letterfall-cli settings smtp: --reconnect must be on or off\n"_s;
                return CliExit::usageOrIoError;
            }
            input.reconnect = *v == u"on";
        } else if (option == u"--trust-fingerprint") {
            input.trustedFingerprint = *v;
        }
    }
    if (passwordOnStdin) {
        input.password = readPassword(env);
    }

    if (const auto problem = SmtpSettingsCheck::firstProblem(input, keepEncryption)) {
        streams.err << problem->title << u": "_s << problem->message << u'\n';
        if (problem->isWarning)
            streams.err << u"Give --tls %1 to enable it, or --keep-encryption to leave %2.\n"_s.arg(
                problem->suggestedTlsType == 1 ? u"ssl"_s : u"starttls"_s,
                SmtpSettings::tlsTypeStringValue(input.tlsType));
        return CliExit::usageOrIoError;
    }
    const SecretStore::WriteResult result = store.save(input);
    if (!result.ok) {
        streams.err << u"letterfall-cli settings smtp: the password could not be stored: %1\n"_s.arg(result.error);
        return CliExit::usageOrIoError;
    }
    streams.out << u"SMTP settings saved."_s;
    if (!store.current().password.isEmpty())
        streams.out << u" The password is kept in %1."_s.arg(result.storeDescription);
    streams.out << u'\n';
    return CliExit::success;
}

} // namespace

QString readPassword(const Environment& env)
{
    QByteArray bytes = env.readStandardInput();
    const qsizetype end = bytes.indexOf('\n');
    if (end >= 0)
        bytes.truncate(end);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

Environment defaultEnvironment()
{
    Environment env;
    env.settings = [] { return std::make_unique<QSettings>(); };
    env.secrets = []() -> std::unique_ptr<SecretStore> { return std::make_unique<SystemSecretStore>(); };
    env.readStandardInput = [] {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return QByteArray();
        return in.readLine();
    };
    return env;
}

CliCommand settings(Environment environment)
{
    return {u"settings"_s, u"show or change the SMTP account and the POP3 mailbox"_s,
            Help + u'\n' + Pop3SettingsCommand::Help,
            [env = std::move(environment)](const QStringList& arguments, CliStreams& streams) {
                const QString sub = arguments.value(0);
                if (sub == u"show" && arguments.size() == 1)
                    return show(env, streams);
                if (sub == u"smtp")
                    return smtp(arguments.mid(1), env, streams);
                if (sub == u"pop3")
                    return Pop3SettingsCommand::run(arguments.mid(1), env, streams);
                streams.err << Help << Pop3SettingsCommand::Help;
                return CliExit::usageOrIoError;
            }};
}

} // namespace SettingsCommands
