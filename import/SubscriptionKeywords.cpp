#include "import/SubscriptionKeywords.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

QString SubscriptionKeywords::defaultSubscribe()
{
    return u"subscribe; add me; opt-in"_s;
}

QString SubscriptionKeywords::defaultUnsubscribe()
{
    return u"unsubscribe; remove me; opt-out; daemon; postmaster; bounce; undelivered; returned; invalid"_s;
}

SubscriptionKeywords SubscriptionKeywords::load(const QSettings& settings)
{
    SubscriptionKeywords keywords;
    keywords.subscribe = settings.value(u"pop3Subscribe"_s, defaultSubscribe()).toString();
    keywords.unsubscribe = settings.value(u"pop3Unsubscribe"_s, defaultUnsubscribe()).toString();
    bool ok = false;
    const int limit = settings.value(u"pop3SoftBounceLimit"_s, 3).toInt(&ok);
    keywords.softBounceLimit = ok ? std::clamp(limit, 0, 100) : 3;
    return keywords;
}
