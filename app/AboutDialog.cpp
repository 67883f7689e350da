/*
 * Builds a dialog of three rich-text labels beside the program icon: the version, a table of the
 * linked libraries with their purpose and licence, and where settings and passwords are stored.
 * All texts are composed once in the constructor as HTML strings. Runtime values such as the
 * version and the file paths are HTML-escaped before they go in. The three accessors return each
 * label's text as it was set, so tests read exactly the markup the user sees.
 */
#include "app/AboutDialog.h"

#include "model/SettingsFile.h"
#include "model/ui/NamedWidget.h"
#include "net/FileSecretStore.h"

#include <gmime/gmime.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSslSocket>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One row of the libraries table. Purpose and licence stay untranslated literals marked with
// QT_TR_NOOP, and tr translates them only when the row is built.
struct Library
{
    QString name;
    QString version;
    const char* purpose;
    const char* licence;
};

// "OpenSSL 3.0.11 19 Sep 2023" as the version alone.
QString sslVersion()
{
    // Splits the reported library string on spaces. When the first word is "OpenSSL" and a second
    // word exists, that second word is the version; otherwise the first word is kept, and an empty
    // report yields an empty string.
    const QStringList words = QSslSocket::sslLibraryVersionString().split(u' ', Qt::SkipEmptyParts);
    return words.size() > 1 && words.first() == u"OpenSSL" ? words.at(1) : words.value(0);
}

// Shared setup for the three text labels: rich text, wrapping to the dialog width, and selectable
// by mouse and keyboard so paths and versions can be copied.
QLabel* textLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"aboutDialog"_s);
    setWindowTitle(tr("About Letterfall"));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(u":/icons/letterfall.svg"_s).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);

    m_versionLabel = namedWidget(textLabel(this), u"versionLabel"_s, tr("Version"));
    const QString version = QCoreApplication::applicationVersion();
    // An empty application version shows a fixed note instead of a bare "Version" line; a set
    // version is escaped because it goes into HTML.
    m_versionLabel->setText(u"<h2>Letterfall</h2><p>%1</p><p>%2</p>"_s.arg(
        version.isEmpty() ? tr("Version unknown") : tr("Version %1").arg(version.toHtmlEscaped()),
        tr("Personalised bulk e-mail from one document of groups, recipients, fields and letters.")));

    // The libraries the program links and loads, with the licence each is used under.
    const QList<Library> libraries{
        {u"Qt"_s, QString::fromLatin1(qVersion()), QT_TR_NOOP("windows, text, settings, network"),
         QT_TR_NOOP("GNU LGPL 3")},
        {u"GMime"_s, u"%1.%2.%3"_s.arg(gmime_major_version).arg(gmime_minor_version).arg(gmime_micro_version),
         QT_TR_NOOP("MIME messages"), QT_TR_NOOP("GNU LGPL 2.1 or later")},
        {u"GLib"_s, u"%1.%2.%3"_s.arg(glib_major_version).arg(glib_minor_version).arg(glib_micro_version),
         QT_TR_NOOP("used by GMime"), QT_TR_NOOP("GNU LGPL 2.1 or later")},
        {u"QtKeychain"_s, QString(), QT_TR_NOOP("passwords in the system keyring"), QT_TR_NOOP("BSD 2-clause")},
        {u"Hunspell"_s, QString(), QT_TR_NOOP("spell checking"),
         QT_TR_NOOP("MPL 1.1, GNU GPL 2 or GNU LGPL 2.1 (your choice)")},
        {u"OpenSSL"_s, sslVersion(), QT_TR_NOOP("encrypted connections, through Qt"), QT_TR_NOOP("Apache 2.0")},
    };
    // Each library becomes one table row. An empty version, as for QtKeychain and Hunspell, leaves
    // only the bold name in the first cell.
    QString rows;
    for (const Library& library : libraries) {
        rows += u"<tr><td><b>%1</b> %2</td><td>%3</td><td>%4</td></tr>"_s.arg(
            library.name, library.version.toHtmlEscaped(), tr(library.purpose), tr(library.licence));
    }
    m_librariesLabel = namedWidget(textLabel(this), u"librariesLabel"_s, tr("Libraries"));
    m_librariesLabel->setText(u"<p><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"3\">%2</table>"_s.arg(
        tr("Letterfall is built on these libraries:"), rows));

    // A temporary settings object is created only to supply its file path; native separators show
    // the paths as the platform writes them.
    const QString settings = QDir::toNativeSeparators(SettingsFile().fileName());
    const QString secrets = QDir::toNativeSeparators(FileSecretStore::defaultPath());
    m_filesLabel = namedWidget(textLabel(this), u"filesLabel"_s, tr("Files"));
    m_filesLabel->setText(u"<p><b>%1</b><br>%2</p><p><b>%3</b><br>%4<br>%5</p>"_s.arg(
        tr("Settings:"), settings.toHtmlEscaped(), tr("Passwords:"),
        tr("In the system keyring (service \"Letterfall\"); where no keyring service runs, in this file, "
           "readable only by you:"),
        secrets.toHtmlEscaped()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    namedWidget(buttons->button(QDialogButtonBox::Ok), u"okPushButton"_s, tr("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_versionLabel);
    texts->addWidget(m_librariesLabel);
    texts->addWidget(m_filesLabel);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // Stretch 1 gives the text column all the extra width, leaving the icon at its pixmap size.
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(560);
}

QString AboutDialog::versionText() const
{
    return m_versionLabel->text();
}

QString AboutDialog::librariesText() const
{
    return m_librariesLabel->text();
}

QString AboutDialog::filesText() const
{
    return m_filesLabel->text();
}
