/*
 * Opens files only after checking on the descriptor itself that they are regular, then reads them
 * into a QByteArray in 1 MB blocks under a byte limit. read() and readHead() both go through
 * openRegular() and hand the descriptor to readFrom(). readFrom() serves all three public readers
 * and closes nothing, so each caller closes its own descriptor. read() refuses early when fstat
 * already shows the file over the limit, and readFrom() checks again on the bytes actually read.
 * Errors become translated sentences naming the file and either the system's reason or the limit
 * from limitText().
 */
#include "model/BoundedFile.h"

#include "model/SystemError.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int BoundedFile::openRegular(const QString& path, QString* error, Problem* problem)
{
    // Each refusal fills only the out-parameters the caller passed (either may be null) and yields
    // -1 for the caller to return.
    const auto fail = [&](Problem kind, const QString& text) {
        if (error)
            *error = text;
        if (problem)
            *problem = kind;
        return -1;
    };
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer. The type is
    // checked on the opened descriptor, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(
            Problem::CannotRead,
            QCoreApplication::translate("BoundedFile", "Cannot read “%1”: %2").arg(path, systemErrorString(errno)));
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int failure = errno;
        ::close(fd);
        return fail(
            Problem::CannotRead,
            QCoreApplication::translate("BoundedFile", "Cannot read “%1”: %2").arg(path, systemErrorString(failure)));
    }
    // A directory is reported with the system's EISDIR text, and any other non-regular type with
    // its own sentence; both set the problem to NotRegular.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(Problem::NotRegular,
                    S_ISDIR(info.st_mode)
                        ? QCoreApplication::translate("BoundedFile", "Cannot read “%1”: %2")
                              .arg(path, systemErrorString(EISDIR))
                        : QCoreApplication::translate("BoundedFile", "“%1” is not a regular file").arg(path));
    }
    // A regular file never blocks; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

BoundedFile::Result BoundedFile::read(const QString& path, qint64 maxBytes)
{
    Result result;
    const int fd = openRegular(path, &result.error, &result.problem);
    if (fd < 0)
        return result;
    struct stat info;
    // If fstat fails the size is -1, which passes the limit check, and readFrom() then reserves
    // nothing in advance.
    const qint64 size = ::fstat(fd, &info) == 0 ? qint64(info.st_size) : -1;
    if (size > maxBytes) {
        ::close(fd);
        result.problem = Problem::TooLarge;
        result.error = QCoreApplication::translate("BoundedFile", "“%1” is larger than the limit of %2")
                           .arg(path, limitText(maxBytes));
        return result;
    }
    // The size may still grow while it is read: the limit holds for what is read.
    result = readFrom(fd, path, maxBytes, size, false);
    ::close(fd);
    return result;
}

BoundedFile::Result BoundedFile::readHead(const QString& path, qint64 bytes)
{
    Result result;
    const int fd = openRegular(path, &result.error, &result.problem);
    if (fd < 0)
        return result;
    // A size hint of -1 with stopAtMax set: readFrom() stops after exactly bytes bytes, or at the
    // end of a shorter file, without reporting the file as too large.
    result = readFrom(fd, path, bytes, -1, true);
    ::close(fd);
    return result;
}

BoundedFile::Result BoundedFile::readStream(int fd, const QString& name, qint64 maxBytes)
{
    return readFrom(fd, name, maxBytes, -1, false);
}

BoundedFile::Result BoundedFile::readFrom(int fd, const QString& name, qint64 maxBytes, qint64 sizeHint, bool stopAtMax)
{
    Result result;
    // One byte beyond the limit is reserved, because an unbounded read asks for that extra byte to
    // detect an oversized file.
    if (sizeHint > 0)
        result.bytes.reserve(std::min(sizeHint, maxBytes) + 1);
    constexpr qint64 block = 1024 * 1024;
    for (;;) {
        // Example: with maxBytes = 10 and stopAtMax false, room starts at 11, so an 11-byte file
        // is read whole and then refused. With stopAtMax true, room starts at 10 and reading stops
        // there.
        const qint64 room = maxBytes + (stopAtMax ? 0 : 1) - result.bytes.size();
        if (room <= 0)
            break;
        const qsizetype before = result.bytes.size();
        const qint64 want = std::min(block, room);
        // The array is grown before the read and cut back to what was actually read, so its size
        // always equals the number of bytes received.
        result.bytes.resize(before + want);
        const ssize_t got = ::read(fd, result.bytes.data() + before, size_t(want));
        if (got < 0 && errno == EINTR) {
            result.bytes.resize(before);
            continue;
        }
        if (got < 0) {
            const int failure = errno;
            // A read error discards the bytes already read; the caller gets the reason and nothing
            // else.
            result.bytes.clear();
            result.problem = Problem::CannotRead;
            result.error = QCoreApplication::translate("BoundedFile", "Cannot read “%1”: %2")
                               .arg(name, systemErrorString(failure));
            return result;
        }
        result.bytes.resize(before + got);
        if (got == 0)
            break;
    }
    // Example: with maxBytes = 10, an 11-byte result is cleared and its memory released, so a
    // refused file holds no memory.
    if (!stopAtMax && result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.bytes.squeeze();
        result.problem = Problem::TooLarge;
        result.error = QCoreApplication::translate("BoundedFile", "“%1” is larger than the limit of %2")
                           .arg(name, limitText(maxBytes));
    }
    return result;
}

QString BoundedFile::limitText(qint64 maxBytes)
{
    constexpr qint64 megabyte = 1024 * 1024;
    // Example: 268435456 gives "256 MB", while 524288 (under one MB) and 1572864 (not a whole
    // number of MB) are stated in bytes.
    if (maxBytes >= megabyte && maxBytes % megabyte == 0)
        return QCoreApplication::translate("BoundedFile", "%1 MB").arg(maxBytes / megabyte);
    return QCoreApplication::translate("BoundedFile", "%1 bytes").arg(maxBytes);
}
