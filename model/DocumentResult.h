#pragma once

#include <QString>

// The outcome of reading or writing a document. Damaged: the file was read only in part (the
// records before the damage are there); Failed: nothing was read or written, and message says
// what the system refused and for which path.
struct DocumentResult
{
    enum class Status { Ok, Damaged, Failed };

    Status status = Status::Ok;
    QString message;
    // Blocks of a kind this version does not know (DocumentContents::keptBlocks); the user is told.
    qsizetype keptBlocks = 0;
    QString keptBlocksNotice;

    bool ok() const { return status == Status::Ok; }
    bool failed() const { return status == Status::Failed; }
    bool damaged() const { return status == Status::Damaged; }

    static DocumentResult success() { return {}; }
    static DocumentResult failure(const QString& message) { return {Status::Failed, message, 0, {}}; }
    static DocumentResult damage(const QString& message) { return {Status::Damaged, message, 0, {}}; }
};
