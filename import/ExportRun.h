#pragma once

#include "import/RecipientExporter.h"
#include "import/RunProgress.h"

#include <QObject>
#include <QThread>

#include <memory>

// One export run on a worker thread, with progress and cancel: the front end starts it, shows
// the progress signals and reads the result on finished(). The worker only reads the document.
class ExportRun : public QObject
{
    Q_OBJECT

public:
    explicit ExportRun(QObject* parent = nullptr);
    ~ExportRun() override;

    RunProgress& progress() { return m_progress; }
    bool start(GroupPtr group, QList<FieldPtr> fields, ExportOptions options, QString path);
    void cancel() { m_progress.cancel(); }
    bool isRunning() const;
    void wait();
    ExportResult result() const { return m_result; }

Q_SIGNALS:
    void finished();

private:
    RunProgress m_progress;
    std::unique_ptr<QThread> m_thread;
    ExportResult m_result;
};
