#include "import/ui/ImportModePage.h"

#include "import/ui/ImportWizard.h"
#include "model/ui/NamedWidget.h"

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
    m_importRadio->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_importRadio);
    layout->addWidget(m_subscribeRadio);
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

int ImportModePage::nextId() const
{
    return subscribeMode() ? ImportWizard::SubscriptionSource : ImportWizard::SourcePage;
}
