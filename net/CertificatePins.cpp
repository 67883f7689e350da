/*
 * Reads and rewrites the shared list of trusted certificate fingerprints, stored as
 * "host:port=fingerprint" strings and keyed by lower-cased host and port.
 */
#include "net/CertificatePins.h"

#include "model/StoredSettings.h"
#include "net/TlsPolicy.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace CertificatePins {

QString serverKey(const QString& host, int port)
{
    return host.toLower() + u':' + QString::number(port);
}

QMap<QString, QString> read(const SettingsFile& settings)
{
    QMap<QString, QString> pins;
    for (const QString& entry : StoredSettings::TrustedCertificates.read(settings)) {
        // The host may be an IPv6 address with colons; the fingerprint has none.
        const qsizetype equals = entry.lastIndexOf(u'=');
        // An entry with no '=', or with one in first place, is skipped; a later duplicate key
        // overwrites an earlier one.
        if (equals > 0)
            pins.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return pins;
}

QMap<QString, QString> pin(SettingsFile& settings, const QString& host, int port, const QString& fingerprint)
{
    QMap<QString, QString> pins = read(settings);
    const QString key = serverKey(host, port);
    // Normalised first, so any fingerprint that normalises to nothing removes the pin rather than
    // storing an empty one.
    const QByteArray normalized = TlsPolicy::normalizeFingerprint(fingerprint.toLatin1());
    if (normalized.isEmpty())
        pins.remove(key);
    else
        pins.insert(key, QString::fromLatin1(normalized));
    QStringList entries;
    // Written in QMap key order, so the stored list comes out sorted by host:port.
    for (auto it = pins.cbegin(); it != pins.cend(); ++it)
        entries.append(it.key() + u'=' + it.value());
    StoredSettings::TrustedCertificates.write(settings, entries);
    return pins;
}

} // namespace CertificatePins
