#pragma once

#include <QString>

class QSettings;

// The keyword lists that make a mail a request: texts of keywords separated by ";". Kept in the
// settings under "pop3Subscribe" and "pop3Unsubscribe" by the options dialog.
struct SubscriptionKeywords
{
    QString subscribe = defaultSubscribe();
    QString unsubscribe = defaultUnsubscribe();

    static QString defaultSubscribe();   // "subscribe; add me; opt-in"
    static QString defaultUnsubscribe(); // "unsubscribe; remove me; opt-out; daemon; ..."
    static SubscriptionKeywords load(const QSettings& settings);
};
