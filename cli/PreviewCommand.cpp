#include "cli/PreviewCommand.h"

#include "compose/LetterBodyBuilder.h"
#include "compose/OutgoingMessageBuilder.h"
#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace PreviewCommand {

namespace {

const QString usage = u"Usage: letterfall-cli preview DOC (--out DIR | --mbox FILE) [--group NAME] [--limit N]\n"
                      "                              [--list-unsubscribe ADDRESS]\n"_s;

struct Options
{
    QString document;
    QString outDir;
    QString mboxPath;
    QString group;
    bool groupGiven = false;
    qint64 limit = -1;
    QString listUnsubscribe;
    bool listUnsubscribeGiven = false;
};

bool parse(const QStringList& arguments, Options& options, QString& error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        auto value = [&](QString& into) {
            if (i + 1 >= arguments.size()) {
                error = u"%1 needs a value"_s.arg(argument);
                return false;
            }
            into = arguments.at(++i);
            return true;
        };
        if (argument == u"--out"_s) {
            if (!value(options.outDir))
                return false;
        } else if (argument == u"--mbox"_s) {
            if (!value(options.mboxPath))
                return false;
        } else if (argument == u"--group"_s) {
            if (!value(options.group))
                return false;
            options.groupGiven = true;
        } else if (argument == u"--limit"_s) {
            QString text;
            if (!value(text))
                return false;
            bool ok = false;
            options.limit = text.toLongLong(&ok);
            if (!ok || options.limit < 0) {
                error = u"--limit needs a number of 0 or more, not “%1”"_s.arg(text);
                return false;
            }
        } else if (argument == u"--list-unsubscribe"_s) {
            if (!value(options.listUnsubscribe))
                return false;
            options.listUnsubscribeGiven = true;
        } else if (!argument.startsWith(u'-') && options.document.isEmpty()) {
            options.document = argument;
        } else {
            error = u"unexpected argument “%1”"_s.arg(argument);
            return false;
        }
    }
    if (options.document.isEmpty())
        error = u"no document given"_s;
    else if (options.outDir.isEmpty() == options.mboxPath.isEmpty())
        error = u"give exactly one of --out DIR and --mbox FILE"_s;
    return error.isEmpty();
}

// A file-name piece made of letters, digits and ".@+-" only, at most 40 characters.
QString safePiece(const QString& text)
{
    QString piece;
    for (const QChar c : text) {
        const bool keep = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                          c == u'.' || c == u'@' || c == u'+' || c == u'-';
        piece += keep ? c : u'_';
    }
    while (piece.startsWith(u'.'))
        piece.remove(0, 1);
    piece = piece.left(40);
    return piece.isEmpty() ? u"_"_s : piece;
}

// mboxrd: LF line ends, "From " lines (after any ">") quoted with one more ">".
QByteArray mboxEntry(const OutgoingMessage& message, const QDateTime& when)
{
    QByteArray entry = "From " +
                       (message.envelopeFrom.isEmpty() ? QByteArray("MAILER-DAEMON") : message.envelopeFrom.toUtf8()) +
                       ' ' + QLocale::c().toString(when.toUTC(), u"ddd MMM d hh:mm:ss yyyy"_s).toLatin1() + '\n';
    QByteArray body = message.bytes;
    body.replace("\r\n", "\n");
    for (const QByteArray& line : body.split('\n')) {
        qsizetype quotes = 0;
        while (quotes < line.size() && line[quotes] == '>')
            ++quotes;
        if (line.mid(quotes).startsWith("From "))
            entry += '>';
        entry += line;
        entry += '\n';
    }
    if (!entry.endsWith("\n\n"))
        entry += '\n';
    return entry;
}

int runPreview(const QStringList& arguments, CliStreams& streams)
{
    Options options;
    QString error;
    if (!parse(arguments, options, error)) {
        streams.err << u"letterfall-cli preview: %1\n"_s.arg(error) << usage;
        return CliExit::usageOrIoError;
    }
    if (!Letter::representationBuilder())
        installLetterBodies();

    DocumentContents contents;
    const DocumentResult result = DocumentFile::read(options.document, contents);
    if (result.failed()) {
        streams.err << u"letterfall-cli preview: %1\n"_s.arg(result.message);
        return CliExit::usageOrIoError;
    }
    if (result.damaged())
        streams.err << u"warning: %1\n"_s.arg(result.message);
    BuiltInFields::addMissing(contents.fields);

    if (options.groupGiven && std::none_of(contents.groups.begin(), contents.groups.end(), [&](const GroupPtr& g) {
            return g->enabled() && g->name() == options.group;
        })) {
        streams.err << u"letterfall-cli preview: the document has no enabled group named “%1”\n"_s.arg(options.group);
        return CliExit::usageOrIoError;
    }

    OutgoingMessageOptions messageOptions;
    messageOptions.listUnsubscribeAddress = options.listUnsubscribeGiven
                                                ? options.listUnsubscribe.trimmed()
                                                : OutgoingMessageBuilder::listUnsubscribeAddressSetting();
    const QDateTime now = QDateTime::currentDateTime();
    messageOptions.date = now;
    const OutgoingMessageBuilder builder(contents.fields, messageOptions);

    if (!options.outDir.isEmpty() && !QDir().mkpath(options.outDir)) {
        streams.err << u"letterfall-cli preview: cannot create the folder “%1”\n"_s.arg(options.outDir);
        return CliExit::usageOrIoError;
    }
    QSaveFile mbox(options.mboxPath);
    if (!options.mboxPath.isEmpty() && !mbox.open(QIODevice::WriteOnly)) {
        streams.err << u"letterfall-cli preview: cannot write “%1”: %2\n"_s.arg(options.mboxPath, mbox.errorString());
        return CliExit::usageOrIoError;
    }

    qint64 count = 0;
    bool unreadable = false;
    for (const GroupPtr& group : std::as_const(contents.groups)) {
        if (!group->enabled() || (options.groupGiven && group->name() != options.group))
            continue;
        for (const RecipientPtr& recipient : group->recipients()) {
            if (!recipient->enabled())
                continue;
            for (const LetterPtr& letter : std::as_const(contents.letters)) {
                if (!letter->enabled())
                    continue;
                if (options.limit >= 0 && count >= options.limit)
                    break;
                const OutgoingMessage message = builder.build(*group, *recipient, *letter);
                if (!message.hasBody && !letter->body().isEmpty())
                    unreadable = true;
                ++count;
                if (!options.outDir.isEmpty()) {
                    const QString name = u"%1-%2-%3-%4.eml"_s.arg(count, 5, 10, QChar(u'0'))
                                             .arg(safePiece(group->name()), safePiece(recipient->address()),
                                                  safePiece(letter->subject()));
                    QSaveFile file(QDir(options.outDir).filePath(name));
                    if (!file.open(QIODevice::WriteOnly) || file.write(message.bytes) != message.bytes.size() ||
                        !file.commit()) {
                        streams.err << u"letterfall-cli preview: cannot write “%1”: %2\n"_s.arg(file.fileName(),
                                                                                                file.errorString());
                        return CliExit::usageOrIoError;
                    }
                } else {
                    mbox.write(mboxEntry(message, now));
                }
            }
        }
    }
    if (!options.mboxPath.isEmpty() && !mbox.commit()) {
        streams.err << u"letterfall-cli preview: cannot write “%1”: %2\n"_s.arg(options.mboxPath, mbox.errorString());
        return CliExit::usageOrIoError;
    }
    streams.out << u"%1 message(s) written to %2\n"_s.arg(count).arg(options.outDir.isEmpty() ? options.mboxPath
                                                                                              : options.outDir);
    if (unreadable)
        streams.err << u"warning: a letter's body could not be read; its messages have an empty text\n"_s;
    return result.damaged() || unreadable ? CliExit::damagedInput : CliExit::success;
}

} // namespace

CliCommand preview()
{
    return {u"preview"_s, u"Write the messages a run would send to .eml files or an mbox"_s,
            usage + u"\n"
                    "Merges every enabled letter for every enabled recipient of every enabled group, in\n"
                    "sending order, and writes each message exactly as it would go to the server: one\n"
                    "numbered .eml file each into DIR (group, recipient and subject in the name), or all\n"
                    "of them into one mbox FILE. No server is needed.\n"
                    "  --group NAME               only the enabled group of that name\n"
                    "  --limit N                  at most N messages\n"
                    "  --list-unsubscribe ADDRESS add List-Unsubscribe: <mailto:ADDRESS?subject=unsubscribe>\n"
                    "                             (default: the setting listUnsubscribeAddress; \"\" for none)\n"
                    "Exit status: 0 success, 1 the document or a letter body is damaged, 2 error.\n"_s,
            runPreview};
}

} // namespace PreviewCommand
