#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One request found in the mailbox: subscribe or unsubscribe, the addresses the message
// mentions (no repeats, in no fixed order) and the fields it names ("RECIPIENTADDRESS",
// "RECIPIENTNAME", "GROUPNAME" and the aliases of user fields, each a macro name).
struct SubscriptionRequest
{
    enum class Kind { Subscribe, Unsubscribe };

    Kind kind = Kind::Subscribe;
    // The message's sender (lowercase; empty when it named none) and whether the message is a
    // bounce rather than a request someone wrote.
    QString sender;
    bool bounce = false;
    QStringList emailList;
    QMap<QString, QString> fields;
};
