// Messages per second through SmtpSession to a real Postfix on loopback: N small messages one
// after another, each handed over when the last one's outcome arrived (as the sending engine
// does with no delay), with reconnection on (a new connection per message) and off (RSET).
//
// Usage: bench_smtp_throughput SERVERS_ENV [COUNT]   (SERVERS_ENV: servers.env of
// tests/integration/mailservers.sh; bench/run-smtp.sh does it all)
#include "net/SmtpSession.h"
#include "net/SmtpSessionDelegate.h"
#include "net/SmtpSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Drives one run of messages over a single SmtpSession. Each outcome, accepted or refused, hands
// over the next message, so at most one message is in flight at a time. A connection failure ends
// the event loop with status 1.
class Driver : public SmtpSessionDelegate
{
public:
    // The session is built with this object as its delegate, so its outcomes come back to
    // messageDelivered and sendingFailed.
    Driver(const SmtpSettings* settings, const QString& to, int count)
        : m_sender(this, settings), m_to(to), m_count(count)
    {
    }

    void start() { next(); }

    void messageDelivered(const QString& status, const SmtpOutcome& detail) override
    {
        // A null status counts as a refusal. The run still goes on, so refused messages stay in
        // the count that main divides the time by.
        if (status.isNull()) {
            ++m_refused;
            std::fprintf(stderr, "refused: %s\n", qPrintable(detail.describe()));
        }
        next();
    }

    void sendingFailed(const SmtpOutcome& detail) override
    {
        std::fprintf(stderr, "failed: %s\n", qPrintable(detail.describe()));
        m_failed = true;
        // exit(1) makes the QCoreApplication::exec() in main return 1, and main then returns that
        // status without printing a rate.
        QCoreApplication::exit(1);
    }

    int refused() const { return m_refused; }

private:
    void next()
    {
        // m_sent counts the messages handed over. Once it reaches m_count after the last outcome,
        // the connection is closed and exec() ends with 0. With a count of 0, the first call ends
        // the run at once.
        if (m_sent == m_count) {
            m_sender.closeConnection();
            QCoreApplication::exit(0);
            return;
        }
        ++m_sent;
        // The subject and the Message-ID carry the running number, so every message in a run
        // differs from the others.
        const QByteArray data = "From: <bench@example.org>\r\nTo: <" + m_to.toUtf8() + ">\r\nSubject: bench " +
                                QByteArray::number(m_sent) + "\r\nMessage-ID: <bench-" + QByteArray::number(m_sent) +
                                "@letterfall.test>\r\n\r\nA small message.\r\n";
        m_sender.deliver(SmtpEnvelope{u"bench@example.org"_s, {m_to}, data});
    }

    SmtpSession m_sender;
    QString m_to;
    int m_count;
    int m_sent = 0;
    int m_refused = 0;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_smtp_throughput SERVERS_ENV [COUNT]\n");
        return 2;
    }
    QMap<QString, QString> env;
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 2;
    }
    // Each line is read as KEY=VALUE. Lines with no '=' or starting with '=' are skipped, and a
    // repeated key keeps its last value.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            env.insert(line.left(equals), line.mid(equals + 1));
    }
    // A COUNT that is not a number converts to 0.
    const int count = args.size() > 2 ? args[2].toInt() : 1000;

    // The run with reconnection on comes first, then the one with it off. Each gets its own
    // settings and Driver and its own exec() on the same application.
    for (bool reconnect : {true, false}) {
        SmtpSettings settings;
        settings.host = u"127.0.0.1"_s;
        settings.port = env.value(u"SMTP_PORT"_s).toInt();
        settings.authType = u"NONE"_s;
        settings.reconnect = reconnect;
        // The driver keeps a pointer to settings, and both end together at the end of the
        // iteration.
        Driver driver(&settings, env.value(u"ADDRESS"_s), count);
        QElapsedTimer timer;
        timer.start();
        driver.start();
        const int status = QCoreApplication::exec();
        const double seconds = timer.nsecsElapsed() / 1e9;
        // A failure in the first run returns at once, so the second run never starts.
        if (status != 0)
            return status;
        std::printf("reconnect %-3s  %d messages in %.2f s = %.0f messages/s (%d refused)\n", reconnect ? "on" : "off",
                    count, seconds, count / seconds, driver.refused());
    }
    return 0;
}
