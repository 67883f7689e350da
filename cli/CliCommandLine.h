#pragma once

#include "cli/CliCommand.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QCommandLineParser;

// One command's arguments: the options and positional arguments it declares, parsed with
// QCommandLineParser, and its --help text generated from the same declarations, so that what a
// command accepts and what its help says cannot drift apart. Options that several commands
// share are declared once in CliOptions.
class CliCommandLine
{
public:
    enum class Arity {
        Required,  // exactly one
        Optional,  // none or one
        OneOrMore, // takes the rest, at least one
        Any,       // takes the rest, maybe none
    };

    // command: the words after "letterfall-cli" ("info", "settings smtp"). description: what the
    // command does, printed under the usage line; "\n\n" starts a new paragraph.
    explicit CliCommandLine(QString command, QString description = {});
    CliCommandLine(CliCommandLine&&) noexcept;
    CliCommandLine& operator=(CliCommandLine&&) noexcept;
    ~CliCommandLine();

    CliCommandLine& add(const QCommandLineOption& option);
    CliCommandLine& add(const QList<QCommandLineOption>& options);
    // A positional argument, in order: its name in the usage line ("DOC", "PATH|URL") and what
    // it is (may be empty when the description says it already).
    CliCommandLine& argument(const QString& name, const QString& description, Arity arity = Arity::Required);
    // The usage line after the command's name when the generated one ("DOC [options]") does
    // not say enough, e.g. "DOC --from-json FILE|-" for an option that must be given.
    CliCommandLine& synopsis(const QString& synopsis);
    // A paragraph after the options (exit statuses, where to read more).
    CliCommandLine& epilogue(const QString& text);

    // Parses the words after the command's name. On a bad option, a missing value or a wrong
    // number of positional arguments it prints "letterfall-cli COMMAND: reason" and the usage
    // line on standard error and returns false (the command then ends with usageOrIoError).
    bool parse(const QStringList& arguments, CliStreams& streams);

    bool isSet(const QCommandLineOption& option) const;
    // The option's last value; null when the option was not given.
    QString value(const QCommandLineOption& option) const;
    QStringList values(const QCommandLineOption& option) const;
    // The positional arguments in order; value(name) of a positional one by its declared name
    // (null when not given). Repeated ones: positional().mid(index).
    const QStringList& positional() const { return m_positional; }
    QString argumentValue(const QString& name) const;

    // A whole number in [minimum, maximum] given to option, or nullopt after printing
    // "letterfall-cli COMMAND: OPTION takes a whole number from MIN to MAX, not “X”". Only
    // call when the option is set.
    std::optional<qint64> number(const QCommandLineOption& option, qint64 minimum, qint64 maximum,
                                 CliStreams& streams) const;
    // One of choices (compared as written) or nullopt after printing "OPTION must be A, B or C".
    std::optional<QString> choice(const QCommandLineOption& option, const QStringList& choices,
                                  CliStreams& streams) const;
    // on/off as a bool, or nullopt after printing "OPTION must be on or off".
    std::optional<bool> onOff(const QCommandLineOption& option, CliStreams& streams) const;

    // "letterfall-cli COMMAND: message" on standard error; returns usageOrIoError.
    int fail(CliStreams& streams, const QString& message) const;
    // fail() followed by the usage line and where to read more: for arguments that do not fit
    // together.
    int usageError(CliStreams& streams, const QString& message) const;

    const QString& command() const { return m_command; }
    // "Usage: letterfall-cli COMMAND SYNOPSIS", wrapped under the synopsis when long.
    QString usageLine() const;
    QString helpText() const;

    // "--name" or "-n": how an option is written on the command line (its longest name).
    static QString spelling(const QCommandLineOption& option);

private:
    struct Argument
    {
        QString name;
        QString description;
        Arity arity;
    };

    QString generatedSynopsis() const;
    bool checkPositional(CliStreams& streams);

    QString m_command;
    QString m_description;
    QString m_synopsis;
    QString m_epilogue;
    QList<QCommandLineOption> m_options;
    QList<Argument> m_arguments;
    std::unique_ptr<QCommandLineParser> m_parser;
    QStringList m_positional;
};
