#pragma once

#include "cli/CliCommand.h"
#include "model/DataProvider.h"

#include <QString>

class RunProgress;

// What the commands that work on a document share: opening it through the document store (so
// that every command sees what loading adds, such as the built-in field definitions), finding a
// group, showing a run's progress on a terminal and saving the document when something changed.
class CliDocumentSession
{
public:
    CliDocumentSession(QString command, CliStreams& streams);

    // Opens path; a missing file is an error unless allowMissing (a new, empty document then).
    // A damaged document is refused: writing it back would lose what could not be read. An
    // interrupted run's status journal is replayed into it and saved first, and what was
    // recovered said on standard error; one that cannot be applied is kept aside, and open()
    // fails.
    bool open(const QString& path, bool allowMissing);
    // Opens path for a command that only reads it: a damaged document is read as far as it goes
    // after a warning on standard error, and damaged() is then true (the command ends with
    // damagedInput). A missing file is an error.
    bool openToRead(const QString& path);
    bool damaged() const { return m_damaged; }
    DataProvider& document() { return m_document; }
    // The group named exactly name, or null.
    GroupPtr group(const QString& name) const;
    // Saves over the document's path (written beside it and renamed when complete).
    bool save();

    // Shows progress on standard error while it is a terminal.
    void showProgress(RunProgress& progress);
    void endProgress();

    // "letterfall-cli COMMAND: message" on standard error.
    int fail(const QString& message, int status = CliExit::usageOrIoError);
    CliStreams& streams() { return m_streams; }

private:
    bool recoverInterruptedRun();
    // Says so and returns true when path names no file that could be a document (an empty
    // name, JSON, text); a missing file is left to the callers.
    bool refuseOtherFiles(const QString& path);

    QString m_command;
    CliStreams& m_streams;
    DataProvider m_document;
    QString m_path;
    bool m_terminal = false;
    bool m_progressShown = false;
    bool m_damaged = false;
};
