#include "import/Pop3SettingsCheck.h"

#include "model/StringUtilities.h"
#include "model/TextFormatter.h"

using namespace Qt::StringLiterals;

namespace {

const QString MandatoryMessage = u"This mandatory field can not be left empty!"_s;

Pop3SettingsProblem error(Pop3SettingsProblem::Field field, const QString& fieldName, const QString& message)
{
    Pop3SettingsProblem problem;
    problem.field = field;
    problem.title = u"Error in field \"%1\""_s.arg(fieldName);
    problem.message = message;
    problem.defaultButton = u"Ok"_s;
    return problem;
}

Pop3SettingsProblem encryptionWarning(const QString& message, const QString& defaultButton, const QString& otherButton,
                                      bool suggestedSsl)
{
    Pop3SettingsProblem problem;
    problem.field = Pop3SettingsProblem::Field::Encryption;
    problem.isWarning = true;
    problem.title = u"Warning for field \"Encryption\""_s;
    problem.message = message;
    problem.defaultButton = defaultButton;
    problem.otherButton = otherButton;
    problem.cancelButton = u"Cancel"_s;
    problem.suggestedSsl = suggestedSsl;
    return problem;
}

// Digits as the port formatter lets them through; -1 when the text has anything else.
qlonglong portNumber(const QString& port)
{
    if (port.isEmpty())
        return -1;
    for (QChar c : port) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    return port.size() > 6 ? 1'000'000 : port.toLongLong();
}

} // namespace

QString Pop3SettingsCheck::portWarning(const QString& port, bool ssl)
{
    const qlonglong number = portNumber(port.trimmed());
    if (ssl && number != 995)
        return u"Standard SSL port is 995"_s;
    if (!ssl && number != 110)
        return u"Standard POP3 port is 110"_s;
    return {};
}

std::optional<Pop3SettingsProblem> Pop3SettingsCheck::firstProblem(const Pop3SettingsInput& input, bool forceAcceptPort)
{
    using Field = Pop3SettingsProblem::Field;
    const QString host = input.host.trimmed();
    if (host.isEmpty())
        return error(Field::Host, u"Host"_s, MandatoryMessage);
    if (!StringUtilities::isValidHost(host))
        return error(Field::Host, u"Host"_s, u"This field %1!"_s.arg(TextFormatter::hostFormatter()->description()));

    const QString port = input.port.trimmed();
    if (port.isEmpty())
        return error(Field::Port, u"Port"_s, MandatoryMessage);
    const qlonglong number = portNumber(port);
    if (number < 0)
        return error(Field::Port, u"Port"_s, u"This field %1!"_s.arg(TextFormatter::portFormatter()->description()));
    if (number > 65535)
        return error(Field::Port, u"Port"_s, u"Port number can not be more than 65535"_s);

    if (input.user.trimmed().isEmpty())
        return error(Field::User, u"User"_s, MandatoryMessage);
    if (input.password.trimmed().isEmpty())
        return error(Field::Password, u"Password"_s, MandatoryMessage);

    const QString fingerprint = input.trustedFingerprint.trimmed();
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
        if (number == 995 && !input.ssl)
            return encryptionWarning(u"You selected the standard SSL port 995 usually used for an encrypted "
                                     u"connection but did not enable SSL encryption!"_s,
                                     u"Enable SSL"_s, u"Leave NO SSL"_s, true);
        if (number == 110 && input.ssl)
            return encryptionWarning(u"You selected the standard POP3 port 110 usually used for a non-encrypted "
                                     u"connection but enabled SSL encryption!"_s,
                                     u"Disable SSL"_s, u"Leave SSL"_s, false);
    }
    return std::nullopt;
}
