/*
 * Reads and writes the POP3 keys through the shared ServerSettingsStore. The constructor hands the
 * base the host, port, user and password keys with "110" as the default port. load fills a fresh
 * Pop3Settings, clamps the stored encryption number into none..STARTTLS (for example "7" becomes
 * STARTTLS and "-1" becomes none) and announces it. save writes the POP3-only keys inside the
 * callback that saveCommon runs.
 */
#include "import/Pop3SettingsStore.h"

#include "net/NumberText.h"

#include <QSettings>

using namespace Qt::StringLiterals;

const QString Pop3SettingsStore::LoadedNotification = u"BXPOP3SettingsLoaded"_s;
const QString Pop3SettingsStore::PasswordKey = u"pop3Password"_s;

namespace {

const QString SslKey = u"pop3SSL"_s;
const QString DeleteKey = u"pop3Delete"_s;
const QString PlaintextAuthHostsKey = u"pop3PlaintextAuthHosts"_s;

} // namespace

Pop3SettingsStore::Pop3SettingsStore(QSettings* settings, SecretStore* secrets, NotificationCenter* center)
    : ServerSettingsStore(settings, secrets, center,
                          {u"pop3Host"_s, u"pop3Port"_s, u"110"_s, u"pop3User"_s, PasswordKey, LoadedNotification})
{
}

void Pop3SettingsStore::load()
{
    // A new object each time, so no value from an earlier load survives a key that is now missing.
    Pop3Settings loaded;
    readCommon(loaded);
    // The flags are read back through their text form, as the port.
    // 0 none, 1 SSL, 2 STARTTLS.
    loaded.tlsType = std::clamp(NumberText::leadingInt(m_settings->value(SslKey, u"0"_s).toString(), 0), 0,
                                int(Pop3Settings::TlsStartTls));
    // Any nonzero leading number counts as on, so a stored "2" also deletes messages.
    loaded.deleteMessages = NumberText::leadingInt(m_settings->value(DeleteKey, u"0"_s).toString(), 0) != 0;
    // A missing key gives an empty list.
    loaded.plaintextAuthHosts = m_settings->value(PlaintextAuthHostsKey).toStringList();
    // m_current is replaced before the announcement, so listeners read the new values.
    m_current = loaded;
    announce(this);
}

Pop3SettingsStore::SaveResult Pop3SettingsStore::save(const Pop3SettingsInput& input)
{
    return saveCommon(input, [this, &input] {
        m_settings->setValue(SslKey, input.tlsType);
        m_settings->setValue(DeleteKey, input.deleteMessages ? 1 : 0);
        // The existing list is read back and only ever grows: save never removes a host.
        QStringList hosts = m_settings->value(PlaintextAuthHostsKey).toStringList();
        // Stored trimmed and lowercased, so "Mail.Host " and "mail.host" make one entry.
        const QString host = input.host.trimmed().toLower();
        // A host is only recorded when plain authentication was allowed on an unencrypted
        // connection.
        if (input.allowPlaintextAuth && input.tlsType == ServerSettings::TlsNone && !host.isEmpty() &&
            !hosts.contains(host)) {
            hosts.append(host);
            m_settings->setValue(PlaintextAuthHostsKey, hosts);
        }
    });
}

SubscriptionKeywords Pop3SettingsStore::keywords() const
{
    // With no QSettings, the result is an empty set of keyword lists.
    return m_settings ? SubscriptionKeywords::load(*m_settings) : SubscriptionKeywords{};
}
