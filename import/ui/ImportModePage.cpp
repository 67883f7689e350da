/*
 * Chooses between importing into the group and subscribing or unsubscribing, and offers an opt-in
 * to import suppressed addresses as well. setSuppressedCount rewords the opt-in, unticks it and
 * shows it only for a positive count. importSuppressed counts the tick only while the box is
 * shown, and nextId picks the next page from the mode.
 */
#include "import/ui/ImportModePage.h"

#include "import/ui/ImportWizard.h"
#include "model/ui/NamedWidget.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ImportModePage::ImportModePage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"modeWizardPage"_s);
    m_importRadio = namedWidget(new QRadioButton(tr("Import recipients into the group")), u"importModeRadioButton"_s,
                                tr("Import recipients into the group"));
    m_subscribeRadio = namedWidget(new QRadioButton(tr("Subscribe or unsubscribe recipients")),
                                   u"subscribeModeRadioButton"_s, tr("Subscribe or unsubscribe recipients"));
    m_importSuppressedCheck =
        namedWidget(new QCheckBox, u"importSuppressedCheckBox"_s, tr("Import addresses on the suppression list too"));
    // Hidden until setSuppressedCount reports at least one address.
    m_importSuppressedCheck->setVisible(false);
    m_importRadio->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_importRadio);
    layout->addWidget(m_subscribeRadio);
    layout->addSpacing(12);
    layout->addWidget(m_importSuppressedCheck);
    layout->addStretch();
}

bool ImportModePage::subscribeMode() const
{
    return m_subscribeRadio->isChecked();
}

void ImportModePage::setSubscribeMode(bool subscribe)
{
    (subscribe ? m_subscribeRadio : m_importRadio)->setChecked(true);
}

void ImportModePage::setSuppressedCount(qsizetype count)
{
    // Exactly 1 gets the singular wording; any other count, e.g. 7, gets the plural with the
    // number filled in.
    m_importSuppressedCheck->setText(
        count == 1 ? tr("Import addresses on the suppression list too (1 address that unsubscribed, was removed "
                        "by request or bounced)")
                   : tr("Import addresses on the suppression list too (%1 addresses that unsubscribed, were "
                        "removed by request or bounced)")
                         .arg(count));
    // Unticked on every new count, so including suppressed addresses always needs a fresh choice.
    m_importSuppressedCheck->setChecked(false);
    m_importSuppressedCheck->setVisible(count > 0);
}

bool ImportModePage::importSuppressed() const
{
    // isHidden, not isVisible: isVisible is false whenever the page itself is off screen, while
    // isHidden reflects only setVisible on the box.
    return !m_importSuppressedCheck->isHidden() && m_importSuppressedCheck->isChecked();
}

int ImportModePage::nextId() const
{
    return subscribeMode() ? ImportWizard::SubscriptionSource : ImportWizard::SourcePage;
}
