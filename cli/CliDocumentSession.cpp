#include "cli/CliDocumentSession.h"

#include "import/RunProgress.h"

#include <QFileInfo>

#include <unistd.h>

using namespace Qt::StringLiterals;

CliDocumentSession::CliDocumentSession(QString command, CliStreams& streams)
    : m_command(std::move(command)), m_streams(streams), m_terminal(::isatty(STDERR_FILENO) == 1)
{
}

bool CliDocumentSession::open(const QString& path, bool allowMissing)
{
    m_path = path;
    if (!QFileInfo::exists(path)) {
        if (!allowMissing) {
            fail(u"“%1” does not exist"_s.arg(path));
            return false;
        }
        m_document.loadData(QString());
        return true;
    }
    const DocumentResult result = m_document.loadData(path);
    if (result.failed()) {
        fail(result.message);
        return false;
    }
    if (result.damaged()) {
        fail(u"%1 (the document is left unchanged)"_s.arg(result.message), CliExit::damagedInput);
        return false;
    }
    if (result.keptBlocks > 0)
        m_streams.err << u"warning: %1\n"_s.arg(result.keptBlocksNotice);
    return true;
}

bool CliDocumentSession::openToRead(const QString& path)
{
    m_path = path;
    if (!QFileInfo::exists(path)) {
        fail(u"“%1” does not exist"_s.arg(path));
        return false;
    }
    const DocumentResult result = m_document.loadData(path);
    if (result.failed()) {
        fail(result.message);
        return false;
    }
    m_damaged = result.damaged();
    if (m_damaged)
        m_streams.err << u"warning: %1\n"_s.arg(result.message);
    if (result.keptBlocks > 0)
        m_streams.err << u"warning: %1\n"_s.arg(result.keptBlocksNotice);
    return true;
}

GroupPtr CliDocumentSession::group(const QString& name) const
{
    return DataProvider::findData(name, u"name", m_document.groups(), false);
}

bool CliDocumentSession::save()
{
    const DocumentResult result = m_document.saveData(m_path);
    if (result.failed()) {
        fail(result.message);
        return false;
    }
    return true;
}

void CliDocumentSession::showProgress(RunProgress& progress)
{
    if (!m_terminal)
        return;
    const auto draw = [this, &progress] {
        m_progressShown = true;
        m_streams.err << u"\r\x1b[K"_s << progress.caption() << u' ' << int(progress.percent()) << u'%';
        m_streams.err.flush();
    };
    QObject::connect(&progress, &RunProgress::progressChanged, &progress, draw);
    QObject::connect(&progress, &RunProgress::captionChanged, &progress, draw);
}

void CliDocumentSession::endProgress()
{
    if (m_progressShown) {
        m_streams.err << u"\r\x1b[K"_s;
        m_streams.err.flush();
        m_progressShown = false;
    }
}

int CliDocumentSession::fail(const QString& message, int status)
{
    endProgress();
    m_streams.err << u"letterfall-cli %1: %2\n"_s.arg(m_command, message);
    return status;
}
