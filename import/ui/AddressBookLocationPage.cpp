/*
 * Lets the user name a vCard file or folder by typing it, by picking a known place from the combo,
 * or through the wizard's file and folder choosers; only the line edit holds the path that is
 * used. On Next the wizard loads the address book from that path, and when that fails the page
 * stays and shows the loader's error. nextId then looks at the groups the load produced to choose
 * between the groups page and the preview.
 */
#include "import/ui/AddressBookLocationPage.h"

#include "import/AddressBook.h"
#include "import/ui/ImportWizard.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddressBookLocationPage::AddressBookLocationPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"addressBookLocationWizardPage"_s);
    m_placesCombo = namedWidget(new QComboBox, u"placesComboBox"_s, tr("Address books found"));
    m_pathEdit = namedWidget(new QLineEdit, u"addressBookPathLineEdit"_s, tr("Address book location"));
    m_fileButton = namedWidget(new QPushButton(tr("Choose File...")), u"chooseFilePushButton"_s, tr("Choose File"));
    m_folderButton =
        namedWidget(new QPushButton(tr("Choose Folder...")), u"chooseFolderPushButton"_s, tr("Choose Folder"));
    auto* placesLabel = new QLabel(tr("Address books found on this computer:"));
    placesLabel->setBuddy(m_placesCombo);
    auto* pathLabel = new QLabel(tr("Address book location (a .vcf file or a folder of them):"));
    pathLabel->setBuddy(m_pathEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(placesLabel);
    layout->addWidget(m_placesCombo);
    layout->addSpacing(12);
    layout->addWidget(pathLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pathEdit, 1);
    row->addWidget(m_fileButton);
    row->addWidget(m_folderButton);
    layout->addLayout(row);
    layout->addStretch();

    // Only a user's pick (activated) copies the place into the path; refilling the combo does not.
    connect(m_placesCombo, &QComboBox::activated, this, [this] { m_pathEdit->setText(m_placesCombo->currentText()); });
    connect(m_fileButton, &QPushButton::clicked, this, [this] {
        // An empty result, as when the chooser is cancelled, leaves the path as it was.
        const QString chosen = static_cast<ImportWizard*>(wizard())->chooseLocation(false);
        if (!chosen.isEmpty())
            m_pathEdit->setText(chosen);
    });
    connect(m_folderButton, &QPushButton::clicked, this, [this] {
        const QString chosen = static_cast<ImportWizard*>(wizard())->chooseLocation(true);
        if (!chosen.isEmpty())
            m_pathEdit->setText(chosen);
    });
}

QString AddressBookLocationPage::path() const
{
    return m_pathEdit->text();
}

QStringList AddressBookLocationPage::knownPlaces()
{
    // Contact synchronisers (vdirsyncer and the like) and KDE's address book keep one .vcf file
    // per person in these folders.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The list order sets the combo's order: configured path, default path, then the two shared
    // contact folders. Only existing paths are kept, and a path listed twice appears once.
    const QStringList candidates{AddressBook::configuredPath(SettingsFile()), AddressBook::defaultPath(),
                                 QDir(data).filePath(u"contacts"_s), QDir::home().filePath(u".contacts"_s)};
    QStringList places;
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate) && !places.contains(candidate))
            places.append(candidate);
    }
    return places;
}

void AddressBookLocationPage::initializePage()
{
    m_placesCombo->clear();
    m_placesCombo->addItems(knownPlaces());
    m_placesCombo->setEnabled(m_placesCombo->count() > 0);
    // Only an empty path is prefilled, so a path typed earlier survives going back. With no known
    // place, the configured path is offered even if it does not exist.
    if (m_pathEdit->text().isEmpty())
        m_pathEdit->setText(m_placesCombo->count() > 0 ? m_placesCombo->itemText(0)
                                                       : AddressBook::configuredPath(SettingsFile()));
    m_pathEdit->setFocus();
}

bool AddressBookLocationPage::validatePage()
{
    QString error;
    // loadAddressBook fills the wizard state that nextId and the later pages read, so moving on
    // depends on this succeeding.
    if (!static_cast<ImportWizard*>(wizard())->loadAddressBook(m_pathEdit->text(), &error)) {
        ModalDialog::inform(wizard(), tr("Address book cannot be read"), error, true);
        return false;
    }
    return true;
}

int AddressBookLocationPage::nextId() const
{
    // The groups page is shown only when the loaded book has groups; otherwise the wizard goes
    // straight to the preview.
    return static_cast<ImportWizard*>(wizard())->importGroups().count() > 0 ? ImportWizard::BookGroups
                                                                            : ImportWizard::BookPreview;
}
