#include "tests/support/MemorySecretStore.h"

using namespace Qt::StringLiterals;

std::optional<QString> MemorySecretStore::read(const QString& key)
{
    const auto it = secrets.constFind(key);
    if (it == secrets.cend())
        return std::nullopt;
    return it.value();
}

SecretStore::WriteResult MemorySecretStore::write(const QString& key, const QString& secret)
{
    if (secret.isEmpty())
        secrets.remove(key);
    else
        secrets.insert(key, secret);
    return {true, u"memory"_s, {}};
}

bool MemorySecretStore::remove(const QString& key)
{
    secrets.remove(key);
    return true;
}
