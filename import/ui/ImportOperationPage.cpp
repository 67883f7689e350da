/*
 * Offers four exclusive choices of what the run does with each address and turns the checked one
 * into an ImportOperation. The page is a commit page, and its Next leads straight to the progress
 * page, which starts the run. Qt makes sibling radio buttons mutually exclusive by default, so
 * only one choice is checked at a time.
 */
#include "import/ui/ImportOperationPage.h"

#include "import/ui/ImportWizard.h"
#include "model/ui/NamedWidget.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ImportOperationPage::ImportOperationPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"operationWizardPage"_s);
    // Once the user moves past this page, Back cannot return to the earlier pages. The wizard
    // labels this page's commit button Finish.
    setCommitPage(true);
    m_importRadio = namedWidget(new QRadioButton(tr("Import: add the addresses the group does not have yet")),
                                u"importRadioButton"_s, tr("Import"));
    m_subscribeRadio = namedWidget(new QRadioButton(tr("Subscribe: add new addresses and enable the disabled ones")),
                                   u"subscribeRadioButton"_s, tr("Subscribe"));
    m_unsubscribeRadio = namedWidget(new QRadioButton(tr("Unsubscribe: disable the recipients with these addresses")),
                                     u"unsubscribeRadioButton"_s, tr("Unsubscribe"));
    m_removeRadio = namedWidget(new QRadioButton(tr("Remove: delete the recipients with these addresses")),
                                u"removeRadioButton"_s, tr("Remove"));
    // Import is preselected, so operation() always has a checked button to report.
    m_importRadio->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* radio : {m_importRadio, m_subscribeRadio, m_unsubscribeRadio, m_removeRadio})
        layout->addWidget(radio);
    layout->addStretch();
}

// Checks the three other buttons in turn. Import is the fallback, which also covers the case where
// nothing is checked.
ImportOperation ImportOperationPage::operation() const
{
    if (m_subscribeRadio->isChecked())
        return ImportOperation::Subscribe;
    if (m_unsubscribeRadio->isChecked())
        return ImportOperation::Unsubscribe;
    if (m_removeRadio->isChecked())
        return ImportOperation::Remove;
    return ImportOperation::Import;
}

// There is no page between the choice and the run.
int ImportOperationPage::nextId() const
{
    return ImportWizard::ProgressPage;
}
