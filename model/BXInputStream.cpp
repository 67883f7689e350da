/*
 * Reads a regular file through a buffer whose unread span lies between m_start and m_end. read()
 * hands out pointers into that span and calls refill() when the span is shorter than the request.
 * refill() compacts the buffer, grows it only as far as the file's remaining bytes allow, and
 * reads until the buffer is full or the file ends. m_fileRead counts bytes taken from the file and
 * m_consumed counts bytes handed out, so position() lags the file offset by what is still
 * buffered. Once m_error is set, read() returns nothing more.
 */
#include "model/BXInputStream.h"

#include "model/BoundedFile.h"

#include "model/SystemError.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

BXInputStream::~BXInputStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BXInputStream::initWithFileName(const QString& path)
{
    m_path = path;
    // Only a regular file: a named pipe would block the open, a device may never end.
    m_fd = BoundedFile::openRegular(path, &m_error);
    if (m_fd < 0)
        return false;
    struct stat info;
    // When fstat fails the size becomes -1, and refill() then grows the buffer to the full request
    // without capping it at the file's remainder.
    m_fileSize = ::fstat(m_fd, &info) == 0 ? qint64(info.st_size) : -1;
    m_buffer.resize(defaultBufferSize);
    return true;
}

bool BXInputStream::refill(size_t wanted)
{
    // Move the unread bytes to the front, grow for a request larger than the buffer (but never
    // past what the file still holds), then fill the rest from the file.
    const size_t unread = m_end - m_start;
    if (m_start > 0 && unread > 0)
        std::memmove(m_buffer.data(), m_buffer.data() + m_start, unread);
    m_start = 0;
    m_end = unread;
    if (wanted > m_buffer.size()) {
        size_t limit = wanted;
        if (m_fileSize >= 0)
            limit = std::min<size_t>(wanted, unread + size_t(std::max<qint64>(0, m_fileSize - m_fileRead)));
        if (limit > m_buffer.size())
            m_buffer.resize(limit);
    }
    while (m_end < m_buffer.size()) {
        const ssize_t got = ::read(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            m_error = QCoreApplication::translate("BXInputStream", "Cannot read “%1”: %2")
                          .arg(m_path, systemErrorString(errno));
            return false;
        }
        if (got == 0)
            break;
        m_end += size_t(got);
        m_fileRead += got;
    }
    return true;
}

size_t BXInputStream::read(const unsigned char** out, size_t n)
{
    if (m_fd < 0 || hasError()) {
        *out = nullptr;
        return 0;
    }
    // The file is touched only when the unread span is too short; otherwise the request is served
    // from the buffer alone.
    if (m_end - m_start < n)
        refill(n);
    const size_t count = std::min(n, m_end - m_start);
    *out = m_buffer.data() + m_start;
    m_start += count;
    m_consumed += qint64(count);
    return count;
}

size_t BXInputStream::adjustBufferWithSize(size_t size, size_t index)
{
    // Both the start and the kept length are clamped to the valid bytes, so an index past the end
    // keeps nothing. A size smaller than what is unread drops the tail. m_fileRead is not changed.
    const size_t from = std::min(m_start + index, m_end);
    const size_t kept = std::min(size, m_end - from);
    std::vector<unsigned char> replacement(size);
    if (kept > 0)
        std::memcpy(replacement.data(), m_buffer.data() + from, kept);
    m_buffer.swap(replacement);
    m_start = 0;
    m_end = kept;
    return kept;
}
