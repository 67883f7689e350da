#include "import/ui/Pop3SettingsDialog.h"

#include "import/Pop3ConnectionProbe.h"
#include "import/Pop3SettingsCheck.h"
#include "import/Pop3SettingsStore.h"
#include "model/TextFormatter.h"
#include "model/ui/FormatterValidator.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/NumberText.h"
#include "send/ui/CertificateTrustDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor HintColour(0xc0, 0x00, 0x80);

void setLabelColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

Pop3SettingsDialog::Pop3SettingsDialog(Pop3SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store), m_blinkTimer(new QTimer(this))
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

    auto* server = new QGridLayout;
    auto* hostLabel = new QLabel(tr("&Host:"), this);
    m_host = namedWidget(new QLineEdit(this), u"hostLineEdit"_s, tr("Host"));
    hostLabel->setBuddy(m_host);
    FormatterValidator::attach(m_host, TextFormatter::hostFormatter());
    m_host->setPlaceholderText(tr("pop.example.org"));
    m_portLabel = namedWidget(new QLabel(tr("&Port:"), this), u"portLabel"_s, tr("Port"));
    m_port = namedWidget(new QLineEdit(this), u"portLineEdit"_s, tr("Port"));
    m_portLabel->setBuddy(m_port);
    FormatterValidator::attach(m_port, TextFormatter::portFormatter());
    m_port->setMaximumWidth(m_port->fontMetrics().horizontalAdvance(u"0000000"_s) + 12);
    m_portHint = namedWidget(new QLabel(this), u"portHintLabel"_s, tr("Port hint"));
    setLabelColour(m_portHint, HintColour);
    m_portHint->hide();
    auto* userLabel = new QLabel(tr("&User:"), this);
    m_user = namedWidget(new QLineEdit(this), u"userLineEdit"_s, tr("User"));
    userLabel->setBuddy(m_user);
    FormatterValidator::attach(m_user, TextFormatter::safeTextShortFormatter());
    auto* passwordLabel = new QLabel(tr("Pass&word:"), this);
    m_password = namedWidget(new QLineEdit(this), u"passwordLineEdit"_s, tr("Password"));
    passwordLabel->setBuddy(m_password);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(256);
    server->addWidget(hostLabel, 0, 0);
    server->addWidget(m_host, 0, 1, 1, 2);
    server->addWidget(m_portLabel, 1, 0);
    server->addWidget(m_port, 1, 1);
    server->addWidget(m_portHint, 1, 2);
    server->addWidget(userLabel, 2, 0);
    server->addWidget(m_user, 2, 1, 1, 2);
    server->addWidget(passwordLabel, 3, 0);
    server->addWidget(m_password, 3, 1, 1, 2);
    server->setColumnStretch(2, 1);
    layout->addLayout(server);

    auto* encryption = namedWidget(new QGroupBox(tr("Encryption"), this), u"encryptionGroupBox"_s, tr("Encryption"));
    auto* encryptionRow = new QHBoxLayout(encryption);
    auto* tlsGroup = new QButtonGroup(this);
    const QList<std::pair<QString, QString>> tlsChoices{{u"noEncryptionRadioButton"_s, tr("&None")},
                                                        {u"sslRadioButton"_s, tr("&SSL/TLS")},
                                                        {u"startTlsRadioButton"_s, tr("STAR&TTLS")}};
    for (const auto& [objectName, text] : tlsChoices) {
        auto* button = namedWidget(new QRadioButton(text, encryption), objectName, text);
        tlsGroup->addButton(button);
        encryptionRow->addWidget(button);
        m_tlsButtons.append(button);
        connect(button, &QRadioButton::clicked, this, &Pop3SettingsDialog::tlsPressed);
    }
    layout->addWidget(encryption);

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
    m_testStatus = namedWidget(new QLabel(this), u"testStatusLabel"_s, tr("Connection test"));
    m_testStatus->setWordWrap(true);
    m_testStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    for (QRadioButton* button : std::as_const(m_tlsButtons))
        connect(button, &QRadioButton::toggled, this, &Pop3SettingsDialog::updateSummary);
    connect(m_delete, &QCheckBox::toggled, this, &Pop3SettingsDialog::updateSummary);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_openHelp)
            m_openHelp(u"PAGE_POP3_SETTINGS"_s);
    });
    connect(m_blinkTimer, &QTimer::timeout, this, &Pop3SettingsDialog::portTimer);
    m_blinkTimer->setInterval(BlinkIntervalMs);
    connect(this, &QDialog::finished, this, [this] {
        m_blinkCount = -1;
        m_blinkTimer->stop();
        cancelTest(); // a test does not outlive the window
    });
    load();
}

Pop3SettingsDialog::~Pop3SettingsDialog() = default;

void Pop3SettingsDialog::load()
{
    const Pop3Settings& current = m_store.current();
    m_isLoading = true;
    m_blinkCount = 0;
    m_forceAcceptPort = false;
    m_host->setText(current.host);
    m_port->setText(QString::number(current.port));
    m_user->setText(current.user);
    m_password->setText(current.password);
    m_delete->setChecked(current.deleteMessages);
    setTlsType(current.tlsType);
    updateSummary();
    m_host->setFocus(Qt::OtherFocusReason);
    m_isLoading = false;
}

int Pop3SettingsDialog::tlsType() const
{
    for (int type : {int(ServerSettings::TlsSsl), int(ServerSettings::TlsStartTls)}) {
        if (m_tlsButtons[type]->isChecked())
            return type;
    }
    return ServerSettings::TlsNone;
}

void Pop3SettingsDialog::setTlsType(int type)
{
    if (type < 0 || type >= m_tlsButtons.size())
        return;
    m_tlsButtons[type]->setChecked(true);
    tlsPressed();
}

Pop3SettingsInput Pop3SettingsDialog::input() const
{
    Pop3SettingsInput input;
    input.host = m_host->text();
    input.port = m_port->text();
    input.user = m_user->text();
    input.password = m_password->text();
    input.tlsType = tlsType();
    input.deleteMessages = m_delete->isChecked();
    return input;
}

QString Pop3SettingsDialog::portHint() const
{
    return m_portHint->isHidden() ? QString() : m_portHint->text();
}

bool Pop3SettingsDialog::isBlinking() const
{
    return m_blinkTimer->isActive();
}

void Pop3SettingsDialog::tlsPressed()
{
    if (m_isLoading)
        return;
    const QString hint = Pop3SettingsCheck::portWarning(m_port->text(), tlsType());
    m_portHint->setText(hint);
    if (hint.isEmpty()) {
        m_blinkCount = -1; // a running blink ends at its next tick
    } else if (m_blinkCount <= 0 || !m_blinkTimer->isActive()) {
        m_blinkCount = 0;
        m_blinkTimer->start();
        portTimer();
    } else {
        m_blinkCount = 0;
    }
}

void Pop3SettingsDialog::portTimer()
{
    const int n = m_blinkCount;
    m_blinkCount = n + 1;
    if (n >= 0 && n % 2 == 0) {
        m_port->setStyleSheet(u"QLineEdit { background-color: magenta; color: white; }"_s);
        setLabelColour(m_portLabel, HintColour);
        m_portHint->show();
        return;
    }
    m_port->setStyleSheet(QString());
    if (m_blinkCount >= 1 && m_blinkCount <= 18)
        return;
    setLabelColour(m_portLabel, palette().color(QPalette::WindowText));
    m_portHint->hide();
    m_blinkTimer->stop();
    m_blinkCount = 0;
}

QLineEdit* Pop3SettingsDialog::fieldOf(ServerSettingsProblem::Field field) const
{
    switch (field) {
    case ServerSettingsProblem::Field::Host:
        return m_host;
    case ServerSettingsProblem::Field::User:
        return m_user;
    case ServerSettingsProblem::Field::Password:
    case ServerSettingsProblem::Field::Authentication:
        return m_password;
    case ServerSettingsProblem::Field::Port:
    case ServerSettingsProblem::Field::Encryption:
    case ServerSettingsProblem::Field::Fingerprint:
        return m_port;
    }
    return m_host;
}

void Pop3SettingsDialog::showProblem(const ServerSettingsProblem& problem)
{
    QLineEdit* field = fieldOf(problem.field);
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
    ModalDialog::show(this, problem.title, problem.message, problem.defaultButton, {}, {}, true);
}

void Pop3SettingsDialog::okPressed()
{
    const Pop3SettingsInput typed = input();
    const std::optional<ServerSettingsProblem> problem = Pop3SettingsCheck::firstProblem(typed, m_forceAcceptPort);
    if (problem && !problem->isWarning) {
        showProblem(*problem);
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
    // encryption pair is worth trying as it is.
    if (const auto problem = Pop3SettingsCheck::firstProblem(typed, true)) {
        showProblem(*problem);
        return;
    }
    Pop3Settings settings;
    settings.host = Pop3SettingsCheck::trimmed(typed.host);
    settings.port = NumberText::leadingInt(Pop3SettingsCheck::trimmed(typed.port), 0);
    settings.user = Pop3SettingsCheck::trimmed(typed.user);
    settings.password = Pop3SettingsCheck::trimmed(typed.password);
    settings.tlsType = typed.tlsType;
    settings.trustedFingerprints = m_store.current().trustedFingerprints;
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
