#pragma once

#include <QList>
#include <QString>

// RFC 5322 address lists as mail programs put them on the clipboard: parsed with GMime (quoted
// display names, comments, encoded words, groups) and written with a display name quoted only
// where it needs to be ("Ann Lee <ann@example.org>", "\"Lee, Ann\" <ann@example.org>").
namespace MailboxList {

struct Mailbox
{
    QString name;    // the display name, trimmed; empty when none
    QString address; // the address, trimmed
};

// Every mailbox of text, members of named groups included. Line ends separate entries as
// commas do, since some programs put one mailbox on each line.
QList<Mailbox> parse(const QString& text);
// One mailbox as it goes into an address list.
QString format(const QString& name, const QString& address);

} // namespace MailboxList
