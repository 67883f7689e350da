#pragma once

#include <QByteArray>
#include <QString>

// Plain text out of the text formats request mails come in, other than HTML (the composition
// core flattens that): text/enriched (RFC 1896), format=flowed (RFC 3676) and RTF. Each runs in
// one pass over its input, so hostile input costs time in proportion to its size only.
namespace MailText {

// The enriched commands removed, then line breaks unfolded: one line feed becomes a space, two
// become one line feed. A "<param>" goes with everything up to its "</param>"; one without a
// closing "</param>" is removed alone.
QString enrichedToPlainText(const QString& enriched);

// Soft line breaks of format=flowed text joined (quote depth kept, space-stuffing removed; with
// delSp the space before a soft break goes too) as long as the joined line stays within
// lineLimit bytes; a line that would pass it starts a new line. Works on bytes of any
// ASCII-compatible charset.
QByteArray unwrapFlowed(const QByteArray& flowed, bool delSp, qsizetype lineLimit = 80);

// The characters of an RTF document: groups, control words and destinations that hold no text
// (font and colour tables, pictures, "\*" groups) dropped; \par, \line and \tab as line feeds and
// tabs; \'hh in the document's ANSI code page; \uN as that character.
QString rtfToPlainText(const QByteArray& rtf);

} // namespace MailText
