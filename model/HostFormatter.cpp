/*
 * Validates host name text in two steps: the base formatter's own string check must pass first,
 * then the host rule, partial while typing and full otherwise.
 */
#include "model/HostFormatter.h"

#include "model/StringUtilities.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

HostFormatter::HostFormatter() : TextFormatter(96, {}, CharCase::Lower) {}

bool HostFormatter::isValidPartially(const QString& text) const
{
    return isStringValid(text) && StringUtilities::isValidHostPartial(text);
}

bool HostFormatter::isValid(const QString& text) const
{
    return isStringValid(text) && StringUtilities::isValidHost(text);
}

QString HostFormatter::description() const
{
    return QCoreApplication::translate("HostFormatter", "contains an invalid host name");
}
