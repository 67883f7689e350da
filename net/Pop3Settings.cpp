/*
 * Matches a host against the stored plaintext-auth list and builds the one-line POP3 summary.
 */
#include "net/Pop3Settings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

bool Pop3Settings::allowsPlaintextAuthTo(const QString& host) const
{
    // Trimmed and lower-cased like the stored entries, so " Mail.Host " matches "mail.host".
    return plaintextAuthHosts.contains(host.trimmed().toLower());
}

QString Pop3Settings::pop3Info() const
{
    if (!isConfigured())
        return QCoreApplication::translate("Pop3Settings",
                                           "Not set yet. Press the Change button to set POP3 settings.");
    QString flags = u" {"_s;
    if (tlsType == TlsSsl)
        flags += u"SSL,"_s;
    else if (tlsType == TlsStartTls)
        flags += u"STARTTLS,"_s;
    if (deleteMessages)
        flags += u"REMOVE,"_s;
    // With SSL and delete set, " {SSL,REMOVE," ends in "}"; with neither, " {" is cleared, giving
    // "host:110".
    if (flags.endsWith(u','))
        flags.back() = u'}';
    else
        flags.clear();
    return u"%1:%2%3"_s.arg(host).arg(port).arg(flags);
}
