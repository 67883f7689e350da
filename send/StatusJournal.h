#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <future>

class DataProvider;

// A write-ahead journal of delivery statuses beside a document ("DOC.lfd.journal"), so that a
// crash, a kill or a power cut during a run loses no status that was reported: each settled
// recipient is handed to the system before the next message goes out (a killed process loses
// nothing), and sync() puts what was appended on the disk (for a power cut). Whoever opens
// the document next replays the journal into it (DocumentRecovery), saves the document
// (atomically) and removes the journal; saving the document during or after a run also removes it.
//
// One line per entry: "S" or "F" (the status), the group's and the recipient's position and the
// recipient's address (percent-encoded), separated by tabs. "U" (not sent) lines come first when
// the run began with a reset (Anew): the statuses it reset, written together once the reset takes
// effect, just before the run's first status. A line is applied to the recipient at that position
// when it still has that address, else to the recipient with that address in the same group (the
// list was sorted or edited since), so a journal never marks a recipient of another address; a
// torn last line is ignored.
class StatusJournal
{
public:
    struct Replay
    {
        int applied = 0;
        int skipped = 0;
        // The recipients the applied lines are about.
        int recipients = 0;
        // The journal holds no status at all (empty, or cut within its header).
        bool empty = false;
        bool ok = true;
        QString error;
    };

    explicit StatusJournal(const QString& documentPath);
    ~StatusJournal();

    static QString pathFor(const QString& documentPath);
    QString path() const { return m_file.fileName(); }
    bool exists() const;

    struct Entry
    {
        int groupIndex = 0;
        int recipientIndex = 0;
        QString address;
        char status = 0;
    };

    // Appends one entry with one write to the file: from then on it outlives this process, but
    // not yet a power cut.
    bool append(int groupIndex, int recipientIndex, const QString& address, char status, QString* error = nullptr);
    // Appends several entries with one write.
    bool append(const QList<Entry>& entries, QString* error = nullptr);
    // Starts putting every entry appended so far on the disk on a worker thread and returns at
    // once, so that the next messages need not wait for the disk. Nothing when a sync is under
    // way (a later call covers what it misses) or nothing was appended since the last one. False
    // when the last background sync failed.
    bool startSync(QString* error = nullptr);
    // Waits until every entry appended is on the disk (the sync under way included).
    bool sync(QString* error = nullptr);
    // Entries were appended that no sync, finished or under way, covers yet.
    bool hasUnsyncedEntries() const { return m_unsynced; }
    // A background sync is under way.
    bool isSyncing() const;
    // Removes the journal (after the document with its statuses was saved).
    bool remove(QString* error = nullptr);

    // Applies the journal at path to document; changes nothing when there is no journal.
    static Replay replay(DataProvider& document, const QString& journalPath);

private:
    bool openForAppend(QString* error);
    // Writes lines to the file with one write.
    bool write(const QByteArray& lines, QString* error);
    // Writes bytes at the end of the open file; 0 or the errno of the failure (what a failure
    // left of them is cut off again).
    int writeAll(const QByteArray& bytes);
    // Waits for the background sync, if any; false with error when it failed.
    bool finishBackgroundSync(QString* error);

    QFile m_file;
    bool m_unsynced = false;
    std::future<int> m_syncing; // errno of the background sync, 0 on success
};
