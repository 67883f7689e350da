#pragma once

#include "import/ExportRun.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The export window for one group: the format and which recipients, then the save dialog, then
// the run's progress and the result alert. The writing is ExportRun's; the window only shows it.
// Cancel (or closing the window) while the run is going stops the run; the result alert then
// says so and the window closes.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    ExportDialog(GroupPtr group, QList<FieldPtr> fields, QWidget* parent = nullptr);
    ~ExportDialog() override;

    // Asks for the file to write (the save dialog); tests answer it themselves.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedName, const QString& filter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // The folder the file chooser opens in (the document's).
    void setStartFolder(const QString& folder) { m_startFolder = folder; }

    ExportRun& run() { return m_run; }
    // The options the controls describe.
    ExportOptions options() const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finishPressed();
    void updateButtons();
    void runFinished();

    GroupPtr m_group;
    QList<FieldPtr> m_fields;
    ExportRun m_run;
    FileChooser m_chooseFile;
    QString m_startFolder;
    bool m_running = false; // from the start of the run until its result is shown

    QStackedWidget* m_pages = nullptr;
    QRadioButton* m_tabRadio = nullptr;
    QRadioButton* m_csvRadio = nullptr;
    QRadioButton* m_standardCsvRadio = nullptr;
    QCheckBox* m_byteOrderMarkCheck = nullptr;
    QCheckBox* m_headerRowCheck = nullptr;
    QCheckBox* m_enabledCheck = nullptr;
    QCheckBox* m_disabledCheck = nullptr;
    QLabel* m_captionLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_finishButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
