/*
 * Asks where the source lives, using two exclusive pairs of radio buttons (single file or folder,
 * local or HTTP), a path field and Browse. The click handlers chain: fileOrDirectoryPressed resets
 * the choice to local and calls localHttpPressed, which resets the path text and its label.
 * Changing any button therefore discards a typed path. validatePage passes the kind and path to
 * ImportLocationCheck and shows its alert on refusal; nextId sends a text source to the preview
 * and every other source to the operation page.
 */
#include "import/ui/ImportLocationPage.h"

#include "import/ImportLocationCheck.h"
#include "import/ui/ImportWizard.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ImportLocationPage::ImportLocationPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"locationWizardPage"_s);
    m_singleFileRadio = namedWidget(new QRadioButton(tr("Single file")), u"singleFileRadioButton"_s, tr("Single file"));
    m_directoryRadio = namedWidget(new QRadioButton(tr("All files in a folder and its subfolders")),
                                   u"directoryRadioButton"_s, tr("All files in a folder"));
    m_localRadio = namedWidget(new QRadioButton(tr("On this computer")), u"localRadioButton"_s, tr("On this computer"));
    m_httpRadio = namedWidget(new QRadioButton(tr("On a web server (HTTP or HTTPS)")), u"httpRadioButton"_s,
                              tr("On a web server"));
    m_pathLabel = namedWidget(new QLabel(tr("File location:")), u"pathLabel"_s, tr("File location:"));
    m_pathEdit = namedWidget(new QLineEdit, u"pathLineEdit"_s, tr("Location"));
    m_pathLabel->setBuddy(m_pathEdit);
    m_browseButton = namedWidget(new QPushButton(tr("Browse...")), u"browsePushButton"_s, tr("Browse"));

    // Separate groups keep the file-or-folder choice independent of the local-or-HTTP choice;
    // http() ignores the second pair when a folder is chosen.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_singleFileRadio);
    kinds->addButton(m_directoryRadio);
    auto* places = new QButtonGroup(this);
    places->addButton(m_localRadio);
    places->addButton(m_httpRadio);
    m_singleFileRadio->setChecked(true);
    m_localRadio->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_singleFileRadio);
    auto* placeRow = new QHBoxLayout;
    placeRow->addSpacing(24);
    placeRow->addWidget(m_localRadio);
    placeRow->addWidget(m_httpRadio);
    placeRow->addStretch();
    layout->addLayout(placeRow);
    layout->addWidget(m_directoryRadio);
    layout->addSpacing(12);
    layout->addWidget(m_pathLabel);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_pathEdit, 1);
    pathRow->addWidget(m_browseButton);
    layout->addLayout(pathRow);
    layout->addStretch();

    // clicked, not toggled, fires only on user clicks and not on setChecked from code, which is
    // why initializePage calls fileOrDirectoryPressed itself after changing the choice.
    connect(m_singleFileRadio, &QRadioButton::clicked, this, &ImportLocationPage::fileOrDirectoryPressed);
    connect(m_directoryRadio, &QRadioButton::clicked, this, &ImportLocationPage::fileOrDirectoryPressed);
    connect(m_localRadio, &QRadioButton::clicked, this, &ImportLocationPage::localHttpPressed);
    connect(m_httpRadio, &QRadioButton::clicked, this, &ImportLocationPage::localHttpPressed);
    connect(m_browseButton, &QPushButton::clicked, this, &ImportLocationPage::browsePressed);
}

bool ImportLocationPage::directory() const
{
    return m_directoryRadio->isChecked();
}

bool ImportLocationPage::http() const
{
    // An HTTP button that is hidden but still checked does not count while a folder is chosen.
    return !directory() && m_httpRadio->isChecked();
}

QString ImportLocationPage::path() const
{
    return m_pathEdit->text();
}

void ImportLocationPage::initializePage()
{
    // Only "any files of any type" reads a whole folder.
    const bool anyFiles = static_cast<ImportWizard*>(wizard())->source() == ImportWizard::Source::AnyFiles;
    m_directoryRadio->setEnabled(anyFiles);
    // A folder chosen for an earlier source is turned back into a single file when the current
    // source cannot read folders.
    if (!anyFiles && m_directoryRadio->isChecked()) {
        m_singleFileRadio->setChecked(true);
        fileOrDirectoryPressed();
    }
    m_pathEdit->selectAll();
    m_pathEdit->setFocus();
}

void ImportLocationPage::fileOrDirectoryPressed()
{
    // Either button returns to a local source with an empty path.
    m_localRadio->setChecked(true);
    m_localRadio->setVisible(!directory());
    m_httpRadio->setVisible(!directory());
    localHttpPressed();
    // The folder label is set after localHttpPressed, because that call always writes one of the
    // file labels.
    if (directory())
        m_pathLabel->setText(tr("Directory location:"));
}

void ImportLocationPage::localHttpPressed()
{
    const bool remote = http();
    m_browseButton->setVisible(!remote);
    m_pathEdit->setText(remote ? u"http://"_s : QString());
    m_pathLabel->setText(remote ? tr("Remote HTTP file location:") : tr("File location:"));
    m_pathEdit->selectAll();
    m_pathEdit->setFocus();
}

void ImportLocationPage::browsePressed()
{
    const QString chosen = static_cast<ImportWizard*>(wizard())->chooseLocation(directory());
    if (!chosen.isEmpty())
        m_pathEdit->setText(chosen);
}

bool ImportLocationPage::validatePage()
{
    const ImportLocationCheck::Kind kind = http()        ? ImportLocationCheck::Kind::Http
                                           : directory() ? ImportLocationCheck::Kind::LocalDirectory
                                                         : ImportLocationCheck::Kind::LocalFile;
    QString path = m_pathEdit->text();
    const std::optional<ImportLocationCheck::Problem> problem = ImportLocationCheck::check(kind, path);
    // For HTTP the field is refilled from path after the check, so any change the check made to it
    // is what the user sees.
    if (kind == ImportLocationCheck::Kind::Http)
        m_pathEdit->setText(path);
    if (problem) {
        ModalDialog::inform(wizard(), problem->title, problem->message, true);
        m_pathEdit->selectAll();
        m_pathEdit->setFocus();
        // Returning false keeps the wizard on this page with the path selected for correction.
        return false;
    }
    return true;
}

int ImportLocationPage::nextId() const
{
    return static_cast<ImportWizard*>(wizard())->source() == ImportWizard::Source::Text ? ImportWizard::PreviewPage
                                                                                        : ImportWizard::OperationPage;
}
