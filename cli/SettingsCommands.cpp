/*
 * Implements the settings command: a dispatcher picks show, smtp or pop3 by the first argument and
 * passes the rest on. smtp loads the stored SMTP account through SmtpSettingsStore and lays the
 * command-line options over it. It checks a copy that has placeholder values for parts not yet
 * given and stores the real input only when that check passes. It then tells where the password
 * went, may sign in through OAuth and lists what is still missing for sending. show prints the
 * stored account without the password. Environment supplies the settings file, the secret store
 * and standard input, so each can be replaced.
 */
#include "cli/SettingsCommands.h"

#include "cli/CliCommandLine.h"
#include "cli/CliOptions.h"
#include "cli/CliWording.h"
#include "cli/OAuthSignInArguments.h"
#include "cli/Pop3SettingsCommand.h"
#include "cli/ServerAccountArguments.h"
#include "model/SettingsFile.h"

#include "net/SmtpSettingsCheck.h"
#include "net/SmtpSettingsStore.h"
#include "net/SystemSecretStore.h"

#include <QFile>

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace SettingsCommands {

namespace {

QCommandLineOption tlsOption()
{
    return QCommandLineOption(
        u"tls"_s,
        QCoreApplication::translate("SettingsCommands", "the encryption: none, ssl (implicit TLS) or starttls"),
        u"none|ssl|starttls"_s);
}

QCommandLineOption authOption()
{
    return QCommandLineOption(u"auth"_s, QCoreApplication::translate("SettingsCommands", "the authentication method"),
                              u"NONE|PLAIN|LOGIN|CRAM-MD5"_s);
}

QCommandLineOption reconnectOption()
{
    return QCommandLineOption(
        u"reconnect"_s, QCoreApplication::translate("SettingsCommands", "open a new connection for every message"),
        u"on|off"_s);
}

QCommandLineOption passwordStdinOption()
{
    return CliOptions::passwordStdin(QCoreApplication::translate(
        "SettingsCommands", "read the password from standard input (one line); it goes to the system "
                            "keyring, or where none runs to a file only you can read"));
}

QCommandLineOption keepEncryptionOption()
{
    return CliOptions::keepEncryption(QCoreApplication::translate(
        "SettingsCommands", "keep an unusual pair of port and encryption (465 without SSL, 587 without "
                            "TLS) instead of being warned about it"));
}

QCommandLineOption allowPlaintextAuthOption()
{
    return QCommandLineOption(
        u"allow-plaintext-auth"_s,
        QCoreApplication::translate("SettingsCommands",
                                    "confirm that PLAIN or LOGIN may send the password unencrypted to this host (kept "
                                    "for the host from then on)"));
}

CliCommandLine smtpLine()
{
    CliCommandLine line(u"settings smtp"_s,
                        QCoreApplication::translate(
                            "SettingsCommands",
                            "Changes the SMTP account: options not given keep their stored values. The settings are "
                            "checked as in the settings dialog; nothing is stored when a check fails."));
    line.add({CliOptions::host(), CliOptions::port(), tlsOption(), authOption(), CliOptions::user(),
              passwordStdinOption(), reconnectOption(), CliOptions::trustFingerprint(), keepEncryptionOption(),
              allowPlaintextAuthOption()});
    line.add(OAuthSignInArguments::options());
    return line;
}

CliCommandLine showLine()
{
    return CliCommandLine(
        QCoreApplication::translate("SettingsCommands", "settings show"),
        QCoreApplication::translate("SettingsCommands", "Prints the SMTP account (never the password)."));
}

// Case-insensitive, so "SSL" gives 1. "tls" is also accepted as starttls, although the help lists
// only three words. Unknown text leaves *tls unchanged and returns false.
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

// Preferences must be loaded before current() is read. The password is shown only as set or not
// set, and an empty fingerprint is described as leaving trust to the system store.
int show(const Environment& env, CliStreams& streams)
{
    const std::unique_ptr<SettingsFile> settings = env.settings();
    const std::unique_ptr<SecretStore> secrets = env.secrets();
    SmtpSettingsStore store(settings.get(), secrets.get());
    store.loadPreferences();
    const SmtpSettings& s = store.current();
    const QString fingerprint = s.trustedFingerprint();
    streams.out << QCoreApplication::translate("SettingsCommands", "Host: ") << s.host << u'\n'
                << QCoreApplication::translate("SettingsCommands", "Port: ") << s.port << u'\n'
                << QCoreApplication::translate("SettingsCommands", "Encryption: ")
                << CliWording::smtpEncryption(s.tlsType) << u'\n'
                << QCoreApplication::translate("SettingsCommands", "Authentication: ") << s.authType << u'\n'
                << QCoreApplication::translate("SettingsCommands", "User: ") << s.user << u'\n'
                << QCoreApplication::translate("SettingsCommands", "Password: ")
                << (s.password.isEmpty() ? QCoreApplication::translate("SettingsCommands", "not set") : u"set"_s)
                << u'\n' << QCoreApplication::translate("SettingsCommands", "Reconnect for every message: ")
                << (s.reconnect ? u"on"_s : u"off"_s) << u'\n'
                << QCoreApplication::translate("SettingsCommands", "Trusted certificate: ")
                << (fingerprint.isEmpty()
                        ? QCoreApplication::translate("SettingsCommands", "none (the system's trust store decides)")
                        : fingerprint)
                << u'\n' << QCoreApplication::translate("SettingsCommands", "Configured: ")
                << (s.isConfigured() ? QCoreApplication::translate("SettingsCommands", "yes")
                                     : QCoreApplication::translate("SettingsCommands", "no"))
                << u'\n';
    return CliExit::success;
}

// Nothing is saved until parsing, every option value and the settings check have all passed. Each
// failure returns before store.save().
int smtp(const QStringList& arguments, const Environment& env, CliStreams& streams)
{
    CliCommandLine line = smtpLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;

    const std::unique_ptr<SettingsFile> settings = env.settings();
    const std::unique_ptr<SecretStore> secrets = env.secrets();
    SmtpSettingsStore store(settings.get(), secrets.get());
    store.loadPreferences();
    const SmtpSettings& current = store.current();

    const ServerAccountArguments account(line, passwordStdinOption());
    SmtpSettingsInput input;
    ServerAccountArguments::startFrom(current, input);
    // startFrom does not cover authentication, encryption and reconnect, so they are copied here
    // to keep their stored values when their options are absent.
    input.authType = current.authType;
    input.tlsType = current.tlsType;
    input.reconnect = current.reconnect;

    if (line.isSet(tlsOption()) && !parseTls(line.value(tlsOption()), &input.tlsType))
        return line.fail(streams,
                         QCoreApplication::translate("SettingsCommands", "--tls must be none, ssl or starttls"));
    if (line.isSet(authOption())) {
        // Uppercased, so "cram-md5" is accepted and stored as "CRAM-MD5".
        const QString name = line.value(authOption()).toUpper();
        if (name != u"NONE" && name != u"PLAIN" && name != u"LOGIN" && name != u"CRAM-MD5")
            return line.fail(streams, QCoreApplication::translate("SettingsCommands",
                                                                  "--auth must be NONE, PLAIN, LOGIN or CRAM-MD5"));
        input.authType = name;
    }
    if (line.isSet(reconnectOption())) {
        // onOff returns empty after reporting its own error, so only the usage status is returned
        // here.
        const std::optional<bool> reconnect = line.onOff(reconnectOption(), streams);
        if (!reconnect)
            return CliExit::usageOrIoError;
        input.reconnect = *reconnect;
    }
    account.apply(input, env);
    const OAuthSignInArguments oauth(line);
    // OAuth options are applied last, after the host, user and password, and a refusal reports its
    // problem text.
    if (QString problem; !oauth.apply(input.oauth, &problem))
        return line.fail(streams, problem);
    const bool keepEncryption = line.isSet(keepEncryptionOption());
    // Permission for plaintext authentication comes from the flag or from an earlier permission
    // stored for this host. The host is trimmed, so surrounding spaces still match.
    input.allowPlaintextAuth =
        line.isSet(allowPlaintextAuthOption()) || current.allowsPlaintextAuthTo(SmtpSettingsCheck::trimmed(input.host));

    // The account may be set a step at a time: what this call gives is checked, and a host, user
    // or password still missing is told rather than refused (send refuses the account until
    // then). Stand-ins fill them for the check only.
    SmtpSettingsInput checked = input;
    // The account logs in when authentication is not NONE or when OAuth is enabled; only then are
    // the user and password filled.
    if (account.fillStandIns(checked, input.authType != u"NONE" || input.oauth.isEnabled()))
        checked.allowPlaintextAuth = true; // asked once the host is known

    // Only the first problem is shown, followed by a hint that depends on the field. A warning
    // also ends with the usage status, so nothing is stored until --keep-encryption or a matching
    // --tls is given.
    if (const auto problem = SmtpSettingsCheck::firstProblem(checked, keepEncryption)) {
        streams.err << problem->title << u": "_s << problem->message << u'\n';
        if ((problem->field == ServerSettingsProblem::Field::User ||
             problem->field == ServerSettingsProblem::Field::Password) &&
            !line.isSet(authOption()))
            streams.err << QCoreApplication::translate("SettingsCommands",
                                                       "If the server takes mail without a login, give --auth NONE.\n");
        else if (problem->field == ServerSettingsProblem::Field::Authentication)
            streams.err << (line.isSet(authOption())
                                ? QString()
                                : QCoreApplication::translate(
                                      "SettingsCommands",
                                      "If the server takes mail without a login, give --auth NONE. "))
                        << QCoreApplication::translate(
                               "SettingsCommands",
                               "Give --tls starttls or --tls ssl to encrypt the connection, --auth CRAM-MD5, or "
                               "--allow-plaintext-auth to send the password unencrypted to this host.\n");
        else if (problem->isWarning)
            streams.err << QCoreApplication::translate(
                               "SettingsCommands", "Give --tls %1 to enable it, or --keep-encryption to leave %2.\n")
                               .arg(problem->suggestedTlsType == 1 ? u"ssl"_s : u"starttls"_s,
                                    SmtpSettings::tlsTypeStringValue(input.tlsType));
        return CliExit::usageOrIoError;
    }
    // The real input is saved, not the checked copy, so the placeholder host, user and password
    // never reach the store.
    const SmtpSettingsStore::SaveResult result = store.save(input);
    if (!result.ok)
        return line.fail(streams, result.error);
    // With OAuth there is no password to place, so the password note is left out.
    streams.out << QCoreApplication::translate("SettingsCommands", "SMTP settings saved.")
                << (store.current().oauth.isEnabled()
                        ? QString()
                        : ServerAccountArguments::passwordNote(store.current().password, result.storeDescription))
                << u'\n';
    // Sign-in runs only when asked and when OAuth is enabled in what was just saved. Its status
    // becomes the exit status and the list of missing options is skipped.
    if (oauth.signInWanted() && store.current().oauth.isEnabled())
        return OAuthSignInArguments::signIn(store.current().oauth.endpoints(OAuthSettings::Service::Smtp),
                                            secrets.get(), SmtpSettingsStore::RefreshTokenKey, store.current().user,
                                            streams);
    const QStringList missing = CliWording::missingSmtpOptions(store.current());
    if (!missing.isEmpty()) {
        streams.out << QCoreApplication::translate("SettingsCommands", "Still to give before sending: %1")
                           .arg(missing.join(u", "_s));
        // Suggests --auth NONE only when authentication is still required and the host is not
        // among the missing options.
        if (store.current().authType != u"NONE" && !missing.contains(u"--host HOST"_s))
            streams.out << QCoreApplication::translate("SettingsCommands",
                                                       " (or --auth NONE if the server takes mail without a login)");
        streams.out << u".\n"_s;
    }
    return CliExit::success;
}

} // namespace

// Keeps only the first line and drops a trailing carriage return, so "secret\r\n" gives "secret".
// Empty input gives an empty password.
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
    env.settings = [] { return std::make_unique<SettingsFile>(); };
    env.secrets = []() -> std::unique_ptr<SecretStore> { return std::make_unique<SystemSecretStore>(); };
    // Reads one line from the process's stdin through QFile. When stdin cannot be opened, the
    // result is empty.
    env.readStandardInput = [] {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return QByteArray();
        return in.readLine();
    };
    return env;
}

// The help joins the smtp, show and pop3 help texts, each separated by a newline.
QString help()
{
    return smtpLine().helpText() + u'\n' + showLine().helpText() + u'\n' + Pop3SettingsCommand::help();
}

// The environment is moved into the handler. The first argument selects the subcommand, and
// arguments.mid(1) passes on the rest.
CliCommand settings(Environment environment)
{
    return {u"settings"_s,
            QCoreApplication::translate("SettingsCommands", "show or change the SMTP account and the POP3 mailbox"),
            help(), [env = std::move(environment)](const QStringList& arguments, CliStreams& streams) {
                const QString sub = arguments.value(0);
                if (sub == u"show") {
                    CliCommandLine line = showLine();
                    // show takes no options, but parsing the rest still rejects unknown options
                    // and handles --help.
                    return line.parse(arguments.mid(1), streams) ? show(env, streams) : CliExit::usageOrIoError;
                }
                if (sub == u"smtp")
                    return smtp(arguments.mid(1), env, streams);
                if (sub == u"pop3")
                    return Pop3SettingsCommand::run(arguments.mid(1), env, streams);
                // A missing subcommand and an unknown one get different messages, and both point
                // to settings --help.
                streams.err << (sub.isEmpty()
                                    ? QCoreApplication::translate("SettingsCommands",
                                                                  "letterfall-cli settings: say smtp, show or pop3\n")
                                    : QCoreApplication::translate(
                                          "SettingsCommands",
                                          "letterfall-cli settings: unknown part “%1”; say smtp, show or pop3\n")
                                          .arg(sub))
                            << QCoreApplication::translate("SettingsCommands",
                                                           "Run “letterfall-cli settings --help” for their options.\n");
                return CliExit::usageOrIoError;
            }};
}

} // namespace SettingsCommands
