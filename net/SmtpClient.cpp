/*
 * Drives one SMTP session over a QTcpSocket, or a QSslSocket when TLS is needed, as a step
 * machine: each command sets m_step to the reply it expects, onReadyRead assembles multi-line
 * replies, and handleReply dispatches on m_step to the greeting, EHLO/HELO, STARTTLS, AUTH and
 * transaction handlers. Public requests are accepted only on a live connection in Step::Idle;
 * otherwise their refusal reaches the delegate through post(), after the call returns. Each
 * outcome is stored in m_lastOutcome before its callback. finishStep returns to Idle, while fail
 * closes the socket and enters Closed. One deadline covers each command and its whole reply.
 */
#include "net/SmtpClient.h"

#include "net/ProviderRefusal.h"
#include "net/SmtpClientDelegate.h"
#include "net/SocketFailure.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSslSocket>
#include <QTimer>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A server that never ends a line must not make us buffer without bound.
constexpr qsizetype MaxReplyLineLength = 64 * 1024;
// Nor a reply of endless continuation lines ("250-..."): real ones have a few dozen.
constexpr qsizetype MaxReplyLines = 1000;
// How long a polite QUIT may take before the socket is dropped.
constexpr int QuitGraceMs = 5'000;

bool isSafeEnvelopeAddress(const QString& address)
{
    // The address goes between angle brackets on a command line: anything that could end the
    // line or the brackets would let the text change what we send.
    for (QChar c : address) {
        // Rejects code points below space, DEL, angle brackets and any whitespace, which covers CR
        // and LF. An empty string passes, so an empty sender is allowed, and envelopeProblem tests
        // recipients for emptiness itself.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'<' || c == u'>' || c.isSpace())
            return false;
    }
    return true;
}

} // namespace

// The single-shot timer only wakes onTimeout, which compares against m_deadline. The reader gets
// MaxReplyLineLength as its limit, and onReadyRead checks isOverlong after it.
SmtpClient::SmtpClient(const QString& host, quint16 port, SmtpClientDelegate* delegate, QObject* parent)
    : MailServerClient(host, port, parent), m_delegate(delegate), m_timer(new QTimer(this)),
      m_reader(MaxReplyLineLength)
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SmtpClient::onTimeout);
}

// Destroying a connected client aborts the socket without QUIT; closeSocket(false) never waits for
// the server.
SmtpClient::~SmtpClient()
{
    if (m_socket)
        closeSocket(false);
}

void SmtpClient::setPlaintextAuthAllowed(bool allowed)
{
    m_plaintextAuthAllowed = allowed;
}

void SmtpClient::setTlsNeeded(bool needed)
{
    m_tlsNeeded = needed;
}

void SmtpClient::setClientName(const QString& name)
{
    m_clientName = name;
}

void SmtpClient::setTranscript(std::function<void(const QString&)> transcript)
{
    m_transcript = std::move(transcript);
}

// Replaces any earlier socket and resets all per-session state, so one client can be reconnected.
// A TLS socket still connects in the clear; encryption starts later, through startSsl for implicit
// TLS or startTls for STARTTLS.
void SmtpClient::connectInBackground()
{
    if (m_socket)
        closeSocket(false);
    if (m_tlsNeeded) {
        QSslSocket* socket = newSecureSocket();
        connect(socket, &QSslSocket::encrypted, this, &SmtpClient::onEncrypted);
        // Progress of encrypted writes re-arms the deadline just as plain bytesWritten does below,
        // so a long encrypted body does not time out while it is still going out.
        connect(socket, &QSslSocket::encryptedBytesWritten, this, &SmtpClient::onBytesWritten);
        m_socket = socket;
    } else {
        m_socket = new QTcpSocket(this);
    }
    connect(m_socket, &QTcpSocket::connected, this, &SmtpClient::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &SmtpClient::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &SmtpClient::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &SmtpClient::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &SmtpClient::onSocketError);

    m_step = Step::Connecting;
    m_encrypted = false;
    forgetCertificate();
    m_reader.discard();
    m_partialReply = {};
    m_lastReply = {};
    m_lastOutcome = {};
    // Extensions from an earlier session must not decide this one's SIZE, PIPELINING or AUTH.
    m_extensions.clear();
    m_pipelined = false;
    m_messageAfterReset = false;
    m_heldRefusal.reset();
    // The deadline covers the TCP connect as well; onConnected re-arms it for the greeting.
    armTimeout();
    m_socket->connectToHost(m_host, m_port);
}

bool SmtpClient::isConnected() const
{
    return m_socket && m_step != Step::Closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool SmtpClient::startSsl()
{
    QSslSocket* ssl = sslSocket();
    // Valid only between connect and the first greeting reply, while m_step is still Greeting; it
    // also fails when Qt has no TLS support.
    if (!ssl || !isConnected() || m_encrypted || m_step != Step::Greeting || !QSslSocket::supportsSsl())
        return false;
    // In ImplicitTls, handleReply ignores replies until onEncrypted returns the step to Greeting.
    m_step = Step::ImplicitTls;
    ssl->startClientEncryption();
    return true;
}

bool SmtpClient::isEncrypted() const
{
    return m_encrypted && isConnected();
}

void SmtpClient::startTls()
{
    // The refusal is posted rather than called, so the delegate hears of it only after this
    // returns. A 220 reply leads to beginTlsHandshake, and onEncrypted then repeats EHLO.
    if (!isConnected() || m_step != Step::Idle || m_encrypted || !sslSocket()) {
        m_lastOutcome = {m_lastReply, tr("STARTTLS is not possible on this connection")};
        post(&SmtpClientDelegate::messageNotSent);
        return;
    }
    sendCommand("STARTTLS", Step::StartTls);
}

void SmtpClient::authenticate(const QString& user, const QString& password, const QString& mechanism)
{
    const std::optional<SaslLogin::Mechanism> known = SaslLogin::mechanismNamed(mechanism);
    // An unknown name is reported here only when the connection is idle; otherwise the PLAIN
    // fallback reaches startLogin, which reports the unusable connection instead.
    if (!known && isConnected() && m_step == Step::Idle) {
        m_lastOutcome = {{}, tr("Unknown authentication mechanism \"%1\"").arg(mechanism)};
        post(&SmtpClientDelegate::authenticationFailed);
        return;
    }
    startLogin(known.value_or(SaslLogin::Mechanism::Plain), user, password);
}

void SmtpClient::authenticateWithToken(const QString& user, const QString& token)
{
    // The OAuth mechanism is chosen from what the last EHLO announced, so after STARTTLS it comes
    // from the repeated EHLO.
    startLogin(SaslLogin::oauthMechanismFor(offeredMechanisms()), user, token);
}

QStringList SmtpClient::offeredMechanisms() const
{
    for (const QString& extension : m_extensions) {
        // Extension lines are already upper-cased. Both the space and the '=' spelling are
        // accepted, and mid(5) skips either five-character prefix: "AUTH PLAIN LOGIN" yields the
        // mechanisms in "PLAIN LOGIN".
        if (extension.startsWith(u"AUTH "_s) || extension.startsWith(u"AUTH="_s))
            return SaslLogin::mechanismsIn(extension.mid(5));
    }
    return {};
}

void SmtpClient::startLogin(SaslLogin::Mechanism mechanism, const QString& user, const QString& secret)
{
    if (!isConnected() || m_step != Step::Idle) {
        m_lastOutcome = {m_lastReply, tr("Authentication is not possible on this connection")};
        post(&SmtpClientDelegate::authenticationFailed);
        return;
    }
    m_login.emplace(mechanism, user, secret);
    m_login->setServer(m_host, m_port);
    const QString name = QString::fromLatin1(m_login->name());
    // A mechanism that carries the secret readably is stopped before anything is sent, unless the
    // link is encrypted or the user allowed clear text.
    if (SaslLogin::sendsPasswordInClear(mechanism) && !m_encrypted && !m_plaintextAuthAllowed) {
        m_lastOutcome = {{},
                         SaslLogin::isOAuth(mechanism)
                             ? tr("The access token was not sent: %1 would carry it to %2 unencrypted. Enable TLS, "
                                  "or confirm in the SMTP settings that this server may receive it in clear text")
                                   .arg(name, m_host)
                             : tr("The password was not sent: %1 would carry it to %2 unencrypted. Enable TLS, "
                                  "choose CRAM-MD5, or confirm in the SMTP settings that this server may receive it "
                                  "in clear text")
                                   .arg(name, m_host)};
        // The login state is dropped so that no later 334 can be answered with this secret.
        m_login.reset();
        post(&SmtpClientDelegate::authenticationFailed);
        return;
    }
    const QByteArray command = "AUTH " + m_login->name();
    // The session log shows the mechanism only: what goes with it is a password or a token.
    if (const std::optional<SaslLogin::Response> initial = m_login->initialResponse())
        sendCommand(command + ' ' + initial->wire, Step::Auth,
                    SaslLogin::isOAuth(mechanism) ? QString::fromLatin1(command)
                                                  : QString::fromLatin1(command) + u' ' + initial->shown);
    else
        sendCommand(command, Step::Auth);
}

void SmtpClient::setMessage(const SmtpEnvelope& envelope)
{
    m_envelope = envelope;
}

void SmtpClient::sendMessage()
{
    startTransaction(false);
}

void SmtpClient::reset()
{
    if (!isConnected() || m_step != Step::Idle) {
        m_lastOutcome = {m_lastReply, tr("The connection is not ready for RSET")};
        post(&SmtpClientDelegate::transactionResetFailed);
        return;
    }
    m_messageAfterReset = false;
    m_pipelined = false;
    sendCommand("RSET", Step::Rset);
}

void SmtpClient::resetAndSendMessage()
{
    startTransaction(true);
}

QString SmtpClient::envelopeProblem() const
{
    // Returns the first problem found, or an empty string when the envelope may be sent.
    if (m_envelope.recipients.isEmpty())
        return tr("The message has no recipient");
    if (!isSafeEnvelopeAddress(m_envelope.from))
        return tr("Not a usable e-mail address: \"%1\"").arg(m_envelope.from);
    for (const QString& recipient : std::as_const(m_envelope.recipients)) {
        if (recipient.isEmpty() || !isSafeEnvelopeAddress(recipient))
            return tr("Not a usable e-mail address: \"%1\"").arg(recipient);
    }
    return {};
}

QByteArray SmtpClient::mailFromCommand() const
{
    QByteArray command = "MAIL FROM:<" + m_envelope.from.toUtf8() + '>';
    // The declared SIZE is the length of m_envelope.data as given, measured before wireData widens
    // line ends or doubles dots.
    if (hasExtension(u"SIZE"_s))
        command += " SIZE=" + QByteArray::number(m_envelope.data.size());
    return command;
}

void SmtpClient::startTransaction(bool withReset)
{
    if (!isConnected() || m_step != Step::Idle) {
        m_lastOutcome = {m_lastReply, withReset ? tr("The connection is not ready for RSET")
                                                : tr("The connection is not ready for a message")};
        post(withReset ? &SmtpClientDelegate::transactionResetFailed : &SmtpClientDelegate::messageNotSent);
        return;
    }
    const QString problem = envelopeProblem();
    if (!problem.isEmpty()) {
        m_lastOutcome = {{}, problem};
        post(&SmtpClientDelegate::messageNotSent);
        return;
    }
    // In pipelined mode m_nextRecipient counts RCPT replies; otherwise it counts RCPT commands
    // sent.
    m_nextRecipient = 0;
    m_heldRefusal.reset();
    m_pipelined = hasExtension(u"PIPELINING"_s);
    if (!m_pipelined) {
        // Tells the Rset handler to go on to MAIL FROM instead of reporting a finished reset.
        m_messageAfterReset = withReset;
        if (withReset)
            sendCommand("RSET", Step::Rset);
        else
            sendCommand(mailFromCommand(), Step::MailFrom);
        return;
    }
    // RFC 2920: everything up to DATA in one group; DATA ends it, since the content may only
    // follow its 354.
    m_messageAfterReset = false;
    QByteArray commands;
    // Each command is logged as it is queued, because the whole group goes out in one write.
    const auto add = [this, &commands](const QByteArray& command) {
        if (m_transcript)
            log(u"C: "_s + QString::fromUtf8(command));
        commands += command;
        commands += "\r\n";
    };
    if (withReset)
        add("RSET");
    add(mailFromCommand());
    for (const QString& recipient : std::as_const(m_envelope.recipients))
        add("RCPT TO:<" + recipient.toUtf8() + '>');
    add("DATA");
    // m_step names the first reply expected; handlePipelinedReply moves it through Rset, MailFrom,
    // one RcptTo per recipient, and Data.
    m_step = withReset ? Step::Rset : Step::MailFrom;
    armTimeout();
    m_socket->write(commands);
    flushSocket();
}

void SmtpClient::cancelRequest()
{
    // QUIT goes out only when no reply is outstanding; in the middle of a command the socket is
    // aborted.
    const bool polite = isConnected() && m_step == Step::Idle;
    if (m_socket)
        closeSocket(polite);
    m_step = Step::Closed;
    m_lastOutcome = {m_lastReply, tr("The connection was closed by the program")};
    post(&SmtpClientDelegate::requestCancelled);
}

void SmtpClient::quit()
{
    // When busy or disconnected, quitting becomes a cancel and is reported as requestCancelled,
    // not quitCompleted.
    if (!isConnected() || m_step != Step::Idle) {
        cancelRequest();
        return;
    }
    sendCommand("QUIT", Step::Quit);
}

bool SmtpClient::hasExtension(const QString& keyword) const
{
    const QString wanted = keyword.toUpper();
    for (const QString& line : m_extensions) {
        // Matches the keyword alone or followed by parameters: "SIZE" matches "SIZE" and "SIZE
        // 35882577", but not "SIZEX".
        if (line == wanted || line.startsWith(wanted + u' ') || line.startsWith(wanted + u'='))
            return true;
    }
    return false;
}

// Rebuilds text whose line ends are not all CR LF. Example: "a\n.b" becomes "a\r\n..b\r\n.\r\n". A
// last line without an end still gets CR LF, and empty data yields just ".\r\n".
QByteArray SmtpClient::dotStuffed(const QByteArray& data)
{
    QByteArray out;
    // The reserve allows roughly one extra byte per 32 for doubled dots and widened line ends,
    // plus room for the terminator.
    out.reserve(data.size() + data.size() / 32 + 8);
    const char* p = data.constData();
    const char* const end = p + data.size();
    const auto find = [end](const char* from, char c) {
        const void* at = memchr(from, c, size_t(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    // The next CR and LF are kept between lines, so that text with only one kind of line end
    // is not searched to its end again for the other on every line.
    const char* nextCr = find(p, '\r');
    const char* nextLf = find(p, '\n');
    // Line by line: each line's text is copied in one piece, its end widened to CR LF.
    while (p < end) {
        if (*p == '.')
            out += '.';
        // A cached position behind p is stale and is searched again from p; one still ahead stays
        // valid.
        if (nextCr < p)
            nextCr = find(p, '\r');
        if (nextLf < p)
            nextLf = find(p, '\n');
        const char* eol = std::min(nextCr, nextLf);
        out.append(p, eol - p);
        out += "\r\n";
        // CR LF counts as one line end. A lone CR or a lone LF ends a line by itself, so "a\r\rb"
        // keeps an empty line between a and b.
        if (eol < end && *eol == '\r' && eol + 1 < end && eol[1] == '\n')
            ++eol;
        p = eol < end ? eol + 1 : end;
    }
    out += ".\r\n";
    return out;
}

// Returns what is written after 354. Data already in pure CR LF form goes out as is, or as a copy
// with dots doubled, followed by the terminator; anything else is rebuilt in one piece by
// dotStuffed.
QList<QByteArray> SmtpClient::wireData(const QByteArray& data)
{
    const char* const begin = data.constData();
    const char* const end = begin + data.size();
    const auto find = [end](const char* from, char c) {
        return static_cast<const char*>(memchr(from, c, size_t(end - from)));
    };
    bool crlf = true;
    // A dot at the very start of the data counts like one after a line end.
    qsizetype dotLines = !data.isEmpty() && *begin == '.' ? 1 : 0;
    // Every LF must follow a CR...
    for (const char* p = begin; crlf && (p = find(p, '\n')); ++p) {
        crlf = p > begin && p[-1] == '\r';
        // Dots are counted during the check, so the copy below is made only when there are any.
        if (p + 1 < end && p[1] == '.')
            ++dotLines;
    }
    // ... and every CR come before an LF.
    for (const char* p = begin; crlf && (p = find(p, '\r')); ++p)
        crlf = p + 1 < end && p[1] == '\n';
    // Mixed or bare line ends abandon the fast path.
    if (!crlf)
        return {dotStuffed(data)};
    const QByteArray terminator =
        data.isEmpty() || data.endsWith("\r\n") ? QByteArrayLiteral(".\r\n") : QByteArrayLiteral("\r\n.\r\n");
    if (dotLines == 0)
        return {data, terminator};
    // Only the dots need doubling: the runs between them are copied whole.
    QByteArray stuffed(data.size() + dotLines, Qt::Uninitialized);
    char* to = stuffed.data();
    const char* from = begin;
    if (*begin == '.')
        *to++ = '.';
    for (const char* p = begin; (p = find(p, '\n')); ++p) {
        if (p + 1 < end && p[1] == '.') {
            // Copies through the LF, adds one dot, and leaves the original dot to the next copy:
            // "\r\n.x" becomes "\r\n..x".
            memcpy(to, from, size_t(p + 1 - from));
            to += p + 1 - from;
            *to++ = '.';
            from = p + 1;
        }
    }
    memcpy(to, from, size_t(end - from));
    return {stuffed, terminator};
}

QString SmtpClient::defaultClientName(const QHostAddress& localAddress)
{
    // Looked up once: the domain name comes from the resolver's configuration, read anew on
    // every call, and a session per message would pay for that each time.
    static const QString name = [] {
        QString host = QHostInfo::localHostName();
        if (!host.contains(u'.')) {
            const QString domain = QHostInfo::localDomainName();
            if (!domain.isEmpty() && !host.isEmpty())
                host += u'.' + domain;
        }
        return host;
    }();
    // The name is usable only when it is dotted, made of ASCII letters, digits, hyphens and dots,
    // and neither starts nor ends with a dot. A bare "mail" or a name with non-ASCII letters falls
    // back to an address literal.
    bool usable = name.contains(u'.') && !name.startsWith(u'.') && !name.endsWith(u'.');
    for (QChar c : std::as_const(name)) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'-' && c != u'.')
            usable = false;
    }
    if (usable)
        return name;
    // RFC 5321 4.1.3: without a domain name, an address literal.
    if (localAddress.protocol() == QAbstractSocket::IPv6Protocol) {
        bool ok = false;
        const QHostAddress v4(localAddress.toIPv4Address(&ok));
        if (ok)
            return u'[' + v4.toString() + u']';
        return u"[IPv6:"_s + localAddress.toString() + u']';
    }
    // With no local address, as when clientName has no socket, the loopback literal is used.
    if (localAddress.isNull())
        return u"[127.0.0.1]"_s;
    return u'[' + localAddress.toString() + u']';
}

void SmtpClient::onConnected()
{
    // Turns off Nagle's algorithm, so short commands are not held back waiting for more data.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_step = Step::Greeting;
    armTimeout();
    // The delegate learns of the connection here, while m_step is Greeting, which is the only
    // point at which startSsl is accepted.
    m_delegate->connectionEstablished(this);
}

void SmtpClient::onEncrypted()
{
    if (m_step == Step::Closed)
        return;
    // A pinned-certificate mismatch fails the session before m_encrypted is set.
    if (refusesPinnedMismatch(sslSocket())) {
        fail(&SmtpClientDelegate::connectionTerminated, certificateRefusal());
        return;
    }
    m_encrypted = true;
    if (m_step == Step::ImplicitTls) {
        m_step = Step::Greeting;
        armTimeout();
        // Bytes already decrypted together with the handshake are read now, rather than waiting
        // for the next readyRead.
        if (m_socket->bytesAvailable() > 0)
            onReadyRead();
    } else if (m_step == Step::StartTlsHandshake) {
        // RFC 3207: forget what was announced in the clear and ask again.
        m_extensions.clear();
        sendCommand("EHLO " + clientName().toUtf8(), Step::Ehlo);
    }
}

void SmtpClient::onReadyRead()
{
    if (!m_socket || m_step == Step::Closed)
        return;
    // The deadline runs from the command (or the last bytes of it written) to its whole reply, and
    // starts anew with each whole reply only: a server that trickles a byte now and then must not
    // keep the session waiting without end.
    m_reader.append(m_socket->readAll());
    for (;;) {
        const std::optional<QByteArray> next = m_reader.takeLine();
        if (!next) {
            if (m_reader.isOverlong())
                fail(&SmtpClientDelegate::connectionTerminated, tr("The server sent an overlong line"));
            return;
        }
        const QByteArray& line = *next;
        const QString text = QString::fromUtf8(line);
        if (m_transcript)
            log(u"S: "_s + text);
        // A reply line is three digits followed by a space or a hyphen. A bare "250" of exactly
        // three characters counts as a final line, and all lines of one reply must carry the same
        // code.
        bool ok = line.size() >= 3;
        const int code = ok ? line.left(3).toInt(&ok) : 0;
        const char separator = line.size() > 3 ? line[3] : ' ';
        if (!ok || code < 100 || code > 599 || (separator != ' ' && separator != '-') ||
            (m_partialReply.code != 0 && m_partialReply.code != code)) {
            fail(&SmtpClientDelegate::connectionTerminated, tr("The server sent something that is not an SMTP reply"));
            return;
        }
        m_partialReply.code = code;
        // mid(4) drops the code and separator: "250-SIZE 1000" keeps "SIZE 1000".
        m_partialReply.lines.append(text.mid(4));
        if (separator == '-') {
            if (m_partialReply.lines.size() > MaxReplyLines) {
                fail(&SmtpClientDelegate::connectionTerminated, tr("The server sent an overlong reply"));
                return;
            }
            continue;
        }
        const SmtpReply reply = m_partialReply;
        m_partialReply = {};
        // Only a whole reply restarts the deadline, and only while a command is being timed.
        if (m_timing)
            armTimeout();
        handleReply(reply);
        // A handler, or the delegate it called, may have closed or replaced the socket; reading on
        // would act on the wrong connection.
        if (!m_socket || m_step == Step::Closed)
            return;
    }
}

void SmtpClient::onBytesWritten()
{
    if (m_timing)
        armTimeout();
}

void SmtpClient::onDisconnected()
{
    if (m_step == Step::Closed)
        return;
    // Inside flushSocket the failure is re-queued to the event loop. The captured socket makes the
    // queued call do nothing if the connection has been closed or replaced by then.
    if (m_flushing) {
        QMetaObject::invokeMethod(
            this,
            [this, socket = m_socket] {
                if (socket == m_socket)
                    onDisconnected();
            },
            Qt::QueuedConnection);
        return;
    }
    fail(&SmtpClientDelegate::connectionLost, closedText());
}

void SmtpClient::onSocketError(QAbstractSocket::SocketError error)
{
    if (m_step == Step::Closed || !m_socket)
        return;
    if (m_flushing) {
        QMetaObject::invokeMethod(
            this,
            [this, error, socket = m_socket] {
                if (socket == m_socket)
                    onSocketError(error);
            },
            Qt::QueuedConnection);
        return;
    }
    const SocketFailure failure = failureOf(error, *m_socket);
    // TLS handshake failures end the session as terminated, timeouts as timed out, and everything
    // else as lost.
    switch (failure.kind) {
    case SocketFailure::Kind::TlsHandshake:
        fail(&SmtpClientDelegate::connectionTerminated, failure.reason);
        return;
    case SocketFailure::Kind::TimedOut:
        fail(&SmtpClientDelegate::connectionTimedOut, failure.reason);
        return;
    case SocketFailure::Kind::ClosedByServer:
    case SocketFailure::Kind::Other:
        fail(&SmtpClientDelegate::connectionLost, failure.reason);
        return;
    }
}

void SmtpClient::onTimeout()
{
    // Idle and Closed are never timed, so a stale timer firing after stopTimeout does nothing.
    if (!m_timing || m_step == Step::Closed || m_step == Step::Idle)
        return;
    const qint64 left = m_deadline.remainingTime();
    // The timer may have been set for an earlier deadline that has since moved on; it is restarted
    // for what remains, so 12 s left restarts it for 12000 ms.
    if (left > 0) {
        m_timer->start(int(left));
        return;
    }
    fail(&SmtpClientDelegate::connectionTimedOut, noAnswerText());
}

void SmtpClient::armTimeout()
{
    m_deadline.setRemainingTime(m_timeoutMs);
    m_timing = true;
    // Every call moves the deadline, but the timer is restarted only when it is stopped or set
    // longer than m_timeoutMs. A firing that comes too early is caught by onTimeout, so each
    // written chunk need not restart the timer.
    if (!m_timer->isActive() || m_timer->interval() > m_timeoutMs)
        m_timer->start(m_timeoutMs);
}

void SmtpClient::stopTimeout()
{
    // The timer may stay armed: when it fires with nothing timed it does nothing.
    m_timing = false;
}

void SmtpClient::handleReply(const SmtpReply& reply)
{
    m_lastReply = reply;
    // 421 may come in answer to any command, and it always ends the session.
    if (reply.code == 421) {
        fail(&SmtpClientDelegate::connectionTerminated, tr("The server %1 ended the session").arg(m_host));
        return;
    }
    switch (m_step) {
    case Step::Greeting:
        if (reply.code == 220)
            sendCommand("EHLO " + clientName().toUtf8(), Step::Ehlo);
        else
            fail(&SmtpClientDelegate::connectionTerminated, tr("The server %1 refused the session").arg(m_host));
        return;
    case Step::Ehlo:
    case Step::Helo:
        handleEhloReply(reply);
        return;
    case Step::StartTls:
        if (reply.code == 220) {
            m_step = Step::StartTlsHandshake;
            armTimeout();
            beginTlsHandshake(sslSocket());
        } else {
            refuse(&SmtpClientDelegate::messageNotSent, tr("The server %1 refused STARTTLS").arg(m_host));
        }
        return;
    case Step::Auth:
        handleAuthReply(reply);
        return;
    case Step::Rset:
    case Step::MailFrom:
    case Step::RcptTo:
    case Step::Data:
        if (m_pipelined)
            handlePipelinedReply(reply);
        else
            handleTransactionReply(reply);
        return;
    case Step::DataBody:
        handleTransactionReply(reply);
        return;
    case Step::Quit:
        // Any reply to QUIT completes it; the socket is aborted rather than waiting for the server
        // to close.
        closeSocket(false);
        m_step = Step::Closed;
        post(&SmtpClientDelegate::quitCompleted);
        return;
    default:
        // An answer nobody asked for (some servers say goodbye before closing); the close that
        // follows is what counts.
        return;
    }
}

void SmtpClient::handleEhloReply(const SmtpReply& reply)
{
    if (reply.code == 250) {
        // A HELO reply announces no extensions, so m_extensions is left as it is.
        if (m_step == Step::Ehlo) {
            m_extensions.clear();
            for (qsizetype i = 1; i < reply.lines.size(); ++i)
                m_extensions.append(reply.lines[i].trimmed().toUpper());
        }
        finishStep(&SmtpClientDelegate::serviceInitialized);
    } else if (m_step == Step::Ehlo && reply.codeClass() == 5) {
        sendCommand("HELO " + clientName().toUtf8(), Step::Helo);
    } else {
        fail(&SmtpClientDelegate::connectionTerminated, tr("The server %1 refused the greeting").arg(m_host));
    }
}

void SmtpClient::handleAuthReply(const SmtpReply& reply)
{
    if (reply.code == 235) {
        m_login.reset();
        finishStep(&SmtpClientDelegate::authenticationCompleted);
        return;
    }
    if (reply.code == 334) {
        if (const std::optional<SaslLogin::Response> response =
                m_login ? m_login->respond(reply.lines.value(0).toLatin1()) : std::nullopt)
            sendCommand(response->wire, Step::Auth, response->shown);
        else
            // A challenge where none belongs: end the exchange as RFC 4954 allows.
            sendCommand("*", Step::Auth);
        return;
    }
    const bool tokenUsed = m_login && SaslLogin::isOAuth(m_login->mechanism());
    const QString tokenFailure = m_login ? m_login->oauthFailure() : QString();
    m_login.reset();
    QString reason = tr("The server %1 refused the authentication").arg(m_host);
    if (!tokenFailure.isEmpty())
        reason += u": "_s + tokenFailure;
    // Advice drawn from the reply text takes precedence over the generic password hint for 535.
    const QString advice = ProviderRefusal::adviceFor(reply.lines.join(u' '), tokenUsed);
    if (!advice.isEmpty())
        reason += u". "_s + advice;
    else if (!tokenUsed && reply.code == 535)
        reason += tr(". Check the user name and password in the SMTP settings.");
    m_lastOutcome = {m_lastReply, reason};
    // A refused token is worth one more try with a fresh one; a refusal of the mechanism or of
    // the account (MAIL FROM not allowed, SMTP AUTH disabled) is not.
    m_lastOutcome.tokenRefused = tokenUsed && advice.isEmpty() && (reply.code == 535 || !tokenFailure.isEmpty());
    finishStep(&SmtpClientDelegate::authenticationFailed);
}

void SmtpClient::handleTransactionReply(const SmtpReply& reply)
{
    switch (m_step) {
    case Step::Rset:
        if (reply.code != 250) {
            refuse(&SmtpClientDelegate::transactionResetFailed, tr("The server %1 refused RSET").arg(m_host));
        } else if (m_messageAfterReset) {
            m_messageAfterReset = false;
            sendCommand(mailFromCommand(), Step::MailFrom);
        } else {
            finishStep(&SmtpClientDelegate::transactionResetCompleted);
        }
        return;
    case Step::MailFrom:
        if (reply.codeClass() == 2)
            sendRecipient();
        else
            refuse(&SmtpClientDelegate::messageNotSent,
                   tr("The server refused the sender address <%1>").arg(m_envelope.from));
        return;
    case Step::RcptTo:
        if (reply.codeClass() == 2)
            sendRecipient();
        else
            refuse(&SmtpClientDelegate::messageNotSent, tr("The server refused the recipient address <%1>")
                                                            .arg(m_envelope.recipients.value(m_nextRecipient - 1)));
        return;
    case Step::Data:
        if (reply.code == 354) {
            sendBody();
        } else {
            refuse(&SmtpClientDelegate::messageNotSent, tr("The server refused to take the message"));
        }
        return;
    case Step::DataBody:
        if (reply.codeClass() == 2)
            finishStep(&SmtpClientDelegate::messageSent);
        else
            refuse(&SmtpClientDelegate::messageNotSent, tr("The server refused the message"));
        return;
    default:
        return;
    }
}

void SmtpClient::handlePipelinedReply(const SmtpReply& reply)
{
    // Replies arrive in the order the commands were queued. A refusal before DATA is held rather
    // than reported, because the replies still queued must be read, and only the first refusal is
    // kept.
    switch (m_step) {
    case Step::Rset:
        if (reply.code != 250)
            holdRefusal(&SmtpClientDelegate::transactionResetFailed, tr("The server %1 refused RSET").arg(m_host));
        m_step = Step::MailFrom;
        return;
    case Step::MailFrom:
        if (reply.codeClass() != 2)
            holdRefusal(&SmtpClientDelegate::messageNotSent,
                        tr("The server refused the sender address <%1>").arg(m_envelope.from));
        m_step = Step::RcptTo;
        return;
    case Step::RcptTo:
        if (reply.codeClass() != 2)
            holdRefusal(
                &SmtpClientDelegate::messageNotSent,
                tr("The server refused the recipient address <%1>").arg(m_envelope.recipients.value(m_nextRecipient)));
        if (++m_nextRecipient >= m_envelope.recipients.size())
            m_step = Step::Data;
        return;
    case Step::Data: {
        // DATA's reply ends the group; the body's reply goes through handleTransactionReply.
        m_pipelined = false;
        if (!m_heldRefusal) {
            if (reply.code == 354)
                sendBody();
            else
                refuse(&SmtpClientDelegate::messageNotSent, tr("The server refused to take the message"));
            return;
        }
        const HeldRefusal held = *m_heldRefusal;
        m_heldRefusal.reset();
        if (reply.code == 354) {
            // The server now waits for the content of a message that must not go out (to the
            // recipients it did accept): only closing the connection ends that. The next
            // message connects anew.
            m_lastOutcome = held.outcome;
            closeSocket(false);
            m_step = Step::Closed;
            log(u"-- "_s + tr("%1; connection closed instead of sending the message").arg(held.outcome.reason));
            (m_delegate->*held.callback)(this);
            return;
        }
        // DATA was refused as well, so the session stays in step and can go on after the held
        // refusal is reported.
        m_lastOutcome = held.outcome;
        finishStep(held.callback);
        return;
    }
    default:
        return;
    }
}

void SmtpClient::holdRefusal(Callback callback, const QString& reason)
{
    if (!m_heldRefusal)
        m_heldRefusal = HeldRefusal{callback, {m_lastReply, reason}};
}

void SmtpClient::sendBody()
{
    // DataBody waits for the final reply to the whole message. The delegate is told the data was
    // written, meaning handed to the socket, before that reply arrives.
    m_step = Step::DataBody;
    const QList<QByteArray> pieces = wireData(m_envelope.data);
    if (m_transcript) {
        qsizetype size = 0;
        for (const QByteArray& piece : pieces)
            size += piece.size();
        log(u"C: <message, %1 bytes>"_s.arg(size));
    }
    armTimeout();
    // Written as QByteArrays, the socket keeps the pieces as they are rather than copying them.
    for (const QByteArray& piece : pieces)
        m_socket->write(piece);
    flushSocket();
    m_delegate->messageDataWritten(this);
}

void SmtpClient::sendRecipient()
{
    // Reached after each accepted MAIL FROM or RCPT TO; after the last recipient, DATA follows.
    if (m_nextRecipient < m_envelope.recipients.size()) {
        const QString recipient = m_envelope.recipients[m_nextRecipient++];
        sendCommand("RCPT TO:<" + recipient.toUtf8() + '>', Step::RcptTo);
    } else {
        sendCommand("DATA", Step::Data);
    }
}

void SmtpClient::sendCommand(const QByteArray& command, Step next, const QString& shown)
{
    // The shown text replaces the command in the transcript, so SASL responses appear in their
    // shown form.
    if (m_transcript)
        log(u"C: "_s + (shown.isEmpty() ? QString::fromUtf8(command) : shown));
    m_step = next;
    armTimeout();
    m_socket->write(command + "\r\n");
    flushSocket();
}

void SmtpClient::flushSocket()
{
    // Out now rather than on the event loop's next turn: the socket would otherwise wait for a
    // write notification (another trip through poll) before sending each command. A write that
    // fails here reports through the socket's signals at once; onSocketError and
    // onDisconnected put those off so that no call of ours answers before it returns.
    m_flushing = true;
    m_socket->flush();
    m_flushing = false;
}

void SmtpClient::finishStep(Callback callback)
{
    // Idle is set before the callback, so the delegate may issue the next command from inside it.
    m_step = Step::Idle;
    stopTimeout();
    (m_delegate->*callback)(this);
}

void SmtpClient::refuse(Callback callback, const QString& reason)
{
    m_lastOutcome = {m_lastReply, reason};
    finishStep(callback);
}

void SmtpClient::fail(Callback callback, const QString& reason, const SmtpReply& reply)
{
    // The refused certificate travels with the failure it caused: the user may trust it.
    m_lastOutcome = {reply.isValid() ? reply : m_lastReply, reason, refusedCertificate()};
    closeSocket(false);
    m_step = Step::Closed;
    log(u"-- "_s + reason);
    (m_delegate->*callback)(this);
}

void SmtpClient::post(Callback callback)
{
    // Deferred by a zero timer, so the delegate is called after the current method has returned.
    // The timer's context is this object, so no call runs once the object is destroyed.
    QTimer::singleShot(0, this, [this, callback] { (m_delegate->*callback)(this); });
}

void SmtpClient::closeSocket(bool polite)
{
    stopTimeout();
    QTcpSocket* socket = m_socket;
    // m_socket is cleared and the socket's signals to this object are disconnected first, so no
    // late signal reaches the handlers.
    m_socket = nullptr;
    if (!socket)
        return;
    socket->disconnect(this);
    if (polite && socket->state() == QAbstractSocket::ConnectedState) {
        log(u"C: QUIT"_s);
        socket->write("QUIT\r\n");
        // The socket outlives us until the QUIT is out.
        socket->setParent(nullptr);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // The timer belongs to the socket and goes with it: a timer left behind for every
        // closed connection would make every timer operation of a long run slower (Qt keeps
        // them in one list).
        auto* grace = new QTimer(socket);
        grace->setSingleShot(true);
        connect(grace, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        grace->start(QuitGraceMs);
        // flush pushes QUIT out before disconnectFromHost, which waits for pending bytes before
        // closing.
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    socket->abort();
    socket->deleteLater();
}

void SmtpClient::beginTlsHandshake(QSslSocket* socket)
{
    // RFC 3207 section 4: nothing that followed the 220 in the clear is read.
    m_partialReply = {};
    const qsizetype dropped = startTlsDiscarding(socket, m_reader);
    if (dropped > 0)
        log(u"-- "_s +
            tr("%1 bytes received in the clear after the server agreed to STARTTLS were discarded").arg(dropped));
}

QString SmtpClient::clientName() const
{
    // A configured name wins; otherwise the default is derived once per process, with a literal of
    // this socket's local address as the fallback.
    if (!m_clientName.isEmpty())
        return m_clientName;
    return defaultClientName(m_socket ? m_socket->localAddress() : QHostAddress());
}

QSslSocket* SmtpClient::sslSocket() const
{
    return qobject_cast<QSslSocket*>(m_socket);
}

void SmtpClient::log(const QString& line) const
{
    if (m_transcript)
        m_transcript(line);
}
