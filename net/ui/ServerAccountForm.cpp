/*
 * Builds the controls shared by the account windows as children of the owner and hands them out
 * through accessors. Host and port go into a grid that the owner places. Clicking an encryption
 * radio button emits encryptionClicked with that button, and the owner answers with showPortHint,
 * which drives a blink through m_blinkTimer, portTimer and m_blinkCount. showAccount and
 * readAccount move the account between stored settings and the fields, carrying the stored OAuth
 * settings through unchanged.
 */
#include "net/ui/ServerAccountForm.h"

#include "model/TextFormatter.h"
#include "model/ui/FormatterValidator.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/ServerSettings.h"
#include "net/ServerSettingsInput.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The magenta of the hint text, also used for the port label while the port flashes.
const QColor HintColour(0xc0, 0x00, 0x80);

} // namespace

// m_grid is created without a parent, so the window must add it to one of its layouts.
ServerAccountForm::ServerAccountForm(QWidget* owner, const QString& hostPlaceholder)
    : QObject(owner), m_owner(owner), m_grid(new QGridLayout), m_blinkTimer(new QTimer(this))
{
    auto* hostLabel = new QLabel(tr("&Host:"), owner);
    m_host = namedWidget(new QLineEdit(owner), u"hostLineEdit"_s, tr("Host"));
    hostLabel->setBuddy(m_host);
    FormatterValidator::attach(m_host, TextFormatter::hostFormatter());
    m_host->setPlaceholderText(hostPlaceholder);
    m_portLabel = namedWidget(new QLabel(tr("&Port:"), owner), u"portLabel"_s, tr("Port"));
    m_port = namedWidget(new QLineEdit(owner), u"portLineEdit"_s, tr("Port"));
    m_portLabel->setBuddy(m_port);
    FormatterValidator::attach(m_port, TextFormatter::portFormatter());
    // The field is as wide as seven zeros plus 12 pixels, which leaves room for five-digit port
    // numbers.
    m_port->setMaximumWidth(m_port->fontMetrics().horizontalAdvance(u"0000000"_s) + 12);
    m_portHint = namedWidget(new QLabel(owner), u"portHintLabel"_s, tr("Port hint"));
    setLabelColour(m_portHint, HintColour);
    m_portHint->hide();
    m_grid->addWidget(hostLabel, 0, 0);
    m_grid->addWidget(m_host, 0, 1, 1, 2);
    m_grid->addWidget(m_portLabel, 1, 0);
    m_grid->addWidget(m_port, 1, 1);
    m_grid->addWidget(m_portHint, 1, 2);
    m_grid->setColumnStretch(2, 1);

    m_userLabel = namedWidget(new QLabel(tr("&User:"), owner), u"userLabel"_s, tr("User"));
    m_user = namedWidget(new QLineEdit(owner), u"userLineEdit"_s, tr("User"));
    m_userLabel->setBuddy(m_user);
    FormatterValidator::attach(m_user, TextFormatter::safeTextShortFormatter());
    m_passwordLabel = namedWidget(new QLabel(tr("Pass&word:"), owner), u"passwordLabel"_s, tr("Password"));
    m_password = namedWidget(new QLineEdit(owner), u"passwordLineEdit"_s, tr("Password"));
    m_passwordLabel->setBuddy(m_password);
    m_password->setEchoMode(QLineEdit::Password);
    // Any character a server accepts in a password can be typed; only the length is bounded.
    m_password->setMaxLength(256);

    m_encryption = namedWidget(new QGroupBox(tr("Encryption"), owner), u"encryptionGroupBox"_s, tr("Encryption"));
    auto* encryptionRow = new QHBoxLayout(m_encryption);
    // The button group makes the three radio buttons exclusive. m_tlsButtons keeps them in the
    // order none, SSL/TLS, STARTTLS, so a button's index is its TLS type number.
    auto* tlsGroup = new QButtonGroup(this);
    const QList<std::pair<QString, QString>> tlsChoices{{u"noEncryptionRadioButton"_s, tr("&None")},
                                                        {u"sslRadioButton"_s, tr("&SSL/TLS")},
                                                        {u"startTlsRadioButton"_s, tr("STAR&TTLS")}};
    for (const auto& [objectName, text] : tlsChoices) {
        auto* button = namedWidget(new QRadioButton(text, m_encryption), objectName, text);
        tlsGroup->addButton(button);
        encryptionRow->addWidget(button);
        m_tlsButtons.append(button);
        // Only a user's click emits this signal; setChecked from checkTlsType does not emit
        // clicked.
        connect(button, &QRadioButton::clicked, this, [this, button] { Q_EMIT encryptionClicked(button); });
    }

    m_blinkTimer->setInterval(BlinkIntervalMs);
    connect(m_blinkTimer, &QTimer::timeout, this, &ServerAccountForm::portTimer);
}

int ServerAccountForm::tlsType() const
{
    // Only SSL/TLS and STARTTLS are tested. When neither is checked, including when no button is
    // checked at all, the result is 0 (none).
    for (int type : {1, 2}) {
        if (m_tlsButtons[type]->isChecked())
            return type;
    }
    return 0;
}

bool ServerAccountForm::checkTlsType(int type)
{
    // Example: type 3 or -1 returns false and leaves every button as it was.
    if (type < 0 || type >= m_tlsButtons.size())
        return false;
    m_tlsButtons[type]->setChecked(true);
    return true;
}

void ServerAccountForm::showPortHint(const QString& hint)
{
    m_portHint->setText(hint);
    if (hint.isEmpty()) {
        m_blinkCount = -1; // a running blink ends at its next tick
    } else if (m_blinkCount <= 0 || !m_blinkTimer->isActive()) {
        m_blinkCount = 0;
        m_blinkTimer->start();
        portTimer();
    } else {
        // A blink already under way restarts from step 0 at its next tick without restarting the
        // timer, so ten flashes follow the new hint.
        m_blinkCount = 0;
    }
}

QString ServerAccountForm::portHint() const
{
    // The hint label stays shown through odd steps too and is hidden only when a blink ends, so
    // the text reads empty only before the first flash or after the end.
    return m_portHint->isHidden() ? QString() : m_portHint->text();
}

bool ServerAccountForm::isBlinking() const
{
    return m_blinkTimer->isActive();
}

void ServerAccountForm::resetBlink()
{
    // -1 marks that no blink runs, so the next non-empty hint starts again from the first flash.
    m_blinkCount = -1;
    m_blinkTimer->stop();
}

// Even steps show the port white on magenta with the hint; odd steps show it as usual. After
// ten flashes, or at the step after an empty hint, the hint goes and the blink stops.
void ServerAccountForm::portTimer()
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
    // Odd steps in the middle return here: with n from 1 to 17, the count is 2 to 18. At n 19
    // (count 20, after flashes at steps 0, 2, …, 18) or at n -1 after an empty hint (count 0), the
    // blink ends below.
    if (m_blinkCount >= 1 && m_blinkCount <= 18)
        return;
    // The label returns to the owner's window-text colour, not to whatever palette the label had
    // before.
    setLabelColour(m_portLabel, m_owner->palette().color(QPalette::WindowText));
    m_portHint->hide();
    m_blinkTimer->stop();
    // A count of 0 lets the next showPortHint start a fresh blink.
    m_blinkCount = 0;
}

QLineEdit* ServerAccountForm::fieldOf(ServerSettingsProblem::Field field) const
{
    // Each problem maps to the line edit closest to it: OAuth problems go to the user field,
    // authentication to the password, and encryption and fingerprint to the port.
    switch (field) {
    case ServerSettingsProblem::Field::Host:
        return m_host;
    case ServerSettingsProblem::Field::User:
    case ServerSettingsProblem::Field::OAuth:
        return m_user;
    case ServerSettingsProblem::Field::Password:
    case ServerSettingsProblem::Field::Authentication:
        return m_password;
    case ServerSettingsProblem::Field::Port:
    case ServerSettingsProblem::Field::Encryption:
    case ServerSettingsProblem::Field::Fingerprint:
        return m_port;
    }
    // Reached only for a value outside the listed enumerators; the host field is the fallback.
    return m_host;
}

void ServerAccountForm::focusProblemField(const ServerSettingsProblem& problem) const
{
    QLineEdit* field = fieldOf(problem.field);
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
}

void ServerAccountForm::showProblem(const ServerSettingsProblem& problem) const
{
    focusProblemField(problem);
    // The field is selected and focused first. The message is then shown with only the problem's
    // default button given.
    ModalDialog::show(m_owner, problem.title, problem.message, problem.defaultButton, {}, {}, true);
}

void ServerAccountForm::showAccount(const ServerSettings& stored)
{
    m_host->setText(stored.host);
    m_port->setText(QString::number(stored.port));
    m_user->setText(stored.user);
    m_password->setText(stored.password);
    // Kept only so that readAccount can hand it back, because the form has no OAuth controls of
    // its own.
    m_oauth = stored.oauth;
}

void ServerAccountForm::readAccount(ServerSettingsInput& typed) const
{
    typed.host = m_host->text();
    typed.port = m_port->text();
    typed.user = m_user->text();
    typed.password = m_password->text();
    // The window has no OAuth 2.0 controls of its own: what is stored stays.
    typed.oauth = m_oauth;
}

void ServerAccountForm::setLabelColour(QLabel* label, const QColor& colour)
{
    // The label's own palette is copied, so only its WindowText colour changes.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
