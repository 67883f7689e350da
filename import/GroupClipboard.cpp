/*
 * Puts groups on a QMimeData as positions into this object's m_copiedGroups, tagged with the
 * process id and a per-copy token, and adds the group names as plain text. read decodes the
 * positions and returns the held groups only when both the process id and the token match the last
 * write. The stream opens with a magic number and a version, so data of another shape is rejected.
 * Any read of the group type empties the held list, matched or not, so a copy pastes once.
 */
#include "import/GroupClipboard.h"

#include "import/ClipboardTypes.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 Magic = 0x4C464750; // "LFGP"
constexpr quint8 Version = 1;

// Unique for every copy made in this process, whichever GroupClipboard made it.
quint64 nextCopyToken()
{
    // Shared by every instance and atomic, so no two copies get the same token.
    static std::atomic<quint64> counter{0};
    return ++counter;
}

struct Positions
{
    qint64 process = 0;
    quint64 token = 0;
    QList<qint32> indexes;
};

QByteArray encode(const Positions& positions)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is pinned so encode and decode agree on how each value is laid out.
    out.setVersion(QDataStream::Qt_6_0);
    out << Magic << Version << positions.process << positions.token << positions.indexes;
    return bytes;
}

bool decode(const QByteArray& bytes, Positions* positions)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint8 version = 0;
    in >> magic >> version;
    // A short stream, another magic value or another version fails before any position is read.
    if (in.status() != QDataStream::Ok || magic != Magic || version != Version)
        return false;
    in >> positions->process >> positions->token >> positions->indexes;
    return in.status() == QDataStream::Ok;
}

} // namespace

void GroupClipboard::write(QMimeData* data, const QList<GroupPtr>& groups)
{
    m_copiedGroups.clear();
    m_copyToken = nextCopyToken();
    Positions positions{QCoreApplication::applicationPid(), m_copyToken, {}};
    QString text;
    for (const GroupPtr& group : groups) {
        if (!group)
            continue;
        // Positions count only the non-null groups kept. For example, groups {A, null, B} give
        // indexes 0 and 1.
        positions.indexes.append(qint32(m_copiedGroups.size()));
        m_copiedGroups.append(group);
        text += group->name() + u'\n';
    }
    data->setData(ClipboardTypes::Groups, encode(positions));
    data->setText(text);
}

QList<GroupPtr> GroupClipboard::read(const QMimeData* data)
{
    QList<GroupPtr> result;
    if (ClipboardTypes::bestPasteType(data, ClipboardTypes::groupPasteTypes()) != ClipboardTypes::Groups)
        return result;
    Positions positions;
    const bool ours = !m_copiedGroups.isEmpty() && decode(data->data(ClipboardTypes::Groups), &positions) &&
                      positions.process == QCoreApplication::applicationPid() && positions.token == m_copyToken;
    if (ours) {
        for (qint32 index : std::as_const(positions.indexes)) {
            // Out-of-range positions from malformed data are skipped.
            if (index < 0 || index >= m_copiedGroups.size())
                continue;
            const GroupPtr& group = m_copiedGroups.at(index);
            // A group equal by isEqual to one already taken is skipped, so the first in copy order
            // stays.
            const bool known = std::any_of(result.cbegin(), result.cend(),
                                           [&](const GroupPtr& other) { return other->isEqual(*group); });
            if (!known)
                result.append(group);
        }
    }
    m_copiedGroups.clear();
    return result;
}
