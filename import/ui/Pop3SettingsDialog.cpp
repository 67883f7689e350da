#include "import/ui/Pop3SettingsDialog.h"

#include "import/Pop3Reader.h"
#include "import/Pop3SettingsCheck.h"
#include "import/Pop3SettingsStore.h"
#include "model/TextFormatter.h"
#include "model/ui/FormatterValidator.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/NumberText.h"

#include <QApplication>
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
    layout->addWidget(m_summary);

    auto* buttons = new QDialogButtonBox(this);
    auto* help = namedWidget(buttons->addButton(QDialogButtonBox::Help), u"helpPushButton"_s, tr("Help"));
    auto* test = namedWidget(buttons->addButton(tr("Test &Connection"), QDialogButtonBox::ActionRole),
                             u"testConnectionPushButton"_s, tr("Test Connection"));
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    auto* ok = namedWidget(buttons->addButton(QDialogButtonBox::Ok), u"okPushButton"_s, tr("OK"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &Pop3SettingsDialog::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(test, &QPushButton::clicked, this, &Pop3SettingsDialog::testConnection);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_openHelp)
            m_openHelp(u"PAGE_POP3_SETTINGS"_s);
    });
    connect(m_blinkTimer, &QTimer::timeout, this, &Pop3SettingsDialog::portTimer);
    m_blinkTimer->setInterval(BlinkIntervalMs);
    connect(this, &QDialog::finished, this, [this] {
        m_blinkCount = -1;
        m_blinkTimer->stop();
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
    m_summary->setText(current.pop3Info());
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

void Pop3SettingsDialog::testConnection()
{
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
    Pop3Reader probe(settings, SubscriptionKeywords{});
    probe.setExtraCaCertificates(m_extraCa);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int status = probe.probe();
    QApplication::restoreOverrideCursor();
    if (status == Pop3Reader::AllRead) {
        m_lastTestResult = tr("Connected and logged in to %1: the mailbox holds %n message(s).", nullptr, probe.total())
                               .arg(settings.host);
        ModalDialog::inform(this, tr("Connection test succeeded"), m_lastTestResult);
    } else {
        m_lastTestResult = probe.lastError();
        ModalDialog::inform(this, tr("Connection test failed"),
                            tr("%1\n\nCheck the host, port, encryption, user and password.").arg(probe.lastError()),
                            true);
    }
}
