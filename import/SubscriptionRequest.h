#pragma once

#include "import/BounceClassification.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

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
    // Set for a delivery report (bounce, delay or complaint): what it says, read by the
    // standards; such a message is no request, and kind, emailList and fields are not used.
    std::optional<BounceClassification> report;
};
