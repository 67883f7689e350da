/*
 * Keeps secrets in the map that m_entries points to; write stores a secret or, when it is empty,
 * erases the key, and write and remove always report success.
 */
#include "tests/support/MemorySecretStore.h"

using namespace Qt::StringLiterals;

std::optional<QString> MemorySecretStore::read(const QString& key)
{
    const auto it = m_entries->constFind(key);
    if (it == m_entries->cend())
        return std::nullopt;
    return it.value();
}

SecretStore::WriteResult MemorySecretStore::write(const QString& key, const QString& secret)
{
    if (secret.isEmpty())
        m_entries->remove(key);
    else
        m_entries->insert(key, secret);
    return {true, u"memory"_s, {}};
}

bool MemorySecretStore::remove(const QString& key)
{
    m_entries->remove(key);
    return true;
}
