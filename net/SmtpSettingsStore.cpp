/*
 * Maps the SMTP account onto its settings keys and secret-store keys. The keys shared with other
 * accounts go to AccountStore through the constructor, and readOwn and writeOwn handle the
 * SMTP-only keys. Writing can add the host to the list of hosts confirmed for plaintext login, and
 * nothing in this class removes a host from that list.
 */
#include "net/SmtpSettingsStore.h"

#include "model/StoredSettings.h"
#include "net/NumberText.h"

using namespace Qt::StringLiterals;

// These names are the keys in the secret store; renaming them loses access to secrets stored under
// the old names.
const QString SmtpSettingsStore::PasswordKey = u"smtpPassword"_s;
const QString SmtpSettingsStore::ClientSecretKey = u"smtpOAuthClientSecret"_s;
const QString SmtpSettingsStore::RefreshTokenKey = u"smtpOAuthRefreshToken"_s;

SmtpSettingsStore::SmtpSettingsStore(SettingsFile* settings, SecretStore* secrets)
    : AccountStore(
          settings, secrets,
          {StoredSettings::SmtpHost,
           StoredSettings::SmtpPort,
           StoredSettings::SmtpUser,
           PasswordKey,
           {StoredSettings::SmtpOAuthProvider, StoredSettings::SmtpOAuthTenant, StoredSettings::SmtpOAuthClientId,
            StoredSettings::SmtpOAuthAuthorizationUrl, StoredSettings::SmtpOAuthTokenUrl,
            StoredSettings::SmtpOAuthDeviceUrl, StoredSettings::SmtpOAuthScopes, ClientSecretKey, RefreshTokenKey}})
{
}

bool SmtpSettingsStore::isConfiguredIn(const SettingsFile& settings)
{
    // Only a non-empty host counts as configured; no other key is looked at.
    return !StoredSettings::SmtpHost.read(settings).isEmpty();
}

void SmtpSettingsStore::readOwn(SmtpSettings& loaded) const
{
    using namespace StoredSettings;
    loaded.authType = SmtpAuthType.read(*m_settings);
    // Both values are parsed from text with 0 as the fallback, so reconnect is on only for a
    // nonzero leading number.
    loaded.tlsType = NumberText::leadingInt(SmtpTlsType.readText(*m_settings), 0);
    loaded.reconnect = NumberText::leadingInt(SmtpReconnect.readText(*m_settings), 0) != 0;
    loaded.plaintextAuthHosts = SmtpPlaintextAuthHosts.read(*m_settings);
}

void SmtpSettingsStore::writeOwn(const SmtpSettingsInput& input)
{
    using namespace StoredSettings;
    SmtpAuthType.write(*m_settings, input.authType);
    // A password must never stay in the settings file, whoever put it there.
    LegacySmtpPassword.remove(*m_settings);
    SmtpTlsType.write(*m_settings, input.tlsType);
    SmtpReconnect.writeText(*m_settings, input.reconnect ? u"1"_s : u"0"_s);
    // The confirmation holds for the host from now on, whatever the encryption later is.
    const QString host = input.host.trimmed().toLower();
    QStringList hosts = SmtpPlaintextAuthHosts.read(*m_settings);
    // The host is recorded only when the confirmation matters (no encryption, and a clear-text
    // mechanism or OAuth) and only if it is not already listed, so it never appears twice.
    if (input.allowPlaintextAuth && input.tlsType == SmtpSettings::TlsNone &&
        (SmtpSettings::sendsPasswordInClear(input.authType) || input.oauth.isEnabled()) && !hosts.contains(host)) {
        hosts.append(host);
        SmtpPlaintextAuthHosts.write(*m_settings, hosts);
    }
}
