/*
 * Builds the shared QCommandLineOption declarations, each with a fixed name and value name and a
 * translated description. Some take their description or default text from the caller.
 * parseThrottle() turns a --throttle value into a Throttle. Each function returns a new option, so
 * a command can declare an option and later read it back through another call that gives the same
 * name.
 */
#include "cli/CliOptions.h"
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace CliOptions {

QString documentDescription()
{
    return QCoreApplication::translate("CliOptions", "the Letterfall document (.lfd)");
}

QCommandLineOption group(const QString& description)
{
    return QCommandLineOption(u"group"_s, description, u"NAME"_s);
}

QCommandLineOption createGroups(const QString& name, const QString& description)
{
    return QCommandLineOption(name, description);
}

QCommandLineOption createGroupsAlias()
{
    QCommandLineOption alias(
        u"create-groups"_s,
        QCoreApplication::translate("CliOptions", "the former name of the option that creates groups"));
    // HiddenFromHelp keeps the option out of the generated help while the parser still accepts it.
    alias.setFlags(QCommandLineOption::HiddenFromHelp);
    return alias;
}

QCommandLineOption throttle(const QString& defaultText)
{
    // defaultText fills %1, so each command states its own default inside the same sentence.
    return QCommandLineOption(u"throttle"_s,
                              QCoreApplication::translate(
                                  "CliOptions",
                                  "pause P seconds (s), minutes (m) or hours (h) after every C messages, with the "
                                  "connection closed; \"off\" (or a count or pause of 0) switches throttling off (%1)")
                                  .arg(defaultText),
                              u"C:P|off"_s);
}

// "off" is matched exactly, so "OFF" is treated as C:P and fails. Example: "20:5m" has its colon
// at 2; the pause "5m" ends in m, so units is 1 and the pause becomes "5"; count is 20, delay 5,
// enable true. "20:" fails the length check, and "20:m" fails because chopping leaves an empty
// pause that toInt() rejects.
std::optional<Throttle> parseThrottle(const QString& text)
{
    if (text == u"off")
        return Throttle{};
    const qsizetype colon = text.indexOf(u':');
    // colon <= 0 rejects a missing colon (-1) and an empty count. The size test needs at least one
    // character after the colon.
    if (colon <= 0 || text.size() < colon + 2)
        return std::nullopt;
    QString pause = text.mid(colon + 1);
    Throttle t;
    if (pause.endsWith(u's') || pause.endsWith(u'm') || pause.endsWith(u'h')) {
        // Without a suffix, units stays 0, seconds.
        t.units = pause.endsWith(u'm') ? 1 : pause.endsWith(u'h') ? 2 : 0;
        pause.chop(1);
    }
    bool okCount = false, okPause = false;
    // A negative count or pause parses here but is refused by the range test below.
    t.count = text.left(colon).toInt(&okCount);
    t.delay = pause.toInt(&okPause);
    // The options window's fields take at most 6 and 4 digits.
    if (!okCount || !okPause || t.count < 0 || t.delay < 0 || t.count > 999999 || t.delay > 9999)
        return std::nullopt;
    // A zero count or pause gives a valid Throttle with enable false, as "off" does, except that
    // count, delay and units keep what was written. For example, "0:5m" gives count 0, delay 5,
    // units 1.
    t.enable = t.count > 0 && t.delay > 0;
    return t;
}

QCommandLineOption fromAddress()
{
    return QCommandLineOption(
        u"from-address"_s,
        QCoreApplication::translate("CliOptions", "the sender address of the groups this command creates"), u"A"_s);
}

QCommandLineOption fromName()
{
    return QCommandLineOption(
        u"from-name"_s, QCoreApplication::translate("CliOptions", "the sender name of the groups this command creates"),
        u"N"_s);
}

QCommandLineOption oneGroup()
{
    return QCommandLineOption(u"one-group"_s,
                              QCoreApplication::translate(
                                  "CliOptions", "what names a group the document lacks goes to --group (the default)"));
}

QCommandLineOption operation()
{
    return QCommandLineOption(
        u"op"_s,
        QCoreApplication::translate("CliOptions",
                                    "import (the default), subscribe, unsubscribe (disable) or remove the recipients"),
        u"import|subscribe|unsubscribe|remove"_s);
}

QCommandLineOption importSuppressed()
{
    return QCommandLineOption(
        u"import-suppressed"_s,
        QCoreApplication::translate("CliOptions",
                                    "add addresses on the document's suppression list too (they unsubscribed, were "
                                    "removed by request or bounced; without this they are skipped and counted)"));
}

QCommandLineOption preview(const QString& description)
{
    return QCommandLineOption(u"preview"_s, description);
}

QCommandLineOption host()
{
    return QCommandLineOption(u"host"_s, QCoreApplication::translate("CliOptions", "the server's host name or address"),
                              u"H"_s);
}

QCommandLineOption port()
{
    return QCommandLineOption(u"port"_s, QCoreApplication::translate("CliOptions", "the server's port"), u"P"_s);
}

QCommandLineOption user()
{
    return QCommandLineOption(u"user"_s, QCoreApplication::translate("CliOptions", "the user name to log in with"),
                              u"U"_s);
}

QCommandLineOption passwordStdin(const QString& description)
{
    return QCommandLineOption(u"password-stdin"_s, description);
}

QCommandLineOption trustFingerprint()
{
    return QCommandLineOption(u"trust-fingerprint"_s,
                              QCoreApplication::translate(
                                  "CliOptions",
                                  "trust exactly the server certificate with this SHA-256 fingerprint (as a failed "
                                  "connection shows it) for this host and port; \"-\" goes back to the system's trust "
                                  "store"),
                              u"SHA256|-"_s);
}

QCommandLineOption keepEncryption(const QString& description)
{
    return QCommandLineOption(u"keep-encryption"_s, description);
}

} // namespace CliOptions
