/*
 * Reads a card's fields from its property list, which addProperty fills in file order and nothing
 * else changes. Single values go through primaryText, which picks by preference, and email
 * addresses are sorted by preference. Names, categories and members scan the list directly.
 */
#include "import/VCardContact.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void VCardContact::addProperty(VCardProperty property)
{
    m_properties.append(std::move(property));
}

QList<VCardProperty> VCardContact::properties(const QString& name) const
{
    QList<VCardProperty> found;
    for (const VCardProperty& property : m_properties) {
        if (property.name == name)
            found.append(property);
    }
    return found;
}

QString VCardContact::primaryText(const QString& name) const
{
    const VCardProperty* best = nullptr;
    for (const VCardProperty& property : m_properties) {
        if (property.name != name || property.binary)
            continue;
        // Only a strictly lower preference replaces the current pick, so among equal preferences
        // the first in file order stays. Binary values are never chosen.
        if (!best || property.preference() < best->preference())
            best = &property;
    }
    return best ? best->text().trimmed() : QString();
}

QString VCardContact::normalizedReference(const QString& reference)
{
    QString text = reference.trimmed();
    if (text.startsWith(u"urn:uuid:"_s, Qt::CaseInsensitive))
        text = text.mid(9);
    return text.toLower();
}

QString VCardContact::uid() const
{
    const QString text = primaryText(u"UID"_s);
    return text.isEmpty() ? QString() : normalizedReference(text);
}

bool VCardContact::isGroup() const
{
    return primaryText(u"KIND"_s).compare(u"group"_s, Qt::CaseInsensitive) == 0 ||
           primaryText(u"X-ADDRESSBOOKSERVER-KIND"_s).compare(u"group"_s, Qt::CaseInsensitive) == 0;
}

QString VCardContact::formattedName() const
{
    return primaryText(u"FN"_s);
}

QString VCardContact::firstName() const
{
    for (const VCardProperty& property : m_properties) {
        // Only the first N property is read. Component 1 is the given name and component 0 the
        // family name, and value() gives "" when there are fewer parts; e.g. "Doe" alone yields no
        // first name.
        if (property.name == u"N")
            return property.components().value(1).trimmed();
    }
    return {};
}

QString VCardContact::lastName() const
{
    for (const VCardProperty& property : m_properties) {
        if (property.name == u"N")
            return property.components().value(0).trimmed();
    }
    return {};
}

QStringList VCardContact::emails() const
{
    QList<QPair<int, QString>> found;
    for (const VCardProperty& property : m_properties) {
        if (property.name != u"EMAIL" || property.binary)
            continue;
        QString address = property.text().trimmed();
        if (address.startsWith(u"mailto:"_s, Qt::CaseInsensitive))
            address = address.mid(7).trimmed();
        if (!address.isEmpty())
            found.append({property.preference(), address});
    }
    // stable_sort keeps file order among equal preferences. E.g. "a" (no PREF, 100) before "b"
    // (PREF=1) comes out as b, a.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList addresses;
    for (const auto& entry : found)
        addresses.append(entry.second);
    return addresses;
}

QString VCardContact::primaryEmail() const
{
    return emails().value(0);
}

QStringList VCardContact::categories() const
{
    QStringList names;
    for (const VCardProperty& property : m_properties) {
        if (property.name != u"CATEGORIES")
            continue;
        for (const QString& name : property.listValues()) {
            // Duplicates are found by an exact, case-sensitive comparison, so "Work" and "work"
            // both stay.
            if (!names.contains(name))
                names.append(name);
        }
    }
    return names;
}

QStringList VCardContact::members() const
{
    QStringList references;
    for (const VCardProperty& property : m_properties) {
        if (property.name == u"MEMBER" || property.name == u"X-ADDRESSBOOKSERVER-MEMBER") {
            // Values keep any prefix and their case. normalizedReference turns them into the form
            // uid() gives.
            const QString text = property.text().trimmed();
            if (!text.isEmpty())
                references.append(text);
        }
    }
    return references;
}
