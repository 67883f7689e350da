#pragma once

#include "net/SecretStore.h"

#include <QMap>

// Secrets in one file that only the user may read (mode 0600), for machines without a keyring
// service. One "key=base64(secret)" line per secret; written atomically, never wider than 0600.
class FileSecretStore : public SecretStore
{
public:
    explicit FileSecretStore(QString path);

    // <configuration folder>/Letterfall/secrets
    static QString defaultPath();
    QString path() const { return m_path; }

    std::optional<QString> read(const QString& key) override;
    WriteResult write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

private:
    QMap<QString, QByteArray> load(bool* ok) const;
    bool save(const QMap<QString, QByteArray>& entries, QString* error) const;

    QString m_path;
};
