/*
 * Maps a TLS type number to its settings word; unknown numbers read "NONE".
 */
#include "send/SmtpSettings.h"

using namespace Qt::StringLiterals;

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
