/*
 * Decides whether POP3 settings may be stored and which port hint to show beside the port field.
 * firstProblem runs the shared checks first (firstCommonProblem with MandatoryMessage) and then,
 * unless the user already chose to keep an unusual pair, compares the port with the encryption
 * choice and returns at most one warning that offers to switch tlsType. portWarning gives the
 * short hint text. Both read the port as NumberText::portNumber of the trimmed text, and only
 * TlsSsl counts as SSL in either method.
 */
#include "import/Pop3SettingsCheck.h"

#include "net/NumberText.h"

using namespace Qt::StringLiterals;

// Any number other than the expected one warns: port "2995" with SSL gives the SSL hint, and "995"
// with STARTTLS gives the POP3 hint. An empty string means the pair is standard.
QString Pop3SettingsCheck::portWarning(const QString& port, int tlsType)
{
    // STARTTLS runs on the plain POP3 port.
    const bool ssl = tlsType == ServerSettings::TlsSsl;
    const qlonglong number = NumberText::portNumber(port.trimmed());
    if (ssl && number != 995)
        return u"Standard SSL port is 995"_s;
    if (!ssl && number != 110)
        return u"Standard POP3 port is 110"_s;
    return {};
}

std::optional<ServerSettingsProblem> Pop3SettingsCheck::firstProblem(const Pop3SettingsInput& input,
                                                                     bool forceAcceptPort)
{
    // A missing or malformed host, user or password is reported before any port warning.
    if (auto problem = firstCommonProblem(input, MandatoryMessage))
        return problem;

    const bool ssl = input.tlsType == ServerSettings::TlsSsl;
    if (!forceAcceptPort) {
        // When forceAcceptPort is set, all three port checks are skipped and only the shared
        // checks can fail.
        const qlonglong number = NumberText::portNumber(trimmed(input.port));
        // STARTTLS is encryption too, but one that starts on the plain port: on 995 the server
        // expects TLS from the first byte, and the session would hang or fail.
        if (number == 995 && input.tlsType == ServerSettings::TlsStartTls)
            return encryptionWarning(u"You selected the standard SSL port 995, where the connection is encrypted "
                                     u"from the first byte, but chose STARTTLS, which starts unencrypted and is "
                                     u"used on port 110!"_s,
                                     u"Enable SSL"_s, u"Leave STARTTLS"_s, ServerSettings::TlsSsl);
        // This must come after the STARTTLS test: STARTTLS is not ssl here, so on 995 it would
        // otherwise get these words and the wrong "Leave" button.
        if (number == 995 && !ssl)
            return encryptionWarning(u"You selected the standard SSL port 995 usually used for an encrypted "
                                     u"connection but did not enable SSL encryption!"_s,
                                     u"Enable SSL"_s, u"Leave NO SSL"_s, ServerSettings::TlsSsl);
        // Port 110 with STARTTLS passes, and ports other than 995 and 110 are never warned about.
        if (number == 110 && ssl)
            return encryptionWarning(u"You selected the standard POP3 port 110 usually used for a non-encrypted "
                                     u"connection but enabled SSL encryption!"_s,
                                     u"Disable SSL"_s, u"Leave SSL"_s, ServerSettings::TlsNone);
    }
    return std::nullopt;
}
