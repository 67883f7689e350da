/*
 * Buffers the bytes received from a server and hands them out a line at a time. A read position
 * marks where the untaken bytes begin, and append() drops what lies before it. discard() empties
 * the buffer at the STARTTLS switch.
 */
#include "net/LineReader.h"

void LineReader::append(const QByteArray& bytes)
{
    // Taken lines are dropped in one move per read, not one per line.
    if (m_readPos > 0) {
        m_buffer.remove(0, m_readPos);
        m_readPos = 0;
    }
    m_buffer += bytes;
    m_replyBytes += bytes.size();
}

std::optional<QByteArray> LineReader::takeLine()
{
    const qsizetype end = m_buffer.indexOf('\n', m_readPos);
    if (end < 0)
        return std::nullopt;
    qsizetype lineEnd = end;
    // The CR is dropped only when the line has content before it, so a bare "\r\n" gives an empty
    // line, and "250 OK\r\n" gives "250 OK".
    if (lineEnd > m_readPos && m_buffer.at(lineEnd - 1) == '\r')
        --lineEnd;
    QByteArray line = m_buffer.mid(m_readPos, lineEnd - m_readPos);
    // Moves past the LF. The taken bytes stay in the buffer until the next append().
    m_readPos = end + 1;
    return line;
}

QByteArray LineReader::takeRest()
{
    QByteArray rest = m_buffer.mid(m_readPos);
    m_readPos = m_buffer.size();
    return rest;
}

qsizetype LineReader::discard()
{
    const qsizetype dropped = m_buffer.size() - m_readPos;
    // Only the untaken bytes are counted in the result. The reply count kept by startReply() is
    // left as it was.
    m_buffer.clear();
    m_readPos = 0;
    return dropped;
}
