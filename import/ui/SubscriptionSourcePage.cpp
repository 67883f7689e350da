/*
 * Asks where subscription requests come from and routes the wizard from that answer. POP3 is
 * preselected, and nextId reads the radios whenever the wizard asks.
 */
#include "import/ui/SubscriptionSourcePage.h"

#include "import/ui/ImportWizard.h"
#include "model/ui/NamedWidget.h"

#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SubscriptionSourcePage::SubscriptionSourcePage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"subscriptionSourceWizardPage"_s);
    m_pop3Radio = namedWidget(new QRadioButton(tr("Requests mailed to your POP3 mailbox")), u"pop3RadioButton"_s,
                              tr("Requests mailed to your POP3 mailbox"));
    m_importRadio = namedWidget(new QRadioButton(tr("Addresses imported from files")), u"fileSubscribeRadioButton"_s,
                                tr("Addresses imported from files"));
    m_pop3Radio->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pop3Radio);
    layout->addWidget(m_importRadio);
    layout->addStretch();
}

bool SubscriptionSourcePage::pop3() const
{
    return m_pop3Radio->isChecked();
}

int SubscriptionSourcePage::nextId() const
{
    // The POP3 path goes to the group-placement page; an import continues to the source page as a
    // plain import does.
    return pop3() ? ImportWizard::GroupPlacement : ImportWizard::SourcePage;
}
