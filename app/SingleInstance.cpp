/*
 * Lets a second start find the running instance through a local socket named after the user id,
 * and pass it one newline-ended UTF-8 line holding an absolute path, or an empty line for a bare
 * start. handOver is the client side. listen sets up the server, which emits fileHandedOver for
 * each line read.
 */
#include "app/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

using namespace Qt::StringLiterals;

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

QString SingleInstance::serverName()
{
    return u"letterfall-%1"_s.arg(::getuid());
}

bool SingleInstance::handOver(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    // Half a second without an answering server counts as no running instance.
    if (!socket.waitForConnected(500))
        return false;
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    socket.write(absolute.toUtf8() + '\n');
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // Only this user may hand documents over.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName())) {
        QLocalServer::removeServer(serverName()); // left behind by a crashed instance
        if (!m_server->listen(serverName()))
            return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // A partial line is left in the socket; the next readyRead tries again once more
                // bytes arrive.
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine(8192).trimmed();
                Q_EMIT fileHandedOver(QString::fromUtf8(line));
            });
        }
    });
}
