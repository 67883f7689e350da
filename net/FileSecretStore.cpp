/*
 * Keeps secrets in a single file, as "key=base64" lines, that only its owner may read. Each read,
 * write and remove loads the whole file into a sorted map with load(), changes the map, and writes
 * it back with save(). The file is replaced atomically and created with no permissions beyond the
 * owner's.
 */
#include "net/FileSecretStore.h"

#include "model/BoundedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A few secrets: a file much larger is not ours.
constexpr qint64 MaxFileBytes = qint64(1) * 1024 * 1024;

} // namespace

FileSecretStore::FileSecretStore(QString path) : m_path(std::move(path)) {}

QString FileSecretStore::defaultPath()
{
    // For example ~/.config/Letterfall/secrets on Linux, with the location coming from
    // QStandardPaths.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Letterfall/secrets"_s;
}

std::optional<QString> FileSecretStore::read(const QString& key)
{
    bool ok = false;
    const QMap<QString, QByteArray> entries = load(&ok);
    const auto it = entries.constFind(key);
    if (it == entries.cend())
        return std::nullopt;
    // The stored value is base64 of the secret's UTF-8 bytes, the form write() produces.
    return QString::fromUtf8(QByteArray::fromBase64(it.value()));
}

SecretStore::WriteResult FileSecretStore::write(const QString& key, const QString& secret)
{
    bool ok = false;
    QMap<QString, QByteArray> entries = load(&ok);
    // Writing an empty secret deletes the key rather than storing an empty value.
    if (secret.isEmpty())
        entries.remove(key);
    else
        entries.insert(key, secret.toUtf8().toBase64());
    QString error;
    if (!save(entries, &error))
        return {false, {}, error};
    // On success, the second field tells the user where the secret was kept, as a native path.
    return {true,
            QCoreApplication::translate("FileSecretStore", "the file %1 (readable only by you)")
                .arg(QDir::toNativeSeparators(m_path)),
            {}};
}

bool FileSecretStore::remove(const QString& key)
{
    bool ok = false;
    QMap<QString, QByteArray> entries = load(&ok);
    // A key that is not there leaves the file untouched and counts as success.
    if (!entries.remove(key))
        return true;
    QString error;
    return save(entries, &error);
}

QMap<QString, QByteArray> FileSecretStore::load(bool* ok) const
{
    QMap<QString, QByteArray> entries;
    // A missing file is an empty store, not an error.
    if (!QFileInfo::exists(m_path)) {
        *ok = true;
        return entries;
    }
    const BoundedFile::Result file = BoundedFile::read(m_path, MaxFileBytes);
    if (!file.ok()) {
        *ok = false;
        return entries;
    }
    for (const QByteArray& raw : file.bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype equals = line.indexOf('=');
        // Lines without '=' (index -1) or with an empty key (index 0) are skipped, which also
        // covers blank lines.
        if (equals <= 0)
            continue;
        // The split is at the first '=', so base64 padding stays in the value: "smtp=c2VjcmV0=="
        // gives key "smtp" and value "c2VjcmV0==". A repeated key keeps its last line.
        entries.insert(QString::fromUtf8(line.left(equals)), line.mid(equals + 1));
    }
    *ok = true;
    return entries;
}

bool FileSecretStore::save(const QMap<QString, QByteArray>& entries, QString* error) const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("FileSecretStore", "Cannot create the folder %1").arg(folder);
        return false;
    }
    // The temporary file is created under a umask that leaves the group and others out, so the
    // secret is never readable by them, not even for a moment.
    const mode_t previous = ::umask(077);
    QSaveFile file(m_path);
    const bool opened = file.open(QIODevice::WriteOnly);
    ::umask(previous);
    if (!opened) {
        *error = QCoreApplication::translate("FileSecretStore", "Cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    // Set on the temporary file before any secret is written to it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        file.write(it.key().toUtf8() + '=' + it.value() + '\n');
    // commit() puts the temporary file in place of the old one in a single step, so a failed write
    // leaves the old file as it was.
    if (!file.commit()) {
        *error = QCoreApplication::translate("FileSecretStore", "Cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    // The permissions are set again on the final path after the rename.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
