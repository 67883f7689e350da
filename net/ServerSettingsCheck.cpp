#include "net/ServerSettingsCheck.h"

#include "model/StringUtilities.h"
#include "model/TextFormatter.h"
#include "net/NumberText.h"
#include "net/TlsPolicy.h"

using namespace Qt::StringLiterals;

const QString ServerSettingsCheck::MandatoryMessage = u"This mandatory field can not be left empty!"_s;

QString ServerSettingsCheck::trimmed(const QString& text)
{
    return text.trimmed();
}

ServerSettingsProblem ServerSettingsCheck::error(ServerSettingsProblem::Field field, const QString& fieldName,
                                                 const QString& message)
{
    ServerSettingsProblem problem;
    problem.field = field;
    problem.title = u"Error in field \"%1\""_s.arg(fieldName);
    problem.message = message;
    problem.defaultButton = u"Ok"_s;
    return problem;
}

ServerSettingsProblem ServerSettingsCheck::encryptionWarning(const QString& message, const QString& defaultButton,
                                                             const QString& otherButton, int suggestedTlsType)
{
    ServerSettingsProblem problem;
    problem.field = ServerSettingsProblem::Field::Encryption;
    problem.isWarning = true;
    problem.title = u"Warning for field \"Encryption\""_s;
    problem.message = message;
    problem.defaultButton = defaultButton;
    problem.otherButton = otherButton;
    problem.cancelButton = u"Cancel"_s;
    problem.suggestedTlsType = suggestedTlsType;
    return problem;
}

std::optional<ServerSettingsProblem>
ServerSettingsCheck::firstCommonProblem(const ServerSettingsInput& input,
                                        const std::optional<QString>& credentialsMessage)
{
    using Field = ServerSettingsProblem::Field;
    const QString host = trimmed(input.host);
    if (host.isEmpty())
        return error(Field::Host, u"Host"_s, MandatoryMessage);
    if (!StringUtilities::isValidHost(host))
        return error(Field::Host, u"Host"_s, u"This field %1!"_s.arg(TextFormatter::hostFormatter()->description()));

    const QString port = trimmed(input.port);
    if (port.isEmpty())
        return error(Field::Port, u"Port"_s, MandatoryMessage);
    const qlonglong number = NumberText::portNumber(port);
    if (number < 0)
        return error(Field::Port, u"Port"_s, u"This field %1!"_s.arg(TextFormatter::portFormatter()->description()));
    if (number > 65535)
        return error(Field::Port, u"Port"_s, u"Port number can not be more than 65535"_s);

    if (credentialsMessage && trimmed(input.user).isEmpty())
        return error(Field::User, u"User"_s, *credentialsMessage);
    if (credentialsMessage && trimmed(input.password).isEmpty())
        return error(Field::Password, u"Password"_s, *credentialsMessage);

    const QString fingerprint = trimmed(input.trustedFingerprint);
    if (!fingerprint.isEmpty() && fingerprint != u"-" && !TlsPolicy::isFingerprintText(fingerprint))
        return error(Field::Fingerprint, u"Fingerprint"_s,
                     u"This field must hold a SHA-256 fingerprint (64 hexadecimal digits)!"_s);
    return std::nullopt;
}
