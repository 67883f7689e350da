#pragma once

#include "import/ColumnMapping.h"
#include "import/ImportMerge.h"
#include "import/ImportOperation.h"
#include "import/ImportResult.h"
#include "import/ImportRows.h"
#include "import/RunProgress.h"
#include "import/SourceLoader.h"
#include "model/Group.h"

#include <QObject>
#include <QThread>

#include <memory>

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
    // The group the run is for (the default group). For AnyFiles it may be null when
    // createGroupName names the group to create.
    GroupPtr group;

    // Rows
    ImportRowList rows;
    ColumnMapping mapping;
    ImportRouting routing;

    // AnyFiles: local files, directories and http(s) URLs
    QStringList locations;
    // AnyFiles without a group: the group created for the addresses (import and subscribe only).
    QString createGroupName;
    DownloadLimits limits;

    // Shown in the progress captions.
    QString sourceName;
};

// One import run: reads its sources and merges them into the document on a worker thread, with
// progress and cancel. The front end (wizard or command line) starts it, shows the progress
// signals, may cancel, and on finished() reads the result. The worker changes the document's
// recipient lists directly; groups it creates are inserted through the document store on the
// thread this object lives on (the worker waits for it), so the store's observers run there.
class ImportRun : public QObject
{
    Q_OBJECT

public:
    explicit ImportRun(DataProvider& document, QObject* parent = nullptr);
    ~ImportRun() override;

    RunProgress& progress() { return m_progress; }

    // Starts the worker; false when a run is already going.
    bool start(ImportRequest request);
    // Runs on the calling thread and returns when done.
    ImportResult run(ImportRequest request);
    void cancel() { m_progress.cancel(); }
    bool isRunning() const;
    // Waits for the worker to end.
    void wait();
    // The last run's outcome (complete once finished() was emitted).
    ImportResult result() const { return m_result; }

Q_SIGNALS:
    void finished();

private:
    ImportResult work(ImportRequest& request);
    void scanLocations(const ImportRequest& request, class AddressScanner& scanner, ImportResult& result);

    DataProvider& m_document;
    RunProgress m_progress;
    std::unique_ptr<QThread> m_thread;
    ImportResult m_result;
};
