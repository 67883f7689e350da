#include "compose/MailMerge.h"

#include "model/StringUtilities.h"

using namespace Qt::StringLiterals;

MailMerge::MailMerge(const QList<FieldPtr>& fields) : m_fields(fields)
{
    m_macros.reserve(fields.size());
    for (const FieldPtr& field : fields)
        m_macros.append(StringUtilities::stringAsMacroID(field->alias()));
}

QString MailMerge::valueFor(const Field& field, const Group& group, const Recipient& recipient)
{
    QString value;
    if (field.isBuiltIn()) {
        const QString& uid = field.uid();
        if (uid == u"group.name"_s)
            value = group.name();
        else if (uid == u"group.fromname"_s)
            value = group.fromName();
        else if (uid == u"group.fromaddress"_s)
            value = group.fromAddress();
        else if (uid == u"recipient.address"_s)
            value = recipient.address();
        else if (uid == u"recipient.name"_s)
            value = recipient.name();
    } else if (recipient.fields()) {
        value = recipient.fields()->value(field.uid());
    }
    if (value.isNull())
        value = field.defa().isNull() ? u""_s : field.defa();
    return value;
}

namespace {

// Every macro opens with "{", which has no other case: find that quickly, then compare the
// whole macro ignoring case (a case-insensitive search over a long body costs far more).
qsizetype findMacro(const QString& text, const QString& macro, qsizetype from)
{
    if (!macro.startsWith(u'{'))
        return text.indexOf(macro, from, Qt::CaseInsensitive);
    const QStringView view(text);
    for (qsizetype at = text.indexOf(u'{', from); at >= 0 && at + macro.size() <= text.size();
         at = text.indexOf(u'{', at + 1)) {
        if (view.mid(at, macro.size()).compare(macro, Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

} // namespace

void MailMerge::replaceMacro(QString& text, const QString& macro, const QString& value)
{
    if (text.isEmpty() || macro.isEmpty())
        return;
    qsizetype at = findMacro(text, macro, 0);
    if (at < 0)
        return;
    QString result;
    result.reserve(text.size() + value.size());
    qsizetype from = 0;
    while (at >= 0) {
        result.append(QStringView(text).mid(from, at - from));
        result.append(value);
        from = at + macro.size();
        at = findMacro(text, macro, from);
    }
    result.append(QStringView(text).mid(from));
    text = result;
}

MergedTexts MailMerge::merge(const Group& group, const Recipient& recipient, const QString& subject,
                             const QString& text, const QString& html) const
{
    MergedTexts merged{subject, text, html};
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const QString& macro = m_macros[i];
        // Skip the value lookup when no text holds the macro's opening.
        if (!merged.subject.contains(u'{') && !merged.text.contains(u'{') && !merged.html.contains(u'{'))
            break;
        const QString value = valueFor(*m_fields[i], group, recipient);
        replaceMacro(merged.subject, macro, value);
        replaceMacro(merged.text, macro, value);
        replaceMacro(merged.html, macro, value);
    }
    return merged;
}
