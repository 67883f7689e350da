#pragma once

#include "send/SecretStore.h"

#include <QMap>

// Secrets kept in memory, for tests.
class MemorySecretStore : public SecretStore
{
public:
    std::optional<QString> read(const QString& key) override;
    WriteResult write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

    QMap<QString, QString> secrets;
};
