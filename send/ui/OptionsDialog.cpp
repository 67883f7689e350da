/*
 * Builds a tabbed options window and moves SendingOptions values between the options store and its
 * controls. The constructor creates the Sending, SMTP, POP3 and Subscription pages, wires their
 * buttons, and ends by calling load(), which fills the controls from m_options.current().
 * setPop3() and setUnsubscribeSettings() add the POP3 summary and the one-click URL later.
 * okPressed() copies the controls into a copy of the current options, checks the one-click URL,
 * saves through the store and only then stores the URL, accepting the dialog once every step has
 * succeeded. A refused field is brought to the front by showFieldError(), which selects its text
 * and reports the message in a modal box.
 */
#include "send/ui/OptionsDialog.h"

#include "model/StoredSettings.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/SmtpSettingsStore.h"
#include "net/ui/DialogParts.h"
#include "send/MailSenderController.h"
#include "send/SendingOptions.h"
#include "send/UnsubscribeSettings.h"
#include "send/ui/SendingSpeedPanel.h"
#include "send/ui/SmtpSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// These identifiers are the object names given to the SMTP and POP3 pages below, which is what
// showPage() matches and currentPage() returns.
const QString OptionsDialog::SmtpPage = u"SMTPSettings"_s;
const QString OptionsDialog::Pop3Page = u"POP3Settings"_s;

namespace {

// Builds a page with a wrapped heading, a bold selectable summary label and a Change button, and
// hands the label and button back through the out-parameters. Their object names come from
// buttonName, so "smtp" gives "smtpSummaryLabel" and "smtpChangePushButton". The page's objectName
// is the identifier that showPage() looks for.
QWidget* summaryPage(QWidget* parent, const QString& objectName, const QString& heading, QLabel** summary,
                     QPushButton** change, const QString& buttonName)
{
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(heading, page);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    *summary = namedWidget(new QLabel(page), buttonName + u"SummaryLabel"_s, heading);
    (*summary)->setWordWrap(true);
    (*summary)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The bold font is taken from the label's own font, so only the weight changes.
    QFont bold = (*summary)->font();
    bold.setBold(true);
    (*summary)->setFont(bold);
    *change = namedWidget(new QPushButton(QObject::tr("&Change..."), page), buttonName + u"ChangePushButton"_s,
                          QObject::tr("Change %1").arg(heading));
    row->addWidget(*summary, 1);
    row->addWidget(*change);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

// A multi-line keyword editor with a 60-pixel minimum height, shared by the subscribe and
// unsubscribe lists.
QPlainTextEdit* keywordArea(QWidget* parent, const QString& objectName, const QString& name)
{
    auto* area = namedWidget(new QPlainTextEdit(parent), objectName, name);
    // Tab moves focus to the next control instead of inserting a tab character into the keyword
    // list.
    area->setTabChangesFocus(true);
    area->setMinimumHeight(60);
    return area;
}

} // namespace

OptionsDialog::OptionsDialog(SendingOptionsStore& options, SmtpSettingsStore& smtp, QWidget* parent)
    : QDialog(parent), m_options(options), m_smtp(smtp)
{
    setObjectName(u"optionsDialog"_s);
    setWindowTitle(tr("Options"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"preferences"_s, tr("Letterfall options")));
    m_tabs = namedWidget(new QTabWidget(this), u"pagesTabWidget"_s, tr("Pages"));
    layout->addWidget(m_tabs);

    auto* sending = new QWidget(m_tabs);
    sending->setObjectName(u"Sending"_s);
    auto* sendingLayout = new QVBoxLayout(sending);
    auto* sendingText =
        new QLabel(tr("The speed and throttling that the start sheet proposes for every run:"), sending);
    sendingText->setWordWrap(true);
    sendingLayout->addWidget(sendingText);
    m_speed = new SendingSpeedPanel(sending);
    sendingLayout->addWidget(m_speed);

    // Several connections and a rate limit suit a distant relay or a provider's published limit;
    // the start sheet does not ask for them.
    auto* delivery = new QFormLayout;
    // A number box as wide as its numbers, not the window.
    delivery->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_connections = namedWidget(new QSpinBox(sending), u"connectionsSpinBox"_s, tr("Connections"));
    // The lowest value is one connection, so a run can never be configured with none.
    m_connections->setRange(1, MailSenderController::MaxConnections);
    m_connections->setToolTip(tr("Parallel connections to the SMTP server; the recipients keep their order."));
    auto* connectionsLabel = new QLabel(tr("C&onnections:"), sending);
    connectionsLabel->setBuddy(m_connections);
    delivery->addRow(connectionsLabel, m_connections);
    auto* rateRow = new QHBoxLayout;
    // The check box stands for whether a rate limit exists at all; okPressed() stores a rate count
    // of 0 when it is off.
    m_rateLimit = namedWidget(new QCheckBox(tr("At &most"), sending), u"rateLimitCheckBox"_s, tr("Rate limit"));
    m_rateCount = namedWidget(new QSpinBox(sending), u"rateCountSpinBox"_s, tr("Messages per period"));
    m_rateCount->setRange(1, 1'000'000);
    m_rateUnit = namedWidget(new QComboBox(sending), u"rateUnitComboBox"_s, tr("Rate period"));
    m_rateUnit->addItems({tr("messages per second"), tr("messages per minute"), tr("messages per hour")});
    rateRow->addWidget(m_rateLimit);
    rateRow->addWidget(m_rateCount);
    rateRow->addWidget(m_rateUnit);
    rateRow->addStretch(1);
    delivery->addRow(tr("Rate limit:"), rateRow);
    // The count and period only matter while the limit is on, so they follow the check box. load()
    // also sets their state directly, because toggled() is not emitted when setChecked() leaves
    // the state unchanged.
    connect(m_rateLimit, &QCheckBox::toggled, this, [this](bool on) {
        m_rateCount->setEnabled(on);
        m_rateUnit->setEnabled(on);
    });
    sendingLayout->addLayout(delivery);
    sendingLayout->addStretch(1);
    m_tabs->addTab(sending, tr("Sending"));

    // Both pointers are filled in by summaryPage(). Only the POP3 button is kept as a member,
    // because refreshPop3() enables or disables it later.
    QPushButton* smtpChange = nullptr;
    QPushButton* pop3Change = nullptr;
    m_tabs->addTab(
        summaryPage(m_tabs, SmtpPage, tr("Outgoing mail (SMTP) account"), &m_smtpSummary, &smtpChange, u"smtp"_s),
        tr("SMTP"));
    m_tabs->addTab(summaryPage(m_tabs, Pop3Page, tr("Subscription mailbox (POP3) account"), &m_pop3Summary, &pop3Change,
                               u"pop3"_s),
                   tr("POP3"));

    auto* subscription = new QWidget(m_tabs);
    subscription->setObjectName(u"Subscription"_s);
    auto* subscriptionLayout = new QVBoxLayout(subscription);
    auto* explanation =
        new QLabel(tr("Requests by mail are recognised by these keywords, separated by \";\":"), subscription);
    explanation->setWordWrap(true);
    subscriptionLayout->addWidget(explanation);
    auto* subscribeLabel = new QLabel(tr("Su&bscribe keywords:"), subscription);
    m_subscribe = keywordArea(subscription, u"subscribePlainTextEdit"_s, tr("Subscribe keywords"));
    subscribeLabel->setBuddy(m_subscribe);
    auto* unsubscribeLabel = new QLabel(tr("&Unsubscribe keywords:"), subscription);
    m_unsubscribe = keywordArea(subscription, u"unsubscribePlainTextEdit"_s, tr("Unsubscribe keywords"));
    unsubscribeLabel->setBuddy(m_unsubscribe);
    subscriptionLayout->addWidget(subscribeLabel);
    subscriptionLayout->addWidget(m_subscribe);
    subscriptionLayout->addWidget(unsubscribeLabel);
    subscriptionLayout->addWidget(m_unsubscribe);
    auto* oneClickLabel = new QLabel(tr("&One-click unsubscribe URL (https, with macros such as "
                                        "{RECIPIENTADDRESS} and {UNSUBSCRIBETOKEN}; empty: off):"),
                                     subscription);
    oneClickLabel->setWordWrap(true);
    m_oneClickUrl = namedWidget(new QLineEdit(subscription), u"oneClickUrlLineEdit"_s, tr("One-click unsubscribe URL"));
    m_oneClickUrl->setPlaceholderText(u"https://example.org/unsubscribe?a={RECIPIENTADDRESS}&t={UNSUBSCRIBETOKEN}"_s);
    // The URL field stays disabled until setUnsubscribeSettings() supplies both a settings file
    // and a secret store.
    m_oneClickUrl->setEnabled(false);
    oneClickLabel->setBuddy(m_oneClickUrl);
    subscriptionLayout->addWidget(oneClickLabel);
    subscriptionLayout->addWidget(m_oneClickUrl);
    m_tabs->addTab(subscription, tr("Subscription"));

    auto* buttons = new QDialogButtonBox(this);
    auto* help = namedWidget(buttons->addButton(QDialogButtonBox::Help), u"helpPushButton"_s, tr("Help"));
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    auto* ok = namedWidget(buttons->addButton(QDialogButtonBox::Ok), u"okPushButton"_s, tr("OK"));
    // As the default button, Enter in any single-line field runs okPressed().
    ok->setDefault(true);
    layout->addWidget(buttons);
    setFixedSize(560, 460);

    connect(ok, &QPushButton::clicked, this, &OptionsDialog::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Without a help opener the Help button does nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_openHelp)
            m_openHelp(u"PAGE_PREFERENCES"_s);
    });
    // An injected SMTP changer takes precedence. Otherwise a local SMTP settings window runs
    // modally on the same store and shares the help opener.
    connect(smtpChange, &QPushButton::clicked, this, [this] {
        if (m_changeSmtp) {
            m_changeSmtp(this);
            return;
        }
        SmtpSettingsDialog dialog(m_smtp, this);
        dialog.setHelpOpener(m_openHelp);
        dialog.exec();
    });
    connect(pop3Change, &QPushButton::clicked, this, [this] {
        if (m_changePop3)
            m_changePop3(this);
    });

    // The summary follows changes made while the window is open (through its Change button),
    // on this window's thread whichever thread loaded the account.
    connect(&m_smtp, &SmtpSettingsStore::loaded, this, &OptionsDialog::refreshSmtp);
    // This assignment must come before load(), because load() calls refreshPop3(), which
    // dereferences m_pop3Change.
    m_pop3Change = pop3Change;
    load();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::setPop3(std::function<QString()> summary, std::function<void(QWidget*)> change)
{
    m_pop3Info = std::move(summary);
    m_changePop3 = std::move(change);
    // The summary and button state update at once, so the page reflects the new callbacks without
    // reopening.
    refreshPop3();
}

void OptionsDialog::setUnsubscribeSettings(SettingsFile* settings, SecretStore* secrets)
{
    m_settings = settings;
    m_secrets = secrets;
    // With a settings file but no secret store, the stored URL is shown but cannot be edited, and
    // okPressed() stores nothing for it.
    m_oneClickUrl->setEnabled(m_settings && m_secrets);
    m_oneClickUrl->setText(m_settings ? StoredSettings::ListUnsubscribeUrl.read(*m_settings) : QString());
}

// Always starts on the first page. It refreshes both summaries and copies every stored option into
// its control.
void OptionsDialog::load()
{
    const SendingOptions& o = m_options.current();
    m_tabs->setCurrentIndex(0);
    refreshSmtp();
    refreshPop3();
    m_speed->setValues(o.speedValue, o.throttleEnable, o.throttleUnits, o.throttleCount, o.throttleDelay);
    m_connections->setValue(o.connections);
    // A stored rate count of 0 means no limit. In that case the box is unchecked and shows 100, so
    // re-enabling it starts from a usable number. A stored 30 shows as checked with 30.
    m_rateLimit->setChecked(o.rateCount > 0);
    m_rateCount->setValue(o.rateCount > 0 ? o.rateCount : 100);
    m_rateUnit->setCurrentIndex(o.rateUnit);
    m_rateCount->setEnabled(o.rateCount > 0);
    m_rateUnit->setEnabled(o.rateCount > 0);
    m_subscribe->setPlainText(o.pop3Subscribe);
    m_unsubscribe->setPlainText(o.pop3Unsubscribe);
}

// Every tab is checked and the last matching page wins; an identifier that matches no page leaves
// the current tab as it is.
void OptionsDialog::showPage(const QString& identifier)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i)->objectName() == identifier)
            m_tabs->setCurrentIndex(i);
    }
}

QString OptionsDialog::currentPage() const
{
    // Returns the page's object name: "Sending", "SMTPSettings", "POP3Settings" or "Subscription".
    return m_tabs->currentWidget()->objectName();
}

QString OptionsDialog::smtpSummary() const
{
    return m_smtpSummary->text();
}

QString OptionsDialog::pop3Summary() const
{
    return m_pop3Summary->text();
}

void OptionsDialog::refreshSmtp()
{
    // Formats the account currently held by the SMTP store; it is also called from the store's
    // loaded() connection.
    m_smtpSummary->setText(SendingOptionsStore::smtpInfo(m_smtp.current()));
}

void OptionsDialog::refreshPop3()
{
    m_pop3Summary->setText(m_pop3Info ? m_pop3Info() : tr("The POP3 settings are not available here."));
    // The Change button can be pressed only when setPop3() supplied a changer.
    m_pop3Change->setEnabled(bool(m_changePop3));
}

// Starts from the stored options, so any field without a control here keeps its stored value
// through save().
void OptionsDialog::okPressed()
{
    SendingOptions o = m_options.current();
    o.pop3Subscribe = m_subscribe->toPlainText().trimmed();
    o.pop3Unsubscribe = m_unsubscribe->toPlainText().trimmed();
    // The trimmed lists go back into their areas, as they will be stored.
    m_subscribe->setPlainText(o.pop3Subscribe);
    m_unsubscribe->setPlainText(o.pop3Unsubscribe);
    o.speedValue = m_speed->speed();
    o.throttleCount = m_speed->throttleCount();
    o.throttleDelay = m_speed->throttleDelay();
    o.throttleUnits = m_speed->throttleUnits();
    o.throttleEnable = m_speed->throttleEnabled();
    o.connections = m_connections->value();
    // When the limit is off, both count and period are stored as 0. For example, an unchecked box
    // with 50 per minute is stored as count 0, unit 0.
    o.rateCount = m_rateLimit->isChecked() ? m_rateCount->value() : 0;
    o.rateUnit = m_rateLimit->isChecked() ? m_rateUnit->currentIndex() : 0;

    // Turns a lower-case message fragment into a sentence, for example "bad value" becomes "Bad
    // value.".
    const auto sentence = [](QString message) {
        message.front() = message.front().toUpper();
        return message + u'.';
    };
    // The URL is checked before anything is stored, so that a refused URL stores nothing.
    const bool storesUrl = m_settings && m_secrets;
    const QString url = m_oneClickUrl->text().trimmed();
    // An empty URL skips the check. It is still passed to setUrl() below, where an empty template
    // switches one-click off.
    if (storesUrl && !url.isEmpty()) {
        if (const QString problem = OutgoingMessageBuilder::unsubscribeUrlProblem(url); !problem.isNull()) {
            showFieldError(m_oneClickUrl, tr("One-click unsubscribe URL"), sentence(problem));
            return;
        }
    }

    // A problem with no field name is reported in a general box. A problem naming a field is shown
    // on that field, and the dialog stays open in both cases.
    const SendingOptionsProblem problem = m_options.save(o);
    if (!problem.isValid() && problem.field.isEmpty()) {
        ModalDialog::show(this, tr("The options could not be saved"), sentence(problem.message), tr("Ok"), {}, {},
                          true);
        return;
    }
    if (!problem.isValid()) {
        // Any field name other than "Subscribe Keywords" is reported on the unsubscribe list.
        showFieldError(problem.field == u"Subscribe Keywords" ? m_subscribe : m_unsubscribe, problem.field,
                       problem.message);
        return;
    }
    // The trimmed URL is written back into the field before storing, so the field matches what is
    // kept even if setUrl() then fails.
    if (storesUrl) {
        m_oneClickUrl->setText(url);
        if (const QString error = UnsubscribeSettings::setUrl(*m_settings, *m_secrets, url); !error.isNull()) {
            ModalDialog::show(this, tr("The options could not be saved"), sentence(error), tr("Ok"), {}, {}, true);
            return;
        }
    }
    accept();
}

// Switches to the page holding the field, selects its text, focuses it and then shows the message
// modally.
void OptionsDialog::showFieldError(QWidget* field, const QString& name, const QString& message)
{
    // Each field checked here is a direct child of its page widget, so its parent is the tab to
    // bring to the front.
    m_tabs->setCurrentWidget(field->parentWidget());
    if (auto* area = qobject_cast<QPlainTextEdit*>(field))
        area->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    field->setFocus(Qt::OtherFocusReason);
    ModalDialog::show(this, tr("Error in field \"%1\"").arg(name), message, tr("Ok"), {}, {}, true);
}
