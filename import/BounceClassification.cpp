/*
 * Gives a classified message its verdicts and its printed form: understood() requires named
 * recipients only of bounces and complaints, isDeliveryReport() picks out the three delivery
 * kinds, and toJson() writes the kind name with each recipient's address, class, status and
 * reason.
 */
#include "import/BounceClassification.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

bool BounceClassification::understood() const
{
    if (kind == Kind::Bounce || kind == Kind::Complaint)
        return !recipients.isEmpty();
    return true;
}

bool BounceClassification::isDeliveryReport() const
{
    return kind == Kind::Bounce || kind == Kind::Delay || kind == Kind::Complaint;
}

QString BounceClassification::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Bounce:
        return u"bounce"_s;
    case Kind::Delay:
        return u"delay"_s;
    case Kind::AutoReply:
        return u"autoreply"_s;
    case Kind::Complaint:
        return u"complaint"_s;
    // Other breaks out to the final return, which also answers any value the switch does not list
    // with "other".
    case Kind::Other:
        break;
    }
    return u"other"_s;
}

QJsonObject BounceClassification::toJson() const
{
    QJsonArray list;
    for (const BounceRecipient& r : recipients) {
        list.append(QJsonObject{{u"address"_s, r.address},
                                {u"class"_s, BounceRecipient::className(r.bounceClass)},
                                {u"status"_s, r.status},
                                {u"reason"_s, BounceRecipient::reasonName(r.reason)}});
    }
    return QJsonObject{{u"kind"_s, kindName(kind)}, {u"recipients"_s, list}};
}
