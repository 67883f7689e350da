#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

// The progress display and the cancel flag of one background run (import or export), shared by
// the worker that reports and the front end that shows it. The worker calls the setters; they
// keep the figures under the progress lock and emit a signal only when the shown percentage
// moves by at least the step, so a front end on another thread receives few, queued updates.
class RunProgress : public QObject
{
    Q_OBJECT

public:
    // defaultCaption: "Importing" or "Exporting"; fileNameFormat: " from [%1]" or " to [%1]".
    explicit RunProgress(QString defaultCaption, QString fileNameFormat, QObject* parent = nullptr);

    // value of total, in percent; shown only when it reaches 100, falls to 0 or has moved by step.
    void setProgress(double value, double total, double step);
    void setProgressCaption(const QString& caption, const QString& fileName);
    void resetProgress(const QString& caption, const QString& fileName);
    void completeProgress();

    double percent() const;
    QString caption() const;

    // The cancel flag; the worker polls it between steps.
    void cancel() { m_terminated.store(true); }
    void clearCancel() { m_terminated.store(false); }
    bool needToTerminate() const { return m_terminated.load(std::memory_order_relaxed); }

    // "... " and the last 96 characters of a longer name.
    static QString shortenedFileName(const QString& name);

Q_SIGNALS:
    void progressChanged(double percent);
    void captionChanged(const QString& caption);

private:
    QString m_defaultCaption;
    QString m_fileNameFormat;
    mutable QMutex m_lock; // the figures, set by the worker and read by the front end
    double m_percent = 0;
    QString m_caption;
    std::atomic<bool> m_terminated{false};
};
