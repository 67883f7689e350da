#pragma once

#include "net/LineReader.h"
#include "net/MailServerClient.h"
#include "net/SaslLogin.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

#include <functional>
#include <optional>

class Pop3ClientDelegate;
class QSslSocket;
class QTimer;

// A non-blocking POP3 client (RFC 1939) on the calling thread's event loop: plain, TLS from
// the first byte, or TLS started with STLS (RFC 2595); USER/PASS, or AUTH (RFC 5034) with
// XOAUTH2 or OAUTHBEARER and an OAuth 2.0 token, chosen from the SASL capability (CAPA, RFC 2449);
// STAT, UIDL, RETR, DELE, QUIT. It does one thing at a
// time, as asked by its delegate, and reports each step back. Certificates are judged like the SMTP client's: the
// system's trust store, or exactly the one certificate the user pinned for the server.
//
// A hostile server cannot make it hold more than MaxMessageBytes of one message (the rest is
// read and dropped, the message reported as truncated) nor a reply line longer than
// MaxLineLength. Nor can it keep the client reading for ever: a reply ends the session once it
// passes MaxReplyBytes, and every command (the greeting too) must be answered in full within
// the command deadline; besides, every wait has a time-out restarted by progress.
class Pop3Client : public MailServerClient
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxMessageBytes = 16 * 1024 * 1024;
    static constexpr qsizetype MaxLineLength = 64 * 1024;
    static constexpr qsizetype MaxReplyBytes = qsizetype(256) * 1024 * 1024;
    static constexpr int DefaultCommandDeadlineMs = 10 * 60'000;
    // Unique ids kept of one UIDL listing.
    static constexpr qsizetype MaxUniqueIds = 1'000'000;

    Pop3Client(const QString& host, quint16 port, Pop3ClientDelegate* delegate, QObject* parent = nullptr);
    ~Pop3Client() override;

    void setMaxMessageBytes(qsizetype bytes) { m_maxMessageBytes = bytes; }
    void setMaxReplyBytes(qsizetype bytes) { m_maxReplyBytes = bytes; }
    void setCommandDeadline(int milliseconds) { m_commandDeadlineMs = milliseconds; }
    // Whether USER and PASS may go over an unencrypted connection (the user confirmed it for the
    // host); otherwise authenticate() refuses there and sends nothing.
    void setPlaintextAuthAllowed(bool allowed) { m_plaintextAuthAllowed = allowed; }

    // Returns at once; connectionEstablished when the TCP connection stands, then
    // serviceInitialized after the greeting.
    void connectInBackground();
    // Implicit TLS: call from connectionEstablished, before the greeting. False when it cannot
    // be started; a failing handshake ends in connectionTerminated.
    bool startSsl();
    bool isEncrypted() const { return m_encrypted; }
    // STARTTLS (STLS, RFC 2595): call from serviceInitialized before logging in. The handshake
    // judges the certificate as startSsl() does; serviceInitialized comes again once the session
    // is encrypted. False when it cannot be started; a refusal or a failing handshake ends in
    // connectionTerminated.
    bool startTls();
    // USER and PASS.
    void authenticate(const QString& user, const QString& password);
    // CAPA, then AUTH with OAUTHBEARER or XOAUTH2, whichever the server offers, and the access
    // token. Refused like a password on an unencrypted connection the user did not confirm. A
    // refusal of the token sets tokenRefused().
    void authenticateWithToken(const QString& user, const QString& token);
    // The last authentication failed because the server refused the access token (expired or
    // revoked): a fresh token may pass.
    bool tokenRefused() const { return m_tokenRefused; }
    // STAT → folderPrefetchCompleted.
    void countMessages();
    // UIDL → uniqueIdsCompleted with each message's number and unique id (empty when the server
    // has no UIDL).
    void listUniqueIds();
    // RETR number (from 1) → messagePrefetchCompleted.
    void fetchMessage(int number);
    // DELE number (from 1), sent after the command under way; carried out by the server only
    // when the session ends with QUIT. A refusal is recorded, not reported.
    void deleteMessage(int number);
    // QUIT; the end of the connection then comes as connectionTerminated.
    void quit();
    // Drops the connection at once and reports requestCancelled.
    void cancelRequest();
    // Drops the connection and forgets the delegate: nothing more is reported, also no callback
    // posted before. For an owner that goes away.
    void abandon();

    // Why the last failure happened, in words for the user.
    QString lastError() const { return m_lastError; }
    // Numbers of the messages the server accepted DELE for.
    const QList<int>& deletedMessages() const { return m_deleted; }

private:
    enum class Step {
        Idle,
        Connecting,
        ImplicitTls,
        Greeting,
        Stls,
        StartTls,
        User,
        Pass,
        Capa,
        CapaData,
        Auth,
        Stat,
        UidlStatus,
        UidlData,
        RetrStatus,
        RetrData,
        Dele,
        Quit,
        Closed
    };
    using Callback = void (Pop3ClientDelegate::*)(Pop3Client*);

    void onConnected();
    void onEncrypted();
    void onReadyRead();
    void onDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void onTimeout();
    void onDeadline();

    void handleLine(const QByteArray& line);
    void handleDataLine(const QByteArray& line);
    void handleAuthLine(const QByteArray& line);
    void sendAuth();
    void refuseLogin(const QString& reason);
    void appendDataBytes(QByteArrayView bytes);
    void send(const QByteArray& command, Step next, int number = 0);
    void sendNextQueued();
    void fail(Callback callback, const QString& reason);
    void post(std::function<void()> call);
    void closeSocket();
    void restartTimer();
    // A command (or the greeting) is now awaited: its reply is counted from zero and must be
    // complete before the deadline.
    void startReply(const QByteArray& command);

    Pop3ClientDelegate* m_delegate;
    QSslSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    QTimer* m_deadline = nullptr;
    int m_commandDeadlineMs = DefaultCommandDeadlineMs;
    qsizetype m_maxReplyBytes = MaxReplyBytes;
    qsizetype m_maxMessageBytes = MaxMessageBytes;

    Step m_step = Step::Idle;
    // The lines received, and the bytes of the reply awaited.
    LineReader m_reader{MaxLineLength};
    bool m_encrypted = false;
    bool m_plaintextAuthAllowed = false;
    QString m_lastError;
    // The command whose reply is awaited, as named in messages ("the greeting", "RETR 3"; a
    // login command without its argument).
    QString m_awaited;

    QString m_password;
    QString m_user;
    // The SASL mechanisms of the capability list; the login by token under way.
    QStringList m_offeredMechanisms;
    std::optional<SaslLogin> m_login;
    bool m_tokenRefused = false;
    int m_retrNumber = 0;
    QByteArray m_message;
    // Part of an overlong message line has been kept; the rest of that line is still to come.
    bool m_lineContinues = false;
    bool m_truncated = false;
    struct Pending
    {
        QByteArray command;
        Step step;
        int number = 0;
    };
    // Commands asked for while another was under way, sent in order.
    QList<Pending> m_queue;
    int m_deleting = 0;
    QHash<int, QByteArray> m_uniqueIds;
    QList<int> m_deleted;
};
