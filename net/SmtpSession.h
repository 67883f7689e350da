#pragma once

#include "net/SmtpClientDelegate.h"
#include "net/SmtpEnvelope.h"
#include "net/SmtpOutcome.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>

#include <functional>

class Group;
class OAuthTokenProvider;
class Letter;
class OutgoingMessageBuilder;
class Recipient;
class SmtpSessionDelegate;
class SmtpClient;
struct OutgoingMessage;
struct SmtpSettings;

// Carries one message at a time from the sending engine to the configured SMTP server: opens or
// reuses a connection (RSET and the next transaction as one step of the client), drives
// encryption and authentication from the client's callbacks and
// reports each message's outcome to its delegate: delivered, refused (the run goes on) or a
// failed connection (the run stops), at most one failure per message and nothing after the
// program closed the connection itself. The settings are read at the moment of use.
class SmtpSession : public QObject, private SmtpClientDelegate
{
    Q_OBJECT

public:
    SmtpSession(SmtpSessionDelegate* delegate, const SmtpSettings* settings, QObject* parent = nullptr);
    ~SmtpSession() override;

    // Builds the message of letter for recipient (merge and MIME assembly) and hands it over;
    // returns what was built. The outcome comes later through the delegate.
    OutgoingMessage deliverTo(const OutgoingMessageBuilder& builder, const Group& group, const Recipient& recipient,
                              const Letter& letter);
    // Hands one built message over; the outcome comes later through the delegate.
    void deliver(const OutgoingMessage& message);
    void deliver(const SmtpEnvelope& envelope);
    // Ends the current connection without reporting anything.
    void closeConnection();

    bool hasFailed() const { return m_hasFailed; }
    bool isConnected() const;

    // Seams for tests and tools: client time-outs, extra trusted authorities, a transcript.
    void setClientTimeout(int milliseconds);
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    void setTranscript(std::function<void(const QString&)> transcript);
    // Where an account that signs in with OAuth 2.0 gets its access tokens; must outlive the
    // session. Without one such an account cannot log in.
    void setTokenProvider(OAuthTokenProvider* tokens);

private:
    void connectionEstablished(SmtpClient* client) override;
    void serviceInitialized(SmtpClient* client) override;
    void authenticationCompleted(SmtpClient* client) override;
    void authenticationFailed(SmtpClient* client) override;
    void transactionResetFailed(SmtpClient* client) override;
    void messageDataWritten(SmtpClient* client) override;
    void messageSent(SmtpClient* client) override;
    void messageNotSent(SmtpClient* client) override;
    void connectionLost(SmtpClient* client) override;
    void connectionTimedOut(SmtpClient* client) override;
    void connectionTerminated(SmtpClient* client) override;
    void requestCancelled(SmtpClient* client) override;

    bool isCurrent(SmtpClient* client) const;
    void sendMessage();
    // Reports the message as refused without sending it: its envelope cannot be used.
    void refuseLocally(const QString& reason);
    void confirmDelivery(bool delivered);
    void failSending();
    // Ends the message's connection with an outcome of the session's own (no token to be had).
    void failSending(const SmtpOutcome& outcome);
    // Asks the token provider for an access token and logs in with it.
    void logInWithToken(SmtpClient* client);

    SmtpSessionDelegate* m_delegate;
    const SmtpSettings* m_settings;
    QPointer<SmtpClient> m_client;
    SmtpEnvelope m_envelope;
    bool m_hasFailed = false;
    // The connection went through encryption and authentication and carried a transaction;
    // only such a connection is reused.
    bool m_connectionReady = false;
    bool m_messagePending = false;
    quint64 m_localRefusals = 0; // outdates a queued local refusal
    int m_timeoutMs;
    QList<QSslCertificate> m_extraCaCertificates;
    std::function<void(const QString&)> m_transcript;
    OAuthTokenProvider* m_tokens = nullptr;
    // The access token of the login under way, and whether the connection already tried a
    // fresh one after a refusal.
    QString m_token;
    bool m_tokenRetried = false;
};
