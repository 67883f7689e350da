#pragma once

#include <QString>

// The one rule for group names, wherever a name comes from: the record editor, a document's JSON,
// an import's group column, an address book's groups and a mailbox request's {GROUPNAME}. A name
// is what the group name formatter accepts (letters, digits, space, "-" and "_", at most 42
// units), and two names that differ only in letter case name the same group, as the record editor
// has always judged them.
class GroupNameRule
{
public:
    static bool isValid(const QString& name);
    // Makes text from outside a name the rule accepts (see TextFormatter::formatString); empty when
    // nothing of it is left.
    static QString fromText(const QString& text);
    // "contains illegal characters or length is more than 42"
    static QString description();
    static bool sameName(const QString& a, const QString& b);
    // Equal for names that are the same name: for hashes and sets.
    static QString key(const QString& name);
};
