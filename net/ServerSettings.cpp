/*
 * Looks up the pin for the account's own host and port. Fills the common fields from typed input
 * the way they would be stored.
 */
#include "net/ServerSettings.h"

#include "net/CertificatePins.h"
#include "net/NumberText.h"
#include "net/ServerSettingsCheck.h"
#include "net/ServerSettingsInput.h"

QString ServerSettings::trustedFingerprint() const
{
    return trustedFingerprints.value(CertificatePins::serverKey(host, port));
}

void ServerSettings::takeTyped(const ServerSettingsInput& typed)
{
    host = ServerSettingsCheck::trimmed(typed.host);
    // Only the port's leading digits count, with 0 as the fallback, which matches how saveCommon
    // stores it.
    port = NumberText::leadingInt(ServerSettingsCheck::trimmed(typed.port), 0);
    user = ServerSettingsCheck::trimmed(typed.user);
    password = ServerSettingsCheck::trimmed(typed.password);
    oauth = typed.oauth;
}
