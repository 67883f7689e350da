#pragma once

#include "net/ConnectionProbe.h"

#include <QPointer>

// A connection test of one protocol, on its client (Client, reporting to Delegate): what every
// protocol's test does with the client's ends. A refused login, a time-out or a cancellation
// fails the test, with the certificate the client refused; the connection's end while the test
// says goodbye is its success (a server may hang up on QUIT without answering). The test of each
// protocol drives its own steps and keeps its own kind of failure.
template <typename Client, typename Delegate> class ClientProbe : public ConnectionProbe, protected Delegate
{
protected:
    explicit ClientProbe(QObject* parent) : ConnectionProbe(parent) {}

    // Keeps why the client failed (its last outcome or error).
    virtual void keepFailure(Client& client) = 0;
    // Lets the client go: nothing it reports reaches the test any more.
    virtual void dropClient() = 0;

    // The test fails with the client's reason, unless the client is no longer the test's.
    void fail(Client* client)
    {
        if (!client || client != m_client)
            return;
        keepFailure(*client);
        setRefusedCertificate(client->refusedCertificate());
        dropClient();
        finish(Phase::Failed);
    }

    // The session ended: after QUIT, the success the test waited for.
    void ended(Client* client)
    {
        if (client != m_client)
            return;
        if (phase() == Phase::Quitting) {
            dropClient();
            finish(Phase::Succeeded);
            return;
        }
        fail(client);
    }

    void authenticationFailed(Client* client) override { fail(client); }
    void connectionLost(Client* client) override { ended(client); }
    void connectionTimedOut(Client* client) override { fail(client); }
    void requestCancelled(Client* client) override { fail(client); }

    QPointer<Client> m_client;
};
