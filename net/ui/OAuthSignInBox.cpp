/*
 * Lets the user choose and fill an OAuth 2.0 sign-in for a mail account and start it. The box's
 * check decides whether typed() reports a provider, and providerChanged shows the tenant row only
 * for Microsoft and the endpoint and scope rows only for Custom. showSettings fills the controls
 * from stored settings and typed reads them back. startSignIn turns them into endpoints for an
 * OAuthSignIn run; when that run finishes, the button is re-enabled, the status is set and
 * signInFinished is emitted. m_run tracks the latest run, and starting another cancels it first.
 */
#include "net/ui/OAuthSignInBox.h"

#include "model/ui/NamedWidget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The order of the combo's items. showSettings maps a stored provider to its index through this
// list, so a provider not listed here, such as None, falls back to index 0.
const QList<OAuthSettings::Provider> Providers{OAuthSettings::Provider::Microsoft, OAuthSettings::Provider::Google,
                                               OAuthSettings::Provider::Custom};

} // namespace

OAuthSignInBox::OAuthSignInBox(OAuthSettings::Service service, SecretStore* secrets, QString refreshTokenKey,
                               std::function<QString()> user, QWidget* parent)
    : QGroupBox(tr("Sign in with OAuth 2.0 instead of a password"), parent), m_service(service), m_secrets(secrets),
      m_refreshTokenKey(std::move(refreshTokenKey)), m_user(std::move(user))
{
    nameWidget(this, u"oauthGroupBox"_s, tr("Sign in with OAuth 2.0 instead of a password"));
    setCheckable(true);
    setChecked(false);
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Adds a label and its field as one grid row, with the field spanning columns 1 and 2, and
    // advances row by reference. It returns both widgets so that a caller can hide the whole row.
    const auto addRow = [&](const QString& label, QWidget* field, const QString& objectName) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        nameWidget(field, objectName, label);
        grid->addWidget(text, row, 0);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
        return QList<QWidget*>{text, field};
    };
    m_provider = new QComboBox(this);
    for (OAuthSettings::Provider provider : Providers)
        m_provider->addItem(OAuthSettings::providerTitle(provider), int(provider));
    addRow(tr("&Provider:"), m_provider, u"providerComboBox"_s);
    m_tenant = new QLineEdit(this);
    m_tenant->setPlaceholderText(tr("common, organizations or the tenant ID"));
    // The tenant label and field are kept together so providerChanged can show them only for
    // Microsoft.
    m_tenantRow = addRow(tr("&Tenant:"), m_tenant, u"tenantLineEdit"_s);
    m_clientId = new QLineEdit(this);
    addRow(tr("Application (&client) ID:"), m_clientId, u"clientIdLineEdit"_s);
    m_clientSecret = new QLineEdit(this);
    m_clientSecret->setEchoMode(QLineEdit::Password);
    m_clientSecret->setPlaceholderText(tr("only where the provider gives one"));
    addRow(tr("Client s&ecret:"), m_clientSecret, u"clientSecretLineEdit"_s);
    m_authorizationUrl = new QLineEdit(this);
    // The four endpoint and scope rows gather in m_customRows, which are shown only for the Custom
    // provider.
    m_customRows += addRow(tr("&Authorization endpoint:"), m_authorizationUrl, u"authorizationUrlLineEdit"_s);
    m_tokenUrl = new QLineEdit(this);
    m_customRows += addRow(tr("To&ken endpoint:"), m_tokenUrl, u"tokenUrlLineEdit"_s);
    m_deviceUrl = new QLineEdit(this);
    m_deviceUrl->setPlaceholderText(tr("optional"));
    m_customRows += addRow(tr("&Device endpoint:"), m_deviceUrl, u"deviceUrlLineEdit"_s);
    m_scopes = new QLineEdit(this);
    m_customRows += addRow(tr("Sco&pes:"), m_scopes, u"scopesLineEdit"_s);
    m_signIn = namedWidget(new QPushButton(tr("Sign &in…"), this), u"signInPushButton"_s, tr("Sign in…"));
    m_status = namedWidget(new QLabel(this), u"signInStatusLabel"_s, tr("Sign-in status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(m_signIn, row, 0);
    grid->addWidget(m_status, row, 1, 1, 2);
    connect(m_provider, &QComboBox::currentIndexChanged, this, &OAuthSignInBox::providerChanged);
    connect(m_signIn, &QPushButton::clicked, this, &OAuthSignInBox::startSignIn);
    // The items were added before the signal was connected, so visibility is set here for the
    // initial provider: with Microsoft first, the tenant row shows and the custom rows are hidden.
    providerChanged();
    setStatus(tr("Not signed in"));
}

OAuthSignInBox::~OAuthSignInBox() = default;

void OAuthSignInBox::providerChanged()
{
    const auto provider = OAuthSettings::Provider(m_provider->currentData().toInt());
    for (QWidget* widget : std::as_const(m_customRows))
        widget->setVisible(provider == OAuthSettings::Provider::Custom);
    for (QWidget* widget : std::as_const(m_tenantRow))
        widget->setVisible(provider == OAuthSettings::Provider::Microsoft);
}

void OAuthSignInBox::showSettings(const OAuthSettings& stored, bool signedIn)
{
    setChecked(stored.isEnabled());
    const qsizetype index = Providers.indexOf(stored.provider);
    // Example: a stored Provider::Google gives index 1, and a stored None is not in Providers, so
    // it gives -1 and selects Microsoft at index 0.
    m_provider->setCurrentIndex(index < 0 ? 0 : int(index));
    m_tenant->setText(stored.tenant);
    m_clientId->setText(stored.clientId);
    m_clientSecret->setText(stored.clientSecret);
    m_authorizationUrl->setText(stored.authorizationUrl);
    m_tokenUrl->setText(stored.tokenUrl);
    m_deviceUrl->setText(stored.deviceUrl);
    m_scopes->setText(stored.scopes);
    providerChanged();
    // "Signed in" needs both an enabled stored sign-in and a stored refresh token. The name is
    // asked of the user callback at this moment, so it reflects what is typed now.
    setStatus(stored.isEnabled() && signedIn ? tr("Signed in as %1").arg(m_user()) : tr("Not signed in"));
}

OAuthSettings OAuthSignInBox::typed() const
{
    OAuthSettings oauth;
    // An unchecked box yields provider None, but every other field is still copied as typed.
    oauth.provider =
        isChecked() ? OAuthSettings::Provider(m_provider->currentData().toInt()) : OAuthSettings::Provider::None;
    oauth.tenant = m_tenant->text();
    oauth.clientId = m_clientId->text();
    oauth.clientSecret = m_clientSecret->text();
    oauth.authorizationUrl = m_authorizationUrl->text();
    oauth.tokenUrl = m_tokenUrl->text();
    oauth.deviceUrl = m_deviceUrl->text();
    oauth.scopes = m_scopes->text();
    return oauth;
}

QString OAuthSignInBox::status() const
{
    return m_status->text();
}

void OAuthSignInBox::setStatus(const QString& text)
{
    m_status->setText(text);
    // The accessible description carries the same text, so assistive tools read the status the
    // label shows.
    m_status->setAccessibleDescription(text);
}

void OAuthSignInBox::startSignIn()
{
    // A run still alive is cancelled before a new one starts. m_run is a QPointer and reads null
    // once its run has been deleted, so a finished run is not touched.
    if (m_run)
        m_run->cancel();
    const OAuthSettings oauth = typed();
    // Only the client ID is checked here, after trimming: a blank or whitespace-only ID stops
    // before any run is created and leaves the button enabled.
    if (oauth.clientId.trimmed().isEmpty()) {
        setStatus(tr("Enter the application (client) ID you registered with the provider first."));
        return;
    }
    // Parented to this box, so a run still going when the box is destroyed is deleted with it.
    auto* run = new OAuthSignIn(oauth.endpoints(m_service), m_secrets, m_refreshTokenKey, this);
    m_run = run;
    // Only a browser given through setBrowser is passed on; an empty std::function is skipped.
    if (m_browser)
        run->setBrowser(m_browser);
    // The lambda captures run itself rather than m_run, which may by then hold a newer run.
    // deleteLater defers the deletion to the event loop, so the run is not destroyed inside its
    // own signal.
    connect(run, &OAuthSignIn::finished, this, [this, run](bool signedIn) {
        m_signIn->setEnabled(true);
        setStatus(signedIn ? tr("Signed in as %1").arg(m_user()) : run->problem());
        run->deleteLater();
        Q_EMIT signInFinished(signedIn);
    });
    // The button stays disabled until finished arrives, so a second click cannot start a parallel
    // run.
    m_signIn->setEnabled(false);
    setStatus(tr("Waiting for the sign-in in the browser…"));
    run->startInBrowser();
}
