#pragma once

#include "model/TextFormatter.h"

#include <QList>
#include <QString>

#include <memory>

// One row of the record editor form: what it is called, which property it edits, what it shows
// when the record has no value, how it may be edited and which input rule applies.
struct FormRow
{
    enum class Style { Mandatory, Additional, Disabled, Regular };

    QString label;
    // The property name; a trailing "*" marks a key that must be unique in its list, and
    // "fields.<uid>" edits a recipient's custom value. "enabled" drives the check box.
    QString key;
    QString defaultValue;
    Style style = Style::Regular;
    std::shared_ptr<const TextFormatter> formatter;

    bool isKeyField() const { return key.contains(u'*'); }
    bool isEnabledRow() const { return key == u"enabled"; }
    // The key without its "*".
    QString fieldName() const;
    // The custom field uid of a "fields.<uid>" key, else a null string.
    QString compoundUid() const;
};

using FormRows = QList<FormRow>;
