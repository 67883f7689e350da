/*
 * Renders a reply on one line: code, then lines joined.
 */
#include "net/SmtpReply.h"

using namespace Qt::StringLiterals;

QString SmtpReply::toString() const
{
    if (code == 0)
        return {};
    return QString::number(code) + u' ' + lines.join(u" / "_s);
}
