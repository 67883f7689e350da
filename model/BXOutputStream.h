#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// Buffered binary file writer. Callers ask for a block of n bytes inside the buffer, fill it,
// and the stream writes whole buffers to the file.
//
// In Atomic mode (the default) the bytes go to a temporary file beside the target, which
// commit() flushes, syncs and renames over the target; a stream dropped without a successful
// commit() removes the temporary file, so an interrupted or failed save never touches the
// previous file. Errors are sticky: after the first one, blocks are still handed out (so callers
// need no error path per record) but nothing more is written, and commit() reports it.
class BXOutputStream
{
public:
    enum class Mode { Atomic, Direct };
    static constexpr size_t defaultBufferSize = 0x20000;

    BXOutputStream() = default;
    ~BXOutputStream();
    BXOutputStream(const BXOutputStream&) = delete;
    BXOutputStream& operator=(const BXOutputStream&) = delete;

    // Creates (Direct: creates or truncates) the file. False with errorString() on failure.
    bool initWithFileName(const QString& path, Mode mode = Mode::Atomic);

    // n bytes to fill before the next call on the stream. Flushes first when they do not fit;
    // a block larger than the buffer makes the buffer grow to exactly n bytes.
    unsigned char* allocateWriteBlock(size_t n);
    bool flush();
    void adjustBuffer(size_t n);

    // Writes what is buffered, syncs, closes and (Atomic) renames over the target.
    bool commit();

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    const QString& path() const { return m_path; }

private:
    void fail(const QString& what, int errnoValue);
    void discard();

    QString m_path;
    QString m_writePath; // the temporary file in Atomic mode
    Mode m_mode = Mode::Atomic;
    int m_fd = -1;
    std::vector<unsigned char> m_buffer;
    size_t m_used = 0;
    QString m_error;
    bool m_committed = false;
};
