#pragma once

#include "import/VCardProperty.h"

#include <QList>
#include <QString>
#include <QStringList>

// One card of a vCard file (2.1, 3.0 or 4.0): its properties in file order and what the address
// book reads from them. A card is a group when it says KIND:group (4.0) or
// X-ADDRESSBOOKSERVER-KIND:group (the common 3.0 extension); every other card is a person.
class VCardContact
{
public:
    QString version() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }
    const QList<VCardProperty>& properties() const { return m_properties; }
    void addProperty(VCardProperty property);

    // Properties of that name (capitals), in file order.
    QList<VCardProperty> properties(const QString& name) const;
    // The text of the preferred property of that name (the first most preferred), "" when none.
    QString primaryText(const QString& name) const;

    // The UID with any "urn:uuid:" prefix dropped, lowercase; "" when none.
    QString uid() const;
    bool isGroup() const;
    QString formattedName() const;
    QString firstName() const;
    QString lastName() const;
    // Every EMAIL value (a "mailto:" prefix dropped), the preferred one first, otherwise in file
    // order; empty values left out.
    QStringList emails() const;
    QString primaryEmail() const;
    // The names of CATEGORIES, each once, in file order.
    QStringList categories() const;
    // Members of a group card: MEMBER and X-ADDRESSBOOKSERVER-MEMBER values as written.
    QStringList members() const;

    // "urn:uuid:ABC" → "abc"; other references lowercased.
    static QString normalizedReference(const QString& reference);

private:
    QString m_version;
    QList<VCardProperty> m_properties;
};
