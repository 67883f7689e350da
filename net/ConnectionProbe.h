#pragma once

#include "net/TlsPolicy.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>

struct ServerSettings;

// What the connection tests of the SMTP account and the POP3 mailbox share: the phases a test
// goes through, how it ends (succeeded, failed or cancelled), the certificate a failed test was
// refused, and the time-out and extra authorities its client gets. A test runs on the calling
// thread's event loop: start() returns at once, so a window stays responsive and can cancel it,
// and finished() tells the end. Each kind of test drives its own client and words its phases.
class ConnectionProbe : public QObject
{
    Q_OBJECT

public:
    // Counting is the POP3 mailbox's alone: it counts the messages before saying goodbye.
    enum class Phase { Idle, Connecting, Encrypting, Authenticating, Counting, Quitting, Succeeded, Failed, Cancelled };
    Q_ENUM(Phase)

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }

    // Returns at once; finished() tells the end.
    virtual void start() = 0;
    // Drops the connection; finished() follows with Cancelled.
    virtual void cancel() = 0;

    Phase phase() const { return m_phase; }
    bool isRunning() const;
    // The certificate the server presented when it was refused (null otherwise): what the user
    // may choose to trust.
    const QSslCertificate& refusedCertificate() const { return m_refusedCertificate; }
    // What the user is told about a phase ("Connecting to host:port ..."): the words every test
    // shares, and the test's own for the rest.
    QString describe(Phase phase) const;

Q_SIGNALS:
    void phaseChanged(ConnectionProbe::Phase phase);
    void finished(bool ok);

protected:
    explicit ConnectionProbe(QObject* parent);

    int timeout() const { return m_timeoutMs; }
    // The account under test.
    virtual const ServerSettings& account() const = 0;
    // Why the test failed, in words for the user.
    virtual QString failureText() const = 0;
    // What the user is told about a phase whose words are the test's own (authenticating,
    // counting, success); empty for a phase the test never enters.
    virtual QString describeOwn(Phase phase) const = 0;
    // How the client judges the server's certificate: the one pinned for the account's host and
    // port, or the system's authorities and the extra ones.
    TlsPolicy tlsPolicy(const ServerSettings& settings) const;
    void setRefusedCertificate(const QSslCertificate& certificate) { m_refusedCertificate = certificate; }
    void setPhase(Phase phase);
    // Enters the end phase and tells it with finished().
    void finish(Phase phase);

private:
    Phase m_phase = Phase::Idle;
    int m_timeoutMs = 30'000;
    QList<QSslCertificate> m_extraCa;
    QSslCertificate m_refusedCertificate;
};
