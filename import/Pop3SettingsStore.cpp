#include "import/Pop3SettingsStore.h"

#include "model/NotificationCenter.h"
#include "send/SmtpSettingsStore.h"

#include <QSettings>

using namespace Qt::StringLiterals;

const QString Pop3SettingsStore::LoadedNotification = u"BXPOP3SettingsLoaded"_s;
const QString Pop3SettingsStore::PasswordKey = u"pop3Password"_s;

namespace {

const QString HostKey = u"pop3Host"_s;
const QString PortKey = u"pop3Port"_s;
const QString UserKey = u"pop3User"_s;
const QString SslKey = u"pop3SSL"_s;
const QString DeleteKey = u"pop3Delete"_s;
const QString TrustedKey = u"smtpTrustedCertificates"_s;

} // namespace

Pop3SettingsStore::Pop3SettingsStore(QSettings* settings, SecretStore* secrets, NotificationCenter* center)
    : m_settings(settings), m_secrets(secrets), m_center(center)
{
}

void Pop3SettingsStore::load()
{
    Pop3Settings loaded;
    loaded.host = m_settings->value(HostKey, QString()).toString();
    loaded.port = SmtpSettingsStore::leadingInt(m_settings->value(PortKey, u"110"_s).toString(), 0);
    loaded.user = m_settings->value(UserKey, QString()).toString();
    loaded.password = m_secrets->read(PasswordKey).value_or(QString());
    // The flags are read back through their text form, as the port.
    loaded.ssl = SmtpSettingsStore::leadingInt(m_settings->value(SslKey, u"0"_s).toString(), 0) != 0;
    loaded.deleteMessages = SmtpSettingsStore::leadingInt(m_settings->value(DeleteKey, u"0"_s).toString(), 0) != 0;
    for (const QString& entry : m_settings->value(TrustedKey).toStringList()) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        if (equals > 0)
            loaded.trustedFingerprints.insert(entry.left(equals), entry.mid(equals + 1));
    }
    m_current = loaded;
    if (m_center)
        m_center->post(LoadedNotification, this);
}

SecretStore::WriteResult Pop3SettingsStore::save(const Pop3SettingsInput& input)
{
    const QString host = input.host.trimmed();
    const int port = SmtpSettingsStore::leadingInt(input.port.trimmed(), 0);
    const SecretStore::WriteResult stored = m_secrets->write(PasswordKey, input.password.trimmed());
    if (!stored.ok)
        return stored;
    m_settings->setValue(HostKey, host);
    m_settings->setValue(PortKey, QString::number(port));
    m_settings->setValue(UserKey, input.user.trimmed());
    m_settings->setValue(SslKey, input.ssl ? 1 : 0);
    m_settings->setValue(DeleteKey, input.deleteMessages ? 1 : 0);
    m_settings->sync();
    if (!input.trustedFingerprint.isEmpty()) {
        // The SMTP store keeps the shared list of trusted certificates.
        SmtpSettingsStore trust(m_settings, m_secrets, nullptr);
        trust.setTrustedFingerprint(host, port,
                                    input.trustedFingerprint == u"-" ? QString() : input.trustedFingerprint);
    }
    load();
    return stored;
}
