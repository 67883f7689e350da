// Feeds arbitrary bytes to the document reader as a file. The reader must never read past a
// block or the file, never crash, and keep what it read before any damage.
#include "model/DocumentFile.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An in-memory file, so each run costs no disk I/O.
    static const int fd = memfd_create("letterfall-fuzz", 0);
    if (fd < 0 || ftruncate(fd, 0) != 0)
        return 0;
    if (size > 0 && pwrite(fd, data, size, 0) != ssize_t(size))
        return 0;
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    DocumentContents contents;
    const DocumentResult result = DocumentFile::read(path, contents);
    if (result.failed())
        __builtin_trap(); // the file is there: only damage may be reported, not failure
    // Touch everything that was read so that the sanitizers see any bad object.
    size_t total = 0;
    for (const GroupPtr& group : contents.groups) {
        total += size_t(group->name().size());
        for (const RecipientPtr& recipient : group->recipients()) {
            total += size_t(recipient->searchString().size());
        }
    }
    for (const LetterPtr& letter : contents.letters)
        total += size_t(letter->body().size());
    for (const FieldPtr& field : contents.fields)
        total += size_t(field->searchString().size());
    return total == SIZE_MAX ? 1 : 0;
}
