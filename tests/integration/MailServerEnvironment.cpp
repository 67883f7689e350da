/*
 * Reads key=value settings from the file named by LETTERFALL_MAILSERVERS and uses them to reach
 * the test servers: a CA certificate file, a POP3-over-TLS port with user and password, and the
 * Postfix log. fetchMessage polls the mailbox, opening a new blocking POP3 session each round
 * until a message holding the marker appears or time runs out. A test can note postfixLogSize()
 * first and later read only what was appended.
 */
#include "MailServerEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// A small blocking POP3 session for reading back what arrived; test code only.
class Pop3Session
{
public:
    bool open(const MailServerEnvironment& env)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(env.caCertificates());
        m_socket.setSslConfiguration(configuration);
        m_socket.connectToHostEncrypted(u"127.0.0.1"_s, quint16(env.port(u"POP3S_PORT"_s)));
        if (!m_socket.waitForEncrypted(10'000))
            return false;
        // && stops at the first step that fails, so no USER or PASS goes out after a bad greeting.
        return line().startsWith("+OK") && command("USER " + env.value(u"USER"_s).toUtf8()).startsWith("+OK") &&
               command("PASS " + env.value(u"PASSWORD"_s).toUtf8()).startsWith("+OK");
    }

    QByteArray command(const QByteArray& text)
    {
        m_socket.write(text + "\r\n");
        m_socket.flush();
        return line();
    }

    QByteArray line()
    {
        QDeadlineTimer deadline(10'000);
        // Waits up to 10 s in 100 ms slices; on timeout readLine returns whatever is buffered,
        // possibly empty, which callers read as failure or end.
        while (!m_socket.canReadLine() && !deadline.hasExpired())
            m_socket.waitForReadyRead(100);
        return m_socket.readLine();
    }

    // The lines of a multi-line answer, dot-unstuffed, CR LF kept.
    QByteArray multiLine()
    {
        QByteArray body;
        for (;;) {
            QByteArray l = line();
            // An empty line (timeout or closed socket) also ends the answer, so a stalled server
            // cannot keep this loop running.
            if (l.isEmpty() || l == ".\r\n")
                return body;
            // Unstuffing: "..x\r\n" becomes ".x\r\n".
            if (l.startsWith('.'))
                l.remove(0, 1);
            body += l;
        }
    }

private:
    QSslSocket m_socket;
};

} // namespace

std::optional<MailServerEnvironment> MailServerEnvironment::load()
{
    const QString path = qEnvironmentVariable("LETTERFALL_MAILSERVERS");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    MailServerEnvironment env;
    while (!file.atEnd()) {
        const QString l = QString::fromUtf8(file.readLine()).trimmed();
        // Lines with no '=' or a leading one are skipped; "A=b=c" gives key A, value "b=c".
        const qsizetype equals = l.indexOf(u'=');
        if (equals > 0)
            env.m_values.insert(l.left(equals), l.mid(equals + 1));
    }
    return env;
}

QList<QSslCertificate> MailServerEnvironment::caCertificates() const
{
    return QSslCertificate::fromPath(value(u"CA_CERT"_s));
}

std::optional<QByteArray> MailServerEnvironment::fetchMessage(const QByteArray& marker, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        Pop3Session pop;
        if (pop.open(*this)) {
            const QByteArray stat = pop.command("STAT");
            // STAT answers "+OK count size"; a malformed answer yields 0, so no RETR is sent.
            const int count = stat.split(' ').value(1).toInt();
            for (int i = 1; i <= count; ++i) {
                if (!pop.command("RETR " + QByteArray::number(i)).startsWith("+OK"))
                    continue;
                const QByteArray message = pop.multiLine();
                if (message.contains(marker)) {
                    // Only the matching message is deleted; others stay for the tests that look
                    // for them.
                    pop.command("DELE " + QByteArray::number(i));
                    pop.command("QUIT");
                    return message;
                }
            }
            pop.command("QUIT");
        }
        // Each round starts a new session, so mail delivered since the last one is listed.
        QThread::msleep(200);
    }
    return std::nullopt;
}

QByteArray MailServerEnvironment::postfixLog(qint64 offset) const
{
    QFile file(value(u"POSTFIX_LOG"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(offset);
    return file.readAll();
}

qint64 MailServerEnvironment::postfixLogSize() const
{
    return QFileInfo(value(u"POSTFIX_LOG"_s)).size();
}
