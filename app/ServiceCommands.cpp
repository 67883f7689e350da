#include "app/ServiceCommands.h"

#include "app/BXTableView.h"
#include "app/GroupList.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "import/ui/ExportDialog.h"
#include "import/ui/ImportWizard.h"
#include "import/ui/SuppressionListDialog.h"
#include "model/ui/ModalDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString HomeUrl = u"https://letterfall.example.org/"_s;
const QString ContactUrl = u"https://letterfall.example.org/contact"_s;

} // namespace

ServiceCommands::ServiceCommands(MainController& controller)
    : QObject(&controller), m_controller(controller),
      m_sending(new SendingCommands(controller, controller.notificationCenter())),
      m_smtpConfigured([this] { return m_sending->isConfigured(); }),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    m_sending->setHelpOpener([this](const QString& anchor) { m_openUrl(helpPageUrl(anchor)); });
}

void ServiceCommands::exploreToGroup()
{
    if (m_controller.treeFocused() && m_controller.tree()->selectedType() == MainTree::GroupsRoot) {
        m_controller.selectView(nullptr);
        m_controller.selectView(m_controller.groupList()->view());
    }
    if (m_controller.isFocused(m_controller.groupList()))
        m_controller.viewDidExplore(m_controller.groupList());
    if (m_controller.treeFocused())
        m_controller.viewDidExplore(m_controller.tree());
}

void ServiceCommands::importData()
{
    exploreToGroup();
    const GroupPtr group = m_controller.currentlySelectedGroup();
    if (group) {
        auto* wizard = new ImportWizard(m_controller.store(), group, m_controller.window());
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->setHelpOpener([this](const QString& anchor) { openHelpAt(anchor); });
        wizard->setPop3SettingsOpener([this](QWidget* owner) { return m_sending->openPop3Settings(owner); });
        wizard->open();
        return;
    }
    if (m_controller.store().groups().isEmpty()) {
        ModalDialog::inform(m_controller.window(), u"Create at least one recipient group"_s,
                            u"You must create at least one recipient group to import recipients to!\n\n"
                            u"Use the Add button on the toolbar while selecting the Groups node on the left to add "
                            u"groups!"_s);
    } else {
        ModalDialog::inform(
            m_controller.window(), u"Select a group of recipients to import"_s,
            u"You should select a group where you want the new recipients to appear before starting to import!"_s);
    }
}

void ServiceCommands::exportData()
{
    exploreToGroup();
    const GroupPtr group = m_controller.currentlySelectedGroup();
    if (group && !group->recipients().isEmpty()) {
        auto* dialog = new ExportDialog(group, m_controller.store().customFields(), m_controller.window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return;
    }
    if (group) {
        ModalDialog::inform(m_controller.window(), u"Nothing to export"_s,
                            u"You should select a group where you have at least one recipient!"_s);
    } else {
        ModalDialog::inform(m_controller.window(), u"Select a group of recipients to export"_s,
                            u"You should select a group of recipients before starting to export!"_s);
    }
}

void ServiceCommands::startSending()
{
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
    askForSmtpAccount();
    if (m_sending->openSmtpSettings() && m_smtpConfigured())
        m_sending->sendTestMessage();
}

void ServiceCommands::askForSmtpAccount()
{
    const QString message = u"%1\r\r%2\r%3\r%4\r%5\r%6\r\r%7 %8"_s.arg(
        u"In the SMTP account setup window you will need to:"_s,
        u" - enter a valid SMTP server host name or IP address;"_s,
        u" - enter a correct port number for your SMTP server;"_s, u" - select one of the authentication mechanisms;"_s,
        u" - enter your user name and password if applicable;"_s,
        u" - select an encryption method that works for you."_s,
        u"Make sure you enter the outgoing server settings correctly, including User Name and Password, if required"_s,
        u"by your ISP. Give your ISP a call for details (if you do not know your User Name and Password)."_s);
    // The text keeps its carriage returns; the label shows them as line breaks.
    QString shown = message;
    shown.replace(u'\r', u'\n');
    ModalDialog::inform(m_controller.window(), u"SMTP account setup have to be configured"_s, shown, true);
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

QUrl ServiceCommands::helpPageUrl(const QString& anchor)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/help"_s;
    QDir().mkpath(folder);
    const QString page = folder + u"/index.html"_s;
    QFile::remove(page);
    QFile::copy(u":/help/index.html"_s, page);
    QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QUrl url = QUrl::fromLocalFile(page);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

void ServiceCommands::openHelp()
{
    m_openUrl(helpPageUrl());
}

void ServiceCommands::openHelpAt(const QString& anchor)
{
    m_openUrl(helpPageUrl(anchor));
}

void ServiceCommands::homePage()
{
    m_openUrl(QUrl(HomeUrl));
}

void ServiceCommands::contactUs()
{
    m_openUrl(QUrl(ContactUrl));
}

void ServiceCommands::about()
{
    QMessageBox::about(m_controller.window(), u"About Letterfall"_s,
                       u"<b>Letterfall</b><p>Personalised bulk e-mail from one document of groups, recipients, "
                       u"fields and letters.</p>"_s);
}
