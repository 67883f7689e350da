/*
 * Opens, checks, saves and reports on a document for the command-line commands, and writes every
 * message to the session's standard error after the command's name. Both open() and openToRead()
 * first run refuseOtherFiles(), which reads the first 64 bytes through kindOf() so that JSON or
 * plain text is named for what it is instead of being reported as damaged. Both then load through
 * the DataProvider but treat damage differently, and open() goes on to replay an interrupted run's
 * status journal. fail() clears any progress line first, so a message never lands on the end of a
 * half-drawn one.
 */
#include "cli/CliDocumentSession.h"

#include "import/RunProgress.h"
#include "model/BoundedFile.h"
#include "send/DocumentRecovery.h"

#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A document has no magic number: it is a run of blocks, each a little-endian length and a
// payload whose first byte is an upper-case record tag. A file whose first block does not fit
// that (JSON, CSV, any text) is something else, and saying it is damaged at byte 0 sends the
// user looking for a fault that is not there. An empty file is an empty document.
enum class FileKind { Document, Json, Other };

// A read failure and an empty file both count as Document, so loadData() reports them in its own
// words. Example: a head starting 10 00 00 00 'G' gives length 16 and tag 'G', so Document. A head
// of "  [1,2]" has ',' at byte 4, fails the block test, starts with '[' once trimmed, and so is
// Json.
FileKind kindOf(const QString& path)
{
    const BoundedFile::Result file = BoundedFile::readHead(path, 64);
    if (!file.ok())
        return FileKind::Document; // let the reader say why it cannot be read
    const QByteArray& head = file.bytes;
    if (head.isEmpty())
        return FileKind::Document;
    if (head.size() >= 5) {
        const auto byte = [&head](int i) { return quint32(quint8(head.at(i))); };
        // Built byte by byte, so the length reads the same whatever the host's byte order.
        const quint32 length = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        const char tag = head.at(4);
        // Four bytes of text read as a length are at least 0x20202020: no block is that long,
        // while a document cut short inside its first block still counts as one (damaged).
        if (length > 0 && length < 0x20202020 && tag >= 'A' && tag <= 'Z')
            return FileKind::Document;
    }
    // A head shorter than 5 bytes comes straight here. trimmed() skips leading whitespace, so JSON
    // that begins with a newline or an indent is still named as JSON.
    const QByteArray text = head.trimmed();
    return text.startsWith('{') || text.startsWith('[') ? FileKind::Json : FileKind::Other;
}

} // namespace

// Whether standard error is a terminal is decided once, here. When output is redirected,
// showProgress() draws nothing, so logs get no carriage returns or escape codes.
CliDocumentSession::CliDocumentSession(QString command, CliStreams& streams)
    : m_command(std::move(command)), m_streams(streams), m_terminal(::isatty(STDERR_FILENO) == 1)
{
}

// A path that is not a regular file, whether missing or a directory, returns false without being
// judged. open(), openToRead() and loadData() then report on it.
bool CliDocumentSession::refuseOtherFiles(const QString& path)
{
    // An empty name is refused before QFileInfo sees it, with a message that asks for the file
    // name instead of one saying a file is missing.
    if (path.isEmpty()) {
        fail(QCoreApplication::translate("CliDocumentSession",
                                         "“” is not a Letterfall document: give the document's file name"));
        return true;
    }
    if (!QFileInfo(path).isFile())
        return false;
    switch (kindOf(path)) {
    case FileKind::Document:
        return false;
    case FileKind::Json:
        fail(QCoreApplication::translate(
                 "CliDocumentSession",
                 "“%1” is not a Letterfall document but JSON; to make a document of it, run “letterfall-cli create "
                 "DOC.lfd --from-json %1”")
                 .arg(path));
        return true;
    case FileKind::Other:
        fail(QCoreApplication::translate("CliDocumentSession", "“%1” is not a Letterfall document").arg(path));
        return true;
    }
    return false;
}

// m_path is stored before any check because recoverInterruptedRun() and save() read it instead of
// taking a path.
bool CliDocumentSession::open(const QString& path, bool allowMissing)
{
    m_path = path;
    if (refuseOtherFiles(path))
        return false;
    if (!QFileInfo::exists(path)) {
        if (!allowMissing) {
            fail(QCoreApplication::translate(
                     "CliDocumentSession",
                     "“%1” does not exist; “letterfall-cli create %1 --from-json FILE” makes a document")
                     .arg(path));
            return false;
        }
        // With allowMissing, a missing file loads from an empty path, giving a new document that
        // save() later writes at m_path. Journal recovery is skipped on this branch.
        m_document.loadData(QString());
        return true;
    }
    const DocumentResult result = m_document.loadData(path);
    if (result.failed()) {
        fail(result.message);
        return false;
    }
    if (result.damaged()) {
        fail(QCoreApplication::translate("CliDocumentSession", "%1 (the document is left unchanged)")
                 .arg(result.message),
             CliExit::damagedInput);
        return false;
    }
    // A positive keptBlocks only warns; opening goes on.
    if (result.keptBlocks > 0)
        m_streams.err
            << QCoreApplication::translate("CliDocumentSession", "warning: %1\n").arg(result.keptBlocksNotice);
    // Recovery runs only after a clean load, and its result becomes open()'s result.
    return recoverInterruptedRun();
}

// found being false means there is no journal, and opening succeeds without a word. Otherwise the
// notices are written independently: an empty journal or a successful replay (one or the other),
// then any skipped lines and any kept copy. Only recovery.ok decides the result.
bool CliDocumentSession::recoverInterruptedRun()
{
    // Before the command changes anything: an interrupted run's statuses would otherwise be left
    // behind by an edit and its recipients sent to again.
    const DocumentRecovery::Result recovery = DocumentRecovery::recover(m_document, m_path);
    if (!recovery.found)
        return true;
    // In the replay notice, %n takes the recipient count through translate()'s plural form and %2
    // is the number of statuses applied. For example, 5 statuses for 3 recipients gives "recovered
    // 5 status(es) of 3 recipient(s)".
    if (recovery.replay.empty)
        m_streams.err << QCoreApplication::translate("CliDocumentSession",
                                                     "letterfall-cli %1: removed the empty status journal “%2” of an "
                                                     "interrupted run: it held no status\n")
                             .arg(m_command, StatusJournal::pathFor(m_path));
    else if (recovery.replay.ok)
        m_streams.err << QCoreApplication::translate(
                             "CliDocumentSession",
                             "letterfall-cli %1: recovered %2 status(es) of %n recipient(s) of an interrupted run "
                             "from “%3”\n",
                             nullptr, recovery.replay.recipients)
                             .arg(m_command, QString::number(recovery.replay.applied), StatusJournal::pathFor(m_path));
    if (recovery.replay.skipped > 0)
        m_streams.err << QCoreApplication::translate(
                             "CliDocumentSession",
                             "letterfall-cli %1: %2 journal line(s) matched no recipient and were not applied\n")
                             .arg(m_command, QString::number(recovery.replay.skipped));
    if (!recovery.keptAs.isEmpty())
        m_streams.err << QCoreApplication::translate("CliDocumentSession",
                                                     "letterfall-cli %1: the journal was kept as “%2”; check the "
                                                     "statuses of the recipients it names\n")
                             .arg(m_command, recovery.keptAs);
    // A failed recovery fails open() even after the notices above, so the command goes no further
    // with a document whose statuses are uncertain.
    if (!recovery.ok) {
        fail(QCoreApplication::translate("CliDocumentSession",
                                         "the statuses of an interrupted run could not be recovered: %1; nothing "
                                         "was changed")
                 .arg(recovery.error));
        return false;
    }
    return true;
}

// Unlike open(), a missing path is always an error here, no journal recovery runs, and damage only
// warns and sets m_damaged, leaving the partly read document to the command.
bool CliDocumentSession::openToRead(const QString& path)
{
    m_path = path;
    if (refuseOtherFiles(path))
        return false;
    if (!QFileInfo::exists(path)) {
        fail(QCoreApplication::translate("CliDocumentSession", "“%1” does not exist").arg(path));
        return false;
    }
    const DocumentResult result = m_document.loadData(path);
    if (result.failed()) {
        fail(result.message);
        return false;
    }
    m_damaged = result.damaged();
    if (m_damaged)
        m_streams.err << QCoreApplication::translate("CliDocumentSession", "warning: %1\n").arg(result.message);
    if (result.keptBlocks > 0)
        m_streams.err
            << QCoreApplication::translate("CliDocumentSession", "warning: %1\n").arg(result.keptBlocksNotice);
    return true;
}

GroupPtr CliDocumentSession::group(const QString& name) const
{
    return DataProvider::findData(name, u"name", m_document.groups(), false);
}

// Writes to the m_path set by the last open() or openToRead(), so call it only after one of them.
bool CliDocumentSession::save()
{
    const DocumentResult result = m_document.saveData(m_path);
    if (result.failed()) {
        fail(result.message);
        return false;
    }
    return true;
}

// Both signals redraw the whole line: "\r" returns to its start and ESC [K clears it before the
// caption and percent are written, so a shorter caption leaves no trailing characters. progress is
// the connections' context object, so they end when it is destroyed.
void CliDocumentSession::showProgress(RunProgress& progress)
{
    if (!m_terminal)
        return;
    const auto draw = [this, &progress] {
        m_progressShown = true;
        // percent() is truncated to an int. The flush is needed because the line ends without a
        // newline.
        m_streams.err << u"\r\x1b[K"_s << progress.caption() << u' ' << int(progress.percent()) << u'%';
        m_streams.err.flush();
    };
    QObject::connect(&progress, &RunProgress::progressChanged, &progress, draw);
    QObject::connect(&progress, &RunProgress::captionChanged, &progress, draw);
}

// Clears the line only if draw ran at least once, so a run that never showed progress prints no
// escape codes.
void CliDocumentSession::endProgress()
{
    if (m_progressShown) {
        m_streams.err << u"\r\x1b[K"_s;
        m_streams.err.flush();
        m_progressShown = false;
    }
}

// Clears progress before writing so the message starts on a clean line. Returns status so a caller
// can end with its result.
int CliDocumentSession::fail(const QString& message, int status)
{
    endProgress();
    m_streams.err
        << QCoreApplication::translate("CliDocumentSession", "letterfall-cli %1: %2\n").arg(m_command, message);
    return status;
}
