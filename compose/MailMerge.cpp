/*
 * Fills a letter's subject, plain text and HTML body with one recipient's values. The constructor
 * turns each field alias into its macro string, keeping `m_macros` and `m_fields` index for index,
 * and notes whether any alias holds a brace. `merge` normally scans each text once (`findMacros`,
 * `macroAt`), looks up each needed value once and rebuilds the texts in a single pass. It falls
 * back to `mergeInTurn`, which replaces one definition after another, when a brace in an alias or
 * value, or a stray "{", could let replacements interact. HTML values are escaped for their
 * position through `HtmlMergeEscaping`.
 */
#include "compose/MailMerge.h"

#include "compose/HtmlMergeEscaping.h"
#include "model/StringUtilities.h"

#include <QVarLengthArray>

#include <utility>

using namespace Qt::StringLiterals;

MailMerge::MailMerge(const QList<FieldPtr>& fields) : m_fields(fields)
{
    // `m_macros[i]` belongs to `m_fields[i]`; later code indexes both with the same number.
    m_macros.reserve(fields.size());
    for (const FieldPtr& field : fields) {
        m_macros.append(StringUtilities::stringAsMacroID(field->alias()));
        // One alias with a brace sends every merge of this object through `mergeInTurn`.
        if (field->alias().contains(u'{') || field->alias().contains(u'}'))
            m_singlePass = false;
    }
}

QString MailMerge::valueFor(const Field& field, const Group& group, const Recipient& recipient)
{
    QString value;
    // Built-in definitions are told apart by uid; a built-in uid not listed here leaves the value
    // null, so the default applies.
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
        // A recipient without a field map, or without this uid in it, leaves the value null.
        value = recipient.fields()->value(field.uid());
    }
    // Only a null value takes the default, and a null default becomes "", so the result is never
    // null. An empty value stays empty.
    if (value.isNull())
        value = field.defa().isNull() ? u""_s : field.defa();
    return value;
}

namespace {

// Every macro opens with "{", which has no other case: find that quickly, then compare the
// whole macro ignoring case (a case-insensitive search over a long body costs far more).
qsizetype findMacro(const QString& text, const QString& macro, qsizetype from)
{
    // A macro that does not open with "{" falls back to the slower case-insensitive search of the
    // whole text.
    if (!macro.startsWith(u'{'))
        return text.indexOf(macro, from, Qt::CaseInsensitive);
    const QStringView view(text);
    // The loop stops once fewer characters remain than the macro has.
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
    // An empty macro would match at every position, so nothing is replaced.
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
        // Searching resumes in the original text after the occurrence, so an inserted value is
        // never searched: a value holding the same macro stays as it is.
        from = at + macro.size();
        at = findMacro(text, macro, from);
    }
    result.append(QStringView(text).mid(from));
    text = result;
}

void MailMerge::replaceMacroInHtml(QString& html, const QString& macro, const QString& value)
{
    if (html.isEmpty() || macro.isEmpty())
        return;
    QList<qsizetype> positions;
    // All positions are collected from the unchanged HTML first, so that `placesOf` judges each
    // one against the original markup.
    for (qsizetype at = findMacro(html, macro, 0); at >= 0; at = findMacro(html, macro, at + macro.size()))
        positions.append(at);
    if (positions.isEmpty())
        return;
    // `places[k]` describes `positions[k]`.
    const QList<HtmlMergeEscaping::Place> places = HtmlMergeEscaping::placesOf(html, positions);
    QString result;
    result.reserve(html.size() + value.size());
    qsizetype from = 0;
    for (qsizetype k = 0; k < positions.size(); ++k) {
        result.append(QStringView(html).sliced(from, positions[k] - from));
        result.append(HtmlMergeEscaping::escaped(value, places[k]));
        from = positions[k] + macro.size();
    }
    result.append(QStringView(html).sliced(from));
    html = result;
}

MergedTexts MailMerge::mergeInTurn(const Group& group, const Recipient& recipient, const QString& subject,
                                   const QString& text, const QString& html) const
{
    // The copies keep null texts null, because the replace functions return at once on empty
    // input.
    MergedTexts merged{subject, text, html};
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const QString& macro = m_macros[i];
        // Skip the value lookup when no text holds the macro's opening.
        if (!merged.subject.contains(u'{') && !merged.text.contains(u'{') && !merged.html.contains(u'{'))
            break;
        const QString value = valueFor(*m_fields[i], group, recipient);
        // The same value goes into all three texts. A later definition's macro inside this value
        // is replaced on a later turn; an earlier one's stays.
        replaceMacro(merged.subject, macro, value);
        replaceMacro(merged.text, macro, value);
        replaceMacroInHtml(merged.html, macro, value);
    }
    return merged;
}

qsizetype MailMerge::macroAt(QStringView text, qsizetype at, qsizetype& close) const
{
    // The scan stops at the next brace of either kind, so "{a{b}" yields no macro at the first "{"
    // and leaves `close` on the second.
    close = at + 1;
    while (close < text.size() && text[close] != u'}' && text[close] != u'{')
        ++close;
    if (close == text.size() || text[close] != u'}')
        return -1;
    const QStringView candidate = text.sliced(at, close - at + 1);
    // The first definition wins: a later one with the same macro would find nothing left.
    for (qsizetype i = 0; i < m_macros.size(); ++i) {
        // The length is compared before the case-insensitive comparison to skip most candidates
        // cheaply.
        if (m_macros[i].size() == candidate.size() && candidate.compare(m_macros[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool MailMerge::findMacros(QStringView text, QList<Occurrence>& found) const
{
    // A "{" that is no macro and is followed by a macro before any "}" could, with the value,
    // become a macro that a later definition replaces: "{RECIPIENT{FROMNAME}NAME}".
    bool openBrace = false;
    for (qsizetype at = text.indexOf(u'{'); at >= 0;) {
        qsizetype close = 0;
        const qsizetype field = macroAt(text, at, close);
        if (field >= 0) {
            // A macro after an unmatched "{" makes the whole text unsuitable for one pass.
            if (openBrace)
                return false;
            found.append({at, field});
        }
        // Only a non-macro that stops at another "{" leaves a brace open; "{x}" closes with "}"
        // and resets the flag. In "{RECIPIENT{FROMNAME}NAME}", the first "{" sets the flag and
        // "{FROMNAME}" then returns false.
        openBrace = field < 0 && close < text.size() && text[close] == u'{';
        // When the scan stopped at a "{", that brace is examined next as a possible macro opening.
        at = close < text.size() && text[close] == u'{' ? close : text.indexOf(u'{', close);
    }
    return true;
}

MergedTexts MailMerge::merge(const Group& group, const Recipient& recipient, const QString& subject,
                             const QString& text, const QString& html) const
{
    if (!m_singlePass)
        return mergeInTurn(group, recipient, subject, text, html);
    const QString* texts[] = {&subject, &text, &html};
    QList<Occurrence> found[3];
    for (int t = 0; t < 3; ++t) {
        // One unsuitable text sends all three to `mergeInTurn`, so every text is merged the same
        // way.
        if (!findMacros(*texts[t], found[t]))
            return mergeInTurn(group, recipient, subject, text, html);
    }
    // Each definition's value once; one with a brace could hold or complete another macro.
    QVarLengthArray<QString, 16> values(m_fields.size());
    QVarLengthArray<bool, 16> known(m_fields.size(), false);
    for (const QList<Occurrence>& occurrences : found) {
        for (const Occurrence& occurrence : occurrences) {
            if (known[occurrence.field])
                continue;
            known[occurrence.field] = true;
            QString& value = values[occurrence.field];
            value = valueFor(*m_fields[occurrence.field], group, recipient);
            // A value with a brace could form or complete a macro, so the values gathered so far
            // are discarded and the texts are merged in turn.
            if (value.contains(u'{') || value.contains(u'}'))
                return mergeInTurn(group, recipient, subject, text, html);
        }
    }
    MergedTexts merged{subject, text, html};
    QString* results[] = {&merged.subject, &merged.text, &merged.html};
    for (int t = 0; t < 3; ++t) {
        if (found[t].isEmpty())
            continue;
        const QString& source = *texts[t];
        // The exact length is computed before reserving: a 20-character source whose "{NAME}" (6)
        // becomes "Ann" (3) yields 17.
        qsizetype size = source.size();
        for (const Occurrence& occurrence : std::as_const(found[t]))
            size += values[occurrence.field].size() - m_macros[occurrence.field].size();
        // In the HTML body a value is text, escaped for where its macro stands.
        QList<HtmlMergeEscaping::Place> places;
        // Only the HTML body, at index 2, needs positions and escaping.
        if (t == 2) {
            QList<qsizetype> positions;
            positions.reserve(found[t].size());
            for (const Occurrence& occurrence : std::as_const(found[t]))
                positions.append(occurrence.at);
            places = HtmlMergeEscaping::placesOf(source, positions);
        }
        QString result;
        result.reserve(size);
        qsizetype from = 0;
        for (qsizetype k = 0; k < found[t].size(); ++k) {
            const Occurrence& occurrence = found[t][k];
            result.append(QStringView(source).sliced(from, occurrence.at - from));
            if (t == 2)
                result.append(HtmlMergeEscaping::escaped(values[occurrence.field], places[k]));
            else
                result.append(values[occurrence.field]);
            // The source is skipped by the macro's own length, and the text is taken as found,
            // whatever its letter case.
            from = occurrence.at + m_macros[occurrence.field].size();
        }
        // The text after the last macro, or the whole source when none was found.
        result.append(QStringView(source).sliced(from));
        *results[t] = std::move(result);
    }
    return merged;
}
