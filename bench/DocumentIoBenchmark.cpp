// Whole-process figures for saving and loading documents: wall time, MB/s of file, and the peak
// memory that loading adds on top of the process as it was before the load.
//
//   bench_document_io save fields|plain PATH   builds the document, saves it, reports
//   bench_document_io load PATH                loads it in a fresh process, reports
//
// "fields": 100,000 recipients with 5 custom fields each; "plain": 1,000,000 recipients without
// custom fields. bench/run-document-io.sh runs both ways for both kinds.
#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "model/DocumentFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Kilobytes of a /proc/self/status line such as VmRSS or VmHWM.
long statusKilobytes(const char* key)
{
    // Reads the kernel's per-process status text line by line and returns -1 when the file cannot
    // be opened or no line carries the key, so callers get -1 rather than a stale or zero figure.
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        // The colon check makes the match exact, so a key cannot match a longer name that merely
        // starts with it; for "VmRSS:    12345 kB" and key "VmRSS", keyLength is 5, line[5] is
        // ':', and strtol skips the spaces, reads 12345 and stops at " kB".
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            value = std::strtol(line + keyLength + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

// Builds the whole document in memory before any timing starts, so the save figure covers only
// DocumentFile::write.
DocumentContents buildDocument(bool withFields)
{
    DocumentContents doc;
    // Built-in fields come first; the custom ones are appended after them.
    BuiltInFields::addMissing(doc.fields);
    QList<FieldPtr> custom;
    for (int f = 0; f < (withFields ? 5 : 0); ++f) {
        FieldPtr field = Field::create();
        field->setName(u"Field %1"_s.arg(f));
        field->setAlias(u"FIELD%1"_s.arg(f));
        custom.append(field);
        doc.fields.append(field);
    }
    const int count = withFields ? 100000 : 1000000;
    const int groups = 10;
    for (int g = 0; g < groups; ++g) {
        GroupPtr group = Group::create();
        group->setName(u"Group %1"_s.arg(g));
        group->setFromName(u"Sender %1"_s.arg(g));
        group->setFromAddress(u"sender%1@example.org"_s.arg(g));
        group->recipients().reserve(count / groups);
        // Recipients are dealt round-robin over the ten groups: group 3 gets 3, 13, 23, …, so each
        // group holds exactly count / 10, which the reserve above matches.
        for (int i = g; i < count; i += groups) {
            RecipientPtr recipient = Recipient::create();
            recipient->setName(u"Person Number %1"_s.arg(i));
            recipient->setAddress(u"person.number%1@example.com"_s.arg(i));
            if (withFields) {
                FieldValues values;
                values.insert(custom.at(0)->uid(), u"Street %1"_s.arg(i % 977));
                values.insert(custom.at(1)->uid(), u"City %1"_s.arg(i % 113));
                // i % 89999 runs from 0 to 89998, so the values stay between 10000 and 99998.
                values.insert(custom.at(2)->uid(), QString::number(10000 + i % 89999));
                values.insert(custom.at(3)->uid(), u"Customer since %1"_s.arg(1990 + i % 35));
                // The number is padded with zeros to seven digits: i = 42 gives "+41 44 0000042".
                values.insert(custom.at(4)->uid(), u"+41 44 %1"_s.arg(i, 7, 10, QChar(u'0')));
                recipient->setFields(values);
            }
            group->recipients().append(recipient);
        }
        doc.groups.append(group);
    }
    return doc;
}

void report(const char* what, const QString& path, qint64 nanoseconds)
{
    // Decimal megabytes of the file as it is on disk after the operation, so a save reports the
    // size it just wrote.
    const double megabytes = double(QFileInfo(path).size()) / 1e6;
    const double seconds = double(nanoseconds) / 1e9;
    std::printf("%s: %.1f MB in %.3f s = %.0f MB/s\n", what, megabytes, seconds, megabytes / seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == u"save"_s) {
        const DocumentContents doc = buildDocument(args.at(2) == u"fields"_s);
        QElapsedTimer timer;
        timer.start();
        const DocumentResult result = DocumentFile::write(args.at(3), doc);
        // Only the write is timed; building the document happens before the timer starts.
        const qint64 elapsed = timer.nsecsElapsed();
        if (!result.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(result.message));
            return 1;
        }
        report("save", args.at(3), elapsed);
        return 0;
    }
    if (args.size() == 3 && args.at(1) == u"load"_s) {
        // Resident size before the load is the baseline. VmHWM below is the peak resident size
        // since the process started, so the difference is the peak that loading added.
        const long before = statusKilobytes("VmRSS");
        DataProvider store;
        QElapsedTimer timer;
        timer.start();
        const DocumentResult result = store.loadData(args.at(2));
        const qint64 elapsed = timer.nsecsElapsed();
        if (!result.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(result.message));
            return 1;
        }
        report("load", args.at(2), elapsed);
        const double fileMegabytes = double(QFileInfo(args.at(2)).size()) / 1e6;
        // The status figures are in kilobytes: a difference of 200000 kB gives 200000 × 1024 / 1e6
        // = 204.8 MB.
        const double addedMegabytes = double(statusKilobytes("VmHWM") - before) * 1024 / 1e6;
        qsizetype recipients = 0;
        for (const GroupPtr& group : store.groups())
            recipients += group->recipients().size();
        std::printf("load: %lld recipients, peak memory added %.1f MB = %.2f x the file\n",
                    static_cast<long long>(recipients), addedMegabytes, addedMegabytes / fileMegabytes);
        return 0;
    }
    std::fprintf(stderr, "usage: bench_document_io save fields|plain PATH | load PATH\n");
    // A wrong command line exits with 2, kept apart from the 1 returned when a save or load fails.
    return 2;
}
