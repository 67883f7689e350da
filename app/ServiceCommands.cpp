/*
 * Carries out the main window's service commands: import, export, sending, test messages, the
 * settings windows, the suppression list, help and About. The sending commands are passed to a
 * SendingCommands object made here, which has the controller as its parent. Import and export
 * first call exploreToGroup, so that currentlySelectedGroup can see a group chosen in the tree or
 * the group list. The wizards and dialogs opened with open() delete themselves when they close.
 * Help is a local index.html found through SharedFiles and handed to the m_openUrl callable.
 */
#include "app/ServiceCommands.h"

#include "app/AboutDialog.h"
#include "app/GroupList.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "import/ui/ExportDialog.h"
#include "import/ui/ImportWizard.h"
#include "import/ui/SuppressionListDialog.h"
#include "model/SharedFiles.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/StartFolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The SMTP check and the URL opener are held as callables. By default they ask
// SendingCommands::isConfigured, which reads the settings file, and QDesktopServices.
ServiceCommands::ServiceCommands(MainController& controller)
    : QObject(&controller), m_controller(controller), m_sending(new SendingCommands(controller)),
      m_smtpConfigured([this] { return m_sending->isConfigured(); }),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    // The help buttons of the sending windows lead to the same local pages as the Help command.
    m_sending->setHelpOpener([this](const QString& anchor) { openHelpAt(anchor); });
}

// When the tree has focus on the Groups root, focus is moved to the group list. Then viewExplored
// is called for whichever of the group list or the tree has focus.
void ServiceCommands::exploreToGroup()
{
    if (m_controller.treeFocused() && m_controller.tree()->selectedType() == MainTree::GroupsRoot) {
        m_controller.selectView(nullptr);
        m_controller.selectView(m_controller.groupList()->view());
    }
    if (m_controller.isFocused(m_controller.groupList()))
        m_controller.viewExplored(m_controller.groupList());
    if (m_controller.treeFocused())
        m_controller.viewExplored(m_controller.tree());
}

void ServiceCommands::importData()
{
    exploreToGroup();
    // Import needs a target group. Without one, the message depends on whether the document has
    // any group at all.
    const GroupPtr group = m_controller.currentlySelectedGroup();
    if (group) {
        auto* wizard = new ImportWizard(m_controller.store(), group, m_controller.window());
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->setHelpOpener([this](const QString& anchor) { openHelpAt(anchor); });
        // The wizard opens the POP3 mailbox window over itself as owner and gets back whether OK
        // stored new settings.
        wizard->setPop3SettingsOpener([this](QWidget* owner) { return m_sending->openPop3Settings(owner); });
        wizard->setOption(QWizard::HaveHelpButton, true);
        connect(wizard, &QWizard::helpRequested, this, [this] { openHelpAt(u"PAGE_IMPORT_WIZARD"_s); });
        wizard->open();
        return;
    }
    if (m_controller.store().groups().isEmpty()) {
        ModalDialog::inform(m_controller.window(), tr("Create at least one recipient group"),
                            tr("You must create at least one recipient group to import recipients to!\n\n"
                               "Use the Add button on the toolbar while selecting the Groups node on the left to add "
                               "groups!"));
    } else {
        ModalDialog::inform(
            m_controller.window(), tr("Select a group of recipients to import"),
            tr("You should select a group where you want the new recipients to appear before starting to import!"));
    }
}

void ServiceCommands::exportData()
{
    exploreToGroup();
    const GroupPtr group = m_controller.currentlySelectedGroup();
    // A selected group with no recipients gets the "Nothing to export" message instead of the
    // dialog.
    if (group && !group->recipients().isEmpty()) {
        auto* dialog = new ExportDialog(group, m_controller.store().customFields(), m_controller.window());
        dialog->setStartFolder(StartFolder::of(m_controller.store().nameOfFile()));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return;
    }
    if (group) {
        ModalDialog::inform(m_controller.window(), tr("Nothing to export"),
                            tr("You should select a group where you have at least one recipient!"));
    } else {
        ModalDialog::inform(m_controller.window(), tr("Select a group of recipients to export"),
                            tr("You should select a group of recipients before starting to export!"));
    }
}

void ServiceCommands::startSending()
{
    // Without a complete account, the user gets the explanation and then the SMTP settings window.
    // Sending starts only if that window ends with OK and the settings file now holds a configured
    // account. Cancel, or OK with the account still incomplete, sends nothing.
    if (m_smtpConfigured()) {
        m_sending->startSending();
        return;
    }
    askForSmtpAccount();
    // The run starts once the account is complete and the window ended with OK.
    if (m_sending->openSmtpSettings() && m_smtpConfigured())
        m_sending->startSending();
}

void ServiceCommands::sendTestMessage()
{
    if (m_smtpConfigured()) {
        m_sending->sendTestMessage();
        return;
    }
    // Same gate as startSending: the test message waits for a complete SMTP account.
    askForSmtpAccount();
    if (m_sending->openSmtpSettings() && m_smtpConfigured())
        m_sending->sendTestMessage();
}

void ServiceCommands::askForSmtpAccount()
{
    // The last two strings, %7 and %8, form one sentence and are joined by a space rather than a
    // line break.
    const QString message = u"%1\r\r%2\r%3\r%4\r%5\r%6\r\r%7 %8"_s.arg(
        tr("In the SMTP account setup window you will need to:"),
        tr(" - enter a valid SMTP server host name or IP address;"),
        tr(" - enter a correct port number for your SMTP server;"),
        tr(" - select one of the authentication mechanisms;"),
        tr(" - enter your user name and password if applicable;"),
        tr(" - select an encryption method that works for you."),
        tr("Make sure you enter the outgoing server settings correctly, including User Name and Password, if required"),
        tr("by your ISP. Give your ISP a call for details (if you do not know your User Name and Password)."));
    // The text keeps its carriage returns; the label shows them as line breaks.
    QString shown = message;
    shown.replace(u'\r', u'\n');
    ModalDialog::inform(m_controller.window(), tr("SMTP account setup have to be configured"), shown, true);
}

void ServiceCommands::resetAttributes()
{
    m_sending->resetAttributes();
}

void ServiceCommands::openPreferences()
{
    m_sending->openSmtpSettings();
}

void ServiceCommands::openOptions()
{
    m_sending->openOptions();
}

void ServiceCommands::openPop3Settings()
{
    m_sending->openPop3Settings();
}

void ServiceCommands::openSuppressionList()
{
    auto* dialog = new SuppressionListDialog(m_controller.store(), m_controller.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Returns an empty QUrl when there is no help folder or its index.html is not a file. An anchor
// becomes the fragment: "PAGE_IMPORT_WIZARD" gives <folder>/index.html#PAGE_IMPORT_WIZARD.
QUrl ServiceCommands::helpPageUrl(const QString& anchor)
{
    const QString folder = SharedFiles::folder(u"help"_s);
    const QString page = folder + u"/index.html"_s;
    if (folder.isEmpty() || !QFileInfo(page).isFile())
        return {};
    QUrl url = QUrl::fromLocalFile(page);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

void ServiceCommands::openHelp()
{
    openHelpAt({});
}

void ServiceCommands::openHelpAt(const QString& anchor)
{
    const QUrl url = helpPageUrl(anchor);
    // The message names the installed help folder from SharedFiles::installedFolder, which is not
    // necessarily the folder that was searched.
    if (url.isEmpty()) {
        ModalDialog::inform(m_controller.window(), tr("The help pages are missing"),
                            tr("Letterfall looks for its help pages in %1. Install Letterfall again to restore them.")
                                .arg(QDir::toNativeSeparators(SharedFiles::installedFolder(u"help"_s))),
                            true);
        return;
    }
    // The opener's false result, meaning no browser took the URL, leads to a message showing the
    // page's local path so the user can open it by hand.
    if (!m_openUrl(url)) {
        ModalDialog::inform(
            m_controller.window(), tr("The help could not be opened"),
            tr("No web browser opened %1. Open it in your browser yourself.").arg(url.toString(QUrl::PreferLocalFile)),
            true);
    }
}

void ServiceCommands::about()
{
    auto* dialog = new AboutDialog(m_controller.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
