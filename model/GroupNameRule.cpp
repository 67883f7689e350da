/*
 * Keeps every group-name check on one formatter, built once on first use and then shared.
 * Validity, cleaning and the description go to that formatter, while sameName and key ignore
 * letter case.
 */
#include "model/GroupNameRule.h"

#include "model/TextFormatter.h"

namespace {

const TextFormatter& formatter()
{
    static const auto shared = TextFormatter::groupNameFormatter();
    return *shared;
}

} // namespace

bool GroupNameRule::isValid(const QString& name)
{
    return formatter().isValid(name);
}

QString GroupNameRule::fromText(const QString& text)
{
    return formatter().formatString(text);
}

QString GroupNameRule::description()
{
    return formatter().description();
}

bool GroupNameRule::sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString GroupNameRule::key(const QString& name)
{
    return name.toCaseFolded();
}
