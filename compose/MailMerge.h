#pragma once

#include "model/Field.h"
#include "model/Group.h"
#include "model/Recipient.h"

#include <QList>
#include <QString>

// A letter's texts filled in for one recipient. A text that the letter does not have stays null.
struct MergedTexts
{
    QString subject;
    QString text;
    QString html;
};

// Replaces every "{ALIAS}" macro by the recipient's or group's value, definition after
// definition in list order, ignoring case, on copies; nothing is escaped.
class MailMerge
{
public:
    // fields: the document's definitions, built-in ones included, in list order.
    explicit MailMerge(const QList<FieldPtr>& fields);

    MergedTexts merge(const Group& group, const Recipient& recipient, const QString& subject, const QString& text,
                      const QString& html) const;

    // The value a definition gives for this recipient: built-in ones from the records, custom
    // ones from the recipient's values; the default (or "") when there is none.
    static QString valueFor(const Field& field, const Group& group, const Recipient& recipient);
    // Every occurrence of macro (ignoring case) replaced in one left-to-right pass.
    static void replaceMacro(QString& text, const QString& macro, const QString& value);

private:
    QList<FieldPtr> m_fields;
    QStringList m_macros;
};
