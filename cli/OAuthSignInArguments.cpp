/*
 * Defines the OAuth 2.0 options of the settings commands, copies the given ones into an
 * OAuthSettings, and runs an interactive sign-in. Each option comes from its own factory function,
 * so options(), signInWanted() and apply() all build the same option and match it by name.
 * signIn() only drives an OAuthSignIn. With a device grant it prints the user code and waits for
 * finished. Otherwise it prints the authorization address and waits in an event loop for either
 * the redirect or an address pasted on standard input, which a detached thread reads.
 */
#include "cli/OAuthSignInArguments.h"

#include "cli/CliCommandLine.h"
#include "net/OAuthSignIn.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>

#include <iostream>
#include <memory>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Takes a value; apply() accepts a provider that OAuthSettings::providerNamed knows, or the word
// none.
QCommandLineOption oauthOption()
{
    return QCommandLineOption(u"oauth"_s,
                              QCoreApplication::translate("OAuthSignInArguments",
                                                          "sign in with OAuth 2.0 instead of a password: microsoft, "
                                                          "google or custom (none: back to the password), and sign in "
                                                          "now"),
                              u"PROVIDER"_s);
}

QCommandLineOption clientIdOption()
{
    return QCommandLineOption(
        u"client-id"_s,
        QCoreApplication::translate("OAuthSignInArguments", "the application (client) ID registered with the provider"),
        u"ID"_s);
}

QCommandLineOption clientSecretFileOption()
{
    // A file rather than the value itself: a command line is readable by every user of the
    // machine (ps), and standard input may carry the pasted address.
    return QCommandLineOption(u"client-secret-file"_s,
                              QCoreApplication::translate("OAuthSignInArguments",
                                                          "the client secret, where the provider gives one (Google), "
                                                          "read from the first line of FILE (- removes it)"),
                              u"FILE"_s);
}

QCommandLineOption tenantOption()
{
    return QCommandLineOption(
        u"tenant"_s,
        QCoreApplication::translate("OAuthSignInArguments",
                                    "Microsoft 365: common, organizations or the tenant's ID (default common)"),
        u"TENANT"_s);
}

QCommandLineOption authorizationUrlOption()
{
    return QCommandLineOption(
        u"authorization-url"_s,
        QCoreApplication::translate("OAuthSignInArguments", "custom provider: authorization endpoint"), u"URL"_s);
}

QCommandLineOption tokenUrlOption()
{
    return QCommandLineOption(u"token-url"_s,
                              QCoreApplication::translate("OAuthSignInArguments", "custom provider: token endpoint"),
                              u"URL"_s);
}

QCommandLineOption deviceUrlOption()
{
    return QCommandLineOption(
        u"device-url"_s,
        QCoreApplication::translate("OAuthSignInArguments",
                                    "custom provider: device authorization endpoint (signs in on another device)"),
        u"URL"_s);
}

QCommandLineOption scopesOption()
{
    return QCommandLineOption(
        u"scopes"_s, QCoreApplication::translate("OAuthSignInArguments", "custom provider: scopes, space-separated"),
        u"SCOPES"_s);
}

} // namespace

// Each entry is made afresh by the same factories that apply() looks up, so the names always
// match.
QList<QCommandLineOption> OAuthSignInArguments::options()
{
    return {oauthOption(),
            clientIdOption(),
            clientSecretFileOption(),
            tenantOption(),
            authorizationUrlOption(),
            tokenUrlOption(),
            deviceUrlOption(),
            scopesOption()};
}

// True whenever --oauth appears, whatever its value, none included.
bool OAuthSignInArguments::signInWanted() const
{
    return m_line.isSet(oauthOption());
}

// Only options present on the line overwrite fields of oauth; absent ones keep the stored values.
// On a failure problem is set, and oauth may already hold the values copied before the failing
// step.
bool OAuthSignInArguments::apply(OAuthSettings& oauth, QString* problem) const
{
    if (m_line.isSet(oauthOption())) {
        const std::optional<OAuthSettings::Provider> provider =
            OAuthSettings::providerNamed(m_line.value(oauthOption()));
        // The raw value is also trimmed and lowercased here, so that for example " None " counts
        // as the switch back to the password even when providerNamed does not know it.
        const QString name = m_line.value(oauthOption()).trimmed().toLower();
        if (!provider && name != u"none") {
            *problem = QCoreApplication::translate("OAuthSignInArguments",
                                                   "--oauth must be microsoft, google, custom or none");
            return false;
        }
        // For none, provider is empty and value_or stores Provider::None.
        oauth.provider = provider.value_or(OAuthSettings::Provider::None);
    }
    // A given option with an empty or blank value clears its field, since the trimmed value is
    // stored as it is.
    const auto take = [this](const QCommandLineOption& option, QString& into) {
        if (m_line.isSet(option))
            into = m_line.value(option).trimmed();
    };
    take(clientIdOption(), oauth.clientId);
    take(tenantOption(), oauth.tenant);
    take(authorizationUrlOption(), oauth.authorizationUrl);
    take(tokenUrlOption(), oauth.tokenUrl);
    take(deviceUrlOption(), oauth.deviceUrl);
    take(scopesOption(), oauth.scopes);
    if (m_line.isSet(clientSecretFileOption())) {
        const QString path = m_line.value(clientSecretFileOption());
        // "-" clears the secret; the early return skips nothing, because this is the last step.
        if (path == u"-") {
            oauth.clientSecret.clear();
            return true;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *problem =
                QCoreApplication::translate("OAuthSignInArguments", "the client secret file %1 cannot be read: %2")
                    .arg(path, file.errorString());
            return false;
        }
        // Only the first line counts, read with a length cap and trimmed so the trailing newline
        // is dropped; an empty file yields an empty secret.
        oauth.clientSecret = QString::fromUtf8(file.readLine(4096)).trimmed();
    }
    return true;
}

// Returns CliExit::success when the OAuthSignIn ends in Phase::SignedIn; otherwise it prints its
// problem and returns 1. All output goes through streams, which the printing lambdas capture by
// reference.
int OAuthSignInArguments::signIn(const OAuthSettings::Endpoints& endpoints, SecretStore* secrets, const QString& key,
                                 const QString& user, CliStreams& streams)
{
    OAuthSignIn signIn(endpoints, secrets, key);
    // Using signIn as the context object ties the connection to its lifetime; the slot prints the
    // user code and verification address of the device grant.
    QObject::connect(&signIn, &OAuthSignIn::deviceCodeReady, &signIn,
                     [&streams](const QString& userCode, const QUrl& verification) {
                         streams.out << QCoreApplication::translate("OAuthSignInArguments",
                                                                    "To sign in, open %1 on any device and enter the "
                                                                    "code %2.\n")
                                            .arg(verification.toString(), userCode);
                         streams.out.flush();
                     });
    // A provider with a device authorization grant signs in on another device; otherwise the
    // authorization-code flow in a browser runs.
    if (signIn.hasDeviceGrant()) {
        signIn.startOnDevice();
    } else {
        // No browser is opened from the command line: the address is printed.
        signIn.setBrowser([&streams](const QUrl& url) {
            streams.out << QCoreApplication::translate(
                               "OAuthSignInArguments",
                               "Open this address in a browser and sign in:\n%1\nWhen the browser runs on another "
                               "machine, it then fails to load an address starting with http://127.0.0.1: paste that "
                               "address here and press Enter.\n")
                               .arg(url.toString(QUrl::FullyEncoded));
            streams.out.flush();
        });
        signIn.startInBrowser();
        // The pasted address comes on standard input, read where it cannot stop the event loop
        // that also waits for the redirect; the reader is left behind when that comes first.
        auto pasted = std::make_shared<QObject>();
        std::thread([target = QPointer<QObject>(pasted.get()), &signIn] {
            std::string line;
            while (std::getline(std::cin, line)) {
                const QUrl url(QString::fromStdString(line).trimmed());
                if (!target)
                    return;
                // The call is queued to the thread of target, so finishWithRedirect runs in the
                // main event loop rather than on the reader thread.
                QMetaObject::invokeMethod(target, [&signIn, url] { signIn.finishWithRedirect(url); });
            }
        }).detach();
        QEventLoop loop;
        QObject::connect(&signIn, &OAuthSignIn::finished, &loop, &QEventLoop::quit);
        // The loop is entered only while the sign-in is still waiting. Otherwise a sign-in that
        // already finished inside startInBrowser would leave it hanging, since finished was
        // emitted before this connection existed.
        if (signIn.phase() == OAuthSignIn::Phase::WaitingForBrowser)
            loop.exec();
    }
    // Both paths reach this point; only a sign-in still in WaitingForDevice enters this loop,
    // which ends on finished.
    if (signIn.phase() == OAuthSignIn::Phase::WaitingForDevice) {
        QEventLoop loop;
        QObject::connect(&signIn, &OAuthSignIn::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Any end phase other than SignedIn, including one still pending, counts as failure and prints
    // signIn.problem().
    if (signIn.phase() != OAuthSignIn::Phase::SignedIn) {
        streams.err << QCoreApplication::translate("OAuthSignInArguments", "letterfall-cli settings: %1\n")
                           .arg(signIn.problem());
        return 1; // as send: the run (here the sign-in) failed
    }
    streams.out << QCoreApplication::translate("OAuthSignInArguments", "Signed in as %1.\n").arg(user);
    return CliExit::success;
}
