/*
 * Keeps the shown percentage and caption under one lock and emits a change signal outside it, only
 * when the stored value actually changes.
 */
#include "import/RunProgress.h"

#include <QMutexLocker>

using namespace Qt::StringLiterals;

RunProgress::RunProgress(QString defaultCaption, QString fileNameFormat, QObject* parent)
    : QObject(parent), m_defaultCaption(std::move(defaultCaption)), m_fileNameFormat(std::move(fileNameFormat))
{
}

// Example with step 1 and 10 shown: 10.6 percent is held back, while 11 is stored and emitted.
// Values of 0 and 100 always pass, and a total of 0 counts as 100 percent.
void RunProgress::setProgress(double value, double total, double step)
{
    // Single precision, as the bar works in whole steps anyway.
    const float percent = total != 0 ? float(value / total * 100.0) : 100.0f;
    bool changed = false;
    {
        QMutexLocker locker(&m_lock);
        if (percent >= 100.0f || percent <= 0.0f || percent >= float(m_percent + step)) {
            changed = double(percent) != m_percent;
            m_percent = double(percent);
        }
    }
    if (changed)
        Q_EMIT progressChanged(double(percent));
}

void RunProgress::setProgressCaption(const QString& caption, const QString& fileName)
{
    const QString name = fileName.isEmpty() ? QString() : m_fileNameFormat.arg(shortenedFileName(fileName));
    const QString text = u"%1%2:"_s.arg(caption.isEmpty() ? m_defaultCaption : caption, name);
    {
        QMutexLocker locker(&m_lock);
        if (text == m_caption)
            return;
        m_caption = text;
    }
    Q_EMIT captionChanged(text);
}

void RunProgress::resetProgress(const QString& caption, const QString& fileName)
{
    // Zero percent always passes the step test, so the bar returns to empty whatever it showed
    // last.
    setProgress(0, 1, 1);
    setProgressCaption(caption, fileName);
}

void RunProgress::completeProgress()
{
    setProgress(1, 1, 1);
}

double RunProgress::percent() const
{
    QMutexLocker locker(&m_lock);
    return m_percent;
}

QString RunProgress::caption() const
{
    QMutexLocker locker(&m_lock);
    return m_caption;
}

QString RunProgress::shortenedFileName(const QString& name)
{
    if (name.size() <= 96)
        return name;
    return u"... "_s + name.right(96);
}
