#include "send/SmtpSettings.h"

using namespace Qt::StringLiterals;

QString SmtpSettings::trustedFingerprint() const
{
    return trustedFingerprints.value(serverKey(host, port));
}

QString SmtpSettings::tlsTypeStringValue(int tlsType)
{
    switch (tlsType) {
    case TlsSsl:
        return u"SSL"_s;
    case TlsStartTls:
        return u"TLS"_s;
    default:
        return u"NONE"_s;
    }
}

QString SmtpSettings::serverKey(const QString& host, int port)
{
    return host.toLower() + u':' + QString::number(port);
}
