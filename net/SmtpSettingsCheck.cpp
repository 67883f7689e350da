/*
 * Finds the first problem with typed SMTP settings, and each check is reached only when the
 * earlier ones pass. The shared server checks come first, with a message for the empty mandatory
 * field only when some authentication is on. Next, unless the user chose to keep the port, comes a
 * warning about a standard encryption port that lacks its encryption. Last comes the warning about
 * a password sent in clear over an unencrypted connection. nullopt means the input may be stored.
 */
#include "net/SmtpSettingsCheck.h"

#include "net/NumberText.h"
#include "net/SmtpSettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

std::optional<ServerSettingsProblem> SmtpSettingsCheck::firstProblem(const SmtpSettingsInput& input,
                                                                     bool forceAcceptPort)
{
    // Authentication counts as on for any auth type other than exactly "NONE" (the comparison is
    // case-sensitive) or when OAuth is enabled.
    const bool withAuth = input.authType != u"NONE" || input.oauth.isEnabled();
    if (auto problem = firstCommonProblem(
            input, withAuth ? std::optional<QString>(QCoreApplication::translate(
                                  "SmtpSettingsCheck", "This mandatory field can not be left empty if one of the "
                                                       "authentication mechanisms is enabled!"))
                            : std::nullopt))
        return problem;

    if (!forceAcceptPort) {
        // Builds the warning whose choices are to switch to the suggested tlsType or to keep the
        // current one, named by its tlsTypeStringValue text.
        const auto portWarning = [&input](int standardPort, int suggested, const QString& name) {
            return encryptionWarning(QCoreApplication::translate("SmtpSettingsCheck",
                                                                 "You selected the standard %1 port %2 for your SMTP "
                                                                 "server but did not enable %1 encryption option!")
                                         .arg(name)
                                         .arg(standardPort),
                                     QCoreApplication::translate("SmtpSettingsCheck", "Enable %1").arg(name),
                                     QCoreApplication::translate("SmtpSettingsCheck", "Leave %1")
                                         .arg(SmtpSettings::tlsTypeStringValue(input.tlsType)),
                                     suggested);
        };
        // The port text is trimmed and parsed, and only 465 and 587 trigger a warning; for
        // example, 465 with StartTLS selected offers "Enable SSL" or "Leave TLS" and suggests
        // TlsSsl.
        const qlonglong number = NumberText::portNumber(trimmed(input.port));
        if (number == 465 && input.tlsType != SmtpSettings::TlsSsl)
            return portWarning(465, SmtpSettings::TlsSsl, u"SSL"_s);
        if (number == 587 && input.tlsType != SmtpSettings::TlsStartTls)
            return portWarning(587, SmtpSettings::TlsStartTls, u"TLS"_s);
    }
    // forceAcceptPort does not skip this check. OAuth counts like PLAIN and LOGIN here, while
    // CRAM-MD5 and NONE pass, and a fresh or stored confirmation in allowPlaintextAuth silences
    // it.
    if (input.tlsType == SmtpSettings::TlsNone &&
        (SmtpSettings::sendsPasswordInClear(input.authType) || input.oauth.isEnabled()) && !input.allowPlaintextAuth) {
        ServerSettingsProblem problem = encryptionWarning(
            QCoreApplication::translate("SmtpSettingsCheck",
                                        "With %1 and no encryption the password goes to %2 in clear text, readable "
                                        "by anyone on the way. Enable TLS, choose CRAM-MD5, or confirm that this "
                                        "server may receive the password unencrypted.")
                .arg(input.oauth.isEnabled() ? u"OAuth 2.0"_s : input.authType.toUpper(), trimmed(input.host)),
            QCoreApplication::translate("SmtpSettingsCheck", "Enable TLS"),
            QCoreApplication::translate("SmtpSettingsCheck", "Send Unencrypted"), SmtpSettings::TlsStartTls);
        // The field and title are overwritten so that the warning points at the authentication
        // field rather than wherever encryptionWarning put it.
        problem.field = ServerSettingsProblem::Field::Authentication;
        problem.title = QCoreApplication::translate("SmtpSettingsCheck", "Warning for field \"Authentication\"");
        return problem;
    }
    return std::nullopt;
}
