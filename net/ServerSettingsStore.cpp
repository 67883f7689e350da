/*
 * Moves a server account between the settings file and the secret store. readCommon fills
 * ServerSettings from the account's keys. saveCommon writes checked input back: the secrets first,
 * then the keys, then a single commit of the settings file. Derived stores give their key set at
 * construction and a writeOwn callback for their extra keys. Certificate pins live in one list,
 * keyed by host and port, that every account shares.
 */
#include "net/ServerSettingsStore.h"

#include "model/SettingsFile.h"
#include "net/CertificatePins.h"
#include "net/NumberText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Only the pointers are kept, so the settings file and the secret store must outlive this store.
ServerSettingsStore::ServerSettingsStore(SettingsFile* settings, SecretStore* secrets, Keys keys)
    : m_settings(settings), m_secrets(secrets), m_keys(std::move(keys))
{
}

void ServerSettingsStore::readCommon(ServerSettings& into) const
{
    into.host = m_keys.host.read(*m_settings);
    into.port = NumberText::leadingInt(m_keys.port.readText(*m_settings), 0);
    into.user = m_keys.user.read(*m_settings);
    // A password absent from the secret store reads as an empty text.
    into.password = m_secrets->read(m_keys.password).value_or(QString());
    // The whole shared pin list is loaded, and trustedFingerprint then picks this account's entry
    // by host and port.
    into.trustedFingerprints = CertificatePins::read(*m_settings);
    const OAuthKeys& oauth = m_keys.oauth;
    // An empty or unknown provider name falls back to None, which leaves OAuth off.
    into.oauth.provider =
        OAuthSettings::providerNamed(oauth.provider.read(*m_settings)).value_or(OAuthSettings::Provider::None);
    into.oauth.tenant = oauth.tenant.read(*m_settings);
    into.oauth.clientId = oauth.clientId.read(*m_settings);
    into.oauth.authorizationUrl = oauth.authorizationUrl.read(*m_settings);
    into.oauth.tokenUrl = oauth.tokenUrl.read(*m_settings);
    into.oauth.deviceUrl = oauth.deviceUrl.read(*m_settings);
    into.oauth.scopes = oauth.scopes.read(*m_settings);
    into.oauth.clientSecret = m_secrets->read(oauth.clientSecret).value_or(QString());
}

void ServerSettingsStore::writeOAuth(const OAuthSettings& input)
{
    const OAuthKeys& keys = m_keys.oauth;
    const QString provider = OAuthSettings::providerKey(input.provider);
    // The refresh token stays whatever changes: a sign-in made in the window before OK belongs
    // to what is stored now, and one that no longer fits is refused by the provider, which asks
    // for a new sign-in.
    keys.provider.write(*m_settings, provider);
    // The text fields are trimmed. Scopes are simplified, so " a   b " is stored as "a b".
    keys.tenant.write(*m_settings, input.tenant.trimmed());
    keys.clientId.write(*m_settings, input.clientId.trimmed());
    keys.authorizationUrl.write(*m_settings, input.authorizationUrl.trimmed());
    keys.tokenUrl.write(*m_settings, input.tokenUrl.trimmed());
    keys.deviceUrl.write(*m_settings, input.deviceUrl.trimmed());
    keys.scopes.write(*m_settings, input.scopes.simplified());
}

ServerSettingsStore::SaveResult ServerSettingsStore::saveCommon(const ServerSettingsInput& input,
                                                                const std::function<void()>& writeOwn)
{
    // Host and port are recomputed from the raw input with the same trimming and leading digits as
    // takeTyped, so the stored pair matches the one that was tested.
    const QString host = input.host.trimmed();
    const int port = NumberText::leadingInt(input.port.trimmed(), 0);
    // With OAuth on, an empty password is written, which the secret store takes as removing it.
    // The client secret below is removed in the same way when OAuth is off.
    const SecretStore::WriteResult stored =
        m_secrets->write(m_keys.password, input.oauth.isEnabled() ? QString() : input.password.trimmed());
    // This returns before any settings key is written, so the settings file stays as it was.
    if (!stored.ok)
        return {false,
                {},
                QCoreApplication::translate("ServerSettingsStore", "the password could not be stored: %1")
                    .arg(stored.error)};
    const SecretStore::WriteResult clientSecret = m_secrets->write(
        m_keys.oauth.clientSecret, input.oauth.isEnabled() ? input.oauth.clientSecret.trimmed() : QString());
    // This failure also returns before any settings key is written.
    if (!clientSecret.ok)
        return {false,
                {},
                QCoreApplication::translate("ServerSettingsStore", "the client secret could not be stored: %1")
                    .arg(clientSecret.error)};
    m_keys.host.write(*m_settings, host);
    // The port is written as the text of the parsed number, not as it was typed.
    m_keys.port.writeText(*m_settings, QString::number(port));
    m_keys.user.write(*m_settings, input.user.trimmed());
    writeOAuth(input.oauth);
    // The derived account's own keys go in after the common ones and before the pin, all ahead of
    // the single commit.
    writeOwn();
    // The pin is keyed by the new host and port. "-" clears the entry for that server, and an
    // empty text leaves the list alone.
    if (input.trustedFingerprint == u"-")
        CertificatePins::pin(*m_settings, host, port, {});
    else if (!input.trustedFingerprint.isEmpty())
        CertificatePins::pin(*m_settings, host, port, input.trustedFingerprint);
    // The result names the store that took the password even when the commit fails, since the
    // secret was written before.
    if (const std::optional<QString> failure = m_settings->commit())
        return {false, stored.storeDescription, *failure};
    // storeDescription comes from the password write, even when OAuth made that write a removal.
    return {true, stored.storeDescription, {}};
}

ServerSettingsStore::SaveResult ServerSettingsStore::pinCertificate(const QString& host, int port,
                                                                    const QString& fingerprint)
{
    // Only the shared pin list is changed before the commit. No secret is written, so the result
    // names no store.
    CertificatePins::pin(*m_settings, host, port, fingerprint);
    if (const std::optional<QString> failure = m_settings->commit())
        return {false, {}, *failure};
    return {true, {}, {}};
}
