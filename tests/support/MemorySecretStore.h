#pragma once

#include "net/SecretStore.h"

#include <QMap>

// Secrets kept in memory, for tests. By default the store keeps its own entries; given a map,
// it keeps them there, so that the several stores a command line run makes share one set.
class MemorySecretStore : public SecretStore
{
public:
    MemorySecretStore() = default;
    explicit MemorySecretStore(QMap<QString, QString>* shared) : m_entries(shared) {}
    MemorySecretStore(const MemorySecretStore&) = delete;
    MemorySecretStore& operator=(const MemorySecretStore&) = delete;

    std::optional<QString> read(const QString& key) override;
    WriteResult write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

    // The store's own entries (unused when it was given a shared map).
    QMap<QString, QString> secrets;

private:
    QMap<QString, QString>* m_entries = &secrets;
};
