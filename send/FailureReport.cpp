/*
 * Writes a run's failed recipients as CSV. There is a header line, then one line per failure. A
 * field is quoted only when it needs to be. Every line, the last included, ends in CRLF, and the
 * whole is encoded in UTF-8. likelyOnContinue() marks failures with a 4xx reply class.
 */
#include "send/FailureReport.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace FailureReport {

namespace {

QString field(const QString& value)
{
    // Quoting is needed only for a comma, a double quote or a line break. For example, a"b,c
    // becomes "a""b,c" with the inner quote doubled.
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace

bool likelyOnContinue(const SmtpOutcome& outcome)
{
    return outcome.reply.codeClass() == 4;
}

QByteArray csv(const QList<SendingRunResult::Failure>& failures)
{
    QStringList lines{u"Group,Name,Address,Reply code,Server reply,Reason,Likely to succeed on Continue"_s};
    for (const SendingRunResult::Failure& f : failures) {
        const QStringList fields{f.group,
                                 f.name,
                                 f.address,
                                 f.outcome.reply.isValid() ? QString::number(f.outcome.reply.code) : QString(),
                                 f.outcome.reply.lines.join(u' '),
                                 f.outcome.reason,
                                 likelyOnContinue(f.outcome) ? u"yes"_s : u"no"_s};
        QStringList quoted;
        for (const QString& value : fields)
            quoted.append(field(value));
        lines.append(quoted.join(u','));
    }
    return (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

} // namespace FailureReport
