#include "import/ui/Pop3RequestsPage.h"

#include "import/ui/NamedWidget.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Pop3RequestsPage::Pop3RequestsPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"pop3WizardPage"_s);
    m_infoLabel = namedWidget(
        new QLabel(
            tr("Requests in your POP3 mailbox are read from the command line for now.\n\n"
               "Set up the mailbox once with\n    letterfall-cli settings pop3 ...\n"
               "then read the requests into this document with\n"
               "    letterfall-cli subscribe DOCUMENT --group NAME\n\n"
               "\"letterfall-cli settings pop3 --help\" and \"letterfall-cli subscribe --help\" list every option.")),
        u"pop3InfoLabel"_s, tr("POP3 settings"));
    m_infoLabel->setWordWrap(true);
    m_infoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_infoLabel);
    layout->addStretch();
}

bool Pop3RequestsPage::isComplete() const
{
    return false;
}

int Pop3RequestsPage::nextId() const
{
    return -1;
}
