/*
 * Validates e-mail address text in two steps: the base formatter's own string check must pass
 * first, then the address rule, in its partial form while typing and its full form otherwise.
 */
#include "model/EmailFormatter.h"

#include "model/StringUtilities.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

EmailFormatter::EmailFormatter() : TextFormatter(96, {}, CharCase::Lower) {}

bool EmailFormatter::isValidPartially(const QString& text) const
{
    return isStringValid(text) && StringUtilities::isValidAsEmailPartial(text);
}

bool EmailFormatter::isValid(const QString& text) const
{
    return isStringValid(text) && StringUtilities::isValidAsEmail(text);
}

QString EmailFormatter::description() const
{
    return QCoreApplication::translate("EmailFormatter", "contains an invalid email address");
}
