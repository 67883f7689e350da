#include "import/ui/Pop3RequestsPage.h"

#include "import/Pop3Settings.h"
#include "import/SubscriptionKeywords.h"
#include "import/ui/ImportWizard.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Pop3RequestsPage::Pop3RequestsPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"pop3WizardPage"_s);
    setCommitPage(true);
    m_summaryLabel = namedWidget(new QLabel, u"pop3SummaryLabel"_s, tr("POP3 mailbox"));
    m_keywordsLabel = namedWidget(new QLabel, u"keywordsLabel"_s, tr("Request keywords"));
    m_disableRadio = namedWidget(new QRadioButton(tr("Unsubscribe requests disable the recipients")),
                                 u"unsubscribeDisableRadioButton"_s, tr("Unsubscribe requests disable the recipients"));
    m_removeRadio = namedWidget(new QRadioButton(tr("Unsubscribe requests remove the recipients")),
                                u"unsubscribeRemoveRadioButton"_s, tr("Unsubscribe requests remove the recipients"));
    auto* actions = new QButtonGroup(this);
    actions->addButton(m_disableRadio);
    actions->addButton(m_removeRadio);
    m_infoLabel = namedWidget(
        new QLabel(tr("The POP3 mailbox is set up from the command line for now:\n"
                      "    letterfall-cli settings pop3 ...\n"
                      "(\"letterfall-cli settings pop3 --help\" lists its options). The same requests can be read "
                      "without this window with \"letterfall-cli subscribe\".")),
        u"pop3InfoLabel"_s, tr("How to set up POP3"));
    for (QLabel* label : {m_summaryLabel, m_keywordsLabel, m_infoLabel}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("POP3 mailbox:")));
    layout->addWidget(m_summaryLabel);
    layout->addSpacing(8);
    layout->addWidget(m_keywordsLabel);
    layout->addSpacing(8);
    layout->addWidget(m_disableRadio);
    layout->addWidget(m_removeRadio);
    layout->addSpacing(12);
    layout->addWidget(m_infoLabel);
    layout->addStretch();
    (QSettings().value(u"unsubscribeRemove"_s, 0).toInt() == 1 ? m_removeRadio : m_disableRadio)->setChecked(true);
}

bool Pop3RequestsPage::unsubscribeRemoves() const
{
    return m_removeRadio->isChecked();
}

void Pop3RequestsPage::initializePage()
{
    const Pop3Settings settings = static_cast<ImportWizard*>(wizard())->pop3Settings();
    m_summaryLabel->setText(settings.isConfigured()
                                ? settings.pop3Info()
                                : tr("Not set yet. Set the POP3 mailbox with \"letterfall-cli settings pop3\"."));
    const SubscriptionKeywords keywords = SubscriptionKeywords::load(QSettings());
    m_keywordsLabel->setText(
        tr("Subscribe keywords: %1\nUnsubscribe keywords: %2").arg(keywords.subscribe, keywords.unsubscribe));
}

bool Pop3RequestsPage::validatePage()
{
    if (!static_cast<ImportWizard*>(wizard())->pop3Settings().isConfigured()) {
        ModalDialog::inform(wizard(), tr("Error in field \"POP3 Settings\""),
                            tr("You must set POP3 settings before you can continue!\n\n"
                               "Set them with \"letterfall-cli settings pop3\"."),
                            true);
        return false;
    }
    QSettings().setValue(u"unsubscribeRemove"_s, unsubscribeRemoves() ? 1 : 0);
    return true;
}

int Pop3RequestsPage::nextId() const
{
    return ImportWizard::ProgressPage;
}
