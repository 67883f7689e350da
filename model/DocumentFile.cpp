/*
 * Reads and writes the document file as a run of length-prefixed blocks, whose kind is chosen by
 * the payload's first byte. read() walks the blocks in order, adding each recipient to the last
 * group read before it and each soft-bounce count to the recipient just before it. It copies
 * blocks it cannot place byte for byte, together with a weak link to the record read before them,
 * and stops at the first damaged block, keeping what came before. write() emits groups with their
 * recipients, then letters, fields and suppression entries, and puts each kept block back after
 * the record it is linked to.
 */
#include "model/DocumentFile.h"

#include "model/BXInputStream.h"
#include "model/BXOutputStream.h"
#include "model/RecordCodec.h"
#include "model/SoftBounceCount.h"

#include <QCoreApplication>
#include <QHash>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace RecordCodec;

namespace DocumentFile {

namespace {

// Encodes twice: first with a null buffer only to learn how much to allocate, then into the block.
// The header gets the length actually written, which read() takes as the payload length.
template <typename Record> void writeBlock(BXOutputStream& stream, const Record& record)
{
    const quint32 size = record.encodeDataToBuffer(nullptr);
    unsigned char* block = stream.allocateWriteBlock(size + blockHeaderSize);
    const quint32 written = record.encodeDataToBuffer(dataaddress(block));
    setdatasize(block, written);
}

// The kept bytes already start with their own header, so they are copied whole with no new length.
void writeKept(BXOutputStream& stream, const KeptBlock& block)
{
    unsigned char* to = stream.allocateWriteBlock(quint32(block.bytes.size()));
    memcpy(to, block.bytes.constData(), size_t(block.bytes.size()));
}

QString damageMessage(const QString& path, qint64 offset)
{
    return QCoreApplication::translate(
               "DocumentFile",
               "“%1” is damaged at byte %2: the records after that point could not be read and are missing.")
        .arg(path, QString::number(offset));
}

} // namespace

// Decodes into a local set and appends to contents only at the end. A stream error before any
// record was read therefore leaves contents untouched, while damage found later still delivers
// every block decoded before it.
DocumentResult read(const QString& path, DocumentContents& contents)
{
    BXInputStream stream;
    if (!stream.initWithFileName(path))
        return DocumentResult::failure(stream.errorString());

    DocumentContents read;
    KeyInterner interner;
    GroupPtr currentGroup;
    // lastRecord follows groups, recipients, letters and fields; lastRecipient follows recipients
    // only. They are equal only while no other record has come since that recipient.
    std::shared_ptr<const void> lastRecord; // the record a kept block follows
    RecipientPtr lastRecipient;             // the record a soft-bounce count follows
    DocumentResult result;
    for (;;) {
        const qint64 blockStart = stream.position();
        const unsigned char* header = nullptr;
        const size_t got = stream.read(&header, blockHeaderSize);
        if (got == 0)
            break;
        // A short header leaves the length 0, so the check below reports both cases as damage at
        // this block's offset.
        const quint32 length = got == blockHeaderSize ? getdatasize(header) : 0;
        // A zero length ends the file as its end does; the writer never produces one.
        if (got < blockHeaderSize || length == 0) {
            result = DocumentResult::damage(damageMessage(path, blockStart));
            break;
        }
        const unsigned char* payload = nullptr;
        // A payload shorter than its header promised means the file ends inside the block.
        if (stream.read(&payload, length) < length) {
            result = DocumentResult::damage(damageMessage(path, blockStart));
            break;
        }
        DecodeCursor cursor(payload, length);
        bool decoded = true;
        bool keep = false;
        // A decoder that fails stops reading at this block; a kind that is not listed is kept and
        // reading goes on.
        switch (extractchar(payload)) {
        case Group::Tag:
            if (GroupPtr group = Group::initWithDataFromBuffer(cursor)) {
                read.groups.append(group);
                // The group is first appended, then moved into currentGroup, so the recipient
                // blocks that follow are appended to this same group.
                lastRecord = group;
                currentGroup = std::move(group);
            } else {
                decoded = false;
            }
            break;
        case Recipient::Tag:
            // A recipient belongs to the last group before it; one before any group has no
            // place in the document and is kept as it is.
            if (!currentGroup)
                keep = true;
            else if (RecipientPtr recipient = Recipient::initWithDataFromBuffer(cursor, &interner)) {
                lastRecord = recipient;
                lastRecipient = recipient;
                currentGroup->recipients().append(std::move(recipient));
            } else {
                decoded = false;
            }
            break;
        case Letter::Tag:
            if (LetterPtr letter = Letter::initWithDataFromBuffer(cursor)) {
                lastRecord = letter;
                read.letters.append(std::move(letter));
            } else {
                decoded = false;
            }
            break;
        case Field::Tag:
            if (FieldPtr field = Field::initWithDataFromBuffer(cursor)) {
                lastRecord = field;
                read.fields.append(std::move(field));
            } else {
                decoded = false;
            }
            break;
        case SuppressionEntry::Tag:
            // Not a record the kept blocks could follow: they stay after the record before it.
            if (std::optional<SuppressionEntry> entry = SuppressionEntry::initWithDataFromBuffer(cursor))
                read.suppressions.add(std::move(*entry));
            else if (cursor.failed())
                decoded = false;
            else
                keep = true; // a reason a later version added
            break;
        case SoftBounceCount::Tag:
            // It counts for the recipient before it, when that is the address it names; one
            // that an older version moved elsewhere (its recipient deleted) is dropped.
            if (std::optional<SoftBounceCount> count = SoftBounceCount::initWithDataFromBuffer(cursor)) {
                // Example: recipient A, then a count naming A, sets A's soft bounces. If a letter
                // block stood between them, lastRecord is the letter and the count is dropped.
                if (lastRecipient && lastRecord == lastRecipient &&
                    lastRecipient->address().compare(count->address, Qt::CaseInsensitive) == 0)
                    lastRecipient->setSoftBounces(count->count);
            } else {
                decoded = false;
            }
            break;
        default:
            keep = true; // a kind of block this version does not know (a later version's, or a damaged tag)
            break;
        }
        if (keep) {
            // The length is stored again rather than copied: the header's bytes are gone once
            // the payload has been read.
            QByteArray bytes(qsizetype(blockHeaderSize + length), Qt::Uninitialized);
            setdatasize(reinterpret_cast<unsigned char*>(bytes.data()), length);
            memcpy(bytes.data() + blockHeaderSize, payload, length);
            // atStart is true only when no record came before the block. The weak link does not
            // keep a record alive: if the record is deleted before saving, write() cannot lock it
            // and puts the block at the end.
            read.keptBlocks.append({lastRecord, !lastRecord, std::move(bytes)});
        }
        if (!decoded) {
            result = DocumentResult::damage(damageMessage(path, blockStart));
            break;
        }
    }
    // A stream error with nothing read is a failure. Otherwise its message replaces any damage
    // message, and the records read so far are kept.
    if (stream.hasError()) {
        if (read.groups.isEmpty() && read.letters.isEmpty() && read.fields.isEmpty() && read.suppressions.isEmpty())
            return DocumentResult::failure(stream.errorString());
        result = DocumentResult::damage(stream.errorString());
    }

    // Appended, not assigned: loadData() passes a fresh set, so this fills it.
    contents.groups.append(read.groups);
    contents.letters.append(read.letters);
    contents.fields.append(read.fields);
    for (const SuppressionEntry& entry : read.suppressions.entries())
        contents.suppressions.add(entry);
    contents.keptBlocks.append(read.keptBlocks);
    if (!read.keptBlocks.isEmpty()) {
        // The count and notice let the caller tell the user that unknown blocks will be written
        // back.
        result.keptBlocks = read.keptBlocks.size();
        result.keptBlocksNotice =
            QCoreApplication::translate("DocumentFile",
                                        "“%1” holds %2 block(s) of a kind this version does not know (from a later "
                                        "version, or damaged): they are kept and written back unchanged when the "
                                        "document is saved.")
                .arg(path)
                .arg(read.keptBlocks.size());
    }
    return result;
}

DocumentResult write(const QString& path, const DocumentContents& contents)
{
    BXOutputStream stream;
    if (!stream.initWithFileName(path, BXOutputStream::Mode::Atomic))
        return DocumentResult::failure(stream.errorString());
    // Kept blocks go back after the record they followed, those from the start of the file
    // first, and those whose record is gone at the end: none is lost.
    QHash<const void*, QList<qsizetype>> keptAfter;
    // Marks each block once written, so that no block is written twice, even if a record is
    // visited more than once.
    QList<bool> keptWritten(contents.keptBlocks.size(), false);
    for (qsizetype k = 0; k < contents.keptBlocks.size(); ++k) {
        const KeptBlock& block = contents.keptBlocks.at(k);
        if (block.atStart) {
            writeKept(stream, block);
            keptWritten[k] = true;
        } else if (const std::shared_ptr<const void> record = block.after.lock()) {
            keptAfter[record.get()].append(k);
        }
    }
    const auto writeKeptAfter = [&](const void* record) {
        // Skips the lookup for every record when no block is linked to a record.
        if (keptAfter.isEmpty())
            return;
        const auto it = keptAfter.constFind(record);
        if (it == keptAfter.cend())
            return;
        for (const qsizetype k : *it) {
            if (!keptWritten[k]) {
                writeKept(stream, contents.keptBlocks.at(k));
                keptWritten[k] = true;
            }
        }
    };
    for (const GroupPtr& group : contents.groups) {
        writeBlock(stream, *group);
        writeKeptAfter(group.get());
        for (const RecipientPtr& recipient : group->recipients()) {
            writeBlock(stream, *recipient);
            // The count goes directly after its recipient, so that read() finds lastRecord equal
            // to that recipient and applies it.
            if (recipient->softBounces() > 0)
                writeBlock(stream, SoftBounceCount{recipient->address(), recipient->softBounces()});
            writeKeptAfter(recipient.get());
        }
        // Stops writing further groups at the first stream error; the later sections still run,
        // and commit() decides the result.
        if (stream.hasError())
            break;
    }
    for (const LetterPtr& letter : contents.letters) {
        writeBlock(stream, *letter);
        writeKeptAfter(letter.get());
    }
    for (const FieldPtr& field : contents.fields) {
        writeBlock(stream, *field);
        writeKeptAfter(field.get());
    }
    // No kept block is looked up after suppression entries, matching read(), which never links a
    // block to one.
    for (const SuppressionEntry& entry : contents.suppressions.entries())
        writeBlock(stream, entry);
    // What is left is the blocks whose record is gone, written in their original order so that
    // none is lost.
    for (qsizetype k = 0; k < contents.keptBlocks.size(); ++k) {
        if (!keptWritten[k])
            writeKept(stream, contents.keptBlocks.at(k));
    }
    if (!stream.commit())
        return DocumentResult::failure(stream.errorString());
    return DocumentResult::success();
}

} // namespace DocumentFile
