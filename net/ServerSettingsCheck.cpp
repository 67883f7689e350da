/*
 * Builds the problem records shown to the user and runs the checks that every server account
 * shares. error gives a field error with an Ok button, and encryptionWarning gives a three-button
 * warning that carries the TLS type to switch to. firstCommonProblem checks host, port,
 * credentials, OAuth sign-in and fingerprint, in that order, each on the trimmed text. It returns
 * the first failure it finds, or nothing.
 */
#include "net/ServerSettingsCheck.h"

#include "model/StringUtilities.h"
#include "model/TextFormatter.h"
#include "net/NumberText.h"
#include "net/TlsPolicy.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString ServerSettingsCheck::mandatoryMessage()
{
    return QCoreApplication::translate("ServerSettingsCheck", "This mandatory field can not be left empty!");
}

// ServerSettings::takeTyped trims in the same way, so the account a connection test tries matches
// the text that passed these checks.
QString ServerSettingsCheck::trimmed(const QString& text)
{
    return text.trimmed();
}

// title names the field in translated words, and message is used as given. Only the Ok button is
// set.
ServerSettingsProblem ServerSettingsCheck::error(ServerSettingsProblem::Field field, const QString& fieldName,
                                                 const QString& message)
{
    ServerSettingsProblem problem;
    problem.field = field;
    problem.title = QCoreApplication::translate("ServerSettingsCheck", "Error in field \"%1\"").arg(fieldName);
    problem.message = message;
    problem.defaultButton = QCoreApplication::translate("ServerSettingsCheck", "Ok");
    return problem;
}

ServerSettingsProblem ServerSettingsCheck::encryptionWarning(const QString& message, const QString& defaultButton,
                                                             const QString& otherButton, int suggestedTlsType)
{
    ServerSettingsProblem problem;
    problem.field = ServerSettingsProblem::Field::Encryption;
    // isWarning marks the three-button form. Errors leave it false and leave otherButton and
    // cancelButton empty.
    problem.isWarning = true;
    problem.title = QCoreApplication::translate("ServerSettingsCheck", "Warning for field \"Encryption\"");
    problem.message = message;
    problem.defaultButton = defaultButton;
    problem.otherButton = otherButton;
    problem.cancelButton = QCoreApplication::translate("ServerSettingsCheck", "Cancel");
    problem.suggestedTlsType = suggestedTlsType;
    return problem;
}

std::optional<ServerSettingsProblem>
ServerSettingsCheck::firstCommonProblem(const ServerSettingsInput& input,
                                        const std::optional<QString>& credentialsMessage)
{
    using Field = ServerSettingsProblem::Field;
    // The host is trimmed first, so a host of spaces alone gets the mandatory message rather than
    // the validity one.
    const QString host = trimmed(input.host);
    if (host.isEmpty())
        return error(Field::Host, QCoreApplication::translate("ServerSettingsCheck", "Host"), mandatoryMessage());
    // The message borrows the host formatter's own description of valid input.
    if (!StringUtilities::isValidHost(host))
        return error(Field::Host, QCoreApplication::translate("ServerSettingsCheck", "Host"),
                     QCoreApplication::translate("ServerSettingsCheck", "This field %1!")
                         .arg(TextFormatter::hostFormatter()->description()));

    const QString port = trimmed(input.port);
    if (port.isEmpty())
        return error(Field::Port, QCoreApplication::translate("ServerSettingsCheck", "Port"), mandatoryMessage());
    const qlonglong number = NumberText::portNumber(port);
    // A negative number means the text was not read as a port. A readable but larger value, such
    // as 70000, gets the range message instead.
    if (number < 0)
        return error(Field::Port, QCoreApplication::translate("ServerSettingsCheck", "Port"),
                     QCoreApplication::translate("ServerSettingsCheck", "This field %1!")
                         .arg(TextFormatter::portFormatter()->description()));
    if (number > 65535)
        return error(Field::Port, QCoreApplication::translate("ServerSettingsCheck", "Port"),
                     QCoreApplication::translate("ServerSettingsCheck", "Port number can not be more than 65535"));

    // Without a credentials message the account needs none, and user and password are not checked.
    if (credentialsMessage && trimmed(input.user).isEmpty())
        return error(Field::User, QCoreApplication::translate("ServerSettingsCheck", "User"), *credentialsMessage);
    // OAuth takes the password's place, so an empty password is an error only when OAuth is off.
    // The user is required either way.
    if (credentialsMessage && !input.oauth.isEnabled() && trimmed(input.password).isEmpty())
        return error(Field::Password, QCoreApplication::translate("ServerSettingsCheck", "Password"),
                     *credentialsMessage);
    // This is checked whether or not credentials are required: an enabled sign-in always needs its
    // client ID and valid endpoints.
    if (input.oauth.isEnabled()) {
        const QString field = QCoreApplication::translate("ServerSettingsCheck", "Application (client) ID");
        if (trimmed(input.oauth.clientId).isEmpty())
            return error(Field::OAuth, field,
                         QCoreApplication::translate("ServerSettingsCheck",
                                                     "Signing in with OAuth 2.0 needs the application (client) ID "
                                                     "you registered with the provider (see the help)!"));
        const OAuthSettings::Endpoints endpoints = input.oauth.endpoints(OAuthSettings::Service::Smtp);
        // Only the authorization and token endpoints are tested, not the device endpoint.
        for (const QUrl& url : {endpoints.authorization, endpoints.token}) {
            // Plain http passes only for the literal loopback address 127.0.0.1. The name
            // localhost over http, or an invalid URL, is refused.
            if (!url.isValid() ||
                (url.scheme() != u"https" && !(url.scheme() == u"http" && url.host() == u"127.0.0.1")))
                return error(Field::OAuth, QCoreApplication::translate("ServerSettingsCheck", "Endpoints"),
                             QCoreApplication::translate("ServerSettingsCheck",
                                                         "The authorization and token endpoints must be https "
                                                         "addresses!"));
        }
    }

    const QString fingerprint = trimmed(input.trustedFingerprint);
    // An empty fingerprint keeps the stored pin and "-" removes it, so both pass. Anything else
    // must read as a SHA-256 fingerprint.
    if (!fingerprint.isEmpty() && fingerprint != u"-" && !TlsPolicy::isFingerprintText(fingerprint))
        return error(Field::Fingerprint, QCoreApplication::translate("ServerSettingsCheck", "Fingerprint"),
                     QCoreApplication::translate(
                         "ServerSettingsCheck", "This field must hold a SHA-256 fingerprint (64 hexadecimal digits)!"));
    // Nothing wrong was found, so the caller may go on to its own encryption checks.
    return std::nullopt;
}
