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
// definition in list order, ignoring case, on copies. The subject and the plain text get the
// values as they are; in the HTML body a value is text, HTML-escaped for where its macro stands
// (element content or an attribute). A value may hold a
// macro of a later definition, which is then replaced too; one of an earlier one stays.
// Where that order cannot matter (no value or alias with a brace, no macro formed across a
// replacement), every macro is replaced in a single pass over each text, with the same result.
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
    // The same in HTML, the value escaped for the place of each occurrence.
    static void replaceMacroInHtml(QString& html, const QString& macro, const QString& value);

private:
    struct Occurrence
    {
        qsizetype at;
        qsizetype field;
    };

    // The definition whose macro the text at this "{" holds, or -1.
    qsizetype macroAt(QStringView text, qsizetype at, qsizetype& close) const;
    // Every macro of the text in order; false when a replacement could make a new macro.
    bool findMacros(QStringView text, QList<Occurrence>& found) const;
    MergedTexts mergeInTurn(const Group& group, const Recipient& recipient, const QString& subject, const QString& text,
                            const QString& html) const;

    QList<FieldPtr> m_fields;
    QStringList m_macros;
    // No alias holds a brace, so that macros cannot overlap and one pass finds them all.
    bool m_singlePass = true;
};
