#include "send/SmtpSettingsCheck.h"

#include "model/StringUtilities.h"
#include "model/TextFormatter.h"
#include "send/SmtpSettings.h"

using namespace Qt::StringLiterals;

namespace {

const QString MandatoryMessage = u"This mandatory field can not be left empty!"_s;
const QString MandatoryWithAuthMessage =
    u"This mandatory field can not be left empty if one of the authentication mechanisms is enabled!"_s;

SmtpSettingsProblem error(SmtpSettingsProblem::Field field, const QString& fieldName, const QString& message)
{
    SmtpSettingsProblem problem;
    problem.field = field;
    problem.title = u"Error in field \"%1\""_s.arg(fieldName);
    problem.message = message;
    problem.defaultButton = u"Ok"_s;
    return problem;
}

SmtpSettingsProblem portWarning(int standardPort, int suggested, const QString& name, int currentTls)
{
    SmtpSettingsProblem problem;
    problem.field = SmtpSettingsProblem::Field::Encryption;
    problem.isWarning = true;
    problem.title = u"Warning for field \"Encryption\""_s;
    problem.message =
        u"You selected the standard %1 port %2 for your SMTP server but did not enable %1 encryption option!"_s
            .arg(name)
            .arg(standardPort);
    problem.defaultButton = u"Enable %1"_s.arg(name);
    problem.otherButton = u"Leave %1"_s.arg(SmtpSettings::tlsTypeStringValue(currentTls));
    problem.cancelButton = u"Cancel"_s;
    problem.suggestedTlsType = suggested;
    return problem;
}

} // namespace

QString SmtpSettingsCheck::trimmed(const QString& text)
{
    return text.trimmed();
}

std::optional<SmtpSettingsProblem> SmtpSettingsCheck::firstProblem(const SmtpSettingsInput& input, bool forceAcceptPort)
{
    using Field = SmtpSettingsProblem::Field;
    const QString host = trimmed(input.host);
    if (host.isEmpty())
        return error(Field::Host, u"Host"_s, MandatoryMessage);
    if (!StringUtilities::isValidHost(host))
        return error(Field::Host, u"Host"_s, u"This field %1!"_s.arg(TextFormatter::hostFormatter()->description()));

    const QString port = trimmed(input.port);
    if (port.isEmpty())
        return error(Field::Port, u"Port"_s, MandatoryMessage);
    for (QChar c : port) {
        if (c < u'0' || c > u'9')
            return error(Field::Port, u"Port"_s,
                         u"This field %1!"_s.arg(TextFormatter::portFormatter()->description()));
    }
    bool ok = false;
    const qlonglong number = port.size() > 6 ? 1'000'000 : port.toLongLong(&ok);
    if (number > 65535)
        return error(Field::Port, u"Port"_s, u"Port number can not be more than 65535"_s);

    const bool withAuth = input.authType != u"NONE";
    if (withAuth && trimmed(input.user).isEmpty())
        return error(Field::User, u"User"_s, MandatoryWithAuthMessage);
    if (withAuth && trimmed(input.password).isEmpty())
        return error(Field::Password, u"Password"_s, MandatoryWithAuthMessage);

    const QString fingerprint = trimmed(input.trustedFingerprint);
    if (!fingerprint.isEmpty() && fingerprint != u"-") {
        QString hex = fingerprint;
        hex.remove(u':');
        bool isHex = hex.size() == 64;
        for (QChar c : std::as_const(hex)) {
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
                isHex = false;
        }
        if (!isHex)
            return error(Field::Fingerprint, u"Fingerprint"_s,
                         u"This field must hold a SHA-256 fingerprint (64 hexadecimal digits)!"_s);
    }

    if (!forceAcceptPort) {
        if (number == 465 && input.tlsType != SmtpSettings::TlsSsl)
            return portWarning(465, SmtpSettings::TlsSsl, u"SSL"_s, input.tlsType);
        if (number == 587 && input.tlsType != SmtpSettings::TlsStartTls)
            return portWarning(587, SmtpSettings::TlsStartTls, u"TLS"_s, input.tlsType);
    }
    return std::nullopt;
}
