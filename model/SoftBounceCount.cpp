/*
 * Writes and reads the soft-bounce block as a tag, an address and a count byte, through
 * RecordCodec's cursors.
 */
#include "model/SoftBounceCount.h"

#include "model/RecordCodec.h"

using namespace RecordCodec;

quint32 SoftBounceCount::encodeDataToBuffer(unsigned char* buffer) const
{
    EncodeCursor cursor(buffer);
    encodechar(cursor, Tag);
    encodestring(cursor, address);
    // Clamped to fit one byte: 300 is stored as 255, and -1 as 0.
    encodechar(cursor, quint8(std::clamp(count, 0, 255)));
    return cursor.count();
}

std::optional<SoftBounceCount> SoftBounceCount::initWithDataFromBuffer(DecodeCursor& payload)
{
    SoftBounceCount block;
    // Skips the tag. A stored count of 200 reads back as -56 and returns to 200 through quint8.
    decodechar(payload);
    block.address = decodestring(payload);
    block.count = quint8(decodechar(payload));
    if (payload.failed())
        return std::nullopt;
    return block;
}
