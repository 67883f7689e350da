#include "net/SmtpOutcome.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString SmtpOutcome::describe() const
{
    // A positive reply (the 220 before the TLS handshake, say) explains no failure.
    if (!reply.isValid() || (reply.code < 400 && !reason.isEmpty()))
        return reason;
    if (reason.isEmpty())
        return QCoreApplication::translate("SmtpOutcome", "Server replied: ") + reply.toString();
    return reason + QCoreApplication::translate("SmtpOutcome", " (server replied: ") + reply.toString() + u')';
}

bool SmtpOutcome::failsEveryConnection() const
{
    if (!untrustedCertificate.isNull() || signInNeeded)
        return true;
    switch (reply.code) {
    case 530: // authentication required
    case 534: // mechanism too weak
    case 535: // credentials invalid
    case 538: // encryption required for the mechanism
        return true;
    default:
        return false;
    }
}
