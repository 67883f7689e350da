#pragma once

#include <QString>

class SettingsFile;

// The keyword lists that make a mail a request: texts of keywords separated by ";". Kept in the
// settings under "pop3Subscribe" and "pop3Unsubscribe" by the options dialog. With them, how the
// mailbox run treats soft bounces ("pop3SoftBounceLimit").
struct SubscriptionKeywords
{
    QString subscribe = defaultSubscribe();
    QString unsubscribe = defaultUnsubscribe();
    // Soft bounces in a row (no mail reached the address between them) after which an address
    // is treated as a hard bounce; 0: never.
    int softBounceLimit = 3;

    static QString defaultSubscribe();   // "subscribe; add me; opt-in"
    static QString defaultUnsubscribe(); // "unsubscribe; remove me; opt-out; daemon; ..."
    static SubscriptionKeywords load(const SettingsFile& settings);
};
