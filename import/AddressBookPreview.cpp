/*
 * Builds the address-book preview from a fixed list of columns, each a title and an extractor,
 * applied to every person. Rows without a valid e-mail are skipped, and columns empty for everyone
 * are removed only after all rows are known. When the group filter is on, people outside the
 * checked groups are left out and their unchecked groups dropped. Unless all go into one group,
 * each row gets a set of target group names, merged across rows whose text is identical.
 */
#include "import/AddressBookPreview.h"

#include "model/StringUtilities.h"

#include <QCoreApplication>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Column
{
    // The title is the untranslated source string, looked up with the AddressBookPreview context
    // wherever titles are produced.
    const char* title; // translated where it is shown
    std::function<QString(const VCardContact&)> text;
};

// Returns one trimmed component of a structured property; an index past its components gives an
// empty string.
QString component(const VCardContact& person, const QString& property, int index)
{
    const QList<VCardProperty> found = person.properties(property);
    if (found.isEmpty())
        return {};
    // The preferred one of several, else the first.
    const VCardProperty* best = &found.first();
    for (const VCardProperty& p : found) {
        // The lower preference value wins, and because the comparison is strict the first of equal
        // ones is kept.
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
        // simplified also folds inner line breaks and runs of spaces. Empty parts are skipped, so
        // components "", "", "1 Main St", "Town", "", "12345" give "1 Main St, Town, 12345".
        const QString trimmed = part.simplified();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.join(u", "_s);
}

QString firstOfList(const VCardContact& person, const QString& property)
{
    // The first property that has any list value supplies that list's first entry; later
    // properties are not read.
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
    // CRLF is replaced before the lone characters so a Windows line break becomes one space, not
    // two.
    result.replace(u"\r\n"_s, u" "_s);
    result.replace(u'\n', u' ');
    result.replace(u'\r', u' ');
    return result.trimmed();
}

const QList<Column>& columns()
{
    // Column 0 must stay the E-mail: rows are rejected on it, and the import never maps a field to
    // index 0.
    static const QList<Column> list = {
        {QT_TRANSLATE_NOOP("AddressBookPreview", "E-mail"), [](const VCardContact& p) { return p.primaryEmail(); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Full name"),
         [](const VCardContact& p) { return AddressBookPreview::fullName(p); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "First name"), [](const VCardContact& p) { return p.firstName(); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Last name"), [](const VCardContact& p) { return p.lastName(); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Middle name"),
         [](const VCardContact& p) { return component(p, u"N"_s, 2); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Prefix"),
         [](const VCardContact& p) { return component(p, u"N"_s, 3); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Suffix"),
         [](const VCardContact& p) { return component(p, u"N"_s, 4); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Display name"),
         [](const VCardContact& p) { return p.formattedName(); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Nickname"),
         [](const VCardContact& p) { return firstOfList(p, u"NICKNAME"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Organization"),
         [](const VCardContact& p) { return component(p, u"ORG"_s, 0); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Department"),
         [](const VCardContact& p) { return component(p, u"ORG"_s, 1); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Job title"),
         [](const VCardContact& p) { return p.primaryText(u"TITLE"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Role"),
         [](const VCardContact& p) { return p.primaryText(u"ROLE"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Phone"),
         [](const VCardContact& p) { return p.primaryText(u"TEL"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Address"),
         [](const VCardContact& p) { return joinedComponents(p, u"ADR"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Web page"),
         [](const VCardContact& p) { return p.primaryText(u"URL"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Birthday"),
         [](const VCardContact& p) { return p.primaryText(u"BDAY"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Anniversary"),
         [](const VCardContact& p) {
             const QString text = p.primaryText(u"ANNIVERSARY"_s);
             // Falls back to X-ANNIVERSARY when the standard property gives nothing.
             return text.isEmpty() ? p.primaryText(u"X-ANNIVERSARY"_s) : text;
         }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Instant messaging"),
         [](const VCardContact& p) { return p.primaryText(u"IMPP"_s); }},
        {QT_TRANSLATE_NOOP("AddressBookPreview", "Note"),
         [](const VCardContact& p) { return p.primaryText(u"NOTE"_s); }},
    };
    return list;
}

} // namespace

QStringList AddressBookPreview::allColumnTitles()
{
    QStringList titles;
    for (const Column& column : columns())
        titles.append(QCoreApplication::translate("AddressBookPreview", column.title));
    return titles;
}

QString AddressBookPreview::fullName(const VCardContact& person)
{
    // Example: first name "Ann" with no last name gives "Ann"; with both empty the formatted name
    // is used.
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
            // The row is cleared and the loop stops at once, so a dropped person never marks any
            // column as filled.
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
            result.columnTitles.append(QCoreApplication::translate("AddressBookPreview", list.at(c).title));
    }
    result.rows.reserve(rows.size());
    // Two people whose columns read the same go to the groups of both.
    QHash<ImportRow, QSet<QString>> groupsByText;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        ImportRow& row = rows[r];
        // Removing from the last column backwards keeps the indices still to be checked valid.
        for (qsizetype c = list.size() - 1; c >= 0; --c) {
            if (!filled.at(c))
                row.removeAt(c);
        }
        result.rows.append(row);
        if (!options.groupAllInOne)
            groupsByText[row].unite(nameSets.at(r));
    }
    if (!options.groupAllInOne) {
        for (qsizetype r = 0; r < rows.size(); ++r)
            result.routing.groupDict.insert(r, groupsByText.value(rows.at(r)));
    }
    return result;
}
