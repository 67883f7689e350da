#include "import/AddressBookPreview.h"

#include "model/StringUtilities.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Column
{
    QString title;
    std::function<QString(const VCardContact&)> text;
};

QString component(const VCardContact& person, const QString& property, int index)
{
    const QList<VCardProperty> found = person.properties(property);
    if (found.isEmpty())
        return {};
    // The preferred one of several, else the first.
    const VCardProperty* best = &found.first();
    for (const VCardProperty& p : found) {
        if (p.preference() < best->preference())
            best = &p;
    }
    return best->components().value(index).trimmed();
}

QString joinedComponents(const VCardContact& person, const QString& property)
{
    const QList<VCardProperty> found = person.properties(property);
    if (found.isEmpty())
        return {};
    const VCardProperty* best = &found.first();
    for (const VCardProperty& p : found) {
        if (p.preference() < best->preference())
            best = &p;
    }
    QStringList parts;
    for (const QString& part : best->components()) {
        const QString trimmed = part.simplified();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.join(u", "_s);
}

QString firstOfList(const VCardContact& person, const QString& property)
{
    for (const VCardProperty& p : person.properties(property)) {
        const QStringList values = p.listValues();
        if (!values.isEmpty())
            return values.first();
    }
    return {};
}

// Single-line cell text: line breaks inside a value would break the preview and text exports.
QString cell(const QString& text)
{
    QString result = text;
    result.replace(u"\r\n"_s, u" "_s);
    result.replace(u'\n', u' ');
    result.replace(u'\r', u' ');
    return result.trimmed();
}

const QList<Column>& columns()
{
    static const QList<Column> list = {
        {u"E-mail"_s, [](const VCardContact& p) { return p.primaryEmail(); }},
        {u"Full name"_s, [](const VCardContact& p) { return AddressBookPreview::fullName(p); }},
        {u"First name"_s, [](const VCardContact& p) { return p.firstName(); }},
        {u"Last name"_s, [](const VCardContact& p) { return p.lastName(); }},
        {u"Middle name"_s, [](const VCardContact& p) { return component(p, u"N"_s, 2); }},
        {u"Prefix"_s, [](const VCardContact& p) { return component(p, u"N"_s, 3); }},
        {u"Suffix"_s, [](const VCardContact& p) { return component(p, u"N"_s, 4); }},
        {u"Display name"_s, [](const VCardContact& p) { return p.formattedName(); }},
        {u"Nickname"_s, [](const VCardContact& p) { return firstOfList(p, u"NICKNAME"_s); }},
        {u"Organization"_s, [](const VCardContact& p) { return component(p, u"ORG"_s, 0); }},
        {u"Department"_s, [](const VCardContact& p) { return component(p, u"ORG"_s, 1); }},
        {u"Job title"_s, [](const VCardContact& p) { return p.primaryText(u"TITLE"_s); }},
        {u"Role"_s, [](const VCardContact& p) { return p.primaryText(u"ROLE"_s); }},
        {u"Phone"_s, [](const VCardContact& p) { return p.primaryText(u"TEL"_s); }},
        {u"Address"_s, [](const VCardContact& p) { return joinedComponents(p, u"ADR"_s); }},
        {u"Web page"_s, [](const VCardContact& p) { return p.primaryText(u"URL"_s); }},
        {u"Birthday"_s, [](const VCardContact& p) { return p.primaryText(u"BDAY"_s); }},
        {u"Anniversary"_s,
         [](const VCardContact& p) {
             const QString text = p.primaryText(u"ANNIVERSARY"_s);
             return text.isEmpty() ? p.primaryText(u"X-ANNIVERSARY"_s) : text;
         }},
        {u"Instant messaging"_s, [](const VCardContact& p) { return p.primaryText(u"IMPP"_s); }},
        {u"Note"_s, [](const VCardContact& p) { return p.primaryText(u"NOTE"_s); }},
    };
    return list;
}

} // namespace

QStringList AddressBookPreview::allColumnTitles()
{
    QStringList titles;
    for (const Column& column : columns())
        titles.append(column.title);
    return titles;
}

QString AddressBookPreview::fullName(const VCardContact& person)
{
    const QString joined = (person.firstName() + u' ' + person.lastName()).trimmed();
    return joined.isEmpty() ? person.formattedName() : joined;
}

AddressBookPreview::Result AddressBookPreview::reloadABPreview(const AddressBook& book,
                                                               const ImportGroups& importGroups, const Options& options)
{
    Result result;
    result.routing.groupAllInOne = options.groupAllInOne;
    const QList<Column>& list = columns();
    QList<bool> filled(list.size(), false);
    std::optional<QStringList> filter;
    if (options.onlySelectedGroups)
        filter = importGroups.checkedGroups();

    QList<QSet<QString>> nameSets;
    // Columns empty for everyone are dropped once every row is known, so the rows wait here.
    QList<ImportRow> rows;
    for (qsizetype i = 0; i < book.people().size(); ++i) {
        const VCardContact& person = book.people().at(i);
        QStringList groups = book.groupsOfPerson(i);
        if (filter) {
            bool chosen = false;
            if (groups.isEmpty())
                chosen = filter->contains(QString());
            for (const QString& group : groups)
                chosen = chosen || filter->contains(group);
            if (!chosen)
                continue;
            // Someone in a chosen group and in others goes to the chosen ones only: a group the
            // user left out is not made.
            groups.removeIf([&filter](const QString& group) { return !filter->contains(group); });
        }
        ImportRow row;
        row.reserve(list.size());
        for (qsizetype c = 0; c < list.size(); ++c) {
            const QString text = cell(list.at(c).text(person));
            if (c == 0 && !StringUtilities::isValidAsEmail(text)) {
                row.clear();
                break;
            }
            row.append(text);
            if (!text.isEmpty())
                filled[c] = true;
        }
        if (row.isEmpty())
            continue;
        rows.append(std::move(row));
        if (!options.groupAllInOne)
            nameSets.append(importGroups.setOfGroupNames(groups, result.routing.groups, options.defaultGroupName));
    }

    for (qsizetype c = 0; c < list.size(); ++c) {
        if (filled.at(c))
            result.columnTitles.append(list.at(c).title);
    }
    result.rows.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        ImportRow& row = rows[r];
        for (qsizetype c = list.size() - 1; c >= 0; --c) {
            if (!filled.at(c))
                row.removeAt(c);
        }
        result.rows.append(row);
        if (!options.groupAllInOne)
            // Rows are matched by their text: two people whose columns read the same share one
            // entry, so each adds its groups to it instead of replacing the other's.
            result.routing.groupDict[row].unite(nameSets.at(r));
    }
    return result;
}
