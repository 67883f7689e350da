#pragma once

#include <QString>
#include <QStringList>

struct ImportResult;
struct Pop3Settings;
struct SmtpSettings;

// What letterfall-cli says about the core's results, in its own options and words: the desktop
// program's texts speak of buttons and windows the command line does not have.
namespace CliWording {

// The encryption as --tls takes it: "none", "ssl" or "starttls".
QString smtpEncryption(int tlsType);
// The encryption as settings pop3 --ssl takes it: "off", "on" or "starttls".
QString pop3Encryption(int tlsType);

// One line about the account: "mail.example.org:587, starttls, PLAIN login" or, when no host is
// set, what to run.
QString smtpAccount(const SmtpSettings& settings);
QString pop3Account(const Pop3Settings& settings);

// The options still to give before the account can be used: "--host HOST", "--user USER",
// "--password-stdin" (user and password only where the account logs in). Empty when complete.
QStringList missingSmtpOptions(const SmtpSettings& settings);
QStringList missingPop3Options(const Pop3Settings& settings);

// What an import, scan, address book or mailbox run did: its title line and its message.
// source names what was read ("the file", "the files", "the mailbox", "the address book").
QString importResult(const ImportResult& result, const QString& source);

} // namespace CliWording
