/*
 * Turns personal attachment rules into files on disk for one recipient, and reads those files when
 * a message is built. The constructor pairs each field with its macro text. resolve merges each
 * rule into literal text and field values, and builds path components, splitting only at slashes
 * the rule itself wrote. It refuses values that would leave the rule's folder, expands a "*" in
 * the file name through the shared folder-name cache, and checks the result with stat.
 * readContents comes after resolve: it reads only files left Found, and it may change them to
 * Missing or Unreadable.
 */
#include "compose/PersonalAttachments.h"

#include "compose/Attach.h"
#include "compose/LetterBodyCodec.h"
#include "compose/LetterChecks.h"
#include "compose/MailMerge.h"
#include "model/StringUtilities.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The size compared is the encoded size, not the raw bytes. A file that is not Found is never
// oversize.
bool PersonalAttachmentFile::oversize() const
{
    // As it travels: base64 in lines of 76 characters.
    return state == State::Found && Attach::base64LinesSize(size, true) > LetterChecks::MessageSizeLimit;
}

// Reading and writing the rules in a body is left wholly to LetterBodyCodec.
QStringList PersonalAttachments::patterns(const QByteArray& body)
{
    return LetterBodyCodec::personalAttachmentPatterns(body);
}

QByteArray PersonalAttachments::withPatterns(const QByteArray& body, const QStringList& patterns)
{
    return LetterBodyCodec::withPersonalAttachmentPatterns(body, patterns);
}

PersonalAttachments::PersonalAttachments(QList<FieldPtr> fields, QString documentFolder)
    : m_fields(std::move(fields)), m_documentFolder(std::move(documentFolder)),
      m_folderNames(std::make_shared<FolderNameCache>())
{
    // The macros keep field order, so an index into m_macros is also an index into m_fields, and
    // resolve depends on this.
    m_macros.reserve(m_fields.size());
    for (const FieldPtr& field : m_fields)
        m_macros.append(StringUtilities::stringAsMacroID(field->alias()));
}

namespace {

// A stretch of a rule after merging: text written in the rule, or the value of a macro.
struct Piece
{
    QString text;
    qsizetype field = -1; // the definition whose value this is; -1 for the rule's own text
    bool isValue() const { return field >= 0; }
};
using Component = QList<Piece>;

QString textOf(const Component& component)
{
    QString text;
    for (const Piece& piece : component)
        text += piece.text;
    return text;
}

bool hasValue(const Component& component)
{
    return std::any_of(component.begin(), component.end(), [](const Piece& piece) { return piece.isValue(); });
}

// Each component is added after a "/", so an empty base (a rule starting with "/") gives a path
// from the root. For example, base "/home/u" with components "club" and "x.pdf" gives
// "/home/u/club/x.pdf". An empty component gives "//", which cleanPath later collapses.
QString joined(const QString& base, const QList<Component>& components)
{
    QString path = base;
    for (const Component& component : components)
        path += u'/' + textOf(component);
    return path;
}

// A "*" of the rule's own text matches any run of characters; everything else, values
// included, matches itself.
QRegularExpression namePattern(const Component& component)
{
    // Values are escaped whole, so a "*" inside a value matches only a literal "*". Only stars
    // written in the rule become ".*".
    QString expression;
    for (const Piece& piece : component) {
        if (piece.isValue()) {
            expression += QRegularExpression::escape(piece.text);
            continue;
        }
        const QStringList parts = piece.text.split(u'*');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                expression += u".*"_s;
            expression += QRegularExpression::escape(parts[i]);
        }
    }
    // The anchored pattern makes the whole name match, not just a part of it.
    // DotMatchesEverythingOption lets ".*" also cross newlines in a name.
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The text a name must start with (before the first "*") and end with (after the last).
std::pair<QString, QString> fixedEnds(const Component& component)
{
    // Star positions are offsets into the whole merged text, and stars inside values are skipped.
    // For example, literal "t-", value "7" and literal "-*.pdf" give the text "t-7-*.pdf" with its
    // star at 4. The result is "t-7-" and ".pdf". With no star, the whole text is the prefix and
    // the suffix is empty.
    QString text;
    qsizetype firstStar = -1;
    qsizetype lastStar = -1;
    for (const Piece& piece : component) {
        if (!piece.isValue()) {
            for (qsizetype i = piece.text.indexOf(u'*'); i >= 0; i = piece.text.indexOf(u'*', i + 1)) {
                if (firstStar < 0)
                    firstStar = text.size() + i;
                lastStar = text.size() + i;
            }
        }
        text += piece.text;
    }
    if (firstStar < 0)
        return {text, QString()};
    return {text.left(firstStar), text.mid(lastStar + 1)};
}

bool hasStar(const Component& component)
{
    return std::any_of(component.begin(), component.end(),
                       [](const Piece& piece) { return !piece.isValue() && piece.text.contains(u'*'); });
}

QString systemError(int error)
{
    // Gives the C library's message for errno, decoded with the local 8-bit encoding.
    return QString::fromLocal8Bit(strerror(error));
}

} // namespace

QList<PersonalAttachmentFile> PersonalAttachments::resolve(const Group& group, const Recipient& recipient,
                                                           const QStringList& patterns) const
{
    QList<PersonalAttachmentFile> files;
    files.reserve(patterns.size());
    // A relative document folder is made absolute against the process's current directory.
    const QString documentFolder =
        m_documentFolder.isEmpty() ? QDir::currentPath() : QDir(m_documentFolder).absolutePath();

    for (const QString& pattern : patterns) {
        PersonalAttachmentFile file;
        file.pattern = pattern;
        // Every refusal sets size to -1, so oversize stays false for a refused file.
        auto refuse = [&file](PersonalAttachmentFile::State state, const QString& problem) {
            file.state = state;
            file.problem = problem;
            file.size = -1;
        };

        // Macros are found in one pass over the rule: a value is never searched for macros.
        QList<Piece> pieces;
        QString literal;
        // At each "{", the macros are tried in field order, case-insensitively, and the first
        // match wins. A value is added as its own piece and the scan jumps past the macro, so a
        // value holding "{X}" stays as it is.
        for (qsizetype at = 0; at < pattern.size();) {
            qsizetype field = -1;
            if (pattern[at] == u'{') {
                for (qsizetype f = 0; f < m_macros.size(); ++f) {
                    if (QStringView(pattern).mid(at, m_macros[f].size()).compare(m_macros[f], Qt::CaseInsensitive) ==
                        0) {
                        field = f;
                        break;
                    }
                }
            }
            if (field < 0) {
                literal += pattern[at++];
                continue;
            }
            if (!literal.isEmpty())
                pieces.append({std::exchange(literal, QString()), -1});
            // The value is merged for this group and recipient, and the piece remembers its field
            // so messages can name its macro.
            pieces.append({MailMerge::valueFor(*m_fields[field], group, recipient), field});
            at += m_macros[field].size();
        }
        if (!literal.isEmpty())
            pieces.append({literal, -1});

        QString merged;
        for (const Piece& piece : pieces)
            merged += piece.text;
        // A rule made only of empty or blank values, such as "{X}" with an empty value, ends here
        // as Empty.
        if (merged.trimmed().isEmpty()) {
            refuse(PersonalAttachmentFile::State::Empty, tr("The rule gives an empty path for this recipient."));
            files.append(file);
            continue;
        }

        // Where the path starts: the home folder for "~/", the root for "/", else the
        // document's folder.
        QString base = documentFolder;
        // Only a literal first piece can choose the home folder or the root. A rule that starts
        // with a macro stays in the document folder, and a leading "/" in that value is refused
        // below.
        if (!pieces.isEmpty() && !pieces.first().isValue()) {
            QString& first = pieces.first().text;
            if (first.startsWith(u"~/"_s)) {
                base = QDir::homePath();
                first.remove(0, 2);
            } else if (first.startsWith(u'/')) {
                base = QString();
                first.remove(0, 1);
            }
        }

        // The components of the path, split only at the rule's own "/".
        QList<Component> components{Component()};
        for (const Piece& piece : pieces) {
            if (piece.isValue()) {
                components.last().append(piece);
                continue;
            }
            const QStringList parts = piece.text.split(u'/');
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0)
                    components.append(Component());
                if (!parts[i].isEmpty())
                    components.last().append({parts[i], -1});
            }
        }
        file.path = joined(base, components);

        // A merged value is a name, never path syntax.
        QString unsafe;
        // A NUL in the rule is reported first. After that, the first value holding a NUL or a "/"
        // decides the message.
        if (pattern.contains(QChar(0)))
            unsafe = tr("The rule holds a NUL character, which no path can hold.");
        for (const Piece& piece : pieces) {
            if (!unsafe.isNull() || !piece.isValue())
                continue;
            const QString macro = m_macros[piece.field];
            if (piece.text.contains(QChar(0)))
                unsafe = tr("The value of %1 holds a NUL character, which no path can hold.").arg(macro);
            else if (piece.text.contains(u'/'))
                unsafe = tr("The value “%1” of %2 holds a “/”, which could take the path into another folder.")
                             .arg(piece.text, macro);
        }
        // Only components that contain a value are checked. A value that leaves its component
        // empty (as in "a/{X}/b" with X empty) or makes it "." or ".." is refused. firstWithValue
        // is set before the early break, because the check below needs it.
        qsizetype firstWithValue = -1;
        for (qsizetype i = 0; i < components.size(); ++i) {
            if (!hasValue(components[i]))
                continue;
            if (firstWithValue < 0)
                firstWithValue = i;
            const QString text = textOf(components[i]);
            if (!unsafe.isNull())
                break;
            if (text.isEmpty())
                unsafe = tr("A value of the rule is empty and leaves a folder or file name of the path empty.");
            else if (text == u"."_s || text == u".."_s)
                unsafe = tr("A value of the rule makes the path component “%1”, which could take the path out of "
                            "its folder.")
                             .arg(text);
        }
        // And nothing the rule writes after a macro leads out of the folder before it.
        if (unsafe.isNull() && firstWithValue >= 0) {
            const QString folder = QDir::cleanPath(joined(base, components.mid(0, firstWithValue)));
            const QString cleaned = QDir::cleanPath(file.path);
            if (!cleaned.startsWith(folder == u"/"_s ? folder : folder + u'/'))
                unsafe = tr("The path “%1” is outside the folder “%2” the rule names.").arg(cleaned, folder);
        }
        if (!unsafe.isNull()) {
            refuse(PersonalAttachmentFile::State::UnsafePath, unsafe);
            files.append(file);
            continue;
        }
        // Cleaning collapses empty components and the rule's own "." and ".." before the disk is
        // touched.
        file.path = QDir::cleanPath(file.path);

        // A "*" in the file name: the first matching name of the folder, by name.
        if (hasStar(components.last())) {
            // The cache gets the folder, the fixed start and end from fixedEnds, and whether
            // hidden names may match, and it uses the full pattern as the test for each name.
            const QString folder = QDir::cleanPath(joined(base, components.mid(0, components.size() - 1)));
            const QString wanted = textOf(components.last());
            const QRegularExpression expression = namePattern(components.last());
            const auto [prefix, suffix] = fixedEnds(components.last());
            // As in a shell, "*" passes by hidden files unless the name starts with a dot.
            const QString first = m_folderNames->firstMatch(
                folder, prefix, suffix, wanted.startsWith(u'.'),
                [&expression](const QString& name) { return expression.match(name).hasMatch(); });
            // A null name means nothing in the folder matched.
            if (first.isNull()) {
                refuse(PersonalAttachmentFile::State::Missing,
                       tr("No file in the folder “%1” matches “%2”.").arg(folder, wanted));
                files.append(file);
                continue;
            }
            // Adds no extra "/" when the folder is the root.
            file.path = folder == u"/"_s ? folder + first : folder + u'/' + first;
        }

        // stat follows symbolic links, so a link to a regular file counts as found. ENOENT and
        // ENOTDIR mean Missing; any other error means Unreadable.
        struct stat status;
        const QByteArray encoded = QFile::encodeName(file.path);
        if (::stat(encoded.constData(), &status) != 0) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR)
                refuse(PersonalAttachmentFile::State::Missing, tr("There is no file “%1”.").arg(file.path));
            else
                refuse(PersonalAttachmentFile::State::Unreadable,
                       tr("The file “%1” cannot be looked up: %2.").arg(file.path, systemError(error)));
        } else if (S_ISDIR(status.st_mode)) {
            refuse(PersonalAttachmentFile::State::Unreadable, tr("“%1” is a folder, not a file.").arg(file.path));
        } else if (!S_ISREG(status.st_mode)) {
            refuse(PersonalAttachmentFile::State::Unreadable, tr("“%1” is not an ordinary file.").arg(file.path));
        } else if (::access(encoded.constData(), R_OK) != 0) {
            const QString error = systemError(errno);
            refuse(PersonalAttachmentFile::State::Unreadable,
                   tr("The file “%1” cannot be read: %2.").arg(file.path, error));
        } else {
            file.state = PersonalAttachmentFile::State::Found;
            file.size = qint64(status.st_size);
            file.problem = QString();
        }
        files.append(file);
    }
    return files;
}

QByteArray PersonalAttachments::readContents(PersonalAttachmentFile& file)
{
    // A file not Found is returned empty and left unchanged.
    if (!file.found())
        return {};
    // Mirrors resolve's split: a vanished file becomes Missing and any other error becomes
    // Unreadable, with size -1.
    auto fail = [&file](int error) {
        if (error == ENOENT || error == ENOTDIR) {
            file.state = PersonalAttachmentFile::State::Missing;
            file.problem = tr("There is no file “%1”.").arg(file.path);
        } else {
            file.state = PersonalAttachmentFile::State::Unreadable;
            file.problem = tr("The file “%1” cannot be read: %2.").arg(file.path, systemError(error));
        }
        file.size = -1;
        return QByteArray();
    };
    // Not blocking: what was a file when it was looked up may be a pipe by now.
    const int fd = ::open(QFile::encodeName(file.path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(errno);
    struct stat status;
    // fstat on the descriptor checks the very file being read, even if the path was replaced since
    // resolve.
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        file.state = PersonalAttachmentFile::State::Unreadable;
        file.problem = tr("“%1” is not an ordinary file.").arg(file.path);
        file.size = -1;
        return {};
    }
    // A file over the size a message may carry is not read: the whole message is built in memory,
    // so such a file (or one that grows while it is read) would take memory without bound.
    const auto tooLarge = [&file](qint64 size) {
        file.state = PersonalAttachmentFile::State::Unreadable;
        file.problem = tr("“%1” is %2 MB, more than the %3 MB a message may carry; it is not read.")
                           .arg(file.path)
                           .arg(double(size) / (1024 * 1024), 0, 'f', 1)
                           .arg(LetterChecks::MessageSizeLimit / (1024 * 1024));
        file.size = size;
        return QByteArray();
    };
    // The same measure that oversize uses: base64 in 76-character lines.
    const auto over = [](qint64 size) { return Attach::base64LinesSize(size, true) > LetterChecks::MessageSizeLimit; };
    if (over(qint64(status.st_size))) {
        ::close(fd);
        return tooLarge(qint64(status.st_size));
    }
    // Read at its size in one go; a file that has grown since is read to its end. The bytes go
    // into a buffer this thread keeps while no one holds what it returned last, so that a run
    // does not take fresh memory (and its page faults) for every message's file.
    thread_local QByteArray buffer;
    constexpr qsizetype keptSize = 16 * 1024 * 1024;
    // When a caller still holds the last result, its data is shared. Resizing would then copy the
    // old bytes, so a fresh array is taken instead.
    if (!buffer.isDetached())
        buffer = QByteArray();
    QByteArray& contents = buffer;
    // filled counts the bytes read so far into contents.
    contents.resize(qsizetype(status.st_size));
    qsizetype filled = 0;
    for (;;) {
        char more[4096];
        // Once the stated size is filled, reads go into a 4096-byte chunk that is appended. A read
        // returning 0 is still needed to know the end was reached.
        const bool full = filled == contents.size();
        const ssize_t got = full ? ::read(fd, more, sizeof more)
                                 : ::read(fd, contents.data() + filled, size_t(contents.size() - filled));
        // A read interrupted by a signal is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
        if (got == 0)
            break;
        if (full)
            contents.append(more, got);
        filled += got;
        // Growth is checked only once the buffer is full. Before that, filled is at most the size
        // that already passed over().
        if (full && over(filled)) {
            ::close(fd);
            contents.clear();
            return tooLarge(filled);
        }
    }
    ::close(fd);
    // Drops the unfilled tail of a file that shrank after fstat.
    contents.truncate(filled);
    file.size = filled;
    // The result shares its bytes with the buffer. That sharing is what the isDetached test sees
    // on the next call while the caller still holds it.
    QByteArray result = contents;
    // A buffer grown past 16 MiB is released, so one large file does not keep its memory for the
    // rest of the run. The returned copy still holds the bytes.
    if (contents.capacity() > keptSize)
        buffer = QByteArray();
    return result;
}
