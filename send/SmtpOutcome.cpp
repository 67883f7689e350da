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
