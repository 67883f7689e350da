#include "net/SmtpSession.h"

#include "compose/OutgoingMessageBuilder.h"
#include "net/OAuthTokenProvider.h"
#include "net/SmtpClient.h"
#include "net/SmtpSessionDelegate.h"
#include "net/SmtpSettings.h"

using namespace Qt::StringLiterals;

SmtpSession::SmtpSession(SmtpSessionDelegate* delegate, const SmtpSettings* settings, QObject* parent)
    : QObject(parent), m_delegate(delegate), m_settings(settings), m_timeoutMs(SmtpClient::DefaultTimeoutMs)
{
}

SmtpSession::~SmtpSession()
{
    closeConnection();
}

OutgoingMessage SmtpSession::deliverTo(const OutgoingMessageBuilder& builder, const Group& group,
                                       const Recipient& recipient, const Letter& letter)
{
    OutgoingMessage message = builder.build(group, recipient, letter);
    deliver(message);
    return message;
}

void SmtpSession::deliver(const OutgoingMessage& message)
{
    if (!message.problem.isNull()) {
        refuseLocally(message.problem);
        return;
    }
    deliver(SmtpEnvelope{message.envelopeFrom, {message.envelopeTo}, message.bytes});
}

void SmtpSession::refuseLocally(const QString& reason)
{
    // Refused as a server refusal is, later and from the event loop, so that the delegate sees
    // the same order of calls; the connection is not touched and nothing reaches the server.
    m_messagePending = true;
    const quint64 serial = ++m_localRefusals;
    QMetaObject::invokeMethod(
        this,
        [this, serial, reason] {
            if (serial != m_localRefusals || !m_messagePending)
                return;
            m_messagePending = false;
            m_delegate->messageDelivered(QString(), SmtpOutcome{{}, reason});
        },
        Qt::QueuedConnection);
}

void SmtpSession::deliver(const SmtpEnvelope& envelope)
{
    ++m_localRefusals;
    m_envelope = envelope;
    if (m_settings->reconnect)
        closeConnection();
    // A connection that never finished its set-up (STARTTLS refused, say) must not carry the
    // next message: it may still be unencrypted or unauthenticated.
    if (m_client && !(m_connectionReady && m_client->isConnected()))
        closeConnection();
    if (!m_client) {
        m_client = new SmtpClient(m_settings->host, quint16(m_settings->port), this, this);
        m_client->setTimeout(m_timeoutMs);
        m_client->setTlsNeeded(m_settings->tlsType != SmtpSettings::TlsNone);
        m_client->setTlsPolicy(TlsPolicy::forServer(*m_settings, m_extraCaCertificates));
        m_client->setPlaintextAuthAllowed(m_settings->allowsPlaintextAuth());
        if (m_transcript)
            m_client->setTranscript(m_transcript);
        m_connectionReady = false;
    }
    m_hasFailed = false;
    m_messagePending = true;
    m_client->setMessage(m_envelope);
    if (m_client->isConnected())
        m_client->resetAndSendMessage();
    else
        m_client->connectInBackground();
}

void SmtpSession::closeConnection()
{
    ++m_localRefusals;
    if (!m_client)
        return;
    // Our own close: the requestCancelled it brings is not a failure.
    m_hasFailed = true;
    m_messagePending = false;
    SmtpClient* client = m_client;
    m_client = nullptr;
    m_connectionReady = false;
    client->cancelRequest();
    client->deleteLater();
}

bool SmtpSession::isConnected() const
{
    return m_client && m_client->isConnected();
}

void SmtpSession::setClientTimeout(int milliseconds)
{
    m_timeoutMs = milliseconds;
}

void SmtpSession::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_extraCaCertificates = certificates;
}

void SmtpSession::setTranscript(std::function<void(const QString&)> transcript)
{
    m_transcript = std::move(transcript);
}

void SmtpSession::setTokenProvider(OAuthTokenProvider* tokens)
{
    m_tokens = tokens;
}

void SmtpSession::logInWithToken(SmtpClient* client)
{
    if (!m_tokens) {
        SmtpOutcome outcome{{}, tr("The SMTP account signs in with OAuth 2.0, but no sign-in is available here")};
        outcome.signInNeeded = true;
        failSending(outcome);
        return;
    }
    const QPointer<SmtpClient> target = client;
    m_tokens->requestToken(this, [this, target](const QString& token, const QString& problem) {
        if (!target || !isCurrent(target))
            return;
        if (token.isEmpty()) {
            SmtpOutcome outcome{{}, problem};
            outcome.signInNeeded = m_tokens->phase() == OAuthTokenProvider::Phase::SignInNeeded;
            failSending(outcome);
            return;
        }
        m_token = token;
        target->authenticateWithToken(m_settings->user, token);
    });
}

void SmtpSession::connectionEstablished(SmtpClient* client)
{
    if (!isCurrent(client))
        return;
    if (m_settings->tlsType == SmtpSettings::TlsSsl && !client->startSsl())
        failSending();
}

void SmtpSession::serviceInitialized(SmtpClient* client)
{
    if (!isCurrent(client))
        return;
    if (client->isEncrypted() || m_settings->tlsType != SmtpSettings::TlsStartTls) {
        if (m_settings->oauth.isEnabled())
            logInWithToken(client);
        else if (m_settings->authType == u"NONE")
            sendMessage();
        else
            client->authenticate(m_settings->user, m_settings->password, m_settings->authType);
    } else {
        client->startTls();
    }
}

void SmtpSession::authenticationCompleted(SmtpClient* client)
{
    if (!isCurrent(client))
        return;
    m_token.clear();
    m_tokenRetried = false;
    sendMessage();
}

void SmtpSession::authenticationFailed(SmtpClient* client)
{
    if (!isCurrent(client))
        return;
    // The token expired or was revoked on the server's side before its time: once more with a
    // fresh one, on the same connection where it still stands (SMTP allows another AUTH after a
    // refused one), else on a new one.
    if (client->lastOutcome().tokenRefused && m_tokens && !m_tokenRetried && m_messagePending) {
        m_tokenRetried = true;
        m_tokens->invalidate(std::exchange(m_token, {}));
        if (client->isConnected()) {
            logInWithToken(client);
        } else {
            const SmtpEnvelope envelope = m_envelope;
            closeConnection();
            deliver(envelope);
        }
        return;
    }
    m_token.clear();
    m_tokenRetried = false;
    failSending();
}

void SmtpSession::transactionResetFailed(SmtpClient* client)
{
    if (isCurrent(client))
        failSending();
}

void SmtpSession::messageDataWritten(SmtpClient* client)
{
    if (isCurrent(client) && m_messagePending)
        m_delegate->messageHandedOver();
}

void SmtpSession::messageSent(SmtpClient* client)
{
    if (isCurrent(client))
        confirmDelivery(true);
}

void SmtpSession::messageNotSent(SmtpClient* client)
{
    if (isCurrent(client))
        confirmDelivery(false);
}

void SmtpSession::connectionLost(SmtpClient* client)
{
    if (isCurrent(client))
        failSending();
}

void SmtpSession::connectionTimedOut(SmtpClient* client)
{
    if (isCurrent(client))
        failSending();
}

void SmtpSession::connectionTerminated(SmtpClient* client)
{
    if (isCurrent(client))
        failSending();
}

void SmtpSession::requestCancelled(SmtpClient* client)
{
    if (isCurrent(client))
        failSending();
}

bool SmtpSession::isCurrent(SmtpClient* client) const
{
    // A client we already dropped may still deliver a queued callback; it speaks for no message.
    return client && client == m_client.data();
}

void SmtpSession::sendMessage()
{
    m_connectionReady = true;
    m_client->sendMessage();
}

void SmtpSession::confirmDelivery(bool delivered)
{
    if (!m_messagePending)
        return;
    m_messagePending = false;
    const SmtpOutcome detail = delivered ? SmtpOutcome{m_client->lastReply(), {}} : m_client->lastOutcome();
    m_delegate->messageDelivered(delivered ? u"S"_s : QString(), detail);
}

void SmtpSession::failSending(const SmtpOutcome& outcome)
{
    if (!m_messagePending) {
        closeConnection();
        return;
    }
    // Our own close first: it reports nothing.
    closeConnection();
    m_hasFailed = true;
    m_delegate->sendingFailed(outcome);
}

void SmtpSession::failSending()
{
    if (!m_messagePending) {
        // An idle connection that drops between two messages (a server's idle time-out during
        // the delay) fails nobody: the next message opens a new one.
        m_hasFailed = true;
        return;
    }
    if (!m_hasFailed) {
        m_hasFailed = true;
        m_messagePending = false;
        m_delegate->sendingFailed(m_client ? m_client->lastOutcome() : SmtpOutcome{});
    }
}
