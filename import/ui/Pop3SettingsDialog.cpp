/*
 * Edits the POP3 mailbox settings held by a Pop3SettingsStore and tests them against the server.
 * The ServerSettingsDialog base supplies the form and buttons; this class plugs in through
 * firstProblem, save, portWarning and plaintextAuthConfirmed, and the first two go through
 * input(), so saving and checking judge the same values. Test Connection builds a
 * Pop3ConnectionProbe from the typed input plus the store's trusted fingerprints and clear-text
 * hosts, and the probe's signals drive the status line, the stored result and the trust button.
 * Trusting a refused certificate pins it in the store and runs the test again.
 */
#include "import/ui/Pop3SettingsDialog.h"

#include "import/SubscriptionKeywords.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/NumberText.h"
#include "net/Pop3ConnectionProbe.h"
#include "net/Pop3SettingsCheck.h"
#include "net/Pop3SettingsStore.h"
#include "net/ui/CertificateTrustDialog.h"
#include "net/ui/DialogParts.h"
#include "net/ui/OAuthSignInBox.h"
#include "net/ui/ServerAccountForm.h"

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

Pop3SettingsDialog::Pop3SettingsDialog(Pop3SettingsStore& store, QWidget* parent)
    : ServerSettingsDialog(tr("pop.example.org"), u"PAGE_POP3_SETTINGS"_s, parent), m_store(store)
{
    setObjectName(u"pop3SettingsDialog"_s);
    setWindowTitle(tr("POP3 Settings"));

    QVBoxLayout* layout = m_layout;
    auto* title = new QLabel(tr("POP3 mailbox for subscription requests"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(12);
    title->setFont(bold);
    layout->addWidget(title);

    // Rows 2 and 3 of the form's server grid take the user and password, each spanning two
    // columns.
    QGridLayout* server = m_form->serverGrid();
    server->addWidget(m_form->userLabel(), 2, 0);
    server->addWidget(m_form->user(), 2, 1, 1, 2);
    server->addWidget(m_form->passwordLabel(), 3, 0);
    server->addWidget(m_form->password(), 3, 1, 1, 2);
    layout->addLayout(server);
    layout->addWidget(m_form->encryptionBox());
    // The user is handed over as a function, so the sign-in box reads the name as typed when it
    // needs it rather than the one at construction.
    m_oauth = new OAuthSignInBox(
        OAuthSettings::Service::Pop3, m_store.secrets(), Pop3SettingsStore::RefreshTokenKey,
        [this] { return m_form->user()->text().trimmed(); }, this);
    layout->addWidget(m_oauth);

    m_delete = namedWidget(new QCheckBox(tr("&Delete handled requests from the server"), this), u"deleteCheckBox"_s,
                           tr("Delete handled requests from the server"));
    layout->addWidget(m_delete);
    m_summary = namedWidget(new QLabel(this), u"summaryLabel"_s, tr("Summary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    m_keywords = namedWidget(new QLabel(this), u"keywordsLabel"_s, tr("Request keywords"));
    m_keywords->setWordWrap(true);
    m_keywords->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The keyword lists that make a mail in this mailbox a request (kept by the options window).
    const SubscriptionKeywords keywords =
        m_store.settings() ? SubscriptionKeywords::load(*m_store.settings()) : SubscriptionKeywords{};
    // When the store has no settings object, default-constructed keyword lists are shown; both
    // lists are trimmed for display.
    m_keywords->setText(tr("Requests are mails holding a subscribe keyword (%1) or an unsubscribe keyword (%2); "
                           "the Options window changes them.")
                            .arg(keywords.subscribe.trimmed(), keywords.unsubscribe.trimmed()));
    layout->addWidget(m_keywords);

    auto* testRow = new QHBoxLayout;
    m_testStatus = DialogParts::statusLabel(this, u"testStatusLabel"_s, tr("Connection test"));
    m_cancelTestButton =
        namedWidget(new QPushButton(tr("Cancel &Test"), this), u"cancelTestPushButton"_s, tr("Cancel Test"));
    // Hidden until a test is under way; probeFinished hides it again.
    m_cancelTestButton->hide();
    m_trustButton = namedWidget(new QPushButton(tr("T&rust Certificate..."), this), u"trustCertificatePushButton"_s,
                                tr("Trust Certificate"));
    // Hidden until a finished test has refused a certificate.
    m_trustButton->hide();
    testRow->addWidget(m_testStatus, 1);
    testRow->addWidget(m_cancelTestButton);
    testRow->addWidget(m_trustButton);
    layout->addLayout(testRow);
    addButtons();

    connect(m_cancelTestButton, &QPushButton::clicked, this, &Pop3SettingsDialog::cancelTest);
    connect(m_trustButton, &QPushButton::clicked, this, &Pop3SettingsDialog::trustCertificate);
    // The summary says what OK would store.
    for (QLineEdit* field : {m_form->host(), m_form->port()})
        connect(field, &QLineEdit::textChanged, this, &Pop3SettingsDialog::updateSummary);
    for (QRadioButton* button : m_form->tlsButtons())
        connect(button, &QRadioButton::toggled, this, &Pop3SettingsDialog::updateSummary);
    connect(m_delete, &QCheckBox::toggled, this, &Pop3SettingsDialog::updateSummary);
    // A test does not outlive the window.
    connect(this, &QDialog::finished, this, &Pop3SettingsDialog::cancelTest);
    // Called last, after every connection is made, so all controls exist when the fields are
    // filled and the summary is drawn.
    load();
}

Pop3SettingsDialog::~Pop3SettingsDialog() = default;

void Pop3SettingsDialog::load()
{
    const Pop3Settings& current = m_store.current();
    // m_isLoading is true only while the fields are being filled from the store.
    m_isLoading = true;
    // Confirmations from an earlier load are dropped, so an unusual port or a clear-text password
    // must be confirmed again for the reloaded values.
    m_forceAcceptPort = false;
    m_allowPlaintextAuth = false;
    m_form->showAccount(current);
    m_delete->setChecked(current.deleteMessages);
    // The second argument says whether a refresh token is stored; a store without a secret store
    // counts as having none.
    m_oauth->showSettings(current.oauth,
                          m_store.secrets() && m_store.secrets()->read(Pop3SettingsStore::RefreshTokenKey).has_value());
    setTlsType(current.tlsType);
    updateSummary();
    m_form->host()->setFocus(Qt::OtherFocusReason);
    m_isLoading = false;
}

Pop3SettingsInput Pop3SettingsDialog::input() const
{
    Pop3SettingsInput input;
    m_form->readAccount(input);
    input.oauth = m_oauth->typed();
    input.tlsType = tlsType();
    input.deleteMessages = m_delete->isChecked();
    // Clear-text login is allowed when confirmed in this window or when the stored settings
    // already allow it for the trimmed host, so typing a different host does not carry the stored
    // permission over.
    input.allowPlaintextAuth =
        m_allowPlaintextAuth || m_store.current().allowsPlaintextAuthTo(Pop3SettingsCheck::trimmed(input.host));
    return input;
}

QString Pop3SettingsDialog::portWarning(const QString& port, int tlsType) const
{
    return Pop3SettingsCheck::portWarning(port, tlsType);
}

std::optional<ServerSettingsProblem> Pop3SettingsDialog::firstProblem(bool forceAcceptPort) const
{
    return Pop3SettingsCheck::firstProblem(input(), forceAcceptPort);
}

ServerSettingsStore::SaveResult Pop3SettingsDialog::save()
{
    return m_store.save(input());
}

QString Pop3SettingsDialog::saveFailedTitle() const
{
    return tr("The POP3 settings could not be saved");
}

void Pop3SettingsDialog::updateSummary()
{
    // Only host, port, encryption and the delete flag are filled, so the summary follows the
    // fields as typed before anything is saved.
    Pop3Settings typed;
    typed.host = Pop3SettingsCheck::trimmed(m_form->host()->text());
    // The port text is trimmed as the checks trim it, then read with leadingInt, 0 being the
    // fallback passed.
    typed.port = NumberText::leadingInt(Pop3SettingsCheck::trimmed(m_form->port()->text()), 0);
    typed.tlsType = tlsType();
    typed.deleteMessages = m_delete->isChecked();
    m_summary->setText(typed.pop3Info());
}

void Pop3SettingsDialog::testConnection()
{
    // One test at a time: pressing Test again while the probe runs does nothing.
    if (m_probe && m_probe->isRunning())
        return;
    const Pop3SettingsInput typed = input();
    // The test tries what would be stored, so the same checks come first; an unusual port and
    // encryption pair is worth trying as it is, a password in clear text only once confirmed.
    if (const auto problem = Pop3SettingsCheck::firstProblem(typed, true)) {
        // Every error, and every warning except one about authentication, is shown on its field
        // and the test does not start.
        if (problem->field != ServerSettingsProblem::Field::Authentication || !problem->isWarning) {
            m_form->showProblem(*problem);
            return;
        }
        // Unless the user goes back, the test starts over from the top, so the checks run again on
        // input() as it stands after the answer.
        if (askAbout(*problem) != WarningAnswer::GoBack)
            testConnection();
        return;
    }
    Pop3Settings settings;
    // takeTyped copies the typed account; encryption is set here, and the trust lists come from
    // the store, so the test trusts what the store trusts.
    settings.takeTyped(typed);
    settings.tlsType = typed.tlsType;
    settings.trustedFingerprints = m_store.current().trustedFingerprints;
    settings.plaintextAuthHosts = m_store.current().plaintextAuthHosts;
    // A clear-text confirmation reaches only the probe's copy: the lowercased host is appended
    // there, not to the store.
    if (typed.allowPlaintextAuth)
        settings.plaintextAuthHosts.append(settings.host.toLower());
    // The previous probe is deleted only when a new one replaces it, so probe() reports the last
    // test until then.
    delete m_probe;
    m_probe = new Pop3ConnectionProbe(settings, this);
    m_probe->setExtraCaCertificates(m_extraCa);
    connect(m_probe, &Pop3ConnectionProbe::phaseChanged, this, &Pop3SettingsDialog::probePhaseChanged);
    connect(m_probe, &Pop3ConnectionProbe::finished, this, &Pop3SettingsDialog::probeFinished);
    // The previous result is cleared before the new test can report.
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
    showResult(m_testStatus, m_probe->describe(m_probe->phase()));
}

void Pop3SettingsDialog::probeFinished(bool ok)
{
    m_testButton->setEnabled(true);
    m_cancelTestButton->hide();
    // On success the result is the wording of the success phase; otherwise it is the probe's
    // failure text.
    m_lastTestResult = ok ? m_probe->describe(Pop3ConnectionProbe::Phase::Succeeded) : m_probe->failure();
    // Only a failed phase gets the hint on what to check; any other ending leaves the text the
    // last phase change showed.
    if (m_probe->phase() == Pop3ConnectionProbe::Phase::Failed)
        showResult(m_testStatus, tr("%1\n\nCheck the host, port, encryption, user and password.")
                                     .arg(m_probe->describe(Pop3ConnectionProbe::Phase::Failed)));
    // Trusting is offered only when the test failed and the probe holds a refused certificate.
    m_trustButton->setVisible(!ok && !m_probe->refusedCertificate().isNull());
    Q_EMIT testFinished(ok);
}

void Pop3SettingsDialog::trustCertificate()
{
    // The button is hidden in this case, but the slot is public, so it checks again.
    if (!m_probe || m_probe->refusedCertificate().isNull())
        return;
    const Pop3Settings& tested = m_probe->settings();
    // Window-modal and answered by its signals: the settings window goes on drawing meanwhile.
    auto* dialog =
        new CertificateTrustDialog(tested.host, tested.port, m_probe->refusedCertificate(), m_probe->failure(), this);
    // The dialog deletes itself when closed; the settings window is only its parent.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Host and port are copied into the lambda because tested refers into the probe, which the
    // next test deletes.
    connect(dialog, &QDialog::accepted, this, [this, dialog, host = tested.host, port = tested.port] {
        const ServerSettingsStore::SaveResult stored = m_store.setTrustedFingerprint(host, port, dialog->pin());
        if (!stored.ok) {
            QString reason = stored.error;
            // The store's error text gets a capital first letter, as it opens a sentence in the
            // message.
            reason.front() = reason.front().toUpper();
            ModalDialog::show(
                this, tr("The trusted certificate could not be saved"),
                tr("%1.\n\nMake sure your configuration folder can be written, and test again.").arg(reason), tr("Ok"),
                {}, {}, true);
            return;
        }
        // The new test copies the trusted fingerprints from the store again, so the pin just
        // stored is used.
        testConnection();
    });
    dialog->open();
}
