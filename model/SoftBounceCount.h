#pragma once

#include <QString>

#include <optional>

namespace RecordCodec {
class DecodeCursor;
}

// The block that carries a recipient's count of soft bounces in the document file. It follows
// the recipient's own block and names its address again, so that a reader can tell that it
// belongs there: a version that does not know the tag keeps the block after that recipient, or
// skips it, and reads the recipient as before (docs/document-format.md).
struct SoftBounceCount
{
    static constexpr unsigned char Tag = 'B';

    QString address;
    int count = 0;

    quint32 encodeDataToBuffer(unsigned char* buffer) const;
    // nullopt when the block is damaged (the cursor has failed).
    static std::optional<SoftBounceCount> initWithDataFromBuffer(RecordCodec::DecodeCursor& payload);
};
