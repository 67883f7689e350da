/*
 * Lays out the SMTP account window on ServerSettingsDialog and supplies the hooks it calls:
 * firstProblem, save, saveFailedTitle, portWarning and plaintextAuthConfirmed. The shared server
 * fields come from m_form, and this window adds the four authentication radio buttons, the OAuth
 * sign-in box and the reconnect check box. input() gathers everything into one SmtpSettingsInput
 * that the checks, the store and the connection test all consume, so each of them sees the same
 * typed values. load() fills the window from the store's current settings and clears the flags
 * kept for one showing.
 */
#include "send/ui/SmtpSettingsDialog.h"

#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/SmtpSettingsCheck.h"
#include "net/SmtpSettingsStore.h"
#include "net/ui/DialogParts.h"
#include "net/ui/OAuthSignInBox.h"
#include "net/ui/ServerAccountForm.h"
#include "net/ui/SmtpConnectionTestDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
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

// The order of these names matches the order of the radio buttons and their object names; index 0
// means no authentication.
const QStringList AuthNames{u"NONE"_s, u"PLAIN"_s, u"LOGIN"_s, u"CRAM-MD5"_s};
// The label colours of a required and of a disabled field.
const QColor RequiredLabelColour(0x20, 0x20, 0x20);
const QColor DisabledLabelColour(0x9a, 0x9a, 0x9a);

} // namespace

SmtpSettingsDialog::SmtpSettingsDialog(SmtpSettingsStore& store, QWidget* parent)
    : ServerSettingsDialog(tr("smtp.example.org"), u"PAGE_SMTP_SETTINGS"_s, parent), m_store(store)
{
    setObjectName(u"smtpSettingsDialog"_s);
    setWindowTitle(tr("SMTP Settings"));

    QVBoxLayout* layout = m_layout;
    layout->addLayout(DialogParts::heading(this, u"recipient"_s, tr("SMTP account setup")));
    layout->addLayout(m_form->serverGrid());
    layout->addWidget(m_form->encryptionBox());

    auto* auth =
        namedWidget(new QGroupBox(tr("Authentication"), this), u"authenticationGroupBox"_s, tr("Authentication"));
    auto* authLayout = new QGridLayout(auth);
    auto* authGroup = new QButtonGroup(this);
    const QStringList authObjects{u"noAuthRadioButton"_s, u"plainRadioButton"_s, u"loginRadioButton"_s,
                                  u"cramMd5RadioButton"_s};
    for (qsizetype i = 0; i < AuthNames.size(); ++i) {
        // Only the first button gets a translated text with a mnemonic; the others show the
        // mechanism name itself.
        const QString text = i == 0 ? tr("No&ne") : AuthNames[i];
        auto* button = namedWidget(new QRadioButton(text, auth), authObjects[i], text);
        authGroup->addButton(button);
        authLayout->addWidget(button, 0, int(i));
        m_authButtons.append(button);
        // Only a click reaches authPressed this way; setAuthType calls it directly after a
        // programmatic check.
        connect(button, &QRadioButton::clicked, this, [this, button] { authPressed(button); });
    }
    authLayout->addWidget(m_form->userLabel(), 1, 0);
    authLayout->addWidget(m_form->user(), 1, 1, 1, 3);
    authLayout->addWidget(m_form->passwordLabel(), 2, 0);
    authLayout->addWidget(m_form->password(), 2, 1, 1, 3);
    layout->addWidget(auth);
    m_oauth = new OAuthSignInBox(
        OAuthSettings::Service::Smtp, m_store.secrets(), SmtpSettingsStore::RefreshTokenKey,
        [this] { return m_form->user()->text().trimmed(); }, this);
    layout->addWidget(m_oauth);

    m_reconnect = namedWidget(new QCheckBox(tr("&Reconnect for every message"), this), u"reconnectCheckBox"_s,
                              tr("Reconnect for every message"));
    layout->addWidget(m_reconnect);
    addButtons();

    // Runs last because it fills widgets created above.
    load();
}

SmtpSettingsDialog::~SmtpSettingsDialog() = default;

void SmtpSettingsDialog::load()
{
    const SmtpSettings& current = m_store.current();
    // Clearing these flags keeps a port or plaintext confirmation from an earlier showing from
    // carrying over.
    m_forceAcceptPort = false;
    m_allowPlaintextAuth = false;
    m_okWasPressed = false;
    // m_isLoading stays true while the stored values are put into the widgets, focus included.
    m_isLoading = true;
    m_form->showAccount(current);
    m_reconnect->setChecked(current.reconnect);
    m_oauth->showSettings(current.oauth,
                          m_store.secrets() && m_store.secrets()->read(SmtpSettingsStore::RefreshTokenKey).has_value());
    // Runs after showAccount so authPressed switches the user and password fields that were just
    // filled.
    setAuthType(current.authType);
    setTlsType(current.tlsType);
    m_form->host()->setFocus(Qt::OtherFocusReason);
    m_isLoading = false;
}

QString SmtpSettingsDialog::authType() const
{
    // The search starts at PLAIN; when none of the mechanism buttons is checked, the result is
    // NONE.
    for (qsizetype i = 1; i < m_authButtons.size(); ++i) {
        if (m_authButtons[i]->isChecked())
            return AuthNames[i];
    }
    return AuthNames[0];
}

void SmtpSettingsDialog::setAuthType(const QString& name)
{
    const qsizetype index = AuthNames.indexOf(name);
    // A name not in the list, an empty one included, falls back to the None button.
    QRadioButton* button = m_authButtons.value(index < 0 ? 0 : index);
    // setChecked emits no clicked signal, so the fields are switched by calling authPressed here.
    button->setChecked(true);
    authPressed(button);
}

SmtpSettingsInput SmtpSettingsDialog::input() const
{
    SmtpSettingsInput input;
    m_form->readAccount(input);
    input.oauth = m_oauth->typed();
    input.authType = authType();
    input.tlsType = tlsType();
    input.reconnect = m_reconnect->isChecked();
    input.allowPlaintextAuth =
        m_allowPlaintextAuth || m_store.current().allowsPlaintextAuthTo(SmtpSettingsCheck::trimmed(input.host));
    return input;
}

void SmtpSettingsDialog::authPressed(QRadioButton* button)
{
    const bool withAuth = button != m_authButtons[0];
    for (QLineEdit* field : {m_form->user(), m_form->password()}) {
        // Whatever is being typed counts before the field is switched off.
        field->clearFocus();
        field->setEnabled(withAuth);
        // The fields are both disabled and read-only while no mechanism is chosen.
        field->setReadOnly(!withAuth);
    }
    for (QLabel* label : {m_form->userLabel(), m_form->passwordLabel()})
        ServerAccountForm::setLabelColour(label, withAuth ? RequiredLabelColour : DisabledLabelColour);
}

QString SmtpSettingsDialog::portWarning(const QString& typedPort, int tlsType) const
{
    // The trimmed port is compared with the standard one for the encryption: SSL with "587" warns
    // "Standard SSL port is 465"; a matching port or another encryption gives an empty text.
    const QString port = typedPort.trimmed();
    if (tlsType == SmtpSettings::TlsSsl && port != u"465")
        return tr("Standard SSL port is 465");
    if (tlsType == SmtpSettings::TlsStartTls && port != u"587")
        return tr("Standard TLS port is 587");
    if (tlsType == SmtpSettings::TlsNone && port != u"25")
        return tr("Standard SMTP port is 25");
    return {};
}

std::optional<ServerSettingsProblem> SmtpSettingsDialog::firstProblem(bool forceAcceptPort) const
{
    return SmtpSettingsCheck::firstProblem(input(), forceAcceptPort);
}

ServerSettingsStore::SaveResult SmtpSettingsDialog::save()
{
    return m_store.save(input());
}

QString SmtpSettingsDialog::saveFailedTitle() const
{
    return tr("The SMTP settings could not be saved");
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
        // Any answer other than GoBack runs the whole method again, checks included, from freshly
        // read input; GoBack leaves the window as it is.
        if (askAbout(*problem) != WarningAnswer::GoBack)
            testConnection();
        return;
    }
    SmtpSettings settings;
    settings.takeTyped(typed);
    settings.authType = typed.authType;
    settings.tlsType = typed.tlsType;
    settings.reconnect = typed.reconnect;
    // Stored trusted fingerprints and plaintext hosts are carried over; the typed host is added in
    // lower case only to this local copy, and the store is left as it was.
    settings.trustedFingerprints = m_store.current().trustedFingerprints;
    settings.plaintextAuthHosts = m_store.current().plaintextAuthHosts;
    if (typed.allowPlaintextAuth)
        settings.plaintextAuthHosts.append(settings.host.toLower());

    SmtpConnectionTestDialog dialog(settings, this);
    dialog.setExtraCaCertificates(m_extraCa);
    dialog.setSecretStore(m_store.secrets());
    // A certificate trusted during the test is written to the store at once, not when OK is
    // pressed.
    connect(&dialog, &SmtpConnectionTestDialog::certificateTrusted, this,
            [this](const QString& host, int port, const QString& fingerprint) {
                m_store.setTrustedFingerprint(host, port, fingerprint);
            });
    // The test window lives on the stack and exec blocks until it closes, so it cannot outlive
    // this call.
    dialog.exec();
}
