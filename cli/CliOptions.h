#pragma once

#include <QCommandLineOption>
#include <QString>

#include <optional>

// The options that several commands share, declared once: the same name, value name and meaning
// wherever they appear. A command adds them to its CliCommandLine and reads them back with the
// same declaration (QCommandLineParser matches options by name).
namespace CliOptions {

// The positional argument naming the document.
inline const QString Document = QStringLiteral("DOC");
QString documentDescription();

// --group NAME; what the group is for differs between commands.
QCommandLineOption group(const QString& description);
// The option that creates groups, named after what it creates in each command
// (--create-missing-groups, --groups-from-requests, --groups-from-book), and --from-address A,
// --from-name N, the sender of the groups created.
QCommandLineOption createGroups(const QString& name, const QString& description);
// --create-groups, the name all three once shared: it still works, hidden from the help.
QCommandLineOption createGroupsAlias();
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

// --throttle C:P|off, the same in options set and send.
QCommandLineOption throttle(const QString& defaultText);
struct Throttle
{
    bool enable = false;
    int count = 0;
    int delay = 0;
    int units = 0; // 0 seconds, 1 minutes, 2 hours
};
// "C:P" with P ending in s, m or h (seconds without a unit), or "off"; a count or pause of 0
// switches throttling off as "off" does. nullopt when text is neither.
std::optional<Throttle> parseThrottle(const QString& text);

// The mail-server accounts (settings smtp, settings pop3).
QCommandLineOption host();
QCommandLineOption port();
QCommandLineOption user();
QCommandLineOption passwordStdin(const QString& description);
QCommandLineOption trustFingerprint();
QCommandLineOption keepEncryption(const QString& description);

} // namespace CliOptions
