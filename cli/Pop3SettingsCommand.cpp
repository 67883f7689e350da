/*
 * Implements the "settings pop3" command: with no arguments it loads the stored POP3 settings and
 * prints them, otherwise it parses the options, starts an input from the stored values, overlays
 * the options given, checks the result and saves it. The option factories are called both when
 * pop3Line registers the options and when run queries them, so each query uses an option equal to
 * a registered one. The store is loaded from the settings file and secret store the environment
 * hands out. The check runs on a filled-in copy while the unfilled input is what gets saved. After
 * a save, run may start an OAuth sign-in or list the options still missing.
 */
#include "cli/Pop3SettingsCommand.h"

#include "cli/CliCommandLine.h"
#include "cli/CliOptions.h"
#include "cli/CliWording.h"
#include "cli/OAuthSignInArguments.h"
#include "cli/ServerAccountArguments.h"
#include "model/SettingsFile.h"

#include "net/Pop3SettingsCheck.h"
#include "net/Pop3SettingsStore.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace Pop3SettingsCommand {

namespace {

// The value is one of three words; run maps "on" to TlsSsl, "starttls" to TlsStartTls and "off" to
// TlsNone.
QCommandLineOption sslOption()
{
    return QCommandLineOption(
        u"ssl"_s,
        QCoreApplication::translate(
            "Pop3SettingsCommand",
            "on: TLS from the start; starttls: TLS started with STLS on the plain port; off: none"),
        u"on|off|starttls"_s);
}

QCommandLineOption deleteOption()
{
    return QCommandLineOption(u"delete"_s,
                              QCoreApplication::translate("Pop3SettingsCommand",
                                                          "on: delete the messages that were requests from the server"),
                              u"on|off"_s);
}

QCommandLineOption passwordStdinOption()
{
    return CliOptions::passwordStdin(QCoreApplication::translate(
        "Pop3SettingsCommand", "read the password from standard input (one line); it goes to the same place "
                               "as the SMTP password (the system keyring, or a private file)"));
}

QCommandLineOption keepEncryptionOption()
{
    return CliOptions::keepEncryption(QCoreApplication::translate(
        "Pop3SettingsCommand", "keep port 995 without SSL or port 110 with SSL instead of being warned"));
}

QCommandLineOption allowPlaintextAuthOption()
{
    return QCommandLineOption(u"allow-plaintext-auth"_s,
                              QCoreApplication::translate("Pop3SettingsCommand",
                                                          "confirm that the password may go unencrypted to this host "
                                                          "(kept for the host from then on)"));
}

// Both help and run start from this line, so the help text always lists exactly the options run
// accepts, the OAuth sign-in options included.
CliCommandLine pop3Line()
{
    CliCommandLine line(u"settings pop3"_s,
                        QCoreApplication::translate(
                            "Pop3SettingsCommand",
                            "Without options it prints the POP3 mailbox the subscribe command reads (never the "
                            "password). Options change it: those not given keep their stored values. The settings are "
                            "checked as in the POP3 settings dialog; nothing is stored when a check fails."));
    line.add({CliOptions::host(), CliOptions::port(), sslOption(), CliOptions::user(), passwordStdinOption(),
              deleteOption(), CliOptions::trustFingerprint(), keepEncryptionOption(), allowPlaintextAuthOption()});
    line.add(OAuthSignInArguments::options());
    return line;
}

// Prints one stored field per line; the password is reported only as set or not set, and an empty
// trusted fingerprint is described as leaving the decision to the system trust store.
int show(Pop3SettingsStore& store, CliStreams& streams)
{
    const Pop3Settings& s = store.current();
    const QString fingerprint = s.trustedFingerprint();
    streams.out << QCoreApplication::translate("Pop3SettingsCommand", "Summary: ") << CliWording::pop3Account(s)
                << u'\n' << QCoreApplication::translate("Pop3SettingsCommand", "Host: ") << s.host << u'\n'
                << QCoreApplication::translate("Pop3SettingsCommand", "Port: ") << s.port << u'\n'
                << QCoreApplication::translate("Pop3SettingsCommand", "SSL: ") << CliWording::pop3Encryption(s.tlsType)
                << u'\n' << QCoreApplication::translate("Pop3SettingsCommand", "User: ") << s.user << u'\n'
                << QCoreApplication::translate("Pop3SettingsCommand", "Password: ")
                << (s.password.isEmpty() ? QCoreApplication::translate("Pop3SettingsCommand", "not set") : u"set"_s)
                << u'\n' << QCoreApplication::translate("Pop3SettingsCommand", "Delete handled messages: ")
                << (s.deleteMessages ? u"on"_s : u"off"_s) << u'\n'
                << QCoreApplication::translate("Pop3SettingsCommand", "Trusted certificate: ")
                << (fingerprint.isEmpty()
                        ? QCoreApplication::translate("Pop3SettingsCommand", "none (the system's trust store decides)")
                        : fingerprint)
                << u'\n';
    return CliExit::success;
}

} // namespace

QString help()
{
    return pop3Line().helpText();
}

int run(const QStringList& arguments, const SettingsCommands::Environment& env, CliStreams& streams)
{
    CliCommandLine line = pop3Line();
    // Parsing comes before the store is touched, so a bad option fails without reading the
    // settings file or the keyring.
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;

    const std::unique_ptr<SettingsFile> settings = env.settings();
    const std::unique_ptr<SecretStore> secrets = env.secrets();
    Pop3SettingsStore store(settings.get(), secrets.get());
    // load must come before current(), which is both what show prints and the base that the given
    // options change.
    store.load();
    // Only an empty argument list prints; any option, even one that repeats a stored value, goes
    // through checking and saving.
    if (arguments.isEmpty())
        return show(store, streams);

    const Pop3Settings& current = store.current();
    const ServerAccountArguments account(line, passwordStdinOption());
    Pop3SettingsInput input;
    // Copies the stored account values into the input so that options not given keep their stored
    // values.
    ServerAccountArguments::startFrom(current, input);
    const OAuthSignInArguments oauth(line);
    // An OAuth option error is reported before the SSL and delete options are looked at.
    if (QString problem; !oauth.apply(input.oauth, &problem))
        return line.fail(streams, problem);
    // These two are copied from the stored settings here and replaced below only when their option
    // is set.
    input.tlsType = current.tlsType;
    input.deleteMessages = current.deleteMessages;
    if (line.isSet(sslOption())) {
        // choice rejects any other word with a usage error, so the ternary below only sees the
        // three accepted words and "off" falls through to TlsNone.
        const std::optional<QString> tls = line.choice(sslOption(), {u"on"_s, u"off"_s, u"starttls"_s}, streams);
        if (!tls)
            return CliExit::usageOrIoError;
        input.tlsType = *tls == u"on"_s         ? ServerSettings::TlsSsl
                        : *tls == u"starttls"_s ? ServerSettings::TlsStartTls
                                                : ServerSettings::TlsNone;
    }
    if (line.isSet(deleteOption())) {
        const std::optional<bool> on = line.onOff(deleteOption(), streams);
        if (!on)
            return CliExit::usageOrIoError;
        input.deleteMessages = *on;
    }
    // Overlays the account options ServerAccountArguments reads from the line onto the input, with
    // the environment passed along.
    account.apply(input, env);
    const bool keepEncryption = line.isSet(keepEncryptionOption());
    // Plaintext authentication stays allowed when the flag is given now or the stored settings
    // already allow it for this host; the host is trimmed first so that a host typed with
    // surrounding spaces still matches the stored permission.
    input.allowPlaintextAuth =
        line.isSet(allowPlaintextAuthOption()) || current.allowsPlaintextAuthTo(Pop3SettingsCheck::trimmed(input.host));
    // As with settings smtp, the mailbox may be set a step at a time.
    Pop3SettingsInput checked = input;
    // fillStandIns works on the copy only, so what it fills in is checked but never saved; when it
    // returns true, plaintext authentication is allowed for the check, since that question is
    // asked once the host is known.
    if (account.fillStandIns(checked, true))
        checked.allowPlaintextAuth = true; // asked once the host is known
    // Only the first problem is reported; keepEncryption goes to the check so that, as its
    // option's help says, port 995 without SSL or port 110 with SSL is kept instead of warned
    // about.
    if (const auto problem = Pop3SettingsCheck::firstProblem(checked, keepEncryption)) {
        streams.err << problem->title << u": "_s << problem->message << u'\n';
        // An authentication problem gets a hint on encrypting or allowing plaintext; another
        // warning gets a hint built from the suggested TLS type, e.g. TlsSsl gives "Give --ssl on
        // to enable it" and any other type "--ssl off to disable it". Either way nothing is
        // stored.
        if (problem->field == ServerSettingsProblem::Field::Authentication)
            streams.err << QCoreApplication::translate("Pop3SettingsCommand",
                                                       "Give --ssl on or --ssl starttls to encrypt the connection, or "
                                                       "--allow-plaintext-auth to send the password unencrypted to "
                                                       "this host.\n");
        else if (problem->isWarning)
            streams.err << QCoreApplication::translate(
                               "Pop3SettingsCommand",
                               "Give --ssl %1 to %2 it, or --keep-encryption to leave it as it is.\n")
                               .arg(problem->suggestedTlsType == ServerSettings::TlsSsl ? u"on"_s : u"off"_s,
                                    problem->suggestedTlsType == ServerSettings::TlsSsl
                                        ? QCoreApplication::translate("Pop3SettingsCommand", "enable")
                                        : QCoreApplication::translate("Pop3SettingsCommand", "disable"));
        return CliExit::usageOrIoError;
    }
    // The input is saved, not the checked copy, so nothing filled in for the check reaches the
    // store.
    const Pop3SettingsStore::SaveResult result = store.save(input);
    if (!result.ok)
        return line.fail(streams, result.error);
    // The password note is left out when OAuth is enabled, since the password is then not what
    // signs in.
    streams.out << QCoreApplication::translate("Pop3SettingsCommand", "POP3 settings saved: ")
                << CliWording::pop3Account(store.current()) << u'.'
                << (store.current().oauth.isEnabled()
                        ? QString()
                        : ServerAccountArguments::passwordNote(store.current().password, result.storeDescription))
                << u'\n';
    // Sign-in starts only when it was asked for and OAuth is enabled in the saved settings; its
    // exit status is returned and the list of missing options is not printed.
    if (oauth.signInWanted() && store.current().oauth.isEnabled())
        return OAuthSignInArguments::signIn(store.current().oauth.endpoints(OAuthSettings::Service::Pop3),
                                            secrets.get(), Pop3SettingsStore::RefreshTokenKey, store.current().user,
                                            streams);
    // Saving a partly given mailbox still succeeds; the options still needed are listed so it can
    // be finished step by step.
    const QStringList missing = CliWording::missingPop3Options(store.current());
    if (!missing.isEmpty())
        streams.out << QCoreApplication::translate("Pop3SettingsCommand",
                                                   "Still to give before the mailbox can be read: %1.\n")
                           .arg(missing.join(u", "_s));
    return CliExit::success;
}

} // namespace Pop3SettingsCommand
