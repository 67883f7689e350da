/*
 * Declares a sub-command's options and positional arguments once, then parses words against that
 * declaration and renders the usage line and help text from it. The builder methods only collect.
 * parse creates a fresh QCommandLineParser on every call, reports a trailing option that lacks its
 * value, lets Qt parse, then checks the positional words against the declared arities. The
 * accessors read from that parser and give an empty or unset result before parse has run. Messages
 * are written as "letterfall-cli COMMAND: message", and usage errors add the usage line and a
 * pointer to --help.
 */
#include "cli/CliCommandLine.h"

#include <QCommandLineParser>

#include <QCoreApplication>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Help text lines stay within this many columns; option descriptions start at most this far in.
constexpr qsizetype HelpWidth = 96;
// Caps the names column of the help tables, so one long option name cannot push every description
// far to the right.
constexpr qsizetype MaxNameColumn = 30;

// Breaks text at spaces into lines of at most width columns (a longer word keeps its own line);
// the text's own line breaks stay.
QStringList wrap(const QString& text, qsizetype width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            // Example with width 10 and the words "aa bbbb cccc": "aa bbbb" is 7 columns, and
            // adding " cccc" would make 12, so "aa bbbb" is kept and "cccc" starts a new line. A
            // first word on an empty line is always taken, however long it is.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines.append(line);
                line.clear();
            }
            line += line.isEmpty() ? word : u' ' + word;
        }
        // An empty paragraph still adds an empty line, so blank lines in the text are kept.
        lines.append(line);
    }
    return lines;
}

// The synopsis' words, a bracketed or parenthesised group being one word.
QStringList synopsisWords(const QString& synopsis)
{
    QStringList words;
    QString word;
    int depth = 0;
    // Depth counts open brackets, so "FILE [--group NAME] (a|b)" gives three words: FILE,
    // "[--group NAME]" and "(a|b)". A closing bracket at depth 0 is an ordinary character.
    for (const QChar c : synopsis) {
        if (c == u'[' || c == u'(')
            ++depth;
        else if ((c == u']' || c == u')') && depth > 0)
            --depth;
        if (c == u' ' && depth == 0) {
            if (!word.isEmpty())
                words.append(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QString dashed(const QString& name)
{
    // One-character names get one dash and longer names get two: "y" gives "-y", and "yes" gives
    // "--yes".
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// "-y, --yes" or "--group NAME".
QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names.append(dashed(name));
    QString text = names.join(u", "_s);
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

// Two columns: names, then descriptions wrapped beside them.
void appendTable(QString& out, const QList<std::pair<QString, QString>>& rows)
{
    // The column is the widest names plus 4, capped at MaxNameColumn. For "--group NAME" (12
    // characters) that gives 16, and its head "  --group NAME" of 14 characters plus one space
    // fits.
    qsizetype column = 0;
    for (const auto& [names, description] : rows)
        column = std::max(column, names.size() + 4);
    column = std::min(column, MaxNameColumn);
    for (const auto& [names, description] : rows) {
        const QString head = u"  "_s + names;
        if (description.isEmpty()) {
            out += head + u'\n';
            continue;
        }
        // Names too long for the column put their description on the lines below.
        const bool ownLine = head.size() + 1 > column;
        if (ownLine)
            out += head + u'\n';
        // Descriptions wrap within what HelpWidth leaves after the column; with a column of 16
        // that is 80 columns.
        const QStringList lines = wrap(description, HelpWidth - column);
        for (qsizetype i = 0; i < lines.size(); ++i)
            out += (i == 0 && !ownLine ? head : QString()).leftJustified(column) + lines.at(i) + u'\n';
    }
}

} // namespace

CliCommandLine::CliCommandLine(QString command, QString description)
    : m_command(std::move(command)), m_description(std::move(description))
{
}

CliCommandLine::CliCommandLine(CliCommandLine&&) noexcept = default;
CliCommandLine& CliCommandLine::operator=(CliCommandLine&&) noexcept = default;
CliCommandLine::~CliCommandLine() = default;

CliCommandLine& CliCommandLine::add(const QCommandLineOption& option)
{
    // Options keep the order in which they were added, and the Options table of the help follows
    // that order.
    m_options.append(option);
    return *this;
}

CliCommandLine& CliCommandLine::add(const QList<QCommandLineOption>& options)
{
    m_options.append(options);
    return *this;
}

CliCommandLine& CliCommandLine::argument(const QString& name, const QString& description, Arity arity)
{
    // Declaration order matters: checkPositional walks the arguments in this order, and
    // argumentValue gives the i-th declared argument the i-th positional word.
    m_arguments.append({name, description, arity});
    return *this;
}

CliCommandLine& CliCommandLine::synopsis(const QString& synopsis)
{
    m_synopsis = synopsis;
    return *this;
}

CliCommandLine& CliCommandLine::epilogue(const QString& text)
{
    m_epilogue = text;
    return *this;
}

QString CliCommandLine::spelling(const QCommandLineOption& option)
{
    // Picks the longest name, and on a tie the first one, so names {"y", "yes"} are spelled
    // "--yes" in messages.
    QString longest;
    for (const QString& name : option.names()) {
        if (name.size() > longest.size())
            longest = name;
    }
    return dashed(longest);
}

bool CliCommandLine::parse(const QStringList& arguments, CliStreams& streams)
{
    // A new parser on each call, together with the cleared positional list, means nothing from an
    // earlier parse survives.
    m_parser = std::make_unique<QCommandLineParser>();
    // Compacted short options read "-ab" as -a -b. ParseAsOptions keeps words after a positional
    // argument working as options.
    m_parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser->setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    m_parser->addOptions(m_options);
    m_positional.clear();

    // QCommandLineParser says "Missing value after '--group'."; say it the way every other
    // message here does.
    if (!arguments.isEmpty() && arguments.last() != u"--"_s) {
        const QString& last = arguments.last();
        for (const QCommandLineOption& option : std::as_const(m_options)) {
            if (option.valueName().isEmpty())
                continue;
            for (const QString& name : option.names()) {
                if (last == dashed(name) && !arguments.mid(0, arguments.size() - 1).contains(u"--"_s)) {
                    usageError(streams, QCoreApplication::translate("CliCommandLine", "%1 needs a value").arg(last));
                    return false;
                }
            }
        }
    }

    // The first word is taken as the program's name.
    if (!m_parser->parse(QStringList{u"letterfall-cli"_s} + arguments)) {
        // Unknown options get this file's wording, naming the first one with its dashes. Any other
        // error uses Qt's own text.
        const QStringList unknown = m_parser->unknownOptionNames();
        usageError(
            streams,
            unknown.isEmpty()
                ? m_parser->errorText()
                : QCoreApplication::translate("CliCommandLine", "unknown option “%1”").arg(dashed(unknown.first())));
        return false;
    }
    m_positional = m_parser->positionalArguments();
    return checkPositional(streams);
}

bool CliCommandLine::checkPositional(CliStreams& streams)
{
    qsizetype index = 0;
    for (const Argument& argument : std::as_const(m_arguments)) {
        // OneOrMore and Any take every remaining word.
        const bool rest = argument.arity == Arity::OneOrMore || argument.arity == Arity::Any;
        const bool required = argument.arity == Arity::Required || argument.arity == Arity::OneOrMore;
        if (index >= m_positional.size()) {
            if (required) {
                usageError(streams, QCoreApplication::translate("CliCommandLine", "%1 is missing").arg(argument.name));
                return false;
            }
            break;
        }
        // Example: FILE declared OneOrMore with the words a b c moves index to 3, and nothing is
        // left over. NAME declared Required with the words a b moves index to 1, so "b" is
        // reported as unexpected.
        index = rest ? m_positional.size() : index + 1;
    }
    if (index < m_positional.size()) {
        usageError(
            streams,
            QCoreApplication::translate("CliCommandLine", "unexpected argument “%1”").arg(m_positional.at(index)));
        return false;
    }
    return true;
}

bool CliCommandLine::isSet(const QCommandLineOption& option) const
{
    // Before parse has run there is no parser, so every option reads as unset.
    return m_parser && m_parser->isSet(option);
}

QString CliCommandLine::value(const QCommandLineOption& option) const
{
    return isSet(option) ? m_parser->value(option) : QString();
}

QStringList CliCommandLine::values(const QCommandLineOption& option) const
{
    return isSet(option) ? m_parser->values(option) : QStringList();
}

QString CliCommandLine::argumentValue(const QString& name) const
{
    for (qsizetype i = 0; i < m_arguments.size(); ++i) {
        if (m_arguments.at(i).name == name)
            return m_positional.value(i);
    }
    return QString();
}

std::optional<qint64> CliCommandLine::number(const QCommandLineOption& option, qint64 minimum, qint64 maximum,
                                             CliStreams& streams) const
{
    const QString text = value(option);
    bool ok = false;
    // The text is trimmed first, so " 5 " is accepted. Example with minimum 1 and no maximum: the
    // text 0 gives "takes a whole number of 1 or more, not “0”".
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (ok && n >= minimum && n <= maximum)
        return n;
    const QString range =
        maximum == std::numeric_limits<qint64>::max()
            ? QCoreApplication::translate("CliCommandLine", "of %1 or more").arg(minimum)
            : QCoreApplication::translate("CliCommandLine", "from %1 to %2").arg(minimum).arg(maximum);
    fail(streams, QCoreApplication::translate("CliCommandLine", "%1 takes a whole number %2, not “%3”")
                      .arg(spelling(option), range, text));
    return std::nullopt;
}

std::optional<QString> CliCommandLine::choice(const QCommandLineOption& option, const QStringList& choices,
                                              CliStreams& streams) const
{
    const QString text = value(option);
    if (choices.contains(text))
        return text;
    // {"on", "off"} gives "on or off", {"a", "b", "c"} gives "a, b or c", and a single choice
    // stands alone.
    const QString list = choices.size() < 2
                             ? choices.join(QString())
                             : choices.mid(0, choices.size() - 1).join(u", "_s) + u" or "_s + choices.last();
    fail(streams, QCoreApplication::translate("CliCommandLine", "%1 must be %2").arg(spelling(option), list));
    return std::nullopt;
}

std::optional<bool> CliCommandLine::onOff(const QCommandLineOption& option, CliStreams& streams) const
{
    // On a bad value, choice has already written the message, so this only passes the failure on.
    const std::optional<QString> text = choice(option, {u"on"_s, u"off"_s}, streams);
    if (!text)
        return std::nullopt;
    return *text == u"on"_s;
}

int CliCommandLine::fail(CliStreams& streams, const QString& message) const
{
    // Returns usageOrIoError so that a caller can return fail's result directly as its exit
    // status.
    streams.err << QCoreApplication::translate("CliCommandLine", "letterfall-cli %1: %2\n").arg(m_command, message);
    return CliExit::usageOrIoError;
}

int CliCommandLine::usageError(CliStreams& streams, const QString& message) const
{
    fail(streams, message);
    streams.err << usageLine() << u'\n'
                << QCoreApplication::translate("CliCommandLine", "Run “letterfall-cli %1 --help” for its options.\n")
                       .arg(m_command);
    return CliExit::usageOrIoError;
}

QString CliCommandLine::generatedSynopsis() const
{
    QStringList words;
    for (const Argument& argument : m_arguments) {
        // Example: FILE declared Required and OUT declared Optional give "FILE [OUT]". "
        // [options]" is added when any option is declared.
        switch (argument.arity) {
        case Arity::Required:
            words.append(argument.name);
            break;
        case Arity::Optional:
            words.append(u"[%1]"_s.arg(argument.name));
            break;
        case Arity::OneOrMore:
            words.append(argument.name + u"..."_s);
            break;
        case Arity::Any:
            words.append(u"[%1...]"_s.arg(argument.name));
            break;
        }
    }
    if (!m_options.isEmpty())
        words.append(QCoreApplication::translate("CliCommandLine", "[options]"));
    return words.join(u' ');
}

QString CliCommandLine::usageLine() const
{
    // Continuation lines start under the synopsis' first word.
    QString out = QCoreApplication::translate("CliCommandLine", "Usage: letterfall-cli %1").arg(m_command);
    // The indent is the width of "Usage: letterfall-cli COMMAND" plus one, so continuation lines
    // start under the synopsis' first word.
    const qsizetype indent = out.size() + 1;
    qsizetype lineStart = 0;
    for (const QString& word : synopsisWords(m_synopsis.isEmpty() ? generatedSynopsis() : m_synopsis)) {
        // A line breaks only if the word would pass HelpWidth and the line already holds more than
        // the indent, so an overlong word still goes on a line of its own.
        if (out.size() - lineStart + 1 + word.size() > HelpWidth && out.size() - lineStart > indent) {
            out += u'\n';
            lineStart = out.size();
            out += QString(indent - 1, u' ');
        }
        out += u' ' + word;
    }
    return out;
}

QString CliCommandLine::helpText() const
{
    QString out = usageLine() + u'\n';
    if (!m_description.isEmpty())
        out += u'\n' + wrap(m_description, HelpWidth).join(u'\n') + u'\n';

    QList<std::pair<QString, QString>> arguments;
    for (const Argument& argument : m_arguments) {
        // Arguments without a description are parsed like the others but left out of the Arguments
        // table.
        if (!argument.description.isEmpty())
            arguments.append({argument.name, argument.description});
    }
    if (!arguments.isEmpty()) {
        out += QCoreApplication::translate("CliCommandLine", "\nArguments:\n");
        appendTable(out, arguments);
    }

    QList<std::pair<QString, QString>> options;
    for (const QCommandLineOption& option : m_options) {
        // Options flagged HiddenFromHelp are still parsed but are not listed.
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp))
            options.append({optionNames(option), option.description()});
    }
    // The help row is always added. The parser itself declares no help option, since
    // CliApplication answers -h and --help before a command runs.
    options.append({u"-h, --help"_s, QCoreApplication::translate("CliCommandLine", "show this help")});
    out += QCoreApplication::translate("CliCommandLine", "\nOptions:\n");
    appendTable(out, options);

    if (!m_epilogue.isEmpty())
        out += u'\n' + wrap(m_epilogue, HelpWidth).join(u'\n') + u'\n';
    return out;
}
