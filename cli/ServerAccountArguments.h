#pragma once

#include "cli/SettingsCommands.h"

#include <QCommandLineOption>
#include <QString>

class CliCommandLine;
struct ServerSettings;
struct ServerSettingsInput;

// The options every mail server account takes on the command line, read the same way by
// settings smtp and settings pop3: --host, --port, --user, --trust-fingerprint and the password
// on standard input. What is not given keeps its stored value.
class ServerAccountArguments
{
public:
    // passwordStdin: the command's --password-stdin, whose description says where the password
    // goes.
    ServerAccountArguments(const CliCommandLine& line, QCommandLineOption passwordStdin);

    // The stored host, port, user and password as the starting input; the stored fingerprint is
    // kept unless one is given.
    static void startFrom(const ServerSettings& stored, ServerSettingsInput& input);
    // Overwrites what the command line gives; the password is read from standard input when asked.
    void apply(ServerSettingsInput& input, const SettingsCommands::Environment& env) const;
    // The account may be set a step at a time: a host, user or password still missing and not
    // given now is told rather than refused. Stand-ins fill them for the check only (user and
    // password only when the account logs in). Returns whether the host was stood in for.
    bool fillStandIns(ServerSettingsInput& checked, bool logsIn) const;

    // Where the saved password is kept (storeDescription, from the store), or how one would be
    // kept: the sentence following "... settings saved".
    static QString passwordNote(const QString& savedPassword, const QString& storeDescription);

private:
    const CliCommandLine& m_line;
    QCommandLineOption m_passwordStdin;
};
