#include "send/ui/SmtpSettingsDialog.h"

#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "send/SmtpSettingsCheck.h"
#include "send/SmtpSettingsStore.h"
#include "send/ui/DialogParts.h"
#include "send/ui/ServerAccountForm.h"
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
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList AuthNames{u"NONE"_s, u"PLAIN"_s, u"LOGIN"_s, u"CRAM-MD5"_s};
// The label colours of a required and of a disabled field.
const QColor RequiredLabelColour(0x20, 0x20, 0x20);
const QColor DisabledLabelColour(0x9a, 0x9a, 0x9a);

} // namespace

SmtpSettingsDialog::SmtpSettingsDialog(SmtpSettingsStore& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setObjectName(u"smtpSettingsDialog"_s);
    setWindowTitle(tr("SMTP Settings"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"recipient"_s, tr("SMTP account setup")));

    m_form = new ServerAccountForm(this, tr("smtp.example.org"));
    layout->addLayout(m_form->serverGrid());
    layout->addWidget(m_form->encryptionBox());
    connect(m_form, &ServerAccountForm::encryptionClicked, this, &SmtpSettingsDialog::tlsPressed);
    m_host = m_form->host();
    m_port = m_form->port();
    m_user = m_form->user();
    m_password = m_form->password();
    m_userLabel = m_form->userLabel();
    m_passwordLabel = m_form->passwordLabel();
    m_tlsButtons = m_form->tlsButtons();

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
    // The blink ends with the window.
    connect(this, &QDialog::finished, m_form, &ServerAccountForm::resetBlink);

    load();
}

SmtpSettingsDialog::~SmtpSettingsDialog() = default;

void SmtpSettingsDialog::load()
{
    const SmtpSettings& current = m_store.current();
    m_forceAcceptPort = false;
    m_allowPlaintextAuth = false;
    m_okWasPressed = false;
    m_isLoading = true;
    m_form->showAccount(current);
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
    return m_form->tlsType();
}

void SmtpSettingsDialog::setTlsType(int type)
{
    if (m_form->checkTlsType(type))
        tlsPressed(m_tlsButtons[type]);
}

SmtpSettingsInput SmtpSettingsDialog::input() const
{
    SmtpSettingsInput input;
    m_form->readAccount(input);
    input.authType = authType();
    input.tlsType = tlsType();
    input.reconnect = m_reconnect->isChecked();
    input.allowPlaintextAuth =
        m_allowPlaintextAuth || m_store.current().allowsPlaintextAuthTo(SmtpSettingsCheck::trimmed(input.host));
    return input;
}

QString SmtpSettingsDialog::portHint() const
{
    return m_form->portHint();
}

bool SmtpSettingsDialog::isBlinking() const
{
    return m_form->isBlinking();
}

int SmtpSettingsDialog::blinkCount() const
{
    return m_form->blinkCount();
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
        ServerAccountForm::setLabelColour(label, withAuth ? RequiredLabelColour : DisabledLabelColour);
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
    m_form->showPortHint(hint);
}

void SmtpSettingsDialog::okPressed()
{
    const SmtpSettingsInput typed = input();
    const std::optional<ServerSettingsProblem> problem = SmtpSettingsCheck::firstProblem(typed, m_forceAcceptPort);
    if (problem && !problem->isWarning) {
        m_form->showProblem(*problem);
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
    m_form->focusProblemField(problem);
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
            m_form->showProblem(*problem);
            return;
        }
        if (askAbout(*problem) != WarningAnswer::GoBack)
            testConnection();
        return;
    }
    SmtpSettings settings;
    settings.takeTyped(typed);
    settings.authType = typed.authType;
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
