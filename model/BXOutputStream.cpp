/*
 * Writes a file through a buffer handed out in blocks. allocateWriteBlock() reserves space,
 * flush() writes the filled part, retrying write() on EINTR, and commit() finishes the file.
 * Atomic mode first creates a hidden temporary in the target's folder, so rename() replaces the
 * target within one file system. Direct mode writes the target itself. fail() keeps only the first
 * error, and after it flush() drops buffered bytes instead of writing them. The destructor flushes
 * and closes a Direct file, and removes an Atomic temporary that commit() has not closed.
 */
#include "model/BXOutputStream.h"

#include "model/SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

mode_t currentUmask()
{
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

BXOutputStream::~BXOutputStream()
{
    // commit() sets m_fd to -1, so a committed stream, or one that never opened, is left alone
    // here.
    if (m_fd < 0)
        return;
    if (m_mode == Mode::Direct) {
        flush();
        ::close(m_fd);
    } else {
        discard();
    }
}

bool BXOutputStream::initWithFileName(const QString& path, Mode mode)
{
    m_path = path;
    m_mode = mode;
    const QByteArray target = QFile::encodeName(path);
    if (mode == Mode::Direct) {
        // 0666 is further narrowed by the process umask, as for any created file.
        m_fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            fail(QCoreApplication::translate("BXOutputStream", "Cannot create “%1”").arg(path), errno);
            return false;
        }
        m_writePath = path;
    } else {
        const QFileInfo info(path);
        // Example: "/home/a/list.bx" gives the pattern "/home/a/.list.bx.XXXXXX", whose six X are
        // replaced in place by mkostemp.
        QByteArray pattern = QFile::encodeName(info.absolutePath() + u"/."_s + info.fileName() + u".XXXXXX"_s);
        m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (m_fd < 0) {
            fail(QCoreApplication::translate("BXOutputStream", "Cannot create a file in the folder “%1”")
                     .arg(info.absolutePath()),
                 errno);
            return false;
        }
        m_writePath = QFile::decodeName(pattern);
        // mkstemp creates the file readable by its owner only; give the document the mode of
        // the file it replaces, or what a plain create would have given it.
        struct stat existing;
        // The mask 07777 keeps the permission, setuid, setgid and sticky bits of the file being
        // replaced, and drops its type bits.
        const mode_t mode =
            ::stat(target.constData(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~currentUmask());
        ::fchmod(m_fd, mode);
    }
    m_buffer.resize(defaultBufferSize);
    return true;
}

unsigned char* BXOutputStream::allocateWriteBlock(size_t n)
{
    // Example: with a 128 KiB buffer, 120 KiB used and n = 16 KiB, the buffer is flushed and the
    // block starts at offset 0. With n = 200 KiB, the buffer is also resized to 200 KiB.
    if (m_used + n > m_buffer.size()) {
        flush();
        if (n > m_buffer.size())
            m_buffer.resize(n);
    }
    unsigned char* block = m_buffer.data() + m_used;
    m_used += n;
    return block;
}

bool BXOutputStream::flush()
{
    // A stream that was never opened, or was already committed, reports false without recording an
    // error.
    if (m_fd < 0 && !hasError())
        return false;
    if (!hasError()) {
        const unsigned char* pos = m_buffer.data();
        size_t left = m_used;
        while (left > 0) {
            const ssize_t written = ::write(m_fd, pos, left);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                fail(QCoreApplication::translate("BXOutputStream", "Cannot write “%1”").arg(m_path), errno);
                break;
            }
            pos += written;
            left -= size_t(written);
        }
    }
    // The buffer is emptied even after an error, so later blocks still fit and are silently
    // dropped.
    m_used = 0;
    return !hasError();
}

void BXOutputStream::adjustBuffer(size_t n)
{
    // Any bytes not yet flushed are discarded along with the old buffer.
    m_buffer.assign(n, 0);
    m_buffer.shrink_to_fit();
    m_used = 0;
}

bool BXOutputStream::commit()
{
    // A second commit() only repeats the result of the first.
    if (m_fd < 0 || m_committed)
        return !hasError() && m_committed;
    flush();
    // The data is synced before the rename, so the target is never replaced by a file whose
    // contents are not yet on disk.
    if (!hasError() && ::fsync(m_fd) != 0)
        fail(QCoreApplication::translate("BXOutputStream", "Cannot write “%1”").arg(m_path), errno);
    if (::close(m_fd) != 0 && !hasError())
        fail(QCoreApplication::translate("BXOutputStream", "Cannot write “%1”").arg(m_path), errno);
    m_fd = -1;
    if (m_mode == Mode::Atomic) {
        const QByteArray from = QFile::encodeName(m_writePath);
        if (!hasError() && ::rename(from.constData(), QFile::encodeName(m_path).constData()) != 0)
            fail(QCoreApplication::translate("BXOutputStream", "Cannot replace “%1”").arg(m_path), errno);
        // On any error the temporary is unlinked and the target keeps its previous contents.
        if (hasError()) {
            ::unlink(from.constData());
            return false;
        }
        // Make the rename itself durable.
        const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
        // The folder sync is best effort: if the folder cannot be opened or synced, the result is
        // unchanged.
        const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    m_committed = !hasError();
    return m_committed;
}

void BXOutputStream::fail(const QString& what, int errnoValue)
{
    // A later failure never overwrites the first message, which names the step that went wrong
    // first.
    if (m_error.isEmpty())
        m_error = what + u": "_s + systemErrorString(errnoValue);
}

void BXOutputStream::discard()
{
    ::close(m_fd);
    m_fd = -1;
    ::unlink(QFile::encodeName(m_writePath).constData());
}
