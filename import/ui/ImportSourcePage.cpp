/*
 * Offers three exclusive source choices, restores the stored one and picks the next page from the
 * choice: an address book goes to its own location page, the other two to the shared location
 * page. Nothing is checked until a stored choice or the user sets one, and until then Next stays
 * disabled.
 */
#include "import/ui/ImportSourcePage.h"

#include "model/ui/NamedWidget.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ImportSourcePage::ImportSourcePage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"sourceWizardPage"_s);
    m_addressBookRadio = namedWidget(new QRadioButton(tr("Address Book (vCard files)")), u"addressBookRadioButton"_s,
                                     tr("Address Book (vCard files)"));
    m_textRadio = namedWidget(new QRadioButton(tr("Pre-formatted plain-text files (CSV, TAB, ...)")),
                              u"textFilesRadioButton"_s, tr("Pre-formatted plain-text files"));
    m_anyFilesRadio = namedWidget(new QRadioButton(tr("Any files of any type (addresses found in them)")),
                                  u"anyFilesRadioButton"_s, tr("Any files of any type"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* radio : {m_addressBookRadio, m_textRadio, m_anyFilesRadio}) {
        group->addButton(radio);
        // Each toggle makes the wizard ask isComplete again, so Next turns on with the first
        // choice.
        connect(radio, &QRadioButton::toggled, this, &QWizardPage::completeChanged);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_addressBookRadio);
    layout->addWidget(m_textRadio);
    layout->addWidget(m_anyFilesRadio);
    layout->addStretch();
}

std::optional<ImportWizard::Source> ImportSourcePage::source() const
{
    if (m_addressBookRadio->isChecked())
        return ImportWizard::Source::AddressBook;
    if (m_textRadio->isChecked())
        return ImportWizard::Source::Text;
    if (m_anyFilesRadio->isChecked())
        return ImportWizard::Source::AnyFiles;
    return std::nullopt;
}

void ImportSourcePage::setStoredSource(int stored)
{
    // 0, 1 and 2 check the three buttons in their order on the page. Checking one unchecks the
    // others through the button group.
    if (stored == 0)
        m_addressBookRadio->setChecked(true);
    else if (stored == 1)
        m_textRadio->setChecked(true);
    else if (stored == 2)
        m_anyFilesRadio->setChecked(true);
}

bool ImportSourcePage::isComplete() const
{
    return source().has_value();
}

// With no source chosen, this returns LocationPage, but isComplete keeps Next disabled until a
// source is chosen.
int ImportSourcePage::nextId() const
{
    return source() == ImportWizard::Source::AddressBook ? ImportWizard::AddressBookLocation
                                                         : ImportWizard::LocationPage;
}
