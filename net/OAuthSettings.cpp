/*
 * Turns the stored sign-in settings into what an OAuth flow needs: the URLs, scopes and client id
 * of a provider, the provider's key and title, and its preset mail servers. endpoints() fills the
 * URLs from a built-in preset for Microsoft and Google, or from the user's fields for a custom
 * provider. Every provider keeps the user's client id and secret.
 */
#include "net/OAuthSettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

OAuthSettings::Endpoints OAuthSettings::endpoints(Service service) const
{
    Endpoints endpoints;
    endpoints.clientId = clientId;
    endpoints.clientSecret = clientSecret;
    switch (provider) {
    // No provider leaves every URL and the scopes empty.
    case Provider::None:
        break;
    case Provider::Microsoft: {
        // The Microsoft identity platform (v2.0); the tenant is "common", "organizations" or a
        // tenant's id or domain, and only ever a path segment.
        const QString segment =
            QString::fromLatin1(QUrl::toPercentEncoding(tenant.trimmed().isEmpty() ? u"common"_s : tenant.trimmed()));
        const QString base = u"https://login.microsoftonline.com/"_s + segment + u"/oauth2/v2.0/"_s;
        endpoints.authorization = QUrl(base + u"authorize"_s);
        endpoints.token = QUrl(base + u"token"_s);
        endpoints.device = QUrl(base + u"devicecode"_s);
        // offline_access is added to both services, because the provider gives a refresh token
        // only when it is asked for.
        endpoints.scopes = (service == Service::Smtp ? u"https://outlook.office.com/SMTP.Send"_s
                                                     : u"https://outlook.office.com/POP.AccessAsUser.All"_s) +
                           u" offline_access"_s;
        break;
    }
    case Provider::Google:
        // Google's device grant does not allow the mail scope: the command line pastes the
        // redirected address back instead.
        endpoints.authorization = QUrl(u"https://accounts.google.com/o/oauth2/v2/auth"_s);
        endpoints.token = QUrl(u"https://oauth2.googleapis.com/token"_s);
        endpoints.scopes = u"https://mail.google.com/"_s;
        break;
    case Provider::Custom:
        endpoints.authorization = QUrl(authorizationUrl.trimmed());
        endpoints.token = QUrl(tokenUrl.trimmed());
        endpoints.device = QUrl(deviceUrl.trimmed());
        // simplified() trims the scopes and reduces every run of whitespace to one space, giving
        // the space-separated list OAuth expects.
        endpoints.scopes = scopes.simplified();
        break;
    }
    return endpoints;
}

QString OAuthSettings::providerKey(Provider provider)
{
    switch (provider) {
    case Provider::None:
        return {};
    case Provider::Microsoft:
        return u"microsoft"_s;
    case Provider::Google:
        return u"google"_s;
    case Provider::Custom:
        return u"custom"_s;
    }
    return {};
}

std::optional<OAuthSettings::Provider> OAuthSettings::providerNamed(const QString& name)
{
    const QString key = name.trimmed().toLower();
    // The stored keys are tried first, then the other names accepted on the command line. Case and
    // surrounding spaces are ignored, so " Gmail " gives Google.
    for (Provider provider : {Provider::None, Provider::Microsoft, Provider::Google, Provider::Custom}) {
        if (key == providerKey(provider))
            return provider;
    }
    if (key == u"microsoft365" || key == u"office365" || key == u"outlook")
        return Provider::Microsoft;
    if (key == u"gmail")
        return Provider::Google;
    return std::nullopt;
}

QString OAuthSettings::providerTitle(Provider provider)
{
    switch (provider) {
    case Provider::None:
        return QCoreApplication::translate("OAuthSettings", "Password");
    case Provider::Microsoft:
        return QCoreApplication::translate("OAuthSettings", "Microsoft 365");
    case Provider::Google:
        return QCoreApplication::translate("OAuthSettings", "Google");
    case Provider::Custom:
        return QCoreApplication::translate("OAuthSettings", "Custom provider");
    }
    return {};
}

OAuthSettings::Server OAuthSettings::serverOf(Provider provider, Service service)
{
    const bool smtp = service == Service::Smtp;
    switch (provider) {
    case Provider::Microsoft:
        // The SMTP and POP3 presets use different ports and different TLS types, with the TLS type
        // stored as the int form of ServerSettings::TlsType.
        return smtp ? Server{u"smtp.office365.com"_s, 587, 2} : Server{u"outlook.office365.com"_s, 995, 1};
    case Provider::Google:
        return smtp ? Server{u"smtp.gmail.com"_s, 587, 2} : Server{u"pop.gmail.com"_s, 995, 1};
    case Provider::None:
    case Provider::Custom:
        break;
    }
    // Custom and no provider have no preset, so the host comes back empty and the port is 0.
    return {};
}
