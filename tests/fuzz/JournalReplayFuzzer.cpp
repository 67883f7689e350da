// Feeds arbitrary bytes to the status journal's replay, as a journal left beside a document by a
// crash (cut, torn or damaged) would be, over a small document whose list may have changed since.
// A line must never mark a recipient of another address.
#include "model/DataProvider.h"
#include "model/Group.h"
#include "model/Recipient.h"
#include "send/StatusJournal.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QTemporaryDir* folder = nullptr;

DataProvider* makeDocument()
{
    auto* document = new DataProvider;
    QList<GroupPtr> groups;
    for (int g = 0; g < 3; ++g) {
        GroupPtr group = Group::create();
        group->setName(QStringLiteral("G%1").arg(g));
        for (int r = 0; r < 4; ++r) {
            RecipientPtr recipient = Recipient::create();
            // Some addresses twice in a group, as a list may hold them.
            recipient->setAddress(QStringLiteral("r%1@x.test").arg(r % 3));
            group->recipients().append(recipient);
        }
        groups.append(group);
    }
    document->setGroups(groups);
    return document;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("doc.lfd.journal"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const std::unique_ptr<DataProvider> document(makeDocument());
    const StatusJournal::Replay replay = StatusJournal::replay(*document, path);
    if (!replay.ok && replay.error.isEmpty())
        __builtin_trap();
    if (replay.recipients > replay.applied)
        __builtin_trap();
    for (const GroupPtr& group : document->groups()) {
        for (const RecipientPtr& recipient : group->recipients()) {
            const char status = recipient->status();
            if (status != Recipient::StatusNotSent && status != Recipient::StatusSent &&
                status != Recipient::StatusFailed)
                __builtin_trap();
        }
    }
    return 0;
}
