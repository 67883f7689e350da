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

SubscriptionKeywords SubscriptionKeywords::load(const QSettings& settings)
{
    SubscriptionKeywords keywords;
    keywords.subscribe = StoredSettings::SubscribeKeywords.read(settings);
    keywords.unsubscribe = StoredSettings::UnsubscribeKeywords.read(settings);
    bool ok = false;
    const int limit = settings.value(u"pop3SoftBounceLimit"_s, 3).toInt(&ok);
    keywords.softBounceLimit = ok ? std::clamp(limit, 0, 100) : 3;
    return keywords;
}
