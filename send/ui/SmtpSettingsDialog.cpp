#include "send/ui/SmtpSettingsDialog.h"

#include "model/TextFormatter.h"
#include "model/ui/FormatterValidator.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/NumberText.h"
#include "send/SmtpSettingsCheck.h"
#include "send/SmtpSettingsStore.h"
#include "send/ui/DialogParts.h"
#include "send/ui/SmtpConnectionTestDialog.h"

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

const QStringList AuthNames{u"NONE"_s, u"PLAIN"_s, u"LOGIN"_s, u"CRAM-MD5"_s};
// The label colours of a required and of a disabled field.
const QColor RequiredLabelColour(0x20, 0x20, 0x20);
const QColor DisabledLabelColour(0x9a, 0x9a, 0x9a);
const QColor HintColour(0xc0, 0x00, 0x80);

void setLabelColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

SmtpSettingsDialog::SmtpSettingsDialog(SmtpSettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store), m_blinkTimer(new QTimer(this))
{
    setObjectName(u"smtpSettingsDialog"_s);
    setWindowTitle(tr("SMTP Settings"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"recipient"_s, tr("SMTP account setup")));

    auto* server = new QGridLayout;
    auto* hostLabel = new QLabel(tr("&Host:"), this);
    m_host = namedWidget(new QLineEdit(this), u"hostLineEdit"_s, tr("Host"));
    hostLabel->setBuddy(m_host);
    FormatterValidator::attach(m_host, TextFormatter::hostFormatter());
    m_host->setPlaceholderText(tr("smtp.example.org"));
    m_portLabel = namedWidget(new QLabel(tr("&Port:"), this), u"portLabel"_s, tr("Port"));
    m_port = namedWidget(new QLineEdit(this), u"portLineEdit"_s, tr("Port"));
    m_portLabel->setBuddy(m_port);
    FormatterValidator::attach(m_port, TextFormatter::portFormatter());
    m_port->setMaximumWidth(m_port->fontMetrics().horizontalAdvance(u"0000000"_s) + 12);
    m_portHint = namedWidget(new QLabel(this), u"portHintLabel"_s, tr("Port hint"));
    setLabelColour(m_portHint, HintColour);
    m_portHint->hide();
    server->addWidget(hostLabel, 0, 0);
    server->addWidget(m_host, 0, 1, 1, 2);
    server->addWidget(m_portLabel, 1, 0);
    server->addWidget(m_port, 1, 1);
    server->addWidget(m_portHint, 1, 2);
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
        connect(button, &QRadioButton::clicked, this, [this, button] { tlsPressed(button); });
    }
    layout->addWidget(encryption);

    auto* auth =
        namedWidget(new QGroupBox(tr("Authentication"), this), u"authenticationGroupBox"_s, tr("Authentication"));
    auto* authLayout = new QGridLayout(auth);
    auto* authGroup = new QButtonGroup(this);
    const QStringList authObjects{u"noAuthRadioButton"_s, u"plainRadioButton"_s, u"loginRadioButton"_s,
                                  u"cramMd5RadioButton"_s};
    for (qsizetype i = 0; i < AuthNames.size(); ++i) {
        const QString text = i == 0 ? tr("No&ne") : AuthNames[i];
        auto* button = namedWidget(new QRadioButton(text, auth), authObjects[i], text);
        authGroup->addButton(button);
        authLayout->addWidget(button, 0, int(i));
        m_authButtons.append(button);
        connect(button, &QRadioButton::clicked, this, [this, button] { authPressed(button); });
    }
    m_userLabel = namedWidget(new QLabel(tr("&User:"), auth), u"userLabel"_s, tr("User"));
    m_user = namedWidget(new QLineEdit(auth), u"userLineEdit"_s, tr("User"));
    m_userLabel->setBuddy(m_user);
    FormatterValidator::attach(m_user, TextFormatter::safeTextShortFormatter());
    m_passwordLabel = namedWidget(new QLabel(tr("Pass&word:"), auth), u"passwordLabel"_s, tr("Password"));
    m_password = namedWidget(new QLineEdit(auth), u"passwordLineEdit"_s, tr("Password"));
    m_passwordLabel->setBuddy(m_password);
    m_password->setEchoMode(QLineEdit::Password);
    // Any character a server accepts in a password can be typed; only the length is bounded.
    m_password->setMaxLength(256);
    authLayout->addWidget(m_userLabel, 1, 0);
    authLayout->addWidget(m_user, 1, 1, 1, 3);
    authLayout->addWidget(m_passwordLabel, 2, 0);
    authLayout->addWidget(m_password, 2, 1, 1, 3);
    layout->addWidget(auth);

    m_reconnect = namedWidget(new QCheckBox(tr("&Reconnect for every message"), this), u"reconnectCheckBox"_s,
                              tr("Reconnect for every message"));
    layout->addWidget(m_reconnect);

    auto* buttons = new QDialogButtonBox(this);
    auto* help = namedWidget(buttons->addButton(QDialogButtonBox::Help), u"helpPushButton"_s, tr("Help"));
    auto* test = namedWidget(buttons->addButton(tr("Test &Connection"), QDialogButtonBox::ActionRole),
                             u"testConnectionPushButton"_s, tr("Test Connection"));
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    m_ok = namedWidget(buttons->addButton(QDialogButtonBox::Ok), u"okPushButton"_s, tr("OK"));
    m_ok->setDefault(true);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &SmtpSettingsDialog::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(test, &QPushButton::clicked, this, &SmtpSettingsDialog::testConnection);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_openHelp)
            m_openHelp(u"PAGE_SMTP_SETTINGS"_s);
    });
    connect(m_blinkTimer, &QTimer::timeout, this, &SmtpSettingsDialog::portTimer);
    m_blinkTimer->setInterval(BlinkIntervalMs);
    // The blink ends with the window.
    connect(this, &QDialog::finished, this, [this] {
        m_blinkCount = -1;
        m_blinkTimer->stop();
    });

    load();
}

SmtpSettingsDialog::~SmtpSettingsDialog() = default;

void SmtpSettingsDialog::load()
{
    const SmtpSettings& current = m_store.current();
    m_blinkCount = 0;
    m_forceAcceptPort = false;
    m_allowPlaintextAuth = false;
    m_okWasPressed = false;
    m_isLoading = true;
    m_host->setText(current.host);
    m_port->setText(QString::number(current.port));
    m_user->setText(current.user);
    m_password->setText(current.password);
    m_reconnect->setChecked(current.reconnect);
    setAuthType(current.authType);
    setTlsType(current.tlsType);
    m_host->setFocus(Qt::OtherFocusReason);
    m_isLoading = false;
}

QString SmtpSettingsDialog::authType() const
{
    for (qsizetype i = 1; i < m_authButtons.size(); ++i) {
        if (m_authButtons[i]->isChecked())
            return AuthNames[i];
    }
    return AuthNames[0];
}

void SmtpSettingsDialog::setAuthType(const QString& name)
{
    const qsizetype index = AuthNames.indexOf(name);
    QRadioButton* button = m_authButtons.value(index < 0 ? 0 : index);
    button->setChecked(true);
    authPressed(button);
}

int SmtpSettingsDialog::tlsType() const
{
    if (m_tlsButtons[1]->isChecked())
        return 1;
    if (m_tlsButtons[2]->isChecked())
        return 2;
    return 0;
}

void SmtpSettingsDialog::setTlsType(int type)
{
    if (type < 0 || type > 2)
        return;
    m_tlsButtons[type]->setChecked(true);
    tlsPressed(m_tlsButtons[type]);
}

SmtpSettingsInput SmtpSettingsDialog::input() const
{
    SmtpSettingsInput input;
    input.host = m_host->text();
    input.port = m_port->text();
    input.authType = authType();
    input.user = m_user->text();
    input.password = m_password->text();
    input.tlsType = tlsType();
    input.reconnect = m_reconnect->isChecked();
    input.allowPlaintextAuth =
        m_allowPlaintextAuth || m_store.current().allowsPlaintextAuthTo(SmtpSettingsCheck::trimmed(input.host));
    return input;
}

QString SmtpSettingsDialog::portHint() const
{
    return m_portHint->isHidden() ? QString() : m_portHint->text();
}

bool SmtpSettingsDialog::isBlinking() const
{
    return m_blinkTimer->isActive();
}

void SmtpSettingsDialog::authPressed(QRadioButton* button)
{
    const bool withAuth = button != m_authButtons[0];
    for (QLineEdit* field : {m_user, m_password}) {
        // Whatever is being typed counts before the field is switched off.
        field->clearFocus();
        field->setEnabled(withAuth);
        field->setReadOnly(!withAuth);
    }
    for (QLabel* label : {m_userLabel, m_passwordLabel})
        setLabelColour(label, withAuth ? RequiredLabelColour : DisabledLabelColour);
}

void SmtpSettingsDialog::tlsPressed(QRadioButton* button)
{
    if (m_isLoading)
        return;
    const QString port = m_port->text().trimmed();
    QString hint;
    if (button == m_tlsButtons[1] && port != u"465")
        hint = tr("Standard SSL port is 465");
    else if (button == m_tlsButtons[2] && port != u"587")
        hint = tr("Standard TLS port is 587");
    else if (button == m_tlsButtons[0] && port != u"25")
        hint = tr("Standard SMTP port is 25");
    m_portHint->setText(hint);
    if (hint.isEmpty()) {
        // A running blink ends at its next tick.
        m_blinkCount = -1;
    } else if (m_blinkCount <= 0 || !m_blinkTimer->isActive()) {
        m_blinkCount = 0;
        m_blinkTimer->start();
        portTimer();
    } else {
        m_blinkCount = 0;
    }
}

void SmtpSettingsDialog::portTimer()
{
    const int n = m_blinkCount;
    m_blinkCount = n + 1;
    if (n >= 0 && n % 2 == 0) {
        m_port->setStyleSheet(u"QLineEdit { background-color: magenta; color: white; }"_s);
        setLabelColour(m_portLabel, HintColour);
        m_portHint->show();
        return;
    }
    showPortAsUsual();
    if (m_blinkCount >= 1 && m_blinkCount <= 18)
        return;
    setLabelColour(m_portLabel, palette().color(QPalette::WindowText));
    m_portHint->hide();
    m_blinkTimer->stop();
    m_blinkCount = 0;
}

void SmtpSettingsDialog::showPortAsUsual()
{
    m_port->setStyleSheet(QString());
}

QLineEdit* SmtpSettingsDialog::fieldOf(ServerSettingsProblem::Field field) const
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

void SmtpSettingsDialog::showProblem(const ServerSettingsProblem& problem)
{
    QLineEdit* field = fieldOf(problem.field);
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
    ModalDialog::show(this, problem.title, problem.message, problem.defaultButton, {}, {}, true);
}

void SmtpSettingsDialog::okPressed()
{
    const SmtpSettingsInput typed = input();
    const std::optional<ServerSettingsProblem> problem = SmtpSettingsCheck::firstProblem(typed, m_forceAcceptPort);
    if (problem && !problem->isWarning) {
        showProblem(*problem);
        return;
    }
    if (problem) {
        const WarningAnswer answer = askAbout(*problem);
        if (answer != WarningAnswer::GoBack)
            okPressed();
        return;
    }

    const SmtpSettingsStore::SaveResult stored = m_store.save(typed);
    if (!stored.ok) {
        m_password->setFocus(Qt::OtherFocusReason);
        QString reason = stored.error;
        reason.front() = reason.front().toUpper();
        ModalDialog::show(this, tr("The SMTP settings could not be saved"),
                          tr("%1.\n\nMake sure the system keyring is unlocked and that your configuration folder "
                             "can be written, and press OK again.")
                              .arg(reason),
                          tr("Ok"), {}, {}, true);
        return;
    }
    m_okWasPressed = true;
    accept();
}

SmtpSettingsDialog::WarningAnswer SmtpSettingsDialog::askAbout(const ServerSettingsProblem& problem)
{
    QLineEdit* field = fieldOf(problem.field);
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
    const int answer = ModalDialog::show(this, problem.title, problem.message, problem.defaultButton,
                                         problem.otherButton, problem.cancelButton, true);
    if (answer == ModalDialog::Right) {
        setTlsType(problem.suggestedTlsType);
        return WarningAnswer::Switched;
    }
    if (answer == ModalDialog::Left) {
        // Keeping the settings confirms what the warning was about.
        if (problem.field == ServerSettingsProblem::Field::Authentication)
            m_allowPlaintextAuth = true;
        else
            m_forceAcceptPort = true;
        return WarningAnswer::Kept;
    }
    return WarningAnswer::GoBack;
}

void SmtpSettingsDialog::testConnection()
{
    SmtpSettingsInput typed = input();
    // The test tries what would be stored, so the same checks come first; an unusual port and
    // encryption pair is worth trying as it is, a password in clear text only once confirmed.
    if (const auto problem = SmtpSettingsCheck::firstProblem(typed, true)) {
        if (!problem->isWarning) {
            showProblem(*problem);
            return;
        }
        if (askAbout(*problem) != WarningAnswer::GoBack)
            testConnection();
        return;
    }
    SmtpSettings settings;
    settings.host = SmtpSettingsCheck::trimmed(typed.host);
    settings.port = NumberText::leadingInt(SmtpSettingsCheck::trimmed(typed.port), 0);
    settings.authType = typed.authType;
    settings.user = SmtpSettingsCheck::trimmed(typed.user);
    settings.password = SmtpSettingsCheck::trimmed(typed.password);
    settings.tlsType = typed.tlsType;
    settings.reconnect = typed.reconnect;
    settings.trustedFingerprints = m_store.current().trustedFingerprints;
    settings.plaintextAuthHosts = m_store.current().plaintextAuthHosts;
    if (typed.allowPlaintextAuth)
        settings.plaintextAuthHosts.append(settings.host.toLower());

    SmtpConnectionTestDialog dialog(settings, this);
    dialog.setExtraCaCertificates(m_extraCa);
    connect(&dialog, &SmtpConnectionTestDialog::certificateTrusted, this,
            [this](const QString& host, int port, const QString& fingerprint) {
                m_store.setTrustedFingerprint(host, port, fingerprint);
            });
    dialog.exec();
}
