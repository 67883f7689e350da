#include "send/SmtpSettingsStore.h"

#include "model/NotificationCenter.h"
#include "send/SmtpSettingsCheck.h"
#include "send/SmtpTlsPolicy.h"

#include <QSettings>

using namespace Qt::StringLiterals;

const QString SmtpSettingsStore::LoadedNotification = u"BXSMTPSettingsLoaded"_s;
const QString SmtpSettingsStore::PasswordKey = u"smtpPassword"_s;

namespace {

const QString HostKey = u"smtpHost"_s;
const QString PortKey = u"smtpPort"_s;
const QString UserKey = u"authUser"_s;
const QString LegacyPasswordKey = u"authPassword"_s;
const QString AuthTypeKey = u"authType"_s;
const QString TlsTypeKey = u"tlsType"_s;
const QString ReconnectKey = u"pipeLine"_s;
const QString TrustedKey = u"smtpTrustedCertificates"_s;

} // namespace

SmtpSettingsStore::SmtpSettingsStore(QSettings* settings, SecretStore* secrets, NotificationCenter* center)
    : m_settings(settings), m_secrets(secrets), m_center(center)
{
}

int SmtpSettingsStore::leadingInt(const QString& text, int fallback)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    qlonglong value = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        value = std::min<qlonglong>(value * 10 + (t[i].unicode() - u'0'), 1LL << 31);
        ++i;
    }
    if (i == start)
        return fallback;
    value = negative ? -value : value;
    return int(std::clamp<qlonglong>(value, INT_MIN, INT_MAX));
}

bool SmtpSettingsStore::isConfiguredIn(const QSettings& settings)
{
    SmtpSettings stored;
    stored.host = settings.value(HostKey, QString()).toString();
    return stored.isConfigured();
}

void SmtpSettingsStore::loadPreferences()
{
    SmtpSettings loaded;
    loaded.host = m_settings->value(HostKey, QString()).toString();
    loaded.port = leadingInt(m_settings->value(PortKey, u"25"_s).toString(), 0);
    loaded.user = m_settings->value(UserKey, QString()).toString();
    loaded.password = m_secrets->read(PasswordKey).value_or(QString());
    loaded.authType = m_settings->value(AuthTypeKey, u"PLAIN"_s).toString();
    loaded.tlsType = leadingInt(m_settings->value(TlsTypeKey, u"0"_s).toString(), 0);
    loaded.reconnect = leadingInt(m_settings->value(ReconnectKey, u"1"_s).toString(), 0) != 0;
    const QStringList trusted = m_settings->value(TrustedKey).toStringList();
    for (const QString& entry : trusted) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        if (equals > 0)
            loaded.trustedFingerprints.insert(entry.left(equals), entry.mid(equals + 1));
    }
    m_current = loaded;
    m_center->post(LoadedNotification, this);
}

SecretStore::WriteResult SmtpSettingsStore::save(const SmtpSettingsInput& input)
{
    const QString host = SmtpSettingsCheck::trimmed(input.host);
    const int port = leadingInt(SmtpSettingsCheck::trimmed(input.port), 0);
    const QString user = SmtpSettingsCheck::trimmed(input.user);
    const QString password = SmtpSettingsCheck::trimmed(input.password);

    const SecretStore::WriteResult stored = m_secrets->write(PasswordKey, password);
    if (!stored.ok)
        return stored;
    m_settings->setValue(HostKey, host);
    m_settings->setValue(PortKey, QString::number(port));
    m_settings->setValue(AuthTypeKey, input.authType);
    m_settings->setValue(UserKey, user);
    // A password must never stay in the settings file, whoever put it there.
    m_settings->remove(LegacyPasswordKey);
    m_settings->setValue(TlsTypeKey, input.tlsType);
    m_settings->setValue(ReconnectKey, input.reconnect ? u"1"_s : u"0"_s);
    m_settings->sync();
    if (input.trustedFingerprint == u"-")
        setTrustedFingerprint(host, port, {});
    else if (!input.trustedFingerprint.isEmpty())
        setTrustedFingerprint(host, port, input.trustedFingerprint);
    loadPreferences();
    return stored;
}

void SmtpSettingsStore::setTrustedFingerprint(const QString& host, int port, const QString& fingerprint)
{
    QMap<QString, QString> trusted = m_current.trustedFingerprints;
    const QStringList stored = m_settings->value(TrustedKey).toStringList();
    for (const QString& entry : stored) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        if (equals > 0)
            trusted.insert(entry.left(equals), entry.mid(equals + 1));
    }
    const QString key = SmtpSettings::serverKey(host, port);
    const QByteArray normalized = SmtpTlsPolicy::normalizeFingerprint(fingerprint.toLatin1());
    if (normalized.isEmpty())
        trusted.remove(key);
    else
        trusted.insert(key, QString::fromLatin1(normalized));
    QStringList entries;
    for (auto it = trusted.cbegin(); it != trusted.cend(); ++it)
        entries.append(it.key() + u'=' + it.value());
    m_settings->setValue(TrustedKey, entries);
    m_settings->sync();
    m_current.trustedFingerprints = trusted;
}
