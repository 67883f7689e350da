#include "send/SmtpOutcome.h"

using namespace Qt::StringLiterals;

QString SmtpOutcome::describe() const
{
    if (!reply.isValid())
        return reason;
    if (reason.isEmpty())
        return u"Server replied: "_s + reply.toString();
    return reason + u" (server replied: "_s + reply.toString() + u')';
}

bool SmtpOutcome::failsEveryConnection() const
{
    if (!untrustedCertificate.isNull())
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
