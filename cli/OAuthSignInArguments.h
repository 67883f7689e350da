#pragma once

#include "net/OAuthSettings.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

class CliCommandLine;
class SecretStore;
struct CliStreams;

// The OAuth 2.0 options of settings smtp and settings pop3 (--oauth PROVIDER, --client-id, --tenant
// and a custom provider's endpoints and scopes), and the sign-in they start once the account is
// stored: the device authorization grant where the provider has it, otherwise the authorization
// address printed, its redirect awaited on 127.0.0.1 or the redirected address pasted back on
// standard input (for a browser on another machine).
class OAuthSignInArguments
{
public:
    static QList<QCommandLineOption> options();

    explicit OAuthSignInArguments(const CliCommandLine& line) : m_line(line) {}

    // Whether --oauth was given (another sign-in is then wanted).
    bool signInWanted() const;
    // The options given, over what is stored; false with problem on a value that is no use.
    bool apply(OAuthSettings& oauth, QString* problem) const;

    // Signs in and keeps the refresh token under key; the exit status.
    static int signIn(const OAuthSettings::Endpoints& endpoints, SecretStore* secrets, const QString& key,
                      const QString& user, CliStreams& streams);

private:
    const CliCommandLine& m_line;
};
