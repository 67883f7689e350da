/*
 * Builds the keyword set from stored settings. Both keyword texts are taken as stored. The
 * soft-bounce limit is parsed from its raw text and clamped to 0–100, and it falls back to its
 * default when the text is no integer.
 */
#include "import/SubscriptionKeywords.h"

#include "model/StoredSettings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString SubscriptionKeywords::defaultSubscribe()
{
    return StoredSettings::SubscribeKeywords.defaultValue();
}

QString SubscriptionKeywords::defaultUnsubscribe()
{
    return StoredSettings::UnsubscribeKeywords.defaultValue();
}

SubscriptionKeywords SubscriptionKeywords::load(const SettingsFile& settings)
{
    SubscriptionKeywords keywords;
    keywords.subscribe = StoredSettings::SubscribeKeywords.read(settings);
    keywords.unsubscribe = StoredSettings::UnsubscribeKeywords.read(settings);
    bool ok = false;
    // Read by its text, so that a value that is no number counts as none.
    const int limit = StoredSettings::SoftBounceLimit.readText(settings).toInt(&ok);
    // E.g. "150" gives 100, "-2" gives 0, and "x" gives the default.
    keywords.softBounceLimit = ok ? std::clamp(limit, 0, 100) : StoredSettings::SoftBounceLimit.defaultValue();
    return keywords;
}
