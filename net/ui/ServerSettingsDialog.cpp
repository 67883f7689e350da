/*
 * Supplies the shared behaviour of the account settings windows on top of ServerAccountForm,
 * leaving the checks, saving, port hint wording and connection test to subclasses. okPressed runs
 * the subclass's firstProblem: an error is shown at its field, while a warning is put to the user
 * through askAbout and, unless the user goes back, the checks run again. save runs only once no
 * problem is left, and the window then accepts. Encryption changes, from a click or from
 * setTlsType, ask portWarning for the hint unless m_isLoading is set.
 */
#include "net/ui/ServerSettingsDialog.h"

#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ServerSettingsDialog::ServerSettingsDialog(const QString& hostPlaceholder, const QString& helpAnchor, QWidget* parent)
    : QDialog(parent), m_layout(new QVBoxLayout(this)), m_form(new ServerAccountForm(this, hostPlaceholder)),
      m_helpAnchor(helpAnchor)
{
    setWindowModality(Qt::WindowModal);
    connect(m_form, &ServerAccountForm::encryptionClicked, this, &ServerSettingsDialog::encryptionClicked);
    // The blink ends with the window.
    connect(this, &QDialog::finished, m_form, &ServerAccountForm::resetBlink);
}

ServerSettingsDialog::~ServerSettingsDialog() = default;

void ServerSettingsDialog::addButtons()
{
    auto* buttons = new QDialogButtonBox(this);
    auto* help = namedWidget(buttons->addButton(QDialogButtonBox::Help), u"helpPushButton"_s, tr("Help"));
    m_testButton = namedWidget(buttons->addButton(tr("Test &Connection"), QDialogButtonBox::ActionRole),
                               u"testConnectionPushButton"_s, tr("Test Connection"));
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    auto* ok = namedWidget(buttons->addButton(QDialogButtonBox::Ok), u"okPushButton"_s, tr("OK"));
    ok->setDefault(true);
    m_layout->addWidget(buttons);
    // SetFixedSize fixes the window to its layout's size hint, so the window follows the size of
    // the controls the subclass placed.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &ServerSettingsDialog::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_testButton, &QPushButton::clicked, this, &ServerSettingsDialog::testConnection);
    // Help does nothing until setHelpOpener has supplied an opener.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_openHelp)
            m_openHelp(m_helpAnchor);
    });
}

int ServerSettingsDialog::tlsType() const
{
    return m_form->tlsType();
}

void ServerSettingsDialog::setTlsType(int type)
{
    // Only a type that checkTlsType accepted counts as a click, so the port hint is recomputed
    // just as for a user's click.
    if (m_form->checkTlsType(type))
        encryptionClicked();
}

QString ServerSettingsDialog::portHint() const
{
    return m_form->portHint();
}

bool ServerSettingsDialog::isBlinking() const
{
    return m_form->isBlinking();
}

int ServerSettingsDialog::blinkCount() const
{
    return m_form->blinkCount();
}

void ServerSettingsDialog::encryptionClicked()
{
    // While a window fills its controls, changes to the encryption raise no hint.
    if (m_isLoading)
        return;
    m_form->showPortHint(portWarning(m_form->port()->text(), tlsType()));
}

void ServerSettingsDialog::okPressed()
{
    const std::optional<ServerSettingsProblem> problem = firstProblem(m_forceAcceptPort);
    // Errors stop OK at their field, and the window stays open.
    if (problem && !problem->isWarning) {
        m_form->showProblem(*problem);
        return;
    }
    if (problem) {
        // After a switch or a kept setting, the checks start again from the top; a kept port now
        // passes through m_forceAcceptPort, so any next problem comes up. Going back leaves the
        // window open.
        if (askAbout(*problem) != WarningAnswer::GoBack)
            okPressed();
        return;
    }
    const ServerSettingsStore::SaveResult stored = save();
    if (!stored.ok) {
        m_form->password()->setFocus(Qt::OtherFocusReason);
        QString reason = stored.error;
        // The first letter is capitalised so that the store's error opens the message as a
        // sentence.
        reason.front() = reason.front().toUpper();
        ModalDialog::show(this, saveFailedTitle(),
                          tr("%1.\n\nMake sure the system keyring is unlocked and that your configuration folder "
                             "can be written, and press OK again.")
                              .arg(reason),
                          tr("Ok"), {}, {}, true);
        return;
    }
    // Set before accept, so okWasPressed tells callers that the settings were stored.
    m_okWasPressed = true;
    accept();
}

ServerSettingsDialog::WarningAnswer ServerSettingsDialog::askAbout(const ServerSettingsProblem& problem)
{
    m_form->focusProblemField(problem);
    const int answer = ModalDialog::show(this, problem.title, problem.message, problem.defaultButton,
                                         problem.otherButton, problem.cancelButton, true);
    if (answer == ModalDialog::Right) {
        // Goes through setTlsType so the port hint is recomputed for the suggested encryption.
        setTlsType(problem.suggestedTlsType);
        return WarningAnswer::Switched;
    }
    if (answer == ModalDialog::Left) {
        // Keeping the settings confirms what the warning was about.
        if (problem.field == ServerSettingsProblem::Field::Authentication)
            plaintextAuthConfirmed();
        else
            m_forceAcceptPort = true;
        return WarningAnswer::Kept;
    }
    return WarningAnswer::GoBack;
}
