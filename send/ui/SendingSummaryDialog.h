#pragma once

#include "send/SendingRunResult.h"

#include <QDialog>

#include <functional>

class QTableWidget;

// The summary at the end of a run: its title ("Sending completed successfully", "Sending
// aborted by user", "Sending failed"), the five counts, and every failed recipient with the
// server's reply, temporary refusals marked as likely to succeed on Continue; the list can be
// saved as CSV. A failed run offers SMTP Help.
class SendingSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SendingSummaryDialog(const SendingRunResult& result, QWidget* parent = nullptr);

    // SMTP Help was pressed.
    bool helpWanted() const { return m_helpWanted; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QTableWidget* failureTable() const { return m_table; }
    // Where Save as CSV writes; tests replace the file chooser.
    void setFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }
    // The folder the save chooser opens in (the document's).
    void setStartFolder(const QString& folder) { m_startFolder = folder; }
    // Writes the failed recipients to path; false with a message shown when that fails.
    bool saveCsv(const QString& path);

private:
    SendingRunResult m_result;
    QString m_title;
    QString m_message;
    QTableWidget* m_table = nullptr;
    bool m_helpWanted = false;
    std::function<QString()> m_chooseFile;
    QString m_startFolder;
};
