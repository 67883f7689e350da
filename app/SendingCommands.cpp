#include "app/SendingCommands.h"

#include "app/LetterList.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "compose/OutgoingMessageBuilder.h"
#include "import/ui/Pop3SettingsDialog.h"
#include "model/BuiltInFields.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/StartFolder.h"
#include "net/Pop3SettingsStore.h"
#include "net/SmtpSession.h"
#include "net/SmtpSettingsStore.h"
#include "net/SystemSecretStore.h"
#include "net/ui/CertificateTrustDialog.h"
#include "send/SendingOptions.h"
#include "send/SendingPreflight.h"
#include "send/SendingReset.h"
#include "send/SendingRun.h"
#include "send/SmtpMessageTransport.h"
#include "send/TestMessageSender.h"
#include "send/ui/OptionsDialog.h"
#include "send/ui/SendTestMessageDialog.h"
#include "send/ui/SendingProgressDialog.h"
#include "send/ui/SendingSummaryDialog.h"
#include "send/ui/SmtpSettingsDialog.h"
#include "send/ui/StartSendingDialog.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

SendingCommands::SendingCommands(MainController& controller) : QObject(&controller), m_controller(controller)
{
    useStores(std::make_unique<SettingsFile>(), std::make_unique<SystemSecretStore>());
}

SendingCommands::~SendingCommands()
{
    // A run still going stops like a cancelled one and saves what it has.
    m_run.reset();
    delete m_progress;
}

void SendingCommands::useStores(std::unique_ptr<SettingsFile> settings, std::unique_ptr<SecretStore> secrets)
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
    m_smtp = std::make_unique<SmtpSettingsStore>(m_settings.get(), m_secrets.get());
    connect(m_smtp.get(), &SmtpSettingsStore::loaded, this, &SendingCommands::accountsLoaded);
    m_smtp->loadPreferences();
    m_pop3 = std::make_unique<Pop3SettingsStore>(m_settings.get(), m_secrets.get());
    connect(m_pop3.get(), &Pop3SettingsStore::loaded, this, &SendingCommands::accountsLoaded);
    m_pop3->load();
    m_options = std::make_unique<SendingOptionsStore>(m_settings.get());
    connect(m_options.get(), &SendingOptionsStore::loaded, this, &SendingCommands::accountsLoaded);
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

bool SendingCommands::openPop3Settings(QWidget* owner)
{
    ensureLoaded();
    Pop3SettingsDialog dialog(*m_pop3, owner ? owner : m_controller.window());
    dialog.setHelpOpener(m_openHelp);
    dialog.exec();
    if (!owner)
        m_controller.window()->raise();
    return dialog.okWasPressed();
}

void SendingCommands::openOptions(const QString& page)
{
    ensureLoaded();
    OptionsDialog dialog(*m_options, *m_smtp, m_controller.window());
    connect(m_pop3.get(), &Pop3SettingsStore::loaded, &dialog, &OptionsDialog::refreshPop3);
    dialog.setHelpOpener(m_openHelp);
    dialog.setUnsubscribeSettings(m_settings.get(), m_secrets.get());
    dialog.setPop3([this] { return m_pop3->pop3Info(); },
                   [this](QWidget* owner) {
                       Pop3SettingsDialog pop3(*m_pop3, owner);
                       pop3.setHelpOpener(m_openHelp);
                       pop3.exec();
                   });
    if (!page.isEmpty())
        dialog.showPage(page);
    dialog.exec();
    m_controller.window()->raise();
}

void SendingCommands::setStepDelays(std::chrono::milliseconds firstMessage, std::chrono::milliseconds summary)
{
    m_stepDelays = std::pair{firstMessage, summary};
}

std::unique_ptr<SendingRun> SendingCommands::makeRun()
{
    SendingRun::Services services;
    services.settings = m_settings.get();
    services.secrets = m_secrets.get();
    services.clock = m_clock;
    if (!m_extraCa.isEmpty()) {
        services.transport = [this]() -> std::unique_ptr<MessageTransport> {
            QList<FieldPtr> fields = m_controller.store().customFields();
            BuiltInFields::addMissing(fields);
            auto transport =
                std::make_unique<SmtpMessageTransport>(&m_run->smtpSettings(), fields, m_run->messageOptions());
            transport->sender().setExtraCaCertificates(m_extraCa);
            return transport;
        };
    }
    auto run =
        std::make_unique<SendingRun>(m_controller.store(), m_controller.store().nameOfFile(), std::move(services));
    if (m_stepDelays)
        run->setStepDelays(m_stepDelays->first, m_stepDelays->second);
    return run;
}

void SendingCommands::startSending()
{
    if (m_run)
        return;
    // The run reads the account and its secrets itself, without waiting for the keyring here.
    m_run = makeRun();
    // The secrets are read while the sheet is up; the run waits for them if need be.
    const bool configured = m_run->prepare();
    // The sheet shows what the options hold now, whatever the last run was started with.
    StartSendingDialog sheet(m_run->startValues(), m_controller.window());
    const SendingPreflight preflight = m_run->check();
    sheet.setRunDescription(preflight.recipients(), preflight.recipientsToSend(), m_run->smtpSettings().host,
                            m_run->smtpSettings().port);
    sheet.setProblems(preflight.blocking(), preflight.warnings());
    sheet.setMissingPersonalAttachments(preflight.missingPersonalAttachments());
    if (sheet.exec() != QDialog::Accepted) {
        m_run.reset();
        return;
    }
    if (!configured) {
        m_run.reset();
        ModalDialog::show(m_controller.window(), tr("SMTP account setup have to be configured"),
                          tr("The SMTP settings are not complete. Enter them in the SMTP settings window."), tr("Ok"),
                          {}, {}, true);
        return;
    }
    // Sending without missing personal attachments is chosen for one run at a time.
    SendingStartValues values = sheet.values();
    m_withoutMissingPersonalAttachments = sheet.sendWithoutMissingPersonalAttachments();
    // Connections and the rate limit are the options' own: the sheet does not show them.
    const SendingStartValues stored = m_run->startValues();
    values.connections = stored.connections;
    values.rateCount = stored.rateCount;
    values.rateUnit = stored.rateUnit;
    m_pace = values.pace();
    startRun();
}

void SendingCommands::startUnattended()
{
    if (m_run)
        return;
    m_run = makeRun();
    if (!m_run->prepare()) {
        m_run.reset();
        return;
    }
    m_withoutMissingPersonalAttachments = false;
    m_pace = m_run->startValues().pace();
    startRun(SendingListener::Continue);
}

void SendingCommands::startRun(std::optional<SendingListener::Operation> answer)
{
    QWidget* window = m_controller.window();
    if (!m_run) {
        m_run = makeRun();
        m_run->prepare();
    }
    m_run->setSendWithoutMissingPersonalAttachments(m_withoutMissingPersonalAttachments);
    // The window replays a journal when it opens the document; one left since (a save at the
    // end of a run that failed) goes in now.
    const DocumentRecovery::Result recovery = m_run->recover();
    if (recovery.found) {
        refreshRecipients();
        if (!recovery.ok) {
            m_run.reset();
            ModalDialog::show(window, tr("The statuses of an interrupted run could not be recovered"),
                              tr("%1\n\nNothing was sent.").arg(recovery.describe()), tr("Ok"), {}, {}, true);
            return;
        }
    }
    m_progress = new SendingProgressDialog(window);
    m_progress->setHelpOpener(m_openHelp);
    if (answer)
        m_progress->answerOperationWith(*answer);
    m_progress->follow(*m_run);
    connect(m_progress, &SendingProgressDialog::recipientsRedrawNeeded, this, &SendingCommands::refreshRecipients);
    // Heard from inside the run: what follows waits until its call has returned.
    connect(m_run.get(), &SendingRun::finished, this, &SendingCommands::runEnded, Qt::QueuedConnection);
    m_run->start(m_pace);
}

void SendingCommands::runEnded()
{
    if (!m_run || m_run->isRunning())
        return;
    std::unique_ptr<SendingRun> run = std::move(m_run);
    QStringList problems;
    if (m_progress) {
        problems = m_progress->problems();
        m_progress->deleteLater();
    }
    refreshRecipients();
    QWidget* window = m_controller.window();
    window->raise();
    const std::optional<SendingRunResult>& result = run->result();
    if (!problems.isEmpty())
        ModalDialog::ask(window, tr("Sending had problems"), problems.join(u'\n'), tr("Ok"), {}, {}, true, {});
    if (result && result->connectionFailed && !result->connectionFailure.untrustedCertificate.isNull()) {
        offerCertificateTrust(*result, run->chosenOperation(), run->smtpSettings().host, run->smtpSettings().port);
        return;
    }
    if (result)
        showSummary(*result);
}

void SendingCommands::showSummary(const SendingRunResult& result)
{
    // The document is saved and the journal closed: the summary stands for what is on the disk.
    QApplication::beep();
    auto* summary = new SendingSummaryDialog(result, m_controller.window());
    summary->setStartFolder(StartFolder::of(m_controller.store().nameOfFile()));
    summary->setAttribute(Qt::WA_DeleteOnClose);
    connect(summary, &QDialog::finished, this, [this, summary] {
        if (summary->helpWanted() && m_openHelp)
            m_openHelp(u"PAGE_SMTP_SETTINGS"_s);
    });
    summary->open();
}

void SendingCommands::offerCertificateTrust(const SendingRunResult& result,
                                            std::optional<SendingListener::Operation> answer, const QString& host,
                                            int port)
{
    // The run stopped at the connection, before the server took anything from the message under
    // way: its recipient keeps the status it had.
    const SmtpOutcome& failure = result.connectionFailure;
    CertificateTrustDialog dialog(host, port, failure.untrustedCertificate, failure.reason, m_controller.window());
    if (dialog.exec() == QDialog::Accepted) {
        ensureLoaded();
        const SmtpSettingsStore::SaveResult stored = m_smtp->setTrustedFingerprint(host, port, dialog.pin());
        if (stored.ok) {
            // The run again as the user started it. One that ended before its reset (Anew) took
            // effect has its statuses back and resets them again; one that got further goes on
            // where it stopped.
            startRun(result.resetUndone ? answer : std::optional(SendingListener::Continue));
            return;
        }
        ModalDialog::show(m_controller.window(), tr("The certificate could not be trusted"),
                          tr("Letterfall could not remember the certificate: %1. Make sure the settings file can be "
                             "written and start sending again.")
                              .arg(stored.error),
                          tr("Ok"), {}, {}, true);
        return;
    }
    // Refused: the run stays cancelled (a reset before it that had not taken effect is undone
    // already). A run that got messages out before the certificate changed tells what it did.
    if (result.index > 0)
        showSummary(result);
}

void SendingCommands::refreshRecipients()
{
    if (m_controller.recipientList())
        m_controller.recipientList()->refresh();
}

bool SendingCommands::mayQuit()
{
    if (!m_run || !m_run->isRunning())
        return true;
    const int answer = ModalDialog::show(
        m_controller.window(), tr("Messages are being sent"),
        tr("Quitting stops the run: the message under way is cancelled and the statuses so far are saved. Click "
           "Continue later to send the rest."),
        tr("Stop and Quit"), {}, tr("Cancel"));
    if (answer != ModalDialog::Right)
        return false;
    // The run stops like a cancelled one and saves the document with its journal removed.
    m_run.reset();
    delete m_progress;
    refreshRecipients();
    return true;
}

void SendingCommands::sendTestMessage()
{
    ensureLoaded();
    QWidget* window = m_controller.window();
    DataProvider& store = m_controller.store();
    LetterPtr letter = m_controller.letterList() ? m_controller.letterList()->selectedObject() : nullptr;
    if (!letter && !store.letters().isEmpty())
        letter = store.letters().first();
    GroupPtr group;
    const RecipientPtr selected =
        m_controller.recipientList() ? m_controller.recipientList()->selectedObject() : nullptr;
    const RecipientPtr recipient =
        TestMessageSender::recipientFor(store, selected, m_controller.currentlySelectedGroup(), &group);
    if (!letter || !recipient) {
        ModalDialog::show(window, tr("Nothing to test"),
                          tr("A test message needs a letter and a recipient to merge it for. Add them first."),
                          tr("Ok"));
        return;
    }
    SendTestMessageDialog dialog(store, group, recipient, letter, m_smtp->current(), m_settings.get(), m_secrets.get(),
                                 window);
    dialog.setExtraCaCertificates(m_extraCa);
    connect(&dialog, &SendTestMessageDialog::certificateTrusted, this,
            [this](const QString& host, int port, const QString& fingerprint) {
                m_smtp->setTrustedFingerprint(host, port, fingerprint);
            });
    dialog.setAddress(m_testAddress.isEmpty() ? group->fromAddress() : m_testAddress);
    dialog.exec();
    m_testAddress = dialog.address();
    window->raise();
}

void SendingCommands::resetAttributes()
{
    if (m_run)
        return;
    m_run = makeRun();
    m_progress = new SendingProgressDialog(m_controller.window());
    m_progress->setObjectName(u"resetProgressDialog"_s);
    m_progress->follow(*m_run);
    connect(m_progress, &SendingProgressDialog::recipientsRedrawNeeded, this, &SendingCommands::refreshRecipients);
    connect(m_run.get(), &SendingRun::finished, this, &SendingCommands::runEnded, Qt::QueuedConnection);
    // The window stays a moment after "Done" (the run's summary delay) and closes by itself.
    m_run->reset();
}
