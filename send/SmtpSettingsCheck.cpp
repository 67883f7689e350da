/*
 * Returns the first problem found, in a fixed order: the common field checks, then a standard port
 * paired with other encryption (skipped when forced), then a password sent in clear.
 */
#include "send/SmtpSettingsCheck.h"

#include "net/NumberText.h"
#include "send/SmtpSettings.h"

using namespace Qt::StringLiterals;

std::optional<ServerSettingsProblem> SmtpSettingsCheck::firstProblem(const SmtpSettingsInput& input,
                                                                     bool forceAcceptPort)
{
    // Any auth type other than exactly "NONE", including empty, counts as authentication on and
    // passes the mandatory-field message.
    const bool withAuth = input.authType != u"NONE";
    if (auto problem = firstCommonProblem(
            input, withAuth ? std::optional<QString>(u"This mandatory field can not be left empty if one of the "
                                                     u"authentication mechanisms is enabled!"_s)
                            : std::nullopt))
        return problem;

    if (!forceAcceptPort) {
        // Port 587 with no encryption gives "...standard TLS port 587..." with the choices "Enable
        // TLS" and "Leave NONE".
        const auto portWarning = [&input](int standardPort, int suggested, const QString& name) {
            return encryptionWarning(
                u"You selected the standard %1 port %2 for your SMTP server but did not enable %1 encryption option!"_s
                    .arg(name)
                    .arg(standardPort),
                u"Enable %1"_s.arg(name), u"Leave %1"_s.arg(SmtpSettings::tlsTypeStringValue(input.tlsType)),
                suggested);
        };
        // Read from the trimmed text, so " 465 " counts as 465.
        const qlonglong number = NumberText::portNumber(trimmed(input.port));
        if (number == 465 && input.tlsType != SmtpSettings::TlsSsl)
            return portWarning(465, SmtpSettings::TlsSsl, u"SSL"_s);
        if (number == 587 && input.tlsType != SmtpSettings::TlsStartTls)
            return portWarning(587, SmtpSettings::TlsStartTls, u"TLS"_s);
    }
    // Only when nothing is encrypted, the mechanism sends the password in clear and the user has
    // not allowed that.
    if (input.tlsType == SmtpSettings::TlsNone && SmtpSettings::sendsPasswordInClear(input.authType) &&
        !input.allowPlaintextAuth) {
        ServerSettingsProblem problem = encryptionWarning(
            u"With %1 and no encryption the password goes to %2 in clear text, readable by anyone on the way. "
            u"Enable TLS, choose CRAM-MD5, or confirm that this server may receive the password unencrypted."_s.arg(
                input.authType.toUpper(), trimmed(input.host)),
            u"Enable TLS"_s, u"Send Unencrypted"_s, SmtpSettings::TlsStartTls);
        // The warning is moved from the encryption field to the Authentication field.
        problem.field = ServerSettingsProblem::Field::Authentication;
        problem.title = u"Warning for field \"Authentication\""_s;
        return problem;
    }
    return std::nullopt;
}
