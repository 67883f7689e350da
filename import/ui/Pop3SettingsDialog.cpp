#include "import/ui/Pop3SettingsDialog.h"

#include "import/Pop3ConnectionProbe.h"
#include "import/Pop3SettingsCheck.h"
#include "import/Pop3SettingsStore.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/NumberText.h"
#include "send/ui/CertificateTrustDialog.h"
#include "send/ui/DialogParts.h"
#include "send/ui/ServerAccountForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Pop3SettingsDialog::Pop3SettingsDialog(Pop3SettingsStore& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setObjectName(u"pop3SettingsDialog"_s);
    setWindowTitle(tr("POP3 Settings"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("POP3 mailbox for subscription requests"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(12);
    title->setFont(bold);
    layout->addWidget(title);

    m_form = new ServerAccountForm(this, tr("pop.example.org"));
    QGridLayout* server = m_form->serverGrid();
    server->addWidget(m_form->userLabel(), 2, 0);
    server->addWidget(m_form->user(), 2, 1, 1, 2);
    server->addWidget(m_form->passwordLabel(), 3, 0);
    server->addWidget(m_form->password(), 3, 1, 1, 2);
    layout->addLayout(server);
    layout->addWidget(m_form->encryptionBox());
    connect(m_form, &ServerAccountForm::encryptionClicked, this, &Pop3SettingsDialog::tlsPressed);
    m_host = m_form->host();
    m_port = m_form->port();
    m_user = m_form->user();
    m_password = m_form->password();

    m_delete = namedWidget(new QCheckBox(tr("&Delete handled requests from the server"), this), u"deleteCheckBox"_s,
                           tr("Delete handled requests from the server"));
    layout->addWidget(m_delete);
    m_summary = namedWidget(new QLabel(this), u"summaryLabel"_s, tr("Summary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    m_keywords = namedWidget(new QLabel(this), u"keywordsLabel"_s, tr("Request keywords"));
    m_keywords->setWordWrap(true);
    m_keywords->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const SubscriptionKeywords keywords = m_store.keywords();
    m_keywords->setText(tr("Requests are mails holding a subscribe keyword (%1) or an unsubscribe keyword (%2); "
                           "the Options window changes them.")
                            .arg(keywords.subscribe.trimmed(), keywords.unsubscribe.trimmed()));
    layout->addWidget(m_keywords);

    auto* testRow = new QHBoxLayout;
    m_testStatus = DialogParts::statusLabel(this, u"testStatusLabel"_s, tr("Connection test"));
    m_cancelTestButton =
        namedWidget(new QPushButton(tr("Cancel &Test"), this), u"cancelTestPushButton"_s, tr("Cancel Test"));
    m_cancelTestButton->hide();
    m_trustButton = namedWidget(new QPushButton(tr("T&rust Certificate..."), this), u"trustCertificatePushButton"_s,
                                tr("Trust Certificate"));
    m_trustButton->hide();
    testRow->addWidget(m_testStatus, 1);
    testRow->addWidget(m_cancelTestButton);
    testRow->addWidget(m_trustButton);
    layout->addLayout(testRow);

    auto* buttons = new QDialogButtonBox(this);
    auto* help = namedWidget(buttons->addButton(QDialogButtonBox::Help), u"helpPushButton"_s, tr("Help"));
    auto* test = namedWidget(buttons->addButton(tr("Test &Connection"), QDialogButtonBox::ActionRole),
                             u"testConnectionPushButton"_s, tr("Test Connection"));
    m_testButton = test;
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    auto* ok = namedWidget(buttons->addButton(QDialogButtonBox::Ok), u"okPushButton"_s, tr("OK"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &Pop3SettingsDialog::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(test, &QPushButton::clicked, this, &Pop3SettingsDialog::testConnection);
    connect(m_cancelTestButton, &QPushButton::clicked, this, &Pop3SettingsDialog::cancelTest);
    connect(m_trustButton, &QPushButton::clicked, this, &Pop3SettingsDialog::trustCertificate);
    // The summary says what OK would store.
    for (QLineEdit* field : {m_host, m_port})
        connect(field, &QLineEdit::textChanged, this, &Pop3SettingsDialog::updateSummary);
    for (QRadioButton* button : m_form->tlsButtons())
        connect(button, &QRadioButton::toggled, this, &Pop3SettingsDialog::updateSummary);
    connect(m_delete, &QCheckBox::toggled, this, &Pop3SettingsDialog::updateSummary);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_openHelp)
            m_openHelp(u"PAGE_POP3_SETTINGS"_s);
    });
    connect(this, &QDialog::finished, this, [this] {
        m_form->resetBlink();
        cancelTest(); // a test does not outlive the window
    });
    load();
}

Pop3SettingsDialog::~Pop3SettingsDialog() = default;

void Pop3SettingsDialog::load()
{
    const Pop3Settings& current = m_store.current();
    m_isLoading = true;
    m_forceAcceptPort = false;
    m_allowPlaintextAuth = false;
    m_form->showAccount(current);
    m_delete->setChecked(current.deleteMessages);
    setTlsType(current.tlsType);
    updateSummary();
    m_host->setFocus(Qt::OtherFocusReason);
    m_isLoading = false;
}

int Pop3SettingsDialog::tlsType() const
{
    return m_form->tlsType();
}

void Pop3SettingsDialog::setTlsType(int type)
{
    if (m_form->checkTlsType(type))
        tlsPressed();
}

Pop3SettingsInput Pop3SettingsDialog::input() const
{
    Pop3SettingsInput input;
    m_form->readAccount(input);
    input.tlsType = tlsType();
    input.deleteMessages = m_delete->isChecked();
    input.allowPlaintextAuth =
        m_allowPlaintextAuth || m_store.current().allowsPlaintextAuthTo(Pop3SettingsCheck::trimmed(input.host));
    return input;
}

QString Pop3SettingsDialog::portHint() const
{
    return m_form->portHint();
}

bool Pop3SettingsDialog::isBlinking() const
{
    return m_form->isBlinking();
}

void Pop3SettingsDialog::tlsPressed()
{
    if (m_isLoading)
        return;
    m_form->showPortHint(Pop3SettingsCheck::portWarning(m_port->text(), tlsType()));
}

void Pop3SettingsDialog::okPressed()
{
    const Pop3SettingsInput typed = input();
    const std::optional<ServerSettingsProblem> problem = Pop3SettingsCheck::firstProblem(typed, m_forceAcceptPort);
    if (problem && !problem->isWarning) {
        m_form->showProblem(*problem);
        return;
    }
    if (problem) {
        m_port->selectAll();
        m_port->setFocus(Qt::OtherFocusReason);
        const int answer = ModalDialog::show(this, problem->title, problem->message, problem->defaultButton,
                                             problem->otherButton, problem->cancelButton, true);
        if (answer == ModalDialog::Right) {
            setTlsType(problem->suggestedTlsType);
            okPressed();
        } else if (answer == ModalDialog::Left) {
            // Keeping the settings confirms what the warning was about.
            if (problem->field == ServerSettingsProblem::Field::Authentication)
                m_allowPlaintextAuth = true;
            else
                m_forceAcceptPort = true;
            okPressed();
        }
        return;
    }
    const Pop3SettingsStore::SaveResult stored = m_store.save(typed);
    if (!stored.ok) {
        m_password->setFocus(Qt::OtherFocusReason);
        QString reason = stored.error;
        reason.front() = reason.front().toUpper();
        ModalDialog::show(this, tr("The POP3 settings could not be saved"),
                          tr("%1.\n\nMake sure the system keyring is unlocked and that your configuration folder "
                             "can be written, and press OK again.")
                              .arg(reason),
                          tr("Ok"), {}, {}, true);
        return;
    }
    m_okWasPressed = true;
    accept();
}

void Pop3SettingsDialog::updateSummary()
{
    Pop3Settings typed;
    typed.host = Pop3SettingsCheck::trimmed(m_host->text());
    typed.port = NumberText::leadingInt(Pop3SettingsCheck::trimmed(m_port->text()), 0);
    typed.tlsType = tlsType();
    typed.deleteMessages = m_delete->isChecked();
    m_summary->setText(typed.pop3Info());
}

void Pop3SettingsDialog::testConnection()
{
    if (m_probe && m_probe->isRunning())
        return;
    const Pop3SettingsInput typed = input();
    // The test tries what would be stored, so the same checks come first; an unusual port and
    // encryption pair is worth trying as it is, a password in clear text only once confirmed.
    if (const auto problem = Pop3SettingsCheck::firstProblem(typed, true)) {
        if (problem->field != ServerSettingsProblem::Field::Authentication || !problem->isWarning) {
            m_form->showProblem(*problem);
            return;
        }
        const int answer = ModalDialog::show(this, problem->title, problem->message, problem->defaultButton,
                                             problem->otherButton, problem->cancelButton, true);
        if (answer == ModalDialog::Right)
            setTlsType(problem->suggestedTlsType);
        else if (answer == ModalDialog::Left)
            m_allowPlaintextAuth = true;
        if (answer == ModalDialog::Right || answer == ModalDialog::Left)
            testConnection();
        return;
    }
    Pop3Settings settings;
    settings.takeTyped(typed);
    settings.tlsType = typed.tlsType;
    settings.trustedFingerprints = m_store.current().trustedFingerprints;
    settings.plaintextAuthHosts = m_store.current().plaintextAuthHosts;
    if (typed.allowPlaintextAuth)
        settings.plaintextAuthHosts.append(settings.host.toLower());
    delete m_probe;
    m_probe = new Pop3ConnectionProbe(settings, this);
    m_probe->setExtraCaCertificates(m_extraCa);
    connect(m_probe, &Pop3ConnectionProbe::phaseChanged, this, &Pop3SettingsDialog::probePhaseChanged);
    connect(m_probe, &Pop3ConnectionProbe::finished, this, &Pop3SettingsDialog::probeFinished);
    m_lastTestResult.clear();
    m_trustButton->hide();
    m_testButton->setEnabled(false);
    m_cancelTestButton->show();
    m_probe->start();
}

void Pop3SettingsDialog::cancelTest()
{
    if (m_probe)
        m_probe->cancel();
}

void Pop3SettingsDialog::probePhaseChanged()
{
    m_testStatus->setText(m_probe->describe(m_probe->phase()));
}

void Pop3SettingsDialog::probeFinished(bool ok)
{
    m_testButton->setEnabled(true);
    m_cancelTestButton->hide();
    m_lastTestResult = ok ? m_probe->describe(Pop3ConnectionProbe::Phase::Succeeded) : m_probe->failure();
    if (m_probe->phase() == Pop3ConnectionProbe::Phase::Failed)
        m_testStatus->setText(tr("%1\n\nCheck the host, port, encryption, user and password.")
                                  .arg(m_probe->describe(Pop3ConnectionProbe::Phase::Failed)));
    m_trustButton->setVisible(!ok && !m_probe->refusedCertificate().isNull());
    Q_EMIT testFinished(ok);
}

void Pop3SettingsDialog::trustCertificate()
{
    if (!m_probe || m_probe->refusedCertificate().isNull())
        return;
    const Pop3Settings& tested = m_probe->settings();
    // Window-modal and answered by its signals: the settings window goes on drawing meanwhile.
    auto* dialog =
        new CertificateTrustDialog(tested.host, tested.port, m_probe->refusedCertificate(), m_probe->failure(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, host = tested.host, port = tested.port] {
        const ServerSettingsStore::SaveResult stored = m_store.setTrustedFingerprint(host, port, dialog->pin());
        if (!stored.ok) {
            QString reason = stored.error;
            reason.front() = reason.front().toUpper();
            ModalDialog::show(
                this, tr("The trusted certificate could not be saved"),
                tr("%1.\n\nMake sure your configuration folder can be written, and test again.").arg(reason), tr("Ok"),
                {}, {}, true);
            return;
        }
        testConnection();
    });
    dialog->open();
}
