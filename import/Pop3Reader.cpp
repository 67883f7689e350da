#include "import/Pop3Reader.h"

#include "import/Pop3Client.h"
#include "import/RequestAnalyzer.h"

#include <QEventLoop>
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
    m_status = None;
    m_requests = &requests;
    m_hasDone = false;
    m_lastError.clear();
    m_deleteRequested.clear();
    if (!m_pop3) {
        m_pop3 = std::make_unique<Pop3Client>(m_settings.host, quint16(std::clamp(m_settings.port, 0, 65535)),
                                              static_cast<Pop3ClientDelegate*>(this));
        m_pop3->setTimeout(m_timeoutMs);
        TlsPolicy policy;
        policy.trustedFingerprint = m_settings.trustedFingerprint().toLatin1();
        policy.extraCaCertificates = m_extraCa;
        m_pop3->setTlsPolicy(policy);
    }
    m_pop3->connectInBackground();
    QEventLoop loop;
    // Wakes the wait now and then, so an abort is seen even when no event comes.
    QTimer slice;
    slice.start(100);
    while (!m_hasDone) {
        if (m_abortRequested.exchange(false)) {
            setStatus(Aborted);
            m_lastError = u"The POP3 session was aborted"_s;
            finish(false);
            break;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    m_requests = nullptr;
    return m_status;
}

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
    if (m_settings.ssl && !client->startSsl()) {
        m_lastError = u"TLS could not be started with %1:%2"_s.arg(m_settings.host).arg(m_settings.port);
        setStatus(Failed);
        finish(false);
    }
}

void Pop3Reader::serviceInitialized(Pop3Client* client)
{
    if (m_hasDone)
        return;
    client->authenticate(m_settings.user, m_settings.password);
}

void Pop3Reader::authenticationCompleted(Pop3Client* client)
{
    if (m_hasDone)
        return;
    m_current = 0;
    m_total = 0;
    client->countMessages();
}

void Pop3Reader::folderPrefetchCompleted(Pop3Client*, int count)
{
    if (m_hasDone)
        return;
    m_total = count;
    progress();
    download();
}

void Pop3Reader::messagePrefetchCompleted(Pop3Client* client, int number, const QByteArray& message, bool)
{
    if (m_hasDone)
        return;
    if (std::optional<SubscriptionRequest> request = RequestAnalyzer::analyze(message, m_keywords)) {
        if (m_requests)
            m_requests->append(std::move(*request));
        if (m_settings.deleteMessages) {
            client->deleteMessage(number);
            m_deleteRequested.append(number);
        }
    }
    progress();
    download();
}

void Pop3Reader::authenticationFailed(Pop3Client* client)
{
    failWith(client);
}

void Pop3Reader::connectionLost(Pop3Client* client)
{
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
