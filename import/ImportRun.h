#pragma once

#include "import/ColumnMapping.h"
#include "import/ImportChanges.h"
#include "import/ImportMerge.h"
#include "import/ImportOperation.h"
#include "import/ImportResult.h"
#include "import/ImportRows.h"
#include "import/ImportSnapshot.h"
#include "import/RunProgress.h"
#include "import/SourceLoader.h"
#include "import/WorkerHandOver.h"
#include "model/Group.h"

#include <QObject>

class DataProvider;

// Everything one import run needs, taken when it starts.
struct ImportRequest
{
    enum class Source {
        Rows,     // a row store (delimited text, address book, requests) through the column mapping
        AnyFiles, // files, directories and remote files scanned for addresses
    };

    Source source = Source::Rows;
    ImportOperation operation = ImportOperation::Import;
    // The group the run is for (the default group). It may be null when createGroupName names
    // the group to create.
    GroupPtr group;
    // Without a group: the group created, with the routing's sender, under import and subscribe
    // (for AnyFiles only when addresses were found).
    QString createGroupName;

    // Rows
    ImportRowList rows;
    ColumnMapping mapping;
    ImportRouting routing;

    // AnyFiles: local files, directories and http(s) URLs
    QStringList locations;
    DownloadLimits limits;

    // Shown in the progress captions.
    QString sourceName;
    // Adds addresses on the document's suppression list too (they are skipped otherwise).
    bool importSuppressed = false;
};

// One import run: reads its sources and works out the merge on a worker thread, with progress and
// cancel, then applies the result to the document on the thread this object lives on (the
// document's), in one step, and emits finished(). The front end (wizard or command line) starts
// it, shows the progress signals, may cancel, and on finished() reads the result.
//
// The worker never touches the document: it works on a snapshot taken when the run starts
// (ImportSnapshot) and hands over the changes (ImportChanges). Cancel is all or nothing: a run
// cancelled before its changes are applied applies none of them (the result says "Importing
// aborted by user" with a count of 0); once applied, cancel changes nothing. The object may be
// destroyed at any moment: it cancels, waits for the worker (which never waits for this thread)
// and drops what the worker made.
//
// The suppression list: addresses on it are skipped by import and subscribe (unless the request
// says importSuppressed); every address that unsubscribe or remove disabled or removed in a group
// goes on it ("unsubscribed by request", "removed by request"), so that no later import brings it
// back.
class ImportRun : public QObject
{
    Q_OBJECT

public:
    explicit ImportRun(DataProvider& document, QObject* parent = nullptr);
    ~ImportRun() override;

    RunProgress& progress() { return m_progress; }

    // Starts the worker; false when a run is already going.
    bool start(ImportRequest request);
    // Does the whole run on the calling thread (the document's) and returns when done.
    ImportResult run(ImportRequest request);
    void cancel() { m_progress.cancel(); }
    // From start() until the result is applied and finished() emitted.
    bool isRunning() const { return m_phase == Phase::Working; }
    // Waits for the worker to end; its result is applied when this thread's event loop next runs.
    void wait();
    // The last run's outcome (complete once finished() was emitted).
    ImportResult result() const { return m_result; }

    // Writes a downloaded file to a new temporary file only the user may read (its text may be
    // anyone's address book) for the address scan; its path, or empty with *error set.
    static QString writeScanCopy(const QByteArray& bytes, QString* error);

Q_SIGNALS:
    void finished();

private:
    enum class Phase { Idle, Working, Finished };

    // What the worker hands over.
    struct Outcome
    {
        ImportResult result;
        ImportChanges changes;
    };

    static ImportSnapshot snapshotFor(const DataProvider& document, const ImportRequest& request);
    static Outcome work(ImportRequest& request, ImportSnapshot snapshot, RunProgress& progress);
    static void scanLocations(const ImportRequest& request, class AddressScanner& scanner, RunProgress& progress,
                              ImportResult& result);
    // Applies the outcome unless the run was cancelled; the result is then set.
    ImportResult conclude(Outcome outcome);
    // conclude(), then keeps the result and emits finished().
    void finish(Outcome outcome);

    DataProvider& m_document;
    RunProgress m_progress;
    Phase m_phase = Phase::Idle;
    WorkerHandOver<Outcome> m_worker{this};
    ImportResult m_result;
};
