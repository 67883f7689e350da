#pragma once

#include <QByteArray>

#include <optional>

// Cuts what a mail server sends into lines, for every protocol: a line ends at LF, and a CR
// before it is dropped. A line may be no longer than the cap: a server that never ends one
// cannot make the client buffer without bound (isOverlong() tells, and takeRest() hands over
// what came of it when a protocol keeps such a line in parts). It also counts the bytes of the
// reply under way, for protocols that limit a whole reply.
class LineReader
{
public:
    explicit LineReader(qsizetype maxLineLength) : m_maxLineLength(maxLineLength) {}

    qsizetype maxLineLength() const { return m_maxLineLength; }
    void append(const QByteArray& bytes);
    // The next complete line without its line end, or nothing when no line is complete.
    std::optional<QByteArray> takeLine();
    // The unterminated rest is longer than the cap.
    bool isOverlong() const { return m_buffer.size() - m_readPos > m_maxLineLength; }
    // Takes the unterminated rest.
    QByteArray takeRest();
    // Forgets everything not yet taken (after STARTTLS, what came in the clear); returns how many
    // bytes that was.
    qsizetype discard();

    // A new reply is awaited: its bytes are counted from zero.
    void startReply() { m_replyBytes = 0; }
    // The bytes received since startReply().
    qsizetype replyBytes() const { return m_replyBytes; }

private:
    QByteArray m_buffer;
    // Where the lines not yet taken begin; what lies before goes at the next append.
    qsizetype m_readPos = 0;
    qsizetype m_maxLineLength;
    qsizetype m_replyBytes = 0;
};
