#include "net/ServerSettings.h"

#include "net/CertificatePins.h"

QString ServerSettings::trustedFingerprint() const
{
    return trustedFingerprints.value(CertificatePins::serverKey(host, port));
}
