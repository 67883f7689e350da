#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// Buffered binary file reader that hands out contiguous regions of the file in place.
// read() serves from a read-ahead buffer; a request that runs past the buffer moves the unread
// bytes to the front (growing the buffer if the request is larger) and refills the rest. The
// buffer never grows past what the file still holds, so a damaged length cannot make it
// allocate more than the file's size.
class BXInputStream
{
public:
    static constexpr size_t defaultBufferSize = 0x20000;

    BXInputStream() = default;
    ~BXInputStream();
    BXInputStream(const BXInputStream&) = delete;
    BXInputStream& operator=(const BXInputStream&) = delete;

    // False with errorString() when the file cannot be opened or is not a regular file.
    bool initWithFileName(const QString& path);

    // Stores in *out the address of up to n bytes that follow those returned so far and returns
    // their count; fewer than n only at the end of the file (or on a read error), 0 at the end.
    // The bytes stay valid until the next call on the stream.
    size_t read(const unsigned char** out, size_t n);

    // Replaces the buffer by one of size bytes holding the unread bytes from index on.
    size_t adjustBufferWithSize(size_t size, size_t index);

    qint64 fileSize() const { return m_fileSize; }
    qint64 position() const { return m_consumed; }
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    bool refill(size_t wanted);

    int m_fd = -1;
    QString m_path;
    std::vector<unsigned char> m_buffer;
    size_t m_start = 0; // first unread byte in the buffer
    size_t m_end = 0;   // one past the last valid byte in the buffer
    qint64 m_fileSize = 0;
    qint64 m_fileRead = 0; // bytes taken from the file into the buffer so far
    qint64 m_consumed = 0; // bytes handed out by read()
    QString m_error;
};
