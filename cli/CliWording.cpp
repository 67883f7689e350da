/*
 * Formats SMTP and POP3 account settings, the options still missing from them, and import results
 * as the text letterfall-cli prints. Encryption is named by the values its own options take, and
 * an import that found nothing gets its own wording with the source named.
 */
#include "cli/CliWording.h"

#include "import/ImportResult.h"
#include "net/Pop3Settings.h"
#include "net/SmtpSettings.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace CliWording {

QString smtpEncryption(int tlsType)
{
    // Any other value, including TlsNone, reads as "none".
    switch (tlsType) {
    case ServerSettings::TlsSsl:
        return u"ssl"_s;
    case ServerSettings::TlsStartTls:
        return u"starttls"_s;
    default:
        return u"none"_s;
    }
}

QString pop3Encryption(int tlsType)
{
    // POP3 takes on/off where SMTP takes ssl/none; STARTTLS is "starttls" for both.
    switch (tlsType) {
    case ServerSettings::TlsSsl:
        return u"on"_s;
    case ServerSettings::TlsStartTls:
        return u"starttls"_s;
    default:
        return u"off"_s;
    }
}

QString smtpAccount(const SmtpSettings& settings)
{
    // An account that is not configured gets the command to run instead of a description.
    if (!settings.isConfigured())
        return QCoreApplication::translate("CliWording",
                                           "not set yet: run “letterfall-cli settings smtp --host HOST …”");
    QStringList parts{u"%1:%2"_s.arg(settings.host).arg(settings.port)};
    // Unlike smtpEncryption, no encryption is written as the translated "unencrypted" rather than
    // "none".
    parts.append(settings.tlsType == ServerSettings::TlsNone ? QCoreApplication::translate("CliWording", "unencrypted")
                                                             : smtpEncryption(settings.tlsType));
    // authType "NONE" adds no login part; without a user only the mechanism is shown, as in "PLAIN
    // login".
    if (settings.authType != u"NONE")
        parts.append(
            settings.user.isEmpty()
                ? QCoreApplication::translate("CliWording", "%1 login").arg(settings.authType)
                : QCoreApplication::translate("CliWording", "%1 login as %2").arg(settings.authType, settings.user));
    if (settings.reconnect)
        parts.append(QCoreApplication::translate("CliWording", "a new connection for every message"));
    return parts.join(u", "_s);
}

QString pop3Account(const Pop3Settings& settings)
{
    if (!settings.isConfigured())
        return QCoreApplication::translate(
            "CliWording", "not set yet: run “letterfall-cli settings pop3 --host HOST --user USER --password-stdin”");
    QStringList parts{u"%1:%2"_s.arg(settings.host).arg(settings.port)};
    parts.append(settings.tlsType == ServerSettings::TlsSsl ? u"ssl"_s
                 : settings.tlsType == ServerSettings::TlsStartTls
                     ? u"starttls"_s
                     : QCoreApplication::translate("CliWording", "unencrypted"));
    if (!settings.user.isEmpty())
        parts.append(QCoreApplication::translate("CliWording", "user %1").arg(settings.user));
    if (settings.deleteMessages)
        parts.append(QCoreApplication::translate("CliWording", "handled requests are deleted"));
    return parts.join(u", "_s);
}

namespace {

QStringList missingOptions(const ServerSettings& settings, bool logsIn)
{
    QStringList missing;
    // Host and user are trimmed, so whitespace alone counts as missing; the password is not
    // trimmed.
    if (settings.host.trimmed().isEmpty())
        missing.append(u"--host HOST"_s);
    if (logsIn && settings.user.trimmed().isEmpty())
        missing.append(u"--user USER"_s);
    // An account that signs in with OAuth 2.0 has no password; its sign-in is asked for when a
    // token cannot be had.
    if (logsIn && settings.password.isEmpty() && !settings.oauth.isEnabled())
        missing.append(u"--password-stdin"_s);
    return missing;
}

} // namespace

QStringList missingSmtpOptions(const SmtpSettings& settings)
{
    // SMTP logs in when a mechanism is set or OAuth is on; with OAuth on, missingOptions asks for
    // no password.
    return missingOptions(settings, settings.authType != u"NONE" || settings.oauth.isEnabled());
}

QStringList missingPop3Options(const Pop3Settings& settings)
{
    // POP3 always logs in, so user and password are always required.
    return missingOptions(settings, true);
}

QString importResult(const ImportResult& result, const QString& source)
{
    // Any other outcome, or refusals, uses the core's own title and message.
    if (result.outcome != ImportResult::Outcome::NothingToImport || result.hasRefusals())
        return result.title() + u'\n' + result.message();
    QString text =
        result.title() + u'\n' +
        QCoreApplication::translate("CliWording", "Nothing new: %1 held nothing that is not in the document already.")
            .arg(source);
    // Each count line is added only when its number is nonzero.
    if (result.rows)
        text += u'\n' + result.rowCountsText();
    if (result.skippedSuppressed > 0)
        text += u'\n' + result.skippedSuppressedText();
    if (result.newlySuppressed > 0)
        text += u'\n' + result.newlySuppressedText();
    return text;
}

} // namespace CliWording
