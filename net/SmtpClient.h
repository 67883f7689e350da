#pragma once

#include "net/LineReader.h"
#include "net/MailServerClient.h"
#include "net/SaslLogin.h"
#include "net/SmtpEnvelope.h"
#include "net/SmtpOutcome.h"
#include "net/SmtpReply.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSslSocket;
class QTcpSocket;
class QTimer;
class SmtpClientDelegate;

// A non-blocking SMTP client on the calling thread's event loop (RFC 5321, STARTTLS RFC 3207,
// AUTH RFC 4954 with PLAIN, LOGIN, CRAM-MD5, and XOAUTH2 or OAUTHBEARER with an OAuth 2.0 token). It does one thing at
// a time, as asked by its delegate, and reports every step back to it: the caller drives encryption, authentication and
// each transaction from those callbacks. Every command goes to the socket in one write, and the
// message data with its terminating line in one more, with Nagle's algorithm off, so that no
// small final write waits for a delayed acknowledgement. When the server announces PIPELINING
// (RFC 2920), a transaction's commands up to DATA go out together and their replies are read in
// order: two round trips per message instead of four or five.
class SmtpClient : public MailServerClient
{
    Q_OBJECT

public:
    SmtpClient(const QString& host, quint16 port, SmtpClientDelegate* delegate, QObject* parent = nullptr);
    ~SmtpClient() override;

    // Whether PLAIN and LOGIN may send the password over an unencrypted connection (the user
    // confirmed it for this server). Off by default: such an authentication is refused without
    // a word to the server.
    void setPlaintextAuthAllowed(bool allowed);
    // False when this client will never encrypt (neither SSL nor STARTTLS): the connection then
    // uses a plain TCP socket, which is much cheaper to set up than a TLS-capable one. True by
    // default.
    void setTlsNeeded(bool needed);
    // The name sent with EHLO/HELO; by default this machine's fully qualified name, or an
    // address literal of the connection's local address when it has none.
    void setClientName(const QString& name);
    // Every line sent and received, "C: " / "S: " prefixed; credentials are never shown.
    void setTranscript(std::function<void(const QString&)> transcript);

    // Returns at once: connectionEstablished when the TCP connection stands, serviceInitialized
    // after the greeting and EHLO (HELO when EHLO is refused).
    void connectInBackground();
    bool isConnected() const;
    // Implicit TLS: call from connectionEstablished, before the greeting. False when the
    // handshake cannot be started; a failing handshake ends in connectionTerminated.
    bool startSsl();
    bool isEncrypted() const;
    // STARTTLS, then EHLO again and serviceInitialized again; a refusal → messageNotSent.
    // Anything the server sent after its 220 and before the handshake is discarded unread.
    void startTls();
    // mechanism: "PLAIN", "LOGIN" or "CRAM-MD5", sent whatever the server announced; PLAIN and
    // LOGIN on an unencrypted connection only when setPlaintextAuthAllowed said so.
    void authenticate(const QString& user, const QString& password, const QString& mechanism);
    // OAUTHBEARER or XOAUTH2, whichever the server offers (see SaslLogin::oauthMechanismFor), with
    // the access token in place of a password; a refused token → authenticationFailed with an
    // outcome whose tokenRefused is set. Like a password, the token goes unencrypted only where
    // setPlaintextAuthAllowed said so.
    void authenticateWithToken(const QString& user, const QString& token);
    // The mechanisms the server announced with AUTH in its last EHLO reply (upper case).
    QStringList offeredMechanisms() const;
    void setMessage(const SmtpEnvelope& envelope);
    // MAIL FROM (with SIZE= when announced), RCPT TO for every recipient, DATA.
    void sendMessage();
    // RSET → transactionResetCompleted / transactionResetFailed.
    void reset();
    // RSET and then the message set with setMessage, as one step: the reset reports only when it
    // is refused (transactionResetFailed), and the message reports as sendMessage's does. With
    // PIPELINING, RSET travels in the same write as the transaction's commands.
    void resetAndSendMessage();
    // Closes the connection at once (with QUIT when no command is under way) and reports
    // requestCancelled.
    void cancelRequest();
    // QUIT, waiting for the server's goodbye, then closes: quitCompleted. Only between steps.
    void quit();

    // What the server announced in its last EHLO reply (upper-case keywords).
    bool hasExtension(const QString& keyword) const;
    SmtpReply lastReply() const { return m_lastReply; }
    // The reply and reason of the last refusal or failure.
    SmtpOutcome lastOutcome() const { return m_lastOutcome; }

    // CR LF line ends, a dot doubled at the start of a line, the terminating "." line.
    static QByteArray dotStuffed(const QByteArray& data);
    // What goes on the wire for the message data, in pieces. Data that already ends every line
    // with CR LF, as built messages do, goes as it is (shared, not copied) when no line starts
    // with a dot, or as a copy with those dots doubled, and then the terminating line; other
    // data as its dot-stuffed copy.
    static QList<QByteArray> wireData(const QByteArray& data);
    // The client name used when none is set: the fully qualified host name, or an address
    // literal of localAddress.
    static QString defaultClientName(const QHostAddress& localAddress);

private:
    enum class Step {
        Idle,
        Connecting,
        ImplicitTls,
        Greeting,
        Ehlo,
        Helo,
        StartTls,
        StartTlsHandshake,
        Auth,
        MailFrom,
        RcptTo,
        Data,
        DataBody,
        Rset,
        Quit,
        Closed,
    };
    using Callback = void (SmtpClientDelegate::*)(SmtpClient*);

    void onConnected();
    void onEncrypted();
    void onReadyRead();
    void onBytesWritten();
    void onDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void onTimeout();
    void armTimeout();
    void stopTimeout();

    void handleReply(const SmtpReply& reply);
    void handleEhloReply(const SmtpReply& reply);
    void handleAuthReply(const SmtpReply& reply);
    void startLogin(SaslLogin::Mechanism mechanism, const QString& user, const QString& secret);
    void handleTransactionReply(const SmtpReply& reply);
    void sendCommand(const QByteArray& command, Step next, const QString& shown = {});
    void sendRecipient();
    // Why the envelope cannot be sent, or an empty text.
    QString envelopeProblem() const;
    QByteArray mailFromCommand() const;
    void startTransaction(bool withReset);
    void handlePipelinedReply(const SmtpReply& reply);
    void holdRefusal(Callback callback, const QString& reason);
    void sendBody();
    QSslSocket* sslSocket() const;
    void flushSocket();
    void finishStep(Callback callback);
    void refuse(Callback callback, const QString& reason);
    void fail(Callback callback, const QString& reason, const SmtpReply& reply = {});
    void post(Callback callback);
    void closeSocket(bool polite);
    // Starts the STARTTLS handshake, forgetting what was received before it.
    void beginTlsHandshake(QSslSocket* socket);
    QString clientName() const;
    void log(const QString& line) const;

    SmtpClientDelegate* m_delegate;
    QTcpSocket* m_socket = nullptr;
    bool m_tlsNeeded = true;
    bool m_plaintextAuthAllowed = false;
    QTimer* m_timer = nullptr;
    // The step's time limit. Restarting a QTimer for every command and every chunk read or
    // written costs more than the rest of a small message's exchange, so the timer only checks
    // this deadline when it fires and waits on for what is left.
    QDeadlineTimer m_deadline;
    bool m_timing = false;
    bool m_flushing = false;
    QString m_clientName;
    std::function<void(const QString&)> m_transcript;

    Step m_step = Step::Idle;
    LineReader m_reader;
    SmtpReply m_partialReply;
    SmtpReply m_lastReply;
    SmtpOutcome m_lastOutcome;
    QStringList m_extensions;
    bool m_encrypted = false;

    // The login under way; it holds the password until the server answers.
    std::optional<SaslLogin> m_login;
    SmtpEnvelope m_envelope;
    qsizetype m_nextRecipient = 0;
    // The message waits for RSET's reply before its commands go out (no PIPELINING).
    bool m_messageAfterReset = false;
    // The commands of the current transaction went out together; replies are matched in order.
    bool m_pipelined = false;
    // In a pipelined transaction, the first refusal waits until DATA's reply has been read: only
    // then is the connection back in a state where the next command can follow.
    struct HeldRefusal
    {
        Callback callback = nullptr;
        SmtpOutcome outcome;
    };
    std::optional<HeldRefusal> m_heldRefusal;
};
