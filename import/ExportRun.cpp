/*
 * Runs one export on a QThread created per start, with m_progress shared for progress and cancel.
 * The worker writes m_result, and finished() follows QThread::finished, so read the result only
 * after it.
 */
#include "import/ExportRun.h"

using namespace Qt::StringLiterals;

ExportRun::ExportRun(QObject* parent) : QObject(parent), m_progress(tr("Exporting"), tr(" to [%1]")) {}

ExportRun::~ExportRun()
{
    // Cancelling and waiting keeps the worker from outliving the progress and result it writes.
    if (m_thread) {
        m_progress.cancel();
        m_thread->wait();
    }
}

bool ExportRun::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void ExportRun::wait()
{
    if (m_thread)
        m_thread->wait();
}

bool ExportRun::start(GroupPtr group, QList<FieldPtr> fields, ExportOptions options, QString path)
{
    if (isRunning() || !group)
        return false;
    // The previous run's finished thread is dropped before progress and result are cleared for the
    // new one.
    m_thread.reset();
    m_progress.clearCancel();
    m_result = {};
    m_thread.reset(
        QThread::create([this, group = std::move(group), fields = std::move(fields), options, path = std::move(path)] {
            m_result = RecipientExporter::exportGroup(*group, fields, options, path, &m_progress);
        }));
    connect(m_thread.get(), &QThread::finished, this, &ExportRun::finished);
    m_thread->start();
    return true;
}
