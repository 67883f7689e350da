/*
 * Turns a suppression entry into readable text, and into a stored block and back.
 * encodeDataToBuffer writes the tag, the address, the date as ISO 8601 text in UTC (empty when
 * invalid) and the reason byte, and initWithDataFromBuffer reads them in that same order.
 */
#include "model/SuppressionEntry.h"

#include "model/RecordCodec.h"

#include <QCoreApplication>
#include <QLocale>

using namespace RecordCodec;

QString SuppressionEntry::reasonText(Reason reason)
{
    switch (reason) {
    case Reason::Unsubscribed:
        return QCoreApplication::translate("SuppressionEntry", "unsubscribed by request");
    case Reason::Removed:
        return QCoreApplication::translate("SuppressionEntry", "removed by request");
    case Reason::Bounced:
        return QCoreApplication::translate("SuppressionEntry", "bounced");
    case Reason::Added:
        return QCoreApplication::translate("SuppressionEntry", "added by hand");
    }
    // Reached only for a byte outside the four reasons, which gives an empty string.
    return {};
}

QString SuppressionEntry::describe() const
{
    if (!date.isValid())
        return reasonText(reason);
    //: %1 is the reason ("unsubscribed by request"), %2 the day ("12 March 2026")
    return QCoreApplication::translate("SuppressionEntry", "%1 on %2")
        .arg(reasonText(reason), QLocale().toString(date.toLocalTime().date(), u"d MMMM yyyy"));
}

quint32 SuppressionEntry::encodeDataToBuffer(unsigned char* buffer) const
{
    EncodeCursor cursor(buffer);
    encodechar(cursor, Tag);
    encodestring(cursor, address);
    // Text rather than a number, so that the date reads the same in any later version.
    encodestring(cursor, date.isValid() ? date.toUTC().toString(Qt::ISODate) : QString());
    encodechar(cursor, quint8(reason));
    return cursor.count();
}

std::optional<SuppressionEntry> SuppressionEntry::initWithDataFromBuffer(DecodeCursor& payload)
{
    SuppressionEntry entry;
    // Steps over the tag byte; its value is not looked at here.
    decodechar(payload);
    entry.address = decodestring(payload);
    const QString date = decodestring(payload);
    const auto reason = quint8(decodechar(payload));
    if (payload.failed())
        return std::nullopt;
    // The byte was read as a plain number, so a value matching none of the four reasons lands in
    // default and is refused instead of being taken for one of them.
    switch (Reason(reason)) {
    case Reason::Unsubscribed:
    case Reason::Removed:
    case Reason::Bounced:
    case Reason::Added:
        entry.reason = Reason(reason);
        break;
    default:
        return std::nullopt; // a later version's reason
    }
    // An entry saved without a date holds an empty string, which gives an invalid QDateTime, so it
    // comes back as unknown again.
    entry.date = QDateTime::fromString(date, Qt::ISODate);
    if (entry.date.isValid())
        entry.date = entry.date.toUTC();
    return entry;
}
