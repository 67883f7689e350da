#include "FaultSmtpServer.h"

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
    m_server->listen(QHostAddress::LocalHost, 0);
    return m_server->serverPort();
}

bool FaultSmtpServer::enableTls()
{
    const QString key = m_tlsDir.filePath(u"key.pem"_s);
    const QString certificate = m_tlsDir.filePath(u"certificate.pem"_s);
    QProcess openssl;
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
    return !m_key.isNull() && !m_certificate.isNull() && QSslSocket::supportsSsl();
}

int FaultSmtpServer::commandCount(const QString& prefix) const
{
    int n = 0;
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
        m_buffer.clear();
        m_inData = false;
        m_inAuthLogin = false;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (!m_script.silent)
            reply(socket, QByteArray::number(m_script.greetingCode) + " fault.test ESMTP");
    }
}

void FaultSmtpServer::onReadyRead(QTcpSocket* socket)
{
    m_buffer += socket->readAll();
    ++m_reads;
    if (m_inData)
        ++m_readsInData;
    for (;;) {
        if (m_inData) {
            const bool drop =
                m_script.dropInData || (m_script.dropInDataAfter >= 0 && m_messages.size() >= m_script.dropInDataAfter);
            if (drop) {
                if (m_buffer.isEmpty())
                    return; // let the 354 go out first
                socket->abort();
                return;
            }
            const qsizetype end = m_buffer.indexOf("\r\n.\r\n");
            if (end < 0 && !m_buffer.startsWith(".\r\n"))
                return;
            const qsizetype length = end < 0 ? 3 : end + 5;
            m_messages.append(m_buffer.left(length));
            m_dataReads.append(m_readsInData);
            m_buffer.remove(0, length);
            m_inData = false;
            reply(socket, "250 2.0.0 Ok: queued");
            if (m_script.closeAfterMessage) {
                socket->disconnectFromHost();
                return;
            }
            continue;
        }
        const qsizetype end = m_buffer.indexOf("\r\n");
        if (end < 0)
            return;
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        handleCommand(socket, line);
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void FaultSmtpServer::handleCommand(QTcpSocket* socket, const QByteArray& line)
{
    m_commands.append(QString::fromUtf8(line));
    m_commandReads.append(m_reads);
    if (m_inAuthLogin) {
        // The user name, then the password, of AUTH LOGIN.
        if (m_commands.size() >= 2 && m_commands[m_commands.size() - 2].startsWith(u"AUTH"_s, Qt::CaseInsensitive)) {
            reply(socket, "334 UGFzc3dvcmQ6");
        } else {
            m_inAuthLogin = false;
            reply(socket,
                  m_script.refuseAuth ? "535 5.7.8 Authentication failed" : "235 2.7.0 Authentication successful");
        }
        return;
    }
    const QByteArray verb = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')).toUpper();
    if (verb == "EHLO") {
        if (m_script.refuseEhlo) {
            reply(socket, "502 5.5.2 Error: command not recognized");
            return;
        }
        QByteArray text = "250-fault.test";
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
        socket->write("220 2.0.0 Ready to start TLS\r\n" + m_script.afterStartTlsReady);
        socket->flush();
        m_buffer.clear();
        ssl->setLocalCertificate(m_certificate);
        ssl->setPrivateKey(m_key);
        ssl->startServerEncryption();
    } else if (verb == "AUTH") {
        if (m_script.refuseAuth && !line.toUpper().startsWith("AUTH LOGIN")) {
            reply(socket, "535 5.7.8 Authentication failed");
        } else if (line.toUpper() == "AUTH LOGIN") {
            m_inAuthLogin = true;
            reply(socket, "334 VXNlcm5hbWU6");
        } else if (line.toUpper() == "AUTH CRAM-MD5") {
            m_inAuthLogin = true;
            m_commands.append(u"AUTH"_s); // the next line is the single response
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
        const QString address = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        if (m_script.refusedRecipients.contains(address))
            reply(socket, "550 5.1.1 <" + address.toUtf8() + ">: Recipient address rejected: User unknown");
        else
            reply(socket, "250 2.1.5 Ok");
    } else if (verb == "DATA") {
        m_inData = true;
        m_readsInData = 0;
        reply(socket, "354 End data with <CR><LF>.<CR><LF>");
    } else if (verb == "RSET" || verb == "NOOP") {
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
    socket->write(text + "\r\n");
}
