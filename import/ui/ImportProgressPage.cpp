/*
 * Shows a run's caption and percentage, taken from each RunProgress handed to follow. Entering the
 * page asks the wizard to start its run, and the page counts as complete only once the wizard
 * reports that the run has ended.
 */
#include "import/ui/ImportProgressPage.h"

#include "import/RunProgress.h"
#include "import/ui/ImportWizard.h"
#include "model/ui/NamedWidget.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ImportProgressPage::ImportProgressPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"progressWizardPage"_s);
    m_captionLabel = namedWidget(new QLabel(tr("Preparing to import")), u"captionLabel"_s, tr("Progress"));
    m_captionLabel->setWordWrap(true);
    m_progressBar = namedWidget(new QProgressBar, u"progressBar"_s, tr("Progress"));
    m_progressBar->setRange(0, 100);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_progressBar);
    layout->addStretch();
}

void ImportProgressPage::follow(RunProgress& progress)
{
    connect(&progress, &RunProgress::progressChanged, this,
            [this](double percent) { m_progressBar->setValue(int(percent)); });
    connect(&progress, &RunProgress::captionChanged, m_captionLabel, &QLabel::setText);
}

void ImportProgressPage::initializePage()
{
    static_cast<ImportWizard*>(wizard())->startRun();
}

bool ImportProgressPage::isComplete() const
{
    // wizard() is null until the page belongs to a wizard, and the page is incomplete then.
    return wizard() && static_cast<ImportWizard*>(wizard())->isRunFinished();
}
