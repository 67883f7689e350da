#pragma once

#include "import/BounceReport.h"

#include <QDialog>

class QTableWidget;

// The bounce report of a mailbox run, shown after it: one row per address a delivery report
// named (and per report that could not be read), with the group, hard or soft, the status code,
// the reason, the date and what the run did. "Save as CSV…" writes it to a file.
class BounceReportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BounceReportDialog(BounceReport report, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    // The folder the save chooser opens in (the document's).
    void setStartFolder(const QString& folder) { m_startFolder = folder; }
    // Writes the report to path; false after telling the user why not.
    bool saveTo(const QString& path);

private:
    void save();

    BounceReport m_report;
    QTableWidget* m_table = nullptr;
    QString m_startFolder;
};
