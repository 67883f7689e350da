/*
 * Helpers behind SmtpSettings: the host check for confirmed plaintext login, which mechanisms
 * carry the password itself, and the text shown for a tlsType.
 */
#include "net/SmtpSettings.h"

using namespace Qt::StringLiterals;

bool SmtpSettings::allowsPlaintextAuthTo(const QString& host) const
{
    // The host is trimmed and lower-cased to match the stored list, so " Mail.Example " finds
    // "mail.example".
    return plaintextAuthHosts.contains(host.trimmed().toLower());
}

bool SmtpSettings::sendsPasswordInClear(const QString& authType)
{
    return authType.compare(u"PLAIN"_s, Qt::CaseInsensitive) == 0 ||
           authType.compare(u"LOGIN"_s, Qt::CaseInsensitive) == 0;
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
