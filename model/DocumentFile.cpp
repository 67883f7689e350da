#include "model/DocumentFile.h"

#include "model/BXInputStream.h"
#include "model/BXOutputStream.h"
#include "model/RecordCodec.h"

using namespace Qt::StringLiterals;
using namespace RecordCodec;

namespace DocumentFile {

namespace {

template <typename Record> void writeBlock(BXOutputStream& stream, const Record& record)
{
    const quint32 size = record.encodeDataToBuffer(nullptr);
    unsigned char* block = stream.allocateWriteBlock(size + blockHeaderSize);
    const quint32 written = record.encodeDataToBuffer(dataaddress(block));
    setdatasize(block, written);
}

QString damageMessage(const QString& path, qint64 offset)
{
    return u"“%1” is damaged at byte %2: the records after that point could not be read and are missing."_s.arg(
        path, QString::number(offset));
}

} // namespace

DocumentResult read(const QString& path, DocumentContents& contents)
{
    BXInputStream stream;
    if (!stream.initWithFileName(path))
        return DocumentResult::failure(stream.errorString());

    DocumentContents read;
    KeyInterner interner;
    GroupPtr currentGroup;
    DocumentResult result;
    for (;;) {
        const qint64 blockStart = stream.position();
        const unsigned char* header = nullptr;
        const size_t got = stream.read(&header, blockHeaderSize);
        if (got == 0)
            break;
        const quint32 length = got == blockHeaderSize ? getdatasize(header) : 0;
        // A zero length ends the file as its end does; the writer never produces one.
        if (got < blockHeaderSize || length == 0) {
            result = DocumentResult::damage(damageMessage(path, blockStart));
            break;
        }
        const unsigned char* payload = nullptr;
        if (stream.read(&payload, length) < length) {
            result = DocumentResult::damage(damageMessage(path, blockStart));
            break;
        }
        DecodeCursor cursor(payload, length);
        bool decoded = true;
        switch (extractchar(payload)) {
        case Group::Tag:
            if (GroupPtr group = Group::initWithDataFromBuffer(cursor)) {
                read.groups.append(group);
                currentGroup = std::move(group);
            } else {
                decoded = false;
            }
            break;
        case Recipient::Tag:
            if (RecipientPtr recipient = Recipient::initWithDataFromBuffer(cursor, &interner)) {
                // A recipient belongs to the last group before it; one before any group is dropped.
                if (currentGroup)
                    currentGroup->recipients().append(std::move(recipient));
            } else {
                decoded = false;
            }
            break;
        case Letter::Tag:
            if (LetterPtr letter = Letter::initWithDataFromBuffer(cursor))
                read.letters.append(std::move(letter));
            else
                decoded = false;
            break;
        case Field::Tag:
            if (FieldPtr field = Field::initWithDataFromBuffer(cursor))
                read.fields.append(std::move(field));
            else
                decoded = false;
            break;
        default:
            break; // a kind of block this version does not know: skipped
        }
        if (!decoded) {
            result = DocumentResult::damage(damageMessage(path, blockStart));
            break;
        }
    }
    if (stream.hasError()) {
        if (read.groups.isEmpty() && read.letters.isEmpty() && read.fields.isEmpty())
            return DocumentResult::failure(stream.errorString());
        result = DocumentResult::damage(stream.errorString());
    }

    contents.groups.append(read.groups);
    contents.letters.append(read.letters);
    contents.fields.append(read.fields);
    return result;
}

DocumentResult write(const QString& path, const DocumentContents& contents)
{
    BXOutputStream stream;
    if (!stream.initWithFileName(path, BXOutputStream::Mode::Atomic))
        return DocumentResult::failure(stream.errorString());
    for (const GroupPtr& group : contents.groups) {
        writeBlock(stream, *group);
        for (const RecipientPtr& recipient : group->recipients())
            writeBlock(stream, *recipient);
        if (stream.hasError())
            break;
    }
    for (const LetterPtr& letter : contents.letters)
        writeBlock(stream, *letter);
    for (const FieldPtr& field : contents.fields)
        writeBlock(stream, *field);
    if (!stream.commit())
        return DocumentResult::failure(stream.errorString());
    return DocumentResult::success();
}

} // namespace DocumentFile
