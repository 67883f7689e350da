/*
 * Turns each command's help text into man(7) markup and into a bash completion function. Help text
 * is read line by line: "Usage:" lines give the command path through usagePath, a one-word line
 * ending in ":" opens a list, and two-space-indented entries are split by parseEntry into names,
 * value name and description, with four-space lines joined on as continuations. manPage wraps
 * helpToRoff's output for every command in fixed sections. bashCompletion instead goes through
 * usages(), which keeps only "Options:" entries, and writes bash case arms keyed by "command
 * subcommand" and by that key plus the previous word. Every piece of text passes through roff()
 * before it lands in the markup.
 */
#include "cli/CliReference.h"

#include "cli/CliCommand.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// usagePath takes the command words from the text after this name's first occurrence, and the man
// page headings start with it.
const QString Program = u"letterfall-cli"_s;

// An option's value name is one word after its name: "H", "PATH|URL", "none|ssl|starttls",
// "\"A;B\"". A description that starts one space after a switch begins with a lowercase word
// without "|", which tells the two apart.
bool isValueName(const QString& word)
{
    // A bar marks alternatives, whatever their case: "PATH|URL" and "none|ssl|starttls" both count
    // at once.
    if (word.contains(u'|'))
        return true;
    // Any lowercase letter makes the word description text: "answer" gives false, while "H",
    // "HOST" and "\"A;B\"" pass.
    for (const QChar c : word) {
        if (c.isLower())
            return false;
    }
    // An empty word is never a value name.
    return !word.isEmpty();
}

// An entry of an "Options:" or "Arguments:" list: its head (names and value name) and where the
// description starts.
struct Entry
{
    // The short name first, if there is one, then the long one ("-y", "--yes"); a positional
    // argument has its single word here.
    QStringList names;
    // Empty for a switch and for a positional argument.
    QString valueName;
    // The rest of the line, without the surrounding spaces; continuation lines are added by the
    // callers.
    QString description;
};

Entry parseEntry(const QString& line)
{
    // Captures an optional "-x, ", the "--long-name", and a third word only when exactly one space
    // follows. In "-y, --yes  answer yes", the two spaces leave group 3 unmatched, so "answer yes"
    // becomes the description.
    static const QRegularExpression option(u"^(?:(-\\w), )?(--[\\w-]+)(?: (\\S+))?"_s);
    Entry entry;
    const QString text = line.trimmed();
    const QRegularExpressionMatch match = option.match(text);
    // Where the description begins in text: after the long name, or after the value name once one
    // is accepted.
    qsizetype end = 0;
    if (match.hasMatch()) {
        if (match.hasCaptured(1))
            entry.names.append(match.captured(1));
        entry.names.append(match.captured(2));
        end = match.capturedEnd(2);
        // A third word that fails isValueName stays in the description: in "--quiet do not print",
        // "do" is not taken as a value.
        if (match.hasCaptured(3) && isValueName(match.captured(3))) {
            entry.valueName = match.captured(3);
            end = match.capturedEnd(3);
        }
    } else {
        // A positional argument: "DOC", "PATH|URL...".
        end = text.indexOf(u' ');
        // indexOf gives -1 for a one-word line, so the whole line becomes the name and the
        // description is empty.
        if (end < 0)
            end = text.size();
        entry.names.append(text.left(end));
    }
    // trimmed() drops the gap of spaces between the head and the description.
    entry.description = text.mid(end).trimmed();
    return entry;
}

// Only lines indented by exactly two spaces count as entries; the size check keeps at(2) in range,
// and four-space continuation lines fail the third-character test.
bool isEntryLine(const QString& line)
{
    return line.startsWith(u"  "_s) && line.size() > 2 && !line.at(2).isSpace();
}

bool isContinuationLine(const QString& line)
{
    // Four or more leading spaces and some text: such a line is joined to the entry or usage line
    // above it.
    return line.startsWith(u"    "_s) && !line.trimmed().isEmpty();
}

// Text for a filled roff line: backslashes and hyphens escaped (so that options print as the
// ASCII hyphen a shell needs), and a leading dot or quote kept from being read as a request.
QString roff(const QString& text)
{
    QString out = text;
    // Backslashes are escaped before hyphens. Done the other way round, the "\-" written for each
    // hyphen would become "\e-".
    out.replace(u'\\', u"\\e"_s);
    out.replace(u'-', u"\\-"_s);
    // roff reads a line that starts with "." or "'" as a request; the zero-width "\&" keeps it as
    // text.
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(u"\\&"_s);
    return out;
}

// Splits a usage line into its command words and the rest. "Usage: letterfall-cli settings smtp
// [options]" gives "settings smtp", with "[options]" in *rest; "suppressed DOC" stops at "DOC",
// which is uppercase.
QString usagePath(const QString& usageLine, QString* rest)
{
    // "Usage: letterfall-cli settings smtp [options]": the command words are the lowercase ones
    // before the first argument or option.
    QStringList words = usageLine.mid(usageLine.indexOf(Program) + Program.size()).split(u' ', Qt::SkipEmptyParts);
    QStringList path;
    static const QRegularExpression commandWord(u"^[a-z][a-z0-9-]*$"_s);
    // Stops at the first word that is not all lowercase letters, digits and hyphens, so later
    // lowercase words stay in rest.
    while (!words.isEmpty() && commandWord.match(words.first()).hasMatch())
        path.append(words.takeFirst());
    // rest may be null; usages() passes nullptr because it needs only the path.
    if (rest)
        *rest = words.join(u' ');
    return path.join(u' ');
}

// The usage paragraph, the description paragraphs, and the "Options:"/"Arguments:" lists of one
// help text, as man(7) markup.
QString helpToRoff(const QString& help)
{
    const QStringList lines = help.split(u'\n');
    QString out;
    QString paragraph;
    // Writes the gathered paragraph as one .PP, so roff fills the joined lines; an empty paragraph
    // writes nothing.
    const auto flush = [&]() {
        if (!paragraph.isEmpty())
            out += u".PP\n"_s + roff(paragraph) + u'\n';
        paragraph.clear();
    };
    // Set by a list heading and cleared by a blank line. Two-space lines outside a list are
    // ordinary paragraph text.
    bool inList = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // A blank line ends both the paragraph and any list.
        if (line.trimmed().isEmpty()) {
            flush();
            inList = false;
            continue;
        }
        // Each usage becomes a subsection named after its command path, followed by a bold
        // synopsis line and the remaining arguments in plain text; wrapped usage lines are joined
        // first.
        if (line.startsWith(u"Usage: "_s)) {
            flush();
            QString usage = line;
            while (i + 1 < lines.size() && isContinuationLine(lines.at(i + 1)))
                usage += u' ' + lines.at(++i).trimmed();
            QString rest;
            const QString path = usagePath(usage, &rest);
            out += u".SS \""_s + roff(Program + u' ' + path) + u"\"\n"_s;
            out += u".PP\n.B "_s + roff(Program + u' ' + path) + u'\n';
            if (!rest.isEmpty())
                out += roff(rest) + u'\n';
            continue;
        }
        // "Options:", "Arguments:": a heading of a list of names and descriptions.
        if (!line.contains(u' ') && line.endsWith(u':')) {
            flush();
            out += u".PP\n"_s + roff(line) + u'\n';
            inList = true;
            continue;
        }
        // A tagged paragraph: the names in bold, the value name in italics, and the description
        // with its continuation lines beneath.
        if (inList && isEntryLine(line)) {
            Entry entry = parseEntry(line);
            while (i + 1 < lines.size() && isContinuationLine(lines.at(i + 1)))
                entry.description += u' ' + lines.at(++i).trimmed();
            QString head = u"\\fB"_s + roff(entry.names.join(u", "_s)) + u"\\fR"_s;
            if (!entry.valueName.isEmpty())
                head += u" \\fI"_s + roff(entry.valueName) + u"\\fR"_s;
            out += u".TP\n"_s + head + u'\n' + roff(entry.description.trimmed()) + u'\n';
            continue;
        }
        // Any other line is joined with a space onto the current paragraph.
        paragraph += (paragraph.isEmpty() ? QString() : u" "_s) + line.trimmed();
    }
    // Writes a final paragraph that no blank line followed.
    flush();
    return out;
}

// Words for compgen -W: the alternatives of a value name that are written as they are typed
// ("none|ssl|starttls"), not the placeholders ("PATH|URL").
QStringList choices(const QString& valueName)
{
    // Only all-lowercase alternatives are offered: "none|ssl|starttls" gives all three, "PATH|URL"
    // gives none, and "auto|N" gives "auto".
    static const QRegularExpression literal(u"^[a-z][a-z0-9-]*$"_s);
    QStringList words;
    // A value name without a bar, such as "HOST", offers no words.
    if (!valueName.contains(u'|'))
        return words;
    for (const QString& alternative : valueName.split(u'|')) {
        if (literal.match(alternative).hasMatch())
            words.append(alternative);
    }
    return words;
}

enum class ValueKind { Free, File, Folder };

ValueKind valueKind(const QString& valueName)
{
    // DIR is tested first, so "OUTDIR" is a folder even though "OUT" would also match the file
    // pattern.
    if (valueName.contains(u"DIR"_s))
        return ValueKind::Folder;
    // The pattern has no anchors, so any part matches: "PATH|URL" contains PATH and completes as a
    // file.
    static const QRegularExpression file(u"PATH|FILE|DOC|OUT|MBOX"_s);
    return file.match(valueName).hasMatch() ? ValueKind::File : ValueKind::Free;
}

QString shellQuoted(const QString& text)
{
    // Adds double quotes only and escapes nothing inside; the texts passed are command names,
    // option names and choice words.
    return u'"' + text + u'"';
}

} // namespace

// Commands keep the order given, which is the order of the man page and of the completion case
// arms.
CliReference::CliReference(QList<CliCommand> commands) : m_commands(std::move(commands)) {}

QList<CliReference::Usage> CliReference::usages(const QString& help)
{
    QList<Usage> result;
    // Only an exact "Options:" heading opens a list, so entries under "Arguments:" are never
    // completion options.
    bool inOptions = false;
    for (const QString& line : help.split(u'\n')) {
        if (line.startsWith(u"Usage: "_s)) {
            // path.value() gives an empty string for a missing word, so a usage without a
            // subcommand has an empty subcommand.
            const QStringList path = usagePath(line, nullptr).split(u' ', Qt::SkipEmptyParts);
            Usage usage;
            usage.command = path.value(0);
            usage.subcommand = path.value(1);
            result.append(usage);
            inOptions = false;
        } else if (line == u"Options:"_s) {
            inOptions = true;
        } else if (line.trimmed().isEmpty() || !line.startsWith(u' ')) {
            inOptions = false;
        } else if (inOptions && !result.isEmpty() && isEntryLine(line) && line.trimmed().startsWith(u'-')) {
            const Entry entry = parseEntry(line);
            result.last().options.append(Option{entry.names, entry.valueName});
        }
    }
    return result;
}

QString CliReference::manPage(const QString& version) const
{
    QString out;
    out += u".\\\" Made from letterfall-cli's help texts when it is built; edit those, not this.\n"_s;
    // Section 1, with an empty date field and the version in the source field.
    out += u".TH LETTERFALL\\-CLI 1 \"\" \"Letterfall "_s + version + u"\" \"User Commands\"\n"_s;
    out += u".SH NAME\nletterfall\\-cli \\- personalised bulk e\\-mail from scripts and servers\n"_s;
    out += u".SH SYNOPSIS\n.B letterfall\\-cli\n.I COMMAND\n.RI [ ARGUMENTS ]\n.br\n"_s
           u".B letterfall\\-cli\n.I COMMAND\n.B \\-\\-help\n.br\n"_s
           u".B letterfall\\-cli\n.RB [ \\-h | \\-\\-help | \\-v | \\-\\-version ]\n"_s;
    out += u".SH DESCRIPTION\n.B letterfall\\-cli\n"_s
           u"runs the engine of the Letterfall desktop application without windows, for scripts, cron jobs and "_s
           u"servers. It reads and writes Letterfall documents (\\fI.lfd\\fR files: recipient groups, "_s
           u"recipients, letters and fields), imports and exports recipients, writes the messages a run would "_s
           u"send, and sends them through the SMTP account it shares with the desktop application.\n"_s;
    out += u".SH COMMANDS\n"_s;
    // A summary list of all commands first; the full help of each follows under COMMAND REFERENCE.
    for (const CliCommand& command : m_commands)
        out += u".TP\n.B "_s + roff(command.name) + u'\n' + roff(command.summary) + u'\n';
    out += u".SH \"COMMAND REFERENCE\"\n"_s;
    for (const CliCommand& command : m_commands)
        out += helpToRoff(command.help);
    out += u".SH \"EXIT STATUS\"\n"_s;
    // The exit codes come from the CliExit constants, so the page shows the numbers the program
    // actually returns.
    out += u".TP\n.B %1\nsuccess\n"_s.arg(CliExit::success);
    out += u".TP\n.B %1\nthe input was damaged, but something was read\n"_s.arg(CliExit::damagedInput);
    out += u".TP\n.B %1\nwrong arguments, or a file, the network or a server failed\n"_s.arg(CliExit::usageOrIoError);
    out += u".SH ENVIRONMENT\n.TP\n.B QT_QPA_PLATFORM\n"_s
           u"letterfall\\-cli lays out styled letters without a display on the \\fIoffscreen\\fR platform "_s
           u"unless this names another one.\n"_s;
    return out;
}

QString CliReference::bashCompletion() const
{
    QString commandWords;
    QString subcommandCases;
    QString optionCases;
    QString valueCases;
    for (const CliCommand& command : m_commands) {
        // The command names, space-separated, offered for the first word.
        commandWords += (commandWords.isEmpty() ? QString() : u" "_s) + command.name;
        QStringList subcommands;
        // Set when a command has a usage without a subcommand; the script then also accepts a file
        // or an option as its second word.
        bool bare = false; // a usage without a subcommand, beside those with one
        for (const Usage& usage : usages(command.help)) {
            if (!usage.subcommand.isEmpty())
                subcommands.append(usage.subcommand);
            else
                bare = true;
            // The key that the script rebuilds from the typed words: "settings smtp", or just
            // "info".
            const QString key = usage.subcommand.isEmpty() ? usage.command : usage.command + u' ' + usage.subcommand;
            QStringList names;
            for (const Option& option : usage.options) {
                names += option.names;
                if (option.valueName.isEmpty())
                    continue;
                QString action;
                const QStringList words = choices(option.valueName);
                // Literal choices come first, then folders, then files. For a free value the reply
                // is empty, so nothing is proposed.
                if (!words.isEmpty())
                    action = u"COMPREPLY=($(compgen -W %1 -- \"$cur\"))"_s.arg(shellQuoted(words.join(u' ')));
                else if (valueKind(option.valueName) == ValueKind::Folder)
                    action = u"COMPREPLY=($(compgen -d -- \"$cur\"))"_s;
                else if (valueKind(option.valueName) == ValueKind::File)
                    action = u"COMPREPLY=($(compgen -f -- \"$cur\"))"_s;
                else
                    action = u"COMPREPLY=()"_s;
                // One arm for each name of the option, matched against "$key $prev". "settings
                // smtp --tls" gives compgen -W "none ssl starttls".
                for (const QString& name : option.names)
                    valueCases += u"        %1) %2; return ;;\n"_s.arg(shellQuoted(key + u' ' + name), action);
            }
            // One options arm for each usage; when two usages share a key, bash runs only the
            // first matching arm.
            optionCases += u"        %1) options=%2 ;;\n"_s.arg(shellQuoted(key), shellQuoted(names.join(u' ')));
        }
        // Several usages may name the same subcommand.
        subcommands.removeDuplicates();
        // Commands without subcommands get no arm, so $subcommands stays empty for them in the
        // script.
        if (!subcommands.isEmpty())
            subcommandCases += u"        %1) subcommands=%2%3 ;;\n"_s.arg(
                command.name, shellQuoted(subcommands.join(u' ')), bare ? u" bare=1"_s : QString());
    }

    QString out;
    out += u"# bash completion for letterfall-cli; made from its help texts when it is built.\n"_s;
    out += u"_letterfall_cli()\n{\n"_s;
    // cur is the word being completed and prev is the word before it.
    out += u"    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"_s;
    // The first word is a command or one of the global options.
    out += u"    if [[ $COMP_CWORD -eq 1 ]]; then\n"_s
           u"        COMPREPLY=($(compgen -W \"%1 --help --version\" -- \"$cur\"))\n"_s
           u"        return\n    fi\n"_s.arg(commandWords);
    out += u"    local command=${COMP_WORDS[1]} subcommands= bare= key\n"_s;
    out += u"    case $command in\n"_s + subcommandCases + u"    esac\n"_s;
    // A command with subcommands may have a form without one too ("suppressed DOC" beside
    // "suppressed add DOC …"): its second word is then a subcommand, a file or an option.
    out += u"    key=$command\n"_s
           u"    if [[ -n $subcommands ]]; then\n"_s
           u"        if [[ $COMP_CWORD -eq 2 && ( -z $bare || $cur != -* ) ]]; then\n"_s
           u"            COMPREPLY=($(compgen -W \"$subcommands\" -- \"$cur\"))\n"_s
           u"            [[ -n $bare ]] && COMPREPLY+=($(compgen -f -- \"$cur\"))\n"_s
           u"            return\n        fi\n"_s
           u"        if [[ -z $bare || \" $subcommands \" == *\" ${COMP_WORDS[2]} \"* ]]; then\n"_s
           u"            key=\"$command ${COMP_WORDS[2]}\"\n"_s
           u"        fi\n    fi\n"_s;
    // A word after an option that takes a value is completed from that value and returns here,
    // before option names are tried.
    out += u"    case \"$key $prev\" in\n"_s + valueCases + u"    esac\n"_s;
    out += u"    local options=\n    case $key in\n"_s + optionCases + u"    esac\n"_s;
    // Otherwise a word starting with "-" completes from the key's option names, and anything else
    // completes as a file.
    out += u"    if [[ $cur == -* ]]; then\n"_s
           u"        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"_s
           u"    else\n        COMPREPLY=($(compgen -f -- \"$cur\"))\n    fi\n"_s;
    // -o filenames makes bash treat the replies as paths, adding slashes to folders and quoting
    // where needed.
    out += u"}\ncomplete -o filenames -F _letterfall_cli letterfall-cli\n"_s;
    return out;
}
