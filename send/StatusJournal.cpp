#include "send/StatusJournal.h"

#include "model/BoundedFile.h"
#include "model/DataProvider.h"
#include "model/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Header = "letterfall-status-journal 1\n";
constexpr qint64 MaxJournalBytes = qint64(512) * 1024 * 1024;

void addLine(QByteArray& lines, int groupIndex, int recipientIndex, const QString& address, char status)
{
    lines += status;
    lines += '\t';
    lines += QByteArray::number(groupIndex);
    lines += '\t';
    lines += QByteArray::number(recipientIndex);
    lines += '\t';
    lines += address.toUtf8().toPercentEncoding();
    lines += '\n';
}

bool syncDirectoryOf(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

StatusJournal::StatusJournal(const QString& documentPath) : m_file(pathFor(documentPath)) {}

StatusJournal::~StatusJournal()
{
    // The worker uses the file's descriptor: it must be done before the file closes.
    finishBackgroundSync(nullptr);
}

QString StatusJournal::pathFor(const QString& documentPath)
{
    return documentPath + u".journal"_s;
}

bool StatusJournal::exists() const
{
    return QFileInfo::exists(m_file.fileName());
}

bool StatusJournal::openForAppend(QString* error)
{
    if (m_file.isOpen())
        return true;
    const bool existed = exists();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (error)
            *error = QCoreApplication::translate("StatusJournal", "cannot write the status journal “%1”: %2")
                         .arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    // A journal left empty (a disk that was full when it was made) gets its header now: lines
    // without one would make it no journal at all.
    if (!existed || m_file.size() == 0) {
        // The journal's own name must survive a power cut too.
        int failure = writeAll(Header);
        if (failure == 0 && (::fdatasync(m_file.handle()) != 0 || !syncDirectoryOf(m_file.fileName())))
            failure = errno;
        if (failure != 0) {
            if (error)
                *error = QCoreApplication::translate("StatusJournal", "cannot write the status journal “%1”: %2")
                             .arg(m_file.fileName(), systemErrorString(failure));
            m_file.close();
            // Nothing was journaled: an empty or cut file left behind would only stand in the
            // way of the next run.
            if (!existed || QFileInfo(m_file.fileName()).size() < Header.size())
                QFile::remove(m_file.fileName());
            return false;
        }
    }
    return true;
}

int StatusJournal::writeAll(const QByteArray& bytes)
{
    const int fd = m_file.handle();
    const off_t before = ::lseek(fd, 0, SEEK_END);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int failure = n < 0 ? errno : ENOSPC;
            // A line cut short would be dropped by the replay anyway; the next append must not
            // follow it on the same line.
            if (done > 0 && before >= 0 && ::ftruncate(fd, before) != 0)
                return failure; // the cut line stays, and the replay skips it
            return failure;
        }
        done += n;
    }
    return 0;
}

bool StatusJournal::append(int groupIndex, int recipientIndex, const QString& address, char status, QString* error)
{
    QByteArray line;
    line.reserve(64 + address.size());
    addLine(line, groupIndex, recipientIndex, address, status);
    return write(line, error);
}

bool StatusJournal::append(const QList<Entry>& entries, QString* error)
{
    if (entries.isEmpty())
        return true;
    QByteArray lines;
    lines.reserve(entries.size() * 64);
    for (const Entry& entry : entries)
        addLine(lines, entry.groupIndex, entry.recipientIndex, entry.address, entry.status);
    return write(lines, error);
}

bool StatusJournal::write(const QByteArray& lines, QString* error)
{
    if (!openForAppend(error))
        return false;
    // Written straight to the system (the disk follows with sync()), so that a failure names its
    // cause ("No space left on device").
    if (const int failure = writeAll(lines); failure != 0) {
        if (error)
            *error = QCoreApplication::translate("StatusJournal", "cannot write the status journal “%1”: %2")
                         .arg(m_file.fileName(), systemErrorString(failure));
        return false;
    }
    m_unsynced = true;
    return true;
}

bool StatusJournal::isSyncing() const
{
    return m_syncing.valid() && m_syncing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool StatusJournal::finishBackgroundSync(QString* error)
{
    if (!m_syncing.valid())
        return true;
    const int failure = m_syncing.get();
    if (failure == 0)
        return true;
    // What that sync covered may not be on the disk: the next sync must cover it again.
    m_unsynced = true;
    if (error)
        *error = QCoreApplication::translate("StatusJournal", "cannot write the status journal “%1” to the disk: %2")
                     .arg(m_file.fileName(), systemErrorString(failure));
    return false;
}

bool StatusJournal::startSync(QString* error)
{
    if (isSyncing())
        return true;
    if (!finishBackgroundSync(error))
        return false;
    if (!m_unsynced)
        return true;
    m_unsynced = false;
    const int fd = m_file.handle();
    m_syncing = std::async(std::launch::async, [fd] { return ::fdatasync(fd) == 0 ? 0 : errno; });
    return true;
}

bool StatusJournal::sync(QString* error)
{
    if (!finishBackgroundSync(error))
        return false;
    if (!m_unsynced)
        return true;
    if (::fdatasync(m_file.handle()) != 0) {
        if (error)
            *error =
                QCoreApplication::translate("StatusJournal", "cannot write the status journal “%1” to the disk: %2")
                    .arg(m_file.fileName(), systemErrorString(errno));
        return false;
    }
    m_unsynced = false;
    return true;
}

bool StatusJournal::remove(QString* error)
{
    finishBackgroundSync(nullptr);
    m_file.close();
    m_unsynced = false;
    if (!exists())
        return true;
    if (!QFile::remove(m_file.fileName())) {
        if (error)
            *error = QCoreApplication::translate("StatusJournal", "cannot remove the status journal “%1”")
                         .arg(m_file.fileName());
        return false;
    }
    syncDirectoryOf(m_file.fileName());
    return true;
}

StatusJournal::Replay StatusJournal::replay(DataProvider& document, const QString& journalPath)
{
    Replay result;
    if (!QFileInfo(journalPath).exists() && !QFileInfo(journalPath).isSymLink())
        return result;
    // A line per recipient: far below the limit for any real document.
    const BoundedFile::Result file = BoundedFile::read(journalPath, MaxJournalBytes);
    if (!file.ok()) {
        result.ok = false;
        result.error =
            QCoreApplication::translate("StatusJournal", "cannot read the status journal: %1").arg(file.error);
        return result;
    }
    const QByteArray& data = file.bytes;
    if (Header.startsWith(data) && data.size() < Header.size()) {
        // Empty or cut within its header (the disk was full when the run began): nothing was
        // journaled in it.
        result.empty = true;
        return result;
    }
    if (!data.startsWith(Header)) {
        result.ok = false;
        result.error = QCoreApplication::translate("StatusJournal", "“%1” is not a status journal").arg(journalPath);
        return result;
    }
    const QList<GroupPtr>& groups = document.groups();
    QMap<int, std::pair<qsizetype, qsizetype>> changedRows; // by group: first and last row changed
    const auto none = std::pair<qsizetype, qsizetype>{std::numeric_limits<qsizetype>::max(), -1};
    // Which recipient each position of the journal stands for now, and the recipients taken.
    QHash<std::pair<int, int>, qsizetype> found;
    QSet<const Recipient*> taken;
    for (const QByteArray& line : data.mid(Header.size()).split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        // A line cut short by the crash has no final newline and may miss fields: it was never
        // reported, so it is dropped like any line that does not parse.
        if (parts.size() != 4 || parts.at(0).size() != 1) {
            if (!line.isEmpty())
                ++result.skipped;
            continue;
        }
        const char status = parts.at(0).at(0);
        bool okGroup = false, okRecipient = false;
        const int g = parts.at(1).toInt(&okGroup);
        const int r = parts.at(2).toInt(&okRecipient);
        const QString address = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(3)));
        // A group that is gone is not looked for elsewhere: the same address may be in several
        // groups, each with a status of its own.
        if ((status != 'S' && status != 'F' && status != 'U') || !okGroup || !okRecipient || g < 0 ||
            g >= groups.size()) {
            ++result.skipped;
            continue;
        }
        const QList<RecipientPtr>& recipients = groups.at(g)->recipients();
        qsizetype row = found.value({g, r}, -1);
        if (row >= 0 && recipients.at(row)->address() != address)
            row = -1; // another address at that position: another recipient
        if (row < 0 && r >= 0 && r < recipients.size() && recipients.at(r)->address() == address &&
            !taken.contains(recipients.at(r).get()))
            row = r;
        if (row < 0) {
            // Sorted, moved or with others inserted before it since the run: the recipient with
            // that address in the group (the first one not yet claimed by another line).
            for (qsizetype i = 0; i < recipients.size(); ++i) {
                if (recipients.at(i)->address() == address && !taken.contains(recipients.at(i).get())) {
                    row = i;
                    break;
                }
            }
        }
        if (row < 0) {
            ++result.skipped;
            continue;
        }
        if (!found.contains({g, r})) {
            found.insert({g, r}, row);
            taken.insert(recipients.at(row).get());
        }
        const RecipientPtr& recipient = recipients.at(row);
        if (recipient->status() != status) {
            recipient->setStatus(status);
            if (!changedRows.contains(g))
                changedRows.insert(g, none);
            changedRows[g].first = std::min(changedRows[g].first, row);
            changedRows[g].second = std::max(changedRows[g].second, row);
        }
        ++result.applied;
    }
    result.recipients = int(taken.size());
    // Views repaint the rows between the first and the last status replayed in each group.
    for (auto it = changedRows.cbegin(); it != changedRows.cend(); ++it)
        document.announceRecipientStatuses(groups.at(it.key()), it->first, it->second);
    return result;
}
