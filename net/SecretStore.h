#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

// Where passwords live: never in the settings file. Implementations: the system keyring with a
// private file as fallback (SystemSecretStore), the private file alone (FileSecretStore), and
// an in-memory store in the tests.
class SecretStore
{
public:
    struct WriteResult
    {
        bool ok = false;
        // Which store took the secret, in words for the user ("the system keyring", ...).
        QString storeDescription;
        QString error;
    };

    virtual ~SecretStore() = default;

    // An absent secret reads as nullopt; an empty one is stored as absent.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual WriteResult write(const QString& key, const QString& secret) = 0;
    virtual bool remove(const QString& key) = 0;

    // Reads without waiting: done hears the secret later, on context's thread and only while
    // context lives (a keyring answers through its own messages; a local event loop waiting for
    // them would run the caller's timers inside its call). Stores that answer at once call done
    // before returning. The store must outlive the read.
    virtual void readLater(const QString& key, QObject* context, std::function<void(std::optional<QString>)> done);
};
