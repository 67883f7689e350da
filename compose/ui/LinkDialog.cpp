/*
 * Builds a window-modal form with a field for the link text and a field for the address, and turns
 * what was typed in the address field into a URL string. address() and accept() share one
 * conversion, so the dialog closes only on an address that address() can deliver as a valid URL.
 * An empty address is let through, and address() then returns an empty string.
 */
#include "compose/ui/LinkDialog.h"

#include "model/ui/ModalDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

LinkDialog::LinkDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"linkDialog"_s);
    setWindowTitle(tr("Link"));
    setWindowModality(Qt::WindowModal);
    m_text = new QLineEdit(this);
    m_text->setObjectName(u"linkTextLineEdit"_s);
    m_text->setAccessibleName(tr("Text"));
    m_address = new QLineEdit(this);
    m_address->setObjectName(u"linkAddressLineEdit"_s);
    m_address->setAccessibleName(tr("Address"));
    m_address->setPlaceholderText(tr("https://example.org or name@example.org"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"okButton"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &LinkDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LinkDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Text:"), m_text);
    layout->addRow(tr("Address:"), m_address);
    layout->addRow(buttons);
    setMinimumWidth(420);
}

void LinkDialog::setText(const QString& text)
{
    m_text->setText(text);
}

void LinkDialog::setAddress(const QString& address)
{
    m_address->setText(address);
}

QString LinkDialog::text() const
{
    return m_text->text();
}

QString LinkDialog::address() const
{
    const QString typed = m_address->text().trimmed();
    if (typed.isEmpty())
        return {};
    // A bare mail address is meant as one.
    if (!typed.contains(u':') && typed.contains(u'@') && !typed.contains(u'/'))
        return u"mailto:"_s + typed;
    return QUrl::fromUserInput(typed).toString(QUrl::FullyEncoded);
}

void LinkDialog::accept()
{
    const QString typed = m_address->text().trimmed();
    // Only a non-empty address is checked, and it is checked in the form address() returns,
    // "mailto:" prefix included.
    if (!typed.isEmpty() && !QUrl(address()).isValid()) {
        m_address->setFocus();
        ModalDialog::inform(this, tr("Error in \"Address\""),
                            tr("This is not a web or mail address. Enter an address such as https://example.org."),
                            true);
        // Returning without QDialog::accept keeps the dialog open, with the address field focused
        // so the user can correct it.
        return;
    }
    QDialog::accept();
}
