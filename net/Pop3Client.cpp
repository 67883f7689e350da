/*
 * Runs one POP3 session over a QSslSocket as a state machine, with m_step naming the reply being
 * awaited. send writes a command only when the step is Idle and queues it otherwise; after each
 * complete reply, sendNextQueued returns to Idle and sends the next queued command. onReadyRead
 * feeds socket bytes to m_reader, splits them into lines and passes them to handleLine, which
 * reads status lines and multi-line data according to the step. Every result reaches the delegate
 * through post, a zero-delay call that is dropped once abandon clears the delegate. fail ends
 * everything: the step becomes Closed, the queue and credentials are cleared and the socket is
 * closed.
 */
#include "net/Pop3Client.h"

#include "net/Pop3ClientDelegate.h"
#include "net/SocketFailure.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString sizeText(qsizetype bytes)
{
    constexpr qsizetype megabyte = 1024 * 1024;
    // Whole megabytes only: 1048576 gives "1 MB", 1500000 gives "1500000 bytes".
    if (bytes >= megabyte && bytes % megabyte == 0)
        return QCoreApplication::translate("Pop3Client", "%1 MB").arg(bytes / megabyte);
    return QCoreApplication::translate("Pop3Client", "%1 bytes").arg(bytes);
}

} // namespace

Pop3Client::Pop3Client(const QString& host, quint16 port, Pop3ClientDelegate* delegate, QObject* parent)
    : MailServerClient(host, port, parent), m_delegate(delegate), m_timer(new QTimer(this)),
      m_deadline(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &Pop3Client::onTimeout);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &Pop3Client::onDeadline);
}

Pop3Client::~Pop3Client()
{
    // Closed is set first, so any handler still reached does nothing.
    m_step = Step::Closed;
    closeSocket();
}

void Pop3Client::restartTimer()
{
    // m_timer measures inactivity: it is restarted on every read and write, while m_deadline
    // bounds the whole reply.
    m_timer->start(m_timeoutMs);
}

void Pop3Client::startReply(const QByteArray& command)
{
    // USER, PASS and AUTH are named without their argument: a password or token never goes into
    // a message.
    const bool login = command.startsWith("USER ") || command.startsWith("PASS ") || m_step == Step::Auth;
    m_awaited = command.isEmpty() ? tr("the greeting") : QString::fromUtf8(login ? command.left(4) : command);
    m_reader.startReply();
    // A server trickling bytes keeps m_timer alive, but not this deadline.
    m_deadline->start(m_commandDeadlineMs);
}

void Pop3Client::connectInBackground()
{
    // Only one connection per client; a second call is ignored.
    if (m_step != Step::Idle || m_socket)
        return;
    m_socket = newSecureSocket();
    connect(m_socket, &QSslSocket::connected, this, &Pop3Client::onConnected);
    connect(m_socket, &QSslSocket::encrypted, this, &Pop3Client::onEncrypted);
    connect(m_socket, &QSslSocket::readyRead, this, &Pop3Client::onReadyRead);
    // Write progress counts as activity, but only while a reply is awaited (the timer runs).
    connect(m_socket, &QSslSocket::bytesWritten, this, [this] {
        if (m_timer->isActive())
            restartTimer();
    });
    connect(m_socket, &QSslSocket::disconnected, this, &Pop3Client::onDisconnected);
    connect(m_socket, &QSslSocket::errorOccurred, this, &Pop3Client::onSocketError);
    m_step = Step::Connecting;
    restartTimer();
    m_socket->connectToHost(m_host, m_port);
}

bool Pop3Client::startSsl()
{
    // Implicit TLS is possible only right after the TCP connection, before any greeting has been
    // read. In ImplicitTls, onReadyRead leaves incoming bytes buffered.
    if (!m_socket || m_step != Step::Greeting || m_encrypted || !QSslSocket::supportsSsl())
        return false;
    m_step = Step::ImplicitTls;
    restartTimer();
    m_socket->startClientEncryption();
    return true;
}

bool Pop3Client::startTls()
{
    if (!m_socket || m_encrypted || !QSslSocket::supportsSsl())
        return false;
    // If another command is pending, STLS is queued behind it like any command.
    send("STLS", Step::Stls);
    return true;
}

void Pop3Client::authenticate(const QString& user, const QString& password)
{
    if (!m_encrypted && !m_plaintextAuthAllowed) {
        m_lastError = tr("The password would go to %1 unencrypted. Choose SSL or STARTTLS in the POP3 settings, or "
                         "confirm there that this server may receive the password in clear text.")
                          .arg(m_host);
        // The refusal is posted like every outcome, so the delegate always hears it after this
        // call returns. Nothing goes to the server.
        post([this] { m_delegate->authenticationFailed(this); });
        return;
    }
    // The password waits here until the server accepts USER, and is cleared when PASS is answered.
    m_password = password;
    send("USER " + user.toUtf8(), Step::User);
}

void Pop3Client::authenticateWithToken(const QString& user, const QString& token)
{
    m_tokenRefused = false;
    if (!m_encrypted && !m_plaintextAuthAllowed) {
        m_lastError = tr("The access token would go to %1 unencrypted. Choose SSL or STARTTLS in the POP3 settings, "
                         "or confirm there that this server may receive it in clear text.")
                          .arg(m_host);
        post([this] { m_delegate->authenticationFailed(this); });
        return;
    }
    m_user = user;
    m_password = token;
    // CAPA fills the list afresh, so mechanisms from an earlier exchange are not reused.
    m_offeredMechanisms.clear();
    send("CAPA", Step::Capa);
}

void Pop3Client::sendAuth()
{
    // The token moves into the login object and is cleared from m_password at once.
    m_login.emplace(SaslLogin::oauthMechanismFor(m_offeredMechanisms), m_user, m_password);
    m_login->setServer(m_host, m_port);
    m_password.clear();
    // Idle lets send write AUTH now instead of queueing it behind the finished CAPA step.
    m_step = Step::Idle;
    send("AUTH " + m_login->name() + ' ' + m_login->initialResponse()->wire, Step::Auth);
}

void Pop3Client::handleAuthLine(const QByteArray& line)
{
    if (line.startsWith("+ ") || line == "+") {
        // The server's status for a refused token; the empty answer (or ^A) ends the exchange and
        // the -ERR follows.
        const std::optional<SaslLogin::Response> response = m_login ? m_login->respond(line.mid(2)) : std::nullopt;
        // With no response from the login, "*" ends the exchange; the line mid(2) of a bare "+" is
        // empty.
        m_socket->write((response ? response->wire : QByteArray("*")) + "\r\n");
        restartTimer();
        return;
    }
    // The failure text is read before reset destroys the login.
    const QString failure = m_login ? m_login->oauthFailure() : QString();
    m_login.reset();
    if (line.startsWith("+OK")) {
        // Queued commands go out before the delegate hears of success.
        sendNextQueued();
        post([this] { m_delegate->authenticationCompleted(this); });
        return;
    }
    if (!line.startsWith("-ERR")) {
        fail(&Pop3ClientDelegate::connectionTerminated, tr("The server sent something that is not a POP3 reply"));
        return;
    }
    const QString text = QString::fromUtf8(line.mid(4)).trimmed();
    // Reset only at authenticateWithToken, so it marks this token refusal for the caller.
    m_tokenRefused = true;
    refuseLogin(failure.isEmpty() ? tr("The server refused the access token: %1").arg(text)
                                  : tr("The server refused the login: %1 (%2)").arg(failure, text));
}

void Pop3Client::refuseLogin(const QString& reason)
{
    // Unlike fail, the socket stays open; queued commands are dropped because they need the login.
    m_queue.clear();
    m_step = Step::Idle;
    m_timer->stop();
    m_deadline->stop();
    m_lastError = reason;
    post([this] { m_delegate->authenticationFailed(this); });
}

void Pop3Client::countMessages()
{
    send("STAT", Step::Stat);
}

void Pop3Client::listUniqueIds()
{
    send("UIDL", Step::UidlStatus);
}

void Pop3Client::fetchMessage(int number)
{
    send("RETR " + QByteArray::number(number), Step::RetrStatus, number);
}

void Pop3Client::deleteMessage(int number)
{
    send("DELE " + QByteArray::number(number), Step::Dele, number);
}

void Pop3Client::quit()
{
    send("QUIT", Step::Quit);
}

void Pop3Client::cancelRequest()
{
    if (m_step == Step::Closed)
        return;
    fail(&Pop3ClientDelegate::requestCancelled, tr("The request was cancelled"));
}

void Pop3Client::abandon()
{
    m_delegate = nullptr;
    m_step = Step::Closed;
    m_queue.clear();
    m_password.clear();
    m_login.reset();
    closeSocket();
}

void Pop3Client::send(const QByteArray& command, Step next, int number)
{
    // Commands after close or before connecting are dropped silently.
    if (m_step == Step::Closed || !m_socket)
        return;
    if (m_step != Step::Idle) {
        m_queue.append({command, next, number});
        return;
    }
    m_step = next;
    // RETR starts a fresh message buffer and records the number its data belongs to.
    if (next == Step::RetrStatus) {
        m_retrNumber = number;
        m_message.clear();
        m_truncated = false;
    } else if (next == Step::Dele) {
        m_deleting = number;
    }
    m_socket->write(command + "\r\n");
    startReply(command);
    restartTimer();
}

void Pop3Client::sendNextQueued()
{
    m_step = Step::Idle;
    m_timer->stop();
    m_deadline->stop();
    if (m_queue.isEmpty())
        return;
    const Pending next = m_queue.takeFirst();
    send(next.command, next.step, next.number);
}

void Pop3Client::onConnected()
{
    // Disables Nagle's delay for the short command lines.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_step = Step::Greeting;
    startReply({});
    restartTimer();
    // The delegate hears of the connection before the greeting is read.
    post([this] { m_delegate->connectionEstablished(this); });
}

void Pop3Client::onEncrypted()
{
    if (m_step == Step::Closed)
        return;
    // A mismatch with the pinned certificate ends the session before m_encrypted is set, so
    // nothing is sent over it.
    if (refusesPinnedMismatch(m_socket)) {
        fail(&Pop3ClientDelegate::connectionTerminated, certificateRefusal());
        return;
    }
    m_encrypted = true;
    if (m_step == Step::StartTls) {
        // No second greeting follows STLS: the session goes on encrypted.
        sendNextQueued();
        post([this] { m_delegate->serviceInitialized(this); });
        // Data may already be buffered from during the handshake, when onReadyRead ignored it.
        if (m_socket->bytesAvailable() > 0)
            onReadyRead();
        return;
    }
    // With implicit TLS the greeting arrives encrypted, so it is awaited only now.
    m_step = Step::Greeting;
    restartTimer();
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
}

void Pop3Client::onReadyRead()
{
    // In these steps, bytes stay in the socket until the handshake or connection finishes.
    if (!m_socket || m_step == Step::Closed || m_step == Step::ImplicitTls || m_step == Step::StartTls ||
        m_step == Step::Connecting)
        return;
    m_reader.append(m_socket->readAll());
    // The limit applies to the whole reply collected so far, not to each read.
    if (m_reader.replyBytes() > m_maxReplyBytes) {
        fail(&Pop3ClientDelegate::connectionTerminated,
             tr("The reply of %1:%2 to %3 is larger than the limit of %4; the session was ended")
                 .arg(m_host)
                 .arg(m_port)
                 .arg(m_awaited, sizeText(m_maxReplyBytes)));
        return;
    }
    restartTimer();
    while (m_socket && m_step != Step::Closed) {
        const std::optional<QByteArray> next = m_reader.takeLine();
        if (!next) {
            if (m_reader.isOverlong()) {
                if (m_step == Step::RetrData) {
                    // An endless line inside a message: keep what fits, drop the rest.
                    if (m_lineContinues)
                        appendDataBytes(m_reader.takeRest());
                    else
                        handleDataLine(m_reader.takeRest());
                    m_lineContinues = true;
                } else {
                    fail(&Pop3ClientDelegate::connectionTerminated, tr("The server sent an overlong line"));
                    return;
                }
            }
            // Without a complete line, the loop waits for more bytes.
            break;
        }
        const QByteArray& line = *next;
        if (std::exchange(m_lineContinues, false) && m_step == Step::RetrData) {
            // The tail of a line already partly kept: even a lone "." here is message text, not
            // the end of the message, and it is not dot-stuffed.
            appendDataBytes(line);
            continue;
        }
        handleLine(line);
        // After the STLS reply, what came in the clear was dropped with the handshake's start.
        if (m_step == Step::StartTls)
            break;
    }
}

void Pop3Client::handleDataLine(const QByteArray& line)
{
    // Undoes dot-stuffing: "..From" becomes ".From", and a line with one leading dot stays as it
    // is.
    const qsizetype skip = line.startsWith("..") ? 1 : 0;
    appendDataBytes(QByteArrayView(line).sliced(skip));
}

void Pop3Client::appendDataBytes(QByteArrayView bytes)
{
    // The +2 counts the CRLF appended below. With a limit of 1000 and 995 bytes kept, a 4-byte
    // line gives 1001 and is dropped. Later lines are dropped too, but reading goes on to the
    // final ".".
    if (m_message.size() + bytes.size() + 2 > m_maxMessageBytes) {
        m_truncated = true;
        return;
    }
    m_message.append(bytes);
    m_message.append("\r\n");
}

void Pop3Client::handleLine(const QByteArray& line)
{
    if (m_step == Step::Auth) {
        handleAuthLine(line);
        return;
    }
    if (m_step == Step::CapaData) {
        if (line == ".") {
            sendAuth();
            return;
        }
        // The capability name is matched regardless of case. Other capability lines are ignored.
        if (line.toUpper().startsWith("SASL "))
            m_offeredMechanisms = SaslLogin::mechanismsIn(QString::fromLatin1(line.mid(5)));
        return;
    }
    if (m_step == Step::UidlData) {
        if (line == ".") {
            QHash<int, QByteArray> ids = std::exchange(m_uniqueIds, {});
            sendNextQueued();
            post([this, ids = std::move(ids)] { m_delegate->uniqueIdsCompleted(this, ids); });
            return;
        }
        // "number unique-id"; a line that does not read so names no message.
        const qsizetype space = line.indexOf(' ');
        bool parsed = false;
        const int number = space > 0 ? line.left(space).toInt(&parsed) : 0;
        const QByteArray id = space > 0 ? line.mid(space + 1).trimmed() : QByteArray();
        // Unreadable lines are skipped and the map stops growing at MaxUniqueIds. "3 abc" maps 3
        // to "abc", and a repeated number keeps its last id.
        if (parsed && number > 0 && !id.isEmpty() && m_uniqueIds.size() < MaxUniqueIds)
            m_uniqueIds.insert(number, id);
        return;
    }
    if (m_step == Step::RetrData) {
        if (line == ".") {
            // The message, flag and number are taken before sendNextQueued, because a queued RETR
            // resets them.
            const QByteArray message = std::exchange(m_message, {});
            const bool truncated = m_truncated;
            const int number = m_retrNumber;
            sendNextQueued();
            post([this, number, message, truncated] {
                m_delegate->messagePrefetchCompleted(this, number, message, truncated);
            });
            return;
        }
        handleDataLine(line);
        return;
    }
    const bool ok = line.startsWith("+OK");
    const bool err = line.startsWith("-ERR");
    if (!ok && !err) {
        fail(&Pop3ClientDelegate::connectionTerminated, tr("The server sent something that is not a POP3 reply"));
        return;
    }
    // "+OK" is 3 characters and "-ERR" 4, so text is the server's words after the status.
    const QString text = QString::fromUtf8(line.mid(ok ? 3 : 4)).trimmed();
    switch (m_step) {
    case Step::Greeting:
        if (!ok) {
            fail(&Pop3ClientDelegate::connectionTerminated, tr("The server refused the session: %1").arg(text));
            return;
        }
        sendNextQueued();
        post([this] { m_delegate->serviceInitialized(this); });
        return;
    case Step::User:
        if (!ok) {
            // A refused user ends only the login; the connection stays open for another attempt.
            m_queue.clear();
            m_step = Step::Idle;
            m_timer->stop();
            m_lastError = tr("The server refused the user name: %1").arg(text);
            post([this] { m_delegate->authenticationFailed(this); });
            return;
        }
        // Idle lets PASS be written immediately rather than queued.
        m_step = Step::Idle;
        send("PASS " + m_password.toUtf8(), Step::Pass);
        return;
    case Step::Pass:
        // The password is cleared whatever the answer.
        m_password.clear();
        if (!ok) {
            m_queue.clear();
            m_step = Step::Idle;
            m_timer->stop();
            m_lastError = tr("The server refused the login: %1").arg(text);
            post([this] { m_delegate->authenticationFailed(this); });
            return;
        }
        sendNextQueued();
        post([this] { m_delegate->authenticationCompleted(this); });
        return;
    case Step::Capa:
        // A server without CAPA names no mechanism: XOAUTH2 is tried, which every provider takes.
        if (ok)
            m_step = Step::CapaData;
        else
            sendAuth();
        return;
    case Step::Stat: {
        if (!ok) {
            fail(&Pop3ClientDelegate::connectionTerminated, tr("The server refused STAT: %1").arg(text));
            return;
        }
        bool parsed = false;
        // "+OK 5 1234" gives text "5 1234" and a count of 5.
        const int count = text.section(u' ', 0, 0).toInt(&parsed);
        if (!parsed || count < 0) {
            fail(&Pop3ClientDelegate::connectionTerminated, tr("The server's STAT reply cannot be read"));
            return;
        }
        sendNextQueued();
        post([this, count] { m_delegate->folderPrefetchCompleted(this, count); });
        return;
    }
    case Step::Stls:
        if (!ok) {
            fail(&Pop3ClientDelegate::connectionTerminated,
                 tr("The server refused STARTTLS (STLS): %1. Choose SSL/TLS or no encryption in the POP3 settings")
                     .arg(text));
            return;
        }
        // Whatever came in the clear after the STLS reply is not from the peer the handshake
        // vouches for: it is dropped, never read as a reply of the encrypted session.
        m_step = Step::StartTls;
        restartTimer();
        startTlsDiscarding(m_socket, m_reader);
        return;
    case Step::UidlStatus:
        if (!ok) {
            // UIDL is optional: a server without it cannot name its messages from one session to
            // the next, which the delegate learns from the empty list.
            m_lastError = tr("The server cannot identify its messages (UIDL): %1").arg(text);
            // The error is recorded but the session goes on with the next queued command.
            sendNextQueued();
            post([this] { m_delegate->uniqueIdsCompleted(this, {}); });
            return;
        }
        m_uniqueIds.clear();
        m_step = Step::UidlData;
        return;
    case Step::RetrStatus:
        if (!ok) {
            fail(&Pop3ClientDelegate::connectionTerminated,
                 tr("The server refused message %1: %2").arg(m_retrNumber).arg(text));
            return;
        }
        m_step = Step::RetrData;
        return;
    case Step::Dele:
        // Accepted numbers are collected in m_deleted; a refused DELE does not end the session.
        if (ok)
            m_deleted.append(m_deleting);
        else
            m_lastError = tr("The server refused to delete message %1: %2").arg(m_deleting).arg(text);
        sendNextQueued();
        return;
    case Step::Quit:
        // The server closes the connection now; its end is reported as terminated.
        m_step = Step::Quit;
        m_socket->disconnectFromHost();
        return;
    default:
        // A status line in Idle, Quit or another step that awaits none ends the session.
        fail(&Pop3ClientDelegate::connectionTerminated, tr("The server sent a reply nobody asked for"));
        return;
    }
}

void Pop3Client::onDisconnected()
{
    if (m_step == Step::Closed)
        return;
    if (m_step == Step::Quit) {
        m_lastError.clear();
        // The error is cleared so the orderly end carries no reason.
        fail(&Pop3ClientDelegate::connectionTerminated, {});
        return;
    }
    fail(&Pop3ClientDelegate::connectionLost, closedText());
}

void Pop3Client::onSocketError(QAbstractSocket::SocketError error)
{
    if (m_step == Step::Closed || !m_socket)
        return;
    const SocketFailure failure = failureOf(error, *m_socket);
    switch (failure.kind) {
    case SocketFailure::Kind::TlsHandshake:
        fail(&Pop3ClientDelegate::connectionTerminated, failure.reason);
        return;
    case SocketFailure::Kind::ClosedByServer:
        onDisconnected(); // after QUIT, the close is the expected end
        return;
    case SocketFailure::Kind::TimedOut:
        fail(&Pop3ClientDelegate::connectionTimedOut, failure.reason);
        return;
    case SocketFailure::Kind::Other:
        fail(&Pop3ClientDelegate::connectionLost, failure.reason);
        return;
    }
}

void Pop3Client::onTimeout()
{
    if (m_step == Step::Closed || m_step == Step::Idle)
        return;
    // Part of the reply came: saying "no answer" would send the user looking in the wrong place.
    if (m_reader.replyBytes() > 0 && m_step != Step::ImplicitTls && m_step != Step::Quit) {
        fail(&Pop3ClientDelegate::connectionTimedOut,
             tr("The reply of %1:%2 to %3 stopped halfway: nothing more came within %4 seconds")
                 .arg(m_host)
                 .arg(m_port)
                 .arg(m_awaited)
                 .arg(m_timeoutMs / 1000.0));
        return;
    }
    fail(&Pop3ClientDelegate::connectionTimedOut, noAnswerText());
}

void Pop3Client::onDeadline()
{
    if (m_step == Step::Closed || m_step == Step::Idle)
        return;
    fail(&Pop3ClientDelegate::connectionTimedOut,
         tr("The reply of %1:%2 to %3 was not complete within the limit of %4 seconds; the session was ended")
             .arg(m_host)
             .arg(m_port)
             .arg(m_awaited)
             .arg(m_commandDeadlineMs / 1000.0));
}

void Pop3Client::fail(Callback callback, const QString& reason)
{
    // Only the first failure reaches the delegate; later ones find the step Closed.
    if (m_step == Step::Closed)
        return;
    if (!reason.isEmpty())
        m_lastError = reason;
    m_step = Step::Closed;
    m_queue.clear();
    m_password.clear();
    m_login.reset();
    closeSocket();
    // The callback is a member pointer, so one path serves lost, terminated, timed-out and
    // cancelled sessions.
    post([this, callback] { (m_delegate->*callback)(this); });
}

void Pop3Client::post(std::function<void()> call)
{
    // The timer is tied to this, so the call is dropped if the client is destroyed first; the
    // delegate is checked when it runs, not when it is posted.
    QTimer::singleShot(0, this, [this, call = std::move(call)] {
        if (m_delegate)
            call();
    });
}

void Pop3Client::closeSocket()
{
    m_timer->stop();
    m_deadline->stop();
    QSslSocket* socket = std::exchange(m_socket, nullptr);
    if (!socket)
        return;
    // Signals are cut before abort, so it cannot re-enter onDisconnected or onSocketError.
    // deleteLater allows this to run from inside the socket's own signal.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
