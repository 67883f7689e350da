// Messages merged and assembled per second, serialised to memory: the work the sending engine
// does for every message before it talks to the server.
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/OutgoingMessageBuilder.h"
#include "model/BuiltInFields.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QRandomGenerator>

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

void run(benchmark::State& state, const Campaign& c)
{
    const OutgoingMessageBuilder builder(c.fields);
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

void BM_RichLetterWithPictureAndPdf(benchmark::State& state)
{
    QString html = u"<h1>News for {RECIPIENTNAME}</h1><p>Our shop in <b>{CITY}</b> has new offers.</p>"
                   "<p><img src=\"photo.png\"></p>"_s;
    for (int i = 0; i < 12; ++i)
        html += u"<p>Our offers this week are <i>better than ever</i>, and there is something for everyone.</p>"_s;
    static const Campaign c =
        campaign(Letter::TypeRichText,
                 LetterBodyCodec::fromHtml(
                     html, {LetterBodyCodec::NamedFile{u"photo.png"_s, randomBytes(50 * 1024), true},
                            LetterBodyCodec::NamedFile{u"catalogue.pdf"_s, randomBytes(200 * 1024), false}}));
    run(state, c);
}

} // namespace

BENCHMARK(BM_PlainAsciiLetter)->Iterations(recipientCount)->Repetitions(3);
BENCHMARK(BM_PlainAscii50KbLetter)->Iterations(recipientCount)->Repetitions(3);
BENCHMARK(BM_RichLetterWithPictureAndPdf)->Iterations(recipientCount)->Repetitions(3);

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
