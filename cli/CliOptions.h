#pragma once

#include <QCommandLineOption>
#include <QString>

// The options that several commands share, declared once: the same name, value name and meaning
// wherever they appear. A command adds them to its CliCommandLine and reads them back with the
// same declaration (QCommandLineParser matches options by name).
namespace CliOptions {

// The positional argument naming the document.
inline const QString Document = QStringLiteral("DOC");
QString documentDescription();

// --group NAME; what the group is for differs between commands.
QCommandLineOption group(const QString& description);
// --create-groups, --from-address A, --from-name N: groups a document lacks are created, with
// this sender.
QCommandLineOption createGroups(const QString& description);
QCommandLineOption fromAddress();
QCommandLineOption fromName();
// --one-group: what names a group the document lacks goes to --group instead.
QCommandLineOption oneGroup();
// --op import|subscribe|unsubscribe|remove
QCommandLineOption operation();
// --import-suppressed: addresses on the document's suppression list are added too.
QCommandLineOption importSuppressed();
// --preview: print what would be applied and change nothing.
QCommandLineOption preview(const QString& description);

// The mail-server accounts (settings smtp, settings pop3).
QCommandLineOption host();
QCommandLineOption port();
QCommandLineOption user();
QCommandLineOption passwordStdin(const QString& description);
QCommandLineOption trustFingerprint();
QCommandLineOption keepEncryption(const QString& description);

} // namespace CliOptions
