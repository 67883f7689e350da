/*
 * Maps file-name extensions to content types in two layers: the user's entries, and a hash of
 * system types. The user's entries live in a list and are stored in a binary file of their own.
 * The hash is filled on first use from the system's mime.types file and then from a built-in
 * table. The constructor reads the user's file; when that fails, it empties the list and writes
 * the empty list back. Lookups hold a recursive mutex, so bestMimeTypeForFileExtension can call
 * mimeTypeForFileExtension while holding it. User entries are searched first, in list order, and
 * the first one that lists the extension wins.
 */
#include "compose/MimeTypeManager.h"

#include "model/BoundedFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace {

// mime.types is a few tens of KB.
constexpr qint64 MaxSystemFileBytes = qint64(16) * 1024 * 1024;

// The user's file: a magic word, the file version, then the entries, each led by its class version.
constexpr quint32 fileMagic = 0x4C464D54; // "LFMT"
// Reading requires both the magic and the version to match exactly. Any other value makes
// readUserFile fail, and the constructor then rewrites the file empty.
constexpr quint32 fileVersion = 1;

struct BuiltIn
{
    const char* extensions;
    const char* type;
};

// Entered after the system file, so these win over it.
constexpr BuiltIn builtInTable[] = {
    {"ppt", "application/mspowerpoint"},
    {"doc", "application/msword"},
    {"pdf", "application/pdf"},
    {"ai eps ps", "application/postscript"},
    {"csh", "application/x-csh"},
    {"gz", "application/x-gzip"},
    {"tar", "application/x-tar"},
    {"zip", "application/zip"},
    {"mid midi", "audio/midi"},
    {"mp2 mp3 mpga", "audio/mpeg"},
    {"wav", "audio/x-wav"},
    {"gif", "image/gif"},
    {"jpe jpeg jpg", "image/jpeg"},
    {"png", "image/png"},
    {"pnm", "image/pnm"},
    {"tif tiff", "image/tiff"},
    {"htm html", "text/html"},
    {"c cc h m txt", "text/plain"},
    {"rtf", "text/rtf"},
    {"patch", "text/x-patch"},
    {"xml", "text/xml"},
    {"mpe mpeg mpg", "video/mpeg"},
    {"mov qt", "video/quicktime"},
    {"avi", "video/x-msvideo"},
    {"js", "text/javascript"},
    {"css", "text/css"},
};

} // namespace

MimeTypeManager::MimeTypeManager(QString systemFilePath, QString userFilePath)
    : m_systemFilePath(std::move(systemFilePath)), m_userFilePath(std::move(userFilePath))
{
    // A file that exists but cannot be parsed is replaced. The list is emptied and written over
    // it, so later starts read an empty list without this warning.
    if (!readUserFile()) {
        qWarning().noquote() << u"Caught exception while unarchiving the Mime-Types. Ignoring."_s;
        m_mimeTypes.clear();
        synchronize();
    }
}

MimeTypeManager& MimeTypeManager::singleInstance()
{
    // Built on the first call, and C++ runs this initialisation once even when threads race. The
    // paths are fixed from then on.
    static MimeTypeManager manager(QString::fromLatin1(defaultSystemFile), defaultUserFilePath());
    return manager;
}

QString MimeTypeManager::defaultUserFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Mime-Types"_s;
}

// False only for a file that exists but cannot be read as ours; a missing file is an empty list
// that gets written at once.
bool MimeTypeManager::readUserFile()
{
    QFile file(m_userFilePath);
    if (!file.exists()) {
        synchronize();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 count = 0;
    // count comes from the file. A count larger than the data makes an entry read fail, so the
    // loop ends with false instead of inventing entries.
    stream >> magic >> version >> count;
    if (stream.status() != QDataStream::Ok || magic != fileMagic || version != fileVersion)
        return false;
    QList<MimeType> entries;
    for (quint32 i = 0; i < count; ++i) {
        qint32 classVersion = -1;
        // Each entry carries its own class version, so entries of version 0 and version 1 may sit
        // in one file.
        stream >> classVersion;
        MimeType entry;
        if (stream.status() != QDataStream::Ok || !entry.read(stream, classVersion))
            return false;
        entries.append(entry);
    }
    // Bytes left after the last counted entry also make the file unreadable.
    if (!stream.atEnd())
        return false;
    // The list is assigned only after every entry has been read, so a failure part-way leaves
    // m_mimeTypes untouched.
    m_mimeTypes = entries;
    return true;
}

bool MimeTypeManager::synchronize() const
{
    const QFileInfo info(m_userFilePath);
    // An empty path, or a folder that cannot be created, fails before anything is opened.
    if (m_userFilePath.isEmpty() || !QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(m_userFilePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << fileMagic << fileVersion << quint32(m_mimeTypes.size());
    for (const MimeType& entry : m_mimeTypes)
        entry.write(stream);
    // commit() is reached only when the stream status is still Ok. Without it, QSaveFile discards
    // its temporary file and the old user file stays as it was.
    return stream.status() == QDataStream::Ok && file.commit();
}

void MimeTypeManager::fillStandardMimeTypes()
{
    // When this read fails, only the built-in table fills the hash.
    const BoundedFile::Result file = BoundedFile::read(m_systemFilePath, MaxSystemFileBytes);
    if (file.ok()) {
        const QString text = QString::fromUtf8(file.bytes);
        const QStringList lines = text.split(u'\n');
        for (const QString& line : lines) {
            if (line.startsWith(u'#'))
                continue;
            qsizetype gap = 0;
            // The type is everything up to the first space or tab. A line with neither, such as a
            // type with no extensions, is skipped. For "image/png  png", the type is "image/png"
            // and the pieces start at "png".
            while (gap < line.size() && line[gap] != u' ' && line[gap] != u'\t')
                ++gap;
            if (gap == line.size())
                continue;
            const QString type = line.left(gap);
            qsizetype start = gap;
            while (start < line.size() && (line[start] == u' ' || line[start] == u'\t'))
                ++start;
            // Pieces are taken as they come: repeated spaces give empty pieces, a tab stays inside.
            const QStringList pieces = line.mid(start).split(u' ');
            // Later lines overwrite earlier ones for the same extension. Keys are lowered to match
            // the lowered lookup in bestMimeTypeForFileExtension.
            for (const QString& piece : pieces)
                m_standardMimeTypes.insert(piece.toLower(), type);
        }
    }
    for (const BuiltIn& entry : builtInTable) {
        // Keys are inserted as written, and they are already lower case. "jpe jpeg jpg" yields
        // three keys for image/jpeg.
        const QStringList extensions = QString::fromLatin1(entry.extensions).split(u' ');
        for (const QString& extension : extensions)
            m_standardMimeTypes.insert(extension, QString::fromLatin1(entry.type));
    }
}

const MimeType* MimeTypeManager::mimeTypeForFileExtension(const QString& extension) const
{
    // The pointer refers into m_mimeTypes and stays valid only until setMimeTypes replaces the
    // list.
    const std::lock_guard lock(m_mutex);
    for (const MimeType& entry : m_mimeTypes) {
        if (entry.listsExtension(extension))
            return &entry;
    }
    return nullptr;
}

std::optional<MimeType> MimeTypeManager::bestMimeTypeForFileExtension(const QString& extension)
{
    const std::lock_guard lock(m_mutex);
    if (extension.trimmed().isEmpty())
        return std::nullopt;
    // The system file is read on the first lookup of a non-blank extension, not at construction.
    // The built-in table keeps the hash non-empty afterwards, so it is filled once.
    if (m_standardMimeTypes.isEmpty())
        fillStandardMimeTypes();
    if (const MimeType* user = mimeTypeForFileExtension(extension))
        return *user;
    MimeType answer;
    // For "JPG", the key "jpg" gives image/jpeg. An extension in neither table gives
    // application/octet-stream in a new, otherwise default entry.
    answer.mimeType = m_standardMimeTypes.value(extension.toLower(), u"application/octet-stream"_s);
    return answer;
}

QString MimeTypeManager::contentTypeForFileName(const QString& fileName)
{
    // Only the text after the last dot counts: "a.tar.gz" asks for "gz". A name without a dot
    // passes a null string, and a trailing dot passes an empty one. Both give nullopt and so
    // application/octet-stream.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const auto best = bestMimeTypeForFileExtension(dot < 0 ? QString() : fileName.mid(dot + 1));
    return best ? best->mimeType : u"application/octet-stream"_s;
}
