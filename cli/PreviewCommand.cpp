/*
 * Implements the "preview" command: it opens a document for reading and builds the message a
 * sending run would build for each enabled letter, for each enabled recipient of each enabled
 * group, in that order. The bytes go either into one numbered .eml file per message in a folder or
 * into one mboxrd file. Unsubscribe headers, the date and the lookup of personal attachments are
 * set up as for a run, from the user's settings file and the system secret store, and
 * --list-unsubscribe overrides the address. Messages the builder reports a problem for are skipped
 * with a warning. The exit status tells damaged input apart from errors.
 */
#include "cli/PreviewCommand.h"

#include "cli/CliCommandLine.h"
#include "cli/CliDocumentSession.h"
#include "cli/CliOptions.h"
#include "compose/ComposedLetter.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/PersonalAttachments.h"
#include "model/BuiltInFields.h"
#include "model/SettingsFile.h"
#include "net/SystemSecretStore.h"
#include "send/SendingPreflight.h"
#include "send/UnsubscribeSettings.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>

#include <QCoreApplication>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace PreviewCommand {

namespace {

QCommandLineOption outOption()
{
    return QCommandLineOption(
        u"out"_s,
        QCoreApplication::translate("PreviewCommand",
                                    "one numbered .eml file per message into DIR (group, recipient and subject "
                                    "in the name)"),
        u"DIR"_s);
}

QCommandLineOption mboxOption()
{
    return QCommandLineOption(
        u"mbox"_s, QCoreApplication::translate("PreviewCommand", "all messages into one mbox FILE"), u"FILE"_s);
}

QCommandLineOption limitOption()
{
    return QCommandLineOption(u"limit"_s, QCoreApplication::translate("PreviewCommand", "at most N messages"), u"N"_s);
}

QCommandLineOption listUnsubscribeOption()
{
    return QCommandLineOption(
        u"list-unsubscribe"_s,
        QCoreApplication::translate("PreviewCommand",
                                    "add List-Unsubscribe: <mailto:ADDRESS?subject=unsubscribe> (default: the setting "
                                    "listUnsubscribeAddress; \"\" for none)"),
        u"ADDRESS"_s);
}

QCommandLineOption groupOption()
{
    return CliOptions::group(QCoreApplication::translate("PreviewCommand", "only the enabled group of that name"));
}

QCommandLineOption withoutMissingAttachmentsOption()
{
    return QCommandLineOption(
        u"without-missing-attachments"_s,
        QCoreApplication::translate("PreviewCommand",
                                    "write a message whose personal attachment is missing without it, as send "
                                    "--without-missing-attachments sends it (by default it is not written)"));
}

// Both preview() and runPreview start from this line, so the help text always matches what is
// parsed.
CliCommandLine previewLine()
{
    CliCommandLine line(
        u"preview"_s, QCoreApplication::translate(
                          "PreviewCommand",
                          "Merges every enabled letter for every enabled recipient of every enabled group, in sending "
                          "order, and writes each message exactly as it would go to the server: one .eml file each "
                          "into DIR, or all of them into one mbox FILE. No server is needed."));
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.add({outOption(), mboxOption(), groupOption(), limitOption(), listUnsubscribeOption(),
              withoutMissingAttachmentsOption()});
    line.synopsis(u"DOC (--out DIR | --mbox FILE) [--group NAME] [--limit N] [--list-unsubscribe ADDRESS] "
                  "[--without-missing-attachments]"_s);
    line.epilogue(QCoreApplication::translate(
        "PreviewCommand", "Exit status: 0 success, 1 the document or a letter body is damaged, 2 error."));
    return line;
}

// A file-name piece made of letters, digits and ".@+-" only, at most 40 characters.
QString safePiece(const QString& text)
{
    // Only ASCII letters and digits count as kept, so any other character, accented letters
    // included, becomes "_"; e.g. "Hello, World!" gives "Hello__World_".
    QString piece;
    for (const QChar c : text) {
        const bool keep = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                          c == u'.' || c == u'@' || c == u'+' || c == u'-';
        piece += keep ? c : u'_';
    }
    // Leading dots are stripped before cutting to 40 characters; text of dots only, or empty text,
    // gives "_".
    while (piece.startsWith(u'.'))
        piece.remove(0, 1);
    piece = piece.left(40);
    return piece.isEmpty() ? u"_"_s : piece;
}

// mboxrd: LF line ends, "From " lines (after any ">") quoted with one more ">".
QByteArray mboxEntry(const OutgoingMessage& message, const QDateTime& when)
{
    // The separator line holds the envelope sender, or MAILER-DAEMON when there is none, then the
    // time in UTC; the C locale keeps the day and month names English whatever the user's locale.
    QByteArray entry =
        "From " + (message.envelopeFrom.isEmpty() ? QByteArray("MAILER-DAEMON") : message.envelopeFrom.toUtf8()) + ' ' +
        QLocale::c()
            .toString(when.toUTC(), QCoreApplication::translate("PreviewCommand", "ddd MMM d hh:mm:ss yyyy"))
            .toLatin1() +
        '\n';
    QByteArray body = message.bytes;
    // CRLF becomes LF, as mbox files keep Unix line ends.
    body.replace("\r\n", "\n");
    // Counts the leading ">" of each line and adds one more when the rest starts with "From ",
    // e.g. "From x" becomes ">From x" and ">From x" becomes ">>From x", so a reader removing one
    // ">" gets the line back.
    for (const QByteArray& line : body.split('\n')) {
        qsizetype quotes = 0;
        while (quotes < line.size() && line[quotes] == '>')
            ++quotes;
        if (line.mid(quotes).startsWith("From "))
            entry += '>';
        entry += line;
        entry += '\n';
    }
    // Makes the entry end in a blank line, which separates it from the next "From " line; bytes
    // ending in a line end already give one, as split leaves an empty last piece.
    if (!entry.endsWith("\n\n"))
        entry += '\n';
    return entry;
}

int runPreview(const QStringList& arguments, CliStreams& streams)
{
    CliCommandLine line = previewLine();
    if (!line.parse(arguments, streams))
        return CliExit::usageOrIoError;
    const QString outDir = line.value(outOption());
    const QString mboxPath = line.value(mboxOption());
    // Exactly one destination: giving both or neither fails, and so does giving only one with an
    // empty value.
    if (line.isSet(outOption()) == line.isSet(mboxOption()) || (outDir.isEmpty() && mboxPath.isEmpty()))
        return line.usageError(
            streams, QCoreApplication::translate("PreviewCommand", "give exactly one of --out DIR and --mbox FILE"));
    // -1 means no limit; --limit 0 is accepted and writes nothing.
    qint64 limit = -1;
    if (line.isSet(limitOption())) {
        const std::optional<qint64> n = line.number(limitOption(), 0, std::numeric_limits<qint64>::max(), streams);
        if (!n)
            return CliExit::usageOrIoError;
        limit = *n;
    }
    const bool groupGiven = line.isSet(groupOption());
    const QString groupName = line.value(groupOption());
    // Letter bodies are installed only when no representation builder is installed yet.
    if (!Letter::representationBuilder())
        installLetterBodies();

    // The same document store as a sending run: the messages are merged with the same field
    // definitions, built-in ones included, as send would merge them.
    CliDocumentSession session(line.command(), streams);
    if (!session.openToRead(line.argumentValue(CliOptions::Document)))
        return CliExit::usageOrIoError;
    const DataProvider& document = session.document();

    // Checked before any file is written: a name that matches only a disabled group also fails.
    if (groupGiven && std::none_of(document.groups().begin(), document.groups().end(),
                                   [&](const GroupPtr& g) { return g->enabled() && g->name() == groupName; }))
        return line.fail(streams,
                         QCoreApplication::translate("PreviewCommand", "the document has no enabled group named “%1”")
                             .arg(groupName));

    // The unsubscribe headers as a run makes them (the keyring is asked only when one-click
    // unsubscribe is configured).
    OutgoingMessageOptions messageOptions;
    SettingsFile settings;
    SystemSecretStore secrets;
    UnsubscribeSettings::apply(messageOptions, settings, &secrets);
    // Once given, the option replaces the setting even when empty, which is how "" gives no
    // List-Unsubscribe header; the value is trimmed.
    if (line.isSet(listUnsubscribeOption()))
        messageOptions.listUnsubscribeAddress = line.value(listUnsubscribeOption()).trimmed();
    // One time for the whole run: every message's Date and every mbox "From " line use it.
    const QDateTime now = QDateTime::currentDateTime();
    messageOptions.date = now;
    // Personal attachments as a run finds them: relative rules start at the document's folder.
    messageOptions.documentFolder = SendingPreflight::documentFolder(document);
    messageOptions.sendWithoutMissingPersonalAttachments = line.isSet(withoutMissingAttachmentsOption());
    const OutgoingMessageBuilder builder(document.customFields(), messageOptions);
    // Written without a missing file: which one is told, as the check before a run tells it.
    std::optional<PersonalAttachments> personal;
    // A resolver is built only when messages may be written without a missing file; it is used
    // only to name the missing files in warnings.
    if (messageOptions.sendWithoutMissingPersonalAttachments) {
        QList<FieldPtr> fields = document.customFields();
        BuiltInFields::addMissing(fields);
        personal.emplace(fields, messageOptions.documentFolder);
    }

    // mkpath also succeeds when the folder already exists.
    if (!outDir.isEmpty() && !QDir().mkpath(outDir)) {
        streams.err << QCoreApplication::translate("PreviewCommand",
                                                   "letterfall-cli preview: cannot create the folder “%1”\n")
                           .arg(outDir);
        return CliExit::usageOrIoError;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an existing mbox as it was; it is opened only when --mbox was given.
    QSaveFile mbox(mboxPath);
    if (!mboxPath.isEmpty() && !mbox.open(QIODevice::WriteOnly)) {
        streams.err << QCoreApplication::translate("PreviewCommand", "letterfall-cli preview: cannot write “%1”: %2\n")
                           .arg(mboxPath, mbox.errorString());
        return CliExit::usageOrIoError;
    }

    qint64 count = 0;
    bool unreadable = false;
    for (const GroupPtr& group : document.groups()) {
        if (!group->enabled() || (groupGiven && group->name() != groupName))
            continue;
        for (const RecipientPtr& recipient : group->recipients()) {
            if (!recipient->enabled())
                continue;
            for (const LetterPtr& letter : document.letters()) {
                if (!letter->enabled())
                    continue;
                // The break leaves only the letter loop; later recipients reach this check again
                // and write nothing more.
                if (limit >= 0 && count >= limit)
                    break;
                const OutgoingMessage message = builder.build(*group, *recipient, *letter);
                // A skipped message is not counted, so it takes no number in the file names.
                if (!message.problem.isNull()) {
                    // Sending would refuse it too: nothing is written for it.
                    streams.err << QCoreApplication::translate("PreviewCommand", "warning: not written: %1\n")
                                       .arg(message.problem);
                    continue;
                }
                // A letter with a body whose message came out without one is still written, with
                // an empty text, and turns the exit status into damaged input.
                if (!message.hasBody && !letter->body().isEmpty())
                    unreadable = true;
                // Personal attachment patterns come only from a ComposedLetter representation;
                // other letters are not checked.
                const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(letter->representation());
                if (personal && composed && !composed->personalAttachmentPatterns().isEmpty()) {
                    for (const PersonalAttachmentFile& file :
                         personal->resolve(*group, *recipient, composed->personalAttachmentPatterns())) {
                        if (!file.found())
                            streams.err << QCoreApplication::translate("PreviewCommand",
                                                                       "warning: written without it: %1\n")
                                               .arg(SendingPreflight::personalAttachmentLine(*recipient, file));
                    }
                }
                // Counting comes before naming, so the first file is numbered 00001, e.g.
                // "00001-Group-a@b-Hello.eml".
                ++count;
                if (!outDir.isEmpty()) {
                    const QString name =
                        u"%1-%2-%3-%4.eml"_s.arg(count, 5, 10, QChar(u'0'))
                            .arg(safePiece(group->name()), safePiece(recipient->address()), safePiece(message.subject));
                    QSaveFile file(QDir(outDir).filePath(name));
                    // A short write counts as a failure; the run stops at once and the files
                    // already written stay.
                    if (!file.open(QIODevice::WriteOnly) || file.write(message.bytes) != message.bytes.size() ||
                        !file.commit()) {
                        streams.err << QCoreApplication::translate("PreviewCommand",
                                                                   "letterfall-cli preview: cannot write “%1”: %2\n")
                                           .arg(file.fileName(), file.errorString());
                        return CliExit::usageOrIoError;
                    }
                } else {
                    // The return value is not checked here; QSaveFile refuses commit after a
                    // failed write, so such an error is reported below.
                    mbox.write(mboxEntry(message, now));
                }
            }
        }
    }
    if (!mboxPath.isEmpty() && !mbox.commit()) {
        streams.err << QCoreApplication::translate("PreviewCommand", "letterfall-cli preview: cannot write “%1”: %2\n")
                           .arg(mboxPath, mbox.errorString());
        return CliExit::usageOrIoError;
    }
    streams.out << QCoreApplication::translate("PreviewCommand", "%1 message(s) written to %2\n")
                       .arg(count)
                       .arg(outDir.isEmpty() ? mboxPath : outDir);
    if (unreadable)
        streams.err << QCoreApplication::translate(
            "PreviewCommand", "warning: a letter's body could not be read; its messages have an empty text\n");
    // Damaged input, from the session or from an unreadable letter body, outranks success; errors
    // have already returned usageOrIoError.
    return session.damaged() || unreadable ? CliExit::damagedInput : CliExit::success;
}

} // namespace

// The command's name, one-line summary, help text and runner, in that order.
CliCommand preview()
{
    return {
        u"preview"_s,
        QCoreApplication::translate("PreviewCommand", "Write the messages a run would send to .eml files or an mbox"),
        previewLine().helpText(), runPreview};
}

} // namespace PreviewCommand
