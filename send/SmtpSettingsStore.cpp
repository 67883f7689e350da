/*
 * Moves the SMTP account between the settings file and an SmtpSettings value. The constructor
 * hands the base store the keys all servers share: host, port (default "25"), user, password and
 * the loaded notification. loadPreferences lets readCommon fill those, adds the SMTP-only keys,
 * replaces the current value and announces it. save passes the SMTP-only writes to saveCommon as a
 * callback.
 */
#include "send/SmtpSettingsStore.h"

#include "net/NumberText.h"

#include <QSettings>

using namespace Qt::StringLiterals;

const QString SmtpSettingsStore::LoadedNotification = u"BXSMTPSettingsLoaded"_s;
const QString SmtpSettingsStore::PasswordKey = u"smtpPassword"_s;

namespace {

const QString HostKey = u"smtpHost"_s;
const QString LegacyPasswordKey = u"authPassword"_s;
const QString AuthTypeKey = u"authType"_s;
const QString TlsTypeKey = u"tlsType"_s;
const QString ReconnectKey = u"pipeLine"_s;
const QString PlaintextAuthHostsKey = u"smtpPlaintextAuthHosts"_s;

} // namespace

SmtpSettingsStore::SmtpSettingsStore(QSettings* settings, SecretStore* secrets, NotificationCenter* center)
    : ServerSettingsStore(settings, secrets, center,
                          {HostKey, u"smtpPort"_s, u"25"_s, u"authUser"_s, PasswordKey, LoadedNotification})
{
}

bool SmtpSettingsStore::isConfiguredIn(const QSettings& settings)
{
    // Only the host decides: a missing or empty host means no account, whatever port or user are
    // stored.
    return !settings.value(HostKey, QString()).toString().isEmpty();
}

void SmtpSettingsStore::loadPreferences()
{
    SmtpSettings loaded;
    readCommon(loaded);
    loaded.authType = m_settings->value(AuthTypeKey, u"PLAIN"_s).toString();
    loaded.tlsType = NumberText::leadingInt(m_settings->value(TlsTypeKey, u"0"_s).toString(), 0);
    // Stored as text; any non-zero number turns reconnecting on, and the default "1" keeps it on
    // when the key is absent.
    loaded.reconnect = NumberText::leadingInt(m_settings->value(ReconnectKey, u"1"_s).toString(), 0) != 0;
    loaded.plaintextAuthHosts = m_settings->value(PlaintextAuthHostsKey).toStringList();
    // Replaced in one assignment after every key is read, and only then announced.
    m_current = loaded;
    announce(this);
}

SmtpSettingsStore::SaveResult SmtpSettingsStore::save(const SmtpSettingsInput& input)
{
    return saveCommon(input, [this, &input] {
        m_settings->setValue(AuthTypeKey, input.authType);
        // A password must never stay in the settings file, whoever put it there.
        m_settings->remove(LegacyPasswordKey);
        m_settings->setValue(TlsTypeKey, input.tlsType);
        // Written as "1" or "0" text, the form loadPreferences parses back.
        m_settings->setValue(ReconnectKey, input.reconnect ? u"1"_s : u"0"_s);
        // The confirmation holds for the host from now on, whatever the encryption later is.
        const QString host = input.host.trimmed().toLower();
        QStringList hosts = m_settings->value(PlaintextAuthHostsKey).toStringList();
        // Hosts are only ever added here, never removed, and without duplicates. The list is
        // written only when it grows.
        if (input.allowPlaintextAuth && input.tlsType == SmtpSettings::TlsNone &&
            SmtpSettings::sendsPasswordInClear(input.authType) && !hosts.contains(host)) {
            hosts.append(host);
            m_settings->setValue(PlaintextAuthHostsKey, hosts);
        }
    });
}
