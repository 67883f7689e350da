#pragma once

#include "net/ServerSettingsStore.h"

// The store of one kind of mail server account (Settings, as loaded; Input, as checked): the
// account as last loaded, loading it anew (the keys every account has, then its own) with the
// signal that follows, and storing checked input (the common keys, then its own).
template <typename Settings, typename Input> class AccountStore : public ServerSettingsStore
{
public:
    virtual ~AccountStore() = default;

    const Settings& current() const { return m_current; }
    bool isConfigured() const { return m_current.isConfigured(); }

    // Reads the keys with their defaults, then tells that the account was loaded.
    void load()
    {
        Settings loaded;
        readCommon(loaded);
        readOwn(loaded);
        m_current = loaded;
        announce();
    }

    // Stores input that passed the account's check (trimmed, as the check saw it) and loads it.
    // The result tells which store took the password, or what could not be stored; nothing is
    // loaded unless everything was stored.
    SaveResult save(const Input& input)
    {
        return loadAfter(saveCommon(input, [this, &input] { writeOwn(input); }));
    }

    // Trusts exactly this certificate for host:port from now on (empty: back to the system's
    // trust store) and loads the account again. The list is shared by every account. Fails when
    // the settings cannot be written.
    SaveResult setTrustedFingerprint(const QString& host, int port, const QString& fingerprint)
    {
        return loadAfter(pinCertificate(host, port, fingerprint));
    }

protected:
    using ServerSettingsStore::ServerSettingsStore;

    // The account's own keys, read into what readCommon filled.
    virtual void readOwn(Settings& into) const = 0;
    // The account's own keys, written with the common ones.
    virtual void writeOwn(const Input& input) = 0;

private:
    SaveResult loadAfter(const SaveResult& result)
    {
        if (result.ok)
            load();
        return result;
    }

    Settings m_current;
};
