#pragma once

#include <QWizardPage>

class QLabel;
class QProgressBar;
class RunProgress;

// The run's caption and progress bar. Entering the page starts the run; the page is complete
// when the run has ended.
class ImportProgressPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportProgressPage(QWidget* parent = nullptr);

    void follow(RunProgress& progress);
    void initializePage() override;
    bool isComplete() const override;

private:
    QLabel* m_captionLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
};
