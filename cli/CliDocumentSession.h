#pragma once

#include "cli/CliCommand.h"
#include "model/DataProvider.h"

#include <QString>

class RunProgress;

// What the import, scan and export commands share: opening the document, finding a group,
// showing a run's progress on a terminal and saving the document when something changed.
class CliDocumentSession
{
public:
    CliDocumentSession(QString command, CliStreams& streams);

    // Opens path; a missing file is an error unless allowMissing (a new, empty document then).
    // A damaged document is refused: writing it back would lose what could not be read.
    bool open(const QString& path, bool allowMissing);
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
    QString m_command;
    CliStreams& m_streams;
    NotificationCenter m_center;
    DataProvider m_document{m_center};
    QString m_path;
    bool m_terminal = false;
    bool m_progressShown = false;
};
