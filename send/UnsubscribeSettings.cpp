/*
 * Reads and writes the list-unsubscribe settings. apply copies the stored address and URL into
 * message options. It adds the one-click secret only when a URL is set and a secret store is
 * given. setUrl checks the URL and makes sure a secret exists before storing it, and setAddress
 * checks and stores the address. Each setter returns a problem text, or a null string after a
 * successful commit.
 */
#include "send/UnsubscribeSettings.h"

#include "model/SettingsFile.h"
#include "model/StringUtilities.h"
#include "net/SecretStore.h"

#include <QCoreApplication>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace UnsubscribeSettings {

namespace {

QString writeProblem(SettingsFile& settings)
{
    // commit gives a problem or nothing; nothing becomes a null QString, which callers test with
    // isNull.
    return settings.commit().value_or(QString());
}

} // namespace

void apply(OutgoingMessageOptions& options, SettingsFile& settings, SecretStore* secrets)
{
    options.listUnsubscribeAddress = StoredSettings::ListUnsubscribeAddress.read(settings).trimmed();
    options.listUnsubscribeUrl = StoredSettings::ListUnsubscribeUrl.read(settings).trimmed();
    if (!options.listUnsubscribeUrl.isEmpty() && secrets) {
        if (const std::optional<QString> text = secret(*secrets))
            options.unsubscribeSecret = text->toLatin1();
    }
}

std::optional<QString> secret(SecretStore& secrets)
{
    std::optional<QString> text = secrets.read(SecretKey);
    // An empty stored secret counts as none, so setUrl generates a new one.
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

QString setUrl(SettingsFile& settings, SecretStore& secrets, const QString& urlTemplate)
{
    const QString url = urlTemplate.trimmed();
    // An empty URL skips the check and the secret, and storing it clears the setting; any existing
    // secret stays in the store.
    if (!url.isEmpty()) {
        if (const QString problem = OutgoingMessageBuilder::unsubscribeUrlProblem(url); !problem.isNull())
            return problem;
        if (!secret(secrets)) {
            // 256 random bits from the system's generator.
            QByteArray key(32, Qt::Uninitialized);
            // key.size() / 4 is 8 words of 32 bits, filling all 32 bytes; stored as 64 hex
            // characters.
            QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), key.size() / 4);
            const SecretStore::WriteResult written = secrets.write(SecretKey, QString::fromLatin1(key.toHex()));
            // When the secret cannot be stored, the URL is not written either.
            if (!written.ok)
                return QCoreApplication::translate("UnsubscribeSettings",
                                                   "the one-click secret could not be stored: %1")
                    .arg(written.error);
        }
    }
    StoredSettings::ListUnsubscribeUrl.write(settings, url);
    return writeProblem(settings);
}

QString setAddress(SettingsFile& settings, const QString& address)
{
    const QString trimmed = address.trimmed();
    // An empty address is accepted and clears the setting.
    if (!trimmed.isEmpty() && !StringUtilities::isValidAsEmail(trimmed))
        return QCoreApplication::translate("UnsubscribeSettings", "“%1” is not a valid e-mail address").arg(trimmed);
    StoredSettings::ListUnsubscribeAddress.write(settings, trimmed);
    return writeProblem(settings);
}

} // namespace UnsubscribeSettings
