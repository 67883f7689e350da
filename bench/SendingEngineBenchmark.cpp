// Messages per second through the whole sending engine (merge, MIME assembly and delivery, no
// delay, no throttling) to an SMTP sink on loopback, and the peak memory of the run.
//
// Usage: bench_sending_engine PORT COUNT BODY_BYTES on|off [CONNECTIONS [RATE]]
// One group of COUNT recipients and one plain-text letter of about BODY_BYTES with macros, over
// CONNECTIONS parallel connections (default 1) with an optional rate limit ("100/s"). The
// clock starts at the first message (the engine's one-second waits are set to 0) and stops at
// the last outcome. Prints one line: messages, seconds, messages/s, peak RSS at 10 % of the run
// and at its end (kB), so that growth per message shows.
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "net/SmtpSettings.h"
#include "send/MailSenderController.h"
#include "send/QtSendingClock.h"
#include "send/SendingListener.h"
#include "send/SendingRateLimit.h"
#include "send/SendingStartValues.h"
#include "send/SmtpMessageTransport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class BenchListener : public SendingListener
{
public:
    explicit BenchListener(int total) : m_checkpoint(std::max(1, total / 10)) {}

    void messageCompleted(int index, int total) override
    {
        if (index == 1)
            timer.start();
        if (index == m_checkpoint)
            rssAtCheckpoint = peakRssKb();
        if (index == total)
            seconds = timer.nsecsElapsed() / 1e9;
    }
    void runEnded() override { loop.quit(); }

    QEventLoop loop;
    QElapsedTimer timer;
    double seconds = 0;
    long rssAtCheckpoint = 0;

private:
    int m_checkpoint;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installLetterBodies();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: bench_sending_engine PORT COUNT BODY_BYTES on|off [CONNECTIONS [RATE]]\n");
        return 2;
    }
    const int port = args[1].toInt();
    const int count = args[2].toInt();
    const int bodyBytes = args[3].toInt();
    const bool reconnect = args[4] == u"on";
    const int connections = args.size() > 5 ? args[5].toInt() : 1;
    SendingRateLimit rate;
    if (args.size() > 6 && !SendingRateLimit::parse(args[6], &rate)) {
        std::fprintf(stderr, "RATE is N/s, N/m or N/h\n");
        return 2;
    }

    DataProvider data;
    data.loadData(QString());
    GroupPtr group = Group::create();
    group->setName(u"Bench"_s);
    group->setFromName(u"Bench Sender"_s);
    group->setFromAddress(u"bench@example.org"_s);
    for (int i = 0; i < count; ++i) {
        RecipientPtr r = Recipient::create();
        r->setName(u"Recipient %1"_s.arg(i));
        r->setAddress(u"r%1@example.test"_s.arg(i));
        group->recipients().append(r);
    }
    data.setGroups({group});
    QString body = u"Dear {RECIPIENTNAME},\n\n"_s;
    const QString line = u"This line of the benchmark letter is plain text of some seventy characters.\n"_s;
    while (body.size() < bodyBytes)
        body += line;
    LetterPtr letter = Letter::create();
    letter->setType(0);
    letter->setSubject(u"Benchmark for {RECIPIENTNAME}"_s);
    letter->setBody(LetterBodyCodec::fromPlainText(body));
    data.setLetters({letter});

    SmtpSettings settings;
    settings.host = u"127.0.0.1"_s;
    settings.port = port;
    settings.authType = u"NONE"_s;
    settings.reconnect = reconnect;
    QList<FieldPtr> fields = data.customFields();
    BuiltInFields::addMissing(fields);
    std::vector<std::unique_ptr<SmtpMessageTransport>> transports;
    QList<MessageTransport*> list;
    for (int i = 0; i < connections; ++i) {
        transports.push_back(std::make_unique<SmtpMessageTransport>(&settings, fields));
        list.append(transports.back().get());
    }
    QtSendingClock clock;
    BenchListener listener(count);
    MailSenderController engine(data, list, clock, listener);
    engine.setStepDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    const long rssBefore = peakRssKb();
    SendingStartValues values{double(SendingStartValues::SpeedMaximum), false, 0, 1, 1};
    values.connections = connections;
    values.rateCount = rate.count();
    values.rateUnit = int(rate.unit());
    engine.startSending(values.pace());
    listener.loop.exec();
    const SendingRunResult& result = engine.result();
    if (result.failed || result.counts.sent != count) {
        std::fprintf(stderr, "run failed: %d sent of %d; %s\n", result.counts.sent, count,
                     qPrintable(result.connectionFailure.describe()));
        return 1;
    }
    // Outcome 1 to outcome COUNT: COUNT - 1 intervals.
    std::printf("engine reconnect=%s connections=%d size=%d messages=%d seconds=%.3f rate=%.1f rss_start_kb=%ld "
                "rss_10pct_kb=%ld rss_end_kb=%ld\n",
                reconnect ? "on" : "off", connections, bodyBytes, count, listener.seconds,
                (count - 1) / listener.seconds, rssBefore, listener.rssAtCheckpoint, peakRssKb());
    return 0;
}
