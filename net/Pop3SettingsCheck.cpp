/*
 * Decides which warning the POP3 settings get before they are stored. portWarning() compares the
 * port with the standard one for the chosen encryption. firstProblem() returns the first problem
 * in a fixed order: the shared checks, then the port and encryption mismatches unless the user
 * forced the port, then the unencrypted-password check. Each encryption warning carries the TLS
 * type it suggests.
 */
#include "net/Pop3SettingsCheck.h"

#include "net/NumberText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString Pop3SettingsCheck::portWarning(const QString& port, int tlsType)
{
    // STARTTLS runs on the plain POP3 port.
    const bool ssl = tlsType == ServerSettings::TlsSsl;
    // STARTTLS counts as not SSL here, so STARTTLS on 110 gives no warning, while plain or
    // STARTTLS on 143 gives "Standard POP3 port is 110".
    const qlonglong number = NumberText::portNumber(port.trimmed());
    if (ssl && number != 995)
        return QCoreApplication::translate("Pop3SettingsCheck", "Standard SSL port is 995");
    if (!ssl && number != 110)
        return QCoreApplication::translate("Pop3SettingsCheck", "Standard POP3 port is 110");
    return {};
}

std::optional<ServerSettingsProblem> Pop3SettingsCheck::firstProblem(const Pop3SettingsInput& input,
                                                                     bool forceAcceptPort)
{
    // Problems common to all servers come first and hide every POP3-specific one.
    if (auto problem = firstCommonProblem(input, mandatoryMessage()))
        return problem;

    const bool ssl = input.tlsType == ServerSettings::TlsSsl;
    // forceAcceptPort skips only the three port checks; the clear-text password check below still
    // runs.
    if (!forceAcceptPort) {
        const qlonglong number = NumberText::portNumber(trimmed(input.port));
        // STARTTLS is encryption too, but one that starts on the plain port: on 995 the server
        // expects TLS from the first byte, and the session would hang or fail.
        if (number == 995 && input.tlsType == ServerSettings::TlsStartTls)
            return encryptionWarning(
                QCoreApplication::translate("Pop3SettingsCheck",
                                            "You selected the standard SSL port 995, where the connection is encrypted "
                                            "from the first byte, but chose STARTTLS, which starts unencrypted and is "
                                            "used on port 110!"),
                QCoreApplication::translate("Pop3SettingsCheck", "Enable SSL"),
                QCoreApplication::translate("Pop3SettingsCheck", "Leave STARTTLS"), ServerSettings::TlsSsl);
        if (number == 995 && !ssl)
            return encryptionWarning(
                QCoreApplication::translate("Pop3SettingsCheck",
                                            "You selected the standard SSL port 995 usually used for an encrypted "
                                            "connection but did not enable SSL encryption!"),
                QCoreApplication::translate("Pop3SettingsCheck", "Enable SSL"),
                QCoreApplication::translate("Pop3SettingsCheck", "Leave NO SSL"), ServerSettings::TlsSsl);
        // Only SSL is flagged on 110; STARTTLS there is the standard pairing and passes.
        if (number == 110 && ssl)
            return encryptionWarning(
                QCoreApplication::translate("Pop3SettingsCheck",
                                            "You selected the standard POP3 port 110 usually used for a non-encrypted "
                                            "connection but enabled SSL encryption!"),
                QCoreApplication::translate("Pop3SettingsCheck", "Disable SSL"),
                QCoreApplication::translate("Pop3SettingsCheck", "Leave SSL"), ServerSettings::TlsNone);
    }
    // USER and PASS carry the password as it is: without encryption only once the user said so.
    if (input.tlsType == ServerSettings::TlsNone && !input.allowPlaintextAuth) {
        ServerSettingsProblem problem = encryptionWarning(
            QCoreApplication::translate("Pop3SettingsCheck",
                                        "With no encryption the password goes to %1 in clear text, readable by "
                                        "anyone on the way. Enable SSL, or confirm that this server may receive the "
                                        "password unencrypted.")
                .arg(trimmed(input.host)),
            QCoreApplication::translate("Pop3SettingsCheck", "Enable SSL"),
            QCoreApplication::translate("Pop3SettingsCheck", "Send Unencrypted"), ServerSettings::TlsSsl);
        // The field and title are replaced so the warning points at authentication rather than at
        // the encryption setting.
        problem.field = ServerSettingsProblem::Field::Authentication;
        problem.title = QCoreApplication::translate("Pop3SettingsCheck", "Warning for field \"Authentication\"");
        return problem;
    }
    return std::nullopt;
}
