#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace RecordCodec {
class DecodeCursor;
}

// One address that must not come back into the document's groups through an import: it asked
// to be unsubscribed or removed, or mail to it bounced. The reasons' bytes are stored in the
// document file (docs/document-format.md).
struct SuppressionEntry
{
    static constexpr unsigned char Tag = 'S';

    enum class Reason : quint8 {
        Unsubscribed = 'U', // an unsubscribe request disabled it
        Removed = 'R',      // an unsubscribe request removed it
        Bounced = 'B',      // a bounce disabled or removed it
        Added = 'A',        // the user put it on the list
    };

    QString address;
    QDateTime date; // UTC; invalid when the file held none that could be read
    Reason reason = Reason::Unsubscribed;

    // "unsubscribed by request", "removed by request", "bounced", "added by hand".
    static QString reasonText(Reason reason);
    // The reason and the day in the user's time zone and language: "unsubscribed by request on
    // 12 March 2026"; the reason alone when the date is unknown.
    QString describe() const;

    quint32 encodeDataToBuffer(unsigned char* buffer) const;
    // nullopt when the block is damaged (the cursor has failed) or names a reason this version
    // does not know (the cursor has not failed: the block is kept as it is).
    static std::optional<SuppressionEntry> initWithDataFromBuffer(RecordCodec::DecodeCursor& payload);
};
