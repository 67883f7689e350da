/*
 * Reads the server-account options shared by the settings commands into a ServerSettingsInput in
 * two steps. startFrom loads the stored account and apply overwrites only what the command line
 * gives, so any absent option keeps its stored value. fillStandIns then prepares a copy for
 * checking. The object keeps a reference to the CliCommandLine, which must outlive it.
 */
#include "cli/ServerAccountArguments.h"

#include "cli/CliCommandLine.h"
#include "cli/CliOptions.h"

#include "net/ServerSettings.h"
#include "net/ServerSettingsCheck.h"
#include "net/ServerSettingsInput.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

ServerAccountArguments::ServerAccountArguments(const CliCommandLine& line, QCommandLineOption passwordStdin)
    : m_line(line), m_passwordStdin(std::move(passwordStdin))
{
}

// The input holds the port as text, so 587 becomes "587". The trusted fingerprint is left as it is
// in input.
void ServerAccountArguments::startFrom(const ServerSettings& stored, ServerSettingsInput& input)
{
    input.host = stored.host;
    input.port = QString::number(stored.port);
    input.user = stored.user;
    input.password = stored.password;
    input.oauth = stored.oauth;
}

// The password is read only when --password-stdin is given. An empty line then replaces a stored
// password with an empty one.
void ServerAccountArguments::apply(ServerSettingsInput& input, const SettingsCommands::Environment& env) const
{
    if (m_line.isSet(CliOptions::host()))
        input.host = m_line.value(CliOptions::host());
    if (m_line.isSet(CliOptions::port()))
        input.port = m_line.value(CliOptions::port());
    if (m_line.isSet(CliOptions::user()))
        input.user = m_line.value(CliOptions::user());
    if (m_line.isSet(CliOptions::trustFingerprint()))
        input.trustedFingerprint = m_line.value(CliOptions::trustFingerprint());
    if (m_line.isSet(m_passwordStdin))
        input.password = SettingsCommands::readPassword(env);
}

// A field is filled only when it is empty after trimming and its option was not given. A host
// given as "" therefore stays empty and is refused by the check. host.invalid uses the reserved
// .invalid domain, so it never resolves.
bool ServerAccountArguments::fillStandIns(ServerSettingsInput& checked, bool logsIn) const
{
    bool hostStoodIn = false;
    if (ServerSettingsCheck::trimmed(checked.host).isEmpty() && !m_line.isSet(CliOptions::host())) {
        checked.host = u"host.invalid"_s;
        hostStoodIn = true;
    }
    if (logsIn && ServerSettingsCheck::trimmed(checked.user).isEmpty() && !m_line.isSet(CliOptions::user()))
        checked.user = u"user"_s;
    if (logsIn && ServerSettingsCheck::trimmed(checked.password).isEmpty() && !m_line.isSet(m_passwordStdin))
        checked.password = u"password"_s;
    return hostStoodIn;
}

// Both sentences begin with a space because they are appended right after "settings saved.". An
// empty saved password gets the sentence about where --password-stdin would keep one.
QString ServerAccountArguments::passwordNote(const QString& savedPassword, const QString& storeDescription)
{
    if (!savedPassword.isEmpty())
        return QCoreApplication::translate("SettingsCommands", " The password is kept in %1.").arg(storeDescription);
    // Where an empty password "went" says nothing: tell where one given would be kept.
    return QCoreApplication::translate(
        "SettingsCommands", " No password is stored; --password-stdin keeps one in the system keyring, or without one "
                            "in a file only you can read.");
}
