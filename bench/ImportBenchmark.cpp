// Import benchmarks, one operation per run (see bench/README.md and run-import.sh):
//   bench_import tree DIR MB      writes a tree of mixed files with addresses inside
//   bench_import scan DIR         scans the tree for addresses: MB/s
//   bench_import merge N          merges N rows (half present) into a group of N recipients
//   bench_import parse MB         parses MB of generated CSV: MB/s
//   bench_import csv FILE MB      writes that CSV to a file (for the whole import's peak memory)
//   bench_import vcards N         reads N vCards pasted as one text
#include "import/AddressScanner.h"
#include "import/DelimitedTextParser.h"
#include "import/ImportMerge.h"
#include "import/RecipientClipboard.h"
#include "import/RunProgress.h"
#include "model/DataProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// CPU time of this process: on a shared machine the wall clock also counts other people's work.
double cpuSeconds()
{
    // The process CPU clock counts every thread of the process, so work done on worker threads is
    // included.
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

const char* const words[] = {"lorem",      "ipsum", "dolor",  "sit", "amet",    "consectetur",
                             "adipiscing", "elit",  "sed",    "do",  "eiusmod", "tempor",
                             "incididunt", "ut",    "labore", "et",  "dolore",  "magna"};

// Appends random words until the block reaches size. About one token in 40 is an address, and
// serial is shared across calls, so every address in the tree is distinct. The last token can
// overshoot size, which the extra 100 reserved bytes absorb.
QByteArray textBlock(QRandomGenerator& random, qsizetype size, int& serial)
{
    QByteArray text;
    text.reserve(size + 100);
    while (text.size() < size) {
        if (random.bounded(40) == 0)
            text += "contact user" + QByteArray::number(serial++) + "@example.com, ";
        else
            text += QByteArray(words[random.bounded(int(std::size(words)))]) + ' ';
        // About one token in 12 is followed by a newline, giving the text short lines.
        if (random.bounded(12) == 0)
            text += '\n';
    }
    return text;
}

int makeTree(const QString& root, int megabytes)
{
    // The fixed seed makes the same MB argument write the same tree on every run.
    QRandomGenerator random(42);
    int serial = 0;
    const qsizetype fileSize = 1024 * 1024;
    for (int i = 0; i < megabytes; ++i) {
        // Files are spread over 7 × 3 = 21 folders: i = 10 goes to d3/e1.
        const QString folder = root + u"/d%1/e%2"_s.arg(i % 7).arg(i % 3);
        QDir().mkpath(folder);
        QByteArray bytes;
        QString name;
        // The four kinds rotate by i % 4: ASCII text, HTML, UTF-16 text and random binary.
        switch (i % 4) {
        case 0:
            name = u"text%1.txt"_s.arg(i);
            bytes = textBlock(random, fileSize, serial);
            break;
        case 1:
            name = u"page%1.html"_s.arg(i);
            // Each newline becomes a paragraph break. The 40 bytes held back leave room for the
            // outer tags, though every replaced newline also adds bytes, so the file ends up
            // somewhat over 1 MB.
            bytes = "<html><body><p>" + textBlock(random, fileSize - 40, serial).replace('\n', "</p><p>") +
                    "</p></body></html>";
            break;
        case 2: {
            name = u"wide%1.txt"_s.arg(i);
            // Half the size because widening doubles every byte, bringing the file back to about
            // fileSize.
            const QByteArray text = textBlock(random, fileSize / 2, serial);
            // FF FE is the little-endian UTF-16 byte-order mark. Each ASCII byte followed by a
            // zero byte is the same character in UTF-16LE.
            bytes = QByteArray("\xFF\xFE", 2);
            for (const char c : text)
                bytes.append(c).append('\0');
            break;
        }
        default: {
            name = u"blob%1.bin"_s.arg(i);
            bytes.resize(fileSize);
            // Fills four bytes at a time; fileSize is a multiple of 4, so no byte is left unset.
            for (qsizetype k = 0; k < fileSize; k += 4)
                *reinterpret_cast<quint32*>(bytes.data() + k) = random.generate();
            // Overwrites the random bytes with a space-padded address every 8192 bytes from offset
            // 1000. Because replace uses the address's own length, the file size stays the same.
            // The k + 64 bound keeps each write inside the buffer and gives 128 addresses per
            // file: the last is at 1000 + 127 × 8192 = 1041384.
            for (qsizetype k = 1000; k + 64 < fileSize; k += 8192) {
                const QByteArray address = " user" + QByteArray::number(serial++) + "@example.com ";
                bytes.replace(k, address.size(), address);
            }
        }
        }
        QFile file(folder + u'/' + name);
        // A failed write stops the run with exit code 1; the files already written stay on disk.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    // serial has counted every address written into the text, HTML, UTF-16 and binary files, so it
    // is the number of addresses the scan can find.
    std::printf("wrote %d MB in %s, %d addresses\n", megabytes, qPrintable(root), serial);
    return 0;
}

int scan(const QString& root)
{
    RunProgress progress(u"Importing"_s, u" from [%1]"_s);
    AddressScanner scanner(&progress);
    QElapsedTimer timer;
    timer.start();
    // Wall time and CPU time are taken together; the CPU rate leaves out time spent in other
    // processes.
    const double cpuStart = cpuSeconds();
    scanner.getEmailsFromDirectory(root);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuStart;
    // The rate uses the scanner's own count of bytes read rather than the sizes of the files on
    // disk.
    const double megabytes = double(scanner.bytesScanned()) / 1e6;
    std::printf("scan: %.1f MB in %lld files, %.2f s (CPU %.2f s), %.1f MB/s (%.1f MB/s of CPU), %lld addresses\n",
                megabytes, qlonglong(scanner.filesScanned()), seconds, cpu, megabytes / seconds, megabytes / cpu,
                qlonglong(scanner.array().size()));
    return 0;
}

// The group holds n recipients with even numbers a0, a2, …, a(2n-2), and the rows are a0 … a(n-1).
// With n = 4 the group is a0, a2, a4, a6; rows a0 and a2 are already present and a1 and a3 are
// new.
int merge(int n)
{
    DataProvider document;
    GroupPtr group = Group::create();
    group->setName(u"All"_s);
    // Every address starts with the same letter, the worst case for a first-character index.
    RecipientList recipients;
    recipients.reserve(n);
    for (int i = 0; i < n; ++i) {
        RecipientPtr r = Recipient::create();
        r->setAddress(u"a%1@example.com"_s.arg(i * 2));
        recipients.append(r);
    }
    group->setRecipients(std::move(recipients));
    document.groups().append(group);
    ImportRowList rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) // even numbers are present, odd ones new
        rows.append({u"a%1@example.com"_s.arg(i), u"Name %1"_s.arg(i)});
    ColumnMapping mapping;
    mapping.build(2, {});
    RunProgress progress(u"Importing"_s, u" from [%1]"_s);
    // The three steps of an import run: the snapshot and the apply on the document's thread, the
    // merge itself on the worker.
    QElapsedTimer timer;
    timer.start();
    double cpu = cpuSeconds();
    const double cpuStart = cpu;
    // Taking the snapshot is timed on its own, apart from the merge and the apply.
    ImportMerge importMerge(ImportSnapshot::take(document), ImportOperation::Import, progress);
    const double snapshotCpu = cpuSeconds() - cpu;
    cpu = cpuSeconds();
    importMerge.importPreFormatted(group, std::move(rows), mapping, {});
    ImportChanges changes = importMerge.takeChanges();
    const double mergeCpu = cpuSeconds() - cpu;
    cpu = cpuSeconds();
    // The group's recipient count printed below is read after this apply, so it shows the group
    // after the merge has been written back.
    changes.apply(document);
    const double applyCpu = cpuSeconds() - cpu;
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("merge: %d rows into %d recipients, %.2f s (CPU %.2f s: snapshot %.3f s, merge %.2f s, apply %.3f s), "
                "%d changes, %lld recipients after\n",
                n, n, seconds, cpuSeconds() - cpuStart, snapshotCpu, mergeCpu, applyCpu,
                importMerge.numberOfImportedEmails(), qlonglong(group->recipients().size()));
    return 0;
}

// Five quoted fields a row (address, name, street, a constant column with non-ASCII letters, a
// phone number), CRLF, about 77 bytes a row.
QByteArray generatedCsv(int megabytes)
{
    // A fixed seed, so the same MB argument always yields the same CSV.
    QRandomGenerator random(7);
    QByteArray csv;
    csv.reserve(qsizetype(megabytes) * 1024 * 1024 + 200);
    int i = 0;
    // Rows are added until the size reaches megabytes × 1024 × 1024 bytes. The last row can
    // overshoot, and the reserve above leaves 200 bytes for that. The rates printed by parse
    // divide by 1e6, so they are decimal MB.
    while (csv.size() < qsizetype(megabytes) * 1024 * 1024) {
        csv += "\"user" + QByteArray::number(i) + "@example.com\",\"First" + QByteArray::number(i % 977) +
               " Last\",\"" + words[random.bounded(int(std::size(words)))] + " street " + QByteArray::number(i % 300) +
               "\",\"Zoë Ünïcode\",\"+1 555 " + QByteArray::number(i % 10000) + "\"\r\n";
        ++i;
    }
    return csv;
}

int writeCsv(const QString& path, int megabytes)
{
    const QByteArray csv = generatedCsv(megabytes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return 1;
    std::printf("wrote %lld bytes of CSV to %s\n", qlonglong(csv.size()), qPrintable(path));
    return 0;
}

int parse(int megabytes)
{
    // The CSV is generated before the timer starts, so only parsing is measured.
    const QByteArray csv = generatedCsv(megabytes);
    DelimitedTextOptions options;
    options.tab = false;
    options.comma = true;
    options.qualifier = DelimitedTextOptions::Qualifier::Quote;
    options.detectEncoding = true;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuSeconds();
    const ParsedText parsed = DelimitedTextParser::parseBytes(csv, options);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuStart;
    const double mb = double(csv.size()) / 1e6;
    std::printf("parse: %.1f MB, %lld rows, %.2f s (CPU %.2f s), %.1f MB/s (%.1f MB/s of CPU)\n", mb,
                qlonglong(parsed.rows.size()), seconds, cpu, mb / seconds, mb / cpu);
    return 0;
}

int vcards(int n)
{
    QByteArray text;
    // Each card carries an N, an FN and one EMAIL line, so a correct read returns one recipient
    // per card.
    for (int i = 0; i < n; ++i)
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Last" + QByteArray::number(i) + ";First;;;\r\nFN:First Last" +
                QByteArray::number(i) + "\r\nEMAIL;type=INTERNET:user" + QByteArray::number(i) +
                "@example.com\r\nEND:VCARD\r\n";
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuSeconds();
    const qsizetype read = RecipientClipboard::readVCards(text).size();
    std::printf("vcards: %d cards (%.1f MB), %lld recipients, %.3f s (CPU %.3f s)\n", n, double(text.size()) / 1e6,
                qlonglong(read), double(timer.nsecsElapsed()) / 1e9, cpuSeconds() - cpuStart);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // toInt gives 0 for an argument that is not a number, so "tree DIR x" writes nothing.
    // Arguments after the ones each command uses are ignored.
    if (args.size() >= 4 && args.at(1) == u"tree"_s)
        return makeTree(args.at(2), args.at(3).toInt());
    if (args.size() >= 3 && args.at(1) == u"scan"_s)
        return scan(args.at(2));
    if (args.size() >= 3 && args.at(1) == u"merge"_s)
        return merge(args.at(2).toInt());
    if (args.size() >= 3 && args.at(1) == u"parse"_s)
        return parse(args.at(2).toInt());
    if (args.size() >= 4 && args.at(1) == u"csv"_s)
        return writeCsv(args.at(2), args.at(3).toInt());
    if (args.size() >= 3 && args.at(1) == u"vcards"_s)
        return vcards(args.at(2).toInt());
    // The usage text goes to stderr with exit code 2, apart from the 1 that a failed tree or csv
    // write returns.
    std::fprintf(stderr, "usage: bench_import tree DIR MB | scan DIR | merge N | parse MB | csv FILE MB | vcards N\n");
    return 2;
}
