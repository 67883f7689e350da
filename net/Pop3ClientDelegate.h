#pragma once

#include <QByteArray>
#include <QHash>

class Pop3Client;

// What a POP3 client reports, one callback per step; every callback is delivered from the
// client's thread's event loop, never from inside a call the delegate made.
class Pop3ClientDelegate
{
public:
    virtual ~Pop3ClientDelegate() = default;

    virtual void connectionEstablished(Pop3Client* client) = 0;
    // The greeting was read; after STLS, the session is encrypted.
    virtual void serviceInitialized(Pop3Client* client) = 0;
    virtual void authenticationCompleted(Pop3Client* client) = 0;
    virtual void authenticationFailed(Pop3Client* client) = 0;
    // STAT answered: count messages in the mailbox.
    virtual void folderPrefetchCompleted(Pop3Client* client, int count) = 0;
    // UIDL answered: message numbers and their unique ids, empty when the server has none.
    virtual void uniqueIdsCompleted(Pop3Client* client, const QHash<int, QByteArray>& ids)
    {
        Q_UNUSED(client);
        Q_UNUSED(ids);
    }
    // RETR answered: the message (number counting from 1) as the server sent it, dot-unstuffed,
    // cut at the client's size limit (truncated then set).
    virtual void messagePrefetchCompleted(Pop3Client* client, int number, const QByteArray& message,
                                          bool truncated) = 0;
    virtual void connectionLost(Pop3Client* client) = 0;
    virtual void connectionTimedOut(Pop3Client* client) = 0;
    // The server ended the session (after QUIT, or with an error), or TLS failed.
    virtual void connectionTerminated(Pop3Client* client) = 0;
    virtual void requestCancelled(Pop3Client* client) = 0;
};
