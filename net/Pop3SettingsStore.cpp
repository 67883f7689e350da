/*
 * Loads and stores the POP3 settings. The base AccountStore is given the keys for host, port,
 * user, password and OAuth values, including the secret-store keys defined here. readOwn() and
 * writeOwn() handle only the TLS type, the delete flag and the list of hosts confirmed for
 * clear-text passwords.
 */
#include "net/Pop3SettingsStore.h"

#include "model/StoredSettings.h"
#include "net/NumberText.h"

using namespace Qt::StringLiterals;

const QString Pop3SettingsStore::PasswordKey = u"pop3Password"_s;
const QString Pop3SettingsStore::ClientSecretKey = u"pop3OAuthClientSecret"_s;
const QString Pop3SettingsStore::RefreshTokenKey = u"pop3OAuthRefreshToken"_s;

Pop3SettingsStore::Pop3SettingsStore(SettingsFile* settings, SecretStore* secrets)
    : AccountStore(
          settings, secrets,
          {StoredSettings::Pop3Host,
           StoredSettings::Pop3Port,
           StoredSettings::Pop3User,
           PasswordKey,
           {StoredSettings::Pop3OAuthProvider, StoredSettings::Pop3OAuthTenant, StoredSettings::Pop3OAuthClientId,
            StoredSettings::Pop3OAuthAuthorizationUrl, StoredSettings::Pop3OAuthTokenUrl,
            StoredSettings::Pop3OAuthDeviceUrl, StoredSettings::Pop3OAuthScopes, ClientSecretKey, RefreshTokenKey}})
{
}

void Pop3SettingsStore::readOwn(Pop3Settings& loaded) const
{
    // The flags are read back through their text form, as the port.
    // 0 none, 1 SSL, 2 STARTTLS.
    loaded.tlsType = std::clamp(NumberText::leadingInt(StoredSettings::Pop3TlsType.readText(*m_settings), 0), 0,
                                int(Pop3Settings::TlsStartTls));
    // Any nonzero leading number turns deletion on.
    loaded.deleteMessages = NumberText::leadingInt(StoredSettings::Pop3Delete.readText(*m_settings), 0) != 0;
    loaded.plaintextAuthHosts = StoredSettings::Pop3PlaintextAuthHosts.read(*m_settings);
}

void Pop3SettingsStore::writeOwn(const Pop3SettingsInput& input)
{
    StoredSettings::Pop3TlsType.write(*m_settings, input.tlsType);
    StoredSettings::Pop3Delete.write(*m_settings, input.deleteMessages ? 1 : 0);
    // The host list only grows here. A host is added, in the same trimmed lower-case form that
    // allowsPlaintextAuthTo() compares, when the user confirmed plain text with no TLS. It is
    // never removed here, and the list is written only when it changed.
    QStringList hosts = StoredSettings::Pop3PlaintextAuthHosts.read(*m_settings);
    const QString host = input.host.trimmed().toLower();
    if (input.allowPlaintextAuth && input.tlsType == ServerSettings::TlsNone && !host.isEmpty() &&
        !hosts.contains(host)) {
        hosts.append(host);
        StoredSettings::Pop3PlaintextAuthHosts.write(*m_settings, hosts);
    }
}
