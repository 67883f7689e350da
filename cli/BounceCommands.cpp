/*
 * Implements the bounces command of letterfall-cli, whose only sub-command, classify, reads
 * message files and prints one JSON line per message. The command's run picks the sub-command from
 * the first word and parses the rest with the same CliCommandLine declaration that produced its
 * help text. classify then reads each file within a size limit, splits it with
 * BounceClassifier::splitMbox and writes jsonLine of each classification. jsonLine builds the JSON
 * text by hand so that the keys keep a fixed order, and leaves the escaping to jsonString. A file
 * that cannot be read is reported on standard error and sets the exit status to 2, while the other
 * files are still processed.
 */
#include "cli/BounceCommands.h"

#include "cli/CliCommandLine.h"
#include "import/BounceClassifier.h"
#include "model/BoundedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace BounceCommands {

namespace {

// Mailbox files of many messages are read whole, but not without limit.
constexpr qint64 MaxFileSize = 512LL * 1024 * 1024;

// The declaration is built twice, once for the help text and once for parsing, so the help and the
// accepted arguments cannot drift apart.
CliCommandLine classifyLine()
{
    CliCommandLine line(
        u"bounces classify"_s,
        QCoreApplication::translate(
            "BounceCommands",
            "Reads each FILE (one message as .eml, or an mbox of several) and prints one JSON object per "
            "message on a line of its own: the file, the kind (bounce, delay, autoreply, complaint or other) and "
            "the recipients the message reports as failed, each with its address, class (hard or soft), RFC 3463 "
            "status code (empty when the message gave none) and reason (user-unknown, mailbox-full, "
            "domain-not-found, blocked, too-large, expired or other). No document is read or changed."));
    // OneOrMore makes parse reject a call that names no FILE.
    line.argument(u"FILE"_s, QCoreApplication::translate("BounceCommands", "the message files"),
                  CliCommandLine::Arity::OneOrMore);
    line.epilogue(QCoreApplication::translate(
        "BounceCommands", "A bounce that names no recipient was not understood: read it yourself. Exit status: 0 "
                          "every file was read, 2 a file could not be read (the others are still printed)."));
    return line;
}

QString jsonString(const QString& text)
{
    // A one-element array written compactly is "[…]": its element is the string, escaped.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Strips the brackets. For the text a"b the array is ["a\"b"], and mid(1, size - 2) leaves
    // "a\"b" with its quotes and escape in place.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The keys in the documented order, which QJsonObject would sort.
QString jsonLine(const QString& file, const BounceClassification& result)
{
    QStringList recipients;
    for (const BounceRecipient& r : result.recipients) {
        // Every value goes through jsonString, so a quote or backslash in an address or status
        // stays inside its JSON string.
        recipients.append(u"{\"address\":%1,\"class\":%2,\"status\":%3,\"reason\":%4}"_s.arg(
            jsonString(r.address), jsonString(BounceRecipient::className(r.bounceClass)), jsonString(r.status),
            jsonString(BounceRecipient::reasonName(r.reason))));
    }
    return u"{\"file\":%1,\"kind\":%2,\"recipients\":[%3]}"_s.arg(
        jsonString(file), jsonString(BounceClassification::kindName(result.kind)), recipients.join(u','));
}

int classify(const QStringList& files, CliStreams& streams)
{
    int status = CliExit::success;
    for (const QString& path : files) {
        // A file that is missing, unreadable or larger than MaxFileSize fails here and sets the
        // exit status to 2.
        const BoundedFile::Result file = BoundedFile::read(path, MaxFileSize);
        if (!file.ok()) {
            streams.err
                << QCoreApplication::translate("BounceCommands", "letterfall-cli bounces: %1\n").arg(file.error);
            status = CliExit::usageOrIoError;
            continue;
        }
        const QByteArray& contents = file.bytes;
        // Each message that splitMbox returns gets its own line, and all of them are labelled with
        // the same path.
        for (const QByteArray& message : BounceClassifier::splitMbox(contents))
            streams.out << jsonLine(path, BounceClassifier::classify(message)) << u'\n';
        // Flushing after each file writes that file's lines before the next file is read.
        streams.out.flush();
    }
    return status;
}

} // namespace

CliCommand bounces()
{
    return {u"bounces"_s,
            QCoreApplication::translate("BounceCommands",
                                        "read returned mail: which recipients failed, hard or soft, and why"),
            classifyLine().helpText(), [](const QStringList& arguments, CliStreams& streams) {
                const QString sub = arguments.value(0);
                if (sub == u"classify") {
                    CliCommandLine line = classifyLine();
                    // parse has already written the usage error and the usage line.
                    if (!line.parse(arguments.mid(1), streams))
                        return CliExit::usageOrIoError;
                    return classify(line.positional(), streams);
                }
                // An empty first word and an unknown one get different messages, and both end with
                // a pointer to the help.
                streams.err << (sub.isEmpty()
                                    ? QCoreApplication::translate("BounceCommands",
                                                                  "letterfall-cli bounces: say classify\n")
                                    : QCoreApplication::translate(
                                          "BounceCommands", "letterfall-cli bounces: unknown part “%1”; say classify\n")
                                          .arg(sub))
                            << QCoreApplication::translate("BounceCommands",
                                                           "Run “letterfall-cli bounces --help” for its arguments.\n");
                return CliExit::usageOrIoError;
            }};
}

} // namespace BounceCommands
