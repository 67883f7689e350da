#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// How an account signs in with OAuth 2.0, as stored: the provider (Microsoft 365 with its tenant,
// Google, or a custom one with its own endpoints and scopes), the application (client) id the
// user registered with it and, where the provider wants one for installed applications, its
// client secret (kept in the secret store). No id or secret is built in: each user registers an
// application of their own. The presets know the providers' endpoints, scopes and servers.
struct OAuthSettings
{
    enum class Provider { None, Microsoft, Google, Custom };
    // Which server the sign-in is for: the scopes differ.
    enum class Service { Smtp, Pop3 };

    // What the sign-in and the refresh talk to, resolved from the provider.
    struct Endpoints
    {
        QUrl authorization;
        QUrl token;
        // RFC 8628; empty where the provider offers no device grant for mail.
        QUrl device;
        QString scopes;
        QString clientId;
        QString clientSecret;
    };

    // A provider's mail server for a service.
    struct Server
    {
        QString host;
        int port = 0;
        // ServerSettings::TlsType.
        int tlsType = 0;
    };

    Provider provider = Provider::None;
    QString tenant = QStringLiteral("common");
    QString clientId;
    QString clientSecret;
    // A custom provider's endpoints and scopes (space-separated).
    QString authorizationUrl;
    QString tokenUrl;
    QString deviceUrl;
    QString scopes;

    bool isEnabled() const { return provider != Provider::None; }
    Endpoints endpoints(Service service) const;

    // "microsoft", "google", "custom"; "" for none.
    static QString providerKey(Provider provider);
    // The provider of a key or of its name in a command line (any case); nothing for another one.
    static std::optional<Provider> providerNamed(const QString& name);
    // "Microsoft 365", "Google", "Custom provider".
    static QString providerTitle(Provider provider);
    // The provider's own server for the service; an empty host for a custom provider.
    static Server serverOf(Provider provider, Service service);
};
