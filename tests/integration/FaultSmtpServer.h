#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QTcpServer;
class QTcpSocket;

// A scriptable SMTP server on 127.0.0.1 for what real servers will not do on demand: stay
// silent, refuse EHLO, a recipient, STARTTLS or AUTH, drop the line during DATA, end the session
// with 421, send lines in the clear after agreeing to STARTTLS. Without enableTls() it speaks no
// TLS, so STARTTLS gets 454. It speaks just enough SMTP for a few clients at once and records
// what it received.
class FaultSmtpServer : public QObject
{
    Q_OBJECT

public:
    struct Script
    {
        bool silent = false; // never send a greeting
        int greetingCode = 220;
        bool refuseEhlo = false;        // 502 to EHLO (HELO then works)
        bool refuseAuth = false;        // 535 to every AUTH
        bool dropInData = false;        // close the connection once message data arrives
        int dropInDataAfter = -1;       // the same, once this many messages were taken (-1: never)
        int dropOnceInDataAfter = -1;   // the same, for one message only
        bool terminateAtMail = false;   // 421 to MAIL FROM, then close
        bool closeAfterMessage = false; // close the connection once a message was taken
        QSet<QString> refusedRecipients;
        // Messages to these: the line dropped once their data arrives, or 421 at its end.
        QSet<QString> droppedRecipients;
        QSet<QString> terminatedRecipients;
        // Sent in the clear right after the 220 to STARTTLS, in the same write, before the
        // handshake: what someone on the way could inject.
        QByteArray afterStartTlsReady;
        QStringList extensions = {QStringLiteral("SIZE 10240000"), QStringLiteral("STARTTLS"),
                                  QStringLiteral("AUTH PLAIN LOGIN CRAM-MD5"), QStringLiteral("8BITMIME")};
    };

    explicit FaultSmtpServer(QObject* parent = nullptr);
    ~FaultSmtpServer() override;

    quint16 listen();
    // A self-signed certificate for STARTTLS, made with the openssl command; false when that
    // is not possible here.
    bool enableTls();
    QSslCertificate certificate() const { return m_certificate; }
    Script& script() { return m_script; }

    // Every command line received, in order, over all connections.
    QStringList commands() const { return m_commands; }
    int commandCount(const QString& prefix) const;
    // For each command of commands(): the number of the read it arrived in (commands sent
    // together by a pipelining client share one).
    QList<int> commandReads() const { return m_commandReads; }
    // The raw data of each message taken (dot-stuffed, as on the wire, with the final line).
    QList<QByteArray> messages() const { return m_messages; }
    int connectionCount() const { return m_connections; }
    // For each message taken: in how many reads its data (with the final line) arrived.
    QList<int> dataReads() const { return m_dataReads; }
    // The most connections that were open at the same time.
    int maxOpenConnections() const { return m_maxOpen; }
    // The envelope recipients (RCPT TO) of the messages taken, in the order taken.
    QStringList deliveredTo() const { return m_deliveredTo; }

private:
    // What the server knows of one connection.
    struct Session
    {
        QByteArray buffer;
        bool inData = false;
        bool inAuthLogin = false;
        bool authLoginUser = false; // the next line of AUTH LOGIN is the user name
        int readsInData = 0;
        QStringList recipients;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void handleCommand(QTcpSocket* socket, const QByteArray& line);
    static void reply(QTcpSocket* socket, const QByteArray& text);

    QTcpServer* m_server;
    QTemporaryDir m_tlsDir;
    QSslCertificate m_certificate;
    QSslKey m_key;
    Script m_script;
    QStringList m_commands;
    QList<int> m_commandReads;
    int m_reads = 0;
    QList<QByteArray> m_messages;
    QList<int> m_dataReads;
    int m_connections = 0;
    int m_open = 0;
    int m_maxOpen = 0;
    bool m_droppedOnce = false;
    QStringList m_deliveredTo;
    QHash<QTcpSocket*, Session> m_sessions;
};
