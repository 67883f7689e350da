// Messages merged and assembled per second, serialised to memory: the work the sending engine
// does for every message before it talks to the server.
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/PersonalAttachments.h"
#include "model/BuiltInFields.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int recipientCount = 10000;

struct Campaign
{
    QList<FieldPtr> fields;
    GroupPtr group;
    LetterPtr letter;
};

Campaign campaign(char type, const QByteArray& body, const QString& subject = u"News for {RECIPIENTNAME}"_s)
{
    Campaign c;
    for (const auto& definition : BuiltInFields::all)
        c.fields.append(BuiltInFields::makeField(definition));
    FieldPtr city = Field::create();
    city->setAlias(u"CITY"_s);
    c.fields.append(city);
    c.group = Group::create();
    c.group->setName(u"Customers"_s);
    c.group->setFromName(u"Example Shop"_s);
    c.group->setFromAddress(u"news@shop.example"_s);
    for (int i = 0; i < recipientCount; ++i) {
        RecipientPtr recipient = Recipient::create();
        recipient->setName(u"Customer %1"_s.arg(i));
        recipient->setAddress(u"customer%1@mail.example"_s.arg(i));
        FieldValues values;
        values.insert(city->uid(), u"City %1"_s.arg(i % 97));
        recipient->setFields(values);
        c.group->recipients().append(recipient);
    }
    c.letter = Letter::create();
    c.letter->setType(type);
    c.letter->setSubject(subject);
    c.letter->setBody(body);
    c.letter->representation(); // built once per letter, as in a run
    return c;
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

void run(benchmark::State& state, const Campaign& c, const OutgoingMessageOptions& options = {})
{
    const OutgoingMessageBuilder builder(c.fields, options);
    qsizetype i = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const RecipientPtr& recipient = c.group->recipients()[i++ % recipientCount];
        const OutgoingMessage message = builder.build(*c.group, *recipient, *c.letter);
        bytes += message.bytes.size();
        benchmark::DoNotOptimize(message.bytes.constData());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
}

void BM_PlainAsciiLetter(benchmark::State& state)
{
    QString text = u"Dear {RECIPIENTNAME},\n\nwe are glad to tell you about our shop in {CITY}. "_s;
    while (text.size() < 1950)
        text += u"Our offers this week are better than ever, and there is something for everyone. "_s;
    text += u"\nYours, {FROMNAME}\n"_s;
    static const Campaign c = campaign(Letter::TypePlainText, LetterBodyCodec::fromPlainText(text));
    run(state, c);
}

// The sending engine benchmark's large letter: one macro in the greeting and one in the subject.
void BM_PlainAscii50KbLetter(benchmark::State& state)
{
    QString text = u"Dear {RECIPIENTNAME},\n\n"_s;
    while (text.size() < 50000)
        text += u"This line of the benchmark letter is plain text of some seventy characters.\n"_s;
    static const Campaign c =
        campaign(Letter::TypePlainText, LetterBodyCodec::fromPlainText(text), u"Benchmark for {RECIPIENTNAME}"_s);
    run(state, c);
}

QString richHtml()
{
    QString html = u"<h1>News for {RECIPIENTNAME}</h1><p>Our shop in <b>{CITY}</b> has new offers.</p>"
                   "<p><img src=\"photo.png\"></p>"_s;
    for (int i = 0; i < 12; ++i)
        html += u"<p>Our offers this week are <i>better than ever</i>, and there is something for everyone.</p>"_s;
    return html;
}

void BM_RichLetterWithPictureAndPdf(benchmark::State& state)
{
    static const Campaign c =
        campaign(Letter::TypeRichText,
                 LetterBodyCodec::fromHtml(
                     richHtml(), {LetterBodyCodec::NamedFile{u"photo.png"_s, randomBytes(50 * 1024), true},
                                  LetterBodyCodec::NamedFile{u"catalogue.pdf"_s, randomBytes(200 * 1024), false}}));
    run(state, c);
}

// A folder "invoices" holding "<address>.pdf" for every recipient of the campaign: hard links to
// one file of size random bytes, so that 10,000 recipients cost the disk one file while every
// message still opens and reads a file of its own name.
QString personalFiles(const QTemporaryDir& dir, qsizetype size)
{
    QDir(dir.path()).mkpath(u"invoices"_s);
    const QString original = dir.filePath(u"original.pdf"_s);
    QFile file(original);
    if (!file.open(QIODevice::WriteOnly) || file.write(randomBytes(size)) != size)
        qFatal("cannot write %s", qPrintable(original));
    file.close();
    for (int i = 0; i < recipientCount; ++i) {
        const QString link = dir.filePath(u"invoices/customer%1@mail.example.pdf"_s.arg(i));
        if (::link(QFile::encodeName(original).constData(), QFile::encodeName(link).constData()) != 0)
            qFatal("cannot link %s", qPrintable(link));
    }
    return dir.path();
}

Campaign personalCampaign(const QString& pattern = u"invoices/{RECIPIENTADDRESS}.pdf"_s)
{
    return campaign(Letter::TypeRichText,
                    PersonalAttachments::withPatterns(
                        LetterBodyCodec::fromHtml(
                            richHtml(), {LetterBodyCodec::NamedFile{u"photo.png"_s, randomBytes(50 * 1024), true}}),
                        {pattern}));
}

// (c) with the PDF as each recipient's own file instead of an attachment of the letter.
void BM_RichLetterWithPictureAndPersonalPdf(benchmark::State& state)
{
    static const QTemporaryDir dir;
    static const QString folder = personalFiles(dir, 200 * 1024);
    static const Campaign c = personalCampaign();
    OutgoingMessageOptions options;
    options.documentFolder = folder;
    run(state, c, options);
}

// (d) with a "*" in the rule, so that every message looks its file up among the 10,000 names of
// the folder: after the recipient's value (argument 0) or before it (argument 1).
void BM_RichLetterWithPersonalPdfByWildcard(benchmark::State& state)
{
    static const QTemporaryDir dir;
    static const QString folder = personalFiles(dir, 200 * 1024);
    const Campaign c = personalCampaign(state.range(0) == 0 ? u"invoices/{RECIPIENTADDRESS}*.pdf"_s
                                                            : u"invoices/*{RECIPIENTADDRESS}.pdf"_s);
    OutgoingMessageOptions options;
    options.documentFolder = folder;
    run(state, c, options);
}

qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Memory over a run with a 1 MB file per recipient: the resident size after the first 1,000
// messages and after all 10,000, and the process's peak. Flat when the builder keeps no file.
void BM_PersonalFile1MbMemory(benchmark::State& state)
{
    static const QTemporaryDir dir;
    static const QString folder = personalFiles(dir, 1024 * 1024);
    static const Campaign c = personalCampaign();
    OutgoingMessageOptions options;
    options.documentFolder = folder;
    const OutgoingMessageBuilder builder(c.fields, options);
    qsizetype i = 0;
    qint64 bytes = 0;
    qint64 after1000 = 0;
    for (auto _ : state) {
        const RecipientPtr& recipient = c.group->recipients()[i++ % recipientCount];
        const OutgoingMessage message = builder.build(*c.group, *recipient, *c.letter);
        bytes += message.bytes.size();
        benchmark::DoNotOptimize(message.bytes.constData());
        if (i == 1000)
            after1000 = residentBytes();
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
    state.counters["rss_1k_MB"] = double(after1000) / (1024 * 1024);
    state.counters["rss_10k_MB"] = double(residentBytes()) / (1024 * 1024);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

} // namespace

BENCHMARK(BM_PlainAsciiLetter)->Iterations(recipientCount)->Repetitions(3);
BENCHMARK(BM_PlainAscii50KbLetter)->Iterations(recipientCount)->Repetitions(3);
BENCHMARK(BM_RichLetterWithPictureAndPdf)->Iterations(recipientCount)->Repetitions(3);
BENCHMARK(BM_RichLetterWithPictureAndPersonalPdf)->Iterations(recipientCount)->Repetitions(3);
BENCHMARK(BM_RichLetterWithPersonalPdfByWildcard)->Arg(0)->Arg(1)->Iterations(recipientCount)->Repetitions(3);
BENCHMARK(BM_PersonalFile1MbMemory)->Iterations(recipientCount);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installLetterBodies();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
