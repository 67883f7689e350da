/*
 * Shows the POP3 request step of the import wizard and turns its choices into stored settings. The
 * constructor builds the controls and preselects the unsubscribe action from the stored value.
 * Each time the page is entered, initializePage fills the mailbox summary from the wizard and the
 * keyword text and soft-bounce limit from the settings file. Change opens the wizard's POP3
 * settings window and redraws the summary. validatePage refuses to go on until the mailbox is
 * configured, then writes the unsubscribe action and the soft-bounce limit.
 */
#include "import/ui/Pop3RequestsPage.h"

#include "import/SubscriptionKeywords.h"
#include "import/ui/ImportWizard.h"
#include "model/StoredSettings.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/Pop3Settings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Pop3RequestsPage::Pop3RequestsPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"pop3WizardPage"_s);
    // Once this page is left there is no Back to it; the progress page that follows is the one
    // that starts the run.
    setCommitPage(true);
    m_summaryLabel = namedWidget(new QLabel, u"pop3SummaryLabel"_s, tr("POP3 mailbox"));
    m_keywordsLabel = namedWidget(new QLabel, u"keywordsLabel"_s, tr("Request keywords"));
    m_disableRadio = namedWidget(new QRadioButton(tr("Unsubscribe requests disable the recipients")),
                                 u"unsubscribeDisableRadioButton"_s, tr("Unsubscribe requests disable the recipients"));
    m_removeRadio = namedWidget(new QRadioButton(tr("Unsubscribe requests remove the recipients")),
                                u"unsubscribeRemoveRadioButton"_s, tr("Unsubscribe requests remove the recipients"));
    // The group parented to the page makes the two radios exclusive, so checking one unchecks the
    // other; the constructor checks one of them at its end.
    auto* actions = new QButtonGroup(this);
    actions->addButton(m_disableRadio);
    actions->addButton(m_removeRadio);
    m_changeButton = namedWidget(new QPushButton(tr("&Change...")), u"changePushButton"_s, tr("Change"));
    const QString softBounces = tr("Soft bounces in a row before an address counts as a hard bounce:");
    m_softBounceSpin = namedWidget(new QSpinBox, u"softBounceLimitSpinBox"_s, softBounces);
    // 0 shows the special text "never"; any other value is a count from 1 to 100 soft bounces.
    m_softBounceSpin->setRange(0, 100);
    m_softBounceSpin->setSpecialValueText(tr("never"));
    m_softBounceSpin->setToolTip(tr("A hard bounce (unknown user or domain) disables the recipient at once; soft "
                                    "ones (a full mailbox, a busy server) only count until this many came with "
                                    "no delivery between them"));
    for (QLabel* label : {m_summaryLabel, m_keywordsLabel}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("POP3 mailbox:")));
    auto* summaryRow = new QHBoxLayout;
    summaryRow->addWidget(m_summaryLabel, 1);
    summaryRow->addWidget(m_changeButton);
    layout->addLayout(summaryRow);
    layout->addSpacing(8);
    layout->addWidget(m_keywordsLabel);
    layout->addSpacing(8);
    layout->addWidget(m_disableRadio);
    layout->addWidget(m_removeRadio);
    layout->addSpacing(8);
    auto* softRow = new QHBoxLayout;
    auto* softLabel = new QLabel(softBounces);
    softLabel->setBuddy(m_softBounceSpin);
    softRow->addWidget(softLabel);
    softRow->addWidget(m_softBounceSpin);
    softRow->addStretch();
    layout->addLayout(softRow);
    layout->addStretch();
    (StoredSettings::UnsubscribeRemoves.read(SettingsFile()) == 1 ? m_removeRadio : m_disableRadio)->setChecked(true);
    connect(m_changeButton, &QPushButton::clicked, this, &Pop3RequestsPage::changePressed);
}

bool Pop3RequestsPage::unsubscribeRemoves() const
{
    return m_removeRadio->isChecked();
}

void Pop3RequestsPage::initializePage()
{
    showSummary();
    // Read afresh on every entry, so keyword changes made in the options window since the last
    // visit show here.
    const SubscriptionKeywords keywords = SubscriptionKeywords::load(SettingsFile());
    m_keywordsLabel->setText(
        tr("Subscribe keywords: %1\nUnsubscribe keywords: %2").arg(keywords.subscribe, keywords.unsubscribe));
    // This replaces whatever the spin box held, so a limit changed and then left by going Back is
    // reset to the loaded one on return.
    m_softBounceSpin->setValue(keywords.softBounceLimit);
}

void Pop3RequestsPage::showSummary()
{
    // pop3Settings reads the stored settings when called, so the summary shows what is stored, not
    // what a window showed.
    m_summaryLabel->setText(static_cast<ImportWizard*>(wizard())->pop3Settings().pop3Info());
}

void Pop3RequestsPage::changePressed()
{
    // Whether OK stored new settings is not checked; the summary is redrawn either way, which
    // changes nothing when the window was cancelled.
    static_cast<ImportWizard*>(wizard())->openPop3Settings();
    showSummary();
}

bool Pop3RequestsPage::validatePage()
{
    // The check is made on the stored settings, so the mailbox must have been saved through
    // Change; returning false keeps the wizard on this page.
    if (!static_cast<ImportWizard*>(wizard())->pop3Settings().isConfigured()) {
        ModalDialog::inform(wizard(), tr("Error in field \"POP3 Settings\""),
                            tr("You must set POP3 settings before you can continue!\n\n"
                               "Press the Change button to modify POP3 settings."),
                            true);
        return false;
    }
    SettingsFile settings;
    // Written as 1 or 0, the same encoding the constructor reads back to preselect the radio.
    StoredSettings::UnsubscribeRemoves.write(settings, unsubscribeRemoves() ? 1 : 0);
    // The run reads it with the keywords.
    StoredSettings::SoftBounceLimit.write(settings, m_softBounceSpin->value());
    return true;
}

int Pop3RequestsPage::nextId() const
{
    return ImportWizard::ProgressPage;
}
