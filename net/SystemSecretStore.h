#pragma once

#include "net/FileSecretStore.h"
#include "net/SecretStore.h"

#include <QString>

// The system keyring through QtKeychain (Secret Service or KWallet); where no keyring service
// answers, the private file. Reading looks in the keyring first, then in the file. Each call
// waits for the keyring in a local event loop.
class SystemSecretStore : public SecretStore
{
public:
    explicit SystemSecretStore(QString service = QStringLiteral("Letterfall"),
                               QString fallbackPath = FileSecretStore::defaultPath());

    std::optional<QString> read(const QString& key) override;
    void readLater(const QString& key, QObject* context, std::function<void(std::optional<QString>)> done) override;
    WriteResult write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

private:
    QString m_service;
    FileSecretStore m_file;
};
