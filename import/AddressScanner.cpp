#include "import/AddressScanner.h"

#include "import/RunProgress.h"
#include "model/BXInputStream.h"
#include "model/StringUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <array>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int bufferSize = 97;
constexpr size_t chunkSize = 0x10000;

struct AddressCharacters
{
    std::array<bool, 256> table{};
    AddressCharacters()
    {
        for (int c = 0; c < 256; ++c)
            table[size_t(c)] = StringUtilities::validemailchar(static_cast<unsigned char>(c));
    }
};

const std::array<bool, 256>& addressCharacters()
{
    static const AddressCharacters characters;
    return characters.table;
}

bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Runs of letters and digits separated by single characters of separators.
bool isDottedWord(const char* begin, const char* end, const char* separators)
{
    if (begin == end || !isAlnum(*begin) || !isAlnum(end[-1]))
        return false;
    for (const char* p = begin; p < end; ++p) {
        if (isAlnum(*p))
            continue;
        if (!std::strchr(separators, *p) || !isAlnum(p[1]))
            return false;
    }
    return true;
}

// A domain label: letter and digit runs joined by single "-", or an IDNA label ("xn--" and
// such runs).
bool isLabel(const char* begin, const char* end)
{
    if (end - begin > 4 && std::memcmp(begin, "xn--", 4) == 0)
        return isDottedWord(begin + 4, end, "-");
    return isDottedWord(begin, end, "-");
}

} // namespace

// The e-mail check for a candidate of lowercase address characters, written out: the same
// language as the address pattern (local part of letter/digit runs joined by single "_", "." or
// "-"; "@"; domain labels joined by single "."; a top-level label of 2 to 63 letters or an IDNA
// one), which a scan of a large tree asks for hundreds of thousands of times.
bool AddressScanner::isAddress(const char* text, int size)
{
    const char* end = text + size;
    const char* at = static_cast<const char*>(std::memchr(text, '@', size_t(size)));
    if (!at || std::memchr(at + 1, '@', size_t(end - at - 1)))
        return false;
    if (!isDottedWord(text, at, "_.-"))
        return false;
    const char* label = at + 1;
    const char* lastDot = nullptr;
    for (const char* p = label; p < end; ++p) {
        if (*p != '.')
            continue;
        if (!isLabel(label, p))
            return false;
        lastDot = p;
        label = p + 1;
    }
    if (!lastDot)
        return false;
    const qsizetype tld = end - label;
    if (tld < 2 || tld > 63)
        return false;
    if (tld > 4 && std::memcmp(label, "xn--", 4) == 0)
        return isLabel(label, end);
    for (const char* p = label; p < end; ++p) {
        if (*p < 'a' || *p > 'z')
            return false;
    }
    return true;
}

QByteArrayView AddressScanner::addressInRun(const char* text, int size)
{
    if (isAddress(text, size))
        return QByteArrayView(text, size);
    int begin = 0;
    int end = size;
    while (begin < end && text[begin] == '.')
        ++begin;
    while (end > begin && text[end - 1] == '.')
        --end;
    if ((begin > 0 || end < size) && isAddress(text + begin, end - begin))
        return QByteArrayView(text + begin, end - begin);
    return {};
}

namespace {

// One candidate buffer and its counter.
struct Candidate
{
    char buffer[bufferSize];
    int count = 0;
    quint64 last = 0;   // wide scanners: stream index of the last character added
    bool hasAt = false; // byte scanner: the run so far holds an "@"
};

// Byte -> the address character it stands for (ASCII capitals folded), or 0 for a separator.
struct AddressMap
{
    std::array<unsigned char, 256> map{};
    AddressMap()
    {
        for (int c = 0; c < 256; ++c) {
            const int folded = (c >= 'A' && c <= 'Z') ? c + 32 : c;
            map[size_t(c)] = addressCharacters()[size_t(folded)] ? static_cast<unsigned char>(folded) : 0;
        }
    }
};

const std::array<unsigned char, 256>& addressMap()
{
    static const AddressMap map;
    return map.map;
}

} // namespace

class AddressScanner::State
{
public:
    explicit State(QStringList& out) : m_out(out), m_map(addressMap()) {}

    void feed(const unsigned char* data, size_t n)
    {
        if (n == 0)
            return;
        scanBytes(data, n);
        scanWide(data, n);
        m_fed += n;
    }

    void finish()
    {
        for (Candidate* s : {&m_bytes, &m_odd, &m_even}) {
            if (s->count)
                endCandidate(*s);
        }
    }

private:
    // The byte scanner: runs of address characters between separators. Only a run holding an
    // "@" can be an address, so the block is searched for "@" (memchr, many bytes at a time) and
    // only the run around each one is looked at; a run cut by the block's end is carried over.
    void scanBytes(const unsigned char* data, size_t n)
    {
        Candidate& s = m_bytes;
        size_t lo = 0; // bytes before lo belong to runs already handled
        if (s.count) {
            size_t j = 0;
            bool hasAt = s.hasAt;
            unsigned char a = 0;
            while (j < n && (a = m_map[data[j]]) != 0) {
                hasAt |= a == '@';
                ++j;
            }
            if (j == n) {
                copyRun(s, data, n);
                s.hasAt = hasAt;
                return;
            }
            const size_t total = size_t(s.count) + j;
            if (total >= 5 && total <= 96 && hasAt) {
                copyRun(s, data, j);
                endCandidate(s);
            }
            s.count = 0;
            s.hasAt = false;
            lo = j + 1;
        }
        while (lo < n) {
            const auto* at = static_cast<const unsigned char*>(std::memchr(data + lo, '@', n - lo));
            if (!at)
                break;
            size_t b = size_t(at - data);
            while (b > lo && m_map[data[b - 1]])
                --b;
            size_t e = size_t(at - data) + 1;
            while (e < n && m_map[data[e]])
                ++e;
            if (e == n)
                break; // the run goes on in the next block
            const size_t length = e - b;
            if (length >= 5 && length <= 96) {
                copyRun(s, data + b, length);
                endCandidate(s);
            }
            s.count = 0;
            lo = e + 1;
        }
        // Carry the run that reaches the block's end, "@" or not: the rest may follow.
        if (lo < n && m_map[data[n - 1]]) {
            size_t b = n - 1;
            while (b > lo && m_map[data[b - 1]])
                --b;
            bool hasAt = false;
            for (size_t k = b; k < n; ++k)
                hasAt |= data[k] == '@';
            copyRun(s, data + b, n - b);
            s.hasAt = hasAt;
        }
    }

    // Appends a run's characters (as far as the buffer keeps them) and counts all of them.
    void copyRun(Candidate& s, const unsigned char* run, size_t length)
    {
        const size_t start = size_t(s.count);
        for (size_t k = 0; k < length && start + k <= 95; ++k)
            s.buffer[start + k] = char(m_map[run[k]]);
        s.count = int(std::min<size_t>(start + length, 1000)); // anything past 96 is too long anyway
    }

    // The two wide scanners only ever take a byte that follows a zero byte; every other byte
    // they are given is a zero, which ends a candidate. So only the bytes after zero bytes are
    // visited, and a candidate goes on only when its scanner's previous byte (two positions
    // back) was added to it.
    void scanWide(const unsigned char* data, size_t n)
    {
        const quint64 base = m_fed;
        // The byte before the first one counts as zero, so that a little-endian file without a
        // byte-order mark keeps the first character of an address at its very start.
        if (base == 0 || m_previousIsZero)
            wideAt(base, data[0]);
        if (base < 2) {
            for (size_t k = 0; k < n && base + k < 2; ++k)
                m_head[base + k] = data[k];
        }
        // Likewise after a little-endian byte-order mark: its FE would otherwise hide the first
        // character of the text.
        if (base <= 2 && base + n > 2 && m_head[0] == 0xFF && m_head[1] == 0xFE)
            wideAt(2, data[2 - base]);
        // Zero bytes are rare in 8-bit text: memchr skips to the next one.
        const unsigned char* const last = data + n - 1;
        for (const unsigned char* p = data; p < last; ++p) {
            if (*p != 0) {
                p = static_cast<const unsigned char*>(std::memchr(p, 0, size_t(last - p)));
                if (!p)
                    break;
            }
            wideAt(base + quint64(p - data) + 1, p[1]);
        }
        m_previousIsZero = data[n - 1] == 0;
    }

    // The byte at stream index j, which follows a zero byte, for the scanner of its position.
    void wideAt(quint64 j, unsigned char c)
    {
        Candidate& s = (j % 2 == 1) ? m_odd : m_even; // 1-based position j + 1
        if (s.count && s.last + 2 != j)
            endCandidate(s); // its scanner was given a zero in between
        const unsigned char a = m_map[c];
        if (a) {
            if (s.count <= 95)
                s.buffer[s.count] = char(a);
            ++s.count;
            s.last = j;
        } else if (s.count) {
            endCandidate(s);
        }
    }

    // A run of more than 96 address characters yields nothing.
    __attribute__((noinline)) void endCandidate(Candidate& s)
    {
        if (s.count >= 5 && s.count <= 96) {
            const QByteArrayView address = AddressScanner::addressInRun(s.buffer, s.count);
            if (!address.isEmpty())
                m_out.append(QString::fromLatin1(address));
        }
        s.count = 0;
    }

    QStringList& m_out;
    const std::array<unsigned char, 256>& m_map;
    Candidate m_bytes;
    Candidate m_odd;
    Candidate m_even;
    quint64 m_fed = 0; // bytes fed so far
    bool m_previousIsZero = false;
    unsigned char m_head[2] = {1, 1}; // the first two bytes
};

AddressScanner::AddressScanner(RunProgress* progress) : m_progress(progress) {}

bool AddressScanner::cancelled() const
{
    return m_progress && m_progress->needToTerminate();
}

void AddressScanner::scanBytes(const QByteArray& bytes)
{
    State state(m_addresses);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype offset = 0; offset < bytes.size() && !cancelled(); offset += qsizetype(chunkSize)) {
        state.feed(data + offset, std::min<size_t>(chunkSize, size_t(bytes.size() - offset)));
    }
    state.finish();
    m_bytesScanned += bytes.size();
}

QString AddressScanner::notAFileReason(const QString& path)
{
    return QCoreApplication::translate("AddressScanner", "“%1”: not a regular file or a folder").arg(path);
}

bool AddressScanner::getEmailsFromFile(const QString& path, bool updateProgress)
{
    // Opening a named pipe waits for a writer, and a device may never end: only regular files
    // are read.
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        m_unreadable.append(notAFileReason(path));
        return false;
    }
    BXInputStream stream;
    if (!stream.initWithFileName(path)) {
        m_unreadable.append(stream.errorString().isEmpty() ? path : stream.errorString());
        return false;
    }
    ++m_filesScanned;
    const qint64 size = stream.fileSize();
    State state(m_addresses);
    qint64 done = 0;
    while (!cancelled()) {
        const unsigned char* data = nullptr;
        const size_t n = stream.read(&data, chunkSize);
        if (n == 0)
            break;
        state.feed(data, n);
        done += qint64(n);
        if (updateProgress && m_progress)
            m_progress->setProgress(double(done), double(size), 10);
    }
    state.finish();
    m_bytesScanned += done;
    return true;
}

void AddressScanner::getEmailsFromDirectory(const QString& path)
{
    if (m_progress)
        m_progress->resetProgress(QCoreApplication::translate("AddressScanner", "Gathering information"), path);
    // Walk first, so that progress can count entries done of all entries. Directories are known
    // by device and inode, so a symbolic link back up the tree is not followed twice.
    QStringList entries;
    QList<bool> isRegular;
    QSet<QPair<quint64, quint64>> visited;
    QStringList pending{path};
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        visited.insert({quint64(info.st_dev), quint64(info.st_ino)});
    while (!pending.isEmpty() && !cancelled()) {
        const QString directory = pending.takeFirst();
        DIR* handle = ::opendir(QFile::encodeName(directory).constData());
        if (!handle)
            continue;
        QStringList subdirectories;
        while (const dirent* entry = ::readdir(handle)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (name == u"."_s || name == u".."_s)
                continue;
            const QString child = directory.endsWith(u'/') ? directory + name : directory + u'/' + name;
            // Attributes follow symbolic links; an entry that vanished or dangles is skipped.
            if (::stat(QFile::encodeName(child).constData(), &info) != 0)
                continue;
            if (S_ISDIR(info.st_mode)) {
                if (!visited.contains({quint64(info.st_dev), quint64(info.st_ino)})) {
                    visited.insert({quint64(info.st_dev), quint64(info.st_ino)});
                    subdirectories.append(child);
                }
                continue;
            }
            entries.append(child);
            isRegular.append(S_ISREG(info.st_mode));
        }
        ::closedir(handle);
        pending = subdirectories + pending; // depth first, in listing order
    }
    const qsizetype total = entries.size();
    for (qsizetype i = 0; i < total && !cancelled(); ++i) {
        if (m_progress)
            m_progress->setProgressCaption(QString(), entries.at(i));
        if (isRegular.at(i))
            getEmailsFromFile(entries.at(i), false);
        else
            m_unreadable.append(notAFileReason(entries.at(i)));
        if (m_progress)
            m_progress->setProgress(double(i + 1), double(total), 10);
    }
    if (m_progress)
        m_progress->completeProgress();
}
