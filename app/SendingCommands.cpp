#include "app/SendingCommands.h"

#include "app/MainController.h"
#include "app/MainWindow.h"
#include "import/Pop3SettingsStore.h"
#include "net/SystemSecretStore.h"
#include "send/SendingOptions.h"
#include "send/SmtpSettingsStore.h"
#include "send/ui/OptionsDialog.h"
#include "send/ui/SmtpSettingsDialog.h"

#include <QSettings>

using namespace Qt::StringLiterals;

SendingCommands::SendingCommands(MainController& controller, NotificationCenter& center)
    : QObject(&controller), m_controller(controller), m_center(center)
{
    useStores(std::make_unique<QSettings>(), std::make_unique<SystemSecretStore>());
}

SendingCommands::~SendingCommands() = default;

void SendingCommands::useStores(std::unique_ptr<QSettings> settings, std::unique_ptr<SecretStore> secrets)
{
    m_options.reset();
    m_smtp.reset();
    m_pop3.reset();
    m_settings = std::move(settings);
    m_secrets = std::move(secrets);
}

void SendingCommands::ensureLoaded()
{
    // Loaded at first use rather than at start: reading the password asks the system keyring,
    // which may take a while or ask the user to unlock it.
    if (m_smtp)
        return;
    m_smtp = std::make_unique<SmtpSettingsStore>(m_settings.get(), m_secrets.get(), &m_center);
    m_smtp->loadPreferences();
    m_pop3 = std::make_unique<Pop3SettingsStore>(m_settings.get(), m_secrets.get(), &m_center);
    m_pop3->load();
    m_options = std::make_unique<SendingOptionsStore>(m_settings.get(), &m_center);
    m_options->load();
}

SmtpSettingsStore& SendingCommands::smtp()
{
    ensureLoaded();
    return *m_smtp;
}

SendingOptionsStore& SendingCommands::options()
{
    ensureLoaded();
    return *m_options;
}

bool SendingCommands::isConfigured() const
{
    // The settings file decides: the command line may have set the account meanwhile.
    return SmtpSettingsStore::isConfiguredIn(*m_settings);
}

bool SendingCommands::openSmtpSettings()
{
    ensureLoaded();
    SmtpSettingsDialog dialog(*m_smtp, m_controller.window());
    dialog.setHelpOpener(m_openHelp);
    dialog.exec();
    m_controller.window()->raise();
    return dialog.okWasPressed();
}

void SendingCommands::openOptions(const QString& page)
{
    ensureLoaded();
    OptionsDialog dialog(*m_options, *m_smtp, m_center, m_controller.window());
    dialog.setHelpOpener(m_openHelp);
    dialog.setPop3([this] { return m_pop3->pop3Info(); },
                   [this](QWidget*) {
                       if (m_coming)
                           m_coming(tr("The POP3 settings window"));
                   });
    if (!page.isEmpty())
        dialog.showPage(page);
    dialog.exec();
    m_controller.window()->raise();
}

void SendingCommands::startSending()
{
    if (m_coming)
        m_coming(tr("Sending"));
}

void SendingCommands::resetAttributes()
{
    if (m_coming)
        m_coming(tr("Resetting the sending attributes"));
}
