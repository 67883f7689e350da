#pragma once

#include "compose/OutgoingMessageBuilder.h"
#include "model/StoredSettings.h"

#include <QString>

#include <optional>

class SettingsFile;
class SecretStore;

// Where the unsubscribe options live: the mailto address and the one-click URL template in the
// settings ("listUnsubscribeAddress", "listUnsubscribeUrl"), the one-click secret (the key of
// the tokens the web end checks) in the secret store, never in the settings file.
namespace UnsubscribeSettings {

// The secret store's key of the one-click secret.
inline const QString SecretKey = QStringLiteral("listUnsubscribeSecret");

// The message options from the settings; one-click stays off without a secret.
void apply(OutgoingMessageOptions& options, SettingsFile& settings, SecretStore* secrets);
// The secret's text (64 hexadecimal digits; the HMAC key is this text in ASCII), if any.
std::optional<QString> secret(SecretStore& secrets);
// Stores the URL template ("" switches one-click off) and makes a secret when there is none.
// A null string on success, else why nothing was stored.
QString setUrl(SettingsFile& settings, SecretStore& secrets, const QString& urlTemplate);
// Stores the mailto address ("" switches it off); a null string on success, else why not.
QString setAddress(SettingsFile& settings, const QString& address);

} // namespace UnsubscribeSettings
