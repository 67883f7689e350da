#pragma once

class SmtpClient;

// Receives every step of an SmtpClient. Each call comes from the client's thread's event loop
// (never from inside the request that caused it), and a delegate overrides only what it needs.
// The client's lastReply() and lastOutcome() tell the details of a refusal or failure.
class SmtpClientDelegate
{
public:
    virtual ~SmtpClientDelegate() = default;

    virtual void connectionEstablished(SmtpClient* client);
    virtual void serviceInitialized(SmtpClient* client);
    virtual void authenticationCompleted(SmtpClient* client);
    virtual void authenticationFailed(SmtpClient* client);
    virtual void transactionResetCompleted(SmtpClient* client);
    virtual void transactionResetFailed(SmtpClient* client);
    // The message data is with the socket and its reply is awaited: time to do other work.
    virtual void messageDataWritten(SmtpClient* client);
    virtual void messageSent(SmtpClient* client);
    virtual void messageNotSent(SmtpClient* client);
    virtual void connectionLost(SmtpClient* client);
    virtual void connectionTimedOut(SmtpClient* client);
    virtual void connectionTerminated(SmtpClient* client);
    virtual void requestCancelled(SmtpClient* client);
    // The server answered QUIT and the connection is closed.
    virtual void quitCompleted(SmtpClient* client);
};
