/*
 * Runs one POP3 session for each public call by driving a Pop3Client through delegate callbacks,
 * while runSession spins a local event loop until m_hasDone is set. The flow goes connect,
 * implicit TLS or STARTTLS, then login by password or OAuth token. Next comes UIDL when ids are
 * needed, then the message count, then fetching messages one at a time or marking them deleted by
 * id, and finally QUIT. setStatus keeps only the first status set, so the first cause of an end is
 * the one reported.
 */
#include "import/Pop3Reader.h"

#include "import/BounceClassifier.h"
#include "import/RequestAnalyzer.h"
#include "net/OAuthTokenProvider.h"
#include "net/Pop3Client.h"
#include "net/Pop3SettingsStore.h"

#include <QEventLoop>
#include <QSet>
#include <QTimer>

using namespace Qt::StringLiterals;

Pop3Reader::Pop3Reader(Pop3Settings settings, SubscriptionKeywords keywords, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_keywords(std::move(keywords))
{
}

Pop3Reader::~Pop3Reader()
{
    closeConnection();
}

int Pop3Reader::receive(QList<SubscriptionRequest>& requests)
{
    // The caller's list is reached only while the session runs. requestIds and uidlMissing
    // describe only this receive().
    m_requests = &requests;
    m_requestIds.clear();
    m_uidlMissing = false;
    const int status = runSession(Mode::Read);
    m_requests = nullptr;
    return status;
}

int Pop3Reader::deleteMessages(const QList<QByteArray>& uniqueIds)
{
    m_idsToDelete = uniqueIds;
    const int status = runSession(Mode::Delete);
    m_idsToDelete.clear();
    return status;
}

int Pop3Reader::probe()
{
    return runSession(Mode::Probe);
}

// Per-session state is reset here so results from an earlier call never leak into this one.
int Pop3Reader::runSession(Mode mode)
{
    m_mode = mode;
    m_status = None;
    m_hasDone = false;
    m_lastError.clear();
    m_deleteRequested.clear();
    m_uniqueIds.clear();
    m_current = 0;
    m_total = 0;
    // A fresh client is made whenever none is held, and closeConnection always gives it up at the
    // end. The port is clamped before narrowing, so 70000 becomes 65535.
    if (!m_pop3) {
        m_pop3 = std::make_unique<Pop3Client>(m_settings.host, quint16(std::clamp(m_settings.port, 0, 65535)),
                                              static_cast<Pop3ClientDelegate*>(this));
        m_pop3->setTimeout(m_timeoutMs);
        m_pop3->setTlsPolicy(TlsPolicy::forServer(m_settings, m_extraCa));
        m_pop3->setPlaintextAuthAllowed(m_settings.allowsPlaintextAuth());
    }
    m_pop3->connectInBackground();
    QEventLoop loop;
    // Wakes the wait now and then, so an abort is seen even when no event comes.
    QTimer slice;
    // The timer needs no slot; its timer events alone wake processEvents to check the abort flag.
    slice.start(100);
    while (!m_hasDone) {
        // exchange clears the flag as it reads it. Aborted is set before finish(false), so
        // finish's Failed does not replace it and receivingFinished reports Aborted.
        if (m_abortRequested.exchange(false)) {
            setStatus(Aborted);
            m_lastError = tr("The POP3 session was aborted");
            finish(false);
            break;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The next session starts from a fresh connection.
    closeConnection();
    return m_status;
}

// The empty queued call posts an event to this object's thread, ending the wait in processEvents.
void Pop3Reader::abort()
{
    m_abortRequested.store(true);
    // Wakes the session's thread at once.
    QMetaObject::invokeMethod(
        this, [] {}, Qt::QueuedConnection);
}

void Pop3Reader::setStatus(int status)
{
    if (m_status == None)
        m_status = status;
}

// Ownership leaves the unique_ptr, and deleteLater defers deletion to the event loop, so this can
// run from inside a callback of that same client.
void Pop3Reader::closeConnection()
{
    m_hasDone = true;
    if (m_pop3) {
        // The session's pending request ends here; callbacks the client posted before are
        // dropped with it.
        Pop3Client* client = m_pop3.release();
        client->abandon();
        client->deleteLater();
    }
}

// The success path only sends QUIT and sets AllRead. When the connection later ends, failWith
// arrives here, AllRead stays because setStatus keeps the first status, and receivingFinished is
// emitted.
void Pop3Reader::finish(bool success)
{
    if (m_hasDone)
        return;
    if (success) {
        m_pop3->quit();
        setStatus(AllRead);
        return;
    }
    closeConnection();
    setStatus(Failed);
    Q_EMIT receivingFinished(m_status);
}

void Pop3Reader::progress()
{
    Q_EMIT receivedMessage(m_current, m_total);
}

// Messages are fetched one at a time, each completion calling back here. A total of 3 fetches 1, 2
// and 3 and then quits; a total of 0 quits at once.
void Pop3Reader::download()
{
    if (m_hasDone)
        return;
    if (m_current < m_total) {
        ++m_current;
        m_pop3->fetchMessage(m_current);
        return;
    }
    finish(true);
}

// The client's error is copied only while no status is set, so an explicit message or AllRead is
// kept.
void Pop3Reader::failWith(Pop3Client* client)
{
    if (m_status == None && client)
        m_lastError = client->lastError();
    finish(false);
}

void Pop3Reader::connectionEstablished(Pop3Client* client)
{
    if (m_hasDone)
        return;
    // Implicit TLS starts right after connecting. STARTTLS instead waits for the greeting in
    // serviceInitialized.
    if (m_settings.tlsType == ServerSettings::TlsSsl && !client->startSsl()) {
        m_lastError = tr("TLS could not be started with %1:%2").arg(m_settings.host).arg(m_settings.port);
        setStatus(Failed);
        finish(false);
    }
}

void Pop3Reader::serviceInitialized(Pop3Client* client)
{
    if (m_hasDone)
        return;
    // A connection that is already encrypted skips this branch and goes straight to login.
    if (m_settings.tlsType == ServerSettings::TlsStartTls && !client->isEncrypted()) {
        if (!client->startTls()) {
            m_lastError = tr("TLS could not be started with %1:%2").arg(m_settings.host).arg(m_settings.port);
            setStatus(Failed);
            finish(false);
        }
        return;
    }
    if (m_settings.oauth.isEnabled())
        logInWithToken(client);
    else
        client->authenticate(m_settings.user, m_settings.password);
}

void Pop3Reader::logInWithToken(Pop3Client* client)
{
    // The provider is created on first use only and is owned by this reader as its parent.
    if (!m_tokens)
        m_tokens = new OAuthTokenProvider(m_settings.oauth.endpoints(OAuthSettings::Service::Pop3), m_secrets,
                                          Pop3SettingsStore::RefreshTokenKey, tr("the POP3 mailbox"), this);
    // The session may have ended while the token was awaited. An empty token means failure, with
    // problem as the reason.
    m_tokens->requestToken(client, [this, client](const QString& token, const QString& problem) {
        if (m_hasDone)
            return;
        if (token.isEmpty()) {
            m_lastError = problem;
            setStatus(Failed);
            finish(false);
            return;
        }
        m_token = token;
        client->authenticateWithToken(m_settings.user, token);
    });
}

void Pop3Reader::authenticationCompleted(Pop3Client* client)
{
    if (m_hasDone)
        return;
    m_current = 0;
    m_total = 0;
    // Messages are named by their unique ids from one session to the next.
    if (m_mode == Mode::Delete || (m_mode == Mode::Read && m_settings.deleteMessages))
        client->listUniqueIds();
    else
        client->countMessages();
}

void Pop3Reader::uniqueIdsCompleted(Pop3Client* client, const QHash<int, QByteArray>& ids)
{
    if (m_hasDone)
        return;
    m_uniqueIds = ids;
    if (m_mode == Mode::Read) {
        // An empty id map together with a client error is taken as a server without UIDL. Reading
        // goes on, but no ids can be noted.
        m_uidlMissing = ids.isEmpty() && !client->lastError().isEmpty();
        client->countMessages();
        return;
    }
    if (ids.isEmpty() && !client->lastError().isEmpty()) {
        m_lastError = client->lastError() + tr("; nothing was deleted");
        finish(false);
        return;
    }
    // Ids map to this session's numbers, and ids the server no longer has are skipped. With ids
    // {a, c} and server {1:a, 2:b, 3:c}, messages 1 and 3 are marked. finish(true) then sends
    // QUIT.
    const QSet<QByteArray> wanted(m_idsToDelete.cbegin(), m_idsToDelete.cend());
    QList<int> numbers;
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        if (wanted.contains(it.value()))
            numbers.append(it.key());
    }
    std::sort(numbers.begin(), numbers.end());
    for (int number : std::as_const(numbers)) {
        client->deleteMessage(number);
        m_deleteRequested.append(number);
    }
    finish(true);
}

void Pop3Reader::folderPrefetchCompleted(Pop3Client*, int count)
{
    if (m_hasDone)
        return;
    // A probe stops once the count is known.
    m_total = count;
    if (m_mode == Mode::Probe) {
        finish(true);
        return;
    }
    progress();
    download();
}

void Pop3Reader::messagePrefetchCompleted(Pop3Client* client, int number, const QByteArray& message, bool)
{
    if (m_hasDone)
        return;
    Q_UNUSED(client);
    std::optional<SubscriptionRequest> request;
    bool handled = false;
    // Delivery reports become unsubscribe requests marked as bounces, and only understood ones
    // count as handled. Automatic replies yield no request. Every other message goes to the
    // keyword analyzer.
    BounceClassification report = BounceClassifier::classify(message, m_protected);
    if (report.isDeliveryReport()) {
        handled = report.understood();
        request.emplace();
        request->kind = SubscriptionRequest::Kind::Unsubscribe;
        request->bounce = true;
        request->report = std::move(report);
    } else if (report.kind != BounceClassification::Kind::AutoReply) {
        // An automatic reply quotes the mail it answers, keywords and all: it is nobody's request.
        request = RequestAnalyzer::analyze(message, m_keywords);
        handled = request.has_value();
    }
    if (request) {
        if (m_requests)
            m_requests->append(std::move(*request));
        // Deleted only once the document holding the request's effect has been saved; a
        // report that could not be read stays for the user.
        const QByteArray id = m_uniqueIds.value(number);
        // An id is noted only for a handled request, with deletion on and the id known from UIDL.
        if (handled && m_settings.deleteMessages && !id.isEmpty())
            m_requestIds.append(id);
    }
    progress();
    download();
}

void Pop3Reader::authenticationFailed(Pop3Client* client)
{
    // A token the server refused before its time: once more with a fresh one.
    if (client->tokenRefused() && m_tokens && !m_tokenRetried && !m_hasDone) {
        // Only one retry is made per reader. The refused token is invalidated so the provider
        // fetches a new one.
        m_tokenRetried = true;
        m_tokens->invalidate(std::exchange(m_token, {}));
        logInWithToken(client);
        return;
    }
    failWith(client);
}

void Pop3Reader::connectionLost(Pop3Client* client)
{
    // Every kind of connection end takes the same path through failWith.
    failWith(client);
}

void Pop3Reader::connectionTimedOut(Pop3Client* client)
{
    failWith(client);
}

void Pop3Reader::connectionTerminated(Pop3Client* client)
{
    failWith(client);
}

void Pop3Reader::requestCancelled(Pop3Client* client)
{
    failWith(client);
}
