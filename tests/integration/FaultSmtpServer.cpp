/*
 * Runs a scripted SMTP server on the loopback interface for the sending tests. Each connection
 * gets its own Session in m_sessions, and m_script bends the replies: refusals, dropped or cut
 * connections, refused recipients, and extra bytes after STARTTLS. onNewConnection greets and
 * wires each socket, onReadyRead splits incoming bytes into command lines or message data, and
 * handleCommand answers one line at a time. For the tests to check, it records every command with
 * the read count at its arrival, each delivered message with the reads its data took, the
 * delivered recipients, and how many connections were made and open at once.
 */
#include "FaultSmtpServer.h"

#include <algorithm>

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

// Connections arrive as TLS-capable sockets that speak in the clear until STARTTLS.
class StartTlsServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    // Each accepted descriptor becomes a QSslSocket, so STARTTLS can later switch the same
    // connection to TLS. A socket that cannot take the descriptor is deleted rather than queued.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            addPendingConnection(socket);
        else
            delete socket;
    }
};

} // namespace

FaultSmtpServer::FaultSmtpServer(QObject* parent) : QObject(parent), m_server(new StartTlsServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FaultSmtpServer::onNewConnection);
}

FaultSmtpServer::~FaultSmtpServer() = default;

quint16 FaultSmtpServer::listen()
{
    // Port 0 lets the system pick a free port, and the port actually bound is returned;
    // serverPort() gives 0 when listening failed.
    m_server->listen(QHostAddress::LocalHost, 0);
    return m_server->serverPort();
}

bool FaultSmtpServer::enableTls()
{
    const QString key = m_tlsDir.filePath(u"key.pem"_s);
    const QString certificate = m_tlsDir.filePath(u"certificate.pem"_s);
    QProcess openssl;
    // Makes a throwaway self-signed P-256 certificate with the openssl tool, valid for one day. If
    // the tool is missing, fails, or runs over 30 seconds, TLS stays off.
    openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                                 u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-days"_s, u"1"_s, u"-subj"_s,
                                 u"/CN=fault.test"_s, u"-keyout"_s, key, u"-out"_s, certificate});
    if (!openssl.waitForFinished(30'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return false;
    QFile keyFile(key);
    QFile certificateFile(certificate);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
        return false;
    m_key = QSslKey(keyFile.readAll(), QSsl::Ec);
    m_certificate = QSslCertificate(certificateFile.readAll());
    // Also false when Qt has no TLS backend, since STARTTLS could not then be served.
    return !m_key.isNull() && !m_certificate.isNull() && QSslSocket::supportsSsl();
}

int FaultSmtpServer::commandCount(const QString& prefix) const
{
    int n = 0;
    // Counts across every connection since the start and matches prefixes case-insensitively, so
    // "mail from" also counts MAIL FROM lines.
    for (const QString& command : m_commands) {
        if (command.startsWith(prefix, Qt::CaseInsensitive))
            ++n;
    }
    return n;
}

void FaultSmtpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connections;
        // m_maxOpen keeps the peak number of simultaneous connections.
        m_maxOpen = std::max(m_maxOpen, ++m_open);
        m_sessions.insert(socket, Session());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // A session already removed by a drop or a 421 was counted down at that point.
            // Removing only a session that is still present keeps m_open from going down twice.
            if (m_sessions.remove(socket))
                --m_open;
            socket->deleteLater();
        });
        // A silent script sends no greeting, which leaves the client waiting.
        if (!m_script.silent)
            reply(socket, QByteArray::number(m_script.greetingCode) + " fault.test ESMTP");
    }
}

void FaultSmtpServer::onReadyRead(QTcpSocket* socket)
{
    if (!m_sessions.contains(socket))
        return;
    Session& session = m_sessions[socket];
    // Bytes accumulate across reads because a line or a message may arrive in pieces. readsInData
    // records how many reads the current message took.
    session.buffer += socket->readAll();
    ++m_reads;
    if (session.inData)
        ++session.readsInData;
    for (;;) {
        if (session.inData) {
            // dropOnceInDataAfter aborts only the first message that starts after that many
            // messages have been delivered. m_droppedOnce then switches it off, so a retry gets
            // through.
            const bool dropOnce = !m_droppedOnce && m_script.dropOnceInDataAfter >= 0 &&
                                  m_messages.size() >= m_script.dropOnceInDataAfter;
            const auto hasAny = [&session](const QSet<QString>& set) {
                return std::any_of(session.recipients.cbegin(), session.recipients.cend(),
                                   [&set](const QString& address) { return set.contains(address); });
            };
            const bool drop = dropOnce || m_script.dropInData ||
                              (m_script.dropInDataAfter >= 0 && m_messages.size() >= m_script.dropInDataAfter) ||
                              hasAny(m_script.droppedRecipients);
            if (drop) {
                if (session.buffer.isEmpty())
                    return; // let the 354 go out first
                m_droppedOnce = m_droppedOnce || dropOnce;
                if (m_sessions.remove(socket))
                    --m_open;
                socket->abort();
                return;
            }
            // A message ends at CRLF dot CRLF, or at a lone dot line when the data is empty. For
            // example, "Hi\r\n.\r\n" has end 2 and length 7, and the stored message includes the
            // terminator.
            const qsizetype end = session.buffer.indexOf("\r\n.\r\n");
            if (end < 0 && !session.buffer.startsWith(".\r\n"))
                return;
            const qsizetype length = end < 0 ? 3 : end + 5;
            // A terminated recipient gets a 421 only after its whole message has arrived, so the
            // client sees the failure at the final reply.
            if (hasAny(m_script.terminatedRecipients)) {
                reply(socket, "421 4.4.2 fault.test message data too long, closing connection");
                if (m_sessions.remove(socket))
                    --m_open;
                socket->disconnectFromHost();
                return;
            }
            m_messages.append(session.buffer.left(length));
            m_dataReads.append(session.readsInData);
            m_deliveredTo += session.recipients;
            session.recipients.clear();
            session.buffer.remove(0, length);
            session.inData = false;
            reply(socket, "250 2.0.0 Ok: queued");
            // closeAfterMessage ends the connection after each 250, which forces a new connection
            // for every message.
            if (m_script.closeAfterMessage) {
                socket->disconnectFromHost();
                return;
            }
            // Loops on to handle pipelined commands that followed the message in the same read.
            continue;
        }
        const qsizetype end = session.buffer.indexOf("\r\n");
        if (end < 0)
            return;
        const QByteArray line = session.buffer.left(end);
        session.buffer.remove(0, end + 2);
        handleCommand(socket, line);
        // If a command closed or dropped the connection, the rest of the buffer is left alone.
        // DATA instead switches to inData, and the loop goes on to any message bytes already
        // buffered.
        if (socket->state() != QAbstractSocket::ConnectedState || !m_sessions.contains(socket))
            return;
    }
}

void FaultSmtpServer::handleCommand(QTcpSocket* socket, const QByteArray& line)
{
    m_commands.append(QString::fromUtf8(line));
    m_commandReads.append(m_reads);
    Session& session = m_sessions[socket];
    // CRAM-MD5 also enters this state, but with authLoginUser false, so its single response goes
    // straight to the final reply.
    if (session.inAuthLogin) {
        // The user name, then the password, of AUTH LOGIN.
        if (session.authLoginUser) {
            session.authLoginUser = false;
            reply(socket, "334 UGFzc3dvcmQ6");
        } else {
            session.inAuthLogin = false;
            reply(socket,
                  m_script.refuseAuth ? "535 5.7.8 Authentication failed" : "235 2.7.0 Authentication successful");
        }
        return;
    }
    // The verb is the text up to the first space, upper-cased, so commands match in any case.
    const QByteArray verb = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')).toUpper();
    if (verb == "EHLO") {
        if (m_script.refuseEhlo) {
            reply(socket, "502 5.5.2 Error: command not recognized");
            return;
        }
        QByteArray text = "250-fault.test";
        // Each extension goes on a "250-" continuation line, and the final "250 HELP" without a
        // dash ends the reply.
        for (const QString& extension : std::as_const(m_script.extensions))
            text += "\r\n250-" + extension.toUtf8();
        text += "\r\n250 HELP";
        reply(socket, text);
    } else if (verb == "HELO") {
        reply(socket, "250 fault.test");
    } else if (verb == "STARTTLS") {
        auto* ssl = qobject_cast<QSslSocket*>(socket);
        if (m_certificate.isNull() || !ssl) {
            reply(socket, "454 4.7.0 TLS not available due to local problem");
            return;
        }
        // The 220 is flushed in the clear before the handshake starts, followed by any
        // afterStartTlsReady bytes. Clearing the buffer discards cleartext sent after STARTTLS, so
        // it is never read as a command.
        socket->write("220 2.0.0 Ready to start TLS\r\n" + m_script.afterStartTlsReady);
        socket->flush();
        session.buffer.clear();
        ssl->setLocalCertificate(m_certificate);
        ssl->setPrivateKey(m_key);
        ssl->startServerEncryption();
    } else if (verb == "AUTH") {
        // With refuseAuth, AUTH LOGIN still runs both steps and is refused at the end, while any
        // other mechanism is refused at once. Without refuseAuth, any AUTH line other than LOGIN
        // or CRAM-MD5 is accepted at once.
        if (m_script.refuseAuth && !line.toUpper().startsWith("AUTH LOGIN")) {
            reply(socket, "535 5.7.8 Authentication failed");
        } else if (line.toUpper() == "AUTH LOGIN") {
            session.inAuthLogin = true;
            session.authLoginUser = true;
            reply(socket, "334 VXNlcm5hbWU6");
        } else if (line.toUpper() == "AUTH CRAM-MD5") {
            session.inAuthLogin = true; // the next line is the single response
            reply(socket, "334 PDEyMzQ1QGZhdWx0LnRlc3Q+");
        } else {
            reply(socket, "235 2.7.0 Authentication successful");
        }
    } else if (verb == "MAIL") {
        if (m_script.terminateAtMail) {
            reply(socket, "421 4.3.0 fault.test closing transmission channel");
            socket->disconnectFromHost();
            return;
        }
        reply(socket, "250 2.1.0 Ok");
    } else if (verb == "RCPT") {
        const qsizetype open = line.indexOf('<');
        const qsizetype close = line.indexOf('>');
        // The address is the text between the first < and the first >. Refused addresses are not
        // added to the session, so delivery records only accepted recipients.
        const QString address = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        if (m_script.refusedRecipients.contains(address)) {
            reply(socket, "550 5.1.1 <" + address.toUtf8() + ">: Recipient address rejected: User unknown");
        } else {
            session.recipients.append(address);
            reply(socket, "250 2.1.5 Ok");
        }
    } else if (verb == "DATA") {
        session.inData = true;
        session.readsInData = 0;
        reply(socket, "354 End data with <CR><LF>.<CR><LF>");
    } else if (verb == "RSET" || verb == "NOOP") {
        // RSET forgets the recipients gathered so far; NOOP changes nothing.
        if (verb == "RSET")
            session.recipients.clear();
        reply(socket, "250 2.0.0 Ok");
    } else if (verb == "QUIT") {
        reply(socket, "221 2.0.0 Bye");
        socket->disconnectFromHost();
    } else {
        reply(socket, "502 5.5.2 Error: command not recognized");
    }
}

void FaultSmtpServer::reply(QTcpSocket* socket, const QByteArray& text)
{
    // Every reply gets its closing CRLF here; multiline replies already carry their inner CRLFs.
    socket->write(text + "\r\n");
}
